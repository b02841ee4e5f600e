// The tutorial signs of the first level as a player meets them: where they stand on the
// screen, what they teach on a touch screen and on a keyboard, and whether their texts fit.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenScene.h"
#include "game/data/LangManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/TutorialSign.h"
#include "game/ui/UI_Manager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextCache.h"

namespace {

bool Overlap(const sb::ScreenRect& a, const sb::ScreenRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

sb::ScreenRect Grown(const sb::ScreenRect& r, float by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

void PlaceHero(ScreenScene& s, float x) {
    sb::GameObject* hero = PlayerController::instance->gameObject();
    hero->SetPosition({x, hero->Position().y + 1.0f});
    PlayerController::instance->GetBody()->SetVelocity({0.0f, 0.0f});
    s.RunSeconds(1.5f);  // it lands and the camera settles
}

// Everything the HUD draws that a sign must never lie under.
std::vector<sb::ScreenRect> HudRects(ScreenScene& s) {
    const UI_Manager& hud = *UI_Manager::instance;
    std::vector<sb::ScreenRect> rects = {
        hud.lvlText->Rect(),
        s.Object("CounterPanel")->GetComponent<sb::Image>()->Rect(),
        s.Object("HealthBar")->GetComponent<sb::Image>()->Rect(),
    };
    for (const sb::Button* b :
         {hud.pauseButton, hud.runLeftButton, hud.runRightButton, hud.jumpButton, hud.attackButton,
          hud.blinkButton, hud.superButton}) {
        rects.push_back(Grown(b->Rect(), b->touchMargin));
    }
    return rects;
}

TEST(TutorialSigns, EachShowsAloneWhereItsLessonIsAndNeverUnderTheHud) {
    for (int width : {1280, 1600}) {
        SCOPED_TRACE(width);
        ScreenScene s("en", "", width);
        s.Open("LVL 1-1");
        ASSERT_TRUE(s.Touch("StorySkip"));
        s.RunSeconds(1.0f);
        const std::vector<TutorialSign*> signs = s.world().FindComponents<TutorialSign>();
        ASSERT_EQ(signs.size(), 10u);
        for (const TutorialSign* sign : signs) {
            SCOPED_TRACE(sign->textKey);
            PlaceHero(s, sign->gameObject()->Position().x + 0.5f);
            int shown = 0;
            for (const TutorialSign* other : signs) {
                shown += other->Alpha() > 0.0f ? 1 : 0;
            }
            EXPECT_EQ(shown, 1);
            EXPECT_GT(sign->Alpha(), 0.25f);
            EXPECT_EQ(sign->label->text, sign->Text());
            EXPECT_FALSE(sign->Text().empty());
            for (const sb::ScreenRect& hud : HudRects(s)) {
                EXPECT_FALSE(Overlap(sign->board->Rect(), hud));
            }
        }
        PlaceHero(s, 200.0f);  // past the last lesson
        for (const TutorialSign* sign : signs) {
            EXPECT_EQ(sign->Alpha(), 0.0f) << sign->textKey;
        }
    }
}

// At the start the hero stands on flat ground under the first sign: the highest point of a
// jump stays below the board.
TEST(TutorialSigns, AJumpStaysBelowTheBoard) {
    ScreenScene s("en");
    s.Open("LVL 1-1");
    ASSERT_TRUE(s.Touch("StorySkip"));
    s.RunSeconds(1.5f);
    const TutorialSign* first = s.world().FindComponents<TutorialSign>().front();
    ASSERT_GT(first->Alpha(), 0.9f);
    const sb::ScreenRect board = first->board->Rect();
    s.Key("W");
    float highest = 720.0f;
    for (int frame = 0; frame < 90; ++frame) {
        s.Run();
        const sb::Vec2 head =
            PlayerController::instance->gameObject()->Position() + sb::Vec2{0.0f, 2.0f};
        highest = std::min(highest, sb::Camera::Main(s.world())->WorldToScreen(head).y);
    }
    EXPECT_GT(highest, board.y + board.h);
    EXPECT_GT(first->Alpha(), 0.9f);
}

// A sign teaches the controls the player is using: keys on a keyboard, the touch buttons'
// pictures once a finger has touched the screen.
TEST(TutorialSigns, NameTheKeysOnAKeyboardAndShowTheButtonsOnATouchScreen) {
    ScreenScene s("ru");
    s.Open("LVL 1-1");
    s.Key("Escape");  // the keyboard skips the story
    s.RunSeconds(1.5f);
    const TutorialSign* run = s.world().FindComponents<TutorialSign>().front();
    ASSERT_EQ(run->controls, std::vector<std::string>{"run"});
    EXPECT_EQ(run->icons[0]->sprite, "ui/key_cap");
    EXPECT_EQ(run->keys[0]->text, "A");
    EXPECT_EQ(run->keys[1]->text, "D");

    sb::InputEvent finger;
    finger.kind = sb::InputEvent::Kind::TouchDown;
    finger.pointer = 0;
    finger.position = {640, 300};  // the open sky
    s.world().input().Script(s.world().clock.FrameCount() + 1, finger);
    finger.kind = sb::InputEvent::Kind::TouchUp;
    s.world().input().Script(s.world().clock.FrameCount() + 2, finger);
    s.Run(3);
    EXPECT_EQ(run->icons[0]->sprite, "ui/button_left");
    EXPECT_EQ(run->icons[1]->sprite, "ui/button_right");
    EXPECT_EQ(run->keys[0]->text, "");
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every sign's text, in both languages, fits its board at a size a phone player can read.
TEST(TutorialSigns, TheirTextsFitTheBoardLegiblyInBothLanguages) {
    constexpr int kLegible = 22;
    ScreenScene s("en");
    s.Open("LVL 1-1");
    const TutorialSign* any = s.world().FindComponents<TutorialSign>().front();
    const sb::Text& label = *any->label;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(software, nullptr);
    {
        sb::TextCache texts;
        texts.SetRenderer(software);
        for (const char* lang : {"en", "ru"}) {
            ASSERT_TRUE(LangManager::LoadFromText(
                ReadAll(std::string(SB_CONTENT_DIR) + "/lang/" + lang + ".xml"), nullptr));
            for (const TutorialSign* sign : s.world().FindComponents<TutorialSign>()) {
                // The narrowest the text gets: beside the pictures of what the sign teaches.
                const int width = static_cast<int>(any->board->size.x - 212.0f - 24.0f);
                const int size = texts.FitSize(sign->Text(), label.fontSize, label.bold, width,
                                               static_cast<int>(label.size.y));
                EXPECT_GE(size, kLegible) << lang << " " << sign->textKey << ": " << sign->Text();
            }
        }
        texts.SetRenderer(nullptr);
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(target);
}

}  // namespace
