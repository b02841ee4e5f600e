/*
 * On destruction, removes the object from its Animations, if it has one.
 */
#include "platform/Animated.h"

#include "platform/Animations.h"

namespace sb {

Animated::~Animated() {
    if (animations_) {
        animations_->Remove(this);
    }
}

}  // namespace sb
