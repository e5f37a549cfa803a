#include <cstring>

#include "tests/game/save/SaveFixture.h"
#include "tests/support/SteppedClock.h"

namespace {

using vyn::test::SteppedClockScope;
using SystemSave = SaveFixture;

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

TEST_F(SystemSave, AFirstStartWritesANewRecordAndZeroSlots) {
    const Bytes file = FileBytes();
    ASSERT_EQ(file.size(), 260000u);
    EXPECT_EQ(Le32(file, 0), 0x464A3030u);
    EXPECT_EQ(std::memcmp(file.data(), "00JF", 4), 0);
    EXPECT_EQ(Le32(file, 8), 2u);
    EXPECT_EQ(static_cast<int32_t>(Le32(file, 2868)), SignedSum(file.data(), 2868));
    for (size_t i = 2872; i < file.size(); ++i) ASSERT_EQ(file[i], 0) << i;
    EXPECT_FALSE(game.IsSaveEnable());
    EXPECT_FALSE(game.IsSusupendSaveEnable());
}

TEST_F(SystemSave, FlushWritesOnlyAChangedRecordAndRetriesAFailedWrite) {
    EXPECT_EQ(game.FlushSystemSave(), 0);
    EXPECT_EQ(game.FlushSystemSave(), 0);
    game.systemSave.SetKillCount(300, 7);
    EXPECT_EQ(game.FlushSystemSave(), 1);
    Bytes file = FileBytes();
    EXPECT_EQ(Le32(file, 536 + 4 * 300), 7u);
    EXPECT_EQ(static_cast<int32_t>(Le32(file, 2868)), SignedSum(file.data(), 2868));
    EXPECT_EQ(game.FlushSystemSave(), 0);

    game.systemSave.SetKillCount(300, 8);
    BreakWrites();
    EXPECT_EQ(game.FlushSystemSave(), 0);
    Heal();
    EXPECT_EQ(game.FlushSystemSave(), 1);
    EXPECT_EQ(Le32(FileBytes(), 536 + 4 * 300), 8u);
}

TEST_F(SystemSave, AnEarlierRecordComesOutCurrentWithBothDatesNow) {
    Bytes file = FileBytes();
    file[8] = 1;
    file[2840] = 0x55;
    WriteFileBytes(file);
    SteppedClockScope clock(1772600767LL * 1'000'000'000LL);  // 2026-03-04 05:06:07 UTC
    ASSERT_TRUE(game.InitSystemSaveBuffer());
    file = FileBytes();
    EXPECT_EQ(Le32(file, 8), 2u);
    const uint8_t date[8] = {0xEA, 0x07, 3, 4, 5, 6, 7, 0};
    EXPECT_EQ(std::memcmp(file.data() + 2840, date, 8), 0);
    EXPECT_EQ(std::memcmp(file.data() + 2848, date, 8), 0);
    EXPECT_EQ(game.systemSave.Date(2848).year, 2026);
    EXPECT_EQ(game.FlushSystemSave(), 0);
}

TEST_F(SystemSave, AWrongChecksumIsUsedAsItIs) {
    Bytes file = FileBytes();
    file[536 + 4 * 5] = 9;  // monster 5's count, sum left stale
    file[24 + 6] = 1;       // monster 6 viewed
    WriteFileBytes(file);
    ASSERT_TRUE(game.InitSystemSaveBuffer());
    EXPECT_EQ(game.systemSave.KillCount(5), 9);
    EXPECT_TRUE(game.systemSave.Viewed(6));
    EXPECT_EQ(game.systemSave.KillCount(512), 0);
    EXPECT_EQ(game.systemSave.KillCount(-1), 0);
}

TEST_F(SystemSave, AFailedReadLeavesTheRecordAsItWas) {
    game.systemSave.SetKillCount(1, 3);
    ASSERT_EQ(game.FlushSystemSave(), 1);
    BreakReads();
    EXPECT_FALSE(game.InitSystemSaveBuffer());
    EXPECT_EQ(game.systemSave.State(), 2);
    EXPECT_EQ(game.systemSave.KillCount(1), 3);
    EXPECT_EQ(game.FlushSystemSave(), 0);  // nor the shadow
}

}  // namespace
