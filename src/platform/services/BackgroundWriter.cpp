/*
 * Runs submitted jobs one at a time on a worker thread, in key order and not in order of arrival.
 * One mutex guards the waiting jobs, the outcomes and the flags, and is released while a job runs.
 * Submitting wakes the worker, and flushing waits for it to go idle.
 */
#include "platform/services/BackgroundWriter.h"

#include <utility>

namespace sb {

BackgroundWriter& BackgroundWriter::Shared() {
    static BackgroundWriter writer;
    return writer;
}

// thread_ is the last member declared, so the mutex, maps and flags that Run uses exist before it
// starts.
BackgroundWriter::BackgroundWriter() : thread_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BackgroundWriter::Submit(const std::string& key, Job job) {
    {
        std::lock_guard lock(mutex_);
        pending_[key] = std::move(job);
    }
    wake_.notify_one();
}

void BackgroundWriter::Flush() {
    std::unique_lock lock(mutex_);
    // A running job has already left pending_, so an empty map alone does not mean its write is
    // finished.
    idle_.wait(lock, [this] { return pending_.empty() && !busy_; });
}

BackgroundWriter::Outcome BackgroundWriter::LastOutcome(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = outcomes_.find(key);
    return it == outcomes_.end() ? Outcome{} : it->second;
}

uint64_t BackgroundWriter::Finished() const {
    return finished_.load(std::memory_order_acquire);
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) {
            return;  // stopping, and nothing is left to write
        }
        auto next = pending_.begin();
        // Copied because the erase below destroys the map node that holds the key.
        const std::string key = next->first;
        Job job = std::move(next->second);
        pending_.erase(next);
        busy_ = true;
        lock.unlock();
        Failure fault = job();
        lock.lock();
        busy_ = false;
        Outcome& outcome = outcomes_[key];
        ++outcome.done;
        outcome.ok = fault.message.empty();
        outcome.message = std::move(fault.message);
        outcome.error = fault.error;
        finished_.fetch_add(1, std::memory_order_release);
        if (pending_.empty()) {
            idle_.notify_all();
        }
    }
}

}  // namespace sb
