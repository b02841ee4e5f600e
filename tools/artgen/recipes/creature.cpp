/*
 * Turns posed skeletons into sprite frames for the creature recipes. A sheet recipe builds its
 * character and frame list when it runs, then paints frame by frame: the pose is solved into
 * joints, the canvas is moved, tilted and scaled about the pivot, and the layers go down from back
 * to front. The middle of the file holds shape helpers for body painters, such as limbs, horns,
 * wings, tails and flames. The end holds the cycles that derive frame lists from a stance; they
 * finish by stamping each frame with its index and its time from 0 to 1.
 */
#include "artgen/recipes/creature.h"

#include <algorithm>
#include <cmath>

#include "artgen/passes.h"
#include "artgen/recipes/shapes.h"

namespace artgen {

// Wraps both painters so that they also receive the rig, which is copied here. Set ch.rig first: a
// later change reaches the joint solving in drawCharacter but not these painters. The glow painter
// must be callable, because the wrapper makes ch.glow non-empty and drawCharacter will then call
// it. Note that the two take the rig in different positions.
void paintWithRig(Character& ch, RigBodyPainter body, RigGlowPainter glow) {
    const Rig rig = ch.rig;
    ch.body = [rig, body](Canvas& c, const Joints& j, const CharacterFrame& f) {
        body(c, j, f, rig);
    };
    ch.glow = [rig, glow](Canvas& c, const Joints& j, const CharacterFrame& f) {
        glow(c, j, rig, f);
    };
}

// Joints are solved once, unscaled, around the pivot; scale, tilt and offset come from the canvas
// transform, so painters work in plain rig units. ch.body must be set, while ground, behind, glow
// and front may be empty.
void drawCharacter(Canvas& frame, const Character& ch, const CharacterFrame& f, Vec2 pivot) {
    Joints j = solve(ch.rig, f.pose, pivot);
    TransformScope scope(frame);
    if (ch.ground) {
        // The ground gets the scale but not the offset, tilt or fade, so it stays put while the
        // figure falls. Its own scope ends before the figure's transform is added, or the scale
        // would apply twice.
        TransformScope groundScope(frame);
        frame.concat(Affine::translation(pivot.x, pivot.y)
                         .compose(Affine::scaling(ch.scale, ch.scale))
                         .compose(Affine::translation(-pivot.x, -pivot.y)));
        drawFigureFrame(
            frame, ch.style, [&](Canvas& c) { ch.ground(c, f, pivot); }, nullptr);
    }
    // Reads from the right: bring the pivot to the origin, scale, tilt, then move back with the
    // offset added. The offset comes after the scaling, so an offset of 10 moves a figure of scale
    // 2 by 10 pixels, not 20.
    frame.concat(Affine::translation(pivot.x + f.offset.x, pivot.y + f.offset.y)
                     .compose(Affine::rotation(f.tilt))
                     .compose(Affine::scaling(ch.scale, ch.scale))
                     .compose(Affine::translation(-pivot.x, -pivot.y)));
    const int w = frame.width(), h = frame.height();
    auto effectLayer =
        [&](const std::function<void(Canvas&, const Joints&, const CharacterFrame&)>& draw) {
            Canvas layer(w, h);
            layer.setTransform(frame.transform());
            draw(layer, j, f);
            layer.setTransform({});
            return layer;
        };
    auto lay = [&](const Canvas& layer) {
        // The fade applies to the layer and to its glow, so an effect leaves no halo behind when
        // the figure vanishes.
        frame.draw(layer, 0, 0, f.fade);
        addGlow(frame, layer, 8, 0.7f * f.fade);
    };
    if (ch.behind)
        lay(effectLayer(ch.behind));

    // The figure is finished on its own canvas and faded as one picture. Fading the parts
    // separately would let overlapping limbs show through each other.
    Canvas figure(w, h);
    figure.setTransform(frame.transform());
    drawFigureFrame(
        figure, ch.style, [&](Canvas& body) { ch.body(body, j, f); },
        [&](Canvas& glow) {
            if (ch.glow)
                ch.glow(glow, j, f);
            if (f.smear)
                drawSmear(glow, j.shoulder + Vec2{2, 4}, ch.smearRadius, ch.smearWidth, f.smearFrom,
                          f.smearTo, ch.smearColor);
        });
    figure.setTransform({});
    frame.draw(figure, 0, 0, f.fade);

    if (ch.front)
        lay(effectLayer(ch.front));
}

Recipe characterSheet(const std::string& group, const std::string& name,
                      std::function<Character()> make,
                      std::function<std::vector<CharacterFrame>()> frames, int width, int height,
                      int pivotX, int pivotY) {
    // Both builders are stored by value and called when the recipe runs, not when it is
    // registered. The sheet's length follows the frame list, and one pivot serves both the drawing
    // and the sheet.
    return {group, name,
            [=] {
                Character ch = make();
                auto list = frames();
                Vec2 pivot{static_cast<float>(pivotX), static_cast<float>(pivotY)};
                return drawFrames(width, height, static_cast<int>(list.size()), pivotX, pivotY,
                                  [&](Canvas& c, int i) { drawCharacter(c, ch, list[i], pivot); });
            },
            0, true};
}

// ---- Drawing helpers ----------------------------------------------------------------------

void limb(Canvas& c, Vec2 a, Vec2 b, float r0, float r1, Rgba color) {
    Path p;
    p.capsule(a, b, r0, r1);
    c.fill(p, color);
}

void bone(Canvas& c, Vec2 a, Vec2 b, float r, Rgba color) {
    limb(c, a, b, r, r * 0.85f, color);
    Path knobs;
    knobs.circle(a, r * 1.35f);
    knobs.circle(b, r * 1.25f);
    c.fill(knobs, color);
}

// Spreads widths evenly with both ends included: 5 values from 8 to 4 are 8, 7, 6, 5, 4. A count
// of 1 gives just the first width and avoids dividing by zero; 0 gives an empty list.
std::vector<float> taper(size_t count, float from, float to) {
    std::vector<float> w;
    for (size_t i = 0; i < count; ++i)
        w.push_back(lerp(from, to, count > 1 ? static_cast<float>(i) / (count - 1) : 0));
    return w;
}

Vec2 headUp(const Joints& j) {
    // The angle is measured from straight down, so 180 is upright and the head's own angle tilts
    // it from there.
    return directionFromDown(180 + j.headAngle);
}
Vec2 headForward(const Joints& j) {
    return perpendicular(headUp(j));
}
Vec2 torsoUp(const Joints& j) {
    return normalized(j.neck - j.hip);
}
Vec2 torsoForward(const Joints& j) {
    return perpendicular(torsoUp(j));
}

// Walks eight equal steps, turning further at each one. With length 16 and curl 40 the steps are 2
// pixels long and turn 5, 10 and so on up to 40 degrees. The length is therefore measured along
// the curve, and the tip lies closer to the root when the curl is strong.
Path horn(Vec2 root, float direction, float length, float width, float curl) {
    std::vector<Vec2> pts{root};
    Vec2 p = root;
    const int n = 8;
    for (int i = 1; i <= n; ++i) {
        float k = static_cast<float>(i) / n;
        float a = radians(direction + curl * k);
        p = p + Vec2{std::cos(a), std::sin(a)} * (length / n);
        pts.push_back(p);
    }
    Path h;
    h.stroke(pts, taper(pts.size(), width, 0.6f));
    return h;
}

void drawSmear(Canvas& c, Vec2 centre, float radius, float width, float from, float to, Rgba color,
               float alpha) {
    Path s = crescent(centre, radius, width, screenAngle(from), screenAngle(to));
    // The gradient is clear up to half the radius and strongest at the rim, where the colour is
    // mixed halfway to white, so the smear reads as a bright edge with a trailing fade.
    c.fill(s, Paint::radial(centre, radius,
                            {{0.5f, withAlpha(color, 0)},
                             {0.82f, withAlpha(color, 0.55f * alpha)},
                             {1.0f, withAlpha(mix(color, rgb(0xffffff), 0.5f), 0.95f * alpha)}}));
}

// The base is the bottom middle and the height goes up the screen. The shape depends on the
// arguments alone, so equal phases give equal flames; callers shift the phase per tongue to keep
// neighbours out of step.
void drawFlame(Canvas& c, Vec2 base, float w, float h, float phase, Rgba outer, Rgba core,
               float alpha) {
    // Three rates keep the tip and the two side tongues from swaying together. The tip moves by up
    // to a quarter of the width, 4 pixels for a flame 16 wide.
    float s1 = std::sin(phase), s2 = std::sin(phase * 1.7f + 1), s3 = std::sin(phase * 2.3f + 2);
    Vec2 tip = base + Vec2{w * 0.25f * s1, -h};
    Path p;
    p.moveTo(base + Vec2{-w / 2, 0});
    p.cubicTo(base + Vec2{-w * 0.62f, -h * 0.35f},
              base + Vec2{-w * 0.3f + w * 0.2f * s2, -h * 0.5f},
              base + Vec2{-w * 0.32f + w * 0.15f * s2, -h * 0.72f});
    p.cubicTo(base + Vec2{-w * 0.08f, -h * 0.58f}, tip + Vec2{-w * 0.16f, h * 0.32f}, tip);
    p.cubicTo(tip + Vec2{w * 0.14f, h * 0.34f}, base + Vec2{w * 0.16f, -h * 0.5f},
              base + Vec2{w * 0.34f + w * 0.12f * s3, -h * 0.6f});
    p.cubicTo(base + Vec2{w * 0.56f, -h * 0.36f}, base + Vec2{w * 0.62f, -h * 0.06f},
              base + Vec2{w / 2, 0});
    // Closes the bottom with a bulge that hangs about a fifth of the height below the base: 19.5
    // pixels for a height of 100.
    p.cubicTo(base + Vec2{w * 0.34f, h * 0.26f}, base + Vec2{-w * 0.34f, h * 0.26f},
              base + Vec2{-w / 2, 0});
    c.fill(p, Paint::radial(base + Vec2{0, -h * 0.12f}, h * 0.95f,
                            {{0, withAlpha(core, alpha)},
                             {0.3f, withAlpha(mix(core, outer, 0.45f), alpha)},
                             {0.7f, withAlpha(outer, alpha)},
                             {1.0f, withAlpha(outer, 0.5f * alpha)}}));
}

// Angles are screen degrees, with -90 pointing up. The length is a unit, not the full reach: at
// 100 the arm is 48 and the first finger 78, so the outermost tip lies about 125 from the root.
void drawBatWing(Canvas& c, Vec2 root, float angle, float spread, float length, Rgba membrane,
                 Rgba bones) {
    // The wing arm: a short upper bone to the wrist, then four fingers fanning from it.
    Vec2 armDir{std::cos(radians(angle)), std::sin(radians(angle))};
    Vec2 wrist = root + armDir * (length * 0.48f);
    const int fingers = 4;
    std::vector<Vec2> tips;
    for (int k = 0; k < fingers; ++k) {
        // Fingers fan from along the arm backwards and down, away from the body.
        float a = radians(angle + 12 - spread * k / (fingers - 1));
        float len = length * (0.78f - 0.1f * k);
        tips.push_back(wrist + Vec2{std::cos(a), std::sin(a)} * len);
    }
    Path skin;
    skin.moveTo(root);
    skin.lineTo(wrist);
    skin.lineTo(tips[0]);
    for (int k = 1; k < fingers; ++k) {
        Vec2 mid = lerp(tips[k - 1], tips[k], 0.5f);
        // Pulling the control point 40% of the way to the wrist makes the skin's edge curve
        // inwards between the fingertips.
        Vec2 in = lerp(mid, wrist, 0.4f);
        skin.quadTo(in, tips[k]);
    }
    // Back along the body to the root, sagging a little.
    Vec2 lowMid = lerp(tips[fingers - 1], root, 0.5f);
    skin.quadTo(lerp(lowMid, wrist, 0.3f), root);
    c.fill(skin, membrane);
    Path frame;
    frame.capsule(root, wrist, length * 0.045f + 1.0f, length * 0.04f + 0.8f);
    for (Vec2 tip : tips)
        frame.capsule(wrist, tip, length * 0.03f + 0.6f, 0.5f);
    frame.circle(wrist, length * 0.05f + 1.0f);
    // A claw at the wrist.
    frame.capsule(wrist, wrist + armDir * (length * 0.12f) + perpendicular(armDir) * 2.0f,
                  length * 0.03f + 0.6f, 0.3f);
    c.fill(frame, bones);
}

void drawFeatherWing(Canvas& c, Vec2 root, float angle, float spread, float length, Rgba color,
                     Rgba tips) {
    Vec2 armDir{std::cos(radians(angle)), std::sin(radians(angle))};
    Vec2 wrist = root + armDir * (length * 0.45f);
    const int primaries = 6, secondaries = 5;
    Path wing;
    Path ends;
    // Collects the points of the solid part in drawing order: root, wrist, partway along the
    // primaries, then along the secondaries from wrist to root. Another order would make the
    // polygon cross itself and spoil the fill behind the feathers.
    std::vector<Vec2> outline{root, wrist};
    for (int k = 0; k < primaries; ++k) {
        float a = radians(angle + 8 - spread * k / (primaries - 1));
        float len = length * (0.72f - 0.06f * k);
        Vec2 d{std::cos(a), std::sin(a)};
        Vec2 tip = wrist + d * len;
        // Feather widths are in pixels and do not grow with the length, so a longer wing gets
        // relatively thinner feathers.
        wing.stroke({wrist, wrist + d * (len * 0.6f), tip}, {7.0f, 5.5f, 1.2f});
        ends.stroke({wrist + d * (len * 0.7f), tip}, {4.0f, 1.0f});
        outline.push_back(wrist + d * (len * 0.55f));
    }
    // The first secondary points 23 degrees beyond the last primary, carrying the fan on towards
    // the body.
    float back = angle - spread - 15;
    for (int k = 0; k < secondaries; ++k) {
        Vec2 base = lerp(wrist, root, (k + 0.5f) / secondaries);
        float a = radians(back - 8 * k);
        float len = length * (0.38f - 0.03f * k);
        Vec2 d{std::cos(a), std::sin(a)};
        wing.stroke({base, base + d * len}, {6.0f, 1.2f});
        outline.push_back(base + d * (len * 0.5f));
    }
    wing.polygon(outline);
    wing.capsule(root, wrist, length * 0.06f + 1.5f, length * 0.05f + 1.0f);
    c.fill(wing, color);
    // Atop keeps the tip colour to pixels the wing has already covered, so the wing must be filled
    // first.
    c.fill(ends, tips, Blend::Atop);
}

// Expects a beat from -1 to 1, the range the cycles below put in the wing field: 1 gives -100
// degrees, 0 gives -155 and -1 gives -210.
float wingBeatAngle(float beat) {
    // Straight up at the top of the stroke, swept down and back at the bottom.
    return -100 - 110 * (1 - beat) * 0.5f;
}

void drawDevilTail(Canvas& c, Vec2 root, float angle, float length, float width, float wave,
                   Rgba color, bool spade) {
    auto pts = wavyRibbon(root, angle, 10, length / 10, wave, 40);
    Path tail;
    tail.stroke(pts, taper(pts.size(), width, width * 0.35f));
    if (spade) {
        Vec2 end = pts.back();
        // The spade follows the tail's last segment, so it turns with the wave. For a width of 5,
        // s is 10: the point lies 15 pixels beyond the end and the barbs 7 to either side. It
        // shares the tail's path, so one fill covers both without a seam.
        Vec2 dir = normalized(end - pts[pts.size() - 2]);
        Vec2 n = perpendicular(dir);
        float s = width * 1.6f + 2;
        tail.polygon({end - dir * 1.0f + n * (s * 0.7f), end + dir * (s * 1.5f),
                      end - dir * 1.0f - n * (s * 0.7f), end + dir * (s * 0.2f)});
    }
    c.fill(tail, color);
}

// ---- Animation cycles ---------------------------------------------------------------------

std::vector<CharacterFrame> numbered(std::vector<CharacterFrame> frames) {
    // Call this last, once the list is complete, since it numbers by position. Five frames get
    // times 0, 0.25, 0.5, 0.75 and 1; a lone frame gets 0.
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i].index = static_cast<int>(i);
        frames[i].t = frames.size() > 1 ? static_cast<float>(i) / (frames.size() - 1) : 0;
    }
    return frames;
}

