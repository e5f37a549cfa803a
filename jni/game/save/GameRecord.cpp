// The game record written field by field from the game state and applied back, the game slots and the suspend
// record. The field's part of a record and its resume data are written and read by the field itself.

#include "game/save/GameRecord.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "game/GameClass.h"
#include "game/save/SystemRecord.h"
#include "qelFramework/io/ByteView.h"

namespace {

namespace gr = game_record;
namespace mr = member_record;

// The float's bit pattern is stored without conversion, so a position comes back exactly as it
// was. 1.0f has the bits 0x3F800000 and is written as the bytes 00 00 80 3F.
void PutFloat(uint8_t* p, float value) {
    WriteLe32(p, std::bit_cast<uint32_t>(value));
}

// Only the low 8 bits are kept: 300 is stored as 44 and -1 as 255. A reader that needs the sign
// back must use S8, as the job number does; U8 gives 255.
uint8_t Byte(int value) {
    return static_cast<uint8_t>(value);
}

// The field number is a float kept as a whole number; one beyond the 32-bit range is stored at its limit.
int32_t WholeNumber(float value) {
    // Infinities and NaN become 0, since converting them to an integer is undefined.
    if (!std::isfinite(value)) return 0;
    // The clamp is done in double because a float cannot hold 2147483647: it would round up to
    // 2147483648, and the cast would overflow. The cast drops the fraction, so 12.75 gives 12 and
    // 3e9 gives 2147483647.
    return static_cast<int32_t>(std::clamp(static_cast<double>(value), -2147483648.0, 2147483647.0));
}

// Copies at most limit bytes of the text, cut again to outSize - 1 so that the terminator fits.
// outSize must be at least 1; with 0 the subtraction would turn into a huge unsigned length.
void CopyText(char* out, int outSize, ByteView text, int limit) {
    const std::string_view chars = text.Slice(0, std::min<int64_t>(limit, text.size())).Text();
    const size_t length = std::min(chars.size(), static_cast<size_t>(outSize - 1));
    std::memcpy(out, chars.data(), length);
    out[length] = '\0';
}

// Declared ahead because SetGameData and GetGameData call these two before their definitions,
// which follow in a reopened unnamed namespace.
void SetFieldRecord(GameClass& game, uint8_t* r);
void GetFieldRecord(GameClass& game, const uint8_t* buffer);

}  // namespace

void GameClass::SetMemberData(const MEMBER_STATUS& member, uint8_t* record) {
    // Clearing first leaves byte 0 at 0, the mark by which ReadMemberData recognises this layout,
    // and gives the unused gaps a fixed value for the checksum.
    std::memset(record, 0, kMemberRecordSize);
    // The name is stored without a terminator, so its length must be kept beside it. A full 46
    // bytes fills bytes 2 to 47 and ends right before the job at 48.
    const size_t nameLength = strnlen(member.name, kSavedNameBytes);
    record[mr::kNameLength] = Byte(static_cast<int>(nameLength));
    std::memcpy(record + mr::kName, member.name, nameLength);
    record[mr::kJob] = Byte(member.job);
    record[mr::kRow] = Byte(member.row);
    WriteLe32(record + mr::kExperience, static_cast<uint32_t>(member.experience));
    WriteLe16(record + mr::kHp, static_cast<uint16_t>(member.hp));
    WriteLe16(record + mr::kMp, static_cast<uint16_t>(member.mp));
    WriteLe32(record + mr::kStatus, static_cast<uint32_t>(member.status));
    for (int job = 0; job < kJobCount; ++job) {
        record[mr::kJobLevels + job] = Byte(member.jobLevels[job]);
        WriteLe16(record + mr::kJobPoints + 2 * job, static_cast<uint16_t>(member.jobPoints[job]));
    }
    for (int part = 0; part < kEquipPartCount; ++part)
        WriteLe16(record + mr::kEquipment + 2 * part, static_cast<uint16_t>(member.equipment[part]));
    for (int slot = 0; slot < kAbilitySlotCount; ++slot)
        record[mr::kAbilitySlots + slot] = Byte(member.abilitySlots[slot]);
    // The size comes from the member's array, not from the record. An array larger than 64 bytes
    // would run into the learned abilities at 225, and ReadMemberData copies by the same size.
    std::memcpy(record + mr::kLearnedMagic, member.learnedMagic, sizeof member.learnedMagic);
    std::memcpy(record + mr::kLearnedAbilities, member.learnedAbilities, sizeof member.learnedAbilities);
    WriteLe16(record + mr::kCaughtMonster, static_cast<uint16_t>(member.caughtMonster));
}

