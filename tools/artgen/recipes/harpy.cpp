// The harpy: a wild-haired woman with feathered wings for arms and an eagle's talons, who
// patrols the air and spits orbs of dark light.
#include <cmath>

#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// Paints a winged, taloned figure and registers its five animation sheets. Builders such as fly()
// and shoot() return CharacterFrame lists, which start from the shared hover() pose and carry the
// wing beat, prop and spell values. The painters read those values back: drawBody turns them into
// wings, talons and an open mouth, drawGlow adds the eye, and drawFront adds the orb. harpy()
// joins rig, style and painters into one Character, and addHarpyRecipes() pairs it with each
// builder.
const Rgba kFeather = rgb(0x2c3448);
const Rgba kFeatherBack = rgb(0x1b2030);
const Rgba kFeatherTip = rgb(0x4a5a7a);
const Rgba kSkin = rgb(0x8a8ea8);
const Rgba kHair = rgb(0x161624);
const Rgba kTalon = rgb(0xd8ccA0);
const Rgba kLeg = rgb(0x5a4a3a);
const Rgba kEye = rgb(0xffd24a);
const Rgba kOrb = rgb(0xb46aff);
const Rgba kOrbCore = rgb(0xf0dcff);

// Stored in CharacterFrame::prop. swoop() puts a bare 10 in the same field to fold the wings, so a
// new prop must not take that value.
enum HarpyProp { kNoOrb = 0, kOrbForming = 1, kOrbLoosed = 2 };

Rig harpyRig() {
    Rig r;
    r.torso = 26;
    r.neck = 2;
    r.headRadius = 9.5f;
    r.upperArm = 18;
    r.forearm = 18;
    r.thigh = 16;
    r.shin = 20;
    r.foot = 8;
    return r;
}

// Only the direction from ankle to toe counts; the toes are a fixed 9 long. open widens the fan:
// the outer toes lean off the middle one by a factor of 0.5 at open 0, about 27 degrees, and by
// 1.0 at open 1, which is 45 degrees.
void drawTalons(Canvas& c, Vec2 ankle, Vec2 toe, Rgba leg, float open) {
    Vec2 d = normalized(toe - ankle), n = perpendicular(d);
    Path foot;
    foot.circle(ankle, 2.8f);
    for (int k = -1; k <= 1; ++k) {
        Vec2 dir = normalized(d + n * (k * (0.5f + 0.5f * open)));
        foot.capsule(ankle, ankle + dir * 9, 1.8f, 1.2f);
    }
    foot.capsule(ankle, ankle - d * 5 + n * 2, 1.6f, 1.0f);
    c.fill(foot, leg);
    Path claws;
    for (int k = -1; k <= 1; ++k) {
        // Must repeat the toe formula above exactly, or the claws come away from the toe tips.
        Vec2 dir = normalized(d + n * (k * (0.5f + 0.5f * open)));
        Vec2 tip = ankle + dir * 9;
        claws.stroke({tip, tip + dir * 3 + perpendicular(dir) * 3}, {2.0f, 0.4f});
    }
    c.fill(claws, kTalon);
}

