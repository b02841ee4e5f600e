// Tile sets for the level maps: 64x64 tiles of ground, edges, slopes, walls, platforms and
// decorations. Every texture repeats every 64 pixels, so any two tiles meet without a seam.
#include <cmath>
#include <functional>

#include "artgen/noise.h"
#include "artgen/passes.h"
#include "artgen/recipe.h"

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
    kTileCount
};

struct TilePalette {
    Rgba soil, soilDark, stone, grass, grassLight, root, wall, wallMortar, accent;
    uint32_t seed;
    bool graveyard;
};

TilePalette forestPalette() {
    return {rgb(0x2b2333), rgb(0x1a1520), rgb(0x403d52), rgb(0x2c6b5c), rgb(0x57b394),
            rgb(0x171219), rgb(0x3a3a4c), rgb(0x23222e), rgb(0x9b7bff), 11,
            false};
}

TilePalette graveyardPalette() {
    return {rgb(0x2c2a2e), rgb(0x19181b), rgb(0x4a4a52), rgb(0x56633c), rgb(0x9aa86a),
            rgb(0x141215), rgb(0x4b4b55), rgb(0x2a2a31), rgb(0x7fd0ff), 23,
            true};
}

constexpr float kTwoPi = 2 * kPi;

// Height of the ground's top surface within a tile, periodic over one tile.
float surfaceY(float x) {
    return 7 + 1.6f * std::sin(kTwoPi * x / kTile) + 0.9f * std::sin(kTwoPi * 3 * x / kTile + 1.3f);
}
// Inset of an exposed side or bottom, periodic over one tile.
float sideInset(float t) {
    return 6 + 1.4f * std::sin(kTwoPi * t / kTile + 0.7f) + 0.8f * std::sin(kTwoPi * 2 * t / kTile);
}

struct Shape {
    bool top = false, left = false, right = false, bottom = false;
    int slope = 0;  // +1 rises to the right, -1 falls
};

Path solidPath(const Shape& s) {
    std::vector<Vec2> pts;
    const int n = 16;
    auto topAt = [&](float x) {
        if (s.slope > 0)
            return kTile + 6 - x + (surfaceY(x) - 7) * 0.5f;
        if (s.slope < 0)
            return 6 + x + (surfaceY(x) - 7) * 0.5f;
        return s.top ? surfaceY(x) : -1.0f;
    };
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
    Canvas t(kTile, kTile);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            float n = fbm(x / 16.0f, y / 16.0f, 3, pal.seed, 4, 4);
            float streak = fbm(x / 32.0f, y / 6.0f, 2, pal.seed + 7, 2, 0);
            Rgba c = mix(pal.soilDark, pal.soil, clamp01(0.3f + n * 0.9f));
            c = mix(c, pal.soilDark, clamp01(streak - 0.55f) * 1.5f);
            t.at(x, y) = premultiply(c);
        }
    Rng rng(pal.seed * 31 + variant);
    for (int k = 0; k < 4; ++k) {
        Vec2 p{rng.uniform(10, 54), rng.uniform(18, 54)};
        float r = rng.uniform(2.5f, 5.5f);
        Path stone;
        stone.ellipse(p, r * 1.4f, r, rng.uniform(-20, 20));
        t.fill(stone, pal.stone);
        Path lit;
        lit.ellipse(p - Vec2{r * 0.3f, r * 0.4f}, r * 0.8f, r * 0.45f, 0);
        t.fill(lit, withAlpha(mix(pal.stone, rgb(0xffffff), 0.2f), 0.8f));
    }
    // A root or two crossing the soil.
    for (int k = 0; k < 2; ++k) {
        float y = rng.uniform(24, 56);
        Path root;
        root.stroke({{rng.uniform(8, 20), y},
                     {32, y + rng.uniform(-6, 6)},
                     {rng.uniform(44, 56), y + rng.uniform(-4, 8)}},
                    {2.2f, 1.6f, 0.8f});
        t.fill(root, pal.root);
    }
    return t;
}

void grassAlong(Canvas& c, const TilePalette& pal, const std::function<float(float)>& topAt,
                float x0, float x1, uint32_t seed) {
    std::vector<Vec2> line;
    for (float x = x0; x <= x1 + 0.01f; x += 2)
        line.push_back({x, topAt(x)});
    Path band;
    band.stroke(line, {7.0f});
    c.fill(band, pal.grass);
    Path light;
    std::vector<Vec2> upper;
    for (auto p : line)
        upper.push_back(p - Vec2{0, 1.8f});
    light.stroke(upper, {2.2f});
    c.fill(light, pal.grassLight);
    // Blades, fixed by position so neighbouring tiles agree at the border.
    Path blades;
    for (float x = x0 + 2; x < x1 - 1; x += 3.0f) {
        float h = 3 + 5 * hashUnit(static_cast<int>(x), 0, seed);
        float lean = (hashUnit(static_cast<int>(x), 1, seed) - 0.5f) * 4;
        float y = topAt(x);
        blades.polygon({{x - 1.3f, y}, {x + lean, y - h}, {x + 1.3f, y}});
    }
    c.fill(blades, pal.grass);
}

