/*
 * Steps the field's mode machine one `SceneMain` call at a time and checks which mode runs, which
 * is requested next and how the frame counters move. A request goes into `nextMode` through
 * `SetNextMode`, and the following `SceneMain` turns it into the current mode before running it.
 * Tests set the mode directly to start from a settled state, then feed key triggers or requests.
 * The remaining tests cover mode names and codes, soft keys, the suspend record, the statistics
 * figures and the hex text.
 */
#include <gtest/gtest.h>

#include <string>

#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "tests/game/services/GameObjectFixture.h"

namespace {

using FieldSceneTest = GameObjectTest;

constexpr int kMain = ToCode(FieldMode::Main);
constexpr int kMainWait = ToCode(FieldMode::MainWait);
constexpr int kMainSelect = ToCode(FieldMode::MainSelect);
constexpr int kMainPause = ToCode(FieldMode::MainPause);

// Writes both codes so that no request is pending and the next update makes no change on entry.
// The parameter, phase and frame counters are left alone, so a test that depends on them sets them
// itself.
void SetMode(FieldClass2& field, int code) {
    field.mode = code;
    field.nextMode = code;
}

TEST(FieldModeNames, EveryTableCodeHasItsNameAndOthersAreEmpty) {
    // A name belongs to the whole code, not to its upper half: 0x20103 has one, while its
    // neighbour 0x20104 gives "empty", as do a main mode without names (0x70000) and the negative
    // code.
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {0, "none"},
        {0x10002, "init_continue"},
        {0x20103, "main_pause"},
        {0x21000, "main_end"},
        {0x30005, "menu_pause_save"},
        {0x30007, "empty"},
        {0x31000, "menu_pause_end"},
        {0x40004, "battle_pause_to_battle"},
        {0x61000, "scene_pause_end"},
        {0x70000, "empty"},
        {0x101000, "end_end"},
        {0x20104, "empty"},
        {-1, "empty"},
    };
    for (const auto& c : cases) EXPECT_STREQ(FieldClass2::GetModeName(c.code), c.name) << std::hex << c.code;
}

// The boot load fails on a pack without the common-event entry (this game object has no pack at all), and the
// boot starts the mode machine afresh whatever it held.
TEST_F(FieldSceneTest, BootFailsWithoutTheCommonEventsAndClearsTheModeMachine) {
    FieldClass2& field = game.field;
    // Every value below is made non-zero beforehand, so the zeros after the boot prove a reset.
    // The reset and the 640 by 384 view frame must be in place even though the boot returns 0.
    SetMode(field, kMainWait);
    field.modes.param = 4;
    field.modes.framesInMain = 12;
    field.mapState.pending.mapId = 9;
    field.pause.suspendWritten = 1;
    EXPECT_EQ(field.FieldSceneBoot(), 0);
    EXPECT_EQ(field.commonEvents.count, 0);
    EXPECT_EQ(field.mode, 0);
    EXPECT_EQ(field.nextMode, 0);
    EXPECT_EQ(field.modes.param, 0);
    EXPECT_EQ(field.modes.framesInMain, 0);
    EXPECT_EQ(field.mapState.pending.mapId, 0);
    EXPECT_EQ(field.pause.suspendWritten, 0);
    EXPECT_EQ(field.view.frame.width, 640.0f);
    EXPECT_EQ(field.view.frame.height, 384.0f);
}

