// What conditions do over time: their timers, damage and healing per period, expiry, the countdown magic and the
// delayed command, the permanent statuses applied again every update, the song bonus and the actors' display
// offsets. Game thread.

#include <algorithm>
#include <cmath>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"

using namespace btl;

namespace {

constexpr int kCountdownCommand = 68;
constexpr int kSentenceCommand = 55;
constexpr int kCountdownFirstNumberText = 231;  // system messages 231-235: the numbers 0-4
constexpr int kCountdownPeriod = 25;
constexpr int kCountdownLastShown = 4;
constexpr float kSentencePeriod = 120.0f;
constexpr float kPi = 3.14159265f;

float& Timer(BTLACT& actor, Condition c) {
    return actor.conditionTimer[static_cast<int>(c)];
}

// The countdown's number for a value: whole seconds of the base gauge.
int CountdownNumber(float value) {
    // Works out to a quarter of the value, truncated twice: 403.9 becomes 403, then 100.75, then
    // 100. Values between 0 and 4 already read 0, although the magic is not due until the value
    // itself reaches 0.
    return static_cast<int>(static_cast<float>(static_cast<int>(value)) / 120.0f * 30.0f);
}

// Petrified counts as fallen here, so a petrified actor's timers stand still instead of running
// out.
bool Standing(const BTLACT& actor) {
    return actor.inUse && !actor.Has(Status::Defeated | Status::Petrified);
}

}  // namespace

// Returns whether the critical state changed, not whether the actor is critical. The limit is an
// integer division: with 100 maximum HP it is 12, so 12 HP is critical and 13 is not.
bool BattleClass::CheckHP(BTLACT& actor) {
    const bool critical = actor.hp <= actor.maxHp / 8;
    const bool was = actor.Has(Status::Critical);
    actor.status.Set(Status::Critical, critical);
    return critical != was;
}

// Runs on every update, so an automatic status that was removed in the meantime comes back with
// the next one.
void BattleClass::SetFirstCondition(BTLACT& actor) {
    if (!Standing(actor)) return;
    const uint32_t automatic = static_cast<uint32_t>(actor.autoStatus);
    // Bit 0x80 makes the other bits of the word permanent, so it must come with a bit besides
    // itself and 0x100. The word passed on loses 0x80, 0x100 and 0x80000: 0x84 adds just 0x4,
    // while 0x180 adds nothing.
    if ((automatic & 0x80u) != 0 && (automatic & ~0x180u) != 0)
        AddStatus(actor, Statuses::FromWord(automatic & ~0x80180u), false);
    if (actor.IsParty() && actor.member != nullptr && (actor.member->abilityFlags & 0x2000) != 0)
        actor.status.Set(Status::Berserk | Status::AutoAttack);
}

