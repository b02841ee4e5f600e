// The shaman: a hunched, masked summoner in furs with an antlered skull staff. It strikes with
// the staff, blasts the hero away with a push of violet force and calls up creatures from a
// circle on the ground.
#include <cmath>

#include "artgen/noise.h"
#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

const Rgba kSkin = rgb(0x3a4458);
// The Back tones are for limbs on the far side, which are drawn first and partly covered by the
// cloak.
const Rgba kSkinBack = rgb(0x252c3a);
const Rgba kFur = rgb(0x3e2c22);
const Rgba kFurBack = rgb(0x281c16);
// Also colours the staff's skull and the necklace, so that all the bone matches.
const Rgba kMask = rgb(0xb8ae94);
const Rgba kAntler = rgb(0x6a5a48);
const Rgba kWood = rgb(0x4a3424);
const Rgba kMagic = rgb(0xb070ff);
const Rgba kMagicCore = rgb(0xeedcff);

// Stored in a frame's prop to pick its effect. cast sets kPush, read by drawFront; summon sets
// kSummon, read by both drawBehind and drawFront.
enum ShamanProp { kPlain = 0, kPush = 1, kSummon = 2 };

Rig shamanRig() {
    Rig r;
    r.torso = 27;
    r.headRadius = 10.5f;
    r.upperArm = 16;
    r.forearm = 15;
    r.thigh = 22;
    r.shin = 22;
    r.foot = 10;
    return r;
}

// drawStaff and drawGlow both measure from this point, which keeps the violet light on the skull
// at any staff angle. Weapon angles start from down and turn towards +x, so 172 is almost straight
// up.
Vec2 staffTop(const Joints& j) {
    return j.backHand + directionFromDown(j.weapon) * 40;
}

void drawStaff(Canvas& c, const Joints& j) {
    Vec2 d = directionFromDown(j.weapon);  // up the staff, towards the skull
    Vec2 bottom = j.backHand - d * 34, top = staffTop(j);
    Path pole;
    pole.stroke({bottom, j.backHand, top}, {2.6f, 3.0f, 3.2f});
    c.fill(pole, kWood);
    // A horned skull lashed to the top.
    Path skull;
    skull.circle(top + d * 5, 6.5f);
    // The jaw block is laid out along the screen axes, so it stays upright while the cranium above
    // follows the staff's direction.
    skull.roundRect(top.x - 3, top.y + 2, 6, 6, 1.5f);
    c.fill(skull, kMask);
    // With the weapon at 172 this is 90 - 172 = -82, nearly up. The two horns leave 40 degrees to
    // either side, at -122 and -42, with opposite curls to mirror each other.
    float up = screenAngle(j.weapon);
    c.fill(horn(top + d * 8 + perpendicular(d) * 3, up - 40, 14, 3.0f, -50), kAntler);
    c.fill(horn(top + d * 8 - perpendicular(d) * 3, up + 40, 14, 3.0f, 50), kAntler);
    Path feathers;
    // The fixed screen offsets make the feathers hang down however the staff is tilted.
    feathers.capsule(top - d * 4, top - d * 4 + Vec2{-6, 12}, 1.8f, 0.6f);
    feathers.capsule(top - d * 6, top - d * 6 + Vec2{-2, 14}, 1.8f, 0.6f);
    c.fill(feathers, rgb(0x7a2a3a));
}

