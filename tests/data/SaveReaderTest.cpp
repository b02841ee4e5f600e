/*
 * Checks how DecodeSave turns a byte stream into a Data and what it reports when the stream is
 * malformed. The input is either laid out by hand with StreamBuilder, with ids, order and record
 * shapes that differ from case to case, or produced by EncodeSave and then changed at fixed byte
 * offsets. The tests judge a decode by its return value, the Data it leaves behind and fragments
 * of the error or note. Members and Expected describe one save twice, as bytes and as fields, so
 * they must be edited together. The numeric offsets hold only while EncodeSave keeps its layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/StreamBuilder.h"
#include "game/data/SaveCodec.h"

namespace {

// A member of a hand-written class record: declared type, AdditionalInfo (-1 for none) and the
// value as it stands in the file.
struct TestMember {
    std::string name;
    uint8_t type;
    // An int rather than a byte, so that -1 stays apart from the codes 0 to 255; ClassRecord skips
    // negative ones.
    int info;
    // Only the value's own bytes: the bare number for a primitive, a whole record for a string.
    // ClassRecord adds the marker and type code when primitives travel untyped.
    std::vector<uint8_t> value;
};

// Codes from two tables that overlap: the first two constants go into TestMember::type, the other
// three into info. That is why kString and kBoolean can both be 1 without clashing.
constexpr uint8_t kPrimitive = 0;
constexpr uint8_t kString = 1;
constexpr uint8_t kSingle = 11;
constexpr uint8_t kInt32 = 8;
constexpr uint8_t kBoolean = 1;

TestMember SingleMember(const std::string& name, float value) {
    return {name, kPrimitive, kSingle, StreamBuilder().F32(value).bytes()};
}
TestMember Int32Member(const std::string& name, int32_t value) {
    return {name, kPrimitive, kInt32, StreamBuilder().I32(value).bytes()};
}
TestMember BooleanMember(const std::string& name, bool value) {
    return {name, kPrimitive, kBoolean, StreamBuilder().U8(value ? 1 : 0).bytes()};
}
// The slot is a complete record with its own type byte, not bare text, and a string member has no
// additional info, hence -1.
TestMember StringMember(const std::string& name, std::vector<uint8_t> slot) {
    return {name, kString, -1, std::move(slot)};
}

// The record of `Expected()` as another writer might lay it out: string ids from 40.
std::vector<TestMember> Members() {
    // The order matters to later cases: souls must stay first, because one test drops it by
    // erasing the first element, and lang must come before prewSceneName, so that a reference to
    // string 40 points back at a string already written. 1234.5 is exact in binary floating point,
    // so the decoded value can be compared directly.
    return {
        SingleMember("souls", 1234.5f),
        SingleMember("maxLVL", 12),
        Int32Member("lvl_hp", 1),
        Int32Member("lvl_damage", 2),
        Int32Member("lvl_blinkCD", 3),
        Int32Member("lvl_ultimateCD", 4),
        Int32Member("lvl_ultimateDamage", 5),
        Int32Member("lvl_critChance", 0),
        Int32Member("lvl_critMult", 1),
        Int32Member("rateShowCount", 2),
        BooleanMember("rated", true),
        BooleanMember("isFirstStartComplete", true),
        Int32Member("sound", 0),
        Int32Member("music", 1),
        StringMember("lang", StreamBuilder().String(40, "English").bytes()),
        Int32Member("currSelectLVL_screen", 2),
        Int32Member("currCompletedLVL", 12),
        SingleMember("currSouls", 7),
        SingleMember("currKills", 9),
        BooleanMember("langIsSelected", true),
        StringMember("prewSceneName", StreamBuilder().String(41, "LVL 2-3").bytes()),
    };
}

// Sets the same 21 members as Members(). A case whose stream decodes differently adjusts a copy of
// this through its change function.
Data Expected() {
    Data d;
    d.souls = 1234.5f;
    d.maxLVL = 12;
    d.lvl_hp = 1;
    d.lvl_damage = 2;
    d.lvl_blinkCD = 3;
    d.lvl_ultimateCD = 4;
    d.lvl_ultimateDamage = 5;
    d.lvl_critChance = 0;
    d.lvl_critMult = 1;
    d.rateShowCount = 2;
    d.rated = true;
    d.isFirstStartComplete = true;
    d.sound = 0;
    d.music = 1;
    d.lang = "English";
    d.currSelectLVL_screen = 2;
    d.currCompletedLVL = 12;
    d.currSouls = 7;
    d.currKills = 9;
    d.langIsSelected = true;
    d.prewSceneName = "LVL 2-3";
    return d;
}

// Returns a reference into the vector, so a case can overwrite the value or the whole member. The
// name must exist there, because the iterator is dereferenced at once.
TestMember& Find(std::vector<TestMember>& members, const std::string& name) {
    return *std::find_if(members.begin(), members.end(),
                         [&](const TestMember& m) { return m.name == name; });
}

// ClassWithMembersAndTypes (5), or ClassWithMembers (3) whose primitives come as
// MemberPrimitiveTyped records.
void ClassRecord(StreamBuilder& b, int32_t id, const std::string& name,
                 const std::vector<TestMember>& members, int32_t libraryId, bool typed = true) {
    b.U8(typed ? 5 : 3).I32(id).Text(name).I32(int32_t(members.size()));
    for (const TestMember& m : members) {
        b.Text(m.name);
    }
    // The format keeps its tables apart: all names, then all type bytes, then the additional
    // infos, then the library id, and only after that the values. For Members() that means 21
    // names, 21 type bytes and 19 info bytes, since the two strings have no info.
    if (typed) {
        for (const TestMember& m : members) {
            b.U8(m.type);
        }
        for (const TestMember& m : members) {
            if (m.info >= 0) {
                b.U8(uint8_t(m.info));
            }
        }
    }
    b.I32(libraryId);
    for (const TestMember& m : members) {
        // Without type tables a primitive has to announce itself: byte 8 marks the record and the
        // next byte gives its type, so lvl_hp = 1 becomes 08 08 01 00 00 00. Strings are records
        // already and go out unchanged.
        if (!typed && m.type == kPrimitive) {
            b.U8(8).U8(uint8_t(m.info));
        }
        b.Append(m.value);
    }
}

// The usual shape: [reference to the record, null], then the library and the record.
std::vector<uint8_t> ListFile(const std::vector<TestMember>& members,
                              const std::string& className = "Data") {
    StreamBuilder b;
    // The list refers to object 200 before that object is written, so the reader has to resolve a
    // forward reference. The ids 100, 200 and 300 stay clear of 40 and 41, which Members() uses
    // for its strings.
    b.Header(100).U8(16).I32(100).I32(2).Reference(200).Null();
    b.Library(300, "SaveWriter, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null");
    ClassRecord(b, 200, className, members, 300);
    return b.End().bytes();
}

TEST(SaveReader, ReadsFilesOfOtherWriters) {
    struct Case {
        const char* name;
        // Called inside the loop, so each stream is built under its own trace. Lambdas that
        // capture by reference use longName and cyrillic, which therefore have to be declared
        // before the table and outlive it.
        std::function<std::vector<uint8_t>()> build;
        std::function<void(Data&)> change;  // how the result differs from Expected()
    };
    const std::string longName(300, 'z');  // a 2-byte length prefix
    // Cyrillic letters take 2 bytes in UTF-8, so this text has 91 characters but 11 + 80 + 9 = 100
    // bytes, and the length prefix must count the bytes.
    const std::string cyrillic = "Сцена " + std::string(80, 'x') + " ёжик";
    const std::vector<Case> cases = {
        {"other ids and library name", [] { return ListFile(Members()); }, [](Data&) {}},
        {"long and multi-byte strings",
         [&] {
             std::vector<TestMember> m = Members();
             Find(m, "lang").value = StreamBuilder().String(40, cyrillic).bytes();
             Find(m, "prewSceneName").value = StreamBuilder().String(41, longName).bytes();
             return ListFile(m);
         },
         [&](Data& d) {
             d.lang = cyrillic;
             d.prewSceneName = longName;
         }},
        {"one string object shared by both members",
         [] {
             std::vector<TestMember> m = Members();
             // Object 40 is the string that lang defines earlier in the same record, so both
             // members end up with its text.
             Find(m, "prewSceneName").value = StreamBuilder().Reference(40).bytes();
             return ListFile(m);
         },
         [](Data& d) { d.prewSceneName = "English"; }},
        {"null strings",
         [] {
             std::vector<TestMember> m = Members();
             Find(m, "lang").value = StreamBuilder().Null().bytes();
             Find(m, "prewSceneName").value = StreamBuilder().Null().bytes();
             return ListFile(m);
         },
         [](Data& d) {
             // Null has no counterpart of its own in the decoded Data: it comes out as an empty
             // string.
             d.lang.clear();
             d.prewSceneName.clear();
         }},
        {"members in another order, plus one the game does not know",
         [] {
             std::vector<TestMember> m = Members();
             std::reverse(m.begin(), m.end());
             // The extra member lands fourth, between currKills and currSouls, so a reader that
             // failed to step over its 4 bytes would misread the members after it.
             m.insert(m.begin() + 3, Int32Member("playTimeSeconds", 3600));
             return ListFile(m);
         },
         [](Data&) {}},
        {"record written inside the list, untyped members",
         [] {
             StreamBuilder b;
             // The list has two elements: the class record itself and then a null. The library
             // record stands in front of the first one but does not count as an element.
             b.Header(1).U8(16).I32(1).I32(2);
             b.Library(2, "Other");
             ClassRecord(b, 5, "Data", Members(), 2, /*typed=*/false);
             return b.Null().End().bytes();
         },
         [](Data&) {}},
        {"record laid out by an earlier one of its class",
         [] {
             // Element 1 carries the class layout; element 0 reuses it (ClassWithId).
             std::vector<TestMember> other = Members();
             // The two nulls keep string ids 40 and 41 from being defined twice in the stream.
             // Together with souls = 1 they also make this record differ from Expected(), so
             // decoding element 1 instead of element 0 would show.
             Find(other, "lang").value = StreamBuilder().Null().bytes();
             Find(other, "prewSceneName").value = StreamBuilder().Null().bytes();
             Find(other, "souls").value = StreamBuilder().F32(1).bytes();
             StreamBuilder b;
             // Three elements: object 3, object 2 and a run of one null (type 13, count 1). Both
             // references point forward, to records that follow the library.
             b.Header(1).U8(16).I32(1).I32(3).Reference(3).Reference(2).U8(13).U8(1);
             b.Library(9, "Lib");
             ClassRecord(b, 2, "Data", other, 9);
             b.U8(1).I32(3).I32(2);  // ClassWithId 3, metadata of object 2
             for (const TestMember& m : Members()) {
                 b.Append(m.value);
             }
             return b.End().bytes();
         },
         [](Data&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data expected = Expected();
        c.change(expected);
        Data decoded;
        std::string error;
        ASSERT_TRUE(DecodeSave(c.build(), decoded, error)) << error;
        EXPECT_EQ(decoded, expected);
    }
}

