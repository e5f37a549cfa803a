/*
 * Checks the list of answers that opens with a field message: how it is built and placed, how keys
 * or a tap pick from it, and how it is replaced, released or opened by a script line. Most tests
 * set the message first, then its diverge settings, then call StartMessageSelect, all inside
 * AsHost. Input then goes in through Step and Tap, and the outcome is read from
 * field.messages.choices, the result code and the triggers. An answer is taken only after the
 * message has reached FinishedKept, so a test that picks one waits for that state first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/field/MessageFixture.h"
#include "ui/JobsMenuListControl.h"

namespace {

class ChoiceListTest : public MessageFixture {
protected:
    void SetUp() override {
        MessageFixture::SetUp();
        // Index 0 is left empty so that Yes and No stand at 1 and 2, the numbers the yes/no test
        // passes as its answer texts.
        SetSystemTexts({"", "Yes", "No"});
        SetStory({{"Go on?", ""}, {"Red", ""}, {"Green", ""}, {"Blue", ""}, {"Cyan", ""}, {"Gold", ""}, {"Grey", ""}});
    }
    // A kept-open message followed by a list of `rows` story answers 1 .. rows, answer k continuing at line 10 k.
    void OpenList(int rows, int placement) {
        AsHost([&] {
            field.SetMessage(false, 0, placement, 0, 4, 0x11, 0, false, false, 1, 0);
            field.SetMessageDiverge(placement);
            field.SetDivergeInfo(1, 0, rows, 0);
            for (int k = 0; k < rows; ++k) field.SetDivergeParam(k, k + 1, 10 * k);
            field.StartMessageSelect();
        });
    }
    // Dereferences without a check, so a test that may have no list compares the pointer with
    // nullptr first.
    JobsMenuListControl& List() { return *field.messages.choices.list; }
    // Steps until the message has handed over to the choice list.
    void WaitForChoice() { ASSERT_TRUE(StepUntil(MessageState::FinishedKept)); }
    void TapRow(int row) {
        const JobsMenuListControl& list = List();
        // Aims at the middle of a row 48 pixels high: row 2 of a list at y 128 is tapped at 128 +
        // 96 + 24 = 248.
        Tap(list.position.x + list.size.x / 2, list.position.y + 48.0f * static_cast<float>(row) + 24.0f);
    }
};

TEST_F(ChoiceListTest, YesNoShowsSystemTextsOneAndTwoAndAnswersByKey) {
    AsHost([&] {
        field.SetMessageYesNo(false, 0, 1);
        field.SetDivergeInfo(0, 0, 2, 0);
        field.SetDivergeParam(0, 1, 11);
        field.SetDivergeParam(1, 2, 20);
        field.StartMessageSelect();
    });
    ASSERT_NE(field.messages.choices.list, nullptr);
    ASSERT_EQ(List().itemCount, 2);
    EXPECT_STREQ(List().items[0].message, "Yes");
    EXPECT_STREQ(List().items[1].message, "No");
    // Two rows of 48 and 4 spare, standing on the bottom window; the right edge at 600.
    EXPECT_EQ(List().size.y, 100.0f);
    EXPECT_EQ(List().position.y, 156.0f);
    EXPECT_EQ(List().position.x + List().size.x, 600.0f);

    WaitForChoice();
    Draw();
    const Ink ink = InkIn(static_cast<int>(List().position.x), 156, static_cast<int>(List().size.x), 100);
    ASSERT_GE(ink.right, 0);
    EXPECT_GE(ink.left, static_cast<int>(List().position.x) + 30) << "texts start 32 in";
    EXPECT_LE(ink.left, static_cast<int>(List().position.x) + 36);

    Step(kDown);
    Step();
    Step(kWidgetConfirm);
    Step();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(field.messages.choices.chosen, 1);
    EXPECT_EQ(Triggers(kTriggerSelectEnd), 1);
    EXPECT_EQ(TriggerParam(kTriggerSelectEnd), 1);
    Step();
    EXPECT_EQ(State(), MessageState::Closed);
    EXPECT_EQ(Triggers(kTriggerMessageEnd), 1);
}

TEST_F(ChoiceListTest, ATapAnswersEvenWithOneRow) {
    // Heights are 48 a row plus 4: 52, 148 and 260. With placement 1 the single row ends at 204 +
    // 52 = 256, as the two rows at 156 do.
    const struct {
        int rows, placement, row;
        float y, height;
    } cases[] = {{1, 1, 0, 204.0f, 52.0f}, {3, 0, 2, 128.0f, 148.0f}, {6, 2, 1, 0.0f, 260.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        OpenList(c.rows, c.placement);
        EXPECT_EQ(List().position.y, c.y);
        EXPECT_EQ(List().size.y, c.height);
        WaitForChoice();
        TapRow(c.row);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(field.messages.choices.chosen, c.row);
        EXPECT_EQ(Triggers(kTriggerSelectEnd), 1);
        EXPECT_EQ(TriggerParam(kTriggerSelectEnd), c.row);
    }
}

TEST_F(ChoiceListTest, NothingIsChosenBeforeTheMessageHandsOver) {
    AsHost([&] {
        field.SetMessage(false, 0, 1, 0, 0, 0x11, 0, false, false, 1, 0);  // style 0: slow typing
        field.SetMessageDiverge(1);
        field.SetDivergeInfo(1, 0, 2, 0);
        field.StartMessageSelect();
    });
    // One step leaves the slow typing unfinished, so the list is there but the tap must leave
    // result at 1.
    Step();
    TapRow(0);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Triggers(kTriggerSelectEnd), 0);
}

TEST_F(ChoiceListTest, AFreshListReplacesTheOldOneOnce) {
    OpenList(2, 1);
    OpenList(3, 1);
    int items = 0;
    // A node left over from the first list would make this count 2.
    for (MenuItemNode* node = second->items.list.head; node != nullptr; node = node->next) ++items;
    EXPECT_EQ(items, 1);
    EXPECT_EQ(List().itemCount, 3);
    field.ReleaseMessageSelect();
    EXPECT_EQ(field.messages.choices.list, nullptr);
    EXPECT_EQ(second->items.list.head, nullptr);
    field.ReleaseMessageSelect();  // twice is harmless; the container deletes nothing twice at the end
}

TEST_F(ChoiceListTest, WithoutAFollowingChoiceNoListIsMade) {
    // SetMessageDiverge is left out here; the two answers of SetDivergeInfo alone must not produce
    // a list.
    AsHost([&] {
        field.SetMessage(false, 0, 1, 0, 4, 0x11, 0, false, false, 1, 0);
        field.SetDivergeInfo(1, 0, 2, 0);
        field.StartMessageSelect();
    });
    EXPECT_EQ(field.messages.choices.list, nullptr);
}

TEST_F(ChoiceListTest, TheDivergeCommandOpensTheListAndWaitsInMainSelect) {
    AsHost([&] { field.SetMessage(false, 0, 1, 0, 4, 0x11, 0, false, false, 1, 0); });
    // DIVERGE: options 1 (bottom), two answers: message 2 to line 30, message 3 to line 40.
    const std::vector<uint8_t> bytes{60, 1, 2, 0, 2, 0, 30, 0, 3, 0, 40};
    Registry registry{};
    // The cancel entry comes after the two answers, at index 2, and its line is worked out from
    // this one: 7 + 1 = 8.
    registry.line = 7;
    registry.jumpKind = static_cast<int32_t>(JumpKind::Next);
    AsHost([&] { field.MoveScript(ScriptLine(bytes.data(), static_cast<int>(bytes.size())), registry); });
    EXPECT_EQ(registry.waitType, kWaitSelect);
    EXPECT_EQ(registry.modeChange, static_cast<int32_t>(FieldMode::MainSelect));
    ASSERT_NE(field.messages.choices.list, nullptr);
    EXPECT_STREQ(List().items[1].message, "Blue");
    EXPECT_EQ(field.messages.choices.entries[2].line, 8) << "the cancel entry goes on at the next line";
    WaitForChoice();
    TapRow(1);
    EXPECT_EQ(TriggerParam(kTriggerSelectEnd), 1);
    EXPECT_EQ(field.messages.choices.entries[1].line, 40);
}

}  // namespace