void drawBody(Canvas& c, const Joints& j, const CharacterFrame& f, const Rig& rig) {
    // With prop 10 the folded angle and narrow spread replace the beat, so f.wing has no effect on
    // that frame.
    float angle = f.prop == 10 ? -175 : wingBeatAngle(f.wing);
    float spread = f.prop == 10 ? 25 : 80;
    drawFeatherWing(c, j.backShoulder + Vec2{-3, -1}, angle - 10, spread, 74, kFeatherBack,
                    kFeatherBack);

    // Reverse-kneed bird legs.
    limb(c, j.backHip, j.backKnee, 6.0f, 3.0f, kFeatherBack);
    limb(c, j.backKnee, j.backAnkle, 2.4f, 2.0f, scaled(kLeg, 0.6f));
    // f.spell opens the talons here and also sizes the orb in drawFront, so the feet spread as
    // well while she charges a shot.
    drawTalons(c, j.backAnkle, j.backToe, scaled(kLeg, 0.6f), f.spell);

    Vec2 up = torsoUp(j), side = torsoForward(j);
    // Feathered lower body and tail fan.
    Path tail;
    for (int k = 0; k < 4; ++k) {
        // The first 180 turns the torso's upward angle round to point down the body. The four
        // feathers then fan out at 20, 32, 44 and 56 degrees from there, shortening from 26 to 20.
        float a = radians(screenAngle(180 + j.lean) + 180 + 20 + k * 12);
        Vec2 d{std::cos(a), std::sin(a)};
        tail.stroke({j.hip, j.hip + d * (26 - k * 2)}, {7.0f, 1.5f});
    }
    c.fill(tail, kFeatherBack);
    Path torso;
    torso.polygon({j.hip + side * 9 - up * 4, j.hip + up * 14 + side * 8, j.neck + side * 5,
                   j.neck - side * 6, j.hip + up * 14 - side * 9, j.hip - side * 10 - up * 2});
    c.fill(torso, kSkin);
    // Feathers over the hips and chest.
    Path plumage;
    for (int k = 0; k < 5; ++k) {
        // Each tuft sits higher and further back than the last: k = 0 is 2 up and 6 forward of the
        // hip, k = 4 is 14 up and 6 behind it.
        Vec2 p = j.hip + up * (2 + k * 3.0f) + side * (6 - k * 3.0f);
        plumage.polygon({p + side * 6 + up * 5, p - side * 7 + up * 5, p - side * 2 - up * 8});
    }
    plumage.circle(j.hip, 10);
    c.fill(plumage, kFeather);

    // Head and a mane of wild hair.
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    Path hair;
    for (int k = 0; k < 4; ++k) {
        // Adding k to the wave puts the four locks out of step, so the mane does not swing as one
        // piece.
        auto lock =
            wavyRibbon(j.head - hf * 3 + hu * 4, screenAngle(180 + j.headAngle) + 180 + 25 + k * 18,
                       7, 4.5f, f.pose.wave + k, 30);
        hair.stroke(lock, taper(lock.size(), 8, 1.5f));
    }
    c.fill(hair, kHair);
    Path head;
    head.circle(j.head, r);
    // The wedge gives the round head a face. With r at 9.5 its middle corner lies 11 forward, so
    // it stands out 1.5 past the circle.
    head.polygon({j.head + hf * (r * 0.4f) - hu * (r * 0.4f),
                  j.head + hf * (r + 1.5f) - hu * (r * 0.5f),
                  j.head + hf * (r * 0.2f) - hu * (r + 2)});
    c.fill(head, kSkin);
    // An open, screeching mouth when she shoots.
    if (f.prop == kOrbForming) {
        Path mouth;
        mouth.ellipse(j.head + hf * (r * 0.8f) - hu * (r * 0.45f), 2.0f, 2.8f);
        c.fill(mouth, rgb(0x0a0610), Blend::Atop);
    }
    Path fringe;
    fringe.arcBand(j.head + hu * 1.5f, 0, r + 2.5f, screenAngle(180 + j.headAngle) - 160,
                   screenAngle(180 + j.headAngle) + 20);
    c.fill(fringe, kHair);

    limb(c, j.hip, j.frontKnee, 7.0f, 3.5f, kFeather);
    limb(c, j.frontKnee, j.frontAnkle, 2.6f, 2.2f, kLeg);
    drawTalons(c, j.frontAnkle, j.frontToe, kLeg, f.spell);

    // Painted last so the near wing overlaps body and legs, as the far wing was painted first to
    // lie behind them.
    drawFeatherWing(c, j.shoulder, angle, spread, 80, kFeather, kFeatherTip);
}

void drawGlow(Canvas& c, const Joints& j, const Rig& rig, const CharacterFrame& f) {
    if (f.eyes <= 0)
        return;
    Vec2 hu = headUp(j), hf = headForward(j);
    Path e;
    e.ellipse(j.head + hf * (rig.headRadius * 0.55f) + hu * 1.0f, 2.6f, 1.2f,
              screenAngle(180 + j.headAngle) + 90 - 10);
    c.fill(e, withAlpha(kEye, f.eyes));
}

