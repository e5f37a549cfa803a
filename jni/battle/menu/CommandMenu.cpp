// The battle's command menu: opening and closing it for a party member, its update, handing it to the next member,
// which commands a member may use now, and the command list (level 0).

#include <algorithm>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuSlidePad.h"
#include "ui/MenuWidget.h"

using namespace btl;

namespace {

// Runs the command menu for one battle member at a time, until a command is committed, dropped or
// passed over to another member. StartBattleMenu resets the shared commandMenu state, then
// BattleMenuExec advances it per update, running either the handler of the current menuState or
// the target window. Choices gather slot by slot in the actor's sel fields, and EndBattleMenu
// hands them to SetCommand or wipes them. A member who controls an enemy instead picks one of its
// skills, and that order travels through the reserved fields. EndBattleMenu clears menuActor, so
// code that still needs the member must copy the pointer first.
constexpr int kMenuOpenSound = 13;
constexpr int kCursorMemoryOn = 1;  // the option that keeps each member's last choice
// Counted in calls of BattleMenuExec, which decrements before it tests: 4 skips three calls and
// works on the fourth, 2 skips one.
constexpr int kOpenDelay = 4, kChoiceDelay = 2;
// Status word 0 bits that take the menu away: thrall, petrified, defeated, berserk, confused, paralysed, dormant,
// stop, automatic attack.
constexpr Statuses kMenuStopStatus = Status::Thrall | Status::Petrified | Status::Defeated | Status::Berserk |
                                     Status::Confused | Status::Paralysed | Status::Dormant | Status::Stop |
                                     Status::AutoAttack;
constexpr StatusExes kKeepsPose = StatusEx::CounterGuard | StatusEx::Guarding | StatusEx::Away;
// Command abilities that change under the menu: guard (3) and the return (37) of a member who is away, the call (36)
// that becomes the return, and the catch (28) that becomes the release (29) while a monster is carried.
constexpr int kGuardCommand = 3, kCallCommand = 36, kReturnCommand = 37, kCatchCommand = 28, kReleaseCommand = 29;
// Compared with the ability's own forbid mask, not with the actor's status: an ability carrying
// this bit is also refused during kBarrierStates.
constexpr uint32_t kForbidUnderBarrier = 0x200;
constexpr BattleStates kBarrierStates = BattleStateBit::MagicBarrier | BattleStateBit::AbilityBan;
// Changing the member takes a stronger slide than moving the cursor, so a slightly sideways push
// does not give the menu away.
constexpr float kPadStepStrength = 0.2f, kPadSwitchStrength = 0.38f;
constexpr int kPadFirstRepeat = -8, kPadNextRepeat = -4;
// Added to the object's full width and height, so each side gains half: 22 left and right, 7 above
// and below.
constexpr float kActorBoxSlackW = 44.0f, kActorBoxSlackH = 14.0f;
constexpr float kMirrorX = 520.0f;
constexpr int kActCursorAnimation = 1, kActCursorAlpha = 192;

// Guards each index into menuCommandEnabled, which is kept by ability id; the "none" value -1
// fails here.
bool InCommandRange(int id) {
    return id >= 0 && id < kMenuCommandMax;
}

}  // namespace