// The job is taken first so that the totals are recomputed for it; hit and magic points are then held to the new
// maxima.
void GameClass::ReadMemberData(MEMBER_STATUS& member, const uint8_t* record) {
    const ByteView bytes(record, kMemberRecordSize);
    // Byte 0 tells the layouts apart: this layout keeps it 0, while in the earlier one it is the
    // name length. A first byte of 5 therefore means a name in bytes 1 to 5.
    if (bytes.U8(mr::kLayoutMark) == 0) {
        // The stored length is capped at 46, so a wrong value such as 200 cannot pull the job and
        // later bytes into the name.
        CopyText(member.name, kMemberNameBytes, bytes.From(mr::kName),
                 std::min<int>(bytes.U8(mr::kNameLength), kSavedNameBytes));
    } else {
        // The earlier layout: the length in byte 0 and the name from byte 1.
        CopyText(member.name, kMemberNameBytes, bytes.From(1), bytes.U8(0));
    }
    // A number that is no job leaves the member in its own job, so that nothing indexes by it later.
    const int job = bytes.S8(mr::kJob);
    if (IsJobNumber(job)) member.job = job;
    member.row = bytes.U8(mr::kRow);
    member.experience = bytes.S32Le(mr::kExperience);
    member.status = bytes.S32Le(mr::kStatus);
    for (int n = 0; n < kJobCount; ++n) {
        member.jobLevels[n] = bytes.U8(mr::kJobLevels + n);
        member.jobPoints[n] = bytes.U16Le(mr::kJobPoints + 2 * n);
    }
    ChangeJob(member, job, false);
    // Equipment and ability slots are copied after ChangeJob, so the record's values are the ones
    // that stay whatever that call did to them.
    for (int part = 0; part < kEquipPartCount; ++part) member.equipment[part] = bytes.U16Le(mr::kEquipment + 2 * part);
    for (int slot = 0; slot < kAbilitySlotCount; ++slot) member.abilitySlots[slot] = bytes.U8(mr::kAbilitySlots + slot);
    std::memcpy(member.learnedMagic, record + mr::kLearnedMagic, sizeof member.learnedMagic);
    std::memcpy(member.learnedAbilities, record + mr::kLearnedAbilities, sizeof member.learnedAbilities);
    // Read signed, unlike the job points and equipment, so that 0xFFFF comes back as -1, which
    // means none.
    member.caughtMonster = bytes.S16Le(mr::kCaughtMonster);
    InitMemberAbilitySlot(member, false);
    SetJobStatus(member, false);
    // This has to follow SetJobStatus, because the limit is the member's current total. A saved
    // 500 with a maximum of 320 gives 320.
    member.hp = std::min<int>(bytes.U16Le(mr::kHp), member.Total(MemberTotal::MaxHp));
    member.mp = std::min<int>(bytes.U16Le(mr::kMp), member.Total(MemberTotal::MaxMp));
}

