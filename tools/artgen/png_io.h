#pragma once

#include <cstdint>
#include <string>

#include "artgen/canvas.h"

namespace artgen {

// Writes the canvas as an 8-bit RGBA PNG (straight alpha). With fewer than 256 `levels` every
// channel is rounded to that many evenly spaced values (0 and 255 kept exact), which costs
// nothing visible on a phone and lets the file compress far better. Returns false and fills
// `error` when the file cannot be written.
// One channel (0..1) as the shipped PNG stores it at `levels` levels.
uint8_t toByte(float v, int levels);

bool savePng(const Canvas& canvas, const std::string& path, std::string& error, int levels = 256);

// Reads a PNG into a canvas (for checks and contact sheets); empty canvas and `error` on fault.
Canvas loadPng(const std::string& path, std::string& error);

}  // namespace artgen