// index turns the ring 40 degrees per frame. The band spans 220 degrees, and the gap it leaves is
// what makes the turning visible.
void drawOrb(Canvas& c, Vec2 at, float r, int index) {
    softLight(c, at, r * 2.6f, withAlpha(kOrb, 0.6f), Blend::Add);
    Path ring;
    ring.arcBand(at, r * 1.15f, r * 1.4f, index * 40.0f, index * 40.0f + 220);
    c.fill(ring, withAlpha(kOrbCore, 0.7f));
    Path ball;
    ball.circle(at, r);
    c.fill(ball, Paint::radial(at, r, {{0, rgb(0x1a0630)}, {0.6f, rgb(0x4a1a8a)}, {1, kOrb}}));
}

void drawFront(Canvas& c, const Joints& j, const CharacterFrame& f) {
    // 14 forward clears the head radius of 9.5, so the orb forms in front of the face and follows
    // the head as it tips.
    Vec2 mouth = j.head + headForward(j) * 14 - headUp(j) * 4;
    if (f.prop == kOrbForming && f.spell > 0)
        drawOrb(c, mouth + Vec2{6, 2}, 3 + 7 * f.spell, f.index);
    else if (f.prop == kOrbLoosed)
        drawOrb(c, mouth + Vec2{30 + 30 * f.spell, 4}, 10, f.index);
}

Character harpy() {
    Character ch;
    ch.rig = harpyRig();
    ch.style.rim = rgb(0xc8b4ff, 0.9f);
    ch.style.fill = rgb(0x6a9aff, 0.3f);
    ch.style.glowStrength = 1.5f;
    ch.smearColor = rgb(0xd0b0ff);
    ch.smearRadius = 36;
    paintWithRig(ch, drawBody, drawGlow);
    ch.front = drawFront;
    return ch;
}

// The negative lower leg angles bend the knees backwards, like a bird's. hipY 14 is also the
// centre of the bob in fly(), which writes the number out again, so change both together.
Pose hover() {
    Pose p;
    p.grounded = false;
    p.hipY = 14;
    p.lean = 12;
    p.head = -8;
    p.frontLeg = {30, -50, 20};
    p.backLeg = {10, -45, 20};
    return p;
}

std::vector<CharacterFrame> fly() {
    std::vector<CharacterFrame> out;
    for (int i = 0; i < 6; ++i) {
        // Six steps of 60 degrees; a seventh would equal the first, so the cycle loops. The wings
        // follow the cosine and the body the sine, which puts the bob a quarter cycle behind the
        // beat.
        float t = 2 * kPi * i / 6;
        CharacterFrame f = frameOf(hover());
        f.wing = std::cos(t);
        f.pose.hipY = 14 + 5 * std::sin(t);
        f.pose.frontLeg.upper += 4 * std::sin(t);
        f.pose.wave = t;
        out.push_back(f);
    }
    return numbered(out);
}

std::vector<CharacterFrame> swoop() {
    // Wings folded back, she dives with the talons thrown forward, then beats up again.
    Pose dive = hover();
    dive.lean = 40;
    dive.head = -30;
    dive.frontLeg = {95, -30, 0};
    dive.backLeg = {80, -25, 0};
    std::vector<CharacterFrame> out;
    CharacterFrame a = frameOf(blend(hover(), dive, 0.5f));
    a.wing = 1;
    out.push_back(a);
    CharacterFrame b = frameOf(dive);
    b.prop = 10;
    out.push_back(b);
    CharacterFrame c = frameOf(dive);
    c.prop = 10;
    c.spell = 1;  // talons open
    c.pose.frontLeg = {110, -10, 0};
    c.pose.backLeg = {95, -10, 0};
    c.smear = true;
    c.smearFrom = 200;
    c.smearTo = 110;
    out.push_back(c);
    CharacterFrame d = frameOf(blend(dive, hover(), 0.5f));
    d.wing = -1;
    // Half of the previous frame's value, so the talons close in stages.
    d.spell = 0.5f;
    out.push_back(d);
    CharacterFrame e = frameOf(hover());
    e.wing = 0.3f;
    out.push_back(e);
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.2f;
    return numbered(out);
}

