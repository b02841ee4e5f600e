// The shieldman: a dead knight in black iron behind a tower shield. It blocks blows, bashes with
// the shield and charges at a run.
#include <cmath>

#include "artgen/noise.h"
#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

const Rgba kIron = rgb(0x3c414c);
// For the far arm, far leg and mace, which are drawn first; it also serves as the dark tone of the
// shield's bands and sockets.
const Rgba kIronBack = rgb(0x23272f);
const Rgba kIronLight = rgb(0x6a7282);
const Rgba kTrim = rgb(0x9a7a3a);
const Rgba kTabard = rgb(0x5a1a20);
const Rgba kShieldWood = rgb(0x3a2c26);
const Rgba kEye = rgb(0xff8a3a);
const Rgba kSpark = rgb(0xffe0a0);

// Stored in a frame's prop. kDropped moves the shield from the hand to the ground, while the last
// three choose an effect in drawFront and leave the shield held.
enum ShieldProp { kHeld = 0, kDropped = 1, kBlockSpark = 2, kBash = 3, kDust = 4 };

Rig shieldmanRig() {
    Rig r;
    r.torso = 32;
    r.headRadius = 11;
    r.upperArm = 17;
    r.forearm = 16;
    r.thigh = 24;
    r.shin = 24;
    r.foot = 11;
    return r;
}

// drawBody and drawFront both start from here, so sparks and bash arcs follow the shield wherever
// the front hand goes.
Vec2 shieldCentre(const Joints& j) {
    return j.frontHand + Vec2{7, -2};
}

// Scale narrows the width only. At 0.42 the 26 unit shield becomes about 11 wide, which shows it
// almost edge on.
void drawShield(Canvas& c, Vec2 centre, float angle, float scale) {
    TransformScope scope(c);
    // The shift by -centre acts on the points first, then the narrowing, then the turn, then the
    // shift back. In this order the shield turns about its own middle; without the shifts it would
    // swing round the canvas origin.
    c.concat(Affine::translation(centre.x, centre.y)
                 .compose(Affine::rotation(angle))
                 .compose(Affine::scaling(scale, 1))
                 .compose(Affine::translation(-centre.x, -centre.y)));
    float w = 26, h = 58;
    Path body;
    body.moveTo({centre.x - w / 2, centre.y - h / 2 + 6});
    body.quadTo({centre.x, centre.y - h / 2 - 4}, {centre.x + w / 2, centre.y - h / 2 + 6});
    body.lineTo({centre.x + w / 2, centre.y + h / 2 - 14});
    body.quadTo({centre.x + w / 2, centre.y + h / 2 - 2}, {centre.x, centre.y + h / 2 + 4});
    body.quadTo({centre.x - w / 2, centre.y + h / 2 - 2},
                {centre.x - w / 2, centre.y + h / 2 - 14});
    c.fill(body, kIron);
    // The same outline shrunk about the centre leaves an iron border, 2.86 units wide at the
    // sides: 26 * 0.22 / 2.
    Path face = body.transformed(Affine::translation(centre.x, centre.y)
                                     .compose(Affine::scaling(0.78f, 0.86f))
                                     .compose(Affine::translation(-centre.x, -centre.y)));
    c.fill(face, kShieldWood);
    // Iron bands, a boss and a horned skull emblem.
    Path bands;
    bands.rect(centre.x - w / 2, centre.y - 12, w, 3);
    bands.rect(centre.x - w / 2, centre.y + 14, w, 3);
    // The lower band reaches 17 below the centre but the straight sides end at 15, where the
    // outline starts to curve in. Atop keeps the band off bare canvas.
    c.fill(bands, kIronBack, Blend::Atop);
    Path emblem;
    Vec2 s = centre + Vec2{0, 1};
    emblem.circle(s, 6.5f);
    emblem.roundRect(s.x - 3.5f, s.y + 3, 7, 5, 1.5f);
    // The two horns mirror each other about the vertical, with headings -150 and -30 and opposite
    // curls.
    emblem.add(horn(s + Vec2{-4, -4}, -150, 9, 2.4f, 60));
    emblem.add(horn(s + Vec2{4, -4}, -30, 9, 2.4f, -60));
    c.fill(emblem, kTrim);
    Path sockets;
    sockets.circle(s + Vec2{-2.4f, 0}, 1.6f);
    sockets.circle(s + Vec2{2.4f, 0}, 1.6f);
    c.fill(sockets, kIronBack);
    Path rivets;
    for (int k = 0; k < 4; ++k) {
        // Rivets sit 3 units in from each side at heights -19, -5, 9 and 23 from the centre.
        rivets.circle({centre.x - w / 2 + 3, centre.y - h / 2 + 10 + k * 14.0f}, 1.3f);
        rivets.circle({centre.x + w / 2 - 3, centre.y - h / 2 + 10 + k * 14.0f}, 1.3f);
    }
    c.fill(rivets, kIronLight);
}

