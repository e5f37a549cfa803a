#pragma once

#include <cstdint>

#include "game/data/MasterRecords.h"
#include "qelFramework/Flags.h"

// One party member's record. Six live in the game object for the whole run (by member id); the save list keeps
// preview copies. The game core computes everything down to `magicLevelMasks`; the fields under "battle" are working
// values of battle that the core only initialises. Not stored as it is: the game record carries a 260-byte member
// record written field by field (save/GameRecord.h).

inline constexpr int kMemberCount = 6;  // member ids 0 .. 5
inline constexpr int kPartySize = 4;    // party positions 0 .. 3
inline constexpr int kNoMember = -1;
inline constexpr int kMemberNameBytes = 48;  // up to 47 bytes and a terminator
inline constexpr int kSavedNameBytes = 46;

// Job numbers from outside (a game record, the start data) are taken only when they name one of the 27 jobs.
inline constexpr bool IsJobNumber(int job) {
    return job >= 0 && job < kJobCount;
}

// Lasting status bits of `status`.
enum class MemberStatus : int32_t {
    Revivable = 0x02,  // cured by revival magic, which sets hit points to 1 .. 9
    Poison = 0x04,
    ChangeCue = 0x08,     // a status-change magic carrying it plays effect 43, else 45
    SpriteImage2 = 0x10,  // drawn with character image 2
    SpriteImage1 = 0x20,  // drawn with character image 1; only MagicFieldUse::UsableWhileStatus20 magic is cast
    Incapacitated = 0x40,
    KnockedOut = 0x80,
    ShownYellow = 0x800000,
};
DECLARE_FLAGS(MemberStatuses, MemberStatus);
inline constexpr MemberStatuses kBlocksHealing =
    MemberStatus::Revivable | MemberStatus::Incapacitated | MemberStatus::KnockedOut;
inline constexpr MemberStatuses kBlocksStatusChange = MemberStatus::Incapacitated | MemberStatus::KnockedOut;
inline constexpr int32_t kToggledStatusBits = 0x30;  // a status-change magic flips these and sets the others

// Indexes of `baseValues` (start data) and of `baseTotals` / `totals`.
enum class BaseValue : int32_t { HitPointFloor, MagicPointFloor, Strength, Agility, Stamina, Magic };
inline constexpr int kBaseValueCount = 6;
enum class MemberTotal : int32_t {
    MaxHp,
    MaxMp,
    Strength,
    Agility,
    Stamina,
    Magic,
    Attack,
    Hit,
    Defense,
    Evade,
    MagicDefense,
    MagicEvade,
};
inline constexpr int kBaseTotalCount = 6;
inline constexpr int kTotalCount = 12;
inline constexpr int kMaxHitPoints = 9999;
inline constexpr int kMaxMagicPoints = 999;
inline constexpr int kMaxStat = 255;
inline constexpr int kBareHandAttack = 3;
inline constexpr int kBareHandHit = 100;

// Member values: raised to minimums by passive abilities and equipment; battle reads them. 0 is unused.
enum class MemberValue : int32_t {
    None = 0,
    MoneyBonus = 1,
    DropBonus = 2,
    MpCostCut = 3,
    ExperienceBonus = 4,
    Preemptive = 5,
    BackAttackGuard = 6,
    CounterChance = 7,
    CoverChance = 8,
    BonusAttack = 9,
    StatusHitBonus = 10,
    BlockChance = 11,
    ParryChance = 12,
    SecondParryChance = 13,
    DodgeChance = 14,
    MagicBlockChance = 15,
    EncounterDown = 16,
    EncounterUp = 17,
    CatchPercent = 18,
    DanceBonus = 19,
    ControlBonus = 20,
    StealBonus = 21,
    DeferredMagicLevel = 22,
    WeaponSpecial23 = 23,  // 23 .. 27, 29 and 30: weapon specials that battle reads from P20 / P21
    SpecialAttackLevel = 28,
};
inline constexpr int kMemberValueCount = 31;

inline constexpr int kPassiveListMax = 256;
inline constexpr int kCommandListMax = 128;

// The values a hand contributes.
struct HAND_STATUS {
    int32_t attack;
    int32_t hit;      // the hand's second value
    int32_t element;  // the item's ElementMask::Attack mask
    int32_t raceKiller;
    int32_t actionBits;
    int32_t item;
    int32_t kind;  // ItemKind; 0 for a bare hand
};

