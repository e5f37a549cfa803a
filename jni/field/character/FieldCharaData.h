#pragma once

#include <cstddef>
#include <cstdint>

// One field character: the player, a person or object of an event, a vehicle. The field keeps 72 of them by value;
// slot 0 is the player. The suspend record stores the 72 records byte for byte, so this layout is a file format:
// every offset is pinned below, the record holds no pointer and no bool, and its integers are little-endian as the
// device keeps them.

inline constexpr int kFieldCharaSlots = 72;
inline constexpr int kFieldCharaCommands = 32;  // commands of one slot's list
inline constexpr int kPlayerSlot = 0;
inline constexpr int kPlayerEventId = 125;
inline constexpr int kCellPixels = 32;

// Speed indices: -1 walks at the game's default frames per cell; with bit 0x80 the low four bits pick an entry of the
// fixed speed table.
inline constexpr int kSpeedGameDefault = -1;
inline constexpr int kSpeedFixedTableBit = 0x80;
inline constexpr int kSpeedFixedTableMask = 15;

// Facings 0-3 and move directions 0-7; the diagonals face up or down.
enum Facing : int16_t { kFaceUp = 0, kFaceDown = 1, kFaceLeft = 2, kFaceRight = 3 };
enum MoveDir : int16_t {
    kMoveUp = 0,
    kMoveDown = 1,
    kMoveLeft = 2,
    kMoveRight = 3,
    kMoveUpLeft = 4,
    kMoveDownLeft = 5,
    kMoveUpRight = 6,
    kMoveDownRight = 7,
};

// The character flags (`FieldCharaData::flags`).
namespace chara_flag {
inline constexpr uint16_t kNewSlot = 0x0001;  // set for every new slot
inline constexpr uint16_t kAnimated = 0x0002;
inline constexpr uint16_t kKeepShownWhenHidden = 0x0004;
inline constexpr uint16_t kShadow = 0x0008;
inline constexpr uint16_t kKeepAnimePhase = 0x0010;
inline constexpr uint16_t kUnscaled = 0x0020;  // drawn without the inverse view scale
inline constexpr uint16_t kSolid = 0x0040;
inline constexpr uint16_t kEventOption1 = 0x0080;
inline constexpr uint16_t kFacingFixed = 0x0100;
inline constexpr uint16_t kAnimeFrozen = 0x0200;
inline constexpr uint16_t kVisible = 0x0400;
inline constexpr uint16_t kPresent = 0x0800;
inline constexpr uint16_t kScriptSettable = 0x1000;
inline constexpr uint16_t kSkipBlockedCommands = 0x2000;
inline constexpr uint16_t kAppeared = 0x4000;
inline constexpr uint16_t kImageChanged = 0x8000;

inline constexpr uint16_t kShown = kVisible | kPresent;                      // drawn
inline constexpr uint16_t kAppearedShown = kAppeared | kVisible | kPresent;  // set by an appearance
inline constexpr uint16_t kSlotDefaults = 0x0443;                            // a freshly initialised slot
inline constexpr uint16_t kPlayerSolid = 0x0C40;                             // the player collides only with all three
inline constexpr uint16_t kOtherSolid = 0x0840;                              // any other character with these two
}  // namespace chara_flag

// The character's state: which per-frame handler runs it.
enum CharaState : int16_t {
    kCharaStateNone = 0,
    kCharaStateWait = 1,
    kCharaStateAuto = 2,
    kCharaStateControl = 3,
    kCharaStateEvent = 4,
    kCharaStateHide = 5,
};

// The current timed action.
enum CharaAction : int16_t {
    kActionNone = 0,
    kActionWait = 1,
    kActionWalk = 2,
    kActionStop = 3,
    kActionJump = 4,
    kActionPose = 5,
    kActionSteppingStop = 6,
    kActionFlyUp = 7,
    kActionFlyDown = 8,
    kActionVanish = 9,
    kActionKeep = 10,  // in a command descriptor only: keep the current action
};

