#pragma once

#include <cstdint>

#include "battle/actor/BTLACT.h"
#include "qelFramework/Flags.h"
struct BTLACT;

namespace btl {

// The battle's scene and phase machines, its state words, and the per-battle records of flow, encounter, formation,
// rewards, schedule, ending and restart. Owners: scene/ (flow, restart, ending), scene/ schedule files (queues),
// actor/ (formation), scene/ outcome files (rewards).

enum class SceneState : int32_t { Start = 0, FadeIn = 1, Main = 2, Result = 3, End = 4, Pause = 5, Restart = 6 };

enum class Phase : int32_t {
    Opening = 0,
    Ready = 1,
    Main = 2,
    Victory = 3,
    Defeat = 4,
    Escape = 5,
    End = 6,
    Teleport = 7,
    Ending = 8,
};

// `battleFlags`: set up per battle; scripts read and write it (flag kind 5, group 0).
enum class BattleFlag : uint32_t {
    Preemptive = 0x1,
    Free1 = 0x2,
    BackAttack = 0x4,
    PlacedMembers = 0x8,  // the field's battle reference answered 1, or the formation placed members
    NoEscape = 0x10,
    Free5 = 0x20,
    Free6 = 0x40,
    StandAtBase = 0x80,  // party actors come on at their base
    KeepMusic = 0x100,
    Restarted = 0x200,
    EndingNext = 0x400,      // the ending chain moves on
    FormationFlag8 = 0x800,  // sets BattleStateBit::Locked at the start
    DarkEnemies = 0x1000,
};
DECLARE_FLAGS(BattleFlags, BattleFlag);

// `resultFlags`: outcome and presentation; survives the battle's end (the field reads it).
enum class ResultFlag : uint32_t {
    HoldingEscape = 0x1,
    NoEscapeShown = 0x2,  // battle message 56 is up
    Victory = 0x100,
    Defeat = 0x200,
    Escaped = 0x400,
    NoEndFade = 0x800,
    SapSpares = 0x1000,  // sap and falls at 0 HP spare the actor
    SapParty = 0x2000,   // every standing member gets sap
    Tremble = 0x4000,    // enemies tremble
    BgMotion = 0x8000,   // the background effect's frame and colour wander
    TrembleStrong = 0x10000,
    TrembleRough = 0x20000,
    BgMotionStrong = 0x40000,
    BgSlowing = 0x80000,  // the background slows; enemies stand still
};
DECLARE_FLAGS(ResultFlags, ResultFlag);

// `battleState`: the schedule's and scripts' state bits (flag kind 5, group 0x2000).
enum class BattleStateBit : uint32_t {
    StartScripts = 0x1,
    PeriodicHit = 0x2,  // poison or regen took effect this update
    FormationScript = 0x4,
    OpeningMessage = 0x100,
    CounterRunning = 0x200,
    LiftDamageLimit = 0x10000,  // also the "end check next" mark that the schedule clears after each action step
    EndCheck = 0x20000,
    MagicBarrier = 0x40000,  // programs with flag 0x4 and abilities with forbid bit 0x200 fail
    AbilityBan = 0x80000,
    Locked = 0x100000,  // from BattleFlag::FormationFlag8; the barrier magic cannot end it
};
DECLARE_FLAGS(BattleStates, BattleStateBit);

// `waitFlags`: while any holds, actions, scripts and phases do not advance (`IsBtlWait`).
enum class WaitFlag : uint32_t {
    KeyPress = 0x1,
    Timer = 0x2,
    ObjectsMoving = 0x4,
    EffectsPlaying = 0x8,
    FadeA = 0x10,
    FadeC = 0x20,
    TopMessage = 0x100,
    BottomMessage = 0x200,
    Busy = 0x400,
};
DECLARE_FLAGS(WaitFlags, WaitFlag);

// `encounterFlags`, written by the field's encounter command.
enum class EncounterFlag : uint32_t { MayLose = 0x2, FieldMusic = 0x4, PlacedMembers = 0x8 };
DECLARE_FLAGS(EncounterFlags, EncounterFlag);

// `GetBtlEndType`.
enum class BattleEnd : int32_t { None = 0, Victory = 0x100, Defeat = 0x200, Escape = 0x400 };

// Options read at `InitBtl`.
inline constexpr float kSpeedFactors[6] = {1.25f, 1.125f, 1.0f, 0.875f, 0.75f, 0.625f};
inline constexpr int kMessageSpeeds[6] = {16, 24, 32, 40, 48, 56};
inline constexpr int kMenuGrace[6] = {0, 15, 30, 60, 120, 240};  // x 30 / 60 updates
inline constexpr float kGaugeFull = 480.0f;
// The keys that move a result, a victory list or a defeat on: confirm and a touch.
inline constexpr int kProceedKeys = 0x1100020;
// The colour the outcome screens fade the battle to.
inline constexpr int kFadeBlack = 0x000000FF;
inline constexpr int kGaugeSubsteps = 4;

inline constexpr int kEndingFirstFormation = 434;
inline constexpr int kEndingFormationCount = 4;
inline constexpr int kEndingBackgrounds[kEndingFormationCount] = {26, 17, 12, 2};
inline constexpr int kEndingMembers[kEndingFormationCount][kPartySlots] = {
    {0, 1, 3, 4}, {1, 3, 4, 0}, {3, 4, 0, 1}, {4, 0, 1, 3}};
inline constexpr int kFirstBattleImageSlot = 7;  // image slots 7-511 are the battle's
inline constexpr int kBattleMemoryList = 5;
inline constexpr int kEffectImageSlots = 32;  // `InitEffectWork` at scene start

// The key or touch wait of wait flag 0x1.
struct KeyWait {
    uint8_t keyWaitOpen;
    int32_t keyWaitMask;     // 0x1000000: a held touch counts; else a released one
    int32_t keyWaitMinimum;  // updates before input counts
};

// Scene and phase machines.
struct SceneFlow {
    SceneState sceneState, nextSceneState;
    int32_t sceneFrame;
    int32_t resultStep, resultAlpha;
    Phase phase;
    int32_t phaseStep;
    int32_t phaseCounter[2];
    int32_t frameCount;  // updates run by BattleMain
    int32_t battleTick;  // every update outside the pause
    uint8_t busy;        // wait flag 0x400; set by the background fade
    KeyWait keyWait;
    BattleFlags battleFlags;
    ResultFlags resultFlags;
    BattleStates battleState;
    WaitFlags waitFlags;
    int32_t waitTimer;
    float speedFactor;
    int32_t messageSpeed;
    int32_t returnMode;      // the main mode asked for at the end
    float screenColour[4];   // reported by effects this update; drawn while alpha is above 0
    uint8_t fieldTimerRuns;  // script byte: the field's countdown goes on during the battle (1 at scene init)
};

// Written by the field's encounter command before the battle starts.
struct EncounterRecord {
    int32_t formation;
    int32_t backgroundSet, backgroundNo;
    int32_t music;
    EncounterFlags encounterFlags;
    int32_t value;
};

struct AppearEntry {
    int32_t enemyId, x, y, flags;  // flags 1: starts defeated (or hidden)
};
inline constexpr int kAppearMax = 8;
inline constexpr int kAppearStartsDefeated = 1;

struct FormationPartyRow {
    int32_t member;  // -1 unused
    int32_t script;
};

// The formation read from "form.bin" (actor/Formation.cpp).
struct FormationState {
    int32_t formationNo;
    int32_t formationScript;
    int32_t formationAP;
    int32_t escapeValue;  // percent
    int32_t entryStyle;   // EntryStyle
    int32_t extraValue;   // script other value 100
    int32_t appearCount;
    AppearEntry appear[kAppearMax];
    uint8_t hasPartyTable;
    FormationPartyRow partyTable[kPartySlots];  // held by value: "form.bin" is released after the read
    int32_t placedCount;
    int32_t partyCount, enemyCount;  // members and enemies that took part
    int32_t livingEnemyCount;        // standing enemies (not slot 12)
};
enum class EntryStyle : int32_t { SlideIn = 0, Rise = 1, StandStill = 2 };

// "form.bin": formation flags byte.
namespace FormationFlag {
inline constexpr uint8_t AutoOff = 0x1;
inline constexpr uint8_t NoEscape = 0x2;
inline constexpr uint8_t BackAttack = 0x4;
inline constexpr uint8_t Flag8 = 0x8;
inline constexpr uint8_t Dark = 0x10;
}  // namespace FormationFlag

inline constexpr int kDropKinds = 10;
inline constexpr int kDefeatedMax = 13;
inline constexpr int kRewardMax = 9999999;
inline constexpr int kApMax = 999;

// Rewards, escape and learnt magic (scene/Outcome.cpp). `InitBtl` empties the learn list.
struct RewardState {
    int32_t experience, money, abilityPoints, dropKinds;
    int32_t dropIds[kDropKinds], dropCounts[kDropKinds];
    int32_t defeatedIds[kDefeatedMax];
    int32_t defeatedCount;  // at most 13; further kills still reward
    int32_t moneyBonus, dropBonus, bonusPct[3];
    float escapeCharge, escapeThreshold;
    int32_t learnCount;
    int32_t learnIds[kLearnListSize];
    uint8_t victoryShown;  // script byte: the victory phase walks and poses
};

// The four-member closing sequence of the ending chain.
struct EndingState {
    uint8_t endingBattle;  // also the battle's free-use byte: an ending battle consumes nothing
    uint8_t work[20];
    int32_t endingStep;
    QelEfcCtrl* effect;
    int32_t endingIndex;  // 0-3, formation 434 + index
    int32_t counter;
    int32_t readyPasses;  // an actor reached the gauges this often
};
enum class EndingStep : int32_t {
    Pause = 0,
    HideEnemies = 1,
    Approach = 2,
    Grow = 3,
    Hold = 4,
    BuildList = 5,
    RollIn = 100,
    Scroll = 101,
    RollOut = 102,
    NextBattle = 103,
    FadeBackground = 200,
    Shrink = 300,
    FadeParty = 400,
    Closing = 500,
};

// Taken at `InitBtl`, written back by the restart action.
struct BattleSnapshot {
    int32_t equipment[kPartySlots][5];
    int32_t itemIds[300], itemCounts[300];
    int32_t money;
    int32_t fieldTimer;
    int32_t experience, moneyTotal, abilityPoints, dropKinds;
    int32_t dropIds[kDropKinds], dropCounts[kDropKinds];
    int32_t defeatedIds[kDefeatedMax];
    int32_t defeatedCount;
    int32_t globals[2];  // field global variables 50 and 51
};
inline constexpr int kSnapshotGlobals[2] = {50, 51};

// A ring of 13 actor pointers; empty when head equals tail, so at most 12 wait. Taking an entry off nulls it, since
// membership tests scan all 13.
struct ActorQueue {
    BTLACT* entries[kActorCount];
    int32_t head, tail;
};

// The gauges' schedule (scene/Schedule.cpp).
struct ScheduleState {
    ActorQueue menuQueue, commandQueue;
    BTLACT* rebuild[kActorCount];
    int32_t gaugeOrder[kActorCount];  // shuffled at InitBtl
    int32_t menuGrace;
    uint8_t extraTurnOpen;  // the one-shot byte: a magic gave one actor a turn now
    BTLACT* extraTurnActor;
    int32_t extraTurnCount;
    int32_t battleSpeedValue;  // never reset between battles
    int32_t mainFrame;
    uint8_t startScriptsDone;
    uint8_t startScriptTried[kActorCount];
    int32_t enemyAutoAction;  // EnemyAutoAction or a command's action byte
    int32_t songBonus[2][4];  // [party, enemy][level, strength, agility, mind]
};
enum class EnemyAutoAction : int32_t { Nothing = 0, Attack = 1, Magic = 2, Forced = 203 };

// The game keeps no reward rates of its own: experience, money and ability points are granted at 100 percent.
inline constexpr int kRewardPercent = 100;
// The particle cell of the ending's closing scene: texture slot 5, 16 x 16 at (200, 24).
inline constexpr int kEndingParticleSlot = 5;

// An actor stands when it is in use, neither thrall, petrified nor defeated, and neither hidden nor removed.
inline bool ActorStands(const BTLACT& actor) {
    return actor.inUse != 0 && !actor.Has(Status::Thrall | Status::Petrified | Status::Defeated) &&
           !actor.HasEx(StatusEx::Hidden | StatusEx::Removed);
}
// Defeated or petrified: such members share no experience and walk in no victory pose.
inline bool ActorDown(const BTLACT& actor) {
    return actor.Has(Status::Petrified | Status::Defeated);
}

// n x percent / 100 added to a reward total, the sum limited to `limit` (and never below 0).
int AddReward(int total, int n, int percent, int limit);
// The experience each of `sharers` standing members gets: the total divided among them, at least 1.
int ShareExperience(int experience, int sharers);
// What a member gains: the share, plus max(1, share x bonus / 100) when the member has an experience bonus.
int MemberExperience(int share, int bonus);

}  // namespace btl