// The haft runs from 6 units behind the hand to 26 beyond it, and the head at 28 covers its end.
void drawMace(Canvas& c, Vec2 hand, float angle, Rgba tone) {
    Vec2 d = directionFromDown(angle);
    Path haft;
    haft.capsule(hand - d * 6, hand + d * 26, 1.8f);
    c.fill(haft, rgb(0x3a2a20));
    Vec2 head = hand + d * 28;
    Path ball;
    ball.circle(head, 6);
    ball.star(head, 6, 10, 5, angle);
    c.fill(ball, tone);
}

void drawHelm(Canvas& c, const Joints& j, const Rig& rig, const CharacterFrame& f) {
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    // A red plume streaming back from the crest.
    auto plume = wavyRibbon(j.head + hu * (r + 2), screenAngle(180 + j.headAngle) + 210, 7, 4.5f,
                            f.pose.wave, 20);
    Path p;
    // Widths are made from the number of plume points, so the ribbon's count can change without
    // touching this line.
    p.stroke(plume, taper(plume.size(), 6, 2));
    c.fill(p, kTabard);
    Path helm;
    // For radius 11 the box runs from -11 to 12 across and from -13 to 13 down, a unit longer on
    // the +x side.
    helm.roundRect(j.head.x - r, j.head.y - r - 2, 2 * r + 1, 2 * r + 4, 4);
    helm.polygon(
        {j.head + hu * (r + 1) - hf * 3, j.head + hu * (r + 8), j.head + hu * (r + 1) + hf * 3});
    // The box is laid out along the screen axes, so the path is turned about the head's centre to
    // follow the head angle.
    c.fill(helm.transformed(Affine::translation(j.head.x, j.head.y)
                                .compose(Affine::rotation(j.headAngle))
                                .compose(Affine::translation(-j.head.x, -j.head.y))),
           kIron);
    Path visor;
    // The slit runs 1.5 past the head radius and Atop trims the excess, so the opening reaches the
    // very edge of the face.
    visor.polygon({j.head + hf * 1 + hu * 2.5f, j.head + hf * (r + 1.5f) + hu * 2.5f,
                   j.head + hf * (r + 1.5f) + hu * 0.5f, j.head + hf * 1 + hu * 0.5f});
    c.fill(visor, rgb(0x08080a), Blend::Atop);
    Path rim;
    rim.rect(j.head.x - r - 1, j.head.y + r - 2, 2 * r + 3, 3);
    c.fill(rim, kTrim, Blend::Atop);
}

