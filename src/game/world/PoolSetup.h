#pragma once

#include <vector>

#include "game/world/PoolManager.h"
#include "platform/scene/Component.h"

// The pool list of a level: builds the level's pools in PoolManager when it is created.
// Authored fields: "pools", a list of {"name", "template", "count"}; "name" is the name the
// game asks for and defaults to the template's name; an entry without "template" keeps no
// pool.
class PoolSetup : public sb::Component {
public:
    const char* TypeName() const override { return "PoolSetup"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    void Initialize();

    std::vector<PoolManager::PoolPart> pools;
};
