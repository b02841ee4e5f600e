/*
 * Checks the save encoding byte by byte and then by decoding it again. The expected bytes follow
 * the .NET binary record format and are built here by hand, without EncodeSave, so a mistake
 * shared by encoder and decoder still shows. The file is a fixed head of 416 bytes followed by the
 * member values, and the tests rely on fixed offsets into both. The remaining tests cover string
 * ids, length prefixes and leftover bytes after the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/StreamBuilder.h"
#include "game/data/SaveCodec.h"

namespace {

// Bytes 0..415 of every save file, written out record by record.
std::vector<uint8_t> ExpectedHead() {
    // Numbers are little-endian, lowest byte first. The ids 1, 2 and 3 used up here are why
    // strings in the values start at 4.
    StreamBuilder b;
    // SerializationHeaderRecord: RootId 1, HeaderId -1, version 1.0
    b.Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00,
             0x00, 0x00, 0x00});
    // ArraySingleObject: ObjectId 1, Length 2
    b.Bytes({0x10, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00});
    // MemberReference to object 2, then ObjectNull
    b.Bytes({0x09, 0x02, 0x00, 0x00, 0x00});
    b.Bytes({0x0A});
    // BinaryLibrary 3
    b.Bytes({0x0C, 0x03, 0x00, 0x00, 0x00, 0x46});
    // The 0x46 before it is its length, 70 bytes.
    b.Raw("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // ClassWithMembersAndTypes: ObjectId 2, "Data", 21 members
    b.Bytes({0x05, 0x02, 0x00, 0x00, 0x00, 0x04}).Raw("Data").Bytes({0x15, 0x00, 0x00, 0x00});
    // Each name follows its length in bytes. The order matters, because the values come later in
    // the same order and without names.
    b.Bytes({0x05}).Raw("souls");
    b.Bytes({0x06}).Raw("maxLVL");
    b.Bytes({0x06}).Raw("lvl_hp");
    b.Bytes({0x0A}).Raw("lvl_damage");
    b.Bytes({0x0B}).Raw("lvl_blinkCD");
    b.Bytes({0x0E}).Raw("lvl_ultimateCD");
    b.Bytes({0x12}).Raw("lvl_ultimateDamage");
    b.Bytes({0x0E}).Raw("lvl_critChance");
    b.Bytes({0x0C}).Raw("lvl_critMult");
    b.Bytes({0x0D}).Raw("rateShowCount");
    b.Bytes({0x05}).Raw("rated");
    b.Bytes({0x14}).Raw("isFirstStartComplete");
    b.Bytes({0x05}).Raw("sound");
    b.Bytes({0x05}).Raw("music");
    b.Bytes({0x04}).Raw("lang");
    b.Bytes({0x14}).Raw("currSelectLVL_screen");
    b.Bytes({0x10}).Raw("currCompletedLVL");
    b.Bytes({0x09}).Raw("currSouls");
    b.Bytes({0x09}).Raw("currKills");
    b.Bytes({0x0E}).Raw("langIsSelected");
    b.Bytes({0x0D}).Raw("prewSceneName");
    // BinaryTypeEnumeration: Primitive except lang and prewSceneName (String)
    b.Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1});
    // AdditionalInfos: Single 11, Int32 8, Boolean 1 for the primitive members
    b.Bytes({11, 11, 8, 8, 8, 8, 8, 8, 8, 8, 1, 1, 8, 8, 8, 8, 11, 11, 1});
    // LibraryId 3
    b.Bytes({0x03, 0x00, 0x00, 0x00});
    // There are 21 type bytes but only 19 type codes, as the two strings carry none. The total is
    // 122 bytes up to the member count, 250 of names, then 21, 19 and 4, which makes 416.
    return b.bytes();
}

// Takes `from` up to but not including `to`, with no range check, so the tests assert the file's
// size before slicing it.
std::vector<uint8_t> Slice(const std::vector<uint8_t>& bytes, size_t from, size_t to) {
    return {bytes.begin() + from, bytes.begin() + to};
}

// Members not set here keep the defaults of Data, which the first test expects to be written as
// zeros and nulls.
Data FirstStartRecord() {
    Data data;
    data.souls = 50;
    data.isFirstStartComplete = true;
    data.sound = 1;
    data.music = 1;
    return data;
}

TEST(SaveCodec, FirstStartFileIsTheFixedHeadThenTheValues) {
    const std::vector<uint8_t> head = ExpectedHead();
    ASSERT_EQ(head.size(), 416u);

    const std::vector<uint8_t> file = EncodeSave(FirstStartRecord());
    // The 70 bytes after the head are 8 for two floats, 32 for eight integers, 2 flags, 8 for
    // sound and music, 1 null, 16 for the next four numbers, 1 flag, 1 null and 1 end byte.
    ASSERT_EQ(file.size(), 486u);
    EXPECT_EQ(Slice(file, 0, 416), head);

    StreamBuilder values;
    values.F32(50).F32(0);         // souls, maxLVL
    for (int i = 0; i < 8; ++i) {  // the seven upgrade levels, rateShowCount
        values.I32(0);
    }
    values.U8(0).U8(1);                  // rated, isFirstStartComplete
    values.I32(1).I32(1);                // sound, music
    values.Null();                       // lang
    values.I32(0).I32(0).F32(0).F32(0);  // currSelectLVL_screen .. currKills
    values.U8(0);                        // langIsSelected
    values.Null();                       // prewSceneName
    values.End();
    EXPECT_EQ(Slice(file, 416, file.size()), values.bytes());
    // 416 + 8 + 32 + 1 = 457 is the offset of isFirstStartComplete, just after rated.
    EXPECT_EQ(file[457], 1);
}

TEST(SaveCodec, StringsTakeIdsFromFourInMemberOrder) {
    struct Case {
        std::string lang;
        std::string prewSceneName;
        size_t size;
        std::vector<uint8_t> langSlot;  // bytes from offset 466
    };
    // A string takes a record byte, four id bytes, a length byte and its text where a null takes
    // one byte, so it adds 5 plus its length. The Cyrillic word has 7 letters but 14 bytes in
    // UTF-8, hence 0x0E and 486 + 19 + 12 = 517.
    const std::vector<Case> cases = {
        {"", "", 486, {0x0A}},
        {"Русский", "LVL 1-1", 517, {0x06, 0x04, 0x00, 0x00, 0x00, 0x0E}},
        {"English", "", 486 + 4 + 8, {0x06, 0x04, 0x00, 0x00, 0x00, 0x07}},
        {"", "Menu", 486 + 4 + 5, {0x0A}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("lang='" + c.lang + "' prewSceneName='" + c.prewSceneName + "'");
        Data data = FirstStartRecord();
        data.lang = c.lang;
        data.prewSceneName = c.prewSceneName;
        const std::vector<uint8_t> file = EncodeSave(data);
        ASSERT_EQ(file.size(), c.size);
        EXPECT_EQ(Slice(file, 466, 466 + c.langSlot.size()), c.langSlot);

        // prewSceneName is the last member: its slot ends just before MessageEnd.
        const size_t prewAt =
            file.size() - 1 - (c.prewSceneName.empty() ? 1 : 1 + 4 + 1 + c.prewSceneName.size());
        StreamBuilder prew;
        if (c.prewSceneName.empty()) {
            prew.Null();
        } else {
            // A null uses up no id, so the scene name gets 4 when lang is empty and 5 otherwise.
            prew.String(c.lang.empty() ? 4 : 5, c.prewSceneName);
        }
        prew.End();
        EXPECT_EQ(Slice(file, prewAt, file.size()), prew.bytes());
    }
}

TEST(SaveCodec, RecordsSurviveARoundTrip) {
    Data full;
    full.souls = 6595;
    full.maxLVL = 30;
    full.lvl_hp = 5;
    full.lvl_damage = 4;
    full.lvl_blinkCD = 3;
    full.lvl_ultimateCD = 2;
    full.lvl_ultimateDamage = 1;
    full.lvl_critChance = 5;
    full.lvl_critMult = 5;
    full.rateShowCount = 123456;
    full.rated = true;
    full.isFirstStartComplete = true;
    full.sound = 1;
    full.music = 0;
    full.lang = "Русский";
    full.currSelectLVL_screen = 4;
    full.currCompletedLVL = 17;
    full.currSouls = 0.5f;
    full.currKills = -3.25f;
    full.langIsSelected = true;
    full.prewSceneName = "BOSS 6";

    Data longStrings = full;
    // Each length byte carries 7 bits: one byte reaches 127 and two reach 16383, so 200 and 20000
    // exercise the longer prefixes.
    longStrings.lang = std::string(200, 'x');             // 2-byte length prefix
    longStrings.prewSceneName = std::string(20000, 'y');  // 3-byte length prefix

    for (const Data& data : {Data(), FirstStartRecord(), full, longStrings}) {
        Data decoded;
        // Makes the target differ from a default record; otherwise a decoder that wrote nothing
        // would pass for Data().
        decoded.souls = -1;
        std::string error;
        ASSERT_TRUE(DecodeSave(EncodeSave(data), decoded, error)) << error;
        EXPECT_EQ(decoded, data);
    }
}

TEST(SaveCodec, BytesAfterMessageEndAreIgnored) {
    // What an older, longer save leaves behind when a shorter one is written over it in place.
    Data older = FirstStartRecord();
    older.prewSceneName = "Menu_selectLVL";
    std::vector<uint8_t> file = EncodeSave(FirstStartRecord());
    const std::vector<uint8_t> previous = EncodeSave(older);
    // The older file has 486 + 5 + 14 = 505 bytes, so its last 19 are appended here. It must be
    // the longer of the two for this range to be valid.
    file.insert(file.end(), previous.begin() + long(file.size()), previous.end());
    file.insert(file.end(), {0xFF, 0x00, 0x13});

    Data decoded;
    std::string error;
    ASSERT_TRUE(DecodeSave(file, decoded, error)) << error;
    EXPECT_EQ(decoded, FirstStartRecord());
}

}  // namespace
