/*
 * Checks experience, levels, job changes, ability points and the totals worked out from them. The
 * fixture adds a knight, a sage and an heir to the base fixture's start job and learns the knight.
 * Experience leads: the level is an index found from it in the level table, and SetJobStatus
 * combines that row with the job's stats and the member's own base values. Levels within a job are
 * kept per member and job; AddAp raises them and leaves the newly taught abilities in the shared
 * workList.
 */
#include "tests/game/state/RulesFixture.h"

namespace {

constexpr int kKnight = 2, kSage = 3, kHeir = 4, kLongJob = 5;

class JobsTest : public RulesFixture {
protected:
    JobsTest() {
        JOB_DATA& knight = Job(kKnight);
        knight.equipTypeMask = -1;
        knight.flags = static_cast<int>(JobFlag::GainsAbilityPoints);
        knight.masteryLevel = 3;
        const int stats[kStatCount] = {50, 1, 1, 40};
        std::copy(std::begin(stats), std::end(stats), knight.baseStats);
        // A step holds the points it costs and the ability it teaches: the first job level costs
        // 10 and teaches ability 20.
        knight.levels[0] = {10, 20};
        knight.levels[1] = {15, 21};
        knight.levels[2] = {30, 22};
        JOB_DATA& sage = Job(kSage);
        sage.masteryLevel = 1;
        std::fill(std::begin(sage.baseStats), std::end(sage.baseStats), 99);
        JOB_DATA& heir = Job(kHeir);
        heir.flags = static_cast<int>(JobFlag::TakesMasteredBest);
        std::fill(std::begin(heir.baseStats), std::end(heir.baseStats), 1);
        game.LearnJob(kKnight);
    }
};

TEST_F(JobsTest, ExperienceAndLevels) {
    // The amount does not fit in 32 bits; the sum stops at 9800, the experience of level index 98.
    game.AddExp(0, 1'000'000'000'000);
    EXPECT_EQ(Member(0).experience, 9800);
    EXPECT_EQ(game.GetLevel(Member(0)), 98);
    game.AddExp(0, -1'000'000'000'000);
    EXPECT_EQ(Member(0).experience, 0);
    game.AddExp(0, 250);
    EXPECT_EQ(Member(0).level, 0);  // levels follow at the next job status
    game.workList.count = 5;
    // The 250 points reach row 2 (200) but not row 3 (300). The stale work list count of 5 must be
    // gone after the call.
    EXPECT_EQ(game.LevelUp(0), 1);
    EXPECT_EQ(game.workList.count, 0);
    EXPECT_EQ(Member(0).level, 2);
    // Row 2 has an HP base of 120. Stamina is 26 from the start job plus the member's own 6, so 32
    // / 32 doubles the base to 240.
    EXPECT_EQ(Member(0).Total(MemberTotal::MaxHp), 120 + 120 * 32 / 32);
    EXPECT_EQ(game.LevelUp(0), 0);
    game.AddExp(4, 100);  // no such position
    EXPECT_EQ(game.GetLevel(7), 0);
}

TEST_F(JobsTest, SetLevelSetsItsExperience) {
    Member(1).hp = 5000;
    // SetLV takes a level counted from 1, while the member stores an index counted from 0, so 10
    // becomes 9.
    game.SetLV(1, 10);
    EXPECT_EQ(Member(1).level, 9);
    EXPECT_EQ(Member(1).experience, 900);
    EXPECT_EQ(Member(1).hp, 190 + 190);  // limited to the new maximum
    game.SetLV(1, 1);
    EXPECT_EQ(Member(1).level, 0);
    EXPECT_EQ(Member(1).experience, 0);
}

TEST_F(JobsTest, BaseTotalsFromJobLevelAndMasteredJobs) {
    MEMBER_STATUS& member = Member(0);
    member.job = kHeir;
    member.jobLevels[kKnight] = 3;  // mastered
    member.jobLevels[kSage] = 0;    // not mastered: its 99s do not count
    game.SetJobStatus(member, false);
    // The heir's own stats are all 1, so the mastered knight's 50, 1, 1, 40 win, and the member's
    // 5, 4, 6, 3 are added to them. Integer division cuts 700 / 32 to 21 and 430 / 32 to 13, which
    // makes the maximums 121 and 23.
    const int expected[kBaseTotalCount] = {100 + 100 * 7 / 32, 10 + 10 * 43 / 32, 55, 5, 7, 43};
    for (int total = 0; total < kBaseTotalCount; ++total) EXPECT_EQ(member.baseTotals[total], expected[total]) << total;

    // Stamina and magic of 256 give the maximums before they are limited to 255.
    Job(kHeir).baseStats[static_cast<int>(StatIndex::Stamina)] = 250;
    Job(kHeir).baseStats[static_cast<int>(StatIndex::Magic)] = 253;
    game.SetJobStatus(member, false);
    // Both sums are 256 (250 + 6 and 253 + 3), giving 900 and 90. Limiting to 255 first would give
    // 896 and 89, so the order of these two steps matters.
    EXPECT_EQ(member.baseTotals[static_cast<int>(MemberTotal::MaxHp)], 100 + 100 * 256 / 32);
    EXPECT_EQ(member.baseTotals[static_cast<int>(MemberTotal::MaxMp)], 10 + 10 * 256 / 32);
    EXPECT_EQ(member.baseTotals[static_cast<int>(MemberTotal::Stamina)], 255);
    EXPECT_EQ(member.baseTotals[static_cast<int>(MemberTotal::Magic)], 255);
}

TEST_F(JobsTest, ChangingJobEmptiesThePartsIntoTheBag) {
    Weapon(7, 10, 90);
    game.AddItem(7, 98);
    Member(0).equipment[0] = 7;
    // The piece must stop counting as worn before it returns to the bag: 98 in the bag and 1 worn
    // already make 99, and AddItem does nothing at that limit.
    EXPECT_EQ(game.ChangeJob(Member(0), kKnight), 1);
    EXPECT_EQ(Member(0).job, kKnight);
    EXPECT_EQ(Member(0).equipment[0], 0);
    EXPECT_EQ(game.state.bag.counts[7], 99);  // nothing lost at 99 held
    Member(0).equipment[0] = 7;
    game.AddItem(7, -1);
    // With false as the third argument the equipment stays on the member.
    EXPECT_EQ(game.ChangeJob(Member(0), kSage, false), 1);
    EXPECT_EQ(Member(0).equipment[0], 7);
    EXPECT_EQ(game.ChangeJob(Member(0), 256 + kKnight, false), 1);  // the low byte counts
    EXPECT_EQ(Member(0).job, kKnight);
    EXPECT_EQ(game.ChangeJob(Member(0), 200, false), 0);  // -56: no such job
    EXPECT_EQ(Member(0).job, kKnight);
}

TEST_F(JobsTest, AbilityPointsRaiseJobLevelsAndTeach) {
    game.ChangeJob(Member(0), kKnight);
    EXPECT_TRUE(game.IsMemberAddApEnable(Member(0)));
    // The 30 points pay 10 and 15 for two job levels and leave 5, short of the 30 the third one
    // costs.
    EXPECT_EQ(game.AddAp(0, 30), 1);
    EXPECT_EQ(Member(0).jobLevels[kKnight], 2);
    EXPECT_EQ(Member(0).jobPoints[kKnight], 5);
    ASSERT_EQ(game.workList.count, 2);
    EXPECT_EQ(game.workList.entries[0], 20);
    EXPECT_EQ(game.workList.entries[1], 21);
    EXPECT_TRUE(game.IsAbilityLearn(Member(0), 21));
    EXPECT_EQ(game.AddAp(0, 1), 0);
    // 5 + 1 + 24 is exactly the 30 needed, so reaching the cost is enough; it need not be
    // exceeded.
    EXPECT_EQ(game.AddAp(0, 24), 1);
    EXPECT_EQ(Member(0).jobLevels[kKnight], 3);
    EXPECT_EQ(Member(0).jobPoints[kKnight], 0);  // mastered: the points go
    EXPECT_FALSE(game.IsMemberAddApEnable(Member(0)));
    EXPECT_EQ(game.AddAp(0, 50), 0);
}

TEST_F(JobsTest, MasteryLevelAboveSevenStopsAtTheLastStep) {
    JOB_DATA& job = Job(kLongJob);
    job.flags = static_cast<int>(JobFlag::GainsAbilityPoints);
    job.masteryLevel = 9;
    for (JOB_LEVEL_STEP& step : job.levels) step = {1, 30};
    Member(0).job = kLongJob;
    // Seven steps at 1 point each use 7 of the 100 points. Job level 9 is never reached, so the
    // last step must also end the climb and drop the other 93.
    EXPECT_EQ(game.AddAp(0, 100), 1);
    EXPECT_EQ(Member(0).jobLevels[kLongJob], 7);
    EXPECT_EQ(Member(0).jobPoints[kLongJob], 0);
    EXPECT_EQ(game.workList.count, 1);  // ability 30 is listed once
}

TEST_F(JobsTest, JobChangeKeepsWhatLearnedJobsTaught) {
    // The job level is set by hand, so no ability bit is set yet; the job change works them out
    // from it. Level 2 covers the steps teaching 20 and 21, not 22.
    Member(0).jobLevels[kKnight] = 2;
    game.ChangeJob(Member(0), kSage);
    EXPECT_TRUE(game.IsAbilityLearn(Member(0), 20));
    EXPECT_TRUE(game.IsAbilityLearn(Member(0), 21));
    EXPECT_FALSE(game.IsAbilityLearn(Member(0), 22));
}

TEST_F(JobsTest, LearnedJobsAndInheritance) {
    EXPECT_TRUE(game.IsLearnJob(kKnight));
    game.ForgetJob(kKnight);
    EXPECT_FALSE(game.IsLearnJob(kKnight));
    game.LearnJob(27);
    EXPECT_FALSE(game.IsLearnJob(27));
    Member(0).experience = 500;
    Member(0).jobLevels[kKnight] = 2;
    SetBit(Member(0).learnedMagic, 12, true);
    EXPECT_EQ(game.InheritPartyParam(Member(5), Member(0)), 1);
    EXPECT_EQ(Member(5).experience, 500);
    EXPECT_EQ(Member(5).level, 5);
    EXPECT_EQ(Member(5).jobLevels[kKnight], 2);
    EXPECT_TRUE(TestBit(Member(5).learnedMagic, 12));
    // Level index 5 has an HP base of 150, doubled by stamina 32. Inheriting therefore has to work
    // out the totals as well as copy progress.
    EXPECT_EQ(Member(5).Total(MemberTotal::MaxHp), 150 + 150);
    EXPECT_EQ(game.InheritPartyParam(4, 0), 1);  // scripts name the members by id
    EXPECT_EQ(Member(4).level, 5);
    // Member ids run from 0 to 5, so 6 is refused with 0.
    EXPECT_EQ(game.InheritPartyParam(6, 0), 0);
}

}  // namespace
