/*
 * Reads content JSON and turns the library's exceptions into report lines with file, line and
 * column. ReadContentJson loads the bytes and hands them to ParseContentJson, which places a fault
 * by the parser's byte offset or, for a number out of range, by searching the text for it. A
 * reported failure leaves the output null and returns false, so no half-read document reaches the
 * caller.
 */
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

// The parser names a number too large for it but not where it stands: the first place the
// same number stands alone in the text is that place.
size_t NumberOffset(std::string_view text, const std::string& message) {
    // The number is what stands between the first two single quotes. An empty pair is refused,
    // because an empty search text would match everywhere.
    const size_t open = message.find('\'');
    const size_t close = open == std::string::npos ? open : message.find('\'', open + 1);
    if (close == std::string::npos || close == open + 1) {
        return std::string_view::npos;
    }
    const std::string_view number(message.data() + open + 1, close - open - 1);
    auto partOfNumber = [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
    };
    // A match that touches another number character is passed over. For 1e400 in ["-1e400", 1e400]
    // the match at offset 3 follows a minus sign, so the result is offset 11.
    for (size_t at = text.find(number); at != std::string_view::npos;
         at = text.find(number, at + 1)) {
        const size_t end = at + number.size();
        if ((at == 0 || !partOfNumber(text[at - 1])) &&
            (end >= text.size() || !partOfNumber(text[end]))) {
            return at;
        }
    }
    return std::string_view::npos;
}

std::string LineAndColumn(std::string_view text, size_t offset) {
    TextPosition pos = PositionInText(text, offset);
    return "line " + std::to_string(pos.line) + ", column " + std::to_string(pos.column);
}

}  // namespace

std::string OutOfRangePlace(std::string_view text, const std::string& message) {
    const size_t at = NumberOffset(text, message);
    return at == std::string_view::npos ? "" : LineAndColumn(text, at);
}

std::string WithoutJsonPrefix(const std::string& message) {
    // Cuts through the first "] "; a message without one comes back unchanged.
    const size_t start = message.find("] ");
    return start == std::string::npos ? message : message.substr(start + 2);
}

bool ParseContentJson(std::string_view text, const std::string& shownName, ContentReport& report,
                      nlohmann::json& out) {
    // Both specific exceptions derive from std::exception, so their handlers must come first; the
    // general one has no position to give.
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        // `byte` counts from 1 and names the character the parser stopped at.
        report.Error(shownName, LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0),
                     "invalid JSON: " + SyntaxFault(e.what()));
    } catch (const nlohmann::json::out_of_range& e) {
        // "number overflow parsing '1e400'": a number no double holds.
        report.Error(shownName, OutOfRangePlace(text, e.what()),
                     "invalid JSON: " + WithoutJsonPrefix(e.what()));
    } catch (const std::exception& e) {
        report.Error(shownName, "", std::string("invalid JSON: ") + e.what());
    }
    out = nullptr;
    return false;
}

bool ReadContentJson(const std::string& path, const std::string& shownName, ContentReport& report,
                     nlohmann::json& out) {
    // Binary mode keeps line ends unchanged, so the parser's byte offsets match the file on each
    // platform.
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
    // Place "objects[2]", key "components" and index 0 give "objects[2].components[0]". With place
    // and key both empty only "[0]" is left, which suits a file that is itself a list.
    return KeyPlace(place, key) + "[" + std::to_string(index) + "]";
}

std::string KeyPlace(const std::string& place, const std::string& key) {
    return place.empty() ? key : place + "." + key;
}

}  // namespace sb
