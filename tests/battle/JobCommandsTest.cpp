#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/battle/ActionFixture.h"

using namespace btl;

namespace {

constexpr int kJobCommand = 10;
constexpr int kEnemyId = 30;
constexpr int kItem = 40;

// A member in slot 0 and an enemy in slot 4 in a running battle, with monster, magic and damage program tables big
// enough for the job commands' fixed numbers. `Run` queues the member's command and drives the schedule to its end.
class JobCommandsTest : public ActionTest {
protected:
    JobCommandsTest() : monsters(200), magic(600), programs(64), member(Actor(0)), enemy(Actor(kFirstEnemySlot, 100)) {
        for (MGC_DATA& m : magic) m.name = "";
        for (MONSTER_DATA& m : monsters) m.name = "";
        game.master.monsters = monsters.data();
        game.master.monsterCount = static_cast<int>(monsters.size());
        game.master.magic = magic.data();
        game.master.magicCount = static_cast<int>(magic.size());
        game.master.damagePrograms = programs.data();
        game.master.damageProgramCount = static_cast<int>(programs.size());
        battle.schedule.startScriptsDone = 1;
        for (int i = 0; i < kActorCount; ++i) battle.schedule.gaugeOrder[i] = i;
        member.member = &game.state.members[0];
        member.charId = member.member->id;
        member.atbMax = enemy.atbMax = kGaugeFull;
        enemy.enemyId = enemy.charId = kEnemyId;
        enemy.maxHp = 200;
        game.state.bag.counts[kItem] = 0;
        battle.topMessage.topMessageTimer = -1;
        // Battle message n reads "m<n>", system message n "s<n>"; the two with a name take it for their "%s".
        std::vector<std::string> battleTexts, systemTexts;
        for (int n = 0; n < 200; ++n) battleTexts.push_back("m" + std::to_string(n));
        for (int n = 0; n < 300; ++n) systemTexts.push_back("s" + std::to_string(n));
        battleTexts[BattleMessage::Stolen] = "took %s";
        battleTexts[BattleMessage::Predicted] = "%s is coming";
        Fill(game.messages.battle, battleTexts);
        Fill(game.messages.system, systemTexts);
    }
    ~JobCommandsTest() override {
        game.messages.battle.free();
        game.messages.system.free();
        game.master.monsters = nullptr;
        game.master.monsterCount = 0;
        game.master.damagePrograms = nullptr;
        game.master.damageProgramCount = 0;
    }

    void Update() {
        battle.TopMessageExec();
        if (!battle.IsBtlWait()) battle.BattleScadule();
    }

    bool Busy() const {
        for (const BTLACT& a : battle.act)
            if (a.actDepth >= 0 || a.isActing) return true;
        return battle.damage.damageDisplayOn || battle.damage.reflectionPending;
    }

    // Queues the member's command with the given action byte against `target` and runs it to its end; `each` sees
    // every update. Gives the updates it took.
    int Run(int action, BTLACT* target, const std::function<void()>& each = {}, int command = kJobCommand,
            uint16_t flags = 0) {
        Command(command, action, flags);
        member.selCommand = command;
        member.selCount = 1;
        member.selTargetKind[0] =
            static_cast<int>(target != nullptr && !target->IsParty() ? TargetMode::GivenEnemy : TargetMode::GivenParty);
        member.selTarget[0] = target;
        member.resultBits |= Result::InCommandQueue;
        battle.AddCommandQueue(member);
        int updates = 0;
        do {
            Update();
            if (each) each();
        } while (Busy() && ++updates < 400);
        return updates;
    }

    // What a run must leave: nothing on any stack, no running action, the top message closed.
    void ExpectAllStacksEmpty(int updates) {
        EXPECT_LT(updates, 400);
        EXPECT_FALSE(Busy());
        EXPECT_EQ(battle.actions.actionSetCount, 0);
        EXPECT_EQ(battle.topMessage.topMessageOpen, 0);
    }

    static void Fill(MyLocalStringArray& table, const std::vector<std::string>& texts) {
        std::vector<std::vector<uint8_t>> records;
        for (const std::string& text : texts) {
            std::vector<uint8_t> record{static_cast<uint8_t>(text.size() >> 8), static_cast<uint8_t>(text.size())};
            record.insert(record.end(), text.begin(), text.end());
            records.push_back(std::move(record));
        }
        const ScopedMemoryList longLived(kMemoryLongLived);
        table.new_array(static_cast<int>(texts.size()));
        for (size_t i = 0; i < records.size(); ++i) table.set(static_cast<int>(i), ByteView(records[i]));
        table.create();
    }

    // The text of the last top message since the last call ("" for none).
    std::string Shown() {
        std::string text = battle.topMessage.topMessageText;
        battle.topMessage.topMessageText[0] = '\0';
        battle.topMessage.topMessageTimer = -1;
        return text;
    }

    // True once a message with wait was shown since the last call.
    bool MessageShown() {
        const bool shown = battle.topMessage.topMessageTimer != -1;
        battle.topMessage.topMessageTimer = -1;
        return shown;
    }

    // Whether the member's stack ever held `action` during a run (an observer for `Run`).
    std::function<void()> Watch(int action, bool& seen) {
        return [this, action, &seen] {
            for (int d = 0; d <= member.actDepth && d < kActionStackDepth; ++d)
                seen |= member.actStack[d].actionId == action;
        };
    }

