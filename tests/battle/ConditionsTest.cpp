// Conditions over time (timers at speed factor 1.0 fall by 4 a update, by 8 hasted and 2 slowed), falls and
// revivals, death scripts and the song bonus.

#include <cstring>

#include "tests/battle/ScheduleFixture.h"

using namespace btl;

namespace {

// Returns a reference into the actor's own timer array, so a test can both set a timer and read
// what an update left in it. The array also holds amounts that are not times, such as SongValue.
float& Timer(BTLACT& a, Condition c) {
    return a.conditionTimer[static_cast<int>(c)];
}

}  // namespace

// Poison puts its loss in hpDelta and leaves hp alone. The loss is maxHp / 16 in whole numbers, so
// 1000 gives 62 and 100 gives 6, with 1 as the least. A period ends when the timer reaches 0, not
// only when it passes it.
TEST_F(BattleRulesTest, PoisonTakesASixteenthOfMaximumHitPointsEachPeriodAndAtLeastOne) {
    struct Case {
        uint32_t status;
        float timer;
        int maxHp;
        bool ticks;
        int hpDelta;
    };
    // In the status words 0x4 is poison, 0x40000 haste, 0x20000 slow and 0x80000 stop. The slowed
    // row goes from 2.5 to 0.5 and does not tick; at the base rate it would have reached -1.5 and
    // ticked.
    const Case cases[] = {
        {0x4, 4.0f, 160, true, -10},     // 4 - 4 reaches 0
        {0x4, 4.5f, 160, false, 0},      // 0.5 left
        {0x4, 4.0f, 15, true, -1},       // 15 / 16 = 0: still 1
        {0x4, 4.0f, 1000, true, -62},    //
        {0x40004, 8.0f, 100, true, -6},  // hasted: 8 a update
        {0x20004, 2.5f, 100, false, 0},  // slowed: 2 a update
        {0x60004, 4.0f, 100, true, -6},  // both: the base rate
        {0x80004, 1.0f, 100, false, 0},  // stopped: only the stop timer runs
    };
    for (const Case& c : cases) {
        BTLACT& a = Actor(0);
        a.status = Statuses::FromWord(c.status);
        a.maxHp = c.maxHp;
        // All rows use the same actor, so the loss and result bits of a row that ticked must be
        // cleared before a row that expects none.
        a.hpDelta = 0;
        a.resultBits = Results{};
        Timer(a, Condition::Poison) = c.timer;
        // Long enough that the stop cannot end within the one update of its row.
        Timer(a, Condition::Stop) = 100.0f;
        // Cleared so that the PeriodicHit checked below can only come from this row's update.
        battle.flow.battleState = BattleStates{};
        EXPECT_EQ(battle.CheckChrStatusInterval(), c.ticks) << c.status << " " << c.timer;
        EXPECT_EQ(a.hpDelta, c.hpDelta) << c.status << " " << c.timer;
        EXPECT_EQ(a.resultBits.Has(Result::Affected | Result::HpChange), c.ticks);
        EXPECT_EQ(battle.flow.battleState.Has(BattleStateBit::PeriodicHit), c.ticks);
        // While stopped, the poison timer must stay at exactly 1.0, although a normal step of 4
        // would have ended the period. The stop timer itself goes from 100 to 96.
        if ((c.status & 0x80000) != 0) {
            EXPECT_FLOAT_EQ(Timer(a, Condition::Poison), c.timer);
            EXPECT_FLOAT_EQ(Timer(a, Condition::Stop), 96.0f);
        }
    }
}

// The expected heals agree with level * vitality / 16 in whole numbers, with 1 as the least: 10 *
// 20 / 16 = 12, 1 * 1 / 16 = 0 and so 1, 99 * 80 / 16 = 495.
TEST_F(BattleRulesTest, RegenHealsByLevelAndPower) {
    struct Case {
        int level, power, heal;
    };
    for (const Case c : {Case{10, 20, 12}, Case{1, 1, 1}, Case{99, 80, 495}}) {
        BTLACT& a = Actor(1);
        a.status = Status::Regen;
        a.level = c.level;
        a.vitality = c.power;
        // One step of 4 takes 3 to -1, so each row heals in its first update. hpDelta is not reset
        // between rows: reading 1 right after the row that left 12 shows that the heals do not
        // pile up.
        Timer(a, Condition::Regen) = 3.0f;
        battle.damage.healingShown = 0;
        EXPECT_TRUE(battle.CheckChrStatusInterval());
        EXPECT_EQ(a.hpDelta, c.heal);
        EXPECT_EQ(battle.damage.healingShown, 1);
    }
}

