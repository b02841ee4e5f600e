/*
 * Plays effects and music through SDL_mixer. An effect's chunk is loaded once per path, swapped
 * for a resampled copy if its pitch differs from 100 percent, and started on a free channel at its
 * own volume times the effects gain. The game's pauses and the outside holds are separate flags,
 * and sound resumes only when no flag that covers it is left. Open must succeed before anything
 * can play, but gains and holds set earlier are kept and take effect then.
 */
#include "platform/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/PitchShift.h"

namespace sb {
namespace {

constexpr int kMixingChannels = 32;
constexpr size_t kMaxPitchedChunks = 256;

// Maps 0..1 to SDL_mixer's 0..MIX_MAX_VOLUME (128), so 0.5 gives 64.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void Fail(std::string* error, std::string message) {
    if (error) {
        *error = std::move(message);
    }
}

}  // namespace

AudioMixer::~AudioMixer() {
    Close();
}

bool AudioMixer::Open(std::string* error) {
    if (open_) {
        return true;
    }
    // Audio is started only if nobody has done so yet, and ownsSubsystem_ remembers it, so Close
    // does not shut down a subsystem that someone else started.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Fail(error, std::string("cannot start audio: ") + SDL_GetError());
            return false;
        }
        ownsSubsystem_ = true;
    }
    Mix_Init(MIX_INIT_OGG);  // formats that cannot load report it when a file needs them
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Fail(error, std::string("cannot open the audio device: ") + Mix_GetError());
        Mix_Quit();
        if (ownsSubsystem_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            ownsSubsystem_ = false;
        }
        return false;
    }
    // The device may open with another rate or channel count than asked for. Loaded chunks are
    // converted to the actual format, so Pitched has to resample with these values.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(kMixingChannels);
    channelVolumes_.assign(kMixingChannels, 1.0f);
    open_ = true;
    return true;
}

void AudioMixer::Close() {
    if (!open_) {
        return;
    }
    // Playback is halted and all chunks and music are freed before Mix_CloseAudio, while the mixer
    // they belong to still exists.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // These chunks only point into their entry's samples, so they are freed before clear()
    // releases the buffers.
    for (auto& [key, pitched] : pitched_) {
        Mix_FreeChunk(pitched.chunk);
    }
    pitched_.clear();
    for (auto& [path, chunk] : chunks_) {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
    chunks_.clear();
    if (music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicPath_.clear();
    }
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
    }
    open_ = false;
}

Mix_Chunk* AudioMixer::Chunk(const std::string& path, std::string* error) {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            Fail(error, "cannot load sound file " + path + ": " + Mix_GetError());
        }
        // A failed load is stored as null too, so a bad file is not read from disk at every play;
        // Close empties the cache.
        it = chunks_.emplace(path, chunk).first;
    } else if (!it->second) {
        Fail(error, "cannot load sound file " + path);
    }
    return it->second;
}

Mix_Chunk* AudioMixer::Pitched(const std::string& path, Mix_Chunk* original, int percent) {
    auto key = std::make_pair(path, percent);
    if (auto it = pitched_.find(key); it != pitched_.end()) {
        return it->second.chunk;
    }
    // At most 32 copies can be in use, one per channel, so the sweep brings a full map down from
    // 256 to 32 or fewer.
    if (pitched_.size() >= kMaxPitchedChunks) {
        DropIdlePitchedChunks();
    }
    PitchedChunk& entry = pitched_[key];
    entry.samples = ResampleForPitch(original->abuf, original->alen, format_, channels_,
                                     static_cast<float>(percent) / 100.0f);
    if (entry.samples.empty()) {
        pitched_.erase(key);
        return original;  // a sample format we cannot resample plays at its own pitch
    }
    // Mix_QuickLoad_RAW keeps a pointer to the buffer and does not copy it, so samples must stay
    // unchanged as long as the chunk lives. Map entries do not move when others are added or
    // erased.
    entry.chunk =
        Mix_QuickLoad_RAW(entry.samples.data(), static_cast<Uint32>(entry.samples.size()));
    if (!entry.chunk) {
        pitched_.erase(key);
        return original;
    }
    return entry.chunk;
}

bool AudioMixer::InUse(const Mix_Chunk* chunk) const {
    for (int c = 0; c < kMixingChannels; ++c) {
        // Mix_GetChunk still returns the last chunk of a channel that has finished, so Mix_Playing
        // must be checked as well. A paused channel counts as playing, which keeps its chunk.
        if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) {
            return true;
        }
    }
    return false;
}

void AudioMixer::DropIdlePitchedChunks() {
    for (auto it = pitched_.begin(); it != pitched_.end();) {
        if (InUse(it->second.chunk)) {
            ++it;
        } else {
            Mix_FreeChunk(it->second.chunk);
            it = pitched_.erase(it);
        }
    }
}

int AudioMixer::FreeChannel() const {
    for (int c = 0; c < kMixingChannels; ++c) {
        if (!Mix_Playing(c)) {
            return c;
        }
    }
    return -1;
}

void AudioMixer::ApplyChannelVolume(int channel) {
    Mix_Volume(channel, MixVolume(channelVolumes_[static_cast<size_t>(channel)] * effectsGain_));
}

