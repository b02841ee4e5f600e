/*
 * Answers whether a named piece of content exists and remembers the answer by kind and name.
 * Exists calls LookUp only for a new question, and LookUp checks a file, the scene list or a
 * library, depending on the kind. A no is kept as well as a yes, so a file added later goes
 * unnoticed, and scene names should be asked for only once the scene list is filled.
 */
#include "platform/content/ContentNames.h"

#include <algorithm>
#include <filesystem>

#include "platform/content/ContentFile.h"
#include "platform/content/ContentFiles.h"
#include "platform/render/AnimatorLibrary.h"
#include "platform/render/SpriteLibrary.h"

namespace sb {

const char* NameKindWord(NameKind kind) {
    switch (kind) {
        case NameKind::Sprite:
            return "sprite";
        case NameKind::Sound:
            return "sound file";
        case NameKind::Template:
            return "template";
        case NameKind::Scene:
            return "scene in scenes/order.json";
        case NameKind::Animation:
            return "animation machine";
    }
    // Reached only by a value that has no case above.
    return "content";
}

bool ContentNames::Exists(NameKind kind, const std::string& name) const {
    auto key = std::make_pair(kind, name);
    auto it = known_.find(key);
    if (it == known_.end()) {
        it = known_.emplace(std::move(key), LookUp(kind, name)).first;
    }
    return it->second;
}

bool ContentNames::LookUp(NameKind kind, const std::string& name) const {
    // Comes first because names go into file paths below; one that leads out of its folder counts
    // as missing.
    if (!IsSafeContentName(name)) {
        return false;
    }
    switch (kind) {
        case NameKind::Sprite: {
            // Looked for first, so a missing sheet is this field's fault and not a log line.
            std::error_code ec;
            // "hero/run#3" and "hero/run" both lead to hero/run.json: without a '#', find gives
            // npos and substr keeps the whole name.
            const std::string sidecar =
                SpriteLibrary::ArtDir() + "/" + name.substr(0, name.find('#')) + ".json";
            if (!std::filesystem::is_regular_file(sidecar, ec)) {
                return false;
            }
            const SpriteSheet* sheet = nullptr;
            int frame = 0;
            return SpriteLibrary::Parse(name, sheet, frame);
        }
        case NameKind::Sound:
            // Taken as a path as it stands, extension included, unlike a template name.
            return files_.Exists(name);
        case NameKind::Template:
            return files_.Exists("templates/" + name + ".json");
        case NameKind::Scene:
            return std::find(scenes_.begin(), scenes_.end(), name) != scenes_.end();
        case NameKind::Animation:
            return AnimatorLibrary::Find(name) != nullptr;
    }
    return false;
}

}  // namespace sb
