// Story parts and boss dialogues, page by page, as the player taps through them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "ScreenScene.h"
#include "game/data/LangManager.h"
#include "game/level/BossStoryManager.h"
#include "game/level/MainManager.h"
#include "game/level/StoryManager.h"
#include "game/ui/UI_Manager.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Image.h"

namespace {

// The settings and the drawing code have separate colour types; the copy lets a text's colour be
// compared with the configured one.
sb::Color Colour(const Settings::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

TEST(Story, TheFirstLevelsStoryShowsEveryPageAndStartsTheLevelAfterTheLast) {
    ScreenScene s;
    s.Open("Menu");
    s.TapText("Играть");
    ASSERT_EQ(s.world().SceneName(), "LVL 1-1");
    s.Run(2);
    StoryManager* story = StoryManager::instance;
    ASSERT_NE(story, nullptr);
    // A reference is enough here, because the level stays loaded after its story closes.
    const std::vector<StoryManager::StoryPage>& pages = story->storyPage1;
    ASSERT_GT(pages.size(), 2u);
    EXPECT_TRUE(s.Shown("StoryPopup"));
    EXPECT_EQ(s.world().clock.timeScale, 0.0f);
    EXPECT_FALSE(MainManager::isInput);
    // A page holds no words itself, only an index into the story texts of the current language.
    EXPECT_EQ(story->sayText->text, LangManager::story[pages[0].textIndex]);
    EXPECT_EQ(story->background->sprite, pages[0].background);
    EXPECT_EQ(story->skipText->text, "Пропустить");

    // Page 0 was checked above, so the loop starts at 1 and each tap must bring up the next page.
    // With three pages it taps twice, and the tap after the loop closes the popup.
    for (size_t i = 1; i < pages.size(); ++i) {
        s.Tap("StoryNext");
        ASSERT_TRUE(s.Shown("StoryPopup")) << "page " << i;
        EXPECT_EQ(story->sayText->text, LangManager::story[pages[i].textIndex]);
    }
    s.Tap("StoryNext");
    EXPECT_FALSE(s.Shown("StoryPopup"));
    EXPECT_EQ(s.world().clock.timeScale, 1.0f);
    EXPECT_TRUE(MainManager::isInput);
    EXPECT_EQ(s.world().SceneName(), "LVL 1-1");
}

// The pictures are painted with the characters in their lower three quarters: the text panel
// keeps to the sky above them, and the picture reaches every edge of a 16:9 and a 20:9 screen.
TEST(Story, PicturesFillTheScreenAndTheTextStaysAboveTheCharacters) {
    // The screen is 720 high in both cases: 1280 by 720 is 16:9 and 1600 by 720 is 20:9.
    for (int width : {1280, 1600}) {
        SCOPED_TRACE(width);
        ScreenScene s("en", "", width);
        s.Open("LVL 1-1");
        ASSERT_TRUE(s.Shown("StoryPopup"));
        const sb::ScreenRect picture = StoryManager::instance->background->Rect();
        // The picture may run past the edges but must not stop short of them, hence a start at or
        // below 0 and an end at or beyond the screen's size.
        EXPECT_LE(picture.x, 0.0f);
        EXPECT_GE(picture.x + picture.w, static_cast<float>(width));
        EXPECT_LE(picture.y, 0.0f);
        EXPECT_GE(picture.y + picture.h, 720.0f);
        const sb::ScreenRect panel = s.Object("TextPanel")->GetComponent<sb::Image>()->Rect();
        // y grows downwards, so this limits the panel's lower edge to 194.4 of the 720 pixels,
        // close to the top quarter, which ends at 180.
        EXPECT_LE(panel.y + panel.h, 720.0f * 0.27f);
        EXPECT_GE(panel.x, 0.0f);
        EXPECT_LE(panel.x + panel.w, static_cast<float>(width));
    }
}

// Skipping from the first page must leave the same state as turning the last one: popup closed,
// clock running, input on.
TEST(Story, SkipStartsTheLevelAtOnce) {
    ScreenScene s;
    s.Open("LVL 1-1");
    ASSERT_TRUE(s.Shown("StoryPopup"));
    s.TapText("Пропустить");
    EXPECT_FALSE(s.Shown("StoryPopup"));
    EXPECT_EQ(s.world().clock.timeScale, 1.0f);
    EXPECT_TRUE(MainManager::isInput);
}

TEST(Story, PictureOnlyPagesOfTheClosingStoryHideTheTextPanel) {
    ScreenScene s;
    s.Open("LastStory");
    StoryManager* story = StoryManager::instance;
    // A copy: the last tap ends the scene and the story with it.
    const std::vector<StoryManager::StoryPage> pages = story->storyPage3;
    int pictureOnly = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i));
        EXPECT_EQ(story->background->sprite, pages[i].background);
        // Index 100 marks a page without words. It must not be looked up in the story texts, so
        // the two kinds of page are checked apart.
        const bool textless = pages[i].textIndex == 100;
        EXPECT_EQ(s.Shown("TextPanel"), !textless);
        if (textless) {
            ++pictureOnly;
            EXPECT_EQ(story->sayText->text, "");
            EXPECT_EQ(story->nameText->text, "");
        } else {
            EXPECT_EQ(story->sayText->text, LangManager::story[pages[i].textIndex]);
        }
        // The checks come before the tap because the last tap leaves the scene; from then on the
        // story pointer must not be used.
        s.Tap("StoryNext");
    }
    // Guards the test itself: without textless pages in the data, the branch for them would pass
    // without ever running.
    EXPECT_GE(pictureOnly, 2);
    EXPECT_EQ(s.world().SceneName(), "Menu");
}

