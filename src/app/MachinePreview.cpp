#include "app/MachinePreview.h"

#include <algorithm>
#include <cctype>

#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"

namespace sb {
namespace {

const std::string kNone;

// How long a state stays on show: a one-shot clip to its end and a breath after, a looping
// one for two passes but never a blink.
float ShowingTime(const AnimatorController& controller, const AnimatorState& state) {
    const AnimationClip& clip = controller.clips[static_cast<size_t>(state.clip)];
    const float speed = std::max(state.speed, 0.1f);
    const float pass = static_cast<float>(clip.length) / speed;
    return clip.loop ? std::max(2.0f * pass, 1.5f) : pass + 0.6f;
}

}  // namespace

void MachinePreview::Show(const AnimatorController* controller, std::string title, Text* label) {
    if (!animator_) {
        animator_ = gameObject()->GetComponent<Animator>();
    }
    controller_ = controller;
    title_ = std::move(title);
    label_ = label;
    lastCall_.clear();
    order_.clear();
    shown_ = 0;
    if (!animator_) {
        return;
    }
    animator_->SetController(controller);
    animator_->SetEnabled(controller != nullptr);
    if (!controller) {
        return;
    }
    const int death = controller->FindState("Death");
    order_.push_back(controller->entry);
    for (int i = 0; i < static_cast<int>(controller->states.size()); ++i) {
        if (i != controller->entry && i != death) {
            order_.push_back(i);
        }
    }
    if (death >= 0 && death != controller->entry) {
        order_.push_back(death);
    }
    for (const AnimationClip& clip : controller->clips) {
        for (const AnimationEvent& event : clip.events) {
            RegisterCall(event.call, [this, name = event.call] {
                lastCall_ = name;
                WriteLabel();
            });
        }
    }
    PlayState(0);
}

const std::string& MachinePreview::CurrentState() const {
    return animator_ && controller_ ? animator_->CurrentState() : kNone;
}

void MachinePreview::PlayState(size_t index) {
    shown_ = index % order_.size();
    const AnimatorState& state = controller_->states[static_cast<size_t>(order_[shown_])];
    // A gait holds only while its bool does ("Walk" on "walk"), as the body keeps it.
    std::string gait = state.name;
    std::transform(gait.begin(), gait.end(), gait.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const std::string& b : controller_->bools) {
        animator_->SetBool(b, b == gait);
    }
    animator_->Play(state.name);
    left_ = ShowingTime(*controller_, state);
    lastCall_.clear();
    WriteLabel();
}

void MachinePreview::Update() {
    if (!controller_ || order_.empty()) {
        return;
    }
    left_ -= world().clock.DeltaTime();
    if (left_ <= 0.0f) {
        PlayState(shown_ + 1);
    } else {
        WriteLabel();  // an onEnd transition may have moved it on
    }
}

void MachinePreview::WriteLabel() {
    if (!label_) {
        return;
    }
    // The state on show, not where its end has led: "Attack · FinishAttack" reads as one beat.
    const std::string& shown =
        order_.empty() ? kNone : controller_->states[static_cast<size_t>(order_[shown_])].name;
    label_->text = title_ + ": " + shown + (lastCall_.empty() ? "" : " · " + lastCall_);
}

}  // namespace sb
