#include "app/PlaygroundZone.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/StateHasher.h"
#include "platform/Tweens.h"

namespace sb {

void PlaygroundZone::Read(Fields& fields) {
    fields.GetRef("camera", camera_);
    fields.GetRef("zoneSprite", zoneSprite_);
}

void PlaygroundZone::HashState(StateHasher& hasher) const {
    hasher.Add(inside);
}

void PlaygroundZone::OnTriggerEnter(const Contact& contact) {
    ++inside;
    Log::Write("zone: " + contact.other->name + " entered");
    if (camera_) {
        Tweens::ShakePosition(camera_, 0.25f, 0.4f);
    }
    if (zoneSprite_) {
        Tweens::FadeAlpha(zoneSprite_, 0.25f, 0.5f);
    }
}

void PlaygroundZone::OnTriggerExit(const Contact& contact) {
    --inside;
    Log::Write("zone: " + contact.other->name + " left");
    if (inside == 0 && zoneSprite_) {
        Tweens::FadeAlpha(zoneSprite_, 1.0f, 0.5f);
    }
}

}  // namespace sb
