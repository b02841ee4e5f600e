/*
 * Keeps the save record in data.bin so that a failed write leaves the previous save in place.
 * Saving encodes the record, writes it to a temporary file beside the real one, flushes it and
 * renames it over the old save. Loading sorts what it finds into no file, a decoded save, a bad
 * file that was moved to a free name, and a blocked path that could not be moved or is not a
 * regular file. The paths are fixed at construction, and each call opens and closes its own
 * descriptor.
 */
#include "game/data/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "game/data/SaveCodec.h"

namespace {

// Copies the text at once, since a later strerror call may overwrite the buffer it returns.
std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Writes all bytes, resuming after interrupted or partial writes; returns 0 or an errno value.
int WriteAll(int fd, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // A write may take fewer bytes than asked: if 300 of 500 are accepted, the next round
        // starts at byte 300 with 200 left.
        bytes += written;
        size -= size_t(written);
    }
    return 0;
}

// Makes the rename durable. Some file systems refuse to sync a directory; the rename itself has
// already happened then, so that is no reason to report the save as failed.
void SyncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Reads up to `limit` bytes; returns 0 or an errno value.
int ReadFile(int fd, size_t limit, std::vector<uint8_t>& out) {
    // The buffer is sized up front and trimmed to what arrived. After an error it keeps its full
    // size, so its contents count only when 0 is returned.
    out.resize(limit);
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t got = ::read(fd, out.data() + done, out.size() - done);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            break;  // the file shrank while we read it
        }
        done += size_t(got);
    }
    out.resize(done);
    return 0;
}

// Expects a mode that is not a regular file. A symbolic link seen through lstat matches none of
// the tests and gets the last answer.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe (FIFO)";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return "not a regular file";
}

}  // namespace

// The temporary file sits in the same directory because rename cannot move a file between file
// systems.
SaveFile::SaveFile(const std::filesystem::path& dataDir)
    : dir_(dataDir),
      path_(dataDir.string() + "/data.bin"),
      tempPath_(dataDir.string() + "/data.bin.tmp") {}

SaveFile::Result SaveFile::Save(const Data& data) const {
    return Write(EncodeSave(data));
}

SaveFile::Result SaveFile::Write(const std::vector<uint8_t>& bytes) const {
    // The error code is passed in by value, so the unlink in here cannot disturb the errno being
    // reported.
    auto fail = [&](const char* step, int error) {
        ::unlink(tempPath_.c_str());
        return Result{false,
                      "could not save " + path_.string() + ": " + step + " " + tempPath_.string() +
                          " failed: " + ErrnoText(error),
                      error};
    };
    // O_TRUNC discards whatever an interrupted save left under the temporary name.
    const int fd = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail("creating", errno);
    }
    int error = WriteAll(fd, bytes.data(), bytes.size());
    if (error != 0) {
        ::close(fd);
        return fail("writing", error);
    }
    // The data has to reach the disk before the rename. Otherwise a crash could leave data.bin
    // naming a file whose contents were never stored.
    if (::fsync(fd) != 0) {
        // Saved before close, which may set errno itself.
        error = errno;
        ::close(fd);
        return fail("flushing", error);
    }
    // Some file systems report a delayed write error only here, so the old save is not replaced
    // until close succeeds.
    if (::close(fd) != 0) {
        return fail("closing", errno);
    }
    // Replaces the old save in one step. Up to this point data.bin has not been touched.
    if (::rename(tempPath_.c_str(), path_.c_str()) != 0) {
        return fail("renaming", errno);
    }
    SyncDirectory(dir_);
    return {};
}

