#pragma once

namespace sb {

class World;

// The built-in player: reads the level and plays it through the same HUD handlers a person
// uses. It acts once per frame, before the frame runs.
class Bot {
public:
    explicit Bot(World& world) : world_(world) {}
    void Think();

private:
    World& world_;
    bool toldIdle_ = false;
};

}  // namespace sb
