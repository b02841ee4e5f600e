/*
 * Serves sprite sheets by name from one shared state. Parse splits a reference and asks Find,
 * which answers from the cache or has LoadSheet read the JSON file that lies beside the image.
 * Pointers handed out stay valid until SetArtDir or Clear empties the cache, so nobody may keep
 * one across those calls.
 */
#include "platform/SpriteLibrary.h"

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace sb {
namespace {

struct LibraryState {
    std::string artDir = std::string(SB_CONTENT_DIR) + "/art";
    // The transparent std::less<> lets Find search with a string_view without building a string
    // first.
    std::map<std::string, std::unique_ptr<SpriteSheet>, std::less<>> sheets;
};

LibraryState& State() {
    static LibraryState state;
    return state;
}

std::unique_ptr<SpriteSheet> LoadSheet(const std::string& name) {
    const std::string base = State().artDir + "/" + name;
    std::ifstream in(base + ".json");
    if (!in) {
        Log::Write("art: missing sprite sheet " + base + ".json");
        return nullptr;
    }
    // With exceptions off, broken text yields a discarded value; it is not an object, so the check
    // below rejects it.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    auto sheet = std::make_unique<SpriteSheet>();
    sheet->name = name;
    sheet->imagePath = base + ".png";
    bool ok = j.is_object() && j.value("frameWidth", 0) > 0 && j.value("frameHeight", 0) > 0;
    if (ok) {
        sheet->frameWidth = j["frameWidth"].get<int>();
        sheet->frameHeight = j["frameHeight"].get<int>();
        sheet->frames = j.value("frames", 1);
        // Without "columns" all frames lie in one row: 8 frames give 8 columns.
        sheet->columns = j.value("columns", sheet->frames);
        sheet->pixelsPerUnit = j.value("pixelsPerUnit", 64.0f);
        const nlohmann::json& pivot = j.value("pivot", nlohmann::json::array());
        if (pivot.is_array() && pivot.size() == 2 && pivot[0].is_number() && pivot[1].is_number()) {
            sheet->pivot = {pivot[0].get<float>(), pivot[1].get<float>()};
        } else {
            // The default pivot is the frame's centre: a 64 by 48 frame gets (32, 24).
            sheet->pivot = {sheet->frameWidth / 2.0f, sheet->frameHeight / 2.0f};
        }
        ok = sheet->frames > 0 && sheet->columns > 0 && sheet->pixelsPerUnit > 0.0f;
    }
    if (!ok) {
        Log::Write("art: " + base +
                   ".json: needs frameWidth, frameHeight > 0, frames, columns, pivot");
        return nullptr;
    }
    return sheet;
}

}  // namespace

void SpriteLibrary::SetArtDir(std::string dir) {
    State().artDir = std::move(dir);
    // Cached sheets and remembered misses belong to the old directory.
    State().sheets.clear();
}

const std::string& SpriteLibrary::ArtDir() {
    return State().artDir;
}

const SpriteSheet* SpriteLibrary::Find(std::string_view name) {
    auto& sheets = State().sheets;
    auto it = sheets.find(name);
    if (it != sheets.end()) {
        return it->second.get();
    }
    std::unique_ptr<SpriteSheet> sheet = LoadSheet(std::string(name));
    // A missing sheet is remembered too, so it is reported once and not looked up again.
    return sheets.emplace(std::string(name), std::move(sheet)).first->second.get();
}

bool SpriteLibrary::Parse(std::string_view ref, const SpriteSheet*& sheet, int& frame) {
    size_t hash = ref.find('#');
    frame = 0;
    if (hash != std::string_view::npos) {
        std::string number(ref.substr(hash + 1));
        // "hero/run#12" gives frame 12, while "hero/run#" and "hero/run#-1" fail here and leave
        // `sheet` untouched.
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
            return false;
        }
        frame = std::stoi(number);
        ref = ref.substr(0, hash);
    }
    sheet = Find(ref);
    // Frames count from 0, so a sheet of 8 accepts 7 and refuses 8; `sheet` is set even then.
    return sheet && frame < sheet->frames;
}

void SpriteLibrary::Clear() {
    State().sheets.clear();
}

}  // namespace sb
