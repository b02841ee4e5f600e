#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sb {

// The sound device through SDL_mixer: effects as chunks on mixing channels (cached by file),
// music streamed. SDL_mixer has no per-channel pitch, so a pitched effect plays a resampled
// copy of its chunk, made once per clip and 1% pitch step and kept for later plays.
class AudioMixer {
public:
    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    ~AudioMixer();

    bool Open(std::string* error);
    void Close();
    bool IsOpen() const { return open_; }

    // `volume` 0..1 for this play; the effects gain multiplies it, now and while it plays.
    bool PlayEffect(const std::string& path, float volume, float pitch, std::string* error);
    void SetEffectsGain(float gain);
    void PauseEffects();
    void ResumeEffects();
    void StopEffects();
    bool EffectsPlaying() const;

    bool PlayMusic(const std::string& path, bool loop, std::string* error);
    void SetMusicGain(float gain);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();
    bool MusicPlaying() const;  // true while paused too; false once a single play has ended

    // Holds all sound while the app is in the background, and the music while an ad has the
    // audio focus, without touching what the game paused or played itself.
    void SetSuspended(bool suspended);
    void SetMusicHeld(bool held);

private:
    struct PitchedChunk {
        std::vector<uint8_t> samples;
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* Chunk(const std::string& path, std::string* error);
    Mix_Chunk* Pitched(const std::string& path, Mix_Chunk* original, int percent);
    void DropIdlePitchedChunks();
    bool InUse(const Mix_Chunk* chunk) const;
    int FreeChannel() const;
    void ApplyChannelVolume(int channel);

    bool open_ = false;
    bool ownsSubsystem_ = false;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
    std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: the file failed to load
    std::map<std::pair<std::string, int>, PitchedChunk> pitched_;
    std::vector<float> channelVolumes_;
    float effectsGain_ = 1.0f;
    bool effectsPaused_ = false;

    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    float musicGain_ = 1.0f;
    bool musicPaused_ = false;
    bool suspended_ = false;
    bool musicHeld_ = false;
};

}  // namespace sb