// Unlike poison, this timer must go below 0: 3 - 4 = -1 falls, while 4 - 4 = 0 gives the actor one
// more update. The update does not set Defeated in status; it asks for it through statusToAdd and
// the result bits.
TEST_F(BattleRulesTest, ADeathSentenceFellsItsActorOnceItsTimerRunsBelowZero) {
    struct Case {
        float timer;
        bool falls;
    };
    for (const Case c : {Case{3.0f, true}, Case{4.0f, false}, Case{20.0f, false}}) {
        BTLACT& enemy = Actor(6);
        BTLACT& a = Actor(2);
        // The status and the attacker are set again in every row, because a fall removes the
        // sentence and clears lastAttacker.
        a.status = Status::DeathSentence;
        a.lastAttacker = &enemy;
        // The first row falls. Without these resets its marks would still be there when the next
        // two rows check that nothing happened.
        a.statusToAdd = Statuses{};
        a.resultBits = Results{};
        a.actionFlags = ActionFlags{};
        Timer(a, Condition::DeathSentence) = c.timer;
        EXPECT_EQ(battle.CheckChrStatusInterval(), c.falls) << c.timer;
        EXPECT_EQ(a.statusToAdd.Has(Status::Defeated), c.falls);
        EXPECT_EQ(a.resultBits.HasAll(Result::Affected | Result::StatusAdded), c.falls);
        EXPECT_EQ(a.actionFlags.Has(ActionFlag::CountdownFall), c.falls);  // no rewards for it
        EXPECT_EQ(a.Has(Status::DeathSentence), !c.falls);
        EXPECT_EQ(a.lastAttacker, c.falls ? nullptr : &enemy);
    }
}

// Sap runs on two timers: SapPeriod spaces the losses and SapDuration ends the condition. The loss
// goes straight to hp, not through hpDelta, and the update returns true only when the loss fells
// the actor.
TEST_F(BattleRulesTest, SapTakesOneHitPointAPeriodButNeverTheLastOfTheSpared) {
    struct Case {
        int hp;
        uint8_t immortal;
        uint32_t resultFlags;
        int hpAfter;
        bool falls;
    };
    // The last three rows all start at 1 hit point. Only the one without protection goes to 0 and
    // asks for Defeated; either protection alone is enough to hold it at 1.
    const Case cases[] = {
        {5, 0, 0, 4, false},
        {1, 0, 0, 0, true},
        {1, 1, 0, 1, false},       // immortal
        {1, 0, 0x1000, 1, false},  // the battle spares it
    };
    for (const Case& c : cases) {
        BTLACT& a = Actor(3);
        a.status = Status::Sap;
        a.hp = c.hp;
        a.immortal = c.immortal;
        a.statusToAdd = Statuses{};
        battle.flow.resultFlags = ResultFlags::FromWord(c.resultFlags);
        // The period ends exactly in this update (4 - 4 = 0), while the duration has 96 left, so
        // Sap must still be on after every row, even the one that falls.
        Timer(a, Condition::SapPeriod) = 4.0f;
        Timer(a, Condition::SapDuration) = 100.0f;
        EXPECT_EQ(battle.CheckChrStatusInterval(), c.falls) << c.hp;
        EXPECT_EQ(a.hp, c.hpAfter) << c.hp << " " << int{c.immortal} << " " << c.resultFlags;
        EXPECT_EQ(a.statusToAdd.Has(Status::Defeated), c.falls);
        EXPECT_FLOAT_EQ(Timer(a, Condition::SapDuration), 96.0f);
        EXPECT_TRUE(a.Has(Status::Sap));
    }
    // Its duration runs out at the period that takes it to 0.
    BTLACT& a = Actor(3);
    // Sap is still set from the last row. Both timers run out in this update, the period at 1 - 4
    // = -3 and the duration at 4 - 4 = 0. The end of the condition comes first, so no last hit
    // point is taken and hp stays at 50.
    a.hp = 50;
    Timer(a, Condition::SapPeriod) = 1.0f;
    Timer(a, Condition::SapDuration) = 4.0f;
    battle.CheckChrStatusInterval();
    EXPECT_FALSE(a.Has(Status::Sap));
    EXPECT_EQ(a.hp, 50);
}

