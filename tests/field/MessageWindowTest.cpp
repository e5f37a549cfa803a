/*
 * Opens story messages through the field and plays them step by step, checking the typed text, the
 * window's state, the triggers raised and finally the drawn pixels. Most tests use style 4, which
 * types everything up to the next stop in a single step, so the remaining steps can be counted
 * exactly. Step numbers therefore include the one that typed the text. SetStory has to come before
 * a message is opened, because the message takes its text and speaker from that list.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/GameClass.h"
#include "tests/field/MessageFixture.h"

namespace {

constexpr int kClose = message_flag::kCloseAtEnd;
// The low digit chooses the column (1 left, 2 centre, 4 right) and the high digit the row (1, 2 or
// 4 from the top), as the position test below shows.
constexpr int kLeftTop = 0x11;

class MessageWindowTest : public MessageFixture {
protected:
    // Story message `n` at the bottom, typed in `style`, left and top.
    void Open(int n, int style, int flags = kClose, int displayFrames = 0, int minimumFrames = 0, bool next = false) {
        AsHost([&] {
            field.SetMessage(false, n, 1, displayFrames, style, kLeftTop, flags, false, next, 1, minimumFrames);
        });
    }
    int LinesOf(const std::string& text) {
        int n = 0;
        AsHost([&] {
            // The size is set first so that the count is measured with the font the messages use;
            // another size would wrap elsewhere.
            g.SetFontSize(kMessageFontSize);
            n = game.CalcStrLineCount(font, text.c_str(), kMessageWrapWidth);
        });
        return n;
    }
};

TEST_F(MessageWindowTest, EachStyleTypesItsNumberOfCharactersPerStep) {
    SetStory({{"abcdefgh", ""}});
    const struct {
        int style;
        size_t afterOne, afterFour;
    } cases[] = {{0, 0, 2}, {1, 1, 4}, {2, 2, 8}, {3, 4, 8}, {4, 8, 8}, {7, 2, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        // Opening again starts the same text from nothing, so each style is measured alone. Style
        // 0 needs two steps for a character, style 1 types one per step, and styles 2 and 7 type
        // two. The text has eight characters, so the faster styles stop at 8.
        Open(0, c.style);
        Step();
        EXPECT_EQ(Shown().size(), c.afterOne);
        Steps(3);
        EXPECT_EQ(Shown().size(), c.afterFour);
    }
}

TEST_F(MessageWindowTest, TypingStepsByWholeCharacters) {
    SetStory({{"äöü", ""}});
    Open(0, 1);
    Step();
    // Each of these letters takes two bytes in UTF-8, so stepping by bytes would show half a
    // letter here.
    EXPECT_EQ(Shown(), "ä");
    Step();
    EXPECT_EQ(Shown(), "äö");
}

TEST_F(MessageWindowTest, TagsPauseOrEndThePageWithoutBeingShown) {
    const struct {
        const char* text;
        MessageState state;
        const char* shown;
    } cases[] = {
        {"ab(WAIT)cd", MessageState::PauseTag, "ab"}, {"ab(P)", MessageState::Complete, "ab"},
        {"ab(P)\ncd", MessageState::PageFull, "ab"},  {"ab(PAGE)cd", MessageState::PageFull, "ab"},
        {"a(b", MessageState::Complete, "a(b"},       {"a(X)b", MessageState::Complete, "a(X)b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetStory({{c.text, ""}});
        Open(0, 4);
        // One step reaches the first stop. A (P) with nothing after it completes the message,
        // while one with more text behind it fills the page. An unclosed or unknown tag is plain
        // text and is shown.
        Step();
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(MessageWindowTest, AWaitTagPausesFifteenSteps) {
    SetStory({{"ab(WAIT)cd", ""}});
    Open(0, 4);
    Step();
    // The first step met the tag, so these are pause steps 1 to 14. The 15th only returns to
    // typing, and the text goes on in the step after it.
    Steps(14);
    EXPECT_EQ(State(), MessageState::PauseTag);
    Step();
    EXPECT_EQ(State(), MessageState::Typing);
    Step();
    EXPECT_EQ(Shown(), "abcd");
}

TEST_F(MessageWindowTest, APageTurnEmptiesTheWindowAndSkipsTheLineBreak) {
    SetStory({{"ab(P)\ncd", ""}});
    Open(0, 4);
    ASSERT_TRUE(StepUntil(MessageState::PageFull));
    // A full page needs these waiting steps before it takes the confirm key.
    Steps(10);
    Step(kConfirm);
    EXPECT_EQ(State(), MessageState::Typing);
    // The step that turns the page only empties the window. The next one types "cd" without the
    // line break that followed the tag, so the new page does not begin with an empty line.
    EXPECT_EQ(Shown(), "");
    Step();
    EXPECT_EQ(Shown(), "cd");
}

TEST_F(MessageWindowTest, AFullPageHoldsFourLines) {
    std::string text;
    // 300 characters, more than four lines can hold.
    for (int i = 0; i < 60; ++i) text += "word ";
    SetStory({{text, ""}});
    Open(0, 4);
    Step();
    ASSERT_EQ(State(), MessageState::PageFull);
    EXPECT_EQ(LinesOf(Shown()), kMessageMaxLines);
    const size_t firstPage = Shown().size();
    Steps(10);
    Step(kConfirm);
    Step();
    EXPECT_GT(Shown().size(), 0u);
    // The second page may hold at most what the first left over, so nothing is shown twice.
    EXPECT_LT(Shown().size(), text.size() - firstPage + 1);
}

TEST_F(MessageWindowTest, ConfirmOrATapAdvancesAfterTenSteps) {
    SetStory({{"ab", ""}});
    const struct {
        bool tap;
        int flags;
        MessageState after;
    } cases[] = {{false, kClose, MessageState::FinishedClose},
                 {true, kClose, MessageState::FinishedClose},
                 {false, 0, MessageState::FinishedKept}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tap);
        Open(0, 4, c.flags);
        Step();
        ASSERT_EQ(State(), MessageState::Complete);
        Steps(8);
        Step(kConfirm);  // the ninth step in the state: too early
        EXPECT_EQ(State(), MessageState::Complete);
        if (c.tap) {
            // A tap is two steps: the finger goes down in the tenth and the release in the
            // eleventh is what advances the message.
            Tap(100, 100);
            EXPECT_FALSE(view.touchPanel.release[0]) << "the advance takes the release";
        } else {
            Step(kConfirm);
        }
        EXPECT_EQ(State(), c.after);
        EXPECT_TRUE(game.KeyState(0x800000)) << "an advance marks the key state";
    }
}

TEST_F(MessageWindowTest, ClosingRaisesMessageEndAndAKeptWindowRaisesItEveryStep) {
    SetStory({{"ab", ""}});
    Open(0, 4, kClose | message_flag::kChoiceFollows);
    // The finishing state is set directly, so the single step below does just the closing, without
    // typing or waiting.
    field.SetMessageNextMode(static_cast<int>(MessageState::FinishedClose));
    Step();
    EXPECT_EQ(State(), MessageState::Closed);
    EXPECT_EQ(Triggers(kTriggerMessageEnd), 1);
    // Closing also takes back the flag that announced a choice.
    EXPECT_FALSE(field.IsMessageFlags(message_flag::kChoiceFollows));

    Open(0, 4, 0);
    field.SetMessageNextMode(static_cast<int>(MessageState::FinishedKept));
    for (int i = 0; i < 3; ++i) {
        Step();
        // Step empties the queue first, so a count of 1 each time means the trigger was raised
        // anew in that step.
        EXPECT_EQ(Triggers(kTriggerMessageEnd), 1);
    }
    EXPECT_FALSE(field.IsMessageActive());
    // MoveMessage is called directly here, so the queue must be emptied by hand or the last step's
    // trigger would be counted.
    field.triggers.count = 0;
    AsHost([&] { field.MoveMessage(true); });
    EXPECT_EQ(Triggers(kTriggerMessageEnd), 0) << "not while the sound pause runs it";
}

TEST_F(MessageWindowTest, DisplayFramesFinishTheMessageByItself) {
    SetStory({{"ab", ""}});
    // Typed in step 1; 11 steps in the state are needed and the countdown must have run out.
    const struct { int displayFrames, finishingStep; } cases[] = {{30, 30}, {5, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayFrames);
        Open(0, 4, kClose, c.displayFrames);
        // Stopping one step short pins the exact step. With 30 frames the countdown decides and
        // ends in step 30; with 5 it has long run out, and the 11 steps after typing decide: 1 +
        // 11 = 12.
        Steps(c.finishingStep - 1);
        EXPECT_EQ(State(), MessageState::Complete);
        Step();
        EXPECT_EQ(State(), MessageState::FinishedClose);
    }
}

TEST_F(MessageWindowTest, MinimumFramesHoldBackTheAdvance) {
    SetStory({{"ab", ""}});
    Open(0, 4, kClose, 0, 40);
    // The ten-step wait is long over by now, so only the minimum of 40 can refuse the key in step
    // 40. The same key works in step 41.
    Steps(39);
    Step(kConfirm);
    EXPECT_EQ(State(), MessageState::Complete);
    Step(kConfirm);
    EXPECT_EQ(State(), MessageState::FinishedClose);
}

TEST_F(MessageWindowTest, AContinuedTextKeepsWhatWasShownAndItsLines) {
    SetStory({{"Hello", ""}, {" world", ""}});
    // Opened without the close flag, so the window keeps its text for the next message to
    // continue.
    Open(0, 4, 0);
    Step();
    ASSERT_EQ(Shown(), "Hello");
    const int before = Window().lineCount;
    Open(1, 4, 0, 0, 0, true);
    EXPECT_STREQ(Window().fullText, "Hello world");
    EXPECT_EQ(Shown(), "Hello");
    // The count grows by one although neither text contains a line break.
    EXPECT_EQ(Window().lineCount, before + 1);
    Step();
    EXPECT_EQ(Shown(), "Hello world");
}

TEST_F(MessageWindowTest, LinesAreTheFieldsOwnCopies) {
    SetStory({{"Copy me", ""}});
    Open(0, 4);
    Step();  // list 0 is released after the update
    ASSERT_EQ(Window().lineCount, 1);
    // The step has already released the scratch list, so a line still pointing into it would no
    // longer be readable.
    EXPECT_STREQ(Window().lines[0].text, "Copy me");
}

TEST_F(MessageWindowTest, TheSpeakerHeadsTheTextAndPicksTheFace) {
    SetStory({{"Hi", "Mira"}, {"Hey", ""}});
    SetCharacterNames({"Tor", "Mira"});
    const struct { int message, selector, face; } cases[] = {{0, 0, 1}, {0, 1, -1}, {0, 5, 3}, {1, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        // Selector 0 looks the speaker up in the name list: "Mira" is entry 1, and a line without
        // a speaker gives -1. Selector 1 means no face, and from 2 on the face is the selector
        // less 2, so 5 gives 3.
        AsHost([&] { field.SetMessage(false, c.message, 1, 0, 4, kLeftTop, kClose, false, false, c.selector, 0); });
        EXPECT_EQ(Window().face, c.face);
    }
    AsHost([&] { field.SetMessage(false, 0, 1, 0, 4, kLeftTop, kClose, false, false, 1, 0); });
    // The speaker's name still heads the text when the selector asks for no face.
    EXPECT_STREQ(Window().fullText, "Mira\nHi");
    EXPECT_STREQ(field.GetMessageData(false, 7), "") << "outside the table";
}

// The message command that takes its number from temporary variable 30 shows that story line, picks the face by
// its speaker whatever the line's last bytes say, and waits for it.
TEST_F(MessageWindowTest, TheMessageFromAVariableShowsTheLineItNames) {
    SetStory({{"One", ""}, {"Two", "Mira"}});
    SetCharacterNames({"Tor", "Mira"});
    // The value 1 picks the second story line, not the number 0 in the command's own bytes.
    field.SetVariable(kVariableTemporary, 30, 1);
    // number 0 (not used), default style, no display frames, story table and wait, position 0; then a face selector
    // 5 and minimum frames 9 that the command does not read.
    const std::vector<uint8_t> bytes{254, 0x00, 0x00, 0, 0x00, 0x00, 0x50, 0, 5, 0x00, 0x09};
    Registry registry{};
    registry.jumpKind = static_cast<int32_t>(JumpKind::Next);
    AsHost([&] { field.MoveScript(ScriptLine(bytes.data(), static_cast<int>(bytes.size())), registry); });
    EXPECT_STREQ(Window().fullText, "Mira\nTwo");
    // Selector 5 would have given face 3; 1 is the place of "Mira" in the name list.
    EXPECT_EQ(Window().face, 1);
    EXPECT_EQ(Window().minimumFrames, 0);
    EXPECT_EQ(registry.waitType, kWaitMessage);
}

TEST_F(MessageWindowTest, TextStandsWhereItsPositionPutsIt) {
    SetStory({{"HH", ""}});
    // Columns: left from 172, centred on 328, right-aligned at 600 (on the screen). Rows: 20, 60 and 100 below
    // the window's top at 256.
    const struct {
        int bits;
        int left, right;  // where the ink may begin and end
        int top, bottom;
    } cases[] = {
        {0x11, 172, 200, 276, 300}, {0x12, 312, 344, 276, 300}, {0x14, 570, 600, 276, 300},
        {0x21, 172, 200, 300, 330}, {0x41, 172, 200, 330, 356},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        // Selector 1 keeps the face away, so the ink measured below is the text alone.
        AsHost([&] { field.SetMessage(false, 0, 1, 0, 4, c.bits, kClose, false, false, 1, 0); });
        Step();
        Draw();
        const Ink ink = InkIn(0, 256, 640, 120);
        // Without ink the box is left and top 65536, right and bottom -1, and all four limits
        // below would hold. This check keeps an empty picture from passing.
        ASSERT_GE(ink.right, 0);
        EXPECT_GE(ink.left, c.left);
        EXPECT_LE(ink.right, c.right);
        EXPECT_GE(ink.top, c.top);
        EXPECT_LE(ink.bottom, c.bottom);
    }
}

TEST_F(MessageWindowTest, TheWindowStandsAtTheBottomOrTheTop) {
    SetStory({{"HH", ""}});
    for (const auto& [placement, top] : {std::pair{1, 256}, std::pair{0, 8}}) {
        AsHost([&] { field.SetMessage(false, 0, placement, 0, 4, kLeftTop, kClose, false, false, 1, 0); });
        Step();
        Draw();
        EXPECT_EQ(field.GetMessageWindowStartY(), top);
        const Ink ink = InkIn(0, 0, 640, 384);
        // The text is in the first row, 20 below the window's top: ink may lie from 276 to 300 in
        // the bottom window and from 28 to 52 in the top one.
        EXPECT_GE(ink.top, top + 20);
        EXPECT_LE(ink.bottom, top + 44);
    }
}

TEST_F(MessageWindowTest, TheFaceStandsOnTheWindowOrAtTheTopOfTheScreen) {
    SetStory({{"HH", ""}});
    // A face of 100 x 150: on the bottom window it stands on y 376; on the top window it would leave the screen.
    for (const auto& [placement, top] : {std::pair{1, 226}, std::pair{0, 0}}) {
        SCOPED_TRACE(placement);
        // Selector 2 is the first that names a face directly, which gives face 0 without any
        // speaker.
        AsHost([&] { field.SetMessage(false, 0, placement, 0, 4, kLeftTop, kClose, false, false, 2, 0); });
        ASSERT_EQ(Window().face, 0);
        MakeSolidTexture(169, 100, 150, 0xFF0000FF);
        Step();
        Draw();
        // The picture is solid red, so single pixels just inside and just outside its edges are
        // enough to place it. On the bottom window its top is 376 - 150 = 226.
        ExpectRgb(10, top + 1, 0xFF0000);
        ExpectRgb(105, top + 148, 0xFF0000);
        ExpectRgb(10, top + 151, 0x000000);
        // Tested only as not red, since the window itself may be drawn at this spot. Red at 10 and
        // 105 but not at 110 puts the left edge between 6 and 10.
        EXPECT_NE(Rgb(110, top + 75), 0xFF0000u) << "the face is 100 wide";
        // A face at the very top of the screen has no row above it to look at.
        if (top > 0) ExpectRgb(10, top - 2, 0x000000);
    }
}

}  // namespace
