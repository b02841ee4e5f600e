/*
 * Keeps a count of the contacts inside a trigger: every entry shakes the camera and dims the
 * sprite, and the exit that empties the zone restores it.
 */
#include "app/PlaygroundZone.h"

#include "platform/content/Fields.h"
#include "platform/render/Tweens.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/services/Log.h"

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
    // With two contacts inside, the first to leave takes the count to 1 and the picture stays
    // faded; the second takes it to 0.
    if (inside == 0 && zoneSprite_) {
        Tweens::FadeAlpha(zoneSprite_, 1.0f, 0.5f);
    }
}

}  // namespace sb
