#pragma once

#include "platform/scene/Math.h"

namespace sb {

class World;
class Button;
struct BotView;

// The bot's fingers on the touch screen: one holds a run button, another taps. Every action
// is a touch on the middle of a button as it is drawn, so it goes through exactly what a
// player's finger goes through (and a --record file replays it).
class BotHands {
public:
    explicit BotHands(World& world) : world_(world) {}

    // Keeps the run button of `dir` (-1 left, +1 right, 0 none) held. A press the hero never
    // got (the input gate was shut, a fade lay over the button) is lifted and made again.
    void HoldRun(int dir, const BotView& view);
    void Tap(Button* button);
    void TapJump();
    void TapAttack();
    void TapBlink();
    void TapSuper();
    // Lets go of everything (a new scene: the buttons held before are gone).
    void LiftAll();

private:
    static constexpr int kRunFinger = 1;
    static constexpr int kTapFinger = 2;

    void Down(int finger, Vec2 at);
    void Up(int finger, Vec2 at);

    World& world_;
    int heldDir_ = 0;
    Vec2 heldAt_;
};

}  // namespace sb