    std::vector<MONSTER_DATA> monsters;
    std::vector<MGC_DATA> magic;
    std::vector<DAMAGE_PROGRAM_DATA> programs;
    BTLACT& member;
    BTLACT& enemy;
};

TEST(JobCommandRules, TheSpecialAttackRollGoesThroughTheWeightsOfItsLevel) {
    const struct {
        int level, roll;
        SpecialAttack expected;
    } cases[] = {
        {0, 0, SpecialAttack::Fail},        {0, 7, SpecialAttack::Fail},       {0, 8, SpecialAttack::StrongBlow},
        {0, 13, SpecialAttack::StrongBlow}, {0, 14, SpecialAttack::Magic},     {0, 15, SpecialAttack::Magic},
        {4, 4, SpecialAttack::Fail},        {4, 5, SpecialAttack::StrongBlow}, {4, 8, SpecialAttack::StrongBlow},
        {4, 14, SpecialAttack::Magic},      {4, 15, SpecialAttack::Fail},      {9, 15, SpecialAttack::Fail},
        {-1, 14, SpecialAttack::Magic},     {3, 15, SpecialAttack::Magic},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpecialAttackOutcome(c.level, c.roll), c.expected) << c.level << " " << c.roll;
    }
    int counts[4] = {};
    for (const int id : kRandomSummons) counts[id == 20 ? 0 : id == 147 ? 1 : id == 167 ? 2 : id == 163 ? 3 : 0]++;
    EXPECT_EQ(counts[0], 7);
    EXPECT_EQ(counts[1], 4);
    EXPECT_EQ(counts[2], 3);
    EXPECT_EQ(counts[3], 2);
}

// The catch limit is max HP x the member's catch percentage / 100, an eighth of it without one; at the limit the
// monster is caught and the catch magic removes it.
TEST_F(JobCommandsTest, ACatchTakesAMonsterAtOrBelowItsLimitAndOtherwiseSaysWhy) {
    const struct {
        int flags, percent, hp;
        bool caught;
        const char* message;
    } cases[] = {{0x20, 50, 100, true, ""},
                 {0x20, 50, 101, false, "m61"},
                 {0x20, 0, 25, true, ""},
                 {0x20, 0, 26, false, "m61"},
                 {0x00, 50, 1, false, "m103"}};
    for (const auto& c : cases) {
        monsters[kEnemyId].flags = c.flags;
        member.member->memberValues[static_cast<int>(MemberValue::CatchPercent)] = c.percent;
        enemy.hp = c.hp;
        enemy.resultBits = Results{};
        enemy.actionFlags = ActionFlags{};
        member.caughtMonster = -1;
        Shown();
        bool castCatch = false;
        const int updates = Run(static_cast<int>(ActionId::Catch), &enemy, [&] {
            castCatch |= member.actDepth >= 2 && member.actStack[2].actionId == 101 && member.currentMagic == 525;
        });
        ExpectAllStacksEmpty(updates);
        EXPECT_EQ(member.caughtMonster, c.caught ? kEnemyId : -1) << c.hp;
        EXPECT_EQ(enemy.resultBits.Has(Result::Caught), c.caught);
        EXPECT_EQ(enemy.actionFlags.Has(ActionFlag::RewardsCounted), c.caught);
        EXPECT_EQ(castCatch, c.caught);
        EXPECT_EQ(Shown(), c.message) << c.hp;
    }
}

// A released monster comes into slot 12 on the summoner's behalf, casts its summon magic from its own stack and
// leaves; the slot is free again afterwards. Without a caught monster nothing is shown.
TEST_F(JobCommandsTest, AReleasedMonsterAppearsCastsItsMagicAndLeaves) {
    constexpr int kSummonMagic = 120;
    monsters[kEnemyId].summonMagic = kSummonMagic;
    magic[kSummonMagic].targetBits = 0;
    BTLACT& monster = battle.act[kSummonSlot];
    constexpr int kObjects = 2;
    game.objPool.items = new QelObjCtrl[kObjects];
    game.objPool.count = kObjects;
    game.objPool.Initialize();
    member.caughtMonster = kEnemyId;
    bool appeared = false, cast = false, summonerNoted = false;
    const int updates = Run(static_cast<int>(ActionId::Release), &enemy, [&] {
        appeared |= monster.inUse && monster.side == ActorSide::Summon && monster.HasEx(StatusEx::Summoned) &&
                    monster.objCtrl != nullptr;
        cast |= monster.actDepth >= 0 && monster.actStack[0].actionId == 101 && monster.currentMagic == kSummonMagic;
        summonerNoted |= battle.damage.summoner == &member;
    });
    ExpectAllStacksEmpty(updates);
    EXPECT_TRUE(appeared);
    EXPECT_TRUE(cast);
    EXPECT_TRUE(summonerNoted);
    EXPECT_FALSE(monster.inUse);
    EXPECT_EQ(battle.damage.summoner, nullptr);
    EXPECT_EQ(member.caughtMonster, -1);
    for (int slot = 0; slot < kPartySlots; ++slot) EXPECT_FALSE(battle.act[slot].HasEx(StatusEx::Hidden));
    EXPECT_EQ(game.objPool.head, nullptr);  // the monster's object went back to the pool
    for (int i = 0; i < kObjects; ++i) {
        if (game.objPool.items[i].isUse) game.objPool.items[i].Finalize();
    }
    game.objPool.Initialize();
    delete[] game.objPool.items;
    game.objPool.items = nullptr;
    game.objPool.count = 0;

    // Once the monster has left, its hits are shown and applied.
    member.summonMonster = kEnemyId;
    battle.damage.reflectionPending = 0;
    battle.SetStartAction(member, static_cast<int>(ActionId::SummonRelease));
    member.actStack[0].step = 51;
    battle.ChrActionSummonEnemy(member, member.actStack[0]);
    EXPECT_EQ(member.actStack[0].step, kStepClose);
    EXPECT_TRUE(battle.damage.damageDisplayOn);
    EXPECT_TRUE(battle.damage.reflectionPending);
    battle.ResetAction(member);
    battle.damage = DamageState{};

    MessageShown();
    appeared = false;
    ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::Release), &enemy, [&] { appeared |= monster.inUse; }));
    EXPECT_FALSE(appeared);
    EXPECT_FALSE(MessageShown());
}

