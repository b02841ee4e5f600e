#pragma once

#include "app/AppOptions.h"

namespace sb {

// Runs the game (or a check of its content) as the command line asks; returns the exit status.
int RunApp(const AppOptions& options);

}  // namespace sb
