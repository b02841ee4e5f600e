// The walking trap: a spiked iron furnace on two clawed, backward-kneed iron legs that stomps
// back and forth. It cannot be hurt, so it only idles and walks.
#include <cmath>

#include "artgen/noise.h"
#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

const Rgba kIron = rgb(0x3e3a3a);
const Rgba kIronBack = rgb(0x262324);
const Rgba kIronLight = rgb(0x6e6660);
const Rgba kRust = rgb(0x7a4a2e);
const Rgba kSpike = rgb(0xb8b4ae);
const Rgba kFire = rgb(0xff7a22);
const Rgba kFireCore = rgb(0xffe6a0);

// Only the trunk, head and leg sizes are set here, as the painters below draw no arms; whatever is
// not set keeps the Rig default.
Rig trapRig() {
    Rig r;
    r.torso = 16;
    r.headRadius = 4;
    r.thigh = 26;
    r.shin = 28;
    r.foot = 13;
    r.footThickness = 3;
    r.hipSpread = 6;
    return r;
}

// Body, glow and smoke all measure from this point, so they stay together as the hip moves. It
// lies about 18 from the hip, well inside the furnace's radius of 26.
Vec2 bodyCentre(const Joints& j) {
    return j.hip + Vec2{2, -18};
}

void drawLeg(Canvas& c, Vec2 hip, Vec2 knee, Vec2 ankle, Vec2 toe, Rgba tone) {
    limb(c, hip, knee, 5.5f, 4.5f, tone);
    limb(c, knee, ankle, 3.5f, 3.0f, tone);
    // A piston along the shin.
    Vec2 d = normalized(ankle - knee), n = perpendicular(d);
    // The piston runs beside the shin for 80% of its length in a lighter tone. The knee joint is
    // filled afterwards and covers its upper end.
    limb(c, knee + n * 4, lerp(knee, ankle, 0.8f) + n * 4, 1.8f, 1.8f, scaled(tone, 1.3f));
    Path joint;
    joint.circle(knee, 5.5f);
    joint.circle(ankle, 3.8f);
    c.fill(joint, tone);
    // Three iron claws.
    Path claws;
    // The claws follow the foot's direction, but the small added offsets point straight down the
    // canvas, so the tips press toward the ground.
    Vec2 f = normalized(toe - ankle);
    claws.capsule(ankle, toe, 3.0f, 1.6f);
    claws.capsule(ankle, ankle + f * 8 + Vec2{0, 3}, 2.4f, 1.2f);
    claws.capsule(ankle, ankle - f * 7 + Vec2{0, 2}, 2.4f, 1.2f);
    claws.capsule(toe, toe + f * 3 + Vec2{0, 3}, 1.4f, 0.4f);
    c.fill(claws, tone);
}

void drawBody(Canvas& c, const Joints& j, const CharacterFrame& f) {
    // The far leg is painted before the furnace and the near one after it, so the body stands
    // between them.
    drawLeg(c, j.backHip + Vec2{0, -4}, j.backKnee, j.backAnkle, j.backToe, kIronBack);
    Vec2 centre = bodyCentre(j);
    float spin = f.t * 45;
    // Spikes all round, then the round furnace body.
    Path spikes;
    for (int k = 0; k < 12; ++k) {
        // Twelve spikes 30 degrees apart make a full ring. The spin is added only here, so the
        // ring turns while plates and rivets stay still.
        float a = radians(spin + k * 30.0f);
        Vec2 d{std::cos(a), std::sin(a)};
        Vec2 n = perpendicular(d);
        // The bases lie at 22, under the body circle of 26, so no gap shows and 12 of each spike
        // sticks out.
        spikes.polygon({centre + d * 22 + n * 5, centre + d * 38, centre + d * 22 - n * 5});
    }
    c.fill(spikes, kSpike);
    Path body;
    body.circle(centre, 26);
    c.fill(body, kIron);
    Path plates;
    plates.arcBand(centre, 20, 26, 200, 340);
    c.fill(plates, kIronLight, Blend::Atop);
    Path rust;
    rust.circle(centre + Vec2{-12, 10}, 6);
    rust.circle(centre + Vec2{10, 14}, 4);
    c.fill(rust, withAlpha(kRust, 0.8f), Blend::Atop);
    Path band;
    band.arcBand(centre, 16, 19, 0, 360);
    c.fill(band, kIronBack, Blend::Atop);
    Path rivets;
    for (int k = 0; k < 8; ++k) {
        float a = radians(k * 45.0f + 22);
        rivets.circle(centre + Vec2{std::cos(a), std::sin(a)} * 22.5f, 1.5f);
    }
    c.fill(rivets, kIronLight);
    // A chimney on top and the furnace grille facing forward.
    Path chimney;
    // The stack reaches down to 22 above the centre, just inside the body's edge, which joins the
    // two without a gap.
    chimney.rect(centre.x - 12, centre.y - 36, 8, 14);
    chimney.rect(centre.x - 14, centre.y - 38, 12, 4);
    c.fill(chimney, kIron);
    Path grille;
    grille.roundRect(centre.x + 2, centre.y - 8, 18, 16, 4);
    c.fill(grille, rgb(0x140c0a));
    drawLeg(c, j.hip + Vec2{0, -4}, j.frontKnee, j.frontAnkle, j.frontToe, kIron);
}

