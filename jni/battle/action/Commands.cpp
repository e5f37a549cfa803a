// An actor's chosen and running commands, their charge and magic cost, the commands that statuses, auto battle and
// counters choose without the player, and the automatic turns of enemies. Game thread.

#include <algorithm>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "ui/JobsMenuButton.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuSlidePad.h"
#include "ui/MenuWidget.h"

using namespace btl;

namespace {

constexpr int kCommandNone = 0;
constexpr int kCommandAttack = 1;
constexpr int kCommandGuard = 3;
constexpr int kCommandConfusedMagic = 44;
constexpr int kCommandEnemySkill = 62;
constexpr int kCommandForced = 66;
constexpr int kCommandEmergency = 67;
constexpr int kEmergencyMagic = 492;
constexpr uint16_t kAbilityChargeFlag = 0x2;
constexpr uint16_t kAbilityKeepsWork = 0x400;
constexpr uint16_t kAbilityUsesSlots = 0x1;
constexpr uint16_t kAbilityTwoItems = 0x40;
constexpr int kConfusedMagicFlag = 0x4;
constexpr int kEnemySkillMagicFlag = 0x80;
// Bounds both the scan over magic ids and the buffer of usable ones in CheckPlayerAutoCommand. As
// the scan starts at id 1 and stops below this limit, at most 511 entries are written and the
// buffer cannot overflow.
constexpr int kRandomMagicLimit = 512;
constexpr int kTargetListMax = 16;

// The controller's command list at the lower left: five rows shown.
constexpr int kCommandListId = MenuItemId::CommandList;
constexpr int kCommandListRows = 5;
// Right of the auto and escape buttons (x 4-80), which stay usable while the list is open.
constexpr float kCommandListX = 88.0f, kCommandListWidth = 200.0f, kCommandRowHeight = 36.0f;
// Places the list from its bottom edge, which stays 8 above 384: 384 - 8 - 5 * 36 gives a top of
// 196. A change to the row count or row height therefore moves the top edge and leaves the bottom
// where it is.
constexpr float kCommandListY = 384.0f - 8.0f - kCommandListRows * kCommandRowHeight;
constexpr int kSlidePadPriority = kMenuPadPriority;  // taps on the list reach it first
constexpr int32_t kGridKey = 0x8000, kPauseKey = 0x4000000;
constexpr int kControlledSkillMagic = 424, kControlledSkillShownAs = 297;

constexpr int kSelfKind = static_cast<int>(TargetKind::Self);

// The party's and the enemies' side as target kinds, seen from the actor.
int OwnSideKind(const BTLACT& actor) {
    return actor.IsParty() ? 2 : 4;
}
int OtherSideKind(const BTLACT& actor) {
    return actor.IsParty() ? 4 : 2;
}

// A magic's default target as the confused member's command takes it.
int ConfusedMemberKind(int target) {
    // Turns the magic against its usual side: a default of 4, the enemies' side, becomes 2, the
    // party's. Kinds without a case, such as 2 or 6, pass through unchanged.
    switch (target) {
        case 0: return 6;
        case 1: return 5;
        case 4: return 2;
        case 5: return 1;
        default: return target;
    }
}

// ... and as a confused or controlled enemy's running command takes it.
int EnemySkillKind(int target) {
    // CheckEnemyAutoAction applies this to the skill a confused enemy draws. A controlled enemy's
    // order keeps the target kind stored with it in reservedTargetKind.
    switch (target) {
        case 0: return 2;
        case 4: return 6;
        default: return target;
    }
}

// One chosen slot: the command the rules pick for an actor without the menu.
void ChooseOne(BTLACT& actor, int kind, BTLACT* target, int id, UseKind use) {
    // Fills slot 0 and the count, and leaves the other slots, the second id and selTargetType
    // alone. Callers therefore run ResetSelectCommand first, so that nothing of an earlier choice
    // stays in the remaining slots, and set selTargetType themselves where it matters.
    actor.selCount = 1;
    actor.selTargetKind[0] = kind;
    actor.selTarget[0] = target;
    actor.selId[0] = id;
    actor.selUseKind = use;
}

}  // namespace

