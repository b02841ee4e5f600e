#pragma once

#include <cstddef>
#include <functional>

namespace sfxgen {

// Runs job(0) .. job(count - 1) on a few threads. Jobs must not share state; each renders its
// own sound, so the results do not depend on which thread ran what.
void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace sfxgen
