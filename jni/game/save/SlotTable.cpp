// The slot table that the title and the save and load screens show, the save list's previews, and deleting slots.

#include "game/save/SlotTable.h"

#include <algorithm>
#include <cstring>

#include "game/GameClass.h"
#include "qelFramework/io/ByteView.h"

namespace {

namespace gr = game_record;

bool IsSlot(int slot) {
    return slot >= 0 && slot < kSlotTableSize;
}

int SlotLength(int slot) {
    return slot == kSuspendSlot ? kSuspendRecordSize : kSlotAreaSize;
}

void ClearEntry(SAVE_SLOT_INFO& entry, SAVE_SLOT_PREVIEW& preview) {
    entry.exists = false;
    entry.damaged = false;
    entry.scenarioShown = 0;
    entry.stateWord = 0;
    entry.fieldFlagWord = 0;
    std::fill(std::begin(preview.party), std::end(preview.party), kNoMember);
}

// A member record with a name length, job or item that no game writes, though its sum may match: the save list
// shows its party position empty rather than draw from it.
bool IsSoundMemberRecord(ByteView record) {
    namespace mr = member_record;
    const bool currentLayout = record.U8(mr::kLayoutMark) == 0;
    const int nameLength = currentLayout ? record.U8(mr::kNameLength) : record.U8(mr::kLayoutMark);
    if (nameLength > (currentLayout ? kSavedNameBytes : mr::kJob - 1)) return false;
    if (!IsJobNumber(record.S8(mr::kJob))) return false;
    for (int part = 0; part < kEquipPartCount; ++part) {
        if (record.U16Le(mr::kEquipment + 2 * part) >= kItemCount) return false;
    }
    return true;
}

// The save list's party of a record whose sum matched. The preview carries the member's id for its name, and is never
// reached through it: every operation below works on the preview record itself.
void FillSlotPreview(GameClass& game, SAVE_SLOT_PREVIEW& preview, ByteView record) {
    for (int position = 0; position < kPartySize; ++position) {
        const int32_t id = record.S32Le(gr::kParty + 4 * position);
        if (id < 0 || id >= kMemberCount) continue;
        const ByteView saved = record.Slice(gr::kMembers + kMemberRecordSize * id, kMemberRecordSize);
        if (!IsSoundMemberRecord(saved)) continue;
        preview.party[position] = id;
        const MEMBER_STATUS& live = game.state.members[id];
        MEMBER_STATUS& shown = preview.members[position];
        shown = MEMBER_STATUS{};
        shown.id = id;
        std::memcpy(shown.name, live.name, sizeof shown.name);
        shown.characterValue = live.characterValue;
        shown.ownModel = live.ownModel;
        shown.modelOverride = live.modelOverride;
        std::copy(std::begin(live.baseValues), std::end(live.baseValues), shown.baseValues);
        game.ReadMemberData(shown, saved.data());
    }
}

}  // namespace

int GameClass::LoadSaveSlotInfo(int slot, bool withField) {
    if (!IsSlot(slot)) return 0;
    bytearray bytes{};
    bytes.new_byte(SlotLength(slot));
    int result = 0;
    if (bytes.data != nullptr && LoadGameSaveFile(bytes.data, SlotOffset(slot), bytes.length))
        result = LoadSaveSlotInfo(slot, bytes.data, bytes.length, withField);
    bytes.free();
    return result;
}

// A used record whose sum is wrong stays listed (it can be overwritten or deleted, and loading it is refused) but
// shows no party and is not passed through the field.
int GameClass::LoadSaveSlotInfo(int slot, const uint8_t* buffer, int length, bool withField) {
    if (!IsSlot(slot) || buffer == nullptr) return 0;
    SAVE_SLOT_INFO& entry = slotTable.slots[slot];
    SAVE_SLOT_PREVIEW& preview = slotTable.previews[slot];
    ClearEntry(entry, preview);
    if (length < kGameRecordSize) return 0;
    const ByteView r(buffer, kGameRecordSize);
    const int32_t version = r.S32Le(gr::kVersion);
    if (version == 0) return 1;
    if (version != kGameRecordVersion) return 0;

    entry.exists = true;
    entry.damaged = SumSignedBytes(buffer, gr::kChecksum) != r.S32Le(gr::kChecksum);
    entry.playSeconds = r.S32Le(gr::kPlaySeconds);
    entry.money = r.S32Le(gr::kMoney);
    entry.mapNumber = r.U16Le(gr::kMapNumber);
    const int name = r.U8(gr::kEarlierMapName) != 0 ? gr::kEarlierMapName : gr::kMapName;
    const std::string_view mapName = r.Slice(name, gr::kMapNameBytes - 1).Text();
    const size_t nameLength = std::min(mapName.size(), sizeof entry.mapName - 1);
    std::memcpy(entry.mapName, mapName.data(), nameLength);
    entry.mapName[nameLength] = '\0';
    const int scenario = std::max<int>(r.U8(gr::kScenario), r.U8(gr::kHighestScenario));
    entry.scenarioShown = std::max(0, std::min(scenario, story.scenarioCount - 1));
    entry.highestScenario = r.U8(gr::kHighestScenario);
    entry.stateWord = r.U16Le(gr::kStateWord);
    entry.savedScenarioMask = r.U16Le(gr::kSavedScenarioMask);
    entry.fieldFlagWord = r.U16Le(gr::kFieldFlagWord);
    if (entry.damaged) return 1;

    if (master.loaded) FillSlotPreview(*this, preview, r);
    if (withField && !slotTable.flag51Marker && length >= kGameRecordSize) {
        field.LoadData(buffer + gr::kFieldPart, 0);
        if (field.IsFlagEnabled(1, 51)) slotTable.flag51Marker = true;
    }
    return 1;
}

// Only a write that reached the disk empties the entry.
int GameClass::DeleteSaveData(int slot) {
    if (!IsSlot(slot)) return 0;
    bytearray zeros{};
    zeros.new_byte(kSlotAreaSize);
    const bool written = zeros.data != nullptr && SaveGameSaveFile(zeros.data, SlotOffset(slot), kSlotAreaSize);
    zeros.free();
    if (!written) return 0;
    ClearEntry(slotTable.slots[slot], slotTable.previews[slot]);
    return 1;
}

// When the second write fails, the first slot gets its own bytes back.
int GameClass::SwapSaveData(int a, int b) {
    if (!IsSlot(a) || !IsSlot(b)) return 0;
    bytearray first{};
    bytearray second{};
    first.new_byte(kSlotAreaSize);
    second.new_byte(kSlotAreaSize);
    bool swapped = first.data != nullptr && second.data != nullptr &&
                   LoadGameSaveFile(first.data, SlotOffset(a), kSlotAreaSize) &&
                   LoadGameSaveFile(second.data, SlotOffset(b), kSlotAreaSize) &&
                   SaveGameSaveFile(second.data, SlotOffset(a), kSlotAreaSize);
    if (swapped && !SaveGameSaveFile(first.data, SlotOffset(b), kSlotAreaSize)) {
        SaveGameSaveFile(first.data, SlotOffset(a), kSlotAreaSize);
        swapped = false;
    }
    first.free();
    second.free();
    LoadSaveSlotInfo(a, false);
    LoadSaveSlotInfo(b, false);
    return swapped ? 1 : 0;
}

bool GameClass::IsSaveEnable() const {
    return std::any_of(slotTable.slots, slotTable.slots + kGameSlotCount,
                       [](const SAVE_SLOT_INFO& s) { return s.exists; });
}

bool GameClass::IsSusupendSaveEnable() const {
    return slotTable.slots[kSuspendSlot].exists;
}
