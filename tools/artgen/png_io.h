#pragma once

#include <string>

#include "artgen/canvas.h"

namespace artgen {

// Writes the canvas as an 8-bit RGBA PNG (straight alpha). Returns false and fills `error`
// when the file cannot be written.
bool savePng(const Canvas& canvas, const std::string& path, std::string& error);

// Reads a PNG into a canvas (for checks and contact sheets); empty canvas and `error` on fault.
Canvas loadPng(const std::string& path, std::string& error);

}  // namespace artgen
