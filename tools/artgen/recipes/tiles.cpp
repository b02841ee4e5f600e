// Tile sets for the level maps: 64x64 tiles of ground, edges, slopes, walls, platforms and
// decorations. Every texture repeats every 64 pixels, so any two tiles meet without a seam.
#include <cmath>
#include <functional>

#include "artgen/noise.h"
#include "artgen/passes.h"
#include "artgen/recipe.h"
#include "artgen/recipes/creature.h"

namespace artgen {
namespace {

constexpr int kTile = 64;

// The order of tiles in every tile set; the level maps refer to these indexes.
enum TileIndex {
    kGroundTop = 0,
    kGroundFill,
    kEdgeLeft,
    kEdgeRight,
    kCornerTopLeft,
    kCornerTopRight,
    kCornerBottomLeft,
    kCornerBottomRight,
    kGroundBottom,
    kSlopeUp,    // rises to the right
    kSlopeDown,  // falls to the right
    kWall,
    kPlatform,
    kDecorPlants,
    kDecorLandmark,
    kDecorHanging,
    // Equals 16 and ends the loop in tileSet. A new tile belongs just above it, so that the
    // earlier indexes keep their values, and needs its own case in drawTile unless decorTile is to
    // draw it.
    kTileCount
};

// Which world a tile set belongs to: it picks the surface, the decorations and the details
// set into the soil.
enum class TileTheme { Forest, Graveyard, Catacombs, Frost, Infernal, Throne };

// The palette functions fill this by position, so the order of the fields matters: nine colours,
// the seed, the theme, then the plank colour. Swapping two colours would still compile.
struct TilePalette {
    // The roles shift with the theme: root also colours the buried bones of the catacombs and the
    // veins of the infernal and throne rock, and grass is the snow of the frost set.
    Rgba soil, soilDark, stone, grass, grassLight, root, wall, wallMortar, accent;
    // Feeds the noise, the stones and the blades. One seed serves the whole set, which lets the
    // texture of neighbouring tiles agree.
    uint32_t seed;
    TileTheme theme;
    Rgba plank;
};

TilePalette forestPalette() {
    return {rgb(0x2b2333),     rgb(0x1a1520), rgb(0x403d52), rgb(0x2c6b5c), rgb(0x57b394),
            rgb(0x171219),     rgb(0x3a3a4c), rgb(0x23222e), rgb(0x9b7bff), 11,
            TileTheme::Forest, rgb(0x4a3426)};
}

TilePalette graveyardPalette() {
    return {rgb(0x2c2a2e),        rgb(0x19181b), rgb(0x4a4a52), rgb(0x56633c), rgb(0x9aa86a),
            rgb(0x141215),        rgb(0x4b4b55), rgb(0x2a2a31), rgb(0x7fd0ff), 23,
            TileTheme::Graveyard, rgb(0x4a4a55)};
}

// Catacombs: packed earth full of bones under a crust of grave dust and pale moss.
TilePalette catacombsPalette() {
    return {rgb(0x2e2822),        rgb(0x1a1612), rgb(0x5a5244), rgb(0x5e6248), rgb(0x9a9c78),
            rgb(0x8a8068),        rgb(0x4e4638), rgb(0x2a241e), rgb(0x9dff5a), 37,
            TileTheme::Catacombs, rgb(0x4a4238)};
}

// Frozen peaks: blue-grey rock capped with snow.
TilePalette frostPalette() {
    // The fourth and fifth colours are the snow and its bright upper edge, because grassAlong
    // reads them from the grass fields.
    return {rgb(0x2a3446),    rgb(0x18202e), rgb(0x4a5a72), rgb(0xc8dcf0), rgb(0xffffff),
            rgb(0x6a8aa8),    rgb(0x5a7090), rgb(0x2e3a4e), rgb(0x8fe3ff), 41,
            TileTheme::Frost, rgb(0x4a5060)};
}

// Infernal fortress: black basalt with lava glowing in its cracks, under a crust of ash.
TilePalette infernalPalette() {
    return {rgb(0x241a1a),       rgb(0x140e0e), rgb(0x3e3232), rgb(0x3a2a26), rgb(0xff7a2a),
            rgb(0xff6a1a),       rgb(0x4a2a26), rgb(0x1e1212), rgb(0xff8a2e), 53,
            TileTheme::Infernal, rgb(0x3a3236)};
}

// The demon's throne: obsidian veined with gold, crusted with blood-red crystals.
TilePalette thronePalette() {
    return {rgb(0x1e1626),     rgb(0x100a16), rgb(0x3a2a46), rgb(0x6a1a2a), rgb(0xff4a5a),
            rgb(0xc8a04a),     rgb(0x2e2238), rgb(0x140e1a), rgb(0xff5a3a), 67,
            TileTheme::Throne, rgb(0x2a1e30)};
}

// Picks the themes whose rock gets veins in place of roots. The veins are painted into the soil
// texture itself and do not pass through addGlow.
bool glowingCracks(const TilePalette& pal) {
    return pal.theme == TileTheme::Infernal || pal.theme == TileTheme::Throne;
}

constexpr float kTwoPi = 2 * kPi;

// Height of the ground's top surface within a tile, periodic over one tile.
float surfaceY(float x) {
    // The sines make one and three whole turns over 64 pixels, so height and slope agree at x 0
    // and x 64, both at about 7.9. A fractional number of turns would leave a step between tiles.
    // The result stays between 4.5 and 9.5.
    return 7 + 1.6f * std::sin(kTwoPi * x / kTile) + 0.9f * std::sin(kTwoPi * 3 * x / kTile + 1.3f);
}
// Inset of an exposed side or bottom, periodic over one tile.
float sideInset(float t) {
    // One and two whole turns per tile, for the same reason as in surfaceY. The inset stays
    // between 3.8 and 8.2 and is about 6.9 at both ends.
    return 6 + 1.4f * std::sin(kTwoPi * t / kTile + 0.7f) + 0.8f * std::sin(kTwoPi * 2 * t / kTile);
}

// A flag marks a side open to the air, which gets a wavy inset edge; an unmarked side runs on into
// the neighbour. A slope replaces the top edge, so top is ignored when slope is not 0.
struct Shape {
    bool top = false, left = false, right = false, bottom = false;
    int slope = 0;  // +1 rises to the right, -1 falls
};

// Walks once round the outline in four runs of 17 points. The runs must follow one another in the
// same direction, or the polygon would cross itself.
Path solidPath(const Shape& s) {
    std::vector<Vec2> pts;
    const int n = 16;
    // Height of the upper edge for any x. A covered top lies at -1, just outside the tile, so its
    // smoothed edge does not show as a faint line between tiles.
    auto topAt = [&](float x) {
        // A slope falls or climbs one pixel per column, with half the ripple of flat ground.
        // Rising to the right, it goes from about 70.4 at x 0 to 6.4 at x 64.
        if (s.slope > 0)
            return kTile + 6 - x + (surfaceY(x) - 7) * 0.5f;
        if (s.slope < 0)
            return 6 + x + (surfaceY(x) - 7) * 0.5f;
        return s.top ? surfaceY(x) : -1.0f;
    };
    // Corners of the outline. Open sides use the inset at 0, which equals the inset at 64, so one
    // value does for both ends; covered sides go a pixel beyond the tile.
    float x0 = s.left ? sideInset(0) : -1, x1 = s.right ? kTile - sideInset(0) : kTile + 1;
    float yb = s.bottom ? kTile - sideInset(0) : kTile + 1;
    // Top edge left to right, right side down, bottom right to left, left side up.
    for (int i = 0; i <= n; ++i) {
        float x = lerp(x0, x1, static_cast<float>(i) / n);
        pts.push_back({x, topAt(x)});
    }
    for (int i = 0; i <= n; ++i) {
        float y = lerp(topAt(x1), yb, static_cast<float>(i) / n);
        pts.push_back({s.right ? kTile - sideInset(y) : x1, y});
    }
    for (int i = 0; i <= n; ++i) {
        float x = lerp(x1, x0, static_cast<float>(i) / n);
        pts.push_back({x, s.bottom ? kTile - sideInset(x) : yb});
    }
    for (int i = 0; i <= n; ++i) {
        float y = lerp(yb, topAt(x0), static_cast<float>(i) / n);
        pts.push_back({s.left ? sideInset(y) : x0, y});
    }
    Path p;
    p.polygon(pts);
    return p;
}

// Soil with noise and small stones; the noise repeats every tile.
Canvas soilTexture(const TilePalette& pal, int variant) {
    // The noise ignores the variant and is the same in all ground tiles of a set, while the stones
    // and buried things change with it.
    Canvas t(kTile, kTile);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            // 64 / 16 is 4 noise cells, and the period of 4 makes the pattern start again exactly
            // at the tile's edge. Changing the divisor means changing the period too.
            float n = fbm(x / 16.0f, y / 16.0f, 3, pal.seed, 4, 4);
            float streak = fbm(x / 32.0f, y / 6.0f, 2, pal.seed + 7, 2, 0);
            // Noise 0 still leaves 30 percent of the lighter soil, and from about 0.78 upwards the
            // colour is the full soil colour.
            Rgba c = mix(pal.soilDark, pal.soil, clamp01(0.3f + n * 0.9f));
            // Darkens only where the streak noise exceeds 0.55: a value of 0.75 mixes in 30
            // percent of the dark soil.
            c = mix(c, pal.soilDark, clamp01(streak - 0.55f) * 1.5f);
            // Canvas pixels are stored with colour already multiplied by alpha, hence the
            // conversion when writing one directly.
            t.at(x, y) = premultiply(c);
        }
    // Seeded by set and tile index, so every run gives the same picture. The draws below share
    // this sequence; adding or reordering one moves everything placed after it.
    Rng rng(pal.seed * 31 + variant);
    for (int k = 0; k < 4; ++k) {
        // The margins keep stones whole: the largest reaches 7.7 from its centre, so it stays at
        // least 2.3 from the sides and below the lowest point of a flat surface.
        Vec2 p{rng.uniform(10, 54), rng.uniform(18, 54)};
        float r = rng.uniform(2.5f, 5.5f);
        Path stone;
        stone.ellipse(p, r * 1.4f, r, rng.uniform(-20, 20));
        t.fill(stone, pal.stone);
        Path lit;
        // The paler patch sits up and to the left of the centre, as if lit from there.
        lit.ellipse(p - Vec2{r * 0.3f, r * 0.4f}, r * 0.8f, r * 0.45f, 0);
        t.fill(lit, withAlpha(mix(pal.stone, rgb(0xffffff), 0.2f), 0.8f));
    }
    if (pal.theme == TileTheme::Catacombs) {
        // Bones buried in the earth instead of roots.
        for (int k = 0; k < 2; ++k) {
            Vec2 p{rng.uniform(14, 50), rng.uniform(26, 54)};
            float a = rng.uniform(-0.6f, 0.6f);
            // Half the bone's shaft: p - d to p + d is 14 long, tilted at most 0.6 radians from
            // level, with a knob at each end.
            Vec2 d{std::cos(a) * 7, std::sin(a) * 7};
            Path b;
            b.capsule(p - d, p + d, 1.6f);
            b.circle(p - d, 2.4f);
            b.circle(p + d, 2.4f);
            t.fill(b, pal.root);
        }
        Path skull;
        Vec2 sp{rng.uniform(16, 48), rng.uniform(30, 50)};
        skull.circle(sp, 4.5f);
        skull.rect(sp.x - 2.5f, sp.y + 2, 5, 3.5f);
        t.fill(skull, pal.root);
        Path eyes;
        eyes.circle(sp + Vec2{-1.6f, 0}, 1.1f);
        eyes.circle(sp + Vec2{1.6f, 0}, 1.1f);
        t.fill(eyes, pal.soilDark);
        // Leaves before the veins and roots, so the bones take their place.
        return t;
    }
    if (glowingCracks(pal)) {
        // Veins of lava (or gold) running through the rock; they wrap with the tile.
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) {
                float n = fbm(x / 12.0f, y / 12.0f, 2, pal.seed + 3, 5, 5);
                // Keeps a thin line where the noise passes through 0.5. At 0.51 the strength is
                // 0.68, and at 0.54 it is negative and nothing is painted. A larger factor than 32
                // makes the veins thinner.
                float vein = 1 - std::fabs(n - 0.5f) * 32;
                if (vein > 0)
                    t.blendPixel(x, y, premultiply(withAlpha(pal.root, clamp01(vein) * 0.7f)),
                                 Blend::Normal);
            }
        return t;
    }
    // A root or two crossing the soil.
    for (int k = 0; k < 2; ++k) {
        float y = rng.uniform(24, 56);
        Path root;
        // One width per point, so the root thins from left to right. Its ends stay at least 8
        // pixels from the sides, so it does not have to continue in the next tile.
        root.stroke({{rng.uniform(8, 20), y},
                     {32, y + rng.uniform(-6, 6)},
                     {rng.uniform(44, 56), y + rng.uniform(-4, 8)}},
                    {2.2f, 1.6f, 0.8f});
        t.fill(root, pal.root);
    }
    return t;
}

