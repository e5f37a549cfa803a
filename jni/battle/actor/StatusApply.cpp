// Adding and removing the conditions of status word 0 with every side effect, and the durations of the timed ones.
// The timers are counted down by the interval check (actor/Conditions.cpp). Game thread.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

using namespace btl;

namespace {

// One row of the timer table: the default time, how the time is chosen and the multiplier of the stored value.
enum class TimeRule { GivenOrDefault, PowerAlways, GivenOrMindHalf, MindAlways, DefaultAlways, Never };
// The stored timer is the chosen time, times the multiplier, times kTimerUnitsPerSecond.
struct TimerRow {
    int defaultTime;
    TimeRule rule;
    int multiplier;
};
// Rows are found by the Condition value, so their order must follow that enum. The stop default
// gives 120 * 1 * 4 = 480 and the reflect default 120 * 5 * 4 = 2400. A multiplier of 0 makes the
// stored value 0 whatever time is given.
constexpr TimerRow kTimers[kConditionCount] = {
    {120, TimeRule::GivenOrDefault, 1},   // stop
    {20, TimeRule::PowerAlways, 3},       // poison: min(20 + power, 255)
    {120, TimeRule::GivenOrDefault, 5},   // reflect
    {49, TimeRule::GivenOrDefault, 15},   // death sentence
    {180, TimeRule::GivenOrMindHalf, 2},  // muted
    {180, TimeRule::GivenOrDefault, 1},   // sap duration
    {10, TimeRule::DefaultAlways, 1},     // aging
    {110, TimeRule::MindAlways, 2},       // regen: max(110 - mind, 30)
    {30, TimeRule::DefaultAlways, 1},     // song
    {120, TimeRule::GivenOrMindHalf, 1},  // paralysis
    {2, TimeRule::Never, 1},              // holds the image count
    {4, TimeRule::DefaultAlways, 1},      // sap period
    {0, TimeRule::GivenOrDefault, 0},     // age value
    {0, TimeRule::GivenOrDefault, 0},     // song value
};
constexpr int kTimerUnitsPerSecond = 120 / 30;
constexpr int kPoisonTimeMax = 255;
constexpr int kRegenTimeMin = 30;

int Index(Condition c) {
    return static_cast<int>(c);
}

// The blocking pairs: a condition the actor has keeps these from being added.
struct Blocking {
    Statuses present, blocked;
};
// The rows are tested one by one and their results joined. Berserk and Confused each block both,
// so neither can replace or renew the other, and a second paralysis is refused rather than
// restarting the timer.
constexpr Blocking kBlocking[] = {
    {Status::Thrall, Statuses::FromWord(0x18000ffu)},
    {Status::Petrified, Status::Thrall},
    {Status::Berserk, Status::Berserk | Status::Confused},
    {Status::Confused, Status::Berserk | Status::Confused | Status::Stop},
    {Status::Paralysed, Status::Paralysed},
    {Status::Controlled, Status::Berserk | Status::Confused},
};

constexpr uint32_t kDirectBits = 0xffu;
constexpr Results kAutomaticChoice = Result::AwaitingMenu | Result::Charging | Result::InCommandQueue;
constexpr Statuses kLoseControl = Status::Thrall | Status::Berserk | Status::Confused;
constexpr Statuses kForms = Status::FormA | Status::FormB;
constexpr int kLowHpRoll = 8;           // 1 + rand(8) HP left
constexpr int kThrallRecoveryRoll = 9;  // 1 + rand(9) HP when thrall ends
constexpr int kRowChangeFrames = 3;
constexpr int kStatusSpeed = 5;  // the battle speed a magic of kind 33 sets

// The division drops the fraction: 15 percent of 37 is 555 / 100 = 5. The 64-bit product keeps
// large HP values from overflowing before ClampToInt brings them back.
int64_t Percent(int64_t value, int64_t p) {
    return value * p / 100;
}

int ClampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Expects exactly one bit. A combined or empty set gives 0, which is also the answer for bit 0, so
// the two cannot be told apart.
int BitIndex(Status s) {
    const uint32_t word = static_cast<uint32_t>(s);
    for (int i = 0; i < kStatusBits; ++i) {
        if (word == (1u << i)) return i;
    }
    return 0;
}

bool UndeadType(const BTLACT& actor) {
    return (actor.raceBits & kRaceUndead) != 0 || actor.markedMember != 0;
}

// The pending menu turn ends when its actor can no longer use it.
void ClearExtraTurn(BattleClass& battle, BTLACT& actor) {
    ScheduleState& schedule = battle.schedule;
    if (schedule.extraTurnActor != &actor) return;
    schedule.extraTurnOpen = 0;
    schedule.extraTurnActor = nullptr;
    schedule.extraTurnCount = 0;
}

// Ends a control link from whichever side the actor holds it.
void ReleaseControl(BattleClass& battle, BTLACT& actor) {
    // The first call covers an actor that is controlled, the second one that controls. The second
    // also resets the actor's guard, command and gauge when there is no link at all.
    battle.ClsControlChild(actor);
    battle.ClsControlParent(actor);
}

// Clears the command; an actor that was waiting for or carrying out a turn chooses an automatic one at once, or
// waits for its gauge again.
void ClearCommandChoosingAgain(BattleClass& battle, BTLACT& actor) {
    // Read before ClearCommand, which may change the very bits being asked about.
    const bool waiting = actor.resultBits.Has(kAutomaticChoice);
    battle.ClearCommand(actor);
    if (!waiting) return;
    const bool chosen = actor.IsParty() ? battle.CheckPlayerAutoCommand(actor) : battle.CheckEnemyAutoAction(actor);
    if (!chosen) battle.InitATBWait(actor);
}

// Petrified goes on last because ClsDeadChrStatus masks the status word.
void Petrify(BattleClass& battle, BTLACT& actor) {
    battle.ClsDeadChrStatus(actor);
    battle.ClearCommand(actor);
    actor.status |= Status::Petrified;
}

void AddImages(BTLACT& actor, int given) {
    actor.status |= Status::Images;
    float& count = actor.conditionTimer[Index(Condition::ImageCount)];
    constexpr float kMostImages = 3.0f;
    if (!(count < kMostImages)) return;
    const float n = static_cast<float>(given);
    // Three images are reached only from exactly one: with 1 left and 2 given the count becomes 3.
    // From none, 3 given makes 2 and 0 given makes 1. With 2 left it stays 2, and at 3 the early
    // return above leaves it alone.
    count = count == 1.0f ? std::min(n + 1.0f, kMostImages) : std::min(2.0f, std::max(count, std::max(1.0f, n)));
}

// Thrall, berserk and confusion take the actor out of its own hands.
void LoseControl(BattleClass& battle, BTLACT& actor, Statuses bits, Statuses had) {
    actor.status |= bits;
    ReleaseControl(battle, actor);
    battle.ClsChrGuard(actor);
    ClearCommandChoosingAgain(battle, actor);
    if (!actor.Has(Status::Thrall)) return;
    // Thrall puts a fallen actor back on its feet with full HP. Empty HP counts as fallen too,
    // which covers a hit that brings Defeated and Thrall together, where AddStatus has just set HP
    // to 0.
    if (had.Has(Status::Defeated) || actor.hp <= 0) {
        actor.status.Clear(Status::Defeated);
        actor.hp = actor.maxHp;
    }
    battle.SetStatusPal(actor);
    ClearExtraTurn(battle, actor);
}

}  // namespace

