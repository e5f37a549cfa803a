/*
 * Follows a hit from pending deltas to final HP and MP, and pins the helpers that turn damage into
 * digits, popup heights and message texts. The helper tests are plain tables; the fixture tests
 * write fields straight into battle actors and then call the battle's steps. DamageActionExec
 * folds each affected actor's deltas into its Acc sums and marks it ReadyToApply.
 * StartReflectionDamage and ReflectionDamage, or ReflectionDamageOne for a single actor, then move
 * those sums into hp and mp, so the display has to run before the application.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/battle/ActionFixture.h"

using namespace btl;

namespace {

using ApplicationTest = ActionTest;

// The sign is dropped and larger values are capped, so -907 gives 9, 0, 7 and 100000 gives five
// nines. Zero still yields one digit. The last row is the lowest int, which has no positive
// counterpart: negating it as an int would overflow.
TEST(DamageDigitsTest, NumbersShowMostSignificantDigitFirstUpToFiveDigits) {
    const struct {
        int n;
        std::vector<int> digits;
    } cases[] = {{0, {0}},
                 {7, {7}},
                 {12345, {1, 2, 3, 4, 5}},
                 {-907, {9, 0, 7}},
                 {100000, {9, 9, 9, 9, 9}},
                 {-2147483647 - 1, {9, 9, 9, 9, 9}}};
    for (const auto& c : cases) {
        int digits[5] = {-1, -1, -1, -1, -1};
        const int count = DamageDigits(c.n, digits);
        EXPECT_EQ(std::vector<int>(digits, digits + count), c.digits) << c.n;
    }
}

// The upper bound depends on the second argument: 40 gives 259 - 20 = 239, so 300 comes down to
// 239. 10 is raised to 24, and 100 lies between the bounds and passes unchanged.
TEST(PopupHeightTest, PopupsStayBetween24And259LessHalfTheModel) {
    EXPECT_EQ(PopupHeight(10.0f, 40.0f), 24.0f);
    EXPECT_EQ(PopupHeight(100.0f, 40.0f), 100.0f);
    EXPECT_EQ(PopupHeight(300.0f, 40.0f), 239.0f);
}

// Message texts from the pack are never formats: only "%s" takes a name, in order.
TEST(MessageNamesTest, NamesGoInForEachPercentSAndNothingElseIsInterpreted) {
    // The size counts the terminator. In the row with size 7, six bytes are usable: "ab" and one
    // three-byte character take five, and the sixth stays unused because the next character would
    // not fit whole. A null name, or a "%s" with no name left, adds nothing.
    const struct {
        const char* message;
        std::vector<const char*> names;
        int size;
        const char* expected;
    } cases[] = {
        {"Learnt %s!", {"Frost"}, 64, "Learnt Frost!"},
        {"%s in %s", {"Doom", "3"}, 64, "Doom in 3"},
        {"%d%% %n %s %s", {"x"}, 64, "%d%% %n x "},
        {"%s", {nullptr}, 64, ""},
        {"ab%s", {"\xE3\x81\x82\xE3\x81\x84"}, 7, "ab\xE3\x81\x82"},  // cut before a split character
        {"abcdef", {}, 4, "abc"},
    };
    for (const auto& c : cases) {
        char out[64];
        EXPECT_TRUE(FillMessageNames(out, c.size, c.message, c.names.data(), static_cast<int>(c.names.size())));
        EXPECT_EQ(std::string(out), c.expected) << c.message;
    }
    // The buffer starts with text to show that a null message also empties it, so a caller that
    // ignores the false result does not print old contents.
    char out[8] = "junk";
    EXPECT_FALSE(FillMessageNames(out, sizeof out, nullptr, nullptr, 0));
    EXPECT_EQ(out[0], '\0');
}

// Actor 4 starts with sums from earlier hits, which shows how each field is folded. HP adds up, -5
// and -30 giving -35, while a status time keeps the longer value: 40 against 60 stays 60 instead
// of becoming 100. Behind the barrier the delta is cleared without reaching the sum.
TEST_F(ApplicationTest, TheDisplayFoldsEveryHitIntoTheSumsAndTheBarrierSwallowsIt) {
    BTLACT& hit = Actor(4);
    hit.resultBits = Result::Affected | Result::HpChange | Result::NoPopup;
    hit.hpDelta = -30;
    hit.mpDelta = -2;
    hit.hpAcc = -5;
    hit.statusToAdd = Status::Poison;
    hit.statusTime[2] = 40;
    hit.statusTimeAcc[2] = 60;
    hit.statusTime[3] = 90;
    hit.evadeKind = 3;
    BTLACT& shielded = Actor(0);
    shielded.resultBits = Result::Affected | Result::Barrier | Result::NoPopup;
    shielded.hpDelta = -500;
    BTLACT& untouched = Actor(1);
    untouched.hpDelta = -8;
    // With a wait of 1, a single call both folds the hits and ends the display, hence the false
    // result and the cleared damageDisplayOn.
    battle.damage.damageDisplayOn = 1;
    battle.damage.damageDisplayWait = 1;

    EXPECT_FALSE(battle.DamageActionExec());
    EXPECT_EQ(hit.hpAcc, -35);
    EXPECT_EQ(hit.mpAcc, -2);
    EXPECT_EQ(hit.hpDelta, 0);
    EXPECT_TRUE(hit.statusToAddAcc.Has(Status::Poison));
    EXPECT_EQ(hit.statusTimeAcc[2], 60);
    EXPECT_EQ(hit.statusTimeAcc[3], 90);
    EXPECT_TRUE(hit.resultBits.Has(Result::ReadyToApply));
    EXPECT_FALSE(hit.resultBits.Has(Result::Affected));
    EXPECT_TRUE(hit.resultBits.Has(Result::CounterPending));  // an enemy that was hit may counter
    EXPECT_EQ(hit.counterCount, 1);
    EXPECT_EQ(hit.evadeKind, 0);
    EXPECT_EQ(shielded.hpAcc, 0);
    EXPECT_EQ(shielded.hpDelta, 0);
    EXPECT_EQ(untouched.hpDelta, -8);  // not a result of this hit
    EXPECT_FALSE(battle.damage.damageDisplayOn);
}

TEST_F(ApplicationTest, TheApplicationChangesHpAndMpWithinTheirLimits) {
    const struct {
        Statuses status;
        Statuses removing;
        int hp, mp, hpAcc, mpAcc;
        int hpAfter, mpAfter;
    } cases[] = {
        {Statuses{}, Statuses{}, 100, 10, -30, -3, 70, 7},
        {Statuses{}, Statuses{}, 100, 10, -300, -30, 0, 0},
        {Statuses{}, Statuses{}, 990, 95, 30, 30, 999, 99},
        {Status::Thrall, Statuses{}, 100, 10, -30, -3, 100, 10},  // a thrall keeps both
    };
    for (const auto& c : cases) {
        BTLACT& a = Actor(4, c.hp);
        a.status = c.status;
        a.mp = c.mp;
        a.hpAcc = c.hpAcc;
        a.mpAcc = c.mpAcc;
        a.statusToRemoveAcc = c.removing;
        a.isActing = 1;  // no walk back
        EXPECT_TRUE(battle.ReflectionDamageOne(a));
        EXPECT_EQ(a.hp, c.hpAfter) << c.hpAcc;
        EXPECT_EQ(a.mp, c.mpAfter) << c.mpAcc;
        // Damaged is expected only where HP really fell, so the healing row and the thrall row
        // must leave it clear.
        EXPECT_EQ((a.hitTakenBits & HitTaken::Damaged) != 0, c.hpAfter < c.hp);
        a.hitTakenBits = 0;
        a.isActing = 0;
    }

    // A thrall whose condition ends takes the HP change (never the MP change) and then, as the condition ends, comes
    // back with 1 to 9 HP, or with the healing it received when that is more.
    BTLACT& hurt = Actor(5, 100);
    BTLACT& healed = Actor(6, 100);
    for (BTLACT* a : {&hurt, &healed}) {
        a->status = Status::Thrall;
        a->mp = 10;
        a->mpAcc = -3;
        a->statusToRemoveAcc = Status::Thrall;
        a->isActing = 1;
    }
    // The revival roll is random, so the hurt actor is checked against a range. Healing of 50
    // beats any roll up to 9 and gives exactly 50; Damaged stays clear although HP goes from 100
    // to 50, because the change itself was healing.
    hurt.hpAcc = -30;
    healed.hpAcc = 50;
    EXPECT_TRUE(battle.ReflectionDamageOne(hurt));
    EXPECT_TRUE(battle.ReflectionDamageOne(healed));
    EXPECT_GE(hurt.hp, 1);
    EXPECT_LE(hurt.hp, 9);
    EXPECT_TRUE((hurt.hitTakenBits & HitTaken::Damaged) != 0);
    EXPECT_EQ(healed.hp, 50);
    EXPECT_FALSE((healed.hitTakenBits & HitTaken::Damaged) != 0);
    for (const BTLACT* a : {&hurt, &healed}) {
        EXPECT_EQ(a->mp, 10);
        EXPECT_FALSE(a->Has(Status::Thrall));
    }
}

TEST_F(ApplicationTest, UntouchableActorsAndStoredHpAndTheStepItself) {
    BTLACT& a = Actor(4, 100);
    a.statusEx = StatusEx::NoDamage;
    a.hpAcc = -50;
    EXPECT_FALSE(battle.ReflectionDamageOne(a));
    EXPECT_EQ(a.hp, 100);

    BTLACT& b = Actor(5, 100);
    b.hpStoredOn = 1;
    b.hpStored = 1;
    b.hpDelta = -40;  // folded in first, then the stored value replaces the HP
    b.isActing = 1;
    EXPECT_TRUE(battle.ReflectionDamageOne(b));
    EXPECT_EQ(b.hp, 1);
    EXPECT_FALSE(b.hpStoredOn);

    BTLACT& c = Actor(6, 100);
    c.isActing = 1;
    // ReadyToApply and Hurt are used up by the application while TurnedRound survives it. The
    // action serial is set to 4 beforehand to show that the step leaves it alone.
    c.resultBits = Result::ReadyToApply | Result::TurnedRound | Result::Hurt;
    c.hpAcc = -10;
    battle.StartReflectionDamage(true);
    EXPECT_TRUE(battle.damage.reflectionPending);
    battle.actions.actionSerial = 4;
    EXPECT_TRUE(battle.ReflectionDamage());
    EXPECT_EQ(c.hp, 90);
    EXPECT_EQ(c.hpAcc, 0);
    EXPECT_EQ(c.resultBits, Results(Result::TurnedRound));
    EXPECT_EQ(battle.actions.actionSerial, 4);
    EXPECT_FALSE(battle.damage.reflectionPending);
    EXPECT_TRUE(battle.flow.waitFlags.Has(WaitFlag::EffectsPlaying));

    battle.damage.blockApplication = 1;
    battle.StartReflectionDamage(true);
    EXPECT_FALSE(battle.damage.reflectionPending);
}

}  // namespace

namespace {

// A hurt actor holds its pose through the display; the application lets it go and changes the HP.
TEST_F(ApplicationTest, AHitRunsFromTheDisplayThroughTheApplication) {
    BTLACT& a = Actor(0, 100);
    a.isActing = 1;
    a.resultBits = Result::Affected | Result::Hurt | Result::HpChange;
    a.hpDelta = -25;
    battle.StartDamageAction(true);
    battle.DamageActionExec();
    EXPECT_TRUE(a.animLocked);
    EXPECT_TRUE(battle.damage.hurtPlayed);
    EXPECT_EQ(a.hpAcc, -25);
    EXPECT_EQ(a.hp, 100);
    // The second stage moves -25 from the sum into HP, 100 to 75, and zeroes the sum so that a
    // later application cannot subtract it again.
    battle.StartReflectionDamage(true);
    battle.ReflectionDamage();
    EXPECT_FALSE(a.animLocked);
    EXPECT_EQ(a.hp, 75);
    EXPECT_EQ(a.hpAcc, 0);
    EXPECT_FALSE(a.resultBits.Has(Result::ReadyToApply));
}

}  // namespace