// Three updates in a row. The first only ends the stop, leaving paralysis at 2, muted at 6 and
// reflect at 4. The second takes them to -2, 2 and 0, which ends paralysis and reflect. The third
// takes muted to -2. None of these endings makes the update return true.
TEST_F(BattleRulesTest, TimedConditionsEndAndParalysisRestartsTheGauge) {
    BTLACT& a = Actor(0);
    a.status = Status::Paralysed | Status::Muted | Status::Reflect | Status::Stop;
    Timer(a, Condition::Stop) = 4.0f;
    Timer(a, Condition::Paralysis) = 2.0f;
    Timer(a, Condition::Muted) = 6.0f;
    Timer(a, Condition::Reflect) = 4.0f;
    // Set above 0 so that the reset to 0 when paralysis ends can be seen.
    a.atbValue = 300.0f;
    EXPECT_FALSE(battle.CheckChrStatusInterval());
    EXPECT_FALSE(a.Has(Status::Stop));  // stop ends; the others waited for it
    EXPECT_TRUE(a.Has(Status::Paralysed | Status::Muted | Status::Reflect));
    EXPECT_FALSE(battle.CheckChrStatusInterval());
    EXPECT_FALSE(a.Has(Status::Paralysed));
    EXPECT_FALSE(a.Has(Status::Reflect));
    EXPECT_TRUE(a.Has(Status::Muted));  // 2 left
    EXPECT_EQ(a.atbValue, 0.0f);
    EXPECT_FALSE(battle.CheckChrStatusInterval());
    EXPECT_FALSE(a.Has(Status::Muted));
}

// The count falls by 4 an update and the number shown is a quarter of it: 404 is 101, 400 is 100.
// Only one number can be shown in an update, so an actor whose number has also changed waits, and
// no count falls until it has had its turn.
TEST_F(BattleRulesTest, ACountdownMagicCountsDownTogetherAndCastsItselfAtZero) {
    BTLACT& a = Actor(0);
    BTLACT& b = Actor(1);
    // The second value is the magic to cast, the fifth the count and the sixth the number last
    // shown. Both start in step (404 / 4 = 101 and 8 / 4 = 2), so no number is waiting before the
    // first update.
    a.prediction = CountdownMagic{1, 77, 0, 0, 404.0f, 101};
    b.prediction = CountdownMagic{1, 78, 0, 0, 8.0f, 2};
    // Both above 0 and at their numbers: both drop; the first whose number fell shows it and ends the update.
    EXPECT_TRUE(battle.CheckChrStatusInterval());
    EXPECT_FLOAT_EQ(a.prediction.value, 400.0f);
    EXPECT_FLOAT_EQ(b.prediction.value, 4.0f);
    EXPECT_EQ(a.prediction.shownNumber, 100);
    EXPECT_EQ(b.prediction.shownNumber, 2);  // its turn comes next
    EXPECT_TRUE(battle.CheckChrStatusInterval());
    EXPECT_FLOAT_EQ(a.prediction.value, 400.0f);  // held while a number waits
    EXPECT_EQ(b.prediction.shownNumber, 1);
    // No number waits any more, so both counts fall again: the first actor shows 99, and the
    // second reaches 0 but has to wait for the next update to act on it.
    EXPECT_TRUE(battle.CheckChrStatusInterval());
    EXPECT_FLOAT_EQ(b.prediction.value, 0.0f);
    EXPECT_EQ(a.prediction.shownNumber, 99);
    // The turn of the second actor comes with its count at 0, so the magic is set up as command 68
    // with id 78, aimed at the actor itself. The other countdown goes on.
    EXPECT_TRUE(battle.CheckChrStatusInterval());
    EXPECT_EQ(b.prediction.predictionPending, 0);
    EXPECT_EQ(b.runCommand, 68);
    EXPECT_EQ(b.runId[0], 78);
    EXPECT_EQ(b.runTargetKind[0], 8);
    EXPECT_EQ(b.runTarget[0], &b);
    EXPECT_TRUE(b.HasEx(StatusEx::CountdownCast | StatusEx::NoAnimation));
    EXPECT_EQ(a.prediction.predictionPending, 1);
}

