// Gauges, start values, the two queues, extra turns and the main phase's update, with the speeds worked out by hand:
// a gauge of 480 units fills in T / speed factor updates, T = max(1, weight / 8 + 120 - agility).

#include "tests/battle/ScheduleFixture.h"

using namespace btl;

namespace {

struct SpeedCase {
    int agility, weight;
    uint32_t status;
    float speedFactor;
    float perUpdate;
};

}  // namespace

TEST_F(BattleRulesTest, GaugeSpeedFollowsAgilityWeightConditionsAndTheSpeedOption) {
    const SpeedCase cases[] = {
        {20, 0, 0, 1.0f, 4.8f},                  // T 100: 14400 / 100 / 30
        {20, 0, 0x40000, 1.0f, 9.6f},            // haste doubles
        {20, 0, 0x20000, 1.0f, 2.4f},            // slow halves
        {20, 0, 0x60000, 1.0f, 9.6f},            // haste wins over slow
        {20, 0, 0x80000, 1.0f, 0.0f},            // stop
        {130, 0, 0, 1.0f, 480.0f},               // T never below 1
        {20, 20, 0, 1.0f, 14400.0f / 102 / 30},  // weight 20 counts 2
        {20, -12, 0, 1.0f, 14400.0f / 99 / 30},  // weight -12 counts -1 (toward zero)
        {20, 0, 0, 1.25f, 6.0f},                 // the quickest speed option
        {20, 0, 0, 0.625f, 3.0f},                // the slowest
        {0, 0, 0, 1.0f, 14400.0f / 119 / 30},    // agility counts at least 1
    };
    for (const SpeedCase& c : cases) {
        BTLACT& a = Actor(0);
        a.agility = c.agility;
        a.gaugeWeight = c.weight;
        a.status = Statuses::FromWord(c.status);
        battle.flow.speedFactor = c.speedFactor;
        EXPECT_FLOAT_EQ(battle.CalcMyATBSpeed(a), c.perUpdate) << c.agility << " " << c.weight << " " << c.status;
    }
}

TEST_F(BattleRulesTest, StartValuesPutTheQuickestNearTheGivenFractionAndTheSurprisedFurtherBack) {
    // T 125 (speed 3.84) for member 0, T 65 (480 / 65) for member 1 and the enemy: n = trunc(f x T), the least of
    // them counts.
    struct Case {
        uint32_t flags;
        float member0, member1, enemy;
    };
    const float s65 = 480.0f / 65.0f;
    const Case cases[] = {
        {0, 3.84f * 45, s65 * 45, s65 * 45},                        // f 0.7: n = 87, 45, 45
        {0x1, 3.84f * 60, s65 * 60, -360.0f + s65 * 60},            // preemptive, f 0.925: n = 115, 60, 108
        {0x4, -360.0f + 3.84f * 60, -360.0f + s65 * 60, s65 * 60},  // back attack: n = 209, 108, 60
        {0x5, 3.84f * 60, s65 * 60, -360.0f + s65 * 60},            // both: the preemptive strike counts
    };
    for (const Case& c : cases) {
        BTLACT& m0 = Actor(0);
        m0.agility = 5;
        m0.gaugeWeight = 80;
        BTLACT& m1 = Actor(1);
        m1.agility = 55;
        BTLACT& e = Actor(4);
        e.agility = 55;
        BTLACT& fallen = Actor(5);
        fallen.status = Status::Defeated;
        fallen.atbValue = 7.0f;
        battle.flow.battleFlags = BattleFlags::FromWord(c.flags);
        battle.SetStartATB();
        EXPECT_NEAR(m0.atbValue, c.member0, 1e-3) << c.flags;
        EXPECT_NEAR(m1.atbValue, c.member1, 1e-3) << c.flags;
        EXPECT_NEAR(e.atbValue, c.enemy, 1e-3) << c.flags;
        EXPECT_EQ(fallen.atbValue, 0.0f);  // reset, then left alone
    }
}