// The fixed offsets below rely on this layout: header at 0, list record at 17 with its length at
// 22, a reference at 26 and a null at 31 as the two elements, library record at 32, class record
// at 108, type bytes from 372, info bytes from 393, library id at 412, values from 416, end byte
// at 485. A longer library name, a renamed member or a string that is not null would shift what
// follows it.
std::vector<uint8_t> Valid() {
    Data d;
    d.souls = 50;
    d.isFirstStartComplete = true;
    d.sound = 1;
    d.music = 1;
    return EncodeSave(d);  // 486 bytes, both strings null
}

// Overwrites bytes in place, so the length and the offsets behind the patch stay as they were. The
// patch has to fit: at plus its size must not pass the end of the file.
std::vector<uint8_t> Patched(size_t at, std::vector<uint8_t> bytes) {
    std::vector<uint8_t> file = Valid();
    std::copy(bytes.begin(), bytes.end(), file.begin() + long(at));
    return file;
}

// Swaps count bytes for others, so everything behind moves when the sizes differ. A count of 0
// inserts, and an empty vector deletes.
std::vector<uint8_t> Replaced(size_t at, size_t count, std::vector<uint8_t> bytes) {
    std::vector<uint8_t> file = Valid();
    file.erase(file.begin() + long(at), file.begin() + long(at + count));
    file.insert(file.begin() + long(at), bytes.begin(), bytes.end());
    return file;
}

