/*
 * Drives the battle's waits, end, restart, pause and gauge shuffle through the fixture's battle
 * object and reads the results back from the battle and the game around it. Flow fields are set
 * directly instead of playing a battle through, so the tests lean on the fixture's starting
 * values, such as return mode 2 and members 0-3 bound to the party slots. At the end, results go
 * from actor to member and from the reward list to the save record; a restart brings the snapshot
 * back.
 */
#include <gtest/gtest.h>

#include "game/save/SystemRecord.h"
#include "tests/battle/FlowFixture.h"

using namespace btl;
using Scene = btl::SceneState;

namespace {

using FlowEndTest = BattleFlowTest;

TEST_F(FlowEndTest, ATimedWaitIsNeverShortenedAndHoldsForItsFrames) {
    battle.SetWaitTime(3);
    // The longer wait wins: asking for 1 frame leaves the 3 already set.
    battle.SetWaitTime(1);
    EXPECT_EQ(battle.flow.waitTimer, 3);
    // Asking is what counts the wait down: three calls answer true, and after the fourth, false
    // answer the Timer flag is gone. The bound of 10 turns a wait that never ends into a failure
    // instead of a hang.
    int held = 0;
    while (battle.IsBtlWait() && held < 10) ++held;
    EXPECT_EQ(held, 3);
    EXPECT_FALSE(battle.flow.waitFlags.Has(WaitFlag::Timer));
}

TEST_F(FlowEndTest, AKeyWaitTakesTheConfirmKeyOnlyAfterItsMinimum) {
    battle.SetWaitKeyPress(0x1100020, 2);
    // One bit of the mask 0x1100020 is enough. It is down from the start, yet the first two calls
    // still wait because the minimum is 2.
    game.keys.repeat = 0x100000;
    EXPECT_TRUE(battle.IsBtlWait());
    EXPECT_TRUE(battle.IsBtlWait());
    EXPECT_FALSE(battle.IsBtlWait());
    EXPECT_EQ(battle.flow.keyWait.keyWaitOpen, 0);
    // With a minimum of 0 and no key down the wait stays open, so an elapsed minimum does not end
    // it by itself.
    battle.SetWaitKeyPress(0x1100020, 0);
    game.keys.repeat = 0;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(battle.IsBtlWait());
}

TEST_F(FlowEndTest, TheEndWritesMembersBackWithinTheirMaximaAndCountsKillsOfEveryMonsterNumber) {
    BTLACT& actor = Use(0);
    MEMBER_STATUS& member = game.state.members[0];
    member.Total(MemberTotal::MaxHp) = 120;
    member.Total(MemberTotal::MaxMp) = 30;
    member.status = 0x800000;
    member.modelOverride.enabled = 1;
    // 500 is cut to the maximum of 120, while 12 MP lie under the maximum of 30 and pass
    // unchanged.
    actor.hp = 500;
    actor.mp = 12;
    actor.status = Status::Poison | Status::Haste;
    actor.caughtMonster = 44;
    battle.rewards.defeatedCount = 4;
    battle.rewards.defeatedIds[0] = 5;
    battle.rewards.defeatedIds[1] = 300;  // above the first 217 numbers
    battle.rewards.defeatedIds[2] = 5;
    battle.rewards.defeatedIds[3] = 600;  // beyond the record: skipped
    battle.flow.sceneState = Scene::End;

    battle.EndBattle();

    EXPECT_EQ(member.hp, 120);
    EXPECT_EQ(member.mp, 12);
    // The member's own bit 0x800000 survives the write-back, and of the actor's two statuses only
    // bit 0x4 is carried over.
    EXPECT_EQ(member.status, 0x800004);
    EXPECT_EQ(member.modelOverride.enabled, 0);
    EXPECT_EQ(member.caughtMonster, 44);
    EXPECT_EQ(game.systemSave.KillCount(5), 2);
    // A count takes four bytes, so number 300 is found 1200 bytes into the table.
    EXPECT_EQ(game.systemSave.Word(system_record::kKillCounts + 4 * 300), 1u);
    // The skipped 600 is missing from this total too: four defeated, three counted.
    EXPECT_EQ(game.state.counters.monstersDefeated, 3);
    EXPECT_EQ(game.state.counters.battlesWon, 1);
    EXPECT_EQ(battle.flow.sceneState, Scene::Start);
    EXPECT_EQ(game.modes.next, 2);
}

TEST_F(FlowEndTest, AnEndingBattleNeitherWritesBackNorCounts) {
    BTLACT& actor = Use(0);
    actor.hp = 1;
    game.state.members[0].hp = 77;
    // This one field holds back the member's HP, the kill count and the won battle together.
    battle.ending.endingBattle = 1;
    battle.rewards.defeatedCount = 1;
    battle.rewards.defeatedIds[0] = 5;
    battle.EndBattle();
    EXPECT_EQ(game.state.members[0].hp, 77);
    EXPECT_EQ(game.systemSave.KillCount(5), 0);
    EXPECT_EQ(game.state.counters.battlesWon, 0);
}

TEST_F(FlowEndTest, ALostBattleThatAllowsItReturnsToTheField) {
    // Both flags are needed to reach mode 2 after a defeat; MayLose alone ends in mode 1, as no
    // flag does.
    struct Case {
        EncounterFlags flags;
        int expected;
    } cases[] = {{EncounterFlag::MayLose | EncounterFlag::PlacedMembers, 2},
                 {EncounterFlags(EncounterFlag::MayLose), 1},
                 {EncounterFlags{}, 1}};
    for (const Case& c : cases) {
        battle.flow.returnMode = 1;
        battle.flow.resultFlags = ResultFlag::Defeat;
        battle.encounter.encounterFlags = c.flags;
        battle.EndBattle();
        EXPECT_EQ(game.modes.next, c.expected);
    }
}

TEST_F(FlowEndTest, ARestartRestoresTheStartOfTheBattleAndKeepsThePlacedMembers) {
    Use(0);
    MEMBER_STATUS& member = game.state.members[0];
    member.equipment[0] = 11;
    game.state.money = 500;
    game.AddItem(3, 2);
    battle.AddDropExp(40);
    battle.TakeSnapshot();

    member.equipment[0] = 0;
    game.state.money = 20;
    game.AddItem(3, -2);
    game.AddItem(8, 1);
    battle.AddDropExp(60);
    // Set after the snapshot, so the restored state cannot be where these members come from.
    battle.formation.hasPartyTable = 1;
    battle.formation.partyTable[0] = FormationPartyRow{4, 9};

    battle.ReturnBattle();
    EXPECT_TRUE(battle.flow.battleFlags.Has(BattleFlag::Restarted));
    EXPECT_EQ(member.equipment[0], 11);
    EXPECT_EQ(game.state.money, 500);
    EXPECT_EQ(game.GetItemHaveCount(3), 2);
    EXPECT_EQ(game.GetItemHaveCount(8), 0);
    EXPECT_EQ(battle.rewards.experience, 40);
    EXPECT_EQ(game.modes.next, 3);

    // The battle mode is entered again: its end hook must not forget the formation's members.
    battle.BattleSceneEnd();
    EXPECT_EQ(battle.formation.hasPartyTable, 1);
    EXPECT_EQ(battle.formation.partyTable[0].member, 4);
    // Without the Restarted flag the same hook clears the table, which shows that the flag alone
    // protected it.
    battle.flow.battleFlags = BattleFlags{};
    battle.BattleSceneEnd();
    EXPECT_EQ(battle.formation.hasPartyTable, 0);
    EXPECT_EQ(battle.formation.partyTable[0].member, -1);
}

TEST_F(FlowEndTest, ThePauseFreezesTheBattleUntilThePauseKeyResumesIt) {
    battle.flow.sceneState = battle.flow.nextSceneState = Scene::Main;
    battle.Suspend();
    // Taken after Suspend, so that only the paused updates are measured.
    const int ticks = battle.flow.battleTick, frames = battle.flow.frameCount;
    for (int i = 0; i < 5; ++i) battle.BattleScene();
    EXPECT_EQ(battle.flow.sceneState, Scene::Pause);
    EXPECT_EQ(battle.flow.battleTick, ticks);
    EXPECT_EQ(battle.flow.frameCount, frames);  // nothing of the battle ran
    game.keys.trigger = 0x4000000;
    battle.BattleScene();
    game.keys.trigger = 0;
    // The key only requests the next state; the scene itself changes in the following update.
    EXPECT_EQ(battle.flow.nextSceneState, Scene::Main);
    battle.BattleScene();
    EXPECT_EQ(battle.flow.sceneState, Scene::Main);
    EXPECT_GT(battle.flow.frameCount, frames);
    battle.BattleScene();
    EXPECT_EQ(battle.flow.battleTick, ticks + 1);  // counted from the first update that begins outside the pause
}

TEST_F(FlowEndTest, TheGaugeOrderIsAShuffleOfEverySlot) {
    battle.ShuffleGaugeOrder();
    bool seen[kActorCount] = {};
    for (int slot : battle.schedule.gaugeOrder) {
        // Stops the test before a bad value could index outside seen. Values in range and without
        // repeats make a permutation; whether the order changed is not tested.
        ASSERT_GE(slot, 0);
        ASSERT_LT(slot, kActorCount);
        EXPECT_FALSE(seen[slot]);
        seen[slot] = true;
    }
}

}  // namespace