// Takes the command into the sel fields and starts its charge; slots and targets must already be
// filled in, because a command without charge time may enter the command queue before this
// returns. A petrified, defeated or removed actor merely stops waiting for the menu and gets no
// command.
void BattleClass::SetCommand(BTLACT& actor, int command) {
    actor.resultBits.Clear(Result::AwaitingMenu);
    if (actor.Has(Status::Petrified | Status::Defeated) || actor.HasEx(StatusEx::Removed)) return;
    const COMMANDABILITY_DATA* ability = Game().GetCommandAbilityData(command);
    actor.selCommand = command;
    actor.selFlag = ability != nullptr && (ability->flags & kAbilityChargeFlag) != 0 ? 1 : 0;
    const int charge = ability != nullptr ? ability->chargeTime : 0;
    // Four units of charge per unit of the ability's charge time: 15 * 120 / 30 gives 60. A
    // command without ability data has a charge of 0 and counts as immediate.
    actor.chargeMax = static_cast<float>(static_cast<int>(charge * 120.0 / 30.0));
    actor.chargeValue = 0.0f;
    actor.resultBits.Set(Result::Charging);
    actor.statusEx.Clear(StatusEx::CounterGuard);
    // Guarding lasts until another command is chosen, so choosing guard again leaves it in place,
    // while CounterGuard above ends with any new command.
    if (command != kCommandGuard) actor.statusEx.Clear(StatusEx::Guarding);
    // Has to come before the idle animation is chosen below: ending a song sets idleAnimId to 0
    // and would wipe out the command's own animation.
    ClsSong(actor);
    ClsActionCounter(actor);
    // The table stores the animation number plus one, so 0 can mean that the command has none: a
    // stored 5 selects animation 4.
    if (ability != nullptr && ability->idleAnimation != 0) {
        actor.idleAnimId = ability->idleAnimation - 1;
        SetChrWaitAnim(actor);
    }
    // A command with nothing to charge goes into the queue in this same call and swaps Charging
    // for InCommandQueue. If the actor cannot act now or is already queued, Charging stays set
    // even though chargeMax is 0.
    if (IsActActionEnable(actor) && !IsCommandQueueSetting(actor) && actor.chargeMax <= 0.0f) {
        actor.resultBits.Clear(Result::Charging);
        AddCommandQueue(actor);
        actor.resultBits.Set(Result::InCommandQueue);
    }
}

// Empties the chosen command and leaves the running one, which ResetCommand handles. An empty
// selHand is -1, unlike the ids and kinds, which go back to 0. selTargetType is not touched here.
void BattleClass::ResetSelectCommand(BTLACT& actor) {
    actor.selCommand = 0;
    actor.selCount = 0;
    actor.selUseKind = UseKind::None;
    for (int i = 0; i < kCommandSlots; ++i) {
        actor.selId[i] = 0;
        actor.selSecondId[i] = 0;
        actor.selFromHand[i] = 0;
        actor.selTargetKind[i] = 0;
        actor.selTarget[i] = nullptr;
        actor.selEntry[i] = 0;
        actor.selHand[i] = -1;
    }
}

// Empties the running command and leaves the chosen one in the sel fields. CheckCounter calls it
// before filling slot 0 of a counter, so that targets of the last command do not linger in the
// other slots. The current magic and the saved values use -1 for none.
void BattleClass::ResetCommand(BTLACT& actor) {
    actor.runCommand = actor.runSubCommand = actor.runSlot = actor.runCount = 0;
    actor.useKind = UseKind::None;
    for (int i = 0; i < kCommandSlots; ++i) {
        actor.runId[i] = actor.runSecondId[i] = actor.runValue[i] = 0;
        actor.runTargetKind[i] = actor.runTargetBits[i] = 0;
        actor.runTarget[i] = nullptr;
    }
    actor.runCurrentValue = 0;
    actor.currentMagic = -1;
    actor.currentId2 = -1;
    actor.savedTargetMode = actor.savedMagic = actor.savedAbility = actor.savedDepth = -1;
    actor.savedTarget = nullptr;
}

