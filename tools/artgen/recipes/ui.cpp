// Interface art: touch buttons, bars, icons, panels.
#include <cmath>

#include "artgen/passes.h"
#include "artgen/recipe.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// Palette shared by the recipes below. Glyphs are filled with one pale colour, kCyan marks rims,
// studs and switched-on icons, and kOutline is what the drawing functions pass to outline(), so a
// change here restyles many images at once.
const Rgba kGlyph = rgb(0xf2f7ff);
const Rgba kDisc = rgb(0x0b0e18);
const Rgba kCyan = rgb(0x3ee8ff);
const Rgba kOutline = rgb(0x07080c);

// A soft dark disc with a light ring: reads over any background, glyph drawn on top.
void buttonDisc(Canvas& c) {
    Vec2 centre{96, 96};
    Path disc;
    disc.circle(centre, 88);
    // Opacity rises from 0.55 in the middle to 0.8 at the rim, so the scene shows through most
    // behind the glyph and the edge stays readable.
    c.fill(disc, Paint::radial(centre, 88,
                               {{0, withAlpha(kDisc, 0.55f)},
                                {0.85f, withAlpha(kDisc, 0.7f)},
                                {1, withAlpha(kDisc, 0.8f)}}));
    Path ring;
    ring.arcBand(centre, 80, 86, 0, 360);
    c.fill(ring, rgb(0xffffff, 0.45f));
    Path shine;
    shine.arcBand(centre, 70, 76, 200, 290);
    c.fill(shine, rgb(0xffffff, 0.18f));
}

// The shape goes on a layer of its own first, because the shadow is made from that layer's
// silhouette. Drawn straight onto the canvas, the disc would become part of the shadow too.
void glyph(Canvas& c, const Path& shape) {
    Canvas layer(c.width(), c.height());
    layer.fill(shape, kGlyph);
    Canvas shadow = silhouette(layer, rgb(0x000000, 0.6f));
    blur(shadow, 6);
    // The shadow is drawn first and 3 pixels lower, so the crisp glyph covers its middle and just
    // the blurred edge shows below.
    c.draw(shadow, 0, 3);
    c.draw(layer, 0, 0);
}

// The points are offsets from the button centre for a right arrow, and the left one negates x. The
// tip at 44 lands at x = 140 for right and at 96 - 44 = 52 for left.
Path arrow(bool right) {
    float s = right ? 1.0f : -1.0f;
    Path p;
    std::vector<Vec2> pts = {{-34, -18}, {0, -18}, {0, -42}, {44, 0}, {0, 42}, {0, 18}, {-34, 18}};
    for (auto& q : pts)
        q = Vec2{96 + q.x * s, 96 + q.y};
    p.polygon(pts);
    return p;
}

Path jumpGlyph() {
    Path p;
    // Two stacked chevrons pointing up.
    for (int k = 0; k < 2; ++k) {
        // The first chevron has y = 74 and spans 50 to 104, the second has y = 110 and spans 86 to
        // 140. The inner corner of the upper one is at 74 and the tip of the lower one at 86, so
        // 12 pixels stay clear between them.
        float y = 74.0f + k * 36;
        p.polygon(
            {{54, y + 18}, {96, y - 24}, {138, y + 18}, {126, y + 30}, {96, y}, {66, y + 30}});
    }
    return p;
}

Path attackGlyph() {
    Path p;
    // A katana on the diagonal with a slash arc.
    Vec2 a{58, 138}, b{140, 50};
    // Everything on the sword is placed along dir (hilt to tip) and n (across the blade), so
    // moving a or b turns and stretches the whole weapon together.
    Vec2 dir = normalized(b - a), n = perpendicular(dir);
    // The blade is 10 wide at the hilt and narrows to 6 near the tip, split unevenly as 2 and 4
    // around the axis, then ends in a point 8 past b.
    p.polygon({a + n * 5, b + n * 2, b + dir * 8, b - n * 4, a - n * 5});
    // The grip runs back 22 from the hilt. The guard below crosses it 2 behind a and reaches 14 to
    // either side, well past the blade's 5.
    p.capsule(a - dir * 22, a, 6);
    p.capsule(a + n * 14 - dir * 2, a - n * 14 - dir * 2, 4);
    p.add(crescent({96, 96}, 66, 16, 200, 320));
    return p;
}

