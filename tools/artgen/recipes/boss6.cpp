// The last boss, the demon on the throne: a towering red demon with bull horns, great bat
// wings, cloven hooves and lava in its veins. It never walks: it strikes with its hands,
// breathes fire and calls meteors down. Signature colour: fire.
#include <cmath>

#include "artgen/noise.h"
#include "artgen/recipes/boss.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// The Back tones are for the far limbs and the far wing, and kSkinLight picks out the muscles.
// kFire and kFireCore are the outer and inner tones of the flames, and kFire is also the colour in
// boss6Look.
const Rgba kSkin = rgb(0x6e1814);
const Rgba kSkinBack = rgb(0x40100e);
const Rgba kSkinLight = rgb(0x8e2a1e);
const Rgba kHorn = rgb(0x1c1418);
const Rgba kWing = rgb(0x2e0c0c);
const Rgba kWingBack = rgb(0x1c0808);
const Rgba kWingBone = rgb(0x4a1814);
const Rgba kCloth = rgb(0x141016);
const Rgba kClaw = rgb(0x1c1418);
const Rgba kFire = rgb(0xff5a1e);
const Rgba kFireCore = rgb(0xffe6a0);
const Rgba kEye = rgb(0xffd24a);

// Stored in f.prop to choose what drawFront paints. kBreath is also read by drawBody, which opens
// the jaw for it. The enum is unscoped, so its values go into and compare with f.prop without a
// cast.
enum DemonProp { kNone = 0, kImpact = 1, kBreath = 2, kMeteor = 3, kImpactBoth = 4 };

// Sets the shoulder drop, foot thickness and hip spread besides the limb lengths. The face offsets
// grow with headRadius, but the breath origin and the fire crown in the functions below use fixed
// distances tuned to 11.
Rig demonRig() {
    Rig r;
    r.torso = 32;
    r.neck = 3;
    r.headRadius = 11;
    r.shoulderDrop = 7;
    r.upperArm = 21;
    r.forearm = 21;
    r.thigh = 22;
    r.shin = 24;
    r.foot = 10;
    r.footThickness = 4;
    r.hipSpread = 5;
    return r;
}

// open runs from 0 for hooked claws to 1 for straight, spread ones. Callers pass f.spell, so that
// value should stay within this range in the demon's frames; beyond 1 the hook would bend the
// other way.
void drawClawHand(Canvas& c, Vec2 hand, float forearm, Rgba skin, float open) {
    Vec2 d = directionFromDown(forearm), n = perpendicular(d);
    Path palm;
    palm.circle(hand, 7.0f);
    c.fill(palm, skin);
    Path claws;
    // Four claws at uneven places, from 3.2 on one side of the palm to 6.4 on the other, so the
    // hand has a thumb side.
    for (int k = -1; k <= 2; ++k) {
        Vec2 base = hand + n * (k * 3.2f) + d * 4;
        // The fan widens with open: the outermost claw leans by 0.25 of the forearm direction when
        // closed and by 0.75 when open.
        Vec2 dir = normalized(d + n * (k * 0.25f * (0.5f + open)));
        // The sideways push on the tip is 4 when closed and 0 when open, and this is what makes
        // the hook.
        Vec2 tip = base + dir * 13 + perpendicular(dir) * (4 - 4 * open);
        claws.capsule(base, tip, 2.2f, 0.4f);
    }
    c.fill(claws, kClaw);
}

void drawHoofLeg(Canvas& c, Vec2 hip, Vec2 knee, Vec2 ankle, Vec2 toe, Rgba skin) {
    limb(c, hip, knee, 9.5f, 7.5f, skin);
    limb(c, knee, ankle, 7.0f, 5.0f, skin);
    // The toe only gives a direction; the hoof has a fixed length of its own. Toe and ankle must
    // not coincide.
    Vec2 d = normalized(toe - ankle);
    limb(c, ankle, ankle + d * 5, 5.5f, 5.0f, skin);
    Path hoof;
    // The vertical offsets are in screen axes, so the sole runs 5 below the ankle and lies flat
    // when the foot is level.
    hoof.polygon({ankle + d * 2 + Vec2{0, -4}, ankle + d * 11 + Vec2{0, 2},
                  ankle + d * 10 + Vec2{0, 5}, ankle - d * 3 + Vec2{0, 5},
                  ankle - d * 3 + Vec2{0, -2}});
    c.fill(hoof, kHorn);
}

