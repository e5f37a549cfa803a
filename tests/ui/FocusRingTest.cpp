/*
 * Checks how focus passes between widgets that ran an update: marks are set during the tick, and
 * the step after it reads them, moves the focus index and clears them. Moving to a later slot
 * happens at once, while moving back takes four steps.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/GameClass.h"
#include "ui/FocusRing.h"
#include "ui/MenuWidget.h"

namespace {

class FocusRing : public ::testing::Test {
protected:
    // The game object is zeroed memory on which no constructor runs, so only the focus fields are
    // filled and the block is freed without a destructor call.
    FocusRing() : block_(std::calloc(1, sizeof(GameClass))), game(*static_cast<GameClass*>(block_)) {
        game.focusWidget[0] = nullptr;  // as the battle fills it
        for (int i = 1; i <= 6; ++i) game.focusWidget[i] = &widgets[i];
        game.focusCount = 7;
        game.focusIndex = 1;
    }
    ~FocusRing() override { std::free(block_); }

    // One tick in which the widgets of these slots ran Update, then the step before the next tick.
    void Tick(std::vector<int> updated) {
        for (int slot : updated) FocusRingMark(game, &widgets[slot]);
        FocusRingStep(game);
    }

    void* block_;
    GameClass& game;
    MenuWidget widgets[7];
};

TEST_F(FocusRing, MovesForwardAtOnceToALaterUpdatedWidget) {
    Tick({1, 3});
    EXPECT_EQ(game.focusIndex, 3);
    EXPECT_TRUE(FocusRingAllows(game, &widgets[3]));
    EXPECT_FALSE(FocusRingAllows(game, &widgets[1]));
    EXPECT_EQ(game.focusUpdated[3], 0) << "the step clears the marks";
}

TEST_F(FocusRing, FallsBackOnTheFourthStepWithoutAnUpdate) {
    game.focusIndex = 5;
    // Slots 2 and 4 keep updating, yet the silent slot 5 holds the focus for three steps.
    for (int step = 0; step < 3; ++step) {
        Tick({2, 4});
        EXPECT_EQ(game.focusIndex, 5) << "step " << step;
    }
    Tick({2, 4});
    EXPECT_EQ(game.focusIndex, 4) << "counting down from slot 6 to the highest updated slot";
}

TEST_F(FocusRing, StaysWhenNothingWasUpdatedAndAnEmptyRingAllowsEveryone) {
    game.focusIndex = 2;
    for (int step = 0; step < 4; ++step) Tick({});
    EXPECT_EQ(game.focusIndex, 2);
    EXPECT_EQ(game.focusIdle, 0);
    FocusRingClear(game);
    EXPECT_TRUE(FocusRingAllows(game, &widgets[1]));
    FocusRingMark(game, &widgets[1]);
    EXPECT_EQ(game.focusUpdated[1], 0) << "no slot is marked while the ring is empty";
}

}  // namespace
