/*
 * Reads the application's name and organization from app.json and refuses values that cannot serve
 * as a single folder name. An unreadable file or a document that is not an object ends the read
 * before any field is looked at.
 */
#include "platform/content/AppInfo.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/content/ContentJson.h"
#include "platform/content/ContentReport.h"
#include "platform/content/Fields.h"

namespace sb {
namespace {

// Each of them becomes a folder name of the data directory.
bool FolderName(Fields& fields, const char* key, std::string& out, ContentReport& report) {
    // Get can fail on a value it has already reported. Only if the error count is unchanged is
    // "missing" added, so one fault is not reported twice.
    const int errors = report.Errors();
    if (!fields.Get(key, out)) {
        if (report.Errors() == errors) {
            report.Error(AppInfo::kFile, key, "missing");
        }
        return false;
    }
    if (out.empty() || out == "." || out == ".." || out.find_first_of("/\\") != std::string::npos) {
        report.Error(AppInfo::kFile, key,
                     "\"" + out + "\" names a folder of the player's data: not empty, no slashes");
        return false;
    }
    return true;
}

}  // namespace

bool ReadAppInfo(const std::string& contentRoot, ContentReport& report, AppInfo& out) {
    nlohmann::json doc;
    const std::string path = (std::filesystem::path(contentRoot) / AppInfo::kFile).string();
    if (!ReadContentJson(path, AppInfo::kFile, report, doc)) {
        return false;
    }
    if (!doc.is_object()) {
        report.Error(AppInfo::kFile, "", "expected an object with \"name\" and \"organization\"");
        return false;
    }
    Fields fields(doc, AppInfo::kFile, "", report);
    // Both results are stored before they are combined, so a bad name does not keep the
    // organization from being checked.
    const bool named = FolderName(fields, "name", out.name, report);
    const bool owned = FolderName(fields, "organization", out.organization, report);
    fields.Finish();
    return named && owned;
}

}  // namespace sb
