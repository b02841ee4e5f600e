#pragma once

#include <filesystem>
#include <string>

#include "game/data/Data.h"

// The save file "data.bin" in the game's data directory. Every operation reports what went wrong
// as a message for the log instead of throwing; the caller decides what to do with the record.
class SaveFile {
public:
    struct Result {
        bool ok = true;
        std::string message;  // empty on success
    };

    struct LoadResult {
        enum class Status {
            none,    // there is no save file yet
            loaded,  // `data` holds the record from the file
            failed,  // the file could not be read or decoded; `message` says why
        };
        Status status = Status::none;
        Data data;
        std::string message;
    };

    // The file is the directory's name followed directly by "/data.bin".
    explicit SaveFile(const std::filesystem::path& dataDir);

    const std::filesystem::path& path() const { return path_; }

    // Replaces the file atomically: the new bytes go to a temporary file beside it, which is
    // flushed to the disk and renamed over the old one. A process killed at any moment leaves
    // either the old file or the new one, and a failed write leaves the old one in place.
    Result Save(const Data& data) const;

    // A file that cannot be decoded is set aside as "data.bin.corrupt-<n>" (n the first free
    // number) so the player's bytes survive, and the reason is returned.
    LoadResult Load() const;

    // Deletes the file; a missing file is not an error.
    Result ClearSave() const;

    // Saves are read whole, and no save this game writes comes near this size.
    static constexpr size_t kMaxReadBytes = 1 << 20;

private:
    std::string SetAside() const;

    std::filesystem::path dir_;
    std::filesystem::path path_;
    std::filesystem::path tempPath_;
};
