/*
 * Loads sprite sheet descriptions from JSON sidecars and keeps them in one process-wide cache
 * keyed by name. Parse splits a "name#frame" reference and asks Find for the sheet; Find answers
 * from the cache or calls Load, and stores the result even when it is null. SetArtDir and Clear
 * empty the cache but keep the old sheets alive, because pointers to them may still be held.
 * ValidateAll calls Load directly, so checking the art folder neither uses nor fills the cache.
 */
#include "platform/render/SpriteLibrary.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/content/ContentFile.h"
#include "platform/content/ContentReport.h"
#include "platform/content/Fields.h"

namespace sb {
namespace {

struct LibraryState {
    std::string artDir = std::string(SB_CONTENT_DIR) + "/art";
    // A null value marks a name whose load failed. The transparent std::less<> lets find take a
    // string_view without building a string.
    std::map<std::string, std::unique_ptr<SpriteSheet>, std::less<>> sheets;
    // Sheets from before a Clear: still pointed at by renderers and clips.
    std::vector<std::unique_ptr<SpriteSheet>> retired;
};

LibraryState& State() {
    static LibraryState state;
    return state;
}

// Moves the loaded sheets out of the map without destroying them, so their addresses stay good.
// Null entries are dropped, which gives a sheet that failed before another try at the next Find.
void Retire() {
    LibraryState& s = State();
    for (auto& [name, sheet] : s.sheets) {
        if (sheet) {
            s.retired.push_back(std::move(sheet));
        }
    }
    s.sheets.clear();
}

// Leaves `out` untouched unless a valid value is read, so the caller's default survives. A missing
// optional key counts as success; a missing required key, a wrong type or a value of 0 or below is
// reported and returns false.
bool ReadPositive(Fields& f, ContentReport& report, const char* key, int& out, bool required) {
    bool present = f.Raw(key) != nullptr;
    if (!present) {
        if (required) {
            report.Error(f.File(), key, "missing (a whole number > 0)");
        }
        return !required;
    }
    int value = 0;
    if (!f.Get(key, value)) {
        return false;  // wrong type, reported
    }
    if (value <= 0) {
        report.Error(f.File(), key, "must be > 0, is " + std::to_string(value));
        return false;
    }
    out = value;
    return true;
}

// Width and height from a PNG's header, without decoding it.
bool PngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) {
        return false;
    }
    // The 24 bytes read cover the 8-byte signature, the first chunk's 4-byte length and 4-byte
    // type at offset 12, then width at 16 and height at 20. A shorter file has already failed the
    // read.
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature, kSignature + 8, header) ||
        std::string(reinterpret_cast<char*>(header + 12), 4) != "IHDR") {
        return false;
    }
    auto be32 = [&](int at) {
        // Each byte is widened to uint32_t before shifting, so a high top byte does not shift into
        // the sign bit of an int. Bytes 00 00 01 00 give 256.
        return static_cast<int>((uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) |
                                (uint32_t{header[at + 2]} << 8) | uint32_t{header[at + 3]});
    };
    width = be32(16);
    height = be32(20);
    return true;
}

}  // namespace

void SpriteLibrary::SetArtDir(std::string dir) {
    State().artDir = std::move(dir);
    Retire();
}

const std::string& SpriteLibrary::ArtDir() {
    return State().artDir;
}

