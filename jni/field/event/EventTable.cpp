// The event table of the current map with the common events appended: loading, appearance, start conditions,
// selection in front of the player, range events and the common-event calls.

#include <cmath>
#include <cstring>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

// Keeps the events of a map and decides which are visible and which may start. LoadCommonEvent has
// to run before BuildEventTable, which copies the common records in behind the map's own, so an
// index below events.mapCount is a map event. SelectedEvent and CheckRangeEvent turn the player's
// position and keys into triggers that carry an event ID. CheckStartEvent then reads those
// triggers, or the appear conditions, according to the boot condition, and StartEvent pushes the
// event. Appearance is judged from the blocks in the event header, and events.observeMask records
// which kinds of block are in use.
constexpr int kMiniMapItem = 259;  // the bag must hold one for the mini map
// A character's range pulls the player 95 percent of the way to its centre: 38 pixels of a
// distance of 40.
constexpr float kCharaRangePull = 0.95f;
// Frames after the timer block's value that its tests measure: half a second, not the timer's own opening.
constexpr int64_t kTimerAppearWindow = 15;

// Appear blocks: the enable byte's offset in the header; the fields follow it.
constexpr int kAppearFlag0 = 11;
constexpr int kAppearFlag1 = 16;
// The blocks lie without gaps: enable 21, kind 22, index 23 to 24, value 25 to 28, operator 29, so
// the next one begins at 30. Changing the size of one block moves all those after it.
constexpr int kAppearVariable = 21;
constexpr int kAppearItem = 30;
constexpr int kAppearMember = 33;
constexpr int kAppearTimer = 36;

// The extent of one event record at `pos`: its header, line count and lines all lie inside the data.
struct EventExtent {
    int64_t next;
    int32_t lines;
    int64_t lineBytes;  // each line's bytes and a terminator
};

// Walks one record without copying it. Each line is a length byte followed by that many bytes, and
// `out` is written only when the whole record fits.
bool MeasureEvent(ByteView data, int64_t pos, EventExtent& out) {
    if (!data.Contains(pos, kEventHeaderBytes + 2)) return false;
    const int lines = data.S16Be(pos + kEventHeaderBytes);
    if (lines < 0) return false;
    int64_t at = pos + kEventHeaderBytes + 2;
    int64_t bytes = 0;
    for (int i = 0; i < lines; ++i) {
        const int length = data.U8(at);
        if (!data.Contains(at, length + 1)) return false;
        // In memory the length byte is dropped and a terminator added, so the size stays length +
        // 1: lines of 3 and 0 bytes need 4 + 1 = 5.
        bytes += length + 1;
        at += length + 1;
    }
    out = {at, lines, bytes};
    return true;
}

// The character standing for a character event: the first slot after the player's bound to its ID.
const FieldCharaData* FindEventChara(const FieldClass2& field, FieldEventHeader header) {
    if (header.IsNull() || !header.IsCharacter()) return nullptr;
    const int id = header.Id();
    for (int slot = kPlayerSlot + 1; slot < kFieldCharaSlots; ++slot) {
        if (field.charas[slot].eventId == id) return &field.charas[slot];
    }
    return nullptr;
}

// The header byte has one bit per vehicle state: state 3 tests 0x08. The range test comes first
// because a negative shift is undefined and a byte has just eight bits.
bool RideStateAllows(FieldEventHeader header, int rideKind) {
    return rideKind >= 0 && rideKind < 8 && (header.Byte(event_header::kRideStateMask) & (1 << rideKind)) != 0;
}

fVector2 Centre(const Rectf& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// A box of 20 by 15 centred on the character: at (100, 100) it covers x 90 to 110 and y 92.5 to
// 107.5.
Rectf PlayerBox(const FieldCharaData& chara) {
    return {chara.posX - 10.0f, chara.posY - 7.5f, 20.0f, 15.0f};
}

}  // namespace

// ---- Table access ------------------------------------------------------------------------------------------------

FieldEventHeader FieldClass2::GetEventData(int index) const {
    // A bad index gives a null header, not an error, so callers test IsNull() before they rely on
    // the event.
    if (events.events == nullptr || index < 0 || index >= GetTotalEventCount()) return FieldEventHeader();
    return FieldEventHeader(events.events[index].header);
}

int FieldClass2::GetEventID(int index) const {
    const FieldEventHeader header = GetEventData(index);
    return header.IsNull() ? -1 : header.Id();
}

// The condition as stored. GetEventNowBootCondition is the one that resolves kBootVehicle into a
// condition that can start.
int FieldClass2::GetEventBootCondition(int index) const {
    return GetEventData(index).Byte(event_header::kBootCondition);
}