// A member's own model (start data) and the model that overrides the job's one.
struct MEMBER_MODEL {
    int32_t image;
    int32_t variant;
    int32_t modelValue;  // a further start-data value
    int32_t animation;
    int32_t defaultVariant;
    int32_t secondModelValue;
};
struct MODEL_OVERRIDE {
    uint8_t enabled;  // cleared by battle when it ends
    int32_t image;
    int32_t variant;
    int32_t animation;
};

// What battle remembers between battles for the command menu's cursor memory.
struct MEMBER_BATTLE_MEMORY {
    int32_t lastCommand;     // -1 none
    int32_t lastUseKind;     // -1 none
    int32_t slotIds[4];      // -1 none
    uint8_t slotEnabled[4];  // 1 at a new game
    int32_t secondIds[4];    // -1 none
    int32_t targetKinds[4];  // -1 none
    int32_t targetSlots[4];  // -1 none
    int32_t slotCount;
    uint8_t fromHand[4];  // the item was used from a hand
    int32_t hands[4];     // that hand, -1 none
    int32_t entries[4];   // the target window's entry
};

struct MEMBER_STATUS {
    char name[kMemberNameBytes];
    int32_t id;              // member id 0 .. 5, set once by GameClass::init
    int32_t characterValue;  // start data; copied into previews
    int32_t job;             // 0 .. 26
    int32_t experience;
    int32_t baseValues[kBaseValueCount];   // by BaseValue
    int32_t equipment[kEquipPartCount];    // item numbers by EquipPart, 0 empty
    uint8_t learnedMagic[kMagicBits / 8];  // bit n = magic n, least significant bit first
    uint8_t learnedAbilities[kAbilityBits / 8];
    int32_t startValue;
    MODEL_OVERRIDE modelOverride;
    MEMBER_MODEL ownModel;
    int32_t jobLevels[kJobCount];
    int32_t jobPoints[kJobCount];  // ability points towards the next job level
    int32_t level;                 // level index 0 .. 98, shown + 1
    int32_t hp;
    int32_t mp;
    int32_t status;         // MemberStatus bits
    int32_t equipTypeMask;  // permission bits from the job and passive abilities
    int32_t abilityFlags;   // AbilityFlag bits
    int32_t abilityFlags2;
    int32_t row;                              // battle formation value, 1 back row
    int32_t memberValues[kMemberValueCount];  // by MemberValue
    int32_t baseTotals[kBaseTotalCount];      // by MemberTotal, from job and level
    int32_t totals[kTotalCount];              // by MemberTotal, after abilities and equipment
    HAND_STATUS hands[kHandCount];
    int32_t elements[kElementMaskCount];  // combined over all equipment; [Attack] of the counted hands
    int32_t raceKiller;                   // combined over the counted hands
    int32_t armorRaceBits;                // combined over the equipment of kinds 16 .. 28
    int32_t statusImmune;
    int32_t autoStatus;
    int32_t weight;                            // sum of the equipment's P8
    int32_t magicCounts[kMagicTypeCount];      // usable magic per type
    int32_t magicLevelMasks[kMagicTypeCount];  // per type, bit l - 1 allows magic level l
    uint8_t usableMagic[kMagicBits / 8];
    int32_t abilitySlots[kAbilitySlotCount];  // 0 empty
    int32_t passiveCount;
    int32_t passives[kPassiveListMax];
    int32_t commandCount;
    int32_t commands[kCommandListMax];
    // battle
    int32_t commandDisableBits;  // never set by the core
    int32_t gaugeWeight;
    int32_t caughtMonster;  // -1 none; carried in the game record as a 16-bit value
    MEMBER_BATTLE_MEMORY battleMemory;

    // Zeroes what a new game rebuilds; keeps name, id, character value, job and experience.
    void Init();

    int32_t Total(MemberTotal total) const { return totals[static_cast<int>(total)]; }
    int32_t& Total(MemberTotal total) { return totals[static_cast<int>(total)]; }
    MemberStatuses Statuses() const { return MemberStatuses::FromWord(status); }
    AbilityFlags Abilities() const { return AbilityFlags::FromWord(abilityFlags); }
    int32_t Equipped(EquipPart part) const { return equipment[static_cast<int>(part)]; }
};

// One of the bit sets of the game state (magic, abilities), least significant bit first in each byte.
inline bool TestBit(const uint8_t* bits, int n) {
    return (bits[n >> 3] >> (n & 7) & 1) != 0;
}
inline void SetBit(uint8_t* bits, int n, bool on) {
    bits[n >> 3] = static_cast<uint8_t>(on ? bits[n >> 3] | 1 << (n & 7) : bits[n >> 3] & ~(1 << (n & 7)));
}