// Lays the surface cover along topAt, which lets flat ground and slopes share the code. The theme
// picks the finish: snow returns early, grit and crystals follow the common band and return, and
// grass blades are what remains.
void grassAlong(Canvas& c, const TilePalette& pal, const std::function<float(float)>& topAt,
                float x0, float x1, uint32_t seed) {
    std::vector<Vec2> line;
    // The small allowance stops rounding from dropping the last point. From -2 to 66 this gives 35
    // points.
    for (float x = x0; x <= x1 + 0.01f; x += 2)
        line.push_back({x, topAt(x)});
    if (pal.theme == TileTheme::Frost) {
        // A thick cap of snow with a bright upper edge and soft lumps.
        Path snow;
        // A single width applies to the whole line, and the stroke is centred on it, so about half
        // the snow lies above the surface.
        snow.stroke(line, {10.0f});
        // Lumps stand 9 apart with a radius hashed from their position: a hash of 0.5 gives 4.25.
        for (float x = x0 + 4; x < x1 - 2; x += 9)
            snow.circle({x, topAt(x) - 1.5f}, 3.5f + 1.5f * hashUnit(static_cast<int>(x), 2, seed));
        c.fill(snow, pal.grass);
        std::vector<Vec2> upper;
        for (auto p : line)
            upper.push_back(p - Vec2{0, 3.0f});
        Path light;
        light.stroke(upper, {2.6f});
        c.fill(light, pal.grassLight);
        return;
    }
    Path band;
    band.stroke(line, {7.0f});
    c.fill(band, pal.grass);
    Path light;
    std::vector<Vec2> upper;
    for (auto p : line)
        upper.push_back(p - Vec2{0, 1.8f});
    light.stroke(upper, {2.2f});
    c.fill(light, pal.grassLight);
    if (pal.theme == TileTheme::Catacombs || pal.theme == TileTheme::Infernal) {
        // Grave dust or ash: pebbles and flakes on the crust instead of blades.
        Path grit;
        // The hash is taken from x, with different second arguments for height and size so that
        // the two vary separately.
        for (float x = x0 + 3; x < x1 - 2; x += 5)
            grit.circle({x, topAt(x) - 2 - 2 * hashUnit(static_cast<int>(x), 3, seed)},
                        1.0f + 1.2f * hashUnit(static_cast<int>(x), 4, seed));
        // Grave dust uses the bone colour, ash the colour of the band below it.
        c.fill(grit, pal.theme == TileTheme::Catacombs ? pal.root : pal.grass);
        return;
    }
    if (pal.theme == TileTheme::Throne) {
        // Shards of red crystal jutting from the crust.
        Path shards;
        for (float x = x0 + 4; x < x1 - 3; x += 7) {
            // A hash of 0.5 gives a shard 7 high that stands straight; lower and higher lean
            // values tip it left or right.
            float h = 4 + 6 * hashUnit(static_cast<int>(x), 0, seed);
            float lean = (hashUnit(static_cast<int>(x), 1, seed) - 0.5f) * 5;
            float y = topAt(x);
            shards.polygon({{x - 2.0f, y}, {x + lean, y - h}, {x + 2.0f, y}});
        }
        c.fill(shards, pal.grassLight);
        return;
    }
    // Blades, fixed by position so neighbouring tiles agree at the border.
    Path blades;
    // With x0 at -2 and x1 at 66, blades stand at 0, 3, 6 and so on up to 63. Random draws in
    // place of the hash would make a blade depend on how many came before it.
    for (float x = x0 + 2; x < x1 - 1; x += 3.0f) {
        float h = 3 + 5 * hashUnit(static_cast<int>(x), 0, seed);
        float lean = (hashUnit(static_cast<int>(x), 1, seed) - 0.5f) * 4;
        float y = topAt(x);
        blades.polygon({{x - 1.3f, y}, {x + lean, y - h}, {x + 1.3f, y}});
    }
    c.fill(blades, pal.grass);
}

