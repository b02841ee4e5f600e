/*
 * Advances registered items in order through a list that may change while it is walked. Remove
 * leaves a null hole and Add appends, so slots hold still during an advance; Compact closes the
 * holes when the next one starts. Each item stores its list and slot, so removal needs no search
 * and either side may be destroyed first.
 */
#include "platform/render/Animations.h"

#include <algorithm>

#include "platform/render/Animated.h"

namespace sb {

Animations::Animations(World&) {}

Animations::~Animations() {
    for (Animated* item : items_) {
        if (item) {
            item->animations_ = nullptr;
            item->slot_ = -1;
        }
    }
}

void Animations::Add(Animated* item) {
    if (!item || item->animations_ == this) {
        return;
    }
    if (item->animations_) {
        item->animations_->Remove(item);
    }
    item->animations_ = this;
    item->slot_ = static_cast<int>(items_.size());
    items_.push_back(item);
    ++count_;
}

void Animations::Remove(Animated* item) {
    if (!item || item->animations_ != this) {
        return;
    }
    items_[static_cast<size_t>(item->slot_)] = nullptr;
    item->animations_ = nullptr;
    item->slot_ = -1;
    --count_;
    hasHoles_ = true;  // closed at the next advance: one pass however many went
}

bool Animations::Contains(const Animated* item) const {
    return item && item->animations_ == this;
}

void Animations::Advance(float dt) {
    Compact();
    if (dt <= 0.0f) {
        return;
    }
    advancing_ = true;
    // Index loop over the items present at the start: an advance may add or remove items.
    const size_t present = items_.size();
    for (size_t i = 0; i < present; ++i) {
        // Read from the list afresh each time, since an Add during the loop may reallocate it.
        if (Animated* item = items_[i]) {
            item->Advance(dt);
        }
    }
    advancing_ = false;
}

void Animations::Compact() {
    if (!hasHoles_) {
        return;
    }
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
    for (size_t i = 0; i < items_.size(); ++i) {
        // Remove trusts slot_, so a stale number would clear another item's entry.
        items_[i]->slot_ = static_cast<int>(i);
    }
    hasHoles_ = false;
}

}  // namespace sb
