/*
 * Checks how the battle's actors get their starting values: a reset, an enemy read from its
 * monster record, a member read from its status, then hands, sprites, base positions, the entry
 * onto the field and the surprise roll. A test writes records into the shared game state, calls
 * the battle's methods and compares the actors with what it wrote. Several tables of cases sit on
 * both sides of a limit. They reuse the same actors from case to case, so a case has to set the
 * fields its result depends on.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/state/MemberStatus.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/host/HostBridge.h"
#include "tests/battle/ActorFixture.h"

using namespace btl;

namespace {

class ActorSetupTest : public ActorTest {
protected:
    ActorSetupTest() {
        // No party position is filled at the start, so a test decides who stands where.
        for (int position = 0; position < kPartySize; ++position) game.state.party[position] = kNoMember;
        for (int id = 0; id < kMemberCount; ++id) game.state.members[id].id = id;
    }

    // Fills record 3, which makes the table at least four records long; tests that need other
    // enemies add theirs behind it.
    MONSTER_DATA& Wolf() {
        MONSTER_DATA& wolf = Monster(3);
        wolf.level = 7;
        wolf.maxHp = 500;
        wolf.maxMp = 40;
        wolf.attack = 12;
        wolf.attackMultiplier = 2;
        wolf.defense = 3;
        wolf.evade = 4;
        wolf.magicDefense = 5;
        wolf.magicEvade = 6;
        wolf.agility = 20;
        wolf.magic = 9;
        wolf.flags = EnemyFlag::FullReach | 0x4;
        wolf.elements[2] = 0x11;
        wolf.sureHitBits = 0x10;
        wolf.statusImmune = 0x100;
        wolf.stealItem = 5;
        return wolf;
    }
};

TEST_F(ActorSetupTest, AResetKeepsTheSlotAndSetsItsNoneValues) {
    BTLACT& actor = battle.act[6];
    // The fixture has already reset this actor once, so the test dirties two fields to see that
    // another reset clears them.
    actor.hp = 77;
    actor.abilityIds[3] = 12;
    actor.Init();
    EXPECT_EQ(actor.slot, 6);
    EXPECT_EQ(actor.hp, 0);
    EXPECT_EQ(actor.scriptNo, -1);
    EXPECT_EQ(actor.abilityIds[3], -1);
    EXPECT_EQ(actor.actDepth, -1);
    EXPECT_EQ(actor.linkedSlot, -1);
    EXPECT_EQ(actor.controlledSlot, -1);
    EXPECT_EQ(actor.reactionItem, -1);
    EXPECT_EQ(actor.currentMagic, -1);
    EXPECT_EQ(actor.selHand[2], -1);
    // Three rates of 100 percent make the 300, here and in the next check.
    EXPECT_EQ(actor.attackPct + actor.multiplierPct + actor.multiplierPct2, 300);
    EXPECT_EQ(actor.defensePct + actor.magicDefensePct + actor.stealPct, 300);
    EXPECT_EQ(actor.movesToAct + actor.returnsAfterAct + actor.restartsGauge, 3);
    EXPECT_EQ(actor.statusDisplay.mark, -1);
}

TEST_F(ActorSetupTest, AnEnemyTakesItsRecord) {
    Wolf();
    battle.formation.formationNo = 1;
    battle.SetBtlEnemyParam(battle.act[4], 3, 40, 120, 0);

    const BTLACT& wolf = battle.act[4];
    ASSERT_EQ(wolf.inUse, 1);
    EXPECT_EQ(wolf.side, ActorSide::Enemy);
    EXPECT_EQ(wolf.enemyId, 3);
    EXPECT_EQ(wolf.scriptNo, 3);
    EXPECT_EQ(wolf.level, 7);
    // Strength and vitality both come out as the level, 7, and not as the attack of 12.
    EXPECT_EQ(wolf.strength, 7);
    EXPECT_EQ(wolf.vitality, 7);
    EXPECT_EQ(wolf.hp, 500);
    EXPECT_EQ(wolf.baseMaxHp, 500);
    EXPECT_EQ(wolf.mp, 40);
    // The record's 40 fills the current MP, but the maximum is 9999, unlike HP, where 500 serves
    // for both.
    EXPECT_EQ(wolf.maxMp, 9999);
    EXPECT_EQ(wolf.hit, 100);
    EXPECT_EQ(wolf.agility, 20);
    EXPECT_EQ(wolf.magic, 9);
    EXPECT_EQ(wolf.elementWeak, 0x11);
    EXPECT_EQ(wolf.sureHitBits, 0x10);
    EXPECT_EQ(wolf.abilityBits, 0x102);
    EXPECT_EQ(wolf.noSurprise, 0x4);
    EXPECT_TRUE(wolf.resultBits.Has(Result::FullReach));
    EXPECT_TRUE(wolf.actionFlags.Has(ActionFlag::HasStealItem));
    EXPECT_EQ(wolf.handBits, 1);
    ASSERT_NE(wolf.objCtrl, nullptr);
    EXPECT_EQ(wolf.objCtrl->width, 32.0f) << "a still enemy without a picture";
    // The placement names a corner of the picture while the actor keeps the centre: 16 is half the
    // width of 32, and 24 is added downwards in the same way.
    EXPECT_EQ(wolf.baseX, 40 + 16) << "the centre of its picture";
    EXPECT_EQ(wolf.baseY, 120 + 24);
    EXPECT_EQ(battle.formation.livingEnemyCount, 1);
}

TEST_F(ActorSetupTest, EntryFlagsAndRaceChangeHowAnEnemyStarts) {
    Wolf();
    MONSTER_DATA& hider = Monster(4);
    hider.flags = EnemyFlag::Hidden;
    MONSTER_DATA& elusive = Monster(5);
    elusive.agility = 20;
    elusive.raceBits = kRaceElusive;

    battle.SetBtlEnemyParam(battle.act[4], 3, 0, 0, kAppearStartsDefeated);
    battle.SetBtlEnemyParam(battle.act[5], 4, 0, 0, kAppearStartsDefeated);
    battle.SetBtlEnemyParam(battle.act[6], 4, 0, 0, 0);
    battle.SetBtlEnemyParam(battle.act[7], 5, 0, 0, 0);
    battle.SetBtlEnemyParam(battle.act[12], 3, 0, 0, 0);
    // The table ends at record 5, so 40 lies outside it and the actor must stay unused.
    battle.SetBtlEnemyParam(battle.act[8], 40, 0, 0, 0);

    EXPECT_EQ(battle.act[4].hp, 0);
    EXPECT_TRUE(battle.act[4].resultBits.Has(Result::SecondGroup));
    // For a hidden record the same entry flag adds NoTurn and NoDamage; without the flag, actor 6
    // is just Hidden.
    EXPECT_EQ(battle.act[5].statusEx, StatusEx::Hidden | StatusEx::NoTurn | StatusEx::NoDamage);
    EXPECT_EQ(battle.act[6].statusEx, StatusEx::Hidden);
    EXPECT_FALSE(battle.act[6].objCtrl->anime.visible);
    // The elusive race takes 1 or 2 off the agility of 20, and the test accepts either.
    EXPECT_TRUE(battle.act[7].agility == 18 || battle.act[7].agility == 19) << battle.act[7].agility;
    EXPECT_EQ(battle.act[7].abilityBits, kEnemyAbilityBit | kElusiveAbilityBit);
    EXPECT_EQ(battle.act[8].inUse, 0) << "no record";
    EXPECT_EQ(battle.formation.livingEnemyCount, 1) << "only the elusive one stands: not the defeated, the hidden "
                                                       "or the summoned";
}

TEST_F(ActorSetupTest, HandsFollowTheWeaponsHeld) {
    Item(10).kind = 3;
    Item(11).kind = static_cast<int>(ItemKind::Shield);
    // In handBits, 1 is the right hand and 2 the left. The same item in both places is a
    // two-handed weapon: 10/10 gives 3 and both kinds. A lone weapon leaves the empty hand out
    // (10/0 gives 1), while a shield leaves the bare hand beside it in (11/0 gives 2), and two
    // bare hands count as two-handed. A shield is reported as kind 0. An enemy has one weapon, in
    // the right hand, and isn't two-handed even when unarmed.
    const struct {
        int right, left;
        bool party;
        int twoHanded, handBits, rightKind, leftKind;
    } cases[] = {
        {10, 10, true, 1, 3, 3, 3}, {10, 0, true, 0, 1, 3, 0}, {0, 10, true, 0, 2, 0, 3},
        {0, 0, true, 1, 3, 0, 0},   {11, 0, true, 0, 2, 0, 0}, {0, 11, true, 0, 1, 0, 0},
        {10, 11, true, 0, 1, 3, 0}, {0, 0, false, 0, 1, 0, 0}, {10, 0, false, 0, 1, 3, 0},
    };
    MEMBER_STATUS& member = game.state.members[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.right << "/" << c.left << (c.party ? " member" : " enemy"));
        BTLACT& actor = battle.act[c.party ? 0 : 4];
        if (c.party) {
            actor.side = ActorSide::Party;
            actor.member = &member;
            member.equipment[0] = c.right;
            member.equipment[1] = c.left;
        } else {
            actor.side = ActorSide::Enemy;
            actor.enemyId = 3;
            Monster(3).weapon = c.right;
        }
        battle.SetBtlEquipParam(actor);
        EXPECT_EQ(actor.twoHanded, c.twoHanded);
        EXPECT_EQ(actor.handBits, c.handBits);
        EXPECT_EQ(actor.weaponKinds[0], c.rightKind);
        EXPECT_EQ(actor.weaponKinds[1], c.leftKind);
    }
}

TEST_F(ActorSetupTest, SpecialEquipmentValuesScaleWithinTheirLimits) {
    MEMBER_STATUS& member = game.state.members[0];
    BTLACT& actor = battle.act[0];
    actor.side = ActorSide::Party;
    actor.member = &member;
    const int index = static_cast<int>(MemberValue::StealBonus);
    // The special value is a percentage. Down subtracts it, held between 0 and 100; Up adds it,
    // held between -100 and 100. From 200, a value of 30 gives 140 and 260, and 150 gives 0 and
    // 400 instead of -100 and 500. A value of -50 leaves Down at 200 and lowers Up to 100.
    const struct {
        int special, down, up;
    } cases[] = {{30, 140, 260}, {-50, 200, 100}, {150, 0, 400}, {-150, 200, 0}, {0, 200, 200}};
    for (const auto& c : cases) {
        member.memberValues[index] = c.special;
        EXPECT_EQ(battle.CalcEquipSpParamDown(actor, 200, index), c.down) << c.special;
        EXPECT_EQ(battle.CalcEquipSpParamUp(actor, 200, index), c.up) << c.special;
    }
    actor.side = ActorSide::Enemy;
    EXPECT_EQ(battle.CalcEquipSpParamDown(actor, 200, index), 200) << "enemies have no equipment";
    EXPECT_EQ(battle.CalcEquipSpParamUp(actor, -5, index), -5);
}

TEST_F(ActorSetupTest, AMembersCommandsAreListedAndDisabledByPosition) {
    MEMBER_STATUS& member = game.state.members[0];
    // 0 and 130 are not listed, so five commands close up into three.
    const int commands[] = {5, 0, 130, 7, 9};
    member.commandCount = 5;
    std::copy(std::begin(commands), std::end(commands), member.commands);
    member.commandDisableBits = 0x1 | 0x10;  // positions 0 and 4
    BTLACT& actor = battle.act[0];
    actor.member = &member;

    battle.SetBtlPlayerAbility(actor);
    ASSERT_EQ(actor.abilityCount, 3);
    EXPECT_EQ(actor.abilityIds[0], 5);
    EXPECT_EQ(actor.abilityIds[1], 7);
    EXPECT_EQ(actor.abilityIds[2], 9);
    EXPECT_EQ(actor.abilityIds[3], -1);
    // The disable bits count positions in the member's own list, not in the shortened one: command
    // 9 is at position 4 there and at index 2 here, and bit 4 is the one that disables it.
    EXPECT_EQ(actor.abilityEnabled[5], 0);
    EXPECT_EQ(actor.abilityEnabled[7], 1);
    EXPECT_EQ(actor.abilityEnabled[9], 0);

    // Position 40 has no bit in a 32-bit mask, and shifting a 32-bit value by 40 is undefined in
    // C++. The command must stay enabled even though the mask is full.
    member.commandCount = 41;
    member.commands[40] = 11;
    member.commandDisableBits = -1;
    battle.SetBtlPlayerAbility(actor);
    EXPECT_EQ(actor.abilityEnabled[11], 1) << "beyond the 32 disable bits";
}

TEST_F(ActorSetupTest, TheFormationPlacesItsMembersAndLeavesTheOthersOut) {
    game.state.party[0] = 0;
    game.state.party[1] = 1;
    battle.formation.hasPartyTable = 1;
    // A row holds a member id and a script number. Member 1 sits at party position 1 and so fights
    // in slot 1 with script 55, although its row is number 0.
    battle.formation.partyTable[0] = {1, 55};
    battle.formation.partyTable[1] = {-1, 0};  // an empty row names no member, though position 2 is empty
    battle.formation.partyTable[2] = {-1, 0};
    battle.formation.partyTable[3] = {4, 66};

    battle.InitBtlPlayerParam();

    const MEMBER_STATUS& member = game.state.members[1];  // as the job status left it
    EXPECT_EQ(battle.act[0].inUse, 0) << "member 0 is not named";
    ASSERT_EQ(battle.act[1].inUse, 1);
    EXPECT_EQ(battle.act[1].charId, 1);
    EXPECT_EQ(battle.act[1].member, &member);
    EXPECT_EQ(battle.act[1].scriptNo, 55);
    // The member's record stores the level one lower than the level the actor fights at.
    EXPECT_EQ(battle.act[1].level, member.level + 1);
    EXPECT_EQ(battle.act[1].hp, member.hp);
    EXPECT_EQ(battle.act[1].maxHp, member.Total(MemberTotal::MaxHp));
    // The slots stand 52 apart from 92 downwards, which puts slot 1 at 144.
    EXPECT_EQ(battle.act[1].baseY, 92 + 52);
    EXPECT_EQ(battle.act[2].inUse, 0);
    ASSERT_EQ(battle.act[3].inUse, 1) << "the member outside the party takes its row's slot";
    EXPECT_EQ(battle.act[3].charId, 4);
    EXPECT_EQ(battle.act[3].scriptNo, 66);
    EXPECT_EQ(battle.formation.placedCount, 2);
    EXPECT_TRUE(battle.flow.battleFlags.Has(BattleFlag::PlacedMembers));
}

TEST_F(ActorSetupTest, AMembersRecordGivesTheActorItsValues) {
    MEMBER_STATUS& member = game.state.members[2];
    member.level = 4;
    member.Total(MemberTotal::MaxHp) = 321;
    member.Total(MemberTotal::Strength) = 300;
    member.Total(MemberTotal::Defense) = 40;
    member.elements[3] = 0x24;
    member.armorRaceBits = 0x1;
    member.statusImmune = 0x10;
    member.abilityFlags = 0x8000;
    // Two automatic statuses are set. The item with flag 0x2000 worn below takes 0x1000000 away
    // from this undead member, so 0x8 is left.
    member.autoStatus = 0x1000008;
    member.equipment[2] = 20;
    Item(20).flags = 0x2000;
    BTLACT& actor = battle.act[2];
    actor.side = ActorSide::Party;

    battle.SetMemberStatus(actor, 2, true);
    EXPECT_EQ(actor.level, 5);
    EXPECT_EQ(actor.baseMaxHp, 321);
    // The expected value goes through the game's own limit function, so the check holds whatever
    // that makes of 300.
    EXPECT_EQ(actor.strength, game.CalcParamLimitAdjust(300));
    EXPECT_EQ(actor.elementHalf, 0x24);
    EXPECT_EQ(actor.raceBits, 0x1) << "armour race bit 1 makes the member of that race";
    EXPECT_EQ(actor.markedMember, 1);
    EXPECT_EQ(actor.abilityBits, 0x10 | kEnemyAbilityBit) << "counts as undead";
    EXPECT_EQ(actor.autoStatus, 0x8) << "the ward gear keeps the undead member from sapping";

    // Changes made during the battle have to show at the next read: 40 at 50 percent is 20, 0x24
    // joined with 0x1 is 0x25, and 0x10 with 0x400 is 0x410.
    actor.defensePct = 50;
    actor.defenceAdditions[3] = 0x1;
    actor.abilityBitsAddition = 0x400;
    battle.SetMemberStatus(actor, 2, false);
    EXPECT_EQ(actor.defense, 20);
    EXPECT_EQ(actor.elementHalf, 0x25);
    EXPECT_EQ(actor.abilityBits, 0x410 | kEnemyAbilityBit);
}

TEST_F(ActorSetupTest, WithoutATableThePartyFightsAndAnEndingBattleUsesItsOwnOrder) {
    // Slots follow the party positions, gaps included: with position 1 empty, member 5 stays in
    // slot 2 and doesn't move up.
    game.state.party[0] = 2;
    game.state.party[2] = 5;
    battle.InitBtlPlayerParam();
    EXPECT_EQ(battle.act[0].charId, 2);
    EXPECT_EQ(battle.act[1].inUse, 0);
    EXPECT_EQ(battle.act[2].charId, 5);
    EXPECT_EQ(battle.act[2].scriptNo, -1);
    EXPECT_FALSE(battle.flow.battleFlags.Has(BattleFlag::PlacedMembers));

    // The party set above no longer counts: ending index 2 brings its own members 3, 4, 0 and 1,
    // who share one line at 196.
    battle.ending.endingBattle = 1;
    battle.ending.endingIndex = 2;
    // Member 3 lands in slot 0, so HP carried over from the record would show up there as 0.
    game.state.members[3].hp = 0;
    battle.InitBtlPlayerParam();
    const int expected[] = {3, 4, 0, 1};
    for (int slot = 0; slot < kPartySlots; ++slot) {
        EXPECT_EQ(battle.act[slot].charId, expected[slot]);
        EXPECT_EQ(battle.act[slot].baseY, 196);
    }
    EXPECT_EQ(battle.act[0].hp, battle.act[0].maxHp) << "an ending battle starts at full strength";
}

TEST_F(ActorSetupTest, ASpriteFollowsFormCostumeAndJobAndAnUnchangedKeyLoadsNothing) {
    JOB_DATA jobs[2] = {};
    jobs[1].modelImage = 12;
    jobs[1].modelAnimation = 3;
    game.master.jobs = jobs;
    game.master.jobCount = 2;
    MEMBER_STATUS& member = game.state.members[0];
    member.ownModel = MEMBER_MODEL{30, 2, 0, 4, 1, 0};  // image, variant, animation set 4, default variant 1
    // The key packs three numbers into one int: animation set 3, variant 1 and image 12 make
    // 0x0301000C.
    const auto key = [](int animSet, int variant, int image) { return animSet << 24 | variant << 16 | image; };
    // A form wins over a costume, and a costume over the job's sprite. The member's own image 30
    // serves for a job without an image and for a defeated member whose dead sprite is asked for;
    // Defeated alone changes nothing.
    const struct {
        const char* what;
        int job;
        bool costume, deadSprite;
        Statuses status;
        int key;
    } cases[] = {
        {"the job's sprite", 1, false, false, {}, key(3, 1, 12)},
        {"form A", 1, true, false, Status::FormA, key(0, 1, 1)},
        {"form B", 1, false, false, Status::FormB, key(0, 1, 2)},
        {"a costume", 1, true, false, {}, key(6, 5, 40)},
        {"a job without a sprite", 0, false, false, {}, key(4, 2, 30)},
        {"defeated, dead sprite asked", 1, false, true, Status::Defeated, key(4, 2, 30)},
        {"defeated, job sprite", 1, false, false, Status::Defeated, key(3, 1, 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        member.job = c.job;
        member.modelOverride = MODEL_OVERRIDE{c.costume ? uint8_t{1} : uint8_t{0}, 40, 5, 6};
        QelAnmCtrl loaded{}, kept{};
        loaded.Initialize();
        kept.Initialize();
        // -1 matches none of the keys and so forces a load, while the second call passes the
        // expected key as the one already loaded.
        EXPECT_EQ(battle.ReadBtlPlayerModel(member, loaded, 8, -1, true, c.deadSprite, c.status), c.key);
        EXPECT_NE(loaded.imageList, nullptr) << "bound to the slot's texture";
        EXPECT_EQ(battle.ReadBtlPlayerModel(member, kept, 8, c.key, true, c.deadSprite, c.status), c.key);
        EXPECT_EQ(kept.imageList, nullptr) << "the same key loads nothing";
        loaded.Release();
    }
    // jobs is a local array, so the game's pointer to it has to go before the test returns.
    game.master.jobs = nullptr;
    game.master.jobCount = 0;
}

TEST_F(ActorSetupTest, BasePositionsFollowRowSlotAndPulls) {
    // The cases fit 440 plus 8 per slot, plus 20 for row 1, minus 16 per pull: slot 3 after two
    // pulls is 440 + 24 - 32 = 432. In an ending battle slot and pulls drop out and the row stays:
    // 440 + 20 = 460.
    const struct {
        int slot, row, pulls;
        bool ending;
        int x;
    } cases[] = {{0, 0, 0, false, 440}, {2, 1, 0, false, 476}, {3, 0, 2, false, 432}, {1, 1, 5, true, 460}};
    for (const auto& c : cases) {
        BTLACT& actor = battle.act[c.slot];
        actor.side = ActorSide::Party;
        actor.row = c.row;
        actor.pullCount = c.pulls;
        battle.ending.endingBattle = c.ending ? 1 : 0;
        battle.SetPlayerBasePos(actor);
        EXPECT_EQ(actor.baseX, c.x) << c.slot;
    }
}

TEST_F(ActorSetupTest, ActorsComeOnFromTheirSides) {
    // The members get no x here because AppearBtlCharacter works it out from slot and row; the
    // enemies need theirs set.
    BTLACT& member = Use(0, ActorSide::Party, 32.0f, 48.0f);
    member.baseY = 92;
    BTLACT& fallen = Use(1, ActorSide::Party, 32.0f, 48.0f);
    fallen.baseY = 144;
    fallen.status = Status::Defeated;
    BTLACT& walker = Use(4, ActorSide::Enemy, 40.0f, 40.0f);
    walker.baseX = 100;
    walker.baseY = 150;
    BTLACT& flyer = Use(5, ActorSide::Enemy, 40.0f, 40.0f);
    flyer.baseX = 200;
    flyer.baseY = 100;
    flyer.status = Status::Float;

    battle.AppearBtlCharacter();
    EXPECT_EQ(member.objCtrl->position.x, 440.0f + 272.0f) << "walks in from the right";
    EXPECT_EQ(fallen.objCtrl->position.x, 448.0f) << "a defeated member lies at its base";
    // The walker starts 640 to the left of its base, at -540, and has 15 ticks to reach 100.
    EXPECT_EQ(walker.objCtrl->position.x, 100.0f - 640.0f);
    EXPECT_TRUE(walker.objCtrl->moving);
    EXPECT_EQ(walker.objCtrl->moveEnd.x, 100.0f);
    EXPECT_EQ(walker.objCtrl->moveTicks, 15);
    EXPECT_EQ(flyer.objCtrl->position.y, 100.0f - 384.0f) << "a floating enemy drops from above";
    EXPECT_EQ(walker.objCtrl->referencePoint.x, 100.0f);
    EXPECT_TRUE(battle.flow.waitFlags.Has(WaitFlag::ObjectsMoving));

    // On this second entry the member and the walker stand at their bases at once. The member's
    // 460 is 440 plus the 20 of its new row 1.
    battle.flow.battleFlags = BattleFlag::BackAttack;
    battle.AppearBtlCharacter();
    EXPECT_EQ(member.row, 1) << "a back attack turns the rows round";
    EXPECT_EQ(member.objCtrl->position.x, 460.0f);
    EXPECT_EQ(member.objCtrl->flip & 1, 1);
    EXPECT_EQ(walker.objCtrl->position.x, 100.0f);
}

TEST_F(ActorSetupTest, APreemptiveStrikeTurnsRoundTheEnemiesWhoseControlIsTurned) {
    const struct {
        const char* what;
        BattleFlag surprise;
        int controlFlip;
        int turned;
    } cases[] = {
        {"preemptive, control turned", BattleFlag::Preemptive, 1, 1},
        {"preemptive, control facing", BattleFlag::Preemptive, 0, 0},
        {"back attack, control turned", BattleFlag::BackAttack, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BTLACT& enemy = Use(4, ActorSide::Enemy, 40.0f, 40.0f);
        enemy.baseX = 100;
        enemy.baseY = 150;
        // This comes after Use, which initialises the object again for each case. The object's own
        // flip isn't touched, so a turned object must have taken it from its control.
        enemy.objCtrl->anime.flip = c.controlFlip;
        battle.flow.battleFlags = c.surprise;
        battle.AppearBtlCharacter();
        EXPECT_EQ(enemy.objCtrl->position.x, 100.0f) << "stands at its base";
        EXPECT_EQ(enemy.objCtrl->flip & 1, c.turned);
        EXPECT_EQ(enemy.objCtrl->anime.flip & 1, c.turned) << "the control shows the object's facing";
    }
}

TEST_F(ActorSetupTest, RisingEnemiesGrowOutOfTheGround) {
    BTLACT& riser = Use(4, ActorSide::Enemy, 40.0f, 40.0f);
    riser.baseX = 100;
    riser.baseY = 150;
    // The object has no picture loaded, so the test supplies the 40 by 40 rectangle whose height
    // the growth has to reach.
    riser.objCtrl->anime.imageRect = Rectf{0.0f, 0.0f, 40.0f, 40.0f};
    battle.formation.entryStyle = static_cast<int>(EntryStyle::Rise);
    battle.AppearBtlCharacter();
    // 170 is the base of 150 plus half the height of 40.
    EXPECT_EQ(riser.objCtrl->position.y, 170.0f);
    EXPECT_TRUE(riser.objCtrl->rectAnimating);
    EXPECT_EQ(riser.objCtrl->rectStart.height, 0.0f);
    EXPECT_EQ(riser.objCtrl->rectEnd.height, 40.0f);
}

TEST_F(ActorSetupTest, SurpriseRollsAreWorkedOutFromTheirThresholds) {
    // The back roll is looked at first and hits below 1600 of 25600, 1 in 16. The preemptive roll
    // hits below 3200, 1 in 8, or with the bonus below 6400, 1 in 4. The guard rules out a back
    // attack but still allows a preemptive strike, as 0 with 3000 shows.
    const struct {
        int back, preempt;
        bool guard, bonus;
        Surprise outcome;
    } cases[] = {
        {0, 0, false, false, Surprise::BackAttack},       {1599, 9999, false, false, Surprise::BackAttack},
        {1600, 3199, false, false, Surprise::Preemptive}, {1600, 3200, false, false, Surprise::None},
        {1600, 6399, false, true, Surprise::Preemptive},  {1600, 6400, false, true, Surprise::None},
        {0, 3000, true, false, Surprise::Preemptive},     {0, 5000, true, false, Surprise::None},
        {25599, 25599, false, true, Surprise::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SurpriseFromRolls(c.back, c.preempt, c.guard, c.bonus), c.outcome) << c.back << ", " << c.preempt;
    }
}

TEST_F(ActorSetupTest, TheSurpriseRollUsesTheGameRandomNumbersAndItsGuards) {
    Use(4, ActorSide::Enemy);
    MEMBER_STATUS& member = game.state.members[0];
    Use(0, ActorSide::Party).member = &member;
    // Without this call, the first use inside the battle would seed the generator and undo the
    // srand48 below.
    GetRand();  // seeds once; the test seeds again below
    for (long seed = 1; seed <= 60; ++seed) {
        srand48(seed);
        // The back roll is drawn first. The match depends on InitBtlStatus drawing its numbers in
        // this same order, with no other draw before them.
        const int backRoll = static_cast<int>((lrand48() & 0x7FFFFFFF) % 25600);
        const int preemptRoll = static_cast<int>((lrand48() & 0x7FFFFFFF) % 25600);
        const BattleFlags expected = backRoll <= 1599     ? BattleFlags{BattleFlag::BackAttack}
                                     : preemptRoll < 3200 ? BattleFlags{BattleFlag::Preemptive}
                                                          : BattleFlags{};
        // The same seed again replays both numbers for the battle's own roll.
        srand48(seed);
        battle.flow.battleFlags = {};
        battle.InitBtlStatus();
        EXPECT_EQ(battle.flow.battleFlags, expected) << seed;
    }
    EXPECT_EQ(battle.rewards.escapeThreshold, 40.0f);

    const struct {
        const char* what;
        BattleFlags before;
        int enemyGuard, raceBits, memberGuard;
        bool ending;
        BattleFlags after;
    } cases[] = {
        {"a restarted battle", BattleFlag::Restarted | BattleFlag::Preemptive | BattleFlag::BackAttack, 0, 0, 0, false,
         BattleFlag::Restarted},
        {"an ending battle", BattleFlag::BackAttack, 0, 0, 0, true, {}},
        {"a guarding member", BattleFlag::BackAttack | BattleFlag::PlacedMembers, 0, 0, 1, false,
         BattleFlag::PlacedMembers},
        {"an enemy that cannot be surprised", {}, 0x2, 0, 0, false, {}},
        {"an elusive enemy", {}, 0, kRaceElusive, 0, false, {}},
        {"members placed by the field", BattleFlag::PlacedMembers, 0, 0, 0, false, BattleFlag::PlacedMembers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written for each case, zeros included, so that a guard from the case before doesn't
        // carry over.
        battle.act[4].noSurprise = c.enemyGuard;
        battle.act[4].raceBits = c.raceBits;
        member.memberValues[static_cast<int>(MemberValue::BackAttackGuard)] = c.memberGuard;
        battle.ending.endingBattle = c.ending ? 1 : 0;
        // The result must not depend on the roll here, so no seed is set. If surprises were still
        // rolled, forty rounds without one would have a chance of (15/16 * 7/8) to the power of
        // 40, below 1 in 1000.
        for (int round = 0; round < 40; ++round) {
            // The call rewrites the flags, so each round starts again from those of the case.
            battle.flow.battleFlags = c.before;
            battle.InitBtlStatus();
            EXPECT_EQ(battle.flow.battleFlags, c.after);
        }
    }
}

}  // namespace
