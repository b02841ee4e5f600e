#include "platform/EngineComponents.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/ComponentRegistry.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

namespace sb {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<SpriteRenderer>();
    registry.Add<Button>();
    registry.Add<Text>();
    registry.Add<Image>();
    registry.Add<Animator>();
}

}  // namespace sb