TEST(Story, AStoryOpenedByADeveloperKeyElsewhereOnlyClosesAtItsEnd) {
    ScreenScene s;
    s.Open("LVL 1-2");
    // The popup is added by hand and then opened by the key. Unlike the closing story, its end
    // must not lead to another scene.
    s.world().Instantiate("story_popup", {0, 0});
    s.Run();
    s.Key("O");
    ASSERT_TRUE(s.Shown("StoryPopup"));
    EXPECT_EQ(s.world().clock.timeScale, 0.0f);
    s.TapText("Пропустить");
    EXPECT_FALSE(s.Shown("StoryPopup"));
    EXPECT_EQ(s.world().clock.timeScale, 1.0f);
    EXPECT_TRUE(MainManager::isInput);
    // Two more frames give a scene change asked for by the skip time to happen before the name is
    // checked.
    s.Run(2);
    EXPECT_EQ(s.world().SceneName(), "LVL 1-2");
}

// A boss level with its dialogue, as the level's author places it.
// Each boss level carries its own dialogue; the scene names which one it plays.
BossStoryManager* OpenBossLevel(ScreenScene& s, const std::string& scene, const std::string& boss) {
    s.Open(scene);
    BossStoryManager* dialogue = BossStoryManager::instance;
    // An ASSERT macro returns without a value and so cannot stand in a function that returns a
    // pointer. A mismatch is only recorded here, and the callers test the pointer for null
    // themselves.
    EXPECT_TRUE(dialogue && dialogue->BossName == boss) << scene;
    s.Run(2);
    return dialogue;
}

TEST(BossDialogue, EachDialogueRunsItsOwnPagesWithTheDemonsNameOnBossLines) {
    struct Case {
        const char* scene;
        const char* boss;
        // Counts from 1, as the portrait files do; the list of dialogues counts from 0, so boss 3
        // has its pages at index 2.
        int number;
    };
    const Case cases[] = {{"BOSS 1", "boss1", 1},
                          {"BOSS 2", "boss2", 2},
                          {"BOSS 3", "boss3", 3},
                          {"BOSS 4", "boss4", 4},
                          {"BOSS 5", "boss5", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        ScreenScene s;
        BossStoryManager* dialogue = OpenBossLevel(s, c.scene, c.boss);
        ASSERT_NE(dialogue, nullptr);
        const auto& pages = dialogue->boss[static_cast<size_t>(c.number - 1)];
        ASSERT_GE(pages.size(), 3u);
        // The picture drawn is that boss's painted portrait, not the placeholder of a name
        // the art set lacks.
        const sb::SpriteSheet* portrait = nullptr;
        int frame = 0;
        // Turns the sprite's name into its sheet and a frame number. A failure ends the test here,
        // before the null sheet could be used below.
        ASSERT_TRUE(sb::SpriteLibrary::Parse(dialogue->bossImage->sprite, portrait, frame))
            << "no picture \"" << dialogue->bossImage->sprite << "\"";
        EXPECT_TRUE(
            portrait->imagePath.ends_with("/bosses/portrait" + std::to_string(c.number) + ".png"))
            << portrait->imagePath;
        EXPECT_EQ(s.world().clock.timeScale, 0.0f);
        EXPECT_FALSE(MainManager::isInput);
        EXPECT_EQ(dialogue->skipText->text, "Пропустить");
        for (size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i));
            ASSERT_TRUE(s.Shown("DialoguePopup"));
            // Speaker 0 is the hero; any other number is checked as the demon. The speaker decides
            // both the name, shown with a colon after it, and its colour.
            const bool hero = pages[i].name == 0;
            EXPECT_EQ(dialogue->nameText->text,
                      (hero ? LangManager::name_gg : LangManager::name_demon) + ":");
            EXPECT_EQ(dialogue->nameText->color, Colour(hero ? DataManager::setting.color_gg
                                                             : DataManager::setting.color_demon));
            EXPECT_FALSE(dialogue->sayText->text.empty());
            // One tap for each page: the tap on the last page closes the popup, which is why the
            // check that it is open stands at the top of the loop.
            s.Tap("DialogueNext");
        }
        EXPECT_FALSE(s.Shown("DialoguePopup"));
        EXPECT_EQ(s.world().clock.timeScale, 1.0f);
        EXPECT_TRUE(MainManager::isInput);
    }
}

