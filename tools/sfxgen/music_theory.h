#pragma once

#include <array>
#include <vector>

namespace sfxgen {

// A seven-note scale on a tonic. Notes are addressed by scale index: 0 is the tonic, 7 the
// tonic an octave up, -1 the note below the tonic; the index arithmetic is what keeps chords
// and melodies inside the key.
struct Scale {
    int tonicMidi;
    std::array<int, 7> steps;  // semitones above the tonic

    int midiOf(int scaleIndex) const;
    // The scale index whose note is closest to `midi` (ties go down).
    int indexNear(int midi) const;

    static Scale aeolian(int tonicMidi);
    static Scale dorian(int tonicMidi);
    static Scale phrygian(int tonicMidi);
    static Scale harmonicMinor(int tonicMidi);
    static Scale ionian(int tonicMidi);
};

// A triad stacked in thirds on a scale degree; `degree` 0 is the tonic chord.
struct Chord {
    int degree;

    // Scale indexes of the chord's notes within the octave above the root.
    std::vector<int> tones() const;
    bool contains(int scaleIndex) const;
};

double midiToHz(double midi);

}  // namespace sfxgen