// Cuts the soil to its outline, darkens the open sides and lays the grass last. That order
// matters: grass laid earlier would be darkened by the rims as well.
Canvas groundTile(const TilePalette& pal, const Shape& s, int variant) {
    Canvas tile(kTile, kTile);
    Canvas mask(kTile, kTile);
    // Only the alpha of this mask is read, so the white has no effect on the colours.
    mask.fill(solidPath(s), rgb(0xffffff));
    Canvas tex = soilTexture(pal, variant);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            float a = mask.at(x, y).a;
            Pixel p = tex.at(x, y);
            // The soil is opaque, so scaling its colours by the mask and storing the mask as alpha
            // gives a correct premultiplied pixel. A texture with transparent parts would need its
            // own alpha multiplied in too.
            tile.at(x, y) = {p.r * a, p.g * a, p.b * a, a};
        }
    // Exposed sides: a darker lip, then a faint cool rim so the shape reads against the sky.
    if (s.left)
        rimLight(tile, {-1, 0}, 5, withAlpha(pal.soilDark, 0.9f));
    if (s.right)
        rimLight(tile, {1, 0}, 5, withAlpha(pal.soilDark, 0.9f));
    if (s.bottom) {
        rimLight(tile, {0, 1}, 6, withAlpha(pal.soilDark, 0.9f));
        Path roots;
        // Three roots at x 14, 31 and 48 start a pixel inside the wavy bottom edge and hang 6
        // lower. They are filled normally, not Atop, because they reach into empty space below the
        // soil.
        for (int k = 0; k < 3; ++k) {
            float x = 14.0f + k * 17;
            float y = kTile - sideInset(x) - 1;
            roots.stroke({{x, y}, {x + 2, y + 4}, {x - 1, y + 6}}, {2.0f, 1.2f, 0.5f});
        }
        tile.fill(roots, pal.root);
    }
    // The slope formulas must match those in solidPath, or the grass would float above the soil or
    // sink into it. A covered flat top needs no case here, since it gets no grass.
    auto topAt = [&](float x) {
        if (s.slope > 0)
            return kTile + 6 - x + (surfaceY(x) - 7) * 0.5f;
        if (s.slope < 0)
            return 6 + x + (surfaceY(x) - 7) * 0.5f;
        return surfaceY(x);
    };
    if (s.top || s.slope != 0) {
        // Towards a neighbour the grass runs 2 pixels past the tile, so its ends are cut off out
        // of sight. At an open side it stops 1 pixel inside the soil, at about 7.9 or 56.1.
        float x0 = s.left ? sideInset(0) + 1 : -2,
              x1 = s.right ? kTile - sideInset(0) - 1 : kTile + 2;
        // The low end of a slope lies below the tile: at x 4 a rising surface is at about 66.6, so
        // starting there loses nothing visible. The falling slope is trimmed likewise at its right
        // end.
        if (s.slope > 0)
            x0 = 4;
        if (s.slope < 0)
            x1 = kTile - 4;
        grassAlong(tile, pal, topAt, x0, x1, pal.seed);
    }
    return tile;
}

