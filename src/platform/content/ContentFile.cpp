#include "platform/content/ContentFile.h"

#include <filesystem>
#include <fstream>

#include "platform/content/ContentReport.h"

namespace sb {

std::string ShownPath(const std::string& path) {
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
    try {
        out = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." -> from "parse".
        std::string what = e.what();
        size_t start = what.find("] ");
        report.Error(ShownPath(path), "",
                     start == std::string::npos ? what : what.substr(start + 2));
        return false;
    }
    return true;
}

}  // namespace sb
