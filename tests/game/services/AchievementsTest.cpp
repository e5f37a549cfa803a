/*
 * Checks when an achievement counts as met, when it is reported to the host and how its flags
 * move. The fixture points the game's master tables at small vectors it owns, and each test
 * installs its own achievement records. CheckAchievement turns met conditions into waiting flags,
 * and SyncAchievement then hands the waiting ones to the host, so the tests call them in that
 * order. Calls that may reach the host run through InRender, which supplies the JNI environment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/data/BootPack.h"
#include "game/services/Achievements.h"
#include "game/services/MonsterBook.h"
#include "host/HostEnv.h"
#include "qelFramework/host/HostBridge.h"
#include "tests/game/services/GameObjectFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Condition = AchievementCondition;

constexpr int kMagicType = 3;

// The game object inside a native call of the stand-in activity, with a small job, level and magic table.
class AchievementsTest : public GameObjectTest {
protected:
    // Builds the tables the conditions read. The master tables keep plain pointers into these
    // vectors, so the vectors must not be resized afterwards.
    AchievementsTest() : jobs_(kJobCount), magic_(8), levels_(2 + kLevelRows * 8) {
        MasterTables& master = game.master;
        master.jobs = jobs_.data();
        master.jobCount = kJobCount;
        for (JOB_DATA& job : jobs_) job.masteryLevel = 3;
        master.magic = magic_.data();
        master.magicCount = static_cast<int>(magic_.size());
        magic_[1].type = kMagicType;
        magic_[2].type = kMagicType;
        // Must equal the number of entries given this type above, since the spell condition is met
        // once both are learned.
        master.magicTypeCounts[kMagicType] = 2;
        master.levelTable = levels_.data();
        for (int level = 0; level < kLevelRows; ++level) {
            const int experience = level * 100;
            // Experience is stored high byte first, after a 2-byte head and in rows of 8 bytes.
            // Row 3 holds 300, 0x012C, so bytes 26 to 29 are 00 00 01 2C.
            for (int i = 0; i < 4; ++i) levels_[2 + level * 8 + i] = static_cast<uint8_t>(experience >> (24 - 8 * i));
        }
        master.monsterCount = 512;
        for (int id = 0; id < kMemberCount; ++id) game.state.members[id].id = id;
    }
    ~AchievementsTest() override {
        // A JNI environment belongs to the native call it came with, so the global must not
        // outlast the test.
        g_JNIEnv = nullptr;
        // The book is a singleton and outlives the fixture; without this its entries would carry
        // over into the next test.
        MonsterBook::getInstance()->terminate();
        // Checked last, so that it covers the whole test. It is an EXPECT because ASSERT cannot be
        // used in a destructor.
        EXPECT_THAT(host.Violations(), IsEmpty());
    }

    // Runs the body inside a native call and sets the global environment first. decltype(auto)
    // passes on whatever the body returns, including nothing.
    template <typename Body>
    decltype(auto) InRender(Body&& body) {
        return host.CallNative("render", [&](JNIEnv* env) {
            g_JNIEnv = env;
            return body();
        });
    }
    // Replaces the whole table. The pointer is taken after the move, because the move gives
    // records_ a different buffer.
    void Achievements(std::vector<ACHIEVEMENT_DATA> records) {
        records_ = std::move(records);
        game.master.achievements = records_.data();
        game.master.achievementCount = static_cast<int>(records_.size());
    }
    // Shown levels start at 1 with no experience: level 5 needs (5 - 1) * 100 = 400, which is row
    // 4 of the table.
    void Level(int member, int shown) { game.state.members[member].experience = (shown - 1) * 100; }
    void JobLevel(int member, int job, int level) { game.state.members[member].jobLevels[job] = level; }

    host::HostEnv host;

private:
    std::vector<JOB_DATA> jobs_;
    std::vector<MGC_DATA> magic_;
    std::vector<uint8_t> levels_;
    std::vector<ACHIEVEMENT_DATA> records_;
};

// Writable arrays with static storage, so the pointers kept in the records stay good for the whole
// run.
char kFirst[] = "a.first", kSecond[] = "b.second", kThird[] = "c.third";

TEST_F(AchievementsTest, EachConditionIsMetAtItsThreshold) {
    // Mind the order of the parameters: member 2, member 4, then member 3. Members 0 and 1 get the
    // mastery level 3, and jobs 0 and 1 are left out because the condition does not need them.
    const auto masterAll = [&](int level2, int level4, int level3) {
        for (int job = 2; job < kJobCount; ++job) {
            for (const int member : {0, 1}) JobLevel(member, job, 3);
            JobLevel(2, job, level2);
            JobLevel(3, job, level3);
            JobLevel(4, job, level4);
        }
    };
    // Two entries, monsters 10 and 20, in records of 7 bytes after the count. One defeat of
    // monster 10 therefore makes 50 percent.
    const std::vector<uint8_t> bestiary = {0x00, 0x02, 0x00, 0x0A, 0, 0, 0, 0, 0, 0x00, 0x14, 0, 0, 0, 0, 0};
    // Entry 22 holds no form groups but has to be there, as the book does not load without it.
    const std::vector<uint8_t> pack = BootPackBytes({{13, bestiary}, {22, {0, 0}}});
    std::vector<uint8_t> boxes = {0x00, 150};  // 150 boxes of kind 0; the stand-in field holds no flags
    // The new bytes are zero, which makes every box kind 0: a 2-byte count and 150 boxes of 4
    // bytes, 602 bytes in all.
    boxes.resize(2 + 150 * 4);
    ASSERT_EQ(MonsterBook::getInstance()->loadData(
                  bytearray{const_cast<uint8_t*>(pack.data()), static_cast<int32_t>(pack.size()), 0}),
              1);
    // The cases share one game object and build on each other, so their order matters; an empty
    // set reuses the state left before it. Kills of 4 and 3 make 7, which meets 7 and misses 8.
    // The next case adds a kill of monster 10 and raises the total to 8, so it must come after.
    const struct {
        int condition, value;
        std::function<void()> set;
        bool met;
        const char* what;
    } cases[] = {
        {1, 100000, [&] { game.state.money = 99999; }, false, "money below"},
        {1, 100000, [&] { game.state.money = 100000; }, true, "money reached"},
        {2, 7, [&] { game.systemSave.SetKillCount(3, 4), game.systemSave.SetKillCount(400, 3); }, true, "defeats"},
        {2, 8, [] {}, false, "defeats below"},
        {3, 50, [&] { game.systemSave.SetKillCount(10, 1); }, true, "one of two entries"},
        {3, 51, [] {}, false, "percent below"},
        {6, 1, [] {}, false, "field flag not set"},
        {35, 5, [&] { Level(0, 5); }, true, "member 0 level"},
        {36, 5, [&] { Level(1, 4); }, false, "member 1 level below"},
        {37, 5, [&] { Level(4, 5); }, true, "member 4 counts for 37"},
        {37, 6, [&] { Level(2, 6); }, true, "member 2 counts for 37"},
        {38, 2, [] {}, false, "member 3 level below"},
        {8, 0, [&] { masterAll(0, 3, 3); }, true, "every job, member 4 for member 2"},
        {8, 0, [&] { masterAll(3, 0, 3); }, true, "every job, member 2 for member 4"},
        {8, 0, [&] { masterAll(3, 3, 2); }, false, "member 3 lacks a level"},
        {9, 5, [&] { masterAll(3, 3, 3); }, true, "job 5"},
        {33, 26, [] {}, true, "job 26, the last of kinds 9 .. 33"},
        {20, 30, [] {}, false, "no job 30"},
        {36, 4, [] {}, true, "member 1 level reached"},
        {38, 1, [] {}, true, "member 3 level reached"},
        {40, kMagicType, [&] { game.LearnMagicGlobal(1); }, false, "one of two spells"},
        {44, kMagicType, [&] { game.LearnMagicGlobal(2); }, true, "both spells"},
        {42, kMagicType, [] {}, true, "inside kinds 40 .. 44"},
        {46, 0, [] {}, false, "no treasure table"},
        {46, 0, [&] { game.master.treasureBoxes = boxes.data(); }, true, "150 boxes, none opened: 0 percent"},
        {46, 1, [] {}, false, "boxes below"},
        {5, 0, [] {}, false, "kind 5"},
        {7, 0, [] {}, false, "kind 7"},
        {34, 0, [] {}, false, "kind 34"},
        {39, 0, [] {}, false, "kind 39"},
        {45, 0, [] {}, false, "kind 45"},
        {47, 0, [] {}, false, "a kind beyond the table"},
    };
    host.Config().signedIn = true;
    for (const auto& c : cases) {
        c.set();
        Achievements({{c.condition, c.value, kFirst}});
        // Every case uses index 0, so the flag a met case leaves behind would otherwise spoil the
        // next unmet one.
        game.ResetAchievementFlag();
        EXPECT_EQ(InRender([&] { return game.CheckAchievement(); }), c.met) << c.what;
        EXPECT_EQ(game.systemSave.reserveFlag(0), c.met ? 1 : 0) << c.what;
    }
}

TEST_F(AchievementsTest, CountsOtherAchievementsThatAreMetOrWaiting) {
    // Money of 0 meets the first two at once. The third, of kind 4, needs two other achievements
    // that are done or waiting.
    Achievements({{1, 0, kFirst}, {1, 0, kSecond}, {4, 2, kThird}});
    host.Config().signedIn = true;
    game.systemSave.doneFlag(0) = 1;
    EXPECT_TRUE(InRender([&] { return game.CheckAchievement(); }));
    EXPECT_EQ(game.systemSave.reserveFlag(0), 0) << "a finished one is not tested";
    EXPECT_EQ(game.systemSave.reserveFlag(1), 1);
    EXPECT_EQ(game.systemSave.reserveFlag(2), 1) << "the first two are set: done and waiting";
    EXPECT_FALSE(game.SetAchievementReserve(0)) << "finished";
    EXPECT_FALSE(game.SetAchievementReserve(128));
}

TEST_F(AchievementsTest, ReportsOnceWhenSignedInAndAgainAfterTheFlagsAreCleared) {
    Achievements({{1, 10, kFirst}, {1, 20, kSecond}});
    // 15 lies between the two thresholds, so just the first is met.
    game.state.money = 15;
    // With || both calls must give false: the check itself does nothing while signed out, even
    // though 15 is enough for the first record.
    EXPECT_FALSE(InRender([&] { return game.CheckAchievement() || game.SyncAchievement(); }));
    EXPECT_FALSE(InRender([] { return ReportAchievement("x", 100.0f); }));
    InRender([] { ShowAchievements(); });
    EXPECT_EQ(host.Record().TimesCalled("unlockAchievement"), 0);
    EXPECT_EQ(host.Record().TimesCalled("showAchievements"), 0) << "signed out";

    InRender([] { SignInGoogle(); });
    EXPECT_TRUE(InRender([&] { return game.CheckAchievement(); }));
    EXPECT_TRUE(InRender([&] { return game.SyncAchievement(); }));
    // The flag goes from 0 to 1 when the condition is met and to 2 once it is reported; a 2 is not
    // sent again.
    EXPECT_EQ(game.systemSave.reserveFlag(0), 2);
    EXPECT_EQ(game.systemSave.reserveFlag(1), 0);
    game.state.money = 25;
    // With && the report runs only if the check found something new, here the second record at 25.
    EXPECT_TRUE(InRender([&] { return game.CheckAchievement() && game.SyncAchievement(); }));
    EXPECT_FALSE(InRender([&] { return game.CheckAchievement() || game.SyncAchievement(); })) << "all reported";
    EXPECT_THAT(host.Record().unlockedAchievements, ElementsAre("a.first", "b.second"));

    // Clearing the flags makes both records count as new, so the host receives each a second time,
    // in table order.
    game.ResetAchievementFlag();
    EXPECT_TRUE(InRender([&] { return game.CheckAchievement() && game.SyncAchievement(); }));
    EXPECT_THAT(host.Record().unlockedAchievements, ElementsAre("a.first", "b.second", "a.first", "b.second"));
    InRender([] { ShowAchievements(); });
    EXPECT_EQ(host.Record().TimesCalled("showAchievements"), 1);

    InRender([] { SignOutGoogle(); });
    game.GetAllAchievementFlag();
    EXPECT_FALSE(InRender([&] { return game.SyncAchievement(); })) << "waiting while signed out";
    EXPECT_EQ(game.systemSave.reserveFlag(1), 1);
    EXPECT_EQ(host.Record().TimesCalled("signIn"), 1);
    EXPECT_EQ(host.Record().TimesCalled("signOut"), 1);
}

TEST_F(AchievementsTest, FindsAnAchievementByItsId) {
    Achievements({{1, 0, kFirst}, {1, 0, kSecond}, {1, 0, kThird}});
    EXPECT_EQ(game.GetAchievementArrayIndex("a.first"), 0);
    EXPECT_EQ(game.GetAchievementArrayIndex("c.third"), 2);
    // A prefix of "b.second" does not match; the whole id has to be equal.
    EXPECT_EQ(game.GetAchievementArrayIndex("b"), -1);
    EXPECT_EQ(game.GetAchievementArrayIndex(nullptr), -1);
    EXPECT_EQ(IsFinishAchievement("a.first"), 0);
    EXPECT_EQ(GetAchievementPercent("a.first"), 0.0f);
}

TEST_F(AchievementsTest, WithoutAPackThereIsNothingToReport) {
    game.fileManager.Initialize();
    // A record is installed first so that the count of 0 below proves the setup cleared the table.
    Achievements({{1, 0, kFirst}});
    game.SetGameCenterCB();
    EXPECT_EQ(game.master.achievementCount, 0);
    EXPECT_EQ(game.master.treasureBoxes, nullptr);
    // Signed in, so that the false result comes from the empty table and not from the sign-in
    // state.
    host.Config().signedIn = true;
    EXPECT_FALSE(InRender([&] { return game.CheckAchievement(); }));
}

}  // namespace
