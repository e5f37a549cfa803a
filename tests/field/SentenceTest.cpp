/*
 * Opens SENTENCE blocks from encoded script lines and follows them through appearing, holding and
 * disappearing, then does the same for ending messages shown as pages or as a climbing roll. The
 * timing is checked through block states and triggers after a number of steps, the look through
 * the bounds of bright pixels after Draw. Texts are named by their index in the story given to
 * SetStory, so that list and the numbers in the tests must change together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "menu/MenuSystem.h"
#include "tests/field/MessageFixture.h"

namespace {

// The defaults describe text 0 in white, shown at once without a fade and held until a key or a
// tap, in a rectangle of 300 by 100 at (100, 100).
struct SentenceLayout {
    int message = 0;
    int duration = 0;
    int hold = 0;
    int mode = 0;
    int alignment = 0;
    int spacing = 0;
    int x = 100, y = 100, width = 300, height = 100;
    int wait = 0;
    uint32_t colourA = 0xFFFFFF, colourB = 0x000000;
};

// The bytes of a SENTENCE line.
std::vector<uint8_t> SentenceLine(const SentenceLayout& s) {
    // High byte first, so 300 becomes 1, 44.
    const auto word = [](std::vector<uint8_t>& out, int v) {
        out.push_back(static_cast<uint8_t>(v >> 8));
        out.push_back(static_cast<uint8_t>(v));
    };
    // Braces make one byte of value 1; parentheses would make one byte of value 0.
    std::vector<uint8_t> line{1};
    word(line, s.message);
    word(line, s.duration);
    word(line, s.hold);
    line.push_back(static_cast<uint8_t>(s.mode));
    line.push_back(static_cast<uint8_t>(s.alignment));
    line.push_back(static_cast<uint8_t>(s.spacing));
    for (int v : {s.x, s.y, s.width, s.height}) word(line, v);
    line.push_back(static_cast<uint8_t>(s.wait));
    for (uint32_t c : {s.colourA, s.colourB}) {
        // A colour takes three bytes, from bits 16 to 23 down to bits 0 to 7; anything above bit
        // 23 is dropped.
        for (int shift : {16, 8, 0}) line.push_back(static_cast<uint8_t>(c >> shift));
    }
    return line;
}

class SentenceTest : public MessageFixture {
protected:
    void SetUp() override {
        MessageFixture::SetUp();
        // Text 0 is the plain sample and text 1 the empty one. Texts 2 to 5 serve the ending
        // tests, with the page marks "(P)" on 3 and 4.
        SetStory({{"HH", ""}, {"", ""}, {"One", ""}, {"Two(P)", ""}, {"Three(P)", ""}, {"Four", ""}});
    }
    // Runs inside AsHost because opening a text measures it with the host's font. The result is
    // false when the block is refused.
    bool Open(const SentenceLayout& layout) {
        const std::vector<uint8_t> bytes = SentenceLine(layout);
        bool opened = false;
        AsHost([&] { opened = field.ScriptSentence(ScriptLine(bytes.data(), static_cast<int>(bytes.size()))); });
        return opened;
    }
    const SentenceBlock& Block(int i = 0) const { return field.messages.sentences.blocks[i]; }
    SentenceState StateOf(int i = 0) const { return static_cast<SentenceState>(Block(i).state); }
};

// Steps 1 to 10 fade in, the hold of 20 lasts until step 30, and the fade out takes 10 more, so
// the block ends at step 40.
TEST_F(SentenceTest, ABlockAppearsHoldsFadesAndEndsWithSentenceEnd) {
    SentenceLayout layout;
    layout.duration = 10;
    layout.hold = 20;
    layout.wait = 1;
    ASSERT_TRUE(Open(layout));
    EXPECT_EQ(Block().flags, sentence_flag::kWaited | sentence_flag::kFadeOut);
    EXPECT_TRUE(field.IsSentenceActive());
    const struct {
        int step;
        SentenceState state;
    } timeline[] = {{9, SentenceState::Appearing},
                    {10, SentenceState::Shown},
                    {29, SentenceState::Shown},
                    {30, SentenceState::Disappearing},
                    {39, SentenceState::Disappearing}};
    int done = 0;
    for (const auto& t : timeline) {
        // The table holds absolute steps, so only the difference is run: 9, 1, 19, 1 and 9, which
        // makes 39.
        Steps(t.step - done);
        done = t.step;
        EXPECT_EQ(StateOf(), t.state) << "step " << t.step;
    }
    EXPECT_EQ(Triggers(kTriggerSentenceEnd), 0);
    Step();
    EXPECT_FALSE(field.IsSentenceActive());
    EXPECT_EQ(Triggers(kTriggerSentenceEnd), 1);
}

// A hold of 0 means no time limit, so 100 steps change nothing. With no fade out, one key or tap
// ends the block in the same step, and the second round finds its text in block 0 again.
TEST_F(SentenceTest, NoHoldFramesWaitForAKeyOrATap) {
    for (const bool tap : {false, true}) {
        SCOPED_TRACE(tap);
        ASSERT_TRUE(Open(SentenceLayout{}));  // duration 0: shown at once, no fade
        Steps(100);
        EXPECT_EQ(StateOf(), SentenceState::Shown);
        if (tap) {
            Tap(10, 10);
        } else {
            Step(0x20);
        }
        EXPECT_FALSE(field.IsSentenceActive());
        EXPECT_EQ(Triggers(kTriggerSentenceEnd), 1);
    }
}

TEST_F(SentenceTest, ASeventeenthBlockIsIgnored) {
    // Nothing steps between these calls, so no block ends and frees its place.
    for (int i = 0; i < kSentenceBlocks; ++i) EXPECT_TRUE(Open(SentenceLayout{}));
    EXPECT_FALSE(Open(SentenceLayout{}));
}

// A line fade shares the duration among the lines. Without lines the divisor is raised from 0 to
// 1, which leaves 12 / 1 = 12 frames, and drawing in mid-fade has to cope with no lines too.
TEST_F(SentenceTest, ALineFadeOfAnEmptyTextDividesByOne) {
    SentenceLayout layout;
    layout.message = 1;
    layout.mode = 2;
    layout.duration = 12;
    ASSERT_TRUE(Open(layout));
    EXPECT_EQ(Block().lineCount, 0);
    EXPECT_EQ(Block().fadeFrames, 12);
    Steps(3);
    Draw();
}

TEST_F(SentenceTest, LinesAlignInsideTheirRectangle) {
    // The rectangle runs from x 100 to 400: alignment 1 keeps to the left edge, 0 centres on 250
    // and 2 keeps to the right edge.
    const struct {
        int alignment;
        int left, right;
    } cases[] = {{1, 100, 130}, {0, 236, 264}, {2, 370, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        // Drops the block of the previous case, which would otherwise still be drawn and widen the
        // ink bounds.
        field.InitSentenceInfo();
        SentenceLayout layout;
        layout.alignment = c.alignment;
        ASSERT_TRUE(Open(layout));
        Draw();
        const Ink ink = InkIn(0, 0, 640, 384);
        // A negative right edge means that no ink was found, and the bounds would say nothing.
        ASSERT_GE(ink.right, 0);
        EXPECT_GE(ink.left, c.left);
        EXPECT_LE(ink.right, c.right);
        EXPECT_GE(ink.top, 100);
        EXPECT_LE(ink.bottom, 124);
    }
}

TEST_F(SentenceTest, AColourFadeStartsFromColourB) {
    SentenceLayout layout;
    layout.duration = 10;
    layout.hold = 10;
    layout.colourB = 0x000000;
    ASSERT_TRUE(Open(layout));
    Draw();
    EXPECT_LT(InkIn(0, 0, 640, 384).right, 0) << "nothing bright at the start";
    Steps(10);
    Draw();
    EXPECT_GE(InkIn(0, 0, 640, 384).right, 0);
}

// Texts 2 to 5 hold two page marks, so there are two pages of 100 / 2 = 50 frames: texts 2 and 3,
// then text 4. Text 5 follows the last mark and belongs to no page.
TEST_F(SentenceTest, EndingPagesRunFromPageMarkToPageMark) {
    field.SetEndingMessage(2, 5, 100, false);
    const EndingMessage& e = field.messages.ending;
    EXPECT_EQ(e.pageCount, 2);
    EXPECT_EQ(e.framesPerPage, 50);
    EXPECT_EQ(e.pageFirst, 2);
    EXPECT_EQ(e.pageLast, 3);
    Draw();
    // Two lines of 28 centred on 192 and on x 320; "(P)" is not drawn.
    const Ink ink = InkIn(0, 0, 640, 384);
    ASSERT_GE(ink.right, 0);
    EXPECT_NEAR((ink.top + ink.bottom) / 2, 192, 8);
    EXPECT_NEAR((ink.left + ink.right) / 2, 320, 6);
    EXPECT_LT(ink.right - ink.left, 60);
    Steps(50);
    EXPECT_EQ(e.pageFirst, 4);
    EXPECT_EQ(e.pageLast, 4);
    Steps(25);
    EXPECT_EQ(e.pageFirst, 4) << "the page holds its frames";
    Steps(25);
    Draw();
    EXPECT_LT(InkIn(0, 0, 640, 384).right, 0) << "not drawn once the frames ran out";
}

// Text 0 has no page mark, so the page count would divide by 0, and a length of 0 frames would do
// the same in the roll.
TEST_F(SentenceTest, EndingDivisorsAreAtLeastOne) {
    field.SetEndingMessage(0, 0, 0, false);  // no page mark and no frames
    EXPECT_EQ(field.messages.ending.framesPerPage, 1);
    EXPECT_EQ(field.messages.ending.totalFrames, 1);
    Step();
    field.SetEndingMessage(2, 5, 0, true);
    // A roll puts an empty line after each text, so four texts make 8 lines.
    EXPECT_EQ(field.messages.ending.lineCount, 8);
    Draw();
    Step();
    Draw();
}

TEST_F(SentenceTest, AnEndingRollClimbsFromTheBottom) {
    field.SetEndingMessage(2, 3, 60, true);  // 4 lines: travel 4 x 28 + 428 = 540 over 60 frames
    Steps(10);                               // roll top at 384 - 90 = 294
    Draw();
    const Ink ink = InkIn(0, 0, 640, 384);
    ASSERT_GE(ink.right, 0);
    EXPECT_GE(ink.top, 294);
    EXPECT_LE(ink.top, 310);
}

TEST_F(SentenceTest, AnEndingRollSplitsAStoryLineAtItsLineBreaks) {
    SetStory({{"Up\nDown", ""}, {"Far", ""}});
    AsHost([&] { field.SetEndingMessage(0, 1, 60, true); });
    const EndingMessage& e = field.messages.ending;
    // The line break splits the first text in two, and an empty line follows each text: 2 + 1 + 1
    // + 1 = 5.
    ASSERT_EQ(e.lineCount, 5);
    const char* expected[] = {"Up", "Down", "", "Far", ""};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(e.lines[i].text, expected[i]) << i;
}

TEST_F(SentenceTest, TheNameEntryGetsTheMemberAndTheDefaultName) {
    SetStory({{"", ""}, {"Prompt", ""}, {"Aldo", ""}});
    // 1 and 2 are story indexes, the prompt and the default name; 3 is the member.
    field.SetMenuNameInput(false, 1, 2, 3);
    EXPECT_EQ(menu::MenuSystem::instance_.nameEntryMember_, 3);
    EXPECT_STREQ(menu::MenuSystem::getDefaultCharaName(), "Aldo");
}

}  // namespace
