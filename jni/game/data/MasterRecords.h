#pragma once

#include <cstdint>

#include "qelFramework/Flags.h"

// The records of the fixed tables of "boot_data_ad.dat", as they are kept in memory (memory list 2). Every field is
// read from a big-endian table in file order; the comment of a field gives its width in the file. Names and
// descriptions are attached later from the message tables and point into them (memory list 3); a row missing from
// the table gives the empty text, and a record not yet named holds null. None of these records is stored: their
// in-memory layout is free.

// ---------------------------------------------------------------------------------------------------------------
// Items

inline constexpr int kItemCount = 300;  // item numbers 0 .. 299; 0 is no item

enum class ItemKind : int32_t {
    Consumable = 0,
    FirstWeapon = 1,
    LastWeapon = 15,
    Shield = 16,  // a member may not hold two of this kind in the hands
    FirstArmour = 16,
    LastArmour = 28,
    LastEquipment = 28,
    None = 31,  // the record holds no item
};

enum class ItemFlag : int32_t {
    TwoHanded = 0x001,
    BothHandsGrip = 0x002,    // may be held with both hands for double attack
    SellsForNothing = 0x008,  // also cannot be thrown away
    SellsForFive = 0x010,
    KeyItem = 0x100,             // cannot be thrown away
    AttackFromEscapes = 0x800,   // attack is half the escape count, at most 255
    AttackLessEscapes = 0x1000,  // attack is reduced by the escape count
    NotAutoEquipped = 0x4000,    // left out of the strongest-equipment choice
    LiftsDamageLimit = 0x8000,
};
DECLARE_FLAGS(ItemFlags, ItemFlag);

enum class ItemUse : int32_t {
    SelectableByUseValue = 0x001,  // selectable in the item menu when its use value is not 0
    BlockedByRestriction = 0x002,  // not selectable while the field's restriction byte is set
    ItemCommand = 0x004,           // offered by commands with CommandList::ItemCommandItems
    Tent = 0x008,                  // selectable only where saving is allowed
    UsedUp = 0x010,
    ThrowCommand = 0x040,   // offered by commands with CommandList::ThrowCommandItems
    MixIngredient = 0x080,  // offered by commands with CommandList::Mix
    DrinkCommand = 0x100,   // offered by commands with CommandList::DrinkCommandItems
    CombineFirst = 0x200,   // offered by CommandList::Combine in mode 0
    CombineSecond = 0x400,  // offered by CommandList::Combine in the other modes
    ThrownAsItem = 0x8000,
};
DECLARE_FLAGS(ItemUses, ItemUse);

// Equipment parts, and the bits of an item's part mask.
enum class EquipPart : int32_t { RightHand = 0, LeftHand = 1, Head = 2, Body = 3, Accessory = 4 };
inline constexpr int kEquipPartCount = 5;
inline constexpr int kHandCount = 2;

enum class StatIndex : int32_t { Strength = 0, Agility = 1, Stamina = 2, Magic = 3 };
inline constexpr int kStatCount = 4;

// The six defence masks, in one order for items, monsters, members and battle actors.
enum class ElementMask : int32_t { Attack = 0, Boost = 1, Weak = 2, Half = 3, Nullify = 4, Absorb = 5 };
inline constexpr int kElementMaskCount = 6;