// Builds the whole record in memory and changes nothing in the game state. Callers that want the
// save counter or the scenario mask to include this save must update them first, as SaveGameData
// does.
void GameClass::SetGameData(SaveSlotDataClass& record) {
    uint8_t* r = record.bytes;
    std::memset(r, 0, kGameRecordSize);
    WriteLe32(r + gr::kSize, kGameRecordSize);
    WriteLe32(r + gr::kVersion, kGameRecordVersion);
    // Play time is saved in whole seconds: 61999 ms is stored as 61 and loads as 61000 ms.
    WriteLe32(r + gr::kPlaySeconds, static_cast<uint32_t>(state.playTimeMs / 1000));
    r[gr::kScenario] = Byte(state.scenario);
    r[gr::kHighestScenario] = Byte(state.highestScenario);
    WriteLe16(r + gr::kStateWord, state.stateWord);
    WriteLe16(r + gr::kSavedScenarioMask, state.savedScenarioMask);
    WriteLe16(r + gr::kFieldFlagWord, state.fieldFlagWord);
    const GameOptions& options = state.options;
    r[gr::kBattleMode] = Byte(options.battleMode);
    r[gr::kBattleSpeed] = Byte(options.battleSpeed);
    r[gr::kBattleMessageSpeed] = Byte(options.battleMessageSpeed);
    r[gr::kCursorMemory] = Byte(options.cursorMemory);
    r[gr::kMiniMap] = Byte(options.miniMap);
    r[gr::kFieldMusic] = Byte(field.mapValues.currentMusic);
    r[gr::kBattleMusic] = Byte(field.encounter.battleMusic);
    WriteLe32(r + gr::kLearnedJobs, state.learnedJobs);
    WriteLe32(r + gr::kMoney, static_cast<uint32_t>(state.money));
    for (int item = 0; item < kItemCount; ++item) {
        // Both tables run over the same index: for index 10 the count is at byte 46 and the order
        // entry at 356. A count has one byte, so only 0 to 255 survives a save.
        r[gr::kBagCounts + item] = Byte(state.bag.counts[item]);
        WriteLe16(r + gr::kBagOrder + 2 * item, static_cast<uint16_t>(state.bag.order[item]));
    }
    for (int position = 0; position < kPartySize; ++position)
        WriteLe32(r + gr::kParty + 4 * position, static_cast<uint32_t>(state.party[position]));
    std::memcpy(r + gr::kLearnedMagic, state.learnedMagic, sizeof state.learnedMagic);
    std::memcpy(r + gr::kLearnedAbilities, state.learnedAbilities, sizeof state.learnedAbilities);
    // Members are stored by id and not by party position, so those outside the party are saved
    // too. Id 2 starts at 1048 + 2 * 260 = 1568.
    for (int id = 0; id < kMemberCount; ++id)
        SetMemberData(state.members[id], r + gr::kMembers + kMemberRecordSize * id);
    SetFieldRecord(*this, r);
    r[gr::kObliqueMovement] = Byte(options.obliqueMovement);
    WriteLe32(r + gr::kMonstersDefeated, static_cast<uint32_t>(state.counters.monstersDefeated));
    WriteLe16(r + gr::kDungeonMap, static_cast<uint16_t>(state.dungeon.map));
    r[gr::kDungeonFourth] = Byte(state.dungeon.fourth);
    r[gr::kDungeonSecond] = Byte(state.dungeon.second);
    r[gr::kDungeonThird] = Byte(state.dungeon.third);
    r[gr::kFieldStateByte] = Byte(field.encounter.ratio);
    WriteLe32(r + gr::kFieldNumber, static_cast<uint32_t>(WholeNumber(field.encounter.meter)));
    // GetGameData looks at this number before it takes the pad type, so a record without that byte
    // does not overwrite the current setting.
    r[gr::kOptionVersion] = gr::kOptionBlockVersion;
    r[gr::kMusicVolume] = Byte(options.musicVolume);
    r[gr::kEffectVolume] = Byte(options.effectVolume);
    r[gr::kReEquip] = Byte(options.reEquip);
    r[gr::kScreenFix] = Byte(options.screenFix);
    r[gr::kPadType] = Byte(options.padType);
    WriteLe32(r + gr::kSaveCount, static_cast<uint32_t>(state.counters.saves));
    WriteLe32(r + gr::kBattlesWon, static_cast<uint32_t>(state.counters.battlesWon));
    WriteLe32(r + gr::kEscapes, static_cast<uint32_t>(state.counters.escapes));
    // The checksum must be written last: it covers all bytes before it, including the field's
    // part, and any later change to them would make GetGameData refuse the record.
    WriteLe32(r + gr::kChecksum, static_cast<uint32_t>(SumSignedBytes(r, gr::kChecksum)));
}