Path blinkGlyph() {
    Path p;
    // A figure-like teardrop dashing right with speed lines.
    p.moveTo({150, 96})
        .cubicTo({130, 60}, {100, 64}, {86, 72})
        .cubicTo({104, 84}, {104, 108}, {86, 120});
    // This last curve returns to the starting point (150, 96), so the body is a closed contour
    // before the separate speed lines are added.
    p.cubicTo({100, 128}, {130, 132}, {150, 96});
    for (int k = 0; k < 3; ++k) {
        float y = 76.0f + k * 20;
        // The middle line starts at x = 36 and the outer two at 48. All are 40 long, so the middle
        // one trails further behind the body.
        float x0 = 36.0f + (k == 1 ? 0 : 12);
        p.capsule({x0, y}, {x0 + 40, y}, 5, 5);
    }
    return p;
}

Path shurikenGlyph() {
    Path p;
    p.star({96, 96}, 4, 62, 16, 45);
    // asHole() follows the circle directly because it applies to the contour just added, here
    // punching the centre out of the star.
    p.circle({96, 96}, 10).asHole();
    return p;
}

Path pauseGlyph() {
    Path p;
    // The two bars cover x 66 to 88 and 104 to 126, which mirrors them around 96. Move both
    // together to keep the sign centred.
    p.roundRect(66, 56, 22, 80, 5);
    p.roundRect(104, 56, 22, 80, 5);
    return p;
}

// Wraps a glyph function into a recipe. The plain function pointer is copied into the lambda, so
// the recipe stays valid after this call returns, and nothing is drawn until the recipe's function
// runs. A lambda passed here must capture nothing, or it will not convert to the pointer type.
Recipe button(const std::string& name, Path (*shape)()) {
    return {"ui", name, [shape] {
                return drawFrames(192, 192, 1, 96, 96, [&](Canvas& c, int) {
                    buttonDisc(c);
                    glyph(c, shape());
                });
            }};
}

// Bars: a dark frame with a hollow for the fill, and the fill itself (drawn cut by fraction).
void barFrame(Canvas& c, Rgba trim, bool ornate) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Canvas body(c.width(), c.height());
    Path frame;
    // The radius is half the height of the inset frame, which makes the ends full half circles.
    // For h = 64 the frame is 56 high with radius 28, and the hollow is 36 high with radius 18.
    frame.roundRect(4, 4, w - 8, h - 8, h / 2 - 4);
    frame.roundRect(14, 14, w - 28, h - 28, (h - 28) / 2).asHole();
    if (ornate) {
        frame.polygon({{0, h / 2}, {22, 2}, {30, h / 2}, {22, h - 2}});
        frame.polygon({{w, h / 2}, {w - 22, 2}, {w - 30, h / 2}, {w - 22, h - 2}});
    }
    body.fill(frame, Paint::linear({0, 0}, {0, h},
                                   {{0, mix(trim, rgb(0xffffff), 0.3f)}, {1, scaled(trim, 0.6f)}}));
    Path hollow;
    // Same rectangle as the hole above, tinted dark and part transparent so the empty part of a
    // bar still reads. Its size is the canvas less 28 each way, which is what the fill recipes
    // use: 512x64 gives 484x36. Change the 14 pixel inset and those sizes must follow.
    hollow.roundRect(14, 14, w - 28, h - 28, (h - 28) / 2);
    body.fill(hollow, rgb(0x07080c, 0.7f));
    outline(body, 1.5f, kOutline);
    c.draw(body, 0, 0);
}

