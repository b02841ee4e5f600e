#include "game/player/CameraShake.h"

#include "game/player/CameraController.h"

// Registered at construction, so the content checks see the name.
CameraShake::CameraShake() {
    RegisterCall("ShakeCamera", [this] { ShakeCamera(); });
}

void CameraShake::ShakeCamera() {
    if (CameraController::instance) {
        CameraController::instance->PlaySuperShake();
    }
}