// Drops the actor's running command with its menu and queue entries. The chosen command in the sel
// fields survives, so a caller that wants it gone must also call ResetSelectCommand.
void BattleClass::ClearCommand(BTLACT& actor) {
    actor.resultBits.Clear(Result::AwaitingMenu | Result::Charging | Result::InCommandQueue);
    // The literals list the bits to be cleared; the complement keeps every other bit. A bit that
    // has to survive this call must therefore be absent from the literal.
    actor.statusEx &= StatusExes::FromWord(~0xCE81F400u);
    actor.actionFlags &= ActionFlags::FromWord(~0x3EBEF834u);
    actor.attackPct = actor.multiplierPct = actor.multiplierPct2 = 100;
    actor.idleAnimId = 0;
    ResetCommand(actor);
    ResetMenuQueue(actor);
    ResetCommandQueue(actor);
}

// Equipment can lower a cost but not remove it: a magic of cost 1 that the reduction brings to 0
// still costs 1. A magic whose own cost is 0 skips this floor and can stay free.
int BattleClass::GetMagicUseLostValue(BTLACT& actor, MGC_DATA& magic) {
    const int cost = magic.mpCost;
    const int reduced = CalcEquipSpParamDown(actor, cost, static_cast<int>(MemberValue::MpCostCut));
    return cost >= 1 ? std::max(1, reduced) : reduced;
}

bool BattleClass::IsMagicUseByLostValue(BTLACT& actor, MGC_DATA& magic) {
    return actor.mp >= GetMagicUseLostValue(actor, magic);
}

// Tests and pays in one step, and on failure leaves mp untouched. An exact match is enough: 5 mp
// pays a cost of 5 and leaves 0. Use IsMagicUseByLostValue to ask without paying.
bool BattleClass::CalcMagicUseLostValue(BTLACT& actor, MGC_DATA& magic) {
    const int cost = GetMagicUseLostValue(actor, magic);
    if (actor.mp < cost) return false;
    actor.mp -= cost;
    return true;
}

// Here ability is an index into abilityEnabled, checked against its range before use. During the
// ending battle the answer is yes before that check, whatever the index.
bool BattleClass::IsCanUseCommand(BTLACT& actor, int ability) {
    if (ending.endingBattle) return true;
    if (ability < 0 || ability >= kActorAbilityMax || !actor.abilityEnabled[ability]) return false;
    return IsAbilityUse(actor, ability) > 0;
}

// An actor without a member record gets no magic from this test outside the ending battle. In
// CheckPlayerAutoCommand such an actor, when confused, finds nothing usable and goes on to the
// plain attack.
bool BattleClass::IsCanUseMagic(BTLACT& actor, int magic) {
    if (ending.endingBattle) return true;
    if (actor.member == nullptr || !Game().IsUseMagic(*actor.member, magic)) return false;
    return IsMagicUse(actor, magic);
}

// Returns true when the actor's turn has been settled without the menu, by a command or by a
// started script. The order of the tests is the priority: the ending battle, then a forced action,
// then the turn script of an actor in control of itself, and last the statuses that take control
// away.
bool BattleClass::CheckPlayerAutoCommand(BTLACT& actor) {
    if (ending.endingBattle) {
        ResetSelectCommand(actor);
        ChooseOne(actor, actor.IsParty() ? 4 : 2, nullptr, 0, UseKind::None);
        SetCommand(actor, kCommandAttack);
        return true;
    }
    if (actor.Has(Status::ForcedAction)) {
        ResetSelectCommand(actor);
        ChooseOne(actor, kSelfKind, nullptr, 0, UseKind::None);
        // The status is used up by this one command; left set, it would force the same action
        // again at the next call.
        actor.status.Clear(Status::ForcedAction);
        SetCommand(actor, kCommandForced);
        return true;
    }
    if (!actor.Has(Status::Thrall | Status::Berserk | Status::Confused | Status::AutoAttack))
        return StartBattleScript(0, actor, static_cast<int>(ScriptTrigger::Turn), actor.scriptNo) != 0;

    // Out of control: no menu, and the actor's own choice is gone.
    if (commandMenu.menuOpen && commandMenu.menuActor == &actor) EndBattleMenu(false);
    ResetSelectCommand(actor);
    GameClass& game = Game();
    // Values 5001 to 9999 pass, 4999 of 10000, so a confused actor tries magic just under half the
    // time. The draw is skipped for the other statuses, which go straight to the attack.
    if (actor.Has(Status::Confused) && game.Rand(10000) > 5000) {
        int usable[kRandomMagicLimit];
        int count = 0;
        const int last = std::min(kRandomMagicLimit, game.master.magicCount);
        for (int m = 1; m < last; ++m) {
            const MGC_DATA* magic = game.GetMgcData(m);
            if (magic != nullptr && (magic->flags & kConfusedMagicFlag) != 0 && IsCanUseMagic(actor, m))
                usable[count++] = m;
        }
        if (count > 0) {
            const int magic = usable[game.Rand(count)];
            ChooseOne(actor, ConfusedMemberKind(CalcMagicDefaultTarget(actor, magic)), nullptr, magic, UseKind::Magic);
            SetCommand(actor, kCommandConfusedMagic);
            return true;
        }
    }
    // Thrall and confusion turn the attack on the actor's own side and name the actor itself as
    // target; berserk and auto attack name the other side and no target. An actor that is both
    // berserk and confused falls under the first case.
    if (actor.Has(Status::Thrall | Status::Confused))
        ChooseOne(actor, OwnSideKind(actor), &actor, 0, UseKind::None);
    else
        ChooseOne(actor, OtherSideKind(actor), nullptr, 0, UseKind::None);
    SetCommand(actor, kCommandAttack);
    return true;
}