// Resolves the condition for this moment. A vehicle event acts as a select or range-in-select
// event depending on its kind, and for kinds 5 and 6 also on a local variable, so the answer can
// change between two calls.
int FieldClass2::GetEventNowBootCondition(FieldEventHeader header) const {
    if (header.IsNull()) return kBootNone;
    const int boot = header.Byte(event_header::kBootCondition);
    if (boot != kBootVehicle) return boot;
    switch (header.SignedByte(event_header::kVehicleKind)) {
        case 0: return kBootNone;
        case 1:
        case 2:
        case 3: return kBootRangeInSelect;
        case 4: return kBootSelect;
        case 5:
            return GetVariable(kVariableLocal, fixed_slot::kLocalVariableVehicle5State) != 0 ? kBootRangeInSelect
                                                                                             : kBootSelect;
        case 6:
            return GetVariable(kVariableLocal, fixed_slot::kLocalVariableVehicle6State) != 0 ? kBootRangeInSelect
                                                                                             : kBootSelect;
        // Other kinds stay kBootVehicle, for which CheckStartEvent has no case, so they do not
        // start by themselves.
        default: return kBootVehicle;
    }
}

// Returning 0 for a null header also guards GetScriptData, which indexes the record only after
// testing the line against this count.
int FieldClass2::GetScriptCount(int index) const {
    if (GetEventData(index).IsNull()) return 0;
    return events.events[index].lineCount;
}

ScriptLine FieldClass2::GetScriptData(int index, int line) const {
    if (line < 0 || line >= GetScriptCount(index)) return ScriptLine();
    const EventLine& entry = events.events[index].lines[line];
    return ScriptLine(entry.bytes, entry.length);
}

// The first match wins. Map events come before the common ones, so a map event with the same ID
// hides the common event.
int FieldClass2::EventIDToIndex(int id) const {
    for (int i = 0; i < GetTotalEventCount(); ++i) {
        if (GetEventData(i).Id() == id) return i;
    }
    return -1;
}

// Scope 0 is the map's part of the table, scope 1 the common part.
int FieldClass2::EventIndexToScope(int index) const {
    return index < events.mapCount ? 0 : 1;
}

// With 12 map events, common event 3 has index 15, which EventIndexToScope gives back as scope 1.
int FieldClass2::ToEventIndex(int scope, int i) const {
    return scope == 1 ? i + events.mapCount : i;
}

const char* FieldClass2::GetBootConditionName(int boot) {
    static constexpr const char* kNames[] = {"call_only",      "select",   "active_hit",       "passive_hit",
                                             "auto",           "parallel", "range_in_trigger", "range_in_always",
                                             "range_in_select"};
    return boot >= 0 && boot < static_cast<int>(std::size(kNames)) ? kNames[boot] : "empty";
}

// Common events have no character, so the search is limited to the map's part.
FieldCharaData* FieldClass2::GetEventChara(int index) const {
    if (index < 0 || index >= events.mapCount) return nullptr;
    return const_cast<FieldCharaData*>(FindEventChara(*this, GetEventData(index)));
}

// ---- Loading -----------------------------------------------------------------------------------------------------

// Reads up to `count` whole events into one pool block of the current memory list: the line tables, the 71-byte
// header buffers, then each line's bytes followed by a zero byte. Events after the first that does not lie wholly
// inside the data keep a null header; the answer is whether all `count` were read.
bool FieldClass2::LoadEventData(ByteView data, int offset, EventRecord* out, int count, uint8_t** pool) {
    *pool = nullptr;
    // The first pass measures, the second copies. One allocation can then hold everything, and the
    // second pass needs no bounds checks of its own.
    int complete = 0;
    int64_t totalLines = 0;
    int64_t totalBytes = 0;
    int64_t pos = offset;
    for (; complete < count; ++complete) {
        EventExtent extent;
        if (!MeasureEvent(data, pos, extent)) break;
        totalLines += extent.lines;
        totalBytes += extent.lineBytes;
        pos = extent.next;
    }
    // Two events with three lines and 20 line bytes in total need 3 * sizeof(EventLine) + 2 *
    // kEventHeaderBuffer + 20.
    const int64_t size = totalLines * static_cast<int64_t>(sizeof(EventLine)) +
                         complete * static_cast<int64_t>(kEventHeaderBuffer) + totalBytes;
    // With nothing to store no block is allocated; that counts as success only if no events were
    // asked for.
    if (complete == 0) return count <= 0;
    // The allocator takes an int, so a larger sum would be cut by the cast.
    if (size > 0x7FFFFFFF) return false;
    auto* block = static_cast<uint8_t*>(_MALLOC(static_cast<int>(size)));
    if (block == nullptr) return false;
    *pool = block;

    // The line tables come first because they hold pointers and need alignment; the headers and
    // line bytes after them are plain bytes.
    auto* lineArea = reinterpret_cast<EventLine*>(block);
    uint8_t* headerArea = block + totalLines * static_cast<int64_t>(sizeof(EventLine));
    uint8_t* byteArea = headerArea + complete * static_cast<int64_t>(kEventHeaderBuffer);
    pos = offset;
    for (int e = 0; e < complete; ++e) {
        uint8_t* header = headerArea + static_cast<int64_t>(e) * kEventHeaderBuffer;
        std::memcpy(header, data.data() + pos, kEventHeaderBytes);
        const int lines = data.S16Be(pos + kEventHeaderBytes);
        pos += kEventHeaderBytes + 2;
        EventRecord& record = out[e];
        record.header = header;
        record.lineCount = lines;
        // An event without lines gets null instead of a pointer to the next event's table.
        record.lines = lines > 0 ? lineArea : nullptr;
        for (int i = 0; i < lines; ++i) {
            const int length = data.U8(pos);
            if (length > 0) std::memcpy(byteArea, data.data() + pos + 1, static_cast<size_t>(length));
            // The record points into the pool, so the pool has to live as long as the records do.
            lineArea[i] = {byteArea, length};
            byteArea += length + 1;
            pos += length + 1;
        }
        lineArea += lines;
    }
    // False can still mean that the events before the damaged one were filled in and that the pool
    // is set.
    return complete == count;
}

