#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sfxgen/pcm_audio.h"

namespace sfxgen {

// 16-bit PCM RIFF/WAVE, the format of the game's sound effects. Reading accepts any chunk
// layout (unknown chunks are skipped) but only 16-bit integer PCM; every fault is reported in
// `error` as a sentence that names the fault, and the output is left untouched.
class WavFile {
public:
    static std::vector<std::uint8_t> encode(const PcmAudio& audio);
    static bool decode(const std::vector<std::uint8_t>& bytes, PcmAudio& out, std::string& error);

    static bool write(const std::string& path, const PcmAudio& audio, std::string& error);
    static bool read(const std::string& path, PcmAudio& out, std::string& error);
};

}  // namespace sfxgen