namespace {

// The field's values kept in the record's own layout, and its part, which the field writes big-endian.
void SetFieldRecord(GameClass& game, uint8_t* r) {
    FieldClass2& field = game.field;
    WriteLe16(r + gr::kMapNumber, static_cast<uint16_t>(field.mapNameWindow.nameId));
    // At most 128 bytes are copied, so the terminator is the zero left by SetGameData's clearing.
    // Byte 2610 also stays 0, which tells the readers that the name starts at 2611.
    std::memcpy(r + gr::kMapName, field.mapNameWindow.name, strnlen(field.mapNameWindow.name, gr::kMapNameBytes - 1));
    WriteLe32(r + gr::kScenarioCopy, static_cast<uint32_t>(game.state.scenario));
    WriteLe32(r + gr::kCurrentMap, static_cast<uint32_t>(field.currentMapId));
    const FieldCharaData& player = field.charas[kPlayerSlot];
    // The layer and cell numbers are cut to one byte each and return as 0 to 255, while the
    // position below keeps its full float value.
    r[gr::kPosition] = Byte(player.layer);
    r[gr::kPosition + 1] = Byte(player.cellX);
    r[gr::kPosition + 2] = Byte(player.cellY);
    PutFloat(r + gr::kFieldFloats, player.posX);
    PutFloat(r + gr::kFieldFloats + 4, player.posY);
    r[gr::kFieldByte] = Byte(player.moveDir);
    const VehicleMemory& memory = field.vehicleMemory;
    for (int v = 0; v < gr::kVehicleCount; ++v) {
        const FieldCharaData& vehicle = memory.records[v];
        // Each entry takes 24 bytes, of which byte 11 and bytes 21 to 23 stay 0. Vehicle 2 starts
        // at 2764 + 2 * 24 = 2812. GetFieldRecord repeats these offsets, so both must change
        // together.
        uint8_t* entry = r + gr::kVehicles + gr::kVehicleEntrySize * v;
        WriteLe32(entry, static_cast<uint32_t>(memory.scenarios[v]));
        WriteLe32(entry + 4, static_cast<uint32_t>(memory.mapIds[v]));
        entry[8] = Byte(vehicle.layer);
        entry[9] = Byte(vehicle.cellX);
        entry[10] = Byte(vehicle.cellY);
        PutFloat(entry + 12, vehicle.posX);
        PutFloat(entry + 16, vehicle.posY);
        entry[20] = Byte(vehicle.moveDir);
    }
    field.SaveData(r + gr::kFieldPart, 0);
}

// Expects a whole record that GetGameData has already checked; it makes no checks of its own and
// cannot report a failure.
void GetFieldRecord(GameClass& game, const uint8_t* buffer) {
    FieldClass2& field = game.field;
    const ByteView r(buffer, kGameRecordSize);
    field.mapNameWindow.nameId = r.U16Le(gr::kMapNumber);
    // The earlier layout began the name one byte sooner.
    const int name = r.U8(gr::kEarlierMapName) != 0 ? gr::kEarlierMapName : gr::kMapName;
    // The name is held to 128 bytes in the record and then to the size of the window's buffer,
    // whichever is smaller.
    CopyText(field.mapNameWindow.name, kMapNameBuffer, r.From(name), gr::kMapNameBytes - 1);
    field.currentMapId = r.S32Le(gr::kCurrentMap);
    FieldCharaData& player = field.charas[kPlayerSlot];
    player.layer = r.U8(gr::kPosition);
    player.cellX = r.U8(gr::kPosition + 1);
    player.cellY = r.U8(gr::kPosition + 2);
    player.posX = r.F32Le(gr::kFieldFloats);
    player.posY = r.F32Le(gr::kFieldFloats + 4);
    player.moveDir = r.U8(gr::kFieldByte);
    VehicleMemory& memory = field.vehicleMemory;
    for (int v = 0; v < gr::kVehicleCount; ++v) {
        FieldCharaData& vehicle = memory.records[v];
        const int entry = gr::kVehicles + gr::kVehicleEntrySize * v;
        memory.scenarios[v] = r.S32Le(entry);
        memory.mapIds[v] = r.S32Le(entry + 4);
        vehicle.layer = r.U8(entry + 8);
        vehicle.cellX = r.U8(entry + 9);
        vehicle.cellY = r.U8(entry + 10);
        vehicle.posX = r.F32Le(entry + 12);
        vehicle.posY = r.F32Le(entry + 16);
        vehicle.moveDir = r.U8(entry + 20);
    }
    // The field's own part is applied last, so it wins over the values set above wherever both
    // cover the same one.
    field.LoadData(buffer + gr::kFieldPart, 0);
}

}  // namespace

