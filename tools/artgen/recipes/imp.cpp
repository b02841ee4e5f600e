// The flying imp: a small red devil on big bat wings that swoops down to claw the hero.
#include <cmath>

#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// Paints the imp from the joints of a two-legged rig and lists its four sheets. Each frame carries
// a pose plus a wing beat, a tilt, an offset and an eye brightness; drawBody turns these into skin
// and wings, and drawGlow adds the eyes. The frame lists all grow from hover(), an airborne pose.
// The sheets are drawn around the middle of the body but record a pivot at the feet.
const Rgba kSkin = rgb(0x7a1f1c);
const Rgba kSkinBack = rgb(0x4a1212);
const Rgba kBelly = rgb(0x9a3a26);
const Rgba kWing = rgb(0x3a0f14);
const Rgba kWingBack = rgb(0x240a0d);
const Rgba kWingBone = rgb(0x5e1a1a);
const Rgba kHorn = rgb(0x1e1214);
const Rgba kClaw = rgb(0xf0d8b0);
const Rgba kEye = rgb(0xffe04a);

Rig impRig() {
    Rig r;
    r.torso = 20;
    r.neck = 1;
    r.headRadius = 11;
    r.shoulderDrop = 4;
    r.upperArm = 12;
    r.forearm = 12;
    r.thigh = 13;
    r.shin = 13;
    r.foot = 7;
    return r;
}

// forearm is the angle of the lower arm, not a length; the claws carry on in its direction.
void drawClaw(Canvas& c, Vec2 hand, float forearm, Rgba skin) {
    Vec2 d = directionFromDown(forearm), n = perpendicular(d);
    Path h;
    h.circle(hand, 3.4f);
    c.fill(h, skin);
    Path claws;
    // Three claws fan out from the hand. The extra 2 at the tips bends them all to one side: their
    // roots sit at -2, 0 and 2 across the hand, their tips at -0.6, 2 and 4.6.
    for (int k = -1; k <= 1; ++k)
        claws.capsule(hand + n * (k * 2.0f) + d * 2, hand + d * 8 + n * (k * 2.6f + 2), 1.1f, 0.3f);
    c.fill(claws, kClaw);
}

// The order of fills gives the depth: wings and tail, far limbs, trunk, head, then near limbs over
// everything.
void drawBody(Canvas& c, const Joints& j, const CharacterFrame& f, const Rig& rig) {
    float angle = wingBeatAngle(f.wing);
    // Both wings hang from the back shoulder, and the body painted later covers their roots. The
    // far one is turned by 12 degrees so that it shows behind the near one, and its bones take the
    // colour of its skin so they don't stand out.
    drawBatWing(c, j.backShoulder + Vec2{-4, -1}, angle - 12, 85, 62, kWingBack, kWingBack);
    drawBatWing(c, j.backShoulder + Vec2{-1, 1}, angle, 85, 70, kWing, kWingBone);
    // The wave swings the tail between 135 and 165 degrees.
    drawDevilTail(c, j.backHip + Vec2{-2, 0}, 150 + 15 * std::sin(f.pose.wave), 40, 2.8f,
                  f.pose.wave, kSkinBack);

    limb(c, j.backShoulder, j.backElbow, 3.2f, 2.8f, kSkinBack);
    limb(c, j.backElbow, j.backHand, 2.8f, 2.4f, kSkinBack);
    drawClaw(c, j.backHand, j.backForearm, kSkinBack);
    limb(c, j.backHip, j.backKnee, 4.6f, 3.6f, kSkinBack);
    limb(c, j.backKnee, j.backAnkle, 3.4f, 2.6f, kSkinBack);
    limb(c, j.backAnkle, j.backToe, 2.6f, 1.6f, kSkinBack);

    // A round pot-bellied body.
    Vec2 up = torsoUp(j), side = torsoForward(j);
    Path torso;
    torso.ellipse(lerp(j.hip, j.neck, 0.45f) + side * 2, 12, 15, screenAngle(180 + j.lean) + 90);
    torso.circle(j.neck, 8);
    c.fill(torso, kSkin);
    Path belly;
    belly.ellipse(lerp(j.hip, j.neck, 0.4f) + side * 6, 7, 10, screenAngle(180 + j.lean) + 90);
    // Atop paints just where the canvas already has colour, so the belly can't spill past the
    // outline of what is drawn.
    c.fill(belly, kBelly, Blend::Atop);

    // A big head: horns, long pointed ears and a wide grin.
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    float hs = screenAngle(180 + j.headAngle);
    // The horns go down before the head, which then covers their roots. The far one is smaller and
    // darker to set it back.
    c.fill(horn(j.head + hu * (r * 0.7f) + hf * (r * 0.2f), hs + 20, 16, 5.0f, -60), kHorn);
    c.fill(horn(j.head + hu * (r * 0.75f) - hf * (r * 0.25f), hs, 13, 4.2f, -55),
           scaled(kHorn, 0.8f));
    Path head;
    // With r at 11, the ear reaches 21 behind the middle of the head and the chin 14 in front of
    // it.
    head.circle(j.head, r);
    head.polygon(
        {j.head - hf * 4 + hu * 2, j.head - hf * (r + 10) + hu * 5, j.head - hf * 5 - hu * 4});
    head.polygon({j.head + hf * (r * 0.5f) - hu * 2, j.head + hf * (r + 3) - hu * 3,
                  j.head + hf * (r * 0.3f) - hu * (r * 0.8f)});
    c.fill(head, kSkin);
    Path mouth;
    mouth.polygon({j.head + hf * (r * 0.1f) - hu * (r * 0.35f),
                   j.head + hf * (r + 1) - hu * (r * 0.2f),
                   j.head + hf * (r * 0.6f) - hu * (r * 0.7f)});
    // The corner of the mouth lies at r + 1, outside the round of the head; Atop keeps it on
    // painted skin.
    c.fill(mouth, rgb(0x1a0606), Blend::Atop);
    Path teeth;
    for (int k = 0; k < 3; ++k) {
        // Dividing by 2.5 puts the teeth at 0, 0.4 and 0.8 of the upper lip, so the last one stops
        // short of the corner.
        Vec2 t = lerp(j.head + hf * (r * 0.2f) - hu * (r * 0.35f),
                      j.head + hf * (r + 0.5f) - hu * (r * 0.22f), k / 2.5f);
        teeth.polygon({t - hf * 1.2f, t - hu * 2.5f, t + hf * 1.2f});
    }
    c.fill(teeth, kClaw, Blend::Atop);

    limb(c, j.hip, j.frontKnee, 5.0f, 4.0f, kSkin);
    limb(c, j.frontKnee, j.frontAnkle, 3.8f, 2.8f, kSkin);
    limb(c, j.frontAnkle, j.frontToe, 2.8f, 1.8f, kSkin);
    limb(c, j.shoulder, j.frontElbow, 3.6f, 3.0f, kSkin);
    limb(c, j.frontElbow, j.frontHand, 3.0f, 2.6f, kSkin);
    drawClaw(c, j.frontHand, j.frontForearm, kSkin);
    (void)up;
}

