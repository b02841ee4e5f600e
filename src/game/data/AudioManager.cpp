/*
 * Stands between the game and the engine's audio, checking the save record's switches before it
 * plays anything. Awake sets both volumes and puts on the scene's loop; later music changes go
 * through ChangeMusic, and the switches write their new state back through DataManager. Clips and
 * music use separate sources, so their volumes are independent.
 */
#include "game/data/AudioManager.h"

#include "game/data/DataManager.h"
#include "platform/audio/Audio.h"
#include "platform/content/Fields.h"
#include "platform/scene/World.h"

AudioManager* AudioManager::instance = nullptr;

using Source = sb::Audio::Source;

void AudioManager::Read(sb::Fields& fields) {
    fields.GetName("music", sb::NameKind::Sound, music);
    fields.Get("musicVolume", musicVolume);
    fields.Get("soundVolume", soundVolume);
}

void AudioManager::Awake() {
    instance = this;
    sb::Audio& audio = world().audio();
    audio.SetVolume(Source::Music, musicVolume);
    audio.SetVolume(Source::Effects, soundVolume);
    PlaySceneMusic();
}

void AudioManager::Start() {
    // DataManager::Awake replaces the record, so the switch read during this component's Awake can
    // be out of date by now; it is tested once more.
    if (DataManager::data.music == 0) {
        world().audio().Stop(Source::Music);
    }
}

void AudioManager::OnDestroy() {
    // Only the current holder clears the pointer, so a manager destroyed after its successor woke
    // does not wipe out the successor.
    if (instance == this) {
        instance = nullptr;
    }
}

void AudioManager::PlayClip(const std::string& clip, float volume, float randomize) {
    if (DataManager::data.sound == 0) {
        return;
    }
    sb::Audio& audio = world().audio();
    // The pitch stays on the source: a later clip without spread plays at this pitch too.
    if (randomize != 0.0f) {
        // A randomize of 0.1 picks a pitch between 0.9 and 1.1.
        audio.SetPitch(Source::Effects, world().random.Range(1.0f - randomize, 1.0f + randomize));
    }
    audio.PlayOneShot(clip, volume);
}

void AudioManager::SwitchSound() {
    DataManager::data.sound = DataManager::data.sound == 0 ? 1 : 0;
    DataManager::SaveData();
}

void AudioManager::SwitchMusic() {
    sb::Audio& audio = world().audio();
    // Any value but 0 plays (a save may hold another number): switching turns it off.
    if (DataManager::data.music != 0) {
        DataManager::data.music = 0;
        audio.Pause(Source::Music);
    } else {
        DataManager::data.music = 1;
        audio.Play(Source::Music);
    }
    DataManager::SaveData();
}

void AudioManager::ChangeMusic(const std::string& clip) {
    sb::Audio& audio = world().audio();
    if (clip.empty()) {
        audio.Stop(Source::Music);
        return;
    }
    // Between two menus, or a level and its restart, the same loop goes on without a seam.
    if (audio.MusicClip() == clip && audio.IsPlaying(Source::Music)) {
        return;
    }
    if (DataManager::data.music == 0) {
        audio.CueMusic(clip, true);
        return;
    }
    audio.PlayMusic(clip, true);
}

void AudioManager::StopMusic() {
    FadeMusic();
}

void AudioManager::FadeMusic() {
    StartRoutine(FadeMusicCor());
}

sb::Routine AudioManager::FadeMusicCor() {
    sb::Audio& audio = world().audio();
    while (audio.Volume(Source::Music) > 0.0f) {
        // Taking 0.01 every 0.1 seconds, a fade from full volume lasts about ten seconds. The
        // source stays faded out afterwards; Awake is what sets musicVolume again.
        audio.SetVolume(Source::Music, audio.Volume(Source::Music) - 0.01f);
        co_await sb::WaitSeconds{0.1f};
    }
    audio.Stop(Source::Music);
}
