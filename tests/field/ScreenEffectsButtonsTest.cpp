/*
 * Checks the buttons that scripts put on the screen. Each one lives twice, in a slot of
 * field.screen.buttons and as an item of the system widget, whose ID carries kScriptButtonIdBit.
 * The tests follow both sides through adding, replacing, tapping, expiry and removal, and finally
 * through the script commands themselves.
 */
#include "tests/field/CommandFixture.h"
#include "ui/JobsMenuButton.h"
#include "ui/MenuWidget.h"

namespace {

class ScreenEffectsButtonsTest : public CommandFixture {
protected:
    ScreenEffectsButtonsTest() {
        field.controls.system = new MenuWidget();
        field.controls.system->Initialize();
        field.InitScriptButton();
    }
    // The script buttons are released while the widget that holds their items still exists; only
    // then is the widget finalized and deleted.
    ~ScreenEffectsButtonsTest() override {
        field.ReleaseScriptButton();
        field.controls.system->Finalize();
        delete field.controls.system;
        field.controls.system = nullptr;
    }
    void Add(int id, int kind = 0, bool confirm = false) {
        field.AddScriptButton(id, kind, "Go", 10 * id, 20, 60, 30, confirm, false);
    }
    int Held() const {
        int n = 0;
        for (const ScriptButtonSlot& slot : field.screen.buttons) n += slot.button != nullptr ? 1 : 0;
        return n;
    }
};

TEST_F(ScreenEffectsButtonsTest, EightSlotsReplaceByIdAndReportTaps) {
    // Nine IDs meet eight slots, so the ninth is dropped and never reaches the widget.
    for (int id = 1; id <= 9; ++id) Add(id);
    EXPECT_EQ(Held(), kScriptButtonSlots);
    EXPECT_EQ(field.controls.system->GetItem(9 | kScriptButtonIdBit), nullptr);
    // ID 3 is already held, so its button is replaced in the same slot, index 2, and the count
    // stays at eight.
    field.AddScriptButton(3, 0, "Run", 200, 100, 80, 40, true, false);
    EXPECT_EQ(Held(), kScriptButtonSlots);
    const JobsMenuButton* three = field.screen.buttons[2].button;
    EXPECT_EQ(three->position.x, 200.0f);
    EXPECT_EQ(three->size.x, 80.0f);
    EXPECT_EQ(three->buttonType, JobsMenuButton::kTypeButton);
    EXPECT_TRUE(field.IsScriptButtonSelectPushEnable());

    EXPECT_EQ(field.GetPushScriptButtonID(), -1);
    field.controls.system->SetResultParam(kResultFired, 3 | kScriptButtonIdBit, 0);
    EXPECT_EQ(field.GetPushScriptButtonID(), 3);
    // Without the ID bit, a fired result belongs to some other item of the widget and is not
    // reported as button 3.
    field.controls.system->SetResultParam(kResultFired, 3, 0);
    EXPECT_EQ(field.GetPushScriptButtonID(), -1);

    field.RemoveScriptButton(3);
    EXPECT_EQ(Held(), kScriptButtonSlots - 1);
    EXPECT_EQ(field.controls.system->GetItem(3 | kScriptButtonIdBit), nullptr);
    EXPECT_FALSE(field.IsScriptButtonSelectPushEnable());
    Add(9);
    EXPECT_NE(field.controls.system->GetItem(9 | kScriptButtonIdBit), nullptr);
}

TEST_F(ScreenEffectsButtonsTest, PadKeyButtonsTakeAKeyEntryUntilRemoved) {
    Add(4, 1);
    const auto hasKey = [&] {
        for (const PADDIRECT_ENTRY& e : field.controls.system->padDirect.entries) {
            if (e.key == 0x4000 && e.id == (4 | kScriptButtonIdBit)) return true;
        }
        return false;
    };
    EXPECT_TRUE(hasKey());
    field.RemoveScriptButton(4);
    EXPECT_FALSE(hasKey());
}

// Button 2 is set again after each sync and so stays alive. Button 1 is set once, outlives six
// syncs and goes on the seventh, which leaves slot 0 free with ID -1.
TEST_F(ScreenEffectsButtonsTest, ButtonsNotSetAgainVanishAfterSixFrames) {
    Add(1);
    Add(2);
    for (int frame = 0; frame < 6; ++frame) {
        field.SyncScriptButton();
        Add(2);
    }
    EXPECT_EQ(Held(), 2);
    field.SyncScriptButton();
    EXPECT_EQ(Held(), 1);
    EXPECT_EQ(field.screen.buttons[1].id, 2);
    EXPECT_EQ(field.screen.buttons[0].id, -1);
}

// The button commands run from their lines: SET places story line 1 as a confirming button of ID 5, ERACE takes it
// away again.
TEST_F(ScreenEffectsButtonsTest, TheButtonCommandsSetAndEraseAButton) {
    const char* story[] = {"Stay", "Open"};
    field.messages.story = story;
    field.messages.storyCount = 2;
    Run({160, 5, 0, 0, 0x00, 0x01, 0x00, 0x64, 0x00, 0x32, 0x00, 0x46, 0x00, 0x1E, 1, 0});
    ASSERT_EQ(Held(), 1);
    const ScriptButtonSlot& slot = field.screen.buttons[0];
    EXPECT_EQ(slot.id, 5);
    EXPECT_EQ(slot.confirm, 1);
    EXPECT_EQ(slot.followMenu, 0);
    EXPECT_STREQ(slot.button->text, "Open");
    EXPECT_EQ(slot.button->position.x, 100.0f);
    EXPECT_EQ(slot.button->position.y, 50.0f);
    EXPECT_EQ(slot.button->size.x, 70.0f);
    EXPECT_EQ(slot.button->size.y, 30.0f);
    EXPECT_NE(field.controls.system->GetItem(5 | kScriptButtonIdBit), nullptr);
    // No button has ID 4, so erasing it changes nothing.
    Run({161, 4});
    EXPECT_EQ(Held(), 1);
    Run({161, 5});
    EXPECT_EQ(Held(), 0);
    EXPECT_EQ(field.controls.system->GetItem(5 | kScriptButtonIdBit), nullptr);
    // The story table is local to this test, so the field must let go of it before returning.
    field.messages.story = nullptr;
    field.messages.storyCount = 0;
}

}  // namespace