// Paint order is wings, tail, far arm and leg, torso, head, then the near leg and arm. The wings
// must come first because both hang from the back shoulder and have to pass behind everything
// else.
void drawBody(Canvas& c, const Joints& j, const CharacterFrame& f, const Rig& rig) {
    // Wings spread behind, beating slowly.
    float spread = 0.5f + 0.5f * f.wing;
    drawBatWing(c, j.backShoulder + Vec2{-6, 2}, -140 - 12 * spread, 80 + 20 * spread, 56,
                kWingBack, kWingBack);
    drawBatWing(c, j.backShoulder + Vec2{-2, 4}, -128 - 14 * spread, 85 + 25 * spread, 62, kWing,
                kWingBone);
    drawDevilTail(c, j.backHip + Vec2{-4, -2}, 170 + 12 * std::sin(f.pose.wave), 60, 5.0f,
                  f.pose.wave, kSkinBack);

    limb(c, j.backShoulder, j.backElbow, 8.5f, 7.5f, kSkinBack);
    limb(c, j.backElbow, j.backHand, 7.5f, 6.0f, kSkinBack);
    drawClawHand(c, j.backHand, j.backForearm, kSkinBack, f.spell);
    drawHoofLeg(c, j.backHip, j.backKnee, j.backAnkle, j.backToe, kSkinBack);

    Vec2 up = torsoUp(j), side = torsoForward(j);
    // A broad, muscled chest over a narrow waist.
    Path torso;
    torso.polygon({j.hip + side * 11, j.hip + up * 16 + side * 15, j.neck + side * 14 - up * 2,
                   j.neck + side * 4 + up * 6, j.neck - side * 14 + up * 2,
                   j.hip + up * 16 - side * 13, j.hip - side * 10});
    // The circle rounds off the near shoulder, so the arm painted later joins the chest without a
    // corner.
    torso.circle(j.shoulder + up * 2, 12);
    c.fill(torso, kSkin);
    Path muscles;
    muscles.ellipse(j.hip + up * 24 + side * 8, 8, 6, screenAngle(180 + j.lean) + 70);
    for (int k = 0; k < 3; ++k)
        muscles.ellipse(j.hip + up * (6 + k * 5.5f) + side * 9, 3.5f, 2.2f,
                        screenAngle(180 + j.lean) + 90);
    // Atop keeps the highlights on painted pixels, so the torso has to be filled first.
    c.fill(muscles, kSkinLight, Blend::Atop);
    // A black loincloth and a belt of skulls.
    float sway = 3 * std::sin(f.pose.wave);
    Path cloth;
    // The sway is added outwards on both lower corners, so the hem flares and narrows, from 24 to
    // 12 wide, instead of swinging to one side.
    cloth.polygon({j.hip + side * 13 + up * 4, j.hip + side * (10 + sway) - up * 24,
                   j.hip + side * 1 - up * 18, j.hip - side * (8 + sway) - up * 22,
                   j.hip - side * 12 + up * 4});
    c.fill(cloth, kCloth);
    Path skulls;
    for (int k = 0; k < 3; ++k) {
        Vec2 p = j.hip + side * (-6 + k * 7.0f) + up * 2;
        skulls.circle(p, 3.0f);
    }
    c.fill(skulls, rgb(0xc8bca0));

    // The head: heavy jaw, pointed ears and great horns sweeping out and forward.
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    float hs = screenAngle(180 + j.headAngle);
    // The far horn goes under the head and the near one is filled after the face, so the skull
    // sits between them.
    c.fill(horn(j.head + hu * (r * 0.6f) - hf * 4, hs - 60, 40, 8.0f, 130), scaled(kHorn, 0.9f));
    Path head;
    head.circle(j.head, r);
    // The jaw opens on f.prop alone and not on f.t, so the mouth is equally wide in each breath
    // frame. The chin drops from 14.5 to 20 below the head centre.
    float jaw = f.prop == kBreath ? 7.0f : 1.5f;
    head.polygon({j.head + hf * (r * 0.3f) - hu * (r * 0.1f),
                  j.head + hf * (r + 4) - hu * (r * 0.3f),
                  j.head + hf * (r + 3) - hu * (r + 2 + jaw),
                  j.head - hf * (r * 0.4f) - hu * (r + 3 + jaw * 0.5f)});
    // The pointed ear, swept back 20 from the head centre. It shares the path with the skull and
    // jaw, so one fill covers all three.
    head.polygon(
        {j.head - hf * 3 + hu * 2, j.head - hf * (r + 9) + hu * 6, j.head - hf * 5 - hu * 3});
    c.fill(head, kSkin);
    Path brow;
    brow.polygon({j.head + hf * 2 + hu * 4, j.head + hf * (r + 5) + hu * 2.5f,
                  j.head + hf * (r + 3) + hu * 0.5f, j.head + hf * 2 + hu * 1.5f});
    c.fill(brow, kSkinBack);
    if (f.prop == kBreath) {
        Path mouth;
        // At the front the opening spans from 4.4 to 11.4 below the head centre. The breath in
        // drawFront starts between these two heights, so the two places must be changed together.
        mouth.polygon({j.head + hf * (r * 0.2f) - hu * (r * 0.45f),
                       j.head + hf * (r + 4) - hu * (r * 0.4f),
                       j.head + hf * (r + 3) - hu * (r * 0.4f + jaw)});
        c.fill(mouth, rgb(0x1a0604), Blend::Atop);
    }
    c.fill(horn(j.head + hu * (r * 0.7f) + hf * 1, hs - 50, 46, 9.0f, 140), kHorn);

    drawHoofLeg(c, j.hip, j.frontKnee, j.frontAnkle, j.frontToe, kSkin);
    limb(c, j.shoulder, j.frontElbow, 9.0f, 8.0f, kSkin);
    limb(c, j.frontElbow, j.frontHand, 8.0f, 6.5f, kSkin);
    Path spikes;
    for (int k = 0; k < 3; ++k) {
        // The spikes stand at 20, 45 and 70 percent of the way from elbow to hand and turn with
        // the forearm.
        Vec2 p = lerp(j.frontElbow, j.frontHand, 0.2f + 0.25f * k);
        Vec2 n = perpendicular(normalized(j.frontHand - j.frontElbow));
        spikes.polygon({p - normalized(j.frontHand - j.frontElbow) * 2.5f, p - n * 11,
                        p + normalized(j.frontHand - j.frontElbow) * 2.5f});
    }
    c.fill(spikes, kHorn);
    drawClawHand(c, j.frontHand, j.frontForearm, kSkin, f.spell);
}

