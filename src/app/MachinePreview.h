#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace sb {

class Animator;
class AnimatorController;
class Text;

// One character on the gallery's machine pages: plays every state of its animation machine in
// turn (the entry state first, death last), a non-looping clip once to its end, a looping one
// for a few passes (holding the bool of its name, "walk" for "Walk"), and writes on its label the
// state and the last call the clips made, so the frames the events sit on can be checked by eye.
// The calls go nowhere else: no brain listens.
class MachinePreview : public Component {
public:
    const char* TypeName() const override { return "MachinePreview"; }
    void Update() override;

    // Starts showing the machine on the object's Animator; nullptr stops it.
    void Show(const AnimatorController* controller, std::string title, Text* label);
    const std::string& CurrentState() const;
    const std::string& LastCall() const { return lastCall_; }

private:
    void PlayState(size_t index);
    void WriteLabel();

    Animator* animator_ = nullptr;
    const AnimatorController* controller_ = nullptr;
    Text* label_ = nullptr;
    std::string title_;
    std::vector<int> order_;  // states in showing order
    size_t shown_ = 0;
    float left_ = 0.0f;  // seconds until the next state
    std::string lastCall_;
};

}  // namespace sb