// The colours change from top to bottom and not along the length, so the bar looks the same
// wherever it is cut. The ends are square for the same reason.
void barFill(Canvas& c, Rgba top, Rgba bottom) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Path fill;
    fill.rect(0, 0, w, h);
    c.fill(fill,
           Paint::linear({0, 0}, {0, h}, {{0, top}, {0.45f, mix(top, bottom, 0.5f)}, {1, bottom}}));
    Path shine;
    shine.rect(0, 3, w, h * 0.22f);
    c.fill(shine, rgb(0xffffff, 0.3f));
}

Path skullShape(Vec2 c, float s) {
    Path p;
    p.circle(c + Vec2{0, -4 * s}, 26 * s);
    p.roundRect(c.x - 15 * s, c.y + 10 * s, 30 * s, 18 * s, 5 * s);
    p.circle(c + Vec2{-10 * s, -4 * s}, 8 * s).asHole();
    p.circle(c + Vec2{10 * s, -4 * s}, 8 * s).asHole();
    p.polygon({c + Vec2{0, 6 * s}, c + Vec2{-4 * s, 14 * s}, c + Vec2{4 * s, 14 * s}});
    return p;
}

// Common finish for the 96x96 icons. The light goes straight onto the canvas, while the shape is
// filled and outlined on its own layer, so the outline follows the shape and not the glow. A black
// glowColor gives a dim halo in place of a coloured one.
void icon(Canvas& c, const Path& shape, const Paint& paint, Rgba glowColor) {
    softLight(c, {48, 48}, 46, withAlpha(glowColor, 0.35f), Blend::Normal);
    Canvas body(c.width(), c.height());
    body.fill(shape, paint);
    outline(body, 2.5f, kOutline);
    c.draw(body, 0, 0);
}

// The drawing function gets a canvas of 96x96, which the fixed coordinates in the icon functions
// and in icon() rely on.
Recipe iconRecipe(const std::string& name, void (*draw)(Canvas&)) {
    return {"ui", name,
            [draw] { return drawFrames(96, 96, 1, 48, 48, [&](Canvas& c, int) { draw(c); }); }};
}

// The soul as the world shows it, a blue flame, grown to the icon's size with the flame's tip
// and the core in the middle.
void soulIcon(Canvas& c) {
    drawSoulAt(c, 0, {48, 62}, 1.9f);
}

void skullIcon(Canvas& c) {
    Path p = skullShape({48, 46}, 1.2f);
    icon(c, p, Paint::linear({0, 16}, {0, 84}, {{0, rgb(0xf1ead8)}, {1, rgb(0xa89f8a)}}),
         rgb(0xff4a36));
}

void shieldIcon(Canvas& c) {
    Path p;
    p.moveTo({48, 10})
        .lineTo({80, 22})
        .quadTo({82, 62}, {48, 88})
        .quadTo({14, 62}, {16, 22})
        .lineTo({48, 10});
    p.moveTo({48, 24})
        .lineTo({68, 32})
        .quadTo({68, 58}, {48, 74})
        .quadTo({28, 58}, {28, 32})
        .lineTo({48, 24});
    // Must stay between the second and third contours: it turns the second into a gap, and the
    // third is then a solid plate inside it. Down the centre line the rim is 14 thick at the top,
    // followed by a gap of 6.
    p.asHole();
    p.moveTo({48, 30})
        .lineTo({62, 36})
        .quadTo({62, 56}, {48, 68})
        .quadTo({34, 56}, {34, 36})
        .lineTo({48, 30});
    icon(c, p, Paint::linear({0, 10}, {0, 88}, {{0, rgb(0xaad4ff)}, {1, rgb(0x2f6bd8)}}),
         rgb(0x3f8cff));
}

