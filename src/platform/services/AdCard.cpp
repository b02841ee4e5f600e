/*
 * Builds a full-screen overlay from scene objects and keeps it usable without holding pointers to
 * them. Opening creates one root with its labels and button and stores only the world and the
 * root's id. Later calls look the root up through that id and the parts below it by name, and do
 * nothing when a lookup fails. The card may therefore be destroyed from outside between two calls.
 */
#include "platform/services/AdCard.h"

#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sb {
namespace {

constexpr Color kBackdrop{0.06f, 0.06f, 0.09f, 1.0f};
constexpr Color kCloseColor{0.35f, 0.35f, 0.4f, 1.0f};

Text* AddLabel(World& world, GameObject* parent, const char* name, Vec2 anchor, int fontSize) {
    GameObject* o = world.CreateObject(name, parent);
    Text* text = o->AddComponent<Text>();
    text->anchor = anchor;
    text->size = {900.0f, 80.0f};
    text->fontSize = fontSize;
    return text;
}

}  // namespace

void AdCard::Open(World& world, std::string_view title, std::function<void()> onClose) {
    // Must run before world_ changes, because it looks the old root up in the old world.
    Close();
    world_ = &world;
    GameObject* root = world.CreateObject(kRootName);
    Image* backdrop = root->AddComponent<Image>();
    backdrop->color = kBackdrop;
    backdrop->blocksTouches = true;

    AddLabel(world, root, "AdTitle", {0.5f, 0.4f}, 48)->text = std::string(title);
    AddLabel(world, root, "AdCountdown", {0.5f, 0.55f}, 40);

    GameObject* closeObject = world.CreateObject(kCloseName, root);
    Button* close = closeObject->AddComponent<Button>();
    close->anchor = {1.0f, 0.0f};
    close->pivot = {1.0f, 0.0f};
    close->offset = {-32.0f, 32.0f};
    close->size = {160.0f, 72.0f};
    close->color = kCloseColor;
    close->onClick = std::move(onClose);
    Text* label = AddLabel(world, closeObject, "AdCloseLabel", {0.5f, 0.5f}, 32);
    label->size = close->size;

    // KeepOnTop finds the root through this id and gives the backdrop its size, which nothing
    // above sets, so the id has to be stored first.
    rootId_ = root->id();
    world.KeepOnLoad(root);
    KeepOnTop();
    world.Wake(root);
}

void AdCard::Close() {
    if (GameObject* root = Root()) {
        world_->Destroy(root);
    }
    rootId_ = 0;
}

bool AdCard::Alive() const {
    GameObject* root = Root();
    return root && !root->IsDestroyed();
}

GameObject* AdCard::Root() const {
    return world_ && rootId_ != 0 ? world_->FindById(rootId_) : nullptr;
}

Text* AdCard::Label(const char* objectName) const {
    GameObject* root = Root();
    // Searches the whole subtree, since AdCloseLabel sits under the button and not directly under
    // the root.
    GameObject* o = root ? root->FindDescendant(objectName) : nullptr;
    return o ? o->GetComponent<Text>() : nullptr;
}

Button* AdCard::CloseButton() const {
    GameObject* root = Root();
    GameObject* o = root ? root->FindChild(kCloseName) : nullptr;
    return o ? o->GetComponent<Button>() : nullptr;
}

void AdCard::SetCountdown(std::string_view text) {
    if (Text* t = Label("AdCountdown")) {
        t->text = std::string(text);
    }
}

void AdCard::SetClose(bool interactable, std::string_view label) {
    if (Button* close = CloseButton()) {
        close->interactable = interactable;
    }
    if (Text* t = Label("AdCloseLabel")) {
        t->text = std::string(label);
    }
}

void AdCard::KeepOnTop() {
    GameObject* root = Root();
    if (!root) {
        return;
    }
    if (Image* backdrop = root->GetComponent<Image>()) {
        backdrop->size = world_->screenSize;
    }
    // Roots are drawn and hit in order; a scene loaded under the card must not cover it.
    const auto& roots = world_->Roots();
    // The root is taken out and handed back only when another root is last, so the list stays
    // untouched while the card is already last.
    if (!roots.empty() && roots.back().get() != root) {
        world_->AdoptRoot(world_->DetachRoot(root));
    }
}

}  // namespace sb
