// What --validate finds in the game's own kinds of content. Each fixture under
// tests/fixtures/content/broken carries one fault the game would otherwise show a player: a
// boss portrait drawn as a placeholder, a story page with an empty text, a clip event that
// calls nothing, a text that stays blank in one language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppComponents.h"
#include "game/GameContentCheck.h"
#include "platform/content/ContentValidation.h"
#include "platform/scene/ComponentRegistry.h"
#include "support/TextLines.h"

namespace {

const std::string kBroken = std::string(SB_TEST_DIR) + "/fixtures/content/broken";

TEST(GameContentCheck, EachBrokenFixtureIsNamedByFileAndPlace) {
    sb::ComponentRegistry registry;
    sb::RegisterAllComponents(registry);
    std::vector<std::string> lines;
    sb::ValidateContent(kBroken, registry, lines);
    CheckGameContent(kBroken, lines);

    const char* expected[] = {
        "error: templates/boss_portrait.json: components[0].bossSprite[0]: no sprite "
        "\"portraits/boss1\"",
        "error: templates/story_line.json: components[0].storyPage1[1].textIndex: no story line "
        "69 (the lines are story0..story68)",
        "error: templates/slam.json: components: tests/fixtures/content/broken/anim/shaker.json: "
        "clip \"slam\" calls ShakeCamra, which no component of \"Slam\" (Animator, CameraShake) "
        "answers",
        "error: lang/en.xml: line 3, column 3: <tutr3> is not a text key of the game, so it fills "
        "nothing",
        "error: lang/en.xml: tutor3: missing: this text stays blank in this language",
        "error: lang/ru.xml: the file must begin with its container element",
    };
    for (const char* line : expected) {
        EXPECT_TRUE(AnyLineHas(lines, line)) << line << "\nnot among\n" << Joined(lines);
    }
    // The closing story's picture-only page and the texts both files hold are no faults.
    EXPECT_FALSE(AnyLineHas(lines, "storyPage3")) << Joined(lines);
    EXPECT_FALSE(AnyLineHas(lines, "lang/en.xml: start:")) << Joined(lines);
}

}  // namespace