namespace btl {

void MenuSound() {
    Game().sound.ReserveSE(static_cast<int>(SoundEffect::Select));
}

// The wait counts up before the pad is looked up, so it runs down even when there is none. A
// neutral pad clears wait and count, which lets a new slide step at once. After a wait of -8 the
// next seven calls return 0 and the eighth returns the direction.
int ReadSlidePad(MenuWidget* widget, CommandMenuState& menu, float& strength) {
    strength = 0.0f;
    if (menu.padRepeatWait < 0) ++menu.padRepeatWait;
    auto* pad = widget != nullptr ? static_cast<JobsMenuSlidePad*>(widget->GetItem(MenuItemId::SlidePad)) : nullptr;
    if (pad == nullptr || pad->kind != kItemSlidePad) return 0;
    const int dir = pad->CalcDir(&strength);
    if (dir == 0) {
        menu.padRepeats = 0;
        menu.padRepeatWait = 0;
        return 0;
    }
    return menu.padRepeatWait < 0 ? 0 : dir;
}

void ArmSlidePadRepeat(CommandMenuState& menu) {
    // The count is tested before it grows: the first step of a slide sees 0 and waits 8, later
    // ones wait 4 until ReadSlidePad finds the pad neutral.
    menu.padRepeatWait = menu.padRepeats++ == 0 ? kPadFirstRepeat : kPadNextRepeat;
}

void ConsumeTouch() {
    if (QelTouchPanel* touch = GetTouchInfo(); touch != nullptr) touch->pressPending[0] = false;
}

// The actor must have an objCtrl; callers test it first. In a back attack x = 100 becomes 520 -
// 100 = 420, and tap boxes use the same value as the drawn cursor.
float ActorScreenX(const BTLACT& actor, bool backAttack) {
    const float x = actor.objCtrl->position.x + actor.objCtrl->offset.x;
    return backAttack ? kMirrorX - x : x;
}

}  // namespace btl

// Expects the previous menu to be closed already: it overwrites menuActor without saving or
// clearing the old member's choices. The list itself is not built here but by OpenCommandList,
// after the opening delay.
void BattleClass::StartBattleMenu(BTLACT& actor) {
    CommandMenuState& menu = commandMenu;
    rewards.escapeCharge = 0.0f;
    menu.menuOpen = 1;
    menu.menuFrame = 0;
    menu.menuListFlags = 0;
    menu.menuState = MenuState::SetUp;
    menu.menuActor = &actor;
    menu.menuDelay = kOpenDelay;
    // CheckBattleMenuStop closes the menu as soon as this bit is missing, so it has to be set
    // before the first update.
    actor.resultBits.Set(Result::AwaitingMenu);
    std::fill(std::begin(menu.menuListIds), std::end(menu.menuListIds), -1);
    std::fill(std::begin(menu.menuListEnabled), std::end(menu.menuListEnabled), uint8_t{0});

    ResetSelectCommand(actor);
    ClsSong(actor);
    ClsActionCounter(actor);
    actor.statusEx.Clear(StatusEx::CounterGuard);
    // CounterGuard was cleared just above, so it no longer holds the pose here; Guarding and Away
    // still can.
    if (!actor.HasEx(kKeepsPose)) {
        actor.idleAnimId = 0;
        SetChrWaitAnim(actor);
    }

    Game().sound.ReserveSE(kMenuOpenSound);
    for (JobsMenuListControl* list : menu.menuLists) {
        if (list != nullptr) list->Release();
    }
    menu.padRepeatWait = 0;
    menu.padRepeats = 0;

    if (actor.menuQueued != 0) {
        // The clamp keeps the table index in 0 to 5, so a speed of 7 reads entry 5. The grace is
        // half the table's entry: 60 would give 30.
        const int speed = std::clamp(schedule.battleSpeedValue, 0, 5);
        schedule.menuGrace = kMenuGrace[speed] * 30 / 60;
        actor.menuQueued = 0;
        actor.selItemCount = 0;
    }
}

