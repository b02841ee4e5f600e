/*
 * Builds the list of sheets to make and gives recipes a shared way to draw their frames.
 * Collecting the list does not itself run any recipe's draw function.
 */
#include "artgen/recipe.h"

namespace artgen {

// Each frame starts on a fresh canvas, so nothing carries over from the one before. A count of
// zero gives no frames but still sets the pivot.
Artwork drawFrames(int width, int height, int count, int pivotX, int pivotY,
                   const std::function<void(Canvas&, int)>& drawFrame) {
    Artwork art;
    art.pivotX = pivotX;
    art.pivotY = pivotY;
    for (int i = 0; i < count; ++i) {
        Canvas c(width, height);
        drawFrame(c, i);
        // Drops whatever transform the callback left set, so later drawing on the stored frame
        // starts from the default one.
        c.setTransform({});
        art.frames.push_back(std::move(c));
    }
    return art;
}

std::vector<Recipe> allRecipes() {
    // All areas receive this same list in turn; a new area needs its own call here for its sheets
    // to be included.
    std::vector<Recipe> out;
    addHeroRecipes(out);
    addUndeadRecipes(out);
    addSuccubusRecipes(out);
    addHoundRecipes(out);
    addArcherRecipes(out);
    addMonkRecipes(out);
    addImpRecipes(out);
    addHarpyRecipes(out);
    addShamanRecipes(out);
    addRunnerRecipes(out);
    addShieldmanRecipes(out);
    addWalkingTrapRecipes(out);
    addBoss1Recipes(out);
    addBoss2Recipes(out);
    addBoss3Recipes(out);
    addBoss4Recipes(out);
    addBoss5Recipes(out);
    addBoss6Recipes(out);
    addPortraitRecipes(out);
    addItemRecipes(out);
    addWorldObjectRecipes(out);
    addDestructibleRecipes(out);
    addSwitchRecipes(out);
    addProjectileRecipes(out);
    addEffectRecipes(out);
    addBossEffectRecipes(out);
    addTileRecipes(out);
    addBackgroundRecipes(out);
    addCatacombsBackgroundRecipes(out);
    addFrostBackgroundRecipes(out);
    addInfernalBackgroundRecipes(out);
    addThroneBackgroundRecipes(out);
    addUiRecipes(out);
    addStoryRecipes(out);
    addMenuArtRecipes(out);
    return out;
}

}  // namespace artgen