// Both checks come before anything is applied, so a refused record changes nothing. A short buffer, an empty slot
// (version 0) and every version but 1 are refused: an all-zero area sums to its zero checksum.
int GameClass::GetGameData(const uint8_t* buffer, int length) {
    // Returns 1 when the record was applied and 0 when it was refused. A longer buffer is accepted
    // and only its first 5040 bytes are used, which lets slot areas and the suspend record be
    // passed whole.
    if (buffer == nullptr || length < kGameRecordSize) return 0;
    const ByteView r(buffer, kGameRecordSize);
    if (r.S32Le(gr::kVersion) != kGameRecordVersion) return 0;
    if (SumSignedBytes(buffer, gr::kChecksum) != r.S32Le(gr::kChecksum)) return 0;

    // Widened to 64 bits before the multiplication: 5000000 seconds are 5000000000 ms, more than
    // 32 bits hold.
    state.playTimeMs = int64_t{r.U32Le(gr::kPlaySeconds)} * 1000;
    // The scenario number lives in both the field and the game state, and both are set here so
    // that they agree after a load.
    field.scenario = r.U8(gr::kScenario);
    state.scenario = field.scenario;
    state.highestScenario = r.U8(gr::kHighestScenario);
    state.stateWord = r.U16Le(gr::kStateWord);
    state.savedScenarioMask = r.U16Le(gr::kSavedScenarioMask);
    state.fieldFlagWord = r.U16Le(gr::kFieldFlagWord);
    GameOptions& options = state.options;
    options.battleMode = r.U8(gr::kBattleMode);
    options.battleSpeed = r.U8(gr::kBattleSpeed);
    options.battleMessageSpeed = r.U8(gr::kBattleMessageSpeed);
    options.cursorMemory = r.U8(gr::kCursorMemory);
    options.miniMap = r.U8(gr::kMiniMap);
    field.mapValues.currentMusic = r.U8(gr::kFieldMusic);
    field.encounter.battleMusic = r.U8(gr::kBattleMusic);
    options.musicVolume = r.U8(gr::kMusicVolume);
    options.effectVolume = r.U8(gr::kEffectVolume);
    options.reEquip = r.U8(gr::kReEquip);
    options.screenFix = r.U8(gr::kScreenFix);
    options.obliqueMovement = r.U8(gr::kObliqueMovement);
    // With an option version below 2 the pad type in effect before the load is kept.
    if (r.U8(gr::kOptionVersion) >= gr::kOptionBlockVersion) options.padType = r.U8(gr::kPadType);
    state.counters.monstersDefeated = r.S32Le(gr::kMonstersDefeated);
    state.counters.saves = r.S32Le(gr::kSaveCount);
    state.counters.battlesWon = r.S32Le(gr::kBattlesWon);
    state.counters.escapes = r.S32Le(gr::kEscapes);

    SetUseItemBagNo(0);
    state.learnedJobs = r.U32Le(gr::kLearnedJobs);
    SetMoney(r.S32Le(gr::kMoney));
    for (int item = 0; item < kItemCount; ++item) {
        state.bag.counts[item] = r.U8(gr::kBagCounts + item);
        state.bag.order[item] = r.U16Le(gr::kBagOrder + 2 * item);
    }
    for (int position = 0; position < kPartySize; ++position) {
        const int32_t id = r.S32Le(gr::kParty + 4 * position);
        // Ids outside the member table become an empty position, so that state.members is not
        // indexed out of range through the party. With six members, 7 is dropped and 5 is kept.
        state.party[position] = id >= 0 && id < kMemberCount ? id : kNoMember;
    }
    std::memcpy(state.learnedMagic, buffer + gr::kLearnedMagic, sizeof state.learnedMagic);
    std::memcpy(state.learnedAbilities, buffer + gr::kLearnedAbilities, sizeof state.learnedAbilities);
    for (int id = 0; id < kMemberCount; ++id)
        ReadMemberData(state.members[id], buffer + gr::kMembers + kMemberRecordSize * id);

    GetFieldRecord(*this, buffer);
    // Value 1 is read back unsigned: a -1 that was saved comes back as 65535, which the scripts see.
    state.dungeon.map = r.U16Le(gr::kDungeonMap);
    state.dungeon.fourth = r.U8(gr::kDungeonFourth);
    state.dungeon.second = r.U8(gr::kDungeonSecond);
    state.dungeon.third = r.U8(gr::kDungeonThird);
    field.encounter.ratio = r.U8(gr::kFieldStateByte);
    // The fraction was lost on saving, so a meter of 12.75 continues from 12.0.
    field.encounter.meter = static_cast<float>(r.S32Le(gr::kFieldNumber));
    return 1;
}

// Applies a record already in memory. Unlike the overload that takes a slot, it reads no file and
// leaves the last used slot alone.
int GameClass::LoadGameData(const uint8_t* buffer, int length) {
    return GetGameData(buffer, length);
}

namespace {

// Slot 15, the suspend slot, passes as well; the callers below treat it apart when they count
// saves and note the last slot.
bool IsSlot(int slot) {
    return slot >= 0 && slot < kSlotTableSize;
}

// Marks the current scenario as saved in; the 16-bit mask keeps scenarios 0 .. 15 only.
void MarkScenarioSaved(GameState& state) {
    // The bound of 32 keeps the shift defined. Scenario 3 sets bit 3 (value 8); scenario 20 sets a
    // bit that the cast drops, leaving the mask as it was.
    if (state.scenario >= 0 && state.scenario < 32)
        state.savedScenarioMask = static_cast<uint16_t>(state.savedScenarioMask | 1u << state.scenario);
}

// The game record in the front of a zeroed area.
void WriteRecordInto(GameClass& game, uint8_t* area) {
    // The area must hold at least kGameRecordSize bytes; what lies behind them is not touched.
    SaveSlotDataClass record;
    game.SetGameData(record);
    std::memcpy(area, record.bytes, kGameRecordSize);
}

}  // namespace

