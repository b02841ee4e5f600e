#pragma once

#include "signal.h"
#include "song.h"
#include "synth_context.h"

namespace sfxgen {

// The music's instruments. A note is rendered whole, with its release and ring-out, so the
// returned signal is longer than the held time; drums ignore the held time.
class InstrumentBank {
public:
    static Signal play(SynthContext& ctx, Instrument instrument, int midi, double gateSeconds,
                       float velocity);
};

}  // namespace sfxgen