// Takes the rig before the frame, the reverse of drawBody. paintWithRig receives the two in these
// forms, so keep each order.
void drawGlow(Canvas& c, const Joints& j, const Rig& rig, const CharacterFrame& f) {
    if (f.eyes <= 0)
        return;
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    Path e;
    e.ellipse(j.head + hf * (r * 0.55f) + hu * 1.5f, 3.0f, 1.6f,
              screenAngle(180 + j.headAngle) + 90 - 15);
    // The far eye sits almost in the middle of the head and is smaller, as the head is seen partly
    // from the side.
    e.ellipse(j.head + hf * (r * 0.05f) + hu * 1.5f, 2.2f, 1.3f,
              screenAngle(180 + j.headAngle) + 90 - 15);
    c.fill(e, withAlpha(kEye, f.eyes));
}

Character imp() {
    Character ch;
    ch.rig = impRig();
    ch.style.rim = rgb(0xffb05a, 0.9f);
    ch.style.fill = rgb(0xff3a5a, 0.3f);
    ch.style.glowStrength = 1.6f;
    ch.smearColor = rgb(0xffc070);
    ch.smearRadius = 30;
    ch.smearWidth = 12;
    paintWithRig(ch, drawBody, drawGlow);
    return ch;
}

Pose hover() {
    Pose p;
    p.grounded = false;
    p.hipY = 12;
    p.lean = 14;
    p.head = -8;
    p.frontLeg = {55, 95, -20};
    p.backLeg = {25, 85, -20};
    p.frontArm = {40, 60, 0};
    p.backArm = {10, 60, 0};
    return p;
}

// Six frames cover one full beat, and the step after the last would be the first again, so the
// sheet loops without a jump.
std::vector<CharacterFrame> fly() {
    std::vector<CharacterFrame> out;
    for (int i = 0; i < 6; ++i) {
        float t = 2 * kPi * i / 6;
        CharacterFrame f = frameOf(hover());
        // 1 is the top of the beat and -1 the bottom: the frames give 1, 0.5, -0.5, -1, -0.5, 0.5.
        // The sine below moves the hips a quarter beat apart from this, between about 8.5 and
        // 15.5. Its base of 12 repeats hover's hipY, so change both.
        f.wing = std::cos(t);
        // The body rises on the downstroke.
        f.pose.hipY = 12 + 4 * std::sin(t);
        f.pose.frontLeg.upper += 6 * std::sin(t);
        // Half a radian ahead of the front leg, so the legs don't swing as one.
        f.pose.backLeg.upper += 6 * std::sin(t + 0.5f);
        f.pose.wave = t;
        out.push_back(f);
    }
    return numbered(out);
}