// The tile starts as solid mortar and the bricks leave gaps, so the joints need no drawing of
// their own.
Canvas wallTile(const TilePalette& pal) {
    Canvas tile(kTile, kTile);
    Path all;
    all.rect(0, 0, kTile, kTile);
    tile.fill(all, pal.wallMortar);
    // Two courses of bricks per tile, offset by half a brick.
    Rng rng(pal.seed + 5);
    // Four rows 16 high fill the tile, and every other row is shifted by 16, half of a brick's 32.
    for (int row = 0; row < 4; ++row) {
        float y = row * 16.0f;
        float offset = (row % 2) * 16.0f;
        // Starting at -1 supplies the brick cut by the left edge: shifted rows have bricks at -16,
        // 16 and 48, the others at -32, 0 and 32. Each brick takes one random shade, even one
        // outside the tile.
        for (int k = -1; k < 2; ++k) {
            float x = offset + k * 32.0f;
            Path brick;
            // A brick 29 by 13 in a cell of 32 by 16 leaves joints 3 pixels wide.
            brick.roundRect(x + 1.5f, y + 1.5f, 29, 13, 2);
            float shade = rng.uniform(0.85f, 1.1f);
            tile.fill(brick, scaled(pal.wall, shade));
            Path lit;
            lit.rect(x + 1.5f, y + 1.5f, 29, 3);
            tile.fill(lit, rgb(0xffffff, 0.08f), Blend::Atop);
        }
    }
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            // 64 / 8 gives 8 cells, matching the period of 8, so the roughness meets itself at the
            // edges.
            float n = fbm(x / 8.0f, y / 8.0f, 2, pal.seed + 9, 8, 8);
            Pixel& p = tile.at(x, y);
            // Noise from 0 to 1 scales the brightness from 0.85 to 1.15. Alpha is left alone, so
            // the wall stays opaque.
            float k = 0.85f + 0.3f * n;
            p = {p.r * k, p.g * k, p.b * k, p.a};
        }
    // Moss creeping down from the top of the wall face.
    Path moss;
    for (int k = 0; k < 5; ++k)
        moss.circle({6.0f + k * 13, 2}, 3.0f + (k % 2) * 2);
    tile.fill(moss, withAlpha(pal.grass, 0.9f));
    return tile;
}

