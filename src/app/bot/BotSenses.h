#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/bot/BotView.h"
#include "platform/scene/Ref.h"

class ArmSwitch;
class AI_walkTrap;
class TriggerSwitch;
class CheckPoint;
class Crypt;
class Crystal;
class EnemyController;
class PlatformPath;
class ProjectileController;
class TrapSwitch;

namespace sb {

class World;
class GameObject;

// What the bot perceives: the hero, the enemies, the hazards, the trap switches, the exit and
// the popups of the running scene, plus probes of the ground around the hero. The scene is
// combed for objects now and then (spawners and pools bring new ones); in between, the objects
// found are held by references, so nothing destroyed is ever touched.
class BotSenses {
public:
    static constexpr float kRescanSeconds = 1.0f;
    static constexpr float kBodyHeight = 1.7f;

    explicit BotSenses(World& world) : world_(world) {}

    // Reads the frame. `elapsed` is the unscaled time since the last call.
    BotView Look(float elapsed);

    // The top of the ground under x, searching down from `fromY` for `depth` metres.
    std::optional<float> GroundTop(float x, float fromY, float depth) const;
    // Distance to the nearest solid thing from `from` along `dir` (±1) within `reach`.
    std::optional<float> WallAhead(Vec2 from, int dir, float reach) const;
    // The moving platform that is the ground under x (searching down from fromY), or null.
    const PlatformPath* PlatformUnder(float x, float fromY, float depth) const;
    // How fast the ground under x moves along x: a moving platform's speed, else 0.
    float GroundSpeedX(float x, float fromY, float depth) const;
    // Whether standing at (x, groundY) would put the hero in a hazard.
    bool Hazardous(const BotView& view, float x, float groundY) const;

private:
    void Rescan();
    void ReadHero(BotView& view) const;
    void ReadLevel(BotView& view) const;
    void ReadArmSwitches(BotView& view) const;
    void ReadBells(BotView& view) const;
    void ReadPopups(BotView& view, float elapsed);
    BotEnemy ReadEnemy(const EnemyController& body) const;
    void ReadBreakables(BotView& view) const;
    BotShot ReadShot(const ProjectileController& shot, const BotView& view) const;
    std::optional<BotBox> Bounds(const GameObject& object) const;
    uint32_t GroundMask() const;

    World& world_;
    long scenesSeen_ = -1;
    float sinceRescan_ = 0.0f;
    float adShownFor_ = 0.0f;
    std::vector<Ref<EnemyController>> enemies_;
    std::vector<ObjectRef> hazards_;
    std::vector<Ref<TrapSwitch>> switches_;
    std::vector<Ref<ArmSwitch>> armSwitches_;
    std::vector<Ref<TriggerSwitch>> bells_;
    std::vector<Ref<CheckPoint>> checkpoints_;
    std::vector<Ref<Crystal>> crystals_;
    std::vector<Ref<Crypt>> crypts_;
    std::vector<Ref<AI_walkTrap>> walkers_;
    std::vector<Ref<ProjectileController>> shots_;
};

}  // namespace sb
