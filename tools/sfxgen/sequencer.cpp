#include "sequencer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "filters.h"
#include "instruments.h"
#include "reverb.h"
#include "synth_context.h"

namespace sfxgen {
namespace {

bool isDrum(Instrument i) {
    switch (i) {
        case Instrument::kick:
        case Instrument::snare:
        case Instrument::hat:
        case Instrument::shaker:
        case Instrument::tom:
        case Instrument::taiko:
        case Instrument::timpani:
        case Instrument::crash:
            return true;
        default:
            return false;
    }
}

// Runs a stateful effect over the loop twice and keeps the second pass: by then the effect
// carries the tail of the loop's end into its start, exactly as it will when the loop repeats.
template <typename PerSample>
void twoPasses(std::size_t n, PerSample&& perSample) {
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            perSample(i, pass == 1);
        }
    }
}

// The loop is a circle, so any point can be its first sample. Moving the start a few
// milliseconds back, to where both channels are close to zero, lets the music begin from
// silence without a click; the downbeat follows an instant later.
void startAtQuietPoint(StereoSignal& loop, int sampleRate) {
    const std::size_t n = loop.left.size();
    const std::size_t search = std::min(n / 2, samplesFor(0.015, sampleRate));
    std::size_t best = 0;
    float bestLevel = std::abs(loop.left[0]) + std::abs(loop.right[0]);
    for (std::size_t back = 1; back <= search; ++back) {
        const std::size_t i = n - back;
        const float level = std::abs(loop.left[i]) + std::abs(loop.right[i]);
        if (level < bestLevel) {
            bestLevel = level;
            best = i;
        }
    }
    std::rotate(loop.left.begin(), loop.left.begin() + static_cast<std::ptrdiff_t>(best),
                loop.left.end());
    std::rotate(loop.right.begin(), loop.right.begin() + static_cast<std::ptrdiff_t>(best),
                loop.right.end());
}

}  // namespace

StereoSignal Sequencer::render(const Song& song, int sampleRate, std::uint32_t seed) {
    const std::size_t n = samplesFor(song.lengthSeconds(), sampleRate);
    const double samplesPerBeat = song.secondsPerBeat() * sampleRate;
    StereoSignal out{Signal(n, 0.0f), Signal(n, 0.0f)};
    Signal reverbSend(n, 0.0f);
    Signal echoSend(n, 0.0f);

    for (std::size_t t = 0; t < song.tracks.size(); ++t) {
        const Track& track = song.tracks[t];
        SynthContext ctx{sampleRate, Noise(seed + 7919u * static_cast<std::uint32_t>(t + 1))};
        Signal part(n, 0.0f);
        // A player is never exactly on the grid; drummers are tighter than the rest.
        const double looseness = (isDrum(track.instrument) ? 0.003 : 0.008) * sampleRate;
        for (const Note& note : track.notes) {
            const double start = note.beat * samplesPerBeat + ctx.noise.white() * looseness;
            const auto at = static_cast<long long>(std::llround(start));
            const auto wrapped = static_cast<std::size_t>(
                ((at % static_cast<long long>(n)) + static_cast<long long>(n)) %
                static_cast<long long>(n));
            const float velocity = note.velocity * (0.92f + 0.08f * ctx.noise.uniform());
            const Signal sound = InstrumentBank::play(ctx, track.instrument, note.midi,
                                                      note.beats * song.secondsPerBeat(), velocity);
            mixWrapped(part, sound, wrapped);
        }
        const double angle = (track.pan + 1.0) * std::numbers::pi / 4.0;
        const auto left = static_cast<float>(std::cos(angle) * std::numbers::sqrt2) * track.gain;
        const auto right = static_cast<float>(std::sin(angle) * std::numbers::sqrt2) * track.gain;
        for (std::size_t i = 0; i < n; ++i) {
            out.left[i] += part[i] * left;
            out.right[i] += part[i] * right;
            reverbSend[i] += part[i] * track.gain * track.reverbSend;
            echoSend[i] += part[i] * track.gain * track.echoSend;
        }
    }

    // Echoes answer from alternate sides, and go on into the room.
    const double echoSeconds = song.echoBeats * song.secondsPerBeat();
    Echo echoLeft(sampleRate, echoSeconds, song.echoFeedback, 3000.0);
    Echo echoRight(sampleRate, echoSeconds * 1.5, song.echoFeedback, 2500.0);
    twoPasses(n, [&](std::size_t i, bool keep) {
        const float l = echoLeft.process(echoSend[i]);
        const float r = echoRight.process(echoSend[i]);
        if (keep) {
            out.left[i] += l * 0.7f;
            out.right[i] += r * 0.7f;
            reverbSend[i] += (l + r) * 0.2f;
        }
    });

    Reverb room(sampleRate, song.room);
    twoPasses(n, [&](std::size_t i, bool keep) {
        float l = 0.0f;
        float r = 0.0f;
        room.process(reverbSend[i], l, r);
        if (keep) {
            out.left[i] += l * song.reverbReturn;
            out.right[i] += r * song.reverbReturn;
        }
    });

    OnePole dcLeft(sampleRate, 20.0);
    OnePole dcRight(sampleRate, 20.0);
    twoPasses(n, [&](std::size_t i, bool keep) {
        const float l = dcLeft.highpass(out.left[i]);
        const float r = dcRight.highpass(out.right[i]);
        if (keep) {
            out.left[i] = l;
            out.right[i] = r;
        }
    });
    startAtQuietPoint(out, sampleRate);
    return out;
}

}  // namespace sfxgen
