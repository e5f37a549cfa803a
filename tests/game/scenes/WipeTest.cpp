#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "game/GameClass.h"

namespace {

// A game object made as the shell makes it (zeroed, then value-initialised in place), in mode 5, which has no scene and
// no hooks: each tick is the wipe, then the change.
struct WipeGame {
    WipeGame() : block(std::calloc(1, sizeof(GameClass))), game(*new (block) GameClass()) {
        game.modes.current = game.modes.next = game.modes.previous = 5;
    }
    ~WipeGame() {
        game.~GameClass();
        std::free(block);
    }
    // One tick as the game runs it; returns what the tick showed: 'o' out-half, 'i' in-half, '.' no wipe, and a digit
    // for the mode once it changed in this tick.
    std::string Tick() {
        const int before = game.modes.current;
        game.MainFunc();
        game.ChangeMainFunc();
        std::string seen = !game.wipe.active ? "." : game.wipe.half == 0 ? "o" : "i";
        if (game.modes.current != before) seen += std::to_string(game.modes.current);
        return seen;
    }
    std::string Run(int ticks) {
        std::string seen;
        for (int i = 0; i < ticks; ++i) seen += Tick();
        return seen;
    }
    void* block;
    GameClass& game;
};

TEST(Wipe, EachHalfLastsItsKindsTicksAndTheModeChangesAtTheEndOfTheOutHalf) {
    const struct {
        int outKind, inKind;
        int ticks;
        std::string seen;
    } cases[] = {
        // 12 white out, the change, one tick that starts the in-half, 12 white in, the tick that ends it.
        {1, 1, 28, std::string(11, 'o') + "o6" + std::string(13, 'i') + "..."},
        // 12 black out, the change, the wipe ends in the next tick.
        {2, 3, 15, std::string(11, 'o') + "o6" + "..."},
        // one tick of nothing to see, the change, then a white fade in.
        {3, 1, 17, "o6" + std::string(13, 'i') + "..."},
        // 16 ticks of band sweep each way.
        {0, 0, 36, std::string(15, 'o') + "o6" + std::string(17, 'i') + "..."},
    };
    for (const auto& c : cases) {
        WipeGame wipe;
        wipe.game.SetWipe(6, c.outKind, c.inKind);
        EXPECT_EQ(wipe.Run(c.ticks), c.seen) << c.outKind << "/" << c.inKind;
    }
}

TEST(Wipe, WhileItRunsTheTickCountsNoLogicTicks) {
    WipeGame wipe;
    wipe.game.SetWipe(6, 2, 3);
    wipe.Run(13);
    EXPECT_EQ(wipe.game.logicTickCounter, 1);  // the 13th tick ends the wipe and goes on
}

TEST(Wipe, NoneBothWaysIsAForcedChangeAtTheEndOfTheTick) {
    WipeGame wipe;
    wipe.game.SetWipe(5, 3, 3);
    EXPECT_FALSE(wipe.game.wipe.active);
    EXPECT_EQ(wipe.game.modes.next, 5);
    EXPECT_TRUE(wipe.game.modes.forced);
    wipe.game.dialog.remain = true;
    wipe.Tick();
    EXPECT_FALSE(wipe.game.dialog.remain);  // the same mode left and entered again
}

TEST(Wipe, ASecondWipeStartsOverAndTheErrorModeEndsARunningOne) {
    WipeGame wipe;
    wipe.game.SetWipe(6, 1, 1);
    wipe.Run(5);
    wipe.game.SetWipe(7, 2, 3);
    EXPECT_EQ(wipe.Run(13), std::string(11, 'o') + "o7.");
    wipe.game.SetWipe(6, 1, 1);
    wipe.Run(3);
    wipe.game.ChangeErrorMode("x");
    EXPECT_EQ(wipe.Run(9), std::string(9, 'o'));
    EXPECT_EQ(wipe.Run(13), std::string(13, 'i'));
    EXPECT_EQ(wipe.game.modes.current, 4);
}

}  // namespace