Canvas platformTile(const TilePalette& pal) {
    Canvas tile(kTile, kTile);
    Path plank;
    // The plank starts a pixel before the tile and ends a pixel after it, so a row of platforms
    // joins without a gap. Everything below y 14 except the brackets stays transparent.
    plank.rect(-1, 2, kTile + 2, 12);
    tile.fill(plank, pal.plank);
    Path grain;
    grain.rect(-1, 6, kTile + 2, 1);
    grain.rect(-1, 10, kTile + 2, 1);
    tile.fill(grain, rgb(0x000000, 0.3f), Blend::Atop);
    Path lit;
    lit.rect(-1, 2, kTile + 2, 2);
    tile.fill(lit, rgb(0xffffff, 0.18f), Blend::Atop);
    // Brackets under the plank.
    Path brackets;
    brackets.polygon({{8, 14}, {18, 14}, {10, 26}});
    brackets.polygon({{46, 14}, {56, 14}, {54, 26}});
    tile.fill(brackets, rgb(0x2a2c34));
    Path nails;
    nails.circle({12, 8}, 1.3f);
    nails.circle({52, 8}, 1.3f);
    tile.fill(nails, rgb(0x9aa3ad));
    return tile;
}

// Candles standing on the ground, their flames on the glow layer.
void candles(Canvas& body, Canvas& glow, Rgba wax, Rgba flame, int count) {
    for (int k = 0; k < count; ++k) {
        // Spreads the candles from x 14 to 50: three stand at 14, 32 and 50, with heights 10, 15
        // and 20. The max keeps a single candle from dividing by zero.
        float x = 14.0f + k * (36.0f / std::max(1, count - 1)), h = 10.0f + (k * 7 % 3) * 5;
        Path c;
        c.roundRect(x - 3, 64 - h, 6, h + 1, 1.5f);
        c.circle({x + 2.5f, 64 - h + 2}, 1.4f);  // a drip
        body.fill(c, wax);
        Path f;
        f.ellipse({x, 64 - h - 4}, 1.8f, 3.6f);
        // The flame goes only on the glow layer; decorTile copies that layer onto the body and
        // then adds the bloom.
        glow.fill(f, flame);
    }
}

