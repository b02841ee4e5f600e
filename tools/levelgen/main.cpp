// levelgen: turns the level layouts (content/levels/layouts/*.txt, a readable grid and legend)
// into Tiled maps and scene files, or checks that the committed ones are what they make.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "levelgen/generate.h"
#include "levelgen/layout.h"

namespace {

// A file that cannot be opened reads as empty text, so under --check a missing map counts as one
// that differs. Binary mode keeps line endings as they are, which the exact comparison depends on.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"levelgen: level layouts to Tiled maps and scene files"};
    std::string content = SB_CONTENT_DIR;
    std::string out;
    bool check = false;
    bool show = false;
    std::vector<std::string> layouts;
    app.add_option("--content", content, "the content folder the layouts live in");
    app.add_option("--out", out, "write under this folder instead of the content folder");
    app.add_flag("--check", check, "write nothing; fail when a committed file differs");
    app.add_flag("--show", show, "print each layout's whole grid with a column ruler");
    app.add_option("layouts", layouts, "layout files (default: every one under the content)");
    // This macro returns from main by itself after --help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    // Must follow the parsing, because --content may have moved the folder to search.
    if (layouts.empty()) {
        layouts = levelgen::LayoutFiles(content);
    }
    // Only the results move with --out; the default layouts still come from the content folder.
    // --check compares against this folder too.
    const std::filesystem::path target = out.empty() ? content : out;
    int faults = 0;
    for (const std::string& path : layouts) {
        std::vector<std::string> errors;
        // Showing needs only a layout that parses, so nothing is generated or written, even if
        // --check is given as well.
        if (show) {
            levelgen::Layout layout;
            if (levelgen::ReadLayout(path, layout, errors)) {
                std::cout << levelgen::ShowGrid(layout);
            }
            for (const std::string& e : errors) {
                std::cerr << "error: " << e << "\n";
            }
            continue;
        }
        levelgen::Generated g;
        if (!levelgen::Generate(path, g, errors)) {
            for (const std::string& e : errors) {
                std::cerr << "error: " << e << "\n";
            }
            // Counts once per layout, however many errors it printed, and the remaining layouts
            // are still processed.
            ++faults;
            continue;
        }
        for (const auto& [rel, text] :
             {std::pair{g.mapPath, g.mapText}, std::pair{g.scenePath, g.sceneText}}) {
            const std::filesystem::path file = target / rel;
            if (check) {
                if (ReadFile(file) != text) {
                    std::cerr << "error: " << file.string() << " is not what " << path
                              << " makes: run levelgen\n";
                    ++faults;
                }
                continue;
            }
            std::filesystem::create_directories(file.parent_path());
            std::ofstream o(file, std::ios::binary);
            o << text;
            // A failed open also leaves the stream in a failed state, so this one test covers it
            // too.
            if (!o) {
                std::cerr << "error: cannot write " << file.string() << "\n";
                ++faults;
            }
        }
    }
    if (!check && !show) {
        std::cout << "levelgen: " << layouts.size() << " layout(s), " << faults << " fault(s)\n";
    }
    // Any counted fault, whether from generating, comparing or writing, makes the exit status 1.
    return faults == 0 ? 0 : 1;
}