std::unique_ptr<SpriteSheet> SpriteLibrary::Load(std::string_view name, ContentReport& report) {
    const std::string base = State().artDir + "/" + std::string(name);
    const std::string file = ShownPath(base + ".json");
    // The name is checked before any file is opened, since it becomes part of the path.
    if (!IsSafeContentName(name)) {
        report.Error(file, "", "not a sprite sheet name below the art folder");
        return nullptr;
    }
    nlohmann::json j;
    if (!ReadJsonFile(base + ".json", report, j)) {
        return nullptr;
    }
    if (!j.is_object()) {
        report.Error(file, "", "expected an object with frameWidth, frameHeight, frames");
        return nullptr;
    }
    auto sheet = std::make_unique<SpriteSheet>();
    sheet->name = std::string(name);
    sheet->imagePath = base + ".png";
    // The report may already hold errors from earlier sheets, so success is judged by whether the
    // count grew. This also lets every field be read and reported before giving up.
    const int errorsBefore = report.Errors();
    Fields f(j, file, "", report);
    ReadPositive(f, report, "frameWidth", sheet->frameWidth, true);
    ReadPositive(f, report, "frameHeight", sheet->frameHeight, true);
    ReadPositive(f, report, "frames", sheet->frames, false);
    // Without "columns" the frames lie in a single row, so "frames" must be read first.
    sheet->columns = sheet->frames;
    ReadPositive(f, report, "columns", sheet->columns, false);
    // The default pivot is the frame's centre: a 64x32 frame gives (32, 16). It needs the frame
    // size read above.
    sheet->pivot = {sheet->frameWidth / 2.0f, sheet->frameHeight / 2.0f};
    f.Get("pivot", sheet->pivot);
    // Written as a negated test so that NaN is refused as well as zero and negative values.
    if (f.Get("pixelsPerUnit", sheet->pixelsPerUnit) && !(sheet->pixelsPerUnit > 0.0f)) {
        report.Error(file, "pixelsPerUnit", "must be > 0");
    }
    f.Finish();
    if (report.Errors() != errorsBefore) {
        return nullptr;
    }
    return sheet;
}

const SpriteSheet* SpriteLibrary::Find(std::string_view name) {
    auto& sheets = State().sheets;
    auto it = sheets.find(name);
    if (it != sheets.end()) {
        return it->second.get();
    }
    ContentReport report;  // echoes each fault to the log, once: the result is remembered
    std::unique_ptr<SpriteSheet> sheet = Load(name, report);
    // A missing sheet is remembered too, so it is reported once and not looked up again.
    return sheets.emplace(std::string(name), std::move(sheet)).first->second.get();
}

bool SpriteLibrary::Parse(std::string_view ref, const SpriteSheet*& sheet, int& frame) {
    size_t hash = ref.find('#');
    frame = 0;
    if (hash != std::string_view::npos) {
        std::string_view number = ref.substr(hash + 1);
        const char* end = number.data() + number.size();
        auto [stop, ec] = std::from_chars(number.data(), end, frame);
        // The whole text after '#' must be a number: "#" has no digits, "#3x" stops before the end
        // and "#-1" is negative, so each is refused.
        if (number.empty() || ec != std::errc() || stop != end || frame < 0) {
            sheet = nullptr;
            frame = 0;
            return false;
        }
        ref = ref.substr(0, hash);
    }
    sheet = Find(ref);
    // When the frame is past the end, `sheet` and `frame` are still set although the result is
    // false, so callers must check the result before using them.
    return sheet && frame < sheet->frames;
}

void SpriteLibrary::Clear() {
    Retire();
}

void SpriteLibrary::ValidateAll(ContentReport& report) {
    namespace fs = std::filesystem;
    const fs::path dir = State().artDir;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        return;  // no art yet: the references to sheets report what is missing
    }
    std::vector<fs::path> sidecars;
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            sidecars.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting keeps the order of the reports the same from
    // run to run.
    std::sort(sidecars.begin(), sidecars.end());
    for (const fs::path& path : sidecars) {
        // Turns a path back into a sheet name: "hero/run.json" below the art folder becomes
        // "hero/run", with forward slashes on every platform.
        std::string name = fs::relative(path, dir).replace_extension().generic_string();
        std::unique_ptr<SpriteSheet> sheet = Load(name, report);
        if (!sheet) {
            continue;
        }
        const std::string png = ShownPath(sheet->imagePath);
        int width = 0;
        int height = 0;
        if (!PngSize(sheet->imagePath, width, height)) {
            report.Error(png, "", "missing or not a PNG picture");
            continue;
        }
        // Rounds up so a partly filled last row counts: 10 frames in 4 columns give 13 / 4 = 3
        // rows.
        const int rows = (sheet->frames + sheet->columns - 1) / sheet->columns;
        if (width < sheet->columns * sheet->frameWidth || height < rows * sheet->frameHeight) {
            report.Error(png, "",
                         "is " + std::to_string(width) + "x" + std::to_string(height) +
                             ", too small for " + std::to_string(sheet->frames) + " frames of " +
                             std::to_string(sheet->frameWidth) + "x" +
                             std::to_string(sheet->frameHeight) + " in " +
                             std::to_string(sheet->columns) + " columns");
        }
    }
}

}  // namespace sb