// Decorations of the later worlds.
void themedDecor(const TilePalette& pal, TileIndex which, Canvas& body, Canvas& glow) {
    // Two tiles are tested by name, and any other value gets the hanging decoration. In all three
    // switches the default draws the throne set, so a new theme without its own case would look
    // like it.
    if (which == kDecorPlants) {
        switch (pal.theme) {
            case TileTheme::Catacombs: {
                candles(body, glow, rgb(0xb8ac90), rgb(0xffd27a), 3);
                Path bones;
                bones.capsule({8, 61}, {24, 58}, 1.8f);
                bones.circle({8, 61}, 2.6f);
                bones.circle({24, 58}, 2.6f);
                bones.capsule({40, 62}, {56, 60}, 1.8f);
                bones.circle({40, 62}, 2.6f);
                bones.circle({56, 60}, 2.6f);
                body.fill(bones, pal.root);
                break;
            }
            case TileTheme::Frost: {
                Path shrubs;
                for (int k = 0; k < 7; ++k) {
                    float x = 8.0f + k * 8;
                    // The remainder varies the heights without a random source: the seven twigs
                    // are 8, 13, 11, 9, 14, 12 and 10 high, leaning left and right in turn.
                    shrubs.stroke({{x, 64}, {x + (k % 2 ? 3.0f : -3.0f), 64 - 8.0f - (k * 5 % 7)}},
                                  {2.0f, 0.6f});
                }
                body.fill(shrubs, rgb(0x3a4a5e));
                Path ice;
                ice.polygon({{26, 64}, {30, 44}, {34, 40}, {36, 64}});
                ice.polygon({{34, 64}, {42, 50}, {44, 64}});
                ice.polygon({{20, 64}, {22, 54}, {27, 64}});
                body.fill(ice, pal.accent);
                Path shine;
                shine.polygon({{30, 46}, {33, 42}, {32, 60}});
                glow.fill(shine, rgb(0xffffff, 0.7f));
                break;
            }
            case TileTheme::Infernal: {
                Path stalks;
                for (int k = 0; k < 4; ++k) {
                    float x = 12.0f + k * 13;
                    stalks.stroke({{x, 64}, {x + 2, 56}, {x - 1, 48 - (k % 2) * 4.0f}},
                                  {2.0f, 1.6f, 1.0f});
                }
                body.fill(stalks, rgb(0x2a1a18));
                Path blooms;
                // These positions repeat the tips of the stalks above: for k 1 both come to (24,
                // 44). Moving one loop means moving the other.
                for (int k = 0; k < 4; ++k)
                    blooms.star({11.0f + k * 13, 48.0f - (k % 2) * 4}, 5, 4.5f, 1.8f, k * 20.0f);
                glow.fill(blooms, pal.grassLight);
                break;
            }
            default: {
                candles(body, glow, rgb(0x2a1a22), rgb(0xff5a4a), 3);
                Path skull;
                skull.circle({32, 56}, 6);
                skull.rect(29, 59, 6, 5);
                body.fill(skull, rgb(0xc8bca0));
                break;
            }
        }
    } else if (which == kDecorLandmark) {
        switch (pal.theme) {
            case TileTheme::Catacombs: {
                // A heap of skulls.
                const Vec2 at[6] = {{20, 58}, {32, 58}, {44, 58}, {26, 48}, {38, 48}, {32, 38}};
                for (Vec2 p : at) {
                    Path sk;
                    sk.circle(p, 6);
                    sk.rect(p.x - 3, p.y + 3, 6, 4);
                    body.fill(sk, pal.stone);
                    Path eyes;
                    eyes.circle(p + Vec2{-2.2f, 0}, 1.6f);
                    eyes.circle(p + Vec2{2.2f, 0}, 1.6f);
                    body.fill(eyes, pal.soilDark);
                }
                Path eye;
                // Only the top skull, centred at (32, 38), gets lit eyes; these points must follow
                // it if the heap moves.
                eye.circle({30, 38}, 1.2f);
                eye.circle({34, 38}, 1.2f);
                glow.fill(eye, pal.accent);
                break;
            }
            case TileTheme::Frost: {
                // A snow-capped boulder.
                Path rock;
                rock.polygon({{10, 64}, {14, 44}, {26, 34}, {40, 36}, {52, 46}, {56, 64}});
                body.fill(rock, pal.stone);
                Path cap;
                // The first points trace the boulder's upper outline, and the last three come back
                // lower down as the uneven edge of the snow.
                cap.polygon({{14, 46}, {26, 34}, {40, 36}, {52, 46}, {44, 44}, {36, 48}, {26, 44}});
                body.fill(cap, pal.grassLight);
                break;
            }
            case TileTheme::Infernal: {
                // An iron brazier with a fire in it.
                Path bowl;
                bowl.polygon({{18, 36}, {46, 36}, {40, 46}, {24, 46}});
                bowl.rect(30, 46, 4, 14);
                bowl.polygon({{22, 64}, {32, 58}, {42, 64}});
                for (int k = 0; k < 3; ++k)
                    bowl.polygon(
                        {{20.0f + k * 12, 36}, {22.0f + k * 12, 30}, {24.0f + k * 12, 36}});
                body.fill(bowl, rgb(0x2a2426));
                drawFlame(glow, {32, 36}, 20, 24, pal.seed, rgb(0xff6a1a), rgb(0xffe0a0));
                break;
            }
            default: {
                // A horned obelisk of black stone with a burning rune.
                Path stone;
                stone.polygon({{22, 64}, {24, 20}, {32, 12}, {40, 20}, {42, 64}});
                // The horns mirror each other about x 32: their roots are 7 to either side, and
                // the angles -150 and -30 and the bends 60 and -60 are reflections.
                stone.add(horn({25, 22}, -150, 12, 3.0f, 60));
                stone.add(horn({39, 22}, -30, 12, 3.0f, -60));
                body.fill(stone, pal.wall);
                Path rune;
                rune.star({32, 36}, 5, 6, 2.4f, 0);
                glow.fill(rune, pal.accent);
                break;
            }
        }
    } else {
        switch (pal.theme) {
            case TileTheme::Catacombs: {
                // Cobwebs in the corner and a chain.
                Path web;
                // Four slanting threads join the top and left edges, and the four spokes drawn
                // next fan out from the corner at 10, 33, 56 and 79 degrees.
                for (int k = 0; k < 4; ++k)
                    web.stroke({{0, 4.0f + k * 7}, {4.0f + k * 7, 0}}, {0.8f});
                for (int k = 0; k < 4; ++k) {
                    float a = radians(10 + k * 23.0f);
                    web.stroke({{0, 0}, {std::cos(a) * 30, std::sin(a) * 30}}, {0.8f});
                }
                body.fill(web, rgb(0xd8d4c8, 0.8f));
                Path chain;
                for (int k = 0; k < 6; ++k) {
                    // Wide and narrow links alternate, like a chain seen from the front and from
                    // the side. They are 8 tall but 7 apart, so neighbours overlap by a pixel.
                    chain.ellipse({44, 4.0f + k * 7}, k % 2 ? 1.6f : 3.0f, 4.0f);
                    chain.ellipse({44, 4.0f + k * 7}, k % 2 ? 0.5f : 1.6f, 2.6f).asHole();
                }
                body.fill(chain, rgb(0x6a6460));
                break;
            }
            case TileTheme::Frost: {
                Path icicles;
                for (int k = 0; k < 7; ++k) {
                    // The lengths come out between 14 and 29 in a mixed order. The bases start
                    // above the tile, so the ice looks attached to whatever is overhead.
                    float x = 5.0f + k * 9, len = 14.0f + (k * 11 % 18);
                    icicles.polygon({{x - 3.5f, -1}, {x + 3.5f, -1}, {x + 0.5f, len}});
                }
                body.fill(icicles, rgb(0xb8e4ff));
                Path shine;
                for (int k = 0; k < 7; ++k)
                    shine.stroke({{5.0f + k * 9 - 1, 1}, {5.0f + k * 9, 8}}, {1.0f});
                glow.fill(shine, rgb(0xffffff, 0.8f));
                break;
            }
            case TileTheme::Infernal: {
                // Chains with hooks.
                for (int c = 0; c < 2; ++c) {
                    // n is the number of links, 7 for the left chain and 5 for the right. It is a
                    // float only because it shares the declaration with x.
                    float x = 18.0f + c * 28, n = c ? 5.0f : 7.0f;
                    Path chain;
                    for (int k = 0; k < n; ++k) {
                        chain.ellipse({x, 4.0f + k * 7}, k % 2 ? 1.6f : 3.0f, 4.0f);
                        chain.ellipse({x, 4.0f + k * 7}, k % 2 ? 0.5f : 1.6f, 2.6f).asHole();
                    }
                    // The hook continues from the last link. With 7 links it runs down from y 53
                    // to 61 and its thinning point turns back up to 55.
                    chain.stroke(
                        {{x, 4 + n * 7}, {x, 8 + n * 7}, {x + 5, 12 + n * 7}, {x + 6, 6 + n * 7}},
                        {2.2f, 2.0f, 1.6f, 0.6f});
                    body.fill(chain, rgb(0x4a4042));
                }
                break;
            }
            default: {
                // A tattered banner with the demon's sigil.
                Path banner;
                banner.polygon({{18, -1},
                                {46, -1},
                                {46, 40},
                                {40, 34},
                                {36, 44},
                                {32, 36},
                                {26, 46},
                                {24, 36},
                                {18, 42}});
                body.fill(banner, rgb(0x5a0e1a));
                Path rod;
                rod.rect(14, 0, 36, 3);
                body.fill(rod, pal.root);
                Path sigil;
                sigil.star({32, 18}, 5, 7, 3, 180);
                glow.fill(sigil, rgb(0xc8a04a));
                break;
            }
        }
    }
}

