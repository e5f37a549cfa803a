// How the actors come on: their base positions, the entry moves, and the roll for a preemptive strike or a back
// attack. Game thread.

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"

using namespace btl;

namespace {

// Screen x runs from the enemies' side at low values to the party's at high ones, so a back-row
// member stands 20 further from the enemies than a front-row one.
constexpr int kFrontRowX = 440, kBackRowX = 460, kEndingX = 460;
constexpr int kSlotStepX = 8, kPullStepX = 16;
constexpr float kPartyEntryDistance = 272.0f;
constexpr float kDropDistance = 384.0f, kSlideDistance = 640.0f;
constexpr int kEntryFrames = 15;
constexpr int kEntryWait = 5;
constexpr float kEscapeThreshold = 40.0f;
constexpr Statuses kFallen = Status::Petrified | Status::Defeated;

void PlaceAt(QelObjCtrl& object, float x, float y) {
    object.position = fVector3{x, y, 0.0f};
    object.UpdateParam();
}

void MoveTo(QelObjCtrl& object, const BTLACT& actor, int endAnimation) {
    object.SetMove(static_cast<float>(actor.baseX), static_cast<float>(actor.baseY), 0.0f, kEntryFrames, endAnimation);
}

}  // namespace

// The back attack is tested first and so wins when both rolls succeed. Rolls 0 to 1599 give it
// unless backGuard is set. The preemptive strike takes rolls below 3200 of 25600, 1 in 8, or below
// 6400, 1 in 4, with the bonus. A preemptRoll of 5000 is therefore Preemptive only when
// preemptBonus is true.
Surprise btl::SurpriseFromRolls(int backRoll, int preemptRoll, bool backGuard, bool preemptBonus) {
    constexpr int kBackAttackMost = 1599;  // 1 in 16 of 25600
    constexpr int kPreemptiveBelow = 3200, kPreemptiveBonusBelow = 6400;
    if (backRoll <= kBackAttackMost && !backGuard) return Surprise::BackAttack;
    return preemptRoll < (preemptBonus ? kPreemptiveBonusBelow : kPreemptiveBelow) ? Surprise::Preemptive
                                                                                   : Surprise::None;
}

// Only x is worked out here; baseY stays as it was. Enemies are left alone, so callers may pass
// any actor.
void BattleClass::SetPlayerBasePos(BTLACT& actor) {
    if (!actor.IsParty()) return;
    if (ending.endingBattle != 0) {
        actor.baseX = kEndingX;
        return;
    }
    // Slot 2 in the front row with a pullCount of 1 stands at 440 + 16 - 16 = 440, and the same
    // slot in the back row at 460.
    actor.baseX = (actor.row == 0 ? kFrontRowX : kBackRowX) + kSlotStepX * actor.slot - kPullStepX * actor.pullCount;
}