void drawGlow(Canvas& c, const Joints& j, const Rig& rig, const CharacterFrame& f) {
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    if (f.eyes > 0) {
        Path e;
        e.ellipse(j.head + hf * (r * 0.7f) + hu * 1.0f, 3.4f, 1.4f,
                  screenAngle(180 + j.headAngle) + 80);
        e.ellipse(j.head + hf * (r * 0.15f) + hu * 1.0f, 2.6f, 1.2f,
                  screenAngle(180 + j.headAngle) + 80);
        c.fill(e, withAlpha(kEye, f.eyes));
    }
    // Lava veins across the chest and arms.
    Vec2 up = torsoUp(j), side = torsoForward(j);
    Path veins;
    // A fixed seed keeps the veins at the same places on the torso in every frame. They are placed
    // from the hip and neck joints, so they lean along with the body.
    Rng rng(66);
    for (int k = 0; k < 4; ++k) {
        Vec2 a = lerp(j.hip, j.neck, rng.uniform(0.2f, 0.9f)) + side * rng.uniform(-8, 10);
        // Each point has its own width, so the two lists must be equally long. The falling widths
        // make the vein taper.
        veins.stroke(
            {a, a + up * rng.uniform(-6, 6) + side * 5, a + up * rng.uniform(-8, 8) + side * 9},
            {1.8f, 1.2f, 0.4f});
    }
    veins.stroke(
        {lerp(j.frontElbow, j.frontHand, 0.1f), lerp(j.frontElbow, j.frontHand, 0.5f) + up * 2,
         lerp(j.frontElbow, j.frontHand, 0.8f)},
        {1.6f, 1.2f, 0.4f});
    // The alpha follows the eyes but does not drop below 0.17, so the lava still glows faintly
    // when the eyes have gone out.
    c.fill(veins, withAlpha(kFire, 0.85f * std::max(0.2f, f.eyes)));
}