// The mean brightness (0..255) of a rectangle of the offscreen picture, in logical pixels.
float Brightness(ScreenScene& s, int x0, int y0, int x1, int y1) {
    SDL_Surface* target = s.world().renderer().Target();
    // The rectangle is given in logical pixels while the surface may have another width. The one
    // factor serves both axes, so the two must share their proportions.
    const float scale = static_cast<float>(target->w) / s.world().screenSize.x;
    double sum = 0;
    int n = 0;
    // SDL asks for the lock around direct access to a surface's pixels, as some surfaces have no
    // valid pixel pointer without it.
    SDL_LockSurface(target);
    // Every fourth pixel in each direction is enough for a mean: 820 by 300 pixels give 205 by 75,
    // or 15375 samples. The rectangle must not be empty, or the division at the end has no samples
    // to divide by.
    for (int y = y0; y < y1; y += 4) {
        for (int x = x0; x < x1; x += 4) {
            Uint32 value = 0;
            const int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
            // The pitch is the length of a row in bytes, padding included, so it must not be
            // replaced by the width times 4. The step of 4 bytes needs a surface with 32-bit
            // pixels.
            std::memcpy(&value, static_cast<Uint8*>(target->pixels) + py * target->pitch + px * 4,
                        4);
            Uint8 r, g, b;
            // Reads the channels through the surface's own format, so their order in memory does
            // not matter.
            SDL_GetRGB(value, target->format, &r, &g, &b);
            sum += (r + g + b) / 3.0;
            ++n;
        }
    }
    SDL_UnlockSurface(target);
    return static_cast<float>(sum / n);
}

// The dialogue stops the game at the level's first frame; the level's fade from black does
// not wait for it, so the player reads the boss's words over the arena, and the fight begins
// after them without the screen going black again.
TEST(BossDialogue, TheArenaShowsBehindTheDialogueAndStaysInViewWhenItEnds) {
    for (int width : {1280, 1600}) {
        for (const char* scene : {"BOSS 1", "BOSS 2", "BOSS 3", "BOSS 4", "BOSS 5"}) {
            SCOPED_TRACE(std::string(scene) + " at " + std::to_string(width));
            ScreenScene s("en", "", width);
            sb::Renderer& renderer = s.world().renderer();
            ASSERT_TRUE(renderer.OpenOffscreen(width, 720));
            renderer.SetDrawOnlyForScreenshots(true);  // one picture is enough, and cheaper
            s.Open(scene, 60);
            ASSERT_TRUE(s.Shown("DialoguePopup"));
            // The clock stands still and yet the fade must be over, so the fade cannot depend on
            // game time.
            EXPECT_EQ(s.world().clock.timeScale, 0.0f);
            const sb::Image* fade = UI_Manager::instance->fadePanel_image;
            EXPECT_FALSE(fade->gameObject()->ActiveInHierarchy())
                << "the fade panel still covers the arena at alpha " << fade->color.a;
            // Left of the portrait, above the text panel: the arena under the dialogue's dim.
            renderer.SetDrawOnlyForScreenshots(false);
            // Drawing is let through for this one picture and then held back again, so the frames
            // that follow stay cheap.
            renderer.Draw();
            renderer.SetDrawOnlyForScreenshots(true);
            // A black screen would give about 0 of 255. The limit is low because the arena lies
            // under the dialogue's dim.
            EXPECT_GT(Brightness(s, 40, 140, 860, 440), 14.0f);
            // Pictures are saved only when the variable is set, under names such as "BOSS
            // 1_1280.png", so each scene and width keeps its own file.
            if (const char* dir = std::getenv("SB_SHOT_DIR")) {
                std::filesystem::create_directories(dir);
                renderer.SaveScreenshot(std::string(dir) + "/" + scene + "_" +
                                        std::to_string(width) + ".png");
            }
            s.Tap("DialogueSkip");
            ASSERT_FALSE(s.Shown("DialoguePopup"));
            // The panel is checked after each single frame, since a look at the end alone would
            // miss a short return to black.
            for (int frame = 0; frame < 30; ++frame) {
                s.Run();
                ASSERT_FALSE(fade->gameObject()->ActiveInHierarchy())
                    << "the screen went black " << frame << " frames after the dialogue";
            }
        }
    }
}

TEST(BossDialogue, SkipEndsItAndHandsTheLevelBack) {
    ScreenScene s;
    // The skip is pressed on the first page, so the level must get its clock and input back with
    // the other pages unread.
    ASSERT_NE(OpenBossLevel(s, "BOSS 2", "boss2"), nullptr);
    EXPECT_EQ(s.LabelOf("DialogueSkip"), "Пропустить");
    s.Tap("DialogueSkip");
    EXPECT_FALSE(s.Shown("DialoguePopup"));
    EXPECT_EQ(s.world().clock.timeScale, 1.0f);
    EXPECT_TRUE(MainManager::isInput);
}

}  // namespace
