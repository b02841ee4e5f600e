#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

// One node of a parsed XML document: an element, a run of text, or one of the markup nodes
// that may stand in front of the root (declaration, comment, processing instruction, doctype).
// A node is a light handle; it stays valid while its document lives.
class XmlNode {
public:
    enum class Kind { None, Element, Text, Declaration, Comment, ProcessingInstruction, Doctype };

    XmlNode() = default;
    explicit XmlNode(pugi::xml_node node) : node_(node) {}

    explicit operator bool() const { return static_cast<bool>(node_); }
    Kind kind() const;
    bool IsElement() const { return kind() == Kind::Element; }

    // The element's name; "" for text and nameless nodes.
    std::string Name() const;
    // The concatenated text of everything inside the node, comments left out.
    std::string InnerText() const;
    std::string Attribute(std::string_view name) const;
    // Where the node starts in the parsed text (bytes from its start), for fault messages.
    size_t Offset() const;

    // Every child node in document order, whatever its kind.
    std::vector<XmlNode> ChildNodes() const;
    XmlNode FirstChild() const { return XmlNode(node_.first_child()); }
    XmlNode NextSibling() const { return XmlNode(node_.next_sibling()); }

private:
    pugi::xml_node node_;
};

}  // namespace sb
