/*
 * Parses UTF-8 text into the pugixml tree that the nodes point into, and turns a parse fault into
 * a readable message with its place.
 */
#include "platform/content/XmlDocument.h"

namespace sb {

bool XmlDocument::Parse(std::string_view text, std::string* error) {
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_declaration |
                                  pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;
    pugi::xml_parse_result result =
        doc_.load_buffer(text.data(), text.size(), kOptions, pugi::encoding_utf8);
    if (result) {
        return true;
    }
    // pugixml keeps the part it read before the fault; dropping it leaves an empty document after
    // a failed parse.
    doc_.reset();
    if (error) {
        size_t offset = result.offset < 0 ? 0 : static_cast<size_t>(result.offset);
        int line = 1;
        size_t lineStart = 0;
        for (size_t i = 0; i < offset && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        *error = std::string(result.description()) + " at offset " + std::to_string(offset) +
                 ", line " + std::to_string(line) + ", column " +
                 std::to_string(offset - lineStart + 1);
    }
    return false;
}

}  // namespace sb