// With commit the choices go to SetCommand and, if the option is on, into the member's cursor
// memory; without it they are wiped. A second call, or one outside the main phase, changes
// nothing.
void BattleClass::EndBattleMenu(bool commit) {
    CommandMenuState& menu = commandMenu;
    if (menu.menuOpen == 0 || flow.phase != Phase::Main) return;
    targetWindow.targetSelecting = 0;
    menu.menuOpen = 0;
    menu.menuListFlags = 0;
    BTLACT* actor = menu.menuActor;
    if (commit && actor != nullptr) {
        SetCommand(*actor, menu.menuCommand);
        // A controller's order is not remembered, since its rows are the enemy's skills and not
        // the member's own commands.
        if (Game().state.options.cursorMemory == kCursorMemoryOn && !IsControlParentEnable(*actor) &&
            actor->member != nullptr) {
            MEMBER_BATTLE_MEMORY& memory = actor->member->battleMemory;
            // Slots are emptied before the copy, so a one-slot command leaves no ids or targets
            // from an earlier two-slot one.
            for (int k = 0; k < kCommandSlots; ++k) {
                memory.slotIds[k] = -1;
                memory.targetKinds[k] = -1;
                memory.targetSlots[k] = -1;
            }
            memory.lastCommand = menu.menuCommand;
            memory.lastUseKind = static_cast<int>(actor->selUseKind);
            memory.slotCount = actor->selCount;
            for (int k = 0; k < std::min(actor->selCount, kCommandSlots); ++k) {
                memory.slotIds[k] = actor->selId[k];
                memory.secondIds[k] = actor->selSecondId[k];
                memory.fromHand[k] = actor->selFromHand[k];
                memory.hands[k] = actor->selHand[k];
                memory.targetKinds[k] = actor->selTargetKind[k];
                // A choice without a single target actor keeps slot -1 from the loop above; its
                // targetKind still tells what was aimed at.
                if (actor->selTarget[k] != nullptr) memory.targetSlots[k] = actor->selTarget[k]->slot;
                memory.entries[k] = actor->selEntry[k];
            }
        }
    } else {
        // Finds the member through menuActor, so it has to run before that pointer is cleared
        // below.
        ResetMenuSelectParam();
    }
    if (actor != nullptr) actor->selItemCount = 0;
    menu.menuActor = nullptr;
    menu.menuCommand = -1;
    for (JobsMenuListControl* list : menu.menuLists) {
        if (list != nullptr) list->Release();
    }
}

// Clears the selection on the actor only; the reserved fields of a controller's order are left
// alone, which lets RunTargetChoice end the menu after filling them.
void BattleClass::ResetMenuSelectParam() {
    BTLACT* actor = commandMenu.menuActor;
    if (actor == nullptr) return;
    actor->selCommand = 0;
    actor->selCount = 0;
    actor->selUseKind = UseKind::None;
    actor->selItemCount = 0;
    for (int k = 0; k < kCommandSlots; ++k) {
        actor->selId[k] = 0;
        actor->selSecondId[k] = 0;
        actor->selTargetKind[k] = 0;
        actor->selTarget[k] = nullptr;
    }
}

void BattleClass::BattleMenuExec() {
    GameClass& game = Game();
    CommandMenuState& menu = commandMenu;
    ++menu.menuFrame;
    game.ReserveSoft(0, static_cast<int>(menu.menuState) > 1 ? 1 : 0);
    if (targetWindow.selectRefresh > 0) --targetWindow.selectRefresh;
    // The delay keeps falling below zero, so the menu runs on each update until something sets it
    // again.
    if (--menu.menuDelay > 0) return;
    // Also covers a null menuActor, which makes the dereference below valid. It is tested again on
    // each working update because a status may strike while the player is choosing.
    if (CheckBattleMenuStop() != 0) {
        MenuSound();
        EndBattleMenu(false);
        return;
    }
    BTLACT& actor = *menu.menuActor;
    if (SetAutoModeCommand(actor)) return;
    // A switch needs the list to be built, someone else waiting in the queue and no extra turn
    // open.
    if (static_cast<int>(menu.menuState) > 0 && game.KeyTrigger(kSwitchMemberKeys) && GetTopMenuQueue() != nullptr &&
        schedule.extraTurnOpen == 0) {
        SwitchMenuMember();
        return;
    }

    // The chosen command may have become unusable. A controller's order has no command (-1), so it is never lost.
    const bool controls = IsControlParentEnable(actor);
    const int state = static_cast<int>(menu.menuState);
    // Example: in state 3 (Items) with the command's flag now 0, the menu falls back to the
    // command list. As targetSelecting is 0 by then, the list already runs in this same update.
    if ((targetWindow.targetSelecting != 0 || (state >= 2 && state <= 5)) && !controls &&
        InCommandRange(menu.menuCommand) && menu.menuCommandEnabled[menu.menuCommand] == 0) {
        targetWindow.targetSelecting = 0;
        menu.menuState = MenuState::Commands;
        MenuSound();
    }

    if (targetWindow.targetSelecting == 0) {
        // Rebuilt on each update without a target window, so the rows follow changes of status or
        // of the actor's state while the list is open.
        CheckBattleMenuCommand(actor);
        switch (menu.menuState) {
            case MenuState::SetUp: OpenCommandList(actor); break;
            case MenuState::Commands: BattleMenuMain(); break;
            case MenuState::Skills: BattleMenuSkill(); break;
            case MenuState::Items: BattleMenuItem(); break;
            case MenuState::EquipFirst:
            case MenuState::EquipSecond: BattleMenuEquipChange(); break;
        }
        return;
    }
    RunTargetChoice(actor);
}

