/*
 * Changes a sound's pitch by stepping through its frames at the speed of the pitch and blending
 * neighbouring ones. ResampleForPitch picks the sample type from the format and passes its value
 * range to Resample, which goes through Read and Write for each sample.
 */
#include "platform/audio/PitchShift.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sb {
namespace {

template <class Sample>
double Read(const uint8_t* data, size_t index) {
    Sample s;
    // Copying the bytes avoids reading a Sample from an address that may not be aligned for it.
    std::memcpy(&s, data + index * sizeof(Sample), sizeof(Sample));
    return static_cast<double>(s);
}

template <class Sample>
void Write(uint8_t* data, size_t index, double value, double lo, double hi) {
    // Float samples pass lo == hi, so they are neither rounded nor clamped.
    if (lo < hi) {
        value = std::clamp(std::round(value), lo, hi);
    }
    Sample s = static_cast<Sample>(value);
    std::memcpy(data + index * sizeof(Sample), &s, sizeof(Sample));
}

template <class Sample>
std::vector<uint8_t> Resample(const uint8_t* data, size_t bytes, int channels, double pitch,
                              double lo, double hi) {
    size_t ch = static_cast<size_t>(channels);
    size_t frames = bytes / (sizeof(Sample) * ch);
    if (frames == 0) {
        return {};
    }
    // 100 frames at pitch 2 give 50; a very short sound still gives one.
    size_t outFrames =
        std::max<size_t>(1, static_cast<size_t>(static_cast<double>(frames) / pitch));
    std::vector<uint8_t> out(outFrames * ch * sizeof(Sample));
    for (size_t i = 0; i < outFrames; ++i) {
        double at = static_cast<double>(i) * pitch;
        // At pitch 1.5, output frame 1 lies at 1.5: halfway between input frames 1 and 2. The
        // limits repeat the last frame instead of reading past the end.
        size_t i0 = std::min(static_cast<size_t>(at), frames - 1);
        size_t i1 = std::min(i0 + 1, frames - 1);
        double t = at - static_cast<double>(i0);
        for (size_t c = 0; c < ch; ++c) {
            double a = Read<Sample>(data, i0 * ch + c);
            double b = Read<Sample>(data, i1 * ch + c);
            Write<Sample>(out.data(), i * ch + c, a + (b - a) * t, lo, hi);
        }
    }
    return out;
}

}  // namespace

std::vector<uint8_t> ResampleForPitch(const uint8_t* data, size_t bytes, SDL_AudioFormat format,
                                      int channels, float pitch) {
    // Written as !(pitch > 0) so that NaN is refused too.
    if (!data || channels <= 0 || !(pitch > 0.0f)) {
        return {};
    }
    double p = pitch;
    switch (format) {
        case AUDIO_U8:
            return Resample<uint8_t>(data, bytes, channels, p, 0.0, 255.0);
        case AUDIO_S16SYS:
            return Resample<int16_t>(data, bytes, channels, p, -32768.0, 32767.0);
        case AUDIO_S32SYS:
            return Resample<int32_t>(data, bytes, channels, p, -2147483648.0, 2147483647.0);
        case AUDIO_F32SYS:
            return Resample<float>(data, bytes, channels, p, 0.0, 0.0);
        default:
            return {};
    }
}

}  // namespace sb
