#pragma once

#include <cstdint>

#include "game/save/SaveFile.h"
#include "game/state/MemberStatus.h"

// The game record: the whole state of one game, 5040 little-endian bytes at the start of a slot area or of the
// suspend record. GameRecord.cpp writes it field by field from the game state (GameClass::SetGameData) and reads it
// back (GameClass::GetGameData); the field's part at kFieldPart is written by the field, big-endian. Bytes without a
// name are 0.
inline constexpr int kGameRecordSize = 5040;
inline constexpr int kGameRecordVersion = 1;  // 0 is an empty slot; every other version is refused

namespace game_record {
inline constexpr int kSize = 0;  // 5040
inline constexpr int kVersion = 4;
inline constexpr int kPlaySeconds = 8;
inline constexpr int kScenario = 12;           // 1 byte
inline constexpr int kHighestScenario = 13;    // 1 byte
inline constexpr int kStateWord = 14;          // 16 bits
inline constexpr int kSavedScenarioMask = 16;  // 16 bits
inline constexpr int kFieldFlagWord = 18;      // 16 bits
inline constexpr int kBattleMode = 20;
inline constexpr int kBattleSpeed = 21;
inline constexpr int kBattleMessageSpeed = 22;
inline constexpr int kCursorMemory = 23;
inline constexpr int kMiniMap = 24;
inline constexpr int kFieldMusic = 25;   // a field byte: the field's music in effect
inline constexpr int kBattleMusic = 26;  // a field byte
inline constexpr int kLearnedJobs = 27;  // 32 bits, unaligned
inline constexpr int kMoney = 32;
inline constexpr int kBagCounts = 36;           // 300 bytes
inline constexpr int kBagOrder = 336;           // 300 x 16 bits
inline constexpr int kParty = 936;              // 4 x signed 32 bits
inline constexpr int kLearnedMagic = 952;       // 64 bytes
inline constexpr int kLearnedAbilities = 1016;  // 32 bytes
inline constexpr int kMembers = 1048;           // 6 x kMemberRecordSize, by member id
inline constexpr int kMapNumber = 2608;         // 16 bits
inline constexpr int kEarlierMapName = 2610;    // the map name starts here when this byte is not 0
inline constexpr int kMapName = 2611;           // up to 128 bytes and a terminator
inline constexpr int kMapNameBytes = 129;
inline constexpr int kScenarioCopy = 2740;  // written, not read back
inline constexpr int kCurrentMap = 2744;
inline constexpr int kPosition = 2748;     // three bytes, each from a 16-bit field value, read unsigned
inline constexpr int kFieldFloats = 2752;  // two 32-bit floats of field state
inline constexpr int kFieldByte = 2760;    // from a 16-bit field value
inline constexpr int kVehicles = 2764;     // 7 x kVehicleEntrySize
inline constexpr int kVehicleCount = 7;
inline constexpr int kVehicleEntrySize = 24;
inline constexpr int kFieldPart = 2956;  // written by FieldClass2::SaveData
inline constexpr int kFieldPartSize = 2040;
inline constexpr int kObliqueMovement = 4996;
inline constexpr int kMonstersDefeated = 5000;
inline constexpr int kDungeonMap = 5004;     // 16 bits, read back unsigned
inline constexpr int kDungeonFourth = 5006;  // the dungeon bytes lie in the order 4, 2, 3
inline constexpr int kDungeonSecond = 5007;
inline constexpr int kDungeonThird = 5008;
inline constexpr int kFieldStateByte = 5009;
inline constexpr int kFieldNumber = 5012;    // a float of field state, stored as a whole number
inline constexpr int kOptionVersion = 5016;  // 2
inline constexpr int kMusicVolume = 5017;
inline constexpr int kEffectVolume = 5018;
inline constexpr int kReEquip = 5019;
inline constexpr int kScreenFix = 5020;
inline constexpr int kPadType = 5021;  // read only when the option version is 2 or more
inline constexpr int kSaveCount = 5024;
inline constexpr int kBattlesWon = 5028;
inline constexpr int kEscapes = 5032;
inline constexpr int kChecksum = 5036;  // signed-byte sum of bytes 0 .. 5035
inline constexpr int kOptionBlockVersion = 2;
static_assert(kMembers + kMemberCount * 260 == kMapNumber);
static_assert(kVehicles + kVehicleCount * kVehicleEntrySize <= kFieldPart);
static_assert(kFieldPart + kFieldPartSize <= kObliqueMovement);
static_assert(kChecksum + 4 == kGameRecordSize);
}  // namespace game_record

// The member record inside a game record, one per member id (GameRecord.cpp, SetMemberData / ReadMemberData). A
// record whose first byte is not 0 has the earlier layout: the name length is byte 0 and the name follows from 1.
inline constexpr int kMemberRecordSize = 260;
namespace member_record {
inline constexpr int kLayoutMark = 0;  // 0
inline constexpr int kNameLength = 1;  // at most 46
inline constexpr int kName = 2;
inline constexpr int kJob = 48;
inline constexpr int kRow = 49;
inline constexpr int kExperience = 52;
inline constexpr int kHp = 56;  // 16 bits
inline constexpr int kMp = 58;  // 16 bits
inline constexpr int kStatus = 60;
inline constexpr int kJobLevels = 64;          // 27 bytes
inline constexpr int kJobPoints = 92;          // 27 x 16 bits
inline constexpr int kEquipment = 146;         // 5 x 16 bits
inline constexpr int kAbilitySlots = 157;      // 4 bytes
inline constexpr int kLearnedMagic = 161;      // 64 bytes
inline constexpr int kLearnedAbilities = 225;  // 32 bytes
inline constexpr int kCaughtMonster = 258;     // signed 16 bits, -1 none
static_assert(kCaughtMonster + 2 == kMemberRecordSize);
}  // namespace member_record

// The bytes of one game record. Only the accessors of SaveFile.h touch them.
class SaveSlotDataClass {
public:
    uint8_t bytes[kGameRecordSize];
};
static_assert(sizeof(SaveSlotDataClass) == kGameRecordSize);

using SaveMemberData = uint8_t[kMemberRecordSize];
