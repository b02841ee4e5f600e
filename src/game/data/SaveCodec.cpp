/*
 * Converts the save record to and from a binary object stream, with one field table driving both
 * directions. Encoding copies a constant head, appends the member values in table order and closes
 * with MessageEnd. Decoding lets NrbfReader build a Document, finds the record through the root
 * list, and then looks up each table entry by name, so the order in the stream does not matter.
 * Because the head is generated from the same table as the values, a change to the table alters
 * the bytes of every new save and the members that decoding demands.
 */
#include "game/data/SaveCodec.h"

#include <array>
#include <cstring>
#include <limits>

#include "game/data/NrbfReader.h"

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// Decides which member pointer of a DataField is used, which type code the head declares and how
// many bytes the value takes. A new kind needs a case in PrimitiveOf, ReadField and EncodeSave.
enum class FieldKind { single, int32, boolean, text };

// One member of the save record. Exactly one of the member pointers is set, matching `kind`.
// Integers that the game uses as table indexes carry the range their tables cover.
struct DataField {
    const char* name;
    FieldKind kind;
    float Data::*single = nullptr;
    int32_t Data::*int32 = nullptr;
    bool Data::*boolean = nullptr;
    std::string Data::*text = nullptr;
    // The default bounds span all of int32_t, so the range test in ReadField can never fire for a
    // field that sets none.
    int32_t low = std::numeric_limits<int32_t>::min();
    int32_t high = std::numeric_limits<int32_t>::max();
};

// These four helpers put the pointer into the slot that matches the kind, so a table row cannot
// pair, say, FieldKind::single with an int32_t member. Their parameter types make the compiler
// check each row against Data.
constexpr DataField Single(const char* name, float Data::*field) {
    return {name, FieldKind::single, field, nullptr, nullptr, nullptr};
}
constexpr DataField Int32(const char* name, int32_t Data::*field,
                          int32_t low = std::numeric_limits<int32_t>::min(),
                          int32_t high = std::numeric_limits<int32_t>::max()) {
    return {name, FieldKind::int32, nullptr, field, nullptr, nullptr, low, high};
}
constexpr DataField Boolean(const char* name, bool Data::*field) {
    return {name, FieldKind::boolean, nullptr, nullptr, field, nullptr};
}
constexpr DataField Text(const char* name, std::string Data::*field) {
    return {name, FieldKind::text, nullptr, nullptr, nullptr, field};
}

// The members of class "Data" in file order.
constexpr std::array<DataField, 21> kFields = {
    Single("souls", &Data::souls),
    Single("maxLVL", &Data::maxLVL),
    Int32("lvl_hp", &Data::lvl_hp, 0, 5),
    Int32("lvl_damage", &Data::lvl_damage, 0, 5),
    Int32("lvl_blinkCD", &Data::lvl_blinkCD, 0, 5),
    Int32("lvl_ultimateCD", &Data::lvl_ultimateCD, 0, 5),
    Int32("lvl_ultimateDamage", &Data::lvl_ultimateDamage, 0, 5),
    Int32("lvl_critChance", &Data::lvl_critChance, 0, 5),
    Int32("lvl_critMult", &Data::lvl_critMult, 0, 5),
    Int32("rateShowCount", &Data::rateShowCount),
    Boolean("rated", &Data::rated),
    Boolean("isFirstStartComplete", &Data::isFirstStartComplete),
    Int32("sound", &Data::sound, 0, 1),
    Int32("music", &Data::music, 0, 1),
    Text("lang", &Data::lang),
    Int32("currSelectLVL_screen", &Data::currSelectLVL_screen, 0, 5),
    Int32("currCompletedLVL", &Data::currCompletedLVL),
    Single("currSouls", &Data::currSouls),
    Single("currKills", &Data::currKills),
    Boolean("langIsSelected", &Data::langIsSelected),
    Text("prewSceneName", &Data::prewSceneName),
};

