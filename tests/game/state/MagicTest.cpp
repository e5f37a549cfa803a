/*
 * Checks which magic the party or one member knows, and which of it a member can use. Knowledge
 * comes from stored bits, from links that make one magic known through another, and from having
 * learned the mastery job. Usable magic is narrowed further by the member's level masks and kept
 * as a worked-out result per member, so it must be refreshed when its sources change; the learn
 * and forget calls do so themselves.
 */
#include "tests/game/state/RulesFixture.h"

namespace {

using MagicTest = RulesFixture;

TEST_F(MagicTest, LinkedMagicCountsAsKnown) {
    Magic(10, 1);
    Magic(11, 1);
    Link(10, 11);
    game.LearnMagicGlobal(11);
    // Magic 10 is known through 11 while its own bit stays clear, so the bit alone does not answer
    // the question.
    EXPECT_TRUE(game.IsLearnMagicGlobal(10));
    EXPECT_FALSE(TestBit(game.state.learnedMagic, 10));

    // A member's own magic follows links for types 1 .. 9; party-wide knowledge only for type 1.
    Magic(14, 5);
    Magic(15, 5);
    Link(14, 15);
    game.LearnMagic(2, 15);
    EXPECT_TRUE(game.IsMagicLearn(2, 14));
    EXPECT_FALSE(game.IsMagicLearn(1, 14));
    EXPECT_FALSE(game.IsLearnMagicGlobal(14));
    Magic(20, 10);
    Magic(21, 10);
    Link(20, 21);
    game.LearnMagic(2, 21);
    EXPECT_FALSE(game.IsMagicLearn(2, 20));
}

// The links lead from 12 to 13 and back, and from 13 to itself. The search has to end when nothing
// on the loop is known as well as when something is.
TEST_F(MagicTest, LinkCyclesEnd) {
    Magic(12, 1);
    Magic(13, 1);
    Link(12, 13);
    Link(13, 12);
    Link(13, 13);
    EXPECT_FALSE(game.IsLearnMagicGlobal(12));
    EXPECT_FALSE(game.IsMagicLearn(0, 13));
    game.LearnMagic(0, 13);
    EXPECT_TRUE(game.IsMagicLearn(0, 12));
}

TEST_F(MagicTest, MasteryJobMakesItsTypesKnown) {
    Magic(16, 14);
    Magic(17, 15);
    EXPECT_FALSE(game.IsLearnMagicGlobal(16));
    game.LearnJob(kMagicMasteryJob);
    EXPECT_TRUE(game.IsLearnMagicGlobal(16));
    EXPECT_TRUE(game.IsLearnMagicGlobal(17));
    EXPECT_TRUE(game.IsMagicLearn(4, 16));
}

TEST_F(MagicTest, LevelMaskDecidesWhatIsUsable) {
    Magic(18, 2, 3);
    Magic(19, 2, 0);
    game.LearnMagic(0, 18);
    game.LearnMagic(0, 19);
    // A magic of level n needs bit n - 1: level 3 needs 0x4, and 0x3 covers just levels 1 and 2.
    // Level 0 needs no bit, so magic 19 is counted in each case.
    const struct {
        int mask;
        bool usable;
        int count;
    } cases[] = {{0x4, true, 2}, {0x3, false, 1}, {0x0, false, 1}};
    for (const auto& c : cases) {
        Member(0).magicLevelMasks[2] = c.mask;
        // A mask changed by hand needs this call to rework the usable magic and the counts per
        // type.
        game.SetMemberMgcLearnParam(Member(0));
        EXPECT_EQ(game.IsUseMagic(0, 18), c.usable) << c.mask;
        EXPECT_TRUE(game.IsUseMagic(0, 19));
        EXPECT_EQ(Member(0).magicCounts[2], c.count);
    }
}

TEST_F(MagicTest, LearningRefreshesUsableMagicAtOnce) {
    Magic(19, 0);
    game.LearnMagicGlobal(19);
    for (int id = 0; id < kMemberCount; ++id) EXPECT_TRUE(game.IsUseMagic(id, 19)) << id;
    game.ForgetMagicGlobal(19);
    EXPECT_FALSE(game.IsUseMagic(3, 19));
    game.LearnMagic(2, 19);
    EXPECT_TRUE(game.IsUseMagic(2, 19));
    EXPECT_FALSE(game.IsUseMagic(3, 19));
    game.ForgetMagic(2, 19);
    EXPECT_FALSE(game.IsUseMagic(2, 19));
}

TEST_F(MagicTest, NumbersBeyondTheBitSets) {
    game.LearnMagicGlobal(512);
    game.LearnMagic(0, 600);
    EXPECT_FALSE(game.IsLearnMagicGlobal(512));
    EXPECT_FALSE(game.IsMagicLearn(0, 600));
    EXPECT_FALSE(game.IsUseMagic(0, -1));
}

TEST_F(MagicTest, TypeIndexesAndMixing) {
    Magic(22, 6);
    Magic(23, 6);
    Magic(24, 6);
    EXPECT_EQ(game.GetMagicTypeFirstIndex(6), 22);
    EXPECT_EQ(game.GetMagicTypeFirstIndex(19), 0);
    // The first index goes by the table alone, but the last one asks for known magic: it is 0
    // until 23 is learned, and then passes over the unknown 24.
    EXPECT_EQ(game.GetMagicTypeLastIndex(6), 0);
    game.LearnMagicGlobal(23);
    EXPECT_EQ(game.GetMagicTypeLastIndex(6), 23);
    Mixing(30, 4, 7);
    EXPECT_EQ(game.CalcMixingMagic(4, 7), 30);
    EXPECT_EQ(game.CalcMixingMagic(7, 4), 30);
    // No mixing row pairs 4 with 8, hence -1. The row for 4 and 7 works in either order, but
    // CalcCombineMagic does not use it.
    EXPECT_EQ(game.CalcMixingMagic(4, 8), -1);
    EXPECT_EQ(game.CalcCombineMagic(4, 7), -1);
}

}  // namespace
