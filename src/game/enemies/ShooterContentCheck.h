#pragma once

#include <string>
#include <vector>

// Checks that a kind that shoots can: the pool its tuning record (`record`, such as
// "enemies/archer.json") names in projectileName is one of the levels' shared pool list
// (templates/level_pools.json), and that pool's template is an enemy shot the hero's hurt box
// reacts to (a ProjectileController of projectileType enemyProjectile, tagged "projectile").
// Each fault names the file and the place; returns the number of faults.
int CheckShooterPool(const std::string& contentRoot, const std::string& record,
                     const std::string& projectileName, std::vector<std::string>& lines);
