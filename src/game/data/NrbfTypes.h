#pragma once

#include <cstdint>

// The record, member and primitive type codes of the binary object stream that data.bin uses.
namespace nrbf {

enum class RecordType : uint8_t {
    serializedStreamHeader = 0,
    classWithId = 1,
    systemClassWithMembers = 2,
    classWithMembers = 3,
    systemClassWithMembersAndTypes = 4,
    classWithMembersAndTypes = 5,
    binaryObjectString = 6,
    binaryArray = 7,
    memberPrimitiveTyped = 8,
    memberReference = 9,
    objectNull = 10,
    messageEnd = 11,
    binaryLibrary = 12,
    objectNullMultiple256 = 13,
    objectNullMultiple = 14,
    arraySinglePrimitive = 15,
    arraySingleObject = 16,
    arraySingleString = 17,
    methodCall = 21,
    methodReturn = 22,
};

enum class BinaryType : uint8_t {
    primitive = 0,
    string = 1,
    object = 2,
    systemClass = 3,
    classType = 4,
    objectArray = 5,
    stringArray = 6,
    primitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    none = 0,
    boolean = 1,
    byte = 2,
    charType = 3,
    decimal = 5,
    doubleType = 6,
    int16 = 7,
    int32 = 8,
    int64 = 9,
    sbyte = 10,
    single = 11,
    timeSpan = 12,
    dateTime = 13,
    uint16 = 14,
    uint32 = 15,
    uint64 = 16,
    null = 17,
    string = 18,
};

// Name of a record type for messages, or nullptr for a code the format does not define.
const char* RecordTypeName(uint8_t code);
const char* BinaryTypeName(uint8_t code);
// Name of a primitive type that may stand as a member value, or nullptr when it may not.
const char* PrimitiveTypeName(uint8_t code);
// Fixed size in bytes of a primitive value; 0 for the variable-size Char and Decimal.
int PrimitiveTypeSize(PrimitiveType type);

}  // namespace nrbf
