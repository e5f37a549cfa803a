/*
 * Checks battle rewards from the bare arithmetic up to the result screen. The rule tests run free
 * functions over small tables of cases. The fixture's tests collect experience, money and items in
 * battle.rewards from defeated enemies or direct calls, then step the victory phase and the result
 * screen, which pay them out to the game state and the bag. InitDropData resets the collection
 * before each test, and the phases advance by repeated calls, so call counts matter.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/battle/FlowFixture.h"

using namespace btl;
using Scene = btl::SceneState;

namespace {

TEST(OutcomeRules, RewardTotalsAddAtTheRateAndStopAtTheirLimits) {
    // At 150 percent, 15 becomes 22.5 and the half is lost, so 10 grows to 32. Taking 20 from 5
    // would give -15 and stops at 0: totals have a floor as well as a limit.
    struct Case {
        int total, n, percent, limit, expected;
    } cases[] = {
        {0, 120, 100, kRewardMax, 120},
        {10, 15, 150, kRewardMax, 32},
        {9999990, 50, 100, kRewardMax, kRewardMax},
        {990, 20, 100, kApMax, kApMax},
        {0, 2000000000, 300, kRewardMax, kRewardMax},  // the product needs 64 bits
        {5, -20, 100, kApMax, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddReward(c.total, c.n, c.percent, c.limit), c.expected) << c.total << " + " << c.n;
}

TEST(OutcomeRules, ExperienceIsSharedAndTheBonusAddsAtLeastOne) {
    EXPECT_EQ(ShareExperience(90, 3), 30);
    EXPECT_EQ(ShareExperience(2, 3), 1);  // at least 1 remains
    EXPECT_EQ(ShareExperience(90, 1), 90);
    // The minimum of 1 applies only when there is something to share; 0 stays 0.
    EXPECT_EQ(ShareExperience(0, 3), 0);
    EXPECT_EQ(MemberExperience(30, 0), 30);
    EXPECT_EQ(MemberExperience(30, 50), 45);
    EXPECT_EQ(MemberExperience(30, 1), 31);  // 0.3 rounds up to the minimum of 1
    EXPECT_EQ(MemberExperience(0, 20), 1);   // a bonus gains 1 even from nothing
}

TEST(OutcomeRules, PackTextsTakeNamesForTheirPlaceholdersAndNothingElse) {
    const char* one[] = {"Blaze"};
    const char* two[] = {"Blaze", "3"};
    struct Case {
        const char* text;
        const char* const* names;
        int count;
        std::string expected;
    } cases[] = {
        {"Learnt %s!", one, 1, "Learnt Blaze!"},
        {"%s in %s turns", two, 2, "Blaze in 3 turns"},
        {"%d %n %x %s %%", one, 1, "%d %n %x Blaze %%"},  // nothing but %s is read
        {"%s and %s", one, 1, "Blaze and "},              // a missing name is empty
        {nullptr, one, 1, ""},
    };
    for (const Case& c : cases) {
        char out[64];
        // The result tells only whether there was a text. A null text returns false but still
        // leaves an empty string in the buffer, and a missing name does not count as a failure.
        EXPECT_EQ(FillMessageNames(out, sizeof out, c.text, c.names, c.count), c.text != nullptr);
        EXPECT_EQ(out, c.expected);
    }
    // Both characters need 6 bytes plus the terminator, one more than there is. After the first,
    // two bytes stay unused, since they could hold only a broken part of the second.
    char small[6];
    const char* kana[] = {"\xE3\x81\x82\xE3\x81\x84"};  // two three-byte characters
    FillMessageNames(small, sizeof small, "%s", kana, 1);
    EXPECT_STREQ(small, "\xE3\x81\x82");  // cut before the character that does not fit
}

class OutcomeRewardsTest : public BattleFlowTest {
protected:
    OutcomeRewardsTest() {
        monsters_.resize(20);
        monsters_[7].experience = 10;
        monsters_[7].money = 5;
        monsters_[7].sureDropItem = 42;
        // The game reads the table through this raw pointer, so monsters_ must not grow after this
        // line.
        game.master.monsters = monsters_.data();
        game.master.monsterCount = static_cast<int32_t>(monsters_.size());
        battle.InitDropData();
    }
    ~OutcomeRewardsTest() override {
        // Runs before monsters_ is destroyed, so the game never holds a pointer to freed rows.
        game.master.monsters = nullptr;
        game.master.monsterCount = 0;
    }

    std::vector<MONSTER_DATA> monsters_;
};

TEST_F(OutcomeRewardsTest, AnEleventhKindOfItemIsLostWhileKnownKindsKeepCounting) {
    // Offers one kind more than there is room for. Id 3 already sits at index 2, so adding it
    // again raises that count to 2 even with the list full; id 0 stands for no item and adds
    // nothing.
    for (int id = 1; id <= 11; ++id) battle.AddDropItem(id);
    battle.AddDropItem(3);
    battle.AddDropItem(0);
    EXPECT_EQ(battle.rewards.dropKinds, kDropKinds);
    for (int i = 0; i < kDropKinds; ++i) EXPECT_EQ(battle.rewards.dropIds[i], i + 1);
    EXPECT_EQ(battle.rewards.dropCounts[2], 2);
}

TEST_F(OutcomeRewardsTest, EnemiesPastTheThirteenthStillRewardButAreNotListed) {
    BTLACT& enemy = Use(4);
    enemy.enemyId = 7;
    // All fifteen pay: 15 x 10 experience, 15 x 5 money and fifteen of item 42, kept as one kind.
    // Only the list of ids stops at kDefeatedMax.
    for (int i = 0; i < 15; ++i) battle.AddEnemyDropData(enemy);
    EXPECT_EQ(battle.rewards.defeatedCount, kDefeatedMax);
    for (int id : battle.rewards.defeatedIds) EXPECT_EQ(id, 7);
    EXPECT_EQ(battle.rewards.experience, 150);
    EXPECT_EQ(battle.rewards.money, 75);
    EXPECT_EQ(battle.rewards.dropIds[0], 42);
    EXPECT_EQ(battle.rewards.dropCounts[0], 15);
}

TEST_F(OutcomeRewardsTest, ASparedEnemyCountsAsDefeatedButGivesNothingAndMembersGiveNothingAtAll) {
    BTLACT& enemy = Use(5);
    enemy.enemyId = 7;
    enemy.resultBits |= Result::NoReward;
    battle.AddEnemyDropData(enemy);
    // Slot 0 is a party member, so this call must leave the defeated count at 1.
    battle.AddEnemyDropData(Use(0));
    EXPECT_EQ(battle.rewards.defeatedCount, 1);
    EXPECT_EQ(battle.rewards.experience, 0);
    EXPECT_EQ(battle.rewards.dropKinds, 0);
    battle.InitDropData();
    EXPECT_EQ(battle.rewards.defeatedIds[0], -1);
}

TEST_F(OutcomeRewardsTest, TheEndIsFoundThePartyFirst) {
    struct Case {
        bool memberStands, enemyStands, escaped;
        BattleEnd expected;
    } cases[] = {
        {true, true, false, BattleEnd::None},     {true, false, false, BattleEnd::Victory},
        {false, false, false, BattleEnd::Defeat},  // both sides fall together: a defeat
        {false, true, false, BattleEnd::Defeat},  {true, true, true, BattleEnd::Escape},
    };
    for (const Case& c : cases) {
        BTLACT& member = Use(0);
        BTLACT& enemy = Use(4);
        member.status = c.memberStands ? Statuses{} : Statuses(Status::Defeated);
        enemy.statusEx = c.enemyStands ? StatusExes{} : StatusExes(StatusEx::Removed);
        battle.flow.resultFlags = c.escaped ? ResultFlags(ResultFlag::Escaped) : ResultFlags{};
        EXPECT_EQ(battle.GetBtlEndType(), static_cast<int>(c.expected));
    }
    // The last case left Escaped set; it is cleared so that who stands decides the end.
    battle.flow.resultFlags = ResultFlags{};
    // Neither a petrified member nor a thrall counts as standing, so the party has lost although
    // neither is Defeated and the enemy is back on the field.
    Use(1).status = Statuses(Status::Petrified);
    battle.act[0].status = Statuses(Status::Thrall);
    battle.act[4].statusEx = StatusExes{};
    EXPECT_EQ(battle.GetBtlEndType(), static_cast<int>(BattleEnd::Defeat));
}

TEST_F(OutcomeRewardsTest, AVictoryEndsTheMenuAndEntersItsPhase) {
    Use(0);
    // No enemy slot is in use, and an empty enemy side counts as beaten.
    EXPECT_TRUE(battle.CheckBattleEnd());
    EXPECT_TRUE(battle.flow.resultFlags.Has(ResultFlag::Victory));
    EXPECT_EQ(battle.flow.phase, Phase::Victory);
    EXPECT_EQ(battle.commandMenu.menuAllowed, 0);
    // With an enemy standing, the same call finds the battle undecided, even after a victory was
    // declared.
    Use(4);
    EXPECT_FALSE(battle.CheckBattleEnd());
}

TEST_F(OutcomeRewardsTest, VictoryAddsTheMoneyBonusAndSharesExperienceAmongStandingMembers) {
    for (int slot = 0; slot < 3; ++slot) Use(slot);
    battle.act[2].status = Statuses(Status::Petrified);
    // The members' bonuses add up: 30 + 20 = 50 percent turns 100 money into 150, which takes the
    // party from 1000 to 1150.
    game.state.members[0].memberValues[static_cast<int>(MemberValue::MoneyBonus)] = 30;
    game.state.members[1].memberValues[static_cast<int>(MemberValue::MoneyBonus)] = 20;
    game.state.money = 1000;
    battle.rewards.money = 100;
    // Shared by the two standing members, 91 gives 45.5, cut to 45. Counting the petrified third
    // would give 30.
    battle.rewards.experience = 91;
    battle.formation.formationAP = 5;
    battle.rewards.victoryShown = 0;
    battle.BattleScaduleChange(static_cast<int>(Phase::Victory));
    battle.BattleScaduleWin();  // step 0: nothing to walk
    battle.BattleScaduleWin();  // step 1: the totals
    EXPECT_EQ(battle.rewards.money, 150);
    EXPECT_EQ(game.state.money, 1150);
    EXPECT_EQ(battle.rewards.experience, 45);    // two of three stand
    EXPECT_EQ(battle.rewards.abilityPoints, 0);  // nobody's job gains points
    EXPECT_EQ(battle.flow.phaseStep, 2);
}

TEST_F(OutcomeRewardsTest, AVictoryWithoutDropsLeavesForTheEndAndWithDropsForTheResultScreen) {
    for (int kinds : {0, 1}) {
        battle.rewards.dropKinds = kinds;
        // Enters the phase past the walk and the totals, so only dropKinds differs between the
        // passes. The first call sets the fade wait and the second chooses the scene.
        battle.flow.phaseStep = 200;
        battle.BattleScaduleWin();
        EXPECT_TRUE(battle.flow.waitFlags.Has(WaitFlag::FadeC));
        battle.BattleScaduleWin();
        EXPECT_EQ(battle.flow.nextSceneState, kinds == 0 ? Scene::End : Scene::Result);
    }
}

TEST_F(OutcomeRewardsTest, TheResultScreenHandsTheDropsToTheBag) {
    // Two of item 5 form one kind with a count of 2, so the bag has to receive counts, not one
    // item per kind.
    battle.AddDropItem(5);
    battle.AddDropItem(5);
    battle.AddDropItem(9);
    battle.BattleResult();
    EXPECT_EQ(game.GetItemHaveCount(5), 2);
    EXPECT_EQ(game.GetItemHaveCount(9), 1);
    EXPECT_TRUE(battle.flow.waitFlags.Has(WaitFlag::KeyPress));
    // The items moved on the first call; after eleven more the alpha stands at 255, and the call
    // after those leaves for the end.
    for (int i = 0; i < 11; ++i) battle.BattleResult();
    EXPECT_EQ(battle.flow.resultAlpha, 255);
    battle.BattleResult();
    EXPECT_EQ(battle.flow.nextSceneState, Scene::End);
}

}  // namespace
