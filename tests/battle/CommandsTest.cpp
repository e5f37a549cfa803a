// Setting and charging commands, the commands that statuses and auto battle choose, enemies' automatic turns,
// counters and the magic cost.

#include "tests/battle/ScheduleFixture.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

using namespace btl;

TEST_F(BattleRulesTest, SettingACommandChargesItOrQueuesItAtOnce) {
    struct Case {
        int chargeTime;
        float chargeMax;
        bool queued;
    };
    const Case cases[] = {{0, 0.0f, true}, {10, 40.0f, false}, {1, 4.0f, false}, {-3, -12.0f, true}};
    for (const Case& c : cases) {
        Command(4, c.chargeTime);
        BTLACT& a = Actor(0);
        a.resultBits = Result::AwaitingMenu;
        battle.SetCommand(a, 4);
        EXPECT_EQ(a.selCommand, 4);
        EXPECT_FLOAT_EQ(a.chargeMax, c.chargeMax);
        EXPECT_FALSE(a.resultBits.Has(Result::AwaitingMenu));
        EXPECT_EQ(a.resultBits.Has(Result::Charging), !c.queued) << c.chargeTime;
        EXPECT_EQ(a.resultBits.Has(Result::InCommandQueue), c.queued);
        EXPECT_EQ(battle.IsCommandQueueSetting(a), c.queued);
        battle.ClearCommand(a);
        EXPECT_FALSE(battle.IsCommandQueueSetting(a));
        EXPECT_FALSE(a.resultBits.Has(Result::Charging | Result::InCommandQueue));
    }
    // A fallen actor takes no command; one that cannot act now keeps it charging.
    BTLACT& fallen = Actor(1);
    fallen.status = Status::Defeated;
    battle.SetCommand(fallen, 4);
    EXPECT_EQ(fallen.selCommand, 0);
    BTLACT& stopped = Actor(2);
    stopped.status = Status::Stop;
    battle.SetCommand(stopped, 4);
    EXPECT_TRUE(stopped.resultBits.Has(Result::Charging));
    EXPECT_FALSE(battle.IsCommandQueueSetting(stopped));
}

TEST_F(BattleRulesTest, OnlyGuardingAgainKeepsTheGuardAndEveryCommandEndsASong) {
    Command(1);
    Command(3);
    struct Case {
        int command;
        bool guarding;
    };
    for (const Case c : {Case{3, true}, Case{1, false}}) {
        BTLACT& a = Actor(0);
        a.statusEx = StatusEx::Guarding | StatusEx::CounterGuard;
        a.status = Status::Singing;
        a.actionFlags = ActionFlag::CounterMark;
        battle.SetCommand(a, c.command);
        EXPECT_EQ(a.HasEx(StatusEx::Guarding), c.guarding) << c.command;
        EXPECT_FALSE(a.HasEx(StatusEx::CounterGuard));
        EXPECT_FALSE(a.Has(Status::Singing));
        EXPECT_FALSE(a.actionFlags.Has(ActionFlag::CounterMark));
        battle.ClearCommand(a);
    }
}

TEST_F(BattleRulesTest, StatusesChooseAMembersCommandWithoutTheMenu) {
    for (int id : {1, 44, 66}) Command(id);
    struct Case {
        uint32_t status;
        bool automatic;
        int command, kind;
        bool atSelf;
    };
    const Case cases[] = {
        {0, false, 0, 0, false},           // no script: the menu decides
        {0x10000000, true, 66, 9, false},  // the forced action, once
        {0x400, true, 1, 4, false},        // berserk: attacks the enemies
        {0x80000400, true, 1, 4, false},   // attacking on its own
        {0x800, true, 1, 2, true},         // confused, with no magic to pick: hits its own side
        {0x2, true, 1, 2, true},           // thrall: its own side
    };
    for (const Case& c : cases) {
        BTLACT& a = Actor(0);
        a.status = Statuses::FromWord(c.status);
        battle.ResetSelectCommand(a);
        EXPECT_EQ(battle.CheckPlayerAutoCommand(a), c.automatic) << c.status;
        if (!c.automatic) continue;
        EXPECT_EQ(a.selCommand, c.command) << c.status;
        EXPECT_EQ(a.selCount, 1);
        EXPECT_EQ(a.selTargetKind[0], c.kind) << c.status;
        EXPECT_EQ(a.selTarget[0], c.atSelf ? &a : nullptr) << c.status;
        EXPECT_FALSE(a.Has(Status::ForcedAction));
        battle.ClearCommand(a);
    }
    // In an ending battle every member attacks.
    battle.ending.endingBattle = 1;
    BTLACT& b = Actor(1);
    EXPECT_TRUE(battle.CheckPlayerAutoCommand(b));
    EXPECT_EQ(b.selCommand, 1);
    EXPECT_EQ(b.selTargetKind[0], 4);
}

