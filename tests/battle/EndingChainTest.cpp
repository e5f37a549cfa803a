/*
 * Drives the closing battles by calling the battle's own schedule update by update, with no real
 * frames or input. One test follows the whole chain of battles; the others put the ending at a
 * chosen step by hand and check its timing, or check how turns and pausing behave in an ending
 * battle. Objects and effects local to a test are lent to the battle by pointer and taken back
 * before the test returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "tests/battle/FlowFixture.h"

using namespace btl;
using Scene = btl::SceneState;

namespace {

using EndingChainTest = BattleFlowTest;

// Runs one closing battle's schedule until it starts the next battle or reaches the party's closing scene.
void RunToNextBattle(BattleClass& battle) {
    // The bound only keeps a stuck schedule from hanging the run; running out of updates reports
    // nothing here, so the caller's expectations must catch it.
    for (int i = 0; i < 5000; ++i) {
        battle.BattleScaduleEnding();
        if (battle.flow.sceneState == Scene::Start) return;
        if (battle.ending.endingStep == static_cast<int>(EndingStep::FadeBackground)) return;
    }
}

TEST_F(EndingChainTest, TheChainRunsFromFormation437DownTo434ThenClosesWithTheParty) {
    battle.formation.formationNo = 437;
    std::vector<int> formations, backgrounds;
    for (int battleNo = 0; battleNo < 4; ++battleNo) {
        battle.InitBtl();
        formations.push_back(battle.formation.formationNo);
        backgrounds.push_back(battle.encounter.backgroundSet);
        EXPECT_EQ(battle.ending.endingBattle, 1);
        // Set after InitBtl so that a Start seen by RunToNextBattle can only come from the
        // schedule itself.
        battle.flow.sceneState = Scene::Main;
        RunToNextBattle(battle);
        if (battleNo < 3) {
            EXPECT_TRUE(battle.flow.battleFlags.Has(BattleFlag::EndingNext));
            EXPECT_EQ(game.modes.next, 3);
        }
    }
    // The test writes only 437; the later numbers were set by the battle code between one InitBtl
    // and the next.
    EXPECT_EQ(formations, (std::vector<int>{437, 436, 435, 434}));
    EXPECT_EQ(backgrounds, (std::vector<int>{2, 12, 17, 26}));
    EXPECT_EQ(battle.ending.endingStep, static_cast<int>(EndingStep::FadeBackground));
    // The roll leaves every counter at zero for the closing scene.
    EXPECT_EQ(battle.flow.phaseStep, 0);
    EXPECT_EQ(battle.flow.phaseCounter[0], 0);
    EXPECT_EQ(battle.flow.phaseCounter[1], 0);
}

TEST_F(EndingChainTest, TheMemberGrowsWhileItWalksToTheCentre) {
    QelObjCtrl object{};
    object.Initialize();
    BTLACT& member = Use(0);
    member.objCtrl = &object;
    battle.ending.endingBattle = 1;
    battle.BattleScaduleChange(static_cast<int>(Phase::Ending));
    battle.ending.endingStep = static_cast<int>(EndingStep::Approach);
    // Cleared so that the check below sees only the waits set by the Approach update.
    battle.flow.waitFlags = WaitFlags{};
    battle.BattleScaduleEnding();
    EXPECT_EQ(battle.ending.endingStep, static_cast<int>(EndingStep::Grow));
    EXPECT_FALSE(battle.flow.waitFlags.Has(WaitFlag::ObjectsMoving));  // the growth does not wait for the walk
    for (int i = 0; i < 31; ++i) battle.BattleScaduleEnding();
    EXPECT_FLOAT_EQ(object.scale.x, 2.5f);  // n = 30 of 60
    // The object dies with this test body while the battle outlives it, so the pointer must not
    // stay behind.
    member.objCtrl = nullptr;
}

TEST_F(EndingChainTest, TheClosingSceneEndsOnConfirmOnlyAfterItsEffectHasPlayed) {
    QelEfcCtrl effect{};
    effect.Initialize();
    effect.data.length = 40;
    // One frame short of its length, and nothing in the test advances it, so the effect counts as
    // playing until the counter is set to 40.
    effect.frameCounter = 39.0f;
    battle.ending.endingBattle = 1;
    battle.BattleScaduleChange(static_cast<int>(Phase::Ending));
    battle.ending.endingStep = static_cast<int>(EndingStep::Closing);
    battle.ending.effect = &effect;
    battle.flow.sceneState = battle.flow.nextSceneState = Scene::Main;
    battle.flow.returnMode = 2;
    game.modes.next = -1;
    // Stays set through every update, so only the effect and the hold can delay the exit.
    game.keys.trigger = 0x1000;
    // 200 is more than the hold of 180, which shows that the hold does not start counting while
    // the effect plays.
    for (int i = 0; i < 200; ++i) battle.BattleScaduleEnding();
    EXPECT_EQ(game.modes.next, -1);  // the effect still plays
    effect.frameCounter = 40.0f;     // as the pool leaves it at its last frame
    for (int i = 0; i < 180; ++i) battle.BattleScaduleEnding();
    EXPECT_EQ(game.modes.next, -1);  // the last scene holds for 180 updates
    battle.BattleScaduleEnding();
    EXPECT_EQ(game.modes.next, 2);
    EXPECT_EQ(battle.flow.sceneState, Scene::Start);
    game.keys.trigger = 0;
    battle.ending.effect = nullptr;
}

TEST_F(EndingChainTest, EveryClosingBattleGivesItsMemberATurnBeforeItsClosingScene) {
    for (const int formationNo : {437, 436}) {
        battle.formation.formationNo = formationNo;
        battle.InitBtl();
        BTLACT& member = battle.act[0];
        ASSERT_TRUE(member.inUse) << formationNo;
        battle.FillGauges();  // the first arrival at the gauges: the member's turn
        EXPECT_NE(battle.flow.phase, Phase::Ending) << formationNo;
        battle.ResetCommandQueue(member);
        battle.InitATBWait(member);  // as at the end of its command
        battle.FillGauges();         // the second: the closing scene
        EXPECT_EQ(battle.flow.phase, Phase::Ending) << formationNo;
    }
}

TEST_F(EndingChainTest, AnEndingBattleCannotBePaused) {
    battle.ending.endingBattle = 1;
    battle.flow.sceneState = battle.flow.nextSceneState = Scene::Main;
    battle.Suspend();
    EXPECT_EQ(battle.flow.sceneState, Scene::Main);
    // The same call with only this value changed shows that it alone blocked the pause.
    battle.ending.endingBattle = 0;
    battle.Suspend();
    EXPECT_EQ(battle.flow.sceneState, Scene::Pause);
    EXPECT_EQ(battle.flow.nextSceneState, Scene::Pause);
}

}  // namespace
