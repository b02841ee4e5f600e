/*
 * Wires the click of a Button on the same object to a scene load.
 */
#include "app/SceneLink.h"

#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"

namespace sb {

void SceneLink::Read(Fields& fields) {
    fields.GetName("scene", NameKind::Scene, scene);
}

void SceneLink::Start() {
    if (Button* button = gameObject()->GetComponent<Button>()) {
        // The name is read at click time, through the captured component.
        button->onClick = [this] { world().LoadScene(scene); };
    }
}

}  // namespace sb