TEST_F(FieldSceneTest, MainModeChangesAndSceneChanges) {
    // The main mode is the upper 16 bits of a code and the sub mode the lower 16. Main and main
    // pause share the upper half 2, so moving between them is no main mode change.
    EXPECT_FALSE(FieldClass2::IsUpdateMainMode(kMain, kMainPause));
    EXPECT_TRUE(FieldClass2::IsUpdateMainMode(kMain, 0x30000));
    // Codes with the top bit set are negative as int. The upper halves must still compare as
    // different, and sub mode 0x8001 must come back without its sign extended.
    EXPECT_TRUE(FieldClass2::IsUpdateMainMode(0x7FFF0000, static_cast<int>(0x80000000u)));
    EXPECT_EQ(FieldClass2::GetSubMode(static_cast<int>(0xFFFF8001u)), 0x8001);

    FieldClass2& field = game.field;
    // A scene change is narrower than a main mode change. From main, going to 0x30005, 0x60000 or
    // 0x70000 changes the main mode without changing the scene, while 0x40000 and 0x100000 do
    // both, as does going from 0x30000 to 0x10003.
    const struct {
        int current, next;
        bool mainChange, sceneChange;
    } cases[] = {
        {kMain, kMain, false, false},  {kMain, kMainWait, false, false}, {kMain, 0x30005, true, false},
        {kMain, 0x60000, true, false}, {kMain, 0x70000, true, false},    {kMain, 0x40000, true, true},
        {kMain, 0x100000, true, true}, {0x30000, 0x10003, true, true},
    };
    for (const auto& c : cases) {
        field.mode = c.current;
        field.nextMode = c.next;
        EXPECT_EQ(field.IsUpdateNextMainMode(), c.mainChange) << std::hex << c.next;
        EXPECT_EQ(field.IsUpdateNextSceneChange(), c.sceneChange) << std::hex << c.next;
    }
}

TEST_F(FieldSceneTest, OnlyTheLastRequestOfAnUpdateIsTakenAtTheStartOfTheNext) {
    FieldClass2& field = game.field;
    SetMode(field, kMainPause);
    // The second request overwrites the first together with its parameter, so 5 is never seen. The
    // new mode's frame counter reads 1 after the update because it restarts on the change and the
    // same update is then counted.
    field.SetNextMode(kMainWait, 5);
    field.SetNextMode(kMainSelect, 7);
    EXPECT_EQ(field.GetMode(), kMainPause) << "nothing changes until the next update";
    field.SceneMain();
    EXPECT_EQ(field.GetMode(), kMainSelect);
    EXPECT_EQ(field.GetPrevMode(), kMainPause);
    EXPECT_EQ(field.modes.param, 7);
    EXPECT_EQ(field.modes.framesInMode, 1);
}

TEST_F(FieldSceneTest, ARequestForTheCurrentModeChangesNothingNotEvenItsParameter) {
    FieldClass2& field = game.field;
    SetMode(field, kMainPause);
    field.modes.param = 3;
    field.modes.framesInMode = 4;
    // A request equal to the current mode does not count as a change: parameter 9 is dropped, and
    // the frame counter goes on from 4 to 5 instead of restarting.
    field.SetNextMode(kMainPause, 9);
    EXPECT_FALSE(field.IsUpdateMode());
    field.SceneMain();
    EXPECT_EQ(field.modes.param, 3);
    EXPECT_EQ(field.modes.framesInMode, 5);
}

TEST_F(FieldSceneTest, TheInitModeLoadsAndAsksForTheMainModeWithItsCountersReset) {
    FieldClass2& field = game.field;
    SetMode(field, kMain);
    field.modes.framesInMain = 10;
    field.modes.framesSinceInit = 10;
    field.modes.phase = 2;
    field.encounter.battleReturnMap = 12;
    // One update both enters the init mode and lets it request the main mode. The counter since
    // init therefore reads 1, restarted and counted once, while the main counter stays 0 until the
    // main mode runs.
    field.SetNextMode(ToCode(FieldMode::InitSelect));
    field.SceneMain();
    EXPECT_EQ(field.GetMode(), ToCode(FieldMode::InitSelect));
    EXPECT_EQ(field.nextMode, kMain);
    EXPECT_EQ(field.modes.framesInMain, 0);
    EXPECT_EQ(field.modes.framesSinceInit, 1);
    EXPECT_EQ(field.modes.phase, 0);
    EXPECT_EQ(field.encounter.battleReturnMap, -1);
    EXPECT_EQ(field.controls.countdown, 10);
}

TEST_F(FieldSceneTest, SuspendPausesOnlyAWaitingMainMode) {
    // The pause is written to `mode` and `nextMode` at once, with no `SceneMain` in between. Any
    // other mode, even one in the main group, keeps both codes.
    const struct {
        int before, after;
    } cases[] = {{kMainWait, kMainPause}, {kMain, kMain}, {kMainSelect, kMainSelect}, {0x30000, 0x30000}};
    for (const auto& c : cases) {
        SetMode(game.field, c.before);
        game.field.Suspend();
        EXPECT_EQ(game.field.mode, c.after) << std::hex << c.before;
        EXPECT_EQ(game.field.nextMode, c.after) << std::hex << c.before;
    }
}

