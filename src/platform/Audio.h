/*
 * Keeps a reference to the World passed at construction.
 */
#pragma once

namespace sb {

class World;

class Audio {
public:
    explicit Audio(World& world) : world_(world) {}

private:
    World& world_;
};

}  // namespace sb
