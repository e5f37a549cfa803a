/*
 * Plays touches on a widget's buttons and checks which item is pressed, active or fired. Down,
 * Move and Up change the touch, and the widget reacts at the next Step, so the tests alternate the
 * two. A result lasts for one update and has to be read straight after it. The widget also
 * remembers items between touches, which the tests on removal, pad movement and repeated taps
 * depend on.
 */
#include "tests/ui/WidgetFixture.h"

namespace {

using WidgetTouch = WidgetFixture;

// The buttons span x 10 to 70 and 30 to 90, so x 50 lies in both. At equal priority the one added
// later wins.
TEST_F(WidgetTouch, TheHigherPriorityTakesAnOverlappingTouch) {
    JobsMenuButton* low = AddButton(1, 10, 10, 60, 30);
    JobsMenuButton* sameButLater = AddButton(2, 30, 10, 60, 30);
    Tap(50, 20);
    EXPECT_TRUE(Fired(2));
    EXPECT_FALSE(low->isPressed);
    low->setPriority(5);  // in the collection already: its place stays
    Tap(50, 20);
    EXPECT_TRUE(Fired(2));
    EXPECT_TRUE(widget->isTouchHandled);
    EXPECT_EQ(widget->lastReleasedItem, sameButLater);
}

// The start at (90, 95) is 10 units left of the button and 5 above it, both within the margin of
// 12. The slide decides, not the end point: 16 units end at x 106, level with the button, and
// still do not fire.
TEST_F(WidgetTouch, AMarginWidensTheStartButOnlyAShortSlideFires) {
    JobsMenuButton* button = AddButton(1, 100, 100);
    button->touchMargin = {12, 12};
    const struct {
        float slide;
        bool fires;
    } cases[] = {{0, true}, {15, true}, {16, false}};
    for (const auto& c : cases) {
        Down(90, 95);  // 10 units left of the button
        Step();
        EXPECT_TRUE(button->isTouching);
        Move(90 + c.slide, 95);
        Step();
        Up();
        Step();
        EXPECT_EQ(Fired(1), c.fires) << "slide " << c.slide;
    }
}

TEST_F(WidgetTouch, AHeldTouchHoversOtherItemsWithoutFiringThem) {
    AddButton(1, 0, 0);
    JobsMenuButton* other = AddButton(2, 100, 0);
    Down(10, 10);
    Step();
    Move(110, 10);
    Step();
    EXPECT_TRUE(other->isPressed);
    Move(200, 200);
    Step();
    EXPECT_FALSE(other->isPressed);
    Up();
    Step();
    EXPECT_EQ(widget->resultKind, kResultNone) << "the first button's touch became a drag";
}

TEST_F(WidgetTouch, ARemovedItemLeavesNoPointerBehind) {
    JobsMenuButton* button = AddButton(1, 0, 0);
    AddButton(2, 100, 0);
    Down(10, 10);
    Step();
    ASSERT_EQ(widget->activeItem, button);
    // The finger is still down on the active item. The widget must drop its pointers to it here,
    // and button must not be used after this call.
    widget->RemoveItem(button);
    EXPECT_EQ(widget->activeItem, nullptr);
    EXPECT_EQ(widget->lastActiveItem, nullptr);
    Up();
    Step();
    Tap(110, 10);
    EXPECT_TRUE(Fired(2)) << "a new touch still begins";
    widget->Clear();
    EXPECT_EQ(widget->lastReleasedItem, nullptr);
}

TEST_F(WidgetTouch, ATouchAfterThePadMovedFiresTheActiveItemOnlyNearItsLastStart) {
    JobsMenuButton* yes = AddButton(1, 0, 0);
    AddButton(2, 200, 0);
    PADMENU grid = Grid(2, 1, {{1, 0}, {2, 0}});
    widget->SetPadMenu(0, &grid, 1);
    Tap(5, 5);
    ASSERT_TRUE(Fired(1));
    // Moves the cursor away and back, so "yes" is active again but the pad was used last. A failed
    // ASSERT_EQ in here leaves only the lambda, not the test.
    const auto padBackToYes = [&] {
        PressKey(static_cast<uint32_t>(Key::Right));
        PressKey(static_cast<uint32_t>(Key::Left));
        ASSERT_EQ(widget->activeItem, yes);
    };
    padBackToYes();
    Down(210, 10);  // a quick tap on the other button, one update long, reaches only "yes"
    Step();
    Up();
    Step();
    EXPECT_EQ(widget->resultKind, kResultNone);
    padBackToYes();
    // The last touch that counted began at (5, 5). This one is 7 and 3 units from it and fires the
    // active item, while (210, 10) above was far off.
    Down(12, 8);
    Step();
    Up();
    Step();
    EXPECT_TRUE(Fired(1));
}

TEST_F(WidgetTouch, ButtonsWaitLockAndFireByTheirKey) {
    JobsMenuButton* button = AddButton(1, 0, 0);
    button->waitCount = 3;
    button->keyCode = static_cast<int32_t>(Key::Back);
    Tap(10, 10);
    EXPECT_EQ(widget->resultKind, kResultNone) << "waiting";
    // The blocked tap and this one update together use up the count of 3.
    Step();
    EXPECT_EQ(button->waitCount, 0);
    Tap(10, 10);
    EXPECT_TRUE(Fired(1));
    button->setLock(true);
    Tap(10, 10);
    EXPECT_EQ(widget->resultKind, kResultNone) << "locked";
    Step(0, button->keyCode, 0);
    EXPECT_TRUE(Fired(1)) << "the key fires a locked button";
    EXPECT_LT(button->waitCount, 0);
}

TEST_F(WidgetTouch, SecondTapModeFiresOnlyOnARepeatedTap) {
    JobsMenuButton* a = AddButton(1, 0, 0);
    AddButton(2, 100, 0);
    a->tapMode = kTapSecondTap;
    Tap(10, 10);
    EXPECT_EQ(widget->resultKind, kResultNone);
    Tap(10, 10);
    EXPECT_TRUE(Fired(1));
    // The tap on button 2 takes away button 1's first tap, so the next tap on button 1 counts as a
    // first one again.
    Tap(110, 10);
    Tap(10, 10);
    EXPECT_EQ(widget->resultKind, kResultNone) << "a tap elsewhere starts over";
}

TEST_F(WidgetTouch, QuickTriggerFiresAtTouchDownAndRepeatsAfterFourteenTicks) {
    JobsMenuButton* button = AddButton(1, 0, 0);
    button->isQuickTrigger = true;
    int fired = 0;
    Down(10, 10);
    Step();
    fired += Fired(1);
    // With the touch-down update this makes 20 updates under the finger. The first fires, the next
    // 14 are quiet, and the remaining 5 of the 19 fire once each: 1 + 5 = 6.
    for (int tick = 0; tick < 19; ++tick) {
        Step();
        fired += Fired(1);
    }
    Up();
    Step();
    EXPECT_FALSE(Fired(1)) << "not at the release";
    EXPECT_EQ(fired, 6);
    EXPECT_EQ(button->quickTriggerCount, 0);
}

TEST_F(WidgetTouch, ToggleModeFlipsAtEveryTap) {
    JobsMenuButton* tab = AddButton(1, 0, 0);
    tab->isToggleMode = true;
    Tap(10, 10);
    EXPECT_TRUE(tab->isToggled);
    Tap(10, 10);
    EXPECT_FALSE(tab->isToggled);
    widget->ShowItem(tab, false);
    EXPECT_FALSE(tab->isVisible || tab->isEnable || tab->isTouchable);
    Tap(10, 10);
    EXPECT_EQ(widget->resultKind, kResultNone);
    widget->ShowItem(tab, true);
    EXPECT_TRUE(tab->isVisible && tab->isEnable && tab->isTouchable);
}

TEST_F(WidgetTouch, SetActiveItemIgnoresAnotherWidgetsItem) {
    JobsMenuButton* mine = AddButton(1, 0, 0);
    widget->SetActiveItem(mine);
    JobsMenuButton stranger(JobsMenuButton::kTypeWindow, 2, -1, nullptr, 0, 0, 10, 10);
    // An item outside the widget clears the active item instead of leaving mine in place;
    // lastActiveItem still remembers mine.
    widget->SetActiveItem(&stranger);
    EXPECT_EQ(widget->activeItem, nullptr);
    EXPECT_FALSE(mine->isActive);
    EXPECT_EQ(widget->lastActiveItem, mine);
    widget->resultHand = 1;
    widget->SetResultParam(1, 2, 3);
    widget->ResetSelectState();
    // None of the three fields is set below 0 here, so a sum of 0 means that all of them were
    // reset. resultHand is left out of the reset on purpose of the check below.
    EXPECT_EQ(widget->resultKind + widget->resultId + widget->resultParam, 0);
    EXPECT_EQ(widget->resultHand, 1);
}

}  // namespace
