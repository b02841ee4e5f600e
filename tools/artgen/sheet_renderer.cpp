/*
 * Draws recipes on several threads and saves the results. renderOne takes a recipe through
 * drawing, trimming, layout and packing, and keeps a reported failure in that sheet's own `error`,
 * so the others still go ahead. writeSheet then saves the picture and its JSON, with the same
 * choice of levels that the trim was measured by.
 */
#include "artgen/sheet_renderer.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "artgen/png_io.h"

namespace artgen {
namespace {

// Levels per channel of the shipped pictures (see savePng): sprites are small and busy, so 32
// levels do not show; the big painted skies and scenes keep 64 so their gradients stay smooth.
int shippedLevels(const std::string& group) {
    return group == "bg" || group == "story" ? 64 : 32;
}

RenderedSheet renderOne(const Recipe& recipe) {
    RenderedSheet out;
    out.group = recipe.group;
    out.name = recipe.name;
    out.levels = recipe.levels;
    Artwork art = recipe.draw();
    if (art.frames.empty()) {
        out.error = "drew no frames";
        return out;
    }
    // Has to precede the layout, which reads the trimmed size and pivot.
    if (recipe.trim)
        trimToPaint(art.frames, art.pivotX, art.pivotY,
                    recipe.levels > 0 ? recipe.levels : shippedLevels(recipe.group));
    out.info = layoutSheet(art.frames[0].width(), art.frames[0].height(),
                           static_cast<int>(art.frames.size()), art.pivotX, art.pivotY);
    out.sheet = packSheet(art.frames, out.info, out.error);
    // Moved last, because layout and packing still read the frames.
    out.frames = std::move(art.frames);
    return out;
}

}  // namespace

std::vector<RenderedSheet> renderRecipes(const std::vector<Recipe>& recipes, int threads) {
    std::vector<RenderedSheet> out(recipes.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        // The atomic counter hands out each index once, and each result has its own slot in a
        // vector that is already full size, so no lock is needed.
        for (size_t i = next++; i < recipes.size(); i = next++)
            out[i] = renderOne(recipes[i]);
    };
    int count = std::clamp(threads, 1, 64);
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too; a count of 0 or less still renders
    // everything on it.
    for (int t = 1; t < count; ++t)
        pool.emplace_back(worker);
    worker();
    for (auto& t : pool)
        t.join();
    return out;
}

bool writeSheet(const std::string& outDir, const RenderedSheet& sheet, std::string& error) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(outDir) / sheet.group;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = dir.string() + ": cannot create folder: " + ec.message();
        return false;
    }
    fs::path png = dir / (sheet.name + ".png");
    if (!savePng(sheet.sheet, png.string(), error,
                 sheet.levels > 0 ? sheet.levels : shippedLevels(sheet.group)))
        return false;
    fs::path json = dir / (sheet.name + ".json");
    std::ofstream file(json, std::ios::binary);
    file << sidecarJson(sheet.info);
    if (!file.good()) {
        error = json.string() + ": cannot write";
        return false;
    }
    return true;
}

}  // namespace artgen
