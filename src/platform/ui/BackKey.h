#pragma once

#include "platform/scene/Component.h"

namespace sb {

class Button;

// The way back: Escape on a desktop, the back key of an Android phone and a game controller's
// Back press the topmost shown button that has a BackKey (the close button of the popup on
// top, a screen's way to the menu, the pause button of a level). One press acts once, on the
// topmost button only, even when what it opens or closes brings another such button on top.
// While a full-screen ad shows, the keys leave the game under it alone.
// Authored field: "button" (id; default: the button on the BackKey's own object). A BackKey
// on a popup's root that names the popup's close button ranks with the popup.
class BackKey : public Component {
public:
    static constexpr const char* kKeys[] = {"Escape", "AC Back", "PadBack"};

    const char* TypeName() const override { return "BackKey"; }
    void Read(Fields& fields) override;
    void Awake() override;
    void Update() override;

private:
    Button* ShownButton() const;
    bool Topmost() const;

    Button* button_ = nullptr;
};

}  // namespace sb
