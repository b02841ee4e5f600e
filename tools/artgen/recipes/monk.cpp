// The monk: a hooded fire caster in a long robe who hurls fireballs and vanishes in a column of
// flame when struck, to return behind the hero.
#include <algorithm>
#include <cmath>

#include "artgen/noise.h"
#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// Turns poses into the monk's eight sprite sheets. The animation functions return lists of
// CharacterFrame, most of them starting from stance(), and fill in prop, spell, fade and
// pose.wave; the drawing functions read those fields back along with the solved joints. drawBody
// paints the cloth and skin, drawGlow the eyes and drawFront the fire, and monk() hooks the three
// into a Character. addMonkRecipes pairs that Character with the animations.
const Rgba kRobe = rgb(0x4a1a16);
const Rgba kRobeBack = rgb(0x2e0f0d);
const Rgba kRobeTrim = rgb(0x8a5a2a);
const Rgba kSkin = rgb(0x2a1c18);
const Rgba kCowl = rgb(0x0c0708);
const Rgba kEye = rgb(0xffb84a);
const Rgba kFire = rgb(0xff6a1a);
const Rgba kFireCore = rgb(0xfff0b0);

// Picks the branch in drawFront; kNoFire matches none, so nothing is drawn in front. The meaning
// of spell depends on this value: size of the fire for the hands, palm and teleport, distance
// travelled for the thrown ball.
enum MonkProp { kNoFire = 0, kFireInHands = 1, kFireThrown = 2, kTeleport = 3, kPalmFire = 4 };

Rig monkRig() {
    Rig r;
    r.torso = 31;
    // Hood, cowl and eye positions are multiples of or offsets from this radius, so changing it
    // reshapes the whole head.
    r.headRadius = 11;
    r.upperArm = 17;
    r.forearm = 16;
    r.thigh = 24;
    r.shin = 25;
    r.foot = 10;
    return r;
}

void drawSleeve(Canvas& c, Vec2 shoulder, Vec2 elbow, Vec2 hand, Rgba cloth) {
    limb(c, shoulder, elbow, 5.0f, 5.5f, cloth);
    Vec2 d = normalized(hand - elbow), n = perpendicular(d);
    // A bell sleeve that flares at the wrist.
    Path bell;
    // The bell starts at half-width 5.5, the figure the upper arm ends on, so the elbow shows no
    // step, and widens to about 8 at the cuff. The hand is filled afterwards and 2 further out, so
    // it pokes out of the opening.
    bell.polygon(
        {elbow + n * 5.5f, hand + n * 8.5f - d * 1, hand - n * 8.0f - d * 1, elbow - n * 5.5f});
    c.fill(bell, cloth);
    Path h;
    h.circle(hand + d * 2, 3.4f);
    c.fill(h, kSkin);
}

// Builds the skirt from the joints of both legs, so it widens with the stride without any leg
// being drawn under it.
void drawRobe(Canvas& c, const Joints& j, const CharacterFrame& f, Rgba cloth) {
    Vec2 up = torsoUp(j), side = torsoForward(j);
    float sway = 2.5f * std::sin(f.pose.wave);
    // Whichever leg is ahead pushes the front of the robe; the hem spans both.
    float front = std::max({j.frontAnkle.x, j.frontKnee.x, j.backAnkle.x, j.backKnee.x});
    float back = std::min({j.frontAnkle.x, j.frontKnee.x, j.backAnkle.x, j.backKnee.x});
    // y grows downwards, so max picks the lower ankle; taking 4 off lifts the hem and leaves the
    // feet visible.
    float hemY = std::max(j.frontAnkle.y, j.backAnkle.y) - 4;
    float kneeY = lerp(j.hip.y, hemY, 0.5f);
    Vec2 frontHem{front + 7, hemY};
    // Sway moves the rear edge and the middle of the hem but not the front edge, which stays
    // pressed against the leading leg.
    Vec2 backHem{back - 9 - sway, hemY + 1};
    Path robe;
    robe.polygon({j.hip + side * 10 + up * 4,
                  {front + 5, kneeY},
                  frontHem,
                  lerp(frontHem, backHem, 0.5f) + Vec2{sway, 3},
                  backHem,
                  {back - 7 - sway, kneeY},
                  j.hip - side * 10 + up * 4});
    c.fill(robe, cloth);
    Path trim;
    // Follows the same three hem points as the robe polygon; change both together or the trim
    // leaves the edge.
    trim.stroke({frontHem, lerp(frontHem, backHem, 0.5f) + Vec2{sway, 3}, backHem}, {3.0f});
    c.fill(trim, kRobeTrim, Blend::Atop);
}

