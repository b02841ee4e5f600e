/*
 * Converts float audio to and from 16-bit PCM WAV, in memory and on disk. Encoding writes a fixed
 * 44-byte header and then the samples; decoding walks the chunks and finishes at the first data
 * chunk, which must follow a format chunk. The file methods wrap these two and move the whole file
 * as one byte vector. Failures return false with a message in `error`, and the caller's audio is
 * replaced only once decoding has succeeded.
 */
#include "sfxgen/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace sfxgen {
namespace {

// WAV stores numbers low byte first, and shifting gives that order on any host: 44100 (0xAC44)
// becomes 44 AC 00 00.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

void putU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Writes exactly four characters without a terminator, so shorter tags need padding, as in "fmt ".
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

std::uint32_t getU32(const std::uint8_t* p) {
    // The top byte is widened to unsigned first, because shifting a value of 0x80 or more by 24
    // would not fit a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t getU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::int16_t toPcm16(float v) {
    // Clamping comes before the cast, which is undefined for values outside the target's range.
    // Full scale maps to 32767 and -32767, so -32768 is never produced.
    const float scaled = std::round(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    return static_cast<std::int16_t>(scaled);
}

}  // namespace

std::vector<std::uint8_t> WavFile::encode(const PcmAudio& audio) {
    const auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
    const auto channels = static_cast<std::uint16_t>(audio.channels);
    const auto rate = static_cast<std::uint32_t>(audio.sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field itself, 8 of the 44 header bytes. For
    // 100 samples the data takes 200 bytes, this field is 236 and the file is 244 long.
    putU32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putU32(out, 16);
    putU16(out, 1);  // integer PCM
    putU16(out, channels);
    putU32(out, rate);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    putU32(out, rate * channels * 2);
    putU16(out, static_cast<std::uint16_t>(channels * 2));
    putU16(out, 16);
    putTag(out, "data");
    putU32(out, dataBytes);
    for (float s : audio.samples) {
        // The cast keeps the two's complement bits, so -1 is stored as FF FF. Two bytes per sample
        // keep the data size even, so no padding byte is needed.
        putU16(out, static_cast<std::uint16_t>(toPcm16(s)));
    }
    return out;
}

bool WavFile::decode(const std::vector<std::uint8_t>& bytes, PcmAudio& out, std::string& error) {
    // The length test comes first so that the comparisons stay inside the buffer.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    int channels = 0;
    int rate = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        const std::size_t size = getU32(chunk + 4);
        const std::size_t body = pos + 8;
        // Comparing with the bytes left, instead of adding `size` to `body`, cannot overflow. The
        // loop condition ensures that `body` is not past the end, so the subtraction cannot wrap.
        if (size > bytes.size() - body) {
            error = "chunk '" + std::string(reinterpret_cast<const char*>(chunk), 4) +
                    "' runs past the end of the file";
            return false;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below lie in the first 16 bytes; a longer format chunk is accepted
            // and its extra bytes are skipped.
            if (size < 16) {
                error = "format chunk is too short";
                return false;
            }
            const std::uint16_t format = getU16(bytes.data() + body);
            channels = getU16(bytes.data() + body + 2);
            rate = static_cast<int>(getU32(bytes.data() + body + 4));
            const std::uint16_t bits = getU16(bytes.data() + body + 14);
            if (format != 1 || bits != 16) {
                error = "only 16-bit integer PCM is supported (format " + std::to_string(format) +
                        ", " + std::to_string(bits) + " bits)";
                return false;
            }
            // At least one channel is needed for the frame size below, which is used as a divisor.
            // A rate too large for int turns negative in the cast and is rejected here too.
            if (channels < 1 || channels > 8 || rate < 1000 || rate > 192000) {
                error = "implausible format: " + std::to_string(channels) + " channels at " +
                        std::to_string(rate) + " Hz";
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "data chunk comes before the format chunk";
                return false;
            }
            const std::size_t frameBytes = static_cast<std::size_t>(channels) * 2;
            if (size % frameBytes != 0) {
                error = "data chunk holds a partial frame";
                return false;
            }
            PcmAudio decoded;
            decoded.sampleRate = rate;
            decoded.channels = channels;
            decoded.samples.resize(size / 2);
            for (std::size_t i = 0; i < decoded.samples.size(); ++i) {
                const auto v = static_cast<std::int16_t>(getU16(bytes.data() + body + 2 * i));
                // Dividing by 32768 maps the lowest value to exactly -1.0. Since encoding
                // multiplies by 32767, a full-scale 1.0 comes back as about 0.99997.
                decoded.samples[i] = static_cast<float>(v) / 32768.0f;
            }
            out = std::move(decoded);
            return true;
        }
        // An unknown chunk of 5 bytes moves the position on by 6. If the last chunk lacks its
        // padding byte, the position lands past the end and the loop stops.
        pos = body + size + (size & 1);  // chunks are padded to even sizes
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

bool WavFile::write(const std::string& path, const PcmAudio& audio, std::string& error) {
    const std::vector<std::uint8_t> bytes = encode(audio);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot open for writing";
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a failure to write buffered bytes while it can still be reported;
    // in the destructor it would go unnoticed. An earlier failed write is caught by the same test.
    if (!file.flush()) {
        error = "write failed";
        return false;
    }
    return true;
}

bool WavFile::read(const std::string& path, PcmAudio& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open for reading";
        return false;
    }
    // Without the extra parentheses this line would be parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    if (file.bad()) {
        error = "read failed";
        return false;
    }
    return decode(bytes, out, error);
}

}  // namespace sfxgen
