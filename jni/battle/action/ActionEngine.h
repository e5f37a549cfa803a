#pragma once

#include <cstdint>

#include "battle/actor/BTLACT.h"
struct BTLACT;

namespace btl {

// The action engine: per-actor stacks of small state machines run one step per update (action/ActionEngine.cpp),
// the run-order serial shared with battle scripts, and the ids of every action.

enum class ActionId : int32_t {
    ReturnToIdle = 0,
    Attack = 1,
    Magic = 2,
    Defend = 3,
    RowChange = 4,
    TerrainMagic = 5,
    LeaveRight = 6,
    ComeBack = 7,
    Catch = 8,
    Release = 9,
    Meiyaku = 10,
    Dance = 11,
    Control = 12,
    Steal = 13,
    StealAttack = 14,
    SummonCall = 15,
    Throw = 16,
    Sentence = 17,
    Prediction = 18,
    Hissatu = 19,
    Mimicry = 20,
    Mineuti = 21,
    CommandStart = 100,
    MagicUse = 101,
    MagicEffect = 102,
    Protection = 103,
    ScanFull = 104,
    ScanShort = 105,
    Message = 106,
    WalkBack = 107,
    MagicUseExtra = 108,  // a weapon's extra magic: no reflection step of its own
    CommandEnd = 109,
    EnemyStart = 110,
    EnemyTransform = 113,
    EnemyReturn = 114,
    DeathByRecord = 115,
    EnemyDead = 116,
    BossDead = 117,
    Remove = 118,
    SliceDead = 119,
    Swap = 121,
    ShrinkDead = 122,
    ShrinkFade = 123,
    Duck = 124,
    SandWorm = 125,
    Stalker = 126,
    AllDead = 127,
    TransformFlicker = 128,
    BarrierChange = 129,
    EnemyDeadSlow = 130,
    EnemyDeadKeep = 131,  // dissolves without being removed
    BossDead2 = 132,
    ChangeHider = 133,
    SetEnableChara = 134,
    SelfExplosion = 136,
    ChainExplosion = 137,
    SummonRelease = 200,
    SummonMeiyaku = 201,
    StealExec = 202,
    FlashMessage = 203,
    RestartBattle = 204,
    DeadRoulette = 205,
};

// Actor animation ids of the battle sprite sets.
namespace ActorAnim {
inline constexpr int Strike = 0;
inline constexpr int Guard = 1;
inline constexpr int Weak = 3;
inline constexpr int Item = 8;
inline constexpr int Fallen = 9;
inline constexpr int AwayIdle = 10;
inline constexpr int Run = 13;
inline constexpr int Victory = 14;
inline constexpr int Cast = 15;
inline constexpr int RunFormA = 19;
}  // namespace ActorAnim

// Common step numbers of actions.
inline constexpr int kStepClose = 100;  // close the top message and pop

// The 13 slots of running actions and the serial that orders them.
struct ActionSetState {
    int32_t actionSet[kActorCount];  // actor slot, -1 free
    int32_t actionSetCount;
    int32_t actionSerial;  // -1 when nothing runs
    int32_t waitedActorCount;
    uint8_t rerunSlot;
    BTLACT* currentActor;
    uint8_t setAllIdlePending;
};

// A party actor's last command, for the mimic command.
struct MimicRecord {
    uint8_t set;
    int32_t command, ability, repeatIndex, repeatCount;
    int32_t ids[kCommandSlots], secondIds[kCommandSlots], values[kCommandSlots];
    int32_t targetKinds[kCommandSlots], targetBits[kCommandSlots];
    int32_t currentValue;
    UseKind useKind;
    int32_t hand;  // the hand of a held item's use
};

// A weapon's reaction type fires a command ability (and a magic, -1 none).
struct WeaponSpecial {
    int32_t reactionType, ability, magic;
};
inline constexpr WeaponSpecial weaponSpecialTable[7] = {{23, 45, 54}, {24, 11, -1},  {25, 41, -1}, {26, 22, -1},
                                                        {27, 9, -1},  {29, 45, 200}, {30, 45, 199}};

// The battle's roll for percentages: a 0-254 base from `GameClass::Rand(25500) / 100`, then modulo max(1, n).
inline int BattleRollFrom(int rand25500, int n) {
    return rand25500 / 100 % (n > 1 ? n : 1);
}

// Casting animation by magic kind (-1 none).
constexpr int CastAnimationForKind(int magicKind) {
    if (magicKind >= 1 && magicKind <= 9) return ActorAnim::Cast;
    if (magicKind == 11 || magicKind == 13 || magicKind == 17) return ActorAnim::Item;
    return -1;
}

// Start effect of system effect set 3 by magic kind (-1 none).
constexpr int StartEffectForKind(int magicKind) {
    switch (magicKind) {
        case 1: return 0;
        case 2: return 1;
        case 3: return 2;
        case 4: return 3;
        case 5: return 4;
        case 6: return 5;
        case 7: return 6;
        case 9: return 13;
        case 13:
        case 17: return 9;
        default: return -1;
    }
}

// The random summon's monsters, picked by `GameClass::Rand(16000) / 1000` (action/JobCommands.cpp).
inline constexpr int kRandomSummonCount = 16;
inline constexpr int kRandomSummons[kRandomSummonCount] = {20,  20,  20,  20,  20,  20,  20,  147,
                                                           147, 147, 147, 167, 167, 167, 163, 163};

// The special attack's pick: a roll of 0 .. 15 goes through the weights of fail, strong blow and magic of the
// command level (held to 0 .. 4); the first weight the roll does not exceed wins, and past the third it fails.
enum class SpecialAttack : int32_t { Fail = 0, StrongBlow = 1, Magic = 2 };
inline constexpr int kSpecialAttackWeights[5][3] = {{7, 6, 3}, {5, 6, 5}, {5, 5, 6}, {5, 4, 7}, {4, 4, 6}};
constexpr SpecialAttack SpecialAttackOutcome(int level, int roll) {
    const int row = level < 0 ? 0 : level > 4 ? 4 : level;
    for (int i = 0; i < 3; ++i) {
        if (roll <= kSpecialAttackWeights[row][i]) return static_cast<SpecialAttack>(i);
        roll -= kSpecialAttackWeights[row][i];
    }
    return SpecialAttack::Fail;
}

// System effect set 0 shown for an evade kind 0-7 (-1 none).
inline constexpr int avoidEffectTable[8] = {-1, -1, 5, 5, 4, 6, 3, 9};
constexpr int AvoidEffectForKind(int evadeKind) {
    return evadeKind >= 0 && evadeKind < 8 ? avoidEffectTable[evadeKind] : -1;
}

}  // namespace btl
