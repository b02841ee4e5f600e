#include "platform/content/ContentJson.h"

#include <fstream>
#include <sstream>

#include "platform/content/ContentReport.h"

namespace sb {

TextPosition PositionInText(std::string_view text, size_t offset) {
    TextPosition pos;
    size_t end = offset < text.size() ? offset : text.size();
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++pos.line;
            pos.column = 1;
        } else {
            ++pos.column;
        }
    }
    return pos;
}

namespace {

// The library's message starts with its own position; the fault itself follows it.
std::string SyntaxFault(const char* what) {
    std::string text(what);
    size_t column = text.find("column ");
    size_t colon = column == std::string::npos ? column : text.find(": ", column);
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

}  // namespace

bool ParseContentJson(std::string_view text, const std::string& shownName, ContentReport& report,
                      nlohmann::json& out) {
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        // `byte` counts from 1 and names the character the parser stopped at.
        TextPosition pos = PositionInText(text, e.byte > 0 ? e.byte - 1 : 0);
        report.Error(shownName,
                     "line " + std::to_string(pos.line) + ", column " + std::to_string(pos.column),
                     "invalid JSON: " + SyntaxFault(e.what()));
    } catch (const std::exception& e) {
        report.Error(shownName, "", std::string("invalid JSON: ") + e.what());
    }
    out = nullptr;
    return false;
}

bool ReadContentJson(const std::string& path, const std::string& shownName, ContentReport& report,
                     nlohmann::json& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report.Error(shownName, "", "file not found");
        out = nullptr;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        report.Error(shownName, "", "could not be read");
        out = nullptr;
        return false;
    }
    return ParseContentJson(text.str(), shownName, report, out);
}

std::string IndexPlace(const std::string& place, const char* key, size_t index) {
    return KeyPlace(place, key) + "[" + std::to_string(index) + "]";
}

std::string KeyPlace(const std::string& place, const std::string& key) {
    return place.empty() ? key : place + "." + key;
}

}  // namespace sb
