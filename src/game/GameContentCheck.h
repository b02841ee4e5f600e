#pragma once

#include <string>
#include <vector>

// Checks what only the game knows about its content: the tuning asset loads, every one of its
// clip slots names a sound file that exists, the two text assets parse, and every enemy tuning
// record under enemies/ loads. Each fault names the file and the place; returns the number of
// faults.
int CheckGameContent(const std::string& contentRoot, std::vector<std::string>& lines);