struct ITEM_DATA {
    const char* name;
    const char* description;
    int32_t kind;            // s8, ItemKind
    int32_t price;           // i32
    int32_t useValue;        // s8: a consumable is usable when not 0; index of the bag sort table
    int32_t passiveAbility;  // u8: in effect while equipped, 0 none
    int32_t fieldEvent;      // i16: 1 + the field item event it calls, 0 none
    int32_t useMagic;        // i16: the magic that using the item casts
    int32_t targetBits;      // u8
    int32_t useSound;        // s8
    int32_t useFlags;        // i16, ItemUse bits (zero-extended)
    int32_t partMask;        // u8, bit n = EquipPart n
    int32_t flags;           // i16, ItemFlag bits (zero-extended)
    // Parameters P0 .. P21, i16 each.
    int32_t attack;                       // P0; an accessory adds it to both hands
    int32_t magicPower;                   // P1
    int32_t hit;                          // P2: added to the hand's second value
    int32_t criticalRate;                 // P3
    int32_t defense;                      // P4
    int32_t evade;                        // P5
    int32_t magicDefense;                 // P6
    int32_t magicEvade;                   // P7
    int32_t weight;                       // P8
    int32_t statBonus[kStatCount];        // P9 .. P12, by StatIndex
    int32_t damageProgram;                // P13
    int32_t castMagic;                    // P14
    int32_t secondCastMagic;              // P15
    int32_t extraMagic;                   // P16
    int32_t extraMagicChance;             // P17
    int32_t mpBonusPower;                 // P18
    int32_t mpCost;                       // P19
    int32_t memberValueIndex;             // P20: a MemberValue raised to at least memberValueAmount
    int32_t memberValueAmount;            // P21
    int32_t actionBits;                   // u8, kept per hand
    int32_t elements[kElementMaskCount];  // 6 x u8, by ElementMask; [Attack] is kept per hand
    int32_t raceBits;                     // u8: race killer in a hand, armour race mask for kinds 16 .. 28
    int32_t statusImmune;                 // i32
    int32_t autoStatus;                   // i32
    int32_t pictureImage;                 // i16 (item value 18)
    int32_t pictureVariant;               // i16
    int32_t swingEffect;                  // i16
    int32_t effectVariation;              // i16
    int32_t hitEffect;                    // i16
    int32_t throwEffect;                  // i16
    int32_t equipType;                    // u8: 0 .. 31, the bit of a job's equipment mask

    bool Exists() const { return kind != static_cast<int32_t>(ItemKind::None); }
    bool IsWeapon() const { return kind >= 1 && kind <= 15; }
    bool IsArmour() const { return kind >= 16 && kind <= 28; }
    bool IsEquipment() const { return kind >= 1 && kind <= 28; }
    ItemFlags Flags() const { return ItemFlags::FromWord(flags); }
    ItemUses UseFlags() const { return ItemUses::FromWord(useFlags); }
};

// ---------------------------------------------------------------------------------------------------------------
// Magic

inline constexpr int kMagicBits = 512;      // learned-magic bit sets cover magic 0 .. 511
inline constexpr int kMagicTypeCount = 21;  // magic types 0 .. 20

// Magic types 0 .. 20; the menus and battle give the schools their meaning.
enum class eMagicType : int32_t {
    None = 0,
    Linked = 1,               // a type-1 magic also counts as known through the linked-magic table
    LastLinkedForMember = 9,  // types 1 .. 9 follow links for a member's own magic
    MasteryKnownFirst = 14,   // known exactly when job 23 is learned
    MasteryKnownSecond = 15,  // also known when job 23 is learned
};

enum class MagicFieldUse : int32_t {
    UsableInField = 0x01,
    UsableWhileStatus20 = 0x40,  // may be cast while the caster has MemberStatus::Mini
};
DECLARE_FLAGS(MagicFieldUses, MagicFieldUse);

// The restore kinds of `specialKind` that the field rules know.
enum class RestoreKind : int32_t { HitPoints = 1, MagicPoints = 2, Both = 3, Roulette = 52 };
inline constexpr int32_t kRouletteTargetBit = 0x100000;  // added to targetBits on loading a roulette magic

// The field effect kinds of `fieldEffectKind`.
enum class FieldEffectKind : int32_t { Heal = 1, RestoreMagic = 2, HealAll = 3, ChangeStatus = 4, Cure = 5 };

struct MAGIC_EFFECT {
    int32_t number;     // i16
    int32_t variation;  // u8
};

struct MGC_DATA {
    const char* name;
    const char* description;
    int32_t type;                 // u8, 0 .. 20
    int32_t level;                // u8, 0 none
    int32_t price;                // i32
    int32_t mpCost;               // u8
    int32_t startEffect;          // u8
    int32_t flags;                // i16: battle's magic flags
    int32_t useFlags;             // u8, MagicFieldUse bits
    int32_t targetBits;           // u8, plus kRouletteTargetBit
    int32_t power;                // i16
    int32_t secondPower;          // i16
    int32_t hit;                  // i16
    int32_t specialKind;          // i16, RestoreKind for the field
    int32_t damageProgram;        // i16
    int32_t script;               // i16
    int32_t fieldEvent;           // i16: above 0, usable only where the field allows teleporting
    int32_t element;              // u8
    int32_t raceBits;             // u8
    int32_t actionBits;           // u8
    int32_t fieldEffectKind;      // u8, FieldEffectKind
    int32_t statusBits;           // i32
    int32_t statusTime;           // i16
    int32_t statusChance;         // i16
    int32_t displayFlags;         // i16
    MAGIC_EFFECT singleEffect;    // the four effects lie interleaved in the file:
    MAGIC_EFFECT allPartyEffect;  // four (i16 number, u8 variation) pairs
    MAGIC_EFFECT allEnemyEffect;
    MAGIC_EFFECT extraEffect;
    int32_t paletteColor;   // u8
    int32_t screenColor;    // s8
    int32_t screenMode;     // s8
    int32_t screenFrames;   // s8
    int32_t battleMessage;  // i16
    int32_t songBits;       // i16
};