// The random summon calls one of its table's monsters the same way.
TEST_F(JobCommandsTest, ARandomSummonCallsAMonsterOfItsTable) {
    for (const int id : {20, 147, 163, 167}) monsters[id].summonMagic = 121;
    int called = 0;
    const int updates = Run(static_cast<int>(ActionId::Meiyaku), &enemy, [&] {
        if (battle.act[kSummonSlot].inUse) called = battle.act[kSummonSlot].enemyId;
    });
    ExpectAllStacksEmpty(updates);
    EXPECT_NE(std::find(std::begin(kRandomSummons), std::end(kRandomSummons), called), std::end(kRandomSummons));
    EXPECT_EQ(member.summonMonster, called);
    EXPECT_FALSE(battle.act[kSummonSlot].inUse);
}

// A dancer with a full dance bonus always gets the best dance, and its magic is used.
TEST_F(JobCommandsTest, ADancerWithAFullBonusDancesTheBestDance) {
    member.member->memberValues[static_cast<int>(MemberValue::DanceBonus)] = 100;
    int used = -1;
    const int updates = Run(static_cast<int>(ActionId::Dance), &enemy, [&] {
        if (member.actDepth >= 2 && member.actStack[2].actionId == 101) used = member.currentMagic;
    });
    ExpectAllStacksEmpty(updates);
    EXPECT_EQ(used, 493);
}

TEST_F(JobCommandsTest, ControlTakesAControllableEnemyAndFailsOnTheOthers) {
    const struct {
        int flags;
        Statuses status;
        bool controlled;
        const char* message;
    } cases[] = {{0x10, {}, true, "m60"},
                 {0x00, {}, false, "m102"},
                 {0x10, Status::Berserk, false, "m102"},
                 {0x10, Status::Controlled, false, "m100"},
                 {0x10, Status::Confused, false, ""}};
    member.member->memberValues[static_cast<int>(MemberValue::ControlBonus)] = 100;  // every roll succeeds
    for (const auto& c : cases) {
        monsters[kEnemyId].flags = c.flags;
        enemy.status = c.status;
        member.statusEx = StatusExes{};
        member.controlledSlot = -1;
        Shown();
        ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::Control), &enemy));
        EXPECT_EQ(Shown(), c.message) << c.flags;
        EXPECT_EQ(member.HasEx(StatusEx::Controller), c.controlled);
        EXPECT_EQ(member.controlledSlot, c.controlled ? kFirstEnemySlot : -1);
        EXPECT_EQ(enemy.Has(Status::Controlled), c.controlled || c.status.Has(Status::Controlled));
    }
}

// A steal takes the enemy's item once; with nothing left it takes nothing, and an ending battle takes nothing.
TEST_F(JobCommandsTest, AStealTakesTheItemOnceAndNothingAfterwards) {
    game.master.items[kItem].kind = 1;
    game.master.items[kItem].name = "Opal %d";
    monsters[kEnemyId].stealItem = monsters[kEnemyId].rareStealItem = kItem;
    member.member->memberValues[static_cast<int>(MemberValue::StealBonus)] = 60;  // every roll succeeds
    enemy.actionFlags |= ActionFlag::HasStealItem;
    ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::Steal), &enemy));
    EXPECT_EQ(game.GetItemHaveCount(kItem), 1);
    EXPECT_FALSE(enemy.actionFlags.Has(ActionFlag::HasStealItem));
    EXPECT_EQ(Shown(), "took Opal %d");  // the name goes in as it stands

    ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::Steal), &enemy));
    EXPECT_EQ(game.GetItemHaveCount(kItem), 1);
    EXPECT_EQ(Shown(), "m99");  // nothing left to steal

    enemy.actionFlags |= ActionFlag::HasStealItem;
    battle.ending.endingBattle = 1;
    bool stealRan = false;
    ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::Steal), &enemy, Watch(202, stealRan)));
    EXPECT_FALSE(stealRan);
    EXPECT_EQ(game.GetItemHaveCount(kItem), 1);
    battle.ending.endingBattle = 0;
    game.state.bag.counts[kItem] = 0;
    game.master.items[kItem].name = nullptr;
}

// The attacking steal strikes first and steals afterwards.
TEST_F(JobCommandsTest, TheAttackingStealStrikesThenSteals) {
    game.master.items[kItem].kind = 1;
    monsters[kEnemyId].stealItem = monsters[kEnemyId].rareStealItem = kItem;
    member.member->memberValues[static_cast<int>(MemberValue::StealBonus)] = 60;
    enemy.actionFlags |= ActionFlag::HasStealItem;
    bool attacked = false;
    ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::StealAttack), &enemy, Watch(1, attacked)));
    EXPECT_TRUE(attacked);
    EXPECT_EQ(game.GetItemHaveCount(kItem), 1);
    game.state.bag.counts[kItem] = 0;
}

// The summon call casts one of the summons the member knows, at no cost; knowing none, it says so.
TEST_F(JobCommandsTest, TheSummonCallCastsAKnownSummonForFree) {
    constexpr int kSummon = 130;
    magic[kSummon].flags = 0x8000;
    int cast = -1;
    bool free = false;
    ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::SummonCall), &enemy, [&] {
        if (member.actDepth >= 2 && member.actStack[2].actionId == 2) {
            cast = member.currentMagic;
            free = member.actionFlags.Has(ActionFlag::NoMpCost) && member.useKind == UseKind::Magic;
        }
    }));
    EXPECT_EQ(cast, -1);
    EXPECT_EQ(Shown(), "m53");

    SetBit(member.member->learnedMagic, kSummon, true);
    ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::SummonCall), &enemy, [&] {
        if (member.actDepth >= 2 && member.actStack[2].actionId == 2) {
            cast = member.currentMagic;
            free = member.actionFlags.Has(ActionFlag::NoMpCost) && member.useKind == UseKind::Magic;
        }
    }));
    EXPECT_EQ(cast, kSummon);
    EXPECT_TRUE(free);
    SetBit(member.member->learnedMagic, kSummon, false);
}

