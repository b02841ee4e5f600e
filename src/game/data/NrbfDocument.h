#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/data/NrbfTypes.h"

// What a binary object stream holds once read: the class layouts it declares and every object it
// defines, by object id. Values keep the offset they were read at, for messages.
namespace nrbf {

struct Member {
    std::string name;
    // Classes written without member types hold a full record per member, as if typed Object.
    BinaryType type = BinaryType::object;
    PrimitiveType primitive = PrimitiveType::none;
};

struct ClassInfo {
    std::string name;
    std::vector<Member> members;
    size_t offset = 0;
};

struct Value {
    enum class Kind { null, primitive, reference };
    Kind kind = Kind::null;
    PrimitiveType primitive = PrimitiveType::none;
    // The raw little-endian bits of a fixed-size primitive; unused for Char and Decimal.
    uint64_t bits = 0;
    int32_t objectId = 0;
    size_t offset = 0;
};

struct Object {
    enum class Kind { classInstance, string, objectArray, stringArray, primitiveArray };
    Kind kind = Kind::classInstance;
    size_t offset = 0;
    // classInstance: its layout in Document::classes and one value per member.
    size_t classIndex = 0;
    std::vector<Value> members;
    // string
    std::string text;
    // arrays: a single dimension counted from 0, its length, and only the non-null elements,
    // so runs of nulls cost nothing however long they claim to be.
    bool singleDimension = false;
    int64_t length = 0;
    std::vector<std::pair<int64_t, Value>> elements;
};

struct Document {
    int32_t rootId = 0;
    std::vector<ClassInfo> classes;
    std::unordered_map<int32_t, Object> objects;
    // Offset just past the MessageEnd record; whatever follows is not part of the stream.
    size_t end = 0;
};

}  // namespace nrbf
