/*
 * Keeps the game's own record of volume, pitch, mute and music state, and passes what can be heard
 * on to the mixer. Plays resolve the clip's path and check the file first; they then reach the
 * mixer, or the played list while the device is closed. Changes to the music state or its holds
 * compare MusicHeard before and after, so the trace logs only what a listener would notice.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"

#ifndef SB_CONTENT_DIR
#define SB_CONTENT_DIR "content"
#endif

namespace sb {

Audio::Audio(World&) : contentDir_(SB_CONTENT_DIR), mixer_(std::make_unique<AudioMixer>()) {}

Audio::~Audio() = default;

bool Audio::OpenDevice() {
    std::string error;
    if (!mixer_->Open(&error)) {
        Log::Write(error);
        return false;
    }
    // The newly opened device knows nothing of the volumes and mutes kept here, so both gains are
    // applied before anything plays.
    mixer_->SetEffectsGain(Gain(Source::Effects));
    mixer_->SetMusicGain(Gain(Source::Music));
    return true;
}

void Audio::CloseDevice() {
    mixer_->Close();
}

bool Audio::DeviceOpen() const {
    return mixer_->IsOpen();
}

float Audio::Gain(Source source) const {
    const SourceState& s = State(source);
    return s.mute ? 0.0f : s.volume;
}

void Audio::SetVolume(Source source, float volume) {
    State(source).volume = std::clamp(volume, 0.0f, 1.0f);
    if (source == Source::Music) {
        mixer_->SetMusicGain(Gain(source));
    } else {
        mixer_->SetEffectsGain(Gain(source));
    }
}

void Audio::SetPitch(Source source, float pitch) {
    State(source).pitch = pitch;
    if (source == Source::Music && pitch != 1.0f) {
        Log::Once("music pitch", "music plays at its own pitch; the mixer cannot change it");
    }
}

void Audio::SetMute(Source source, bool mute) {
    State(source).mute = mute;
    // Setting the same volume again recomputes the gain: a muted source at 0.7 sends 0 to the
    // mixer but keeps 0.7 for when the mute ends.
    SetVolume(source, State(source).volume);
}

std::string Audio::Resolve(std::string_view clip) const {
    std::filesystem::path path(clip);
    return path.is_absolute() ? path.string() : (contentDir_ / path).string();
}

bool Audio::Available(std::string_view clip, const std::string& path) const {
    if (clip.empty()) {
        Log::Once("sound without clip", "a sound was played without a clip");
        return false;
    }
    if (!Files::Exists(path)) {
        Log::Once("missing sound " + path, "missing sound file " + path);
        return false;
    }
    return true;
}

void Audio::PlayOneShot(std::string_view clip, float volume) {
    PlayOneShot(clip, volume, effects_.pitch);
}

void Audio::PlayOneShot(std::string_view clip, float volume, float pitch) {
    std::string path = Resolve(clip);
    if (!Available(clip, path)) {
        return;
    }
    if (mixer_->IsOpen()) {
        std::string error;
        if (!mixer_->PlayEffect(path, volume, pitch, &error)) {
            Log::Once("sound " + path, error);
        }
        return;
    }
    // The recorder keeps the clip as it was asked for, not the resolved path, and the volume
    // without the source's own volume or mute.
    played_.push_back(PlayedSound{std::string(clip), volume, pitch, Source::Effects, false});
}

// Every change of what is heard goes through here, so the trace follows the music.
void Audio::SetMusicState(MusicState state) {
    // Must be read before musicState_ changes, since MusicHeard is worked out from it.
    const bool wasHeard = MusicHeard();
    musicState_ = state;
    TraceMusic(wasHeard, state == MusicState::Playing);
}

// `started`: the source has just started or resumed its clip, which is news even to a
// listener who heard music before (another loop).
void Audio::TraceMusic(bool wasHeard, bool started) const {
    const bool heard = MusicHeard();
    if (heard && (started || !wasHeard)) {
        Log::Trace("music " + std::filesystem::path(musicClip_).stem().string());
    } else if (!heard && wasHeard) {
        Log::Trace("music stop");
    }
}

void Audio::PlayMusic(std::string_view clip, bool loop) {
    // The clip is remembered even if it turns out to be missing or fails to start, so a later Play
    // tries it again.
    musicClip_ = std::string(clip);
    musicLoop_ = loop;
    std::string path = Resolve(clip);
    if (!Available(clip, path)) {
        mixer_->StopMusic();
        SetMusicState(MusicState::Stopped);
        return;
    }
    if (mixer_->IsOpen()) {
        std::string error;
        if (!mixer_->PlayMusic(path, loop, &error)) {
            Log::Once("music " + path, error);
            SetMusicState(MusicState::Stopped);
            return;
        }
    } else {
        played_.push_back(
            PlayedSound{musicClip_, music_.volume, music_.pitch, Source::Music, loop});
    }
    // Comes after the mixer has started, because with the device open MusicHeard also asks the
    // mixer whether music is playing.
    SetMusicState(MusicState::Playing);
}

void Audio::CueMusic(std::string_view clip, bool loop) {
    // Leaves the state Stopped, so a later Play starts the new clip from its beginning instead of
    // resuming the old one.
    Stop(Source::Music);
    musicClip_ = std::string(clip);
    musicLoop_ = loop;
}

void Audio::Play(Source source) {
    if (source == Source::Effects) {
        effectsPaused_ = false;
        mixer_->ResumeEffects();
        return;
    }
    if (musicState_ == MusicState::Paused) {
        SetMusicState(MusicState::Playing);
        mixer_->ResumeMusic();
    } else if (!IsPlaying(Source::Music) && !musicClip_.empty()) {
        // Passes a copy because PlayMusic replaces musicClip_ and then reads its argument again; a
        // view into the member could dangle by then. This branch also restarts a single play that
        // has ended, whose state is still Playing.
        PlayMusic(std::string(musicClip_), musicLoop_);
    }
}

void Audio::Pause(Source source) {
    if (source == Source::Effects) {
        effectsPaused_ = true;
        mixer_->PauseEffects();
        return;
    }
    // A stopped or finished clip is left alone, so Paused means there is something to resume.
    if (IsPlaying(Source::Music)) {
        SetMusicState(MusicState::Paused);
        mixer_->PauseMusic();
    }
}

void Audio::Stop(Source source) {
    if (source == Source::Effects) {
        mixer_->StopEffects();
        return;
    }
    // The state changes before the mixer stops: once it had stopped, MusicHeard would already be
    // false and "music stop" would not be traced.
    SetMusicState(MusicState::Stopped);
    mixer_->StopMusic();
}

bool Audio::IsPlaying(Source source) const {
    if (source == Source::Effects) {
        return !effectsPaused_ && mixer_->EffectsPlaying();
    }
    if (musicState_ != MusicState::Playing) {
        return false;
    }
    // A single play that reached its end is over; the recorder cannot tell, so it keeps going.
    return !mixer_->IsOpen() || mixer_->MusicPlaying();
}

bool Audio::MusicHeard() const {
    return IsPlaying(Source::Music) && !suspended_ && !musicHeld_;
}

void Audio::SetSuspended(bool suspended) {
    const bool wasHeard = MusicHeard();
    suspended_ = suspended;
    mixer_->SetSuspended(suspended);
    TraceMusic(wasHeard, false);
}

void Audio::SetMusicHeld(bool held) {
    const bool wasHeard = MusicHeard();
    musicHeld_ = held;
    mixer_->SetMusicHeld(held);
    TraceMusic(wasHeard, false);
}

}  // namespace sb
