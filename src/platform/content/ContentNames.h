#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sb {

class ContentFiles;

// The kinds of content a component's field can name by a string.
enum class NameKind { Sprite, Sound, Template, Scene, Animation };

// "sprite", "sound file", ... for messages.
const char* NameKindWord(NameKind kind);

// Answers whether the content has what a field names: a sprite ("group/sheet", or
// "group/sheet#frame"), a sound file (path under the content root), a template, a scene of the
// build order or an animation machine. Each answer is looked up once and kept, so the copies
// made while the game runs cost no disk access.
class ContentNames {
public:
    ContentNames(const ContentFiles& files, const std::vector<std::string>& scenes)
        : files_(files), scenes_(scenes) {}

    bool Exists(NameKind kind, const std::string& name) const;

private:
    bool LookUp(NameKind kind, const std::string& name) const;

    const ContentFiles& files_;
    const std::vector<std::string>& scenes_;
    mutable std::map<std::pair<NameKind, std::string>, bool> known_;
};

}  // namespace sb