// Works from the far side to the near one: back arm and leg, staff, cloak, necklace, antlers, head
// and mask, then the front leg and arm. The front limbs come last so that the cloak does not hide
// them.
void drawBody(Canvas& c, const Joints& j, const CharacterFrame& f, const Rig& rig) {
    limb(c, j.backShoulder, j.backElbow, 4.0f, 3.4f, kFurBack);
    limb(c, j.backElbow, j.backHand, 3.2f, 2.8f, kSkinBack);
    limb(c, j.backHip, j.backKnee, 5.6f, 4.4f, kSkinBack);
    limb(c, j.backKnee, j.backAnkle, 4.4f, 3.2f, kSkinBack);
    limb(c, j.backAnkle, j.backToe, 3.2f, 2.4f, kFurBack);
    drawStaff(c, j);
    // The far hand is painted again over the pole so that it appears to hold it.
    Path grip;
    grip.circle(j.backHand, 3.4f);
    c.fill(grip, kSkinBack);

    Vec2 up = torsoUp(j), side = torsoForward(j);
    // A heavy fur cloak over a hunched back.
    float sway = 2 * std::sin(f.pose.wave);
    Path cloak;
    cloak.circle(j.neck - side * 2 + up * 1, 11);
    // Only the hem points at and behind the hip take the sway, up to 2 units either way. The neck
    // and the front edge stay fixed, so the fur swings from the shoulders.
    cloak.polygon({j.neck + side * 6 + up * 4, j.neck - side * 10 + up * 2,
                   j.hip - side * (15 + sway) - up * 4, j.hip - side * (11 + sway) - up * 14,
                   j.hip - side * (4 + sway) - up * 10, j.hip + side * 2 - up * 16,
                   j.hip + side * 9 - up * 6, j.hip + side * 10 + up * 10});
    c.fill(cloak, kFur);
    // Fringe of the cloak: shaggy points.
    Path fringe;
    for (int k = 0; k < 6; ++k) {
        // Both ends are corners of the cloak polygon, sway included. If the cloak's hem changes,
        // change these as well or the tufts come loose from it.
        Vec2 p = lerp(j.hip - side * (15 + sway) - up * 4, j.hip + side * 9 - up * 6, k / 5.0f);
        fringe.polygon({p - side * 3, p - up * 7 - side * 1, p + side * 3});
    }
    c.fill(fringe, kFur);
    // Bone necklace.
    Path bones;
    for (int k = 0; k < 5; ++k) {
        Vec2 p = lerp(j.neck - side * 6 - up * 2, j.neck + side * 8 - up * 6, k / 4.0f);
        bones.capsule(p, p - up * 5, 1.4f, 1.0f);
    }
    c.fill(bones, kMask);

    // A mask with long antlers over a dark face.
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    // An upright head, angle 0, gives -90, which is up on screen. The antlers and the eye hole are
    // turned relative to this.
    float hs = screenAngle(180 + j.headAngle);
    // Branching antlers: a beam sweeping back and one forward, each with tines.
    Vec2 root = j.head + hu * (r * 0.7f);
    // The side argument, 1 or -1, flips the tines so that the two beams branch in opposite ways.
    auto beam = [&](Vec2 from, float dir, float len, float curl, float side) {
        Path a = horn(from, dir, len, 4.2f, curl);
        for (int k = 1; k <= 2; ++k) {
            // Tines grow at 0.65 and 0.95 of the beam, which is 19.5 and 28.5 on the 30 unit one.
            float along = len * (0.35f + 0.3f * k);
            // A curved beam strays from its starting direction. Half of the turn made so far
            // approximates the straight line from the root to this point, which keeps the tine
            // seated on the beam.
            float heading = radians(dir + curl * (along / len) * 0.5f);
            Vec2 p = from + Vec2{std::cos(heading), std::sin(heading)} * along;
            a.add(horn(p, dir + curl * 0.5f - 60 * side, 9.0f - k, 2.4f, -20 * side));
        }
        c.fill(a, kAntler);
    };
    beam(root - hf * 3, hs - 40, 30, -30, 1);
    beam(root + hf * 3, hs + 30, 24, 25, -1);
    // The head is filled after the antlers to cover their roots.
    Path head;
    head.circle(j.head, r);
    c.fill(head, kSkin);
    Path mask;
    mask.polygon({j.head + hf * (r * 0.1f) + hu * (r + 1), j.head + hf * (r + 3) + hu * 2,
                  j.head + hf * (r + 1) - hu * (r * 0.7f), j.head + hf * (r * 0.3f) - hu * (r + 4),
                  j.head - hf * (r * 0.3f) - hu * (r * 0.4f)});
    c.fill(mask, kMask);
    Path holes;
    // The same offset places the eye in drawGlow, so the two must move together.
    holes.ellipse(j.head + hf * (r * 0.6f) + hu * 1.5f, 2.6f, 1.6f, hs + 90);
    // The mouth is a slit along the screen axes. For an upright head of radius 10.5 it lies 5.25
    // below the centre.
    holes.rect(j.head.x + hf.x * (r * 0.5f) - 1, j.head.y - hu.y * (r * 0.5f) - 1, 4, 1.2f);
    // Atop paints only where there is paint already, so the holes cannot spill past the figure's
    // outline.
    c.fill(holes, rgb(0x0c0a10), Blend::Atop);

    limb(c, j.hip, j.frontKnee, 6.2f, 4.8f, kSkin);
    limb(c, j.frontKnee, j.frontAnkle, 4.8f, 3.4f, kSkin);
    limb(c, j.frontAnkle, j.frontToe, 3.4f, 2.6f, kFur);
    Path wrap;
    wrap.capsule(lerp(j.frontKnee, j.frontAnkle, 0.5f), lerp(j.frontKnee, j.frontAnkle, 0.85f),
                 4.2f);
    c.fill(wrap, kFur, Blend::Atop);
    limb(c, j.shoulder, j.frontElbow, 4.4f, 3.6f, kFur);
    limb(c, j.frontElbow, j.frontHand, 3.4f, 3.0f, kSkin);
    Path hand;
    hand.circle(j.frontHand, 3.8f);
    c.fill(hand, kSkin);
}

