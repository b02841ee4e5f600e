#include "game/player/CameraShake.h"

#include "game/player/CameraController.h"

void CameraShake::Awake() {
    RegisterCall("ShakeCamera", [this] { ShakeCamera(); });
}

void CameraShake::ShakeCamera() {
    if (CameraController::instance) {
        CameraController::instance->PlaySuperShake();
    }
}
