/*
 * Keeps a World reference; Step accepts a time step and changes nothing.
 */
#pragma once

namespace sb {

class World;

class Physics {
public:
    explicit Physics(World& world) : world_(world) {}
    void Step(float dt) {
        (void)dt;
        (void)world_;
    }

private:
    World& world_;
};

}  // namespace sb
