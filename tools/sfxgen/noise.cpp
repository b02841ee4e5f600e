#include "noise.h"

namespace sfxgen {

std::uint32_t Noise::seedFromName(const char* name) {
    // FNV-1a: stable across platforms and runs.
    std::uint32_t hash = 2166136261u;
    for (const char* p = name; *p != '\0'; ++p) {
        hash ^= static_cast<unsigned char>(*p);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace sfxgen
