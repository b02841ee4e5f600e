/*
 * Fills AppOptions from the command line with CLI11. Most options write straight into the caller's
 * struct while app.parse() runs; the window size, the ads choice and whether a seed was given go
 * through locals and are copied over afterwards. An empty result means the options were accepted,
 * while a number says to stop: 0 after printing help, 2 after a bad option. On a failure the
 * struct may already hold some of the parsed values.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/AppOptions.h"

namespace sb {

std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& o) {
    CLI::App app{"Soulblink: a side-scrolling action platformer", "soulblink"};
    app.add_option("--scene", o.scene, "start in another scene (name or build index)");
    app.add_flag("--headless", o.headless, "no window or audio device; fixed frame time");
    app.add_option("--frames", o.frames, "stop after N frames")->check(CLI::PositiveNumber);
    app.add_option("--dt", o.dt, "headless frame time in seconds (default 1/60)")
        ->check(CLI::Range(0.0001f, 1.0f));
    app.add_option("--input", o.inputFile, "scripted input file")->check(CLI::ExistingFile);
    app.add_flag("--bot", o.bot, "the built-in player plays the current level to its exit");
    app.add_option("--data-dir", o.dataDir, "persistent data directory");
    app.add_option("--lang", o.lang, "pretend the system language is this one")
        ->check(CLI::IsMember({"ru", "en"}));
    CLI::Option* seed = app.add_option("--seed", o.seed, "random seed");
    std::string ads = "fill";
    app.add_option("--ads", ads, "simulated ads fill")->check(CLI::IsMember({"fill", "nofill"}));
    app.add_option("--record", o.recordFile, "write the seed and every input event");
    app.add_option("--log", o.logFile, "the debug log (default standard error)");
    app.add_flag("--trace", o.trace, "also log engine events");
    app.add_option("--screenshot", o.screenshot, "write a PNG of the last frame");
    app.add_flag("--validate", o.validate, "check every content file and exit");
    app.add_flag("--level-report", o.levelReport,
                 "the bot plays the campaign from a new save; print the level table and exit");
    app.add_option("--campaign-saves", o.campaignSaves,
                   "with --level-report: keep the save after each world in this folder")
        ->check(CLI::ExistingDirectory);
    std::string size;
    app.add_option("--size", size, "window or picture size WIDTHxHEIGHT (default 1280x720)");
    app.add_option("--content", o.contentDir, "content directory (default: the built-in one)")
        ->check(CLI::ExistingDirectory);
    try {
        app.parse(argc, argv);
        if (!size.empty()) {
            int w = 0;
            int h = 0;
            char x = 0;
            // "1600x720" reads as 1600, 'x' and 720, so three items must match. Each side has to
            // lie in 64 to 16384: "32x720" is refused.
            if (std::sscanf(size.c_str(), "%d%c%d", &w, &x, &h) != 3 || x != 'x' || w < 64 ||
                h < 64 || w > 16384 || h > 16384) {
                // Thrown inside the try, so a bad size takes the same exit as CLI11's own errors.
                throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, e.g. 1600x720");
            }
            o.width = w;
            o.height = h;
        }
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to stand first or --help would
        // end as an error with 2.
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "soulblink: %s\n\n%s", e.what(), app.help().c_str());
        return 2;
    }
    o.adsFill = ads == "fill";
    // Counting the uses tells an explicit seed from the default, even when both have the same
    // value.
    o.seedGiven = seed->count() > 0;
    return std::nullopt;
}

}  // namespace sb