// The set-up state: the list of commands is built once the opening delay has run out.
void BattleClass::OpenCommandList(BTLACT& actor) {
    CommandMenuState& menu = commandMenu;
    menu.menuDelay = kChoiceDelay;
    menu.menuState = MenuState::Commands;
    SetBtlPlayerAbility(actor);
    // Repeated after SetBtlPlayerAbility and before SetBtlPlayerCommand, although BattleMenuExec
    // has already made this check in the same update.
    CheckBattleMenuCommand(actor);
    SetBtlPlayerCommand();
    menu.cursorMemoryHit = 0;
    menu.cursorMemoryUse = 0;
    if (Game().state.options.cursorMemory != kCursorMemoryOn || IsControlParentEnable(actor) || actor.member == nullptr)
        return;
    const int last = actor.member->battleMemory.lastCommand;
    JobsMenuListControl* list = menu.menuLists[kMenuCommandLevel];
    if (last <= 0 || list == nullptr) return;
    int index = 0;
    // Rows of the list and entries of menuCommandList share one index. With entries 1, 5, 3 and
    // last command 3 the cursor goes to row 2; a command no longer listed leaves row 0 and no hit.
    for (int i = 0; i < menu.menuCommandCount; ++i) {
        if (menu.menuCommandList[i] == last) {
            menu.cursorMemoryHit = 1;
            index = i;
            break;
        }
    }
    if (index < list->itemCount) list->selectIndex = index;
}