// The command is kept on its target but is placed with the caster, aimed back at that target. The
// count gives the full periods still to wait, and the command runs when it drops below 0, not when
// it reaches 0.
TEST_F(BattleRulesTest, ADelayedCommandRunsForItsCasterWhenItsCountRunsOut) {
    BTLACT& caster = Actor(0);
    BTLACT& target = Actor(5);
    target.sentence = DelayedCommand{1, &caster, 31, 1, 4.0f};
    EXPECT_FALSE(battle.CheckChrStatusInterval());  // count 1 -> 0, a new period
    EXPECT_EQ(target.sentence.count, 0);
    EXPECT_FLOAT_EQ(target.sentence.timer, 120.0f);
    EXPECT_EQ(caster.runCommand, 0);
    // Shortens the new period, which would take 120 / 4 = 30 updates. One step now gives 3 - 4 =
    // -1.
    target.sentence.timer = 3.0f;
    EXPECT_TRUE(battle.CheckChrStatusInterval());  // count 0 -> -1: it runs in the same update
    EXPECT_EQ(caster.runCommand, 55);
    EXPECT_EQ(caster.runId[0], 31);
    EXPECT_EQ(caster.runTargetKind[0], 4);
    EXPECT_EQ(caster.runTarget[0], &target);
    EXPECT_EQ(target.sentence.sentencePending, 0);
}

// The limit is an eighth of maxHp in whole numbers, itself included: 100 / 8 = 12, so 12 is
// critical and 13 is not; 7 / 8 = 0, so only 0 is. CheckHP returns whether the mark changed, not
// whether it is set.
TEST_F(BattleRulesTest, TheCriticalMarkFollowsHitPointsBothWays) {
    struct Case {
        int hp, maxHp;
        bool critical;
    };
    BTLACT& a = Actor(0);
    bool before = false;
    // The rows alternate between critical and not, so with before starting at false each call has
    // a change to report.
    for (const Case c : {Case{12, 100, true}, Case{13, 100, false}, Case{0, 7, true}, Case{1, 7, false}}) {
        a.hp = c.hp;
        a.maxHp = c.maxHp;
        EXPECT_EQ(battle.CheckHP(a), c.critical != before) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(a.Has(Status::Critical), c.critical);
        before = c.critical;
    }
}

// Each bit of songParamBits picks one of four bonus columns, and the fraction of the song value is
// dropped: 3.7 with bits 0x5 adds 3 to columns 0 and 2. A value that has been added is set to 0,
// so it cannot count twice.
TEST_F(BattleRulesTest, SongsFlowIntoTheirSidesBonusAndASummonedSingerAddsNothing) {
    BTLACT& member = Actor(0);
    member.status = Status::Singing;
    member.songParamBits = 0x5;  // level and agility
    Timer(member, Condition::SongValue) = 3.7f;
    BTLACT& enemy = Actor(4);
    enemy.status = Status::Singing;
    enemy.songParamBits = 0x2;
    Timer(enemy, Condition::SongValue) = 1.0f;
    BTLACT& summoned = Actor(12);
    summoned.side = ActorSide::Summon;
    summoned.status = Status::Singing;
    // All four bits and a value of 2 would show in every column if this singer counted. Its value
    // must also stay in place.
    summoned.songParamBits = 0xF;
    Timer(summoned, Condition::SongValue) = 2.0f;
    // Copied before the call so that the memcmp at the end can show that working out the bonus
    // leaves the action state as it was.
    const ActionSetState after = battle.actions;
    battle.CalcBattleFieldParam();
    const int expected[2][4] = {{3, 0, 3, 0}, {0, 1, 0, 0}};
    for (int side = 0; side < 2; ++side)
        for (int p = 0; p < 4; ++p) EXPECT_EQ(battle.schedule.songBonus[side][p], expected[side][p]);
    EXPECT_EQ(Timer(member, Condition::SongValue), 0.0f);
    EXPECT_EQ(Timer(summoned, Condition::SongValue), 2.0f);
    EXPECT_EQ(std::memcmp(&after, &battle.actions, sizeof after), 0);
}