void BattleClass::AppearBtlCharacter() {
    const bool endingBattle = ending.endingBattle != 0;
    const bool backAttack = flow.battleFlags.Has(BattleFlag::BackAttack);
    const bool preemptive = flow.battleFlags.Has(BattleFlag::Preemptive);
    for (int slot = 0; slot < kPartySlots; ++slot) {
        BTLACT& actor = act[slot];
        if (actor.inUse == 0) continue;
        // The swap comes before SetPlayerBasePos because the base x is read from the row. Each
        // call swaps again, so this must run once per battle start.
        if (backAttack) actor.row = actor.row == 0 ? 1 : 0;
        ResetChrAction(actor);
        SetChrWaitAnim(actor);
        SetChrStatusNoDisp(actor);
        SetPlayerBasePos(actor);
        QelObjCtrl* object = actor.objCtrl;
        if (object == nullptr) continue;
        object->referencePoint = fVector3{static_cast<float>(actor.baseX), static_cast<float>(actor.baseY), 0.0f};
        const float x = static_cast<float>(actor.baseX), y = static_cast<float>(actor.baseY);
        if (endingBattle) {
            PlaceAt(*object, x, y);
            object->anime.visible = slot == 0;
        } else if (actor.status.Has(kFallen) || flow.battleFlags.Has(BattleFlag::StandAtBase) || preemptive ||
                   backAttack) {
            PlaceAt(*object, x, y);
            if (backAttack) object->flip |= 1;
        } else {
            // The member starts 272 to the right of its base and covers that distance in 15
            // frames.
            PlaceAt(*object, x + kPartyEntryDistance, y);
            MovePos(actor, actor.baseX, actor.baseY, kEntryFrames, -1);
        }
    }

    for (int slot = kFirstEnemySlot; slot < kActorCount; ++slot) {
        BTLACT& enemy = act[slot];
        if (enemy.inUse == 0) continue;
        ResetChrAction(enemy);
        QelObjCtrl* object = enemy.objCtrl;
        if (object == nullptr) continue;
        const float x = static_cast<float>(enemy.baseX), y = static_cast<float>(enemy.baseY);
        object->referencePoint = fVector3{x, y, 0.0f};
        // Read before the placement, which hands the object's own flip to its control.
        const bool controlTurned = (object->anime.flip & 1) != 0;
        if (endingBattle || formation.entryStyle == static_cast<int>(EntryStyle::StandStill) ||
            enemy.status.Has(kFallen) || enemy.isAnimated != 0) {
            PlaceAt(*object, x, y);
        } else if (preemptive || backAttack) {
            // The flip goes in before PlaceAt, whose UpdateParam carries it to the control. An
            // enemy whose control was not turned keeps its facing.
            if (preemptive && controlTurned) object->flip |= 1;
            PlaceAt(*object, x, y);
        } else if (formation.entryStyle == static_cast<int>(EntryStyle::Rise)) {
            // An enemy 100 high starts 50 further along y, while its image rect grows from no
            // height to the full one. Both take 15 frames, so the move and the unveiling end
            // together.
            PlaceAt(*object, x, y + object->height / 2.0f);
            const Rectf full = object->anime.imageRect;
            object->SetRectAnime(Rectf{full.x, full.y, full.width, 0.0f}, full, kEntryFrames);
            MoveTo(*object, enemy, -1);
        } else {
            // A floating enemy comes in along y only. The others start 640 to the left, the side
            // opposite to the party's entry.
            if (enemy.Has(Status::Float)) {
                PlaceAt(*object, x, y - kDropDistance);
            } else {
                PlaceAt(*object, x - kSlideDistance, y);
            }
            MoveTo(*object, enemy, -1);
        }
    }
    SetWaitTime(kEntryWait);
    flow.waitFlags |= WaitFlag::ObjectsMoving;
}

// Settles the Preemptive and BackAttack flags that AppearBtlCharacter reads to choose rows, flips
// and entry moves, so it has to run first.
void BattleClass::InitBtlStatus() {
    bool backGuard = false, preemptBonus = false;
    for (int slot = 0; slot < kPartySlots; ++slot) {
        const BTLACT& actor = act[slot];
        if (actor.inUse == 0 || actor.member == nullptr) continue;
        if (actor.member->memberValues[static_cast<int>(MemberValue::BackAttackGuard)] > 0) backGuard = true;
        if (actor.member->memberValues[static_cast<int>(MemberValue::Preemptive)] > 0) preemptBonus = true;
    }
    // This also takes off a back attack that LoadFormation set. With the flag gone the roll below
    // may still take place, but backGuard then leaves it only a preemptive strike or nothing.
    if (backGuard) flow.battleFlags.Clear(BattleFlag::BackAttack);

    if (flow.battleFlags.Has(BattleFlag::Restarted) || ending.endingBattle != 0) {
        flow.battleFlags.Clear(BattleFlag::Preemptive | BattleFlag::BackAttack);
    } else {
        // A single enemy with noSurprise or the elusive race bit rules out both kinds of surprise
        // for the whole battle.
        bool guarded = false;
        for (int slot = kFirstEnemySlot; slot < kActorCount; ++slot) {
            const BTLACT& enemy = act[slot];
            if (enemy.inUse != 0 && (enemy.noSurprise != 0 || (enemy.raceBits & kRaceElusive) != 0)) guarded = true;
        }
        const BattleFlags settled = BattleFlag::Preemptive | BattleFlag::BackAttack | BattleFlag::PlacedMembers;
        if (!guarded && !flow.battleFlags.Has(settled)) {
            GameClass& game = Game();
            constexpr int kRollRange = 25600;
            const int backRoll = game.Rand(kRollRange);
            // Passing 25600 as the second roll can never be a preemptive strike, so this call
            // answers the back attack alone. The real second roll is drawn only when there is
            // none: a back attack uses one random number, any other outcome two.
            const bool back = SurpriseFromRolls(backRoll, kRollRange, backGuard, preemptBonus) == Surprise::BackAttack;
            const Surprise outcome = back ? Surprise::BackAttack
                                          : SurpriseFromRolls(backRoll, game.Rand(kRollRange), backGuard, preemptBonus);
            if (outcome == Surprise::BackAttack) flow.battleFlags |= BattleFlag::BackAttack;
            if (outcome == Surprise::Preemptive) flow.battleFlags |= BattleFlag::Preemptive;
        }
    }
    rewards.escapeThreshold = kEscapeThreshold;
}