// The map's events, then the common events, in memory list 4. Events after a record that does not fit in the
// entry are left out; the answer says whether every event was read. A section whose count byte lies outside the
// entry is a damaged entry, not a map without events.
bool FieldClass2::BuildEventTable(ByteView entry, int offset, bool reload) {
    // Forgets the previous table first, so an early return leaves an empty one.
    ReleaseEvent();
    if (!entry.Contains(offset, 1)) return false;
    // Allocations go to the map's memory list until this object leaves scope, also on the early
    // returns.
    const ScopedMemoryList list(kMemoryMapData);
    const int declared = entry.U8(offset);
    const int common = commonEvents.count;
    const int total = declared + common;
    if (total > 0) {
        // Three parallel arrays with one index. They are sized by the declared count, which is at
        // least as large as the number that can be read.
        events.events = static_cast<EventRecord*>(_MALLOC(total * static_cast<int>(sizeof(EventRecord))));
        events.stacks = static_cast<EventStack*>(_MALLOC(total * static_cast<int>(sizeof(EventStack))));
        events.waits = static_cast<WaitRecord*>(_MALLOC(total * static_cast<int>(sizeof(WaitRecord))));
        if (events.events == nullptr || events.stacks == nullptr || events.waits == nullptr) {
            ReleaseEvent();
            return false;
        }
    }
    uint8_t* pool = nullptr;
    const bool whole = declared == 0 || LoadEventData(entry, offset + 1, events.events, declared, &pool);
    int read = 0;
    while (read < declared && events.events[read].header != nullptr) ++read;
    // The common events go right behind the last map event that was read. With 10 declared, 7 read
    // and 4 common they take 7 to 10. The records are copied but their headers and lines are
    // shared, so the common store must outlive this table.
    for (int i = 0; i < common; ++i) events.events[read + i] = commonEvents.events[i];
    // Set before the Init calls, which look events up by index and would otherwise work with the
    // counts cleared above.
    events.mapCount = read;
    events.commonCount = common;
    for (int i = 0; i < read; ++i) InitEventData(i, reload);
    InitWaitInfo();
    InitTriggerInfo();
    InitEventInfo();
    InitEventObserveTarget();
    InitRegistry(events.registry);
    // On false the table is still usable, with the events that could be read and all the common
    // ones.
    return whole && read == declared;
}

int FieldClass2::LoadCommonEvent() {
    ReleaseCommonEvent();
    GameClass& game = Game();
    const int mapId = constants.S16(field_constant::kCommonEventMap);
    const MAP_DATA_INFO* info = game.GetMapDataInfo(mapId);
    if (info == nullptr) return 0;
    // The common events are kept in the long-lived list because each map's table points into them.
    const ScopedMemoryList list(kMemoryLongLived);
    uint8_t* copy = game.ReadBuffPackAndHeaderMap(mapId);
    if (copy == nullptr) return 0;
    const ByteView entry(copy, info->size);
    // The 32-bit value at byte 4 of the entry is the position of its event section, which begins
    // with a one-byte count.
    const int64_t section = entry.S32Be(4);
    bool read = entry.Contains(section, 1);
    // A count of 0 is a success with nothing allocated.
    if (read) {
        const int count = entry.U8(section);
        if (count > 0) {
            commonEvents.events = static_cast<EventRecord*>(_MALLOC(count * static_cast<int>(sizeof(EventRecord))));
            read = commonEvents.events != nullptr &&
                   LoadEventData(entry, static_cast<int>(section) + 1, commonEvents.events, count, &commonEvents.pool);
        }
        commonEvents.count = read ? count : 0;
    }
    // Can be freed here because LoadEventData has copied the headers and lines into its own pool.
    _FREE(copy);
    // Unlike the map's table, a partly read common table is thrown away whole.
    if (!read) ReleaseCommonEvent();
    return read ? 1 : 0;
}

void FieldClass2::ReleaseCommonEvent() {
    _FREE(commonEvents.pool);
    _FREE(commonEvents.events);
    // Resets the pointers so that a second release does not free the same blocks again.
    commonEvents = CommonEventStore{};
}

// The map's part is in memory list 4, which is released whole after this (and perhaps already was): only the
// pointers and counts are cleared here.
void FieldClass2::ReleaseEvent() {
    events.events = nullptr;
    events.stacks = nullptr;
    events.waits = nullptr;
    events.mapCount = 0;
    events.commonCount = 0;
    events.observeMask = 0;
    InitRegistry(events.registry);
}

