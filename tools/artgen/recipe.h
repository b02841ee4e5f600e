#pragma once

#include <functional>
#include <string>
#include <vector>

#include "artgen/canvas.h"

namespace artgen {

// The frames of one sheet and its pivot.
struct Artwork {
    std::vector<Canvas> frames;
    int pivotX = 0;
    int pivotY = 0;
};

// One sheet the tool makes: content/art/<group>/<name>.png.
struct Recipe {
    std::string group;
    std::string name;
    std::function<Artwork()> draw;
    int levels = 0;  // levels per channel in the shipped PNG; 0 picks the group's default
    // Cut the frames' shared empty border (see trimToPaint): only for sheets the game draws
    // about their pivot, never for pictures stretched into a rectangle or repeated.
    bool trim = false;
};

// Draws `count` frames of one size by calling `drawFrame(canvas, index)`.
Artwork drawFrames(int width, int height, int count, int pivotX, int pivotY,
                   const std::function<void(Canvas&, int)>& drawFrame);

// Every sheet, grouped by area; each area adds its own recipes.
std::vector<Recipe> allRecipes();
void addHeroRecipes(std::vector<Recipe>& out);
void addUndeadRecipes(std::vector<Recipe>& out);
void addItemRecipes(std::vector<Recipe>& out);
void addWorldObjectRecipes(std::vector<Recipe>& out);
void addEffectRecipes(std::vector<Recipe>& out);
void addTileRecipes(std::vector<Recipe>& out);
void addBackgroundRecipes(std::vector<Recipe>& out);
void addUiRecipes(std::vector<Recipe>& out);
void addCatacombsBackgroundRecipes(std::vector<Recipe>& out);
void addFrostBackgroundRecipes(std::vector<Recipe>& out);
void addInfernalBackgroundRecipes(std::vector<Recipe>& out);
void addThroneBackgroundRecipes(std::vector<Recipe>& out);
void addStoryRecipes(std::vector<Recipe>& out);
void addMenuArtRecipes(std::vector<Recipe>& out);
void addSuccubusRecipes(std::vector<Recipe>& out);
void addHoundRecipes(std::vector<Recipe>& out);
void addArcherRecipes(std::vector<Recipe>& out);
void addMonkRecipes(std::vector<Recipe>& out);
void addImpRecipes(std::vector<Recipe>& out);
void addHarpyRecipes(std::vector<Recipe>& out);
void addShamanRecipes(std::vector<Recipe>& out);
void addRunnerRecipes(std::vector<Recipe>& out);
void addShieldmanRecipes(std::vector<Recipe>& out);
void addWalkingTrapRecipes(std::vector<Recipe>& out);
void addProjectileRecipes(std::vector<Recipe>& out);
void addDestructibleRecipes(std::vector<Recipe>& out);
void addSwitchRecipes(std::vector<Recipe>& out);
void addBoss1Recipes(std::vector<Recipe>& out);
void addBoss2Recipes(std::vector<Recipe>& out);
void addBoss3Recipes(std::vector<Recipe>& out);
void addBoss4Recipes(std::vector<Recipe>& out);
void addBoss5Recipes(std::vector<Recipe>& out);
void addBoss6Recipes(std::vector<Recipe>& out);
void addPortraitRecipes(std::vector<Recipe>& out);
void addBossEffectRecipes(std::vector<Recipe>& out);

}  // namespace artgen
