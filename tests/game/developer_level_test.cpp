// The developer level "Test": its own buttons next to the HUD, on both phone widths.
#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "game/data/LangManager.h"
#include "game/ui/UI_Manager.h"
#include "platform/ui/Image.h"

namespace {

// Opens the level "Test" once per screen width and checks that its two buttons overlap neither the
// level name, the counter panel nor the pause button. It then touches the language button and
// expects the saved language, the loaded texts and the button's own label to change together.
bool Overlap(const sb::ScreenRect& a, const sb::ScreenRect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: one from x
    // 0 with width 10 and one starting at x 10 give 10 < 10, which is false.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(DeveloperLevel, ItsButtonsLeaveTheHudFreeAndTheLanguageButtonNamesTheLanguageInUse) {
    for (int width : {1280, 1600}) {
        SCOPED_TRACE(width);
        ScreenScene s("en", "", width);
        s.Open("Test");
        const UI_Manager& hud = *UI_Manager::instance;
        for (const char* name : {"GalleryButton", "LanguageButton"}) {
            SCOPED_TRACE(name);
            const sb::ScreenRect r = s.ButtonNamed(name)->Rect();
            EXPECT_FALSE(Overlap(r, hud.lvlText->Rect())) << "covers the level's name";
            EXPECT_FALSE(Overlap(r, s.Object("CounterPanel")->GetComponent<sb::Image>()->Rect()));
            EXPECT_FALSE(Overlap(r, hud.pauseButton->Rect()));
        }
        EXPECT_EQ(s.LabelOf("LanguageButton"), "Language: English");
        s.RunSeconds(1.0f);  // the level fades in over the buttons
        ASSERT_TRUE(s.Touch("LanguageButton"));
        EXPECT_EQ(DataManager::data.lang, LangManager::kRussian);
        EXPECT_EQ(LangManager::contin, "Продолжить");
        EXPECT_EQ(s.LabelOf("LanguageButton"), "Язык: русский");
    }
}

}  // namespace