void FieldClass2::InitEventData(int index, bool reload) {
    const FieldEventHeader header = GetEventData(index);
    if (header.IsNull()) return;
    // A reload loads just the image and palette of character events again; the rest of their state
    // is kept.
    if (reload) {
        ReloadEventData(header);
    } else {
        InitEventData(header);
    }
}

void FieldClass2::ReloadEventData(FieldEventHeader header) {
    if (header.IsCharacter()) ReloadEventDataOfChara(header);
}

void FieldClass2::ReloadEventDataOfChara(FieldEventHeader header) {
    auto* chara = const_cast<FieldCharaData*>(FindEventChara(*this, header));
    if (chara == nullptr) return;
    LoadCharaImage(chara, header.Word(event_header::kImage), header.Byte(event_header::kPalette));
}

// ---- Appearance --------------------------------------------------------------------------------------------------

bool FieldClass2::CheckEventAppear(FieldEventHeader header) const {
    if (header.IsNull()) return false;
    if (header.Byte(kAppearFlag0) != 0 &&
        !CheckEventAppearFlag(header.Byte(kAppearFlag0 + 1), header.Word(kAppearFlag0 + 2),
                              header.Byte(kAppearFlag0 + 4))) {
        return false;
    }
    if (header.Byte(kAppearFlag1) != 0 &&
        !CheckEventAppearFlag(header.Byte(kAppearFlag1 + 1), header.Word(kAppearFlag1 + 2),
                              header.Byte(kAppearFlag1 + 4))) {
        return false;
    }
    if (header.Byte(kAppearVariable) != 0 &&
        !CheckEventAppearVariable(header.Byte(kAppearVariable + 1), header.Word(kAppearVariable + 2),
                                  header.Long(kAppearVariable + 4), header.Byte(kAppearVariable + 8))) {
        return false;
    }
    if (header.Byte(kAppearItem) != 0 && !CheckEventAppearItem(header.Word(kAppearItem + 1))) return false;
    if (header.Byte(kAppearMember) != 0 && !CheckEventAppearMember(header.Word(kAppearMember + 1))) return false;
    if (header.Byte(kAppearTimer) != 0 &&
        !CheckEventAppearTimer(header.Long(kAppearTimer + 1), header.Byte(kAppearTimer + 5))) {
        return false;
    }
    return true;
}

bool FieldClass2::CheckEventAppear(int index) const {
    return CheckEventAppear(GetEventData(index));
}

bool FieldClass2::CheckEventAppearFlag(int kind, int number, int state) const {
    // A wanted state of 0 makes the event appear while the flag is off.
    return IsFlagEnabled(kind, number) == (state != 0);
}

bool FieldClass2::CheckEventAppearVariable(int kind, int index, int value, int op) const {
    // The variable is the left operand of the comparison and the value from the header the right
    // one.
    return CheckCondition(GetVariable(kind, index), op, value);
}

bool FieldClass2::CheckEventAppearItem(int item) const {
    // The range test comes first because the item number is read from data and indexes the bag.
    return item >= 0 && item < kItemCount && Game().state.bag.counts[item] > 0;
}

bool FieldClass2::CheckEventAppearMember(int member) const {
    const GameClass& game = Game();
    for (int position = 0; position < kPartySize; ++position) {
        if (game.GetPartyMemberID(position) == member) return true;
    }
    return false;
}

// With a value of 300 and the window of 15, Within holds from 300 to 314, Outside everywhere else,
// After from 315, Before up to 299, From at 300 and later, and UntilEnd up to and including 315.
bool FieldClass2::CheckEventAppearTimer(int value, int kind) const {
    const int64_t t = screen.timer.count;
    // Widened so that adding the window cannot overflow for a value near the int limit.
    const int64_t v = value;
    switch (kind) {
        case kTimerWithin: return v <= t && t < v + kTimerAppearWindow;
        case kTimerOutside: return t < v || t >= v + kTimerAppearWindow;
        case kTimerAfter: return t >= v + kTimerAppearWindow;
        case kTimerBefore: return t < v;
        case kTimerFrom: return t >= v;
        case kTimerUntilEnd: return t <= v + kTimerAppearWindow;
        // An unknown kind fails the condition, which hides the event.
        default: return false;
    }
}

bool FieldClass2::IsAppearEvent(int id) const {
    const int index = EventIDToIndex(id);
    return index >= 0 && CheckEventAppear(index);
}

// Area events have nothing to show; a character event without a character (the slots were full) stays unseen.
void FieldClass2::UpdateEventAppear(int index, bool appears) {
    FieldCharaData* chara = GetEventChara(index);
    if (chara == nullptr) return;
    const bool appeared = (chara->flags & chara_flag::kAppeared) != 0;
    // Acts on a change alone, so a character that is already shown is not set up again on each
    // update.
    if (appears && !appeared) {
        SetCharaAppear(chara);
    } else if (!appears && appeared) {
        SetCharaHide(chara);
    }
}