TEST_F(BattleRulesTest, AFullGaugeOfAConfusedMemberQueuesAnAttackOnItsOwnSide) {
    Command(1);
    BTLACT& a = Actor(0);
    a.status = Status::Confused;
    a.atbValue = 479.9f;
    battle.FillGauges();
    EXPECT_FALSE(battle.IsMenuQueueSetting(a));
    EXPECT_FALSE(a.resultBits.Has(Result::AwaitingMenu));
    EXPECT_TRUE(battle.IsCommandQueueSetting(a));
    EXPECT_EQ(a.selTargetKind[0], 2);
    EXPECT_EQ(a.selTarget[0], &a);
}

TEST_F(BattleRulesTest, AutoBattleFallsBackOnAttackOrGuardAndStaysOffWhenSwitchedOff) {
    Command(1, 0, 1);
    Command(3, 0, 3);
    Command(20, 0, 1).targetBits = 0x8;  // an attack on all enemies
    Command(0, 0, 0);
    struct Case {
        int abilities[2];
        uint32_t statusEx;
        int command, kind;
    };
    const Case cases[] = {
        {{3, 1}, 0, 1, 4},           // the first attack of the list
        {{20, 1}, 0, 1, 5},          // ... one that reaches every enemy
        {{3, -1}, 0, 3, 9},          // no attack: guard
        {{3, 1}, 0x10000000, 0, 9},  // a controller does nothing of its own
        {{3, 1}, 0x20000, 0, 9},     // nor does one who has left
    };
    BTLACT& a = Actor(0);
    MEMBER_STATUS& member = Member(0);
    member.battleMemory.lastCommand = 44;  // not in the list: never repeated
    // Auto battle lists the member's commands afresh, so they are set on the member, not on the actor.
    member.commandCount = 1;
    member.commands[0] = 1;
    battle.systemButtons.autoBattle = 0;
    EXPECT_FALSE(battle.SetAutoModeCommand(a));
    EXPECT_EQ(a.selCommand, 0);
    battle.systemButtons.autoBattle = 1;
    for (const Case& c : cases) {
        member.commandCount = c.abilities[1] < 0 ? 1 : 2;
        member.commands[0] = c.abilities[0];
        member.commands[1] = c.abilities[1];
        a.statusEx = StatusExes::FromWord(c.statusEx);
        EXPECT_TRUE(battle.SetAutoModeCommand(a));
        EXPECT_EQ(a.abilityCount, member.commandCount);
        EXPECT_EQ(a.selCommand, c.command) << c.abilities[0] << " " << c.statusEx;
        EXPECT_EQ(a.selTargetKind[0], c.kind) << c.abilities[0] << " " << c.statusEx;
        EXPECT_EQ(a.selCount, 1);
        EXPECT_EQ(a.selUseKind, UseKind::None);
        battle.ClearCommand(a);
    }
}

