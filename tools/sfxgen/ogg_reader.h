#pragma once

#include <string>

#include "platform/PcmAudio.h"

namespace sfxgen {

// Decodes a whole Ogg Vorbis file, to measure what the game will actually play.
class OggReader {
public:
    static bool read(const std::string& path, sb::PcmAudio& out, std::string& error);
};

}  // namespace sfxgen