CharacterFrame frameOf(const Pose& pose) {
    CharacterFrame f;
    f.pose = pose;
    return f;
}

std::vector<CharacterFrame> idleCycle(const Pose& stance, int count, float amount) {
    std::vector<CharacterFrame> out;
    for (int i = 0; i < count; ++i) {
        // Stops one step short of a full turn, so the last frame leads into the first without
        // repeating it.
        float t = 2 * kPi * i / count;
        float s = std::sin(t) * amount;
        CharacterFrame f = frameOf(stance);
        f.pose.frontLeg.lower += 4 * s;
        f.pose.backLeg.lower += 4 * s;
        f.pose.lean += 1.5f * s;
        f.pose.head += 3 * s;
        // The arms trail the body by a different phase each, so the figure does not move as one
        // block. The weapon shares the front arm's phase and stays steady in the hand.
        f.pose.frontArm.upper += 3 * std::sin(t + 1) * amount;
        f.pose.backArm.upper += 3 * std::sin(t + 2) * amount;
        f.pose.weapon += 3 * std::sin(t + 1) * amount;
        f.pose.wave = t;
        f.wing = std::sin(t);
        f.eyes = 0.85f + 0.15f * std::sin(t);
        out.push_back(f);
    }
    return numbered(out);
}

std::vector<CharacterFrame> walkCycle(const Pose& stance, int count, float stride, float lean,
                                      float armSwing, float kneeLift) {
    std::vector<CharacterFrame> out;
    for (int i = 0; i < count; ++i) {
        float t = 2 * kPi * i / count;
        CharacterFrame f = frameOf(stance);
        // The knee bends just while the upper leg's angle is increasing, where the cosine is
        // positive. With stride 20 and lift 30, phase 0 gives 4 and 42 degrees, and a quarter turn
        // later 24 and 12. The stance's own legs and lean are replaced, not added to.
        auto leg = [&](float ph) {
            return LimbPose{4 + stride * std::sin(ph), 12 + kneeLift * std::max(0.0f, std::cos(ph)),
                            0};
        };
        f.pose.frontLeg = leg(t);
        f.pose.backLeg = leg(t + kPi);
        // Each arm swings against the leg on its side. The lean and lift below use twice the phase
        // because a cycle holds two steps.
        f.pose.frontArm.upper = stance.frontArm.upper - armSwing * std::sin(t);
        f.pose.backArm.upper = stance.backArm.upper + armSwing * std::sin(t);
        f.pose.lean = lean + 2 * std::sin(2 * t);
        f.pose.head = stance.head + 4 * std::sin(t);
        f.pose.lift = 1.5f * std::max(0.0f, std::sin(2 * t));
        f.pose.wave = t;
        f.wing = std::sin(t);
        out.push_back(f);
    }
    return numbered(out);
}

