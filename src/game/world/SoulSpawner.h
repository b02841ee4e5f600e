#pragma once

#include "platform/scene/Component.h"

// A soul burst: a pooled object that releases a number of souls from where it stands, one per
// interval, then goes back to its pool.
// Authored fields: "spawnInterval".
class SoulSpawner : public sb::Component {
public:
    SoulSpawner();
    const char* TypeName() const override { return "SoulSpawner"; }
    void Read(sb::Fields& fields) override;

    // A fractional count rounds up; 0 or less releases none.
    void SpawnSouls(float count);

    float spawnInterval = 0.1f;

private:
    sb::Routine SpawnSoulsCor();
    float count_ = 0.0f;
};
