#pragma once

#include <cstdint>

#include "battle/actor/ActorBits.h"
#include "qelFramework/animation/AnmCtrl.h"

class QelEfcCtrl;
class QelObjCtrl;
struct MEMBER_STATUS;
struct BTLACT;

namespace btl {

// Thirteen actors fight: slots 0-3 the party, 4-11 the enemies of the formation, 12 a summoned monster.
inline constexpr int kActorCount = 13;
inline constexpr int kPartySlots = 4;
inline constexpr int kFirstEnemySlot = 4;
inline constexpr int kLastFormSlot = 11;  // form changes and enemy masks cover slots 4-11
inline constexpr int kSummonSlot = 12;
inline constexpr int kActionStackDepth = 8;
inline constexpr int kCommandSlots = 4;  // per command: up to four repeats or slots
inline constexpr int kLearnListSize = 8;
inline constexpr int kStatusBits = 32;
inline constexpr int kActorAbilityMax = 128;
inline constexpr int kActorFlagCount = 16;
inline constexpr int kActorValueCount = 16;

enum class ActorSide : int32_t { Party = 0, Enemy = 1, Summon = 3 };

// Enemy data word 14, the monster record's flag byte, as the battle reads it.
namespace EnemyFlag {
inline constexpr int FullReach = 0x1;       // gives `resultBits` FullReach at set-up
inline constexpr int Boss = 0x2;            // with a surprise guard: dies by the boss action
inline constexpr int SurpriseGuards = 0x6;  // `noSurprise`: no preemptive strike or back attack
inline constexpr int Hidden = 0x40;         // waits hidden until a script calls it
inline constexpr int NotGrouped = 0x80;     // left out of the enemy groups
inline constexpr int BerserkProof = 0x4;    // berserk stays off it even when an attack ignores immunity
}  // namespace EnemyFlag

// Enemy data word 15, the race bits: an elusive enemy has a jittered agility, cannot be surprised, misses some
// attacks aimed at it and comes back after a slicing death.
inline constexpr int kRaceElusive = 0x20;
inline constexpr int kElusiveAbilityBit = 0x2000000;  // added to its `abilityBits`
inline constexpr int kEnemyAbilityBit = 0x2;          // every enemy's `abilityBits` has it

// The surprise roll (actor/Entry.cpp): a back attack when the first roll of 0 .. 25599 is at most 1599 and no member
// guards against it; else a preemptive strike when the second roll is below 3200, or 6400 with a member's preemptive
// value.
enum class Surprise : int32_t { None = 0, Preemptive = 1, BackAttack = 2 };
Surprise SurpriseFromRolls(int backRoll, int preemptRoll, bool backGuard, bool preemptBonus);

// A value scaled by a special equipment percentage, the percentage held to 0 .. limit and the result to 0 or more.
int EquipSpecialScaled(int value, int64_t percent, int limit);

// `useKind` and `selUseKind`: what the command slot uses.
enum class UseKind : int32_t { None = 0, Magic = 1, Item = 2, TwoItems = 3, HeldItem = 4 };

// Index of `conditionTimer`; `BattleClass::SetConditionTime` arms 0-11 by the timer table.
enum class Condition : int32_t {
    Stop = 0,
    Poison = 1,
    Reflect = 2,
    DeathSentence = 3,
    Muted = 4,
    SapDuration = 5,
    Aging = 6,
    Regen = 7,
    Song = 8,
    Paralysis = 9,
    ImageCount = 10,  // holds the image count, never a time
    SapPeriod = 11,
    AgeValue = 12,  // how old the actor has grown; lowers its parameters
    SongValue = 13,
};
inline constexpr int kConditionCount = 14;

// One entry of an actor's action stack. Pushing zeroes it; the action uses `work` as it likes.
struct ActionEntry {
    int32_t actionId;
    int32_t serial;
    int32_t step;
    int32_t work[5];
};
static_assert(sizeof(ActionEntry) == 32);

// A magic that casts itself when its count runs out (the prediction command).
struct CountdownMagic {
    uint8_t predictionPending;
    int32_t magic;
    int32_t keptHp, keptMp;  // the split magic reads its row by these
    float value;             // counts down by the base speed
    int32_t shownNumber;     // the number drawn over the actor
};

// A result held back until its count runs out (the sentence command).
struct DelayedCommand {
    uint8_t sentencePending;
    struct BTLACT* caster;
    int32_t magic;
    int32_t count;  // periods of 120 units left; below 0 the command runs
    float timer;
};

// What one hand contributes to the current action.
struct ActorHand {
    int32_t item;
    int32_t present;  // the hand holds a weapon
};

// The status mark over an idle actor.
struct StatusDisplay {
    uint8_t on;
    int32_t mark;  // -1 none
    uint8_t hidden;
    uint8_t paletteApplied;
    uint8_t floatShown;  // 1 after a reset: a floating actor bobs
};

}  // namespace btl

