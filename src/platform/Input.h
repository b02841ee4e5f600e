/*
 * Keeps a World reference; Poll leaves the world unchanged.
 */
#pragma once

namespace sb {

class World;

class Input {
public:
    explicit Input(World& world) : world_(world) {}
    void Poll() { (void)world_; }

private:
    World& world_;
};

}  // namespace sb