struct FieldCharaData {
    int16_t eventId;     // -1 free slot, 125 the player
    int16_t imageEntry;  // character image cache entry 0-71 (texture 91 + entry), -1 none
    int16_t layer;
    int16_t cellX;  // derived from posX
    int16_t cellY;  // derived from posY
    uint8_t unused10[2];
    float height;        // pixels above the floor, drawn upwards
    int16_t moveFacing;  // facing of moveDir
    int16_t animeId;     // animation set in the controller: top + offset
    int16_t jumpLevels;
    int16_t jumpArc;     // pixels; 0 for a flat jump
    int16_t sizeClass;   // index of the signed constants 81 + n
    int16_t animeSpeed;  // index of the constants 73 + n
    int16_t speed;       // -1 the game's default frames per cell; bit 0x80 the fixed table
    int16_t drawOffsetX;
    int16_t drawOffsetY;
    int16_t drawExtra;    // raise in pixels added to height when drawing
    int16_t autoPattern;  // 0-6
    int16_t frequency;    // index of the constants 65 + n
    int16_t actionFrame;  // frames elapsed in the action; wraps as a 16-bit value
    uint16_t flags;       // chara_flag
    int16_t eventIndex;   // owning event's table index, -1 none
    int16_t slot;         // own slot 0-71
    float posX;
    float posY;
    int16_t moveDir;
    int16_t lookDir;
    int16_t lastLookDir;
    int16_t savedLookDir;  // -1 none
    int16_t savedMoveDir;  // -1 none
    int16_t actionFrames;
    int16_t alpha;         // transparency level, constants 86-88
    int16_t commandEvent;  // ID of the event whose list the character runs, -1 none
    int16_t moveEvent;     // ID of the event that started a script move, -1 none
    int16_t eighthSteps;   // wraps as a 16-bit value
    int16_t state;         // CharaState
    int16_t action;        // CharaAction
    int16_t lastAction;
    int16_t pose;
    int16_t commandIndex;
    int16_t commandCount;
    int16_t jumpCellsX;
    int16_t jumpCellsY;
    int16_t jumpTurns;  // quarter turns, negative counter-clockwise
    // The action's start cell: x in bits 0-7, y in bits 8-15. Read it with PackedCell(), which is unsigned: a signed
    // read smears rows 128-255 into the level bits.
    int16_t packedCell;
    int16_t animeType;  // row of the anime-type table
    int16_t animeTop;
    int16_t defaultSpeed;
    int16_t defaultFrequency;
    int16_t animeData;  // entry of "field_anm.dat"
    int16_t standType;
    int16_t hideTop;  // animation of the vanish action
    int16_t keptSpeed;
    float moveStart[3];  // x, y, height at the start of a free move
    float moveStep[3];   // x, y, height per frame of a free move
    uint8_t inputMove;   // 1 while the walk comes from player input
    uint8_t unused137[5];
    int16_t rangeEvent1;    // -1 none
    int16_t rangeEvent2;    // -1 none
    int16_t blockBox;       // 1: blocks as a box
    uint8_t rangeLimited;   // 1: moves only inside its event's rectangle
    uint8_t restoreFacing;  // 1: savedLookDir and savedMoveDir are to be restored
    uint8_t unused150[2];

    uint16_t PackedCell() const { return static_cast<uint16_t>(packedCell); }
    bool Has(uint16_t bits) const { return (flags & bits) == bits; }
};

