// How a battle ends, what the fallen enemies leave, and the escape by holding the escape button.

#include <algorithm>
#include <cstdint>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "ui/JobsMenuButton.h"
#include "ui/MenuWidget.h"

using namespace btl;
using Scene = btl::SceneState;

namespace {

// Status word 0 bits that keep a member from leading an escape.
constexpr Statuses kNoEscapeStatus = Status::Thrall | Status::Petrified | Status::Defeated | Status::Confused |
                                     Status::Paralysed | Status::Dormant | Status::Stop;

// Status word 1 bits of members who still take their pose when they are down.
constexpr StatusExes kPoseWhenDown = StatusEx::Hidden | StatusEx::Airborne | StatusEx::Away | StatusEx::Removed;

// The common drop: the item is dropped when Rand(1600) is at most 100 + the bonus.
constexpr int kDropRollRange = 1600;
constexpr int kDropRollBase = 100;
constexpr float kEscapeSpeedScale = 4.0f;

// Gives null while there is no system widget; CheckEscape then counts the button as not held.
JobsMenuButton* EscapeButton(const SystemWidgetState& buttons) {
    if (buttons.systemWidget == nullptr) return nullptr;
    return static_cast<JobsMenuButton*>(buttons.systemWidget->GetItem(SystemButton::Escape));
}

}  // namespace

namespace btl {

// The sum is built in 64 bits so that n * percent cannot overflow before the clamp. With total
// 950, n 200, percent 150 and limit 1000, 300 is added and the 1250 is cut to 1000.
int AddReward(int total, int n, int percent, int limit) {
    const int64_t sum = int64_t{total} + int64_t{n} * percent / 100;
    return static_cast<int>(std::clamp<int64_t>(sum, 0, limit));
}

// The remainder of the division is lost, but a positive amount gives at least 1: 100 among 3 is 33
// each, 2 among 4 is 1 each. Without sharers the whole amount comes back.
int ShareExperience(int experience, int sharers) {
    if (experience <= 0) return 0;
    if (sharers <= 0) return experience;
    return std::max(1, experience / sharers);
}

// Any nonzero bonus adds at least 1 point: a share of 5 with a bonus of 10 percent rounds down to
// 0 extra, is raised to 1 and gives 6.
int MemberExperience(int share, int bonus) {
    if (bonus == 0) return share;
    const int64_t extra = std::max<int64_t>(1, int64_t{share} * bonus / 100);
    return static_cast<int>(std::min<int64_t>(int64_t{share} + extra, INT32_MAX));
}

}  // namespace btl

// An escape already recorded outranks the count of who still stands.
int BattleClass::GetBtlEndType() {
    if (flow.resultFlags.Has(ResultFlag::Escaped)) return static_cast<int>(BattleEnd::Escape);
    bool partyStands = false, enemyStands = false;
    for (const BTLACT& actor : act) {
        if (!ActorStands(actor)) continue;
        (actor.IsParty() ? partyStands : enemyStands) = true;
    }
    // Tested before the enemies, so when both sides are down at once the battle is a defeat.
    if (!partyStands) return static_cast<int>(BattleEnd::Defeat);
    if (enemyStands) return static_cast<int>(BattleEnd::None);
    return static_cast<int>(BattleEnd::Victory);
}

// Returns true only when it has just switched to the victory or defeat phase. An escape gives
// false here, because CheckEscape changes the phase for it.
bool BattleClass::CheckBattleEnd() {
    const int end = GetBtlEndType();
    if (end != static_cast<int>(BattleEnd::Victory) && end != static_cast<int>(BattleEnd::Defeat)) return false;
    const bool victory = end == static_cast<int>(BattleEnd::Victory);
    targetWindow.targetSelecting = 0;
    EndBattleMenu(false);
    commandMenu.menuAllowed = 0;
    flow.resultFlags |= victory ? ResultFlag::Victory : ResultFlag::Defeat;
    BattleScaduleChange(static_cast<int>(victory ? Phase::Victory : Phase::Defeat));
    if (victory) {
        for (int slot = 0; slot < kPartySlots; ++slot) SetChrStatusNoDisp(act[slot]);
    }
    return true;
}

