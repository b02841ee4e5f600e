#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace sb {
class Image;
class Text;
}  // namespace sb
struct ControlBinding;

// A tutorial sign: placed in a level where its lesson is needed, it shows its text while the
// hero is within reach of that place, on a board in the band under the HUD's top row, so it
// never lies under the counters, the level's name, the pause button or the touch controls,
// and stays above the band a jump reaches (the board turns see-through while a double jump
// carries the hero behind it). Beside the text it shows the controls it teaches as the player
// plays: the touch buttons' pictures on a touch screen, the keys on a keyboard, the buttons of
// a controller. Its text fits the board in both languages. Of several signs in reach, the one
// whose reach began last is shown.
// Authored fields: "textKey" (a text of the language files: "tutor1".."tutor10", or any other
// element such as "sign_spikes"); "controls" (up to two pictures' worth of "run", "runLeft",
// "runRight", "jump", "attack", "blink", "super", "pause"); "reach" ([from, to] metres from the
// sign along the level); "board", "label" (ids), "icons", "keys" (two ids each: the pictures and
// the letters on them).
class TutorialSign : public sb::Component {
public:
    const char* TypeName() const override { return "TutorialSign"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The sign's text in the current language.
    std::string Text() const;
    // Whether the hero is in reach and no later sign is.
    bool Chosen() const;
    float Alpha() const { return alpha_; }

    std::string textKey;
    std::vector<std::string> controls;
    sb::Vec2 reach{-2.0f, 10.0f};
    sb::Image* board = nullptr;
    sb::Text* label = nullptr;
    std::vector<sb::Image*> icons;
    std::vector<sb::Text*> keys;

private:
    std::vector<const ControlBinding*> Bindings() const;
    bool InReach() const;
    bool HeroBehindBoard() const;
    void ShowControls();
    void SetAlpha(float alpha);

    std::vector<sb::GameObject*> iconObjects_;
    std::vector<sb::GameObject*> keyObjects_;
    float alpha_ = 0.0f;
};