TEST_F(BattleRulesTest, StatusesAndControlDecideAnEnemysTurnWithoutItsScript) {
    Command(62, 0, 133);
    Monster(2).skills[0] = 12;
    Monster(3).skills[0] = 13;
    Monster(3).attackMagic = 40;
    Magic(12);
    Magic(13).flags = 0x80;  // stands for the monster's attack magic
    struct Case {
        uint32_t status;
        int monster;
        bool decided;
        int autoAction, kind;  // kind -1: not looked at
        int command, magic;
    };
    const Case cases[] = {
        {0, 0, false, 0, -1, 0, -1},        {0x10000000, 0, true, 203, 9, 0, -1},
        {0x400, 0, true, 1, 2, 0, -1},                                      // berserk: the party
        {0xC00, 0, true, 1, 6, 0, -1},                                      // berserk and confused: its own side
        {0x2, 0, true, 1, 6, 0, -1},        {0x800, 0, true, 1, 6, 0, -1},  // confused without skills attacks
        {0x800, 2, true, 2, -1, 0, 12},                                     // ... with one, casts it
        {0x800, 3, true, 133, -1, 62, -1},   // ... or uses it as the attack-magic command
        {0x20000000, 0, true, 0, 6, 0, -1},  // controlled, nothing ordered: skips the turn
    };
    for (const Case& c : cases) {
        BTLACT& e = Actor(4);
        e.enemyId = c.monster;
        e.status = Statuses::FromWord(c.status);
        battle.ResetCommand(e);
        e.actionFlags = ActionFlags{};
        battle.schedule.enemyAutoAction = -1;
        EXPECT_EQ(battle.CheckEnemyAutoAction(e), c.decided) << c.status;
        if (!c.decided) continue;
        EXPECT_EQ(battle.schedule.enemyAutoAction, c.autoAction) << c.status << " " << c.monster;
        if (c.kind >= 0) {
            EXPECT_EQ(e.runTargetKind[0], c.kind) << c.status;
        }
        EXPECT_EQ(e.runCommand, c.command);
        EXPECT_EQ(e.currentMagic, c.magic);
        EXPECT_EQ(e.actionFlags.Has(ActionFlag::EnemyAttackMagic), c.command == 62);
        EXPECT_EQ(e.runCount, 1);
        EXPECT_FALSE(e.Has(Status::ForcedAction));
    }
    // An order given by the controlling member runs once.
    BTLACT& e = Actor(5);
    BTLACT& member = Actor(0);
    e.status = Status::Controlled;
    e.reservedMagic = 12;
    e.reservedTargetKind = 0;
    e.reservedTarget = &member;
    battle.ResetCommand(e);
    EXPECT_TRUE(battle.CheckEnemyAutoAction(e));
    EXPECT_EQ(battle.schedule.enemyAutoAction, 2);
    EXPECT_EQ(e.currentMagic, 12);
    EXPECT_EQ(e.runTargetKind[0], 0);
    EXPECT_EQ(e.runTarget[0], &member);
    EXPECT_LE(e.reservedMagic, 0);
    EXPECT_EQ(e.reservedTarget, nullptr);
}

TEST_F(BattleRulesTest, HitMembersCounterTheirAttackerOrHealThemselvesInAnEmergency) {
    struct Case {
        int chance;
        int abilityFlags;
        int hp;
        int attackerSlot;
        uint32_t hits;
        bool counters;
        int command;
    };
    const Case cases[] = {
        {100, 0, 100, 4, 0x1, true, 1},    // counters the enemy that hit it
        {0, 0, 100, 4, 0x1, false, 0},     // no chance
        {100, 0, 100, 4, 0x2, false, 0},   // a magical hit is not countered
        {100, 0, 100, 1, 0x1, false, 0},   // nor a hit from its own side
        {0, 0x4000, 5, 4, 0x2, true, 67},  // HP below a sixteenth (100 / 16 = 6): the emergency magic
        {0, 0x4000, 6, 4, 0x2, false, 0},  // not below it yet
    };
    for (const Case& c : cases) {
        BTLACT& a = Actor(0);
        BTLACT& attacker = Actor(c.attackerSlot);
        Member(0).memberValues[static_cast<int>(MemberValue::CounterChance)] = c.chance;
        Member(0).abilityFlags = c.abilityFlags;
        a.hp = c.hp;
        a.lastAttacker = &attacker;
        a.hitTakenBits = static_cast<int>(c.hits);
        a.resultBits = Result::CounterPending;
        a.counterCount = 1;
        a.statusEx = StatusEx::CounterGuard;
        battle.flow.battleState = BattleStates{};
        EXPECT_EQ(battle.CheckCounter(), c.counters) << c.chance << " " << c.hp;
        EXPECT_FALSE(a.resultBits.Has(Result::CounterPending));
        EXPECT_EQ(a.resultBits.Has(Result::CounterRunning), c.counters);
        EXPECT_EQ(battle.flow.battleState.Has(BattleStateBit::CounterRunning), c.counters);
        if (c.counters) {
            EXPECT_EQ(a.runCommand, c.command);
            EXPECT_EQ(a.runCount, 1);
            EXPECT_FALSE(a.HasEx(StatusEx::CounterGuard));
            if (c.command == 1) {
                EXPECT_EQ(a.runTarget[0], &attacker);
                EXPECT_EQ(a.runTargetKind[0], 4);
            } else {
                EXPECT_EQ(a.runId[0], 492);
                EXPECT_EQ(a.runTarget[0], &a);
                EXPECT_EQ(a.useKind, UseKind::Magic);
            }
        } else {
            EXPECT_EQ(a.hitTakenBits, 0);  // what it took is forgotten
        }
        battle.ResetCommand(a);
    }
    // The next update's check ends the counter's mark and its percentages.
    BTLACT& a = Actor(0);
    a.resultBits = Result::CounterRunning;
    a.attackPct = 30;
    EXPECT_FALSE(battle.CheckCounter());
    EXPECT_FALSE(a.resultBits.Has(Result::CounterRunning));
    EXPECT_EQ(a.attackPct, 100);
}

