#pragma once

#include "platform/scene/Ref.h"

class BrainBase;

// The shot every shooting enemy fires the same way: a projectile from the pool its tuning
// record names, at its shot point, unrotated, turned to the shooter's facing and flying that
// way with the record's speed and damage. An enemy that cannot shoot (no shot point, no such
// pool, a pooled object that is no projectile) says so once in the log and fires nothing; its
// attack goes on to its end as if it had.
// Returns whether a shot left.
bool FireEnemyShot(const BrainBase& shooter, const sb::ObjectRef& shotPoint);
