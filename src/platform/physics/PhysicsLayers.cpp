/*
 * Keeps layer names in a list whose positions are the layer indices, plus a bit matrix in which
 * bit b of row a says whether layers a and b collide.
 */
#include "platform/physics/PhysicsLayers.h"

#include "platform/services/Log.h"

namespace sb {

PhysicsLayers::PhysicsLayers() {
    names_.emplace_back("Default");
    // Every row is filled, registered or not, so a name added later collides with everything
    // without further work.
    for (uint32_t& row : matrix_) {
        row = 0xFFFFFFFFu;
    }
}

int PhysicsLayers::Find(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int PhysicsLayers::ByName(std::string_view name) {
    int found = Find(name);
    if (found >= 0) {
        return found;
    }
    if (names_.size() >= static_cast<size_t>(kMaxLayers)) {
        Log::Once("layers-full." + std::string(name),
                  "no room for physics layer \"" + std::string(name) + "\": all " +
                      std::to_string(kMaxLayers) + " layers are taken");
        return -1;
    }
    names_.emplace_back(name);
    return static_cast<int>(names_.size()) - 1;
}

const std::string& PhysicsLayers::Name(int index) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    if (index < 0 || static_cast<size_t>(index) >= names_.size()) {
        return none;
    }
    return names_[static_cast<size_t>(index)];
}

bool PhysicsLayers::SetCollide(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) {
        Log::Write("no physics layer pair " + std::to_string(a) + ", " + std::to_string(b));
        return false;
    }
    if (collide) {
        // Both rows change together to keep the matrix symmetric: for the pair 1 and 3, bit 3 of
        // row 1 and bit 1 of row 3.
        matrix_[a] |= Bit(b);
        matrix_[b] |= Bit(a);
    } else {
        matrix_[a] &= ~Bit(b);
        matrix_[b] &= ~Bit(a);
    }
    return true;
}

}  // namespace sb
