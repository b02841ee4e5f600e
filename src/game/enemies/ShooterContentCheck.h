#pragma once

#include <string>
#include <vector>

// Checks that every enemy kind that shoots can: its tuning record (enemies/<kind>.json) names
// in projectileName a pool of the levels' shared pool list (templates/level_pools.json), and
// that pool's template is an enemy shot the hero's hurt box reacts to (a ProjectileController
// of projectileType enemyProjectile, tagged "projectile"). Each fault names the file and the
// place; returns the number of faults.
int CheckShooterContent(const std::string& contentRoot, std::vector<std::string>& lines);