// With auto battle on, this gives a command in every case and returns true: the remembered one if
// it can still be carried out, else an attack, else guarding. A controlling or absent actor gets
// the empty command on itself. False means that auto battle is off and nothing was changed.
bool BattleClass::SetAutoModeCommand(BTLACT& actor) {
    if (!systemButtons.autoBattle) return false;
    if (commandMenu.menuOpen && commandMenu.menuActor == &actor) EndBattleMenu(false);
    SetBtlPlayerAbility(actor);
    GameClass& game = Game();
    const bool controls = actor.HasEx(StatusEx::Controller);
    const bool away = actor.HasEx(StatusEx::Away);
    ResetSelectCommand(actor);

    if (actor.member != nullptr && !controls && !away) {
        const MEMBER_BATTLE_MEMORY& memory = actor.member->battleMemory;
        const int last = memory.lastCommand;
        bool listed = false;
        // The remembered command counts only while it is still among the actor's abilities, since
        // the list may differ from the one it was chosen from.
        for (int i = 0; i < actor.abilityCount && i < kActorAbilityMax; ++i) listed |= actor.abilityIds[i] == last;
        const COMMANDABILITY_DATA* ability = listed ? game.GetCommandAbilityData(last) : nullptr;
        bool possible = ability != nullptr && IsAbilityUse(actor, last) > 0;
        // The remembered slots: those with an id, from the first on.
        int slots = 0;
        while (slots < kCommandSlots && memory.slotIds[slots] > 0) ++slots;
        // Commands that use slots have each remembered slot tested again, because items may have
        // run out and mp may have dropped. One failing slot rejects the whole command, not just
        // that slot.
        if (possible && (ability->flags & kAbilityUsesSlots) != 0) {
            const bool items = (ability->typeMask & kCommandTypeItems) != 0;
            for (int i = 0; i < slots && possible; ++i) {
                const int id = memory.slotIds[i];
                if (items) {
                    const ITEM_DATA* item = game.GetItemData(id);
                    // When both halves are the same item, two of it must be in stock: ids 7 and 7
                    // need two of item 7, while 7 and 9 need one of each, the second being counted
                    // further down.
                    const int needed = (ability->flags & kAbilityTwoItems) != 0 && memory.secondIds[i] == id ? 2 : 1;
                    possible = item != nullptr && game.IsItemSelectForCommand(*ability, *item, false, 0) &&
                               game.GetItemHaveCount(id) >= needed;
                    if (possible && (ability->flags & kAbilityTwoItems) != 0) {
                        const ITEM_DATA* second = game.GetItemData(memory.secondIds[i]);
                        possible = second != nullptr && game.IsItemSelectForCommand(*ability, *second, false, 0) &&
                                   game.GetItemHaveCount(memory.secondIds[i]) >= 1;
                    }
                } else {
                    MGC_DATA* magic = game.GetMgcData(id);
                    possible = magic != nullptr && game.IsUseMagic(*actor.member, id) && IsMagicUse(actor, id) &&
                               IsMagicUseByLostValue(actor, *magic);
                }
            }
        }
        if (possible) {
            for (int i = 0; i < slots; ++i) {
                actor.selId[i] = memory.slotIds[i];
                actor.selSecondId[i] = memory.secondIds[i];
                actor.selTargetKind[i] = memory.targetKinds[i];
                int list[kTargetListMax];
                const int count = std::min(
                    kTargetListMax, CreateTargetIDList(actor, list, actor.selTargetKind[i], actor.selTargetType[i]));
                BTLACT* chosen = nullptr;
                // Prefers the remembered target and otherwise takes the first valid entry. With a
                // list of 5, 6, 7 a remembered 6 gives slot 6, and a remembered 9 gives slot 5. An
                // empty list leaves the target null.
                for (int k = 0; k < count; ++k) {
                    if (list[k] < 0 || list[k] >= kActorCount) continue;
                    if (chosen == nullptr) chosen = &act[list[k]];
                    if (list[k] == memory.targetSlots[i]) {
                        chosen = &act[list[k]];
                        break;
                    }
                }
                actor.selTarget[i] = chosen;
            }
            // A command remembered without slot ids, so with slots at 0, still counts as one
            // choice. A negative lastUseKind is raised to 0 before the cast.
            actor.selCount = std::max(1, slots);
            actor.selUseKind = static_cast<UseKind>(std::max(0, memory.lastUseKind));
            SetCommand(actor, last);
            return true;
        }
    }

    // Fall back on the first attack of the list, or on guarding.
    int kind = 4;
    int type = 4;
    bool attack = false;
    for (int i = 0; i < actor.abilityCount && i < kActorAbilityMax; ++i) {
        const COMMANDABILITY_DATA* ability = game.GetCommandAbilityData(actor.abilityIds[i]);
        if (ability == nullptr || ability->action != 1) continue;
        attack = true;
        // The first attack ability alone decides the target kind and type, because the loop stops
        // at it whether or not this bit is set.
        if ((ability->targetBits & 0x8) != 0) {
            kind = 5;
            type = 8;
        }
        break;
    }
    int command = kCommandGuard;
    BTLACT* target = &actor;
    if (controls || away) {
        kind = kSelfKind;
        command = kCommandNone;
    } else if (attack) {
        int list[kTargetListMax];
        // ChooseOne does not write the target type, so it is stored here for the command to carry.
        actor.selTargetType[0] = type;
        const int count = std::min(kTargetListMax, CreateTargetIDList(actor, list, kind, type));
        for (int k = 0; k < count; ++k) {
            if (list[k] >= 0 && list[k] < kActorCount) {
                target = &act[list[k]];
                break;
            }
        }
        command = kCommandAttack;
    } else {
        kind = kSelfKind;
    }
    ChooseOne(actor, kind, target, 0, UseKind::None);
    SetCommand(actor, command);
    return true;
}