void FieldClass2::UpdateEventAppear() {
    // Common events are evaluated too, but GetEventChara gives null for them and nothing is shown
    // or hidden.
    for (int i = 0; i < GetTotalEventCount(); ++i) UpdateEventAppear(i, CheckEventAppear(i));
}

// Builds the union of the blocks that are enabled in the table. IsUpdateEventAppear uses it to
// tell when a script command can change what appears.
void FieldClass2::InitEventObserveTarget() {
    events.observeMask = 0;
    for (int i = 0; i < GetTotalEventCount(); ++i) InitEventObserveTarget(GetEventData(i));
}

void FieldClass2::InitEventObserveTarget(FieldEventHeader header) {
    int at = event_header::kAppearFirst;
    for (int block = 0; block < kAppearBlocks; ++block) {
        // Bits 0 and 1 are the two flag blocks, 2 the variable, 3 the item, 4 the member and 5 the
        // timer, as IsUpdateEventAppear expects.
        if (header.Byte(at) != 0) events.observeMask |= 1 << block;
        // Steps over the enable byte and the block's fields, so s_AppearIndexMaxs has to agree
        // with the block layout; a wrong size would make the later reads hit field bytes.
        at += 1 + s_AppearIndexMaxs[block];
    }
}

bool FieldClass2::IsEventAppearObserved(int mask) const {
    return (mask & events.observeMask) != 0;
}

// Tells whether a command of this code calls for a new appearance check. A flag command gives mask
// 3; if the table uses variable blocks alone, observeMask is 4, 3 & 4 is 0 and the check can be
// skipped.
bool FieldClass2::IsUpdateEventAppear(int code) const {
    if (code < 0 || code > 255) return false;
    int mask = 0;
    switch (static_cast<ScriptCode>(code)) {
        case ScriptCode::Variable:
        case ScriptCode::VariableSetList: mask = 1 << 2; break;
        case ScriptCode::Flag: mask = 1 << 0 | 1 << 1; break;
        case ScriptCode::Timer: mask = 1 << 5; break;
        case ScriptCode::ItemAdd: mask = 1 << 3; break;
        case ScriptCode::PartySet:
        case ScriptCode::MemberEntry: mask = 1 << 4; break;
        // Covers both the item and the member blocks.
        case ScriptCode::PartyInfoSwap: mask = 1 << 3 | 1 << 4; break;
        default: return false;
    }
    return IsEventAppearObserved(mask);
}

// A bound character's position comes from GetAfterPosition, not from the header, which holds the
// starting place. The header is used for areas and for characters without a slot.
CompressedPosition FieldClass2::GetEventPosition(FieldEventHeader header) const {
    const FieldCharaData* chara = FindEventChara(*this, header);
    if (chara != nullptr) {
        const CompressedPosition after = GetAfterPosition(chara);
        return CompressPosition(CompressToLayer(after), CompressToCellX(after), CompressToCellY(after));
    }
    const int layer = header.Byte(event_header::kLayer);
    if (!header.IsCharacter()) {
        return CompressPosition(layer, header.Byte(event_header::kCellX), header.Byte(event_header::kCellY));
    }
    // The column and row offsets belong to character events; areas use the bare cell.
    return CompressPosition(layer, header.Byte(event_header::kCellX) + header.Byte(event_header::kColumnOffset),
                            header.Byte(event_header::kCellY) + header.Byte(event_header::kRowOffset));
}

FieldEventHeader FieldClass2::GetAppearEventDataOfPosition(int layer, int x, int y) const {
    for (int i = 0; i < events.mapCount; ++i) {
        const FieldEventHeader header = GetEventData(i);
        // Without its character the event would be looked for at its header cell, where nothing
        // stands.
        if (header.IsCharacter() && FindEventChara(*this, header) == nullptr) continue;
        const CompressedPosition at = GetEventPosition(header);
        if (CompressToLayer(at) != layer) continue;
        const int left = CompressToCellX(at);
        const int top = CompressToCellY(at);
        const int width = header.IsCharacter() ? 1 : header.Byte(event_header::kWidth);
        const int height = header.IsCharacter() ? 1 : header.Byte(event_header::kHeight);
        // The far edges are excluded: left 5 with width 3 covers cells 5, 6 and 7.
        if (x < left || x >= left + width || y < top || y >= top + height) continue;
        // Appearance is tested after the position, so an event that is hidden does not block a
        // visible one later in the table on the same cell.
        if (CheckEventAppear(header)) return header;
    }
    return FieldEventHeader();
}

// 0 is unknown or not appeared, 1 idle, 2 an action running, 3 a move that has just ended, 4 the
// event itself active. The order of the tests is the order of priority, so an active event reports
// 4 even while its character moves. The player has no state 0 or 4.
int FieldClass2::GetEventActiveState(int id) const {
    if (id == kPlayerEventId) {
        if (IsCharaActionActive(&charas[kPlayerSlot])) return 2;
        return CheckTrigger(kTriggerPlayerMoveEnd, 0) ? 3 : 1;
    }
    const int index = EventIDToIndex(id);
    if (index < 0 || !CheckEventAppear(index)) return 0;
    if (CheckEventActive(id)) return 4;
    const FieldCharaData* chara = GetEventChara(index);
    if (chara == nullptr) return 1;
    if (IsCharaActionActive(chara)) return 2;
    return CheckTrigger(kTriggerActorMoveEnd, chara->slot) ? 3 : 1;
}

