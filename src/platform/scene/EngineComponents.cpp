/*
 * Fills a registry with the engine's component types so that Create can build them by name. Each
 * Add<T>() constructs a temporary T just to read its TypeName(), then stores a factory that makes
 * a T and declares its frame hooks, so a type listed here needs a default constructor. A later
 * registration under the same name replaces the one made here.
 */
#include "platform/scene/EngineComponents.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/ChainCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TiledSprite.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/Text.h"

namespace sb {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<SpriteRenderer>();
    registry.Add<Button>();
    registry.Add<BackKey>();
    registry.Add<Text>();
    registry.Add<Image>();
    registry.Add<RowLayout>();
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
