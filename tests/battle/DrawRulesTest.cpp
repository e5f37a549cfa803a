/*
 * Pins down drawing rules that can be worked out without a surface: alphas, icon numbers, colours,
 * bar widths, positions and monster names. The DrawRules tests need no fixture; they pass plain
 * numbers, or an actor built on the spot, to a function and compare the result with expected
 * values, many of them at limits or next to a point where the result changes. The MonsterNames
 * tests go through the battle object, for which the fixture installs a table of monsters before
 * each test and takes it out afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleClass.h"
#include "battle/display/BattleDraw.h"
#include "game/GameClass.h"
#include "tests/game/services/GameObjectFixture.h"

using namespace btl;

namespace {

TEST(DrawRules, FadeInCoverThinsOutOverTwentyFrames) {
    // Alpha falls by 255 / 20 a frame with the fraction cut: frame 19 leaves 255 x 1 / 20 = 12.
    // Frames below 0 or past 20 are held at the ends, so the alpha stays within 0 to 255.
    const struct { int frame, alpha; } cases[] = {{0, 255}, {10, 127}, {19, 12}, {20, 0}, {25, 0}, {-3, 255}};
    for (const auto& c : cases) EXPECT_EQ(FadeInCoverAlpha(c.frame), c.alpha) << "frame " << c.frame;
}

TEST(DrawRules, PauseIconTakesTurnsEveryEightUpdates) {
    // The icon is 5 plus the parity of counter / 8: for 25, 25 / 8 = 3 is odd, which gives 6.
    const struct { int counter, icon; } cases[] = {{0, 5}, {7, 5}, {8, 6}, {15, 6}, {16, 5}, {25, 6}};
    for (const auto& c : cases) EXPECT_EQ(PauseIcon(c.counter), c.icon) << "counter " << c.counter;
}

TEST(DrawRules, SpotlightClosesOnTheMemberThenOpensAgain) {
    // Step 0 moves from the screen's centre to (460, 196) in 30 updates while the radius shrinks
    // from 384 to 48; at 15 it is (384 + 48) / 2 = 216, and 45 is held at the end. Step 4 goes
    // back and widens to 128. Step 5 stays in the centre and grows to 640: at 7, 128 + 512 x 7 /
    // 30 = 247.
    const struct {
        int step, n;
        float x, y;
        int radius;
    } cases[] = {
        {0, 0, 320, 192, 384}, {0, 15, 390, 194, 216}, {0, 30, 460, 196, 48},  {0, 45, 460, 196, 48},
        {2, 7, 460, 196, 48},  {4, 0, 460, 196, 48},   {4, 15, 390, 194, 88},  {4, 30, 320, 192, 128},
        {5, 0, 320, 192, 128}, {5, 7, 320, 192, 247},  {5, 30, 320, 192, 640},
    };
    for (const auto& c : cases) {
        const Spotlight spot = SpotlightAt(c.step, c.n);
        EXPECT_FLOAT_EQ(spot.x, c.x) << c.step << " " << c.n;
        EXPECT_FLOAT_EQ(spot.y, c.y) << c.step << " " << c.n;
        EXPECT_EQ(spot.radius, c.radius) << c.step << " " << c.n;
    }
}

TEST(DrawRules, CountdownShowsTheSentenceBeforeThePrediction) {
    // The sentence's timer is divided by 60 and cut: 1799 gives 29 even while a prediction of 7 is
    // pending. A timer of -1 has to be caught before the division, which would cut it to 0 and
    // show a digit. The result -1 means nothing to show, and a negative prediction gives it too.
    const struct {
        bool sentence;
        float timer;
        bool prediction;
        int shown, number;
    } cases[] = {
        {true, 1800.0f, false, 0, 30}, {true, 1799.0f, true, 7, 29}, {true, 59.0f, false, 0, 0},
        {true, -1.0f, false, 0, -1},   {false, 900.0f, true, 7, 7},  {false, 900.0f, false, 7, -1},
        {false, 0.0f, true, -2, -1},
    };
    for (const auto& c : cases) {
        BTLACT actor{};
        if (c.sentence) actor.status = Status::DeathSentence;
        actor.conditionTimer[static_cast<int>(Condition::DeathSentence)] = c.timer;
        actor.prediction.predictionPending = c.prediction ? 1 : 0;
        actor.prediction.shownNumber = c.shown;
        EXPECT_EQ(CountdownNumber(actor), c.number) << c.sentence << " " << c.timer << " " << c.prediction;
    }
}

// In a back attack the scene is mirrored, so the units digit goes left of the tens to read left to right.
TEST(DrawRules, CountdownDigitsSitOverTheFigure) {
    // A member's digits start at the left edge, 100.7 - 16 = 84.7, cut to 84, with the units 16
    // further on; y is 8 above the top, 200 - 4 - 24 - 8 = 164. An enemy's digits straddle its
    // centre, 300 - 16 = 284 and 300, and sit 16 above the top: 150 - 20 - 16 = 114.
    const struct {
        bool party;
        float x, y, offsetY, w, h;
        bool back;
        DigitPlaces at;
    } cases[] = {
        {true, 100.7f, 200, -4, 32, 48, false, {84, 100, 164}},
        {true, 100.7f, 200, -4, 32, 48, true, {100, 84, 164}},
        {false, 300, 150, 0, 64, 40, false, {284, 300, 114}},
        {false, 300, 150, 0, 64, 40, true, {300, 284, 114}},
    };
    for (const auto& c : cases) {
        const DigitPlaces at = CountdownPlaces(c.party, c.x, c.y, c.offsetY, c.w, c.h, c.back);
        EXPECT_EQ(at.tensX, c.at.tensX) << c.party << c.back;
        EXPECT_EQ(at.unitsX, c.at.unitsX) << c.party << c.back;
        EXPECT_EQ(at.y, c.at.y) << c.party << c.back;
    }
}

TEST(DrawRules, PartyHpColourPutsRemovalBeforeFallAndHiddenHp) {
    // The rows stack statuses to fix their order: removal beats defeat, defeat beats thrall,
    // thrall beats critical. The name ignores the status word and turns grey only for removal.
    const struct {
        Statuses status;
        StatusExes ex;
        uint32_t hp, name;
    } cases[] = {
        {{}, {}, kDrawWhite, kDrawWhite},
        {Status::Critical, {}, kDrawYellow, kDrawWhite},
        {Status::Thrall | Status::Critical, {}, kDrawGrey, kDrawWhite},
        {Status::Defeated | Status::Thrall, {}, kDrawRed, kDrawWhite},
        {Status::Defeated, StatusEx::Removed, kDrawGrey, kDrawGrey},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PartyHpColour(c.status, c.ex), c.hp) << c.status.ToWord();
        EXPECT_EQ(PartyNameColour(c.ex), c.name) << c.ex.ToWord();
    }
}

TEST(DrawRules, GaugeFillsByTheGaugeUnlessTheCommandIsChosen) {
    constexpr int W = 44;
    // Width is 44 x value / maximum, cut: 479 of 480 gives 43, so a gauge looks full only when it
    // is. Charging members and those awaiting a menu or queued get the full 44, and so does a
    // maximum of 0, which could not be divided by. Icon 282 follows the result bits and not a full
    // gauge; haste wins over slow. The charge bar stops at 44, and singing fills it whatever the
    // charge.
    const struct {
        float atb, max;
        Results result;
        Statuses status;
        float charge, chargeMax;
        int width, icon, chargeWidth;
    } cases[] = {
        {240, 480, {}, {}, 0, 0, 22, 281, 0},
        {479, 480, {}, Status::Haste, 0, 0, 43, 283, 0},
        {100, 480, {}, Status::Slow | Status::Haste, 0, 0, 9, 283, 0},
        {30, 480, {}, Status::Slow, 0, 0, 2, 284, 0},
        {480, 480, {}, {}, 0, 0, 44, 281, 0},
        {600, 480, Result::AwaitingMenu, {}, 0, 0, 44, 282, 0},
        {100, 480, Result::Charging, {}, 30, 120, 44, 281, 11},
        {480, 480, Result::InCommandQueue, {}, 200, 120, 44, 282, 44},
        {480, 480, {}, Status::Singing, 30, 120, 44, 281, 44},
        {0, 480, {}, {}, 0, 0, 0, 281, 0},
        {50, 0, {}, {}, 0, 0, 44, 281, 0},
    };
    for (const auto& c : cases) {
        BTLACT actor{};
        actor.atbValue = c.atb;
        actor.atbMax = c.max;
        actor.resultBits = c.result;
        actor.status = c.status;
        actor.chargeValue = c.charge;
        actor.chargeMax = c.chargeMax;
        SCOPED_TRACE(testing::Message() << c.atb << "/" << c.max << " result " << c.result.ToWord());
        EXPECT_EQ(GaugeFillWidth(actor, W), c.width);
        EXPECT_EQ(GaugeFillIcon(actor), c.icon);
        EXPECT_EQ(ChargeBarWidth(actor, W), c.chargeWidth);
    }
}

TEST(DrawRules, VictoryTotalsMoveUpWhenAbilityPointsAreShown) {
    // Rows lie 20 apart, and the first argument starts them at 56 instead of 66.
    EXPECT_EQ(RewardRowY(true, 0), 56);
    EXPECT_EQ(RewardRowY(true, 2), 96);
    EXPECT_EQ(RewardRowY(false, 0), 66);
    EXPECT_EQ(RewardRowY(false, 1), 86);
}

TEST(DrawRules, FloatingMembersBobWithinTheirHeight) {
    // A full circle is 256 units over 20 ticks, and each slot runs 3 ticks ahead of the one
    // before: slot 2 at tick 13 is at step 19, 19 x 256 / 20 = 243.
    const struct { int slot, tick, angle; } angles[] = {{0, 0, 0}, {0, 5, 64}, {1, 2, 64}, {3, 11, 0}, {2, 13, 243}};
    for (const auto& c : angles) EXPECT_EQ(FloatAngle(c.slot, c.tick), c.angle) << c.slot << " " << c.tick;
    // h = min(6, height / 8); (h x sine) >> 8 rounds toward minus infinity.
    const struct {
        // The result is the wave less h + 3, so a member floats at least 3 above its place: height
        // 20 gives h = 2, and 1 - 5 = -4. A sine of -1 gives -6 >> 8 = -1, hence -10 and not -9.
        float height;
        int sine, offset;
    } offsets[] = {{64, 256, -3}, {64, 0, -9}, {64, -256, -15}, {64, -1, -10}, {20, 128, -4}, {0, 256, -3}};
    for (const auto& c : offsets) EXPECT_EQ(FloatOffset(c.height, c.sine), c.offset) << c.height << " " << c.sine;
}

TEST(DrawRules, BackAttackOnSetSeventeenUsesItsOwnBackground) {
    EXPECT_EQ(BackgroundEffectNumber(17, true, true), 34);
    EXPECT_EQ(BackgroundEffectNumber(17, true, false), 17);  // the bestiary shows the plain one
    EXPECT_EQ(BackgroundEffectNumber(17, false, true), 17);
    EXPECT_EQ(BackgroundEffectNumber(12, true, true), 12);
}

TEST(DrawRules, WanderingBackgroundTintAndShift) {
    const BackgroundTint at0 = WanderingTint(0);
    EXPECT_FLOAT_EQ(at0.r, 0.5f);
    EXPECT_FLOAT_EQ(at0.g, 1.0f);
    EXPECT_FLOAT_EQ(at0.b, 0.3f);
    const BackgroundTint at30 = WanderingTint(30);  // sin 90, cos 60, sin 120
    EXPECT_NEAR(at30.r, 1.0f, 1e-5);
    EXPECT_NEAR(at30.g, 0.7f, 1e-5);
    EXPECT_NEAR(at30.b, 0.7f * std::sqrt(3.0f) / 2.0f + 0.3f, 1e-5);
    const BackgroundShift s0 = WanderingShift(0, 599, 99);
    // 128 x cos 0 plus a tenth of 599: 128 + 59.9 = 187.9.
    EXPECT_NEAR(s0.x, 187.9f, 1e-3);
    EXPECT_NEAR(s0.y, 0.0f, 1e-5);
    const BackgroundShift s15 = WanderingShift(15, 0, 0);  // cos 120 x 128, -|sin 90| x 32
    EXPECT_NEAR(s15.x, -64.0f, 1e-3);
    EXPECT_NEAR(s15.y, -32.0f, 1e-3);
}

class MonsterNames : public GameObjectTest {
protected:
    MonsterNames() {
        for (int i = 0; i < kCount; ++i) {
            names_[i] = "m" + std::to_string(i);
            // The record points into names_, so those strings must not change or move while the
            // table is installed.
            monsters_[i].name = names_[i].c_str();
        }
        game.master.monsters = monsters_;
        game.master.monsterCount = kCount;
    }
    // Runs before the member arrays are destroyed, so game.master is not left pointing into them.
    ~MonsterNames() override { game.master = {}; }

    static constexpr int kCount = 500;
    MONSTER_DATA monsters_[kCount]{};
    std::string names_[kCount];
};

TEST_F(MonsterNames, SomeMonstersGoByAnotherNameOrNone) {
    BattleClass& battle = game.battle;
    // The ids stand at the edges of the hidden groups: 337 and 340 are masked, 336 and 341 are
    // not. 400 borrows the name of 382. Ids outside the table, 600 and -1, give an empty string
    // and not the question marks.
    const struct {
        int id;
        const char* name;
    } cases[] = {{12, "m12"},   {400, "m382"}, {382, "m382"}, {336, "m336"}, {337, "????"}, {340, "????"},
                 {341, "m341"}, {489, "m489"}, {490, "????"}, {493, "????"}, {600, ""},     {-1, ""}};
    for (const auto& c : cases) EXPECT_STREQ(battle.GetMonsterName(c.id), c.name) << c.id;
    EXPECT_TRUE(BattleClass::IsDangleMonster(177));
    EXPECT_FALSE(BattleClass::IsDangleMonster(176));
}

TEST_F(MonsterNames, MagicStatusIconBlinksLeftOfOneHundredTwenty) {
    BattleClass& battle = game.battle;
    battle.flow.battleTick = 4;
    // Exactly 120 counts as not left of the limit and is drawn on tick 4, when 119.5 is skipped;
    // tick 5 draws the left side again.
    EXPECT_TRUE(battle.IsMagicStatusIconDraw(120.0f));
    EXPECT_FALSE(battle.IsMagicStatusIconDraw(119.5f));
    battle.flow.battleTick = 5;
    EXPECT_TRUE(battle.IsMagicStatusIconDraw(10.0f));
}

}  // namespace
