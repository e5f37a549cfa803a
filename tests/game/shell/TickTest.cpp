/*
 * Checks the work done around a game tick: changing the main mode, counting play time, keeping the
 * deferred draw list between ticks, and a few handset calls for colours and files. The mode tests
 * need no running game: ModeGame calls the mode machine on a bare game object, and PlanModeChange
 * is tested as a plain table from two modes and a force flag to the steps to take. The other tests
 * run a full game in GameFixture and put it into a mode by writing current and next together. With
 * both equal and no force flag the mode machine sees no request, so no hook runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <numeric>
#include <vector>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "game/shell/ModeRules.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/QelView.h"
#include "tests/support/GameFixture.h"

namespace {

using vyn::test::GameFixture;

// A game object made as the shell makes it (zeroed, then value-initialised in place), in a mode of its own, so that
// only the mode machine runs: modes above 4 have no scene and no hooks. The end hook's common part clears the dialog's
// remain flag, which shows whether it ran.
struct ModeGame {
    // The member order matters: block is declared first and so is allocated before the placement
    // new builds the object that game refers to.
    ModeGame() : block(std::calloc(1, sizeof(GameClass))), game(*new (block) GameClass()) {}
    // Placement new owns no memory, so the destructor is called by hand before the block goes back
    // to free, the partner of calloc.
    ~ModeGame() {
        game.~GameClass();
        std::free(block);
    }
    // Writes the whole request and raises the flag before the call, so cases can share one object
    // without affecting each other. The result tells whether the end hook ran: 5 to 6 unforced
    // leaves the flag up and gives false, the same change forced gives true.
    bool Changed(int from, int next, bool forced) {
        game.modes.current = from;
        game.modes.next = next;
        game.modes.forced = forced;
        game.dialog.remain = true;
        game.ChangeMainFunc();
        return !game.dialog.remain;
    }
    void* block;
    GameClass& game;
};

TEST(MainModes, AChangeRunsTheEndHookUnlessItIsAnUnforcedOneToAModeAbove3) {
    ModeGame modes;
    const struct {
        int from, next;
        bool forced;
        bool endHook;
        int current;
    } cases[] = {
        {5, 5, false, false, 5},  // the same mode: nothing
        {5, 5, true, true, 5},    // forced: left and entered again
        {5, 6, false, false, 6},  // above 3, unforced: the numbers alone
        {5, 6, true, true, 6},    {-1, 7, false, false, 7},
        {6, -2, false, true, -2},  // below 3: hooks as for boot and field
    };
    for (const auto& c : cases) {
        EXPECT_EQ(modes.Changed(c.from, c.next, c.forced), c.endHook) << c.from << " to " << c.next;
        EXPECT_EQ(modes.game.modes.current, c.current);
        // The force flag is used up by the call. If it stayed set, the next pass with equal modes
        // would leave and enter the mode again.
        EXPECT_FALSE(modes.game.modes.forced);
        // An unforced 5 to 5 is no change, so there is no new previous mode to compare.
        if (c.from != c.next || c.forced) {
            EXPECT_EQ(modes.game.modes.previous, c.from);
        }
    }
}

TEST(MainModes, EachChangeSilencesTheEffectsAndRunsTheHooksItsRuleSays) {
    // PlanModeChange works from its three arguments, so modes with real scenes can be covered here
    // without starting any. Neighbouring rows show what the force flag alone does: 4 to 3 skips
    // the init hook unless forced, and 2 to 4 changes the mode without a single other step unless
    // forced. A change to 3 leaves the effects playing either way.
    const struct {
        const char* what;
        int from, next;
        bool forced;
        ModeChangeSteps steps;  // applies, silence, end hook, init hook
    } cases[] = {
        {"field again", 2, 2, false, {false, false, false, false}},
        {"field again, forced", 2, 2, true, {true, true, true, true}},
        {"start-up to boot", -1, 0, false, {true, true, true, true}},
        {"boot to title", 0, 1, false, {true, true, true, true}},
        {"error to title", 4, 1, false, {true, true, true, true}},
        {"title to field", 1, 2, false, {true, true, true, true}},
        {"field to battle", 2, 3, false, {true, false, true, true}},
        {"field to battle, forced", 2, 3, true, {true, false, true, true}},
        {"battle to field", 3, 2, false, {true, true, true, true}},
        {"error to battle", 4, 3, false, {true, false, true, false}},
        {"error to battle, forced", 4, 3, true, {true, false, true, true}},
        {"error to field", 4, 2, false, {true, true, true, false}},
        {"error to boot, forced", 4, 0, true, {true, true, true, true}},
        {"field to error", 2, 4, false, {true, false, false, false}},
        {"field to error, forced", 2, 4, true, {true, true, true, true}},
    };
    for (const auto& c : cases) {
        const ModeChangeSteps steps = PlanModeChange(c.from, c.next, c.forced);
        EXPECT_EQ(steps.applies, c.steps.applies) << c.what;
        EXPECT_EQ(steps.silenceEffects, c.steps.silenceEffects) << c.what;
        EXPECT_EQ(steps.endOld, c.steps.endOld) << c.what;
        EXPECT_EQ(steps.initNew, c.steps.initNew) << c.what;
    }
}

TEST(MainModes, TheLastRequestOfATickWinsAndTheErrorModeIsEnteredAtOnce) {
    ModeGame modes;
    modes.game.modes.current = 5;
    // Two requests without a change in between: the second replaces the mode and also the force
    // flag, which is off when the argument is left out.
    modes.game.ModeChange(6, true);
    modes.game.ModeChange(7);
    EXPECT_EQ(modes.game.modes.next, 7);
    EXPECT_FALSE(modes.game.modes.forced);
    // ModeCheck goes by the current mode, still 5 here; a request alone does not move it.
    EXPECT_FALSE(modes.game.ModeCheck(7));

    // Raised again so that a hook run by the error change would be noticed.
    modes.game.dialog.remain = true;
    modes.game.ChangeErrorMode("failed");
    EXPECT_TRUE(modes.game.ModeCheck(4));
    // The waiting request for 7 has to be overwritten as well, or the next ChangeMainFunc would
    // take the game straight out of the error mode.
    EXPECT_EQ(modes.game.modes.next, 4);
    EXPECT_EQ(modes.game.wipe.targetMode, 4);
    EXPECT_STREQ(modes.game.modes.errorMessage, "failed");
    EXPECT_TRUE(modes.game.dialog.remain);  // no hook ran
}

TEST(PlayTime, CountsInFieldAndBattleOnlyAndSkipsStallsAndJumps) {
    GameFixture game;
    ASSERT_TRUE(game.RunUntil([] { return GameFixture::Game() != nullptr && GameFixture::Game()->started; }, 40));
    GameClass& state = *GameFixture::Game();
    ASSERT_TRUE(game.RunUpdates(10));
    EXPECT_EQ(state.state.playTimeMs, 0);  // boot

    // Equal values and no force flag put the game in the field without a change being seen.
    state.modes.current = state.modes.next = 2;
    // One update in the new mode comes before the start value is read, so the measured span holds
    // only ticks that count.
    ASSERT_TRUE(game.RunUpdates(1));
    const int64_t start = state.state.playTimeMs;
    ASSERT_TRUE(game.RunUpdates(30));
    // Thirty ticks make one second, about 33.3 ms each; the margin of 2 ms takes up the rounding
    // to whole milliseconds.
    EXPECT_NEAR(static_cast<double>(state.state.playTimeMs - start), 1000.0, 2.0);

    const int64_t beforeJump = state.state.playTimeMs;
    // After a jump of five seconds the tick adds nothing at all, neither the jump nor an ordinary
    // tick's share.
    game.AdvanceMilliseconds(5000.0);
    ASSERT_TRUE(game.RunUpdates(1));
    EXPECT_EQ(state.state.playTimeMs, beforeJump);

    state.modes.current = state.modes.next = 3;
    // This lies 990 ms above 3'599'940'000, which is 999 hours and 59 minutes. The tick brings the
    // time back to exactly that mark, and mode 3 is used so that battle is covered too.
    state.state.playTimeMs = 3'599'940'990;
    game.AdvanceMilliseconds(3.0);
    ASSERT_TRUE(game.RunUpdates(1));
    EXPECT_EQ(state.state.playTimeMs, 3'599'940'000);
    EXPECT_TRUE(game.Problems().empty());
}

// At 60 frames a second every tick is drawn twice: the deferred list must be there both times.
TEST(DeferredDrawList, TheFramesBetweenTwoTicksKeepTheListAndTheNextTickEmptiesIt) {
    GameFixture game;
    ASSERT_TRUE(game.RunUntil([] { return GameFixture::Game() != nullptr && GameFixture::Game()->started; }, 40));
    GameClass& state = *GameFixture::Game();
    state.modes.current = state.modes.next = 5;  // no scene queues anything of its own
    // The host's record of back button values grows when an update runs, so comparing its length
    // before and after a frame tells whether the frame held a tick.
    const auto updates = [&] { return game.Host().Record().backButtonValues.size(); };
    int framesWithoutTick = 0;
    int ticks = 0;
    for (int frame = 0; frame < 8; ++frame) {
        // Queued anew for every frame, since a tick in the frame before has emptied the list;
        // GetRegistry gives 0 for this one item and -1 for an empty list.
        state.sprites.last = 0;  // one item queued by the tick before
        const auto before = updates();
        game.Render();
        if (updates() == before) {
            ++framesWithoutTick;
            EXPECT_EQ(state.sprites.GetRegistry(), 0) << frame;
        } else {
            ++ticks;
            EXPECT_EQ(state.sprites.GetRegistry(), -1) << frame;
        }
    }
    // Eight frames at two to a tick: four of each kind. The counts also make sure that both
    // branches above were taken.
    EXPECT_EQ(framesWithoutTick, 4);
    EXPECT_EQ(ticks, 4);
}

TEST(Handset, ColoursAndLoadedRanges) {
    // The colour moves up by eight bits and 0xFF fills the low byte. White then sets the top bit,
    // so the expected value is written unsigned and cast to int.
    EXPECT_EQ(GetBrewSystemColor(0x102030), 0x102030FF);
    EXPECT_EQ(GetBrewSystemColor(0xFFFFFF), static_cast<int>(0xFFFFFFFFu));

    GameFixture game;
    std::vector<uint8_t> bytes(200);
    // Each byte equals its offset, and 200 of them fit without wrapping, so the content of a
    // loaded range shows where it was read from.
    std::iota(bytes.begin(), bytes.end(), 0);
    {
        std::ofstream file(game.StorageDirectory() + "/plain.bin", std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ASSERT_TRUE(game.RunUpdates(3));
    GameClass& state = *GameFixture::Game();

    // setColor has to reach both the game's own field and the renderer's material colour. The
    // value has its top bit set, so the signed field is compared as unsigned.
    state.setColor(static_cast<int>(0xFF0000FFu));
    EXPECT_EQ(static_cast<uint32_t>(state.currentColor), 0xFF0000FFu);
    EXPECT_EQ(g_Graphics3D->materialColor, 0xFF0000FFu);

    uint8_t out[20] = {};
    ASSERT_TRUE(state.loadData("plain.bin", 100, out, 20));
    EXPECT_TRUE(std::equal(std::begin(out), std::end(out), bytes.begin() + 100));
    // 190 + 20 is 210, past the 200 bytes in the file: the whole read is refused, not shortened to
    // the ten bytes that exist.
    EXPECT_FALSE(state.loadData("plain.bin", 190, out, 20));
    EXPECT_FALSE(state.loadData("plain.bin", -1, out, 4));
    EXPECT_FALSE(state.loadData("missing.bin", 0, out, 4));
    // This overload hands back an array of its own, which the caller has to free; a range past the
    // end, as 198 + 5 below, comes back empty.
    bytearray range = state.loadData("plain.bin", 10, 5);
    ASSERT_EQ(range.length, 5);
    EXPECT_EQ(range.data[0], 10);
    range.free();
    EXPECT_TRUE(state.loadData("plain.bin", 198, 5).empty());

    EXPECT_EQ(state.saveData("save.bin", 10, "abc", 3), 1);
    EXPECT_EQ(state.saveData("nothere/x.bin", 0, "abc", 3), 0);
    // The refused reads and the failed write are told by their return values alone and must not
    // count as problems of the game.
    EXPECT_TRUE(game.Problems().empty());
}

}  // namespace
