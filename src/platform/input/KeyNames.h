#pragma once

#include <string>
#include <string_view>

namespace sb {

// Keys are named as SDL names them ("Left", "Space", "A", "Return", "F11", "Left Shift"...),
// in any letter case; game controller controls have names of their own ("PadLeft", "PadA",
// "PadStart"...). Returns the one spelling the engine uses for the key, or "" when no key
// has that name.
std::string CanonicalKeyName(std::string_view name);

}  // namespace sb