void drawBehind(Canvas& c, const Joints& j, const CharacterFrame& f) {
    // A crown of fire between the horns.
    Vec2 top = j.head + headUp(j) * 12;
    // The second size moves between 13 and 23 with the wave, and a full spell adds 12. As with the
    // veins, the opacity dims with the eyes but keeps a floor, here 0.16.
    drawFlame(c, top, 16, 18 + 5 * std::sin(f.pose.wave * 2) + 12 * std::min(1.0f, f.spell),
              f.pose.wave * 2 + f.index, kFire, kFireCore, 0.8f * std::max(0.2f, f.eyes));
}

void drawFront(Canvas& c, const Joints& j, const CharacterFrame& f) {
    // The lower of the two toes sets the ground line, because y grows downwards.
    float ground = std::max(j.frontToe.y, j.backToe.y) + 2;
    if (f.prop == kImpact || f.prop == kImpactBoth) {
        Vec2 at{
            (f.prop == kImpactBoth ? lerp(j.frontHand.x, j.backHand.x, 0.5f) : j.frontHand.x) + 8,
            ground};
        drawGroundImpact(c, at, std::min(1.0f, f.t), kFire, 11);
        Rng rng(12);
        // The flames shrink with t: 20 to 40 high at t = 1, and 12 to 24 at t = 0.6.
        for (int k = 0; k < 4; ++k)
            drawFlame(c, at + Vec2{rng.uniform(-30, 30), 0}, 14, rng.uniform(20, 40) * f.t,
                      f.index + k, kFire, kFireCore, 0.8f);
    } else if (f.prop == kBreath && f.t > 0) {
        // A cone of fire roaring out of the mouth.
        Vec2 mouth = j.head + headForward(j) * 15 - headUp(j) * 9;
        // Limits the turn below to this branch, so nothing drawn later is rotated.
        TransformScope scope(c);
        // Moves the mouth to the origin, turns by 70 degrees and moves it back, so the mouth
        // itself stays fixed while the flames tip over from upright. The order of the three steps
        // matters.
        c.concat(Affine::translation(mouth.x, mouth.y)
                     .compose(Affine::rotation(-70))
                     .compose(Affine::translation(-mouth.x, -mouth.y)));
        Rng rng(30);
        // Five overlapping flames form the cone. At t = 0.5 their sizes are 29 by 30 to 50, and at
        // t = 1 they are 42 by 60 to 100.
        for (int k = 0; k < 5; ++k)
            drawFlame(c, mouth + Vec2{rng.uniform(-4, 4), 4}, 16 + 26 * f.t,
                      (60 + rng.uniform(0, 40)) * f.t, f.index * 1.7f + k, kFire, kFireCore, 0.8f);
    } else if (f.prop == kMeteor && f.t > 0) {
        // A burning rock swelling between the raised hands.
        Vec2 at = lerp(j.frontHand, j.backHand, 0.5f) + Vec2{6, -12 - 4 * f.t};
        softLight(c, at, 30 + 30 * f.t, withAlpha(kFire, 0.6f), Blend::Add);
        drawFlame(c, at + Vec2{0, 8}, 30 * f.t + 8, 46 * f.t + 10, f.index * 1.5f, kFire, kFireCore,
                  0.9f);
        // A lumpy stone split by glowing cracks: a smooth disc with one notch read as a
        // clock face at phone size.
        const float r = 9 * f.t + 3;
        // The same seed in each frame keeps the same lumps, so the rock swells without changing
        // shape.
        Rng lumps(61);
        std::vector<Vec2> outline;
        for (int k = 0; k < 9; ++k) {
            // The points are 40 degrees apart and shift by at most 10, so neighbours stay at least
            // 20 degrees apart and the outline cannot cross itself.
            const float a = (k + lumps.uniform(-0.25f, 0.25f)) * 6.2831853f / 9;
            const float reach = r * lumps.uniform(0.8f, 1.12f);
            outline.push_back(at + Vec2{std::cos(a) * reach, std::sin(a) * reach});
        }
        Path rock;
        rock.polygon(outline);
        c.fill(rock, rgb(0x3a2420));
        Path lit;
        lit.ellipse(at + Vec2{-0.3f, -0.35f} * r, 0.45f * r, 0.28f * r, -30);
        c.fill(lit, rgb(0x7a4430, 0.6f));
        Path cracks;
        // fork and knee are the two points where the cracks meet. The strokes below share them, so
        // they join without gaps at any size.
        const Vec2 fork = at + Vec2{-0.15f, 0.05f} * r;
        const Vec2 knee = at + Vec2{0.3f, -0.12f} * r;
        // The crack widths do not scale with r, so the cracks look heavier on a small rock. Each
        // width belongs to the point in the same place in the first list.
        cracks.stroke({at + Vec2{-0.8f, -0.3f} * r, fork, knee, at + Vec2{0.78f, 0.25f} * r},
                      {0.6f, 1.5f, 1.3f, 0.5f});
        cracks.stroke({fork, at + Vec2{-0.05f, 0.5f} * r, at + Vec2{0.25f, 0.78f} * r},
                      {1.3f, 0.9f, 0.4f});
        cracks.stroke({knee, at + Vec2{0.4f, -0.62f} * r}, {1.1f, 0.4f});
        c.fill(cracks, kFireCore);
    }
}

