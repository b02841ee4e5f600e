#pragma once

#include <string>

namespace sb {
class Fields;
}

// Checks of what a boss's authored fields name, so that --validate points at the file and the
// field instead of the fight finding out.
namespace boss_content {

// A template the boss makes copies of: it must name one under content/templates.
void CheckTemplate(sb::Fields& fields, const char* key, const std::string& name);

}  // namespace boss_content