// Writes an enemy's decision straight into the run fields and schedule.enemyAutoAction, which
// EneActionStart then plays; SetCommand and its charge are not involved. False means that no
// status decides for the enemy and its normal choice is still open.
bool BattleClass::CheckEnemyAutoAction(BTLACT& enemy) {
    GameClass& game = Game();
    // A skill of the enemy's own runs as its magic, or as the enemy-skill command when it stands for the attack magic.
    auto useSkill = [&](int skill, int kind, BTLACT* target) {
        const MGC_DATA* magic = game.GetMgcData(skill);
        const MONSTER_DATA* data = game.GetEnemyData(enemy.enemyId);
        // Both conditions are needed for the enemy-skill command, as it stands for the monster's
        // attackMagic. With attackMagic at 0, or no data for the skill, the skill number itself
        // becomes the current magic.
        if (magic != nullptr && (magic->flags & kEnemySkillMagicFlag) != 0 && data != nullptr &&
            data->attackMagic != 0) {
            const COMMANDABILITY_DATA* ability = game.GetCommandAbilityData(kCommandEnemySkill);
            schedule.enemyAutoAction = ability != nullptr ? ability->action : 0;
            enemy.runCommand = kCommandEnemySkill;
            enemy.useKind = UseKind::None;
            enemy.actionFlags.Set(ActionFlag::EnemyAttackMagic);
        } else {
            schedule.enemyAutoAction = static_cast<int>(EnemyAutoAction::Magic);
            enemy.useKind = UseKind::Magic;
            enemy.currentMagic = skill;
        }
        enemy.runTargetKind[0] = kind;
        enemy.runTarget[0] = target;
    };
    bool decided = true;
    if (enemy.Has(Status::ForcedAction)) {
        schedule.enemyAutoAction = static_cast<int>(EnemyAutoAction::Forced);
        enemy.runTargetKind[0] = kSelfKind;
        enemy.status.Clear(Status::ForcedAction);
    } else if (enemy.Has(Status::Thrall | Status::Berserk | Status::AutoAttack)) {
        schedule.enemyAutoAction = static_cast<int>(EnemyAutoAction::Attack);
        // This branch comes before the one for confusion, so a berserk enemy that is also confused
        // attacks with kind 6 and draws no skill. Berserk alone gives 2, the party.
        enemy.runTargetKind[0] = enemy.Has(Status::Thrall | Status::Confused) ? 6 : OtherSideKind(enemy);
    } else if (enemy.Has(Status::Confused)) {
        int skills[kMonsterSkillCount];
        int count = 0;
        if (const MONSTER_DATA* data = game.GetEnemyData(enemy.enemyId))
            for (int skill : data->skills)
                if (skill > 0) skills[count++] = skill;
        if (count > 0) {
            const int skill = skills[game.Rand(count)];
            useSkill(skill, EnemySkillKind(CalcMagicDefaultTarget(enemy, skill)), nullptr);
        } else {
            schedule.enemyAutoAction = static_cast<int>(EnemyAutoAction::Attack);
            enemy.runTargetKind[0] = 6;
        }
    } else if (enemy.Has(Status::Controlled)) {
        if (enemy.reservedMagic > 0) {
            useSkill(enemy.reservedMagic, enemy.reservedTargetKind, enemy.reservedTarget);
            // An order is good for one turn. Unless a new one is reserved, the enemy's next
            // controlled turn takes the branch below and does nothing.
            enemy.reservedMagic = 0;
            enemy.reservedTargetKind = -1;
            enemy.reservedTarget = nullptr;
        } else {
            schedule.enemyAutoAction = static_cast<int>(EnemyAutoAction::Nothing);
            enemy.runTargetKind[0] = 6;
        }
    } else {
        decided = false;
    }
    if (decided) {
        enemy.runSlot = 0;
        enemy.runCount = 1;
    }
    return decided;
}