TEST_F(FieldSceneTest, TheBackKeyPausesAWaitWithinTheUpdateAndThePauseKeyLeavesThePause) {
    FieldClass2& field = game.field;
    SetMode(field, kMainWait);
    // A key changes the mode inside the same `SceneMain` call, unlike a request made through
    // `SetNextMode`, which waits for the next one.
    game.keys.trigger = field_key::kBack;
    field.SceneMain();
    EXPECT_EQ(field.GetMode(), kMainPause);

    SetMode(field, kMainPause);
    game.keys.trigger = 0;
    field.SceneMain();
    EXPECT_EQ(field.GetMode(), kMainPause) << "nothing but a key or a touch leaves it";
    game.keys.trigger = field_key::kPause;
    field.SceneMain();
    EXPECT_EQ(field.GetMode(), kMainWait);
    EXPECT_EQ(field.nextMode, kMainWait);
}

TEST_F(FieldSceneTest, AMenuPauseFadesForSevenUpdatesThenEndsThroughItsEndMode) {
    FieldClass2& field = game.field;
    SetMode(field, kMain);
    field.SetNextMode(ToCode(FieldMode::MenuPauseClear));
    // Phase 0 lasts through update 7 and update 8 ends in phase 1. Update 9 requests the end mode,
    // update 10 runs it in phase 2 and requests main, and update 11 is back in main.
    for (int update = 1; update <= 8; ++update) {
        field.SceneMain();
        EXPECT_EQ(field.GetMode(), ToCode(FieldMode::MenuPauseClear)) << update;
        EXPECT_EQ(field.modes.phase, update < 8 ? 0 : 1) << update;
    }
    field.SceneMain();
    EXPECT_EQ(field.nextMode, ToCode(FieldMode::MenuPauseEnd)) << "clear opens no screen";
    field.SceneMain();
    EXPECT_EQ(field.GetMode(), ToCode(FieldMode::MenuPauseEnd));
    EXPECT_EQ(field.modes.phase, 2);
    EXPECT_EQ(field.modes.phaseFrames, 1) << "drawn once under the phase-2 cover";
    EXPECT_EQ(field.nextMode, kMain);
    field.SceneMain();
    EXPECT_EQ(field.GetMode(), kMain);
}

TEST_F(FieldSceneTest, TheStatisticsPauseIgnoresInputForItsFirst61Updates) {
    FieldClass2& field = game.field;
    SetMode(field, kMain);
    field.SetNextMode(ToCode(FieldMode::StatisticsPause));
    // Confirm is set before every update, so each of the 61 is a real chance to close. Update 62
    // has no input and stays, and update 63 closes. The assertion stops at the first early close,
    // since later updates would then be running another mode.
    for (int update = 1; update <= 61; ++update) {
        game.keys.trigger = field_key::kConfirm;
        field.SceneMain();
        ASSERT_EQ(field.nextMode, ToCode(FieldMode::StatisticsPause)) << update;
    }
    game.keys.trigger = 0;
    field.SceneMain();
    EXPECT_EQ(field.nextMode, ToCode(FieldMode::StatisticsPause)) << "no input, no end";
    game.keys.trigger = field_key::kConfirm;
    field.SceneMain();
    EXPECT_EQ(field.nextMode, kMain);
}

TEST_F(FieldSceneTest, TheEndModeWipesToTheTitle) {
    FieldClass2& field = game.field;
    SetMode(field, kMain);
    field.SetNextMode(ToCode(FieldMode::EndToTitle));
    // The first update takes the request and passes on to the end mode without a wipe; the wipe
    // starts in the second.
    field.SceneMain();
    EXPECT_EQ(field.nextMode, ToCode(FieldMode::EndEnd));
    EXPECT_FALSE(game.IsWipeActive());
    field.SceneMain();
    EXPECT_TRUE(game.IsWipeActive());
}