// The record of one battle actor. Zero-filled with the battle object; `BTLACT::Init` resets it for a battle.
// Groups follow the topics that own them (see README.md); fields read by several topics are named once here.
struct BTLACT {
    // Identity and look (actor/).
    uint8_t inUse;
    int32_t slot;           // 0-12, fixed by `BattleClass::InitBtlAct`; kept by `Init`
    MEMBER_STATUS* member;  // party only
    int32_t enemyId;
    int32_t charId;  // member id or enemy id
    btl::ActorSide side;
    int32_t scriptNo;  // -1 none
    int32_t animSet, imageNo, imageVariant;
    uint8_t isAnimated;
    int32_t baseX, baseY;
    QelObjCtrl* objCtrl;
    QelAnmCtrl anmCtrl[2];  // an enemy switches between them when its look changes
    int32_t anmIndex;       // the current look (0 or 1)
    int32_t pullCount;      // 0-15, each shifts the base 16 units towards the enemies
    float floatPhase;       // kept by `GetFloatPos`
    int32_t row;            // 0 front, 1 back (enemies: 1 behind another)
    int32_t noSurprise;     // enemy data word 14 masked with 6
    uint8_t markedMember;   // member flag 0x8000: counts as undead
    int32_t caughtMonster;  // enemy id, <= 0 none; written back to the member
    uint8_t hiddenByScript;

    // Parameters (actor/).
    int32_t level;
    int32_t baseMaxHp, maxHp, hp, maxMp, mp;
    int32_t strength, vitality, magic, attack, attackBonus;
    int32_t attackMultiplier;
    int32_t hit, defense, evade, magicDefense, magicEvade, agility;
    int32_t gaugeWeight;
    int32_t baseAttackElement, elementBoost, elementWeak, elementHalf, elementNull, elementAbsorb;
    int32_t sureHitBits;          // action parameter bits that always hit it
    int32_t raceBits;             // enemy data word 15
    int32_t raceAddBits;          // bit 0x1 also sets race bit 0x1
    int32_t defenceAdditions[9];  // or-ed into the nine words above when a member is re-read
    int32_t abilityBits;          // innate bits; also the status immunity
    int32_t autoStatus;           // always in effect; bit 0x80 makes the others permanent
    int32_t abilityBitsAddition;
    int32_t stealPct, defensePct, magicDefensePct;  // 100 after a reset
    int32_t songNumber;
    int32_t songParamBits;  // the four parameters (level, strength, agility, mind) a song raises

    // Hands and equipment (actor/).
    uint8_t twoHanded;       // attacks once per hand
    int32_t handBits;        // 1 right, 2 left
    int32_t handItems[2];    // right, left; present when above 0
    int32_t weaponKinds[2];  // item category 1-15, 0 without
    int32_t handedness;      // 0 or 1: which hand strikes first
    btl::ActorHand handSlots[2];
    int32_t usedHand;  // -1 both; set to -1 at every script start
    int32_t usedHandSlot;
    uint8_t attackPending[2];
    int32_t magicSwordId;  // the magic bound to the weapon
    int32_t abilityCount;
    int32_t abilityIds[btl::kActorAbilityMax];      // -1 unused
    uint8_t abilityEnabled[btl::kActorAbilityMax];  // by ability id

    // Conditions (damage/ and scene/).
    btl::Statuses status;
    btl::StatusExes statusEx;
    btl::Results resultBits;
    btl::ActionFlags actionFlags;
    float conditionTimer[btl::kConditionCount];  // by Condition
    uint8_t actorFlag[btl::kActorFlagCount];     // script flags; follow the timers (script parameters 214-243 read on)
    int32_t actorValue[btl::kActorValueCount];
    int32_t scriptCounter;
    btl::CountdownMagic prediction;
    btl::DelayedCommand sentence;
    btl::StatusDisplay statusDisplay;
    uint8_t immortal;            // script actor byte 0
    uint8_t effectMirror;        // script actor byte 2
    uint8_t targetableByOthers;  // with StatusEx::Concealed

    // Gauge and queues (scene/).
    float atbValue, atbMax;  // 480 when full
    float chargeValue, chargeMax;
    uint8_t menuQueued;
    int32_t turnCount;

