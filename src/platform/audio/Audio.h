#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

class World;
class AudioMixer;

// The game's two audio sources: music and effects, each with a volume, a pitch and a mute
// switch. Effects play as one-shots that overlap; music is one looping or single clip that can
// be paused and resumed where it stopped. Clip paths are relative to the content directory.
//
// Until the app opens the device (windowed runs), nothing is heard: every play is written to a
// list tests read instead. A missing sound file is logged once and plays nothing. With tracing
// on, the log says "music NAME" whenever music starts to be heard and "music stop" whenever it
// stops (a pause or a hold included), so a run shows what plays.
class Audio {
public:
    enum class Source { Music, Effects };
    struct PlayedSound {
        std::string clip;
        float volume = 1.0f;  // as asked for this play (music: the source's volume)
        float pitch = 1.0f;
        Source source = Source::Effects;
        bool loop = false;
    };

    explicit Audio(World& world);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    // Opens the sound device; false (logged) leaves the silent recorder in place.
    bool OpenDevice();
    void CloseDevice();
    bool DeviceOpen() const;
    void SetContentDirectory(std::filesystem::path dir) { contentDir_ = std::move(dir); }

    void SetVolume(Source source, float volume);
    float Volume(Source source) const { return State(source).volume; }
    // Music plays at its own pitch: SDL_mixer cannot change it (the pitch is kept, not heard).
    void SetPitch(Source source, float pitch);
    float Pitch(Source source) const { return State(source).pitch; }
    void SetMute(Source source, bool mute);
    bool Muted(Source source) const { return State(source).mute; }

    // One effect at the effects source's pitch, or at the pitch given.
    void PlayOneShot(std::string_view clip, float volume = 1.0f);
    void PlayOneShot(std::string_view clip, float volume, float pitch);
    void PlayMusic(std::string_view clip, bool loop = true);
    // Makes `clip` the music source's clip without starting it: a later Play starts it.
    void CueMusic(std::string_view clip, bool loop = true);
    const std::string& MusicClip() const { return musicClip_; }

    // Play resumes a paused source; on a stopped music source it starts its clip again.
    void Play(Source source);
    void Pause(Source source);
    void Stop(Source source);
    // Effects report playing only with the device open (the recorder keeps no durations).
    bool IsPlaying(Source source) const;

    // Something outside the game has the sound for a while: the app in the background holds
    // every sound, a full-screen ad the music (a real one takes the audio focus). The sources
    // keep their own state: a loop the player switched off stays off, one started meanwhile
    // waits, and what was playing is heard again, where it was, when the hold ends.
    void SetSuspended(bool suspended);
    void SetMusicHeld(bool held);
    // Whether the music is heard now: its source plays and nothing holds it.
    bool MusicHeard() const;

    // Every play since the start (or the last clear) while the device is closed.
    const std::vector<PlayedSound>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    enum class MusicState { Stopped, Playing, Paused };
    struct SourceState {
        float volume = 1.0f;
        float pitch = 1.0f;
        bool mute = false;
    };

    SourceState& State(Source source) { return source == Source::Music ? music_ : effects_; }
    const SourceState& State(Source source) const {
        return source == Source::Music ? music_ : effects_;
    }
    std::string Resolve(std::string_view clip) const;
    bool Available(std::string_view clip, const std::string& path) const;
    float Gain(Source source) const;
    void SetMusicState(MusicState state);
    void TraceMusic(bool wasHeard, bool started) const;

    std::filesystem::path contentDir_;
    std::unique_ptr<AudioMixer> mixer_;
    SourceState music_;
    SourceState effects_;
    std::string musicClip_;
    bool musicLoop_ = true;
    MusicState musicState_ = MusicState::Stopped;
    bool effectsPaused_ = false;
    bool suspended_ = false;
    bool musicHeld_ = false;
    std::vector<PlayedSound> played_;
};

}  // namespace sb