TEST_F(FieldSceneTest, NoSuspendRecordIsWrittenWhileNoMapIsLoaded) {
    ASSERT_FALSE(game.field.IsMapLoaded());
    game.field.WriteSuspendOnce();
    EXPECT_EQ(game.field.pause.suspendWritten, 0) << "the next map load may still write it";

    // Pointing `layers` at a layer is enough for the field to count as having a map. The layer
    // lives on this test's stack while the fixture's game outlives the test body, so the pointer
    // has to be cleared before returning.
    FieldLayer layer{};
    game.field.mapState.info.layers = &layer;
    game.field.WriteSuspendOnce();
    EXPECT_EQ(game.field.pause.suspendWritten, 1) << "tried once on this map, though this game has no save file";
    game.field.mapState.info.layers = nullptr;
}

TEST_F(FieldSceneTest, SoftKeysFollowTheMainSubMode) {
    FieldClass2& field = game.field;
    game.modes.current = static_cast<int>(MainMode::Field);
    // The second key is offered in item select once the main mode has run for at least one frame.
    // Each case first reserves 9 for both keys, which tells a key set to 0 from one that was not
    // touched.
    const struct {
        int mode, framesInMain;
        int first, second;
    } cases[] = {
        {ToCode(FieldMode::MainItemSelect), 1, 0, 1},
        {ToCode(FieldMode::MainItemSelect), 0, 0, 0},
        {kMainPause, 3, 0, 0},
        {0x60100, 3, 0, 0},
    };
    for (const auto& c : cases) {
        SetMode(field, c.mode);
        field.modes.framesInMain = c.framesInMain;
        game.ReserveSoft(9, 9);
        field.UpdateSoftkey();
        EXPECT_EQ(game.GetSoft(0), c.first) << std::hex << c.mode;
        EXPECT_EQ(game.GetSoft(1), c.second) << std::hex << c.mode;
    }
    SetMode(field, 0x30000);
    game.ReserveSoft(9, 9);
    field.UpdateSoftkey();
    EXPECT_EQ(game.GetSoft(0), 9) << "the menu pause reserves nothing";
    // Item select with 3 main frames would set the second key to 1, so the 9 that remains comes
    // from the game's mode being the title.
    game.modes.current = static_cast<int>(MainMode::Title);
    SetMode(field, ToCode(FieldMode::MainItemSelect));
    field.UpdateSoftkey();
    EXPECT_EQ(game.GetSoft(1), 9) << "nor does the field outside its main mode";
}

TEST_F(FieldSceneTest, StatisticsWithoutMembersOrBoxesShowZero) {
    // With no occupied position the mean has nothing to divide by and must come out as 0.
    for (int32_t& id : game.state.party) id = kNoMember;
    EXPECT_EQ(game.field.CalcStatisticsMeanLevel(), 0);
    EXPECT_EQ(game.field.CalcStatisticsBoxPercent(), 0);

    // The party holds member ids, so positions 1 and 3 lead to members 2 and 4. The two experience
    // values lie far apart, and the integer mean divides by the 2 occupied positions, not by the
    // size of the party.
    game.state.party[1] = 2;
    game.state.party[3] = 4;
    game.state.members[2].experience = 0;
    game.state.members[4].experience = 1 << 30;
    const int expected = (game.GetLevel(game.state.members[2]) + game.GetLevel(game.state.members[4])) / 2;
    EXPECT_EQ(game.field.CalcStatisticsMeanLevel(), expected) << "the mean over the occupied positions";
}

TEST(FieldHexText, DigitsLowNibbleLastAndPadded) {
    // The width is a minimum: 0xABC keeps its three digits at width 2, and 0 still prints one
    // digit unpadded. Negative values print as their 32-bit pattern, so the longest text here is
    // eight digits and a terminator, well within the 16-byte buffers.
    const struct {
        int value, width;
        const char* hex;
        const char* filled;
    } cases[] = {
        {0, 4, "0", "0000"},
        {0x20103, 8, "20103", "00020103"},
        {0xABC, 2, "ABC", "ABC"},
        {-1, 4, "FFFFFFFF", "FFFFFFFF"},
    };
    for (const auto& c : cases) {
        char hex[16];
        char filled[16];
        FieldClass2::valueToHex(c.value, hex);
        FieldClass2::fillHex(c.value, c.width, filled);
        EXPECT_STREQ(hex, c.hex);
        EXPECT_STREQ(filled, c.filled);
    }
}

}  // namespace
