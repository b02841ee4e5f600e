/*
 * Loads the effects and music loops named in the catalogs and gathers a clip row for each, plus a
 * line for every rule found broken. Checker does the work: load() reads and measures a file, then
 * checkEffects() and checkMusic() test it by itself and remember its index in the result's clip
 * list. Rules that compare clips run after those loops, when the list is filled: checkSpread()
 * against the group's median, likeness() between pairs of effects. A fault does not end the run,
 * so one pass reports on the whole set.
 */
#include "audio_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "effect_catalog.h"
#include "level_normalizer.h"
#include "music_catalog.h"
#include "ogg_reader.h"
#include "sfxgen/loop_seam.h"
#include "sfxgen/wav_file.h"

namespace sfxgen {
namespace {

using sfxgen::LoudnessMeter;
using sfxgen::PcmAudio;

// Takes doubles only, so a format string may use floating-point conversions and nothing else.
// Values it does not consume are ignored, which lets one helper serve messages with one to three
// numbers.
std::string format(const char* fmt, double a, double b = 0.0, double c = 0.0) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, fmt, a, b, c);
    return buffer;
}

// Takes a copy because it sorts. The list must not be empty; checkSpread() returns before calling
// it with none. An even count averages the middle two: -20, -18, -16 and -10 give -17.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// Correlation of the two sounds from their first samples on, divided by their energies, so a copy
// that is merely louder still scores 1. For {1, 0} and {1, 0, 1} the sums are ab 1, aa 1 and bb 2,
// which gives about 0.71. A silent sound scores 0 against anything.
double likeness(const std::vector<float>& a, const std::vector<float>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    double ab = 0.0;
    double aa = 0.0;
    double bb = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    // The parts beyond the shorter sound count as differences.
    for (std::size_t i = n; i < a.size(); ++i) {
        aa += static_cast<double>(a[i]) * a[i];
    }
    for (std::size_t i = n; i < b.size(); ++i) {
        bb += static_cast<double>(b[i]) * b[i];
    }
    return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
}

class Checker {
public:
    explicit Checker(std::string dir) : dir_(std::move(dir)) {}

    // Moves the result out, so a Checker is good for one run.
    AudioCheck::Result run() {
        checkEffects();
        checkMusic();
        return std::move(result_);
    }

private:
    void fault(const AudioCheck::Clip& clip, const std::string& problem) {
        result_.faults.push_back(clip.file + " (" + clip.label + "): " + problem);
    }

    // Returns false only when there are no samples to test; the clip then stays marked unreadable.
    // A peak that is too high is a fault but still returns true, so the remaining checks see the
    // clip as well.
    bool load(AudioCheck::Clip& clip, bool ogg, PcmAudio& audio) {
        const std::string path = (std::filesystem::path(dir_) / clip.file).string();
        std::string error;
        if (!std::filesystem::exists(path)) {
            fault(clip, "missing");
            return false;
        }
        if (!(ogg ? OggReader::read(path, audio, error)
                  : sfxgen::WavFile::read(path, audio, error))) {
            fault(clip, "unreadable: " + error);
            return false;
        }
        clip.readable = true;
        clip.seconds = audio.seconds();
        clip.level = LoudnessMeter::measure(audio);
        if (clip.level.peakDb > AudioCheck::kMaxPeakDb) {
            fault(clip, format("peaks at %.2f dBFS and clips (at most %.1f dBFS)",
                               clip.level.peakDb, AudioCheck::kMaxPeakDb));
        }
        return true;
    }

    void checkEffects() {
        std::map<std::string, std::vector<std::size_t>> byGroup;
        std::vector<std::pair<std::size_t, std::vector<float>>> decoded;
        for (const EffectSpec& effect : EffectCatalog::effects()) {
            AudioCheck::Clip clip;
            clip.label = effect.slot;
            clip.group = EffectCatalog::group(effect.group).name;
            clip.file = EffectCatalog::fileName(effect);
            PcmAudio audio;
            if (load(clip, false, audio)) {
                if (audio.channels != 1) {
                    fault(clip, std::to_string(audio.channels) + " channels, effects are mono");
                }
                if (audio.sampleRate != 22050 && audio.sampleRate != 44100) {
                    fault(clip,
                          std::to_string(audio.sampleRate) + " Hz, effects are 22050 or 44100 Hz");
                }
                if (clip.seconds < AudioCheck::kMinEffectSeconds ||
                    clip.seconds > AudioCheck::kMaxEffectSeconds) {
                    fault(clip,
                          format("lasts %.3f s, effects last %.2f to %.1f s", clip.seconds,
                                 AudioCheck::kMinEffectSeconds, AudioCheck::kMaxEffectSeconds));
                }
                const double edge = LoudnessMeter::edgeDb(audio);
                if (edge > AudioCheck::kMaxEdgeDb) {
                    fault(clip, format("starts or ends at %.1f dBFS, a click (at most %.0f dBFS)",
                                       edge, AudioCheck::kMaxEdgeDb));
                }
                // The clip is appended further down, so the list's present size is the index it
                // will get. Both lists must take it before that push_back.
                byGroup[clip.group].push_back(result_.clips.size());
                // The samples are moved away here, so every check that reads them has to come
                // earlier.
                decoded.emplace_back(result_.clips.size(), std::move(audio.samples));
            }
            // Appended even when loading failed, so the table shows a row for each catalog entry.
            // Later steps must change the copy in the list, not this local one.
            result_.clips.push_back(clip);
        }
        // Waits until every effect is loaded, since a median over part of a group would shift as
        // clips were added. Unreadable clips were left out of the groups and do not affect it.
        for (auto& [group, members] : byGroup) {
            checkSpread(members, "group '" + group + "'");
        }
        // Compares each pair once, across groups too, and puts the fault on the earlier clip of
        // the two. The work grows with the square of the number of effects: 40 readable ones make
        // 780 comparisons.
        for (std::size_t i = 0; i < decoded.size(); ++i) {
            for (std::size_t j = i + 1; j < decoded.size(); ++j) {
                if (likeness(decoded[i].second, decoded[j].second) > AudioCheck::kMaxLikeness) {
                    const AudioCheck::Clip& other = result_.clips[decoded[j].first];
                    fault(result_.clips[decoded[i].first],
                          "sounds the same as " + other.file + " (" + other.label + ")");
                }
            }
        }
    }