// A thrown item leaves the bag and strikes with the throwing program; an item marked for use is used instead.
TEST_F(JobCommandsTest, AThrowUsesUpTheItemAndStrikesWithTheThrowingProgram) {
    game.master.items[kItem].kind = 1;
    game.master.items[kItem].flags = 0;
    game.state.bag.counts[kItem] = 2;
    member.selId[0] = kItem;
    int program = -1, weapon = -1;
    ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::Throw), &enemy, [&] {
        if (member.actDepth >= 1 && member.actStack[1].actionId == 16 && member.actStack[1].step == 1) {
            program = member.damageProgramId;
            weapon = member.weaponItem;
        }
    }));
    EXPECT_EQ(game.GetItemHaveCount(kItem), 1);
    EXPECT_EQ(program, kProgramThrow);
    EXPECT_EQ(weapon, kItem);

    game.master.items[kItem].useFlags = static_cast<int>(ItemUse::ThrownAsItem);
    bool used = false;
    ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::Throw), &enemy, Watch(2, used)));
    EXPECT_TRUE(used);

    game.state.bag.counts[kItem] = 0;
    used = false;
    ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::Throw), &enemy, Watch(2, used)));
    EXPECT_FALSE(used);  // nothing left to throw
    game.master.items[kItem] = ITEM_DATA{};
}

// An item used in battle leaves the bag only when its use flags mark it used up; the "sells for five" bit that
// shares its value in the other flag word leaves it alone.
TEST_F(JobCommandsTest, AnItemUsedInBattleIsUsedUpByItsUseFlag) {
    constexpr int kItemMagic = 50;
    const struct {
        int useFlags, flags, left;
    } cases[] = {{static_cast<int>(ItemUse::UsedUp), 0, 1}, {0, static_cast<int>(ItemFlag::SellsForFive), 2}};
    for (const auto& c : cases) {
        ITEM_DATA& item = game.master.items[kItem];
        item.kind = static_cast<int>(ItemKind::Consumable);
        item.useMagic = kItemMagic;
        item.useFlags = c.useFlags;
        item.flags = c.flags;
        game.state.bag.counts[kItem] = 2;
        member.selUseKind = UseKind::Item;
        member.selId[0] = kItem;
        ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::Magic), &member));
        EXPECT_EQ(game.GetItemHaveCount(kItem), c.left) << "use flags " << c.useFlags << ", flags " << c.flags;
    }
    game.master.items[kItem] = ITEM_DATA{};
    game.state.bag.counts[kItem] = 0;
}

// The special attack of a member without a special magic fails instead of reading past the table.
TEST_F(JobCommandsTest, TheSpecialMagicOfAMemberWithoutOneFails) {
    BattleClass& b = battle;
    b.SetStartAction(member, static_cast<int>(ActionId::Hissatu));
    member.member = &game.state.members[5];
    member.member->id = 5;
    ActionEntry& entry = member.actStack[0];
    entry.step = 3000;
    b.ChrActionCommandHissatu(member, entry);
    EXPECT_EQ(entry.step, 1000);
    EXPECT_EQ(member.actDepth, 0);
    b.ChrActionCommandHissatu(member, entry);
    EXPECT_EQ(Shown(), "m136");
    EXPECT_EQ(entry.step, kStepClose);

    member.member = &game.state.members[0];
    entry.step = 3000;
    b.ChrActionCommandHissatu(member, entry);
    ASSERT_EQ(member.actDepth, 1);
    EXPECT_EQ(member.actStack[1].actionId, 101);
    EXPECT_EQ(member.currentMagic, 289);
    EXPECT_TRUE(member.actionFlags.Has(ActionFlag::ElementKill));
}

// The strong blow ignores evasion and defence and doubles the multiplier for its attack.
TEST_F(JobCommandsTest, TheStrongBlowAttacksWithDoubleMultiplier) {
    battle.SetStartAction(member, static_cast<int>(ActionId::Hissatu));
    ActionEntry& entry = member.actStack[0];
    entry.step = 2000;
    member.multiplierPct = 100;
    battle.ChrActionCommandHissatu(member, entry);
    ASSERT_EQ(member.actDepth, 1);
    EXPECT_EQ(member.actStack[1].actionId, 1);
    EXPECT_EQ(member.multiplierPct, 200);
    EXPECT_TRUE(member.HasEx(StatusEx::IgnoreEvasion | StatusEx::IgnoreDefence));
}

// Mimicry copies the last recorded command, aims a self-targeted repeat at the mimic and runs it again for free.
TEST_F(JobCommandsTest, MimicryRestartsTheRecordedCommandWithoutCost) {
    battle.mimic = MimicRecord{};
    battle.mimic.set = 1;
    battle.mimic.command = 7;
    battle.mimic.repeatCount = 1;
    battle.mimic.ids[0] = 55;
    battle.mimic.targetKinds[0] = static_cast<int>(TargetMode::Given);
    battle.mimic.useKind = UseKind::Magic;
    battle.SetStartAction(member, static_cast<int>(ActionId::CommandStart));
    battle.SetPlayAction(member, static_cast<int>(ActionId::Mimicry));
    battle.ChrActionCommandMimicry(member, member.actStack[1]);
    EXPECT_EQ(member.actDepth, 0);
    EXPECT_EQ(member.actStack[0].actionId, 100);
    EXPECT_EQ(member.actStack[0].step, 0);
    EXPECT_EQ(member.runCommand, 7);
    EXPECT_EQ(member.runSubCommand, 7);
    EXPECT_EQ(member.runId[0], 55);
    EXPECT_EQ(member.runTarget[0], &member);
    EXPECT_EQ(member.useKind, UseKind::Magic);
    EXPECT_TRUE(member.HasEx(StatusEx::NoConsumption));
}

// The status blow marks the attack and strikes.
TEST_F(JobCommandsTest, TheStatusBlowStrikesWithItsMark) {
    bool attacked = false, marked = false;
    ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::Mineuti), &enemy, [&] {
        if (member.actDepth >= 2 && member.actStack[2].actionId == 1) {
            attacked = true;
            marked |= member.actionFlags.Has(ActionFlag::StatusBlow);
        }
    }));
    EXPECT_TRUE(attacked);
    EXPECT_TRUE(marked);
    EXPECT_FALSE(member.actionFlags.Has(ActionFlag::StatusBlow));  // the command's end clears it
}