// Returns true when this update started or showed something: a due magic, a new countdown number,
// a fall, a periodic hit or a delayed command. A fall leaves the actor loop at once, so the actors
// after it do not have their timers moved in that update.
bool BattleClass::CheckChrStatusInterval() {
    GameClass& game = Game();
    const float d = CalcBaseATBSpeed();
    for (BTLACT& actor : act) SetFirstCondition(actor);

    if (flow.resultFlags.Has(ResultFlag::SapParty)) {
        for (int slot = 0; slot < kPartySlots; ++slot) {
            BTLACT& actor = act[slot];
            // Members who already have Sap are passed over, so the wait animation is chosen again
            // only when the bit is new.
            if (!Standing(actor) || actor.HasEx(StatusEx::Removed) || actor.Has(Status::Sap)) continue;
            actor.status.Set(Status::Sap);
            SetChrWaitAnim(actor);
        }
    }

    // Countdown magic: every count moves together, and only while none is due or waiting for its number.
    bool anyCountdown = false;
    bool countdownsMove = true;
    for (int slot = 0; slot < kPartySlots; ++slot) {
        const CountdownMagic& record = act[slot].prediction;
        if (!record.predictionPending) continue;
        anyCountdown = true;
        // One record that is due, or whose number has yet to be taken over, holds back all of
        // them. The loop below serves one slot per call and returns, so moving the others
        // meanwhile would let them run ahead.
        if (record.value <= 0.0f || CountdownNumber(record.value) < record.shownNumber) countdownsMove = false;
    }
    // The base speed is subtracted as it is; Haste and Slow do not change a countdown.
    if (anyCountdown && countdownsMove)
        for (int slot = 0; slot < kPartySlots; ++slot)
            if (act[slot].prediction.predictionPending) act[slot].prediction.value -= d;
    for (int slot = 0; slot < kPartySlots; ++slot) {
        BTLACT& actor = act[slot];
        CountdownMagic& record = actor.prediction;
        if (!record.predictionPending) continue;
        // The magic becomes the actor's running command with a single slot, so it needs no choice
        // from the menu. The pending mark has to go before returning: the value stays at or below
        // 0, and the next call would start the cast again.
        if (record.value <= 0.0f) {
            ResetCommand(actor);
            actor.runCommand = actor.runSubCommand = kCountdownCommand;
            actor.runId[0] = record.magic;
            actor.runTargetKind[0] = static_cast<int>(TargetKind::Everybody);
            actor.runTarget[0] = &actor;
            actor.runSlot = 0;
            actor.runCount = 1;
            actor.useKind = UseKind::None;
            actor.statusEx.Set(StatusEx::CountdownCast | StatusEx::NoAnimation);
            SetStartAction(actor, static_cast<int>(ActionId::CommandStart));
            record.predictionPending = 0;
            return true;
        }
        const int number = CountdownNumber(record.value);
        // A message appears only when the number enters a lower group of 25 and that group is 4 or
        // less. From 100 to 99 the group goes from 4 to 3 and text 234 is used; from 150 to 149 it
        // goes from 6 to 5 and nothing is announced.
        if (number < record.shownNumber) {
            const int before = record.shownNumber / kCountdownPeriod;
            // Must be stored even when no message follows, or the check above would keep every
            // countdown frozen.
            record.shownNumber = number;
            const int now = number / kCountdownPeriod;
            if (now < before && now <= kCountdownLastShown) {
                const MGC_DATA* magic = game.GetMgcData(record.magic);
                const char* names[2] = {magic != nullptr ? magic->name : nullptr,
                                        game.GetSystemMessage(kCountdownFirstNumberText + now)};
                const char* pattern = GetBattleMessage(BattleMessage::Countdown);
                if (pattern != nullptr) {
                    char text[kTopMessageBytes];
                    FillMessageNames(text, sizeof text, pattern, names, 2);
                    StartTopMessageWait(text);
                }
            }
            return true;
        }
    }

    // Poison and Regen do not leave the loop when they strike, so several actors can be hit in the
    // same update and are reported together after it.
    bool periodic = false;
    for (BTLACT& actor : act) {
        if (!Standing(actor) || actor.HasEx(StatusEx::Hidden | StatusEx::Airborne | StatusEx::OutOfReach |
                                            StatusEx::Away | StatusEx::Removed))
            continue;
        // Stop freezes the actor's other conditions, also in the update in which it ends. Its own
        // timer uses the base speed, untouched by Haste or Slow.
        if (actor.Has(Status::Stop)) {
            float& stop = Timer(actor, Condition::Stop);
            stop -= d;
            if (stop <= 0.0f) {
                actor.status.Clear(Status::Stop);
                SetChrWaitAnim(actor);
            }
            continue;
        }
        // Haste doubles the pace of harmful and helpful conditions alike, and Slow halves it. With
        // both set they cancel out: 2 becomes 4, then 2 again.
        float e = d;
        if (actor.Has(Status::Haste)) e = e + e;
        if (actor.Has(Status::Slow)) e = e * 0.5f;
        bool ended = false;
        // A condition whose timer runs out ends.
        auto expire = [&](Status bit, Condition c) {
            if (!actor.Has(bit)) return false;
            float& timer = Timer(actor, c);
            timer -= e;
            if (timer > 0.0f) return false;
            actor.status.Clear(bit);
            ended = true;
            return true;
        };
        // Lets the actor fall through the damage action: Defeated is left as a pending status
        // instead of being set here, and no attacker is recorded. Both callers return true right
        // after it.
        auto fall = [&]() {
            actor.lastAttacker = nullptr;
            actor.statusToAdd.Set(Status::Defeated);
            actor.resultBits.Set(Result::Affected | Result::StatusAdded);
            actor.actionFlags.Set(ActionFlag::CountdownFall);
            StartDamageAction(false);
            StartReflectionDamage(false);
        };

        if (actor.Has(Status::Poison)) {
            float& timer = Timer(actor, Condition::Poison);
            timer -= e;
            if (timer <= 0.0f) {
                // A sixteenth of the maximum HP, but at least 1: 500 gives 31 and 10 gives 1. It
                // is a pending change for the damage action; `hp` is not touched here.
                actor.hpDelta = -std::max(1, actor.maxHp / 16);
                actor.resultBits.Set(Result::Affected | Result::HpChange);
                // Without arming the timer again it would stay at or below 0 and the poison would
                // strike in every update.
                SetConditionTime(actor, static_cast<int>(Condition::Poison), 0, true);
                StartDamageAction(false);
                StartReflectionDamage(false);
                flow.battleState.Set(BattleStateBit::PeriodicHit);
                periodic = true;
            }
        }
        expire(Status::Reflect, Condition::Reflect);
        if (actor.Has(Status::DeathSentence)) {
            float& timer = Timer(actor, Condition::DeathSentence);
            timer -= e;
            // Unlike the other timers, this one must drop below 0; at exactly 0 the actor stands
            // for one more step.
            if (timer < 0.0f) {
                actor.status.Clear(Status::DeathSentence);
                fall();
                return true;
            }
        }
        expire(Status::Muted, Condition::Muted);
        // Two timers work together. The period runs at the actor's own pace, and the duration
        // loses one base step only when a period ends, so it measures periods rather than elapsed
        // time: a duration of 20 with a step of 2 ends Sap at the tenth period, which costs no HP.
        if (actor.Has(Status::Sap)) {
            float& period = Timer(actor, Condition::SapPeriod);
            period -= e;
            if (period <= 0.0f) {
                float& duration = Timer(actor, Condition::SapDuration);
                duration -= d;
                if (duration <= 0.0f) {
                    actor.status.Clear(Status::Sap);
                    ended = true;
                } else {
                    // The loss is taken from `hp` directly, without a damage action. At 2 HP the
                    // actor drops to 1; at 1 HP it falls, unless it is immortal or the battle
                    // spares sapped actors.
                    if (actor.hp - 1 >= 1) {
                        actor.hp -= 1;
                    } else if (!actor.immortal && !flow.resultFlags.Has(ResultFlag::SapSpares)) {
                        actor.hp = 0;
                        fall();
                        return true;
                    }
                    // The spared keep their last hit point.
                    CheckHP(actor);
                    SetConditionTime(actor, static_cast<int>(Condition::SapPeriod), 0, true);
                }
            }
        }
        // Age grows by 1 per period and the timer starts over; nothing in this loop ends the
        // condition.
        if (actor.Has(Status::Aging)) {
            float& timer = Timer(actor, Condition::Aging);
            timer -= e;
            if (timer <= 0.0f) {
                Timer(actor, Condition::AgeValue) += 1.0f;
                SetConditionTime(actor, static_cast<int>(Condition::Aging), 0, true);
            }
        }
        if (actor.Has(Status::Regen)) {
            float& timer = Timer(actor, Condition::Regen);
            timer -= e;
            if (timer <= 0.0f) {
                // Level 20 and a power of 30 give 600 / 16 = 37; the lower limit of 1 keeps weak
                // actors from getting nothing.
                actor.hpDelta = std::max(1, GetActorLV(actor) * GetActorPow(actor) / 16);
                actor.resultBits.Set(Result::Affected | Result::HpChange);
                SetConditionTime(actor, static_cast<int>(Condition::Regen), 0, true);
                StartDamageAction(false);
                StartReflectionDamage(false);
                damage.healingShown = 1;
                flow.battleState.Set(BattleStateBit::PeriodicHit);
                periodic = true;
            }
        }
        // Collects one point per period in `SongValue`, which `CalcBattleFieldParam` later turns
        // into the side's bonus.
        if (actor.Has(Status::Singing)) {
            float& timer = Timer(actor, Condition::Song);
            timer -= e;
            if (timer <= 0.0f) {
                Timer(actor, Condition::SongValue) += 1.0f;
                SetConditionTime(actor, static_cast<int>(Condition::Song), 0, true);
            }
        }
        // `expire` is true only in the update that ends the condition, so the gauge wait is set up
        // once.
        if (expire(Status::Paralysed, Condition::Paralysis)) InitATBWait(actor);
        DelayedCommand& sentence = actor.sentence;
        if (sentence.sentencePending) {
            sentence.timer -= d;
            // Adding the period instead of assigning it keeps the overshoot: a timer at -3 goes on
            // from 117. A count of 0 still waits for the timer to run out once more before it
            // becomes -1 and the command is due.
            if (sentence.timer <= 0.0f && sentence.count >= 0) {
                --sentence.count;
                sentence.timer += kSentencePeriod;
            }
        }
        // One refresh is enough however many conditions ended, and it has to come after all of
        // their bits are cleared.
        if (ended) SetChrWaitAnim(actor);
    }
    // A delayed command that is due is not lost here: its count stays below 0 and it is found
    // again in a later update.
    if (periodic) return true;

    for (BTLACT& actor : act) {
        if (!Standing(actor) ||
            actor.HasEx(StatusEx::Hidden | StatusEx::Airborne | StatusEx::OutOfReach | StatusEx::Removed))
            continue;
        DelayedCommand& sentence = actor.sentence;
        if (!sentence.sentencePending || sentence.count >= 0 || sentence.caster == nullptr) continue;
        // The record sits with the target, but the command is run by the caster, whose own running
        // command is replaced. One record is served per call; others that are due wait for the
        // next.
        BTLACT& caster = *sentence.caster;
        ResetCommand(caster);
        caster.runCommand = caster.runSubCommand = kSentenceCommand;
        caster.runId[0] = sentence.magic;
        caster.runTargetKind[0] = actor.IsParty() ? 0 : 4;
        caster.runTarget[0] = &actor;
        caster.runSlot = 0;
        caster.runCount = 1;
        caster.useKind = UseKind::None;
        caster.statusEx.Set(StatusEx::NoAnimation);
        SetStartAction(caster, static_cast<int>(ActionId::CommandStart));
        sentence.sentencePending = 0;
        return true;
    }
    return false;
}