// Starts at most one counter per call and returns true for it; the next call closes that counter
// in the first loop and looks for another. False comes once no pending counter is left to run, and
// then the hit records are wiped.
bool BattleClass::CheckCounter() {
    flow.battleState.Clear(BattleStateBit::StartScripts);
    for (BTLACT& actor : act) {
        if (!actor.inUse || !actor.resultBits.Has(Result::CounterRunning)) continue;
        actor.attackPct = actor.multiplierPct = actor.multiplierPct2 = 100;
        actor.resultBits.Clear(Result::CounterRunning);
    }
    const BattleStates marks = BattleStateBit::StartScripts | BattleStateBit::CounterRunning;
    GameClass& game = Game();
    for (BTLACT& actor : act) {
        while (actor.inUse && actor.resultBits.Has(Result::CounterPending)) {
            // Each pass uses up one pending counter. With a count of 2 the first pass leaves 1 and
            // keeps CounterPending; the second clears the bit, which ends the while loop. A bit
            // set with a count of 0 still gets one pass.
            if (actor.counterCount-- <= 1) {
                actor.resultBits.Clear(Result::CounterPending);
                actor.counterCount = 0;
            }
            // A blocked actor loses this counter instead of saving it for later. The last test is
            // for party members: a hit from their own side, or one without a known attacker, is
            // not answered.
            const bool blocked =
                actor.Has(Status::Thrall | Status::Petrified | Status::Defeated | Status::Confused | Status::Paralysed |
                          Status::Dormant | Status::Stop | Status::Singing | Status::ForcedAction |
                          Status::Controlled) ||
                actor.HasEx(StatusEx::Hidden | StatusEx::Airborne | StatusEx::Away | StatusEx::Removed) ||
                (actor.IsParty() && (actor.lastAttacker == nullptr || actor.lastAttacker->side == actor.side));
            if (blocked) {
                actor.hitTakenBits = 0;
                actor.elementsTaken = 0;
                continue;
            }
            if (StartBattleScript(0, actor, static_cast<int>(ScriptTrigger::Counter), actor.scriptNo)) {
                actor.resultBits.Set(Result::CounterRunning);
                flow.battleState.Set(marks);
                // The marks are set before the script runs and taken back if it has nothing to do.
                // A started script replaces the built-in counters below for this pass, even when
                // it does nothing.
                if (BattleScriptExec()) return true;
                actor.resultBits.Clear(Result::CounterRunning);
                flow.battleState.Clear(marks);
                if (actor.counterCount > 0) continue;
                break;
            }
            if (!actor.IsParty() || actor.member == nullptr) continue;
            MEMBER_STATUS& member = *actor.member;
            bool counter = false;
            // The division is in whole numbers: with maxHp 1000 the limit is 62, so 61 hp triggers
            // the emergency magic and 62 does not. When it triggers, no roll for a counterattack
            // is made.
            if ((member.abilityFlags & 0x4000) != 0 && !actor.Has(Status::FormA | Status::Reflect) &&
                actor.hp < actor.maxHp / 16) {
                ResetCommand(actor);
                actor.runCommand = actor.runSubCommand = kCommandEmergency;
                actor.runId[0] = kEmergencyMagic;
                actor.runTargetKind[0] = 0;
                actor.runTarget[0] = &actor;
                actor.runCount = 1;
                actor.useKind = UseKind::Magic;
                counter = true;
            } else {
                const int chance = member.memberValues[static_cast<int>(MemberValue::CounterChance)];
                // A chance of 30 succeeds on rolls 0 to 29. A physical hit must have been
                // recorded, which is why the hit bits may not be wiped while counters are still
                // pending.
                if ((actor.hitTakenBits & HitTaken::Physical) != 0 && chance > 0 && game.Rand(100) < chance &&
                    actor.lastAttacker != nullptr) {
                    ResetCommand(actor);
                    actor.runCommand = actor.runSubCommand = kCommandAttack;
                    actor.runTargetKind[0] = actor.lastAttacker->IsParty() ? 0 : 4;
                    actor.runTarget[0] = actor.lastAttacker;
                    actor.runCount = 1;
                    counter = true;
                }
            }
            if (counter) {
                actor.resultBits.Set(Result::CounterRunning);
                flow.battleState.Set(marks);
                actor.statusEx.Clear(StatusEx::CounterGuard);
                SetStartAction(actor, static_cast<int>(ActionId::CommandStart));
                SetMimicryCommand(actor);
                return true;
            }
        }
    }
    for (BTLACT& actor : act) {
        actor.hitTakenBits = 0;
        actor.elementsTaken = 0;
        actor.counterCount = 0;
    }
    flow.battleState.Clear(marks);
    return false;
}

