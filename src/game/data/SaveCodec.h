#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/data/Data.h"

// data.bin holds a two-element object list [the save record, null] as a binary object stream.
// The encoding of a record is always the same bytes: a fixed 416-byte head (stream header, the
// list, the library and the layout of class "Data"), the member values, and MessageEnd.

std::vector<uint8_t> EncodeSave(const Data& data);

// Reads any well-formed stream of that shape, whoever wrote it: object ids, library name and
// member order may differ, extra members are skipped, and bytes after MessageEnd are ignored.
// On failure `out` is untouched and `error` says at which offset what is wrong. A table index
// outside its table is kept as read (the readers clamp it) and named in `notes`, when given.
bool DecodeSave(std::span<const uint8_t> bytes, Data& out, std::string& error,
                std::vector<std::string>* notes = nullptr);
