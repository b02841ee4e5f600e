/*
 * Holds a reference to the World given at construction.
 */
#pragma once

namespace sb {

class World;

class SystemServices {
public:
    explicit SystemServices(World& world) : world_(world) {}

private:
    World& world_;
};

}  // namespace sb