void drawGlow(Canvas& c, const Joints& j, const CharacterFrame& f) {
    Vec2 centre = bodyCentre(j);
    // These frames set eyes between -1 and 1, so the pulse runs from 0.5 to 1.0 and the fire never
    // goes out.
    float pulse = 0.75f + 0.25f * f.eyes;
    Path fire;
    // Inset by 2 on every side of the grille in drawBody, which leaves a dark frame around the
    // fire. Change both together.
    fire.roundRect(centre.x + 4, centre.y - 6, 14, 12, 3);
    c.fill(fire, Paint::linear({0, centre.y - 6}, {0, centre.y + 6},
                               {{0, withAlpha(kFire, pulse)}, {1, withAlpha(kFireCore, pulse)}}));
    Path bars;
    // The bars must follow the fire so that they cut across it. They overshoot it by 1 at top and
    // bottom.
    for (int k = 0; k < 3; ++k)
        bars.rect(centre.x + 7 + k * 4.0f, centre.y - 7, 1.6f, 14);
    c.fill(bars, rgb(0x140c0a));
    // Two eye-lamps above the grille.
    Path eyes;
    eyes.circle(centre + Vec2{8, -14}, 2.6f);
    eyes.circle(centre + Vec2{17, -12}, 2.2f);
    c.fill(eyes, withAlpha(kFireCore, pulse));
}

void drawFront(Canvas& c, const Joints& j, const CharacterFrame& f) {
    // Smoke puffing from the chimney.
    Vec2 top = bodyCentre(j) + Vec2{-8, -40};
    // The fixed seed gives each puff the same sideways shift in every frame, so the smoke does not
    // jitter.
    Rng rng(3);
    for (int k = 0; k < 3; ++k) {
        // The puffs are a third of a cycle apart; at f.t = 0.5 their ages are 0.5, 0.83 and 0.17.
        // Each grows from 5 to 13 and fades toward nothing by age 1, which hides its jump back to
        // the chimney.
        float age = std::fmod(f.t + k / 3.0f, 1.0f);
        Vec2 p = top + Vec2{-10 * age + rng.uniform(-2, 2), -26 * age};
        softLight(c, p, 5 + 8 * age, rgb(0x8a8080, 0.55f * (1 - age)), Blend::Normal);
    }
}

Character trap() {
    Character ch;
    ch.rig = trapRig();
    ch.style.rim = rgb(0xffb874, 0.85f);
    ch.style.fill = rgb(0x7a8aff, 0.25f);
    ch.style.glowStrength = 1.8f;
    ch.body = drawBody;
    ch.glow = drawGlow;
    ch.front = drawFront;
    return ch;
}

Pose stance() {
    Pose p;
    // Backward knees, like a bird's.
    p.frontLeg = {-18, -55, -10};
    p.backLeg = {-30, -50, -10};
    return p;
}

std::vector<CharacterFrame> idle() {
    std::vector<CharacterFrame> out;
    for (int i = 0; i < 4; ++i) {
        float t = 2 * kPi * i / 4;
        CharacterFrame f = frameOf(stance());
        // Both shins flex together by up to 4, so the body settles and rises on planted feet.
        f.pose.frontLeg.lower -= 4 * std::sin(t);
        f.pose.backLeg.lower -= 4 * std::sin(t);
        f.eyes = std::sin(t);
        out.push_back(f);
    }
    return numbered(out);
}

std::vector<CharacterFrame> walk() {
    // Heavy stomps: each leg lifts high, swings and plants; the body dips on every step.
    std::vector<CharacterFrame> out;
    for (int i = 0; i < 8; ++i) {
        float t = 2 * kPi * i / 8;
        CharacterFrame f = frameOf(stance());
        // The leg lifts only while the cosine is positive, as it swings forward. Phase 0 gives
        // -22, -92, -30 at full lift, and a quarter turn later 2, -52, -10 as it plants.
        auto leg = [&](float ph) {
            float lift = std::max(0.0f, std::cos(ph));
            return LimbPose{-22 + 24 * std::sin(ph), -52 - 40 * lift, -10 - 20 * lift};
        };
        f.pose.frontLeg = leg(t);
        f.pose.backLeg = leg(t + kPi);
        // The doubled angle makes the fire flare twice per cycle, once for each leg.
        f.eyes = std::sin(2 * t);
        out.push_back(f);
    }
    return numbered(out);
}

}  // namespace

// The pose builders and the trap function are passed uncalled, so registering does no drawing
// here.
void addWalkingTrapRecipes(std::vector<Recipe>& out) {
    out.push_back(characterSheet("enemies", "walking_trap_idle", trap, idle));
    out.push_back(characterSheet("enemies", "walking_trap_walk", trap, walk));
}

}  // namespace artgen