// ---- Start -------------------------------------------------------------------------------------------------------

bool FieldClass2::CheckStartEvent(int index) const {
    const FieldEventHeader header = GetEventData(index);
    // An event that is already running as a root is not started a second time.
    if (header.IsNull() || IsRootEventActive(index)) return false;
    switch (GetEventNowBootCondition(header)) {
        case kBootCallOnly: return IsAppearEventCallOnly(header);
        case kBootSelect: return IsAppearEventSelect(header);
        case kBootActiveHit: return IsAppearEventActiveHit(header);
        case kBootPassiveHit: return IsAppearEventPassiveHit(header);
        case kBootAuto: return IsAppearEventAuto(header);
        case kBootParallel: return IsAppearEventParallel(header);
        case kBootRangeInTrigger: return IsAppearEventRangeInTrigger(header);
        case kBootRangeInAlways: return IsAppearEventRangeInAlways(header);
        case kBootRangeInSelect: return IsAppearEventRangeInSelect(header);
        default: return false;
    }
}

// Such an event does not start by itself; it has to be started by a direct call such as
// CallCommonEvent.
bool FieldClass2::IsAppearEventCallOnly(FieldEventHeader /*header*/) const {
    return false;
}
// The trigger is added by SelectedEvent under the same ID.
bool FieldClass2::IsAppearEventSelect(FieldEventHeader header) const {
    return CheckTrigger(kTriggerEventSelect, header.Id());
}
bool FieldClass2::IsAppearEventActiveHit(FieldEventHeader header) const {
    return CheckTrigger(kTriggerActiveHit, header.Id());
}
bool FieldClass2::IsAppearEventPassiveHit(FieldEventHeader header) const {
    return CheckTrigger(kTriggerPassiveHit, header.Id());
}
// No trigger is needed: the event may start whenever its appear conditions hold and it is not
// already running.
bool FieldClass2::IsAppearEventAuto(FieldEventHeader header) const {
    return IsAppearEvent(header.Id());
}
// The same test as for auto events. The two differ in the sync type that StartEvent derives from
// the boot condition.
bool FieldClass2::IsAppearEventParallel(FieldEventHeader header) const {
    return IsAppearEvent(header.Id());
}
// Set by CheckRangeEvent once the pull toward the range has ended.
bool FieldClass2::IsAppearEventRangeInTrigger(FieldEventHeader header) const {
    return CheckTrigger(kTriggerRangeInTrigger, header.Id());
}
// Set by CheckRangeEvent on each pass in which the player is inside the range.
bool FieldClass2::IsAppearEventRangeInAlways(FieldEventHeader header) const {
    return CheckTrigger(kTriggerRangeInAlways, header.Id());
}
bool FieldClass2::IsAppearEventRangeInSelect(FieldEventHeader header) const {
    return CheckTrigger(kTriggerRangeInSelect, header.Id());
}

// Uses the stored condition, so a vehicle event gets the sync type of kBootVehicle even when it
// was started by a selection.
void FieldClass2::StartEvent(int index) {
    PushEventInfo(index, EventBootConditionToSyncType(GetEventBootCondition(index)), index);
}

// ---- Selection and ranges ----------------------------------------------------------------------------------------

void FieldClass2::GetEventRange(FieldEventHeader header, Rectf& out) const {
    const float width = static_cast<float>(header.Byte(event_header::kWidth) * kCellPixels);
    const float height = static_cast<float>(header.Byte(event_header::kHeight) * kCellPixels);
    if (!header.IsCharacter()) {
        out = {static_cast<float>(header.Byte(event_header::kCellX) * kCellPixels),
               static_cast<float>(header.Byte(event_header::kCellY) * kCellPixels), width, height};
        return;
    }
    const FieldCharaData* chara = FindEventChara(*this, header);
    const CompressedPosition at = GetEventPosition(header);
    // Without a character, 16 pixels are added to the cell's corner to give a centre for the
    // range.
    const float x = chara != nullptr ? chara->posX : static_cast<float>(CompressToCellX(at) * kCellPixels + 16);
    const float y = chara != nullptr ? chara->posY : static_cast<float>(CompressToCellY(at) * kCellPixels + 16);
    out = {x - width * 0.5f, y - height * 0.5f, width, height};
}