constexpr const char* kLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Ids link the records: the header names kListId as root, the list refers to kRecordId, and the
// class record names kLibraryId. They must differ from one another, and strings take ids from 4
// upwards so that they never collide with these three.
constexpr int32_t kListId = 1;
constexpr int32_t kRecordId = 2;
constexpr int32_t kLibraryId = 3;
constexpr int32_t kFirstStringId = 4;

void PutU8(std::vector<uint8_t>& out, uint8_t value) {
    out.push_back(value);
}

// Shifting writes the lowest byte first whatever the host's byte order: 0x12345678 becomes 78 56
// 34 12.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(uint8_t(value >> (8 * i)));
    }
}

void PutI32(std::vector<uint8_t>& out, int32_t value) {
    PutU32(out, uint32_t(value));
}

// Copies the bit pattern without rounding, so a float survives a save and load exactly. 1.0 has
// the bits 0x3F800000 and is written as 00 00 80 3F.
void PutF32(std::vector<uint8_t>& out, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    PutU32(out, bits);
}

// The byte length goes first in groups of seven bits, lowest group first, with the high bit set on
// all but the last byte. A length of 70 is the single byte 46 hex; 300 gives AC 02, since its low
// seven bits are 2C hex and 300 >> 7 is 2.
void PutString(std::vector<uint8_t>& out, std::string_view text) {
    uint32_t length = uint32_t(text.size());
    while (length >= 0x80) {
        out.push_back(uint8_t(length | 0x80));
        length >>= 7;
    }
    out.push_back(uint8_t(length));
    out.insert(out.end(), text.begin(), text.end());
}

// Text maps to none because strings travel as records of their own and not as primitives. Both
// callers deal with text before they use the result.
PrimitiveType PrimitiveOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::single:
            return PrimitiveType::single;
        case FieldKind::int32:
            return PrimitiveType::int32;
        case FieldKind::boolean:
            return PrimitiveType::boolean;
        case FieldKind::text:
            return PrimitiveType::none;
    }
    return PrimitiveType::none;
}

// Writes everything that does not depend on the player's data and stops exactly where the first
// member value belongs. EncodeSave relies on that, so nothing may be added after the library id.
std::vector<uint8_t> BuildHead() {
    std::vector<uint8_t> out;
    PutU8(out, uint8_t(RecordType::serializedStreamHeader));
    PutI32(out, kListId);  // RootId
    PutI32(out, -1);       // HeaderId
    PutI32(out, 1);        // MajorVersion
    PutI32(out, 0);        // MinorVersion

    PutU8(out, uint8_t(RecordType::arraySingleObject));
    PutI32(out, kListId);
    // The list has two elements: a reference to the record, which is defined further on, and a
    // null.
    PutI32(out, 2);
    PutU8(out, uint8_t(RecordType::memberReference));
    PutI32(out, kRecordId);
    PutU8(out, uint8_t(RecordType::objectNull));

    // The library comes before the class record because that record refers to it by id.
    PutU8(out, uint8_t(RecordType::binaryLibrary));
    PutI32(out, kLibraryId);
    PutString(out, kLibraryName);

    PutU8(out, uint8_t(RecordType::classWithMembersAndTypes));
    PutI32(out, kRecordId);
    PutString(out, "Data");
    PutI32(out, int32_t(kFields.size()));
    // The format groups the layout by column: all names, then all type codes, then the extra type
    // information. That is why the table is walked three times.
    for (const DataField& field : kFields) {
        PutString(out, field.name);
    }
    for (const DataField& field : kFields) {
        const bool text = field.kind == FieldKind::text;
        PutU8(out, uint8_t(text ? BinaryType::string : BinaryType::primitive));
    }
    for (const DataField& field : kFields) {
        // A string member has no extra information, so writing a byte for it would shift
        // everything after it.
        if (field.kind != FieldKind::text) {
            PutU8(out, uint8_t(PrimitiveOf(field.kind)));
        }
    }
    PutI32(out, kLibraryId);
    return out;
}

const std::vector<uint8_t>& Head() {
    // Built on the first call and reused afterwards; initialisation of a function-local static is
    // thread-safe.
    static const std::vector<uint8_t> head = BuildHead();
    return head;
}

