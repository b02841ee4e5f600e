#pragma once

#include <map>
#include <string>

namespace sb {

class World;

// What a level holds, read from its live objects once the level has started: the level
// report's left half.
struct LevelFacts {
    float length = 0.0f;                 // metres from the hero's start to the exit
    std::map<std::string, int> enemies;  // placed enemies by kind ("skeleton")
    int mustKill = 0;                    // of them, the ones the exit waits for
    bool spawner = false;                // an enemy spawner adds more while the exit is shut
    int checkpoints = 0;
    std::map<std::string, int> hazards;  // "pit", "spikes", "fire", "saw", "frost", "trap"
    float souls = 0.0f;                  // the placed enemies' rewards and the shrines' souls
};

LevelFacts SurveyLevel(const World& world);

}  // namespace sb