// The suspend record's layout.
static_assert(sizeof(FieldCharaData) == 152);
static_assert(alignof(FieldCharaData) == 4);
static_assert(offsetof(FieldCharaData, eventId) == 0);
static_assert(offsetof(FieldCharaData, imageEntry) == 2);
static_assert(offsetof(FieldCharaData, layer) == 4);
static_assert(offsetof(FieldCharaData, cellX) == 6);
static_assert(offsetof(FieldCharaData, cellY) == 8);
static_assert(offsetof(FieldCharaData, height) == 12);
static_assert(offsetof(FieldCharaData, moveFacing) == 16);
static_assert(offsetof(FieldCharaData, animeId) == 18);
static_assert(offsetof(FieldCharaData, jumpLevels) == 20);
static_assert(offsetof(FieldCharaData, jumpArc) == 22);
static_assert(offsetof(FieldCharaData, sizeClass) == 24);
static_assert(offsetof(FieldCharaData, animeSpeed) == 26);
static_assert(offsetof(FieldCharaData, speed) == 28);
static_assert(offsetof(FieldCharaData, drawOffsetX) == 30);
static_assert(offsetof(FieldCharaData, drawOffsetY) == 32);
static_assert(offsetof(FieldCharaData, drawExtra) == 34);
static_assert(offsetof(FieldCharaData, autoPattern) == 36);
static_assert(offsetof(FieldCharaData, frequency) == 38);
static_assert(offsetof(FieldCharaData, actionFrame) == 40);
static_assert(offsetof(FieldCharaData, flags) == 42);
static_assert(offsetof(FieldCharaData, eventIndex) == 44);
static_assert(offsetof(FieldCharaData, slot) == 46);
static_assert(offsetof(FieldCharaData, posX) == 48);
static_assert(offsetof(FieldCharaData, posY) == 52);
static_assert(offsetof(FieldCharaData, moveDir) == 56);
static_assert(offsetof(FieldCharaData, lookDir) == 58);
static_assert(offsetof(FieldCharaData, lastLookDir) == 60);
static_assert(offsetof(FieldCharaData, savedLookDir) == 62);
static_assert(offsetof(FieldCharaData, savedMoveDir) == 64);
static_assert(offsetof(FieldCharaData, actionFrames) == 66);
static_assert(offsetof(FieldCharaData, alpha) == 68);
static_assert(offsetof(FieldCharaData, commandEvent) == 70);
static_assert(offsetof(FieldCharaData, moveEvent) == 72);
static_assert(offsetof(FieldCharaData, eighthSteps) == 74);
static_assert(offsetof(FieldCharaData, state) == 76);
static_assert(offsetof(FieldCharaData, action) == 78);
static_assert(offsetof(FieldCharaData, lastAction) == 80);
static_assert(offsetof(FieldCharaData, pose) == 82);
static_assert(offsetof(FieldCharaData, commandIndex) == 84);
static_assert(offsetof(FieldCharaData, commandCount) == 86);
static_assert(offsetof(FieldCharaData, jumpCellsX) == 88);
static_assert(offsetof(FieldCharaData, jumpCellsY) == 90);
static_assert(offsetof(FieldCharaData, jumpTurns) == 92);
static_assert(offsetof(FieldCharaData, packedCell) == 94);
static_assert(offsetof(FieldCharaData, animeType) == 96);
static_assert(offsetof(FieldCharaData, animeTop) == 98);
static_assert(offsetof(FieldCharaData, defaultSpeed) == 100);
static_assert(offsetof(FieldCharaData, defaultFrequency) == 102);
static_assert(offsetof(FieldCharaData, animeData) == 104);
static_assert(offsetof(FieldCharaData, standType) == 106);
static_assert(offsetof(FieldCharaData, hideTop) == 108);
static_assert(offsetof(FieldCharaData, keptSpeed) == 110);
static_assert(offsetof(FieldCharaData, moveStart) == 112);
static_assert(offsetof(FieldCharaData, moveStep) == 124);
static_assert(offsetof(FieldCharaData, inputMove) == 136);
static_assert(offsetof(FieldCharaData, rangeEvent1) == 142);
static_assert(offsetof(FieldCharaData, rangeEvent2) == 144);
static_assert(offsetof(FieldCharaData, blockBox) == 146);
static_assert(offsetof(FieldCharaData, rangeLimited) == 148);
static_assert(offsetof(FieldCharaData, restoreFacing) == 149);

// A slot's command list: 32 signed 32-bit commands, stored raw in the suspend record as well.
struct FieldCharaCommands {
    int32_t commands[kFieldCharaCommands];
};
static_assert(sizeof(FieldCharaCommands) == 128);