Canvas decorTile(const TilePalette& pal, TileIndex which) {
    Canvas tile(kTile, kTile);
    Canvas body(kTile, kTile);
    if (pal.theme != TileTheme::Forest && pal.theme != TileTheme::Graveyard) {
        Canvas glow(kTile, kTile);
        themedDecor(pal, which, body, glow);
        // The glow shapes are copied onto the body before the outline is drawn, so they are
        // outlined too. The same layer is used again afterwards for the bloom, which has to come
        // last to spread over the outline.
        body.draw(glow, 0, 0);
        outline(body, 1.2f, rgb(0x07080c, 0.8f));
        tile.draw(body, 0, 0);
        addGlow(tile, glow, 4, 0.9f);
        return tile;
    }
    if (which == kDecorPlants) {
        Path tufts;
        for (int k = 0; k < 9; ++k) {
            float x = 6.0f + k * 6.5f;
            // The remainder gives nine different heights from 8 to 16, and the tips lean left,
            // straight and right in turn.
            float h = 8 + (k * 7 % 9);
            tufts.polygon({{x - 2, 64}, {x + (k % 3 - 1) * 3.0f, 64 - h}, {x + 2, 64}});
        }
        body.fill(tufts, pal.grass);
        // Glowing mushrooms.
        for (int k = 0; k < 3; ++k) {
            Vec2 base{18.0f + k * 14, 64};
            // The mushrooms grow from left to right: 8, 11 and 14 high, with caps widening by a
            // pixel of radius each time.
            float h = 8.0f + k * 3;
            Path stem;
            stem.capsule(base, base - Vec2{0, h}, 1.6f, 1.3f);
            body.fill(stem, rgb(0xcfc6d8));
            Path cap;
            cap.ellipse(base - Vec2{0, h}, 5.0f + k, 3.0f, 0);
            body.fill(cap, pal.accent);
        }
    } else if (which == kDecorLandmark) {
        if (pal.theme == TileTheme::Graveyard) {
            Path stone;
            stone.moveTo({16, 64})
                .lineTo({16, 30})
                .cubicTo({16, 14}, {48, 14}, {48, 30})
                .lineTo({48, 64});
            body.fill(stone, pal.stone);
            Path cross;
            cross.rect(30, 26, 4, 22);
            cross.rect(24, 32, 16, 4);
            // Atop keeps the cross inside the headstone, and the darker tone of the same stone
            // makes it look carved.
            body.fill(cross, scaled(pal.stone, 0.6f), Blend::Atop);
        } else {
            // A dead stump with a twisted branch.
            Path stump;
            stump.polygon({{14, 64}, {20, 34}, {26, 30}, {34, 32}, {42, 30}, {46, 36}, {50, 64}});
            stump.stroke({{40, 40}, {50, 28}, {56, 26}}, {5.0f, 3.0f, 1.2f});
            body.fill(stump, rgb(0x2a2026));
            Path rings;
            rings.ellipse({32, 32}, 9, 2.5f, 0);
            body.fill(rings, rgb(0x4a3a40), Blend::Atop);
        }
    } else {
        // Roots and vines hanging from a ceiling or a platform above.
        Path vines;
        for (int k = 0; k < 5; ++k) {
            float x = 8.0f + k * 12;
            // Vine lengths run from 24 to 43 in a mixed order. Each one starts 2 pixels above the
            // tile, so its cut end stays out of view.
            float len = 24.0f + (k * 13 % 20);
            vines.stroke({{x, -2}, {x + 3, len * 0.4f}, {x - 2, len * 0.75f}, {x + 1, len}},
                         {3.0f, 2.4f, 1.6f, 0.6f});
        }
        body.fill(vines, pal.grass);
        Path leaves;
        for (int k = 0; k < 5; ++k)
            leaves.ellipse({9.0f + k * 12, 18.0f + (k % 3) * 6}, 3, 1.6f, 30);
        body.fill(leaves, pal.grassLight);
    }
    outline(body, 1.2f, rgb(0x07080c, 0.8f));
    tile.draw(body, 0, 0);
    return tile;
}