// Searches a fresh Valid() stream; a pattern that does not occur gives the file size. The patterns
// used start with the length byte 5, so the result plus 1 is the first letter of the name.
size_t OffsetOf(const std::string& pattern) {
    const std::vector<uint8_t> file = Valid();
    return size_t(std::search(file.begin(), file.end(), pattern.begin(), pattern.end()) -
                  file.begin());
}

std::vector<uint8_t> I32(int32_t value) {
    return StreamBuilder().I32(value).bytes();
}

TEST(SaveReader, RejectsMalformedStreamsWithOffsetAndFault) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::vector<std::string> message;  // fragments the error must contain
    };
    std::vector<uint8_t> deep = StreamBuilder().Header(1).bytes();
    // 100 lists, each the only element of the one before: type 16, a 4-byte id from 1 to 100 and a
    // length of 1. The reader has to stop at its limit of 64 levels.
    for (int i = 0; i < 100; ++i) {
        deep.insert(deep.end(), {16, uint8_t(i + 1), 0, 0, 0, 1, 0, 0, 0});
    }
    std::vector<TestMember> doubleSouls = Members();
    // Type code 6 and the 8-byte value agree with each other, so the stream itself is well formed
    // and only the type is wrong for this member.
    Find(doubleSouls, "souls") = {"souls", kPrimitive, 6, StreamBuilder().F64(1).bytes()};
    std::vector<TestMember> intLang = Members();
    Find(intLang, "lang") = Int32Member("lang", 7);
    std::vector<TestMember> noSouls = Members();
    noSouls.erase(noSouls.begin());
    std::vector<TestMember> langIsArray = Members();
    Find(langIsArray, "lang") = {"lang", 2, -1, StreamBuilder().U8(16).I32(77).I32(0).bytes()};
    // A name entry takes 1 + 5 bytes, so once sound is renamed, the real music entry 6 bytes
    // further on becomes the duplicate.
    const size_t soundName = OffsetOf("\x05sound");

    // The expected offset is often not the patched one. A class name changed at 117 is reported at
    // 108, where its record begins. Info byte 395 belongs to lvl_hp, the third member, and is
    // reported at its value, 416 + 2 * 4 = 424. A library name prefix of 0xFF at 37 runs on into
    // the next byte, so the text starts at 39.
    const std::vector<Case> cases = {
        {"empty file", {}, {"offset 0", "ends inside the SerializationHeaderRecord"}},
        {"foreign file",
         {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'},
         {"offset 0", "expected a SerializationHeaderRecord"}},
        {"other format version", Patched(9, I32(2)), {"offset 9", "version 2.0"}},
        {"unknown record type", Patched(31, {99}), {"offset 31", "unknown record type 99"}},
        {"method call record", Patched(31, {21}), {"offset 31", "MethodCall (21)"}},
        {"library name past the end",
         Patched(37, {0xFF}),
         {"offset 39", "ends inside the LibraryName"}},
        {"length prefix over 2^31 - 1",
         Replaced(37, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}),
         {"offset 37", "larger than 2^31 - 1"}},
        {"class is not Data", Patched(117, {'e'}), {"offset 108", "class 'Date'"}},
        {"record misses a member",
         Patched(OffsetOf("\x05souls") + 5, {'z'}),
         {"offset 108", "no member 'souls'"}},
        {"member named twice",
         Patched(soundName + 1, {'m', 'u', 's', 'i', 'c'}),
         {"offset " + std::to_string(soundName + 6), "names member 'music' twice"}},
        {"Int32 member declared Single",
         Patched(395, {11}),
         {"offset 424", "'lvl_hp' holds Single, expected Int32"}},
        {"Single member declared Double",
         ListFile(doubleSouls),
         {"'souls' holds Double, expected Single"}},
        {"string member declared Int32",
         ListFile(intLang),
         {"'lang' holds Int32, expected a string"}},
        {"string member holding an array",
         ListFile(langIsArray),
         {"'lang' holds an array, expected a string"}},
        {"member of another writer missing", ListFile(noSouls), {"no member 'souls'"}},
        {"no primitive type", Patched(393, {17}), {"offset 393", "17 is not a primitive type"}},
        {"unknown member type", Patched(372, {9}), {"offset 372", "unknown type 9"}},
        {"negative member count", Patched(118, I32(-1)), {"offset 118", "negative member count"}},
        {"undeclared library", Patched(412, I32(9)), {"offset 412", "library id 9"}},
        {"reference to no object",
         Patched(27, I32(9)),
         {"offset 26", "refers to object 9, which the stream never defines"}},
        {"object id used twice", Patched(109, I32(1)), {"offset 108", "object id 1 is used twice"}},
        {"Boolean neither 0 nor 1", Patched(456, {2}), {"offset 456", "Boolean value 2"}},
        {"root is the record, not a list", Patched(1, I32(2)), {"offset 108", "not a list"}},
        {"root never defined", Patched(1, I32(7)), {"offset 1", "names object 7 as the root"}},
        {"first element null", Replaced(26, 5, {0x0A}), {"offset 17", "null or missing"}},
        {"run of nulls past the list's end",
         Replaced(26, 6, {0x0D, 0x03}),
         {"offset 26", "run of 3 nulls"}},
        {"null run outside an array",
         Replaced(466, 1, {0x0D, 0x01}),
         {"offset 466", "stands outside an array"}},
        {"huge list length",
         Patched(22, I32(0x7FFFFFFF)),
         {"offset 485", "MessageEnd (11) record cannot stand as a member value"}},
        {"null where an object belongs",
         Replaced(485, 0, {0x0A}),
         {"offset 485", "ObjectNull (10) record cannot stand between objects"}},
        {"no MessageEnd", Replaced(485, 1, {}), {"offset 485", "no MessageEnd"}},
        {"objects nested without end", deep, {"nested more than 64 levels"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data untouched;
        // 77 marks the output: after a failed decode it must still be there, with nothing half
        // written.
        untouched.souls = 77;
        Data decoded = untouched;
        std::string error;
        EXPECT_FALSE(DecodeSave(c.bytes, decoded, error));
        for (const std::string& fragment : c.message) {
            EXPECT_NE(error.find(fragment), std::string::npos) << "error: " << error;
        }
        EXPECT_EQ(decoded, untouched);
    }
}

// One value outside its table must not cost the player the rest of the save: the record loads,
// the value stays as read (every reader clamps it) and the note names the member.
TEST(SaveReader, KeepsATableIndexOutsideItsTableAndNamesIt) {
    struct Case {
        size_t offset;
        int32_t value;
        int32_t Data::*field;
        std::string note;
    };
    // The offsets follow from the layout of Valid(), and all four lie before the first string at
    // 466, so the text members cannot move them. The values 6 and 2 are one past the upper limits,
    // and -1 is one below the lower one.
    const std::vector<Case> cases = {
        {424, 6, &Data::lvl_hp, "offset 424: member 'lvl_hp' is 6, outside 0..5"},
        {448, -3, &Data::lvl_critMult, "'lvl_critMult' is -3, outside 0..5"},
        {458, 2, &Data::sound, "offset 458: member 'sound' is 2, outside 0..1"},
        {462, -1, &Data::music, "'music' is -1, outside 0..1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Data written;
        written.souls = 812;
        written.lvl_damage = 3;
        std::vector<uint8_t> bytes = EncodeSave(written);
        const std::vector<uint8_t> value = StreamBuilder().I32(c.value).bytes();
        std::copy(value.begin(), value.end(), bytes.begin() + long(c.offset));
        Data decoded;
        std::string error;
        std::vector<std::string> notes;
        ASSERT_TRUE(DecodeSave(bytes, decoded, error, &notes)) << error;
        EXPECT_EQ(decoded.souls, 812);
        EXPECT_EQ(decoded.lvl_damage, 3);
        EXPECT_EQ(decoded.*c.field, c.value);
        // Exactly one note, so members inside their range must not be mentioned.
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_NE(notes[0].find(c.note), std::string::npos) << notes[0];
    }
}

TEST(SaveReader, RejectsEveryTruncation) {
    Data d;
    // Both strings are set so that cuts also fall inside text, even between the two bytes of a
    // Cyrillic letter.
    d.lang = "Русский";
    d.prewSceneName = "LVL 1-1";
    const std::vector<uint8_t> file = EncodeSave(d);
    // Covers each proper prefix, from no bytes up to all but the last. Losing only the end byte
    // has to fail too, with the wording common to all cuts.
    for (size_t size = 0; size < file.size(); ++size) {
        Data decoded;
        std::string error;
        EXPECT_FALSE(DecodeSave(std::span(file.data(), size), decoded, error)) << size;
        EXPECT_NE(error.find("the data ends"), std::string::npos) << size << ": " << error;
    }
}

}  // namespace
