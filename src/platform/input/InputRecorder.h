#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace sb {

// Writes a session in the scripted-input format: "# seed N", then one line per input event
// and frame-time change. Each frame is flushed, so a crash keeps what led up to it.
class InputRecorder {
public:
    InputRecorder() = default;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;
    ~InputRecorder();

    bool Open(const std::string& path, uint64_t seed, std::string* error);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

    void WriteLine(const std::string& line);
    void Flush();

private:
    void Failed();

    FILE* file_ = nullptr;
    std::string path_;
};

}  // namespace sb
