#include "app/SceneLink.h"

#include "platform/Button.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace sb {

void SceneLink::Read(Fields& fields) {
    fields.Get("scene", scene);
}

void SceneLink::Start() {
    if (Button* button = gameObject()->GetComponent<Button>()) {
        button->onClick = [this] { world().LoadScene(scene); };
    }
}

}  // namespace sb
