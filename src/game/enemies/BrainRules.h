#pragma once

namespace sb {
class GameObject;
class Random;
}  // namespace sb

// Rules every enemy and boss brain shares when it is hit.
namespace brain_rules {

// The critical-hit draw: a whole number from 0 to 99 below the hero's crit chance.
bool IsCritDamage(sb::Random& random);
// A critical hit's damage: times the hero's crit multiplier, to the nearest whole number
// (halves to the even neighbour).
float CritDamage(float damage);
// True when both x scales have the same sign, that is the hero strikes the enemy's back.
bool FaceSameWay(const sb::GameObject& enemy, const sb::GameObject* hero);

}  // namespace brain_rules