std::vector<CharacterFrame> attack() {
    Pose wind = hover();
    wind.lean = -10;
    wind.head = 4;
    wind.frontArm = {-60, 100, 0};
    wind.backArm = {-40, 90, 0};
    Pose strike = hover();
    strike.lean = 45;
    strike.head = -30;
    strike.frontArm = {110, 0, 0};
    strike.backArm = {70, 10, 0};
    strike.frontLeg = {20, 40, 0};
    strike.backLeg = {-10, 30, 0};
    auto out = strikeFrames(hover(), wind, strike, 220, 60);
    // One wing value for each frame from strikeFrames, which must return at least five: up for the
    // wind-up, hard down through the blow, then back towards the middle.
    const float beats[5] = {0.5f, 1.0f, -0.6f, -1.0f, 0.2f};
    for (int i = 0; i < 5; ++i)
        out[i].wing = beats[i];
    return out;
}

std::vector<CharacterFrame> hurt() {
    auto out = recoilFrames(hover());
    // Reads the index, so recoilFrames must have numbered the frames already. Indexes 0, 1 and 2
    // give 0.9, 0.6 and 0.3: the wings sink as the imp recovers.
    for (auto& f : out)
        f.wing = 0.9f - 0.3f * f.index;
    return out;
}

std::vector<CharacterFrame> death() {
    std::vector<CharacterFrame> out;
    CharacterFrame hit = frameOf(hover());
    hit.pose.lean = -20;
    hit.pose.head = 20;
    hit.pose.frontArm = {120, 20, 0};
    hit.pose.backArm = {-60, 20, 0};
    hit.wing = 1;
    out.push_back(hit);
    // Tumbling down to the ground, the wings limp.
    const float tilts[3] = {-50, -110, -160};
    const float drops[3] = {16, 40, 60};
    for (int k = 0; k < 3; ++k) {
        // Copies the struck pose, so the flung limbs stay as they are while the whole figure
        // turns, drops and drifts back.
        CharacterFrame f = hit;
        f.tilt = tilts[k];
        f.offset = {-4.0f * k, drops[k]};
        f.wing = k % 2 ? -0.6f : 0.4f;
        f.eyes = 0.8f - 0.15f * k;
        out.push_back(f);
    }
    // A flier dies in the air where it was struck: its body fades away as it lies limp.
    for (float eyes : {0.3f, 0.0f}) {
        // Starts from hover again, which drops the lean and the head angle of the blow. The tilt
        // of -90 lays the figure flat.
        CharacterFrame f = frameOf(hover());
        f.pose.frontLeg = {10, 20, 0};
        f.pose.backLeg = {-10, 20, 0};
        f.pose.frontArm = {100, 10, 0};
        f.tilt = -90;
        f.offset = {12, 62};
        f.wing = -1;
        f.eyes = eyes;
        f.fade = eyes > 0.0f ? 0.55f : 0.0f;
        out.push_back(f);
    }
    // Replaces the wave in all six frames, so the tail keeps moving through the fall.
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.1f;
    return numbered(out);
}

// The imp's place is its feet, not the middle of its body like the other flier's: its swoop
// ends at the hero's feet, where it lands on the hero instead of sinking into the ground.
constexpr int kImpPivotY = 134;

}  // namespace

void addImpRecipes(std::vector<Recipe>& out) {
    // Drawn around the middle of the body as the fliers are, placed by its feet.
    auto sheet = [&](const std::string& anim, std::function<std::vector<CharacterFrame>()> f) {
        // The recipe runs after this call has returned, so it keeps its own copy of f. The frames
        // are made first, because their number sets the size of the sheet.
        out.push_back({"enemies", "imp_" + anim,
                       [f] {
                           Character ch = imp();
                           auto list = f();
                           const Vec2 body{static_cast<float>(kHumanoidPivotX),
                                           static_cast<float>(kFlierPivotY)};
                           return drawFrames(kHumanoidW, kHumanoidH, static_cast<int>(list.size()),
                                             kHumanoidPivotX, kImpPivotY, [&](Canvas& c, int i) {
                                                 drawCharacter(c, ch, list[i], body);
                                             });
                       },
                       0, true});
    };
    sheet("fly", fly);
    sheet("attack", attack);
    sheet("hurt", hurt);
    sheet("death", death);
}

}  // namespace artgen
