/*
 * Reports an authored template name that is empty or has no file.
 */
#include "game/bosses/BossContent.h"

#include <filesystem>

#include "platform/content/ContentDir.h"
#include "platform/content/Fields.h"

namespace boss_content {

void CheckTemplate(sb::Fields& fields, const char* key, const std::string& name) {
    if (name.empty()) {
        fields.Error(std::string(key) + ": names no template");
        return;
    }
    // The name "X" is looked up as templates/X.json. Only the file's existence is tested.
    if (!std::filesystem::exists(sb::ContentPath("templates/" + name + ".json"))) {
        fields.Error(std::string(key) + ": no template \"" + name + "\"");
    }
}

}  // namespace boss_content
