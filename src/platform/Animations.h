/*
 * Keeps a World reference; Advance accepts a time step and changes nothing.
 */
#pragma once

namespace sb {

class World;

class Animations {
public:
    explicit Animations(World& world) : world_(world) {}
    void Advance(float dt) {
        (void)dt;
        (void)world_;
    }

private:
    World& world_;
};

}  // namespace sb
