#include "game/ui/NumberFormat.h"

#include <cmath>
#include <cstdio>

std::string FormatNumber(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

std::string FormatHealth(float value) {
    // nearbyint rounds halves to even in the default rounding mode.
    return FormatNumber(std::nearbyint(value));
}
