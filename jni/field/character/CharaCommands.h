#pragma once

#include <cstdint>

#include "field/character/FieldCharaData.h"

// The command words of a character's list and how each decodes into an action and parameter changes. A command is
// looked up in the table of 68 (command, descriptor) pairs (CharaCommands.cpp); one that is not there decodes as
// descriptor 0.

// Command numbers that the field itself issues or tests; the others come from scripts' lists.
namespace chara_command {
inline constexpr int kWalkFirst = 0;  // 0-7: one cell in move direction 0-7
inline constexpr int kWalkTowardsPlayer = 8;
inline constexpr int kWalkAwayFromPlayer = 9;
inline constexpr int kWalkOn = 10;
inline constexpr int kStop = 11;
inline constexpr int kFlyUp = 12;
inline constexpr int kFlyDown = 13;
inline constexpr int kFaceFirst = 16;  // 16-19: face up, down, left, right
inline constexpr int kTurnFirst = 20;  // 20-25: quarter turns, doubled and quadrupled inside a jump
inline constexpr int kTurnLast = 25;
inline constexpr int kJumpArc = 48;
inline constexpr int kJumpPathEnd = 49;
inline constexpr int kJumpFlat = 50;
inline constexpr int kJumpFlatPathEnd = 51;
inline constexpr int kPoseFirst = 64;  // 64-68
inline constexpr int kSteppingStop = 69;
inline constexpr int kFlagFirst = 128;  // 128-141: set, clear a flag
inline constexpr int kFlagLast = 141;
inline constexpr int kStand = 144;  // stand, keeping the direction
inline constexpr int kVanish = 145;
inline constexpr int kLargest = 145;  // command bytes are unsigned: 128-145 are valid
}  // namespace chara_command

// The animation top used by the conveyor carry move.
inline constexpr int kConveyorAnimeTop = 63;

// The running turn count of a jump path starts here; a landing's count minus this is the jump's quarter turns.
inline constexpr int kJumpTurnsAtStart = 8;

// The animation kind of an action (CharaActionToAnimeAction). Stand takes the group top of `standType`; walk,
// stepping and pose take the anime type's top of their kind; vanish shows `hideTop`. Pose is offset by `pose`, vanish
// not at all, the others by facing.
enum CharaAnimeKind : int {
    kAnimeKindNone = 0,
    kAnimeKindStand = 1,
    kAnimeKindWalk = 2,
    kAnimeKindStepping = 3,
    kAnimeKindPose = 4,
    kAnimeKindVanish = 5,
};
// A row of the anime-type table holds the tops of kinds 0-4.
inline constexpr int kAnimeTypeTops = 5;

// Descriptor fields (bits of the looked-up word; read it unsigned).
namespace chara_descriptor {
inline constexpr uint32_t ActionOf(uint32_t d) {
    return d & 0xF;
}
inline constexpr uint32_t DirectionOf(uint32_t d) {
    return (d >> 4) & 0xFF;
}
inline constexpr uint32_t PoseOf(uint32_t d) {
    return (d >> 12) & 0xF;
}
inline constexpr uint32_t FrequencyChangeOf(uint32_t d) {
    return (d >> 16) & 0xF;
}
inline constexpr uint32_t SpeedChangeOf(uint32_t d) {
    return (d >> 20) & 0xF;
}
inline constexpr uint32_t AlphaChangeOf(uint32_t d) {
    return (d >> 24) & 0xF;
}
inline constexpr uint32_t FlagChangeOf(uint32_t d) {
    return (d >> 28) & 0xF;
}
}  // namespace chara_descriptor

// Direction codes of a descriptor (bits 4-11).
enum class CommandDirection : uint32_t {
    // 0-7: that move direction
    TurnCounterClockwise = 8,
    TurnClockwise = 9,
    Reverse = 10,
    Reverse2 = 11,
    Facing = 12,
    Facing2 = 13,
    RandomQuarterTurn = 14,
    RandomOther = 15,
    TowardsPlayer = 16,
    AwayFromPlayer = 17,
    Unchanged = 18,
};

// Codes of the frequency and speed changes (bits 16-19, 20-23).
enum class CommandStepChange : uint32_t { Higher = 0, Lower = 1, Highest = 2, Lowest = 3, Default = 4, Unchanged = 5 };
// Codes of the transparency change (bits 24-27).
enum class CommandAlphaChange : uint32_t { Higher = 0, Lower = 1, Highest = 2, Lowest = 3, Unchanged = 4 };
inline constexpr uint32_t kCommandPoseUnchanged = 5;
inline constexpr uint32_t kCommandFlagUnchanged = 14;
// The flag picked by bits 29-31 of a flag change; bit 28 clears it instead of setting it.
inline constexpr uint32_t kCommandFlagTargets[8] = {0x0100, 0x0040, 0x0002, 0x0200, 0x0400, 0x0008, 0x0010, 0x2FE01FF};

// The facing of move directions 0-7.
inline constexpr int kMoveDirToFacing[8] = {0, 1, 2, 3, 0, 1, 0, 1};
// Facing turned a quarter counter-clockwise, clockwise, and reversed.
inline constexpr int kFacingCounterClockwise[4] = {kFaceLeft, kFaceRight, kFaceDown, kFaceUp};
inline constexpr int kFacingClockwise[4] = {kFaceRight, kFaceLeft, kFaceUp, kFaceDown};
inline constexpr int kFacingReverse[4] = {kFaceDown, kFaceUp, kFaceRight, kFaceLeft};

// Auto-move patterns (`FieldCharaData::autoPattern`).
enum AutoPattern : int16_t {
    kAutoStand = 0,
    kAutoStepInPlace = 1,
    kAutoWanderInRect = 2,  // also confines the character to its event's rectangle
    kAutoWander = 3,
    kAutoTurnLeftWhenBlocked = 4,
    kAutoTurnRightWhenBlocked = 5,
    kAutoBackAndForth = 6,
};