// Words a value for the "holds ..., expected ..." messages. A primitive must have a type that
// PrimitiveTypeName can name, because its result becomes a std::string.
std::string Describe(const nrbf::Document& doc, const nrbf::Value& value) {
    switch (value.kind) {
        case nrbf::Value::Kind::null:
            return "null";
        case nrbf::Value::Kind::primitive:
            return nrbf::PrimitiveTypeName(uint8_t(value.primitive));
        case nrbf::Value::Kind::reference:
            break;
    }
    // at() throws for an unknown id, so this depends on the reader having rejected references to
    // objects that the stream does not define.
    const nrbf::Object& object = doc.objects.at(value.objectId);
    switch (object.kind) {
        case nrbf::Object::Kind::classInstance:
            // classIndex is used for class instances alone; strings and arrays are described
            // without it.
            return "an object of class '" + doc.classes[object.classIndex].name + "'";
        case nrbf::Object::Kind::string:
            return "a string";
        default:
            return "an array";
    }
}

std::string At(size_t offset, const std::string& message) {
    return "offset " + std::to_string(offset) + ": " + message;
}

bool ReadField(const nrbf::Document& doc, const nrbf::Value& value, const DataField& field,
               Data& data, std::string& error, std::vector<std::string>* notes) {
    if (field.kind == FieldKind::text) {
        // EncodeSave writes an empty string as a null record, so null has to come back as an empty
        // string for the round trip to hold.
        if (value.kind == nrbf::Value::Kind::null) {
            (data.*field.text).clear();
            return true;
        }
        if (value.kind == nrbf::Value::Kind::reference) {
            const nrbf::Object& object = doc.objects.at(value.objectId);
            if (object.kind == nrbf::Object::Kind::string) {
                data.*field.text = object.text;
                return true;
            }
        }
        error = At(value.offset, "member '" + std::string(field.name) + "' holds " +
                                     Describe(doc, value) + ", expected a string");
        return false;
    }
    const PrimitiveType expected = PrimitiveOf(field.kind);
    // Types must match exactly, with no conversion: an Int16 in an Int32 member is refused even
    // though its value would fit.
    if (value.kind != nrbf::Value::Kind::primitive || value.primitive != expected) {
        error = At(value.offset, "member '" + std::string(field.name) + "' holds " +
                                     Describe(doc, value) + ", expected " +
                                     nrbf::PrimitiveTypeName(uint8_t(expected)));
        return false;
    }
    // The three primitive kinds in the table take at most four bytes, so the low half of the
    // stored bits holds the whole value.
    const uint32_t bits = uint32_t(value.bits);
    switch (field.kind) {
        case FieldKind::single:
            std::memcpy(&(data.*field.single), &bits, sizeof bits);
            break;
        case FieldKind::int32:
            data.*field.int32 = int32_t(bits);
            // The value is kept as it is: every reader clamps it to its table, and one odd
            // number is no reason to lose the rest of the player's progress.
            if (notes && (data.*field.int32 < field.low || data.*field.int32 > field.high)) {
                // With lvl_hp at 7, for instance, the field keeps 7 and the note gives the range
                // 0..5; decoding carries on.
                notes->push_back(At(value.offset, "member '" + std::string(field.name) + "' is " +
                                                      std::to_string(data.*field.int32) +
                                                      ", outside " + std::to_string(field.low) +
                                                      ".." + std::to_string(field.high) +
                                                      "; read as the nearest of those"));
            }
            break;
        case FieldKind::boolean:
            data.*field.boolean = bits != 0;
            break;
        case FieldKind::text:
            break;
    }
    return true;
}