// Joins what every present condition blocks. An actor both Berserk and Paralysed refuses Berserk,
// Confused and Paralysed.
Statuses btl::BlockedStatuses(Statuses present) {
    Statuses blocked;
    for (const Blocking& pair : kBlocking) {
        if (present.Has(pair.present)) blocked |= pair.blocked;
    }
    return blocked;
}

// Without a last user the actor's own current magic is taken. A negative id means no magic to
// AddStatus.
int BattleClass::GetActorHitMagicId(BTLACT& actor) {
    return actor.lastUser != nullptr ? actor.lastUserMagic : actor.currentMagic;
}

// With raise the longer of the old and new time stays, without it the shorter. Against 100 left on
// a stop, a new 480 gives 480 with raise and 100 without. The index is checked, and an index
// outside the table changes nothing.
void BattleClass::SetConditionTime(BTLACT& actor, int index, int time, bool raise) {
    if (index < 0 || index >= kConditionCount) return;
    const TimerRow& row = kTimers[index];
    int64_t used = row.defaultTime;
    switch (row.rule) {
        case TimeRule::GivenOrDefault:
            if (time != 0) used = time;
            break;
        case TimeRule::PowerAlways:
            // The target's own power lengthens its poison: power 40 gives 60 * 3 * 4 = 720, and
            // the cap of 255 gives at most 3060.
            used = std::min<int64_t>(int64_t{row.defaultTime} + GetActorPow(actor), kPoisonTimeMax);
            break;
        case TimeRule::GivenOrMindHalf:
            // A given time is used as it is; otherwise half the target's mind is taken off, down
            // to 1 at the least. Muted with mind 50 gives 180 - 25 = 155, stored as 155 * 2 * 4 =
            // 1240.
            used = time != 0 ? time : std::max<int64_t>(1, row.defaultTime - GetActorMind(actor) / 2);
            break;
        case TimeRule::MindAlways:
            // Regen gets shorter as mind grows: mind 50 gives 60, stored as 480, while mind 90
            // would give 20 and is lifted to 30, stored as 240.
            used = std::max<int64_t>(int64_t{row.defaultTime} - GetActorMind(actor), kRegenTimeMin);
            break;
        case TimeRule::DefaultAlways: break;
        // The image count shares the timer array but is no time, so AddImages alone sets it here.
        case TimeRule::Never: return;
    }
    const float value = static_cast<float>(used * row.multiplier * kTimerUnitsPerSecond);
    float& timer = actor.conditionTimer[index];
    timer = raise ? std::max(timer, value) : std::min(timer, value);
}