// The shield comes last because it stands in front of the knight, with the near arm just before
// it. The far arm, mace and far leg go first to end up behind the torso.
void drawBody(Canvas& c, const Joints& j, const CharacterFrame& f, const Rig& rig) {
    limb(c, j.backShoulder, j.backElbow, 5.0f, 4.4f, kIronBack);
    limb(c, j.backElbow, j.backHand, 4.4f, 3.8f, kIronBack);
    drawMace(c, j.backHand, j.weapon, kIronBack);
    // The fist goes over the haft so that the hand closes round it.
    Path fist;
    fist.circle(j.backHand, 4.4f);
    c.fill(fist, kIronBack);
    limb(c, j.backHip, j.backKnee, 7.0f, 5.6f, kIronBack);
    limb(c, j.backKnee, j.backAnkle, 5.6f, 4.4f, kIronBack);
    limb(c, j.backAnkle, j.backToe, 4.4f, 3.4f, kIronBack);

    Vec2 up = torsoUp(j), side = torsoForward(j);
    Path torso;
    torso.polygon({j.hip + side * 10, j.hip + up * 18 + side * 12, j.neck + side * 10,
                   j.neck - side * 11, j.hip + up * 18 - side * 12, j.hip - side * 10});
    c.fill(torso, kIron);
    // A tabard over the breastplate, a belt and a fauld.
    float sway = 2 * std::sin(f.pose.wave);
    Path tabard;
    // Sway is added to one hem corner and taken from the other, so the hem tilts. At 2 both
    // corners hang 16 and 14 below the hip; at -2 they hang 12 and 18.
    tabard.polygon({j.neck + side * 6, j.neck - side * 5, j.hip - side * 6 - up * (14 + sway),
                    j.hip + side * 8 - up * (16 - sway)});
    c.fill(tabard, kTabard);
    Path belt;
    belt.polygon({j.hip + side * 12 + up * 4, j.hip - side * 12 + up * 4, j.hip - side * 12,
                  j.hip + side * 12});
    c.fill(belt, rgb(0x2a1e18));
    Path pauldron;
    pauldron.ellipse(j.shoulder + up * 1 + side * 1, 11, 8, screenAngle(180 + j.lean) + 90);
    c.fill(pauldron, kIron);
    Path ridges;
    ridges.arcBand(j.shoulder + up * 1, 6, 8, screenAngle(180 + j.lean) - 90,
                   screenAngle(180 + j.lean) + 90);
    c.fill(ridges, kTrim, Blend::Atop);

    drawHelm(c, j, rig, f);

    limb(c, j.hip, j.frontKnee, 7.4f, 6.0f, kIron);
    limb(c, j.frontKnee, j.frontAnkle, 6.0f, 4.6f, kIron);
    limb(c, j.frontAnkle, j.frontToe, 4.6f, 3.6f, kIron);
    Path knee;
    knee.circle(j.frontKnee, 5.5f);
    c.fill(knee, kIronLight);
    limb(c, j.shoulder, j.frontElbow, 5.2f, 4.6f, kIron);
    limb(c, j.frontElbow, j.frontHand, 4.6f, 4.0f, kIron);

    // Frames marked kDropped have empty hands here, and drawGround paints the shield instead, so a
    // frame never shows two. While held, it tilts by half the body's lean.
    if (f.prop != kDropped)
        drawShield(c, shieldCentre(j), j.lean * 0.5f, 1.0f);
}

// The dropped shield lies flat on the ground in front of the fallen knight.
void drawGround(Canvas& c, const CharacterFrame& f, Vec2 pivot) {
    // Placed from the pivot and not from the joints, so the shield stays still while the body goes
    // on falling. It lies 80 units ahead, turned almost flat.
    if (f.prop == kDropped)
        drawShield(c, pivot + Vec2{80, -6}, 84, 0.42f);
}

void drawGlow(Canvas& c, const Joints& j, const Rig& rig, const CharacterFrame& f) {
    if (f.eyes <= 0)
        return;
    Vec2 hu = headUp(j), hf = headForward(j);
    Path e;
    // At 1.5 up, the eye is centred in the visor slit, which spans 0.5 to 2.5. Move one and the
    // other must follow.
    e.ellipse(j.head + hf * (rig.headRadius * 0.7f) + hu * 1.5f, 2.6f, 1.0f,
              screenAngle(180 + j.headAngle) + 90);
    c.fill(e, withAlpha(kEye, f.eyes));
}