// ---------------------------------------------------------------------------------------------------------------
// Jobs

inline constexpr int kJobCount = 27;      // job numbers 0 .. 26
inline constexpr int kJobLevelSteps = 7;  // per job at most seven job levels with their ability
inline constexpr int kAbilitySlotCount = 4;
inline constexpr int kStartJob = 1;          // the job a new game learns
inline constexpr int kFirstMasteredJob = 2;  // jobs 2 .. count - 1 count for mastery
inline constexpr int kMagicMasteryJob = 23;  // makes magic of types 14 and 15 known

enum class JobFlag : int32_t {
    GainsAbilityPoints = 0x01,
    TakesMasteredBest = 0x04,  // takes the best base values and carried-over abilities of mastered jobs
};
DECLARE_FLAGS(JobFlags, JobFlag);

struct JOB_LEVEL_STEP {
    int32_t points;   // i16: ability points needed for the next job level
    int32_t ability;  // i16: the passive ability learned with it
};

struct JOB_DATA {
    const char* name;
    const char* description;
    int32_t modelImage;                         // u8: 0 or below uses the member's own model
    int32_t modelAnimation;                     // u8
    int32_t equipTypeMask;                      // i32, bit t allows equipment type t
    int32_t unused1, unused2;                   // u8 each: the first two base values, read by no rule
    int32_t baseStats[kStatCount];              // 4 x u8, by StatIndex
    int32_t fixedAbilities[kAbilitySlotCount];  // 4 x u8, 0 the slot is free
    int32_t innateAbilities[4];                 // 4 x u8
    int32_t masteryLevel;                       // u8: the number of job levels
    JOB_LEVEL_STEP levels[kJobLevelSteps];
    int32_t flags;  // u8, JobFlag bits

    JobFlags Flags() const { return JobFlags::FromWord(flags); }
};

// ---------------------------------------------------------------------------------------------------------------
// Command and passive abilities

inline constexpr int kAbilityBits = 256;  // abilities 0 .. 255

// Item selection flags of a command (`listFlags`).
enum class CommandList : uint16_t {
    ThreeColumns = 0x0004,       // magic lists are padded to three columns, else two
    ItemCommandItems = 0x0100,   // items with ItemUse::ItemCommand
    DrinkCommandItems = 0x0200,  // items with ItemUse::DrinkCommand
    ThrowCommandItems = 0x0400,  // items with ItemUse::ThrowCommand
    Mix = 0x0800,                // items with ItemUse::MixIngredient
    Combine = 0x1000,            // items with ItemUse::CombineFirst / CombineSecond
    OnlyUsableMagic = 0x2000,    // lists a known magic only when the member can use it now
};
DECLARE_FLAGS(CommandListFlags, CommandList);

enum class CommandMenu : uint8_t {
    InMenu = 0x01,             // may appear in the menu command list
    ThroughAbilities = 0x02,   // appears when its types are known through abilities
    ThroughMagic = 0x04,       // appears when magic of its types is known
    HidesUnknownMagic = 0x08,  // leaves unknown magic out of its list instead of a gap
};
DECLARE_FLAGS(CommandMenuFlags, CommandMenu);

inline constexpr uint32_t kCommandTypeItems = 0x1;  // typeMask bit 0; bits 1 .. 20 are magic types

struct COMMANDABILITY_DATA {
    const char* name;
    const char* description;
    int16_t icon;           // i16
    int16_t chargeTime;     // i16
    uint8_t idleAnimation;  // u8
    uint8_t motion;         // u8
    int16_t forbidStatus;   // i16, sign-extended
    uint8_t targetBits;     // u8
    uint16_t listFlags;     // i16, CommandList bits
    uint32_t typeMask;      // i32
    uint16_t flags;         // i16: battle's command flags
    uint8_t action;         // u8
    int16_t fixedId;        // i16
    int16_t script;         // i16
    uint8_t menuSortKey;    // u8
    uint8_t menuFlags;      // u8, CommandMenu bits
    uint8_t selectFlags;    // u8