void BattleClass::ClsSong(BTLACT& actor) {
    if (!actor.Has(Status::Singing)) return;
    actor.status.Clear(Status::Singing);
    actor.idleAnimId = 0;
    actor.songNumber = 0;
    ClsWaitEffect(actor);
}

// Tests both ends of the link: the actor must be marked as controller and the enemy in its slot
// must still be controlled. A true result also proves controlledSlot to be in range, which
// SetBtlPlayerCommand relies on when it indexes act.
bool BattleClass::IsControlParentEnable(BTLACT& actor) {
    if (!actor.HasEx(StatusEx::Controller)) return false;
    if (actor.controlledSlot < 0 || actor.controlledSlot >= kActorCount) return false;
    return act[actor.controlledSlot].Has(Status::Controlled);
}

void BattleClass::ClsActionCounter(BTLACT& actor) {
    actor.actionFlags.Clear(ActionFlag::CounterMark);
}

// Fills the open menu with rows for its actor, then lays touch items and pad navigation over them.
// Without an open menu, an actor or a widget it leaves everything as it is.
void BattleClass::SetBtlPlayerCommand() {
    BTLACT* actor = commandMenu.menuActor;
    MenuWidget* widget = commandMenu.menuWidgets[0];
    if (!commandMenu.menuOpen || actor == nullptr || widget == nullptr) return;
    GameClass& game = Game();

    // The rows: a controller orders the enemy's skills, everyone else picks from the menu's command list.
    int values[kMenuCommandMax];
    const char* texts[kMenuCommandMax];
    int rows = 0;
    if (IsControlParentEnable(*actor)) {
        const BTLACT& enemy = act[actor->controlledSlot];
        const MONSTER_DATA* data = game.GetEnemyData(enemy.enemyId);
        for (int k = 0; data != nullptr && k < kMonsterSkillCount; ++k) {
            const int skill = data->skills[k];
            if (skill <= 0) continue;
            const MGC_DATA* magic = game.GetMgcData(skill);
            int shown = skill;
            // The row's value stays the skill's own id and just the name is borrowed, so the
            // choice still leads back to the skill. A skill that stands for the attack magic gets
            // no row when the monster has none.
            if (magic != nullptr && (magic->flags & kEnemySkillMagicFlag) != 0) {
                if (data->attackMagic == 0) continue;
                shown = data->attackMagic;
            } else if (skill == kControlledSkillMagic) {
                shown = kControlledSkillShownAs;
            }
            const MGC_DATA* name = game.GetMgcData(shown);
            values[rows] = skill;
            texts[rows++] = name != nullptr ? name->name : nullptr;
        }
    } else {
        const int count = std::clamp(commandMenu.menuCommandCount, 0, kMenuCommandMax);
        for (int i = 0; i < count; ++i) {
            const int id = commandMenu.menuCommandList[i];
            const COMMANDABILITY_DATA* ability = game.GetCommandAbilityData(id);
            values[rows] = id;
            texts[rows++] = ability != nullptr ? ability->name : nullptr;
        }
    }

    widget->Clear();
    auto* pad = new JobsMenuSlidePad(game.state.options.padType, 0, 0, 640, 384);
    pad->id = MenuItemId::SlidePad;
    pad->setPriority(kSlidePadPriority);
    widget->AddItem(pad);

    JobsMenuListControl*& list = commandMenu.menuLists[0];
    // The list is created once and reused at later openings, while the pad and the button are new
    // each time. That is why the list is marked as not owned before it goes into the widget.
    if (list == nullptr) list = new JobsMenuListControl;
    list->isNotOwned = true;  // the battle deletes its lists at the scene's end
    list->Create(rows);
    list->id = kCommandListId;
    list->rowCount = rows;
    list->columnCount = 1;
    list->position = {kCommandListX, kCommandListY};
    list->size = {kCommandListWidth, kCommandRowHeight * kCommandListRows};
    list->cellSize = {kCommandListWidth, kCommandRowHeight};
    list->itemTextOffset = {kCommandListWidth / 2, kCommandRowHeight / 2};  // names centred in their rows
    list->isCursorEnable = true;
    for (int i = 0; i < rows; ++i) {
        list->items[i].isEnable = true;
        list->items[i].value = values[i];
        list->items[i].SetMessage(texts[i]);
    }
    list->selectIndex = 0;
    widget->AddItem(list);
    // The switch to the next waiting member, beside the list.
    widget->AddItem(new JobsMenuButton(JobsMenuButton::kTypeArrowRight, MenuItemId::SwitchMember, 0, nullptr,
                                       static_cast<int>(kCommandListX + kCommandListWidth) + 4,
                                       static_cast<int>(kCommandListY), 40, 40));

    PADMENU grid{};
    grid.cols = 1;
    grid.rows = 1;
    // The pad grid has a single cell, the whole list; moving between rows is left to the list's
    // own cursor.
    grid.cells[0] = {kCommandListId, kCellListCursor};
    grid.cancelId = -1;
    widget->SetPadMenu(0, &grid, kCommandListId);
    PADDIRECT direct{};
    direct.entries[0] = {kGridKey, kCommandListId, kDirectNextGrid};
    direct.entries[1] = {kPauseKey, SystemButton::Pause, kDirectReport};
    widget->SetPadDirect(&direct);
    game.focusIndex = 1;
}