// Sets behind as well as front, because the fire crown has its own drawing function for the layer
// behind the figure.
Character demon() {
    Character ch;
    ch.rig = demonRig();
    ch.scale = 2.05f;
    ch.style.rim = rgb(0xffa060, 0.9f);
    ch.style.rimWidth = 4;
    ch.style.fill = rgb(0xff3a6a, 0.3f);
    ch.style.outlineRadius = 2.0f;
    ch.style.glowStrength = 1.7f;
    ch.smearColor = rgb(0xffb070);
    ch.smearRadius = 56;
    ch.smearWidth = 20;
    paintWithRig(ch, drawBody, drawGlow);
    ch.behind = drawBehind;
    ch.front = drawFront;
    return ch;
}

Pose stance() {
    Pose p;
    p.lean = 8;
    p.head = -6;
    p.frontLeg = {18, 26, 0};
    p.backLeg = {-12, 18, 0};
    p.frontArm = {30, 40, 0};
    p.backArm = {-10, 40, 0};
    return p;
}

// The caller still has to write t again after numbered(), as attack1 and attack4 do, so that the
// impact strength is the final value.
CharacterFrame impact(const Pose& p, float t, bool both) {
    CharacterFrame f = frameOf(p);
    f.prop = both ? kImpactBoth : kImpact;
    f.t = t;
    return f;
}

// Overwrites the wave and wing of each frame, so values set earlier are lost. The sine keeps wing
// within -1..1, the range drawBody expects.
std::vector<CharacterFrame> withWaves(std::vector<CharacterFrame> out) {
    for (size_t i = 0; i < out.size(); ++i) {
        out[i].pose.wave = i * 1.1f;
        out[i].wing = std::sin(i * 1.1f);
    }
    return out;
}

// attack_1: the right hand raised high and slammed down in front.
std::vector<CharacterFrame> attack1() {
    Pose wind = stance();
    wind.lean = -6;
    wind.frontArm = {175, 30, 0};
    Pose slam = stance();
    slam.lean = 32;
    slam.head = -20;
    slam.frontArm = {60, 5, 0};
    slam.frontLeg = {34, 44, 0};
    // Six frames in all: half windup, full windup, swing, two impacts and a return. The impacts
    // are therefore at indices 3 and 4, which the code below relies on.
    std::vector<CharacterFrame> out{frameOf(blend(stance(), wind, 0.5f)), frameOf(wind)};
    // The swing frame is already 70 percent of the way to the slam. The arm covers the distance in
    // one step, and the smear arc from 190 to 70 carries the motion.
    CharacterFrame swing = frameOf(blend(wind, slam, 0.7f));
    swing.smear = true;
    swing.smearFrom = 190;
    swing.smearTo = 70;
    out.push_back(swing);
    out.push_back(impact(slam, 1.0f, false));
    out.push_back(impact(slam, 0.6f, false));
    out.push_back(frameOf(blend(slam, stance(), 0.6f)));
    // The waves come first and the numbering after; t is set last so that nothing replaces it.
    auto numberedOut = numbered(withWaves(out));
    numberedOut[3].t = 1.0f;
    numberedOut[4].t = 0.6f;
    return numberedOut;
}

// attack_2: the left hand swept low across the ground.
std::vector<CharacterFrame> attack2() {
    Pose wind = stance();
    wind.lean = 0;
    wind.backArm = {-90, 30, 0};
    wind.frontArm = {60, 60, 0};
    Pose sweep = stance();
    sweep.lean = 26;
    sweep.backArm = {100, 0, 0};
    sweep.frontArm = {-30, 40, 0};
    sweep.frontLeg = {32, 40, 0};
    // The last two arguments follow the far arm here, which goes from -90 to 100, because that is
    // the striking arm.
    auto out = strikeFrames(stance(), wind, sweep, -60, 100);
    return numbered(withWaves(out));
}

