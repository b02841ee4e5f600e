#pragma once

#include "platform/scene/Component.h"

namespace sb {

class ParticleEffect;
class Text;
class Button;

// The engine playground of the "Test" scene, on its animated blob: the blob's clip event bursts
// particles, and a button switches the game's language, its label naming the one in use.
// Authored fields: "particles", "languageButton", "languageLabel" (ids).
class Playground : public Component {
public:
    const char* TypeName() const override { return "Playground"; }
    void Read(Fields& fields) override;
    void HashState(StateHasher& hasher) const override;
    Playground();
    void Start() override;
    void Update() override;

    int blinks = 0;

private:
    void ShowLanguage();

    ParticleEffect* particles_ = nullptr;
    Button* languageButton_ = nullptr;
    Text* languageLabel_ = nullptr;
};

}  // namespace sb
