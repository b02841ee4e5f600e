/*
 * Fades a sign's board in while the hero is in its zone, with the text and the pictures of the
 * controls it teaches. Update does the work each frame: Chosen and HeroBehindBoard give the
 * target, alpha_ moves towards it, ShowControls fills and lays out the pictures, and SetAlpha
 * applies the result. Signs share one list, through which Chosen lets a sign yield to another.
 * Bindings gives the controls in order, and icon i and key i belong to its entry i.
 */
#include "game/ui/TutorialSign.h"

#include <algorithm>

#include "game/data/LangManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/ControlBindings.h"
#include "game/ui/ScreenWiring.h"
#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Holds raw pointers to the signs between their Awake and OnDestroy; a sign that went without
// erasing itself would still be read by Chosen after its end.
std::vector<TutorialSign*>& Signs() {
    static std::vector<TutorialSign*> signs;
    return signs;
}

constexpr float kFadePerSecond = 4.0f;
constexpr float kBehindAlpha = 0.3f;  // what is left of the board with the hero behind it
constexpr float kIconSize = 84.0f;
constexpr float kWideKey = 150.0f;  // a key with a word on it: Space, Esc
constexpr float kIconGap = 8.0f;
constexpr float kIconZone = 196.0f;  // the board's left part, up to where the text begins

// The hero's body on the screen, from its feet up: about a metre wide and two tall.
sb::ScreenRect HeroOnScreen(const sb::World& world, sb::Vec2 feet) {
    const sb::Camera* camera = sb::Camera::Main(world);
    if (!camera) {
        return {};
    }
    const sb::Vec2 low = camera->WorldToScreen(feet + sb::Vec2{-0.5f, 0.0f});
    const sb::Vec2 high = camera->WorldToScreen(feet + sb::Vec2{0.5f, 2.0f});
    // Screen y grows downwards, so the head gives the top edge: low (100, 500) and high (150, 400)
    // make x 100, y 400, width 50, height 100.
    return {low.x, high.y, high.x - low.x, low.y - high.y};
}

bool Overlap(const sb::ScreenRect& a, const sb::ScreenRect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// What a key cap shows: the key's own name, in the player's language where it is a word.
std::string KeyLabel(std::string_view key) {
    if (key == "Space") {
        const std::string& word = LangManager::Text("key_space");
        return word.empty() ? "Space" : word;
    }
    if (key == "Escape") {
        return "Esc";
    }
    return std::string(key);
}

}  // namespace

void TutorialSign::Read(sb::Fields& f) {
    f.Get("textKey", textKey);
    if (f.Get("controls", controls)) {
        for (const std::string& name : controls) {
            const bool known =
                name == "run" ||
                std::any_of(std::begin(Controls::kAll), std::end(Controls::kAll),
                            [&](const ControlBinding* c) { return c->name == name; });
            // An unknown name is reported here and later adds nothing in Bindings.
            if (!known) {
                f.Error(f.Place("controls") + ": unknown control \"" + name +
                        "\" (run, runLeft, runRight, jump, attack, blink, super, pause)");
            }
        }
    }
    f.Get("reach", reach);
    f.GetRef("board", board);
    f.GetRef("label", label);
    f.GetRefs("icons", iconObjects_);
    f.GetRefs("keys", keyObjects_);
}

void TutorialSign::Awake() {
    icons = ComponentsOf<sb::Image>(iconObjects_);
    keys = ComponentsOf<sb::Text>(keyObjects_);
    Signs().push_back(this);
    // Comes after the lists are filled, or the icons and keys would keep their authored alpha
    // until the first Update.
    SetAlpha(0.0f);
}

void TutorialSign::OnDestroy() {
    std::erase(Signs(), this);
}

std::string TutorialSign::Text() const {
    const std::string prefix = "tutor";
    if (textKey.rfind(prefix, 0) == 0 && textKey.size() > prefix.size()) {
        const int line = std::atoi(textKey.c_str() + prefix.size());
        if (line >= 1 && line <= static_cast<int>(LangManager::tutor.size())) {
            return LangManager::tutor[static_cast<size_t>(line - 1)];
        }
    }
    return LangManager::Text(textKey);
}

std::vector<const ControlBinding*> TutorialSign::Bindings() const {
    std::vector<const ControlBinding*> out;
    for (const std::string& name : controls) {
        if (name == "run") {
            out.push_back(&Controls::kRunLeft);
            out.push_back(&Controls::kRunRight);
            continue;
        }
        for (const ControlBinding* c : Controls::kAll) {
            if (c->name == name) {
                out.push_back(c);
            }
        }
    }
    return out;
}

bool TutorialSign::InReach() const {
    const PlayerController* hero = PlayerController::instance;
    if (!hero) {
        return false;
    }
    const float along = hero->gameObject()->Position().x - gameObject()->Position().x;
    // Both ends count, and only x matters: a sign at 10 with a reach of -2 to 3 covers hero
    // positions 8 to 13.
    return along >= reach.x && along <= reach.y;
}