// One effect at most is drawn per frame, chosen by prop. The spark and the bash also need a spell
// above 0; dust ignores it.
void drawFront(Canvas& c, const Joints& j, const CharacterFrame& f) {
    Vec2 s = shieldCentre(j);
    if (f.prop == kBlockSpark && f.spell > 0) {
        Vec2 at = s + Vec2{13, -8};
        // For block's strengths of 1, 0.6 and 0.25 the flash shrinks from 26 to 15.6 to 6.5.
        softLight(c, at, 26 * f.spell, withAlpha(kSpark, 0.8f), Blend::Add);
        Path star;
        star.star(at, 8, 16 * f.spell, 3, f.index * 17.0f);
        c.fill(star, withAlpha(rgb(0xffffff), f.spell));
        // Seeded by frame index, so the scatter changes between frames but the sheet comes out the
        // same each time it is drawn.
        Rng rng(90 + f.index);
        Path sparks;
        for (int k = 0; k < 8; ++k) {
            float a = radians(rng.uniform(-80, 80));
            Vec2 d{std::cos(a), std::sin(a)};
            // Sparks fly outwards as the spell fades: at 1 they start 4 to 13 units from the
            // impact, at 0.25 they start 10 to 32.5 away.
            float dist = rng.uniform(8, 26) * (1.5f - f.spell);
            sparks.capsule(at + d * dist, at + d * (dist + 6), 1.2f, 0.3f);
        }
        c.fill(sparks, withAlpha(kSpark, f.spell));
    } else if (f.prop == kBash && f.spell > 0) {
        Vec2 at = s + Vec2{18, 0};
        for (int k = 0; k < 2; ++k) {
            Path arc;
            // At full strength the arcs have radii 16 and 25, the inner one white and the outer
            // one in the spark colour.
            float r = 10 + k * 9 + 6 * f.spell;
            arc.arcBand(at - Vec2{8, 0}, r, r + 3 - k, -60, 60);
            c.fill(arc, withAlpha(k ? kSpark : rgb(0xffffff), 0.9f * f.spell));
        }
    } else if (f.prop == kDust) {
        // Dust kicked up behind the charge.
        Rng rng(40 + f.index);
        // Since y grows downwards, the larger value belongs to the lower foot, the one nearer the
        // ground.
        float ground = std::max(j.frontToe.y, j.backToe.y);
        for (int k = 0; k < 5; ++k) {
            Vec2 p{j.backToe.x - rng.uniform(4, 40), ground - rng.uniform(0, 14)};
            // Normal blending lets the dust cover what lies behind it; softLight's default would
            // add light and make it glow.
            softLight(c, p, rng.uniform(4, 9), rgb(0xb8aa98, 0.5f), Blend::Normal);
        }
    }
}

Character shieldman() {
    Character ch;
    ch.rig = shieldmanRig();
    ch.style.rim = rgb(0xffd89a, 0.85f);
    ch.style.fill = rgb(0x8aa0ff, 0.3f);
    ch.style.glowStrength = 1.5f;
    paintWithRig(ch, drawBody, drawGlow);
    ch.front = drawFront;
    // The ground painter is a separate slot, which lets the death and shield sheets split the
    // knight from his fallen shield.
    ch.ground = drawGround;
    return ch;
}

Pose stance() {
    Pose p;
    p.lean = 6;
    p.head = -2;
    p.frontLeg = {20, 22, 0};
    p.backLeg = {-16, 12, 0};
    p.frontArm = {30, 60, 0};  // the shield before the chest
    p.backArm = {-10, 30, 0};
    p.weapon = 150;  // mace resting on the shoulder side
    return p;
}

