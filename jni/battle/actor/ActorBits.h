#pragma once

#include <cstdint>

#include "qelFramework/Flags.h"

namespace btl {

// The four 32-bit words of an actor's condition and of its current action. Every bit has one name; bits that no rule
// reads are named Free* and are only carried (scripts may still set and test them through their flag kind 1). All
// four words use bit 31, so they are unsigned. Scripts read and write them whole (`ToWord`, `FromWord`).

// Status word 0: conditions that actions inflict and cure; `statusTime` and the immunity words index it by bit.
enum class Status : uint32_t {
    Blind = 0x1,
    Thrall = 0x2,  // attacks its own side, its HP shows as 0 and does not change; blocks most other conditions
    Poison = 0x4,
    Float = 0x8,
    FormB = 0x10,  // shared look 324 (enemies) or sprite 2 (members)
    FormA = 0x20,  // shared look 323 (enemies) or sprite 1 (members)
    Petrified = 0x40,
    Defeated = 0x80,
    Images = 0x100,  // physical hits use up the image count first
    Muted = 0x200,   // magic with use flag 0x20 fails; timed
    Berserk = 0x400,
    Confused = 0x800,
    Paralysed = 0x1000,
    Dormant = 0x2000,
    Aging = 0x4000,
    Regen = 0x8000,
    KeptOnFallLow = 0x10000,  // no rule gives it behaviour; it survives a fall
    Slow = 0x20000,
    Haste = 0x40000,
    Stop = 0x80000,
    MagicWard = 0x100000,     // halves magic multipliers against the actor (and its hit percentage with program flag 2)
    PhysicalWard = 0x200000,  // halves physical multipliers against the actor
    Reflect = 0x400000,
    Critical = 0x800000,  // HP at most a eighth of the maximum; set and cleared by `CheckHP`
    Sap = 0x1000000,
    DeathSentence = 0x2000000,
    Singing = 0x4000000,
    KeptOnFallHigh = 0x8000000,  // no rule gives it behaviour; it survives a fall
    ForcedAction = 0x10000000,
    Controlled = 0x20000000,   // an enemy under a member's control
    MagicChange = 0x40000000,  // the current magic's own change (its effect kind) is applied with the statuses
    AutoAttack = 0x80000000,   // with Berserk: attacks without a menu
};
DECLARE_FLAGS(Statuses, Status);

// Status word 1: a few conditions mixed with per-action and per-turn flags.
enum class StatusEx : uint32_t {
    Hidden = 0x1,    // not drawn, not targeted, does not stand
    NoTurn = 0x2,    // may not take a turn
    NoDamage = 0x4,  // hits change nothing (hidden forms, the unreal copies of a stalker)
    Untargetable = 0x8,
    NoFlash = 0x10,    // a still image does not flash before its magic
    Concealed = 0x20,  // only its own side targets it, unless its targetable byte is set
    Free6 = 0x40,
    Free7 = 0x80,
    Free8 = 0x100,
    Free9 = 0x200,
    Airborne = 0x400,    // up in a jump: cannot move, only flag 0x20 targets it
    OutOfReach = 0x800,  // party actors with it are never targets; set on a summoned monster
    PierceReflect = 0x1000,
    IgnoreEvasion = 0x2000,
    IgnoreDefence = 0x4000,
    IgnoreRow = 0x8000,
    IgnoreImmunity = 0x10000,
    Away = 0x20000,        // has left the field to the right
    GuardValue = 0x40000,  // per-turn guard that keeps a guard value
    GuardTurn = 0x80000,   // per-turn guard
    Guarding = 0x100000,   // defends: physical attack halved
    Removed = 0x200000,    // out of the battle; does not stand, is not drawn
    Free22 = 0x400000,
    NoConsumption = 0x800000,  // the command uses up nothing and skips its checks (mimicry, countdown magic)
    CounterGuard = 0x1000000,  // physical attack against it is 0
    CountdownCast = 0x2000000,
    NoAnimation = 0x4000000,  // the command runs without poses, moves or gauge restart
    LevelTime = 0x8000000,    // status times depend on levels
    Controller = 0x10000000,  // a member who controls an enemy (`controlledSlot`)
    Summoned = 0x20000000,
    Free30 = 0x40000000,
    NoEffectShow = 0x80000000,  // the magic's effect show is skipped
};
DECLARE_FLAGS(StatusExes, StatusEx);

// `resultBits`: the actor's state in the turn cycle and the result of the hit it took.
enum class Result : uint32_t {
    Affected = 0x1,
    Missed = 0x2,
    Reflected = 0x4,  // the effect goes to its `reflectTargetBuf` entry
    Hurt = 0x8,
    HpChange = 0x10,
    MpChange = 0x20,
    StatusRemoved = 0x40,
    StatusAdded = 0x80,
    StatusToggled = 0x100,
    Free9 = 0x200,
    ReadyToApply = 0x400,
    NoPopup = 0x800,
    Barrier = 0x1000,    // the party barrier swallowed the hit
    FullReach = 0x2000,  // the back-row rule never weakens it (enemy data word 14 bit 1)
    LookChange = 0x4000,
    TurnedRound = 0x8000,
    FallOnApply = 0x10000,  // falls when the results are applied (and dies by the slice action)
    BossFall = 0x20000,     // death action 115
    NoReward = 0x40000,     // falls for the kill counts only; dissolves slowly
    AwaitingMenu = 0x80000,
    Charging = 0x100000,
    InCommandQueue = 0x200000,
    Free22 = 0x400000,
    CounterPending = 0x800000,
    CounterRunning = 0x1000000,  // also keeps the gauge at a reset while `battleState` has 0x200
    HasActed = 0x2000000,
    SecondGroup = 0x4000000,  // belongs to the second group, or waits hidden as a further form
    Caught = 0x8000000,       // no death script (caught or otherwise spared it)
    DeathScriptPending = 0x10000000,
    NoNumber = 0x20000000,
    ShrinkFall = 0x40000000,  // death action 123
    Free31 = 0x80000000,
};
DECLARE_FLAGS(Results, Result);

// The hit bits: `Affected` .. `StatusToggled` without `Missed`, and `Free9`.
inline constexpr Results kResultHit = Results::FromWord(0x3f0u);
// Kept by the damage display and by `Sentence`; kept by the application step.
inline constexpr Results kResultKeptByDisplay = Results::FromWord(0xdfffe000u);
inline constexpr Results kResultKeptByApplication = Results::FromWord(0x1ffce000u);

// `actionFlags`: flags of the actor's current action (most are cleared when a command ends).
enum class ActionFlag : uint32_t {
    IgnoreMagicBans = 0x1,
    HasStealItem = 0x2,    // enemies: something is left to steal
    WeaponSpecials = 0x4,  // the command lets weapon specials fire
    DrainReceiver = 0x8,
    StatusBlow = 0x10,  // the status-adding attack
    HalfAndParalyse = 0x20,
    HoldAnimation = 0x40,  // keeps its animation; enemies are drawn turned round
    ScriptDeath = 0x80,    // marked for death by a script
    CounterMark = 0x100,
    DeathScriptRan = 0x200,
    CriticalHit = 0x400,
    CriticalAllowed = 0x800,
    ElementKill = 0x1000,
    MissesRace20 = 0x2000,
    MissesFloat = 0x4000,
    NoSecondHit = 0x8000,
    FallOnApply = 0x10000,
    ScreenFlash = 0x20000,  // the MP weapon's flash (and a race hit with program flag 0x20000)
    SecondHit = 0x40000,
    DoubleMultiplier = 0x80000,
    EnemyAttackMagic = 0x100000,
    DoubleAttack = 0x200000,
    CountdownFall = 0x400000,  // fell by its countdown: no rewards
    HealUndead = 0x800000,
    ScriptedControl = 0x1000000,
    Free25 = 0x2000000,
    HideMagicName = 0x4000000,
    NoMpCost = 0x8000000,
    Free28 = 0x10000000,
    HitDisplay8 = 0x20000000,  // magic kinds 6 and 8: the hit adds `hitTakenBits` 8
    RewardsCounted = 0x40000000,
    ReturnFromHiding = 0x80000000,  // also set by magic effect kind 36
};
DECLARE_FLAGS(ActionFlags, ActionFlag);

// Bits kept by `EndCommandAction`.
inline constexpr StatusExes kStatusExKeptAtCommandEnd = StatusExes::FromWord(0x317e0bffu);
inline constexpr ActionFlags kActionKeptAtCommandEnd = ActionFlags::FromWord(0xc14107cbu);

// `hitTakenBits`: kinds of the hits an actor took in the current action (read by counters and scripts).
namespace HitTaken {
inline constexpr uint32_t Physical = 0x1;
inline constexpr uint32_t Magical = 0x2;
inline constexpr uint32_t Several = 0x4;
inline constexpr uint32_t MagicKind68 = 0x8;
inline constexpr uint32_t FromParty = 0x80;
inline constexpr uint32_t FromEnemy = 0x200;
inline constexpr uint32_t Damaged = 0x100;  // the application took HP
inline constexpr uint32_t Hidden = 0x800;   // marked by magic kind 13
inline constexpr uint32_t Fell = 0x1000;    // a fall was carried out by the application
}  // namespace HitTaken

}  // namespace btl
