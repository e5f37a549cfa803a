#pragma once

#include <cstdint>

#include "battle/actor/BTLACT.h"
#include "qelFramework/io/ByteView.h"

class QelEfcCtrl;

namespace btl {

// Battle scripts ("bsc.dat"): the file layout, the instruction codes, the interpreter's contexts and a checked reader.
// The interpreter works on the file's bytes and allocates nothing per instruction (script/ScriptInterpreter.cpp).
//
// Layout: u32 little-endian at 4 and 8 locate the script tables of group 0 (actors, formations) and group 1
// (actions). A table holds one s32 big-endian offset per script number, counted from the table, with no count. A
// script begins with four s16 handler slots (triggers 0-3), each the distance from the slot to its first
// instruction (negative: none); the main code follows at +8. Operands are big-endian and unaligned; jumps and skips
// are relative to their own s16 operand.

inline constexpr int kScriptContexts = 32;
inline constexpr int kBattleFlags = 128;
inline constexpr int kBattleLocals = 128;
inline constexpr int kSavedTargetLists = 9;
inline constexpr int kScriptHandlerSlots = 4;
inline constexpr int kScriptMainOffset = 8;
inline constexpr int kStepInstructionLimit = 100000;  // then the step goes on in the next update

enum class ScriptGroup : int32_t { Actor = 0, Action = 1 };

enum class ScriptTrigger : int32_t { Start = 0, Counter = 1, Confused = 2, Death = 3, Turn = 4, Main = 100 };

// Instruction codes.
enum class BscOp : uint8_t {
    Jump = 0x01,
    Wait = 0x02,
    Music = 0x03,
    MusicStop = 0x04,
    Sound2 = 0x05,
    Sound2Stop = 0x06,
    Flag = 0x07,
    Calc = 0x08,
    If = 0x09,
    Target = 0x0a,
    Character = 0x0b,
    TopMessage = 0x0c,
    TopMessageClose = 0x0d,
    TopMessageWait = 0x0e,
    BottomMessage = 0x0f,
    BottomMessageEnd = 0x10,
    BottomMessageWait = 0x11,
    Animation = 0x15,
    ColourEffect = 0x16,
    PaletteNormal = 0x17,
    ScreenFade = 0x18,
    ScreenFadeReset = 0x19,
    FadeWait = 0x1a,
    Effect = 0x1b,
    EffectWait = 0x1c,
    IdleMotion = 0x1d,
    EffectActor = 0x1e,
    Shake = 0x32,
    ShakeEnd = 0x33,
    Background = 0x34,
    Transform = 0x35,
    BackgroundEffect = 0x36,
    Status = 0x37,
    MemberModel = 0x38,
    EnemyChange = 0x39,
    Swap = 0x3c,
    MemberJoins = 0x3d,
    TargetSave = 0x47,
    TargetLoad = 0x48,
    Move = 0x50,
    Ignored = 0x51,
    MoveWait = 0x52,
    BasePosition = 0x53,
    Action = 0x64,
    WeightedAction = 0x65,
    HitEffect = 0x66,
    HitEffectOff = 0x67,
    Command = 0x68,
    CommandClear = 0x69,
    DirectAction = 0x6e,
    AttackPercent = 0x6f,
    AttackPercentReset = 0x70,
    AttackExtras = 0x71,
    AttackExtrasReset = 0x72,
    MultiplierPercent = 0x73,
    MultiplierPercentReset = 0x74,
    Sound = 0x82,
    SoundStop = 0x83,
    ActorShake = 0x84,
    ActorShakeEnd = 0x85,
    IdleMotionOff = 0x86,
    PaletteFade = 0xd2,
    Show = 0xdc,
    Hide = 0xdd,
    Priority = 0xe6,
    Special = 0xeb,
    EndPhase = 0xf0,
    EndBattle = 0xf1,
    EscapePhase = 0xf2,
    AutoOff = 0xf3,
    DamageDisplay = 0xf5,
    Apply = 0xf6,
    ReserveDisplay = 0xf7,
    EventOn = 0xfa,
    EventOnRestore = 0xfb,
    EventOff = 0xfc,
    OwnerMenu = 0xfd,
    EndResetTurns = 0xfe,
    End = 0xff,
};

// How an instruction ends the interpreter's step.
enum class BscFlow : int32_t { Next, Yield, Suspend, End };

enum class BscCondition : uint8_t { Flag = 0, Compare = 1, Status = 2, LastAttack = 3, Present = 4, Learnt = 5 };
enum class BscCompare : uint8_t { Equal = 0, NotEqual = 1, Less = 2, LessEqual = 3, Greater = 4, GreaterEqual = 5 };
enum class BscCalcOp : uint8_t { Set = 0, Add = 1, Sub = 2, Mul = 3, Div = 4, Mod = 5, Min = 6, Max = 7, Abs = 8 };

// Value kinds of `BSC_GetValue` / `BSC_SetValue`.
enum class BscValue : int32_t {
    Immediate = 0,
    ActorValue = 1,
    Param = 2,
    Local = 3,
    ItemParam = 4,
    Random = 5,
    Other = 6,
    FieldLocal = 7,
    FieldGlobal = 8,
};
// Flag kinds of `BSC_GetFlag` / `BSC_SetFlag`.
enum class BscFlagKind : int32_t {
    ActorFlag = 0,
    ActorBits = 1,
    BattleFlag = 2,
    MapFlag = 3,
    GlobalFlag = 4,
    BattleBits = 5
};
// Groups of flag kinds 1 and 5 (id & 0xf000).
inline constexpr int kBscFlagGroupStatusEx = 0x1000, kBscFlagGroupResult = 0x2000, kBscFlagGroupAction = 0x3000;
inline constexpr int kBscFlagGroupBattleFlags = 0, kBscFlagGroupResultFlags = 0x1000, kBscFlagGroupState = 0x2000;
inline constexpr int kBscFlagGroupBytes = 0x8000;
// Status selectors of `BSC_GetStatus` / `BSC_SetStatus`.
enum class BscStatusWord : int32_t {
    Status = 0,
    StatusEx = 1,
    Weak = 2,
    Half = 3,
    Null = 4,
    Absorb = 5,
    Race = 6,
    HitTaken = 7,
    ElementsTaken = 8,
    AbilityBits = 9
};
// Group selectors (palette, visibility, event control).
enum class BscWho : int32_t { Character = 0, Party = 1, Enemies = 2, Targets = 3, All = 4 };
// Search kinds of `BSC_SearchCharacter`.
enum class BscSearch : int32_t { Owner = 0, Member = 1, Enemy = 2, TargetEntry = 3 };
// Action types of `BSC_SetAction`.
enum class BscActionType : int32_t { Command = 0, Magic = 1, Item = 2, None = 3 };
// Target codes of `BSC_SetTarget` besides the target modes.
namespace BscTargetCode {
inline constexpr int RunSlotKept = 0xf0, Self4 = 0xf1, LastAttacker = 0xfa, RunSlot = 0xfb, Self = 0xfc,
                     LastTarget = 0xfd, Nothing = 0xfe, SelfToo = 0xff;
}
// Kinds of instruction 0xeb.
enum class BscSpecial : int8_t {
    DeadKeep = 1,
    Nothing = 2,
    SetEnableChara = 3,
    ChangeHider = 4,
    Fall = 5,
    Drops = 6,
    Victory = 7,
    ShowMask = 8,
    ShowMaskClear = 9,
    HideMask = 10,
    HideMaskAll = 11,
    BossDead2 = 12,
    HideSelf = 13,
    DropsAlways = 14,
};
// Subs of instruction 0x6e.
enum class BscDirect : uint8_t { Attack = 0, Magic = 3, FixedDamage = 4, Steal = 5 };
// Kinds of instruction 0x50 and modes of 0x53.
enum class BscMove : uint8_t { Relative = 0, Base = 1, Action = 2, Absolute = 3 };
enum class BscBasePos : uint8_t { FromHome = 0, PartyRule = 1, Absolute = 2 };

// Actor parameters of value kind 2 that have a rule of their own.
namespace BscParam {
inline constexpr int TurnCount = 0, Counter = 1, Level = 2, MaxHp = 3, MaxMp = 4, Hp = 5, Mp = 6, HpLost = 7,
                     MpLost = 8, HpPercent = 9, MpPercent = 10, Attack = 11, Hit = 12, Defense = 13, Evade = 14,
                     MagicDefense = 15, MagicEvade = 16, Strength = 17, Vitality = 18, Magic = 19, Agility = 21,
                     StealPct = 25, DefensePct = 26, MagicDefensePct = 27, Row = 50, Side = 51, MemberWord = 52,
                     UsedHand = 53, Slot = 55, CharId = 56, HpDelta = 100, MpDelta = 101, HpStored = 102,
                     HpStoredOn = 103, EnemyWord5 = 112, FirstTimer = 200, LastTimer = 213, FirstMemberWord = 250,
                     LastMemberWord = 280;
}
// Other values of value kind 6.
namespace BscOther {
inline constexpr int Money = 0, Experience = 1, RewardMoney = 2, AbilityPoints = 3, StolenItem = 4, StolenMoney = 5,
                     SpeedFactor = 50, Updates = 51, ScaledUpdates = 52, FormationValue = 100, TargetCount = 101,
                     PartyLevel = 102, EnemyLevel = 103, PartyCount = 104, EnemyCount = 105, StandingEnemies = 106,
                     LivingTargets = 107, RaceTargets = 108;
}
inline constexpr int kBscCurrentItem = 0x1000;  // item parameter: the item the character is using

// Status word 1 bits that the masked specials of instruction 0xeb set: shown but out of play (8), hidden and spared
// (10), hidden for good (11); 9 clears `kBscSpecialCleared`.
inline constexpr StatusExes kBscSpecialShown = StatusEx::NoTurn | StatusEx::NoDamage | StatusEx::Untargetable;
inline constexpr StatusExes kBscSpecialCleared = kBscSpecialShown | StatusEx::Hidden | StatusEx::NoFlash;
inline constexpr StatusExes kBscSpecialHidden = StatusEx::NoDamage | StatusEx::Concealed | StatusEx::OutOfReach;
inline constexpr StatusExes kBscSpecialHiddenAll = kBscSpecialHidden | StatusEx::Hidden | StatusEx::NoTurn;
inline constexpr int kBscHiddenBySpecial = 0x100;  // bit of special 10's value: the enemy's hidden-by-script byte
// An actor that the visibility operations always hide.
inline constexpr StatusExes kBscNeverDrawn =
    StatusEx::Hidden | StatusEx::Concealed | StatusEx::Away | StatusEx::Removed;
// Fixed damage (instruction 0x6e, sub 4) passes over targets with these.
inline constexpr StatusExes kBscFixedDamageSparedEx = StatusEx::Airborne | StatusEx::OutOfReach;
inline constexpr Statuses kBscFixedDamageSpared = Status::Petrified | Status::Defeated;
// Other values 102-108: who is left out of the averages and counts.
inline constexpr Statuses kBscNotAveraged = Status::Petrified | Status::Defeated;
inline constexpr Statuses kBscNotStanding = Status::Thrall | Status::Petrified | Status::Defeated;
inline constexpr StatusExes kBscNotStandingEx = StatusEx::Hidden | StatusEx::NoDamage | StatusEx::Removed;
inline constexpr ActionFlags kBscNotLiving = ActionFlag::ScriptDeath | ActionFlag::DeathScriptRan;
// Background effects of instruction 0x36 by its index operand.
inline constexpr int _bsc_efc_change_tbl[6] = {1, 2, 3, 4, 5, 6};

// One running script (all words signed 32-bit).
struct BattleScriptContext {
    int32_t group;
    int32_t trigger;
    int32_t serial;
    int32_t ownerSlot;
    int32_t characterSlot;  // -1: character instructions do nothing
    int32_t position;       // offset of the next instruction in "bsc.dat"; 0 nothing to run
    int32_t casterSlot;
    int32_t effectTargetSlot;
    int32_t targetKind;       // -1 until chosen
    int32_t firstTargetSlot;  // -1 empty
};

struct SavedTargetList {
    int32_t count;
    int32_t slots[kActorCount];  // -1 empty
};

// The interpreter's state (script/).
struct ScriptState {
    ByteView scriptData;  // "bsc.dat", taken from its BufferControl at each start; empty without the file
    uint8_t fileLoaded;
    int32_t scriptDepth;  // -1 none
    BattleScriptContext scriptContext[kScriptContexts];
    uint8_t btlFlag[kBattleFlags];
    int32_t btlLocalValue[kBattleLocals];
    int32_t scriptAttackStatus;
    SavedTargetList savedTargets[kSavedTargetLists];
    int32_t instructionsThisStep;
    // The effect a script started last, which the last boss's peel waits on; a pool element that may have been
    // taken back (or handed to another effect) since, so only its pool state is read.
    QelEfcCtrl* lastEffect;
};
// Bytes of flag kind 5, group 0x8000: menuOpen, victoryShown, blockApplication, damageDisplayWait, fieldTimerRuns.
inline constexpr int kBscBattleByteCount = 5;

// Reads one script's code with every access checked: a read past the file gives 0 and marks the reader failed, so a
// damaged script ends instead of running wild.
class BscReader {
public:
    BscReader(ByteView file, int64_t position) : file_(file), position_(position) {}