// One member in use and free of the blocking statuses is enough for the whole party, unless the
// battle itself forbids escape.
bool BattleClass::IsEscapeOK() {
    if (flow.battleFlags.Has(BattleFlag::NoEscape)) return false;
    for (int slot = 0; slot < kPartySlots; ++slot) {
        const BTLACT& actor = act[slot];
        if (actor.inUse != 0 && !actor.Has(kNoEscapeStatus)) return true;
    }
    return false;
}

// Runs in three stages over several updates: the first held update only prepares, later ones
// charge and roll, and the first one after the hold cleans up. Only that last stage returns true.
bool BattleClass::CheckEscape() {
    if (flow.phase != Phase::Main) return false;
    JobsMenuButton* button = EscapeButton(systemButtons);
    // Touch and pad both count as a hold. An open bottom message ends it even if the button is
    // still down.
    const bool held =
        button != nullptr && (button->isPressed || button->padConfirmPress) && bottomMessage.bottomMessageOpen == 0;
    if (held) {
        if (!flow.resultFlags.Has(ResultFlag::HoldingEscape)) {
            // Each hold starts from zero, so charge from an earlier, broken hold is not carried
            // over.
            rewards.escapeCharge = 0.0f;
            flow.resultFlags |= ResultFlag::HoldingEscape;
            for (int slot = 0; slot < kPartySlots; ++slot) {
                BTLACT& actor = act[slot];
                if (actor.inUse == 0 || actor.isActing != 0) continue;
                if (ActorDown(actor) && !actor.HasEx(kPoseWhenDown)) continue;
                SetChrWaitAnim(actor);
            }
            return false;
        }
        // The charge is kept, not reset, while a character acts; it goes on afterwards.
        if (IsChrAction()) return false;
        if (!IsEscapeOK()) {
            // The flag limits the refusal to once per hold and tells the release below that the
            // open message is this one.
            if (!flow.resultFlags.Has(ResultFlag::NoEscapeShown) && topMessage.topMessageOpen == 0) {
                flow.resultFlags |= ResultFlag::NoEscapeShown;
                StartTopMessage(GetBattleMessage(BattleMessage::NoEscape), kTopMessageStays);
            }
            return false;
        }
        // With battleMode 0 the charge pauses while a target is chosen or the menu is deeper than
        // its command list.
        const bool waitMode = Game().state.options.battleMode == 0;
        const bool timeStands =
            waitMode && (targetWindow.targetSelecting != 0 ||
                         (commandMenu.menuOpen != 0 && commandMenu.menuState > MenuState::Commands));
        if (flow.battleState.Has(BattleStateBit::FormationScript) || timeStands) return false;
        // With a speed factor of 1 each update adds 4, so a threshold of 120 would take 30
        // updates.
        rewards.escapeCharge += flow.speedFactor * kEscapeSpeedScale;
        if (rewards.escapeCharge >= rewards.escapeThreshold) {
            // Emptied before the roll, so a failed roll costs another full charge while the button
            // stays held.
            rewards.escapeCharge = 0.0f;
            if (CalcBtlRand(100) <= formation.escapeValue) {
                StartTopMessage(GetBattleMessage(BattleMessage::Escaped), kTopMessageStays);
                BattleScaduleChange(static_cast<int>(Phase::Escape));
            }
        }
        return false;
    }
    if (!flow.resultFlags.Has(ResultFlag::HoldingEscape)) return false;
    if (flow.resultFlags.Has(ResultFlag::NoEscapeShown)) topMessage.topMessageOpen = 0;
    // When a bottom message ended the hold, isPressed may still be set; left so, it would begin a
    // new hold as soon as the message closes.
    if (button != nullptr) {
        button->isPressed = false;
        button->isToggled = false;
    }
    flow.resultFlags.Clear(ResultFlag::HoldingEscape | ResultFlag::NoEscapeShown);
    for (int slot = 0; slot < kPartySlots; ++slot) {
        BTLACT& actor = act[slot];
        if (actor.inUse == 0 || actor.isActing != 0 || ActorDown(actor) || actor.HasEx(StatusEx::Removed)) continue;
        SetChrWaitAnim(actor);
    }
    return true;
}

