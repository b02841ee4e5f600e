#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sb {

// Small file helpers for general use. Every failure fills `error` (when given) with a line
// naming the file and the fault; none of them throws.
class Files {
public:
    static bool Exists(const std::filesystem::path& path);
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path,
                                              std::string* error = nullptr);
    // Writes a temporary file next to `path`, flushes it to the disk and renames it over
    // `path`, so a crash leaves either the old or the new content, never a torn file.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view data,
                            std::string* error = nullptr);
    // True when the file is gone afterwards (a file that was never there counts).
    static bool Delete(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace sb