namespace {

// The change a magic of its effect kind makes to the actor it hits (status 0x40000000), with the magic's power p.
void ApplyMagicChange(BattleClass& battle, BTLACT& actor, const MGC_DATA& magic, int magicId) {
    const int64_t p = magic.power;
    // Element changes are written twice, into the mask in use and into the matching entry of
    // defenceAdditions. The two must be kept in step.
    const auto addition = [&](ElementMask mask) -> int32_t& { return actor.defenceAdditions[static_cast<int>(mask)]; };
    switch (static_cast<MagicEffectKind>(magic.specialKind)) {
        case MagicEffectKind::LevelPercent:
            // Level 40 with power 50 becomes 20. Level 1 would become 0 and is held at 1.
            actor.level = ClampToInt(std::max<int64_t>(1, Percent(actor.level, p)));
            break;
        case MagicEffectKind::LevelAdd: actor.level = ClampToInt(std::max<int64_t>(1, actor.level + p)); break;
        case MagicEffectKind::MaxHpPercent: {
            // The ceiling is twice the base maximum, and for the party kDamageLimit as well. With
            // base 1000, maximum 1500 and power 50, 2250 is cut to 2000 and an HP of 800 becomes
            // 1200. At the ceiling already, current HP does not grow either.
            int64_t limit = int64_t{actor.baseMaxHp} * 2;
            if (actor.IsParty()) limit = std::min<int64_t>(limit, kDamageLimit);
            if (actor.maxHp >= limit) break;
            actor.maxHp = ClampToInt(std::min(limit, std::max<int64_t>(1, actor.maxHp + Percent(actor.maxHp, p))));
            actor.hp =
                ClampToInt(std::min<int64_t>(actor.maxHp, std::max<int64_t>(1, actor.hp + Percent(actor.hp, p))));
            break;
        }
        case MagicEffectKind::AttackBonus:
            // A bonus above zero is not added to again, so repeated casts do not stack.
            if (actor.attackBonus <= 0) actor.attackBonus = ClampToInt(std::min<int64_t>(actor.attackBonus + p, 20));
            break;
        case MagicEffectKind::DefencePercent:
            // The percentage is taken of the current values, so repeats compound: at power 50 a
            // defence of 80 goes to 40 and then to 20.
            for (int32_t* value : {&actor.defense, &actor.magicDefense, &actor.defensePct, &actor.magicDefensePct}) {
                *value = ClampToInt(std::max<int64_t>(0, Percent(*value, p)));
            }
            break;
        case MagicEffectKind::MakesWeak:
            actor.elementWeak |= magic.element;
            addition(ElementMask::Weak) |= magic.element;
            break;
        case MagicEffectKind::MakesNull:
            actor.elementNull |= magic.element;
            addition(ElementMask::Nullify) |= magic.element;
            break;
        case MagicEffectKind::MakesAbsorb:
            actor.elementAbsorb |= magic.element;
            addition(ElementMask::Absorb) |= magic.element;
            break;
        case MagicEffectKind::BoostsElement:
            actor.elementBoost |= magic.element;
            addition(ElementMask::Boost) |= magic.element;
            break;
        case MagicEffectKind::AddsRace: actor.raceBits |= magic.raceBits; break;
        case MagicEffectKind::AddsImmunity: {
            // MagicChange is left out because in a magic's status bits it marks the change itself,
            // not a condition to become immune to.
            const Statuses immune = Statuses::FromWord(magic.statusBits).Without(Status::MagicChange);
            actor.abilityBits |= static_cast<int32_t>(immune.ToWord());
            actor.abilityBitsAddition |= static_cast<int32_t>(immune.ToWord());
            break;
        }
        case MagicEffectKind::BindsToWeapon: actor.magicSwordId = magicId; break;
        case MagicEffectKind::MagicBarrier:
            if (!battle.flow.battleState.Has(BattleStateBit::Locked))
                battle.flow.battleState |= BattleStateBit::MagicBarrier;
            break;
        case MagicEffectKind::BattleSpeed: battle.SetBattleSpeed(kStatusSpeed); break;
        case MagicEffectKind::RemovesActor:
        case MagicEffectKind::RemovesActorToo: actor.statusEx |= StatusEx::Removed; break;
        case MagicEffectKind::ChangesRow:
            // Power 2 swaps the row, 1 sends the actor to the back, anything else to the front.
            // The base position is worked out again before MoveBasePos, which would otherwise head
            // for the old place.
            actor.row = p == 2 ? 1 - actor.row : p == 1 ? 1 : 0;
            battle.SetPlayerBasePos(actor);
            if (battle.MoveBasePos(actor, kRowChangeFrames, false)) battle.flow.waitFlags |= WaitFlag::ObjectsMoving;
            break;
        default: break;
    }
}

// Every condition of `bits` in its fixed order, each with its timer and side effects.
void AddEachStatus(BattleClass& battle, BTLACT& actor, Statuses bits, const MGC_DATA* magic, int magicId) {
    // A copy from before the hit. The status word is filled in as the steps go on, so fresh has to
    // compare with this one to tell a new condition from a renewed one.
    const Statuses had = actor.status;
    const auto given = [&](Status s) { return actor.statusTimeAcc[BitIndex(s)]; };
    const auto fresh = [&](Status s) { return !had.Has(s); };
    // A new condition is armed with raise, a renewed one usually without, so a repeat can shorten
    // the time left but not extend it. Muted, Reflect and the sap duration pass true and can be
    // extended.
    const auto arm = [&](Condition c, Status s, bool raise) {
        battle.SetConditionTime(actor, Index(c), given(s), raise);
    };
    // Used for conditions that stop the actor from acting: no link, guard, command or menu turn
    // may stay open meanwhile.
    const auto leaveTurn = [&]() {
        ReleaseControl(battle, actor);
        battle.ClsChrGuard(actor);
        battle.ClearCommand(actor);
        ClearExtraTurn(battle, actor);
    };

    // Singing needs a magic with song bits; without one the condition is not added at all.
    if (bits.Has(Status::Singing) && magic != nullptr && magic->songBits != 0) {
        arm(Condition::Song, Status::Singing, fresh(Status::Singing));
        actor.conditionTimer[Index(Condition::SongValue)] = 0.0f;
        actor.songNumber = actor.songParamBits = magic->songBits;
        actor.status |= Status::Singing;
        ClearExtraTurn(battle, actor);
    }
    if (bits.Has(Status::MagicChange) && magic != nullptr) ApplyMagicChange(battle, actor, *magic, magicId);
    actor.status |= bits & Status::Blind;
    if (bits.Has(Status::Poison)) {
        arm(Condition::Poison, Status::Poison, fresh(Status::Poison));
        actor.status |= Status::Poison;
    }
    actor.status |= bits & Status::Float;
    if (bits.Has(Status::Images)) AddImages(actor, given(Status::Images));
    // Comes after Singing, so when one hit brings both, ClsSong acts on the song that has just
    // begun.
    if (bits.Has(Status::Muted)) {
        arm(Condition::Muted, Status::Muted, true);
        battle.ClsSong(actor);
        actor.status |= Status::Muted;
    }
    if (bits.Has(Status::Paralysed | Status::Dormant)) {
        // Only Paralysed has a timer. Dormant takes the actor out of its turn in the same way but
        // starts no countdown here.
        if (bits.Has(Status::Paralysed)) arm(Condition::Paralysis, Status::Paralysed, fresh(Status::Paralysed));
        actor.status |= bits & (Status::Paralysed | Status::Dormant);
        leaveTurn();
    }
    if (bits.Has(Status::Aging)) {
        arm(Condition::Aging, Status::Aging, fresh(Status::Aging));
        actor.status |= Status::Aging;
    }
    if (bits.Has(Status::Regen)) {
        arm(Condition::Regen, Status::Regen, fresh(Status::Regen));
        actor.status |= Status::Regen;
    }
    // Slow and Haste push each other out. Haste is handled second, so a hit with both leaves
    // Haste.
    if (bits.Has(Status::Slow)) actor.status = actor.status.Without(Status::Haste) | Status::Slow;
    if (bits.Has(Status::Haste)) actor.status = actor.status.Without(Status::Slow) | Status::Haste;
    if (bits.Has(Status::Stop)) {
        arm(Condition::Stop, Status::Stop, fresh(Status::Stop));
        actor.status |= Status::Stop;
        leaveTurn();
    }
    actor.status |= bits & (Status::MagicWard | Status::PhysicalWard);
    if (bits.Has(Status::Reflect)) {
        arm(Condition::Reflect, Status::Reflect, true);
        actor.status |= Status::Reflect;
    }
    if (bits.Has(Status::Sap)) {
        // Sap runs on two timers. The duration may be extended by a repeat, while the period, 4 *
        // 1 * 4 = 16, is not started over, so repeated hits cannot put off the next loss of HP.
        arm(Condition::SapDuration, Status::Sap, true);
        arm(Condition::SapPeriod, Status::Sap, fresh(Status::Sap));
        actor.status |= Status::Sap;
    }
    if (bits.Has(Status::DeathSentence)) {
        arm(Condition::DeathSentence, Status::DeathSentence, fresh(Status::DeathSentence));
        actor.status |= Status::DeathSentence;
    }
    // The state from before the hit is handed on so that LoseControl can still see whether the
    // actor had fallen.
    if (bits.Has(kLoseControl)) LoseControl(battle, actor, bits & kLoseControl, had);
    if (bits.Has(kForms)) {
        actor.status |= bits & kForms;
        actor.resultBits |= Result::LookChange;
        if (bits.Has(Status::FormA)) battle.ClsSong(actor);
    }
    if (bits.Has(Status::ForcedAction)) {
        actor.status |= Status::ForcedAction;
        battle.ClsChrGuard(actor);
        ClearCommandChoosingAgain(battle, actor);
    }
    if (bits.Has(Status::Critical) && (actor.raceBits & kRaceElusive) == 0) {
        // Leaves 1 to 8 HP but never raises it: an actor with 5 HP and a roll of 8 keeps 5.
        actor.hp = std::min(actor.hp, 1 + Game().Rand(kLowHpRoll));
    }
    // Bits without a rule of their own are simply carried.
    actor.status |= bits & (Status::KeptOnFallLow | Status::KeptOnFallHigh | Status::AutoAttack);
}

}  // namespace

