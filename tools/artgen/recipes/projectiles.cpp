// Shots of the enemies and bosses, all flying to the right (the game turns them): the archer's
// arrow, the monk's fireball, the boss's axes, frost shards, meteors and the harpy's dark orb.
#include <cmath>

#include "artgen/noise.h"
#include "artgen/passes.h"
#include "artgen/recipe.h"
#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// Paints six projectiles as short loops, each draw function deriving its motion from the frame
// number alone. Shapes go onto temporary canvases the size of the frame, split into solid and
// glowing layers, which are then stacked on the target. The arrow, axe and frost shard share
// finish for that last step, while the fireball, meteor and dark orb order their own layers. shot
// wraps a draw function as a recipe.
const Rgba kOutline = rgb(0x07080c);

// Glowing parts go on a layer of their own and get a bloom; solid parts an outline.
void finish(Canvas& c, Canvas& body, Canvas& glow, float bloom) {
    // Merging the glow first makes the outline run round the combined shape. The bloom comes last
    // so that it spills over the outline.
    body.draw(glow, 0, 0);
    outline(body, 1.5f, kOutline);
    c.draw(body, 0, 0);
    addGlow(c, glow, 6, bloom);
}

void drawArrow(Canvas& c, int frame) {
    Canvas body(c.width(), c.height()), glow(c.width(), c.height());
    float y = c.height() / 2.0f;
    // A trail of sickly light behind it.
    Path trail;
    trail.capsule({4, y}, {40, y}, 0.4f, 2.6f);
    // The trail's brightness is all that changes between the two frames: its front end has alpha
    // 0.5, then 0.7.
    glow.fill(trail,
              Paint::linear({4, y}, {40, y},
                            {{0, rgb(0xb8ff6a, 0)}, {1, rgb(0xb8ff6a, 0.5f + 0.2f * frame)}}));
    Path shaft;
    shaft.rect(14, y - 1.3f, 36, 2.6f);
    body.fill(shaft, rgb(0x7a6248));
    Path fletch;
    fletch.polygon({{14, y}, {22, y - 5}, {28, y - 5}, {22, y}});
    fletch.polygon({{14, y}, {22, y + 5}, {28, y + 5}, {22, y}});
    body.fill(fletch, rgb(0x4a5e44));
    Path head;
    // The notch at x 50 meets the end of the shaft, which starts at 14 and is 36 long.
    head.polygon({{48, y - 4.5f}, {60, y}, {48, y + 4.5f}, {50, y}});
    glow.fill(head, rgb(0xd8ffa0));
    finish(c, body, glow, 0.8f);
}

void drawFireball(Canvas& c, int frame) {
    // Sits 30 from the right edge, so a 96 wide frame leaves 66 on the left for the flames.
    Vec2 centre{c.width() - 30.0f, c.height() / 2.0f};
    Canvas glow(c.width(), c.height());
    // Flames licking back along the flight.
    TransformScope scope(glow);
    glow.concat(Affine::translation(centre.x, centre.y)
                    .compose(Affine::rotation(-90))
                    .compose(Affine::translation(-centre.x, -centre.y)));
    // Coordinates here are before the turn: 6 down becomes 6 ahead of the centre, which tucks the
    // flame's root under the ball of radius 15.
    drawFlame(glow, centre + Vec2{0, 6}, 34, 62, frame * 1.6f, rgb(0xff5a14), rgb(0xffd27a), 0.9f);
    // Back to plain coordinates, or the ball's off-centre highlight would be turned with the
    // flame.
    glow.setTransform({});
    Path ball;
    ball.circle(centre, 15);
    glow.fill(ball,
              Paint::radial(centre + Vec2{3, -2}, 15,
                            {{0, rgb(0xffffff)}, {0.45f, rgb(0xfff0b0)}, {1, rgb(0xff7a22)}}));
    softLight(c, centre, 30, rgb(0xff6a1a, 0.45f), Blend::Normal);
    c.draw(glow, 0, 0);
    addGlow(c, glow, 8, 0.9f);
}

