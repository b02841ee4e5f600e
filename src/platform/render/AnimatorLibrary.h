#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/AnimatorController.h"

namespace sb {

class ContentReport;

// The state machines under content/anim, each loaded once on first use and shared. A
// controller handed out stays valid for the whole run, also across SetAnimDir and Clear.
class AnimatorLibrary {
public:
    static void SetAnimDir(std::string dir);
    static const std::string& AnimDir();
    // Without art the sheets are not looked up (tools and tests that have no pictures).
    static void SetCheckSheets(bool check);

    // "hero" -> content/anim/hero.json; nullptr when it is missing or has faults, which are
    // logged the first time.
    static const AnimatorController* Find(std::string_view name);
    // Forgets the loaded machines so the next Find reads the files again.
    static void Clear();

    // Reads one file afresh, reporting into `report`; nullptr on a fault.
    static std::unique_ptr<AnimatorController> Load(std::string_view name, ContentReport& report);
    // Checks every file under the anim folder.
    static void ValidateAll(ContentReport& report);
};

}  // namespace sb
