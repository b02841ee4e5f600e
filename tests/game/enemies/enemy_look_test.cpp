// What a person sees of a fight, drawn offscreen: the enemies, a hit's blood, number and tint,
// and the health bar over the enemy that was hit. Set SB_SHOT_DIR to keep the pictures.
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "support/ArenaTest.h"

namespace {

class EnemyLookTest : public ArenaTest {
protected:
    struct Rgb {
        int r, g, b;
    };
    Rgb Pixel(int x, int y) {
        SDL_Surface* s = world->renderer().Target();
        const float scale = static_cast<float>(s->w) / world->screenSize.x;
        const int px = static_cast<int>(x * scale);
        const int py = static_cast<int>(y * scale);
        Uint32 value = 0;
        SDL_LockSurface(s);
        std::memcpy(&value, static_cast<Uint8*>(s->pixels) + py * s->pitch + px * 4, 4);
        SDL_UnlockSurface(s);
        Uint8 r, g, b;
        SDL_GetRGB(value, s->format, &r, &g, &b);
        return {r, g, b};
    }
    // Pixels in a logical rectangle that are strongly red (the bar's fill) or nearly white
    // (a damage number).
    int Count(sb::Vec2 centre, int halfW, int halfH, bool red) {
        int n = 0;
        for (int y = static_cast<int>(centre.y) - halfH; y < centre.y + halfH; ++y) {
            for (int x = static_cast<int>(centre.x) - halfW; x < centre.x + halfW; ++x) {
                const Rgb p = Pixel(x, y);
                n += red ? (p.r > 170 && p.g < 80 && p.b < 80)
                         : (p.r > 220 && p.g > 220 && p.b > 220);
            }
        }
        return n;
    }
    void Keep(const std::string& name) {
        if (const char* dir = std::getenv("SB_SHOT_DIR")) {
            std::filesystem::create_directories(dir);
            world->renderer().SaveScreenshot(std::string(dir) + "/" + name);
        }
    }
};

TEST_F(EnemyLookTest, AHitEnemyShowsItsBarAndTheNumberOverIt) {
    ASSERT_TRUE(world->renderer().OpenOffscreen(1280, 720));
    Enemy skeleton = Spawn("skeleton", 2.5f, -1.0f);
    Spawn("zombie", -3.0f, 1.0f);
    Seconds(1.5f);  // the level fades in from black
    Keep("fight_0_before.png");
    skeleton.hurtbox->GetDamage(12.0f, nullptr);
    Frames(4);
    Keep("fight_1_hit.png");
    const sb::Camera* camera = sb::Camera::Main(*world);
    const sb::Vec2 bar = camera->WorldToScreen(skeleton.At() + sb::Vec2{0.0f, 2.15f});
    EXPECT_GT(Count(bar, 48, 7, true), 200) << "the bar's fill over the skeleton";
    const sb::Vec2 number = camera->WorldToScreen(Active("DamageText")[0]->Position());
    EXPECT_GT(Count(number, 40, 24, false), 40) << "the white number";
    // Bone dust flies out of the struck skeleton: counted once it has left the number, which
    // is drawn over it with a dark outline.
    Frames(6);
    const sb::Color dust = skeleton.brain->data->bloodColor;
    int specks = 0;
    const sb::Vec2 body =
        sb::Camera::Main(*world)->WorldToScreen(skeleton.At() + sb::Vec2{0, 0.9f});
    for (int y = static_cast<int>(body.y) - 80; y < body.y + 80; ++y) {
        for (int x = static_cast<int>(body.x) - 120; x < body.x + 120; ++x) {
            const Rgb p = Pixel(x, y);
            specks += std::abs(p.r - dust.r * 255) < 40 && std::abs(p.g - dust.g * 255) < 40 &&
                      std::abs(p.b - dust.b * 255) < 40;
        }
    }
    EXPECT_GT(specks, 150) << "without the dust there are about 30";
    Frames(30);
    Keep("fight_2_after.png");
}

}  // namespace
