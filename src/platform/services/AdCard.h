#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sb {

class World;
class GameObject;
class Button;
class Text;

// The full-screen card an ad shows as: a backdrop that covers the screen and takes every
// touch, a title, a countdown and a close button (object "AdClose"). Its objects are kept
// across scene loads while it is up and stay drawn over everything else.
class AdCard {
public:
    static constexpr const char* kRootName = "AdCard";
    static constexpr const char* kCloseName = "AdClose";

    void Open(World& world, std::string_view title, std::function<void()> onClose);
    void Close();
    bool IsOpen() const { return rootId_ != 0; }
    // False once the card's objects are gone, whoever destroyed them.
    bool Alive() const;

    void SetCountdown(std::string_view text);
    void SetClose(bool interactable, std::string_view label);
    // Covers the whole screen at its current size and stays the topmost root.
    void KeepOnTop();

private:
    GameObject* Root() const;
    Text* Label(const char* objectName) const;
    Button* CloseButton() const;

    World* world_ = nullptr;
    uint64_t rootId_ = 0;
};

}  // namespace sb
