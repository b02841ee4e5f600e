/*
 * Writes out the arrangements of the game's nine music loops as Song values. Each composer
 * function takes the same path: song() fills in tempo, metre, length and room, a Composer is built
 * from that song with a scale and a chord list, track() sets up a part's instrument and mix, and
 * calls on the Composer write the part. The finished tracks go into the song as the last step.
 * Bars count from 0 and a range leaves out its end bar, so a part running from 0 to the song's bar
 * count covers the whole loop.
 */
#include "music_themes.h"

#include "composer.h"

namespace sfxgen {
namespace {

// Sets only the instrument and the mix; the notes come from the Composer calls that follow. A part
// that gives no echo value sends nothing to the echo, while the reverb send has to be stated for
// every part.
Track track(Instrument instrument, float gain, float pan, float reverb, float echo = 0.0f) {
    Track t;
    t.instrument = instrument;
    t.gain = gain;
    t.pan = pan;
    t.reverbSend = reverb;
    t.echoSend = echo;
    return t;
}

// Leaves the echo settings at the defaults of Song, so a theme that wants another echo sets it
// after this call. The loop lasts bars * beatsPerBar * 60 / bpm seconds: 16 bars of 4 beats at 96
// bpm make 40 s.
Song song(const char* name, double bpm, int beatsPerBar, int bars, float roomSize, float damping) {
    Song s;
    s.name = name;
    s.bpm = bpm;
    s.beatsPerBar = beatsPerBar;
    s.bars = bars;
    s.room = {roomSize, damping};
    return s;
}

// Drum patterns shared by several themes, one bar of sixteenths.
constexpr const char* kCrashOnOne = "X...............";

}  // namespace

// Wistful and heroic: harp and strings under a flute, distant taiko.
Song composeMenuTheme() {
    // The name is written here and again in the music catalogue, and the output file is named from
    // the catalogue's copy. The two agree for every theme.
    Song s = song("menu", 84, 4, 16, 0.88f, 0.3f);
    const Composer k(s, Scale::aeolian(50), {{0}, {5}, {2}, {6}, {0}, {5}, {3}, {4}});
    Track strings = track(Instrument::strings, 0.7f, 0.0f, 0.35f);
    k.chords(strings, 0, 16, "x-------", 57, 4, 0.5f);
    Track harp = track(Instrument::harp, 0.8f, -0.35f, 0.4f, 0.1f);
    k.line(harp, 0, 16, "1358853113589853", 50, 0.5f);
    Track bass = track(Instrument::bass, 0.8f, 0.0f, 0.1f);
    // The bass pitch, 38, is the scale's root 50 less an octave of 12 semitones, and the bass
    // parts of the other themes sit an octave under their roots too. These pitches are plain
    // numbers, so changing the root in the Scale call does not move them.
    k.line(bass, 0, 16, "1-----5-", 38, 0.7f);
    Track flute = track(Instrument::flute, 0.9f, 0.15f, 0.35f, 0.15f);
    k.melody(flute, 0, 16,
             {{"x--x-xx-", "x-x-x---", "x---x-x-", "x-xxx---", "x--x--x-"},
              "AaBHAaBC",
              62,
              81,
              0.75f,
              11});
    Track taiko = track(Instrument::taiko, 0.8f, 0.0f, 0.25f);
    // The taiko changes pattern at bar 4. The first range ends where the second begins, so no bar
    // is played twice and none is left out.
    k.drums(taiko, 0, 4, "X...............", 45, 0.5f);
    k.drums(taiko, 4, 16, "X.......x...x...", 45, 0.7f);
    Track shaker = track(Instrument::shaker, 0.6f, 0.3f, 0.2f);
    // The shaker is untuned and passes 0 as its note, as do the kick, snare, hat and crash parts
    // in this file. Taiko, toms, timpani and anvil are given a real pitch.
    k.drums(shaker, 8, 16, "..x...x...x...x.", 0, 0.5f);
    Track crash = track(Instrument::crash, 0.5f, -0.2f, 0.3f);
    k.drums(crash, 8, 9, kCrashOnOne, 0, 0.5f);
    // The tracks are copied into the song, so every part must be complete by now; a note added to
    // a local track after this line would not reach the result.
    s.tracks = {strings, harp, bass, flute, taiko, shaker, crash};
    return s;
}

// E minor in the fog: an echoing harp figure, a lonely flute, a music box that drifts in.
Song composeHauntedForest() {
    Song s = song("world1", 96, 4, 16, 0.9f, 0.4f);
    // The eight chords fit evenly into the 16 bars, so the progression finishes exactly at the
    // point where the loop starts over.
    const Composer k(s, Scale::aeolian(52), {{0}, {6}, {5}, {6}, {0}, {6}, {3}, {4}});
    Track pad = track(Instrument::pad, 0.6f, 0.0f, 0.5f);
    k.chords(pad, 0, 16, "x-------", 55, 3, 0.45f);
    Track harp = track(Instrument::harp, 0.8f, -0.4f, 0.3f, 0.25f);
    k.line(harp, 0, 16, "1.5.8.5.3.5.8.5.", 52, 0.5f);
    Track bass = track(Instrument::pizzicato, 0.9f, 0.0f, 0.15f);
    k.line(bass, 0, 16, "1...0...1...5...", 40, 0.75f);
    Track flute = track(Instrument::flute, 0.9f, 0.1f, 0.35f, 0.15f);
    k.melody(flute, 0, 16,
             {{"x--x--x-", "x-x-x---", "x---xx--", "x--xx-x-", "x-----x-"},
              "AaBHAaBC",
              64,
              83,
              0.7f,
              23});
    Track musicBox = track(Instrument::celesta, 0.6f, 0.45f, 0.6f, 0.2f);
    // The music box waits until bar 8, the middle of the loop, and adds a second melody above the
    // flute.
    k.melody(musicBox, 8, 16, {{"x-x-x-x-", "x...x...", "x.x.x..."}, "ABAC", 76, 91, 0.4f, 29});
    Track kick = track(Instrument::kick, 0.7f, 0.0f, 0.1f);
    k.drums(kick, 4, 16, "x.......x.......", 0, 0.55f);
    Track shaker = track(Instrument::shaker, 0.6f, 0.35f, 0.2f);
    k.drums(shaker, 4, 16, "..x...x...x...x.", 0, 0.4f);
    Track toms = track(Instrument::tom, 0.6f, -0.2f, 0.3f);
    // The fill sits in the second half of bar 7, two eighths and then four sixteenths, and leads
    // into the music box's entry at bar 8. The same rhythm in bar 15 leads back to the start of
    // the loop.
    k.drums(toms, 7, 8, "........x.x.xxxx", 47, 0.5f);
    k.drums(toms, 15, 16, "........x.x.xxxx", 45, 0.5f);
    s.tracks = {pad, harp, bass, flute, musicBox, kick, shaker, toms};
    return s;
}

// A waltz for the dead in C harmonic minor: pizzicato oom, organ pah-pah, celesta and a tolling
// bell; a xylophone of bones joins the second time round.
Song composeGraveyard() {
    // Three beats to the bar make the patterns here six characters long, one for each eighth. The
    // 8 and 16 character patterns of the other themes divide a bar of four beats and would not
    // fall on these beats.
    Song s = song("world2", 120, 3, 24, 0.88f, 0.25f);
    const Composer k(s, Scale::harmonicMinor(48), {{0}, {3}, {4}, {0}, {5}, {3}, {1}, {4}});
    Track bass = track(Instrument::pizzicato, 1.0f, 0.0f, 0.15f);
    k.line(bass, 0, 24, "1.....", 36, 0.8f);
    Track organ = track(Instrument::organ, 0.6f, -0.25f, 0.4f);
    // The chords fall on characters 2 and 4 counted from 0, which are beats two and three. The
    // pizzicato bass takes beat one, and the hat doubles the organ's rhythm.
    k.chords(organ, 0, 24, "..x.x.", 55, 3, 0.45f);
    Track celesta = track(Instrument::celesta, 1.0f, 0.2f, 0.45f, 0.1f);
    k.melody(celesta, 0, 24,
             {{"x-xx-x", "x---x-", "x-x-x-", "x----x", "xx-x-x"}, "AaBHAaBC", 67, 88, 0.75f, 37});
    Track bell = track(Instrument::bell, 0.6f, -0.4f, 0.6f);
    // Each pass writes a single bar, so the bell tolls in bars 0, 4, 8, 12, 16 and 20, once every
    // 6 s at this tempo.
    for (int bar = 0; bar < 24; bar += 4) {
        k.line(bell, bar, bar + 1, "1-----", 48, 0.35f);
    }
    Track strings = track(Instrument::strings, 0.55f, 0.1f, 0.4f);
    // Strings and bones both enter at bar 12, halfway through the 24, so the second half is fuller
    // than the first.
    k.chords(strings, 12, 24, "x-----", 48, 3, 0.35f);
    Track bones = track(Instrument::marimba, 0.7f, 0.45f, 0.3f);
    k.melody(bones, 12, 24, {{"x.x.x.", "xxx.x.", "x.xxx."}, "ABAC", 72, 91, 0.45f, 41});
    Track kick = track(Instrument::kick, 0.6f, 0.0f, 0.1f);
    k.drums(kick, 0, 24, "x.....", 0, 0.5f);
    Track hat = track(Instrument::hat, 0.6f, 0.3f, 0.15f);
    k.drums(hat, 0, 24, "..o.o.", 0, 0.6f);
    s.tracks = {bass, organ, celesta, bell, strings, bones, kick, hat};
    return s;
}

// Phrygian A underground: a drone and a dark choir, marimba figures and drips answered by the
// tunnels' echo, tribal toms.
Song composeCatacombs() {
    Song s = song("world3", 80, 4, 16, 0.93f, 0.5f);
    // Half a beat at 80 bpm is 0.375 s. The feedback has to stay below 1 for the repeats to die
    // away; at 0.45 the second repeat is down to about 0.2 of the first sound.
    s.echoBeats = 0.5;
    s.echoFeedback = 0.45f;
    const Composer k(s, Scale::phrygian(45), {{0}, {1}, {0}, {6}, {0}, {1}, {2}, {1}});
    Track drone = track(Instrument::subBass, 0.8f, 0.0f, 0.1f);
    k.line(drone, 0, 16, "1-------", 33, 0.6f);
    Track choir = track(Instrument::choir, 0.55f, 0.0f, 0.6f);
    k.chords(choir, 0, 16, "x-------", 52, 3, 0.4f);
    Track marimba = track(Instrument::marimba, 0.8f, -0.3f, 0.3f, 0.4f);
    // The marimba moves in eighths, the same spacing as the echo, so repeats land on the grid. The
    // last note, on character 12, is echoed on character 14, which the pattern leaves empty.
    k.line(marimba, 0, 16, "1.3.5.3.1.2.3...", 57, 0.45f);
    Track drips = track(Instrument::celesta, 0.5f, 0.5f, 0.5f, 0.6f);
    // One drip a bar, with the largest echo send in the file, so most of what follows it is the
    // tunnel's answer.
    k.line(drips, 0, 16, "......8.........", 81, 0.3f);
    Track flute = track(Instrument::flute, 0.85f, 0.1f, 0.45f, 0.2f);
    k.melody(flute, 0, 16,
             {{"x---x-x-", "x-x---x-", "x-----x-", "x--x--x-"}, "AaBHAaBC", 57, 76, 0.6f, 53});
    Track toms = track(Instrument::tom, 0.75f, -0.15f, 0.35f);
    k.drums(toms, 0, 16, "X..x..x.X...x.x.", 45, 0.6f);
    Track taiko = track(Instrument::taiko, 0.8f, 0.1f, 0.4f);
    k.drums(taiko, 8, 16, "X...............", 40, 0.7f);
    Track shaker = track(Instrument::shaker, 0.5f, 0.4f, 0.2f);
    k.drums(shaker, 4, 16, "x.x.x.x.x.x.x.x.", 0, 0.25f);
    s.tracks = {drone, choir, marimba, drips, flute, toms, taiko, shaker};
    return s;
}

// B dorian on the heights: glassy bells over a wide pad, a celesta tune, soft timpani.
Song composeFrozenPeaks() {
    Song s = song("world4", 70, 4, 16, 0.92f, 0.15f);
    const Composer k(s, Scale::dorian(47), {{0}, {3}, {6}, {3}, {0}, {2}, {6}, {4}});
    Track pad = track(Instrument::pad, 0.55f, 0.0f, 0.6f);
    k.chords(pad, 0, 16, "x-------", 59, 4, 0.4f);
    Track bells = track(Instrument::bell, 0.55f, 0.45f, 0.5f, 0.3f);
    // The bells play on every eighth, and the harp below them on every beat, half as often. They
    // are panned to opposite sides, which keeps the two figures apart.
    k.line(bells, 0, 16, "1.5.8.5.9.8.5.3.", 71, 0.3f);
    Track celesta = track(Instrument::celesta, 1.0f, -0.2f, 0.5f, 0.2f);
    k.melody(celesta, 0, 16,
             {{"x---x-x-", "x-x-x---", "x-----x-", "x--x-x--"}, "AaBHAaBC", 71, 90, 0.6f, 61});
    Track bass = track(Instrument::subBass, 0.8f, 0.0f, 0.1f);
    k.line(bass, 0, 16, "1-------", 35, 0.55f);
    Track harp = track(Instrument::harp, 0.7f, -0.5f, 0.4f);
    k.line(harp, 0, 16, "1...5...8...5...", 47, 0.35f);
    Track strings = track(Instrument::strings, 0.5f, 0.2f, 0.5f);
    // The strings play in the second half only, thickening the pad without replacing it.
    k.chords(strings, 8, 16, "x-------", 54, 3, 0.3f);
    Track shaker = track(Instrument::shaker, 0.5f, 0.3f, 0.3f);
    k.drums(shaker, 4, 16, "x...x...x...x.x.", 0, 0.3f);
    Track timpani = track(Instrument::timpani, 0.7f, 0.0f, 0.4f);
    // The timpani are tuned to 47, the scale's root, so the stroke on each downbeat agrees with
    // the key.
    k.drums(timpani, 0, 16, "X...............", 47, 0.4f);
    s.tracks = {pad, bells, celesta, bass, harp, strings, shaker, timpani};
    return s;
}

// D harmonic minor at the forge: galloping distorted bass, brass stabs, anvils and a rock beat.
Song composeInfernalFortress() {
    Song s = song("world5", 132, 4, 24, 0.8f, 0.4f);
    const Composer k(s, Scale::harmonicMinor(50), {{0}, {0}, {5}, {4}, {0}, {0}, {3}, {4}});
    Track bass = track(Instrument::distortedBass, 0.9f, 0.0f, 0.05f);
    // The gallop is long-short-short in sixteenths. The kick's six hits, on characters 0, 3, 6, 8,
    // 11 and 14, all coincide with bass notes, and the brass stabs share the first three. Moving a
    // hit in one pattern alone breaks that lock.
    k.line(bass, 0, 24, "1.11.11.1.11.11.", 38, 0.75f);
    Track stabs = track(Instrument::brass, 0.6f, -0.3f, 0.25f);
    k.chords(stabs, 0, 24, "x..x..x.........", 57, 3, 0.55f);
    Track organ = track(Instrument::organ, 0.45f, 0.25f, 0.35f);
    k.chords(organ, 0, 24, "x-------", 50, 3, 0.4f);
    Track lead = track(Instrument::brass, 0.9f, 0.1f, 0.3f, 0.1f);
    // The lead holds back until bar 8, so the first eight bars work as an introduction each time
    // the loop comes round.
    k.melody(lead, 8, 24,
             {{"x-x-x-x-", "x--x--x-", "x-xx-x-x", "x---x-x-"}, "AaBHAaBC", 62, 81, 0.8f, 71});
    Track kick = track(Instrument::kick, 0.9f, 0.0f, 0.05f);
    k.drums(kick, 0, 24, "X..x..x.X..x..x.", 0, 0.9f);
    Track snare = track(Instrument::snare, 0.8f, 0.05f, 0.2f);
    k.drums(snare, 0, 24, "....X.......X...", 0, 0.8f);
    Track hat = track(Instrument::hat, 0.7f, 0.3f, 0.1f);
    k.drums(hat, 0, 24, "x.x.x.x.x.x.x.x.", 0, 0.5f);
    Track anvil = track(Instrument::anvil, 0.5f, -0.45f, 0.3f);
    // The anvil strikes with the snare on beats two and four.
    k.drums(anvil, 0, 24, "....x.......x...", 76, 0.3f);
    Track taiko = track(Instrument::taiko, 0.8f, 0.0f, 0.3f);
    k.drums(taiko, 16, 24, "X.....X.....X...", 40, 0.6f);
    Track crash = track(Instrument::crash, 0.5f, 0.2f, 0.3f);
    // Crashes fall in bars 0, 8 and 16: the loop's start, the lead's entry and the taiko's entry.
    for (int bar = 0; bar < 24; bar += 8) {
        k.drums(crash, bar, bar + 1, kCrashOnOne, 0, 0.5f);
    }
    s.tracks = {bass, stabs, organ, lead, kick, snare, hat, anvil, taiko, crash};
    return s;
}

// G harmonic minor in the cathedral of the demon: organ and choir, tolling bells, timpani and
// a brass hymn.
Song composeDemonsThrone() {
    Song s = song("world6", 110, 4, 24, 0.94f, 0.35f);
    const Composer k(s, Scale::harmonicMinor(43), {{0}, {5}, {3}, {4}, {0}, {5}, {1}, {4}});
    Track organ = track(Instrument::organ, 0.6f, -0.2f, 0.5f);
    k.chords(organ, 0, 24, "x-------", 55, 4, 0.55f);
    Track choir = track(Instrument::choir, 0.6f, 0.2f, 0.6f);
    // The choir and the taiko enter at bar 8 and the snare at bar 16. The two crash calls further
    // down mark those same bars, so they need to move along with the entries.
    k.chords(choir, 8, 24, "x-------", 62, 3, 0.45f);
    Track ostinato = track(Instrument::pizzicato, 0.9f, -0.35f, 0.2f);
    k.line(ostinato, 0, 24, "15161514", 43, 0.55f);
    Track bass = track(Instrument::subBass, 0.8f, 0.0f, 0.1f);
    k.line(bass, 0, 24, "1-------", 31, 0.6f);
    Track brass = track(Instrument::brass, 0.9f, 0.1f, 0.4f, 0.05f);
    k.melody(brass, 0, 24,
             {{"x---x-x-", "x-x-x---", "x--x--x-", "x-xxx---"}, "AaBHAaBC", 62, 84, 0.75f, 83});
    Track bell = track(Instrument::bell, 0.5f, 0.45f, 0.6f);
    // Twelve tolls, in the even bars, about 4.4 s apart at 110 bpm. The bell's pitch, 55, is an
    // octave above the root.
    for (int bar = 0; bar < 24; bar += 2) {
        k.line(bell, bar, bar + 1, "1-------", 55, 0.35f);
    }
    Track timpani = track(Instrument::timpani, 0.8f, 0.0f, 0.35f);
    k.drums(timpani, 0, 24, "X.......x...x...", 43, 0.7f);
    Track taiko = track(Instrument::taiko, 0.7f, -0.1f, 0.35f);
    k.drums(taiko, 8, 24, "X..X..X.X.......", 38, 0.6f);
    Track snare = track(Instrument::snare, 0.5f, 0.2f, 0.3f);
    k.drums(snare, 16, 24, "....x.......x.xx", 0, 0.35f);
    Track crash = track(Instrument::crash, 0.5f, -0.2f, 0.35f);
    k.drums(crash, 8, 9, kCrashOnOne, 0, 0.5f);
    k.drums(crash, 16, 17, kCrashOnOne, 0, 0.5f);
    s.tracks = {organ, choir, ostinato, bass, brass, bell, timpani, taiko, snare, crash};
    return s;
}

// A minor at full tilt: driving bass, brass stabs and a fighting tune over fast drums.
Song composeBossTheme() {
    Song s = song("boss", 150, 4, 32, 0.8f, 0.4f);
    // This list has sixteen chords where the other themes have eight, so it fits twice into the 32
    // bars. The second eight start away from the home chord.
    const Composer k(
        s, Scale::harmonicMinor(45),
        {{0}, {0}, {5}, {4}, {0}, {0}, {3}, {4}, {5}, {3}, {0}, {4}, {5}, {3}, {1}, {4}});
    Track bass = track(Instrument::distortedBass, 0.9f, 0.0f, 0.05f);
    k.line(bass, 0, 32, "1.1.1.1.1.1.8.1.", 33, 0.75f);
    Track stabs = track(Instrument::brass, 0.6f, -0.3f, 0.25f);
    // Stabs on characters 0, 3, 6, 10 and 13 push against the steady eighths of the bass; those on
    // 3 and 13 fall between its notes.
    k.chords(stabs, 0, 32, "x..x..x...x..x..", 57, 3, 0.55f);
    Track strings = track(Instrument::strings, 0.55f, 0.3f, 0.4f);
    // Strings and the celesta figure enter together at bar 16 and run to the end, lifting the
    // second half.
    k.chords(strings, 16, 32, "x-------", 57, 4, 0.4f);
    Track lead = track(Instrument::brass, 0.95f, 0.1f, 0.3f, 0.08f);
    k.melody(lead, 0, 32,
             {{"x-x-x-x-", "x--x--x-", "x-xx-x--", "x---x-x-", "xxx-x-x-"},
              "AaBHAaBC",
              64,
              86,
              0.85f,
              97});
    Track sparkle = track(Instrument::celesta, 0.45f, -0.5f, 0.3f);
    k.line(sparkle, 16, 32, "1358135813581358", 69, 0.25f);
    Track kick = track(Instrument::kick, 0.95f, 0.0f, 0.05f);
    k.drums(kick, 0, 32, "X.x...x.X.x...x.", 0, 0.9f);
    Track snare = track(Instrument::snare, 0.85f, 0.05f, 0.2f);
    k.drums(snare, 0, 32, "....X.......X...", 0, 0.85f);
    Track hat = track(Instrument::hat, 0.7f, 0.3f, 0.1f);
    k.drums(hat, 0, 32, "xoxoxoxoxoxoxoxo", 0, 0.45f);
    Track taiko = track(Instrument::taiko, 0.8f, 0.0f, 0.3f);
    k.drums(taiko, 0, 32, "X.......X.......", 40, 0.6f);
    Track toms = track(Instrument::tom, 0.7f, -0.2f, 0.25f);
    Track crash = track(Instrument::crash, 0.5f, 0.2f, 0.3f);
    // Each pass covers eight bars, with a crash in the first and a tom fill in the last. The fills
    // in bars 7, 15 and 23 run into the crashes of bars 8, 16 and 24, and the one in bar 31 into
    // the crash of bar 0 when the loop repeats. This works because 32 is a multiple of 8.
    for (int bar = 0; bar < 32; bar += 8) {
        k.drums(toms, bar + 7, bar + 8, "........xxXxXXXX", 45, 0.6f);
        k.drums(crash, bar, bar + 1, kCrashOnOne, 0, 0.55f);
    }
    s.tracks = {bass, stabs, strings, lead, sparkle, kick, snare, hat, taiko, toms, crash};
    return s;
}

// G major, slow and bittersweet, for the end of the tale: piano, strings, a flute and bells.
Song composeStoryTheme() {
    // The slowest of the themes: 16 bars at 66 bpm last about 58 s, the longest loop of the set.
    Song s = song("story", 66, 4, 16, 0.9f, 0.3f);
    const Composer k(s, Scale::ionian(55), {{0}, {4}, {5}, {3}, {0}, {4}, {3}, {4}});
    Track piano = track(Instrument::electricPiano, 0.9f, -0.2f, 0.4f);
    k.line(piano, 0, 16, "1.5.8.9.3.8.5.3.", 55, 0.45f);
    Track strings = track(Instrument::strings, 0.6f, 0.1f, 0.45f);
    k.chords(strings, 0, 16, "x-------", 55, 4, 0.4f);
    Track flute = track(Instrument::flute, 0.9f, 0.15f, 0.4f, 0.15f);
    k.melody(flute, 0, 16,
             {{"x--x-x-x", "x---x-x-", "x-x-x---", "x-----x-"}, "AaBHAaBC", 67, 86, 0.65f, 101});
    Track bell = track(Instrument::bell, 0.5f, 0.4f, 0.6f);
    // The bell marks every fourth bar, 0, 4, 8 and 12, roughly 14.5 s apart.
    for (int bar = 0; bar < 16; bar += 4) {
        k.line(bell, bar, bar + 1, "1-------", 67, 0.25f);
    }
    Track bass = track(Instrument::bass, 0.7f, 0.0f, 0.15f);
    k.line(bass, 0, 16, "1---5---", 43, 0.5f);
    Track harp = track(Instrument::harp, 0.7f, -0.45f, 0.45f);
    // The harp joins for the second half, one note to a beat, panned away from the bell.
    k.line(harp, 8, 16, "1...3...5...8...", 67, 0.3f);
    Track timpani = track(Instrument::timpani, 0.6f, 0.0f, 0.4f);
    k.drums(timpani, 0, 16, "x.......o.......", 43, 0.35f);
    s.tracks = {piano, strings, flute, bell, bass, harp, timpani};
    return s;
}

}  // namespace sfxgen
