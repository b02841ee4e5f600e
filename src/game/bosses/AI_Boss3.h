#pragma once

#include <string>
#include <vector>

#include "game/bosses/BossBrain.h"

// The third boss: fights like the first, and when it dies with `mustSegment` set it falls
// apart into two copies of `objectToSegment` 1.1 s after the lethal hit, each a whole boss of
// its own (its own health, bar, battle start and place in the exit's count).
// Authored fields: those of BrainBase, "mustSegment", "objectToSegment" (a template name),
// "Y_spawnOffset", "X_spawnOffset" (two horizontal offsets).
class AI_Boss3 : public BossBrain {
public:
    static constexpr float kSegmentDelay = 1.1f;

    AI_Boss3();
    const char* TypeName() const override { return "AI_Boss3"; }
    Detector::Type BrainType() const override { return Detector::Type::boss3; }
    void Read(sb::Fields& fields) override;

    void Segment();
    void SoundHit();
    void SoundHitGround();
    void SoundSpawn();

    bool mustSegment = false;
    std::string objectToSegment;
    float Y_spawnOffset = 0.0f;
    std::vector<float> X_spawnOffset;

protected:
    void OnLethalHit() override;

private:
    // The smaller the copy, the quieter its blows, told by the object's whole name.
    float VolumeByName() const;
};
