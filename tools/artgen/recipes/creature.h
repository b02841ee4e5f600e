#pragma once

#include <functional>
#include <string>
#include <vector>

#include "artgen/figure_style.h"
#include "artgen/pose.h"
#include "artgen/recipe.h"

namespace artgen {

// What the posed characters (enemies, bosses, story figures) share: one frame's state, the
// drawing of a character through the figure style, the common animation cycles and the sheet
// recipe that ties them together.

// Humanoid frames: the same size and foot pivot as the hero's.
constexpr int kHumanoidW = 224;
constexpr int kHumanoidH = 176;
constexpr int kHumanoidPivotX = 112;
constexpr int kHumanoidPivotY = 170;
// Flying enemies: the same frame, the pivot at the middle of the body.
constexpr int kFlierPivotY = 96;
// Boss frames: larger, the pivot again between the feet.
constexpr int kBossW = 384;
constexpr int kBossH = 320;
constexpr int kBossPivotX = 192;
constexpr int kBossPivotY = 314;

struct CharacterFrame {
    Pose pose;
    float tilt = 0;      // whole figure turned around the pivot (falls)
    Vec2 offset{0, 0};   // whole figure moved after turning
    float eyes = 1;      // glow of eyes and other emissive details
    float fade = 1;      // opacity of the whole figure (dissolves)
    bool smear = false;  // weapon or claw trail, in limb angles (0 = down, 90 = forward)
    float smearFrom = 0, smearTo = 0;
    float wing = 0;   // wing beat or spread, -1 .. 1, for the winged ones
    float spell = 0;  // 0 .. 1, strength of a spell being cast
    int prop = 0;     // character-specific: which prop or variant the frame shows
    float t = 0;      // progress through the animation, 0 .. 1
    int index = 0;    // frame number, for seeded details
};

// How one character is drawn. `body` paints the silhouette, `glow` its emissive details (both
// get the style's rim light and outline); `behind` and `front` paint effects without an outline
// (auras, spells, projectiles leaving the hand) under and over the figure, with a soft bloom.
struct Character {
    Rig rig;
    FigureStyle style;
    float scale = 1;  // drawn scaled around the pivot
    Rgba smearColor = {1, 1, 1, 1};
    float smearRadius = 44, smearWidth = 16;
    std::function<void(Canvas&, const Joints&, const CharacterFrame&)> body;
    std::function<void(Canvas&, const Joints&, const CharacterFrame&)> glow;
    std::function<void(Canvas&, const Joints&, const CharacterFrame&)> behind;
    std::function<void(Canvas&, const Joints&, const CharacterFrame&)> front;
    // Things on the ground that do not turn with a falling figure (a dropped shield), drawn
    // under it in the figure style.
    std::function<void(Canvas&, const CharacterFrame&, Vec2 pivot)> ground;
};

// Painters that read the limb lengths and widths of the character's own rig.
using RigBodyPainter = void (*)(Canvas&, const Joints&, const CharacterFrame&, const Rig&);
using RigGlowPainter = void (*)(Canvas&, const Joints&, const Rig&, const CharacterFrame&);
// Sets `ch.body` and `ch.glow` to paint with `ch.rig` (set the rig first).
void paintWithRig(Character& ch, RigBodyPainter body, RigGlowPainter glow);

// Draws one frame of a character standing on `pivot` (between the feet).
void drawCharacter(Canvas& frame, const Character& ch, const CharacterFrame& f, Vec2 pivot);

// A sheet of a character's frames, trimmed to its paint (the pivot moves with the cut).
Recipe characterSheet(const std::string& group, const std::string& name,
                      std::function<Character()> make,
                      std::function<std::vector<CharacterFrame>()> frames, int width = kHumanoidW,
                      int height = kHumanoidH, int pivotX = kHumanoidPivotX,
                      int pivotY = kHumanoidPivotY);

// ---- Shared drawing helpers --------------------------------------------------------------

void limb(Canvas& c, Vec2 a, Vec2 b, float r0, float r1, Rgba color);
// A bone with knobbed ends.
void bone(Canvas& c, Vec2 a, Vec2 b, float r, Rgba color);
// Widths from `from` to `to` along `count` points (for tapering strokes).
std::vector<float> taper(size_t count, float from, float to);
// The head's up and facing directions.
Vec2 headUp(const Joints& j);
Vec2 headForward(const Joints& j);
// The torso's up and facing directions.
Vec2 torsoUp(const Joints& j);
Vec2 torsoForward(const Joints& j);
// A curved horn growing from `root` towards `direction` (screen degrees), bending by `curl`.
Path horn(Vec2 root, float direction, float length, float width, float curl);
// A trail of light swept around `centre` between two limb angles.
void drawSmear(Canvas& c, Vec2 centre, float radius, float width, float from, float to, Rgba color,
               float alpha = 1.0f);
// A flickering flame rising from `base`, `height` tall; `phase` moves its tongues.
void drawFlame(Canvas& c, Vec2 base, float width, float height, float phase, Rgba outer, Rgba core,
               float alpha = 1.0f);

// A bat wing from `root`: the arm points at `angle` (screen degrees), the fingers fan out by
// `spread` degrees in all, with scalloped membrane between them.
void drawBatWing(Canvas& c, Vec2 root, float angle, float spread, float length, Rgba membrane,
                 Rgba bones);
// A feathered wing from `root`, laid out like the bat wing: long flight feathers fanning from
// the wrist, shorter ones along the arm.
void drawFeatherWing(Canvas& c, Vec2 root, float angle, float spread, float length, Rgba color,
                     Rgba tips);
// The wing angle of a beat: `beat` 1 is the top of the stroke, -1 the bottom.
float wingBeatAngle(float beat);
// A tail from `root` heading `angle` (screen degrees), swaying with `wave`, ending in a spade.
void drawDevilTail(Canvas& c, Vec2 root, float angle, float length, float width, float wave,
                   Rgba color, bool spade = true);

// ---- Shared animation cycles -------------------------------------------------------------

// Frame progress 0..1 and frame numbers filled in.
std::vector<CharacterFrame> numbered(std::vector<CharacterFrame> frames);
CharacterFrame frameOf(const Pose& pose);
// Breathing in place.
std::vector<CharacterFrame> idleCycle(const Pose& stance, int count, float amount = 1.0f);
// A walk: legs swing by `stride` degrees, the torso leans by `lean`.
std::vector<CharacterFrame> walkCycle(const Pose& stance, int count, float stride, float lean,
                                      float armSwing = 12, float kneeLift = 40);
// Wind-up, smeared swing, strike, two frames of recovery.
std::vector<CharacterFrame> strikeFrames(const Pose& stance, const Pose& windUp, const Pose& strike,
                                         float smearFrom, float smearTo);
// A recoil from a blow, easing back.
std::vector<CharacterFrame> recoilFrames(const Pose& stance, int count = 3);
// Buckles, falls over backwards and lies still while the eyes go out.
std::vector<CharacterFrame> fallFrames(const Pose& stance, Vec2 lyingOffset, int count = 6);

}  // namespace artgen
