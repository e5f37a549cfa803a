#pragma once

#include <cstdint>

#include "battle/actor/BTLACT.h"
#include "qelFramework/Flags.h"
struct BTLACT;

namespace btl {

// Targets, damage programs and the damage display's state. The rules that need no battle object are free functions
// here; the rest are `BattleClass` operations (damage/*.cpp, see README.md).

// Flags passed with a target mode and kept as the target buffer's flag word.
enum class TargetFlag : int32_t {
    NoFallback = 0x1,
    AllowPetrified = 0x2,
    AllowDefeated = 0x4,
    SkipExcluded = 0x8,
    KindOne = 0x10,  // party targets only when their member's kind value is 1
    AllowAirborne = 0x20,
    OnlyReflecting = 0x40,
    KindZero = 0x80,  // party targets only when their member's kind value is 0
    AllowDefeatedFormA = 0x100,
    AllowDefeatedFormB = 0x200,
};
DECLARE_FLAGS(TargetFlags, TargetFlag);

// Modes of `SetAtkTargetBuf`; also the target kinds of commands and scripts.
enum class TargetMode : int32_t {
    GivenParty = 0,
    AllParty = 1,
    RandomParty = 2,
    DefeatedParty = 3,
    GivenEnemy = 4,
    AllEnemies = 5,
    RandomEnemy = 6,
    DefeatedEnemies = 7,
    Everybody = 8,
    Given = 9,
    RandomEnemyToo = 10,
    OwnSideButUser = 11,
    RandomOwnSideButUser = 12,
    RandomPartyKindOne = 13,
    AirbornePartyMembers = 14,
    PulledDefeatedParty = 15,
    HiddenSecondForms = 16,
    FrontRow = 17,
    BackRow = 18,
    RandomReflectingParty = 19,
    RandomReflectingEnemy = 20,
    OtherKindEnemies = 21,
    OneDefeatedEnemy = 22,
    OneDefeatedParty = 23,
    FloatingParty = 24,
    OneMarkedParty = 25,
    OneEnemyOrDefeated = 26,
    Linked = 27,
    RandomPartyKindOneToo = 28,
    ReflectingEnemies = 29,
};

// A random pick among n accepted candidates by a roll of 0 .. 2n - 1: the first index i with roll - 2 - 2i <= 0, so
// the first candidate weighs 3, the last 1 and the others 2.
int WeightedPickIndex(int roll, int candidates);

// The target flags that a magic's statuses open: petrified 0x2, defeated 0x4, form A 0x100, form B 0x200.
int MagicCureTargetFlags(int statusBits);

// A list of up to 13 actors.
struct TargetList {
    int32_t count;
    BTLACT* actors[kActorCount];
};

// The working, attack and reflection target buffers (damage/Targets.cpp).
struct TargetBuffers {
    TargetFlags flags;
    TargetList targetBuf, atkTargetBuf, reflectTargetBuf;
    TargetFlags savedFlags;
    TargetList savedTargetBuf, savedAtkTargetBuf;
    BTLACT* randomExclude;
    struct {
        int32_t enemyId;  // -1 free
        int32_t count;
    } enemyGroups[5];
};

// Word 5 of a damage program.
enum class ProgramFlag : uint32_t {
    Physical = 0x1,
    Magical = 0x2,
    CancelledByBarrier = 0x4,
    ChangesHp = 0x10,
    ChangesMp = 0x20,
    Heals = 0x40,
    Revives = 0x80,
    Cures = 0x100,
    Inflicts = 0x200,
    Toggles = 0x400,
    Drains = 0x800,
    InflictsOne = 0x1000,
    SureOnUndead = 0x10000,
    RaceIgnoresDefence = 0x20000,
    SureOnLiving = 0x40000,
    FormAttack = 0x80000,
    BonusAttack = 0x100000,
    BackRowRule = 0x200000,
    StatusToAttacker = 0x400000,
    BoundMagic = 0x1000000,
    ElementBoost = 0x2000000,
    RaceTimesEight = 0x4000000,
    ShareOut = 0x8000000,
    NeedsRace = 0x10000000,
    RaisesBarrier = 0x20000000,
    CostsMoney = 0x40000000,
};
DECLARE_FLAGS(ProgramFlags, ProgramFlag);
// Any of these: a hit on one's own side is never evaded.
inline constexpr ProgramFlags kProgramOwnSideSure = ProgramFlags::FromWord(0x7c0u);

enum class HitKind : int32_t { Plain = 1, ByLevels = 2, Sure = 4, Hundred = 5, LevelMultiple = 7 };
enum class DefenceKind : int32_t { Defence = 1, Quarter = 2, Magic = 4, MagicThirtySecond = 5, UnlessSameLevel = 6 };
enum class AvoidKind : int32_t { Evasion = 1, HalfEvasion = 2, MagicEvasion = 4 };
enum class EvadeKind : int32_t {
    None = 0,
    Evaded = 1,
    Parry = 2,
    SecondParry = 3,
    Block = 4,
    Dodge = 5,
    Blocked = 6,
    Barrier = 7
};

// Race bit 0x1 of `raceBits`: with the undead flag (`markedMember`) it makes an actor undead-type, which healing
// hurts, draining reverses and a fall skips.
inline constexpr int kRaceUndead = 0x1;

// The enemy record's `attackFlags`, read while an enemy strikes with its own attack (`ActionFlag::EnemyAttackMagic`).
namespace EnemyAttack {
inline constexpr int Stronger = 0x1;  // attack value x 1.5
inline constexpr int Saps = 0x2;
inline constexpr int Confuses = 0x4;
inline constexpr int Paralyses = 0x8;
inline constexpr int Blinds = 0x10;
inline constexpr int Poisons = 0x20;
inline constexpr int Ages = 0x40;
inline constexpr int Piercing = 0x80;                // defence ignored
inline constexpr int SureHit = Stronger | Piercing;  // either one never misses
}  // namespace EnemyAttack

// A magic's effect kind (its `specialKind`) where the damage and status rules read it.
enum class MagicEffectKind : int32_t {
    FallsOnApply = 8,
    LevelPercent = 15,
    LevelAdd = 16,
    MaxHpPercent = 17,
    AttackBonus = 18,
    DefencePercent = 19,
    MakesWeak = 20,
    MakesNull = 21,
    MakesAbsorb = 22,
    BoostsElement = 23,
    AddsRace = 24,
    AddsImmunity = 25,
    BindsToWeapon = 27,
    MagicBarrier = 32,
    BattleSpeed = 33,
    RemovesActor = 35,
    RevivesWithMp = 37,
    ChangesRow = 38,
    Shrinks = 40,
    ThrallAtZero = 46,
    Petrifies = 51,
    RemovesActorToo = 56,
};

inline constexpr int kSureHit = 0xffff;
inline constexpr int kAlwaysInflict = 128;
inline constexpr int kDamageLimit = 9999;
inline constexpr int kLiftedDamageLimit = 99999;
inline constexpr int kProgramBareHands = 1;
inline constexpr int kProgramBareHandsStrong = 2;
inline constexpr int kProgramEnemy = 15;
inline constexpr int kProgramBoundMagic = 48;
inline constexpr int kProgramThrow = 50;

// An HP change limited to +-9999, or with the limit lifted to 9999 + half the excess, at most 99999; sign kept.
constexpr int32_t LimitHpDelta(int64_t delta, bool lifted) {
    const int64_t size = delta < 0 ? -delta : delta;
    int64_t limited = size;
    if (!lifted) {
        limited = size > kDamageLimit ? kDamageLimit : size;
    } else if (size > kDamageLimit) {
        limited = kDamageLimit + (size - kDamageLimit) / 2;
        if (limited > kLiftedDamageLimit) limited = kLiftedDamageLimit;
    }
    return static_cast<int32_t>(delta < 0 ? -limited : limited);
}

constexpr int32_t LimitMpDelta(int64_t delta) {
    return static_cast<int32_t>(delta > kDamageLimit ? kDamageLimit : delta < -kDamageLimit ? -kDamageLimit : delta);
}

// The conditions that those an actor has keep from being added (the blocking pairs of status word 0).
Statuses BlockedStatuses(Statuses present);
// The digits of a popup number |n|, most significant first, at most five (99999); 0 shows one digit. Gives the count.
constexpr int DamageDigits(int32_t n, int digits[5]) {
    int64_t v = n < 0 ? -int64_t{n} : int64_t{n};
    if (v > 99999) v = 99999;
    int count = 0;
    int reversed[5] = {};
    do {
        reversed[count++] = static_cast<int>(v % 10);
        v /= 10;
    } while (v > 0 && count < 5);
    for (int i = 0; i < count; ++i) digits[i] = reversed[count - 1 - i];
    return count;
}

// The height of a popup over an actor: not below 24 nor above 259 - half the model's height.
constexpr float PopupHeight(float y, float modelHeight) {
    const float top = 259.0f - modelHeight / 2.0f;
    if (y > top) y = top;
    if (y < 24.0f) y = 24.0f;
    return y;
}

// The target mode a magic picks by itself from its target bits.
int MagicDefaultTarget(int targetBits);

// A split magic's row of the prediction table: the percentage s of the hit that goes to the enemy side (the rest
// goes to the party side) and the three magics that go with it (0 or below: none).
struct SplitMagicRow {
    int32_t split;
    int32_t firstMagic, secondMagic, thirdMagic;
};

// While active, the next attack hit plays this effect instead of the weapon's (script instruction 0x66).
struct HitEffectOverride {
    uint8_t active;
    int32_t set, id, param;
};

// The damage display and the application step (damage/DamageDisplay.cpp, damage/Application.cpp).
struct DamageState {
    uint8_t damageDisplayOn, damageDisplayReserved;
    uint8_t damageDisplayWait;  // also what script instruction 0xf5 hands to `StartDamageAction`
    uint8_t reflectionPending, reflectionWait;
    uint8_t blockApplication;
    uint8_t forceWait;
    uint8_t fastDisplay;  // popups 1.5 times faster
    uint8_t hurtPlayed;
    uint8_t healingShown;
    int32_t stolenMoney, stolenItem;
    BTLACT* protector;
    int32_t protectorCount;
    int32_t partyBarrier;
    uint8_t partyBarrierOn;
    HitEffectOverride hitEffectOverride;
    BTLACT* summoner;  // the "linked actor" of slot 12
};

}  // namespace btl
