#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// Little-endian reads from a byte buffer that never step past its end. The first failure is kept
// as a message with its offset, and every later read fails too, so a parser can read a whole
// record and check once.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t offset() const { return offset_; }
    size_t remaining() const { return bytes_.size() - offset_; }
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }

    // `what` names the field for the error message, e.g. "the ObjectId of a class record".
    bool ReadU8(uint8_t& out, const char* what);
    bool ReadI32(int32_t& out, const char* what);
    bool ReadU64(uint64_t& out, size_t size, const char* what);
    bool Skip(size_t count, const char* what);
    // A length prefix: 7 bits per byte, low bits first, at most 5 bytes and at most 2^31 - 1.
    bool ReadLengthPrefix(uint32_t& out, const char* what);
    bool ReadLengthPrefixedString(std::string& out, const char* what);

    // Records a failure at `at` unless one is already recorded; always returns false.
    bool Fail(size_t at, const std::string& message);

private:
    bool Need(size_t count, const char* what);

    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
    bool failed_ = false;
    std::string error_;
};
