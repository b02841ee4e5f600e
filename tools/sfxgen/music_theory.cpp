/*
 * Converts scale indexes to MIDI notes and back, and MIDI notes to frequencies. Splitting an index
 * into octave and step with floored arithmetic lets indexes below the tonic work like those above.
 */
#include "music_theory.h"

#include <cmath>
#include <cstdlib>

namespace sfxgen {
namespace {

int floorDiv(int a, int b) {
    // Truncating division would put index -1 in octave 0; here -((1 + 6) / 7) gives -1. Needs b >
    // 0.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int wrap7(int i) {
    return ((i % 7) + 7) % 7;
}

}  // namespace

int Scale::midiOf(int scaleIndex) const {
    return tonicMidi + 12 * floorDiv(scaleIndex, 7) + steps[wrap7(scaleIndex)];
}

int Scale::indexNear(int midi) const {
    int best = 0;
    int bestDistance = 1000;
    const int guess = floorDiv(midi - tonicMidi, 12) * 7;
    // Covers the note's own octave and one on each side. As i rises and the test is strict, a tie
    // keeps the lower index.
    for (int i = guess - 7; i <= guess + 14; ++i) {
        const int distance = std::abs(midiOf(i) - midi);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

Scale Scale::aeolian(int tonicMidi) {
    return {tonicMidi, {0, 2, 3, 5, 7, 8, 10}};
}
Scale Scale::dorian(int tonicMidi) {
    return {tonicMidi, {0, 2, 3, 5, 7, 9, 10}};
}
Scale Scale::phrygian(int tonicMidi) {
    return {tonicMidi, {0, 1, 3, 5, 7, 8, 10}};
}
Scale Scale::harmonicMinor(int tonicMidi) {
    return {tonicMidi, {0, 2, 3, 5, 7, 8, 11}};
}
Scale Scale::ionian(int tonicMidi) {
    return {tonicMidi, {0, 2, 4, 5, 7, 9, 11}};
}

std::vector<int> Chord::tones() const {
    return {degree, degree + 2, degree + 4};
}

bool Chord::contains(int scaleIndex) const {
    for (int t : tones()) {
        // Octaves are ignored: degree 5 has tones 5, 7 and 9, and index 0 matches through 7.
        if (wrap7(t) == wrap7(scaleIndex)) {
            return true;
        }
    }
    return false;
}

double midiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

}  // namespace sfxgen
