/*
 * Stores a reference to the World it is built with.
 */
#pragma once

namespace sb {

class World;

class AdsSdk {
public:
    explicit AdsSdk(World& world) : world_(world) {}

private:
    World& world_;
};

}  // namespace sb