SaveFile::LoadResult SaveFile::Load() const {
    LoadResult result;
    // Common exit for a file that cannot be read or decoded. Moving it away frees the name for the
    // next save; if the move fails, the status becomes blocked so that the old bytes are not
    // overwritten.
    auto setAsideOrBlock = [&](const std::string& fault) {
        bool moved = false;
        const std::string where = SetAside(moved);
        result.status = moved ? LoadResult::Status::failed : LoadResult::Status::blocked;
        result.data = Data();
        result.message = fault + "; " + where;
        if (!moved) {
            result.message += "; nothing will be saved over it";
        }
        return result;
    };
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // Kept in a variable because the lstat below may change errno.
        const int error = errno;
        if (error == ENOENT) {
            return result;
        }
        struct stat info {};
        // Some kinds of file cannot be opened at all, a socket for one, so the kind is looked up
        // by path when there is no descriptor.
        if (::lstat(path_.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
            result.status = LoadResult::Status::blocked;
            result.message = "could not read " + path_.string() + ": it is " +
                             KindOf(info.st_mode) + "; left alone, and nothing is saved there";
            return result;
        }
        // The bytes may still be the player's progress: keep them under another name.
        return setAsideOrBlock("could not read " + path_.string() + ": " + ErrnoText(error));
    }
    struct stat info {};
    // Asks about the open descriptor and not the path, so the answer concerns the very file that
    // will be read.
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return setAsideOrBlock("could not read " + path_.string() + ": " + ErrnoText(error));
    }
    // A directory or a FIFO opens without error in this mode, so success above does not yet mean a
    // regular file.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = LoadResult::Status::blocked;
        result.message = "could not read " + path_.string() + ": it is " + KindOf(info.st_mode) +
                         "; left alone, and nothing is saved there";
        return result;
    }
    // A regular file never blocks, but the read should, so the flag goes.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::vector<uint8_t> bytes;
    const size_t total = size_t(info.st_size);
    // Caps the memory used for an oversized file. A complete stream within the cap still loads,
    // because decoding ignores bytes after MessageEnd.
    const int error = ReadFile(fd, std::min(total, kMaxReadBytes), bytes);
    ::close(fd);
    if (error != 0) {
        return setAsideOrBlock("could not read " + path_.string() + ": " + ErrnoText(error));
    }
    std::string fault;
    if (DecodeSave(bytes, result.data, fault, &result.notes)) {
        result.status = LoadResult::Status::loaded;
        for (std::string& note : result.notes) {
            note = "save " + path_.string() + ": " + note;
        }
        return result;
    }
    // Decoding may have added notes before it met the fault, and they describe data that is not
    // being used.
    result.notes.clear();
    if (total > bytes.size()) {
        fault += " (only the first " + std::to_string(bytes.size()) + " bytes of " +
                 std::to_string(total) + " were read)";
    }
    return setAsideOrBlock("could not load " + path_.string() + ": " + fault);
}

// Returns a phrase for the message in either case; moved alone tells whether the file is gone from
// its old name. Numbers are tried from 1, so the first target is data.bin.corrupt-1.
std::string SaveFile::SetAside(bool& moved) const {
    moved = false;
    // Never over an older set-aside file: each one may be the only copy of some progress.
    constexpr int kMaxSetAside = 10000;
    for (int n = 1; n <= kMaxSetAside; ++n) {
        const std::filesystem::path target = path_.string() + ".corrupt-" + std::to_string(n);
        std::error_code ec;
        // symlink_status does not follow links, so even a link with a missing target counts as a
        // taken name.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) {
            continue;
        }
        // "Not found" is the wanted outcome here, as it means the name is free. Other errors would
        // most likely repeat for each number, so the search stops.
        if (ec && ec != std::errc::no_such_file_or_directory) {
            return "could not set it aside: " + ec.message();
        }
        std::filesystem::rename(path_, target, ec);
        if (ec) {
            return "could not set it aside as " + target.string() + ": " + ec.message();
        }
        moved = true;
        return "set aside as " + target.string();
    }
    return "could not set it aside: all " + std::to_string(kMaxSetAside) + " names are taken";
}

SaveFile::Result SaveFile::ClearSave() const {
    std::error_code ec;
    // Removing a file that does not exist sets no error, so clearing twice succeeds. Copies that
    // were set aside earlier stay where they are.
    std::filesystem::remove(path_, ec);
    if (ec) {
        return {false, "could not delete " + path_.string() + ": " + ec.message()};
    }
    return {};
}