std::vector<CharacterFrame> shoot() {
    Pose rear = hover();
    rear.lean = -6;
    rear.head = 8;
    Pose spit = hover();
    spit.lean = 24;
    spit.head = -16;
    std::vector<CharacterFrame> out;
    // Wing values per frame: raised as she rears back, with the hard downstroke of -0.8 on the
    // frame that looses the orb.
    const float beats[5] = {1.0f, 0.6f, 0.2f, -0.8f, 0.0f};
    for (int i = 0; i < 5; ++i) {
        CharacterFrame f =
            frameOf(i < 3 ? blend(hover(), rear, i / 2.0f) : blend(spit, hover(), (i - 3) * 0.5f));
        f.wing = beats[i];
        f.prop = i < 3 ? kOrbForming : (i == 3 ? kOrbLoosed : kNoOrb);
        // Gives 1/3, 2/3 and 1 while the orb forms, so drawFront's radius 3 + 7 * spell grows from
        // about 5.3 to 7.7 to 10. That last size matches the fixed radius of the loosed orb, so it
        // does not jump on release.
        f.spell = i < 3 ? (i + 1) / 3.0f : 0.0f;
        f.pose.wave = i * 1.2f;
        out.push_back(f);
    }
    return numbered(out);
}

std::vector<CharacterFrame> hurt() {
    // The wing formula below reads f.index, so the frames must already be numbered when
    // recoilFrames() hands them back.
    auto out = recoilFrames(hover());
    for (auto& f : out)
        f.wing = 0.9f - 0.4f * f.index;
    return out;
}

std::vector<CharacterFrame> death() {
    std::vector<CharacterFrame> out;
    CharacterFrame hit = frameOf(hover());
    hit.pose.lean = -24;
    hit.pose.head = 24;
    hit.wing = 1;
    out.push_back(hit);
    const float tilts[3] = {-40, -90, -140};
    const float drops[3] = {14, 36, 56};
    for (int k = 0; k < 3; ++k) {
        // Each frame starts again from hit, so tilts and drops are absolute values and do not add
        // up.
        CharacterFrame f = hit;
        f.tilt = tilts[k];
        f.offset = {-4.0f * k, drops[k]};
        f.wing = k % 2 ? -0.8f : 0.5f;
        f.eyes = 0.8f - 0.15f * k;
        out.push_back(f);
    }
    // A flier dies in the air where it was struck: its body fades away as it lies limp.
    for (float eyes : {0.3f, 0.0f}) {
        CharacterFrame f = frameOf(hover());
        f.pose.frontLeg = {20, -20, 0};
        f.pose.backLeg = {0, -20, 0};
        f.tilt = -90;
        f.offset = {20, 60};
        f.wing = -1;
        f.eyes = eyes;
        // Derived from the eye value: 0.3 gives a fade of 0.55, and 0 gives 0. At 0 drawGlow also
        // returns early and paints no eye.
        f.fade = eyes > 0.0f ? 0.55f : 0.0f;
        out.push_back(f);
    }
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.1f;
    return numbered(out);
}

}  // namespace

void addHarpyRecipes(std::vector<Recipe>& out) {
    // Captures out by reference, so it may only be used during this call. The builder itself is
    // moved into the sheet.
    auto sheet = [&](const std::string& anim, std::function<std::vector<CharacterFrame>()> f) {
        out.push_back(characterSheet("enemies", "harpy_" + anim, harpy, std::move(f), kHumanoidW,
                                     kHumanoidH, kHumanoidPivotX, kFlierPivotY));
    };
    sheet("fly", fly);
    sheet("swoop", swoop);
    sheet("shoot", shoot);
    sheet("hurt", hurt);
    sheet("death", death);
}

}  // namespace artgen
