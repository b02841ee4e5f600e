#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/data/ByteReader.h"
#include "game/data/NrbfDocument.h"

namespace nrbf {

// Reads a binary object stream from its header up to and including MessageEnd, checking every
// record against the format: record types, lengths, member types, object and library ids and
// references. Memory stays proportional to the input whatever counts the input claims.
class NrbfReader {
public:
    explicit NrbfReader(std::span<const uint8_t> bytes) : in_(bytes) {}

    // On failure error() says where and what.
    bool Read(Document& out);
    const std::string& error() const { return in_.error(); }

    static constexpr int kMaxDepth = 64;

private:
    enum class Slot { anyValue, stringValue };

    bool ReadHeader();
    bool ReadLibrary(size_t at);
    bool ReadObjectRecord(uint8_t code, size_t at, int depth, int32_t& id);
    bool ReadClass(RecordType type, size_t at, int depth, int32_t& id);
    bool ReadClassInfo(ClassInfo& info, int32_t& id);
    bool ReadMemberTypes(ClassInfo& info);
    bool ReadTypeInfo(BinaryType type, PrimitiveType& primitive, const char* what);
    bool ReadMemberValues(Object& object, int depth);
    bool ReadString(size_t at, int32_t& id);
    bool ReadBinaryArray(size_t at, int depth, int32_t& id);
    bool ReadSingleArray(RecordType type, size_t at, int depth, int32_t& id);
    bool ReadElements(Object& array, BinaryType type, PrimitiveType primitive, int depth);
    // One member value or array element given as a record. A run of nulls is only allowed where
    // `nullRun` is given.
    bool ReadSlot(Slot slot, int depth, Value& out, int64_t* nullRun);
    bool ReadPrimitive(PrimitiveType type, Value& out);
    bool ReadPrimitiveType(PrimitiveType& out, const char* what);
    bool CheckLibrary(int32_t id, size_t at);
    bool AddObject(int32_t id, Object&& object);
    bool CheckReferences();

    ByteReader in_;
    Document doc_;
    std::unordered_map<int32_t, size_t> classByObjectId_;
    std::unordered_set<int32_t> libraries_;
    // MemberReference records: the id they refer to and where they stand.
    std::vector<std::pair<int32_t, size_t>> references_;
};

}  // namespace nrbf