// The target window runs over the menu; a confirmed target goes into the current command slot.
void BattleClass::RunTargetChoice(BTLACT& actor) {
    CommandMenuState& menu = commandMenu;
    const int chosen = SelectTargetExec();
    if (chosen == 0) {
        // No target was confirmed and the window has closed: a choice that came from a skill or
        // item list reopens that list. selItemCount is read before it is cleared, because more
        // than one picked item changes the reopening.
        if (targetWindow.targetSelecting == 0 &&
            (menu.menuState == MenuState::Skills || menu.menuState == MenuState::Items)) {
            const int picked = actor.selItemCount;
            actor.selItemCount = 0;
            StartBattleMenuSkill(picked > 1, false);
        } else if (targetWindow.targetSelecting == 0) {
            Game().focusIndex = kMenuCommandLevel + 1;
        }
        return;
    }
    if (menu.menuOpen == 0) return;
    if (IsControlParentEnable(actor)) {
        actor.reservedTargetKind = targetWindow.selectKind;
        actor.reservedTarget = targetWindow.selectTarget;
        // The order is copied to the enemy only if it is still controlled; otherwise it stays on
        // the controller alone.
        BTLACT& enemy = act[actor.controlledSlot];
        if (enemy.Has(Status::Controlled)) {
            enemy.reservedMagic = actor.reservedMagic;
            enemy.reservedTargetKind = actor.reservedTargetKind;
            enemy.reservedTarget = actor.reservedTarget;
        }
        // Ends without commit, because the controller's turn yields no command of its own.
        EndBattleMenu(false);
        ClearCommand(actor);
        InitATBWait(actor);
        return;
    }
    const COMMANDABILITY_DATA* ability = Game().GetCommandAbilityData(menu.menuCommand);
    const CommandFlags flags = CommandFlags::FromWord(ability != nullptr ? ability->flags : 0);
    const int slots = flags.Has(CommandFlag::TargetInTwoSlots) ? 2 : 1;
    const int startKind = targetWindow.selectStartKind;
    // For these two starting kinds the slot keeps the kind the window opened with, whatever kind
    // it reports now.
    const bool forced =
        startKind == static_cast<int>(TargetKind::Self) || startKind == static_cast<int>(TargetKind::ForcedParty);
    // With TargetInTwoSlots and selCount 0 the same target fills slots 0 and 1, and selCount ends
    // at 2. The bounds stop the writes at the end of the slot arrays.
    for (int n = 0; n < slots && actor.selCount >= 0 && actor.selCount < kCommandSlots; ++n) {
        const int k = actor.selCount;
        actor.selTargetKind[k] = forced ? startKind : targetWindow.selectKind;
        actor.selTargetType[k] = targetWindow.selectTargetType;
        actor.selTarget[k] = targetWindow.selectTarget;
        actor.selEntry[k] = targetWindow.selectEntry;
        ++actor.selCount;
    }
    targetWindow.targetSelecting = 0;
    // After the first of two choices selCount is 1, so selection starts over for slot 1; at 2 the
    // command is committed.
    if (flags.Has(CommandFlag::SecondSlot) && actor.selCount < 2)
        StartSelectCommand(false);
    else
        EndBattleMenu(true);
}

void BattleClass::DrawMenuActCursor(QelGraphics3D* g) {
    const BTLACT* actor = commandMenu.menuActor;
    if (commandMenu.menuOpen == 0 || actor == nullptr || actor->objCtrl == nullptr || !actor->objCtrl->anime.visible)
        return;
    const bool backAttack = flow.battleFlags.Has(BattleFlag::BackAttack);
    const float y = actor->objCtrl->position.y + actor->objCtrl->offset.y;
    Game().DrawBtlIconAnime(g, kActCursorAnimation, commandMenu.menuFrame, ActorScreenX(*actor, backAttack), y,
                            backAttack ? 1 : 0, kActCursorAlpha);
}

void BattleClass::BattleMenuDraw(QelGraphics3D* g) {
    if (targetWindow.targetSelecting != 0) {
        SelectTargetDraw(g);
        return;
    }
    switch (commandMenu.menuState) {
        case MenuState::SetUp: break;
        case MenuState::Commands:
            // Hides the list during the delay after it is built or a row is chosen.
            if (commandMenu.menuDelay <= 0) DrawBattleMenuMain(g);
            break;
        case MenuState::Skills: DrawBattleMenuSkill(g); break;
        case MenuState::Items: DrawBattleMenuItem(g); break;
        case MenuState::EquipFirst:
        case MenuState::EquipSecond: DrawBattleMenuEquipChange(g); break;
    }
}

// Returns 1 when the menu must go: wrong phase, no member, a blocking status, a running stop
// timer, or a member no longer awaiting the menu.
int BattleClass::CheckBattleMenuStop() {
    const BTLACT* actor = commandMenu.menuActor;
    if (flow.phase != Phase::Main || actor == nullptr) return 1;
    if (actor->Has(kMenuStopStatus)) return 1;
    if (actor->conditionTimer[static_cast<int>(Condition::Stop)] > 0.0f) return 1;
    return actor->resultBits.Has(Result::AwaitingMenu) ? 0 : 1;
}