void doubleDamageIcon(Canvas& c) {
    Path p;
    for (int k = 0; k < 2; ++k) {
        float s = k == 0 ? 1.0f : -1.0f;
        // The blade is modelled upright around the origin, turned 45 degrees one way or the other,
        // then moved to the icon's centre, so the two swords cross at (48, 48).
        Affine m = Affine::translation(48, 48).compose(Affine::rotation(45 * s));
        Path blade;
        blade.polygon({{-4, 30}, {-4, -22}, {0, -36}, {4, -22}, {4, 30}});
        blade.rect(-14, 22, 28, 6);
        blade.roundRect(-3.5f, 28, 7, 12, 2);
        p.add(blade.transformed(m));
    }
    icon(c, p, Paint::linear({0, 10}, {0, 88}, {{0, rgb(0xffd0a0)}, {1, rgb(0xe0401e)}}),
         rgb(0xff4a2e));
}

void lockIcon(Canvas& c) {
    Path p;
    p.roundRect(22, 42, 52, 42, 8);
    p.arcBand({48, 42}, 13, 22, 180, 360);
    // These stubs continue the ends of the shackle band, x 26 to 35 and 61 to 70, down to y = 44.
    // The body's rounded corners dip just below its top edge there, so without them a thin gap
    // would show beside the shackle.
    p.rect(26, 40, 9, 4);
    p.rect(61, 40, 9, 4);
    // The keyhole is two overlapping holes, a round top and a slot, and each needs its own
    // asHole().
    p.circle({48, 58}, 6).asHole();
    p.rect(45.5f, 60, 5, 14).asHole();
    icon(c, p, Paint::linear({0, 20}, {0, 84}, {{0, rgb(0xf0d48a)}, {1, rgb(0x9a7430)}}),
         rgb(0x000000));
}

// Settings switches: a speaker and a pair of notes, lit when on, grey and struck out when off.
Path speakerShape() {
    Path p;
    p.roundRect(14, 36, 18, 24, 3);
    p.polygon({{30, 36}, {50, 18}, {50, 78}, {30, 60}});
    return p;
}

Path notesShape() {
    Path p;
    p.ellipse({30, 70}, 12, 9);
    p.ellipse({66, 62}, 12, 9);
    p.rect(38, 24, 6, 46);
    p.rect(74, 16, 6, 46);
    // The slanted beam joins the two stems and covers their tops. It rises 10 pixels from left to
    // right, so the right stem starts 8 higher than the left.
    p.polygon({{38, 24}, {80, 14}, {80, 26}, {38, 36}});
    return p;
}

Paint onPaint() {
    return Paint::linear({0, 10}, {0, 88}, {{0, rgb(0xd4fcff)}, {1, rgb(0x2fb8d8)}});
}

Paint offPaint() {
    return Paint::linear({0, 10}, {0, 88}, {{0, rgb(0x9aa0b4)}, {1, rgb(0x555a6c)}});
}

// Call after icon(), since the bar has to lie on top of the symbol. It is outlined on a separate
// layer so a dark edge parts it from the grey shape beneath.
void strikeOut(Canvas& c) {
    Canvas slash(c.width(), c.height());
    Path p;
    p.capsule({18, 80}, {80, 18}, 5);
    slash.fill(p, rgb(0xff4a3a));
    outline(slash, 2.0f, kOutline);
    c.draw(slash, 0, 0);
}

void soundOn(Canvas& c) {
    Path p = speakerShape();
    // The waves are added to the speaker's own path, so they share its gradient and outline.
    // soundOff() uses the bare speaker instead.
    p.arcBand({50, 48}, 12, 19, -50, 50);
    p.arcBand({50, 48}, 26, 33, -50, 50);
    icon(c, p, onPaint(), kCyan);
}

void soundOff(Canvas& c) {
    icon(c, speakerShape(), offPaint(), rgb(0x000000));
    strikeOut(c);
}

void musicOn(Canvas& c) {
    icon(c, notesShape(), onPaint(), kCyan);
}

void musicOff(Canvas& c) {
    icon(c, notesShape(), offPaint(), rgb(0x000000));
    strikeOut(c);
}

Path closeGlyph() {
    Path p;
    p.capsule({64, 64}, {128, 128}, 11);
    p.capsule({128, 64}, {64, 128}, 11);
    return p;
}

