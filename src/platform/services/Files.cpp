/*
 * Reads, replaces and deletes whole files, reporting failure through the return value and an
 * optional error text. A replacement is written to a temporary file, synced and then renamed over
 * the target, so a reader sees either the old content or the new, never a part.
 */
#include "platform/services/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace sb {
namespace {

void Fail(std::string* error, std::string message) {
    if (error) {
        *error = std::move(message);
    }
}

std::string Errno() {
    return std::strerror(errno);
}

bool WriteFully(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        // A write may take fewer bytes than asked: if 4 of 10 are taken, the pointer moves on by 4
        // and the loop tries the other 6.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The rename itself is only durable once the directory entry reaches the disk.
void SyncDirectory(const std::filesystem::path& dir) {
    // A bare file name has an empty parent path, which stands for the current directory. Failures
    // are ignored, as the rename has already happened.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::optional<std::string> Files::ReadAll(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        Fail(error, "cannot read " + path.string() + ": it is a directory");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, "cannot open " + path.string() + ": " + Errno());
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) {
        Fail(error, "cannot read " + path.string() + ": " + Errno());
        return std::nullopt;
    }
    return std::move(out).str();
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view data,
                        std::string* error) {
    std::filesystem::path temp = path;
    // The temporary file sits beside the target because a rename cannot cross file systems, and
    // the process id keeps two processes from sharing one.
    temp += ".tmp" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail(error, "cannot write " + path.string() + ": " + Errno());
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    bool ok = WriteFully(fd, data) && ::fsync(fd) == 0;
    // Taken now because the close below may overwrite errno.
    std::string fault = ok ? "" : Errno();
    if (::close(fd) != 0 && ok) {
        ok = false;
        fault = Errno();
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        fault = Errno();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Fail(error, "cannot write " + path.string() + ": " + fault);
        return false;
    }
    SyncDirectory(path.parent_path());
    return true;
}

bool Files::Delete(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    // Removing a file that does not exist sets no error, so it counts as success.
    std::filesystem::remove(path, ec);
    if (ec) {
        Fail(error, "cannot delete " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace sb
