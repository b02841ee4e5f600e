#pragma once

#include <string>

#include "platform/scene/Component.h"

// Plays every sound effect through the effects source and controls the music source, obeying
// the player's sound and music switches in the save record.
// Authored fields: "music" (clip that starts when the scene loads), "musicVolume",
// "soundVolume".
class AudioManager : public sb::Component {
public:
    const char* TypeName() const override { return "AudioManager"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayClip(const std::string& clip, float volume, float randomize);
    void SwitchSound();
    void SwitchMusic();
    void StopMusic();
    void FadeMusic();

    static AudioManager* instance;

    std::string music;
    float musicVolume = 1.0f;
    float soundVolume = 1.0f;

private:
    sb::Routine FadeMusicCor();
};
