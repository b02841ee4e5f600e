/*
 * Runs a countdown on each enable and then deactivates the object, so the next enable starts a
 * fresh wait of `time` seconds.
 */
#include "game/world/BackToPoolTimer.h"

#include "game/world/PoolManager.h"
#include "platform/content/Fields.h"

void BackToPoolTimer::Read(sb::Fields& fields) {
    fields.Get("time", time);
}

BackToPoolTimer::BackToPoolTimer() {
    RegisterRoutine("BackCor", [this] { return BackCor(); });
}

void BackToPoolTimer::OnEnable() {
    StartRoutine("BackCor");
}

sb::Routine BackToPoolTimer::BackCor() {
    co_await sb::WaitSeconds{time};
    gameObject()->SetActive(false);  // back to its pool
}
