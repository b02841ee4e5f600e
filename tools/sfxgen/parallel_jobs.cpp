#include "parallel_jobs.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace sfxgen {
namespace {

// The build machine is shared; a handful of threads is plenty for a few dozen sounds.
constexpr unsigned kMaxThreads = 8;

}  // namespace

void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    const unsigned threads = std::max(
        1u,
        std::min({kMaxThreads, std::thread::hardware_concurrency(), static_cast<unsigned>(count)}));
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++) {
                job(i);
            }
        });
    }
    for (std::thread& thread : pool) {
        thread.join();
    }
}

}  // namespace sfxgen
