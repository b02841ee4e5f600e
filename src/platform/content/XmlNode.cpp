/*
 * Wraps pugixml's node handle, folding the library's node types into Kind, on which the name and
 * text readers branch. Strings come back as copies, and an empty node gives empty results.
 */
#include "platform/content/XmlNode.h"

namespace sb {
namespace {

// Goes down into child elements where they stand, so x, then an element holding y, then z gives
// "xyz".
void AppendText(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        switch (child.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata:
                out += child.value();
                break;
            case pugi::node_element:
                AppendText(child, out);
                break;
            default:
                break;  // comments and markup carry no text
        }
    }
}

}  // namespace

// An empty node has offset -1, which becomes 0; an element whose name starts at byte 1 gives 0
// too.
size_t XmlNode::Offset() const {
    // The parser keeps where an element's name begins: the element itself begins at its '<'.
    const ptrdiff_t offset = node_.offset_debug() - (node_.type() == pugi::node_element ? 1 : 0);
    return offset < 0 ? 0 : static_cast<size_t>(offset);
}

XmlNode::Kind XmlNode::kind() const {
    switch (node_.type()) {
        case pugi::node_element:
            return Kind::Element;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            return Kind::Text;
        case pugi::node_declaration:
            return Kind::Declaration;
        case pugi::node_comment:
            return Kind::Comment;
        case pugi::node_pi:
            return Kind::ProcessingInstruction;
        case pugi::node_doctype:
            return Kind::Doctype;
        default:
            return Kind::None;
    }
}

std::string XmlNode::Name() const {
    return kind() == Kind::Element ? node_.name() : "";
}

// A text node has no children, so the walk would find nothing in it; its own value is the answer.
std::string XmlNode::InnerText() const {
    if (kind() == Kind::Text) {
        return node_.value();
    }
    std::string out;
    AppendText(node_, out);
    return out;
}

// pugixml needs a null-terminated name, which a string_view does not promise. A missing attribute
// reads the same as an empty one.
std::string XmlNode::Attribute(std::string_view name) const {
    return node_.attribute(std::string(name).c_str()).value();
}

std::vector<XmlNode> XmlNode::ChildNodes() const {
    std::vector<XmlNode> out;
    for (pugi::xml_node child = node_.first_child(); child; child = child.next_sibling()) {
        out.emplace_back(child);
    }
    return out;
}

}  // namespace sb