// attack_3: a lunging thrust of the open claws.
std::vector<CharacterFrame> attack3() {
    Pose draw = stance();
    draw.lean = -4;
    draw.frontArm = {40, 120, 0};
    Pose thrust = stance();
    thrust.lean = 24;
    thrust.head = -10;
    thrust.frontArm = {95, -5, 0};
    thrust.backArm = {-50, 30, 0};
    thrust.frontLeg = {38, 44, 0};
    thrust.backLeg = {-26, 10, 0};
    auto out = strikeFrames(stance(), draw, thrust, 125, 88);
    // Set on every frame, so the claws stay open during the windup and return too. It also makes
    // the fire crown 12 larger, since drawBehind reads the same field.
    for (auto& f : out)
        f.spell = 1;  // claws spread
    return numbered(withWaves(out));
}

// attack_4: both fists raised and hammered down together.
std::vector<CharacterFrame> attack4() {
    Pose raise = stance();
    raise.lean = -10;
    raise.head = 8;
    raise.frontArm = {170, 20, 0};
    raise.backArm = {165, 20, 0};
    Pose smash = stance();
    smash.lean = 38;
    smash.head = -24;
    smash.frontArm = {55, 5, 0};
    smash.backArm = {50, 5, 0};
    smash.frontLeg = {40, 60, 0};
    std::vector<CharacterFrame> out{frameOf(blend(stance(), raise, 0.5f)), frameOf(raise)};
    CharacterFrame swing = frameOf(blend(raise, smash, 0.7f));
    swing.smear = true;
    swing.smearFrom = 185;
    swing.smearTo = 60;
    out.push_back(swing);
    // The flag selects kImpactBoth, which centres the burst between the two fists.
    out.push_back(impact(smash, 1.0f, true));
    out.push_back(impact(smash, 0.7f, true));
    out.push_back(frameOf(blend(smash, stance(), 0.6f)));
    auto numberedOut = numbered(withWaves(out));
    // Repeats the strengths passed to impact() above. If a frame is added before the blows, these
    // indices have to move with it.
    numberedOut[3].t = 1.0f;
    numberedOut[4].t = 0.7f;
    return numberedOut;
}

// ultimate_fire: rears back and breathes a roaring cone of fire.
std::vector<CharacterFrame> fire() {
    Pose rear = stance();
    rear.lean = -12;
    rear.head = 22;
    rear.frontArm = {60, 60, 0};
    rear.backArm = {-40, 50, 0};
    Pose breathe = stance();
    breathe.lean = 20;
    breathe.head = -6;
    breathe.frontArm = {20, 40, 0};
    breathe.backArm = {-30, 30, 0};
    std::vector<CharacterFrame> out{frameOf(blend(stance(), rear, 0.6f)), frameOf(rear)};
    // The breath swells, holds at full for two frames and dies down, all in one pose, so the
    // flames carry the movement.
    for (float t : {0.5f, 1.0f, 1.0f, 0.6f}) {
        CharacterFrame f = frameOf(breathe);
        f.prop = kBreath;
        f.t = t;
        out.push_back(f);
    }
    out.push_back(frameOf(blend(breathe, stance(), 0.6f)));
    auto numberedOut = numbered(withWaves(out));
    // Entries 2 to 5 must agree with the loop above, as these are the values that remain. The
    // zeros belong to frames without the breath.
    const float ts[7] = {0, 0, 0.5f, 1.0f, 1.0f, 0.6f, 0};
    for (int i = 0; i < 7; ++i)
        numberedOut[i].t = ts[i];
    return numberedOut;
}

