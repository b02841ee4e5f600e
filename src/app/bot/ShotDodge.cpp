#include "app/bot/ShotDodge.h"

#include <cmath>

#include "platform/scene/Math.h"

namespace sb {
namespace {

// A jump clears a level shot when it starts this long before the shot arrives: the feet are
// then above the shot when it passes (they rise over it after about 0.15 s and stay there for
// another 0.4 s).
constexpr float kJumpEarliest = 0.32f;
constexpr float kJumpLatest = 0.16f;
// A blink started this long before the shot arrives is still on when it touches.
constexpr float kBlinkLead = 0.14f;

float HeroRun(const BotView& v) {
    return v.velocity.x;
}

}  // namespace

std::optional<ShotDodge::Incoming> ShotDodge::Next(const BotView& v, float horizon) {
    std::optional<Incoming> best;
    for (const BotShot& s : v.shots) {
        float seconds = -1.0f;
        if (s.homing) {
            const Vec2 centre{v.hero.x, v.hero.y + (kBottom + kTop) / 2.0f};
            const float gap = Distance(s.position, centre) - s.radius - kHalfWidth;
            const float speed = s.velocity.Length();
            seconds = speed > 0.0f ? std::fmax(0.0f, gap) / speed : -1.0f;
        } else {
            const bool level = s.position.y + s.radius > v.hero.y + kBottom - 0.3f &&
                               s.position.y - s.radius < v.hero.y + kTop + 0.3f;
            const float dx = v.hero.x - s.position.x;
            const float closing = (dx > 0.0f ? 1.0f : -1.0f) * (s.velocity.x - HeroRun(v));
            const float gap = std::fabs(dx) - s.radius - kHalfWidth;
            if (level && closing > 0.0f) {
                seconds = std::fmax(0.0f, gap) / closing;
            }
        }
        if (seconds >= 0.0f && seconds <= horizon && (!best || seconds < best->seconds)) {
            best = Incoming{&s, seconds};
        }
    }
    return best;
}

bool ShotDodge::Dodge(const BotView& v, BotIntent& out) {
    const std::optional<Incoming> next = Next(v, kJumpEarliest);
    if (!next || v.attacking) {
        return false;
    }
    // A blink goes the way the hero faces: through a shot coming from ahead (and closer to its
    // shooter), or away from a homing one. It waits for the last moment.
    const bool ahead = (next->shot->position.x - v.hero.x) * static_cast<float>(v.facing) > 0.0f;
    if (v.canBlink && !v.onPlatform && (ahead || next->shot->homing)) {
        out.blink = next->seconds <= kBlinkLead;
        return out.blink;
    }
    if (next->shot->homing) {
        return false;
    }
    if (v.grounded && next->seconds >= kJumpLatest) {
        out.jump = true;
        return true;
    }
    // Coming down onto it: the second jump holds the feet above it a while longer.
    if (!v.grounded && v.jumpCount <= 1 && v.velocity.y < 0.0f) {
        out.jump = true;
        return true;
    }
    return false;
}

}  // namespace sb
