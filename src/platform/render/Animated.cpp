/*
 * Takes an item off its animation list when it is destroyed.
 */
#include "platform/render/Animated.h"

#include "platform/render/Animations.h"

namespace sb {

Animated::~Animated() {
    if (animations_) {
        animations_->Remove(this);
    }
}

}  // namespace sb