// The deferred magic keeps a target's change for later and clears it now; a target already carrying one keeps it.
TEST_F(JobCommandsTest, TheDeferredMagicHoldsBackTheChangeButNeverOverwritesOne) {
    BTLACT& other = Actor(5, 100);
    BTLACT& caster = Actor(1);
    member.member->memberValues[static_cast<int>(MemberValue::DeferredMagicLevel)] = 9;  // capped at 4
    member.currentMagic = 77;
    other.sentence.sentencePending = 1;
    other.sentence.caster = &caster;
    other.sentence.magic = 12;
    for (BTLACT* t : {&enemy, &other}) {
        t->resultBits = Result::Affected | Result::HpChange | Result::FullReach;
        t->hpDelta = -40;
        t->evadeKind = 3;
    }
    battle.targets.atkTargetBuf.count = 2;
    battle.targets.atkTargetBuf.actors[0] = &enemy;
    battle.targets.atkTargetBuf.actors[1] = &other;
    battle.SetStartAction(member, static_cast<int>(ActionId::Sentence));
    ActionEntry& entry = member.actStack[0];
    entry.step = 1;
    battle.ChrActionCommandSentence(member, entry);
    EXPECT_EQ(entry.step, kStepClose);
    EXPECT_EQ(enemy.sentence.sentencePending, 1);
    EXPECT_EQ(enemy.sentence.caster, &member);
    EXPECT_EQ(enemy.sentence.magic, 77);
    EXPECT_EQ(enemy.sentence.count, 5);
    EXPECT_EQ(enemy.sentence.timer, 120.0f);
    EXPECT_EQ(other.sentence.caster, &caster);
    EXPECT_EQ(other.sentence.magic, 12);
    for (BTLACT* t : {&enemy, &other}) {
        EXPECT_EQ(t->hpDelta, 0);
        EXPECT_EQ(t->resultBits, Result::FullReach | Result::ReadyToApply);
        EXPECT_EQ(t->evadeKind, 0);
        EXPECT_EQ(t->reactionItem, -1);
    }
}

// A prediction starts a countdown of the table's magic, refuses a second one and fails without a table entry.
TEST_F(JobCommandsTest, APredictionStartsOneCountdown) {
    std::vector<uint8_t> table(20, 0);
    table[1] = 1;    // one row
    table[3] = 140;  // its magic
    table[4] = 3;    // its key: MP mod 10
    game.master.predictionTable = table.data();
    game.master.predictionTableBytes = static_cast<int32_t>(table.size());
    magic[140].power = 30;
    magic[140].name = "Hail";
    member.mp = 13;
    member.statusEx |= StatusEx::NoConsumption;

    battle.SetStartAction(member, static_cast<int>(ActionId::Prediction));
    ActionEntry& entry = member.actStack[0];
    battle.ChrActionCommandPrediction(member, entry);
    EXPECT_EQ(entry.step, 1);
    EXPECT_EQ(member.prediction.predictionPending, 1);
    EXPECT_EQ(member.prediction.magic, 140);
    EXPECT_EQ(member.prediction.value, 120.0f);
    EXPECT_EQ(member.prediction.shownNumber, 30);
    EXPECT_EQ(member.prediction.keptMp, 13);
    Shown();
    battle.ChrActionCommandPrediction(member, entry);
    EXPECT_EQ(entry.step, kStepClose);
    EXPECT_EQ(Shown(), "Hail is coming");

    member.prediction.magic = 1;
    entry.step = 0;
    battle.ChrActionCommandPrediction(member, entry);
    EXPECT_EQ(Shown(), "m135");
    EXPECT_EQ(member.prediction.magic, 1);  // the pending one stays

    member.prediction.predictionPending = 0;
    member.mp = 14;  // no row for key 4
    entry.step = 0;
    battle.ChrActionCommandPrediction(member, entry);
    EXPECT_EQ(Shown(), "m136");
    EXPECT_EQ(member.prediction.predictionPending, 0);
    magic[140].name = "";
    game.master.predictionTable = nullptr;
    game.master.predictionTableBytes = 0;
}

// The protector stands in front of the covered member while the attack lands and goes back to its own place.
TEST_F(JobCommandsTest, AProtectorStandsInAndGoesBack) {
    BTLACT& covered = Actor(1);
    BTLACT& protector = Actor(2);
    QelObjCtrl coveredObject{}, protectorObject{};
    covered.objCtrl = &coveredObject;
    protector.objCtrl = &protectorObject;
    coveredObject.position = fVector3{300.0f, 150.0f, 0.0f};
    coveredObject.priority = 4;
    protectorObject.position = fVector3{420.0f, 90.0f, 0.0f};
    protectorObject.priority = 1;
    covered.row = 1;
    protector.row = 0;
    protector.protectedAttacker = &enemy;
    protector.protectedTarget = &covered;
    battle.SetStartAction(protector, static_cast<int>(ActionId::Protection));
    battle.SetWaitAct(protector);
    Update();
    EXPECT_EQ(protectorObject.position.x, 284.0f);
    EXPECT_EQ(protectorObject.position.y, 150.0f);
    EXPECT_EQ(protectorObject.priority, 5);
    EXPECT_EQ(protector.row, 1);
    int updates = 0;
    while (Busy() && ++updates < 100) Update();
    EXPECT_LT(updates, 100);
    EXPECT_EQ(protectorObject.position.x, 420.0f);
    EXPECT_EQ(protectorObject.position.y, 90.0f);
    EXPECT_EQ(protectorObject.priority, 1);
    EXPECT_EQ(protector.row, 0);
    EXPECT_EQ(protector.protectedTarget, nullptr);
    EXPECT_EQ(battle.actions.waitedActorCount, 0);
    protector.objCtrl = covered.objCtrl = nullptr;
}

