#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

// Physics layers by name and which of them meet. Layer 0 is "Default"; names are registered
// as content first uses them, up to 32. Every pair of layers collides until told otherwise.
class PhysicsLayers {
public:
    static constexpr int kMaxLayers = 32;

    PhysicsLayers();

    // The index of the name, registering it when it is new; -1 (logged) when all are taken.
    int ByName(std::string_view name);
    // The index of a registered name; -1 when no layer has it.
    int Find(std::string_view name) const;
    // The name of a layer; empty for an index no layer has.
    const std::string& Name(int index) const;
    int Count() const { return static_cast<int>(names_.size()); }

    static bool Valid(int index) { return index >= 0 && index < kMaxLayers; }
    static uint32_t Bit(int index) { return Valid(index) ? 1u << index : 0u; }

    // Symmetric; false when either index is out of range (logged).
    bool SetCollide(int a, int b, bool collide);
    bool Collide(int a, int b) const { return (matrix_[a] >> b) & 1u; }
    // The layers that `index` collides with, as a mask.
    uint32_t CollidesWith(int index) const { return Valid(index) ? matrix_[index] : 0u; }

private:
    std::vector<std::string> names_;
    uint32_t matrix_[kMaxLayers];
};

}  // namespace sb