    int64_t Position() const { return position_; }
    bool Failed() const { return failed_; }
    void Seek(int64_t position) { position_ = position; }

    uint8_t U8() { return Take(1) ? file_.U8(position_ - 1) : 0; }
    int8_t S8() { return static_cast<int8_t>(U8()); }
    int16_t S16() { return Take(2) ? file_.S16Be(position_ - 2) : 0; }
    int32_t S32() { return Take(4) ? file_.S32Be(position_ - 4) : 0; }
    // A relative s16 whose base is its own position: the destination, or -1 when it leaves the file.
    int64_t Relative() {
        const int64_t base = position_;
        const int16_t d = S16();
        const int64_t to = base + d;
        return !failed_ && file_.Contains(to, 1) ? to : -1;
    }

private:
    bool Take(int64_t n) {
        if (failed_ || !file_.Contains(position_, n)) {
            failed_ = true;
            return false;
        }
        position_ += n;
        return true;
    }

    ByteView file_;
    int64_t position_;
    bool failed_ = false;
};

// The offset of script n of a group, or -1 when the tables do not hold it inside the file.
int64_t FindBattleScript(ByteView file, int group, int script);
// The start of handler t (0-3) of the script at `script`, or -1 when it has none or it lies outside the file.
int64_t FindScriptHandler(ByteView file, int64_t script, int trigger);
// The pick of the weighted choice (instruction 0x65) among n five-byte entries (target, weight, type, s16 id) read in
// place: the first entry after whose weight the roll is 0 or less, or -1 when none is.
int ChooseWeighted(ByteView entries, int n, int roll);

}  // namespace btl
