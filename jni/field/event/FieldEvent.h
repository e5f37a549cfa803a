#pragma once

#include <cstdint>

#include "field/event/Triggers.h"
#include "qelFramework/io/ByteView.h"

// Events of the current map and the common events: the 70-byte header, the table, the call stacks and the per-line
// registry of the interpreter (EventTable.cpp, Interpreter.cpp).

inline constexpr int kEventHeaderBytes = 70;
inline constexpr int kEventHeaderBuffer = 71;  // each header is copied into a zeroed buffer of this size
inline constexpr int kEventStackFrames = 10;
inline constexpr int kAppearBlocks = 6;
inline constexpr int kMaxMapEvents = 255;
inline constexpr int kScriptLineMax = 255;
// A script that never waits gives the frame back after this many lines of one event in one update.
inline constexpr int kLinesPerEventUpdate = 100000;

// Byte offsets of `FieldEventHeader`; multi-byte values are big-endian.
namespace event_header {
inline constexpr int kId = 0;  // s16
inline constexpr int kCellX = 2;
inline constexpr int kCellY = 3;
inline constexpr int kWidth = 4;
inline constexpr int kHeight = 5;
inline constexpr int kOffsetX = 6;  // s8
inline constexpr int kOffsetY = 7;  // s8
inline constexpr int kOptions = 8;
inline constexpr int kKind = 9;  // s8: 0 a character event
inline constexpr int kBootCondition = 10;
inline constexpr int kAppearFirst = 11;  // six blocks of 1 enable byte and 4, 4, 8, 2, 2, 5 bytes
inline constexpr int kAnimeData = 42;
inline constexpr int kStandType = 43;
inline constexpr int kVanishAnime = 44;
inline constexpr int kImage = 45;  // s16
inline constexpr int kPalette = 47;
inline constexpr int kLayer = 48;
inline constexpr int kMiniMapMark = 49;
inline constexpr int kNameId = 50;       // s16 read by the map screen only: the place's map-name text
inline constexpr int kSortKey = 52;      // s16 read by the map screen only; its low byte is kVehicleKind
inline constexpr int kVehicleKind = 53;  // s8
inline constexpr int kRideStateMask = 54;
inline constexpr int kRangeOptions = 55;
inline constexpr int kSizeClass = 56;
inline constexpr int kAnimeSpeed = 57;
inline constexpr int kAutoPattern = 58;
inline constexpr int kMoveDir = 59;
inline constexpr int kCharaFlags = 60;
inline constexpr int kSpeed = 61;
inline constexpr int kColumnOffset = 62;
inline constexpr int kRowOffset = 63;
inline constexpr int kFrequency = 64;
inline constexpr int kAnimeType = 65;
inline constexpr int kRangeLimit = 66;  // s8
inline constexpr int kBlockBox = 67;
}  // namespace event_header

// Option bits of header byte 8.
namespace event_option {
inline constexpr uint8_t kSolid = 0x1;
inline constexpr uint8_t kOption1 = 0x2;
inline constexpr uint8_t kBlockWhenVisible = 0x8;
}  // namespace event_option

// A view of one header; every read is checked against its 70 bytes.
class FieldEventHeader {
public:
    FieldEventHeader() = default;
    explicit FieldEventHeader(const uint8_t* bytes) : bytes_(bytes, bytes != nullptr ? kEventHeaderBytes : 0) {}

    bool IsNull() const { return bytes_.empty(); }
    const uint8_t* data() const { return bytes_.data(); }
    int Id() const { return bytes_.S16Be(event_header::kId); }
    int Byte(int offset) const { return bytes_.U8(offset); }
    int SignedByte(int offset) const { return bytes_.S8(offset); }
    int Word(int offset) const { return bytes_.S16Be(offset); }
    int Long(int offset) const { return bytes_.S32Be(offset); }
    bool IsCharacter() const { return bytes_.S8(event_header::kKind) == 0; }

private:
    ByteView bytes_;
};

enum BootCondition : int32_t {
    kBootNone = -1,  // a vehicle of kind 0, or no header: never starts, never selected
    kBootCallOnly = 0,
    kBootSelect = 1,
    kBootActiveHit = 2,
    kBootPassiveHit = 3,
    kBootAuto = 4,
    kBootParallel = 5,
    kBootRangeInTrigger = 6,
    kBootRangeInAlways = 7,
    kBootRangeInSelect = 8,
    kBootVehicle = 9,  // the effective condition comes from the vehicle kind
};

// Timer test kinds of appear block 5.
enum TimerTest : int32_t {
    kTimerWithin = 0,
    kTimerOutside = 1,
    kTimerAfter = 2,
    kTimerBefore = 3,
    kTimerFrom = 4,
    kTimerUntilEnd = 5,
};

// One script line, kept with its length for the bounds of every operand read.
struct EventLine {
    const uint8_t* bytes;  // byte 0 the command code
    int32_t length;        // 0 .. 255
};

// One event of the table. The map's headers and lines are in memory list 4; the common events' are shared by every
// map's table and owned by the common-event store, never in list 4.
struct EventRecord {
    const uint8_t* header;  // 71-byte zeroed buffer holding the 70 header bytes
    const EventLine* lines;
    int32_t lineCount;
};

enum class FrameState : int32_t { New = 0, Run = 1, WaitRequested = 2, Waiting = 3, CallMade = 4, Ended = 5 };
enum class SyncKind : int32_t { Synchronous = 0, Asynchronous = 1 };

// One frame of a call stack. A popped frame stays in its slot with its fields, so that it can be pushed back and
// so that the running frame can be read while it is off the stack.
struct EventInfo {
    int32_t active;      // 1 on a stack, 0 popped
    int32_t root;        // table index of the stack's event
    int32_t scope;       // 0 map event, 1 common event
    int32_t state;       // FrameState
    int32_t sync;        // SyncKind
    int32_t eventIndex;  // the event whose lines the frame runs
    int32_t line;        // the next line
};

struct EventStack {
    EventInfo frames[kEventStackFrames];
    int32_t depth;  // 0-10
};

// What a line asks the interpreter to do next.
enum class JumpKind : int32_t { Else = 0, Jump = 1, Stay = 2, Next = 3, End = 4 };

// Filled afresh for every line (InitRegistry).
struct Registry {
    int32_t eventIndex;  // -1 when no line runs
    int32_t root;
    int32_t eventId;
    int32_t line;
    int32_t jumpKind;  // JumpKind
    int32_t jumpLine;
    int32_t elseLine;
    int32_t callRequested;
    int32_t callIndex;
    int32_t callLine;
    int32_t spare;
    int32_t waitRequested;
    int32_t waitType;  // WaitType
    int32_t waitParam;
    int32_t modeChangeRequested;
    int32_t modeChange;  // FieldMode
    int32_t compulsory;  // 1: applies to an asynchronous frame as well
};

// Operand scratch of the commands.
struct ScriptWorkParams {
    int32_t values[10];
};

// The map's events followed by the common events, and their per-event run state. Arrays are in memory list 4,
// sized n + c at each map load; every pointer and count is nulled when the list is released.
struct EventTable {
    EventRecord* events;
    int32_t mapCount;     // n
    int32_t commonCount;  // c
    EventStack* stacks;
    WaitRecord* waits;
    int32_t observeMask;  // bit i: some event enables appear block i
    Registry registry;
    ScriptWorkParams workParams;
};

// The common events, loaded once at boot and kept for the whole field (memory list 1).
struct CommonEventStore {
    EventRecord* events;
    uint8_t* pool;  // headers and lines
    int32_t count;
};
