// The field across a restart of the game on the same save folder: Continue takes the player back to where the
// suspend record was written, with the characters, the ride, the timer and the flags as they were; Load takes the
// player to the place of the saved slot.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "menu/MenuSaveLoad.h"
#include "tests/scenarios/MenuRun.h"

namespace {

namespace fs = std::filesystem;
using namespace menu;

constexpr int kSavedFlag = 120, kSavedVariable = 60;

// What the record holds of the field, as the test reads it back.
struct Place {
    int map, x, y, direction, ride;
    int timer;
    bool flag;
    int variable;
};

Place PlaceOf(MenuRun& m) {
    FieldClass2& field = m.game().field;
    const FieldCharaData* player = field.GetChara(kPlayerSlot);
    return {field.currentMapId,
            static_cast<int>(player->posX) / 32,
            static_cast<int>(player->posY) / 32,
            player->moveDir,
            field.player.rideKind,
            field.screen.timer.count,
            field.IsFlagEnabled(kFlagGlobal, kSavedFlag),
            field.GetVariable(kVariableGlobal, kSavedVariable)};
}

bool Walking(MenuRun& m) {
    FieldClass2& field = m.game().field;
    return m.mode() == static_cast<int>(MainMode::Field) && field.mapValues.loaded && !m.game().IsWipeActive() &&
           field.mode == ToCode(FieldMode::Main);
}

// One TIMER line as a script would run it: 3:20 counting down, hidden.
void StartTimer(FieldClass2& field) {
    const uint8_t line[] = {6, 0, 0, 0, 0, 0x00, 0x03, 0x00, 0x14};
    Registry registry{};
    field.MoveScript(ScriptLine(line, sizeof line), registry);
}

class FieldRestart : public ::testing::Test {
protected:
    FieldRestart() {
        char pattern[] = "/tmp/vyn-field-restart-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    ~FieldRestart() override { fs::remove_all(folder_); }

    std::string folder_;
};

TEST_F(FieldRestart, ContinueBringsBackTheSuspendedFieldAndLoadTheSavedPlace) {
    Place suspended{}, saved{};
    {
        MenuRun m(folder_);
        ASSERT_TRUE(m.AtTitle());
        m.TapAt(320, 192);
        for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
        ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900));
        FieldClass2& field = m.game().field;
        // A slot saved in the town, two cells down the plaza, as a save point would.
        field.SetCharaPosition(field.GetChara(kPlayerSlot), 0, 10, 9, kMoveDown, 0, 0);
        m.Updates(2);
        saved = PlaceOf(m);
        ASSERT_EQ(m.game().SaveGameData(0), 1);

        // Then out into the world with a flag, a variable and a running timer; the record is written there.
        field.SetFlag(kFlagGlobal, kSavedFlag, true);
        field.SetVariable(kVariableGlobal, kSavedVariable, 4242);
        StartTimer(field);
        field.SetMapChangeSelect(2, 0, 22, 16, 3, 0, 0);
        ASSERT_TRUE(m.Until([&] { return field.currentMapId == 2 && Walking(m) && field.pause.suspendWritten; }, 900));
        // The party boards the raft (ride kind 4) as the common vehicle event would, and the record is written
        // again, as on the next map.
        const uint8_t ride[] = {182, 4};
        Registry registry{};
        field.MoveScript(ScriptLine(ride, sizeof ride), registry);
        field.pause.suspendWritten = 0;
        ASSERT_TRUE(m.Until([&] { return field.pause.suspendWritten != 0; }, 120));
        suspended = PlaceOf(m);
        ASSERT_EQ(suspended.map, 2);
        ASSERT_EQ(suspended.ride, 4);
        ASSERT_GT(suspended.timer, 0);
        // Whatever happens afterwards is not in the record.
        field.SetFlag(kFlagGlobal, kSavedFlag, false);
        m.Updates(60);
    }

    {
        MenuRun m(folder_);
        ASSERT_TRUE(m.AtTitle());
        m.TapAt(320, 192);
        // Continue heads the title's commands when a suspend record exists.
        ASSERT_TRUE(m.PressUntil(MenuRun::kConfirm, [&] { return m.screen() == kMenuLoadConfirm; }));
        m.Key(MenuRun::kUp);
        m.Key(MenuRun::kConfirm);
        ASSERT_TRUE(m.Until([&] { return m.DialogOpen(); }));
        EXPECT_EQ(m.DialogText(), m.Message(kMessageLoaded));
        ASSERT_TRUE(m.Answer(MenuRun::kConfirm));
        ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
        const Place back = PlaceOf(m);
        EXPECT_EQ(back.map, suspended.map);
        EXPECT_EQ(back.x, suspended.x);
        EXPECT_EQ(back.y, suspended.y);
        EXPECT_EQ(back.direction, suspended.direction);
        EXPECT_EQ(back.ride, suspended.ride);
        EXPECT_TRUE(back.flag);
        EXPECT_EQ(back.variable, 4242);
        // The timer goes on from about where it stood (it ran while the field settled).
        EXPECT_LE(back.timer, suspended.timer);
        EXPECT_GT(back.timer, suspended.timer - 300);
        m.Screenshot("field-continued");
    }

    MenuRun m(folder_);
    ASSERT_TRUE(m.AtTitle());
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.screen() != kMenuLoad; ++i) m.TapAt(320, 264);  // Load
    ASSERT_EQ(m.screen(), kMenuLoad);
    m.Updates(30);
    m.TapAt(300, 74 + 43);
    if (m.screen() == kMenuLoad) m.TapAt(300, 74 + 43);
    ASSERT_EQ(m.screen(), kMenuLoadConfirm);
    m.TapAt(505, 168);
    ASSERT_TRUE(m.Until([&] { return m.DialogOpen(); }));
    EXPECT_EQ(m.DialogText(), m.Message(kMessageLoaded));
    for (int i = 0; i < 8 && m.DialogOpen(); ++i) m.TapAt(320, 192);
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
    const Place loaded = PlaceOf(m);
    EXPECT_EQ(loaded.map, saved.map);
    EXPECT_EQ(loaded.x, saved.x);
    EXPECT_EQ(loaded.y, saved.y);
    EXPECT_FALSE(loaded.flag) << "the slot was saved before the flag";
}

}  // namespace
