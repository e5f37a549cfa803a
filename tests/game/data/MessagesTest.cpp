/*
 * Loads the game's message files and checks which texts end up in its tables. Two tests lay the
 * bytes out by hand to pin the format; the others build files with the content writers, store them
 * and let the game load them. The language has to be chosen before the load, since a load keeps
 * one language and drops the rest. Help text takes a further step, in which line ranges are turned
 * into headings with pages of lines.
 */
#include "content/MessageWriter.h"
#include "tests/game/data/DataFixture.h"

namespace {

using content::AllLanguages;
using content::Texts;

// Gives each language a text of its own by adding its number, so "zero" reads "zero4" in language
// 4 and a text taken from the wrong language shows up.
Texts ByLanguage(const std::string& stem) {
    Texts texts;
    for (int g = 0; g < kLanguageCount; ++g) texts[static_cast<size_t>(g)] = stem + std::to_string(g);
    return texts;
}

class MessagesTest : public DataFixture {
protected:
    bytearray file_{};
    // Freed here and not at the end of a test, because a failed ASSERT leaves the test body early.
    ~MessagesTest() override { file_.free(); }
};

TEST_F(MessagesTest, KeepsOnlyTheChosenLanguageFromLiteralBytes) {
    // Two rows of two columns in twelve languages; language 1 of row 1 has an empty description.
    Bytes table = Literal({0x00, 0x02});
    for (int row = 0; row < 2; ++row) {
        for (int g = 0; g < 12; ++g) {
            // A string is a 16-bit length, high byte first, then its characters and a terminator
            // that the length leaves out. Row 1 in language 1 gives 0, 2, 'b', '1', 0. The digit
            // wraps after 9, so languages 1 and 11 share a text.
            for (int value : {0x00, 0x02, 'a' + row, '0' + g % 10, 0x00}) table.push_back(static_cast<uint8_t>(value));
            const bool empty = row == 1 && g == 1;
            const Bytes description = empty ? Literal({0x00, 0x00, 0x00}) : Literal({0x00, 0x01, 'd', 0x00});
            table.insert(table.end(), description.begin(), description.end());
        }
    }
    // Section offsets are 32-bit values, low byte first. Three of them fill 12 bytes, which is why
    // the table appended next starts at byte 12.
    Bytes file = Literal({0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0});  // section 1 at byte 12
    file.insert(file.end(), table.begin(), table.end());
    file_ = Copy(file);

    MyLocalStringArray strings{};
    strings.init();
    // The numbers are the table's offset, the language, the columns in a row and the languages in
    // the file.
    ASSERT_TRUE(game.LoadMessageData_UTF8(strings, file_, 12, 1, 2, 12));
    // Two rows of two columns lie row after row, so row 1 starts at entry 2.
    ASSERT_EQ(strings.Count(), 4);
    EXPECT_STREQ(strings.Entries()[0], "a1");
    EXPECT_STREQ(strings.Entries()[1], "d");
    EXPECT_STREQ(strings.Entries()[2], "b1");
    // An empty text is still a string and not a null pointer.
    ASSERT_NE(strings.Entries()[3], nullptr);
    EXPECT_STREQ(strings.Entries()[3], "");

    EXPECT_FALSE(game.LoadMessageData_UTF8(strings, file_, 12, 12, 2, 12));  // no thirteenth language
    // Only the length shrinks. The lost byte belongs to language 11, and language 1 is still
    // whole, yet the table is refused and the entries of the first load are gone.
    file_.length -= 1;                                                       // the last terminator is gone
    EXPECT_FALSE(game.LoadMessageData_UTF8(strings, file_, 12, 1, 2, 12));
    EXPECT_EQ(strings.Count(), 0);
}

TEST_F(MessagesTest, ReadsHelpRangesFromLiteralBytes) {
    // Every section offset 0 (an empty table at the file's start) but section 14's, at byte 56, which points at 84.
    Bytes file(4 * 21, 0);
    file[4 * 14] = 84;
    // A count of 2, then pairs of first and last line as signed 16-bit values, high byte first:
    // 0xFFFF reads as -1.
    const Bytes ranges = Literal({0x00, 0x02, 0x00, 0x05, 0x00, 0x09, 0xFF, 0xFF, 0x00, 0x03});
    file.insert(file.end(), ranges.begin(), ranges.end());
    Store(kSystemMessageFile, file);
    game.LoadMessageData();
    ASSERT_EQ(game.messages.helpRangeCount, 2);
    EXPECT_EQ(std::vector<int>(game.messages.helpRanges, game.messages.helpRanges + 4),
              (std::vector<int>{5, 9, -1, 3}));
    EXPECT_EQ(game.messages.system.Count(), 0);
}

TEST_F(MessagesTest, LoadsTheSystemTablesOfTheCurrentLanguage) {
    content::MessageFileWriter messages;
    messages.Section(MessageSection::System).Add(ByLanguage("zero")).Add(ByLanguage("one <usv3> end"));
    // Row 0 is a filler so that row numbers match item numbers: item 1 has its name in entry 2 and
    // its description in entry 3.
    messages.Section(MessageSection::Items, 2).Add(AllLanguages("nothing"), AllLanguages("-"));
    messages.Section(MessageSection::Items, 2).Add(ByLanguage("Copper Lance"), AllLanguages("Red metal."));
    messages.Section(MessageSection::MapNames).Add(AllLanguages("void")).Add(ByLanguage("Saltmarsh"));
    messages.Section(MessageSection::Help).Add(AllLanguages("How to"));
    messages.HelpRanges(MessageSection::HelpRanges, {{0, 0}});
    Store(kSystemMessageFile, messages.Build());
    game.language = 4;
    game.SetUserValue(3, -12);
    game.LoadMessageData();

    EXPECT_STREQ(game.GetSystemMessage(0), "zero4");
    EXPECT_STREQ(game.GetSystemMessage(1), "one -12 end4");
    // One past the last message and a negative number both give an empty string, so callers get no
    // null pointer for either.
    EXPECT_STREQ(game.GetSystemMessage(2), "");
    EXPECT_STREQ(game.GetSystemMessage(-1), "");
    ASSERT_EQ(game.messages.items.Count(), 4);
    EXPECT_STREQ(game.messages.items.Entries()[2], "Copper Lance4");
    EXPECT_STREQ(game.messages.items.Entries()[3], "Red metal.");
    EXPECT_STREQ(game.GetMapName(1), "Saltmarsh4");
    // Map 0 has the text "void" in the table and still gives an empty name.
    EXPECT_STREQ(game.GetMapName(0), "");
    EXPECT_EQ(game.messages.helpRangeCount, 1);

    // Passes the loaded texts on to the item data, so it has to follow LoadMessageData.
    game.SettingMessageData();
    EXPECT_STREQ(game.GetItemData(1)->name, "Copper Lance4");
    EXPECT_STREQ(game.GetItemData(2)->name, "");  // beyond the table
    EXPECT_EQ(game.GetHelpColumnCount(), 1);
}

TEST_F(MessagesTest, AMissingOrCutSystemFileLeavesEveryTableEmpty) {
    game.LoadMessageData();
    EXPECT_STREQ(game.GetSystemMessage(0), "");
    EXPECT_EQ(game.GetHelpColumnCount(), 0);

    content::MessageFileWriter messages;
    messages.Section(MessageSection::System).Add(AllLanguages("whole"));
    Bytes file = messages.Build();
    // The 21 offsets fill 84 bytes and stay whole; the cut comes 10 bytes into the data behind
    // them.
    file.resize(4 * 21 + 10);  // into the middle of section 1
    Store(kSystemMessageFile, file);
    game.LoadMessageData();
    EXPECT_STREQ(game.GetSystemMessage(0), "");
}

TEST_F(MessagesTest, TheStoryTableHandsBothColumnsToTheField) {
    EXPECT_EQ(game.ReadStoryMessageData(), 0);
    content::MessageTable story(2);
    story.Add(AllLanguages("Mira"), ByLanguage("The tide turns."));
    Store("msg0.dat", story.Build());
    game.language = 2;
    ASSERT_EQ(game.ReadStoryMessageData(), 1);
    EXPECT_STREQ(game.messages.storyFirst[0], "Mira");
    EXPECT_STREQ(game.messages.storySecond[0], "The tide turns.2");

    // The count promises five rows and none follows.
    Store("msg0.dat", Literal({0x00, 0x05}));  // a damaged file keeps the table in use
    EXPECT_EQ(game.ReadStoryMessageData(), 0);
    EXPECT_STREQ(game.messages.storyFirst[0], "Mira");
}

// Help lines 0 .. 49: line n reads "L<n>", except lines 13 and 14, which are empty.
class HelpTest : public DataFixture {
protected:
    void Build(std::vector<std::pair<int, int>> ranges) {
        content::MessageFileWriter messages;
        for (int n = 0; n < 50; ++n) {
            messages.Section(MessageSection::Help).Add(AllLanguages(n == 13 || n == 14 ? "" : "L" + std::to_string(n)));
        }
        messages.HelpRanges(MessageSection::HelpRanges, std::move(ranges));
        Store(kSystemMessageFile, messages.Build());
        // LoadHelp works on the help lines and ranges that LoadMessageData has just read, so the
        // order matters.
        game.LoadMessageData();
        game.LoadHelp();
    }
};

TEST_F(HelpTest, TrailingEmptyLinesAreDroppedAndTheTerminatorCounts) {
    Build({{10, 14}, {0, 39}, {20, 18}, {30, 29}});
    ASSERT_EQ(game.GetHelpColumnCount(), 4);
    EXPECT_STREQ(game.GetHelpMessageColumn(0), "L10");
    EXPECT_EQ(game.GetHelpTotalLineCount(0), 3);
    EXPECT_EQ(game.GetHelpPageCount(0), 1);
    EXPECT_EQ(game.GetHelpLineCount(0, 0), 3);
    EXPECT_STREQ(game.GetHelpMessageLine(0, 0, 0), "L11");
    EXPECT_STREQ(game.GetHelpMessageLine(0, 0, 1), "L12");
    EXPECT_STREQ(game.GetHelpMessageLine(0, 0, 2), "");
    // The terminator at index 2 reads as an empty string; the index after it gives null.
    EXPECT_EQ(game.GetHelpMessageLine(0, 0, 3), nullptr);

    EXPECT_EQ(game.GetHelpTotalLineCount(1), 40);
    EXPECT_EQ(game.GetHelpPageCount(1), 3);
    // A page holds 17 lines, so 40 split into 17, 17 and 6.
    const int lines[] = {17, 17, 6};
    for (int page = 0; page < 3; ++page) EXPECT_EQ(game.GetHelpLineCount(1, page), lines[page]);
    EXPECT_STREQ(game.GetHelpMessageLine(1, 2, 4), "L39");

    EXPECT_EQ(game.GetHelpTotalLineCount(2), -1);  // a range two before its start has no entries
    EXPECT_EQ(game.GetHelpMessageColumn(2), nullptr);
    // Range 30 to 29 has one entry, the terminator, which then stands in the heading's place.
    EXPECT_STREQ(game.GetHelpMessageColumn(3), "");  // only the terminator
    EXPECT_EQ(game.GetHelpMessageColumn(4), nullptr);
    EXPECT_EQ(game.GetHelpMessageLine(-1, 0, 0), nullptr);
}

}  // namespace
