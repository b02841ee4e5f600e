/*
 * These tests draw small generated pictures, text and widgets into an offscreen surface and read
 * the pixels back to check what the renderer made of them. A fixture writes the pictures and their
 * sidecars to a temporary folder, points the sprite library at it and builds a new world for each
 * test. A test then opens a target, adds a camera and objects, changes their fields, runs frames
 * and samples the result, so the target has to be open before pixels are read. Expected positions
 * are worked out by hand from 64 px per metre and a view centre at (640, 360). The art folder, the
 * log capture and the scroll offsets of materials live outside the world, which is why the fixture
 * resets them. Two tests need no world: one checks the layout arithmetic, the other the fitting of
 * labels.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TiledSprite.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCache.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// Channels are int rather than Uint8 so that the differences taken in Near can go below zero.
struct Rgb {
    int r, g, b;
};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kMagenta{255, 0, 255};
// 0.1 * 255 is 25.5, so a surface may hold 25 or 26; the tolerance in ExpectPixel covers either.
constexpr Rgb kBackground{26, 26, 26};  // the camera's 0.1 grey

// Writes a picture of `w` x `h` made of vertical bands of colour, and its sheet sidecar.
void WriteSheet(const fs::path& dir, const std::string& name, int w, int h,
                std::initializer_list<Rgb> bands, int frames, bool withPicture = true) {
    // Names carry a folder, as in "test/arrow", so the parent of the file is created and not just
    // `dir`.
    fs::create_directories((dir / name).parent_path());
    if (withPicture) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        // Whole-number division: `w` should be a multiple of the band count, or the last columns
        // stay unpainted. 64 px with two bands gives 32 px each.
        int bandWidth = w / static_cast<int>(bands.size());
        int x = 0;
        for (Rgb c : bands) {
            SDL_Rect r{x, 0, bandWidth, h};
            SDL_FillRect(s, &r,
                         SDL_MapRGBA(s->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                                     static_cast<Uint8>(c.b), 255));
            x += bandWidth;
        }
        // ASSERT_EQ needs a function returning void, and on failure it leaves only this helper;
        // the caller carries on.
        ASSERT_EQ(IMG_SavePNG(s, (dir / (name + ".png")).c_str()), 0);
        SDL_FreeSurface(s);
    }
    // Frames lie side by side in one row, so columns equals frames: 64 px with two frames gives
    // frames 32 px wide, half a metre at 64 px per unit.
    int frameWidth = w / frames;
    // The sidecar is written even without a picture, which gives a sheet that is described but
    // whose picture cannot be loaded. The stream is a temporary, so the file is flushed and closed
    // at the end of this statement.
    std::ofstream((dir / (name + ".json")).string())
        << "{\"frameWidth\": " << frameWidth << ", \"frameHeight\": " << h
        << ", \"frames\": " << frames << ", \"columns\": " << frames << ", \"pixelsPerUnit\": 64}";
}

// Owns the temporary art folder and the world. The Add helpers set an object up completely before
// waking it, and hand back a pointer that belongs to the world, so it must not be used after
// TearDown.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ResetOnce();
        Log::SetQuiet(true);
        Log::StartCapture();
        // The process id keeps test processes that run at the same time out of each other's
        // folders; the removal below clears what an earlier process with the same id may have
        // left.
        art_ = fs::temp_directory_path() / ("sb_render_art_" + std::to_string(getpid()));
        fs::remove_all(art_);
        // 1 m x 0.5 m, red on the left and blue on the right: mirroring shows.
        WriteSheet(art_, "test/arrow", 64, 32, {kRed, kBlue}, 1);
        // Two frames: green, then yellow.
        WriteSheet(art_, "test/frames", 64, 32, {kGreen, kYellow}, 2);
        // One metre square with red in the left 32 px and blue in the right 32 px, so a shift by
        // half a picture swaps the colours.
        WriteSheet(art_, "test/tile", 64, 64, {kRed, kBlue}, 1);
        WriteSheet(art_, "test/nopicture", 64, 64, {kRed}, 1, false);
        SpriteLibrary::SetArtDir(art_.string());
        // Offsets of named materials are static and outlast a world; without this a scroll set in
        // one test would move the layers of the next.
        TiledSprite::ClearMaterials();

        world_ = std::make_unique<World>();
        SetCurrentWorld(world_.get());
    }

    void TearDown() override {
        // The world goes first, while the art folder and the library setting its objects were made
        // with are still in place.
        world_.reset();
        SpriteLibrary::SetArtDir(std::string(SB_CONTENT_DIR) + "/art");
        fs::remove_all(art_);
        Log::StopCapture();
        Log::SetQuiet(false);
    }

    Renderer& renderer() { return world_->renderer(); }

    // The background must stay at 0.1 grey, since kBackground and LitPixels are compared against
    // it.
    Camera* AddCamera(Vec2 at = {0.0f, 0.0f}) {
        GameObject* o = world_->CreateObject("Main Camera");
        o->SetLocalPosition(at);
        auto* camera = o->AddComponent<Camera>();
        camera->background = {0.1f, 0.1f, 0.1f, 1.0f};
        world_->Wake(o);
        return camera;
    }

    // `ref` may pick a frame after a hash, as in "test/frames#1", and a negative x scale mirrors
    // the picture. The check inside is an EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    SpriteRenderer* AddSprite(const char* ref, Vec2 at, Vec2 scale = {1.0f, 1.0f}) {
        GameObject* o = world_->CreateObject(ref);
        o->SetLocalPosition(at);
        o->SetLocalScale(scale);
        auto* sprite = o->AddComponent<SpriteRenderer>();
        EXPECT_TRUE(sprite->SetSprite(ref));
        world_->Wake(o);
        return sprite;
    }

    // With the anchor at the top-left corner, the offset is the widget's centre in logical pixels,
    // y down. A centre of (640, 360) with size 200 x 200 covers 540 to 740 across and 260 to 460
    // down.
    template <class W>
    W* AddWidget(Vec2 centre, Vec2 size) {
        GameObject* o = world_->CreateObject("widget");
        auto* w = o->AddComponent<W>();
        w->anchor = {0.0f, 0.0f};
        w->offset = centre;
        w->size = size;
        world_->Wake(o);
        return w;
    }

    // Takes pixels of the target, not logical units; the two agree only when the target is 1280 x
    // 720. There is no range check, so the caller must stay inside the surface.
    Rgb Pixel(int x, int y) const {
        SDL_Surface* s = world_->renderer().Target();
        // The pitch is in bytes and may include padding, so it is divided by the 4 bytes of a
        // pixel to step whole rows.
        Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
        return {r, g, b};
    }

    // Each channel is compared by itself and the limit is inclusive: with 12, a red of 243 still
    // matches 255 but 242 does not.
    bool Near(Rgb a, Rgb b, int tolerance = 12) const {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

    void ExpectPixel(int x, int y, Rgb expected) const {
        Rgb got = Pixel(x, y);
        EXPECT_TRUE(Near(got, expected))
            << "at " << x << "," << y << ": " << got.r << " " << got.g << " " << got.b
            << ", expected " << expected.r << " " << expected.g << " " << expected.b;
    }

    // Pixels of a logical rectangle that differ from the background.
    int LitPixels(int x0, int y0, int x1, int y1) const {
        // The right and bottom edges are left out of the count. The wide tolerance of 40 counts
        // the faint rim of smoothed letters as background: a grey of 66 is unlit, 67 is lit.
        int lit = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                lit += Near(Pixel(x, y), kBackground, 40) ? 0 : 1;
            }
        }
        return lit;
    }

    fs::path art_;
    std::unique_ptr<World> world_;
};

// The logical height stays 720 and the width follows the aspect between 1280 and 1600. For 2400 x
// 1080 that is 720 * 2400 / 1080 = 1600 at scale 1.5. For 1000 x 1000 the width would be 720 and
// is held at 1280, so the scale is 1000 / 1280 = 0.78125, the picture is 562.5 high and each bar
// is (1000 - 562.5) / 2 = 218.75.
TEST(ScreenLayoutTest, WidthFollowsTheAspectWithinRangeAndBarsOutsideIt) {
    struct Case {
        int w, h;
        float logicalWidth, scale, originX, originY;
    };
    const Case cases[] = {
        {1280, 720, 1280.0f, 1.0f, 0.0f, 0.0f},                     // 16:9
        {1920, 1080, 1280.0f, 1.5f, 0.0f, 0.0f},                    // 16:9, high-DPI
        {1440, 720, 1440.0f, 1.0f, 0.0f, 0.0f},                     // 18:9
        {2400, 1080, 1600.0f, 1.5f, 0.0f, 0.0f},                    // 20:9
        {1000, 1000, 1280.0f, 0.78125f, 0.0f, 218.75f},             // square: bars above and below
        {3000, 1000, 1600.0f, 1000.0f / 720.0f, 388.88889f, 0.0f},  // 3:1: bars at the sides
    };
    for (const Case& c : cases) {
        ScreenLayout l = ScreenLayout::ForDrawable(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_FLOAT_EQ(l.logicalSize.x, c.logicalWidth);
        EXPECT_FLOAT_EQ(l.logicalSize.y, 720.0f);
        EXPECT_FLOAT_EQ(l.scale, c.scale);
        EXPECT_NEAR(l.origin.x, c.originX, 1e-3);
        EXPECT_NEAR(l.origin.y, c.originY, 1e-3);
        EXPECT_EQ(l.Letterboxed(), c.originX > 0.0f || c.originY > 0.0f);
        // Going to the drawable and back must cancel out both scale and origin, which only the
        // barred cases really put to the test for the origin.
        Vec2 p = l.ToLogical(l.ToDrawable({100.0f, 200.0f}));
        EXPECT_NEAR(p.x, 100.0f, 1e-3);
        EXPECT_NEAR(p.y, 200.0f, 1e-3);
    }
}

// At 64 px per metre the 720 logical rows show 11.25 m, and widths of 1280 and 1600 show 20 m and
// 25 m.
TEST_F(RenderTest, CameraConvertsBothWaysAndShowsMoreOfTheLevelOnWiderScreens) {
    Camera* camera = AddCamera({10.0f, 2.0f});
    struct Case {
        int w, h;
        float viewWidth;
    };
    // The target is reopened under the same camera, so the view has to follow the new size. The
    // square case must stay last: the checks after the loop rely on its bars.
    for (Case c : {Case{1920, 1080, 20.0f}, Case{2400, 1080, 25.0f}, Case{1000, 1000, 20.0f}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        ASSERT_TRUE(renderer().OpenOffscreen(c.w, c.h));
        WorldRect view = camera->ViewRect();
        EXPECT_NEAR(view.max.x - view.min.x, c.viewWidth, 1e-4);
        EXPECT_NEAR(view.max.y - view.min.y, 11.25f, 1e-4);
        // The screen's top-left corner is the view's top-left corner.
        Vec2 corner = camera->ScreenToWorld({0.0f, 0.0f});
        EXPECT_NEAR(corner.x, view.min.x, 1e-4);
        // World y points up and screen y down, so screen row 0 matches the largest world y, here 2
        // + 5.625 = 7.625.
        EXPECT_NEAR(corner.y, view.max.y, 1e-4);
        // Some of these points lie outside the view, such as x = -3.5 where the widest view starts
        // at -2.5: the conversion must not clamp.
        for (Vec2 p : {Vec2{10.0f, 2.0f}, Vec2{-3.5f, 7.25f}, Vec2{21.0f, -4.0f}}) {
            Vec2 back = camera->ScreenToWorld(camera->WorldToScreen(p));
            EXPECT_NEAR(back.x, p.x, 1e-4);
            EXPECT_NEAR(back.y, p.y, 1e-4);
        }
        Vec2 centre = camera->WorldToScreen({10.0f, 2.0f});
        EXPECT_NEAR(centre.x, world_->screenSize.x / 2.0f, 1e-3);
        EXPECT_NEAR(centre.y, 360.0f, 1e-3);
    }
    // Square target: the logical screen's top-left sits below the top bar, and points on the
    // bar are above the screen.
    Vec2 topLeft = renderer().WindowToLogical({0.0f, 218.75f});
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-3);
    EXPECT_NEAR(topLeft.y, 0.0f, 1e-3);
    // Row 10 is on the top bar: (10 - 218.75) / 0.78125 is about -267, so it is not clamped to the
    // screen's edge.
    EXPECT_LT(renderer().WindowToLogical({500.0f, 10.0f}).y, 0.0f);
    // Normalized positions are fractions of the whole target, bars included: 0.5 is pixel 500, and
    // (500 - 218.75) / 0.78125 = 360.
    Vec2 middle = renderer().NormalizedToLogical({0.5f, 0.5f});
    EXPECT_NEAR(middle.x, 640.0f, 1e-3);
    EXPECT_NEAR(middle.y, 360.0f, 1e-3);
}

TEST_F(RenderTest, DrawsSpritesMirroredFramesTextAndAHalfFilledImage) {
    ASSERT_TRUE(renderer().OpenOffscreen(1280, 720));
    AddCamera();
    // 64 px per metre; the view centre is at (640, 360).
    AddSprite("test/arrow", {-3.0f, 0.0f});                // centred on x 448
    AddSprite("test/arrow", {3.0f, 0.0f}, {-1.0f, 1.0f});  // centred on x 832, mirrored
    AddSprite("test/frames#1", {0.0f, 3.0f});              // centred on (640, 168)
    AddSprite("test/arrow", {0.0f, -3.0f})->gameObject()->SetLocalRotation(90.0f);  // (640, 552)
    auto* label = AddWidget<Text>({640.0f, 60.0f}, {500.0f, 60.0f});
    label->text = "Привет, мир";
    label->fontSize = 40;
    auto* bar = AddWidget<Image>({640.0f, 650.0f}, {200.0f, 40.0f});
    bar->color = {0.0f, 1.0f, 0.0f, 1.0f};
    // The bar spans x 540 to 740, so half of it ends at 640; the samples at 590 and 690 sit in the
    // middle of each half.
    bar->fill = 0.5f;
    world_->Frame(1.0f / 60.0f);

    // The arrow is 64 px wide around 448, from 416 to 480, with the colours meeting in the middle;
    // samples 18 px to either side stay clear of the seam.
    ExpectPixel(430, 360, kRed);
    ExpectPixel(466, 360, kBlue);
    ExpectPixel(814, 360, kBlue);  // mirrored: the red end is now on the right
    ExpectPixel(850, 360, kRed);
    ExpectPixel(640 - 8, 168, kYellow);  // frame 1 is all yellow, 32 px wide
    ExpectPixel(640 + 8, 168, kYellow);
    // Frame 1 reaches only 16 px from its centre. A pixel 24 px away would be lit if the whole 64
    // px sheet were drawn.
    ExpectPixel(640 + 24, 168, kBackground);
    ExpectPixel(640, 552 + 16, kRed);  // turned a quarter anticlockwise: red end down
    ExpectPixel(640, 552 - 16, kBlue);
    ExpectPixel(640 + 24, 552, kBackground);
    ExpectPixel(640, 500, kBackground);
    ExpectPixel(590, 650, kGreen);  // left half of the bar
    ExpectPixel(690, 650, kBackground);
    EXPECT_GT(LitPixels(390, 30, 890, 90), 400);
    // The label's box starts at x 390, so nothing may be lit to the left of it.
    EXPECT_EQ(LitPixels(0, 30, 300, 90), 0);
    EXPECT_GT(renderer().Stats().worldDrawn, 2);
}

TEST_F(RenderTest, CyrillicLettersAreDrawnAsThemselves) {
    // A font without Cyrillic would draw every letter as the same missing-glyph box.
    ASSERT_TRUE(renderer().OpenOffscreen(1280, 720));
    AddCamera();
    auto* a = AddWidget<Text>({300.0f, 300.0f}, {300.0f, 100.0f});
    a->text = "ЖЖЖ";
    // The two labels are exactly 600 px apart and equal in size and length, so pixel x of the
    // first compares with x + 600 of the second.
    auto* b = AddWidget<Text>({900.0f, 300.0f}, {300.0f, 100.0f});
    b->text = "ППП";
    a->fontSize = b->fontSize = 60;
    world_->Frame(1.0f / 60.0f);
    int differing = 0;
    int lit = 0;
    for (int y = 250; y < 350; ++y) {
        for (int x = 150; x < 450; ++x) {
            bool litA = !Near(Pixel(x, y), kBackground, 40);
            bool litB = !Near(Pixel(x + 600, y), kBackground, 40);
            lit += litA ? 1 : 0;
            differing += litA != litB ? 1 : 0;
        }
    }
    // Both counts are needed: missing-glyph boxes would light enough pixels but be alike in both
    // labels, leaving `differing` near zero.
    EXPECT_GT(lit, 300);
    EXPECT_GT(differing, 300);
}

TEST_F(RenderTest, HigherSortOrderDrawsInFrontAndEqualOrderFollowsTheHierarchy) {
    ASSERT_TRUE(renderer().OpenOffscreen(1280, 720));
    AddCamera();
    // Created before the green one, so by hierarchy alone it would be behind; only its sorting
    // order brings it forward.
    AddSprite("test/frames#1", {-3.0f, 0.0f})->sortingOrder = 5;  // yellow, in front
    AddSprite("test/frames#0", {-3.0f, 0.0f});                    // green, behind
    AddSprite("test/frames#1", {3.0f, 0.0f});                     // yellow
    AddSprite("test/frames#0", {3.0f, 0.0f});                     // green, later: in front
    SpriteRenderer* hidden = AddSprite("test/arrow", {0.0f, -3.0f});
    hidden->SetEnabled(false);
    world_->Frame(1.0f / 60.0f);
    ExpectPixel(448, 360, kYellow);
    ExpectPixel(832, 360, kGreen);
    ExpectPixel(640, 552, kBackground);
}

TEST_F(RenderTest, FillsCutPicturesAndShapesHorizontallyVerticallyAndRadially) {
    struct Case {
        const char* method;
        float fill;
        const char* sprite;
        Vec2 filledAt;  // fractions of the image's rectangle, y down
        Vec2 emptyAt;
        Rgb colour;
    };
    // Horizontal fills grow from the left, vertical ones from the bottom, radial ones clockwise
    // from the top: a quarter covers the top right and three quarters leave only the top left
    // empty. The 0.3 case also shows that a picture is cut and not squeezed: squeezed, its red
    // would end at 0.15 and the sample at 0.2 would be blue.
    const Case cases[] = {
        {"horizontal", 0.5f, "", {0.25f, 0.5f}, {0.75f, 0.5f}, kGreen},
        {"vertical", 0.5f, "", {0.5f, 0.75f}, {0.5f, 0.25f}, kGreen},
        {"radial", 0.25f, "", {0.75f, 0.25f}, {0.25f, 0.25f}, kGreen},
        {"radial", 0.25f, "", {0.75f, 0.25f}, {0.75f, 0.75f}, kGreen},
        {"horizontal", 0.3f, "test/tile", {0.2f, 0.5f}, {0.4f, 0.5f}, kRed},
        {"radial", 0.75f, "test/tile", {0.25f, 0.75f}, {0.25f, 0.25f}, kRed},
    };
    ASSERT_TRUE(renderer().OpenOffscreen(1280, 720));
    AddCamera();
    // One widget serves all the cases, so each frame must follow the changed fields and keep
    // nothing of the shape before.
    auto* image = AddWidget<Image>({640.0f, 360.0f}, {200.0f, 200.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.fill) + " " + c.sprite);
        image->fillMethod = c.method;
        image->fill = c.fill;
        image->sprite = c.sprite;
        // A picture gets the default colour so that its own red shows; a plain shape is told apart
        // by green.
        image->color = c.sprite[0] ? Color{} : Color{0.0f, 1.0f, 0.0f, 1.0f};
        world_->Frame(1.0f / 60.0f);
        ExpectPixel(540 + static_cast<int>(200 * c.filledAt.x),
                    260 + static_cast<int>(200 * c.filledAt.y), c.colour);
        ExpectPixel(540 + static_cast<int>(200 * c.emptyAt.x),
                    260 + static_cast<int>(200 * c.emptyAt.y), kBackground);
    }
}

TEST_F(RenderTest, ButtonsShowPressedAndNotInteractableStates) {
    ASSERT_TRUE(renderer().OpenOffscreen(1280, 720));
    AddCamera();
    auto* button = AddWidget<Button>({640.0f, 360.0f}, {200.0f, 100.0f});
    button->cornerRadius = 20.0f;
    world_->Frame(1.0f / 60.0f);
    Rgb normal = Pixel(640, 360);
    EXPECT_TRUE(Near(normal, {255, 255, 255}));
    // The button starts at (540, 260), so this pixel is one in from the corner, well outside an
    // arc of radius 20.
    ExpectPixel(541, 261, kBackground);  // the rounded corner leaves the very corner out
    ASSERT_TRUE(button->Press());
    world_->Frame(1.0f / 60.0f);
    Rgb pressed = Pixel(640, 360);
    EXPECT_LT(pressed.r, normal.r - 30);
    // Three pixels inside the resting left edge at 540, so the pressed button must have drawn in
    // by more than that.
    ExpectPixel(543, 360, kBackground);  // smaller while pressed
    // Released before it is disabled, so the darker colour measured next comes from the disabled
    // state and not from the press.
    button->Release(true);
    button->interactable = false;
    world_->Frame(1.0f / 60.0f);
    Rgb greyed = Pixel(640, 360);
    EXPECT_LT(greyed.r, normal.r - 60);
    EXPECT_EQ(greyed.r, greyed.g);
}

TEST_F(RenderTest, TiledLayersRepeatTheirPictureAndScrollWithTheirMaterial) {
    ASSERT_TRUE(renderer().OpenOffscreen(1280, 720));
    AddCamera();
    auto addLayer = [&](Vec2 at, const char* material) {
        GameObject* o = world_->CreateObject("layer");
        o->SetLocalPosition(at);
        auto* tiles = o->AddComponent<TiledSprite>();
        EXPECT_TRUE(tiles->SetSprite("test/tile"));
        // In metres: 4 x 1 covers x 512 to 768 and 64 rows, which is four repeats of the 64 px
        // tile.
        tiles->size = {4.0f, 1.0f};
        tiles->material = material;
        world_->Wake(o);
        return tiles;
    };
    TiledSprite* own = addLayer({0.0f, 2.0f}, "");           // rows 200..264
    TiledSprite* shared1 = addLayer({0.0f, 0.0f}, "hills");  // rows 328..392
    addLayer({0.0f, -2.0f}, "hills");                        // rows 456..520
    // Four 1 m repeats from x 512: red then blue halves of 32 px each.
    world_->Frame(1.0f / 60.0f);
    for (int row : {232, 360, 488}) {
        for (int k = 0; k < 4; ++k) {
            // 16 and 48 are the middles of the red and blue halves of a repeat, far from the
            // seams.
            ExpectPixel(512 + 64 * k + 16, row, kRed);
            ExpectPixel(512 + 64 * k + 48, row, kBlue);
        }
        ExpectPixel(500, row, kBackground);
        ExpectPixel(780, row, kBackground);
    }
    // Half a picture of offset moves every repeat by half a picture: blue comes first.
    own->SetTextureOffset({0.5f, 0.0f});
    // Whole repeats make no visible difference, so 2.5 looks like 0.5 and all three rows can share
    // the checks below, while the stored offset must still read back as 2.5.
    shared1->SetTextureOffset({2.5f, 0.0f});  // scrolls both "hills" layers
    world_->Frame(1.0f / 60.0f);
    for (int row : {232, 360, 488}) {
        ExpectPixel(512 + 16, row, kBlue);
        ExpectPixel(512 + 48, row, kRed);
        ExpectPixel(512 + 3 * 64 + 16, row, kBlue);
    }
    EXPECT_EQ(TiledSprite::MaterialOffset("hills"), (Vec2{2.5f, 0.0f}));
}

TEST_F(RenderTest, WorldSpaceWidgetsFollowTheirObjectThroughTheCamera) {
    ASSERT_TRUE(renderer().OpenOffscreen(1280, 720));
    AddCamera({1.0f, 0.0f});
    GameObject* enemy = world_->CreateObject("enemy");
    enemy->SetLocalPosition({2.0f, 1.0f});
    // The bar is a child with no position of its own, so it stands at the enemy's; waking the
    // enemy is enough to have it shown.
    GameObject* barObject = world_->CreateObject("bar", enemy);
    auto* bar = barObject->AddComponent<Image>();
    bar->worldSpace = true;
    bar->size = {40.0f, 10.0f};
    bar->offset = {0.0f, -40.0f};
    bar->color = {0.0f, 1.0f, 0.0f, 1.0f};
    world_->Wake(enemy);
    world_->Frame(1.0f / 60.0f);
    ScreenRect r = bar->Rect();
    // The enemy is 1 m right of the camera and 1 m up, hence 640 + 64 and 360 - 64. The widget's
    // offset is in pixels with y down, so -40 lifts the bar to row 256.
    EXPECT_NEAR(r.x + r.w / 2, 640.0f + 64.0f, 1e-3);
    EXPECT_NEAR(r.y + r.h / 2, 360.0f - 64.0f - 40.0f, 1e-3);
    ExpectPixel(704, 256, kGreen);
}

TEST_F(RenderTest, LetterboxBarsStayBlackAroundTheLogicalScreen) {
    ASSERT_TRUE(renderer().OpenOffscreen(1000, 1000));
    AddCamera();
    auto* panel = AddWidget<Image>({640.0f, 360.0f}, {1280.0f, 720.0f});
    panel->color = {0.0f, 0.0f, 1.0f, 1.0f};
    AddSprite("test/arrow", {0.0f, 7.0f});  // above the view: must not spill onto the bar
    world_->Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(world_->screenSize.x, 1280.0f);
    // Black differs from the camera's grey by 26, more than the tolerance of 12, so a bar filled
    // with the background colour would fail here.
    ExpectPixel(500, 100, {0, 0, 0});
    ExpectPixel(500, 900, {0, 0, 0});
    ExpectPixel(500, 500, kBlue);
    // The upper bar ends at row 218.75, so this pixel is just inside the panel's top-left corner.
    ExpectPixel(2, 225, kBlue);
}

TEST_F(RenderTest, StaticLabelsAreRasterisedOnce) {
    ASSERT_TRUE(renderer().OpenOffscreen(1280, 720));
    AddCamera();
    auto* label = AddWidget<Text>({640.0f, 360.0f}, {400.0f, 80.0f});
    label->text = "Souls: 10";
    for (int i = 0; i < 10; ++i) {
        label->color.a = 1.0f - 0.05f * static_cast<float>(i);  // fading costs no new label
        world_->Frame(1.0f / 60.0f);
    }
    // The count adds up over frames: ten frames with alpha going from 1 to 0.55 must still have
    // made one label.
    EXPECT_EQ(renderer().Stats().textRasterized, 1);
    label->text = "Души: 11";
    world_->Frame(1.0f / 60.0f);
    EXPECT_EQ(renderer().Stats().textRasterized, 2);
    // An old label that is no longer shown is freed after a while.
    for (int i = 0; i < 160; ++i) {
        world_->Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(renderer().Stats().textCached, 1);
}

TEST_F(RenderTest, MissingPictureAndFontAreReportedOnceAndDrawNoCrash) {
    ASSERT_TRUE(renderer().OpenOffscreen(1280, 720));
    // Must come before the first frame, so that no label has yet been drawn with a real font.
    renderer().SetFontFiles("/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf");
    AddCamera();
    AddSprite("test/nopicture", {0.0f, 0.0f});
    auto* label = AddWidget<Text>({640.0f, 100.0f}, {400.0f, 80.0f});
    label->text = "Menu";
    auto* bold = AddWidget<Text>({640.0f, 200.0f}, {400.0f, 80.0f});
    bold->text = "Play";
    bold->bold = true;
    auto* image = AddWidget<Image>({100.0f, 600.0f}, {50.0f, 50.0f});
    image->sprite = "test/unknown";
    // Three frames, so a message repeated on each frame would be counted three times.
    for (int i = 0; i < 3; ++i) {
        world_->Frame(1.0f / 60.0f);
    }
    ExpectPixel(640, 360, kMagenta);  // the placeholder stands where the picture would be
    ExpectPixel(100, 600, kMagenta);
    // The area takes in the boxes of both labels, rows 60 to 140 and 160 to 240: without a font no
    // placeholder is drawn for text.
    EXPECT_EQ(LitPixels(440, 60, 840, 240), 0);
    const std::string missing = "art: cannot load " + (art_ / "test/nopicture.png").string();
    int pictureLines = 0;
    int fontLines = 0;
    int imageLines = 0;
    for (const std::string& line : Log::Captured()) {
        // rfind with position 0 only tests whether the line starts with the text, so whatever
        // follows the path does not matter. The sprite message below is compared whole, including
        // the object name "widget" given by AddWidget.
        pictureLines += line.rfind(missing, 0) == 0 ? 1 : 0;
        fontLines += line.rfind("font: cannot open /nonexistent/Regular.ttf", 0) == 0 ? 1 : 0;
        imageLines += line == "render: widget: no sprite \"test/unknown\"" ? 1 : 0;
    }
    EXPECT_EQ(pictureLines, 1);
    EXPECT_EQ(fontLines, 1);
    EXPECT_EQ(imageLines, 1);
}

TEST_F(RenderTest, ScreenshotWritesTheLastFrame) {
    fs::path shot = art_ / "shot.png";
    // Has to be tried before OpenOffscreen, as there is no target to save until then.
    EXPECT_FALSE(renderer().SaveScreenshot(shot.string()));  // nothing drawn yet
    EXPECT_TRUE(Log::Contains("screenshot: nothing is drawn in this run"));
    ASSERT_TRUE(renderer().OpenOffscreen(640, 360));
    AddCamera();
    AddSprite("test/arrow", {0.0f, 0.0f});
    world_->Frame(1.0f / 60.0f);
    ASSERT_TRUE(renderer().SaveScreenshot(shot.string()));
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 640);
    EXPECT_EQ(loaded->h, 360);
    // The loaded file may come in another pixel format, such as 3 bytes per pixel; reading it as
    // Uint32 below needs 4.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    Uint8 r, g, b, a;
    // At scale 0.5 the arrow is 32 px wide around x 320, so red runs from 304 to 320 and 310 lies
    // inside it.
    SDL_GetRGBA(static_cast<Uint32*>(rgba->pixels)[180 * (rgba->pitch / 4) + 310], rgba->format, &r,
                &g, &b, &a);
    EXPECT_TRUE(Near({r, g, b}, kRed));  // half scale: the red half is left of the centre
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    EXPECT_FALSE(renderer().SaveScreenshot("/nonexistent/dir/shot.png"));
    EXPECT_TRUE(Log::Contains("screenshot: cannot write /nonexistent/dir/shot.png"));
}

// A label that fits is drawn as authored; a longer one (a Russian line, a long word) shrinks
// until all of it stays inside both ways, and the size found is the largest that does.
TEST(TextFitTest, ALongLabelShrinksUntilItFitsAndAShortOneKeepsItsSize) {
    // The surface exists only because a software renderer needs one; nothing is drawn on it, so
    // its size does not matter.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(software, nullptr);
    {
        // The inner block ends the cache's life before the renderer is destroyed, since SDL
        // textures must not be used or freed after their renderer.
        TextCache texts;
        texts.SetRenderer(software);
        // Draws the label with the same flag and wrap width as FitSize is given and measures the
        // picture; no texture counts as not fitting.
        auto fits = [&](const std::string& text, int size, int w, int h) {
            const Picture& p = texts.Get(text, size, true, w, TextCache::Align::kCenter);
            return p.texture && p.width <= w && p.height <= h;
        };
        EXPECT_EQ(texts.FitSize("Next", 40, true, 300, 100), 40);
        // A single word has no space to wrap at, so here it is the width that forces the smaller
        // size.
        const std::string word = "Улучшить";
        const int shrunk = texts.FitSize(word, 40, true, 150, 60);
        EXPECT_LT(shrunk, 40);
        EXPECT_TRUE(fits(word, shrunk, 150, 60));
        // One size up must fail, which shows that the search did not stop lower than needed.
        EXPECT_FALSE(fits(word, shrunk + 1, 150, 60));
        const std::string line = "Прыгните на стену и прыгните снова, чтобы забраться выше.";
        // This line wraps within 400 px, so a larger size adds rows and the height of 70 sets the
        // limit.
        const int wrapped = texts.FitSize(line, 40, true, 400, 70);
        EXPECT_TRUE(fits(line, wrapped, 400, 70));
        EXPECT_FALSE(fits(line, wrapped + 1, 400, 70));
        texts.SetRenderer(nullptr);
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace sb