// Paints from back to front: far sleeve, feet, robe, torso, hood, near sleeve. The order does the
// hiding, for instance the robe covering the ankles and the hood covering the neck.
void drawBody(Canvas& c, const Joints& j, const CharacterFrame& f, const Rig& rig) {
    drawSleeve(c, j.backShoulder, j.backElbow, j.backHand, kRobeBack);
    limb(c, j.backAnkle, j.backToe, 3.2f, 2.4f, kSkin);
    limb(c, j.frontAnkle, j.frontToe, 3.4f, 2.6f, kSkin);
    drawRobe(c, j, f, kRobe);

    Vec2 up = torsoUp(j), side = torsoForward(j);
    Path torso;
    torso.polygon({j.hip + side * 10, j.hip + up * 18 + side * 10, j.neck + side * 8,
                   j.neck - side * 9, j.hip + up * 18 - side * 11, j.hip - side * 10});
    c.fill(torso, kRobe);
    Path sash;
    sash.polygon({j.hip + side * 11 + up * 6, j.hip - side * 11 + up * 6,
                  j.hip - side * 11 + up * 1, j.hip + side * 11 + up * 1});
    c.fill(sash, kRobeTrim, Blend::Atop);
    // Prayer beads across the chest.
    Path beads;
    // Six beads need five gaps, hence k / 5.0f running from 0 to 1; an integer 5 would put the
    // first five on one spot.
    for (int k = 0; k < 6; ++k)
        beads.circle(lerp(j.neck - side * 5, j.hip + up * 10 + side * 7, k / 5.0f), 1.7f);
    c.fill(beads, rgb(0xc89a5a));

    // Deep cowl hiding the face.
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    Path hood;
    // Skull, trailing peak and shoulder drape share one path and one fill. With a head radius of
    // 11 the circle is 14 wide from the centre and the peak reaches 23 behind it.
    hood.circle(j.head, r + 3);
    hood.polygon({j.head + hu * (r + 3) - hf * 2, j.head - hf * (r + 12) + hu * (r - 2),
                  j.head - hf * (r + 2) - hu * 2});
    hood.polygon(
        {j.neck + side * 9, j.neck - side * 10, j.head - hf * (r + 2), j.head + hf * (r + 2)});
    c.fill(hood, kRobe);
    Path face;
    face.ellipse(j.head + hf * (r * 0.45f) - hu * 1.5f, r * 0.55f, r * 0.75f,
                 screenAngle(180 + j.headAngle) + 90);
    c.fill(face, kCowl, Blend::Atop);

    drawSleeve(c, j.shoulder, j.frontElbow, j.frontHand, kRobe);
}

// The offset is in canvas axes, 8 to the right and 2 up, and does not turn with the body's lean.
Vec2 handsMeet(const Joints& j) {
    return lerp(j.frontHand, j.backHand, 0.5f) + Vec2{8, -2};
}

// Drawn upright with the tail pointing up; a caller wanting another direction rotates the canvas
// first, as drawFront does.
void drawFireball(Canvas& c, Vec2 centre, float radius, float phase, float alpha) {
    // A tail streaming back, then the ball.
    drawFlame(c, centre + Vec2{-radius * 0.2f, 0}, radius * 1.6f, radius * 2.6f, phase, kFire,
              kFireCore, alpha * 0.9f);
    Path ball;
    ball.circle(centre, radius);
    c.fill(ball, Paint::radial(centre, radius,
                               {{0, withAlpha(rgb(0xffffff), alpha)},
                                {0.4f, withAlpha(kFireCore, alpha)},
                                {1, withAlpha(kFire, alpha)}}));
}

// Eye opacity is eyes times fade, so the eyes vanish along with the teleporting monk. They sit at
// 0.7 and 0.25 of the head radius, either side of the cowl's centre at 0.45.
void drawGlow(Canvas& c, const Joints& j, const Rig& rig, const CharacterFrame& f) {
    if (f.eyes <= 0)
        return;
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    Path e;
    e.ellipse(j.head + hf * (r * 0.7f) - hu * 1.5f, 2.2f, 1.3f,
              screenAngle(180 + j.headAngle) + 90);
    e.ellipse(j.head + hf * (r * 0.25f) - hu * 1.5f, 1.8f, 1.1f,
              screenAngle(180 + j.headAngle) + 90);
    c.fill(e, withAlpha(kEye, f.eyes * f.fade));
}

