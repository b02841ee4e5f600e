// sfxgen: synthesizes every sound of the game, checks the committed set, lists the effects.
//   sfxgen --out content/audio     render everything (then check it)
//   sfxgen --check content/audio   check the files as they are
//   sfxgen --list                  the effects with their groups and sounds
#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>

#include "audio_check.h"
#include "audio_set_builder.h"
#include "effect_catalog.h"
#include "music_catalog.h"

namespace {

// Returns the process exit code, 0 for a set without faults and 1 otherwise. The table is printed
// before the verdict, so a failing set still shows its figures, and the faults go to stderr, apart
// from the table.
int check(const std::string& dir) {
    const sfxgen::AudioCheck::Result result = sfxgen::AudioCheck::run(dir);
    sfxgen::AudioCheck::printTable(result, std::cout);
    for (const std::string& fault : result.faults) {
        std::cerr << "sfxgen: " << fault << "\n";
    }
    if (!result.ok()) {
        std::cerr << "sfxgen: check failed: " << result.faults.size() << " fault(s) in " << dir
                  << "\n";
        return 1;
    }
    std::cout << "sfxgen: check passed: " << result.clips.size() << " clips in " << dir << "\n";
    return 0;
}

// Scans the effects again for each group, so the output is sorted by group whatever order the
// catalogue keeps.
void list() {
    for (const sfxgen::EffectGroupInfo& group : sfxgen::EffectCatalog::groups()) {
        std::cout << group.name << " (target " << group.targetRmsDb
                  << " dBFS RMS): " << group.members << "\n";
        for (const sfxgen::EffectSpec& effect : sfxgen::EffectCatalog::effects()) {
            if (effect.group == group.group) {
                std::cout << "  " << effect.slot << "  " << sfxgen::EffectCatalog::fileName(effect)
                          << "  " << effect.sound << "\n";
            }
        }
    }
    std::cout << "music:\n";
    for (const sfxgen::ThemeSpec& theme : sfxgen::MusicCatalog::themes()) {
        std::cout << "  " << sfxgen::MusicCatalog::fileName(theme) << "  " << theme.mood << "\n";
    }
}

}  // namespace

// Exits with 0 on success, 1 when rendering or the check fails and 2 for a bad command line.
int main(int argc, char** argv) {
    CLI::App app{"Synthesizes the sound effects and music of Soulblink."};
    std::string outDir;
    std::string checkDir;
    bool listOnly = false;
    auto* out = app.add_option("--out", outDir, "write every effect and music loop under DIR");
    auto* checkOpt = app.add_option("--check", checkDir, "check the sound set under DIR");
    auto* listOpt = app.add_flag("--list", listOnly, "list the effects and loops");
    // Together with require_option(1) this leaves one mode per run, which the branches after
    // parsing rely on.
    out->excludes(checkOpt)->excludes(listOpt);
    checkOpt->excludes(listOpt);
    app.require_option(1);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help as an exception too, with code 0. Its other codes are folded into
        // 2, so that a script can tell a usage error from a failed check.
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }

    if (listOnly) {
        list();
        return 0;
    }
    if (!checkDir.empty()) {
        return check(checkDir);
    }
    const auto start = std::chrono::steady_clock::now();
    // A failed build ends the run here, before the check.
    if (!sfxgen::AudioSetBuilder::build(outDir, std::cout, std::cerr)) {
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "sfxgen: rendered the set in " << seconds << " s\n";
    return check(outDir);
}
