/*
 * Registers the platform's own component types, from sprites and text to bodies and colliders,
 * with the registry it is given. RegisterWorldComponents does the same for the game's world types.
 */
#include "platform/EngineComponents.h"

#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/ChainCollider.h"
#include "platform/CircleCollider.h"
#include "platform/Rigidbody.h"
#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/Image.h"
#include "platform/ParticleEffect.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/TiledSprite.h"

namespace sb {

// A new platform component needs both its header above and a line here.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<SpriteRenderer>();
    registry.Add<Button>();
    registry.Add<Text>();
    registry.Add<Image>();
    registry.Add<Animator>();
    registry.Add<Camera>();
    registry.Add<TiledSprite>();
    registry.Add<ParticleEffect>();
    registry.Add<Rigidbody>();
    registry.Add<BoxCollider>();
    registry.Add<CircleCollider>();
    registry.Add<ChainCollider>();
}

}  // namespace sb
