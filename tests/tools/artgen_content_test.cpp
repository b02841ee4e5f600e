// Checks the art committed under content/art: every sheet's sidecar agrees with its PNG, and
// the parallax layers repeat sideways without a visible seam.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "artgen/png_io.h"
#include "artgen/sheet.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;

// Root of the sheets, the story pictures and the backgrounds. The application icon lies one level
// up, directly in SB_CONTENT_DIR.
fs::path artDir() {
    return fs::path(SB_CONTENT_DIR) / "art";
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, not an error, so
// the failure shows only when the caller parses the text.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CommittedArt, EverySidecarMatchesItsPicture) {
    // Must stop the test here: the directory iterator below throws when the directory does not
    // exist.
    ASSERT_TRUE(fs::is_directory(artDir())) << artDir();
    int sheets = 0;
    for (const auto& entry : fs::recursive_directory_iterator(artDir())) {
        const fs::path& p = entry.path();
        // A picture is only asked whether its sidecar exists. The comparison runs from the JSON
        // side, so each pair is compared once, and a sidecar without a picture fails there when
        // the PNG is loaded.
        if (p.extension() == ".png") {
            EXPECT_TRUE(fs::exists(fs::path(p).replace_extension(".json")))
                << p << " has no sidecar";
            continue;
        }
        if (p.extension() != ".json")
            continue;
        ++sheets;
        std::string error;
        auto info = parseSidecar(readText(p), error);
        // Fatal, because the checks below dereference info.
        ASSERT_TRUE(info) << p << ": " << error;
        // A failed load comes back as a canvas of width 0 with the reason in error, so the width
        // check has to come before the size comparisons.
        Canvas png = loadPng(fs::path(p).replace_extension(".png").string(), error);
        ASSERT_GT(png.width(), 0) << error;
        EXPECT_EQ(png.width(), info->sheetWidth()) << p;
        EXPECT_EQ(png.height(), info->sheetHeight()) << p;
        // Together with the next check this pins the grid: the frames fit in it, and the last row
        // holds at least one. Five frames in three columns make two rows: 5 <= 6 and 5 > 3.
        EXPECT_LE(info->frames, info->columns * info->rows()) << p;
        EXPECT_GT(info->frames, info->columns * (info->rows() - 1)) << p << ": an empty row";
        // One scale for every sheet; a sidecar with another value would draw its picture at a
        // different size from the rest.
        EXPECT_EQ(info->pixelsPerUnit, 64) << p;
        // Both ends are allowed. A pivot equal to the frame's width or height lies on the far
        // edge, just past the last pixel, which is where a frame cut down to its pivot has it.
        EXPECT_TRUE(info->pivotX >= 0 && info->pivotX <= info->frameWidth) << p;
        EXPECT_TRUE(info->pivotY >= 0 && info->pivotY <= info->frameHeight) << p;
    }
    // Without a lower bound the loop would pass on an empty or half-filled art directory, having
    // checked nothing.
    EXPECT_GE(sheets, 60);
}

TEST(CommittedArt, TheSheetsTheGameLoadsByNameExist) {
    // Paths are relative to the art directory and have no extension. A new name goes here, or in
    // the loops below if it is numbered.
    std::vector<std::string> required = {"hero/idle",
                                         "hero/run",
                                         "hero/jump",
                                         "hero/fall",
                                         "hero/slip",
                                         "hero/blink",
                                         "hero/blink_air",
                                         "hero/attack1",
                                         "hero/attack2",
                                         "hero/attack3",
                                         "hero/air_attack1",
                                         "hero/air_attack2",
                                         "hero/throw",
                                         "hero/hurt",
                                         "hero/frozen",
                                         "hero/death",
                                         "fx/slash1",
                                         "fx/slash2",
                                         "fx/slash3",
                                         "fx/blink_trail",
                                         "fx/smoke",
                                         "fx/blood",
                                         "fx/spawn_flash",
                                         "fx/explosion",
                                         "fx/particle_dot",
                                         "fx/boss_aura",
                                         "fx/boss_shield",
                                         "fx/axe_storm",
                                         "fx/ice_spikes",
                                         "fx/fire_pillar",
                                         "fx/fire_breath",
                                         "items/soul",
                                         "world/exit_door",
                                         "world/checkpoint",
                                         "world/crystal_idle",
                                         "world/crystal_hit",
                                         "world/crystal_crash",
                                         "world/crypt_idle",
                                         "world/crypt_hit",
                                         "world/crypt_crash",
                                         "world/trap_switch",
                                         "world/arm_switch",
                                         "world/soul_spawner",
                                         "projectiles/arrow",
                                         "projectiles/fireball",
                                         "projectiles/axe",
                                         "projectiles/frost_shard",
                                         "projectiles/meteor",
                                         "projectiles/dark_orb"};
    // Five pictures for each of the six worlds: k = 2 asks for tiles/world2, bg/world2_far,
    // bg/world2_mid, bg/world2_near and bosses/portrait2.
    for (int k = 1; k <= 6; ++k) {
        std::string n = std::to_string(k);
        for (std::string name :
             {"tiles/world" + n, "bg/world" + n + "_far", "bg/world" + n + "_mid",
              "bg/world" + n + "_near", "bosses/portrait" + n})
            required.push_back(name);
    }
    for (int k = 1; k <= 3; ++k)
        required.push_back("story/opening_" + std::to_string(k));
    for (const char* name :
         {"story/throne_1", "story/ending_1", "ui/title", "ui/menu_bg", "ui/level_frame",
          "ui/world_icons", "ui/shop_damage", "ui/shop_hp", "ui/shop_blink_cooldown",
          "ui/shop_ultimate_cooldown", "ui/shop_ultimate_damage", "ui/shop_crit_chance",
          "ui/shop_crit_damage", "ui/app_icon"})
        required.push_back(name);
    // Looks only for the PNG, since the sidecar test already demands a JSON file beside each one.
    // The check is not fatal, so one run lists all the names that are absent.
    for (const auto& name : required)
        EXPECT_TRUE(fs::exists(artDir() / (name + ".png"))) << name;
}