// Nothing here is multiplied by fade, so the teleport flames keep burning while the eyes dim.
void drawFront(Canvas& c, const Joints& j, const CharacterFrame& f) {
    if (f.prop == kFireInHands) {
        Vec2 at = handsMeet(j);
        softLight(c, at, 26 * f.spell + 6, withAlpha(kFire, 0.6f), Blend::Add);
        Path ball;
        // The cast's spell values 0.3, 0.65 and 1 give radii of 6.4, 9.2 and 12.
        float r = 4 + 8 * f.spell;
        ball.circle(at, r);
        c.fill(ball, Paint::radial(at, r, {{0, rgb(0xffffff)}, {0.5f, kFireCore}, {1, kFire}}));
        // Sparks spiralling in.
        for (int k = 0; k < 5; ++k) {
            // 1.26 radians is about a fifth of a turn, which spreads the five sparks evenly; the
            // index term turns the ring from frame to frame.
            float a = f.index * 1.3f + k * 1.26f;
            Vec2 p = at + Vec2{std::cos(a), std::sin(a)} * (14 + 6 * (k % 2));
            softLight(c, p, 2.5f, withAlpha(kFireCore, 0.9f), Blend::Add);
        }
    } else if (f.prop == kFireThrown) {
        // Here spell is distance: 0 puts the ball 30 to the right of the hand, 1 puts it 60 away.
        Vec2 at{j.frontHand.x + 30 + 30 * f.spell, j.frontHand.y - 2};
        // The fireball flies right: its tail streams left.
        TransformScope scope(c);
        // Turns about the ball's own centre, so the ball stays put while the upright tail swings
        // to the left.
        c.concat(Affine::translation(at.x, at.y)
                     .compose(Affine::rotation(-90))
                     .compose(Affine::translation(-at.x, -at.y)));
        drawFireball(c, at, 10, f.index * 1.7f, 1.0f);
    } else if (f.prop == kPalmFire) {
        Vec2 at = j.frontHand + directionFromDown(j.frontForearm) * 8;
        softLight(c, at, 22 * f.spell, withAlpha(kFire, 0.8f), Blend::Add);
        Path burst;
        burst.star(at, 7, 14 * f.spell + 2, 5 * f.spell + 1, f.index * 20.0f);
        c.fill(burst, withAlpha(kFireCore, 0.9f));
    } else if (f.prop == kTeleport && f.spell > 0) {
        // A column of flame swallowing the monk.
        Vec2 foot{j.hip.x, j.frontAnkle.y + 4};
        // The fixed seed repeats the same offsets and heights on each call, so the flames hold
        // their places around the monk while spell and the phase animate them.
        Rng rng(11);
        for (int k = 0; k < 8; ++k) {
            float x = foot.x + rng.uniform(-30, 30);
            // Heights run from 60 to 130 at full spell, but only 9 to 19.5 at the opening 0.15.
            float h = (60 + rng.uniform(0, 70)) * f.spell;
            drawFlame(c, {x, foot.y}, 22 + 14 * f.spell, h, f.index * 1.9f + k, kFire, kFireCore,
                      0.75f);
        }
        softLight(c, foot + Vec2{0, -40}, 60 * f.spell, withAlpha(kFire, 0.35f), Blend::Add);
    }
}

Character monk() {
    Character ch;
    ch.rig = monkRig();
    ch.style.rim = rgb(0xffae5a, 0.9f);
    ch.style.fill = rgb(0xff5a3a, 0.3f);
    ch.style.glowStrength = 1.6f;
    ch.smearColor = rgb(0xffb060);
    ch.smearRadius = 40;
    paintWithRig(ch, drawBody, drawGlow);
    ch.front = drawFront;
    return ch;
}

// The resting pose that the animations start from or blend with; editing it shifts all the sheets.
Pose stance() {
    Pose p;
    p.lean = 6;
    p.head = 6;
    p.frontLeg = {12, 14, 0};
    p.backLeg = {-10, 10, 0};
    // Hands folded in the sleeves.
    p.frontArm = {35, 70, 0};
    p.backArm = {25, 80, 0};
    return p;
}

Pose gatherPose() {
    Pose p = stance();
    p.lean = -2;
    p.head = 0;
    p.frontArm = {40, 90, 0};
    p.backArm = {50, 80, 0};
    p.frontLeg = {22, 20, 0};
    p.backLeg = {-18, 12, 0};
    return p;
}