void drawAxe(Canvas& c, int frame) {
    Vec2 centre{c.width() / 2.0f, c.height() / 2.0f};
    Canvas body(c.width(), c.height()), glow(c.width(), c.height());
    // Eight frames of 45 degrees make one full turn, so the loop closes without a jump.
    float spin = frame * 45.0f;
    // A motion blur ring of the spin.
    Path blurRing;
    // Drawn before any rotation is set, so spin is added to the angles by hand.
    blurRing.arcBand(centre, 22, 30, spin + 120, spin + 300);
    glow.fill(blurRing, rgb(0xffb0a0, 0.18f));
    TransformScope scope(body);
    // From here the axe is drawn around the origin, with the haft running from -26 to 26, so it
    // spins about its middle.
    body.concat(Affine::translation(centre.x, centre.y).compose(Affine::rotation(spin)));
    Path haft;
    haft.roundRect(-3, -26, 6, 52, 3);
    body.fill(haft, rgb(0x4a3424));
    Path blade;
    blade.moveTo({0, -24}).cubicTo({16, -30}, {26, -18}, {24, -2});
    blade.quadTo({14, -8}, {2, -8});
    blade.lineTo({0, -24});
    blade.moveTo({0, -24}).cubicTo({-14, -28}, {-20, -18}, {-18, -8});
    blade.quadTo({-10, -12}, {-2, -10});
    body.fill(blade, rgb(0x9aa0aa));
    Path edge;
    // Repeats the control points of the blade's first curve; change both together or the lit edge
    // drifts off the steel.
    edge.stroke(sampleCubic({0, -24}, {16, -30}, {26, -18}, {24, -2}, 10), {2.0f});
    // The edge lives on the other layer and needs the same transform to line up with the blade.
    glow.setTransform(body.transform());
    glow.fill(edge, rgb(0xff6a5a));
    // finish draws one layer into the other, so both return to plain coordinates first.
    body.setTransform({});
    glow.setTransform({});
    finish(c, body, glow, 0.8f);
}

void drawFrostShard(Canvas& c, int frame) {
    float y = c.height() / 2.0f;
    Canvas body(c.width(), c.height()), glow(c.width(), c.height());
    Path mist;
    mist.capsule({2, y}, {34, y}, 0.5f, 6.0f);
    glow.fill(mist,
              Paint::linear({2, y}, {34, y}, {{0, rgb(0xaee8ff, 0)}, {1, rgb(0xaee8ff, 0.55f)}}));
    Path shard;
    shard.polygon({{18, y}, {30, y - 7}, {58, y - 1}, {62, y}, {58, y + 1.5f}, {30, y + 6}});
    body.fill(shard, Paint::linear({18, 0}, {62, 0}, {{0, rgb(0x6ab8e8)}, {1, rgb(0xe8fbff)}}));
    Path facet;
    facet.polygon({{30, y - 7}, {58, y - 1}, {34, y}});
    // Atop limits the highlight to pixels the shard has already covered.
    body.fill(facet, rgb(0xffffff, 0.55f), Blend::Atop);
    Path shards;
    shards.polygon({{12, y - 8}, {20, y - 10}, {16, y - 6}});
    shards.polygon({{8, y + 6}, {16, y + 9}, {12, y + 5}});
    body.fill(shards, rgb(0xc8f0ff, 0.8f));
    // The two frames differ by this glint alone, which makes the ice twinkle.
    if (frame == 1) {
        Path glint;
        glint.star({50, y - 2}, 4, 6, 1.2f, 0);
        glow.fill(glint, rgb(0xffffff));
    }
    finish(c, body, glow, 0.7f);
}

