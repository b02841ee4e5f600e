#pragma once

#include "platform/scene/Component.h"

class PoolObject;

// Lets an effect's clip give the effect back at its end: the clip event "BackToPool".
// Authored fields: "pool" (id of the object whose PoolObject is returned; the effect itself
// when left out).
class ReturnToPool : public sb::Component {
public:
    ReturnToPool();
    const char* TypeName() const override { return "ReturnToPool"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;

    void BackToPool();

    PoolObject* pool = nullptr;
};
