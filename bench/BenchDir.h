#pragma once

#include <sys/vfs.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Where the benchmarks that touch files write: SOULBLINK_BENCH_DIR when set (put it on the disk
// the figure is about), else the system's temporary folder. A save's cost depends on the storage
// behind it (tmpfs never syncs to a disk), so the benchmarks name it in their label.
inline std::filesystem::path BenchDir(const std::string& name) {
    const char* chosen = std::getenv("SOULBLINK_BENCH_DIR");
    const std::filesystem::path base =
        chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path();
    std::filesystem::path dir = base / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// "tmpfs", "disk (ext4)" and so on, followed by the directory.
inline std::string StorageOf(const std::filesystem::path& dir) {
    struct statfs info {};
    std::string kind = "unknown storage";
    if (::statfs(dir.c_str(), &info) == 0) {
        switch (static_cast<unsigned long>(info.f_type)) {
            case 0x01021994UL:
                kind = "tmpfs";
                break;
            case 0xEF53UL:
                kind = "disk (ext4)";
                break;
            case 0x58465342UL:
                kind = "disk (xfs)";
                break;
            case 0x9123683EUL:
                kind = "disk (btrfs)";
                break;
            case 0x794C7630UL:
                kind = "overlay";
                break;
            default:
                kind = "file system 0x" + [&] {
                    char buffer[20];
                    std::snprintf(buffer, sizeof buffer, "%lx",
                                  static_cast<unsigned long>(info.f_type));
                    return std::string(buffer);
                }();
        }
    }
    return kind + " at " + dir.parent_path().string();
}