TEST_F(BattleRulesTest, MagicCostIsPaidOnlyWhenAffordable) {
    MGC_DATA& magic = Magic(3);
    struct Case {
        int cost, cut, mp;  // cut: the equipment's cost cut in percent
        bool paid;
        int mpAfter;
    };
    const Case cases[] = {
        {6, 0, 5, false, 5},   {6, 0, 6, true, 0},   {0, 0, 0, true, 0},
        {1, 0, 9, true, 8},    {10, 50, 5, true, 0},  // half the cost
        {10, 50, 4, false, 4},                        // ... still more than is left
        {1, 90, 9, true, 8},                          // a cost of 1 never becomes free
        {0, 50, 0, true, 0},                          // nor does a free one cost anything
    };
    for (const Case& c : cases) {
        BTLACT& a = Actor(0);
        Member(0).memberValues[static_cast<int>(MemberValue::MpCostCut)] = c.cut;
        magic.mpCost = c.cost;
        a.mp = c.mp;
        EXPECT_EQ(battle.IsMagicUseByLostValue(a, magic), c.paid) << c.cost << " " << c.cut;
        EXPECT_EQ(battle.CalcMagicUseLostValue(a, magic), c.paid) << c.cost << " " << c.cut;
        EXPECT_EQ(a.mp, c.mpAfter) << c.cost << " " << c.cut;
    }
}

TEST_F(BattleRulesTest, AControllerSeesTheEnemysSkillsAndOthersTheirCommands) {
    MONSTER_DATA& monster = Monster(3);
    monster.skills[0] = 12;
    monster.skills[1] = 13;   // stands for the attack magic
    monster.skills[2] = 424;  // shown under another magic's name
    monster.skills[3] = -1;
    monster.attackMagic = 40;
    Magic(12).name = "Spark";
    Magic(13).flags = 0x80;
    Magic(40).name = "Bite";
    Magic(297).name = "Gale";
    Magic(424).name = "hidden";
    Command(1).name = "Fight";
    Command(3).name = "Guard";
    BTLACT& m = Actor(0);
    BTLACT& e = Actor(6);
    e.enemyId = 3;
    e.status = Status::Controlled;
    m.statusEx = StatusEx::Controller;
    m.controlledSlot = 6;
    auto* widget = new MenuWidget();
    battle.commandMenu.menuWidgets[0] = widget;
    battle.commandMenu.menuOpen = 1;
    battle.commandMenu.menuActor = &m;
    battle.SetBtlPlayerCommand();
    JobsMenuListControl* list = battle.commandMenu.menuLists[0];
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->itemCount, 3);
    const char* names[] = {"Spark", "Bite", "Gale"};
    const int values[] = {12, 13, 424};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(list->items[i].message, names[i]);
        EXPECT_EQ(list->items[i].value, values[i]);
    }
    EXPECT_EQ(game.focusIndex, 1);

    // Without the attack magic that row goes; a member in control of nothing sees its command list.
    monster.attackMagic = 0;
    battle.SetBtlPlayerCommand();
    EXPECT_EQ(list->itemCount, 2);
    m.statusEx = StatusExes{};
    battle.commandMenu.menuCommandCount = 2;
    battle.commandMenu.menuCommandList[0] = 3;
    battle.commandMenu.menuCommandList[1] = 1;
    battle.SetBtlPlayerCommand();
    ASSERT_EQ(list->itemCount, 2);
    EXPECT_STREQ(list->items[0].message, "Guard");
    EXPECT_EQ(list->items[1].value, 1);

    delete widget;
    delete list;
    battle.commandMenu.menuWidgets[0] = nullptr;
    battle.commandMenu.menuLists[0] = nullptr;
}
