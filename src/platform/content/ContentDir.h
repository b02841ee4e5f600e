#pragma once

#include <string>

namespace sb {

// The root of the game's content (content/ of the source tree unless the app says otherwise).
const std::string& ContentDir();
void SetContentDir(std::string dir);
// `relative` under the content root.
std::string ContentPath(const std::string& relative);

}  // namespace sb
