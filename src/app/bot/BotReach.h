#pragma once

#include "app/bot/BotView.h"

struct PlayerData;

namespace sb {

class Rigidbody;
class Physics;

// The hero's reach from its tuning and its body. A jump is a force for one physics step
// (`jumpForce`); the second is made as the first stops rising; a blink carries the hero
// `blinkSpeed` × `blinkDuration` at the height it started. The leap and the climb keep a
// margin for the bot's own timing: it takes off a little before an edge and jumps again a
// moment before the top.
BotReach ReachOf(const PlayerData& data, const Rigidbody& body, const Physics& physics);

}  // namespace sb
