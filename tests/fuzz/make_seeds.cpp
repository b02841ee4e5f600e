// Writes the seed files of the save reader's fuzzing corpus into the directory given as the
// only argument: valid saves of the kinds the game writes, one with an old tail after its end.
#include <cstdio>
#include <string>
#include <vector>

#include "game/data/SaveCodec.h"

namespace {

// Succeeds only if every byte was written and the close succeeded; the directory must already
// exist, since fopen creates only the file.
bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    // "wb" empties an existing file, so a rerun replaces a seed, and it keeps newline bytes
    // untranslated.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first in the condition so that the file is closed even after a short write;
    // buffered bytes may fail to reach the disk only here.
    return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];

    Data fresh;
    fresh.souls = 50;
    fresh.isFirstStartComplete = true;
    fresh.sound = 1;
    fresh.music = 1;

    Data playing = fresh;
    playing.souls = 812;
    playing.maxLVL = 7;
    playing.lvl_hp = 2;
    playing.lvl_damage = 3;
    playing.lvl_critChance = 1;
    playing.rateShowCount = 1;
    playing.lang = "Русский";
    playing.langIsSelected = true;
    playing.currCompletedLVL = 7;
    playing.currSouls = 41;
    playing.currKills = 12;
    playing.prewSceneName = "LVL 1-1";

    Data longStrings = playing;
    longStrings.lang = "English";
    longStrings.prewSceneName = std::string(300, 'S');

    std::vector<uint8_t> withTail = EncodeSave(fresh);
    const std::vector<uint8_t> older = EncodeSave(longStrings);
    // Keeps the fresh record's n bytes and appends the longer record from offset n, so the result
    // is as long as `older`. That record must encode to at least n bytes, or the start iterator
    // would pass its end.
    withTail.insert(withTail.end(), older.begin() + long(withTail.size()), older.end());

    // The first failure skips the remaining writes, but seeds already written stay in the
    // directory.
    const bool ok = Write(dir + "/fresh.bin", EncodeSave(fresh)) &&
                    Write(dir + "/playing.bin", EncodeSave(playing)) &&
                    Write(dir + "/long-strings.bin", EncodeSave(longStrings)) &&
                    Write(dir + "/with-tail.bin", withTail);
    if (!ok) {
        std::fprintf(stderr, "make_seeds: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