// The fall and petrification are settled first and end the call, so other conditions in the same
// hit are dropped, except Thrall beside Defeated. Direct adding skips the blocking table but lets
// through only the low eight bits.
bool BattleClass::AddStatus(BTLACT& actor, Statuses bits, bool direct) {
    bits = direct ? bits & Statuses::FromWord(kDirectBits) : bits.Without(BlockedStatuses(actor.status));
    const int magicId = GetActorHitMagicId(actor);
    const MGC_DATA* magic = magicId >= 0 ? Game().GetMgcData(magicId) : nullptr;
    // Taken from the filtered bits: when MagicChange was not let through, kind is -1 and none of
    // the special cases below applies.
    const int kind = magic != nullptr && bits.Has(Status::MagicChange) ? magic->specialKind : -1;

    if (bits.HasAll(Status::Defeated | Status::Petrified)) {
        actor.hp = 0;
        Petrify(*this, actor);
        return false;
    }
    if (bits.Has(Status::Defeated)) {
        actor.hp = 0;
        // A direct fall marks the actor at once. Otherwise only the hit is noted and Defeated is
        // not yet set when this returns.
        if (direct) {
            actor.status |= Status::Defeated;
        } else {
            actor.hitTakenBits |= static_cast<int32_t>(HitTaken::Fell);  // the application step carries it out
        }
        if (bits.Has(Status::Thrall)) {
            // HP is already 0 here, which is what makes LoseControl refill it for the thrall.
            AddStatus(actor, Status::Thrall, false);
            return false;
        }
        if (kind == static_cast<int>(MagicEffectKind::FallsOnApply)) actor.resultBits |= Result::FallOnApply;
        if (kind == static_cast<int>(MagicEffectKind::Shrinks)) actor.resultBits |= Result::ShrinkFall;
        return false;
    }
    if (bits.Has(Status::Petrified)) {
        // An enemy is not turned to stone: its HP goes to 0 and no Petrified bit is set.
        if (!actor.IsParty()) {
            actor.hp = 0;
            return false;
        }
        if (kind == static_cast<int>(MagicEffectKind::Petrifies)) {
            // Against this kind of magic an undead actor is not petrified but left with 1 to 8 HP,
            // or untouched if elusive. Any other is filled to full HP before it turns to stone.
            if (UndeadType(actor)) {
                if ((actor.raceBits & kRaceElusive) == 0) actor.hp = std::min(actor.hp, 1 + Game().Rand(kLowHpRoll));
                return false;
            }
            actor.hp = actor.maxHp;
        }
        Petrify(*this, actor);
        return false;
    }
    AddEachStatus(*this, actor, bits, magic, magicId);
    return false;
}