// The braces list top, left, right, bottom and slope, in the order of Shape's fields. The index
// also serves as the variant, which gives each ground tile its own stones.
Canvas drawTile(const TilePalette& pal, int index) {
    switch (index) {
        case kGroundTop:
            return groundTile(pal, {true, false, false, false, 0}, index);
        case kGroundFill:
            return groundTile(pal, {false, false, false, false, 0}, index);
        case kEdgeLeft:
            return groundTile(pal, {false, true, false, false, 0}, index);
        case kEdgeRight:
            return groundTile(pal, {false, false, true, false, 0}, index);
        case kCornerTopLeft:
            return groundTile(pal, {true, true, false, false, 0}, index);
        case kCornerTopRight:
            return groundTile(pal, {true, false, true, false, 0}, index);
        case kCornerBottomLeft:
            return groundTile(pal, {false, true, false, true, 0}, index);
        case kCornerBottomRight:
            return groundTile(pal, {false, false, true, true, 0}, index);
        case kGroundBottom:
            return groundTile(pal, {false, false, false, true, 0}, index);
        case kSlopeUp:
            // top stays false for both slopes, as a slope alone is enough for solidPath and
            // groundTile to shape and grass the surface.
            return groundTile(pal, {false, false, false, false, 1}, index);
        case kSlopeDown:
            return groundTile(pal, {false, false, false, false, -1}, index);
        case kWall:
            return wallTile(pal);
        case kPlatform:
            return platformTile(pal);
        // Meant for the three decorations; an index without a case above ends up here as well.
        default:
            return decorTile(pal, static_cast<TileIndex>(index));
    }
}

Recipe tileSet(const std::string& name, TilePalette (*palette)()) {
    // Stores the palette function and calls it when the recipe runs, so registering a set draws
    // nothing. The pointer is captured by value because the lambda outlives this call.
    return {"tiles", name, [palette] {
                TilePalette pal = palette();
                Artwork art;
                art.pivotX = kTile / 2;
                art.pivotY = kTile / 2;
                // Frames are added in enum order, which makes the frame number equal to the
                // TileIndex.
                for (int i = 0; i < kTileCount; ++i)
                    art.frames.push_back(drawTile(pal, i));
                return art;
            }};
}

}  // namespace

void addTileRecipes(std::vector<Recipe>& out) {
    out.push_back(tileSet("world1", forestPalette));
    out.push_back(tileSet("world2", graveyardPalette));
    out.push_back(tileSet("world3", catacombsPalette));
    out.push_back(tileSet("world4", frostPalette));
    out.push_back(tileSet("world5", infernalPalette));
    out.push_back(tileSet("world6", thronePalette));
}

}  // namespace artgen
