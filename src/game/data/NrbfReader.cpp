/*
 * Turns a binary object stream into a Document of class layouts and objects keyed by id, stopping
 * at the first fault with a message tied to a byte offset. After the header, a loop takes
 * top-level records until MessageEnd. An object record leads to a class, string or array reader,
 * whose members and elements go through ReadSlot, which may lead back to another object record one
 * level deeper. Libraries and class layouts must be declared before they are used, while
 * references may point forward and are checked once the stream has ended.
 */
#include "game/data/NrbfReader.h"

#include <limits>

namespace nrbf {
namespace {

// Keeps the numeric code beside the name, so a message can be matched to the raw byte in the
// stream. A code without a name still gives a readable text, "unknown record type" and the number.
std::string RecordName(uint8_t code) {
    const char* name = RecordTypeName(code);
    return name ? std::string(name) + " (" + std::to_string(code) + ")"
                : "unknown record type " + std::to_string(code);
}

// Lists the records that define an object with an id of its own. Keep it in step with
// ReadObjectRecord: a type accepted here but given no case there falls to its default branch and
// is read as a class record.
bool IsObjectRecord(uint8_t code) {
    switch (RecordType(code)) {
        case RecordType::classWithId:
        case RecordType::systemClassWithMembers:
        case RecordType::classWithMembers:
        case RecordType::systemClassWithMembersAndTypes:
        case RecordType::classWithMembersAndTypes:
        case RecordType::binaryObjectString:
        case RecordType::binaryArray:
        case RecordType::arraySinglePrimitive:
        case RecordType::arraySingleObject:
        case RecordType::arraySingleString:
            return true;
        default:
            return false;
    }
}

// How many continuation bytes follow a UTF-8 lead byte; -1 when it is no lead byte.
int Utf8TrailingBytes(uint8_t lead) {
    if (lead < 0x80) {
        return 0;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 1;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 2;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 3;
    }
    // Bytes 0x80 to 0xBF, which continue a character, and 0xF8 to 0xFF, which match none of the
    // patterns above, end up here.
    return -1;
}

}  // namespace

// Fills out on success alone; after a failure it is as the caller passed it. The document is moved
// out at the end and the library, class and reference tables are not cleared, so one reader serves
// one stream.
bool NrbfReader::Read(Document& out) {
    if (!ReadHeader()) {
        return false;
    }
    for (;;) {
        // Taken before the code byte is read, so messages and stored object offsets point at the
        // start of the record and not at its first field.
        const size_t at = in_.offset();
        uint8_t code = 0;
        if (!in_.ReadU8(code, "the next record (no MessageEnd record was found)")) {
            return false;
        }
        if (code == uint8_t(RecordType::messageEnd)) {
            break;
        }
        if (code == uint8_t(RecordType::binaryLibrary)) {
            if (!ReadLibrary(at)) {
                return false;
            }
            continue;
        }
        // Top-level objects start at depth 0. The id comes back for the sake of nested callers and
        // is dropped here, since the object is already stored under it.
        if (IsObjectRecord(code)) {
            int32_t id = 0;
            if (!ReadObjectRecord(code, at, 0, id)) {
                return false;
            }
            continue;
        }
        // Two different faults: a byte that is no known record type, which often means reading has
        // lost its place, and a known record, such as a null or a reference, that has meaning only
        // inside an object.
        if (RecordTypeName(code) == nullptr) {
            return in_.Fail(at, RecordName(code));
        }
        return in_.Fail(at, RecordName(code) + " record cannot stand between objects");
    }
    doc_.end = in_.offset();
    // Has to wait for the end of the stream, because a reference may name an object that is
    // defined later than the reference itself.
    if (!CheckReferences()) {
        return false;
    }
    out = std::move(doc_);
    return true;
}

// The four integers are read without checking each one and failed() is tested once afterwards, so
// this relies on a read error staying set in the input. The version is compared only after that
// test, when both numbers are known to be real.
bool NrbfReader::ReadHeader() {
    uint8_t code = 0;
    if (!in_.ReadU8(code, "the SerializationHeaderRecord")) {
        return false;
    }
    if (code != uint8_t(RecordType::serializedStreamHeader)) {
        return in_.Fail(0, "expected a SerializationHeaderRecord (0), found " + RecordName(code));
    }
    int32_t headerId = 0;
    int32_t major = 0;
    int32_t minor = 0;
    in_.ReadI32(doc_.rootId, "the RootId of the header");
    in_.ReadI32(headerId, "the HeaderId of the header");
    const size_t versionAt = in_.offset();
    in_.ReadI32(major, "the MajorVersion of the header");
    in_.ReadI32(minor, "the MinorVersion of the header");
    if (in_.failed()) {
        return false;
    }
    if (major != 1 || minor != 0) {
        return in_.Fail(versionAt, "format version " + std::to_string(major) + "." +
                                       std::to_string(minor) + " is not 1.0");
    }
    return true;
}

// Keeps the id alone; the name is read to move past it and then dropped. Called from the top-level
// loop and from ReadSlot, as a library record may also stand just before a nested value.
bool NrbfReader::ReadLibrary(size_t at) {
    int32_t id = 0;
    std::string name;
    in_.ReadI32(id, "the LibraryId of a BinaryLibrary record");
    in_.ReadLengthPrefixedString(name, "the LibraryName of a BinaryLibrary record");
    if (in_.failed()) {
        return false;
    }
    if (!libraries_.insert(id).second) {
        return in_.Fail(at, "library id " + std::to_string(id) + " is declared twice");
    }
    return true;
}

// The offset passed in is that of the library id field, not of the record around it, so the
// message points at the wrong number itself.
bool NrbfReader::CheckLibrary(int32_t id, size_t at) {
    if (libraries_.count(id) == 0) {
        return in_.Fail(at, "library id " + std::to_string(id) +
                                " is not declared by an earlier BinaryLibrary record");
    }
    return true;
}

// The hub of the recursion: class and array readers call ReadSlot, which comes back here with
// depth + 1. The limit bounds the call stack for deeply nested input. A top-level object has depth
// 0, an object written inside its member 1, and one inside that 2.
bool NrbfReader::ReadObjectRecord(uint8_t code, size_t at, int depth, int32_t& id) {
    if (depth > kMaxDepth) {
        return in_.Fail(
            at, "objects are nested more than " + std::to_string(kMaxDepth) + " levels deep");
    }
    const RecordType type = RecordType(code);
    switch (type) {
        case RecordType::binaryObjectString:
            return ReadString(at, id);
        case RecordType::binaryArray:
            return ReadBinaryArray(at, depth, id);
        case RecordType::arraySinglePrimitive:
        case RecordType::arraySingleObject:
        case RecordType::arraySingleString:
            return ReadSingleArray(type, at, depth, id);
        default:
            return ReadClass(type, at, depth, id);
    }
}

bool NrbfReader::ReadClass(RecordType type, size_t at, int depth, int32_t& id) {
    Object object;
    object.kind = Object::Kind::classInstance;
    object.offset = at;
    // This record has no layout of its own and borrows one from an earlier class record through
    // that record's object id. Its own id is not entered in classByObjectId_, so a later
    // ClassWithId must name the record that spelled the layout out, not another borrower.
    if (type == RecordType::classWithId) {
        int32_t metadataId = 0;
        in_.ReadI32(id, "the ObjectId of a ClassWithId record");
        in_.ReadI32(metadataId, "the MetadataId of a ClassWithId record");
        if (in_.failed()) {
            return false;
        }
        auto found = classByObjectId_.find(metadataId);
        if (found == classByObjectId_.end()) {
            return in_.Fail(at, "ClassWithId refers to metadata id " + std::to_string(metadataId) +
                                    ", which no earlier class record carries");
        }
        object.classIndex = found->second;
    } else {
        ClassInfo info;
        info.offset = at;
        if (!ReadClassInfo(info, id)) {
            return false;
        }
        // The order of these steps is the order of the bytes: names, then member types if the
        // record has them, then the library id if it has one. Swapping them would read one field
        // as another. Without types, members keep the Object default and each value is read as a
        // full record.
        const bool typed = type == RecordType::systemClassWithMembersAndTypes ||
                           type == RecordType::classWithMembersAndTypes;
        if (typed && !ReadMemberTypes(info)) {
            return false;
        }
        if (type == RecordType::classWithMembers || type == RecordType::classWithMembersAndTypes) {
            const size_t libraryAt = in_.offset();
            int32_t libraryId = 0;
            if (!in_.ReadI32(libraryId, "the LibraryId of a class record") ||
                !CheckLibrary(libraryId, libraryAt)) {
                return false;
            }
        }
        // Registered before the values: a member may be an object of this same class.
        object.classIndex = doc_.classes.size();
        doc_.classes.push_back(std::move(info));
        classByObjectId_.emplace(id, object.classIndex);
    }
    if (!ReadMemberValues(object, depth)) {
        return false;
    }
    return AddObject(id, std::move(object));
}

// Reads the part shared by the class records that spell out a layout: id, name and member names. A
// count of 0 is valid and gives a class without members; a negative one is refused.
bool NrbfReader::ReadClassInfo(ClassInfo& info, int32_t& id) {
    int32_t count = 0;
    in_.ReadI32(id, "the ObjectId of a class record");
    in_.ReadLengthPrefixedString(info.name, "the Name of a class record");
    const size_t countAt = in_.offset();
    if (!in_.ReadI32(count, "the MemberCount of a class record")) {
        return false;
    }
    if (count < 0) {
        return in_.Fail(countAt, "class '" + info.name + "' has a negative member count");
    }
    std::unordered_set<std::string> names;
    for (int32_t i = 0; i < count; ++i) {
        const size_t nameAt = in_.offset();
        Member member;
        if (!in_.ReadLengthPrefixedString(member.name, "a member name of a class record")) {
            return false;
        }
        // Member names must be unique within a class, so that a lookup by name has one answer.
        if (!names.insert(member.name).second) {
            return in_.Fail(nameAt,
                            "class '" + info.name + "' names member '" + member.name + "' twice");
        }
        info.members.push_back(std::move(member));
    }
    return true;
}

// Takes two passes because the stream holds all type codes first and the extra details after them.
// For members typed primitive, string, primitive it reads three type codes, then two primitive
// codes, as the string has no detail.
bool NrbfReader::ReadMemberTypes(ClassInfo& info) {
    for (Member& member : info.members) {
        const size_t at = in_.offset();
        uint8_t code = 0;
        if (!in_.ReadU8(code, "the member types of a class record")) {
            return false;
        }
        if (BinaryTypeName(code) == nullptr) {
            return in_.Fail(at, "member '" + member.name + "' of class '" + info.name +
                                    "' has unknown type " + std::to_string(code));
        }
        member.type = BinaryType(code);
    }
    for (Member& member : info.members) {
        if (!ReadTypeInfo(member.type, member.primitive, "the AdditionalInfos of a class record")) {
            return false;
        }
    }
    return true;
}

// Reads the detail that follows a type code, if that type has one. Class names are passed over and
// not kept, but the bytes must still be consumed or the next field would be read from the wrong
// place. Types in the default branch consume nothing.
bool NrbfReader::ReadTypeInfo(BinaryType type, PrimitiveType& primitive, const char* what) {
    switch (type) {
        case BinaryType::primitive:
        case BinaryType::primitiveArray:
            return ReadPrimitiveType(primitive, what);
        case BinaryType::systemClass: {
            std::string className;
            return in_.ReadLengthPrefixedString(className, what);
        }
        case BinaryType::classType: {
            std::string className;
            int32_t libraryId = 0;
            in_.ReadLengthPrefixedString(className, what);
            const size_t libraryAt = in_.offset();
            return in_.ReadI32(libraryId, what) && CheckLibrary(libraryId, libraryAt);
        }
        default:
            return true;
    }
}

bool NrbfReader::ReadPrimitiveType(PrimitiveType& out, const char* what) {
    const size_t at = in_.offset();
    uint8_t code = 0;
    if (!in_.ReadU8(code, what)) {
        return false;
    }
    if (PrimitiveTypeName(code) == nullptr) {
        return in_.Fail(at, std::to_string(code) + " is not a primitive type of a value");
    }
    out = PrimitiveType(code);
    return true;
}

// Values are stored in layout order, so object.members[i] belongs to member i of the class at
// object.classIndex. Nulls are stored too, which keeps the two lists lined up.
bool NrbfReader::ReadMemberValues(Object& object, int depth) {
    // By index: reading a nested class record may grow doc_.classes.
    const size_t count = doc_.classes[object.classIndex].members.size();
    for (size_t i = 0; i < count; ++i) {
        const Member& member = doc_.classes[object.classIndex].members[i];
        // Copied out before any value is read: ReadSlot may add a class and move the vector's
        // storage, after which the member reference above must not be touched.
        const BinaryType type = member.type;
        const PrimitiveType primitive = member.primitive;
        Value value;
        bool ok = false;
        if (type == BinaryType::primitive) {
            ok = ReadPrimitive(primitive, value);
        } else {
            const Slot slot = type == BinaryType::string ? Slot::stringValue : Slot::anyValue;
            ok = ReadSlot(slot, depth, value, nullptr);
        }
        if (!ok) {
            return false;
        }
        object.members.push_back(value);
    }
    return true;
}

bool NrbfReader::ReadString(size_t at, int32_t& id) {
    Object object;
    object.kind = Object::Kind::string;
    object.offset = at;
    in_.ReadI32(id, "the ObjectId of a BinaryObjectString record");
    if (!in_.ReadLengthPrefixedString(object.text, "the value of a BinaryObjectString record")) {
        return false;
    }
    return AddObject(id, std::move(object));
}

// Reads the general array form, with any number of dimensions and optional lower bounds.
// Dimensions are flattened into one element count, so lengths 3 and 4 give 12 elements indexed 0
// to 11.
bool NrbfReader::ReadBinaryArray(size_t at, int depth, int32_t& id) {
    Object array;
    array.offset = at;
    uint8_t shape = 0;
    int32_t rank = 0;
    in_.ReadI32(id, "the ObjectId of a BinaryArray record");
    const size_t shapeAt = in_.offset();
    in_.ReadU8(shape, "the BinaryArrayTypeEnum of a BinaryArray record");
    const size_t rankAt = in_.offset();
    if (!in_.ReadI32(rank, "the Rank of a BinaryArray record")) {
        return false;
    }
    if (shape > 5) {
        return in_.Fail(shapeAt, "unknown BinaryArray shape " + std::to_string(shape));
    }
    if (rank < 1) {
        return in_.Fail(rankAt, "BinaryArray rank " + std::to_string(rank) + " is below 1");
    }
    int64_t count = 1;
    for (int32_t i = 0; i < rank; ++i) {
        const size_t lengthAt = in_.offset();
        int32_t length = 0;
        if (!in_.ReadI32(length, "the Lengths of a BinaryArray record")) {
            return false;
        }
        if (length < 0) {
            return in_.Fail(lengthAt,
                            "BinaryArray length " + std::to_string(length) + " is negative");
        }
        // Checking after each factor keeps the product within 64 bits, since both factors stay
        // below 2^31. It also means a later zero does not rescue an earlier excess: 70000 by 70000
        // fails at 4900000000, even if the next length is 0.
        count *= length;
        if (count > std::numeric_limits<int32_t>::max()) {
            return in_.Fail(lengthAt, "BinaryArray has more than 2^31 - 1 elements");
        }
    }
    const bool withLowerBounds = shape >= 3;
    bool zeroBased = true;
    // Shapes 0 to 2 carry no lower bounds, so the loop does not run and the array counts as
    // starting from 0.
    for (int32_t i = 0; withLowerBounds && i < rank; ++i) {
        int32_t lowerBound = 0;
        if (!in_.ReadI32(lowerBound, "the LowerBounds of a BinaryArray record")) {
            return false;
        }
        zeroBased = zeroBased && lowerBound == 0;
    }
    const size_t typeAt = in_.offset();
    uint8_t code = 0;
    if (!in_.ReadU8(code, "the element type of a BinaryArray record")) {
        return false;
    }
    if (BinaryTypeName(code) == nullptr) {
        return in_.Fail(typeAt, "BinaryArray has unknown element type " + std::to_string(code));
    }
    const BinaryType type = BinaryType(code);
    PrimitiveType primitive = PrimitiveType::none;
    if (!ReadTypeInfo(type, primitive, "the element type of a BinaryArray record")) {
        return false;
    }
    // An array whose elements are themselves primitive arrays is an objectArray here, because each
    // element is a record of its own and not a bare value.
    array.kind = type == BinaryType::primitive ? Object::Kind::primitiveArray
                 : type == BinaryType::string  ? Object::Kind::stringArray
                                               : Object::Kind::objectArray;
    // Other arrays are still read to their end, which keeps the stream in step; the flag tells
    // users of the document whether an element index is a plain position counted from 0.
    array.singleDimension = rank == 1 && zeroBased;
    array.length = count;
    if (!ReadElements(array, type, primitive, depth)) {
        return false;
    }
    return AddObject(id, std::move(array));
}

// Reads the three short array forms, which have one dimension starting at 0. They differ in where
// the element type comes from: primitives name it in the stream, while strings and objects imply
// it by the record type.
bool NrbfReader::ReadSingleArray(RecordType type, size_t at, int depth, int32_t& id) {
    Object array;
    array.offset = at;
    array.singleDimension = true;
    int32_t length = 0;
    in_.ReadI32(id, "the ObjectId of an array record");
    const size_t lengthAt = in_.offset();
    if (!in_.ReadI32(length, "the Length of an array record")) {
        return false;
    }
    if (length < 0) {
        return in_.Fail(lengthAt, "array length " + std::to_string(length) + " is negative");
    }
    array.length = length;
    BinaryType elementType = BinaryType::object;
    PrimitiveType primitive = PrimitiveType::none;
    if (type == RecordType::arraySinglePrimitive) {
        array.kind = Object::Kind::primitiveArray;
        elementType = BinaryType::primitive;
        if (!ReadPrimitiveType(primitive, "the element type of an ArraySinglePrimitive record")) {
            return false;
        }
    } else if (type == RecordType::arraySingleString) {
        array.kind = Object::Kind::stringArray;
        elementType = BinaryType::string;
    } else {
        array.kind = Object::Kind::objectArray;
    }
    if (!ReadElements(array, elementType, primitive, depth)) {
        return false;
    }
    return AddObject(id, std::move(array));
}

bool NrbfReader::ReadElements(Object& array, BinaryType type, PrimitiveType primitive, int depth) {
    if (type == BinaryType::primitive) {
        const int size = PrimitiveTypeSize(primitive);
        if (size > 0) {
            // Checked as a whole so a huge claimed length fails at once.
            if (uint64_t(array.length) * uint64_t(size) > in_.remaining()) {
                return in_.Fail(in_.offset(), "the data ends inside the " +
                                                  std::to_string(array.length) +
                                                  " values of a primitive array");
            }
            // Primitive values are stepped over and not stored, so elements stays empty while
            // length keeps the count. For 1000 values of 4 bytes this moves 4000 bytes forward.
            return in_.Skip(size_t(array.length) * size_t(size), "a primitive array");
        }
        // Values without a fixed size must be decoded one by one, as that is the only way to find
        // where the array ends.
        for (int64_t i = 0; i < array.length; ++i) {
            Value ignored;
            if (!ReadPrimitive(primitive, ignored)) {
                return false;
            }
        }
        return true;
    }
    const Slot slot = type == BinaryType::string ? Slot::stringValue : Slot::anyValue;
    int64_t index = 0;
    while (index < array.length) {
        const size_t at = in_.offset();
        Value value;
        int64_t nullRun = 0;
        if (!ReadSlot(slot, depth, value, &nullRun)) {
            return false;
        }
        if (nullRun > 0) {
            // With 5 elements and index 1, a run of 3 moves to index 4 and leaves one to read. At
            // index 3 the same run would pass the end, as 2 are left, and is refused.
            if (nullRun > array.length - index) {
                return in_.Fail(at, "a run of " + std::to_string(nullRun) + " nulls passes the " +
                                        "end of an array with " +
                                        std::to_string(array.length - index) + " elements left");
            }
            index += nullRun;
            continue;
        }
        if (value.kind != Value::Kind::null) {
            array.elements.emplace_back(index, value);
        }
        ++index;
    }
    return true;
}

// Reads one member value or array element. An object written in place is stored in the document
// like any other and leaves a reference to its id here, so users follow one path for both forms.
// Pass nullRun for arrays; with a null pointer, a record covering several nulls is an error, since
// a member holds exactly one value.
bool NrbfReader::ReadSlot(Slot slot, int depth, Value& out, int64_t* nullRun) {
    for (;;) {
        const size_t at = in_.offset();
        uint8_t code = 0;
        if (!in_.ReadU8(code, "a member value or array element")) {
            return false;
        }
        out.offset = at;
        const RecordType type = RecordType(code);
        if (type == RecordType::binaryLibrary) {
            if (!ReadLibrary(at)) {
                return false;
            }
            // A library record is no value, so the loop goes on to the next record, which also
            // sets the offset anew.
            continue;
        }
        if (type == RecordType::objectNull) {
            out.kind = Value::Kind::null;
            return true;
        }
        if (type == RecordType::memberReference) {
            out.kind = Value::Kind::reference;
            if (!in_.ReadI32(out.objectId, "the IdRef of a MemberReference record")) {
                return false;
            }
            // The target may not have been read yet, so the id is noted with its offset for
            // CheckReferences. Objects written in place need no such entry, as AddObject has
            // stored them by the time they return.
            references_.emplace_back(out.objectId, at);
            return true;
        }
        if (type == RecordType::objectNullMultiple256 || type == RecordType::objectNullMultiple) {
            if (nullRun == nullptr) {
                return in_.Fail(at, RecordName(code) + " record stands outside an array");
            }
            int32_t count = 0;
            if (type == RecordType::objectNullMultiple256) {
                uint8_t small = 0;
                in_.ReadU8(small, "the NullCount of an ObjectNullMultiple256 record");
                count = small;
            } else {
                in_.ReadI32(count, "the NullCount of an ObjectNullMultiple record");
            }
            if (in_.failed()) {
                return false;
            }
            // A count of 0 must not get through: ReadElements takes a nullRun of 0 to mean one
            // ordinary element and would move on by one.
            if (count < 1) {
                return in_.Fail(at, "a run of nulls has count " + std::to_string(count));
            }
            *nullRun = count;
            out.kind = Value::Kind::null;
            return true;
        }
        // Stands after the null and reference branches on purpose, since a string slot may hold
        // either of those in place of the text itself.
        if (slot == Slot::stringValue && type != RecordType::binaryObjectString) {
            return in_.Fail(at, "a string member or element holds " + RecordName(code) + " record");
        }
        if (type == RecordType::memberPrimitiveTyped) {
            PrimitiveType primitive = PrimitiveType::none;
            if (!ReadPrimitiveType(primitive, "the type of a MemberPrimitiveTyped record") ||
                !ReadPrimitive(primitive, out)) {
                return false;
            }
            // ReadPrimitive set the offset to the value's own bytes; this puts it back to the
            // start of the record, as for the other values read here. For a record at 40 the value
            // begins at 42, after the record code and the type code.
            out.offset = at;
            return true;
        }
        if (IsObjectRecord(code)) {
            out.kind = Value::Kind::reference;
            return ReadObjectRecord(code, at, depth + 1, out.objectId);
        }
        if (RecordTypeName(code) == nullptr) {
            return in_.Fail(at, RecordName(code));
        }
        return in_.Fail(
            at, RecordName(code) + " record cannot stand as a member value or array element");
    }
}

// Reads a bare value with no record code before it. Fixed-size types leave their raw bits in out;
// a Decimal is a length-prefixed text that is checked for being complete but not kept.
bool NrbfReader::ReadPrimitive(PrimitiveType type, Value& out) {
    out.kind = Value::Kind::primitive;
    out.primitive = type;
    out.offset = in_.offset();
    const int size = PrimitiveTypeSize(type);
    if (size > 0) {
        if (!in_.ReadU64(out.bits, size_t(size), "a primitive value")) {
            return false;
        }
        if (type == PrimitiveType::boolean && out.bits > 1) {
            return in_.Fail(out.offset,
                            "Boolean value " + std::to_string(out.bits) + " is neither 0 nor 1");
        }
        return true;
    }
    if (type == PrimitiveType::decimal) {
        std::string text;
        return in_.ReadLengthPrefixedString(text, "a Decimal value");
    }
    // Char: one UTF-8 encoded character.
    uint8_t lead = 0;
    if (!in_.ReadU8(lead, "a Char value")) {
        return false;
    }
    // The lead byte tells how many bytes follow. For 0xD0 0x96 it gives 1, and 0x96 passes the
    // check below because its top two bits are 10.
    const int trailing = Utf8TrailingBytes(lead);
    if (trailing < 0) {
        return in_.Fail(out.offset, "a Char value does not start with a UTF-8 lead byte");
    }
    for (int i = 0; i < trailing; ++i) {
        const size_t at = in_.offset();
        uint8_t next = 0;
        if (!in_.ReadU8(next, "a Char value")) {
            return false;
        }
        if ((next & 0xC0) != 0x80) {
            return in_.Fail(at, "a Char value is cut short in its UTF-8 bytes");
        }
    }
    out.bits = lead;
    return true;
}

// Called once an object's contents are complete, so nested objects are stored before the one that
// holds them. Ids are unique across the stream, whatever the kind of object.
bool NrbfReader::AddObject(int32_t id, Object&& object) {
    // Saved first because the object may be moved from in the next line, while the message still
    // needs its offset.
    const size_t at = object.offset;
    auto [it, added] = doc_.objects.try_emplace(id, std::move(object));
    if (!added) {
        return in_.Fail(at, "object id " + std::to_string(id) + " is used twice (first at offset " +
                                std::to_string(it->second.offset) + ")");
    }
    return true;
}

// Checks that each target exists, not what kind of object it is. An object may refer to itself or
// to one that holds it, as by now all of them are stored.
bool NrbfReader::CheckReferences() {
    for (const auto& [id, at] : references_) {
        if (doc_.objects.count(id) == 0) {
            return in_.Fail(at, "a MemberReference refers to object " + std::to_string(id) +
                                    ", which the stream never defines");
        }
    }
    return true;
}

}  // namespace nrbf