void drawMeteor(Canvas& c, int frame) {
    // Falling down and to the right; the fire trails up and back.
    Vec2 centre{c.width() * 0.62f, c.height() * 0.64f};
    Canvas glow(c.width(), c.height()), body(c.width(), c.height());
    TransformScope scope(glow);
    glow.concat(Affine::translation(centre.x, centre.y)
                    .compose(Affine::rotation(-45))
                    .compose(Affine::translation(-centre.x, -centre.y)));
    drawFlame(glow, centre + Vec2{0, 10}, 54, 100, frame * 1.5f, rgb(0xff4a10), rgb(0xffd070),
              0.9f);
    glow.setTransform({});
    // Reseeding per frame gives the same nine radii, between 16 and 24, so the rock keeps its
    // shape and only turns, 12 degrees a frame. Seeding once across frames would make it wobble.
    Rng rng(8);
    Path rock;
    std::vector<Vec2> pts;
    for (int k = 0; k < 9; ++k) {
        float a = radians(k * 40.0f + frame * 12);
        float r = 20 + rng.uniform(-4, 4);
        pts.push_back(centre + Vec2{std::cos(a), std::sin(a)} * r);
    }
    rock.polygon(pts);
    body.fill(rock, rgb(0x2a1c1a));
    // Glowing cracks on the rock.
    Path cracks;
    cracks.stroke({centre + Vec2{-10, -6}, centre + Vec2{0, 0}, centre + Vec2{6, -10}}, {2.2f});
    cracks.stroke({centre + Vec2{0, 0}, centre + Vec2{4, 12}}, {2.0f});
    // The cracks get a layer of their own so that they can bloom separately, after the rock has
    // covered the flames.
    Canvas hot(c.width(), c.height());
    hot.fill(cracks, rgb(0xffb040));
    body.draw(hot, 0, 0);
    outline(body, 1.8f, kOutline);
    // Order matters: halo, flames and their bloom lie behind the rock, and the crack light goes on
    // top.
    softLight(c, centre, 50, rgb(0xff6a1a, 0.4f), Blend::Normal);
    c.draw(glow, 0, 0);
    addGlow(c, glow, 10, 0.8f);
    c.draw(body, 0, 0);
    addGlow(c, hot, 4, 0.8f);
}

void drawDarkOrb(Canvas& c, int frame) {
    Vec2 centre{c.width() / 2.0f + 4, c.height() / 2.0f};
    Canvas glow(c.width(), c.height());
    Path tail;
    tail.capsule(centre - Vec2{24, 0}, centre, 1.0f, 9.0f);
    glow.fill(tail, Paint::linear(centre - Vec2{24, 0}, centre,
                                  {{0, rgb(0xb46aff, 0)}, {1, rgb(0xb46aff, 0.6f)}}));
    Path ring;
    // A quarter turn per frame brings the 220 degree arc back to its start after four frames.
    ring.arcBand(centre, 12, 15, frame * 90.0f, frame * 90.0f + 220);
    glow.fill(ring, rgb(0xf0dcff, 0.8f));
    Path ball;
    ball.circle(centre, 11);
    glow.fill(ball, Paint::radial(centre, 11,
                                  {{0, rgb(0x1a0630)}, {0.6f, rgb(0x4a1a8a)}, {1, rgb(0xb46aff)}}));
    // The orb is painted entirely on the glow layer, so it skips finish and gets no outline.
    c.draw(glow, 0, 0);
    addGlow(c, glow, 6, 0.9f);
}

Recipe shot(const std::string& name, int w, int h, int n, void (*draw)(Canvas&, int)) {
    // Captures by value because the parameters are gone by the time the recipe runs. The halved
    // width and height pass the frame's middle to drawFrames.
    return {"projectiles", name, [=] { return drawFrames(w, h, n, w / 2, h / 2, draw); }};
}

}  // namespace

// Frame counts are tied to the angle steps above: the axe needs its 8 and the dark orb its 4 to
// complete a turn.
void addProjectileRecipes(std::vector<Recipe>& out) {
    out.push_back(shot("arrow", 64, 32, 2, drawArrow));
    out.push_back(shot("fireball", 96, 64, 4, drawFireball));
    out.push_back(shot("axe", 64, 64, 8, drawAxe));
    out.push_back(shot("frost_shard", 64, 32, 2, drawFrostShard));
    out.push_back(shot("meteor", 128, 128, 4, drawMeteor));
    out.push_back(shot("dark_orb", 48, 48, 4, drawDarkOrb));
}

}  // namespace artgen
