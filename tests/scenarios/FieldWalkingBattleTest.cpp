// A wild battle as the player meets one: walking the world's meadows fills the encounter meter until the world's
// watch calls the common battle event, whose ENCOUNT line starts the battle of the place; once the battle ends, the
// world comes back with the party where it stood. Where no encounter area holds the ground, no battle starts at all.

#include <gtest/gtest.h>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "tests/scenarios/MenuRun.h"

namespace {

bool Walking(MenuRun& m) {
    FieldClass2& field = m.game().field;
    return m.mode() == static_cast<int>(MainMode::Field) && field.mapValues.loaded && !m.game().IsWipeActive() &&
           field.mode == ToCode(FieldMode::Main);
}

// From the title into a new game, then onto the world at the given cell.
void StartOnTheWorld(MenuRun& m, int x, int y) {
    ASSERT_TRUE(m.AtTitle());
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900));
    FieldClass2& field = m.game().field;
    field.SetMapChangeSelect(2, 0, x, y, 3, 0, 0);
    ASSERT_TRUE(m.Until([&] { return field.currentMapId == 2 && Walking(m) && field.IsViewMode3D(); }, 900));
}

bool BattleBegun(MenuRun& m) {
    return m.mode() == static_cast<int>(MainMode::Battle) || m.game().field.mode != ToCode(FieldMode::Main);
}

TEST(FieldWalkingBattle, WalkingTheMeadowsStartsABattleAndTheWorldComesBack) {
    MenuRun m;
    // Out on the meadows north of the town's mark, where the way east is open.
    ASSERT_NO_FATAL_FAILURE(StartOnTheWorld(m, 22, 16));
    FieldClass2& field = m.game().field;
    EXPECT_EQ(m.game().battle.encounter.formation, 0) << "meter " << field.encounter.meter << " mode " << m.mode();

    // Walk back and forth until the battle starts.
    float x = 0, y = 0;
    bool started = false;
    for (int leg = 0; leg < 40 && !started; ++leg) {
        const int key = leg % 2 == 0 ? MenuRun::kRight : MenuRun::kLeft;
        m.run().Hold(key);
        for (int i = 0; i < 60 && !started; ++i) {
            const FieldCharaData* player = field.GetChara(kPlayerSlot);
            x = player->posX;
            y = player->posY;
            m.Updates(1);
            started = BattleBegun(m);
        }
        m.run().Release(key);
    }
    ASSERT_TRUE(started) << "meter " << field.encounter.meter;
    ASSERT_TRUE(m.Until([&] { return m.mode() == static_cast<int>(MainMode::Battle); }, 600))
        << "field mode " << std::hex << field.mode;
    // The common event read the place: a battle of the meadows' group (formations 1 and 2).
    const int formation = m.game().battle.encounter.formation;
    EXPECT_TRUE(formation == 1 || formation == 2) << formation;
    EXPECT_EQ(field.GetVariable(kVariableTemporary, 1), formation);
    EXPECT_EQ(field.encounter.meter, 0.0f);
    m.Updates(120);
    m.Screenshot("field-walking-battle");
    EXPECT_EQ(m.mode(), static_cast<int>(MainMode::Battle));

    // The battle's commands are still a stand-in: the battle is ended by its own end step, as its flow ends a won
    // or fled battle.
    m.game().battle.EndBattle();
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
    EXPECT_EQ(field.currentMapId, 2);
    EXPECT_TRUE(field.IsViewMode3D()) << "the world stays tilted";
    const FieldCharaData* player = field.GetChara(kPlayerSlot);
    EXPECT_NEAR(player->posX, x, 32.0f);
    EXPECT_NEAR(player->posY, y, 32.0f);
    m.Updates(30);
    m.Screenshot("field-after-battle");
}

// The eastern sands lie in no encounter area: walking them long enough brings the ratio of the moment up as
// anywhere, yet the watch must not start a battle there, walking or standing.
TEST(FieldWalkingBattle, NoBattleStartsOutsideEveryEncounterArea) {
    MenuRun m;
    ASSERT_NO_FATAL_FAILURE(StartOnTheWorld(m, 36, 16));
    FieldClass2& field = m.game().field;
    int framesAtRatio = 0;
    const auto watch = [&](int frames) {
        for (int i = 0; i < frames && !BattleBegun(m); ++i) {
            const FieldCharaData* player = field.GetChara(kPlayerSlot);
            ASSERT_EQ(field.CalcEncountRateMax(), 0) << "cell " << player->cellX << "," << player->cellY;
            if (field.GetRandomEncountNowRatio() > 0) ++framesAtRatio;
            m.Updates(1);
        }
    };
    // Back and forth between the shallows and the sands' western edge.
    for (int leg = 0; leg < 16 && !BattleBegun(m); ++leg) {
        const int key = leg % 2 == 0 ? MenuRun::kRight : MenuRun::kLeft;
        m.run().Hold(key);
        ASSERT_NO_FATAL_FAILURE(watch(40));
        m.run().Release(key);
    }
    ASSERT_NO_FATAL_FAILURE(watch(300));
    EXPECT_FALSE(BattleBegun(m)) << "formation " << m.game().battle.encounter.formation;
    // The watch did roll: the ratio of the moment stood above 0 for hundreds of frames.
    EXPECT_GT(framesAtRatio, 600) << "meter " << field.encounter.meter;
    EXPECT_EQ(field.currentMapId, 2);
    m.Screenshot("field-sands-calm");
}

}  // namespace