// Works from what was asked for in statusToRemoveAcc. Only bits the actor has are removed, and
// automatic ones may be held back. Critical is taken out because it is answered by healing, not by
// clearing a bit.
void BattleClass::ClsStatus(BTLACT& actor) {
    const Statuses asked = actor.statusToRemoveAcc;
    Statuses removed = (asked & actor.status).Without(Status::Critical);
    const Statuses automatic = Statuses::FromWord(static_cast<uint32_t>(actor.autoStatus));
    // Defeated in autoStatus acts as a switch here: when it is set, the other automatic conditions
    // cannot be removed.
    if (automatic.Has(Status::Defeated)) removed = removed.Without(automatic.Without(Status::Defeated));
    // The lasting berserk of AutoAttack cannot be cured.
    if (actor.Has(Status::AutoAttack)) removed = removed.Without(Status::Berserk | Status::AutoAttack);

    if (removed.Has(Status::Defeated)) {
        // A revival; the return to the battle is the application step's.
        actor.hp = ClampToInt(std::min<int64_t>(actor.maxHp, std::max(1, actor.hpAcc)));
        if (asked.Has(Status::MagicChange)) {
            const MGC_DATA* magic = Game().GetMgcData(GetActorHitMagicId(actor));
            if (magic != nullptr && magic->specialKind == static_cast<int>(MagicEffectKind::RevivesWithMp)) {
                actor.mp = actor.maxMp;
            }
        }
        return;
    }
    // Tests what was asked, since Critical was filtered out of removed above. The actor is healed
    // in full.
    if (asked.Has(Status::Critical)) actor.hp = actor.maxHp;
    if (removed.Has(Status::Controlled)) ReleaseControl(*this, actor);
    if (removed.Has(Status::Thrall)) {
        const int recovered = 1 + Game().Rand(kThrallRecoveryRoll);
        // The larger of the roll, 1 to 9, and the gathered healing counts: a roll of 4 with hpAcc
        // 200 gives 200, with hpAcc 0 it gives 4.
        actor.hp = ClampToInt(std::min<int64_t>(actor.maxHp, std::max(recovered, actor.hpAcc)));
        ClearCommand(actor);
    }
    if (removed.Has(Status::Berserk | Status::Confused)) ClearCommand(actor);
    if (removed.Has(Status::Paralysed | Status::Dormant)) {
        InitATBWait(actor);
        ClearCommand(actor);
    }
    if (removed.Has(kForms)) actor.resultBits |= Result::LookChange;
    if (removed.Has(Status::Stop)) {
        // A leftover time would count against the next stop, which is armed with raise and keeps
        // the longer of the two.
        actor.conditionTimer[Index(Condition::Stop)] = 0.0f;
        ClearCommand(actor);
    }
    if (removed.Has(Status::Singing)) ClsSong(actor);
    // The bits go last because the steps above still read them: ClsControlChild, for one, looks at
    // Controlled to find an enemy that no member points to.
    actor.status = actor.status.Without(removed);
}
