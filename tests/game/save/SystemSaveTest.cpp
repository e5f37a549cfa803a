/*
 * Exercises the 2872-byte system record at the head of the 260000-byte save file in both
 * directions. Some tests edit raw bytes on disk, reload with InitSystemSaveBuffer and read them
 * back through the record's accessors; others change the record and look at what FlushSystemSave
 * writes. The save file must already exist when a test body starts, because the bodies take its
 * bytes as their starting point. The record's last word, at 2868, is the sum of the bytes before
 * it.
 */
#include <cstring>

#include "tests/game/save/SaveFixture.h"
#include "tests/support/SteppedClock.h"

namespace {

using vyn::test::SteppedClockScope;
using SystemSave = SaveFixture;

// Lowest byte first: 30 30 4A 46 gives 0x464A3030. The top byte is widened to unsigned before its
// shift because 0x80 or more, shifted by 24, would not fit a signed int. There is no bounds check,
// so `at + 3` must lie inside `b`.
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
    // The record ends at 2868 + 4 = 2872; the rest of the file belongs to the slots.
    for (size_t i = 2872; i < file.size(); ++i) ASSERT_EQ(file[i], 0) << i;
    EXPECT_FALSE(game.IsSaveEnable());
    EXPECT_FALSE(game.IsSusupendSaveEnable());
    for (const SAVE_SLOT_PREVIEW& preview : game.slotTable.previews) {
        for (int id : preview.party) ASSERT_EQ(id, kNoMember);
    }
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
    // A failed write returns 0, the same as nothing to write, so the 1 after Heal() is what proves
    // that the change was still pending.
    EXPECT_EQ(game.FlushSystemSave(), 0);
    Heal();
    EXPECT_EQ(game.FlushSystemSave(), 1);
    EXPECT_EQ(Le32(FileBytes(), 536 + 4 * 300), 8u);
}

TEST_F(SystemSave, AnEarlierRecordComesOutCurrentWithBothDatesNow) {
    Bytes file = FileBytes();
    file[8] = 1;
    // Spoils the low year byte of the first date, so a date merely carried over would fail the
    // comparison below.
    file[2840] = 0x55;
    WriteFileBytes(file);
    SteppedClockScope clock(1772600767LL * 1'000'000'000LL);  // 2026-03-04 05:06:07 UTC
    ASSERT_TRUE(game.InitSystemSaveBuffer());
    file = FileBytes();
    EXPECT_EQ(Le32(file, 8), 2u);
    // Low and high byte of the year (0x07EA = 2026), then month, day, hour, minute, second and a
    // zero.
    const uint8_t date[8] = {0xEA, 0x07, 3, 4, 5, 6, 7, 0};
    EXPECT_EQ(std::memcmp(file.data() + 2840, date, 8), 0);
    EXPECT_EQ(std::memcmp(file.data() + 2848, date, 8), 0);
    EXPECT_EQ(game.systemSave.Date(2848).year, 2026);
    // Nothing is left to flush: the reload itself wrote the converted record, as the file bytes
    // read above show.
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
    // Just outside the range 0 to 511. Unchecked, 512 would read at 536 + 4 * 512 = 2584, where
    // the achievement flags begin, and -1 would read the last viewed flags.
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

// Every field at its offset, from bytes laid out by hand; reserved bytes travel through a flush unchanged.
TEST_F(SystemSave, ALiteralRecordReadsAtItsOffsetsAndKeepsReservedBytes) {
    Bytes file = FileBytes();
    const auto put32 = [&file](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    put32(20, 7);                      // last used slot
    file[24 + 300] = 1;                // monster 300 viewed
    put32(536 + 4 * 3, 0xFFFFFFFE);    // monster 3: -2
    put32(536 + 4 * 511, 0x01020304);  // the last monster
    put32(1404, 1);                    // the marker is monster 217's count
    file[2584 + 3] = 1;                // achievement 3 reached
    file[2712 + 16] = 2;               // achievement 16 reported
    const uint8_t saveDate[8] = {0xE9, 0x07, 12, 31, 23, 59, 58, 0};
    const uint8_t suspendDate[8] = {0xEA, 0x07, 1, 2, 3, 4, 5, 0};
    std::memcpy(file.data() + 2840, saveDate, 8);
    std::memcpy(file.data() + 2848, suspendDate, 8);
    file[2856] = 1;  // saved flag
    file[12] = 0x11;
    file[2860] = 0x22;  // reserved
    WriteFileBytes(file);

    ASSERT_TRUE(game.InitSystemSaveBuffer());
    SystemSaveRecord& record = game.systemSave;
    EXPECT_EQ(record.Magic(), 0x464A3030u);
    EXPECT_EQ(record.State(), 2);
    EXPECT_EQ(record.LastSlot(), 7);
    EXPECT_TRUE(record.Viewed(300));
    EXPECT_FALSE(record.Viewed(301));
    EXPECT_EQ(record.KillCount(3), -2);
    EXPECT_EQ(record.KillCount(511), 0x01020304);
    EXPECT_EQ(record.KillCount(217), 1);
    EXPECT_EQ(record.doneFlag(3), 1);
    EXPECT_EQ(record.reserveFlag(16), 2);
    const SaveDate save = record.Date(2840);
    EXPECT_EQ(save.year, 2025);
    EXPECT_EQ(save.month, 12);
    EXPECT_EQ(save.day, 31);
    EXPECT_EQ(save.second, 58);
    EXPECT_EQ(record.Date(2848).minute, 4);
    EXPECT_EQ(record.bytes[2856], 1);

    record.SetKillCount(0, 5);
    // The last viewed flag, at 24 + 511 = 535, directly before the counts at 536.
    record.SetViewed(511, true);
    record.SetDate(2848, {2030, 6, 7, 8, 9, 10});
    ASSERT_EQ(game.FlushSystemSave(), 1);
    const Bytes saved = FileBytes();
    const uint8_t newSuspendDate[8] = {0xEE, 0x07, 6, 7, 8, 9, 10, 0};
    EXPECT_EQ(std::memcmp(saved.data() + 2848, newSuspendDate, 8), 0);
    EXPECT_EQ(Le32(saved, 536), 5u);
    EXPECT_EQ(saved[24 + 511], 1);
    EXPECT_EQ(saved[12], 0x11);
    EXPECT_EQ(saved[2860], 0x22);
    EXPECT_EQ(std::memcmp(saved.data() + 2840, saveDate, 8), 0);
    // The hand edits left the old sum in place; the flush has summed the record anew, reserved
    // bytes included.
    EXPECT_EQ(static_cast<int32_t>(Le32(saved, 2868)), SignedSum(saved.data(), 2868));
}

}  // namespace