std::vector<CharacterFrame> strikeFrames(const Pose& stance, const Pose& windUp, const Pose& strike,
                                         float smearFrom, float smearTo) {
    std::vector<CharacterFrame> out;
    out.push_back(frameOf(blend(stance, windUp, 0.6f)));
    out.push_back(frameOf(windUp));
    // The blow is caught at 80% of the way to the strike, and this is the one frame that carries a
    // smear.
    CharacterFrame smear = frameOf(blend(windUp, strike, 0.8f));
    smear.smear = true;
    smear.smearFrom = smearFrom;
    smear.smearTo = smearTo;
    out.push_back(smear);
    out.push_back(frameOf(strike));
    CharacterFrame recover = frameOf(blend(strike, stance, 0.5f));
    // Swings that went over the top come back the short way.
    recover.pose.weapon =
        lerp(strike.weapon, stance.weapon - (strike.weapon < -180 ? 360 : 0), 0.5f);
    out.push_back(recover);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i].pose.wave = i * 1.2f;
        out[i].wing = std::sin(i * 1.2f);
    }
    return numbered(out);
}

std::vector<CharacterFrame> recoilFrames(const Pose& stance, int count) {
    std::vector<CharacterFrame> out;
    for (int i = 0; i < count; ++i) {
        // Starts at the full recoil and eases to 30% of it, never quite reaching the stance: three
        // frames give 1, 0.65 and 0.3. The max covers a count of 1.
        float k = 1.0f - 0.7f * i / std::max(1, count - 1);
        CharacterFrame f = frameOf(stance);
        f.pose.lean = stance.lean - 24 * k;
        f.pose.head = stance.head + 20 * k;
        f.pose.frontArm.upper = stance.frontArm.upper + 40 * k;
        f.pose.backArm.upper = stance.backArm.upper - 40 * k;
        f.pose.shiftX = -6 * k;
        f.pose.wave = i * 1.3f;
        f.eyes = 1.0f - 0.4f * k;
        f.wing = 0.8f * k;
        out.push_back(f);
    }
    return numbered(out);
}

