/*
 * Checks how a new game begins: InitGameData resets the state to its defaults, then ReadStartData
 * fills the members from chara_set.dat and learns the start job. The fixture gives each test its
 * own temporary folder and points the working directory at it, so the test decides whether the
 * file exists and what it holds. One test spells out the bytes to pin the format, and another
 * checks that content::WriteStartData and the reader agree. Levels, experience and points are
 * derived while reading, from the base fixture's level table and start job.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "content/StartDataWriter.h"
#include "qelFramework/host/HostBridge.h"
#include "tests/game/state/RulesFixture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The start data is read from the storage folder, as a file the pack does not hold.
class NewGame : public RulesFixture {
protected:
    NewGame() {
        std::string pattern = (fs::temp_directory_path() / "vyn-start-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so it needs writable characters, and
        // the folder name can be taken only after the call.
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::snprintf(g_WorkingDirectory, kPathSize, "%s", folder.c_str());
    }
    ~NewGame() override { fs::remove_all(folder); }

    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before the game reads it. Binary mode keeps them unchanged.
    void WriteStartFile(const Bytes& bytes) const {
        std::ofstream(folder / "chara_set.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path folder;
};

TEST_F(NewGame, StartsFromTheDefaults) {
    const struct { int language, padType; } languages[] = {{0, 1}, {1, 0}, {3, 1}, {5, 0}, {11, 1}};
    for (const auto& c : languages) {
        game.language = c.language;
        // Each round spoils these fields first. Otherwise the zero-filled game block, or the round
        // before, could meet the expectations without InitGameData doing anything.
        game.state.money = 77;
        game.state.party[2] = 3;
        game.state.counters.escapes = 4;
        game.state.savedScenarioMask = 5;
        game.state.scenario = 2;
        game.state.playTimeMs = 9000;
        game.state.bag.counts[3] = 1;
        Member(1).battleMemory.targetSlots[2] = 0;
        game.InitGameData();
        const GameState& s = game.state;
        EXPECT_EQ(s.options.padType, c.padType) << c.language;
        EXPECT_EQ(s.options.musicVolume, 100);
        EXPECT_EQ(s.options.battleSpeed, 2);
        EXPECT_EQ(s.options.battleMessageSpeed, 2);
        EXPECT_EQ(s.options.cursorMemory, 1);
        EXPECT_EQ(s.options.miniMap, 1);
        EXPECT_EQ(s.options.reEquip, 1);
        EXPECT_EQ(game.sound.volume[0], 100);
        EXPECT_EQ(game.sound.volume[2], 100);
        EXPECT_EQ(s.money, 0);
        EXPECT_EQ(s.bag.counts[3], 0);
        EXPECT_EQ(s.playTimeMs, 0);
        EXPECT_EQ(s.scenario, 0);
        EXPECT_EQ(s.savedScenarioMask, 0);
        EXPECT_EQ(s.counters.escapes, 0);
        // No job is known at this point; the start job is learned later, by ReadStartData.
        EXPECT_EQ(s.learnedJobs, 0u);
        EXPECT_EQ(s.characterAnimationSpeed, 6);
        const int party[kPartySize] = {0, kNoMember, kNoMember, kNoMember};
        EXPECT_EQ(std::memcmp(s.party, party, sizeof party), 0);
        const DungeonReturn dungeon = s.dungeon;
        EXPECT_EQ(dungeon.map, -1);
        EXPECT_EQ(dungeon.second + dungeon.third + dungeon.fourth, 0);
        const MEMBER_BATTLE_MEMORY& memory = Member(1).battleMemory;
        EXPECT_EQ(memory.lastCommand, -1);
        // The reset value is -1, not 0, which is why this slot was set to 0 before the call.
        EXPECT_EQ(memory.targetSlots[2], -1);
        EXPECT_EQ(memory.slotEnabled[3], 1);
        EXPECT_EQ(Member(1).caughtMonster, -1);
    }
}

// Two members laid out by hand: "Ann" (job 1, start level 0, treated as 1) and "Bo" (job 1, level 5, a helmet).
TEST_F(NewGame, StartDataFromLiteralBytes) {
    const Bytes file = {
        2, 0,   0,    0,    8, 0, 0, 0,  // two little-endian words: one entry, the table at 8
        0, 2,                            // two members
        3, 'A', 'n',  'n',  9, 1, 0, 1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0,  // no equipment
        1, 2,   0xFF, 3,    4,  // own model: image 1, variant 2, model value -1, animation 3, default variant 4
        5,                      // further model value
        2, 'B', 'o',  0xFE, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7,
    };
    WriteStartFile(file);
    game.InitGameData();
    ASSERT_EQ(game.ReadStartData(), 1);
    EXPECT_TRUE(game.IsLearnJob(kStartJob));
    const MEMBER_STATUS& ann = Member(0);
    EXPECT_EQ(ann.characterValue, 9);
    EXPECT_EQ(ann.job, 1);
    EXPECT_EQ(ann.level, 0);
    EXPECT_EQ(ann.experience, 0);
    const int bases[kBaseValueCount] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(std::memcmp(ann.baseValues, bases, sizeof bases), 0);
    EXPECT_EQ(ann.ownModel.image, 1);
    EXPECT_EQ(ann.ownModel.modelValue, -1);
    EXPECT_EQ(ann.ownModel.defaultVariant, 4);
    EXPECT_EQ(ann.ownModel.secondModelValue, 5);
    // Stamina 26 + 5 and magic 29 + 6 at level index 0: 100 + 100 * 31 / 32 and 10 + 10 * 35 / 32.
    EXPECT_EQ(ann.hp, 196);
    EXPECT_EQ(ann.mp, 20);
    const MEMBER_STATUS& bo = Member(1);
    // These bytes are signed: 0xFE is read as -2, just as Ann's model value 0xFF is read as -1.
    EXPECT_EQ(bo.characterValue, -2);
    // Start levels count from 1, so 5 becomes index 4 and takes the 400 experience of that row.
    EXPECT_EQ(bo.level, 4);
    EXPECT_EQ(bo.experience, 400);
    EXPECT_EQ(bo.equipment[static_cast<int>(EquipPart::Head)], 40);
    EXPECT_EQ(bo.ownModel.secondModelValue, 7);
    // Bo's own base values are 0, which leaves stamina at 26 and the maximum at 140 + 140 * 26 /
    // 32 = 253. The totals must be worked out before the points are filled from them.
    EXPECT_EQ(bo.hp, bo.Total(MemberTotal::MaxHp));
    EXPECT_EQ(bo.status, 0);
}

TEST_F(NewGame, WrittenStartDataReadsBack) {
    std::vector<content::StartMember> members(kMemberCount);
    for (int i = 0; i < kMemberCount; ++i) {
        members[i].name = "member";
        members[i].characterValue = i;
        members[i].startLevel = 100;
        // 250 is too large for a signed byte, while the animation below goes negative, so the
        // round trip shows whether each field keeps its sign and range.
        members[i].equipment = {i + 1, 0, 0, 0, 250};
        members[i].animation = -i;
    }
    WriteStartFile(content::WriteStartData(members));
    ASSERT_EQ(game.ReadStartData(), 1);
    for (int i = 0; i < kMemberCount; ++i) {
        EXPECT_EQ(Member(i).characterValue, i);
        EXPECT_EQ(Member(i).equipment[0], i + 1);
        EXPECT_EQ(Member(i).equipment[4], 250);
        EXPECT_EQ(Member(i).ownModel.animation, -i);
        EXPECT_EQ(Member(i).experience, 9900);  // level index 99
    }
}

TEST_F(NewGame, MissingOrDamagedStartDataFailsButLearnsTheStartJob) {
    game.InitGameData();
    // No file has been written yet, so this is the missing case; the start job must be learned
    // even though reading fails.
    EXPECT_EQ(game.ReadStartData(), 0);
    EXPECT_TRUE(game.IsLearnJob(kStartJob));
    // This clears the learned jobs again, so the last check cannot pass on what the first read
    // left behind.
    game.InitGameData();
    WriteStartFile({1, 0, 0, 0, 8, 0, 0, 0, 0, 6, 3, 'A'});  // six members promised, one name begun
    EXPECT_EQ(game.ReadStartData(), 0);
    EXPECT_TRUE(game.IsLearnJob(kStartJob));
}

TEST_F(NewGame, DungeonValues) {
    game.DegeonReset(12, 3, 4, 5);
    EXPECT_EQ(game.state.dungeon.map, 12);
    EXPECT_EQ(game.state.dungeon.fourth, 5);
    // This brings back the same -1 and zeros that InitGameData leaves.
    game.DegeonInit();
    EXPECT_EQ(game.state.dungeon.map, -1);
    EXPECT_EQ(game.state.dungeon.second, 0);
}

}  // namespace
