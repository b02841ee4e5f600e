#pragma once

#include <vector>

namespace sb {

class World;
class Animated;

// Advances every registered animator, particle effect and tween once a frame with the scaled
// game time, after the delayed calls and before the after-frame calls. At time scale 0 nothing
// moves. Items added during an advance start moving next frame; items removed during it are
// skipped at once. No allocation per frame.
class Animations {
public:
    explicit Animations(World& world);
    Animations(const Animations&) = delete;
    Animations& operator=(const Animations&) = delete;
    ~Animations();

    void Add(Animated* item);
    void Remove(Animated* item);
    bool Contains(const Animated* item) const;
    int Count() const { return count_; }

    void Advance(float dt);

private:
    void Compact();

    std::vector<Animated*> items_;  // registration order; nullptr where one left
    int count_ = 0;
    bool hasHoles_ = false;
    bool advancing_ = false;
};

}  // namespace sb
