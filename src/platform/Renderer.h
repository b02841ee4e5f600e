/*
 * Keeps a World reference; Draw leaves the world unchanged.
 */
#pragma once

namespace sb {

class World;

class Renderer {
public:
    explicit Renderer(World& world) : world_(world) {}
    void Draw() { (void)world_; }

private:
    World& world_;
};

}  // namespace sb