    CommandListFlags ListFlags() const { return CommandListFlags::FromWord(listFlags); }
    CommandMenuFlags MenuFlags() const { return CommandMenuFlags::FromWord(menuFlags); }
};

// Passive abilities 0 .. 4 are special: 1 and 4 are offered unless the job fixes them, 2 and 3 always apply.
enum class SpecialAbility : int32_t {
    None = 0,
    OfferedFirst = 1,
    AlwaysFirst = 2,
    AlwaysSecond = 3,
    OfferedSecond = 4
};
inline constexpr int kFirstLearnableAbility = 5;
inline constexpr int kAliasedCommand = 49;  // uses the command and mask of kAliasedCommandAbility
inline constexpr int kAliasedCommandAbility = 74;

enum class AbilityFlag : int32_t {
    BothHandsStrength = 0x02,
    WeaponInEachHand = 0x04,
    ChangesEquipment = 0x20,
    HasLevel = 0x40,
};
DECLARE_FLAGS(AbilityFlags, AbilityFlag);

enum class AbilityFlag2 : int32_t { CarriedFromMastered = 0x80 };

struct PASSIVEABILITY_DATA {
    const char* name;
    const char* description;
    int32_t hpPercent;                // u8
    int32_t mpPercent;                // u8
    int32_t statMinimum[kStatCount];  // 4 x u8, by StatIndex
    int32_t division;                 // u8: family, 0 none
    int32_t grade;                    // u8: rank within the division
    int32_t command;                  // u8: command granted, 0 none
    int32_t magicLevelMask;           // i16
    int32_t equipTypeMask;            // i32: permission bits added
    int32_t abilityFlags;             // i16, AbilityFlag bits
    int32_t abilityFlags2;            // u8, AbilityFlag2 bits
    int32_t memberValueIndex;         // u8
    int32_t memberValueAmount;        // u8
    int32_t sortKey;                  // s8
    int32_t sortFlags;                // s8
};

// ---------------------------------------------------------------------------------------------------------------
// Monsters, damage programs, encounters

inline constexpr int kMonsterSkillCount = 4;

struct MONSTER_DATA {
    const char* name;
    int32_t level;                                                                                      // s8
    int32_t maxHp, maxMp, experience, money;                                                            // 4 x i32
    int32_t attack, attackMultiplier, defense, evade, magicDefense, magicEvade, agility, magic, flags;  // 9 x u8
    int32_t raceBits;                                                                                   // u8
    int32_t elements[kElementMaskCount];  // [Attack] and [Boost] are always 0; [Weak] .. [Absorb] are 4 x u8
    int32_t sureHitBits;                  // u8
    int32_t statusImmune, autoStatus;     // 2 x i32
    int32_t attackFlags;                  // u8
    int32_t attackMagic, summonMagic;     // 2 x i16
    int32_t skills[kMonsterSkillCount];   // 4 x i16
    int32_t dropItem, sureDropItem, stealItem, rareStealItem, image;  // 5 x i16
    int32_t imageVariant, animationSet;                               // 2 x s8
    int32_t weapon;                                                   // i16
};

struct DAMAGE_PROGRAM_DATA {
    int32_t attackKind, multiplierKind, hitKind, defenseKind, avoidKind;  // 5 x i16
    int32_t flags;                                                        // i32
};
inline constexpr int32_t kDamageProgramFullHeal = 0x80;  // a field cure of this program heals 9999

inline constexpr int kEncounterPairs = 4;
struct ENCOUNT_GROUP_DATA {
    int32_t count;  // i16, cut to kEncounterPairs
    struct {
        int32_t monster;  // i16
        int32_t weight;   // i16
    } pairs[kEncounterPairs];
};

struct MIXING_DATA {
    int32_t result, first, second;  // 3 x i16
};

// Achievement record (entry 17): two more word-length strings follow the id in the file and are dropped.
struct ACHIEVEMENT_DATA {
    int32_t condition;  // i16, AchievementCondition
    int32_t value;      // i32
    char* id;           // the platform's achievement id (memory list 2)
};
inline constexpr int kMaxAchievements = 128;

// Level table (entry 6, kept raw): 8-byte rows from byte 2, one per level index 0 .. 99.
inline constexpr int kLevelRows = 100;
inline constexpr int kMaxLevelIndex = 98;  // shown as level 99
enum class LevelParam : int32_t { HitPointBase = 0, MagicPointBase = 1, Experience = 3 };