int BattleClass::IsAbilityUse(BTLACT& actor, int ability) {
    const COMMANDABILITY_DATA* record = Game().GetCommandAbilityData(ability);
    if (record == nullptr) return 0;
    // The mask is sign-extended: its bit 0x8000 also forbids under every status bit above it.
    const uint32_t forbid = static_cast<uint32_t>(static_cast<int32_t>(record->forbidStatus));
    // With mask 0x8000 the extended value is 0xFFFF8000, so status bits 15 to 31 all forbid the
    // ability.
    if ((actor.status.ToWord() & forbid) != 0) return 0;
    if (ability == kReturnCommand && !actor.HasEx(StatusEx::Away)) return 0;
    // Placed after the status test: such an actor escapes the battle-wide bans below but not its
    // own statuses.
    if (actor.actionFlags.Has(ActionFlag::IgnoreMagicBans)) return 1;
    if (flow.battleState.Has(kBarrierStates) && (forbid & kForbidUnderBarrier) != 0) return 0;
    if (flow.battleState.Has(BattleStateBit::AbilityBan) &&
        CommandFlags::FromWord(record->flags).Has(CommandFlag::BannedByAbilityBan))
        return 0;
    return 1;
}

// Rebuilds the rows in the order of abilityIds, which ends at the first negative id, and the flags
// by ability id. Example: ids 1, 3, 28 while away without the call give rows 1, 37, 3, 28, and
// only 37 can be enabled.
void BattleClass::CheckBattleMenuCommand(BTLACT& actor) {
    CommandMenuState& menu = commandMenu;
    menu.menuCommandCount = 0;
    std::fill(std::begin(menu.menuCommandEnabled), std::end(menu.menuCommandEnabled), uint8_t{0});
    const bool away = actor.HasEx(StatusEx::Away);
    int listed = 0;
    while (listed < kActorAbilityMax && actor.abilityIds[listed] >= 0) ++listed;
    const bool hasCall =
        std::find(actor.abilityIds, actor.abilityIds + listed, kCallCommand) != actor.abilityIds + listed;

    auto append = [&](int id) {
        if (menu.menuCommandCount >= kMenuCommandMax) return;
        menu.menuCommandList[menu.menuCommandCount++] = id;
        if (!InCommandRange(id)) return;
        // The bound protects abilityEnabled, which may be shorter than the menu's own table. Being
        // away passes every id here, and the line after next then switches off all but the return.
        const bool offered = (id < kActorAbilityMax && actor.abilityEnabled[id] != 0) || away;
        if (offered) menu.menuCommandEnabled[id] = static_cast<uint8_t>(IsAbilityUse(actor, id) > 0 ? 1 : 0);
        if (away && id != kReturnCommand) menu.menuCommandEnabled[id] = 0;
    };
    for (int i = 0; i < listed; ++i) {
        int id = actor.abilityIds[i];
        if (id == kCallCommand && away) {
            id = kReturnCommand;
            actor.abilityEnabled[kReturnCommand] = 1;
        }
        // The return is added in front of guard only when no call is listed, since the call would
        // become the return itself and the row would appear twice.
        if (id == kGuardCommand && away && !hasCall) {
            actor.abilityEnabled[kReturnCommand] = 1;
            append(kReturnCommand);
        }
        if (id == kCatchCommand && actor.caughtMonster > 0) {
            id = kReleaseCommand;
            actor.abilityEnabled[kReleaseCommand] = 1;
        }
        append(id);
    }
}

// The old member rejoins the queue only after the head was fetched, so this call cannot pick it
// again. If the head cannot act, no menu opens now.
void BattleClass::SwitchMenuMember() {
    BTLACT* previous = commandMenu.menuActor;
    MenuSound();
    EndBattleMenu(false);
    BTLACT* head = GetMenuQueue();
    if (head != nullptr && IsActActionEnable(*head) && head->resultBits.Has(Result::AwaitingMenu))
        StartBattleMenu(*head);
    if (previous != nullptr) {
        AddMenuQueue(*previous);
        // With menuQueued at 0, StartBattleMenu grants no new grace time when this member's menu
        // reopens.
        previous->menuQueued = 0;
    }
}

