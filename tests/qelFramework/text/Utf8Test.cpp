/*
 * Pins down the text functions that work on characters of several bytes, and the string classes
 * built on them. The Utf8 tests cover the size of a character, its packed code, and the walks,
 * cuts and comparisons that step by it, including on text cut off in mid-character. The
 * LocalString and LocalStringArray tests cover who owns each buffer and how records are packed
 * into one. Tests that turn on the memory lists start them, enable them, release everything and
 * then end their use, in that order, since this state is global.
 */
#include "qelFramework/text/Utf8.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "qelFramework/memory/MemoryList.h"
#include "qelFramework/text/LocalString.h"

namespace {

// A Thai consonant (U+0E01), a vowel above (U+0E34) and a tone mark (U+0E48).
constexpr const char* kKo = "\xE0\xB8\x81";
constexpr const char* kVowel = "\xE0\xB8\xB4";
constexpr const char* kTone = "\xE0\xB9\x88";

// Takes over a text the tested function allocated: copies it, then frees it. A null becomes
// "(null)", so that tables of cases can expect it like any other text.
std::string Owned(char* text) {
    std::string copy = text != nullptr ? text : "(null)";
    _FREE(text);
    return copy;
}

TEST(Utf8, SizesFollowTheLeadByteAndJoinThaiMarks) {
    // One consonant and its marks count as one character of up to four 3-byte parts. With four
    // marks the text is 15 bytes, but the first character takes 12 and the last mark stands alone,
    // giving a length of 2. Marks do not join a character that is not Thai, as the last case
    // shows.
    const std::string thai = std::string(kKo) + kVowel + kTone;
    const std::string fourMarks = std::string(kKo) + kVowel + kTone + kVowel + kTone;
    const struct {
        std::string text;
        int size;
    } cases[] = {{"A", 1},
                 {"\xC3\xA9", 2},
                 {"\xE3\x81\x82", 3},
                 {"\x80\x80\x80\x80", 4},
                 {"\xC1\x80\x80\x80", 4},
                 {"\xF8\x80\x80\x80\x80", 5},
                 {"\xFC\x80\x80\x80\x80\x80", 6},
                 {"\xFE", -1},
                 {"\xFF", -1},
                 {thai, 9},
                 {fourMarks, 12},
                 {std::string("\xC3\xA9") + kVowel, 2}};
    for (const auto& c : cases) EXPECT_EQ(GetUTF8Size(c.text.c_str()), c.size) << c.text;
    EXPECT_EQ(GetUTF8Size(nullptr), -1);
    EXPECT_EQ(Length_MLS(fourMarks.c_str()), 2);
}

TEST(Utf8, CutOffSequencesEndAtTheTerminator) {
    // A buffer that ends right after the terminator, so that a walk over it would be caught by the sanitizer.
    for (const std::string text : {"\xE3\x81", "\xF0", "a\xFC\x80\x80", "\x80"}) {
        // The vector has its own heap block without the spare room a std::string may have, so even
        // one byte read too far leaves it.
        std::vector<char> bytes(text.begin(), text.end());
        bytes.push_back('\0');
        const char* s = bytes.data();
        // A cut sequence still counts as a character, but it must end at the terminator: E3 81
        // announces three bytes and has two. The index equal to the length is the terminator, code
        // 0; the one after it is outside the text.
        const int length = Length_MLS(s);
        EXPECT_EQ(PointerOfIndex_MLS(s, length), s + text.size()) << text;
        EXPECT_EQ(CharAt_MLS(s, length), 0);
        EXPECT_EQ(CharAt_MLS(s, length + 1), kNoChar);
        EXPECT_EQ(IndexOf_MLS(s, 0x12345), -1);
        EXPECT_EQ(Owned(SubString_MLS(s, 0, -1)), text);
    }
    // A whole consonant followed by two of a mark's three bytes: the incomplete mark must not
    // join.
    const std::vector<char> thaiCut = {'\xE0', '\xB8', '\x81', '\xE0', '\xB8', '\0'};
    EXPECT_EQ(GetUTF8Size(thaiCut.data()), 3);
}

TEST(Utf8, CodesPackTheBytesOfTheCharacter) {
    char bytes[kMaxCharBytes] = {};
    EXPECT_EQ(GetUTF8Char("A", bytes), 0x41);
    // The first byte is the lowest: E3 81 82 packs to 0x8281E3. The z behind it belongs to the
    // next character.
    EXPECT_EQ(GetUTF8Char("\xE3\x81\x82z", bytes), 0x8281E3);
    EXPECT_EQ(std::string(bytes, 3), "\xE3\x81\x82");
    // The low word holds bytes 0 to 3, E0 B8 81 E0, again lowest first.
    const std::string thai = std::string(kKo) + kVowel + kTone;
    // Bytes 5, 8 and 11 form the high word: here B4 of the vowel and 88 of the tone.
    EXPECT_EQ(GetUTF8Char(thai.c_str(), nullptr), CharCode{0x88B4} << 32 | 0xE081B8E0);
    EXPECT_EQ(GetUTF8Char("\xFE", bytes), kNoChar);
    EXPECT_EQ(GetUTF8Char(nullptr, bytes), kNoChar);
}

TEST(Utf8, IndexWalksStopAtTheEnd) {
    EXPECT_EQ(PointerOfIndex_MLS("ab", 2), std::string_view("ab").data() + 2);
    const char* ab = "ab";
    EXPECT_EQ(PointerOfIndex_MLS(ab, 2), ab + 2);
    EXPECT_EQ(PointerOfIndex_MLS(ab, 3), nullptr);
    EXPECT_EQ(PointerOfIndex_MLS(ab, -1), nullptr);
    EXPECT_EQ(CharAt_MLS(ab, 1), 'b');
    EXPECT_EQ(CharAt_MLS(ab, 2), 0);
    EXPECT_EQ(CharAt_MLS(ab, 3), kNoChar);
    // Indexes count characters and pointers count bytes: z is character 2 but lies at byte 3.
    const char* mixed = "a\xC3\xA9z\xC3\xA9";
    EXPECT_EQ(IndexOf_MLS(mixed, 0xA9C3), 1);
    EXPECT_EQ(PointerOfChar_MLS(mixed, 'z'), mixed + 3);
    EXPECT_EQ(PointerOfChar_MLS(mixed, 'q'), nullptr);
    EXPECT_EQ(Length_MLS(nullptr), 0);
}

TEST(Utf8, SubStringsIncludeTheLastCharacter) {
    const struct {
        int first, last;
        // The last index is included. A last index not above the first, -1 among them, means up to
        // the end, so {1, 1} gives "bcd" and not "b". A first index at or past the end gives null,
        // not an empty text.
        const char* expected;
    } cases[] = {{1, 2, "bc"},  {1, -1, "bcd"},    {1, 1, "bcd"},    {2, 1, "cd"},
                 {1, 9, "bcd"}, {4, -1, "(null)"}, {5, -1, "(null)"}};
    for (const auto& c : cases) EXPECT_EQ(Owned(SubString_MLS("abcd", c.first, c.last)), c.expected) << c.first;
    EXPECT_EQ(SubString_MLS("", 0, -1), nullptr);
    EXPECT_EQ(Owned(SubString_MLS("x\xC3\xA9y", 1, 1)), "\xC3\xA9y");
}

TEST(Utf8, ComparesCharacterByCharacter) {
    const struct {
        const char *a, *b;
        int n, expected;
    } cases[] = {{"ab", "abc", 3, -1},     {"abc", "ab", 3, 1},   {"ab", "ab", 5, 0},   {"ab", "ax", 1, 0},
                 {"b", "\xC3\xA9", 1, -1}, {nullptr, "a", 1, -1}, {"a", nullptr, 1, 1}, {nullptr, nullptr, 2, 0}};
    for (const auto& c : cases) EXPECT_EQ(strncmp_MLS(c.a, c.b, c.n), c.expected) << (c.a ? c.a : "null");
}

TEST(Utf8, ShiftJisNamesCopyText) {
    EXPECT_TRUE(ismbblena(0x81));
    EXPECT_TRUE(ismbblena(0xFC));
    EXPECT_FALSE(ismbblena(0xA0));
    EXPECT_FALSE(ismbblena('a'));
    // Despite the name, the length is that of the UTF-8 bytes: two for the accented letter and one
    // for x.
    EXPECT_EQ(CalcLength_UTF8_To_SJis("\xC3\xA9x"), 3);
    char out[8] = {};
    // The last argument does not limit the copy: all three letters arrive with a 1.
    Decode_UTF8_To_Sjis(out, "abc", 1);
    EXPECT_STREQ(out, "abc");
}

TEST(LocalString, EmptyInputsDifferBetweenSetAndEncode) {
    MyLocalString set;
    set.Set("");
    // Set drops an empty text and leaves null, while EncodeUTF8 stores an empty one. Both report 0
    // bytes, so only Text() tells them apart.
    EXPECT_EQ(set.Text(), nullptr);
    EXPECT_EQ(set.BytesLength(), 0);
    MyLocalString encoded;
    encoded.EncodeUTF8("");
    ASSERT_NE(encoded.Text(), nullptr);
    EXPECT_STREQ(encoded.Text(), "");
    EXPECT_EQ(encoded.BytesLength(), 0);
    MyLocalString shiftJis("k\xC3\xA9", MyLocalString::kShiftJis);
    EXPECT_STREQ(shiftJis.Text(), "k\xC3\xA9");
    EXPECT_EQ(shiftJis.Length(), 2);
    // An encode type the class does not know stores nothing.
    MyLocalString ignored("x", static_cast<MyLocalString::ENCODE_TYPE>(5));
    EXPECT_EQ(ignored.Text(), nullptr);
}

TEST(LocalString, EditsAndSearches) {
    MyLocalString text("h\xC3\xA9llo", MyLocalString::kUtf8);
    MyLocalString copy(text);
    EXPECT_STREQ(copy.Text(), text.Text());
    EXPECT_NE(copy.Text(), text.Text());
    text.ConCat(" w");
    // Source and target are the same object here, so the old text must stay readable until it has
    // been copied twice. 7 characters in 8 bytes become 14 in 16.
    text.ConCat(text);
    EXPECT_STREQ(text.Text(), "h\xC3\xA9llo wh\xC3\xA9llo w");
    EXPECT_EQ(text.BytesLength(), 16);
    EXPECT_EQ(text.Length(), 14);
    EXPECT_EQ(text.IndexOf('l'), 2);
    EXPECT_EQ(text.IndexOf('l', 3), 3);
    // The search starts at the given index but returns one counted from the start of the text.
    EXPECT_EQ(text.IndexOf('l', 4), 9);
    EXPECT_EQ(text.IndexOf('l', 14), -1);
    EXPECT_EQ(text.IndexOf('l', -1), -1);
    EXPECT_EQ(text.PointerAtChar('w'), text.Text() + 7);
    char bytes[4] = {};
    text.CharAt(1, bytes);
    EXPECT_STREQ(bytes, "\xC3\xA9");
    // Index 14 is the end of the text; the buffer must keep the character from the call before.
    text.CharAt(14, bytes);
    EXPECT_STREQ(bytes, "\xC3\xA9");

    MyLocalString* part = text.SubString(1, 3);
    ASSERT_NE(part, nullptr);
    EXPECT_STREQ(part->Text(), "\xC3\xA9ll");
    EXPECT_EQ(part->BytesLength(), 4);
    // The part is an allocated object with a text of its own. Release needs the object to reach
    // that text, so it comes before _FREE.
    part->Release();
    _FREE(part);
    EXPECT_EQ(text.SubString(20, -1), nullptr);

    char out[6] = {};
    EXPECT_EQ(text.DecodeUTF8(out, 5), 5);
    EXPECT_EQ(std::string(out, 5), "h\xC3\xA9ll");
    EXPECT_EQ(text.DecodeUTF8(nullptr, 5), 0);
    EXPECT_EQ(Owned(text.DecodeSJis()), text.Text());
}

TEST(LocalString, ToStringCopiesIntoTheScratchList) {
    startMemoryCtrlUse();
    initMemoryList();
    g_MemoryCtrlEnable = true;
    {
        ScopedMemoryList longLived(kMemoryLongLived);
        MyLocalString text("tmp", MyLocalString::kUtf8);
        char* scratch = text.ToString();
        EXPECT_STREQ(scratch, "tmp");
        // ToString must allocate from the scratch list even while another list is selected, and
        // select that one again afterwards.
        EXPECT_EQ(GetMemoryCtrlPoint(scratch)->type, kMemoryScratch);
        EXPECT_EQ(GetMemoryCtrlPoint(const_cast<char*>(text.Text()))->type, kMemoryLongLived);
        EXPECT_EQ(g_MemoryType, kMemoryLongLived);
    }
    // Runs after the block, when text and the list scope are already gone.
    releaseMemoryListALL();
    EXPECT_EQ(getMemoryCount(), 0);
    resetMemoryListType();
    endMemoryCtrlUse();
}

TEST(LocalStringArray, PacksRecordsIntoOneBufferOfTexts) {
    // Each record is a big-endian 16-bit length and then the text. One claims 9 bytes but has 1,
    // and another reads as -1; both must become empty texts.
    const std::vector<uint8_t> ab = {0, 2, 'a', 'b'}, empty = {0, 0}, xyz = {0, 3, 'x', 'y', 'z'}, lying = {0, 9, 'q'},
                               negative = {0xFF, 0xFF, 'n'};
    MyLocalStringArray array;
    array.init();
    array.new_array(6);
    ASSERT_EQ(array.Count(), 6);
    array.set(0, ab);
    array.set(1, empty);
    array.set(2, xyz);
    array.set(3, lying);
    array.set(4, negative);
    // Index 6 is one past the last entry and must be ignored; entry 5 is never set and ends up
    // empty.
    array.set(6, ab);
    array.create();
    const char* const* entries = array.Entries();
    // The texts lie back to back, each with its terminator: "ab" takes bytes 0 to 2, the empty one
    // byte 3, "xyz" bytes 4 to 7. Byte 8 is the empty text of entry 3.
    EXPECT_EQ(std::string(entries[0], 9), std::string("ab\0\0xyz\0", 8) + '\0');
    EXPECT_EQ(entries[1], entries[0] + 3);
    EXPECT_EQ(entries[2], entries[0] + 4);
    for (int i = 3; i < 6; ++i) EXPECT_STREQ(entries[i], "") << i;
    array.free();
    EXPECT_EQ(array.Count(), 0);

    // This variant reads a length of one byte; the second record claims 5 bytes and has 1, so it
    // becomes empty.
    const std::vector<uint8_t> shortRecord = {2, 'h', 'i'}, cut = {5, 'c'};
    array.new_array(2);
    array.set(0, shortRecord);
    array.set(1, cut);
    array.create_sjis_to_utf8_1();
    EXPECT_STREQ(array.Entries()[0], "hi");
    EXPECT_STREQ(array.Entries()[1], "");
    array.free();
}

// The system message tables are reloaded after their list was released whole: the new table must not free the
// blocks of the old one a second time.
TEST(LocalStringArray, ANewTableForgetsOneWhoseListWasReleasedWhole) {
    startMemoryCtrlUse();
    initMemoryList();
    g_MemoryCtrlEnable = true;
    {
        ScopedMemoryList systemText(kMemorySystemText);
        const std::vector<uint8_t> hi = {0, 2, 'h', 'i'};
        MyLocalStringArray array;
        array.init();
        array.new_array(1);
        array.set(0, hi);
        array.create();
        // Frees the table's blocks behind its back: array still holds pointers to them, and the
        // next new_array must overwrite these without following them.
        releaseMemoryList(kMemorySystemText);
        ASSERT_EQ(getMemoryCount(), 0);
        array.new_array(1);
        array.set(0, hi);
        array.create();
        // Three blocks are what one filled table owns.
        EXPECT_EQ(getMemoryCount(), 3);
        EXPECT_STREQ(array.Entries()[0], "hi");
    }
    releaseMemoryListALL();
    resetMemoryListType();
    endMemoryCtrlUse();
}

}  // namespace
