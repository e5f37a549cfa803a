#pragma once

#include <cstdint>

// The story state of the event scripts: bit flags and signed 32-bit variables by kind, the packed map position and
// the script key bits (FlagsVariables.cpp). Kinds 0-4 live in the field; flag kind 5 is the game object's word and
// variable kind 5 the special variables, views of single values elsewhere.

enum FlagKind : int32_t {
    kFlagSystem = 0,
    kFlagLocal = 1,
    kFlagMapLocal = 2,
    kFlagTreasure = 3,
    kFlagGlobal = 4,
    kFlagGame = 5,  // the game object's word; the word index is ignored
};
inline constexpr int kFlagKinds = 6;

enum VariableKind : int32_t {
    kVariableSystem = 0,
    kVariableLocal = 1,
    kVariableTemporary = 2,  // also the indirection registers of script operands
    kVariableMapLocal = 3,
    kVariableGlobal = 4,
    kVariableSpecial = 5,
};
inline constexpr int kVariableKinds = 6;

inline constexpr int kFieldSaveBlockBytes = 1317;

enum SpecialVariable : int32_t {
    kSpecialScenario = 0,
    kSpecialHighestScenario = 1,  // read only
    kSpecialNone = 2,             // reads 0
    kSpecialNextScenario = 3,     // FieldClass2::scenario, which every map load moves the story to
    kSpecialLanguage = 4,         // read only
    kSpecialPlayerLock = 5,       // frames; counts down every main-process frame, past zero
    kSpecialSaveRestriction = 6,  // stored as 0 or 1
};

// Fixed slots that the field itself reads or writes.
namespace fixed_slot {
inline constexpr int kSystemFlagVehicleBoard = 15;
inline constexpr int kSystemFlagVehicleOption = 16;
inline constexpr int kSystemFlagBoardButton = 38;
inline constexpr int kSystemFlagLeaveButton = 39;
inline constexpr int kSystemFlagLand = 40;
inline constexpr int kSystemVariableRideX = 47;
inline constexpr int kSystemVariableRideY = 48;
inline constexpr int kSystemVariableVehicleEvent = 49;
inline constexpr int kSystemVariableVehicle5Event = 96;
inline constexpr int kSystemVariableVehicle6Event = 97;
inline constexpr int kSystemVariableVehicleMap = 98;
inline constexpr int kSystemVariableVehicleMap2 = 99;
inline constexpr int kLocalFlagCanBoard = 1;
inline constexpr int kLocalFlagCanLeave = 2;
inline constexpr int kLocalFlagRideButtons = 3;
inline constexpr int kLocalFlagStatusMarker = 234;
inline constexpr int kLocalFlagMiniMapSkip = 601;
inline constexpr int kLocalVariableVehicleEvent = 1;
inline constexpr int kLocalVariableVehicle5State = 3;
inline constexpr int kLocalVariableVehicle6State = 4;
inline constexpr int kTemporaryResult = 0;
inline constexpr int kTemporaryMessage = 30;
}  // namespace fixed_slot

// Common events counted from the common-event base (field constant word 12).
namespace common_event {
inline constexpr int kItemUse = 9;      // called after an item event
inline constexpr int kItemUseNow = 10;  // run at once for an item event
inline constexpr int kMaySave = 15;
inline constexpr int kStepDamage = 19;
inline constexpr int kVehicle = 21;
}  // namespace common_event

struct FlagsVariables {
    uint32_t flags[5][32];      // kinds 0-4; only the first s_FlagSizes words of each are used
    int32_t variables[5][128];  // kinds 0-4; only the first s_VariableSizes values of each are used
    int32_t playerLock;         // special variable 5
    uint8_t saveRestriction;    // special variable 6
};

// A packed map position: cell x bits 0-7, cell y 8-15, cell z 16-19, layer 20-23, turn count 24-27. Building does
// not mask, so a negative or wide value smears into the fields above it; reading takes each field unsigned.
using CompressedPosition = int32_t;

// Script key bits: bit i is set while key word FieldClass2::s_ObservedKeyStates[i] is held.
inline constexpr int kScriptKeys = 8;
inline constexpr int kScriptKeyConfirm = 1 << 4;