// ultimate_meteor: raises both hands, a burning rock swells between them, and it is hurled.
std::vector<CharacterFrame> meteor() {
    Pose raise = stance();
    raise.lean = -8;
    raise.head = 18;
    raise.frontArm = {130, 60, 0};
    raise.backArm = {125, 70, 0};
    Pose hurl = stance();
    hurl.lean = 26;
    hurl.head = -10;
    hurl.frontArm = {110, 10, 0};
    hurl.backArm = {100, 10, 0};
    std::vector<CharacterFrame> out;
    // A value above 0 also switches the rock on. It appears small in frame 1, is full in frames 4
    // and 5, and is gone in frame 6, where the arms hurl.
    const float ts[8] = {0, 0.2f, 0.5f, 0.8f, 1.0f, 1.0f, 0, 0};
    for (int i = 0; i < 8; ++i) {
        // Frame 0 is halfway up, frames 1 to 5 hold the raise, frame 6 is the hurl, and frame 7 is
        // 60 percent of the way back to the stance.
        Pose p = i < 2 ? blend(stance(), raise, (i + 1) / 2.0f)
                       : (i < 6 ? raise : (i == 6 ? hurl : blend(hurl, stance(), 0.6f)));
        CharacterFrame f = frameOf(p);
        f.prop = ts[i] > 0 ? kMeteor : kNone;
        // Opens the claws while the rock is held up, one frame after it first appears.
        f.spell = i >= 2 && i < 6 ? 1.0f : 0.0f;
        out.push_back(f);
    }
    auto numberedOut = numbered(withWaves(out));
    for (int i = 0; i < 8; ++i)
        numberedOut[i].t = ts[i];
    return numberedOut;
}

// Seven frames: two of recoil, one kneeling, one toppling and three on the ground. The wings are
// set by hand here, so withWaves is not used: it would overwrite them.
std::vector<CharacterFrame> death() {
    std::vector<CharacterFrame> out;
    CharacterFrame hit = frameOf(stance());
    hit.pose.lean = -20;
    hit.pose.head = 26;
    hit.pose.frontArm = {120, 30, 0};
    hit.pose.backArm = {-70, 30, 0};
    hit.wing = 1;
    out.push_back(hit);
    // The same pose twice holds the recoil for a second frame; only the wave set at the end tells
    // the two apart.
    out.push_back(hit);
    // Sinks to its knees, then topples forward onto its face.
    CharacterFrame kneel = frameOf(stance());
    kneel.pose.frontLeg = {80, 100, 0};
    kneel.pose.backLeg = {10, 120, -30};
    kneel.pose.lean = 24;
    kneel.pose.head = 20;
    kneel.pose.frontArm = {20, 20, 0};
    kneel.pose.backArm = {10, 20, 0};
    kneel.eyes = 0.8f;
    kneel.wing = -0.6f;
    out.push_back(kneel);
    // Keeps the kneeling pose and turns the whole figure by 40 degrees, so it falls as one piece.
    CharacterFrame topple = kneel;
    topple.tilt = 40;
    topple.offset = {10, -4};
    topple.eyes = 0.6f;
    out.push_back(topple);
    // The body lies still while the eyes go out. The veins and fire crown dim with them, down to
    // their floor values.
    for (float eyes : {0.5f, 0.25f, 0.0f}) {
        CharacterFrame down = kneel;
        down.pose.frontLeg = {10, 20, 0};
        down.pose.backLeg = {-10, 20, 0};
        down.pose.frontArm = {160, 10, 0};
        down.pose.backArm = {140, 10, 0};
        down.pose.lean = 0;
        down.pose.head = 10;
        down.tilt = 90;
        // Shifts the figure after the quarter turn; tune it together with tilt.
        down.offset = {-90, -30};
        down.eyes = eyes;
        down.wing = -1;
        out.push_back(down);
    }
    // Steps the wave in every frame, so the tail, loincloth and fire crown keep moving even while
    // the pose is held.
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 0.9f;
    return numbered(out);
}

}  // namespace

// Gives the same demon function and stance that the sheets use, so a change to either shows in
// both places.
BossLook boss6Look() {
    return {demon, stance(), kFire};
}

void addBoss6Recipes(std::vector<Recipe>& out) {
    // The lambda holds out by reference and is used only inside this function, so that reference
    // does not outlive the call.
    auto sheet = [&](const std::string& anim, std::function<std::vector<CharacterFrame>()> f) {
        out.push_back(bossSheet("boss6_" + anim, demon, std::move(f)));
    };
    sheet("idle", [] { return idleCycle(stance(), 4, 0.8f); });
    // The four attacks are separate sheets, so each keeps its own frame count and can be changed
    // without touching the others.
    sheet("attack1", attack1);
    sheet("attack2", attack2);
    sheet("attack3", attack3);
    sheet("attack4", attack4);
    sheet("fire", fire);
    sheet("meteor", meteor);
    sheet("hurt", [] { return recoilFrames(stance()); });
    sheet("death", death);
}

}  // namespace artgen
