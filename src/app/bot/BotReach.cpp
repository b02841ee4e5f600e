#include "app/bot/BotReach.h"

#include <cmath>

#include "game/player/PlayerData.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"

namespace sb {
namespace {

// The share of the ideal leap the bot counts on, and the room it wants above a ledge.
constexpr float kLeapShare = 0.8f;
constexpr float kClimbRoom = 0.6f;

}  // namespace

BotReach ReachOf(const PlayerData& data, const Rigidbody& body, const Physics& physics) {
    BotReach reach;
    reach.blink = data.blinkSpeed * data.blinkDuration;
    const float g = -physics.Gravity().y * body.GravityScale();
    const float mass = body.Mass();
    if (g <= 0.0f || mass <= 0.0f) {
        return reach;
    }
    const float launch = data.jumpForce * World::kFixedStep / mass;  // upward speed of a jump
    const float rise = launch / g;                                   // seconds to the top
    reach.jumpHeight = launch * launch / (2.0f * g);
    reach.climb = std::fmax(0.0f, 2.0f * reach.jumpHeight - kClimbRoom);
    // Up, up again from the top, and down both heights to where it took off.
    const float airTime = 2.0f * rise + std::sqrt(2.0f * 2.0f * reach.jumpHeight / g);
    reach.leap = kLeapShare * data.speed * airTime;
    return reach;
}

}  // namespace sb
