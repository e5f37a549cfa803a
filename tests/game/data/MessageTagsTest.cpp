/*
 * Expands the tags in message text and checks the string helpers around them, which count and
 * split lines, format, search and cut. The fixture gives its game object one named party member,
 * one named item and two user values, so that the tags have something to resolve to. The tests
 * then call the game's functions on literal text and compare what comes back. The last test brings
 * level and job tables of its own and asks what a member still needs to advance.
 */
#include <cstring>
#include <string>

#include "tests/game/data/DataFixture.h"

namespace {

class MessageTagsTest : public DataFixture {
protected:
    MessageTagsTest() {
        std::strcpy(game.state.members[0].name, "Oren");
        for (int id = 0; id < kMemberCount; ++id) game.state.members[id].id = id;
        // Only member 0 shows the name the player gave; the tag of a party position reaches the same member.
        game.state.party[0] = 0;
        for (int position = 1; position < kPartySize; ++position) game.state.party[position] = kNoMember;
        game.master.items[5].name = "Tide Stone";
        // User value 2 serves as an item number: in the nested item tag the inner tag gives 5
        // first, and item 5 then gives "Tide Stone".
        game.SetUserValue(2, 5);
        game.SetUserValue(12, -40);
    }
};

TEST_F(MessageTagsTest, TagsExpandInPlaceAndKeepTheWordsAround) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Hello <cha0>, welcome.", "Hello Oren, welcome."},
        {"<par0> found <ite<usv2>>!", "Oren found Tide Stone!"},
        {"<usv12> gil", "-40 gil"},
        {"a<xyz9>b", "ab"},                  // no tag name: empty
        {"x<ite300>y<cha9>z<par3>", "xyz"},  // numbers outside their tables: empty
        {"cut <usv2", "cut 5"},              // no closing bracket: the tag runs to the end
        {"no tags at all", "no tags at all"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_STREQ(game.StrParseMessageOneLine(c.text), c.expected) << c.text;
}

TEST_F(MessageTagsTest, ATagNameCountsAnywhereInItsContent) {
    EXPECT_EQ(game.StrRegularToType("xxcha1"), static_cast<int>(MessageTag::Member));
    EXPECT_EQ(game.StrRegularToType("usvtmp"), static_cast<int>(MessageTag::TemporaryVariable));  // table order wins
    EXPECT_EQ(game.StrRegularToType("none"), -1);
    EXPECT_EQ(game.StrRegularToIndex("ite42", 3), 42);
    // The nested pair is stepped over: its bracket closes at index 8, the outer one at 9. Without
    // a closing bracket the result is the length of the text.
    EXPECT_EQ(game.StrGetTagEnd("ite<usv2>>tail", 0), 9);
    EXPECT_EQ(game.StrGetTagEnd("open", 0), 4);
}

TEST_F(MessageTagsTest, LinesAreCountedAndExpandedOneByOne) {
    const struct {
        const char* text;
        int start, lines;
    } cases[] = {{"a\nb", 0, 2}, {"a\nb\n", 0, 1}, {"", 0, 1}, {"a\nb\nc", 2, 2}, {"ab", 5, 1}, {"\n\nx", 0, 3}};
    for (const auto& c : cases) EXPECT_EQ(game.StrGetLineCount(c.text, c.start), c.lines) << c.text;

    char* lines[2] = {};
    // The caller supplies the array of line pointers, with room here for the two lines of the
    // text.
    game.StrParseMessage("<cha0>\nbye <usv2>", lines);
    EXPECT_STREQ(lines[0], "Oren");
    EXPECT_STREQ(lines[1], "bye 5");
    // The tab at index 2 comes earlier in the text, but the newline stands first in the list of
    // breaks, so the answer is 4.
    EXPECT_EQ(game.StrGetLineBreak("ab\tc\nd", 0, "\n\t"), 4);  // the first break character that occurs wins
    EXPECT_EQ(game.StrGetLineBreak("abc", 0, "\n"), 3);
}

TEST_F(MessageTagsTest, TheFormatterCutsAt1023Bytes) {
    const std::string long_text(2000, 'q');
    const char* formatted = game._sprintf("%s", long_text.c_str());
    EXPECT_EQ(std::strlen(formatted), 1023u);
    EXPECT_STREQ(game._sprintf("%d-%s", 7, "x"), "7-x");
}

TEST_F(MessageTagsTest, StringOperationsStayInsideTheText) {
    EXPECT_EQ(game.StrIndexOf("banana", "na", 3), 4);
    EXPECT_EQ(game.StrIndexOf("banana", "x"), -1);
    EXPECT_EQ(game.StrIndexOf("banana", 'n', 3), 4);
    EXPECT_EQ(game.StrIndexOf("banana", "a", 9), -1);
    EXPECT_EQ(game.StrIndexOf(nullptr, "a"), -1);
    // The end index is exclusive: 1 to 4 takes the characters 1, 2 and 3. An end past the text,
    // such as 99, stops at the last character.
    EXPECT_STREQ(game.Substring("harbour", 1, 4), "arb");
    EXPECT_STREQ(game.Substring("harbour", 4), "our");
    EXPECT_STREQ(game.Substring("harbour", 5, 99), "ur");
    // An array and not a literal, because the next two calls edit the text in place, the second
    // working on what the first left.
    char text[] = "a,b,,c";
    game.MesCut(text, ',');
    EXPECT_STREQ(text, "abc");
    game.GetTokenChangeString(text, 'b', 'x');
    EXPECT_STREQ(text, "axc");
    EXPECT_TRUE(game.IsMultiBytes("\x88\x9F", 0));
    EXPECT_FALSE(game.IsMultiBytes("\x88\x20", 0));
    EXPECT_EQ(game.GetTokenCount("one\ttwo\nthree", nullptr), 3);
    char** pieces = game.SplitString("one\ttwo", nullptr, 2);
    EXPECT_STREQ(pieces[1], "two");
    EXPECT_STREQ(game.GetTokenRemoveString("one\ttwo", nullptr), "onetwo");
}

TEST_F(MessageTagsTest, TheUserMemberShowsWhatItStillNeeds) {
    EXPECT_STREQ(game.GetUserMemberString(16), "");  // no user member yet
    uint8_t levels[2 + kLevelRows * 8] = {};
    // Rows of 8 bytes follow a 2-byte head, so this is byte 37, the lowest byte of row 4's
    // experience.
    levels[2 + 8 * 4 + 3] = 200;  // level index 4 needs 200 experience
    game.master.levelTable = levels;
    JOB_DATA jobs[2] = {};
    jobs[1].flags = static_cast<int>(JobFlag::GainsAbilityPoints);
    jobs[1].masteryLevel = 2;
    // The member has 20 of these 50 points at job level 1, so 30 are still needed.
    jobs[1].levels[1].points = 50;
    game.master.jobs = jobs;
    game.master.jobCount = 2;
    MEMBER_STATUS& member = game.state.members[1];
    member.level = 3;
    member.experience = 150;
    member.job = 1;
    member.jobLevels[1] = 1;
    member.jobPoints[1] = 20;
    // The game keeps the pointer: the changes made to the member further down show without another
    // call.
    game.SetUserMember(&member);
    EXPECT_STREQ(game.GetUserMemberString(16), "50");
    EXPECT_STREQ(game.GetUserMemberString(35), "30");
    member.jobLevels[1] = 2;  // mastered
    EXPECT_STREQ(game.GetUserMemberString(35), "----");
    member.level = kMaxLevelIndex;
    EXPECT_STREQ(game.GetUserMemberString(16), "");  // system message 119, of a table not loaded
    EXPECT_STREQ(game.GetUserMemberString(3), "");
    // Both tables are local arrays, so the pointers are cleared before the arrays go out of scope.
    game.master.levelTable = nullptr;
    game.master.jobs = nullptr;
}

}  // namespace