// Empty places hold 0 in the drop list, where AddDropItem refuses ids of 0 and below, but -1 in
// the defeated list.
void BattleClass::InitDropData() {
    rewards.experience = rewards.money = rewards.abilityPoints = rewards.dropKinds = 0;
    std::fill(std::begin(rewards.dropIds), std::end(rewards.dropIds), 0);
    std::fill(std::begin(rewards.dropCounts), std::end(rewards.dropCounts), 0);
    rewards.defeatedCount = 0;
    std::fill(std::begin(rewards.defeatedIds), std::end(rewards.defeatedIds), -1);
}

// The percentage is applied on each call, so every enemy's amount is rounded by itself before it
// joins the capped total.
void BattleClass::AddDropExp(int n) {
    rewards.experience = AddReward(rewards.experience, n, kRewardPercent, kRewardMax);
}

void BattleClass::AddDropMoney(int n) {
    rewards.money = AddReward(rewards.money, n, kRewardPercent, kRewardMax);
}

void BattleClass::AddDropAP(int n) {
    rewards.abilityPoints = AddReward(rewards.abilityPoints, n, kRewardPercent, kApMax);
}

// A kind already listed is still counted when the list is full; only a new kind is then dropped
// without notice.
void BattleClass::AddDropItem(int id) {
    if (id <= 0) return;
    const int kinds = std::clamp(rewards.dropKinds, 0, kDropKinds);
    for (int i = 0; i < kinds; ++i) {
        if (rewards.dropIds[i] == id) {
            ++rewards.dropCounts[i];
            return;
        }
    }
    if (kinds >= kDropKinds) return;
    rewards.dropIds[kinds] = id;
    rewards.dropCounts[kinds] = 1;
    rewards.dropKinds = kinds + 1;
}

// Summed afresh each time an enemy falls, so a member who is down at that moment adds nothing to
// the drop chance.
void BattleClass::CalcDropAddPer() {
    rewards.moneyBonus = rewards.dropBonus = 0;
    std::fill(std::begin(rewards.bonusPct), std::end(rewards.bonusPct), 0);
    for (int slot = 0; slot < kPartySlots; ++slot) {
        const BTLACT& actor = act[slot];
        if (actor.inUse == 0 || actor.member == nullptr || ActorDown(actor)) continue;
        const int32_t* values = actor.member->memberValues;
        rewards.moneyBonus += values[static_cast<int>(MemberValue::MoneyBonus)];
        rewards.dropBonus += values[static_cast<int>(MemberValue::DropBonus)];
    }
}

// The defeated list holds 13 ids; an enemy that falls again (revived by a script) still gives its rewards.
void BattleClass::AddEnemyDropData(BTLACT& enemy) {
    if (enemy.IsParty()) return;
    CalcDropAddPer();
    if (rewards.defeatedCount >= 0 && rewards.defeatedCount < kDefeatedMax)
        rewards.defeatedIds[rewards.defeatedCount++] = enemy.enemyId;
    // Comes after the defeated list is written, so an enemy without reward is still recorded
    // there.
    if (enemy.resultBits.Has(Result::NoReward)) return;
    GameClass& game = Game();
    const MONSTER_DATA* data = game.GetEnemyData(enemy.enemyId);
    if (data == nullptr) return;
    AddDropExp(data->experience);
    AddDropMoney(data->money);
    // The magic learned depends on who last used something on this enemy; results of 0 or less are
    // not stored.
    if (enemy.lastUser != nullptr && rewards.learnCount >= 0 && rewards.learnCount < kLearnListSize) {
        const int magic = CalcLearnDarkIndex(*enemy.lastUser, enemy.enemyId);
        if (magic > 0) rewards.learnIds[rewards.learnCount++] = magic;
    }
    // A sure drop replaces the roll, so one fall leaves one item at most.
    if (data->sureDropItem != 0)
        AddDropItem(data->sureDropItem);
    else if (game.Rand(kDropRollRange) <= kDropRollBase + rewards.dropBonus)
        AddDropItem(data->dropItem);
}
