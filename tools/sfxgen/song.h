#pragma once

#include <string>
#include <vector>

#include "reverb.h"

namespace sfxgen {

enum class Instrument {
    // sustained
    pad,
    strings,
    choir,
    organ,
    flute,
    brass,
    // bass
    bass,
    distortedBass,
    subBass,
    // struck and plucked
    harp,
    pizzicato,
    bell,
    celesta,
    electricPiano,
    marimba,
    anvil,
    // drums
    kick,
    snare,
    hat,
    shaker,
    tom,
    taiko,
    timpani,
    crash,
};

struct Note {
    double beat;   // start, from the beginning of the loop
    double beats;  // held length
    int midi;
    float velocity;  // 0..1
};

struct Track {
    Instrument instrument;
    float gain = 1.0f;
    float pan = 0.0f;  // -1 left .. 1 right
    float reverbSend = 0.2f;
    float echoSend = 0.0f;
    std::vector<Note> notes;
};

// One music loop: the notes of every track over a whole number of bars, and the shared room.
struct Song {
    std::string name;
    double bpm = 100.0;
    int beatsPerBar = 4;
    int bars = 16;
    Reverb::Settings room;
    float reverbReturn = 1.0f;
    double echoBeats = 0.75;
    float echoFeedback = 0.35f;
    std::vector<Track> tracks;

    double secondsPerBeat() const { return 60.0 / bpm; }
    double lengthSeconds() const { return bars * beatsPerBar * secondsPerBeat(); }
};

}  // namespace sfxgen
