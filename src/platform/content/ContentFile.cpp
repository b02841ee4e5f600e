/*
 * Reads JSON content files, reporting failures under a shortened path, and checks that content
 * names are relative and do not climb out with "..".
 */
#include "platform/content/ContentFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/content/ContentJson.h"
#include "platform/content/ContentReport.h"

namespace sb {

std::string ShownPath(const std::string& path) {
    // With a content directory of /p/content the prefix is /p/, so /p/content/a.json is shown as
    // content/a.json.
    static const std::string projectDir =
        std::filesystem::path(SB_CONTENT_DIR).parent_path().string() + "/";
    if (path.compare(0, projectDir.size(), projectDir) == 0) {
        return path.substr(projectDir.size());
    }
    return path;
}

bool IsSafeContentName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) {
        return false;
    }
    // Compares whole parts: "a/../b" is refused, while "a..b" passes.
    for (const auto& part : std::filesystem::path(name)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

bool ReadJsonFile(const std::string& path, ContentReport& report, nlohmann::json& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report.Error(ShownPath(path), "", "cannot open the file");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        // A parse that throws leaves out as it was.
        out = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." -> from "parse".
        report.Error(ShownPath(path), "", WithoutJsonPrefix(e.what()));
        return false;
    } catch (const nlohmann::json::out_of_range& e) {
        // A number too large for a double is well-formed JSON, so it arrives as out_of_range, not
        // as a parse error.
        report.Error(ShownPath(path), OutOfRangePlace(text.str(), e.what()),
                     WithoutJsonPrefix(e.what()));
        return false;
    }
    return true;
}

}  // namespace sb
