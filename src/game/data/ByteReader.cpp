/*
 * Every read passes through Need, which refuses it if an earlier read failed or too few bytes are
 * left. The offset therefore never passes the end of the buffer, and remaining() cannot wrap below
 * zero. Multi-byte values are built byte by byte, so the result does not depend on the machine's
 * byte order.
 */
#include "game/data/ByteReader.h"

bool ByteReader::Fail(size_t at, const std::string& message) {
    if (!failed_) {
        failed_ = true;
        error_ = "offset " + std::to_string(at) + ": " + message;
    }
    return false;
}

bool ByteReader::Need(size_t count, const char* what) {
    if (failed_) {
        return false;
    }
    // Comparing with what remains, rather than adding count to the offset, cannot overflow for a
    // huge count.
    if (count > remaining()) {
        return Fail(offset_, std::string("the data ends inside ") + what + " (" +
                                 std::to_string(count) + (count == 1 ? " byte" : " bytes") +
                                 " needed, " + std::to_string(remaining()) + " left)");
    }
    return true;
}

bool ByteReader::ReadU8(uint8_t& out, const char* what) {
    if (!Need(1, what)) {
        return false;
    }
    out = bytes_[offset_++];
    return true;
}

bool ByteReader::ReadU64(uint64_t& out, size_t size, const char* what) {
    if (size > 8) {
        return Fail(offset_, std::string("cannot read ") + what + " as a number of " +
                                 std::to_string(size) + " bytes");
    }
    if (!Need(size, what)) {
        return false;
    }
    out = 0;
    for (size_t i = 0; i < size; ++i) {
        // The cast comes before the shift so that high bytes are not lost: bytes 34 12 (hex) give
        // 0x1234.
        out |= uint64_t(bytes_[offset_ + i]) << (8 * i);
    }
    offset_ += size;
    return true;
}

bool ByteReader::ReadI32(int32_t& out, const char* what) {
    uint64_t bits = 0;
    if (!ReadU64(bits, 4, what)) {
        return false;
    }
    out = int32_t(uint32_t(bits));
    return true;
}

bool ByteReader::Skip(size_t count, const char* what) {
    if (!Need(count, what)) {
        return false;
    }
    offset_ += count;
    return true;
}

bool ByteReader::ReadLengthPrefix(uint32_t& out, const char* what) {
    const size_t start = offset_;
    out = 0;
    for (int i = 0; i < 5; ++i) {
        uint8_t byte = 0;
        if (!ReadU8(byte, what)) {
            return false;
        }
        // The fifth byte supplies bits 28 to 30, so nothing above 7 fits.
        if (i == 4 && byte > 0x07) {
            return Fail(start, std::string("the length of ") + what + " is larger than 2^31 - 1");
        }
        // For example, bytes AC 02 (hex) give 44 + 2 * 128 = 300.
        out |= uint32_t(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) {
            return true;
        }
    }
    return Fail(start, std::string("the length of ") + what + " runs over 5 bytes");
}

bool ByteReader::ReadLengthPrefixedString(std::string& out, const char* what) {
    uint32_t length = 0;
    // The length is checked against the buffer before assign, so a false prefix cannot cause a
    // read past the end.
    if (!ReadLengthPrefix(length, what) || !Need(length, what)) {
        return false;
    }
    out.assign(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return true;
}