// Hit, buckle and falling are always produced, so a count below 3 still gives three frames; higher
// counts add lying ones. The first three build on each other, so a change to the hit's arms or
// head carries into the next two.
std::vector<CharacterFrame> fallFrames(const Pose& stance, Vec2 lyingOffset, int count) {
    std::vector<CharacterFrame> out;
    CharacterFrame hit = frameOf(stance);
    hit.pose.lean = stance.lean - 25;
    hit.pose.head = stance.head + 25;
    hit.pose.frontArm.upper += 50;
    hit.pose.backArm.upper -= 30;
    out.push_back(hit);
    CharacterFrame buckle = hit;
    buckle.pose.frontLeg = {70, 110, 0};
    buckle.pose.backLeg = {0, 120, -30};
    buckle.pose.lean = -30;
    buckle.eyes = 0.8f;
    out.push_back(buckle);
    CharacterFrame falling = buckle;
    falling.tilt = -50;
    // The drop is taken in full at once, but a fifth of the sideways shift, so the body slides
    // into its resting place in the next frame.
    falling.offset = {lyingOffset.x * 0.2f, lyingOffset.y};
    falling.eyes = 0.7f;
    out.push_back(falling);
    for (int k = 3; k < count; ++k) {
        CharacterFrame lying = frameOf(stance);
        lying.pose.frontArm = {120, 10, 0};
        lying.pose.backArm = {150, 10, 0};
        lying.pose.frontLeg = {10, 10, 0};
        lying.pose.backLeg = {-6, 20, 0};
        lying.pose.lean = 0;
        lying.pose.head = 10;
        lying.pose.weapon = 200;
        // A quarter turn about the pivot lays the figure down with its head to the left; the
        // offset then sets where it rests.
        lying.tilt = -90;
        lying.offset = lyingOffset;
        // The eyes go out over the lying frames: a count of 6 gives 0.6, 0.3 and 0. With a count
        // of 4 the single lying frame keeps 0.6.
        lying.eyes = 0.6f * (1.0f - static_cast<float>(k - 3) / std::max(1, count - 4));
        lying.wing = -1;
        out.push_back(lying);
    }
    // Runs after the frames are copied from one another, so that each gets its own wave phase.
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 0.9f;
    return numbered(out);
}

}  // namespace artgen