// A full scan shows level, HP, each weakness and the statuses up to one that ends it, one message per step.
TEST_F(JobCommandsTest, AFullScanShowsOneFactPerStepAndStopsAtAnEndingStatus) {
    enemy.level = 12;
    enemy.hp = 70;
    enemy.elementWeak = 0x1 | 0x80;
    enemy.status = Status::Blind | Status::Petrified | Status::Poison;
    enemy.resultBits = Result::Affected;
    battle.targets.atkTargetBuf.count = 1;
    battle.targets.atkTargetBuf.actors[0] = &enemy;
    battle.SetStartAction(member, static_cast<int>(ActionId::ScanFull));
    std::vector<std::string> messages;
    int steps = 0;
    for (; member.actDepth >= 0 && steps < 20; ++steps) {
        battle.ChrActionScan(member, member.actStack[0]);
        if (steps == 0) {
            EXPECT_EQ(battle.script.btlLocalValue[0], 12);
        }
        if (steps == 1) {
            EXPECT_EQ(battle.script.btlLocalValue[0], 70);
            EXPECT_EQ(battle.script.btlLocalValue[1], 200);
        }
        if (std::string text = Shown(); !text.empty()) messages.push_back(text);
    }
    // level, HP, the weaknesses 0x1 and 0x80, petrified (which ends it before poison and blind)
    EXPECT_EQ(messages, (std::vector<std::string>{"m41", "m42", "m50", "m43", "m26"}));
    EXPECT_EQ(steps, 6);
    EXPECT_TRUE(enemy.resultBits.Has(Result::NoPopup));

    // Without a weakness the scan says so; a status that does not end it leaves the scan to run out.
    enemy.elementWeak = 0;
    enemy.status = Status::Poison;
    battle.SetStartAction(member, static_cast<int>(ActionId::ScanFull));
    messages.clear();
    for (steps = 0; member.actDepth >= 0 && steps < 20; ++steps) {
        battle.ChrActionScan(member, member.actStack[0]);
        if (std::string text = Shown(); !text.empty()) messages.push_back(text);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"m41", "m42", "s271", "m30"}));
}

TEST_F(JobCommandsTest, AShortScanOfAnUnscannableMonsterSaysSoAndAMissEndsAtOnce) {
    monsters[kEnemyId].flags = 0x8;
    enemy.resultBits = Result::Affected;
    battle.targets.atkTargetBuf.count = 1;
    battle.targets.atkTargetBuf.actors[0] = &enemy;
    battle.SetStartAction(member, static_cast<int>(ActionId::ScanShort));
    battle.ChrActionScan(member, member.actStack[0]);
    EXPECT_EQ(Shown(), "m148");
    EXPECT_EQ(battle.script.btlLocalValue[1], 0);  // no HP given away
    battle.ChrActionScan(member, member.actStack[0]);
    EXPECT_LT(member.actDepth, 0);

    enemy.resultBits = Result::Missed;
    battle.SetStartAction(member, static_cast<int>(ActionId::ScanFull));
    battle.ChrActionScan(member, member.actStack[0]);
    EXPECT_LT(member.actDepth, 0);
    EXPECT_FALSE(MessageShown());
}

// The roulette spins over every candidate for more than a second and stops on the one it chose, which the magic then
// targets; with nobody to choose it ends at once.
TEST_F(JobCommandsTest, TheRouletteStopsOnItsChoiceOrEndsWithoutCandidates) {
    Actor(5, 50);
    battle.SetStartAction(member, static_cast<int>(ActionId::DeadRoulette));
    ActionEntry& entry = member.actStack[0];
    int steps = 0;
    for (; entry.step != kStepClose && steps < 200; ++steps) {
        battle.ChrActionDeadRouletteExec(member, entry);
        if (entry.step == 1) {
            EXPECT_EQ(battle.roulette.rouletteOn, 1);
        }
    }
    EXPECT_LT(steps, 200);
    EXPECT_GT(battle.roulette.frames, 30);
    ASSERT_NE(battle.roulette.chosen, nullptr);
    EXPECT_EQ(battle.roulette.rouletteActor, battle.roulette.chosen);
    EXPECT_EQ(battle.roulette.rouletteOn, 0);
    EXPECT_EQ(member.runTarget[0], battle.roulette.chosen);
    EXPECT_EQ(member.runTargetKind[0], battle.roulette.chosen->IsParty() ? 0 : 4);
    battle.ChrActionDeadRouletteExec(member, entry);
    EXPECT_LT(member.actDepth, 0);

    for (BTLACT& a : battle.act) a.inUse = 0;
    battle.SetStartAction(member, static_cast<int>(ActionId::DeadRoulette));
    battle.ChrActionDeadRouletteExec(member, member.actStack[0]);
    EXPECT_EQ(member.actStack[0].step, kStepClose);
    EXPECT_EQ(battle.roulette.rouletteOn, 0);
}