// Six frames: three gathering fire, two with the ball thrown, one recovering.
std::vector<CharacterFrame> cast() {
    Pose thrust = stance();
    thrust.lean = 16;
    thrust.head = -6;
    thrust.frontArm = {92, 0, 0};
    thrust.backArm = {80, 10, 0};
    thrust.frontLeg = {34, 36, 0};
    thrust.backLeg = {-28, 8, 0};
    std::vector<CharacterFrame> out;
    for (float s : {0.3f, 0.65f, 1.0f}) {
        // The pose runs ahead of the fire: blend weights are 0.45, 0.975 and 1, so the arms are
        // nearly set by the second frame while the ball is still growing.
        CharacterFrame f = frameOf(blend(stance(), gatherPose(), std::min(1.0f, s * 1.5f)));
        f.prop = kFireInHands;
        f.spell = s;
        out.push_back(f);
    }
    for (float s : {0.0f, 1.0f}) {
        CharacterFrame f = frameOf(thrust);
        f.prop = kFireThrown;
        f.spell = s;
        out.push_back(f);
    }
    out.push_back(frameOf(blend(thrust, stance(), 0.6f)));
    // Set after the list is complete so that the robe's sway steps evenly across all three phases.
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.1f;
    return numbered(out);
}

std::vector<CharacterFrame> attack() {
    Pose wind = stance();
    wind.lean = -6;
    wind.frontArm = {-30, 100, 0};
    wind.backArm = {40, 60, 0};
    Pose strike = stance();
    strike.lean = 18;
    strike.head = -6;
    strike.frontArm = {95, 0, 0};
    strike.backArm = {-30, 40, 0};
    strike.frontLeg = {36, 40, 0};
    strike.backLeg = {-28, 8, 0};
    auto out = strikeFrames(stance(), wind, strike, 180, 95);
    // Writes by position, so strikeFrames has to return at least four frames, with the blow
    // landing on the third and fourth.
    out[2].prop = kPalmFire;
    out[2].spell = 0.6f;
    out[3].prop = kPalmFire;
    out[3].spell = 1.0f;
    return out;
}

std::vector<CharacterFrame> teleportOut() {
    Pose crouch = stance();
    crouch.lean = 14;
    crouch.head = 14;
    crouch.frontLeg = {40, 70, 0};
    crouch.backLeg = {-20, 60, 0};
    crouch.frontArm = {60, 100, 0};
    crouch.backArm = {55, 100, 0};
    // Both tables are read by the loop below and need one entry per frame. The flames peak at
    // index 3, when the body is already down to 0.35, and outlast it: the last frame has fade 0
    // but flame 0.25.
    const float fades[6] = {1.0f, 0.95f, 0.7f, 0.35f, 0.08f, 0.0f};
    const float flames[6] = {0.15f, 0.45f, 0.85f, 1.0f, 0.7f, 0.25f};
    std::vector<CharacterFrame> out;
    for (int i = 0; i < 6; ++i) {
        // Weights are 0, 0.5, then 1, so the crouch is complete by the third frame, before the
        // body fades much.
        CharacterFrame f = frameOf(blend(stance(), crouch, std::min(1.0f, i / 2.0f)));
        f.prop = kTeleport;
        f.fade = fades[i];
        f.spell = flames[i];
        f.pose.wave = i * 1.3f;
        out.push_back(f);
    }
    return numbered(out);
}

// Reuses the vanishing frames backwards, so edits to teleportOut show up here too. Reversing
// carries each frame's fields along, hence the second pass through numbered.
std::vector<CharacterFrame> teleportIn() {
    auto out = teleportOut();
    std::reverse(out.begin(), out.end());
    return numbered(out);
}

}  // namespace

void addMonkRecipes(std::vector<Recipe>& out) {
    // Takes a function rather than finished frames, so an animation is handed over unevaluated.
    // Capturing out by reference is fine because the lambda is not kept beyond this call.
    auto sheet = [&](const std::string& anim, std::function<std::vector<CharacterFrame>()> f) {
        out.push_back(characterSheet("enemies", "monk_" + anim, monk, std::move(f)));
    };
    sheet("idle", [] { return idleCycle(stance(), 4, 0.7f); });
    sheet("walk", [] { return walkCycle(stance(), 8, 20, 8, 4, 30); });
    sheet("attack", attack);
    sheet("cast", cast);
    sheet("teleport_out", teleportOut);
    sheet("teleport_in", teleportIn);
    sheet("hurt", [] { return recoilFrames(stance()); });
    sheet("death", [] { return fallFrames(stance(), {50, -10}); });
}

}  // namespace artgen
