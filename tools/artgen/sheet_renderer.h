#pragma once

#include <string>
#include <vector>

#include "artgen/recipe.h"
#include "artgen/sheet.h"

namespace artgen {

// A recipe drawn and packed, ready to be written or shown.
struct RenderedSheet {
    std::string group;
    std::string name;
    SheetInfo info;
    std::vector<Canvas> frames;
    Canvas sheet;
    std::string error;  // empty when the recipe drew a valid sheet
    int levels = 0;     // as the recipe asks; 0 for the group's default
};

// Draws the recipes on up to `threads` threads; results keep the recipes' order.
std::vector<RenderedSheet> renderRecipes(const std::vector<Recipe>& recipes, int threads);

// Writes <outDir>/<group>/<name>.png and .json.
bool writeSheet(const std::string& outDir, const RenderedSheet& sheet, std::string& error);

}  // namespace artgen
