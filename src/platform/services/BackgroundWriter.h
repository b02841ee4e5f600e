#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace sb {

// Runs file writes on one thread of its own, so the game thread never waits for the disk.
// Each write belongs to a key (the file it replaces): a write handed in while an older one of
// the same key still waits replaces it, so a burst of saves costs one write of the latest.
// A job returns an empty message when it succeeded, or what went wrong and its errno.
class BackgroundWriter {
public:
    struct Failure {
        std::string message;
        int error = 0;
    };
    using Job = std::function<Failure()>;

    struct Outcome {
        uint64_t done = 0;  // how many writes of the key have finished
        bool ok = true;
        std::string message;  // the last failure's message while `ok` is false
        int error = 0;
    };

    // The game's one writer: every world of the process hands its files to it, so a world that
    // reads a file sees what another one wrote (a test's next run, the next scene).
    static BackgroundWriter& Shared();

    BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;
    // Finishes every write handed in, then stops the thread.
    ~BackgroundWriter();

    void Submit(const std::string& key, Job job);
    // Waits until every write handed in so far has finished.
    void Flush();
    // The outcome of the key's latest finished write.
    Outcome LastOutcome(const std::string& key) const;
    // Counts finished writes of every key; a reader compares it with what it saw last to know
    // when to look again, without taking the lock each frame.
    uint64_t Finished() const;

private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<std::string, Job> pending_;
    std::map<std::string, Outcome> outcomes_;
    bool busy_ = false;
    bool stopping_ = false;
    std::atomic<uint64_t> finished_ = 0;
    std::thread thread_;
};

}  // namespace sb