// A magic listed in the prediction table is split: 100 - s percent of its hit goes to the party side and s percent
// to the enemies, at (d + 1) x 10 percent of the multiplier for the last digit d of the caster's HP; the first
// magic of the row strikes each party target (always for d = 0), the third the enemies. The show then covers the
// side or sides that were hit.
TEST_F(JobCommandsTest, ASplitMagicSharesItsHitBetweenTheSidesAtThePowerOfTheCastersHp) {
    constexpr int kProgram = 60, kKept = 300, kFirst = 301, kThird = 303;
    programs[kProgram] = {
        19, 14, 4, 3, 0, static_cast<int32_t>(ProgramFlag::Magical) | static_cast<int32_t>(ProgramFlag::ChangesHp)};
    for (const int id : {kKept, kFirst, kThird}) {
        magic[id].damageProgram = kProgram;
        magic[id].hit = 0x80;
        magic[id].power = 100;
    }
    member.attackPct = member.multiplierPct = member.multiplierPct2 = 100;
    const struct {
        int split, hp;
        int partyLoss, enemyLoss, shownMode;
    } cases[] = {
        // d = 0: power 10; party 7 percent twice (kept and first), enemies 2 percent twice (kept and third).
        {25, 120, 2 * 700, 2 * 200, static_cast<int>(TargetMode::Everybody)},
        // d = 0, all to the enemies: the kept magic and the third at 10 percent; the first magic still strikes
        // the party at share 0, which the multiplier floor keeps at 1.
        {100, 130, 100, 2 * 1000, static_cast<int>(TargetMode::AllEnemies)},
        // d = 0, nothing to the enemies: only the party side is hit and shown; the third magic's share is 0,
        // which the multiplier floor keeps at 1.
        {0, 110, 2 * 1000, 100, static_cast<int>(TargetMode::AllParty)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.split);
        // count 1; row 0 spans bytes 2 .. 11: value, key, split, then the three magics (the second none).
        std::vector<uint8_t> table = {
            0, 1, kKept >> 8,  kKept & 0xff, 0, static_cast<uint8_t>(c.split), kFirst >> 8, kFirst & 0xff,
            0, 0, kThird >> 8, kThird & 0xff};
        game.master.predictionTable = table.data();
        game.master.predictionTableBytes = static_cast<int32_t>(table.size());
        member.hp = c.hp;
        member.hpDelta = enemy.hpDelta = 0;
        member.resultBits = enemy.resultBits = Results{};
        member.currentMagic = kKept;
        battle.SetStartAction(member, static_cast<int>(ActionId::MagicUse));
        ActionEntry& entry = member.actStack[0];
        battle.ChrActionMagicUse(member, entry);
        EXPECT_EQ(member.hpDelta, -c.partyLoss);
        EXPECT_EQ(enemy.hpDelta, -c.enemyLoss);
        EXPECT_EQ(member.runTargetKind[0], c.shownMode);
        EXPECT_EQ(member.currentMagic, kKept);
        EXPECT_EQ(member.multiplierPct, 100);
        EXPECT_EQ(entry.step, 100);
        ASSERT_EQ(member.actDepth, 1);
        EXPECT_EQ(member.actStack[1].actionId, static_cast<int>(ActionId::MagicEffect));
        battle.ResetAction(member);
        battle.ResetAction(member);
    }

    // A magic the table does not list, or a countdown cast, is not split: it hits its own target at full power.
    std::vector<uint8_t> listed = {0, 1, kKept >> 8, kKept & 0xff, 0, 50, 0, 0, 0, 0, 0, 0};
    std::vector<uint8_t> other = {0, 1, 0, 99, 0, 50, 0, 0, 0, 0, 0, 0};
    for (const bool countdown : {false, true}) {
        std::vector<uint8_t>& table = countdown ? listed : other;
        game.master.predictionTable = table.data();
        game.master.predictionTableBytes = static_cast<int32_t>(table.size());
        member.statusEx = countdown ? StatusExes{StatusEx::CountdownCast} : StatusExes{};
        member.currentMagic = kKept;
        battle.SetStartAction(member, static_cast<int>(ActionId::MagicUse));
        member.runTargetKind[0] = static_cast<int>(TargetMode::GivenEnemy);
        member.runTarget[0] = &enemy;
        member.hpDelta = enemy.hpDelta = 0;
        battle.ChrActionMagicUse(member, member.actStack[0]);
        EXPECT_EQ(member.actStack[0].step, 2) << countdown;
        EXPECT_EQ(member.hpDelta, 0) << countdown;
        EXPECT_LT(enemy.hpDelta, -5000) << countdown;
        battle.ResetAction(member);
        battle.ResetAction(member);
    }
    member.statusEx = StatusExes{};
    game.master.predictionTable = nullptr;
    game.master.predictionTableBytes = 0;
}

// The special attack run from its command, again and again until each outcome has come up: a failure says so and
// strikes nothing, the strong blow names itself and strikes at double multiplier past evasion and defence, the magic
// casts the member's own; each ends with the marks of the deed gone.
TEST_F(JobCommandsTest, EachOutcomeOfTheSpecialAttackRunsToItsEnd) {
    magic[288].name = "Ruin Blow";
    magic[289].name = "Star Lance";
    member.member->memberValues[static_cast<int>(MemberValue::SpecialAttackLevel)] = 2;
    bool seen[3] = {};
    for (int run = 0; run < 300 && !(seen[0] && seen[1] && seen[2]); ++run) {
        member.multiplierPct = 100;
        int struckAt = 0, cast = -1;
        bool blind = false;
        std::string named;
        const int updates = Run(static_cast<int>(ActionId::Hissatu), &enemy, [&] {
            if (battle.topMessage.topMessageOpen) named = battle.topMessage.topMessageText;
            for (int d = 1; d <= member.actDepth; ++d) {
                if (member.actStack[d].actionId == static_cast<int>(ActionId::Attack)) {
                    struckAt = member.multiplierPct;
                    blind = member.HasEx(StatusEx::IgnoreEvasion | StatusEx::IgnoreDefence);
                }
                if (member.actStack[d].actionId == static_cast<int>(ActionId::MagicUse)) cast = member.currentMagic;
            }
        });
        ExpectAllStacksEmpty(updates);
        if (named == "m136") {
            seen[0] = true;
            EXPECT_EQ(struckAt, 0);
            EXPECT_EQ(cast, -1);
        } else if (named == "Ruin Blow") {
            seen[1] = true;
            EXPECT_EQ(struckAt, 200);
            EXPECT_TRUE(blind);
            EXPECT_EQ(cast, -1);
        } else {
            seen[2] = true;
            EXPECT_EQ(named, "Star Lance");
            EXPECT_EQ(cast, 289);
            EXPECT_EQ(struckAt, 0);
        }
        EXPECT_EQ(member.multiplierPct, 100);
        EXPECT_FALSE(member.HasEx(StatusEx::IgnoreEvasion) || member.HasEx(StatusEx::IgnoreDefence));
        EXPECT_FALSE(member.actionFlags.Has(ActionFlag::ElementKill));
        Shown();
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    magic[288].name = magic[289].name = "";
}

// The mimic replays the member's last recorded command (here a strike) from the start, free of cost, and ends; a
// mimic command that recorded itself would repeat for ever, so its own command is never recorded.
TEST_F(JobCommandsTest, TheMimicReplaysTheLastCommandOnceAndEnds) {
    constexpr int kMimicCommand = 11;
    battle.mimic = MimicRecord{};
    bool struck = false;
    ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::Attack), &enemy, Watch(1, struck)));
    ASSERT_TRUE(struck);
    ASSERT_EQ(battle.mimic.command, kJobCommand);
    struck = false;
    bool free = false;
    const int updates = Run(
        static_cast<int>(ActionId::Mimicry), &enemy,
        [&] {
            if (member.actDepth >= 1 && member.actStack[1].actionId == static_cast<int>(ActionId::Attack)) {
                struck = true;
                free |= member.HasEx(StatusEx::NoConsumption) && member.runCommand == kJobCommand;
            }
        },
        kMimicCommand, 0x4000);
    ExpectAllStacksEmpty(updates);
    EXPECT_TRUE(struck);
    EXPECT_TRUE(free);
    EXPECT_EQ(battle.mimic.command, kJobCommand);  // the mimic left the record as it was
    EXPECT_FALSE(member.HasEx(StatusEx::NoConsumption));
}

