#pragma once

#include <string>

// Numbers as the HUD shows them: the general format with at most 7 significant digits, and no
// decimal point when the value is whole (12 shows as "12", 0.5 as "0.5").
std::string FormatNumber(float value);
// Health as a whole number, halves going to the even neighbour (2.5 shows "2", 3.5 "4").
std::string FormatHealth(float value);