void starPip(Canvas& c) {
    softLight(c, {32, 32}, 32, rgb(0xffd45e, 0.4f), Blend::Normal);
    Canvas body(c.width(), c.height());
    Path s;
    s.star({32, 33}, 5, 26, 11);
    // The gradient's centre sits up and left of the star's centre, which makes the light seem to
    // come from that side.
    body.fill(s, Paint::radial({28, 26}, 30, {{0, rgb(0xfff6c8)}, {1, rgb(0xf0a020)}}));
    outline(body, 2.0f, kOutline);
    c.draw(body, 0, 0);
}

void reloadRing(Canvas& c) {
    // A full ring; the game shows a fraction of it (radial fill).
    Vec2 centre{96, 96};
    Path ring;
    ring.arcBand(centre, 74, 90, 0, 360);
    // Stops are fractions of radius 90: 0.8 is 72, just inside the band's inner edge at 74, and
    // 0.9 is 81, near its middle. The ring is therefore brightest along its centre line.
    c.fill(ring, Paint::radial(centre, 90,
                               {{0.8f, withAlpha(kCyan, 0.9f)},
                                {0.9f, rgb(0xd4fcff)},
                                {1.0f, withAlpha(kCyan, 0.9f)}}));
    // The glow needs the ring alone on a canvas as its source. Size and centre match the round
    // buttons, so the ring can lie over one without an offset.
    Canvas glow(c.width(), c.height());
    glow.fill(ring, kCyan);
    addGlow(c, glow, 8, 0.6f);
}

void panel(Canvas& c) {
    // 9-slice friendly: 48 px corners, straight plain edges between them.
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Canvas body(c.width(), c.height());
    Path outer;
    // The corner detail must fit in 48 pixels or stretching would distort it. The outer curve ends
    // at 4 + 28 = 32, the inner at 14 + 20 = 34, and the studs at 24 + 5 = 29.
    outer.roundRect(4, 4, w - 8, h - 8, 28);
    body.fill(outer, Paint::linear({0, 0}, {0, h}, {{0, rgb(0x5a6180)}, {1, rgb(0x2a2f44)}}));
    Path inner;
    inner.roundRect(14, 14, w - 28, h - 28, 20);
    body.fill(inner, Paint::linear({0, 0}, {0, h},
                                   {{0, rgb(0x1a1e30, 0.96f)}, {1, rgb(0x0e1120, 0.96f)}}));
    Path studs;
    for (Vec2 p : {Vec2{24, 24}, Vec2{w - 24, 24}, Vec2{24, h - 24}, Vec2{w - 24, h - 24}})
        studs.circle(p, 5);
    body.fill(studs, kCyan);
    outline(body, 2.0f, kOutline);
    c.draw(body, 0, 0);
}

// A rounded button's face: its fill, a rim `rimWidth` wide, a shine band along the top
// (`shine`: left inset, top, height) and the dark outline.
void buttonFace(Canvas& c, float inset, float radius, const Paint& fill, Rgba rimColor,
                Vec2 shineAt, float shineHeight, float shineAlpha, Canvas* extra = nullptr) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float rimWidth = 5;
    Canvas body(c.width(), c.height());
    Path shape;
    shape.roundRect(inset, inset, w - 2 * inset, h - 2 * inset, radius);
    body.fill(shape, fill);
    Path rim;
    rim.roundRect(inset, inset, w - 2 * inset, h - 2 * inset, radius);
    // The inset grows by rimWidth while the radius shrinks by it, so both corners share a centre
    // and the rim keeps an even width. The radius must be larger than 5 for this.
    rim.roundRect(inset + rimWidth, inset + rimWidth, w - 2 * (inset + rimWidth),
                  h - 2 * (inset + rimWidth), radius - rimWidth)
        .asHole();
    body.fill(rim, rimColor);
    Path shine;
    shine.roundRect(shineAt.x, shineAt.y, w - 2 * shineAt.x, shineHeight, shineHeight / 2);
    body.fill(shine, rgb(0xffffff, shineAlpha));
    // Drawn after the shine so it is not veiled, and before the outline so it counts as part of
    // the face.
    if (extra) {
        body.draw(*extra, 0, 0);
    }
    outline(body, 2.0f, kOutline);
    c.draw(body, 0, 0);
}