// For a character the box is a fixed 32 by 32, not the width and height of the header that
// GetEventRange uses.
bool FieldClass2::IsRangeEventHit(FieldEventHeader header, int layer, const Rectf& box, Rectf* outRange) const {
    if (header.IsNull()) return false;
    Rectf range;
    if (header.IsCharacter()) {
        const FieldCharaData* chara = FindEventChara(*this, header);
        if (chara == nullptr || chara->layer != layer) return false;
        // The position is cut to whole pixels first: 100.7 gives a box from 84 to 116.
        range = {std::trunc(chara->posX) - 16.0f, std::trunc(chara->posY) - 16.0f, 32.0f, 32.0f};
    } else {
        if (header.Byte(event_header::kLayer) != layer) return false;
        range = {static_cast<float>(header.Byte(event_header::kCellX) * kCellPixels),
                 static_cast<float>(header.Byte(event_header::kCellY) * kCellPixels),
                 static_cast<float>(header.Byte(event_header::kWidth) * kCellPixels),
                 static_cast<float>(header.Byte(event_header::kHeight) * kCellPixels)};
    }
    // Filled in even when the box misses, but left untouched when the event is on another layer or
    // has no character.
    if (outRange != nullptr) *outRange = range;
    return range.IsHit(box);
}

// Finds what the confirm key would select. A range-in-select event that contains the player wins
// at once, even over a select event found earlier; otherwise the nearest select event ahead of the
// character is taken. The answer is a table index, not an ID, or -1.
int FieldClass2::CalcSelectedEventID(const FieldCharaData* chara) const {
    if (chara == nullptr) return -1;
    const int dir = chara->moveDir >= 0 && chara->moveDir < 8 ? chara->moveDir : 0;
    // The table holds the eight x steps first and the eight y steps after them.
    const float dx = static_cast<float>(s_MoveDirToMoves[dir]);
    const float dy = static_cast<float>(s_MoveDirToMoves[8 + dir]);
    const fVector2 p{chara->posX, chara->posY};
    const Rectf selection = CalcSelectedRange(chara);
    const Rectf box = PlayerBox(*chara);
    int best = -1;
    float bestDistance = 0.0f;
    for (int i = 0; i < events.mapCount; ++i) {
        const FieldEventHeader header = GetEventData(i);
        const int boot = GetEventNowBootCondition(header);
        if (boot != kBootSelect && boot != kBootRangeInSelect) continue;
        if (!RideStateAllows(header, player.rideKind) || !CheckEventAppear(header)) continue;
        Rectf out;
        if (boot == kBootRangeInSelect) {
            if (IsRangeEventHit(header, chara->layer, box, &out)) return i;
            continue;
        }
        if (!IsRangeEventHit(header, chara->layer, selection, &out)) continue;
        const fVector2 c = Centre(out);
        const float vx = (c.x - p.x) * dx;
        const float vy = (c.y - p.y) * dy;
        // Keeps targets ahead of the character. Facing (1, 0), an offset of (20, -5) passes
        // because y does not count, and (-20, 0) fails. Facing (1, 1), the offset (20, -5) fails
        // because its y part points backward.
        if (!((vx > 0.0f && vy >= 0.0f) || (vy > 0.0f && vx >= 0.0f))) continue;
        const float distance = std::sqrt((c.x - p.x) * (c.x - p.x) + (c.y - p.y) * (c.y - p.y));
        // On equal distances the earlier event stays, because the comparison is strict.
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void FieldClass2::SelectedEvent(FieldCharaData* chara) {
    const int index = CalcSelectedEventID(chara);
    // Range-in-select events are left to CheckRangeEvent, which raises its own trigger for them.
    if (index < 0 || GetEventNowBootCondition(GetEventData(index)) != kBootSelect) return;
    AddTrigger(kTriggerEventSelect, GetEventID(index));
    FieldCharaData* other = GetEventChara(index);
    if (other == nullptr || (other->flags & chara_flag::kNewSlot) == 0) return;
    // The facing is saved before SetCharaLookDir changes it, and restoreFacing marks that there is
    // something to put back.
    other->restoreFacing = 1;
    other->savedLookDir = other->lookDir;
    other->savedMoveDir = other->moveDir;
    SetCharaLookDir(other, GetDirOfLookAt(other, chara));
    SetCharaLookDir(chara, GetDirOfLookAt(chara, other));
}

// Drives a small state per event in waits[i].rangeState: 1 is outside and ready, 2 is being pulled
// in, 0 is done. Entering a trigger range at the end of a move starts a pull, and the end of that
// pull raises the trigger. State 0 lasts until the player leaves the range or the event is running
// or hidden, which sets 1 again, so standing still does not fire it repeatedly.
void FieldClass2::CheckRangeEvent() {
    if (events.waits == nullptr) return;
    FieldCharaData& self = charas[kPlayerSlot];
    bool moveEnded = IsPlayerMoveEnd();
    const bool canMove = IsMovePlayerActive();
    const bool confirm = Game().KeyTrigger(field_key::kConfirm);
    const Rectf box = PlayerBox(self);
    for (int i = 0; i < events.mapCount; ++i) {
        const FieldEventHeader header = GetEventData(i);
        const int boot = GetEventNowBootCondition(header);
        if (boot != kBootRangeInTrigger && boot != kBootRangeInAlways && boot != kBootRangeInSelect) continue;
        if (!RideStateAllows(header, player.rideKind)) continue;
        // An area on another layer is skipped before its state is touched, so it keeps the state
        // it had.
        if (!header.IsCharacter() && header.Byte(event_header::kLayer) != self.layer) continue;
        int32_t& state = events.waits[i].rangeState;
        Rectf out;
        if (!CheckEventAppear(header) || IsRootEventActive(i) || !IsRangeEventHit(header, self.layer, box, &out)) {
            state = 1;
            continue;
        }
        const int id = header.Id();
        // Raised on each pass inside the range, whatever the state is.
        SetTriggerRangeInAlways(id);
        if (!moveEnded || boot == kBootRangeInSelect || state == 0) {
            // State 2 survives the pull just as long as the player cannot move; with free movement
            // it falls to 0 and the trigger is not raised.
            if (canMove) state = 0;
            if (confirm && boot == kBootRangeInSelect) {
                self.rangeEvent2 = static_cast<int16_t>(id);
                SetTriggerRangeInSelect(id);
            }
            continue;
        }
        // The ID is compared as well, since a pull toward another event may have replaced this
        // one.
        if (state == 2 && self.rangeEvent1 == id) {
            self.rangeEvent1 = -1;
            SetTriggerRangeInTrigger(id);
            state = 0;
            continue;
        }
        self.rangeEvent1 = static_cast<int16_t>(id);
        // Lets one event per pass start a pull; for the later ones the move counts as not ended.
        moveEnded = false;
        const fVector2 c = Centre(out);
        const float pull = header.IsCharacter() ? kCharaRangePull : 1.0f;
        const int options = header.Byte(event_header::kRangeOptions);
        // Option bit 0 pulls along x and bit 1 along y. With neither, the move has no length but
        // is still issued for one frame.
        const float deltaX = (options & 1) != 0 ? (c.x - self.posX) * pull : 0.0f;
        const float deltaY = (options & 2) != 0 ? (c.y - self.posY) * pull : 0.0f;
        // A speed of less than one frame per cell, or of more than 32, would leave a zero divisor.
        const int framesPerCell = std::max(1, static_cast<int>(CalcCharaAnimeSpeed(self.speed)));
        const int pixelsPerFrame = std::max(1, kCellPixels / framesPerCell);
        const float length = std::sqrt(deltaX * deltaX + deltaY * deltaY);
        // 38 pixels at 4 per frame give 9 frames. Each step is then 38 / 9, about 4.2 pixels, so
        // the move ends on its target although the frame count was rounded down.
        const int frames = std::max(1, static_cast<int>(length / static_cast<float>(pixelsPerFrame)));
        SetCharaMove(&self, deltaX / static_cast<float>(frames), deltaY / static_cast<float>(frames), 0.0f, frames, -1,
                     -1);
        state = 2;
    }
}

// ---- Common events -----------------------------------------------------------------------------------------------

void FieldClass2::CallCommonEvent(int id) {
    const int index = EventIDToIndex(id);
    if (index >= 0) StartEvent(index);
}

// Pushes the event and then moves it on at once through MoveEventSingle.
void FieldClass2::ExecuteCommonEvent(int id) {
    const int index = EventIDToIndex(id);
    if (index < 0) return;
    StartEvent(index);
    MoveEventSingle(index);
}

int FieldClass2::GetResultCommonEvent(int id) {
    if (EventIDToIndex(id) < 0) return 0;
    ExecuteCommonEvent(id);
    // Read after the event has been moved. Nothing here clears the variable first, so an event
    // that does not set it leaves the earlier value to be returned.
    return GetVariable(kVariableTemporary, fixed_slot::kTemporaryResult);
}

bool FieldClass2::CheckResultCommonEvent(int id) {
    // Exactly 1 counts as true; a missing event yields 0 and so false.
    return GetResultCommonEvent(id) == 1;
}

// Sets the general item flag and the one whose number is stored at entry n of the constants, then
// moves the first event on at once and pushes the second. The flags come first so that both events
// can test them. They are not cleared here.
void FieldClass2::CallItemEvent(int n) {
    const int base = constants.S16(field_constant::kCommonEventBase);
    SetFlag(kFlagSystem, constants.U8(field_constant::kItemEventFlag), true);
    SetFlag(kFlagSystem, constants.U8(static_cast<int64_t>(field_constant::kItemEventFlagFirst) + n), true);
    ExecuteCommonEvent(base + common_event::kItemUseNow);
    CallCommonEvent(base + common_event::kItemUse);
}

// ---- Predicates --------------------------------------------------------------------------------------------------

bool FieldClass2::IsTeleportEnabled() const {
    return mapValues.teleportAllowed != 0;
}

// Holding the map item is the whole condition; the map flags play no part here.
bool FieldClass2::IsMinimapEnabled() const {
    return CheckEventAppearItem(kMiniMapItem);
}

bool FieldClass2::IsPlayerMoveEnd() const {
    return CheckTrigger(kTriggerPlayerMoveEnd, 0);
}

bool FieldClass2::IsMenuChangeEnabled() const {
    return menu::MenuSystem::isInitialized();
}