// A story picture is painted for 20:9, not a 16:9 picture with its edges reflected and
// darkened out to the sides: where a strip reflects the middle, every column of the strip is
// its mirror column times one darkening factor. Count the pixels that fit no such factor.
TEST(CommittedArt, TheStoryPicturesSidesArePaintedNotReflected) {
    // At a height of 720 the middle is 1280 wide (16:9) and the whole picture 1280 + 2 * 160 =
    // 1600 (20:9).
    const int pad = 160;  // each side strip a 20:9 screen adds to the 16:9 middle
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(artDir() / "story")) {
        if (entry.path().extension() != ".png")
            continue;
        ++pictures;
        std::string error;
        Canvas png = loadPng(entry.path().string(), error);
        // The column numbers below rely on this exact width. A picture that failed to load has
        // width 0 and stops here as well.
        ASSERT_EQ(png.width(), 1280 + 2 * pad) << entry.path() << error;
        // Plain mean of the three channels of the straight colour; alpha plays no part.
        auto grey = [&](int x, int y) {
            const Rgba c = png.colorAt(x, y);
            return (c.r + c.g + c.b) / 3;
        };
        int unreflected = 0;
        // Every second column is enough: 80 from each strip. k counts outwards from the seam
        // between strip and middle.
        for (int k = 0; k < pad; k += 2) {
            const int w = png.width();
            // The left pair, then the right one, at equal distances from their seam. In a picture
            // 1600 wide, k = 0 pairs column 159 with 160 and 1440 with 1439; k = 158 pairs 1 with
            // 318 and 1598 with 1281.
            for (auto [side, mirror] :
                 {std::pair{pad - 1 - k, pad + k}, {w - pad + k, w - pad - 1 - k}}) {
                // Sums for a least-squares fit: sm / mm is the single factor that brings the
                // mirror column closest to the side column.
                double sm = 0, mm = 0;
                for (int y = 0; y < png.height(); ++y) {
                    sm += grey(side, y) * grey(mirror, y);
                    mm += grey(mirror, y) * grey(mirror, y);
                }
                // A wholly black mirror column has no factor and would divide by zero. With 0 the
                // prediction is black, so any clearly lit pixel in the strip counts as painted.
                const double darkening = mm > 0 ? sm / mm : 0;
                // A pixel counts when it is more than 16 of 255 levels (about 0.063) from the
                // prediction. With a factor of 0.6 and a mirror grey of 0.5 the prediction is
                // 0.30: a side grey of 0.33 fits, 0.40 does not.
                for (int y = 0; y < png.height(); ++y)
                    unreflected +=
                        std::fabs(grey(side, y) - darkening * grey(mirror, y)) > 16 / 255.0;
            }
        }
        // A reflected strip leaves a few rounding pixels; the painted ones have hundreds.
        EXPECT_GT(unreflected, 100) << entry.path().filename() << " reflects its middle";
    }
    // An exact count, so adding or removing a story picture means changing this number too.
    EXPECT_EQ(pictures, 16);
}