void wideButton(Canvas& c) {
    float h = static_cast<float>(c.height());
    buttonFace(c, 6, 30,
               Paint::linear({0, 6}, {0, h - 6},
                             {{0, rgb(0x3a4a78)}, {0.5f, rgb(0x24305a)}, {1, rgb(0x161d3a)}}),
               withAlpha(kCyan, 0.9f), {20, 14}, 24, 0.12f);
}

// The main action of a screen (Next, Play): a lit button with a chevron at its right end.
void primaryButton(Canvas& c) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // Goes on the canvas before the opaque face, so the light is seen just in the margin around
    // the button.
    softLight(c, {w / 2, h / 2}, w * 0.55f, withAlpha(kCyan, 0.25f), Blend::Normal);
    Canvas chevron(c.width(), c.height());
    // This local path hides the arrow() function for the rest of the body.
    Path arrow;
    // For a 400x136 canvas the centre is (342, 68), so the chevron spans x 326 to 366 and clears
    // the rim, whose inner edge is at 387.
    float cx = w - 58, cy = h / 2;
    arrow.polygon({{cx - 16, cy - 26},
                   {cx + 2, cy - 26},
                   {cx + 24, cy},
                   {cx + 2, cy + 26},
                   {cx - 16, cy + 26},
                   {cx + 6, cy}});
    chevron.fill(arrow, rgb(0xffffff, 0.95f));
    buttonFace(c, 8, 34,
               Paint::linear({0, 8}, {0, h - 8},
                             {{0, rgb(0x5ff0ff)}, {0.45f, rgb(0x1fb2d6)}, {1, rgb(0x0b5f86)}}),
               rgb(0xe8fdff, 0.95f), {24, 16}, 26, 0.22f, &chevron);
}

// A key of a keyboard for the tutorial signs; its letter is drawn over it by the game.
void keyCap(Canvas& c) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Canvas body(c.width(), c.height());
    Path base;
    // The dark base reaches y = h - 4 while the cap above ends at h - 12, so 8 pixels show below
    // as the side of the key. The cap's middle is thus at y = 44 on a 96 high canvas, not 48,
    // which matters when placing the letter.
    base.roundRect(4, 10, w - 8, h - 14, 16);
    body.fill(base, rgb(0x05060c));
    Path top;
    top.roundRect(4, 4, w - 8, h - 16, 16);
    body.fill(top, Paint::linear({0, 4}, {0, h - 12}, {{0, rgb(0x3a4670)}, {1, rgb(0x1c2440)}}));
    Path rim;
    rim.roundRect(4, 4, w - 8, h - 16, 16);
    rim.roundRect(8, 8, w - 16, h - 24, 12).asHole();
    body.fill(rim, withAlpha(kCyan, 0.7f));
    outline(body, 2.0f, kOutline);
    c.draw(body, 0, 0);
}

// A round button of a game controller, for the signs; its letter is drawn by the game.
void padButton(Canvas& c) {
    Vec2 centre{48, 48};
    Canvas body(c.width(), c.height());
    Path disc;
    disc.circle(centre, 42);
    // The lighter centre is shifted up and left to make the disc look domed.
    body.fill(disc, Paint::radial({40, 38}, 52, {{0, rgb(0x3a4670)}, {1, rgb(0x141a30)}}));
    Path ring;
    ring.arcBand(centre, 38, 42, 0, 360);
    body.fill(ring, withAlpha(kCyan, 0.7f));
    outline(body, 2.0f, kOutline);
    c.draw(body, 0, 0);
}

}  // namespace