bool TutorialSign::Chosen() const {
    if (!InReach()) {
        return false;
    }
    // Where zones overlap, the sign whose zone starts furthest right wins: with starts at 8 and 12
    // and the hero in both, the second shows. Equal starts leave both chosen.
    const float start = gameObject()->Position().x + reach.x;
    for (const TutorialSign* other : Signs()) {
        if (other != this && other->InReach() &&
            other->gameObject()->Position().x + other->reach.x > start) {
            return false;
        }
    }
    return true;
}

bool TutorialSign::HeroBehindBoard() const {
    const PlayerController* hero = PlayerController::instance;
    return hero && board &&
           Overlap(HeroOnScreen(world(), hero->gameObject()->Position()), board->Rect());
}

void TutorialSign::Update() {
    // Unscaled: a sign still settles while the game stands paused behind its popup.
    const float step = kFadePerSecond * world().clock.UnscaledDeltaTime();
    const float target = !Chosen() ? 0.0f : (HeroBehindBoard() ? kBehindAlpha : 1.0f);
    // min and max stop the step at the target. At 4 per second a full fade takes a quarter of a
    // second, and 1 down to 0.3 takes 0.175 s.
    alpha_ = alpha_ < target ? std::min(target, alpha_ + step) : std::max(target, alpha_ - step);
    if (alpha_ > 0.0f) {
        SetLabel(label, Text());  // the language may change in the pause popup's settings
        ShowControls();
    }
    SetAlpha(alpha_);
}

// The pictures of what the sign teaches, side by side and centred in the board's left part.
void TutorialSign::ShowControls() {
    const std::vector<const ControlBinding*> shown = Bindings();
    const sb::Input::Device device = world().input().LastDevice();
    std::vector<float> widths;
    float total = 0.0f;
    for (size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i] || i >= shown.size()) {
            continue;
        }
        const ControlBinding& c = *shown[i];
        std::string letters;
        if (device == sb::Input::Device::touch) {
            icons[i]->sprite = std::string(c.touchSprite);
        } else if (device == sb::Input::Device::pad) {
            icons[i]->sprite = "ui/pad_button";
            letters = std::string(c.padLabel);
        } else {
            icons[i]->sprite = "ui/key_cap";
            letters = KeyLabel(c.key);
        }
        if (i < keys.size() && keys[i]) {
            keys[i]->text = letters;
        }
        // Only a lone keyboard key with a longer label is widened: a single Space gets 150, but
        // beside another control it stays at 84.
        const bool wide =
            letters.size() > 1 && shown.size() == 1 && device == sb::Input::Device::keyboard;
        icons[i]->size = {wide ? kWideKey : kIconSize, kIconSize};
        if (i < keys.size() && keys[i]) {
            keys[i]->size.x = icons[i]->size.x - 20.0f;
        }
        widths.push_back(icons[i]->size.x);
        total += icons[i]->size.x + (widths.size() > 1 ? kIconGap : 0.0f);
    }
    if (label && board) {
        // Without pictures the text has the whole board.
        const float from = widths.empty() ? 28.0f : kIconZone + 16.0f;
        label->anchor = {0.0f, 0.5f};
        label->pivot = {0.0f, 0.5f};
        label->offset.x = from;
        label->size.x = board->size.x - from - 24.0f;
    }
    // Two icons of 84 with the gap of 8 make 176, so the first starts at (196 - 176) / 2 + 8 = 18
    // and the next at 110.
    float x = (kIconZone - total) * 0.5f + 8.0f;
    size_t placed = 0;
    for (size_t i = 0; i < icons.size() && placed < widths.size(); ++i) {
        // Must skip the same icons as the first loop, since widths has entries only for those
        // measured there.
        if (!icons[i] || i >= shown.size()) {
            continue;
        }
        icons[i]->anchor = {0.0f, 0.5f};
        icons[i]->pivot = {0.0f, 0.5f};
        icons[i]->offset.x = x;
        x += widths[placed++] + kIconGap;
    }
}

void TutorialSign::SetAlpha(float alpha) {
    if (board) {
        board->color.a = 0.88f * alpha;
        Show(board->gameObject(), alpha > 0.0f);  // nothing to draw while it is out of reach
    }
    if (label) {
        label->color.a = alpha;
    }
    // Icons and keys beyond the taught controls stay invisible whatever the sign's alpha.
    const size_t shown = Bindings().size();
    for (size_t i = 0; i < icons.size(); ++i) {
        if (icons[i]) {
            icons[i]->color.a = i < shown ? alpha : 0.0f;
        }
        if (i < keys.size() && keys[i]) {
            keys[i]->color.a = i < shown ? alpha : 0.0f;
        }
    }
}
