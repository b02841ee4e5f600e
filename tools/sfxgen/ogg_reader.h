#pragma once

#include <string>

#include "sfxgen/pcm_audio.h"

namespace sfxgen {

// Decodes a whole Ogg Vorbis file, to measure what the game will actually play.
class OggReader {
public:
    static bool read(const std::string& path, sfxgen::PcmAudio& out, std::string& error);
};

}  // namespace sfxgen
