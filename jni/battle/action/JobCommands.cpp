// The party's job commands (actions 8-21), the cover of a weak ally (103) and the steal itself (202). Each runs its
// work from step 0 and ends in step 100, which closes the top message and pops, unless its steps say otherwise.
// Game thread.

#include <cstring>
#include <iterator>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"

using namespace btl;

namespace {

constexpr int kCatchMagic = 525;          // removes the caught monster
constexpr int kStrongAttackMagic = 288;   // only its name: the special attack's strong blow
constexpr int kCatchable = 0x20;          // monster flag byte
constexpr int kControllable = 0x10;       // monster flag byte
constexpr int kSummonMagicFlag = 0x8000;  // magic flag: a summon
// Upper bound, exclusive, of the ids that the summon call searches: ids 0 to 511 are looked at, so
// a summon with a higher id can't be drawn.
constexpr int kLearnableMagics = 512;
constexpr int kMaxCommandLevel = 4;
constexpr int kNoTimer = -1;
constexpr int kStealPickRange = 25500;  // the common item unless the pick reaches 24500
constexpr int kRarePick = 24500;
constexpr float kSentencePeriod = 120.0f;

// Without a dance bonus any of the four can come up. With one, the ordinary result is narrowed to
// the first two, and the last is reached through a roll of its own.
constexpr int kDanceMagics[4] = {489, 490, 491, 493};
constexpr int kBestDance = 493;
// Indexed by the clamped command level, so it needs kMaxCommandLevel + 1 entries. Level 0 waits
// for a count of 20, level 4 for a count of 5.
constexpr int kSentenceDelays[kMaxCommandLevel + 1] = {20, 15, 10, 7, 5};
// Indexed by member id 0 to 4. The special attack checks the id against the size of this table
// before it reads it.
constexpr int kSpecialMagicByMember[5] = {289, 290, 292, 291, 292};

// Steps of the commands that have more than one.
namespace ControlStep {
// A value outside these three, kStepClose among them, lands in the default branch of the switch
// and ends the command, so a new step also needs a case there.
inline constexpr int Aim = 0, Hold = 50, Failed = 200;
}
namespace ThrowStep {
inline constexpr int Throw = 0, Show = 1;
}
namespace SentenceStep {
inline constexpr int Hit = 0, Defer = 1;
}
namespace PredictionStep {
inline constexpr int Start = 0, Announce = 1;
}
namespace SpecialStep {
// The roll picks one of the other three, and Magic can still fall back to Fail when the member has
// no entry in the magic table.
inline constexpr int Roll = 0, Fail = 1000, StrongBlow = 2000, Magic = 3000;
}
namespace StealAttackStep {
inline constexpr int Attack = 0, Steal = 1;
}
namespace ProtectionStep {
// The numbers don't follow the order of play: Cover goes either straight to Restore or through
// AwaitAttacker first. Restore has no case of its own but is the default branch, so an unexpected
// step also puts the protector back.
inline constexpr int Cover = 0, Restore = 1, AwaitAttacker = 2;
}
// Work words of the cover: the protector's own place while it stands in.
enum ProtectionWork { kKeptX = 0, kKeptY = 1, kKeptRow = 2, kKeptPriority = 3 };

// Index into the run arrays of the actor. A slot outside 0 to kCommandSlots - 1 falls back to 0,
// so the result can be used as an index without a further check.
int Repeat(const BTLACT& actor) {
    return actor.runSlot >= 0 && actor.runSlot < kCommandSlots ? actor.runSlot : 0;
}

// A negative id keeps the animation that is running, and an actor without an object is passed
// over, so callers need no check of their own.
void SetObjectAnimation(BTLACT& actor, int id) {
    if (actor.objCtrl != nullptr && id >= 0) actor.objCtrl->anime.SetAnimeID(id);
}

// An actor without a member record reads as 0, which the callers take as "no bonus" or "lowest
// level".
int MemberValueOf(const BTLACT& actor, MemberValue value) {
    return actor.member != nullptr ? actor.member->memberValues[static_cast<int>(value)] : 0;
}

// Clamped to 0 to kMaxCommandLevel because the result indexes kSentenceDelays: a stored 7 counts
// as 4, a negative value as 0.
int CommandLevel(const BTLACT& actor, MemberValue value) {
    const int level = MemberValueOf(actor, value);
    return level < 0 ? 0 : level > kMaxCommandLevel ? kMaxCommandLevel : level;
}

// Reads the attack target buffer as it stands. The caller must have filled it, through
// SetAtkTarget or an earlier action, and must handle null for an empty one.
BTLACT* FirstTarget(const TargetBuffers& targets) {
    return targets.atkTargetBuf.count > 0 ? targets.atkTargetBuf.actors[0] : nullptr;
}

// A pending change of HP, MP or statuses that the display has not taken yet.
bool HasPendingChange(const BTLACT& actor) {
    // Affected alone is not enough: a target that was reached but has no change of value or status
    // has nothing to put off.
    return actor.resultBits.Has(Result::Affected) &&
           actor.resultBits.Has(Result::HpChange | Result::MpChange | Result::StatusAdded | Result::StatusRemoved |
                                Result::StatusToggled);
}

// Copies the bit pattern instead of converting, so that a position survives the trip through an
// integer work word: a cast would turn 12.5 into 12. BitsFloat is the exact inverse.
int32_t FloatBits(float value) {
    int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float BitsFloat(int32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void ShowWaited(BattleClass& battle, const char* text) {
    battle.StartTopMessageWait(text);
}

// Common end of the commands. ResetAction takes the action off the actor's stack, so callers
// return at once and don't touch their entry afterwards.
void CloseAndPop(BattleClass& battle, BTLACT& actor) {
    battle.topMessage.topMessageOpen = 0;
    battle.ResetAction(actor);
}

// Shows nothing when the magic is unknown or has no name; the command that called it goes on all
// the same.
void ShowMagicName(BattleClass& battle, int magicId) {
    if (const MGC_DATA* magic = Game().GetMgcData(magicId); magic != nullptr && magic->name != nullptr) {
        battle.StartTopMessageIcon(magic->name, 0, magic->type);
    }
}

}  // namespace

// A successful catch only marks the enemy and records it on the actor; its removal is left to the
// magic that is played last. Each refusal after the target is found shows its own message, while a
// missing or wrong target ends without one.
void BattleClass::ChrActionCommandCatch(BTLACT& actor, ActionEntry& entry) {
    if (entry.step != 0) {
        CloseAndPop(*this, actor);
        return;
    }
    // Set before any check, so that every early return below leads to the closing step on the next
    // run and none can repeat the attempt.
    entry.step = kStepClose;
    SetObjectAnimation(actor, ActorAnim::Guard);
    if (!actor.IsParty()) return;
    SetAtkTarget(actor);
    BTLACT* enemy = FirstTarget(targets);
    if (enemy == nullptr || enemy->IsParty()) return;
    const MONSTER_DATA* record = Game().GetEnemyData(enemy->enemyId);
    if (record == nullptr || (record->flags & kCatchable) == 0) {
        ShowWaited(*this, GetBattleMessage(BattleMessage::NotCatchable));
        return;
    }
    const int percent = MemberValueOf(actor, MemberValue::CatchPercent);
    // Highest HP at which the catch works, the limit itself included. With 1000 max HP and no
    // percentage the limit is 125; with a percentage of 50 it is 500. The product is taken in 64
    // bits because max HP times the percentage may not fit in 32.
    const int64_t limit = percent == 0 ? enemy->maxHp / 8 : int64_t{enemy->maxHp} * percent / 100;
    if (enemy->hp > limit) {
        ShowWaited(*this, GetBattleMessage(BattleMessage::CatchHpHigh));
        return;
    }
    // Everything the later steps need is stored before the magic starts: the id for a later
    // release, the flag that marks the rewards as counted, and the result that marks the enemy as
    // caught.
    actor.caughtMonster = enemy->enemyId;
    enemy->actionFlags |= ActionFlag::RewardsCounted;
    enemy->resultBits |= Result::Caught;
    actor.currentMagic = kCatchMagic;
    SetPlayAction(actor, static_cast<int>(ActionId::MagicUse));
}

void BattleClass::ChrActionCommandRelease(BTLACT& actor, ActionEntry& entry) {
    if (entry.step != 0) {
        // The monster is given up in the closing step, after the summon has been played. This step
        // also runs when there was nothing to release, where the reset to -1 changes nothing of
        // use.
        actor.caughtMonster = -1;
        CloseAndPop(*this, actor);
        return;
    }
    entry.step = kStepClose;
    SetObjectAnimation(actor, ActorAnim::Guard);
    if (actor.caughtMonster <= 0) return;
    // The summon action takes its monster from summonMonster, not from caughtMonster, so the id
    // has to be handed over here.
    actor.currentMagic = actor.summonMonster = actor.caughtMonster;
    SetPlayAction(actor, static_cast<int>(ActionId::SummonRelease));
}

void BattleClass::ChrActionCommandMeiyaku(BTLACT& actor, ActionEntry& entry) {
    if (entry.step != 0) {
        CloseAndPop(*this, actor);
        return;
    }
    entry.step = kStepClose;
    SetObjectAnimation(actor, ActorAnim::Cast);
    // Rand(16000) / 1000 gives 0 to 15, and the remainder keeps the index inside the table: a draw
    // of 5999 becomes 5 before the remainder is taken. From here on the command works like a
    // release, but under the other action id, which changes the name that is shown.
    actor.currentMagic = actor.summonMonster = kRandomSummons[Game().Rand(16000) / 1000 % kRandomSummonCount];
    SetPlayAction(actor, static_cast<int>(ActionId::SummonMeiyaku));
}

void BattleClass::ChrActionCommandDance(BTLACT& actor, ActionEntry& entry) {
    if (entry.step != 0) {
        CloseAndPop(*this, actor);
        return;
    }
    entry.step = kStepClose;
    GameClass& game = Game();
    // Gives an index from 0 to 3: a draw of 2500 becomes 2. It is drawn even when a bonus applies,
    // since its remainder by 2 then picks the ordinary result.
    const int pick = game.Rand(4000) / 1000 % 4;
    int magicId = kDanceMagics[pick];
    const int bonus = actor.IsParty() ? MemberValueOf(actor, MemberValue::DanceBonus) : 0;
    // The bonus is a percentage: with 25, draws below 2500 out of 10000 give the best dance. The
    // rest fall to entry 0 or 1, so the third dance can't come up while a bonus is present.
    if (bonus > 0) magicId = game.Rand(10000) < 100 * bonus ? kBestDance : kDanceMagics[pick % 2];
    actor.currentMagic = magicId;
    ShowMagicName(*this, magicId);
    const MGC_DATA* magic = game.GetMgcData(magicId);
    // A magic with a battle script is played by that script; the others go through the ordinary
    // magic action. Both start after the step has been set to close.
    if (magic != nullptr && magic->script >= 1) {
        StartBattleScript(1, actor, 4, magic->script);
    } else {
        SetPlayAction(actor, static_cast<int>(ActionId::MagicUse));
    }
}

// A success goes from Aim to Hold and then closes; every refusal and failed roll goes through
// Failed instead. The link between the two actors is kept on both sides: the slot on the
// controller, the status on the enemy.
void BattleClass::ChrActionCommandControl(BTLACT& actor, ActionEntry& entry) {
    switch (entry.step) {
        case ControlStep::Aim: {
            entry.step = kStepClose;
            SetObjectAnimation(actor, ActorAnim::Guard);
            if (!actor.IsParty() || actor.member == nullptr) return;
            SetAtkTarget(actor);
            BTLACT* enemy = FirstTarget(targets);
            const MONSTER_DATA* record = enemy != nullptr ? Game().GetEnemyData(enemy->enemyId) : nullptr;
            if (enemy == nullptr || enemy->IsParty() || record == nullptr) return;
            bool controlled = false;
            // The order of the tests decides the message: a berserk enemy is reported as not
            // controllable even if it is already controlled. A confused enemy gets no message and
            // no roll, only the miss popup.
            if ((record->flags & kControllable) == 0 || enemy->Has(Status::Berserk)) {
                ShowWaited(*this, GetBattleMessage(BattleMessage::NotControllable));
            } else if (enemy->Has(Status::Controlled)) {
                ShowWaited(*this, GetBattleMessage(BattleMessage::AlreadyControlled));
            } else if (!enemy->Has(Status::Confused)) {
                // With no bonus a draw of 39 succeeds and 40 fails. A bonus of 60 or more lets
                // every draw below 100 through.
                controlled = CalcBtlRand(100) < MemberValueOf(actor, MemberValue::ControlBonus) + 40;
            }
            if (controlled) {
                actor.statusEx |= StatusEx::Controller;
                actor.controlledSlot = enemy->slot;
                enemy->status |= Status::Controlled;
                // Started without a timer, so it stays up through the Hold step until the closing
                // step takes it down.
                StartTopMessage(GetBattleMessage(BattleMessage::Controlled), kNoTimer);
                SetWaitTime(15);
                entry.step = ControlStep::Hold;
                return;
            }
            // Reached by the refusals as well as by a failed roll, so the popup appears in
            // addition to any message shown above.
            PlayMissPopup(*enemy);
            flow.waitFlags |= WaitFlag::EffectsPlaying;
            entry.step = ControlStep::Failed;
            return;
        }
        case ControlStep::Hold:
            SetObjectAnimation(actor, ActorAnim::Item);
            // The slot was stored by the Aim step; the range check keeps a cleared or foreign
            // value from indexing past the actor table.
            if (actor.controlledSlot >= 0 && actor.controlledSlot < kActorCount) {
                SetChrWaitAnim(act[actor.controlledSlot]);
            }
            SetWaitTime(30);
            entry.step = kStepClose;
            return;
        case ControlStep::Failed:
            flow.waitFlags |= WaitFlag::TopMessage;
            // A timer of -1 means that no countdown is running, so one is started to let the wait
            // on the message end. A message speed of 16 gives kTopMessageFrames, 8 gives half of
            // that, and the result is at least 1.
            if (topMessage.topMessageTimer == -1) {
                const int frames = flow.messageSpeed * kTopMessageFrames / 16;
                topMessage.topMessageTimer = frames > 1 ? frames : 1;
            }
            entry.step = kStepClose;
            return;
        default: CloseAndPop(*this, actor); return;
    }
}

// Only the pose and the target are settled here. The roll and the item are the work of StealExec,
// which reads the target buffer that SetAtkTarget fills, so that call must come first.
void BattleClass::ChrActionCommandSteal(BTLACT& actor, ActionEntry& entry) {
    if (entry.step != 0) {
        CloseAndPop(*this, actor);
        return;
    }
    entry.step = kStepClose;
    SetObjectAnimation(actor, ActorAnim::Item);
    SetAtkTarget(actor);
    // In an ending battle the pose is still taken, but nothing is stolen and the command simply
    // closes.
    if (!ending.endingBattle) SetPlayAction(actor, static_cast<int>(ActionId::StealExec));
}

void BattleClass::ChrActionCommandStealAttack(BTLACT& actor, ActionEntry& entry) {
    switch (entry.step) {
        case StealAttackStep::Attack:
            // The next step is stored before the attack starts, so that the command comes back to
            // the steal and not to a second attack. No target is chosen here: the steal uses what
            // the attack leaves in the target buffer.
            entry.step = StealAttackStep::Steal;
            SetPlayAction(actor, static_cast<int>(ActionId::Attack));
            return;
        case StealAttackStep::Steal:
            entry.step = kStepClose;
            SetPlayAction(actor, static_cast<int>(ActionId::StealExec));
            return;
        default: CloseAndPop(*this, actor); return;
    }
}

// Shared by the plain steal and the attack with a steal. It picks no target itself, and takes one
// only from the enemy side; without an enemy record or a member it ends without a message.
void BattleClass::ChrActionStealExec(BTLACT& actor, ActionEntry& entry) {
    if (entry.step != 0) {
        CloseAndPop(*this, actor);
        return;
    }
    entry.step = kStepClose;
    GameClass& game = Game();
    BTLACT* enemy = FirstTarget(targets);
    const MONSTER_DATA* record = enemy != nullptr && !enemy->IsParty() ? game.GetEnemyData(enemy->enemyId) : nullptr;
    if (record == nullptr || actor.member == nullptr) return;
    if (!enemy->actionFlags.Has(ActionFlag::HasStealItem)) {
        ShowWaited(*this, GetBattleMessage(BattleMessage::StealNothing));
        return;
    }
    // Same form as the roll for control: the base is 40 and the bonus adds to it. The enemy keeps
    // its item on a failure, so another attempt is possible.
    if (CalcBtlRand(100) >= MemberValueOf(actor, MemberValue::StealBonus) + 40) {
        ShowWaited(*this, GetBattleMessage(BattleMessage::StealFailed));
        return;
    }
    // The division gives 0 for draws 0 to 24499 and 1 for the last 1000 of the 25500, so the rare
    // item comes up in about 4 of 100 successful steals. An empty entry of the chosen kind counts
    // as a failure; the other kind isn't tried.
    const int itemId = game.Rand(kStealPickRange) / kRarePick == 0 ? record->stealItem : record->rareStealItem;
    if (itemId < 1) {
        ShowWaited(*this, GetBattleMessage(BattleMessage::StealFailed));
        return;
    }
    game.AddItem(itemId, 1);
    // Cleared only once an item has really been given, so each enemy yields one item while the
    // flag stays down.
    enemy->actionFlags.Clear(ActionFlag::HasStealItem);
    const ITEM_DATA* item = game.GetItemData(itemId);
    ShowNamedMessage(BattleMessage::Stolen, item != nullptr ? item->name : nullptr);
}

// Draws one summon among those the member has learned and hands it to the ordinary magic action as
// if it had been chosen in the menu, with targets picked at random and no MP cost.
void BattleClass::ChrActionCommandSummonCall(BTLACT& actor, ActionEntry& entry) {
    if (entry.step != 0) {
        CloseAndPop(*this, actor);
        return;
    }
    entry.step = kStepClose;
    SetObjectAnimation(actor, ActorAnim::Cast);
    if (!actor.IsParty() || actor.member == nullptr) return;
    GameClass& game = Game();
    // Used by both passes below. They must apply the same test, or the index drawn from the count
    // would point at a different summon or past the last one.
    auto isKnownSummon = [&](int id) {
        const MGC_DATA* magic = game.GetMgcData(id);
        return magic != nullptr && (magic->flags & kSummonMagicFlag) != 0 && game.IsMagicLearn(*actor.member, id);
    };
    int count = 0;
    for (int id = 0; id < kLearnableMagics; ++id) count += isKnownSummon(id) ? 1 : 0;
    int magicId = 0;
    if (count > 0) {
        // Gives an index from 0 to count - 1: with 3 known summons a draw of 250 out of 300
        // becomes 2. The second pass counts it down over the known ones and stops at the third.
        int index = game.Rand(count * 100) / 100;
        for (int id = 0; id < kLearnableMagics; ++id) {
            if (!isKnownSummon(id)) continue;
            if (index-- == 0) {
                magicId = id;
                break;
            }
        }
    }
    if (magicId <= 0) {
        ShowWaited(*this, GetBattleMessage(BattleMessage::MagicBlocked));
        return;
    }
    int mode = CalcMagicDefaultTarget(actor, magicId);
    // A "given" mode needs a target chosen by the player, and none was chosen for a summon drawn
    // by chance, so it becomes the random mode of the same side.
    if (mode == static_cast<int>(TargetMode::GivenParty)) mode = static_cast<int>(TargetMode::RandomParty);
    if (mode == static_cast<int>(TargetMode::GivenEnemy)) mode = static_cast<int>(TargetMode::RandomEnemy);
    const int repeat = Repeat(actor);
    // The id and the mode go into the slot of the current repeat, so that the other slots of a
    // repeated command stay as they were.
    actor.runId[repeat] = actor.currentMagic = magicId;
    actor.runTargetKind[repeat] = mode;
    actor.useKind = UseKind::Magic;
    actor.actionFlags |= ActionFlag::NoMpCost;
    SetPlayAction(actor, static_cast<int>(ActionId::Magic));
}

void BattleClass::ChrActionCommandThrow(BTLACT& actor, ActionEntry& entry) {
    GameClass& game = Game();
    switch (entry.step) {
        case ThrowStep::Throw: {
            entry.step = kStepClose;
            // The command arrives with the item id in currentMagic. A copy is kept in currentId2,
            // and the id is written back below after the weapon parameters are set, because the
            // throw effect reads it from currentMagic.
            const int itemId = actor.currentMagic;
            actor.currentId2 = itemId;
            SetObjectAnimation(actor, ActorAnim::Item);
            const ITEM_DATA* item = game.GetItemData(itemId);
            if (item == nullptr || game.GetItemHaveCount(itemId) <= 0) return;
            // Such an item is used like a magic instead of being thrown as a weapon. This branch
            // takes nothing from the stock itself.
            if (item->UseFlags().Has(ItemUse::ThrownAsItem)) {
                actor.useKind = UseKind::Item;
                SetPlayAction(actor, static_cast<int>(ActionId::Magic));
                return;
            }
            SetUseWeaponParam(actor, 0, itemId);
            actor.currentMagic = itemId;
            actor.damageProgramId = kProgramThrow;
            actor.magicSwordOn = 0;
            actor.mpWeapon = 0;
            SetAtkTarget(actor);
            // Checked before the item is taken from the stock, so a throw without a target costs
            // nothing. It pops at once instead of closing through another step, as no message has
            // been opened yet.
            if (targets.atkTargetBuf.count <= 0) {
                ResetAction(actor);
                return;
            }
            SetTargetBuf_Last(&actor);
            game.AddItem(itemId, -1);
            if (item->name != nullptr) StartTopMessageIcon(item->name, 0, item->kind);
            SetTargetNormalPhysicAttack(actor, false);
            PlayThrowItemEffect(actor, nullptr);
            PlayAvoidEffect(actor);
            flow.waitFlags |= WaitFlag::EffectsPlaying;
            entry.step = ThrowStep::Show;
            return;
        }
        case ThrowStep::Show:
            // Runs after the wait on the effects set by the throw, so the damage appears when the
            // item's effect has been seen.
            ResetScreenEffectFlush(screen.layerA);
            StartDamageAction(true);
            entry.step = kStepClose;
            return;
        default: CloseAndPop(*this, actor); return;
    }
}

// The thrown item's own effect on every target it hit (`target` null), or on the one given when it was hit.
void BattleClass::PlayThrowItemEffect(BTLACT& actor, BTLACT* target) {
    // Set before the checks, so weaponItem names the thrown item even when that item has no effect
    // to play.
    actor.weaponItem = actor.currentMagic;
    const ITEM_DATA* item = Game().GetItemData(actor.weaponItem);
    if (item == nullptr || item->throwEffect <= 0) return;
    const int variation = item->effectVariation > 0 ? item->effectVariation : 0;
    const TargetList& hits = targets.atkTargetBuf;
    for (int i = 0; i < hits.count && i < kActorCount; ++i) {
        BTLACT* hit = hits.actors[i];
        if (hit == nullptr || (target != nullptr && hit != target)) continue;
        // Targets that were missed get no effect, so the hit results must already be computed when
        // this is called.
        if (!hit->resultBits.Has(kResultHit)) continue;
        EffectPlay(static_cast<int>(EffectSet::Action), item->throwEffect, &actor, hit, variation, 0);
    }
}

void BattleClass::ChrActionCommandSentence(BTLACT& actor, ActionEntry& entry) {
    // Only party members can use this command; for anyone else the step is read as the closing
    // one, whatever the entry holds.
    switch (actor.IsParty() ? entry.step : kStepClose) {
        case SentenceStep::Hit: {
            entry.step = kStepClose;
            // The magic is worked out in full now, as in a normal cast: parameters, targets, hit,
            // then damage. The results stay pending on the targets, and the next step turns them
            // into a delayed command before they are applied.
            SetUseMagicParam(actor, actor.currentMagic);
            SetMagicTarget(actor);
            if (targets.targetBuf.count <= 0) return;
            SetMagicHit(actor);
            SetTargetBuf_Atk();
            SetTargetMagicDamage(actor);
            SetTargetBuf_Atk();
            for (int i = 0; i < targets.atkTargetBuf.count && i < kActorCount; ++i) {
                BTLACT* t = targets.atkTargetBuf.actors[i];
                // Must match the test in the next step, so that the effect plays on just those
                // targets that get a new count.
                if (t != nullptr && !t->sentence.sentencePending && HasPendingChange(*t)) {
                    PlayMagicEffectInMagic(actor, t, kSentenceMagic, 0);
                }
            }
            flow.waitFlags |= WaitFlag::EffectsPlaying;
            entry.step = SentenceStep::Defer;
            return;
        }
        case SentenceStep::Defer:
            for (int i = 0; i < targets.atkTargetBuf.count && i < kActorCount; ++i) {
                BTLACT* t = targets.atkTargetBuf.actors[i];
                if (t == nullptr) continue;
                // A target that is already under a count keeps its caster, magic and remaining
                // count. The new result is still wiped below, so a second use on it has no effect.
                if (!t->sentence.sentencePending && HasPendingChange(*t)) {
                    DelayedCommand& deferred = t->sentence;
                    deferred.sentencePending = 1;
                    deferred.caster = &actor;
                    deferred.magic = actor.currentMagic;
                    deferred.count = kSentenceDelays[CommandLevel(actor, MemberValue::DeferredMagicLevel)];
                    deferred.timer = kSentencePeriod;
                }
                // The change waits for the count: nothing of it is shown or applied now.
                t->hpDelta = t->mpDelta = 0;
                t->statusToAdd = t->statusToRemove = Statuses{};
                for (int32_t& time : t->statusTime) time = 0;
                // Drops the result bits outside the mask and then marks the target as ready, which
                // leaves it with a finished result that carries no change.
                t->resultBits &= kResultKeptByDisplay;
                t->resultBits |= Result::ReadyToApply;
                t->evadeKind = 0;
                t->reactionItem = -1;
            }
            entry.step = kStepClose;
            return;
        default: CloseAndPop(*this, actor); return;
    }
}

// One prediction can be pending per actor. The magic and the actor's HP and MP are recorded now,
// and the announcement follows after the effect. Every failure closes the command without marking
// a prediction as pending.
void BattleClass::ChrActionCommandPrediction(BTLACT& actor, ActionEntry& entry) {
    GameClass& game = Game();
    switch (entry.step) {
        case PredictionStep::Start: {
            entry.step = kStepClose;
            CountdownMagic& prediction = actor.prediction;
            if (prediction.predictionPending) {
                ShowWaited(*this, GetBattleMessage(BattleMessage::PredictionPending));
                return;
            }
            const int magicId = CalcUsePredictionIndex(actor);
            MGC_DATA* magic = magicId >= 1 ? game.GetMgcData(magicId) : nullptr;
            if (magic == nullptr) {
                ShowWaited(*this, GetBattleMessage(BattleMessage::CommandFailed));
                return;
            }
            // A mimicked command carries NoConsumption and so skips both the check of the magic
            // and its cost. NoMpCost skips only the cost. A magic that fails IsMagicUse ends the
            // command without a message here.
            if (!actor.HasEx(StatusEx::NoConsumption)) {
                if (!IsMagicUse(actor, magicId)) return;
                if (!actor.actionFlags.Has(ActionFlag::NoMpCost) && !CalcMagicUseLostValue(actor, *magic)) {
                    SetObjectAnimation(actor, ActorAnim::Item);
                    ShowWaited(*this, game.GetSystemMessage(BattleSystemMessage::NoMp));
                    return;
                }
            }
            prediction.predictionPending = 1;
            prediction.magic = magicId;
            prediction.keptHp = actor.hp;
            prediction.keptMp = actor.mp;
            // The stored value is four times the power, and the shown number turns it back: a
            // power of 30 gives a value of 120 and shows 30. The two formulas have to change
            // together.
            prediction.value = static_cast<float>(magic->power) * 120.0f / 30.0f;
            prediction.shownNumber = static_cast<int>(prediction.value / 120.0f * 30.0f);
            SetObjectAnimation(actor, ActorAnim::Cast);
            EffectPlay(static_cast<int>(EffectSet::MagicStart), 8, &actor, &actor, 0);
            flow.waitFlags |= WaitFlag::EffectsPlaying;
            entry.step = PredictionStep::Announce;
            return;
        }
        case PredictionStep::Announce: {
            const MGC_DATA* magic = game.GetMgcData(actor.prediction.magic);
            ShowNamedMessage(BattleMessage::Predicted, magic != nullptr ? magic->name : nullptr);
            entry.step = kStepClose;
            return;
        }
        default: CloseAndPop(*this, actor); return;
    }
}

// The roll only stores which of three outcomes comes next, and a short wait separates it from the
// blow, the magic or the failure message.
void BattleClass::ChrActionCommandHissatu(BTLACT& actor, ActionEntry& entry) {
    switch (actor.IsParty() ? entry.step : kStepClose) {
        case SpecialStep::Roll: {
            SetObjectAnimation(actor, ActorAnim::Guard);
            const int level = CommandLevel(actor, MemberValue::SpecialAttackLevel);
            // The second argument runs from 0 to 15: a draw of 1234 becomes 12. The level shifts
            // nothing here; it is passed on for SpecialAttackOutcome to weigh.
            switch (SpecialAttackOutcome(level, Game().Rand(1600) / 100)) {
                case SpecialAttack::Fail: entry.step = SpecialStep::Fail; break;
                case SpecialAttack::StrongBlow: entry.step = SpecialStep::StrongBlow; break;
                case SpecialAttack::Magic: entry.step = SpecialStep::Magic; break;
            }
            SetWaitTime(7);
            return;
        }
        case SpecialStep::Fail:
            ShowWaited(*this, GetBattleMessage(BattleMessage::CommandFailed));
            entry.step = kStepClose;
            return;
        case SpecialStep::StrongBlow:
            ShowMagicName(*this, kStrongAttackMagic);
            // The blow itself is an ordinary attack. These flags and the doubled multiplier must
            // be set before it starts, since nothing else tells it apart.
            actor.statusEx |= StatusEx::IgnoreEvasion | StatusEx::IgnoreDefence;
            actor.multiplierPct *= 2;
            entry.step = kStepClose;
            SetPlayAction(actor, static_cast<int>(ActionId::Attack));
            return;
        case SpecialStep::Magic: {
            // Only five members have a special magic; any other fails.
            const int member = actor.member != nullptr ? actor.member->id : -1;
            if (member < 0 || member >= static_cast<int>(std::size(kSpecialMagicByMember))) {
                // Goes back to the failure step, so that the player gets a message, instead of
                // closing without one.
                entry.step = SpecialStep::Fail;
                return;
            }
            const int magicId = kSpecialMagicByMember[member];
            ShowMagicName(*this, magicId);
            actor.actionFlags |= ActionFlag::ElementKill;
            actor.currentMagic = magicId;
            entry.step = kStepClose;
            SetPlayAction(actor, static_cast<int>(ActionId::MagicUse));
            return;
        }
        default: CloseAndPop(*this, actor); return;
    }
}

// Copies the recorded command into the actor's own run fields and starts it from CommandStart, so
// that it passes through the same steps as one chosen by the actor.
void BattleClass::ChrActionCommandMimicry(BTLACT& actor, ActionEntry& entry) {
    if (entry.step != 0 || !mimic.set) {
        CloseAndPop(*this, actor);
        return;
    }
    actor.runCommand = actor.runSubCommand = mimic.command;
    actor.runSlot = mimic.repeatIndex;
    actor.runCount = mimic.repeatCount;
    for (int i = 0; i < kCommandSlots; ++i) {
        actor.runId[i] = mimic.ids[i];
        actor.runSecondId[i] = mimic.secondIds[i];
        actor.runValue[i] = mimic.values[i];
        actor.runTargetKind[i] = mimic.targetKinds[i];
        actor.runTargetBits[i] = mimic.targetBits[i];
        // Only this target mode is redirected, and to the mimicking actor itself. In the other
        // modes runTarget keeps what it held.
        if (mimic.targetKinds[i] == static_cast<int>(TargetMode::Given)) actor.runTarget[i] = &actor;
        if (actor.IsParty() && mimic.useKind == UseKind::HeldItem) {
            // The mask limits the hand to 0 or 1. The item comes from the mimicking member's own
            // hand, not from the recorded ids, and so replaces the id copied above.
            actor.heldHandSlot = mimic.hand & 1;
            actor.runId[i] = actor.handItems[actor.heldHandSlot];
        }
    }
    actor.runCurrentValue = mimic.currentValue;
    actor.useKind = mimic.useKind;
    // The repeated command is free: the prediction, for one, skips its cost check on this flag. It
    // must be set before the command starts.
    actor.statusEx |= StatusEx::NoConsumption;
    SetStartAction(actor, static_cast<int>(ActionId::CommandStart));
}

void BattleClass::ChrActionCommandMineuti(BTLACT& actor, ActionEntry& entry) {
    if (entry.step != 0) {
        CloseAndPop(*this, actor);
        return;
    }
    entry.step = kStepClose;
    // The flag is what sets this attack apart from a plain one, so it has to be raised before the
    // attack action starts.
    actor.actionFlags |= ActionFlag::StatusBlow;
    SetPlayAction(actor, static_cast<int>(ActionId::Attack));
}

// Moves the protector in front of its ally, waits, and puts it back. It ends with ResetAction
// alone and leaves the top message open, since it runs in the middle of someone else's action.
void BattleClass::ChrActionProtection(BTLACT& actor, ActionEntry& entry) {
    QelObjCtrl* object = actor.objCtrl;
    switch (entry.step) {
        case ProtectionStep::Cover: {
            // The place is saved even when there is no ally to cover, because the last step writes
            // all four words back without asking whether the protector has moved.
            entry.work[kKeptX] = FloatBits(object != nullptr ? object->position.x : 0.0f);
            entry.work[kKeptY] = FloatBits(object != nullptr ? object->position.y : 0.0f);
            entry.work[kKeptRow] = actor.row;
            entry.work[kKeptPriority] = object != nullptr ? object->priority : 0;
            BTLACT* covered = actor.protectedTarget;
            if (covered != nullptr) {
                actor.row = covered->row;
                if (object != nullptr && covered->objCtrl != nullptr) {
                    // Stands 16 units to the left of the ally, at the same height and one priority
                    // above it. The row is taken over as well, so that it matches the place for as
                    // long as the cover lasts.
                    object->position.x = covered->objCtrl->position.x - 16.0f;
                    object->position.y = covered->objCtrl->position.y;
                    object->priority = covered->objCtrl->priority + 1;
                }
            }
            SetObjectAnimation(actor, ActorAnim::Guard);
            const BTLACT* attacker = actor.protectedAttacker;
            // With an animated attacker the protector holds its place until isWaited is set,
            // however long that takes. Otherwise a fixed wait of 15 is enough.
            if (attacker != nullptr && attacker->isAnimated) {
                SetWaitTime(5);
                entry.step = ProtectionStep::AwaitAttacker;
            } else {
                SetWaitTime(15);
                entry.step = ProtectionStep::Restore;
            }
            return;
        }
        case ProtectionStep::AwaitAttacker:
            if (actor.isWaited) entry.step = ProtectionStep::Restore;
            return;
        default:
            if (object != nullptr) {
                object->position.x = BitsFloat(entry.work[kKeptX]);
                object->position.y = BitsFloat(entry.work[kKeptY]);
                object->priority = entry.work[kKeptPriority];
            }
            actor.row = entry.work[kKeptRow];
            // Both pointers are cleared so that the next cover can't pick up an old ally or
            // attacker. The saved words are read before ResetAction, which takes the entry off the
            // stack.
            actor.protectedAttacker = actor.protectedTarget = nullptr;
            ResetAction(actor);
            SetChrWaitAnim(actor);
            return;
    }
}
