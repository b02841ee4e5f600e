#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/data/Data.h"

// The save file "data.bin" in the game's data directory. Every operation reports what went wrong
// as a message for the log instead of throwing; the caller decides what to do with the record.
class SaveFile {
public:
    struct Result {
        bool ok = true;
        std::string message;  // empty on success
        int error = 0;        // the errno of the step that failed
    };

    struct LoadResult {
        enum class Status {
            none,     // there is no save file yet
            loaded,   // `data` holds the record from the file
            failed,   // the file could not be read or decoded and was set aside; `message`
                      // says why and where it went
            blocked,  // something stands at the save's place that must not be written over
                      // (not a regular file, or an unreadable one that could not be set aside)
        };
        Status status = Status::none;
        Data data;
        std::string message;
        // Values of a loaded record that lie outside their tables (kept; each reader clamps).
        std::vector<std::string> notes;
    };

    // The file is the directory's name followed directly by "/data.bin".
    explicit SaveFile(const std::filesystem::path& dataDir);

    const std::filesystem::path& path() const { return path_; }

    // Replaces the file atomically: the new bytes go to a temporary file beside it, which is
    // flushed to the disk and renamed over the old one. A process killed at any moment leaves
    // either the old file or the new one, and a failed write leaves the old one in place.
    Result Save(const Data& data) const;
    // The same with bytes encoded beforehand (the game encodes; the writer thread writes).
    Result Write(const std::vector<uint8_t>& bytes) const;

    // A file that cannot be read or decoded is set aside as "data.bin.corrupt-<n>" (n the first
    // free number) so the player's bytes survive, and the reason is returned. Only a regular
    // file is read, and never with a wait: a pipe or a device there is reported and left alone.
    LoadResult Load() const;

    // Deletes the file; a missing file is not an error.
    Result ClearSave() const;

    // Saves are read whole, and no save this game writes comes near this size.
    static constexpr size_t kMaxReadBytes = 1 << 20;

private:
    // Where the file went, or why it could not go (then `moved` is false).
    std::string SetAside(bool& moved) const;

    std::filesystem::path dir_;
    std::filesystem::path path_;
    std::filesystem::path tempPath_;
};
