/*
 * Renders the effects and music loops of the catalogs and writes them as WAV and Ogg files under
 * the audio folder. Effects go in stages, because a group's gains are worked out from all its
 * members: rendered in parallel, scaled group by group, then written one after another. Themes do
 * not depend on each other, so one parallel job composes, renders, masters and writes each. A file
 * that fails to write is reported and makes the result false, while the others go on.
 */
#include "audio_set_builder.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "effect_catalog.h"
#include "level_normalizer.h"
#include "music_catalog.h"
#include "noise.h"
#include "ogg_writer.h"
#include "parallel_jobs.h"
#include "sequencer.h"
#include "sfxgen/wav_file.h"

namespace sfxgen {
namespace {

// A recipe's last samples are faded so no effect ends on a step; the start gets a ramp short
// enough to keep a blow's punch.
constexpr double kEffectFadeIn = 0.0015;
constexpr double kEffectFadeOut = 0.02;

Signal finishEffect(Signal s) {
    // Block any DC offset that a pitch sweep leaves behind.
    float previousIn = 0.0f;
    float previousOut = 0.0f;
    // Sets how fast a constant offset dies away: a steady input of 1 comes out as 1, 0.995, 0.990
    // and so on, below 0.01 after about 920 samples. Closer to 1 would spare more bass but let the
    // offset linger.
    constexpr float kPole = 0.995f;
    for (float& v : s) {
        const float out = v - previousIn + kPole * previousOut;
        previousIn = v;
        previousOut = out;
        v = out;
    }
    // Has to follow the filter, which changes the first and last samples and could leave a step
    // again.
    fadeEdges(s, EffectCatalog::kSampleRate, kEffectFadeIn, kEffectFadeOut);
    return s;
}

sfxgen::PcmAudio monoAudio(const Signal& s, int rate) {
    sfxgen::PcmAudio audio;
    audio.sampleRate = rate;
    audio.channels = 1;
    audio.samples = s;
    return audio;
}

sfxgen::PcmAudio stereoAudio(const StereoSignal& s, int rate) {
    sfxgen::PcmAudio audio;
    audio.sampleRate = rate;
    audio.channels = 2;
    // Samples are interleaved, left before right: frame 3 fills entries 6 and 7. The right channel
    // must be at least as long as the left, whose length sets the count.
    audio.samples.resize(s.left.size() * 2);
    for (std::size_t i = 0; i < s.left.size(); ++i) {
        audio.samples[2 * i] = s.left[i];
        audio.samples[2 * i + 1] = s.right[i];
    }
    return audio;
}

}  // namespace

bool AudioSetBuilder::build(const std::string& audioDir, std::ostream& log, std::ostream& errors) {
    const std::filesystem::path root(audioDir);
    std::error_code ec;
    for (const char* sub : {"sfx", "music"}) {
        std::filesystem::create_directories(root / sub, ec);
        if (ec) {
            errors << (root / sub).string() << ": cannot create the folder: " << ec.message()
                   << "\n";
            return false;
        }
    }
    std::mutex errorLock;
    bool ok = true;
    auto report = [&](const std::string& file, const std::string& error) {
        // The music jobs report from parallel threads, so the lock covers both the error stream
        // and the flag.
        const std::lock_guard<std::mutex> guard(errorLock);
        errors << file << ": " << error << "\n";
        ok = false;
    };

    const std::vector<EffectSpec>& effects = EffectCatalog::effects();
    // Sized before the jobs start, so each writes its own slot without a lock and the pointers
    // taken below stay valid.
    std::vector<Signal> rendered(effects.size());
    runInParallel(effects.size(), [&](std::size_t i) {
        // Seeding from the slot name keeps an effect's noise the same whatever order the jobs run
        // in or whichever effects are added.
        SynthContext ctx{EffectCatalog::kSampleRate, Noise(Noise::seedFromName(effects[i].slot))};
        rendered[i] = finishEffect(effects[i].make(ctx));
    });
    std::map<EffectGroup, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        groups[effects[i].group].push_back(i);
    }
    for (const auto& [group, members] : groups) {
        std::vector<const Signal*> clips;
        for (std::size_t i : members) {
            clips.push_back(&rendered[i]);
        }
        const std::vector<float> gains =
            LevelNormalizer::groupGains(clips, EffectCatalog::group(group).targetRmsDb);
        // Gains are matched to members by position, so clips must be filled in the order of the
        // member list.
        for (std::size_t k = 0; k < members.size(); ++k) {
            scale(rendered[members[k]], gains[k]);
        }
    }
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const std::string file = EffectCatalog::fileName(effects[i]);
        std::string error;
        if (!sfxgen::WavFile::write((root / file).string(),
                                    monoAudio(rendered[i], EffectCatalog::kSampleRate), error)) {
            report(file, error);
        }
    }
    log << "sfxgen: wrote " << effects.size() << " effects\n";

    const std::vector<ThemeSpec>& themes = MusicCatalog::themes();
    runInParallel(themes.size(), [&](std::size_t i) {
        const Song song = themes[i].compose();
        const std::uint32_t seed = Noise::seedFromName(themes[i].name);
        StereoSignal loop = Sequencer::render(song, MusicCatalog::kSampleRate, seed);
        LevelNormalizer::masterLoop(loop, MusicCatalog::kTargetRmsDb);
        const std::string file = MusicCatalog::fileName(themes[i]);
        std::string error;
        if (!OggWriter::write((root / file).string(), stereoAudio(loop, MusicCatalog::kSampleRate),
                              MusicCatalog::kQuality, seed, error)) {
            report(file, error);
        }
    });
    log << "sfxgen: wrote " << themes.size() << " music loops\n";
    return ok;
}

}  // namespace sfxgen