TEST_F(BattleRulesTest, QueuesHoldEachActorOnceAndKeepTheOrderOfTheOthers) {
    BTLACT& a = Actor(0);
    BTLACT& b = Actor(1);
    BTLACT& c = Actor(2);
    BTLACT& enemy = Actor(4);
    battle.AddMenuQueue(a);
    battle.AddMenuQueue(b);
    battle.AddMenuQueue(a);
    battle.AddMenuQueue(enemy);  // enemies never wait for a menu
    battle.AddMenuQueue(c);
    EXPECT_EQ(a.menuQueued, 1);
    EXPECT_EQ(enemy.menuQueued, 0);
    EXPECT_FALSE(battle.IsMenuQueueSetting(enemy));
    battle.ResetMenuQueue(b);
    EXPECT_FALSE(battle.IsMenuQueueSetting(b));
    BTLACT& d = Actor(3);
    battle.SetTopMenuQueue(d);
    EXPECT_EQ(battle.GetTopMenuQueue(), &d);
    EXPECT_EQ(battle.GetMenuQueue(), &d);
    EXPECT_EQ(battle.GetMenuQueue(), &a);
    EXPECT_EQ(battle.GetMenuQueue(), &c);
    EXPECT_EQ(battle.GetMenuQueue(), nullptr);
    EXPECT_EQ(battle.GetTopMenuQueue(), nullptr);

    // Thirteen actors: twelve fit, since a full ring would look empty.
    for (int slot = 0; slot < kActorCount; ++slot) battle.AddCommandQueue(Actor(slot));
    EXPECT_FALSE(battle.IsCommandQueueSetting(battle.act[12]));
    battle.ResetCommandQueue(battle.act[5]);
    int served[kActorCount];
    int n = 0;
    while (BTLACT* next = battle.GetCommandQueue()) served[n++] = next->slot;
    ASSERT_EQ(n, 11);
    const int expected[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
    for (int i = 0; i < n; ++i) EXPECT_EQ(served[i], expected[i]);
}

TEST_F(BattleRulesTest, GaugesFilledInOneUpdateQueueInSubstepOrderThenServiceOrder) {
    // Agility 20: speed 4.8 a update (T 100), 1.2 a substep. Slot 2 is full after one substep, slot 0 after two,
    // slot 1 (served first) after two as well.
    battle.schedule.gaugeOrder[0] = 1;
    battle.schedule.gaugeOrder[1] = 0;
    BTLACT& a = Actor(0);
    a.atbValue = 478.5f;
    BTLACT& b = Actor(1);
    b.atbValue = 478.5f;
    BTLACT& c = Actor(2);
    c.atbValue = 479.5f;
    BTLACT& slow = Actor(3);
    slow.atbValue = 470.0f;
    for (BTLACT* actor : {&a, &b, &c, &slow}) actor->agility = 20;
    battle.FillGauges();
    EXPECT_EQ(battle.GetMenuQueue(), &c);
    EXPECT_EQ(battle.GetMenuQueue(), &b);
    EXPECT_EQ(battle.GetMenuQueue(), &a);
    EXPECT_EQ(battle.GetMenuQueue(), nullptr);
    EXPECT_TRUE(a.resultBits.Has(Result::AwaitingMenu));
    EXPECT_FLOAT_EQ(slow.atbValue, 474.8f);
    // A member waiting for its menu gains nothing more.
    const float full = a.atbValue;
    battle.FillGauges();
    EXPECT_FLOAT_EQ(a.atbValue, full);
}

TEST_F(BattleRulesTest, AFullEnemyGaugeQueuesItsTurnInTheNextSubstep) {
    BTLACT& e = Actor(4);
    e.atbValue = 479.5f;
    battle.FillGauges();
    EXPECT_FALSE(e.resultBits.Has(Result::Charging));
    EXPECT_TRUE(e.resultBits.Has(Result::InCommandQueue));
    EXPECT_EQ(battle.GetCommandQueue(), &e);
    EXPECT_FALSE(battle.IsMenuQueueSetting(e));
}

TEST_F(BattleRulesTest, ChargesTakeFourUnitsAChargeTickAndRunByConditions) {
    // Charge time 10: 40 units, gaining 4 x speed factor a update (twice hasted, half slowed, nothing stopped).
    struct Case {
        uint32_t status;
        int updates;  // until it queues; 0 never within 100
    };
    const Case cases[] = {{0, 10}, {0x40000, 5}, {0x20000, 20}, {0x60000, 5}, {0x80000, 0}};
    Command(5, 10);
    for (const Case& c : cases) {
        BTLACT& a = Actor(0);
        a.status = Statuses::FromWord(c.status);
        battle.SetCommand(a, 5);
        ASSERT_FLOAT_EQ(a.chargeMax, 40.0f);
        int updates = 0;
        for (int u = 1; u <= 100 && updates == 0; ++u) {
            battle.FillGauges();
            if (a.resultBits.Has(Result::InCommandQueue)) updates = u;
        }
        EXPECT_EQ(updates, c.updates) << c.status;
        battle.ClearCommand(a);
    }
}

TEST_F(BattleRulesTest, WaitModeStopsTimeWhileTheMenuDigsDeeperButNotTheChecks) {
    struct Case {
        int battleMode;
        uint8_t menuOpen;
        MenuState state;
        uint8_t targeting;
        bool moves;
    };
    const Case cases[] = {
        {0, 1, MenuState::Commands, 0, true},   // the command list alone keeps time going
        {0, 1, MenuState::Skills, 0, false},    // a list: wait
        {0, 1, MenuState::Commands, 1, false},  // choosing a target: wait
        {0, 0, MenuState::Skills, 1, true},     // no menu open
        {1, 1, MenuState::Skills, 1, true},     // active mode never waits
    };
    Actor(12);  // a standing enemy: the end check finds the battle undecided
    for (const Case& c : cases) {
        BTLACT& a = Actor(0);
        a.atbValue = 100.0f;
        a.status = Status::Poison;
        a.conditionTimer[static_cast<int>(Condition::Poison)] = 100.0f;
        BTLACT& charging = Actor(1);
        charging.resultBits = Result::Charging;
        charging.chargeMax = 1000.0f;
        charging.chargeValue = 0.0f;
        BTLACT& queued = Actor(2);
        queued.resultBits = Result::InCommandQueue;
        battle.AddCommandQueue(queued);
        game.state.options.battleMode = c.battleMode;
        battle.commandMenu.menuOpen = c.menuOpen;
        battle.commandMenu.menuActor = &battle.act[3];
        battle.commandMenu.menuState = c.state;
        battle.targetWindow.targetSelecting = c.targeting;
        battle.schedule.menuGrace = 0;
        battle.BattleScaduleMain();
        EXPECT_EQ(a.conditionTimer[static_cast<int>(Condition::Poison)] != 100.0f, c.moves)
            << c.battleMode << " " << static_cast<int>(c.state);
        EXPECT_EQ(queued.resultBits.Has(Result::HasActed), c.moves);
        // The command queue's head started, so the gauges waited for the next update.
        EXPECT_EQ(a.atbValue, 100.0f);
        EXPECT_EQ(charging.chargeValue, 0.0f);
        battle.BattleScaduleMain();
        EXPECT_EQ(a.atbValue != 100.0f, c.moves);
        EXPECT_EQ(charging.chargeValue != 0.0f, c.moves);
        while (battle.GetCommandQueue() != nullptr) {
        }
    }
}

TEST_F(BattleRulesTest, QueuedMemberStartsItsChosenCommandAndAStrickenOneIsDropped) {
    Command(7);
    BTLACT& a = Actor(0);
    a.selCommand = 7;
    a.selCount = 1;
    a.selId[0] = 33;
    a.selTargetKind[0] = 4;
    a.selTarget[0] = &Actor(4);
    a.selUseKind = UseKind::Magic;
    a.resultBits = Result::InCommandQueue;
    battle.AddCommandQueue(a);
    BTLACT& b = Actor(1);
    b.resultBits = Result::InCommandQueue;
    battle.AddCommandQueue(b);
    b.status = Status::Paralysed;
    battle.flow.battleState = BattleStateBit::StartScripts;

    battle.BattleScaduleMain();
    EXPECT_TRUE(a.resultBits.Has(Result::HasActed));
    EXPECT_EQ(a.turnCount, 1);
    EXPECT_EQ(a.runCommand, 7);
    EXPECT_EQ(a.runSubCommand, 7);
    EXPECT_EQ(a.runId[0], 33);
    EXPECT_EQ(a.runTargetKind[0], 4);
    EXPECT_EQ(a.runTarget[0], &battle.act[4]);
    EXPECT_EQ(a.runCount, 1);
    EXPECT_EQ(a.useKind, UseKind::Magic);
    EXPECT_FALSE(battle.flow.battleState.Has(BattleStateBit::StartScripts));

    battle.BattleScaduleMain();
    EXPECT_FALSE(b.resultBits.Has(Result::HasActed));
    EXPECT_FALSE(battle.IsCommandQueueSetting(b));
    EXPECT_EQ(b.turnCount, 0);
}

TEST_F(BattleRulesTest, ExtraTurnsOpenTheMenuCountDownAndEndWithTheirActor) {
    BTLACT& a = Actor(0);
    // Another member and an enemy stand, so the end check lets every update go on, even once `a` has fallen.
    Actor(1);
    Actor(12);
    a.atbValue = 50.0f;
    ScheduleState& s = battle.schedule;
    s.extraTurnOpen = 1;
    s.extraTurnActor = &a;
    s.extraTurnCount = 1;
    s.menuGrace = 9;
    battle.BattleScaduleMain();  // the grace runs down first only while a menu is open
    EXPECT_TRUE(a.resultBits.Has(Result::AwaitingMenu));
    EXPECT_EQ(s.menuGrace, 0);
    EXPECT_EQ(s.extraTurnCount, 0);
    EXPECT_FLOAT_EQ(a.atbValue, 50.0f);  // the gauges wait for the turn

    // Its menu is open: the update waits for it.
    battle.commandMenu.menuOpen = 1;
    battle.commandMenu.menuActor = &a;
    battle.BattleScaduleMain();
    EXPECT_EQ(s.extraTurnOpen, 1);

    // A chosen command starts at once, without waiting in the command queue too.
    battle.commandMenu.menuOpen = 0;
    Command(9);
    battle.SetCommand(a, 9);
    ASSERT_TRUE(battle.IsCommandQueueSetting(a));
    battle.BattleScaduleMain();
    EXPECT_EQ(a.runCommand, 9);
    EXPECT_EQ(a.turnCount, 1);
    EXPECT_FALSE(battle.IsCommandQueueSetting(a));
    EXPECT_FALSE(a.resultBits.Has(Result::Charging | Result::InCommandQueue));

    // Turns used up: the next update closes them; a fallen actor closes them at once.
    a.resultBits = Results{};
    battle.BattleScaduleMain();
    EXPECT_EQ(s.extraTurnOpen, 0);
    EXPECT_EQ(s.extraTurnActor, nullptr);
    s.extraTurnOpen = 1;
    s.extraTurnActor = &a;
    s.extraTurnCount = 3;
    a.status = Status::Defeated;
    battle.BattleScaduleMain();
    EXPECT_EQ(s.extraTurnOpen, 0);
    EXPECT_EQ(s.extraTurnCount, 0);
}

TEST_F(BattleRulesTest, AnotherMembersMenuEndsTheExtraTurns) {
    BTLACT& a = Actor(0);
    Actor(12);  // a standing enemy: the end check finds the battle undecided
    ScheduleState& s = battle.schedule;
    s.extraTurnOpen = 1;
    s.extraTurnActor = &a;
    s.extraTurnCount = 2;
    game.state.options.battleMode = 1;
    battle.commandMenu.menuOpen = 1;
    battle.commandMenu.menuActor = &Actor(1);
    battle.BattleScaduleMain();
    EXPECT_EQ(s.extraTurnOpen, 0);
    EXPECT_EQ(s.extraTurnActor, nullptr);
    EXPECT_EQ(s.extraTurnCount, 0);
}