// The rig and the frame come in the opposite order to drawBody; paintWithRig is given both
// functions in just these forms.
void drawGlow(Canvas& c, const Joints& j, const Rig& rig, const CharacterFrame& f) {
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    if (f.eyes > 0) {
        Path e;
        e.circle(j.head + hf * (r * 0.6f) + hu * 1.5f, 1.6f);
        c.fill(e, withAlpha(kMagicCore, f.eyes));
    }
    // The staff's skull burns violet, brighter while casting.
    Vec2 top = staffTop(j) + directionFromDown(j.weapon) * 5;
    Path eyes;
    // The burn does not depend on the eye level. Spell 0 gives radius 1.6 at alpha 0.6, and spell
    // 1 gives 2.6 at full alpha.
    eyes.circle(top + Vec2{1.5f, 0}, 1.6f + f.spell);
    c.fill(eyes, withAlpha(kMagic, 0.6f + 0.4f * f.spell));
}

void drawBehind(Canvas& c, const Joints& j, const CharacterFrame& f) {
    if (f.prop != kSummon || f.spell <= 0)
        return;
    // A rune circle on the ground, seen flat, and the light rising from it.
    Vec2 centre{j.hip.x + 6, std::max(j.frontAnkle.y, j.backAnkle.y) + 4};
    // The circle opens with the spell: 0.3 gives radii of 17.4 by 3.6, and 1 gives 58 by 12. The
    // small vertical radius is what lays it flat.
    float rx = 58 * f.spell, ry = 12 * f.spell;
    Path ring;
    ring.ellipse(centre, rx, ry);
    ring.ellipse(centre, rx * 0.86f, ry * 0.8f).asHole();
    c.fill(ring, withAlpha(kMagic, 0.9f));
    Path runes;
    for (int k = 0; k < 8; ++k) {
        // Eight runes stand 45 degrees apart and move on 12 degrees with each frame index, so the
        // circle seems to turn.
        float a = radians(k * 45.0f + f.index * 12);
        Vec2 p = centre + Vec2{std::cos(a) * rx * 0.7f, std::sin(a) * ry * 0.6f};
        runes.rect(p.x - 1.5f, p.y - 2, 3, 4);
    }
    c.fill(runes, withAlpha(kMagicCore, 0.9f));
    Path column;
    // The gradient below spans exactly this height, so the light has faded to nothing at the
    // column's top and shows no hard edge.
    column.rect(centre.x - rx, centre.y - 90 * f.spell, rx * 2, 90 * f.spell);
    c.fill(column, Paint::linear({0, centre.y}, {0, centre.y - 90 * f.spell},
                                 {{0, withAlpha(kMagic, 0.35f)}, {1, withAlpha(kMagic, 0)}}));
}

void drawFront(Canvas& c, const Joints& j, const CharacterFrame& f) {
    if (f.prop == kPush && f.spell > 0) {
        // A wave of force from the open palm.
        Vec2 palm = j.frontHand + Vec2{6, 0};
        for (int k = 0; k < 3; ++k) {
            // At full spell the arcs have radii 14, 26 and 38; at 0.5 the factor is 0.7, giving
            // 9.8, 18.2 and 26.6. Outer arcs are also thinner and fainter.
            float r = (14 + k * 12) * (0.4f + 0.6f * f.spell);
            Path arc;
            arc.arcBand(palm, r, r + 3.5f - k, -55, 55);
            c.fill(arc, withAlpha(k == 0 ? kMagicCore : kMagic, (1.0f - 0.25f * k) * f.spell));
        }
        softLight(c, palm, 22, withAlpha(kMagic, 0.7f * f.spell), Blend::Add);
    }
    if (f.prop == kSummon && f.spell > 0) {
        // Seeding from the frame index gives each frame its own sparks yet the same ones on every
        // run.
        Rng rng(70 + f.index);
        for (int k = 0; k < 8; ++k) {
            // Sparks climb with the spell, up to 70 units above the front ankle at full strength.
            // Braces fix the order of the two draws, x before y.
            Vec2 p{j.hip.x + rng.uniform(-50, 56), j.frontAnkle.y - rng.uniform(4, 70) * f.spell};
            softLight(c, p, rng.uniform(2, 4), withAlpha(kMagicCore, 0.9f), Blend::Add);
        }
    }
}