void BattleClass::CalcBattleFieldParam() {
    for (BTLACT& actor : act) {
        if (!actor.inUse || !actor.Has(Status::Singing)) continue;
        // Only the party and the enemies have a row of the bonus; a summoned monster's song adds nothing.
        const int side = static_cast<int>(actor.side);
        if (side != 0 && side != 1) continue;
        float& value = Timer(actor, Condition::SongValue);
        // Read once before the loop, because the first raised parameter already empties the timer.
        // With 3 points and bits 0x5, parameters 0 and 2 both gain 3. If none of the four bits is
        // set, the points stay.
        const int n = static_cast<int>(value);
        for (int p = 0; p < 4; ++p) {
            if ((actor.songParamBits & (1 << p)) == 0 || n <= 0) continue;
            schedule.songBonus[side][p] += n;
            value = 0.0f;
        }
    }
}

void BattleClass::StatusDispExec() {
    GameClass& game = Game();
    const ResultFlags flags = flow.resultFlags;
    for (BTLACT& actor : act) {
        if (!actor.inUse || actor.objCtrl == nullptr) continue;
        // Skipped before the resets below, so enemies keep their last offset while this flag is
        // on.
        if (!actor.IsParty() && flags.Has(ResultFlag::BgSlowing)) continue;
        QelObjCtrl& object = *actor.objCtrl;
        // The vertical offset is rebuilt on every call, but x is left alone because the trembling
        // below feeds on its previous value.
        object.offset.y = 0.0f;
        object.afterimageFlags &= ~0x7;
        if (actor.Has(Status::Defeated | Status::Petrified) ||
            actor.HasEx(StatusEx::Hidden | StatusEx::Airborne | StatusEx::Away | StatusEx::Removed))
            continue;
        if (actor.Has(Status::Images)) {
            // The count fills the two low bits and 0x4 marks an actor outside the party: an enemy
            // with two images gets 0x6.
            const int images = std::clamp(static_cast<int>(Timer(actor, Condition::ImageCount)), 0, 3);
            object.afterimageFlags |= images | (actor.IsParty() ? 0 : 0x4);
        }
        if (actor.Has(Status::Float) && actor.statusDisplay.floatShown)
            object.offset.y = static_cast<float>(GetFloatPos(actor));
        if (!actor.IsParty() && flags.Has(ResultFlag::Tremble | ResultFlag::TrembleStrong)) {
            const int t = flow.battleTick;
            const bool strong = flags.Has(ResultFlag::TrembleStrong);
            const float a = strong ? 12.0f : 8.0f;
            const float b = strong ? 14.0f : 6.0f;
            const bool rough = flags.Has(ResultFlag::TrembleRough);
            const int r = rough ? 500 : 400;
            const int s = rough ? 2000 : 300;
            // The waves repeat after 90 ticks across and 120 ticks down, so the path does not look
            // like a plain circle.
            const float x = std::cos(static_cast<float>((4 * t) % 360) * kPi / 180.0f) * a;
            const float y = std::sin(static_cast<float>((3 * t) % 360) * kPi / 180.0f) * b;
            // Half of the previous offset is taken away, which makes the shaking swing back. For y
            // the previous value is this call's floating height or 0, so a floating enemy trembles
            // around a shifted height.
            object.offset.x = 1.5f * x - 0.5f * object.offset.x + static_cast<float>(game.Rand(r)) / 100.0f;
            object.offset.y = 1.5f * y - 0.5f * object.offset.y + static_cast<float>(game.Rand(s)) / 100.0f;
        }
    }
}
