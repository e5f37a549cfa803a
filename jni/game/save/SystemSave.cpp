// The system record: read at start-up, converted from the earlier format, reset when its magic is wrong, and written
// at the end of every update in which it changed.

#include <algorithm>
#include <cstring>
#include <ctime>

#include "game/GameClass.h"
#include "game/save/SystemRecord.h"

namespace {

bool IsMonster(int monster) {
    return monster >= 0 && monster < system_record::kMonsterSlots;
}

SaveDate UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};
}

// After a reset of the system record: a used record whose sum matches is listed, an area of zeros is left unwritten
// (so a new file stays byte for byte as it was), anything else is cleared. A slot that cannot be read is left alone:
// it may be good.
void KeepOrClearSlot(GameClass& game, int slot) {
    bytearray bytes{};
    bytes.new_byte(kSlotAreaSize);
    if (bytes.data == nullptr || !game.LoadGameSaveFile(bytes.data, SlotOffset(slot), kSlotAreaSize)) {
        bytes.free();
        return;
    }
    const ByteView record = bytes.View();
    const bool blank = std::all_of(record.begin(), record.end(), [](uint8_t b) { return b == 0; });
    const bool good = record.S32Le(game_record::kVersion) != 0 &&
                      SumSignedBytes(bytes.data, game_record::kChecksum) == record.S32Le(game_record::kChecksum);
    if (good || blank) {
        game.LoadSaveSlotInfo(slot, bytes.data, kSlotAreaSize, false);
    } else {
        game.DeleteSaveData(slot);
    }
    bytes.free();
}

}  // namespace

int32_t SystemSaveRecord::KillCount(int monster) const {
    return IsMonster(monster) ? static_cast<int32_t>(Word(system_record::kKillCounts + 4 * monster)) : 0;
}

void SystemSaveRecord::SetKillCount(int monster, int32_t count) {
    if (IsMonster(monster)) SetWord(system_record::kKillCounts + 4 * monster, static_cast<uint32_t>(count));
}

bool SystemSaveRecord::Viewed(int monster) const {
    return IsMonster(monster) && bytes[system_record::kViewedFlags + monster] != 0;
}

void SystemSaveRecord::SetViewed(int monster, bool viewed) {
    if (IsMonster(monster)) bytes[system_record::kViewedFlags + monster] = viewed ? 1 : 0;
}

SaveDate SystemSaveRecord::Date(int offset) const {
    const uint8_t* p = bytes + offset;
    return {ReadLe16(p), p[2], p[3], p[4], p[5], p[6]};
}

void SystemSaveRecord::SetDate(int offset, const SaveDate& date) {
    uint8_t* p = bytes + offset;
    WriteLe16(p, static_cast<uint16_t>(date.year));
    p[2] = static_cast<uint8_t>(date.month);
    p[3] = static_cast<uint8_t>(date.day);
    p[4] = static_cast<uint8_t>(date.hour);
    p[5] = static_cast<uint8_t>(date.minute);
    p[6] = static_cast<uint8_t>(date.second);
    p[7] = 0;
}

// A failed read changes neither record nor shadow, so that a retry later finds them as they were. The shadow holds
// what the file holds, so a conversion that cannot be written is tried again by the next flush.
bool GameClass::InitSystemSaveBuffer() {
    SystemSaveRecord read{};
    if (!LoadGameSaveFile(read.bytes, 0, kSystemRecordSize)) return false;
    systemSave = read;
    systemSaveShadow = read;
    if (systemSave.State() == static_cast<int32_t>(SystemRecordState::EarlierFormat)) {
        systemSave.SetWord(system_record::kState, static_cast<uint32_t>(SystemRecordState::Current));
        WriteSystemSaveDate();
        WriteSystemSuspendDate();
        FlushSystemSave();
    }
    return true;
}

// A record whose magic is wrong starts over as a new one; LoadSaveInfo then brings it to the current state.
void GameClass::ResetSystemSave() {
    std::memset(systemSave.bytes, 0, sizeof systemSave.bytes);
    systemSave.SetWord(system_record::kMagic, kSystemRecordMagic);
    FlushSystemSave();
}

int GameClass::FlushSystemSave() {
    if (std::memcmp(systemSave.bytes, systemSaveShadow.bytes, kSystemRecordSize) == 0) return 0;
    systemSave.SetWord(system_record::kChecksum,
                       static_cast<uint32_t>(SumSignedBytes(systemSave.bytes, system_record::kChecksum)));
    if (!SaveGameSaveFile(systemSave.bytes, 0, kSystemRecordSize)) return 0;
    systemSaveShadow = systemSave;
    return 1;
}

void GameClass::WriteSystemSaveDate() {
    systemSave.SetDate(system_record::kSaveDate, UtcNow());
}

void GameClass::WriteSystemSuspendDate() {
    systemSave.SetDate(system_record::kSuspendDate, UtcNow());
}

// A new or unknown record state clears the slots, but a slot that holds a record with a good sum is kept and listed:
// the system record is rewritten after most battles, so a fault there must not take the games with it.
int GameClass::LoadSaveInfo(bool start) {
    const int32_t recordState = systemSave.State();
    if (recordState == static_cast<int32_t>(SystemRecordState::Current)) {
        for (int slot = 0; slot < kSlotTableSize; ++slot) LoadSaveSlotInfo(slot, start);
        if (start) field.InitFlagAndVariableOfStart();
        return 1;
    }
    if (recordState == static_cast<int32_t>(SystemRecordState::New) ||
        recordState > static_cast<int32_t>(SystemRecordState::Current)) {
        for (int slot = 0; slot < kSlotTableSize; ++slot) KeepOrClearSlot(*this, slot);
    }
    systemSave.SetWord(system_record::kState, static_cast<uint32_t>(SystemRecordState::Current));
    return 1;
}
