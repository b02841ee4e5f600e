#pragma once

#include <cstdint>
#include <string_view>

namespace sb {

// Folds the state of a world into one number, so a replay can be checked against the run it
// recorded. Floats are quantized to make the hash robust to harmless last-bit differences.
class StateHasher {
public:
    void Add(uint64_t v);
    void Add(int v) { Add(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    void Add(bool v) { Add(static_cast<uint64_t>(v ? 1 : 0)); }
    void Add(float v);
    void Add(std::string_view s);
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace sb
