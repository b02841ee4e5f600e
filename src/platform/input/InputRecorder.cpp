/*
 * Writes text lines to a file through one stdio handle, where a null file_ means that nothing is
 * being recorded. Open begins with the seed line. WriteLine and Flush do nothing without a file,
 * and an error in either closes it, so later calls fall through quietly.
 */
#include "platform/input/InputRecorder.h"

#include <cerrno>
#include <cstring>

#include "platform/services/Log.h"

namespace sb {

InputRecorder::~InputRecorder() {
    Close();
}

bool InputRecorder::Open(const std::string& path, uint64_t seed, std::string* error) {
    Close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        if (error) {
            *error = "cannot write the recording " + path + ": " + std::strerror(errno);
        }
        return false;
    }
    path_ = path;
    WriteLine("# seed " + std::to_string(seed));
    Flush();
    // Failed clears file_, so a seed line that could not be written or flushed makes Open return
    // false.
    return file_ != nullptr;
}

void InputRecorder::Close() {
    if (file_) {
        if (std::fclose(file_) != 0) {
            Log::Write("cannot finish the recording " + path_ + ": " + std::strerror(errno));
        }
        file_ = nullptr;
    }
}

void InputRecorder::WriteLine(const std::string& line) {
    if (!file_) {
        return;
    }
    if (std::fputs(line.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF) {
        Failed();
    }
}

void InputRecorder::Flush() {
    if (file_ && std::fflush(file_) != 0) {
        Failed();
    }
}

void InputRecorder::Failed() {
    // A broken recording is useless for replay; say so once and stop writing.
    Log::Write("cannot write the recording " + path_ + ": " + std::strerror(errno));
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace sb
