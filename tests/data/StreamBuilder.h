/*
 * Appends bytes to one vector and returns the builder itself, so a stream is written as a chain of
 * calls in file order. The number writers put the low byte first, and the record helpers combine
 * them with a leading type byte. Ids, lengths and order are not checked, which lets tests build
 * malformed streams as well.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Builds binary object streams byte by byte for tests, independent of the game's own encoder.
class StreamBuilder {
public:
    StreamBuilder& Bytes(std::initializer_list<uint8_t> bytes) {
        out_.insert(out_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    StreamBuilder& Raw(std::string_view text) {
        out_.insert(out_.end(), text.begin(), text.end());
        return *this;
    }
    StreamBuilder& Append(const std::vector<uint8_t>& bytes) {
        out_.insert(out_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    StreamBuilder& U8(uint8_t value) {
        out_.push_back(value);
        return *this;
    }
    StreamBuilder& I32(int32_t value) {
        for (int i = 0; i < 4; ++i) {
            // The unsigned cast makes the shift well defined for negative numbers: -3 becomes FD
            // FF FF FF.
            out_.push_back(uint8_t(uint32_t(value) >> (8 * i)));
        }
        return *this;
    }
    StreamBuilder& F32(float value) {
        int32_t bits = 0;
        std::memcpy(&bits, &value, 4);
        return I32(bits);
    }
    StreamBuilder& F64(double value) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, 8);
        for (int i = 0; i < 8; ++i) {
            out_.push_back(uint8_t(bits >> (8 * i)));
        }
        return *this;
    }
    // A length-prefixed string: 7 bits of the byte count per byte, low bits first.
    StreamBuilder& Text(std::string_view text) {
        size_t length = text.size();
        while (length >= 0x80) {
            // The cast to a byte keeps the low 7 bits and the set top bit, which means that more
            // follows: 300 gives AC and then 02.
            out_.push_back(uint8_t(length | 0x80));
            length >>= 7;
        }
        out_.push_back(uint8_t(length));
        return Raw(text);
    }

    // 17 bytes: type 0, the root id at offset 1, the header id -1, then the format version as 1
    // and 0.
    StreamBuilder& Header(int32_t rootId) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
    StreamBuilder& Library(int32_t id, std::string_view name) { return U8(12).I32(id).Text(name); }
    StreamBuilder& String(int32_t id, std::string_view text) { return U8(6).I32(id).Text(text); }
    StreamBuilder& Reference(int32_t id) { return U8(9).I32(id); }
    StreamBuilder& Null() { return U8(10); }
    StreamBuilder& End() { return U8(11); }

    // Refers to the builder's own vector, so the bytes must be copied before a temporary builder
    // is gone.
    const std::vector<uint8_t>& bytes() const { return out_; }

private:
    std::vector<uint8_t> out_;
};