// Five frames: two of wind-up, two of impact and one of recovery.
std::vector<CharacterFrame> attack() {
    Pose wind = stance();
    wind.lean = -4;
    wind.frontArm = {0, 80, 0};
    wind.frontLeg = {24, 30, 0};
    Pose strike = stance();
    strike.lean = 22;
    strike.head = -10;
    strike.frontArm = {75, 15, 0};
    strike.frontLeg = {40, 44, 0};
    strike.backLeg = {-30, 8, 0};
    std::vector<CharacterFrame> out;
    out.push_back(frameOf(blend(stance(), wind, 0.6f)));
    out.push_back(frameOf(wind));
    // The arc appears at 0.6 while the shield is still four fifths of the way to the strike, then
    // reaches full strength in the next frame.
    CharacterFrame a = frameOf(blend(wind, strike, 0.8f));
    a.prop = kBash;
    a.spell = 0.6f;
    out.push_back(a);
    CharacterFrame b = frameOf(strike);
    b.prop = kBash;
    b.spell = 1;
    out.push_back(b);
    out.push_back(frameOf(blend(strike, stance(), 0.5f)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.2f;
    return numbered(out);
}

// Shared by block and charge, so changing the brace alters both.
Pose blockPose() {
    Pose p = stance();
    p.lean = 16;
    p.head = 4;
    p.frontArm = {55, 50, 0};
    p.frontLeg = {34, 50, 0};
    p.backLeg = {-30, 10, 0};
    return p;
}

std::vector<CharacterFrame> block() {
    std::vector<CharacterFrame> out;
    // Each strength drives the spark and the recoil together. The knight is pushed back by 4, 2.4
    // and 1 units.
    for (float s : {1.0f, 0.6f, 0.25f}) {
        CharacterFrame f = frameOf(blockPose());
        f.prop = kBlockSpark;
        f.spell = s;
        f.pose.shiftX = -4 * s;
        // The lean goes 8, 11.2, 14 and so settles back towards the brace's 16 as the blow wears
        // off.
        f.pose.lean = 16 - 8 * s;
        out.push_back(f);
    }
    out.push_back(frameOf(blend(blockPose(), stance(), 0.5f)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.2f;
    return numbered(out);
}

std::vector<CharacterFrame> charge() {
    std::vector<CharacterFrame> out;
    for (int i = 0; i < 6; ++i) {
        // Six steps of 60 degrees. The seventh would equal the first, so the run loops without a
        // repeated frame.
        float ph = 2 * kPi * i / 6;
        CharacterFrame f = frameOf(blockPose());
        auto leg = [&](float p) {
            // The first angle swings from -28 to 52 around 12. The second adds up to 70 to its
            // base of 25 only while the cosine is positive, which is when the leg swings forward,
            // so the knee folds then and stays at 25 on the way back.
            return LimbPose{12 + 40 * std::sin(p), 25 + 70 * std::max(0.0f, std::cos(p)), 0};
        };
        f.pose.frontLeg = leg(ph);
        // Half a cycle behind the front leg, so the legs alternate.
        f.pose.backLeg = leg(ph + kPi);
        f.pose.lean = 26;
        f.pose.head = -10;
        f.pose.backArm = {-40 - 10 * std::sin(ph), 30, 0};
        f.pose.weapon = 120;
        // The doubled phase gives one hop per stride: frames 1 and 4 rise by about 2.6 and the
        // others stay down.
        f.pose.lift = 3 * std::max(0.0f, std::sin(2 * ph));
        // Twice the phase is still a whole number of turns over the cycle, so the plume and tabard
        // loop cleanly too.
        f.pose.wave = ph * 2;
        f.prop = kDust;
        out.push_back(f);
    }
    return numbered(out);
}

std::vector<CharacterFrame> death() {
    auto out = fallFrames(stance(), {50, -10});
    // Counting from 0, this marks the third frame onwards; with fewer frames nothing would be
    // dropped.
    for (size_t i = 2; i < out.size(); ++i)
        out[i].prop = kDropped;
    return out;
}

}  // namespace

void addShieldmanRecipes(std::vector<Recipe>& out) {
    auto sheet = [&](const std::string& anim, std::function<std::vector<CharacterFrame>()> f) {
        out.push_back(characterSheet("enemies", "shieldman_" + anim, shieldman, std::move(f)));
    };
    sheet("idle", [] { return idleCycle(stance(), 4); });
    sheet("walk", [] { return walkCycle(stance(), 8, 26, 8, 6, 36); });
    sheet("attack", attack);
    sheet("block", block);
    sheet("charge", charge);
    sheet("hurt", [] { return recoilFrames(stance()); });
    // The fallen knight without his shield: the template shows the dropped shield (the
    // "shieldman_shield" sheet, drawn where the fall leaves it) from the death's third frame.
    out.push_back(characterSheet(
        "enemies", "shieldman_death",
        [] {
            Character ch = shieldman();
            // From the third frame the body no longer draws the shield, so with the ground painter
            // gone too it is absent from the rest of this sheet.
            ch.ground = nullptr;
            return ch;
        },
        death));
    // Its single frame is the last one of death, which carries kDropped, so drawGround paints the
    // shield where the fall leaves it. This relies on the fall having at least three frames.
    out.push_back(characterSheet(
        "enemies", "shieldman_shield",
        [] {
            Character ch = shieldman();
            // An empty painter takes the knight out of the picture; with the glow and front
            // painters cleared as well, only the shield remains.
            ch.body = [](Canvas&, const Joints&, const CharacterFrame&) {};
            ch.glow = nullptr;
            ch.front = nullptr;
            ch.behind = nullptr;
            return ch;
        },
        [] { return std::vector<CharacterFrame>{death().back()}; }));
}

}  // namespace artgen