    // The chosen command (menu/ and action/).
    int32_t selCommand;
    int32_t selFlag;
    int32_t selCount;
    int32_t selId[btl::kCommandSlots], selSecondId[btl::kCommandSlots];
    uint8_t selFromHand[btl::kCommandSlots];
    int32_t selHand[btl::kCommandSlots];  // -1 unless an item is used from a hand
    int32_t selTargetKind[btl::kCommandSlots], selTargetType[btl::kCommandSlots];
    BTLACT* selTarget[btl::kCommandSlots];
    int32_t selEntry[btl::kCommandSlots];
    btl::UseKind selUseKind;
    int32_t selItemCount;  // the two-item counter of the menu

    // The running command (action/).
    int32_t runCommand, runSubCommand, runSlot, runCount;
    int32_t runId[btl::kCommandSlots], runSecondId[btl::kCommandSlots], runValue[btl::kCommandSlots];
    int32_t runTargetKind[btl::kCommandSlots], runTargetBits[btl::kCommandSlots];
    BTLACT* runTarget[btl::kCommandSlots];
    int32_t runCurrentValue;
    btl::UseKind useKind;
    int32_t currentMagic;  // -1 none
    int32_t currentId2;
    int32_t heldHandSlot;
    int32_t savedTargetMode, savedMagic, savedAbility, savedDepth;  // -1 none
    BTLACT* savedTarget;
    int32_t idleAnimId;
    int32_t reservedMagic, reservedTargetKind;  // a controlled enemy's order
    BTLACT* reservedTarget;
    int32_t controlledSlot;  // -1 none
    int32_t linkedSlot;      // -1 none: palettes flash and effects anchor together
    int32_t summonMonster;
    BTLACT* protectedAttacker;
    BTLACT* protectedTarget;
    int32_t enemySlotMask;  // bits 0-7 slots 4-11; options 0x100-0x800 (script "special" value)

    // Action stack (action/).
    btl::ActionEntry actStack[btl::kActionStackDepth];
    int32_t actDepth;  // -1 empty
    uint8_t isActing, isWaited;
    BTLACT* waitForActor;
    uint8_t animLocked, fleePose, faceFlipped;
    uint8_t movesToAct, returnsAfterAct, restartsGauge;  // 1 after a reset
    QelEfcCtrl* waitEffect;
    int32_t waitEffectSet, waitEffectNo, waitEffectParam;
    QelEfcCtrl* effectCtrl;
    uint8_t shakeOn;
    uint8_t paletteChanged;

    // The current action's values (damage/).
    int32_t damageProgramId;
    int32_t magicPower, magicPower2;
    int32_t hitPercent;  // 0xffff sure
    int32_t attackElement, extraElement;
    int32_t raceKiller, extraRaceKiller;
    int32_t actionParamBits;
    int32_t inflictStatus, inflictTime, inflictChance;  // chance 128 always
    int32_t weaponItem;
    uint8_t magicSwordOn, mpWeapon;
    int32_t attackPct, multiplierPct, multiplierPct2;  // 100 after a reset

    // The pending result of the hits it took, and their sums (damage/).
    int32_t hpDelta, mpDelta;
    int32_t hpStored;  // replaces the HP once when `hpStoredOn` is set
    int32_t hpStoredOn;
    btl::Statuses statusToAdd, statusToRemove;
    int32_t statusTime[btl::kStatusBits];
    int32_t hitTakenBits;  // HitTaken bits
    int32_t elementsTaken;
    int32_t evadeKind;
    int32_t reactionItem;  // -1 none
    int32_t hpAcc, mpAcc;
    btl::Statuses statusToAddAcc, statusToRemoveAcc;
    int32_t statusTimeAcc[btl::kStatusBits];
    int32_t hitCount;
    int32_t learnList[btl::kLearnListSize];  // 0 free
    int32_t counterCount;  // counters still due: one for each damage display that hit the actor, at most 2

    // Who hit whom (damage/).
    BTLACT* lastAttacker;
    int32_t lastAttackCommand, lastAttackMagic;
    BTLACT* lastUser;
    BTLACT* lastUserCopy;
    int32_t lastUserCommand, lastUserMagic;
    BTLACT* lastTarget;

    // Resets a record for a battle; every field 0 but the ones its definition names. Keeps `slot`.
    void Init();

    bool IsParty() const { return side == btl::ActorSide::Party; }
    bool Has(btl::Statuses s) const { return status.Has(s); }
    bool HasEx(btl::StatusExes s) const { return statusEx.Has(s); }
    btl::ActionEntry* Top() {
        return actDepth >= 0 && actDepth < btl::kActionStackDepth ? &actStack[actDepth] : nullptr;
    }
};
