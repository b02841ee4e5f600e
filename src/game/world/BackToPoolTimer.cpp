#include "game/world/BackToPoolTimer.h"

#include "game/world/PoolObject.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"

void BackToPoolTimer::Read(sb::Fields& fields) {
    fields.Get("time", time);
}

void BackToPoolTimer::OnEnable() {
    StartRoutine(ReturnLater());
}

sb::Routine BackToPoolTimer::ReturnLater() {
    co_await sb::WaitSeconds{time};
    if (PoolObject* own = gameObject()->GetComponent<PoolObject>()) {
        own->ReturnToPool();
    }
}
