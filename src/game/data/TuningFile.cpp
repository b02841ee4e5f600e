/*
 * Reads a flat JSON record one key at a time. Open() must succeed before the reads, each of which
 * goes through Field() to mark its key as known, and Finish() comes last because it compares the
 * file's keys with those marks.
 */
#include "game/data/TuningFile.h"

// `path_` is declared before `reader_`, so it already holds the moved path when the reader takes
// its text.
TuningFile::TuningFile(std::filesystem::path path, std::vector<std::string>& errors,
                       std::vector<std::string>& warnings)
    : path_(std::move(path)), reader_(path_.string(), errors, warnings) {}

bool TuningFile::Open() {
    return reader_.Open(path_, "fields", root_);
}

const nlohmann::json* TuningFile::Field(const char* key) {
    known_.insert(key);
    auto found = root_.find(key);
    if (found == root_.end()) {
        reader_.Error(key, "missing");
        return nullptr;
    }
    return &*found;
}

void TuningFile::Number(const char* key, float& out, bool positive) {
    const nlohmann::json* value = Field(key);
    float number = 0.0f;
    if (!value || !reader_.Number(*value, key, number)) {
        return;
    }
    if (number < 0.0f || (positive && number == 0.0f)) {
        reader_.Error(key, std::string(positive ? "expected a number above 0"
                                                : "expected a number of 0 or more") +
                               ", found " + value->dump());
        return;
    }
    out = number;
}

void TuningFile::Colour(const char* key, sb::Color& out) {
    const nlohmann::json* value = Field(key);
    if (!value) {
        return;
    }
    // Comparing the error count before and after means a fault in one component leaves the whole
    // of `out` untouched.
    const int before = reader_.count();
    sb::Color colour;
    reader_.Colour(*value, key, colour.r, colour.g, colour.b, colour.a);
    if (reader_.count() == before) {
        out = colour;
    }
}

bool TuningFile::Finish() {
    for (const auto& [key, value] : root_.items()) {
        if (known_.count(key) == 0) {
            reader_.Warning(key, "unknown key is ignored");
        }
    }
    return reader_.count() == 0;
}