Canvas groundTile(const TilePalette& pal, const Shape& s, int variant) {
    Canvas tile(kTile, kTile);
    Canvas mask(kTile, kTile);
    mask.fill(solidPath(s), rgb(0xffffff));
    Canvas tex = soilTexture(pal, variant);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            float a = mask.at(x, y).a;
            Pixel p = tex.at(x, y);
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
        for (int k = 0; k < 3; ++k) {
            float x = 14.0f + k * 17;
            float y = kTile - sideInset(x) - 1;
            roots.stroke({{x, y}, {x + 2, y + 4}, {x - 1, y + 6}}, {2.0f, 1.2f, 0.5f});
        }
        tile.fill(roots, pal.root);
    }
    auto topAt = [&](float x) {
        if (s.slope > 0)
            return kTile + 6 - x + (surfaceY(x) - 7) * 0.5f;
        if (s.slope < 0)
            return 6 + x + (surfaceY(x) - 7) * 0.5f;
        return surfaceY(x);
    };
    if (s.top || s.slope != 0) {
        float x0 = s.left ? sideInset(0) + 1 : -2,
              x1 = s.right ? kTile - sideInset(0) - 1 : kTile + 2;
        if (s.slope > 0)
            x0 = 4;
        if (s.slope < 0)
            x1 = kTile - 4;
        grassAlong(tile, pal, topAt, x0, x1, pal.seed);
    }
    return tile;
}

Canvas wallTile(const TilePalette& pal) {
    Canvas tile(kTile, kTile);
    Path all;
    all.rect(0, 0, kTile, kTile);
    tile.fill(all, pal.wallMortar);
    // Two courses of bricks per tile, offset by half a brick.
    Rng rng(pal.seed + 5);
    for (int row = 0; row < 4; ++row) {
        float y = row * 16.0f;
        float offset = (row % 2) * 16.0f;
        for (int k = -1; k < 2; ++k) {
            float x = offset + k * 32.0f;
            Path brick;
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
            float n = fbm(x / 8.0f, y / 8.0f, 2, pal.seed + 9, 8, 8);
            Pixel& p = tile.at(x, y);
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
    plank.rect(-1, 2, kTile + 2, 12);
    tile.fill(plank, pal.graveyard ? rgb(0x4a4a55) : rgb(0x4a3426));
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

Canvas decorTile(const TilePalette& pal, TileIndex which) {
    Canvas tile(kTile, kTile);
    Canvas body(kTile, kTile);
    if (which == kDecorPlants) {
        Path tufts;
        for (int k = 0; k < 9; ++k) {
            float x = 6.0f + k * 6.5f;
            float h = 8 + (k * 7 % 9);
            tufts.polygon({{x - 2, 64}, {x + (k % 3 - 1) * 3.0f, 64 - h}, {x + 2, 64}});
        }
        body.fill(tufts, pal.grass);
        // Glowing mushrooms.
        for (int k = 0; k < 3; ++k) {
            Vec2 base{18.0f + k * 14, 64};
            float h = 8.0f + k * 3;
            Path stem;
            stem.capsule(base, base - Vec2{0, h}, 1.6f, 1.3f);
            body.fill(stem, rgb(0xcfc6d8));
            Path cap;
            cap.ellipse(base - Vec2{0, h}, 5.0f + k, 3.0f, 0);
            body.fill(cap, pal.accent);
        }
    } else if (which == kDecorLandmark) {
        if (pal.graveyard) {
            Path stone;
            stone.moveTo({16, 64})
                .lineTo({16, 30})
                .cubicTo({16, 14}, {48, 14}, {48, 30})
                .lineTo({48, 64});
            body.fill(stone, pal.stone);
            Path cross;
            cross.rect(30, 26, 4, 22);
            cross.rect(24, 32, 16, 4);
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
            return groundTile(pal, {false, false, false, false, 1}, index);
        case kSlopeDown:
            return groundTile(pal, {false, false, false, false, -1}, index);
        case kWall:
            return wallTile(pal);
        case kPlatform:
            return platformTile(pal);
        default:
            return decorTile(pal, static_cast<TileIndex>(index));
    }
}

Recipe tileSet(const std::string& name, TilePalette (*palette)()) {
    return {"tiles", name, [palette] {
                TilePalette pal = palette();
                Artwork art;
                art.pivotX = kTile / 2;
                art.pivotY = kTile / 2;
                for (int i = 0; i < kTileCount; ++i)
                    art.frames.push_back(drawTile(pal, i));
                return art;
            }};
}

}  // namespace

void addTileRecipes(std::vector<Recipe>& out) {
    out.push_back(tileSet("world1", forestPalette));
    out.push_back(tileSet("world2", graveyardPalette));
}

}  // namespace artgen
