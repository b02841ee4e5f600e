#pragma once

#include <string>

#include "platform/Math.h"

namespace sb {
class GameObject;
}

// Where the enemies and world objects take their short-lived objects (blood, damage numbers,
// souls, soul bursts, shots, spawn flashes) and give them back. Every take and return goes
// through these two functions, so the level's named pools plug in here and nowhere else.
// For now a take makes a new copy of the template of that name, active, at `pos`; nullptr
// (logged by the content source) when there is none.
sb::GameObject* TakeFromPool(const std::string& name, sb::Vec2 pos);
// Returning a pooled object is deactivating it.
void ReturnToPool(sb::GameObject* object);
