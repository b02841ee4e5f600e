// artgen: draws all of the game's pictures from code and writes them under content/art.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <thread>

#include "artgen/contact_sheet.h"
#include "artgen/png_io.h"
#include "artgen/recipe.h"
#include "artgen/sheet_renderer.h"

namespace {

using artgen::Recipe;
using artgen::RenderedSheet;

// Matches anywhere in "group/name", so "bg/world1" tests both parts at once, and an empty filter
// keeps everything.
std::vector<Recipe> selectRecipes(const std::vector<Recipe>& all, const std::string& only) {
    std::vector<Recipe> out;
    for (const auto& r : all)
        if (only.empty() || (r.group + "/" + r.name).find(only) != std::string::npos)
            out.push_back(r);
    return out;
}

// The world-1 parallax layers stacked, as the backdrop of the contact sheets.
artgen::Canvas worldOneBackdrop(const std::vector<Recipe>& all, int threads) {
    // The layers come from the full recipe list and not the filtered one, so --only does not
    // change the backdrop. The names run from back to front, since each later layer is drawn over
    // the earlier ones.
    std::vector<Recipe> layers;
    for (const char* name : {"world1_far", "world1_mid", "world1_near"})
        for (const auto& r : all)
            if (r.group == "bg" && r.name == name)
                layers.push_back(r);
    auto rendered = artgen::renderRecipes(layers, threads);
    // Without a usable first layer a 64 by 64 canvas is returned; its non-zero width keeps the
    // tiling loop in drawBackdrop moving.
    if (rendered.empty() || !rendered[0].error.empty())
        return artgen::Canvas(64, 64);
    artgen::Canvas backdrop = rendered[0].sheet;
    for (size_t i = 1; i < rendered.size(); ++i)
        if (rendered[i].error.empty())
            backdrop.draw(rendered[i].sheet, 0, 0);
    return backdrop;
}

// Each world's parallax layers stacked into one picture, half size, two worlds to a row.
artgen::Canvas parallaxPage(const std::vector<RenderedSheet>& rendered) {
    std::vector<artgen::Canvas> worlds;
    // The first number that has no drawn layer ends the search, so worlds must be numbered from 1
    // without gaps. If --only leaves out world 1, the result is empty even when other worlds were
    // drawn.
    for (int k = 1;; ++k) {
        std::string prefix = "world" + std::to_string(k);
        artgen::Canvas stack;
        int found = 0;
        for (const char* layer : {"_far", "_mid", "_near"})
            for (const auto& s : rendered)
                if (s.group == "bg" && s.name == prefix + layer && s.error.empty()) {
                    if (found++ == 0)
                        stack = artgen::Canvas(s.sheet.width(), s.sheet.height());
                    stack.draw(s.sheet, 0, 0);
                }
        if (found == 0)
            break;
        worlds.push_back(std::move(stack));
    }
    if (worlds.empty())
        return {};
    // The first world sets the cell size for the whole page. Three worlds of 640 by 360 give cells
    // of 320 by 180 in (3 + 1) / 2 = 2 rows, so the page is 2 * 320 + 18 = 658 by 2 * 186 + 6 =
    // 378 pixels.
    int w = worlds[0].width() / 2, h = worlds[0].height() / 2;
    artgen::Canvas page(2 * w + 18, static_cast<int>((worlds.size() + 1) / 2) * (h + 6) + 6);
    page.clear({0.16f, 0.16f, 0.18f, 1});
    for (size_t i = 0; i < worlds.size(); ++i)
        page.drawScaled(worlds[i], 6.0f + (i % 2) * (w + 6), 6.0f + (i / 2) * (h + 6), 0.5f);
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the game's art procedurally and writes it under content/art."};
    std::string outDir, contactPath, only;
    bool list = false;
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1. The
    // default stops at 8, though --threads accepts up to 64.
    int threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    app.add_option("--out", outDir, "write every sheet (PNG + JSON sidecar) under this folder");
    app.add_flag("--list", list, "list the sheets with frame count and frame size");
    app.add_option("--contact", contactPath, "write review pages of the sheets to this PNG");
    float zoom = 1.0f;
    // The lower limit keeps the zoom above zero; a zero scale would give the tiling loop in
    // drawBackdrop a step of zero, and it would not end.
    app.add_option("--zoom", zoom, "scale of the per-group contact pages")
        ->check(CLI::Range(0.1, 8.0));
    app.add_option("--only", only, "only sheets whose group/name contains this text");
    app.add_option("--threads", threads, "drawing threads")->check(CLI::Range(1, 64));
    // The macro returns from main on a parse error and also after --help, so the code below sees
    // checked values.
    CLI11_PARSE(app, argc, argv);
    // Status 2 means that nothing was asked for or nothing matched, while 1 reports faults in
    // drawing or writing.
    if (outDir.empty() && contactPath.empty() && !list) {
        std::cerr << "artgen: nothing to do; give --out DIR, --list or --contact FILE\n";
        return 2;
    }

    std::vector<Recipe> all = artgen::allRecipes();
    std::vector<Recipe> chosen = selectRecipes(all, only);
    if (chosen.empty()) {
        std::cerr << "artgen: no sheet matches \"" << only << "\"\n";
        return 2;
    }
    // Even a plain --list draws the chosen sheets first, because frame counts and sizes are read
    // from the rendered results.
    std::vector<RenderedSheet> rendered = artgen::renderRecipes(chosen, threads);

    int faults = 0;
    // A failed sheet is reported once here and skipped by the outputs below, so the remaining
    // sheets are still written.
    for (const auto& s : rendered)
        if (!s.error.empty()) {
            std::cerr << "artgen: " << s.group << "/" << s.name << ": " << s.error << "\n";
            ++faults;
        }
    if (list)
        for (const auto& s : rendered)
            if (s.error.empty())
                std::cout << s.group << "/" << s.name << "  " << s.info.frames << " x "
                          << s.info.frameWidth << "x" << s.info.frameHeight << "\n";
    if (!outDir.empty()) {
        int written = 0;
        for (const auto& s : rendered) {
            if (!s.error.empty())
                continue;
            std::string error;
            if (!artgen::writeSheet(outDir, s, error)) {
                std::cerr << "artgen: " << error << "\n";
                ++faults;
            } else {
                ++written;
            }
        }
        std::cout << "artgen: wrote " << written << " sheets to " << outDir << "\n";
        // The application icon also goes beside the art folder, where the build picks it up.
        for (const auto& sheet : rendered)
            if (sheet.group == "ui" && sheet.name == "app_icon" && sheet.error.empty()) {
                // Normalising works on the text of the path alone: build/../content/art becomes
                // content/art, and the icon goes to content/icon.png.
                std::string icon =
                    (std::filesystem::path(outDir).lexically_normal().parent_path() / "icon.png")
                        .string();
                std::string error;
                if (!artgen::savePng(sheet.sheet, icon, error, 64)) {
                    std::cerr << "artgen: " << error << "\n";
                    ++faults;
                } else {
                    std::cout << "artgen: wrote " << icon << "\n";
                }
            }
    }
    if (!contactPath.empty()) {
        std::string error;
        auto files = artgen::writeContactSheets(contactPath, rendered,
                                                worldOneBackdrop(all, threads), zoom, error);
        artgen::Canvas parallax = parallaxPage(rendered);
        if (parallax.width() > 0) {
            std::filesystem::path p(contactPath);
            std::string file = (p.parent_path() / (p.stem().string() + "_parallax.png")).string();
            if (artgen::savePng(parallax, file, error))
                files.push_back(file);
        }
        // Files finished before a fault are still listed. The contact pages and the parallax page
        // share one error string, so this part adds at most one fault.
        for (const auto& f : files)
            std::cout << "artgen: contact " << f << "\n";
        if (!error.empty()) {
            std::cerr << "artgen: " << error << "\n";
            ++faults;
        }
    }
    return faults == 0 ? 0 : 1;
}
