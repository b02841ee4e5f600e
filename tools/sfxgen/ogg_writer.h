#pragma once

#include <cstdint>
#include <string>

#include "sfxgen/pcm_audio.h"

namespace sfxgen {

// Encodes music as Ogg Vorbis (variable bit rate). The stream serial number is fixed by the
// caller so that the same music always gives the same bytes.
class OggWriter {
public:
    // quality: -0.1 (smallest) .. 1.0 (best), as libvorbisenc defines it.
    static bool write(const std::string& path, const sfxgen::PcmAudio& audio, float quality,
                      std::uint32_t serial, std::string& error);
};

}  // namespace sfxgen
