#pragma once

#include <string>

#include "platform/scene/Component.h"

// Plays every sound effect through the effects source and controls the music source, obeying
// the player's sound and music switches in the save record.
// Authored fields: "music" (the scene's loop, started when the scene loads; none stops the
// music), "musicVolume", "soundVolume".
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
    // Puts `clip` on the music source (a story's loop over a level). The loop already playing
    // carries on; with music switched off it only waits for the switch.
    void ChangeMusic(const std::string& clip);
    void PlaySceneMusic() { ChangeMusic(music); }

    static AudioManager* instance;

    std::string music;
    float musicVolume = 1.0f;
    float soundVolume = 1.0f;

private:
    sb::Routine FadeMusicCor();
};
