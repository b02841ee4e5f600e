#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "music_theory.h"
#include "song.h"

namespace sfxgen {

// How the composer writes a tune: which one-bar rhythms it may use ('x' a note, '-' held,
// '.' rest; the string's length sets the grid) and the form, one letter per two bars:
//   A  the main motif, on the chords where it falls
//   a  the main motif a third higher
//   B  a second, answering motif
//   H  a half cadence: the phrase comes to rest on the chord's fifth
//   C  a full cadence: the phrase comes home to the chord's root
struct MelodyStyle {
    std::vector<std::string> rhythms;
    std::string form = "AaBC";
    int lowMidi = 60;
    int highMidi = 84;
    float velocity = 0.8f;
    std::uint32_t seed = 1;
};

// Writes notes into tracks from short patterns, in the song's key and over its chord
// progression (one chord per bar, repeating). Patterns cover one bar and repeat over the
// given bars [fromBar, toBar).
class Composer {
public:
    Composer(const Song& song, Scale scale, std::vector<Chord> progression);

    const Chord& chordAt(int bar) const;
    const Scale& scale() const { return scale_; }

    // Block chords: 'x' strikes the chord, '-' holds it, '.' rests. Voices move to the nearest
    // notes of the next chord, the way a keyboard player's hand does.
    void chords(Track& track, int fromBar, int toBar, const std::string& pattern, int lowMidi,
                int voices, float velocity) const;

    // A line on the chord tones (bass, arpeggios, ostinatos): digits count scale steps up from
    // the chord's root ('1' root, '3' third, '5' fifth, '8' octave, '2' '4' '6' passing notes),
    // '0' is the fifth below the root, '-' holds and '.' rests. The root is taken in the octave
    // from `rootFloorMidi` up.
    void line(Track& track, int fromBar, int toBar, const std::string& pattern, int rootFloorMidi,
              float velocity) const;

    // Drum hits: 'X' accented, 'x' normal, 'o' ghost, '.' silent.
    void drums(Track& track, int fromBar, int toBar, const std::string& pattern, int midi,
               float velocity) const;

    // A composed tune over [fromBar, toBar), an even number of bars.
    void melody(Track& track, int fromBar, int toBar, const MelodyStyle& style) const;

private:
    struct MotifNote {
        int step;      // from the start of the motif's two bars
        int length;    // in steps
        int interval;  // scale steps from the motif's first note
    };
    using Motif = std::vector<MotifNote>;

    double stepBeats(const std::string& pattern) const;
    int nearestChordTone(int bar, int scaleIndex) const;
    int rootIndexAbove(int bar, int floorMidi) const;

    int beatsPerBar_;
    int bars_;
    Scale scale_;
    std::vector<Chord> progression_;
};

}  // namespace sfxgen
