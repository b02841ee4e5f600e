#pragma once

#include <string>
#include <vector>

namespace sb {

class ComponentRegistry;

// Checks all content under `contentRoot`: the build order, every scene it lists (each built in
// a scratch headless world and never woken), every template, every level map, every animation
// state machine, the physics layers (physics.json) and the application's name (app.json). Each
// fault and warning becomes one line of `lines`
// ("error: file: place: fault"); returns the number of errors.
int ValidateContent(const std::string& contentRoot, const ComponentRegistry& registry,
                    std::vector<std::string>& lines);

// The same with every component the game knows.
int ValidateContent(const std::string& contentRoot, std::vector<std::string>& lines);

}  // namespace sb
