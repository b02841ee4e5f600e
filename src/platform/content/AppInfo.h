#pragma once

#include <string>

namespace sb {

class ContentReport;

// The content's app.json: the application's name (the window's title) and its organization.
// Together they name the player's per-user data folder, so changing them moves the save.
struct AppInfo {
    static constexpr const char* kFile = "app.json";

    std::string name;
    std::string organization;
};

// Reads app.json under the content root, reporting every fault with the file and place; false
// on any fault.
bool ReadAppInfo(const std::string& contentRoot, ContentReport& report, AppInfo& out);

}  // namespace sb