bool AudioMixer::PlayEffect(const std::string& path, float volume, float pitch,
                            std::string* error) {
    if (!open_) {
        Fail(error, "the audio device is not open");
        return false;
    }
    Mix_Chunk* chunk = Chunk(path, error);
    if (!chunk) {
        return false;
    }
    // Rounding to whole percents limits the number of copies: 1.234 becomes 123, and 1.004 becomes
    // 100 and plays the original chunk. The clamp keeps the result within 10..400.
    int percent = static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 4.0f) * 100.0f));
    if (percent != 100) {
        chunk = Pitched(path, chunk, percent);
    }
    // The channel is chosen here instead of letting Mix_PlayChannel pick one, since its volume has
    // to be set first.
    int channel = FreeChannel();
    if (channel < 0) {
        Fail(error, "too many sounds at once; " + path + " dropped");
        return false;
    }
    // The volume is set before the channel starts so no sample plays at the old one.
    channelVolumes_[static_cast<size_t>(channel)] = std::clamp(volume, 0.0f, 1.0f);
    ApplyChannelVolume(channel);
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        Fail(error, "cannot play " + path + ": " + Mix_GetError());
        return false;
    }
    // Mix_PlayChannel starts a channel unpaused, so a pause or suspension in force must be applied
    // to the new one.
    if (effectsPaused_ || suspended_) {
        Mix_Pause(channel);
    }
    return true;
}

void AudioMixer::SetEffectsGain(float gain) {
    effectsGain_ = std::clamp(gain, 0.0f, 1.0f);
    if (!open_) {
        return;
    }
    for (int c = 0; c < kMixingChannels; ++c) {
        ApplyChannelVolume(c);
    }
}

void AudioMixer::PauseEffects() {
    effectsPaused_ = true;
    if (open_) {
        Mix_Pause(-1);
    }
}

void AudioMixer::ResumeEffects() {
    effectsPaused_ = false;
    // During a suspension only the flag is cleared; SetSuspended(false) then resumes the channels.
    if (open_ && !suspended_) {
        Mix_Resume(-1);
    }
}

void AudioMixer::StopEffects() {
    if (open_) {
        Mix_HaltChannel(-1);
    }
}

bool AudioMixer::EffectsPlaying() const {
    // Mix_Playing(-1) counts busy channels, paused ones included.
    return open_ && Mix_Playing(-1) > 0;
}

bool AudioMixer::PlayMusic(const std::string& path, bool loop, std::string* error) {
    if (!open_) {
        Fail(error, "the audio device is not open");
        return false;
    }
    // The same path reuses the loaded music and plays it again from the start. Another path halts
    // and frees the old music first, so a failed load leaves none loaded.
    if (!music_ || musicPath_ != path) {
        Mix_HaltMusic();
        if (music_) {
            Mix_FreeMusic(music_);
            music_ = nullptr;
            musicPath_.clear();
        }
        music_ = Mix_LoadMUS(path.c_str());
        if (!music_) {
            Fail(error, "cannot load music file " + path + ": " + Mix_GetError());
            return false;
        }
        musicPath_ = path;
    }
    Mix_VolumeMusic(MixVolume(musicGain_));
    // -1 repeats without end, 0 plays the file through once.
    if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) {
        Fail(error, "cannot play " + path + ": " + Mix_GetError());
        return false;
    }
    musicPaused_ = false;
    // Music started during a hold would be heard at once, so it is paused here and waits for the
    // hold to end.
    if (suspended_ || musicHeld_) {
        Mix_PauseMusic();
    }
    return true;
}

void AudioMixer::SetMusicGain(float gain) {
    musicGain_ = std::clamp(gain, 0.0f, 1.0f);
    if (open_) {
        Mix_VolumeMusic(MixVolume(musicGain_));
    }
}

void AudioMixer::PauseMusic() {
    musicPaused_ = true;
    if (open_) {
        Mix_PauseMusic();
    }
}

void AudioMixer::ResumeMusic() {
    musicPaused_ = false;
    if (open_ && !suspended_ && !musicHeld_) {
        Mix_ResumeMusic();
    }
}

void AudioMixer::StopMusic() {
    musicPaused_ = false;
    if (open_) {
        Mix_HaltMusic();
    }
}

bool AudioMixer::MusicPlaying() const {
    return open_ && Mix_PlayingMusic() != 0;
}

void AudioMixer::SetSuspended(bool suspended) {
    if (suspended == suspended_) {
        return;
    }
    suspended_ = suspended;
    if (!open_) {
        return;
    }
    if (suspended) {
        Mix_Pause(-1);
        Mix_PauseMusic();
        return;
    }
    // Each kind resumes only if nothing else keeps it silent: effects the game paused stay paused,
    // and music also waits for its own hold.
    if (!effectsPaused_) {
        Mix_Resume(-1);
    }
    if (!musicPaused_ && !musicHeld_) {
        Mix_ResumeMusic();
    }
}

void AudioMixer::SetMusicHeld(bool held) {
    if (held == musicHeld_) {
        return;
    }
    musicHeld_ = held;
    if (!open_) {
        return;
    }
    if (held) {
        Mix_PauseMusic();
    } else if (!musicPaused_ && !suspended_) {
        Mix_ResumeMusic();
    }
}

}  // namespace sb
