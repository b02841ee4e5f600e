#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace sb {
class Button;
class Text;
}  // namespace sb

// One level button of the level select: unlocked once the level before it is completed.
// Authored fields: "index" (place on its page, 0..5); "sceneName" (the level's scene, also
// its label); "lvlText", "lvlLock", "button".
class SelectLVL_Item : public sb::Component {
public:
    const char* TypeName() const override { return "SelectLVL_Item"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;

    void UpdateItem();
    void PlayLVL();
    bool Unlocked() const;

    int index = 0;
    sb::Text* lvlText = nullptr;
    sb::GameObject* lvlLock = nullptr;
    sb::Button* button = nullptr;
    std::string sceneName;
};