// The actor is given one thing that must go and one that must stay in each place a fall touches:
// status, statusEx, result bits and timers. AgeValue is the timer that stays.
TEST_F(BattleRulesTest, AFallenMemberLosesWhatItHadPendingAndKeepsOnlyItsLastingLooks) {
    Command(1);
    BTLACT& a = Actor(0);
    a.status = Status::Poison | Status::FormA | Status::Haste | Status::Slow | Status::Sap | Status::KeptOnFallHigh;
    a.statusEx = StatusEx::Guarding | StatusEx::Away;
    a.resultBits = Result::TurnedRound | Result::AwaitingMenu;
    a.atbValue = 480.0f;
    Timer(a, Condition::Poison) = 9.0f;
    Timer(a, Condition::AgeValue) = 2.0f;
    // The menu queue and the extra turn both name this actor for a later turn. The fall must
    // withdraw both, including the actor pointer.
    battle.AddMenuQueue(a);
    battle.schedule.extraTurnOpen = 1;
    battle.schedule.extraTurnActor = &a;
    battle.DeadBtlCharacter(&a, true, true);
    // Slow survives the fall's own mask but not the dispel that comes before it.
    EXPECT_EQ(a.status.ToWord(), (Status::Defeated | Status::FormA | Status::KeptOnFallHigh).ToWord());
    EXPECT_EQ(a.statusEx.ToWord(), StatusExes(StatusEx::Away).ToWord());
    EXPECT_EQ(a.resultBits.ToWord(), Results(Result::TurnedRound).ToWord());
    EXPECT_EQ(a.atbValue, 0.0f);
    EXPECT_EQ(Timer(a, Condition::Poison), 0.0f);
    EXPECT_EQ(Timer(a, Condition::AgeValue), 2.0f);
    EXPECT_FALSE(battle.IsMenuQueueSetting(a));
    EXPECT_EQ(battle.schedule.extraTurnOpen, 0);
    EXPECT_EQ(battle.schedule.extraTurnActor, nullptr);

    // Immortal actors and null ones never fall.
    BTLACT& b = Actor(1);
    b.immortal = 1;
    battle.DeadBtlCharacter(&b, false, true);
    battle.DeadBtlCharacter(nullptr, false, true);
    EXPECT_FALSE(b.Has(Status::Defeated));
}

// The second call finds the enemy already down and must leave the count at 1, or the battle would
// lose one living enemy too many.
TEST_F(BattleRulesTest, AnEnemyThatFallsTwiceCountsOffAndRewardsOnce) {
    BTLACT& e = Actor(4);
    battle.formation.livingEnemyCount = 2;
    battle.DeadBtlCharacter(&e, false, true);
    EXPECT_TRUE(e.Has(Status::Defeated));
    EXPECT_TRUE(e.actionFlags.Has(ActionFlag::RewardsCounted));
    EXPECT_EQ(battle.formation.livingEnemyCount, 1);
    battle.DeadBtlCharacter(&e, false, true);
    EXPECT_EQ(battle.formation.livingEnemyCount, 1);

    // A countdown's fall gives no rewards.
    BTLACT& f = Actor(5);
    // This is the flag a death sentence sets when it runs out. The enemy still leaves the living
    // count, which goes from 1 to 0; only the rewards are held back.
    f.actionFlags = ActionFlag::CountdownFall;
    battle.DeadBtlCharacter(&f, false, true);
    EXPECT_FALSE(f.actionFlags.Has(ActionFlag::RewardsCounted));
    EXPECT_EQ(battle.formation.livingEnemyCount, 0);
}

// Revival keeps the lasting form, drops Defeated and poison, and judges the hit points again: 10
// is within 100 / 8 = 12, so the member comes back critical. Hit points above 0 are not refilled.
TEST_F(BattleRulesTest, RevivalBringsAnActorBackWithAFreshGauge) {
    BTLACT& m = Actor(0);
    m.status = Status::Defeated | Status::Poison | Status::FormB;
    m.hp = 10;
    m.maxHp = 100;
    m.atbValue = 200.0f;
    m.resultBits = Result::Charging;
    battle.ReturnBtlCharacter(m, false);
    EXPECT_EQ(m.status.ToWord(), (Status::FormB | Status::Critical).ToWord());
    EXPECT_EQ(m.atbValue, 0.0f);
    EXPECT_FLOAT_EQ(m.atbMax, 480.0f);
    EXPECT_FALSE(m.resultBits.Has(Result::Charging));

    // An enemy without its return action stands again at once, with its hit points back if it had none.
    BTLACT& e = Actor(4);
    e.status = Status::Defeated;
    e.hp = 0;
    e.maxHp = 70;
    e.resultBits = Result::SecondGroup;
    battle.formation.livingEnemyCount = 0;
    battle.ReturnBtlCharacter(e, false);
    EXPECT_FALSE(e.Has(Status::Defeated));
    EXPECT_EQ(e.hp, 70);
    EXPECT_FALSE(e.resultBits.Has(Result::SecondGroup));
    EXPECT_EQ(battle.formation.livingEnemyCount, 1);

    // Hidden further forms come back together.
    BTLACT& g = Actor(7);
    g.status = Status::Defeated;
    g.resultBits = Result::SecondGroup;
    g.hp = 0;
    g.maxHp = 30;
    EXPECT_TRUE(battle.RecallHideEnemy());
    EXPECT_FALSE(g.Has(Status::Defeated));
    EXPECT_EQ(g.hp, 30);
    // The first call left no hidden enemy fallen, so there is nothing to bring back and the answer
    // is false.
    EXPECT_FALSE(battle.RecallHideEnemy());
}