// The object that element 0 of the root list stands for, or nullptr with an error.
const nrbf::Object* FindRecord(const nrbf::Document& doc, std::string& error) {
    auto root = doc.objects.find(doc.rootId);
    if (root == doc.objects.end()) {
        // Offset 1 is where the root id stands in the header, right after the one-byte record
        // type.
        error = At(1, "the header names object " + std::to_string(doc.rootId) +
                          " as the root, which the stream never defines");
        return nullptr;
    }
    const nrbf::Object& list = root->second;
    if (list.kind != nrbf::Object::Kind::objectArray || !list.singleDimension) {
        error = At(list.offset, "the root object is not a list of objects");
        return nullptr;
    }
    // Elements are stored as pairs of index and value. A front pair with an index other than 0
    // means that element 0 has no value, so taking the front blindly would pick a later element.
    if (list.elements.empty() || list.elements.front().first != 0) {
        error = At(list.offset, "the first element of the root list is null or missing, " +
                                    std::string("expected a 'Data' object"));
        return nullptr;
    }
    const nrbf::Value& first = list.elements.front().second;
    const nrbf::Object* record = nullptr;
    if (first.kind == nrbf::Value::Kind::reference) {
        record = &doc.objects.at(first.objectId);
    }
    if (record == nullptr || record->kind != nrbf::Object::Kind::classInstance) {
        error = At(first.offset, "the first element of the root list is " + Describe(doc, first) +
                                     ", expected a 'Data' object");
        return nullptr;
    }
    const std::string& name = doc.classes[record->classIndex].name;
    if (name != "Data") {
        error = At(record->offset, "the first element of the root list is an object of class '" +
                                       name + "', expected 'Data'");
        return nullptr;
    }
    // The pointer leads into doc, so the document must outlive its use and its objects must not
    // change meanwhile.
    return record;
}

}  // namespace

std::vector<uint8_t> EncodeSave(const Data& data) {
    const std::vector<uint8_t>& head = Head();
    std::vector<uint8_t> out;
    // The numeric and boolean members take 67 bytes, two strings add at most 10 bytes each besides
    // their text, and MessageEnd adds one. That makes 88, so 96 spares a reallocation.
    out.reserve(head.size() + 96 + data.lang.size() + data.prewSceneName.size());
    out.insert(out.end(), head.begin(), head.end());
    int32_t nextStringId = kFirstStringId;
    // Values follow each other without names or separators, so this order must be the one that the
    // head declared.
    for (const DataField& field : kFields) {
        switch (field.kind) {
            case FieldKind::single:
                PutF32(out, data.*field.single);
                break;
            case FieldKind::int32:
                PutI32(out, data.*field.int32);
                break;
            case FieldKind::boolean:
                PutU8(out, data.*field.boolean ? 1 : 0);
                break;
            case FieldKind::text: {
                const std::string& text = data.*field.text;
                if (text.empty()) {
                    PutU8(out, uint8_t(RecordType::objectNull));
                } else {
                    PutU8(out, uint8_t(RecordType::binaryObjectString));
                    // An id is used up only when a string is written. If lang is empty,
                    // prewSceneName gets 4 instead of 5.
                    PutI32(out, nextStringId++);
                    PutString(out, text);
                }
                break;
            }
        }
    }
    PutU8(out, uint8_t(RecordType::messageEnd));
    return out;
}

bool DecodeSave(std::span<const uint8_t> bytes, Data& out, std::string& error,
                std::vector<std::string>* notes) {
    nrbf::Document doc;
    nrbf::NrbfReader reader(bytes);
    if (!reader.Read(doc)) {
        error = reader.error();
        return false;
    }
    const nrbf::Object* record = FindRecord(doc, error);
    if (record == nullptr) {
        return false;
    }
    const nrbf::ClassInfo& info = doc.classes[record->classIndex];
    // Members are collected in a local record so that a fault halfway through leaves the caller's
    // data as it was.
    Data data;
    for (const DataField& field : kFields) {
        size_t index = 0;
        // Takes the first member with this name. The index found in the class layout also selects
        // the value, because record->members runs parallel to info.members.
        while (index < info.members.size() && info.members[index].name != field.name) {
            ++index;
        }
        if (index == info.members.size()) {
            error = At(info.offset, "class 'Data' has no member '" + std::string(field.name) + "'");
            return false;
        }
        // Notes from earlier fields stay in the caller's list when a later field fails, so on
        // failure the caller should drop them.
        if (!ReadField(doc, record->members[index], field, data, error, notes)) {
            return false;
        }
    }
    out = std::move(data);
    return true;
}
