#pragma once

#include <string>
#include <vector>

// Checks what only the game knows about its content: the tuning asset loads, every one of its
// clip slots names a sound file that exists, each of the two text assets begins with its
// container and holds every text key of the game and no other, every enemy tuning record under
// enemies/ loads, and every shooting kind's projectile pool is there. Each fault names the file
// and the place; returns the number of faults.
int CheckGameContent(const std::string& contentRoot, std::vector<std::string>& lines);
