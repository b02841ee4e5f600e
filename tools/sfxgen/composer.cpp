/*
 * Turns short text patterns into timed notes appended to a Track, with beats counted from the
 * start of the song. onsetsOf() reads a pattern, chordAt() supplies the harmony of a bar, and
 * scale indices become MIDI numbers only as a note is written. Until then pitch is counted in
 * scale steps, seven to the octave, so adding or subtracting 7 keeps the same scale degree. The
 * public writers are const and carry nothing from one call to the next, so they can be layered on
 * a track in any order.
 */
#include "composer.h"

#include <algorithm>
#include <cstdlib>

#include "noise.h"

namespace sfxgen {
namespace {

// Where each sounding step of a pattern starts and how many steps it lasts.
struct Onset {
    int step;
    int length;
    char symbol;
};

// A '-' counts only as the tail of the note before it; at the start of a pattern or after a rest
// it is silent. For example "x--.x-" gives {0, 3, 'x'} and {4, 2, 'x'}. Any character other than
// '-', '.' and space starts a note, and the caller interprets the symbol.
std::vector<Onset> onsetsOf(const std::string& pattern) {
    std::vector<Onset> onsets;
    for (int i = 0; i < static_cast<int>(pattern.size()); ++i) {
        const char ch = pattern[i];
        if (ch == '-' || ch == '.' || ch == ' ') {
            continue;
        }
        int length = 1;
        while (i + length < static_cast<int>(pattern.size()) && pattern[i + length] == '-') {
            ++length;
        }
        onsets.push_back({i, length, ch});
    }
    return onsets;
}

// Slightly shorter than the written length, so repeated notes are heard as separate notes.
constexpr double kArticulation = 0.92;

}  // namespace

Composer::Composer(const Song& song, Scale scale, std::vector<Chord> progression)
    : beatsPerBar_(song.beatsPerBar),
      bars_(song.bars),
      scale_(scale),
      progression_(std::move(progression)) {}

// Bars count from the start of the song, not from the caller's fromBar, so parts written
// separately share the same harmony. With four chords, bar 6 takes the third one. The progression
// must not be empty and bar must not be negative.
const Chord& Composer::chordAt(int bar) const {
    return progression_[static_cast<std::size_t>(bar) % progression_.size()];
}

// A pattern fills exactly one bar whatever its length: eight characters in a 4-beat bar make steps
// of 0.5 beat, sixteen make 0.25.
double Composer::stepBeats(const std::string& pattern) const {
    return static_cast<double>(beatsPerBar_) / static_cast<double>(pattern.size());
}

// Searches outwards one scale step at a time and tries the upper side first, so a tie goes
// upwards. When nothing within six steps belongs to the chord, the index comes back unchanged.
int Composer::nearestChordTone(int bar, int scaleIndex) const {
    const Chord& chord = chordAt(bar);
    for (int distance = 0; distance < 7; ++distance) {
        if (chord.contains(scaleIndex + distance)) {
            return scaleIndex + distance;
        }
        if (chord.contains(scaleIndex - distance)) {
            return scaleIndex - distance;
        }
    }
    return scaleIndex;
}

// Finds the lowest octave of the chord's root that is not below floorMidi. The first loop lifts a
// root that lies too low; the second lowers one that could sit an octave down and still reach the
// floor.
int Composer::rootIndexAbove(int bar, int floorMidi) const {
    int index = chordAt(bar).degree;
    while (scale_.midiOf(index) < floorMidi) {
        index += 7;
    }
    while (scale_.midiOf(index - 7) >= floorMidi) {
        index -= 7;
    }
    return index;
}

void Composer::chords(Track& track, int fromBar, int toBar, const std::string& pattern, int lowMidi,
                      int voices, float velocity) const {
    const double step = stepBeats(pattern);
    // Starts empty on each call, so voice leading runs only within one call; a section written by
    // a separate call picks its first voicing afresh.
    std::vector<int> previous;
    for (int bar = fromBar; bar < toBar; ++bar) {
        // Every inversion of the chord stacked up from lowMidi; keep the one nearest the last.
        const std::vector<int> tones = chordAt(bar).tones();
        std::vector<int> best;
        int bestMove = 1 << 30;
        for (std::size_t inversion = 0; inversion < tones.size(); ++inversion) {
            std::vector<int> voicing;
            int index = tones[inversion];
            while (scale_.midiOf(index) < lowMidi) {
                index += 7;
            }
            while (scale_.midiOf(index - 7) >= lowMidi) {
                index -= 7;
            }
            for (int v = 0; v < voices; ++v) {
                // Tones past the end of the chord wrap round to its start an octave up. With tones
                // 0, 2, 4, inversion 1 and four voices, the steps are 2, 4, 7, 9.
                const int chordTone = tones[(inversion + v) % tones.size()] +
                                      7 * static_cast<int>((inversion + v) / tones.size());
                voicing.push_back(scale_.midiOf(index + chordTone - tones[inversion]));
            }
            int move = 0;
            // With no earlier chord, the cost is each voice's distance from lowMidi + 6, which
            // favours a compact voicing just above the floor. After that it is the total semitones
            // moved, voice against voice; both vectors hold `voices` notes, so the indices match.
            for (std::size_t v = 0; v < voicing.size(); ++v) {
                move += previous.empty() ? std::abs(voicing[v] - lowMidi - 6)
                                         : std::abs(voicing[v] - previous[v]);
            }
            // The strict comparison keeps the earlier inversion when two cost the same.
            if (move < bestMove) {
                bestMove = move;
                best = voicing;
            }
        }
        previous = best;
        for (const Onset& onset : onsetsOf(pattern)) {
            const double beat = bar * beatsPerBar_ + onset.step * step;
            for (int midi : best) {
                track.notes.push_back({beat, onset.length * step * kArticulation, midi, velocity});
            }
        }
    }
}

void Composer::line(Track& track, int fromBar, int toBar, const std::string& pattern,
                    int rootFloorMidi, float velocity) const {
    const double step = stepBeats(pattern);
    for (int bar = fromBar; bar < toBar; ++bar) {
        const int root = rootIndexAbove(bar, rootFloorMidi);
        for (const Onset& onset : onsetsOf(pattern)) {
            // Symbols other than digits still take up their steps but write no note.
            if (onset.symbol < '0' || onset.symbol > '9') {
                continue;
            }
            // The fifth lies four steps above the root, so the fifth below is 4 - 7 = -3. The
            // other digits count from one: '1' gives 0, '5' gives 4 and '8' gives 7.
            const int offset = onset.symbol == '0' ? -3 : onset.symbol - '1';
            const float accent = onset.step == 0 ? 1.0f : 0.85f;
            track.notes.push_back({bar * beatsPerBar_ + onset.step * step,
                                   onset.length * step * kArticulation,
                                   scale_.midiOf(root + offset), velocity * accent});
        }
    }
}

void Composer::drums(Track& track, int fromBar, int toBar, const std::string& pattern, int midi,
                     float velocity) const {
    const double step = stepBeats(pattern);
    for (int bar = fromBar; bar < toBar; ++bar) {
        for (const Onset& onset : onsetsOf(pattern)) {
            const float level = onset.symbol == 'X' ? 1.0f : onset.symbol == 'o' ? 0.4f : 0.75f;
            // The note lasts one step even when '-' follows the hit, because onset.length is not
            // used for drums.
            track.notes.push_back(
                {bar * beatsPerBar_ + onset.step * step, step, midi, velocity * level});
        }
    }
}

void Composer::melody(Track& track, int fromBar, int toBar, const MelodyStyle& style) const {
    // All random choices come in sequence from this one generator, so adding, removing or
    // reordering a draw changes the notes that follow.
    Noise dice(style.seed);
    // The first rhythm sets the grid for all of them, so the rhythms should share one length. The
    // list and its first string must not be empty.
    const int stepsPerBar = static_cast<int>(style.rhythms.front().size());
    const double step = static_cast<double>(beatsPerBar_) / stepsPerBar;
    // Notes on the strong beats (the downbeat, and mid-bar in even metres) sit on chord tones.
    const int strongEvery = beatsPerBar_ % 3 == 0 ? stepsPerBar : std::max(1, stepsPerBar / 2);

    // A motif is two bars of rhythm with a melodic contour that rises, then falls back.
    auto makeMotif = [&]() {
        Motif motif;
        for (int half = 0; half < 2; ++half) {
            const std::string& rhythm =
                style.rhythms[dice.pick(static_cast<int>(style.rhythms.size()))];
            for (const Onset& onset : onsetsOf(rhythm)) {
                motif.push_back({half * stepsPerBar + onset.step, onset.length, 0});
            }
        }
        int pitch = 0;
        // The first note keeps interval 0, since the others are measured from it.
        for (std::size_t i = 1; i < motif.size(); ++i) {
            static constexpr int kSteps[] = {-2, -1, -1, 1, 1, 2, 0, 3, -3, 1, -1, 2};
            // The argument must equal the number of entries in kSteps.
            int move = kSteps[dice.pick(12)];
            // With eight notes, notes 1 to 3 lean upwards and 4 to 7 downwards. A move against the
            // lean is flipped only some of the time, so the contour still has small turns.
            const bool rising = i * 2 < motif.size();
            if (rising && move < 0 && dice.uniform() < 0.5f) {
                move = -move;
            }
            if (!rising && move > 0 && dice.uniform() < 0.5f) {
                move = -move;
            }
            // Clamping the running pitch, not the single move, keeps the whole motif between 4
            // steps below and 6 above its first note.
            pitch = std::clamp(pitch + move, -4, 6);
            motif[i].interval = pitch;
        }
        return motif;
    };
    const Motif motifA = makeMotif();
    const Motif motifB = makeMotif();

    const int lowIndex = scale_.indexNear(style.lowMidi);
    const int highIndex = scale_.indexNear(style.highMidi);
    const int centre = (lowIndex + highIndex) / 2;
    int last = centre;
    // -1000 marks an anchor not chosen yet. Each is fixed at the motif's first full statement and
    // then kept, so later returns start near the same pitch.
    int anchorA = -1000;
    int anchorB = -1000;

    // Whole octaves are moved, so a chord tone stays a chord tone. Both limits can be met when
    // highIndex - lowIndex is at least 6; in a narrower range the lower limit wins, as it is
    // applied last.
    auto keepInRange = [&](int index) {
        while (index > highIndex) {
            index -= 7;
        }
        while (index < lowIndex) {
            index += 7;
        }
        return index;
    };
    auto emit = [&](int bar0, int stepInUnit, int length, int index, bool strong) {
        // A motif spans two bars, so a note in its second half must be matched to the second bar's
        // chord.
        const int bar = bar0 + stepInUnit / stepsPerBar;
        if (strong) {
            index = nearestChordTone(bar, index);
        }
        index = keepInRange(index);
        last = index;
        const float accent = stepInUnit % stepsPerBar == 0 ? 1.0f : 0.82f + 0.1f * dice.uniform();
        track.notes.push_back({bar0 * beatsPerBar_ + stepInUnit * step,
                               length * step * kArticulation, scale_.midiOf(index),
                               style.velocity * accent});
    };
    auto playMotif = [&](const Motif& motif, int bar0, int anchor, std::size_t count) {
        for (std::size_t i = 0; i < std::min(count, motif.size()); ++i) {
            const MotifNote& n = motif[i];
            emit(bar0, n.step, n.length, anchor + n.interval, n.step % strongEvery == 0);
        }
    };

    // Only complete two-bar units are written: for bars 0 to 5 (toBar 5) units start at 0 and 2,
    // and bar 4 stays empty. The form string must not be empty and repeats when the span is
    // longer.
    for (int unit = 0; fromBar + 2 * unit + 1 < toBar; ++unit) {
        const int bar0 = fromBar + 2 * unit;
        const char kind = style.form[static_cast<std::size_t>(unit) % style.form.size()];
        if (kind == 'A' || kind == 'a') {
            if (anchorA == -1000) {
                anchorA = nearestChordTone(bar0, centre - 1);
            }
            // The anchor is fitted again to the chord of this unit, so a restatement follows the
            // harmony; 'a' first lifts it by two scale steps, a third.
            playMotif(motifA, bar0, nearestChordTone(bar0, anchorA + (kind == 'a' ? 2 : 0)),
                      motifA.size());
        } else if (kind == 'B') {
            if (anchorB == -1000) {
                anchorB = nearestChordTone(bar0, centre + 1);
            }
            playMotif(motifB, bar0, nearestChordTone(bar0, anchorB), motifB.size());
        } else {
            // Cadence: the first bar of the main motif, then a long note on the goal for the
            // whole second bar.
            const int anchor = nearestChordTone(bar0, anchorA == -1000 ? centre : anchorA);
            std::size_t firstBar = 0;
            // Motif notes are in order of step, so counting up to the first one in the second bar
            // gives the length of the prefix to play.
            while (firstBar < motifA.size() && motifA[firstBar].step < stepsPerBar) {
                ++firstBar;
            }
            playMotif(motifA, bar0, anchor, firstBar);
            const Chord& goalChord = chordAt(bar0 + 1);
            // Any letter other than A, a, B and H ends on the root, not just C.
            int goal = goalChord.degree + (kind == 'H' ? 4 : 0);
            // Octave shifts bring the goal within three steps of the last note played, so the
            // cadence arrives without a leap. With last = 10 and a goal of 0, one shift gives 7,
            // which is close enough.
            while (goal < last - 3) {
                goal += 7;
            }
            while (goal > last + 3) {
                goal -= 7;
            }
            goal = keepInRange(goal);
            // Adding 0.0 makes the beat a double, since brace initialisation rejects narrowing a
            // computed int to double.
            track.notes.push_back({(bar0 + 1) * beatsPerBar_ + 0.0,
                                   stepsPerBar * step * kArticulation, scale_.midiOf(goal),
                                   style.velocity});
            last = goal;
        }
    }
}

}  // namespace sfxgen