// A tap on a waiting member hands the menu to that member; a tap elsewhere confirms the cursor entry.
bool BattleClass::TapMenuMember() {
    const QelTouchPanel* touch = GetTouchInfo();
    if (touch == nullptr) return false;
    const fVector2 at = touch->GetStartPosition(0);
    const bool backAttack = flow.battleFlags.Has(BattleFlag::BackAttack);
    bool hitAny = false;
    // Goes from the last slot down, so where boxes overlap, the higher slot that can take the menu
    // wins.
    for (int slot = kPartySlots - 1; slot >= 0; --slot) {
        BTLACT& member = act[slot];
        if (member.inUse == 0 || member.objCtrl == nullptr || !member.objCtrl->anime.visible) continue;
        const QelObjCtrl& object = *member.objCtrl;
        const float cx = ActorScreenX(member, backAttack);
        const float cy = object.position.y + object.offset.y;
        const float w = object.width + kActorBoxSlackW, h = object.height + kActorBoxSlackH;
        // The box is half open: for an object 32 wide at x = 400 the width is 76, and taps from
        // 362 up to but not including 438 hit.
        if (at.x < cx - w / 2 || at.x >= cx + w / 2 || at.y < cy - h / 2 || at.y >= cy + h / 2) continue;
        hitAny = true;
        // A member who cannot take the menu still counts as hit, so the result is true and the
        // caller does not confirm the cursor row.
        if (!IsMenuQueueSetting(member)) continue;
        BTLACT* previous = commandMenu.menuActor;
        MenuSound();
        EndBattleMenu(false);
        ResetMenuQueue(member);
        if (IsActActionEnable(member) && member.resultBits.Has(Result::AwaitingMenu)) StartBattleMenu(member);
        if (previous != nullptr) {
            AddMenuQueue(*previous);
            previous->menuQueued = 0;
        }
        ConsumeTouch();
        return true;
    }
    return hitAny;
}

// Refreshes the rows' enabled state, updates the widget, then acts on a fired result or, without
// one, on the slide pad.
void BattleClass::BattleMenuMain() {
    CommandMenuState& menu = commandMenu;
    MenuWidget* widget = menu.menuWidgets[kMenuCommandLevel];
    JobsMenuListControl* list = menu.menuLists[kMenuCommandLevel];
    BTLACT* actor = menu.menuActor;
    if (widget == nullptr || list == nullptr || actor == nullptr) return;
    const bool controls = IsControlParentEnable(*actor);
    for (int i = 0; i < list->itemCount; ++i) {
        const int id = list->items[i].value;
        list->items[i].isEnable = controls || (InCommandRange(id) && menu.menuCommandEnabled[id] != 0);
    }

    widget->Update();
    // Copied first, because the reset below and a switch or choice further down may change what
    // the widget holds.
    const int kind = widget->resultKind, id = widget->resultId, param = widget->resultParam;
    if (kind == kResultFired) widget->ResetSelectState();  // a touch still held stays with its item
    const bool queued = GetTopMenuQueue() != nullptr;
    const bool oneShot = schedule.extraTurnOpen != 0;
    const bool tapped = systemButtons.touchTapped != 0;

    if (kind != kResultFired) {
        float strength = 0.0f;
        const int dir = ReadSlidePad(widget, menu, strength);
        if ((dir == JobsMenuSlidePad::kDirUp || dir == JobsMenuSlidePad::kDirDown) && strength >= kPadStepStrength) {
            // The cursor does not wrap: up from row 0 gives -1 and is ignored, yet the repeat wait
            // is armed all the same.
            const int to = list->selectIndex + (dir == JobsMenuSlidePad::kDirUp ? -1 : 1);
            if (to >= 0 && to < list->itemCount) {
                list->selectIndex = to;
                list->SetViewEnableItemID(to);
                MenuSound();
            }
            ArmSlidePadRepeat(menu);
        } else if ((dir == JobsMenuSlidePad::kDirLeft || dir == JobsMenuSlidePad::kDirRight) &&
                   strength >= kPadSwitchStrength) {
            ArmSlidePadRepeat(menu);
            if (queued) SwitchMenuMember();
        }
        return;
    }
    if (id == MenuItemId::SwitchMember) {
        if (queued && !oneShot) SwitchMenuMember();
        return;
    }
    if (id == MenuItemId::SlidePad) {
        if (tapped && queued && !oneShot && TapMenuMember()) return;
        // A tap on the open screen area confirms the row under the cursor, so the index is checked
        // against the list first.
        if (tapped && list->selectIndex >= 0 && list->selectIndex < list->itemCount) {
            menu.menuDelay = kChoiceDelay;
            ChooseCommand(list->selectIndex);
        }
        ConsumeTouch();
        return;
    }
    if (id == MenuItemId::CommandList) {
        menu.menuDelay = kChoiceDelay;
        ChooseCommand(param);
        ConsumeTouch();
    }
}