    void checkMusic() {
        std::vector<std::size_t> members;
        for (const ThemeSpec& theme : MusicCatalog::themes()) {
            AudioCheck::Clip clip;
            clip.label = std::string("music ") + theme.name;
            clip.group = "music";
            clip.file = MusicCatalog::fileName(theme);
            PcmAudio audio;
            if (load(clip, true, audio)) {
                if (clip.seconds < AudioCheck::kMinLoopSeconds ||
                    clip.seconds > AudioCheck::kMaxLoopSeconds) {
                    fault(clip, format("lasts %.1f s, loops last %.0f to %.0f s", clip.seconds,
                                       AudioCheck::kMinLoopSeconds, AudioCheck::kMaxLoopSeconds));
                }
                if (audio.channels < 1 || audio.channels > 2) {
                    fault(clip,
                          std::to_string(audio.channels) + " channels, music is mono or stereo");
                }
                if (audio.sampleRate != 22050 && audio.sampleRate != 32000) {
                    fault(clip,
                          std::to_string(audio.sampleRate) + " Hz, music is 22050 or 32000 Hz");
                }
                // A loop is judged by the step from its last samples back to its first, in place
                // of the silent edges asked of effects: music need not fade out to repeat
                // smoothly.
                const sfxgen::LoopSeam seam = sfxgen::LoopSeam::measure(audio);
                if (seam.clicks) {
                    fault(clip, format("the loop clicks: its end and start are %.4f apart, the "
                                       "waveform steps at most %.4f around them",
                                       seam.jump, seam.typicalStep));
                }
                members.push_back(result_.clips.size());
            }
            result_.clips.push_back(clip);
        }
        // All themes form one group, so they are held to the same loudness as each other.
        checkSpread(members, "the music");
    }

    // Measures from the median so that one stray clip does not drag the reference with it: levels
    // of -20, -20 and -14 dBFS have the median -20 and deviations of 0, 0 and +6 dB, where a mean
    // of -18 would have put all three off.
    void checkSpread(const std::vector<std::size_t>& members, const std::string& groupName) {
        std::vector<double> levels;
        for (std::size_t i : members) {
            levels.push_back(result_.clips[i].level.rmsDb);
        }
        if (levels.empty()) {
            return;
        }
        const double middle = median(levels);
        for (std::size_t i : members) {
            AudioCheck::Clip& clip = result_.clips[i];
            // Stored for clips within the tolerance too, because printTable() shows it for every
            // readable clip.
            clip.deviationDb = clip.level.rmsDb - middle;
            if (std::abs(clip.deviationDb) > LevelNormalizer::kGroupToleranceDb) {
                fault(clip, format("RMS %.1f dBFS is %.1f dB from the median of ", clip.level.rmsDb,
                                   std::abs(clip.deviationDb)) +
                                groupName +
                                format(" (%.1f dBFS); at most %.0f dB allowed", middle,
                                       LevelNormalizer::kGroupToleranceDb));
            }
        }
    }

    std::string dir_;
    AudioCheck::Result result_;
};

}  // namespace

AudioCheck::Result AudioCheck::run(const std::string& audioDir) {
    return Checker(audioDir).run();
}

void AudioCheck::printTable(const Result& result, std::ostream& out) {
    char line[256];
    std::snprintf(line, sizeof line, "%-24s %-9s %-30s %7s %8s %8s %7s\n", "clip", "group", "file",
                  "seconds", "peak dB", "RMS dB", "vs med");
    out << line;
    for (const Clip& clip : result.clips) {
        // The measured columns would hold only their defaults for such a clip, so the row carries
        // a note instead.
        if (!clip.readable) {
            std::snprintf(line, sizeof line, "%-24s %-9s %-30s %s\n", clip.label.c_str(),
                          clip.group.c_str(), clip.file.c_str(), "(unreadable)");
        } else {
            std::snprintf(line, sizeof line, "%-24s %-9s %-30s %7.3f %8.1f %8.1f %+7.1f\n",
                          clip.label.c_str(), clip.group.c_str(), clip.file.c_str(), clip.seconds,
                          clip.level.peakDb, clip.level.rmsDb, clip.deviationDb);
        }
        out << line;
    }
}

}  // namespace sfxgen