// A failed write leaves the slot table, the last used slot and the counted saves as they were.
int GameClass::SaveGameData(int slot) {
    if (!IsSlot(slot)) return 0;
    bytearray area{};
    area.new_byte(kSlotAreaSize);
    if (area.data == nullptr) return 0;
    // Both values are kept because they have to change before the record is built, when it is not
    // yet known whether the write succeeds.
    const uint16_t mask = state.savedScenarioMask;
    const int32_t saves = state.counters.saves;
    // Marking and counting come before WriteRecordInto so that the record includes the save it
    // belongs to: with 4 saves so far, the file holds 5.
    MarkScenarioSaved(state);
    if (slot != kSuspendSlot) ++state.counters.saves;
    WriteRecordInto(*this, area.data);
    const bool written = SaveGameSaveFile(area.data, SlotOffset(slot), kSlotAreaSize);
    if (written) {
        if (slot != kSuspendSlot) systemSave.SetWord(system_record::kLastSlot, static_cast<uint32_t>(slot));
        // The table entry is refilled from the bytes just written, without reading the file again.
        // The false keeps that call from running field.LoadData on the field in play.
        LoadSaveSlotInfo(slot, area.data, area.length, false);
    } else {
        state.savedScenarioMask = mask;
        state.counters.saves = saves;
    }
    area.free();
    return written ? 1 : 0;
}

int GameClass::LoadGameData(int slot) {
    if (!IsSlot(slot)) return 0;
    bytearray area{};
    area.new_byte(kSlotAreaSize);
    int loaded = 0;
    // GetGameData runs only when the whole area was read, so a failed read leaves the game as it
    // was.
    if (area.data != nullptr && LoadGameSaveFile(area.data, SlotOffset(slot), kSlotAreaSize))
        loaded = GetGameData(area.data, area.length);
    // The last used slot changes only after the record was accepted, so a refused one does not
    // become the last slot.
    if (loaded != 0 && slot != kSuspendSlot) systemSave.SetWord(system_record::kLastSlot, static_cast<uint32_t>(slot));
    area.free();
    return loaded;
}

// The suspend record's 8-bit sum is written for the format's sake; nothing checks it.
int GameClass::SaveSuspendData() {
    bytearray suspend{};
    suspend.new_byte(kSuspendRecordSize);
    if (suspend.data == nullptr) return 0;
    const uint16_t mask = state.savedScenarioMask;
    // The scenario is marked before the record is built, as in SaveGameData, but a suspend save
    // does not raise the save counter.
    MarkScenarioSaved(state);
    WriteRecordInto(*this, suspend.data);
    field.SaveResumeData(suspend.data, kSuspendResumeOffset);
    // Taken after the record and the resume data are in place, since the sum covers both.
    suspend.data[kSuspendSumOffset] =
        SumBytes8(suspend.data + kSuspendSumFirst, kSuspendSumLast - kSuspendSumFirst + 1);
    const bool written = SaveGameSaveFile(suspend.data, kSuspendRecordOffset, kSuspendRecordSize);
    if (!written) state.savedScenarioMask = mask;
    suspend.free();
    return written ? 1 : 0;
}

int GameClass::LoadSuspendData() {
    bytearray suspend{};
    suspend.new_byte(kSuspendRecordSize);
    int loaded = 0;
    // The order matters: the resume data is checked before GetGameData applies anything, so a
    // suspend record with invalid resume data leaves the running game unchanged.
    if (suspend.data != nullptr && LoadGameSaveFile(suspend.data, kSuspendRecordOffset, kSuspendRecordSize) &&
        field.IsResumeDataValid(suspend.data, kSuspendResumeOffset) && GetGameData(suspend.data, suspend.length) != 0) {
        // Resume data goes in after the game record, because GetGameData sets the player, the
        // vehicles and the field's part and would otherwise overwrite what was resumed.
        field.LoadResumeData(suspend.data, kSuspendResumeOffset);
        loaded = 1;
    }
    suspend.free();
    return loaded;
}

void GameClass::InitSuspendSave() {}
