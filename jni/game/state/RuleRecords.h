#pragma once

#include <algorithm>
#include <cstdint>

#include "game/GameClass.h"

// Range-checked reach into the master tables for the party rules (state/ and the facades). The getters of
// MasterData.cpp check little; the rules are handed numbers from the game record and from scripts, so every lookup
// here answers null for a number the table does not hold.
namespace rules {

inline const ITEM_DATA* Item(const GameClass& game, int n) {
    return n >= 0 && n < kItemCount ? &game.master.items[n] : nullptr;
}
// An item that exists: in the table and not of kind ItemKind::None.
inline const ITEM_DATA* HeldItem(const GameClass& game, int n) {
    const ITEM_DATA* item = Item(game, n);
    return n > 0 && item != nullptr && item->Exists() ? item : nullptr;
}
inline const MGC_DATA* Magic(const GameClass& game, int n) {
    return n >= 0 && n < game.master.magicCount && game.master.magic != nullptr ? &game.master.magic[n] : nullptr;
}
inline int JobCount(const GameClass& game) {
    return game.master.jobs != nullptr ? std::min(game.master.jobCount, kJobCount) : 0;
}
inline const JOB_DATA* Job(const GameClass& game, int n) {
    return n >= 0 && n < JobCount(game) ? &game.master.jobs[n] : nullptr;
}
inline const PASSIVEABILITY_DATA* Passive(const GameClass& game, int n) {
    return n >= 0 && n < game.master.passiveCount && n < kAbilityBits && game.master.passives != nullptr
               ? &game.master.passives[n]
               : nullptr;
}
inline int PassiveCount(const GameClass& game) {
    return game.master.passives != nullptr ? std::min(game.master.passiveCount, kAbilityBits) : 0;
}
inline const COMMANDABILITY_DATA* Command(const GameClass& game, int n) {
    return n >= 0 && n < game.master.commandCount && game.master.commands != nullptr ? &game.master.commands[n]
                                                                                     : nullptr;
}
inline const DAMAGE_PROGRAM_DATA* DamageProgram(const GameClass& game, int n) {
    return n >= 0 && n < game.master.damageProgramCount && game.master.damagePrograms != nullptr
               ? &game.master.damagePrograms[n]
               : nullptr;
}

// The job levels that carry a step: at most the seven of the record, however high the mastery level claims to be.
inline int JobLevelSteps(const JOB_DATA& job) {
    return std::clamp(job.masteryLevel, 0, kJobLevelSteps);
}
inline bool HasMastered(const MEMBER_STATUS& member, int jobNumber, const JOB_DATA& job) {
    return member.jobLevels[jobNumber] >= job.masteryLevel;
}

// Big-endian fields of the raw tables.
inline int32_t BigInt16(const uint8_t* bytes) {
    return static_cast<int16_t>(bytes[0] << 8 | bytes[1]);
}
inline int32_t BigInt32(const uint8_t* bytes) {
    return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3]);
}

// A row of the level table: 8 bytes from byte 2 per level index 0 .. 99.
inline int LevelValue(const GameClass& game, int level, LevelParam what) {
    if (game.master.levelTable == nullptr || level < 0 || level >= kLevelRows) return 0;
    const uint8_t* row = game.master.levelTable + 2 + level * 8;
    switch (what) {
        case LevelParam::HitPointBase: return BigInt16(row + 4);
        case LevelParam::MagicPointBase: return BigInt16(row + 6);
        case LevelParam::Experience: return BigInt32(row);
    }
    return 0;
}

inline int Clamp64(int64_t value, int64_t low, int64_t high) {
    return static_cast<int>(std::clamp(value, low, high));
}

}  // namespace rules
