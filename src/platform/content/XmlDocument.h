#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "platform/content/XmlNode.h"

namespace sb {

// A parsed XML text. The document keeps every node in front of the root element as well
// (declaration, comments, processing instructions), so a reader that takes the first node
// sees exactly what the text starts with.
class XmlDocument {
public:
    // False on malformed text; `error` then tells the fault and where it is
    // ("... at offset N, line L, column C").
    bool Parse(std::string_view text, std::string* error = nullptr);

    // The document's first node of any kind, or an empty node.
    XmlNode FirstNode() const { return XmlNode(doc_.first_child()); }
    // The root element, skipping whatever stands in front of it.
    XmlNode RootElement() const { return XmlNode(doc_.document_element()); }

private:
    pugi::xml_document doc_;
};

}  // namespace sb
