#pragma once

namespace sb {

class Animations;

// Anything the animation step moves on with game time: animators, particle effects, tweens.
// Register with Animations::Add while it should play; it removes itself when destroyed.
class Animated {
public:
    Animated() = default;
    Animated(const Animated&) = delete;
    Animated& operator=(const Animated&) = delete;
    virtual ~Animated();

    // Game-time seconds since the last advance; never called at time scale 0.
    virtual void Advance(float dt) = 0;
    bool IsAnimating() const { return animations_ != nullptr; }

private:
    friend class Animations;
    Animations* animations_ = nullptr;
    int slot_ = -1;  // place in the list of Animations, for removal without a search
};

}  // namespace sb