// The check uses up the marks it acts on, so a second call finds nothing to do and returns false.
// The living count shows that an enemy felled this way is counted off like any other.
TEST_F(BattleRulesTest, ActorsMarkedByAScriptFallInTheDeathCheck) {
    BTLACT& e = Actor(4);
    BTLACT& m = Actor(1);
    e.actionFlags = ActionFlag::ScriptDeath;
    m.actionFlags = ActionFlag::DeathScriptRan;
    battle.formation.livingEnemyCount = 1;
    EXPECT_TRUE(battle.CheckDeadScript());
    EXPECT_TRUE(e.Has(Status::Defeated));
    EXPECT_FALSE(e.actionFlags.Has(ActionFlag::ScriptDeath));
    EXPECT_FALSE(m.actionFlags.Has(ActionFlag::DeathScriptRan));
    EXPECT_EQ(battle.formation.livingEnemyCount, 0);
    EXPECT_FALSE(battle.CheckDeadScript());

    // A death part that cannot start does not leave its actor standing.
    BTLACT& f = Actor(5);
    f.resultBits = Result::DeathScriptPending;
    battle.CheckDeadScript();
    EXPECT_FALSE(f.resultBits.Has(Result::DeathScriptPending));
    EXPECT_TRUE(f.Has(Status::Defeated));
}

// The link is stored on both actors: the controller holds the slot of the one it controls, and
// that one holds the Controlled status and a reserved action. Ending it from the controlled side
// must clear both, and -1 stands for no slot.
TEST_F(BattleRulesTest, EndingAControlLinkFreesBothSides) {
    BTLACT& m = Actor(0);
    BTLACT& e = Actor(6);
    m.statusEx = StatusEx::Controller;
    m.controlledSlot = 6;
    e.status = Status::Controlled;
    e.reservedMagic = 12;
    e.reservedTarget = &m;
    EXPECT_TRUE(battle.IsControlParentEnable(m));
    battle.ClsControlChild(e);
    EXPECT_FALSE(battle.IsControlParentEnable(m));
    EXPECT_EQ(m.controlledSlot, -1);
    EXPECT_FALSE(m.HasEx(StatusEx::Controller));
    EXPECT_FALSE(e.Has(Status::Controlled));
    EXPECT_EQ(e.reservedTarget, nullptr);
    // Any value of 0 or below counts as no reserved magic, so the exact one is left open.
    EXPECT_LE(e.reservedMagic, 0);
}

TEST_F(BattleRulesTest, MessageTextsTakeNamesForTheirPlaceholdersAndNothingElse) {
    struct Case {
        const char* text;
        const char* first;
        const char* second;
        size_t size;
        const char* expected;
    };
    // The size includes the closing zero. The two bytes C3 A9 form one UTF-8 character, so "ab"
    // with it needs 2 + 2 + 1 = 5 bytes; with 4 the whole character is left out rather than cut in
    // half.
    const Case cases[] = {
        {"%s: %s left", "Doom", "3", 64, "Doom: 3 left"},
        {"%d %n %x%%s %s", "A", "B", 64, "%d %n %x%A B"},  // only "%s" is a place for a name; "%%" is no escape
        {"%s and %s", "A", nullptr, 64, "A and "},         // a missing name shows nothing
        {"%s %s %s", "A", "B", 64, "A B "},                // more places than names
        {"ab\xC3\xA9", nullptr, nullptr, 4, "ab"},         // a character that does not fit whole goes
        {"ab\xC3\xA9", nullptr, nullptr, 5, "ab\xC3\xA9"},
        {"abcdef", nullptr, nullptr, 4, "abc"},
    };
    for (const Case& c : cases) {
        // As large as the largest size in the table; the smaller sizes must be kept by the
        // function itself.
        char out[64];
        const char* names[2] = {c.first, c.second};
        FillMessageNames(out, c.size, c.text, names, 2);
        EXPECT_STREQ(out, c.expected) << c.text;
    }
}
