#pragma once

#include <SDL_audio.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sb {

// Resamples interleaved samples so they play `pitch` times as fast, which raises the pitch by
// the same factor (2 is an octave up, half as long). Linear interpolation: enough for short
// effects. Handles 8-bit unsigned, 16-bit and 32-bit signed and 32-bit float samples in the
// machine's byte order; returns an empty buffer for any other format.
std::vector<uint8_t> ResampleForPitch(const uint8_t* data, size_t bytes, SDL_AudioFormat format,
                                      int channels, float pitch);

}  // namespace sb