// An item used from the left hand is checked and used up in that hand, the right hand's item staying; a mimic of
// that use takes the mimic's own item in the same hand.
TEST_F(JobCommandsTest, AnItemUsedFromTheLeftHandComesFromThatHandAlsoWhenMimicked) {
    constexpr int kRightItem = 41, kMimicCommand = 11;
    game.master.items[kItem].useFlags = static_cast<int>(ItemUse::UsedUp);
    game.master.items[kItem].useMagic = -1;
    const auto hold = [&] {
        member.member->equipment[static_cast<int>(EquipPart::RightHand)] = kRightItem;
        member.member->equipment[static_cast<int>(EquipPart::LeftHand)] = kItem;
        member.handItems[0] = kRightItem;
        member.handItems[1] = kItem;
    };
    hold();
    battle.mimic = MimicRecord{};
    member.selId[0] = kItem;
    member.selFromHand[0] = 1;
    member.selHand[0] = 1;
    member.selUseKind = UseKind::HeldItem;
    ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::Magic), &member, {}, kJobCommand));
    EXPECT_EQ(member.member->Equipped(EquipPart::LeftHand), 0);
    EXPECT_EQ(member.member->Equipped(EquipPart::RightHand), kRightItem);
    ASSERT_EQ(battle.mimic.useKind, UseKind::HeldItem);

    hold();
    int mimicked = -1;
    ExpectAllStacksEmpty(Run(
        static_cast<int>(ActionId::Mimicry), &member,
        [&] {
            if (member.actDepth >= 1 && member.actStack[1].actionId == static_cast<int>(ActionId::Magic))
                mimicked = member.runId[member.runSlot];
        },
        kMimicCommand, 0x4000));
    EXPECT_EQ(mimicked, kItem);
    game.master.items[kItem] = ITEM_DATA{};
}

// The deferred and the predicted magic, cast from a magic command whose magic carries their effect kinds, run to
// their ends: the deferred one leaves the target untouched with its result stored for later, the predicted one pays
// its cost, keeps the countdown and announces it.
TEST_F(JobCommandsTest, DeferredAndPredictedMagicsCastFromACommandRunToTheirEnds) {
    constexpr int kProgram = 60, kDeferred = 301, kPredicted = 302, kListed = 303;
    programs[kProgram] = {
        19, 14, 4, 3, 0, static_cast<int32_t>(ProgramFlag::Magical) | static_cast<int32_t>(ProgramFlag::ChangesHp)};
    MGC_DATA& deferred = magic[kDeferred];
    deferred.specialKind = 30;
    deferred.damageProgram = kProgram;
    deferred.hit = 0x80;
    deferred.power = 100;
    magic[kPredicted].specialKind = 31;
    magic[kPredicted].mpCost = 5;
    magic[kListed].power = 15;
    magic[kListed].name = "Hail";
    member.attackPct = member.multiplierPct = member.multiplierPct2 = 100;
    member.mp = member.maxMp = 23;
    // One row: the listed magic, keyed by the MP left once the predicting magic is paid for (18 mod 10).
    std::vector<uint8_t> table(12, 0);
    table[1] = 1;
    table[2] = kListed >> 8;
    table[3] = kListed & 0xff;
    table[4] = 8;
    game.master.predictionTable = table.data();
    game.master.predictionTableBytes = static_cast<int32_t>(table.size());

    member.selId[0] = kDeferred;
    member.selUseKind = UseKind::Magic;
    member.member->memberValues[static_cast<int>(MemberValue::DeferredMagicLevel)] = 1;
    ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::Magic), &enemy));
    EXPECT_EQ(enemy.hp, 100);
    EXPECT_EQ(enemy.sentence.sentencePending, 1);
    EXPECT_EQ(enemy.sentence.caster, &member);
    EXPECT_EQ(enemy.sentence.magic, kDeferred);
    EXPECT_EQ(enemy.sentence.count, 15);

    member.selId[0] = kPredicted;
    member.selUseKind = UseKind::Magic;
    Shown();
    std::string said;
    ExpectAllStacksEmpty(Run(static_cast<int>(ActionId::Magic), &enemy, [&] {
        if (battle.topMessage.topMessageOpen) said = battle.topMessage.topMessageText;
    }));
    EXPECT_EQ(member.prediction.predictionPending, 1);
    EXPECT_EQ(member.prediction.magic, kListed);
    EXPECT_EQ(member.prediction.shownNumber, 15);
    EXPECT_EQ(member.prediction.keptMp, 18);
    EXPECT_EQ(member.mp, 18);
    EXPECT_EQ(said, "Hail is coming");
    magic[kListed].name = "";
    game.master.predictionTable = nullptr;
    game.master.predictionTableBytes = 0;
}

}  // namespace
