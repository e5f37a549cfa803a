#pragma once

#include <cstdint>

#include "game/save/SaveFile.h"

// The system record: what spans all games. It sits at offset 0 of "save.bin" and is kept in the game object as raw
// bytes, beside a shadow of what the file was last known to hold; the two are compared after every update and the
// record is written when they differ (SystemSave.cpp). Fields are read and written at their offsets through the
// accessors below, little-endian; bytes without a name are carried through unchanged.
inline constexpr int kSystemRecordSize = 2872;
inline constexpr uint32_t kSystemRecordMagic = 0x464A3030;  // the bytes "00JF"

namespace system_record {
inline constexpr int kMagic = 0;
inline constexpr int kState = 8;
inline constexpr int kLastSlot = 20;
inline constexpr int kViewedFlags = 24;  // 512 bytes, one per monster number
inline constexpr int kKillCounts = 536;  // 512 signed 32-bit counts, one per monster number
inline constexpr int kMonsterSlots = 512;
// Set to 1 by the field when a loaded game has flag 234 of group 1; it is monster 217's kill count.
inline constexpr int kLoadMarker = 1404;
inline constexpr int kAchievementDone = 2584;    // one byte per achievement record
inline constexpr int kAchievementReport = 2712;  // one byte per achievement record: AchievementReport
inline constexpr int kSaveDate = 2840;
inline constexpr int kSuspendDate = 2848;
inline constexpr int kSavedFlag = 2856;
inline constexpr int kChecksum = 2868;  // signed-byte sum of bytes 0 .. 2867; stored, never verified
static_assert(kKillCounts + 4 * kMonsterSlots == kAchievementDone);
static_assert(kKillCounts + 4 * 217 == kLoadMarker);
static_assert(kChecksum + 4 == kSystemRecordSize);
}  // namespace system_record

// Record states of the word at kState.
enum class SystemRecordState : int32_t { New = 0, EarlierFormat = 1, Current = 2 };

// The report state of one achievement.
enum class AchievementReport : uint8_t { None = 0, Pending = 1, Reported = 2 };

// A date as the record keeps it: year (16 bits), month 1 .. 12, day, hour, minute, second, one reserved byte.
struct SaveDate {
    int32_t year, month, day, hour, minute, second;
};

struct SystemSaveRecord {
    uint8_t bytes[kSystemRecordSize];

    uint32_t Word(int offset) const { return ReadLe32(bytes + offset); }
    void SetWord(int offset, uint32_t value) { WriteLe32(bytes + offset, value); }

    uint32_t Magic() const { return Word(system_record::kMagic); }
    int32_t State() const { return static_cast<int32_t>(Word(system_record::kState)); }
    int32_t LastSlot() const { return static_cast<int32_t>(Word(system_record::kLastSlot)); }
    // Monster numbers 0 .. 511; others read 0 and are not written.
    int32_t KillCount(int monster) const;
    void SetKillCount(int monster, int32_t count);
    bool Viewed(int monster) const;
    void SetViewed(int monster, bool viewed);
    uint8_t& doneFlag(int n) { return bytes[system_record::kAchievementDone + n]; }
    uint8_t& reserveFlag(int n) { return bytes[system_record::kAchievementReport + n]; }
    SaveDate Date(int offset) const;
    void SetDate(int offset, const SaveDate& date);
};
static_assert(sizeof(SystemSaveRecord) == kSystemRecordSize);