// Needs a menuActor. For a normal member the index refers to menuCommandList, for a controller to
// the list's own items; refused rows return without a sound.
void BattleClass::ChooseCommand(int index) {
    CommandMenuState& menu = commandMenu;
    BTLACT& actor = *menu.menuActor;
    GameClass& game = Game();
    if (!IsControlParentEnable(actor)) {
        if (index < 0 || index >= menu.menuCommandCount) return;
        const int id = menu.menuCommandList[index];
        if (!InCommandRange(id) || menu.menuCommandEnabled[id] == 0) return;
        MenuSound();
        ResetSelectCommand(actor);
        menu.menuCommand = id;
        // Set only if the remembered command was found in the list and is the one chosen now;
        // another command must not reuse its remembered choices.
        menu.cursorMemoryUse = static_cast<uint8_t>(menu.cursorMemoryHit != 0 && actor.member != nullptr &&
                                                    id == actor.member->battleMemory.lastCommand);
        StartSelectCommand(false);
        return;
    }
    // A controller orders the skill that the chosen row shows (the list leaves out skills the enemy cannot use).
    const JobsMenuListControl* list = menu.menuLists[kMenuCommandLevel];
    if (list == nullptr || index < 0 || index >= list->itemCount) return;
    const int skill = list->items[index].value;
    const MGC_DATA* magic = skill > 0 ? game.GetMgcData(skill) : nullptr;
    if (magic == nullptr) return;
    MenuSound();
    actor.reservedMagic = skill;
    StartSelectTarget(magic->targetBits);
}

// Runs once per command slot. The ability's data decides the next step: open a list, commit at
// once when it has no target bits, or open the target window. An unknown ability closes the menu
// without a command.
void BattleClass::StartSelectCommand(bool /*keepCursor*/) {
    BTLACT* actor = commandMenu.menuActor;
    if (actor == nullptr) return;
    const int k = std::clamp(actor->selCount, 0, kCommandSlots - 1);
    actor->selFromHand[k] = 0;
    const COMMANDABILITY_DATA* ability = Game().GetCommandAbilityData(commandMenu.menuCommand);
    if (ability == nullptr) {
        EndBattleMenu(false);
        return;
    }
    if (BattleListFlags::FromWord(ability->listFlags).Has(BattleListFlag::OpensList)) {
        StartBattleMenuSkill(true, false);
    } else if (ability->targetBits == 0) {
        EndBattleMenu(true);
    } else {
        // A command with a fixed id has no list to fill the slot, so the id is stored before the
        // target is chosen.
        if (ability->fixedId > 0) actor->selId[k] = ability->fixedId;
        StartSelectTarget(ability->targetBits);
    }
}

void BattleClass::DrawBattleMenuMain(QelGraphics3D* g) {
    if (MenuWidget* widget = commandMenu.menuWidgets[kMenuCommandLevel]; widget != nullptr && g != nullptr)
        widget->Draw(*g);
}