TEST(CommittedArt, TheApplicationIconIsA512PixelSquare) {
    std::string error;
    // The icon is outside the art directory, so the sidecar test does not walk over it and it
    // needs no JSON file.
    Canvas icon = loadPng((fs::path(SB_CONTENT_DIR) / "icon.png").string(), error);
    ASSERT_GT(icon.width(), 0) << error;
    EXPECT_EQ(icon.width(), 512);
    EXPECT_EQ(icon.height(), 512);
    // Opaque all over: the platform cuts its own shape out of it.
    EXPECT_EQ(icon.at(0, 0).a, 1.0f);
    EXPECT_EQ(icon.at(511, 511).a, 1.0f);
}

// Every character's animations, as "<group>/<kind>_<animation>".
TEST(CommittedArt, EveryCharacterHasItsAnimations) {
    // The set shared by the four kinds that name it below; the others spell out their own list,
    // even where it only adds to this one.
    const std::vector<std::string> melee = {"idle", "walk", "attack", "hurt", "death"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> kinds = {
        {"enemies/skeleton", melee},
        {"enemies/zombie", melee},
        {"enemies/succubus", melee},
        {"enemies/hound", melee},
        {"enemies/archer", {"idle", "walk", "attack", "shoot", "hurt", "death"}},
        {"enemies/monk",
         {"idle", "walk", "attack", "cast", "teleport_out", "teleport_in", "hurt", "death"}},
        {"enemies/imp", {"fly", "attack", "hurt", "death"}},
        {"enemies/harpy", {"fly", "swoop", "shoot", "hurt", "death"}},
        {"enemies/shaman", {"idle", "walk", "attack", "cast", "summon", "hurt", "death"}},
        {"enemies/runner", {"idle", "run", "bite", "hurt", "death"}},
        {"enemies/shieldman", {"idle", "walk", "attack", "block", "charge", "hurt", "death"}},
        {"enemies/walking_trap", {"idle", "walk"}},
        {"bosses/boss1", {"idle", "walk", "attack", "attack2", "hurt", "death"}},
        {"bosses/boss2", {"idle", "walk", "attack", "cast", "hurt", "death"}},
        {"bosses/boss3", {"idle", "walk", "attack", "attack2", "hurt", "death"}},
        {"bosses/boss4", {"idle", "walk", "attack", "cast", "hurt", "death"}},
        {"bosses/boss5", {"idle", "walk", "attack", "cast", "hurt", "death"}},
        {"bosses/boss6",
         {"idle", "attack1", "attack2", "attack3", "attack4", "fire", "meteor", "hurt", "death"}},
    };
    for (const auto& [kind, animations] : kinds)
        for (const auto& animation : animations) {
            // The kind already carries its directory: "enemies/archer" and "shoot" give
            // enemies/archer_shoot.png.
            std::string name = kind + "_" + animation;
            EXPECT_TRUE(fs::exists(artDir() / (name + ".png"))) << name;
        }
}

// Mean colour difference between two columns, weighted by alpha.
float columnDifference(const Canvas& c, int a, int b) {
    float sum = 0;
    for (int y = 0; y < c.height(); ++y) {
        // Canvas pixels are premultiplied, so colours hidden under zero alpha are equal and add
        // nothing to the difference.
        const Pixel& p = c.at(a, y);
        const Pixel& q = c.at(b, y);
        sum += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) +
               std::fabs(p.a - q.a);
    }
    // Divided by the height so that tall and short layers compare alike. The four channels are
    // summed, not averaged: opaque white against clear gives 4.
    return sum / c.height();
}

TEST(CommittedArt, BackgroundsRepeatSidewaysWithoutASeam) {
    int layers = 0;
    for (const auto& entry : fs::directory_iterator(artDir() / "bg")) {
        if (entry.path().extension() != ".png")
            continue;
        ++layers;
        std::string error;
        Canvas bg = loadPng(entry.path().string(), error);
        // Fatal: an unloaded picture has width 0, and the mean below needs at least one pair of
        // neighbouring columns to divide by.
        ASSERT_GT(bg.width(), 2) << error;
        // Across the wrap the picture should change no more than between neighbouring columns.
        float typical = 0;
        for (int x = 1; x < bg.width(); ++x)
            typical += columnDifference(bg, x - 1, x);
        // A picture of width w has w - 1 neighbouring pairs; the wrap from last to first is left
        // out so that a bad seam cannot raise its own limit.
        typical /= bg.width() - 1;
        // These two columns stand side by side when the layer is repeated.
        float seam = columnDifference(bg, bg.width() - 1, 0);
        // The limit follows the picture's own detail: a typical step of 0.02 allows a seam of
        // 0.07. The added 0.01 keeps a nearly flat layer, whose typical step is close to 0, from
        // failing on a tiny difference.
        EXPECT_LE(seam, typical * 3 + 0.01f) << entry.path();
    }
    EXPECT_GE(layers, 3);
}

}  // namespace
}  // namespace artgen
