#pragma once

#include "platform/scene/Component.h"

// Marks a pooled copy. Giving it back to its pool is only deactivating it.
class PoolObject : public sb::Component {
public:
    const char* TypeName() const override { return "PoolObject"; }
    void ReturnToPool();
};