// Appends the interface recipes to out and leaves what is already there. Canvas sizes are chosen
// here, and several drawing functions use fixed coordinates, so a size cannot be changed without
// checking the function it calls.
void addUiRecipes(std::vector<Recipe>& out) {
    // arrow() takes a parameter, so a lambda without captures adapts it to the pointer type
    // button() expects.
    out.push_back(button("button_left", [] { return arrow(false); }));
    out.push_back(button("button_right", [] { return arrow(true); }));
    out.push_back(button("button_jump", jumpGlyph));
    out.push_back(button("button_attack", attackGlyph));
    out.push_back(button("button_blink", blinkGlyph));
    out.push_back(button("button_super", shurikenGlyph));
    out.push_back(button("button_pause", pauseGlyph));
    out.push_back(button("button_close", closeGlyph));
    out.push_back({"ui", "health_bar_frame", [] {
                       return drawFrames(512, 64, 1, 0, 32,
                                         [](Canvas& c, int) { barFrame(c, rgb(0x7a8098), false); });
                   }});
    // The fill's left middle (0, 18) corresponds to (14, 32) in the frame, where the hollow
    // begins.
    out.push_back({"ui", "health_bar_fill", [] {
                       return drawFrames(484, 36, 1, 0, 18, [](Canvas& c, int) {
                           barFill(c, rgb(0xff6a5a), rgb(0x9a1420));
                       });
                   }});
    out.push_back({"ui", "boss_bar_frame", [] {
                       return drawFrames(768, 64, 1, 384, 32,
                                         [](Canvas& c, int) { barFrame(c, rgb(0x9a7a4a), true); });
                   }});
    // 740x36 is the hollow of the 768x64 frame. That frame is given its centre (384, 32) and the
    // fill its left edge, so the fill starts 370 to the left of the frame's point.
    out.push_back({"ui", "boss_bar_fill", [] {
                       return drawFrames(740, 36, 1, 0, 18, [](Canvas& c, int) {
                           barFill(c, rgb(0xc46aff), rgb(0x4a167a));
                       });
                   }});
    out.push_back(iconRecipe("soul_icon", soulIcon));
    out.push_back(iconRecipe("enemies_icon", skullIcon));
    out.push_back(iconRecipe("shield_icon", shieldIcon));
    out.push_back(iconRecipe("double_damage_icon", doubleDamageIcon));
    out.push_back(iconRecipe("lock_icon", lockIcon));
    out.push_back(iconRecipe("sound_on", soundOn));
    out.push_back(iconRecipe("sound_off", soundOff));
    out.push_back(iconRecipe("music_on", musicOn));
    out.push_back(iconRecipe("music_off", musicOff));
    out.push_back({"ui", "star", [] {
                       return drawFrames(64, 64, 1, 32, 32, [](Canvas& c, int) { starPip(c); });
                   }});
    out.push_back(
        {"ui", "reload_ring",
         [] { return drawFrames(192, 192, 1, 96, 96, [](Canvas& c, int) { reloadRing(c); }); }});
    out.push_back({"ui", "panel", [] {
                       return drawFrames(256, 256, 1, 128, 128, [](Canvas& c, int) { panel(c); });
                   }});
    out.push_back(
        {"ui", "button_wide",
         [] { return drawFrames(400, 120, 1, 200, 60, [](Canvas& c, int) { wideButton(c); }); }});
    out.push_back({"ui", "button_primary", [] {
                       return drawFrames(400, 136, 1, 200, 68,
                                         [](Canvas& c, int) { primaryButton(c); });
                   }});
    out.push_back({"ui", "key_cap", [] {
                       return drawFrames(160, 96, 1, 80, 48, [](Canvas& c, int) { keyCap(c); });
                   }});
    out.push_back({"ui", "pad_button", [] {
                       return drawFrames(96, 96, 1, 48, 48, [](Canvas& c, int) { padButton(c); });
                   }});
}

}  // namespace artgen
