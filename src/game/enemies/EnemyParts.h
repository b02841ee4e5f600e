#pragma once

#include <string>
#include <vector>

namespace sb {
class Component;
class ComponentRegistry;
}  // namespace sb

// What an enemy or a destructible needs of its own make-up and of the level around it that its
// fields cannot say: children at set places, the templates it raises and the pools it takes
// from. --validate checks it on every template and scene (naming file and object); the object
// checks it again as it wakes and says each fault once in the log, then goes on without.
class PartsReport {
public:
    virtual ~PartsReport() = default;
    virtual void Fault(const std::string& message) = 0;
    // Whether the level lists a pool of that name; true where no level is known (a template
    // checked on its own, or a running game, whose pools say themselves what they lack).
    virtual bool HasPool(const std::string& name) const = 0;
    virtual bool HasTemplate(const std::string& name) const = 0;
};

class NeedsParts {
public:
    virtual ~NeedsParts() = default;
    virtual void CheckParts(PartsReport& report) const = 0;
};

// Whether the running game's content has the template: asked once per name, then remembered,
// so a raiser naming a lost one can say so once instead of asking the world at every raise.
bool ContentHasTemplate(const std::string& name);

// The check as `component` wakes in a running game: each fault logged once per object name.
void CheckPartsAtRuntime(const sb::Component& component, const NeedsParts& parts);

// Every template and every scene of the build order under `contentRoot`, built with `registry`
// (never woken), and every component of them that needs parts asked; each fault becomes a line
// "error: <file>: <object path>: <fault>". Returns the number of faults.
int CheckEnemyParts(const std::string& contentRoot, const sb::ComponentRegistry& registry,
                    std::vector<std::string>& lines);