Character shaman() {
    Character ch;
    ch.rig = shamanRig();
    ch.style.rim = rgb(0xb8a0ff, 0.9f);
    ch.style.fill = rgb(0x5ae0c0, 0.3f);
    ch.style.glowStrength = 1.6f;
    ch.smearColor = rgb(0xc8a0ff);
    ch.smearRadius = 46;
    // The body and glow painters need the rig for sizes such as the head radius, so they go in
    // through this helper. The behind and front painters take no rig and are assigned directly.
    paintWithRig(ch, drawBody, drawGlow);
    ch.behind = drawBehind;
    ch.front = drawFront;
    return ch;
}

Pose stance() {
    Pose p;
    p.lean = 18;
    p.head = -12;
    p.frontLeg = {20, 30, 0};
    p.backLeg = {-14, 24, 0};
    p.frontArm = {30, 50, 0};
    p.backArm = {20, 70, 0};
    p.weapon = 172;  // the staff held upright
    return p;
}

std::vector<CharacterFrame> attack() {
    // The staff's butt swung up into the hero.
    Pose wind = stance();
    wind.lean = 4;
    wind.backArm = {-40, 60, 0};
    wind.weapon = 210;
    Pose strike = stance();
    strike.lean = 26;
    strike.backArm = {90, 10, 0};
    strike.weapon = 85;
    strike.frontArm = {-20, 40, 0};
    strike.frontLeg = {38, 40, 0};
    strike.backLeg = {-26, 12, 0};
    // The last two numbers repeat the weapon angles of the wind-up and the strike. The staff goes
    // from leaning back at 210 to nearly level ahead at 85, a sweep of 125 degrees.
    return strikeFrames(stance(), wind, strike, 210, 85);
}

// Six frames: two to draw the arm back, three holding the push while the force swells and fades,
// and one on the way back to the stance.
std::vector<CharacterFrame> cast() {
    Pose draw = stance();
    draw.lean = 4;
    draw.frontArm = {-30, 90, 0};
    Pose push = stance();
    push.lean = 24;
    push.head = -18;
    push.frontArm = {90, 0, 0};
    push.frontLeg = {36, 40, 0};
    push.backLeg = {-24, 12, 0};
    std::vector<CharacterFrame> out;
    out.push_back(frameOf(blend(stance(), draw, 0.6f)));
    out.push_back(frameOf(draw));
    for (float s : {0.5f, 1.0f, 0.6f}) {
        CharacterFrame f = frameOf(push);
        f.prop = kPush;
        f.spell = s;
        out.push_back(f);
    }
    out.push_back(frameOf(blend(push, stance(), 0.6f)));
    // Set once the list is complete, so the cloak's sway runs on evenly through frames that come
    // from different poses.
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.1f;
    return numbered(out);
}

std::vector<CharacterFrame> summon() {
    Pose raise = stance();
    raise.lean = -6;
    raise.head = 10;
    raise.backArm = {150, 20, 0};
    raise.frontArm = {130, 30, 0};
    raise.weapon = 175;
    std::vector<CharacterFrame> out;
    // One strength per frame, so the length must match the loop below. The opening 0 makes both
    // effect painters skip that frame although its prop is already kSummon.
    const float spells[7] = {0.0f, 0.3f, 0.6f, 0.9f, 1.0f, 1.0f, 0.5f};
    for (int i = 0; i < 7; ++i) {
        // Gives 0, 0.5, then 1 for four frames, then 0.5: the arms rise, hold and start to come
        // down.
        float k = i < 2 ? i / 2.0f : (i < 6 ? 1.0f : 0.5f);
        CharacterFrame f = frameOf(blend(stance(), raise, k));
        // During the two strongest frames the staff shakes between 174 and 182.
        if (i == 4 || i == 5)
            f.pose.weapon = 178 + (i == 4 ? -4.0f : 4.0f);
        f.prop = kSummon;
        f.spell = spells[i];
        f.pose.wave = i * 1.0f;
        out.push_back(f);
    }
    return numbered(out);
}

}  // namespace

void addShamanRecipes(std::vector<Recipe>& out) {
    auto sheet = [&](const std::string& anim, std::function<std::vector<CharacterFrame>()> f) {
        out.push_back(characterSheet("enemies", "shaman_" + anim, shaman, std::move(f)));
    };
    sheet("idle", [] { return idleCycle(stance(), 4); });
    sheet("walk", [] { return walkCycle(stance(), 8, 24, 20, 8, 34); });
    // Functions without parameters are passed as they are; the calls that need arguments are
    // wrapped in lambdas.
    sheet("attack", attack);
    sheet("cast", cast);
    sheet("summon", summon);
    sheet("hurt", [] { return recoilFrames(stance()); });
    sheet("death", [] { return fallFrames(stance(), {48, -8}); });
}

}  // namespace artgen
