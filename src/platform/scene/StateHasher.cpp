/*
 * Mixes each value byte by byte into one running hash, so call order matters.
 */
#include "platform/scene/StateHasher.h"

#include <cmath>

namespace sb {

void StateHasher::Add(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        hash_ ^= (v >> (i * 8)) & 0xFFu;
        hash_ *= 1099511628211ull;
    }
}

void StateHasher::Add(float v) {
    // Rounds to thousandths: 1.2341f and 1.2344f both add 1234.
    Add(static_cast<uint64_t>(static_cast<int64_t>(std::lround(static_cast<double>(v) * 1000.0))));
}

void StateHasher::Add(std::string_view s) {
    for (char c : s) {
        hash_ ^= static_cast<unsigned char>(c);
        hash_ *= 1099511628211ull;
    }
    // The length separates "ab", "c" from "a", "bc".
    Add(static_cast<uint64_t>(s.size()));
}

}  // namespace sb
