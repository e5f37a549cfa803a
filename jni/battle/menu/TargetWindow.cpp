// The target window of the battle menu (level 3 + k): the list of possible targets at the right, hand cursors over
// the actors, and tap boxes on the actors themselves. In a back attack the whole scene is drawn mirrored, so every
// tap box and mark is mirrored to 520 - x with it.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"
#include "qelFramework/math/QelMath.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuSlidePad.h"
#include "ui/MenuWidget.h"

using namespace btl;

namespace {

// The height is 50 per entry plus 8, so four entries give 208, while five would give 258 and are
// cut to 235.
constexpr float kWindowX = 498.0f, kWindowY = 40.0f, kWindowW = 140.0f, kEntryH = 50.0f, kWindowMaxH = 235.0f;
constexpr float kWindowSpare = 8.0f;
constexpr int kAnchorCentre = 18;
constexpr float kPadStepStrength = 0.2f, kPadSwitchStrength = 0.38f;
constexpr uint32_t kJumpSideKeys = 0x8000 | 0x40000 | 0x10000;
// This set bars both sides from being targeted; the next one is tested for party members only.
constexpr StatusExes kNeverTargeted =
    StatusEx::Removed | StatusEx::Concealed | StatusEx::Untargetable | StatusEx::Hidden;
constexpr StatusExes kMemberNotTargeted = StatusEx::Away | StatusEx::Airborne;
constexpr int kMarkedEnemyFlag = 0x80;  // monster flags: the enemy is ringed while enemies may be chosen
constexpr int kMarkSegments = 16;
constexpr float kMarkRadius = 44.0f, kMarkPulse = 16.0f, kMarkSpeed = 6.0f;
constexpr int kMarkCentre = static_cast<int>(0xFFFFFFD0u), kMarkEdge = static_cast<int>(0xFFFFFF00u);
// An actor centred at x = 100 is drawn at 420 in a back attack. The cursor has its own axis of
// 518, applied to its left edge in DrawTargetCursor.
constexpr float kMirrorX = 520.0f, kCursorMirrorX = 518.0f;
constexpr float kMemberBoxSlackW = 44.0f, kMemberBoxSlackH = 14.0f, kMemberBoxLift = 8.0f;
constexpr float kEnemyBoxMin = 64.0f, kEnemyBoxSlack = 4.0f;
constexpr const char* kHiddenName = "????";

// The everybody entry is left out on purpose of the one/all switch: it has no single entry to
// switch to.
bool IsAllEntry(int entry) {
    return entry == kEntryWholeParty || entry == kEntryAllEnemies;
}

bool Has(int type, TargetType bit) {
    return (type & static_cast<int>(bit)) != 0;
}

int Kind(TargetKind kind) {
    return static_cast<int>(kind);
}

// A short array in place (at most 13 actors), so that no library sort sees a fixed small bound.
template <typename T, typename Before>
void SortShort(T* items, int count, Before before) {
    // Insertion sort: each item sinks towards the front until the one before it no longer has to
    // follow. Equal items are not swapped, so they keep their order.
    for (int i = 1; i < count; ++i) {
        for (int j = i; j > 0 && before(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
    }
}

// The order of tap boxes and jumps: lower on the screen comes first.
int DepthKey(const BTLACT& actor) {
    const QelObjCtrl& object = *actor.objCtrl;
    // The bottom edge counts in hundreds and the slot breaks ties, which needs slots below 100. A
    // height of 64 at y = 100 in slot 2 gives 132 * 100 + 2 = 13202.
    return static_cast<int>(object.height / 2 + object.position.y) * 100 + actor.slot;
}

}  // namespace

// Opens the window for a set of target bits. The bits are tested in a fixed order and the first
// match decides the starting side: OneMember together with OneEnemy opens on the party, unless
// StartOnEnemies is set as well. The full set stays in selectTargetType, so the other side can
// still be reached later.
void BattleClass::StartSelectTarget(int targetType) {
    TargetWindowState& window = targetWindow;
    BTLACT* actor = commandMenu.menuActor;
    window.targetSelecting = 1;
    window.selectTargetType = targetType;
    window.selectTarget = nullptr;
    int kind = Kind(TargetKind::One);
    if (Has(targetType, TargetType::SelfOnly)) {
        kind = Kind(TargetKind::Self);
        window.selectTarget = actor;
        // When the control test passes, the target is the controlled actor and not the one giving
        // the command. CreateTargetIDList makes the same choice for the Self entry, and the two
        // must agree.
        if (actor != nullptr && IsControlParentEnable(*actor)) window.selectTarget = &act[actor->controlledSlot];
    } else if (Has(targetType, TargetType::Everybody)) {
        kind = Kind(TargetKind::Everybody);
    } else if (Has(targetType, TargetType::StartOnEnemies)) {
        kind = Has(targetType, TargetType::OneEnemy)     ? Kind(TargetKind::OneEnemy)
               : Has(targetType, TargetType::AllEnemies) ? Kind(TargetKind::Enemies)
                                                         : Kind(TargetKind::One);
    } else if (Has(targetType, TargetType::OneMember)) {
        kind = Kind(TargetKind::One);
    } else if (Has(targetType, TargetType::WholeParty)) {
        kind = Kind(TargetKind::Party);
    } else if (Has(targetType, TargetType::OneEnemy)) {
        kind = Kind(TargetKind::OneEnemy);
    } else if (Has(targetType, TargetType::AllEnemies)) {
        kind = Kind(TargetKind::Enemies);
    } else if (Has(targetType, TargetType::ForcedParty)) {
        kind = Kind(TargetKind::ForcedParty);
    }

    const int k = actor != nullptr ? std::clamp(actor->selCount, 0, kCommandSlots - 1) : 0;
    const MEMBER_BATTLE_MEMORY* memory =
        actor != nullptr && actor->member != nullptr ? &actor->member->battleMemory : nullptr;
    // The remembered target counts only if this command slot holds the same id as when it was
    // stored, and a negative kind means that nothing was stored.
    if (commandMenu.cursorMemoryUse != 0 && memory != nullptr && memory->slotIds[k] == actor->selId[k] &&
        memory->targetKinds[k] >= 0) {
        // This has to come before the search, because it fills window.entries for the remembered
        // kind.
        InitTargetCursor(memory->targetKinds[k]);
        JobsMenuListControl* list = commandMenu.menuLists[kMenuTargetLevel + std::clamp(actor->selCount, 0, 1)];
        if (list != nullptr) {
            // A remembered entry that is no longer in the list, such as an enemy that has gone,
            // leaves the cursor on the first entry.
            int index = 0;
            for (int i = 0; i < window.entryCount; ++i) {
                if (window.entries[i] == memory->entries[k]) {
                    index = i;
                    break;
                }
            }
            if (index < list->itemCount) list->selectIndex = index;
        }
    } else {
        InitTargetCursor(kind);
    }
    // SelectTargetDraw draws nothing while this is above zero.
    window.selectRefresh = 1;
}

// The one test for whether an actor can be picked; the lists, tap boxes, key jumps, rings and
// cursors all go through it, so they agree. The last actor slot is refused outright. For members
// Petrified and Defeated are not looked at, so a fallen member stays selectable. An enemy must be
// visible, and one with those states passes only while isAnimated is 0.
bool BattleClass::IsSelectTargetEnable(BTLACT& actor) {
    if (actor.inUse == 0 || actor.objCtrl == nullptr || actor.slot >= kActorCount - 1) return false;
    if (actor.HasEx(kNeverTargeted)) return false;
    if (actor.IsParty()) return !actor.HasEx(kMemberNotTargeted);
    if (!actor.objCtrl->anime.visible) return false;
    return !actor.Has(Status::Petrified | Status::Defeated) || actor.isAnimated == 0;
}

// Fills out with the entries of one side and returns their count; unused places hold -1. The kind
// picks the side and the bits in targetType pick what is listed, single actors before the group
// entry. One and Party give the same list, as do OneEnemy and Enemies, so moving from a single
// target to the group does not change the count that SelectTargetExec compares.
int BattleClass::CreateTargetIDList(BTLACT& actor, int* out, int kind, int targetType) {
    std::fill(out, out + kTargetEntriesMax, -1);
    int n = 0;
    auto put = [&](int entry) {
        // Entries beyond the array's size are dropped, so out must have room for kTargetEntriesMax
        // values.
        if (n < kTargetEntriesMax) out[n++] = entry;
    };
    if (kind == Kind(TargetKind::One) || kind == Kind(TargetKind::Party)) {
        if (Has(targetType, TargetType::OneMember)) {
            for (int slot = 0; slot < kPartySlots; ++slot) {
                if (IsSelectTargetEnable(act[slot])) put(slot);
            }
        }
        if (Has(targetType, TargetType::WholeParty)) put(kEntryWholeParty);
    } else if (kind == Kind(TargetKind::OneEnemy) || kind == Kind(TargetKind::Enemies)) {
        if (Has(targetType, TargetType::OneEnemy)) {
            // Right to left by the left edge of the base, then bottom to top, then by slot.
            struct Keyed {
                int64_t key;
                int slot;
            } keyed[kActorCount];
            int count = 0;
            for (int slot = kFirstEnemySlot; slot < kActorCount; ++slot) {
                BTLACT& enemy = act[slot];
                if (!IsSelectTargetEnable(enemy)) continue;
                const int64_t left = static_cast<int>(static_cast<float>(enemy.baseX) - enemy.objCtrl->width / 2);
                const int64_t bottom = static_cast<int>(static_cast<float>(enemy.baseY) + enemy.objCtrl->height / 2);
                // Three keys in one number: the left edge weighs 2^20, the bottom edge 2^8 and the
                // slot 1. The parts stay apart while the bottom is from 0 to 4095. A left edge of
                // 100 beats one of 99 whatever the bottoms are, and with equal edges the lower
                // slot has the larger key.
                keyed[count++] = {left * (int64_t{1} << 20) + bottom * (int64_t{1} << 8) + (kActorCount - slot), slot};
            }
            SortShort(keyed, count, [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
            for (int i = 0; i < count; ++i) put(keyed[i].slot);
        }
        if (Has(targetType, TargetType::AllEnemies)) put(kEntryAllEnemies);
    } else if (kind == Kind(TargetKind::Everybody)) {
        put(kEntryEverybody);
    } else if (kind == Kind(TargetKind::Self)) {
        put(IsControlParentEnable(actor) ? actor.controlledSlot : actor.slot);
    } else if (kind == Kind(TargetKind::ForcedParty)) {
        // The forced kind lists the party without asking for the WholeParty bit.
        put(kEntryWholeParty);
    }
    return n;
}

// Rebuilds the window for one kind. StartSelectTarget, a side change and a changed number of
// targets all come through here, and each time the cursor starts over.
void BattleClass::InitTargetCursor(int kind) {
    TargetWindowState& window = targetWindow;
    BTLACT* actor = commandMenu.menuActor;
    if (actor == nullptr) return;
    GameClass& game = Game();
    window.selectKind = window.selectStartKind = kind;
    window.entryCount = CreateTargetIDList(*actor, window.entries, kind, window.selectTargetType);
    // This is an index into the entries, so it means nothing once they have been replaced.
    window.rememberedSingle = -1;
    const int level = kMenuTargetLevel + std::clamp(actor->selCount, 0, 1);
    MenuWidget* widget = commandMenu.menuWidgets[level];
    JobsMenuListControl* list = commandMenu.menuLists[level];
    if (widget == nullptr || list == nullptr) return;
    widget->Clear();
    auto* pad = new JobsMenuSlidePad(JobsMenuSlidePad::kModeFloatingTouch, 0, 0, 640, 384);
    pad->id = MenuItemId::SlidePad;
    pad->setPriority(kMenuPadPriority);
    widget->AddItem(pad);

    const int n = window.entryCount;
    // The list keeps at least one item even without targets. SelectTargetExec closes the window
    // when entryCount is 0.
    list->Create(std::max(1, n));
    list->id = MenuItemId::TargetList;
    // The list is reused by the next rebuild, so Clear must leave it alive.
    list->isNotOwned = true;
    list->rowCount = std::max(1, n);
    list->columnCount = 1;
    list->frameType = JobsMenuListControl::kFrameWindow;
    list->position = {kWindowX, kWindowY};
    list->size = {kWindowW, std::min(kWindowMaxH, kEntryH * static_cast<float>(n) + kWindowSpare)};
    list->contentSize = list->size;
    list->cellSize = {kWindowW, kEntryH};
    list->itemTextOffset = {kWindowW / 2, kEntryH / 2};
    list->itemTextAnchor = kAnchorCentre;
    list->isCursorEnable = true;
    list->selectIndex = 0;
    // The cursor starts on the first single actor. Group entries are negative, and if there is
    // nothing else it stays on index 0.
    for (int i = 0; i < n; ++i) {
        if (window.entries[i] >= 0) {
            list->selectIndex = i;
            break;
        }
    }
    widget->AddItem(list);
    AddMenuBackButton(*widget);
    SetListPadMenu(*widget, MenuItemId::TargetList);
    // The labels go into the list's items, so Create must have run before this.
    SetSelectTargetList(*actor);
    game.focusIndex = level + 1;
}

// Writes value and label into each list item. SelectTargetExec repeats it at every step, so a name
// that becomes hidden or known while the window is open changes at once.
void BattleClass::SetSelectTargetList(BTLACT& actor) {
    TargetWindowState& window = targetWindow;
    GameClass& game = Game();
    JobsMenuListControl* list = commandMenu.menuLists[kMenuTargetLevel + std::clamp(actor.selCount, 0, 1)];
    if (list == nullptr) return;
    for (int i = 0; i < window.entryCount && i < list->itemCount; ++i) {
        const int entry = window.entries[i];
        const char* label = nullptr;
        if (entry == kEntryWholeParty || entry == kEntryAllEnemies) {
            label = game.GetSystemMessage(BattleSystemMessage::AllTargets);
        } else if (entry == kEntryEverybody) {
            label = game.GetSystemMessage(BattleSystemMessage::AllEverybody);
        } else if (entry >= 0 && entry < kActorCount) {
            const BTLACT& target = act[entry];
            if (target.IsParty()) {
                label = target.member != nullptr ? game.GetMemberName(*target.member) : nullptr;
            } else {
                // An enemy's name is hidden for the whole battle flag, or for itself alone when it
                // has FormA and bit 0x20 of autoStatus.
                const bool hidden = flow.battleFlags.Has(BattleFlag::DarkEnemies) ||
                                    (target.Has(Status::FormA) && (target.autoStatus & 0x20) != 0);
                label = hidden ? kHiddenName : GetMonsterName(target.enemyId);
            }
        }
        list->items[i].value = entry;
        list->items[i].isEnable = true;
        list->items[i].SetMessage(label);
    }
}

// Records the final choice and brings selectKind in line with it; the 1 it returns travels up
// through SelectTargetExec as "chosen". A group entry leaves selectTarget as it was.
int BattleClass::SetSelectTarget(int entry) {
    TargetWindowState& window = targetWindow;
    window.selectEntry = entry;
    if (entry == kEntryAllEnemies) {
        window.selectKind = Kind(TargetKind::Enemies);
    } else if (entry == kEntryWholeParty) {
        // A window opened as ForcedParty keeps that kind; otherwise the choice would look like a
        // normal whole-party one.
        window.selectKind = window.selectStartKind == Kind(TargetKind::ForcedParty) ? Kind(TargetKind::ForcedParty)
                                                                                    : Kind(TargetKind::Party);
    } else if (entry == kEntryEverybody) {
        window.selectKind = Kind(TargetKind::Everybody);
    } else if (entry >= 0 && entry < kActorCount) {
        window.selectTarget = &act[entry];
        window.selectKind = act[entry].IsParty() ? Kind(TargetKind::One) : Kind(TargetKind::OneEnemy);
    }
    return 1;
}

// Switches the cursor between a single target and the group entry, and only while a press is
// pending. With entries 0, 1, 2 and whole party, a switch from index 1 goes to 3 and remembers 1;
// the next one returns to 1.
void BattleClass::ChangeTargetOne_or_All() {
    TargetWindowState& window = targetWindow;
    BTLACT* actor = commandMenu.menuActor;
    QelTouchPanel* touch = GetTouchInfo();
    if (actor == nullptr || touch == nullptr || !touch->pressPending[0]) return;
    JobsMenuListControl* list = commandMenu.menuLists[kMenuTargetLevel + std::clamp(actor->selCount, 0, 1)];
    if (list == nullptr) return;
    const int index = list->selectIndex;
    if (index < 0 || index >= window.entryCount) return;
    int to = -1;
    if (IsAllEntry(window.entries[index])) {
        // Without a remembered single target the cursor goes to the first entry. If the group is
        // the only entry, that is where it already stands, and nothing happens below.
        to = window.rememberedSingle >= 0 ? window.rememberedSingle : 0;
    } else {
        for (int i = 0; i < window.entryCount; ++i) {
            if (i != index && IsAllEntry(window.entries[i])) {
                to = i;
                break;
            }
        }
        if (to >= 0) window.rememberedSingle = index;
    }
    if (to < 0 || to >= list->itemCount || to == index) return;
    list->selectIndex = to;
    // Using up the press keeps one touch from switching back and forth at every step.
    touch->pressPending[0] = false;
    MenuSound();
}

// Runs one step of the open window and returns 1 once a target is chosen. A 0 means either still
// choosing or closed; targetSelecting tells the two apart, being 0 after a cancel or when there is
// nothing to choose.
int BattleClass::SelectTargetExec() {
    TargetWindowState& window = targetWindow;
    BTLACT* actor = commandMenu.menuActor;
    GameClass& game = Game();
    if (actor == nullptr || window.entryCount == 0) {
        window.targetSelecting = 0;
        return 0;
    }
    const int level = kMenuTargetLevel + std::clamp(actor->selCount, 0, 1);
    MenuWidget* widget = commandMenu.menuWidgets[level];
    JobsMenuListControl* list = commandMenu.menuLists[level];
    if (widget == nullptr || list == nullptr) {
        window.targetSelecting = 0;
        return 0;
    }
    int now[kTargetEntriesMax];
    // Actors can leave or become selectable while the window is open. When the count differs from
    // the one on show, the window is rebuilt and the input of this step is skipped, since its
    // indices would belong to the old list.
    if (CreateTargetIDList(*actor, now, window.selectKind, window.selectTargetType) != window.entryCount) {
        InitTargetCursor(window.selectKind);
        window.selectRefresh = 1;
        return 0;
    }
    SetSelectTargetList(*actor);
    if (game.KeyTrigger(static_cast<int>(kMenuBackKey))) {
        MenuSound();
        window.targetSelecting = 0;
        return 0;
    }

    widget->Update();
    const int kind = widget->resultKind, id = widget->resultId, param = widget->resultParam;
    if (kind == kResultFired) widget->ResetSelectState();  // a touch still held stays with its item
    const int result = TargetWindowResult(kind, id, param);
    // Followed only while the window is still open and undecided, so that a choice or a cancel is
    // not overwritten.
    if (result == 0 && window.targetSelecting != 0) FollowTargetCursor();
    return result;
}

// What the window's widget reported, or the pad and keys when it reported nothing.
int BattleClass::TargetWindowResult(int kind, int id, int param) {
    TargetWindowState& window = targetWindow;
    GameClass& game = Game();
    const int type = window.selectTargetType;
    const bool partySide = window.selectKind == Kind(TargetKind::One) || window.selectKind == Kind(TargetKind::Party);
    const bool enemySide =
        window.selectKind == Kind(TargetKind::OneEnemy) || window.selectKind == Kind(TargetKind::Enemies);
    BTLACT* jump = nullptr;
    if (kind != kResultFired && game.KeyTrigger(static_cast<int>(kJumpSideKeys))) {
        // A jump needs the bit for a single target on the other side. TapTarget then treats the
        // actor found as if it had been tapped, and so changes side.
        if (partySide && Has(type, TargetType::OneEnemy)) jump = NearestTarget(kFirstEnemySlot, kActorCount);
        if (enemySide && Has(type, TargetType::OneMember)) jump = NearestTarget(0, kPartySlots);
        if (jump != nullptr) return TapTarget(jump);
    }
    if (kind != kResultFired) {
        float strength = 0.0f;
        const int dir =
            ReadSlidePad(commandMenu.menuWidgets[kMenuTargetLevel + std::clamp(commandMenu.menuActor->selCount, 0, 1)],
                         commandMenu, strength);
        JobsMenuListControl* list =
            commandMenu.menuLists[kMenuTargetLevel + std::clamp(commandMenu.menuActor->selCount, 0, 1)];
        // Stepping stops at both ends and does not wrap. It needs less strength than the
        // left/right switch, 0.2 against 0.38.
        if ((dir == JobsMenuSlidePad::kDirUp || dir == JobsMenuSlidePad::kDirDown) && strength >= kPadStepStrength) {
            const int to = list->selectIndex + (dir == JobsMenuSlidePad::kDirUp ? -1 : 1);
            if (to >= 0 && to < window.entryCount) {
                list->selectIndex = to;
                list->SetViewEnableItemID(to);
                MenuSound();
            }
            // The repeat is armed even when the cursor could not move, so pushing against an end
            // is paced like any other step.
            ArmSlidePadRepeat(commandMenu);
        } else if ((dir == JobsMenuSlidePad::kDirLeft || dir == JobsMenuSlidePad::kDirRight) &&
                   strength >= kPadSwitchStrength) {
            ChangeTargetOne_or_All();
            ArmSlidePadRepeat(commandMenu);
        }
        return 0;
    }
    switch (id) {
        case -5:
            InitTargetCursor(Kind(TargetKind::OneEnemy));
            // Changing side only moves the cursor, so the result stays 0 and the target still has
            // to be confirmed.
            window.selectRefresh = 1;
            return 0;
        case -3:
            InitTargetCursor(Kind(TargetKind::One));
            window.selectRefresh = 1;
            return 0;
        case -4:
        case -2: ChangeTargetOne_or_All(); return 0;
        case MenuItemId::Back:
            MenuSound();
            window.targetSelecting = 0;
            return 0;
        case MenuItemId::TargetList:
            if (param < 0 || param >= window.entryCount) return 0;
            MenuSound();
            return SetSelectTarget(window.entries[param]);
        // The pad lies under the whole screen, so a touch that no other item took arrives here and
        // is matched against the actors.
        case MenuItemId::SlidePad: return TapTarget(nullptr);
        default: return 0;
    }
}

// The selectable actor of slots first .. last - 1 that lies highest on the screen.
BTLACT* BattleClass::NearestTarget(int first, int last) {
    // The slot is part of DepthKey, so two actors never tie. The result is null when nobody in the
    // range can be selected.
    BTLACT* best = nullptr;
    for (int slot = first; slot < last; ++slot) {
        BTLACT& actor = act[slot];
        if (!IsSelectTargetEnable(actor)) continue;
        if (best == nullptr || DepthKey(actor) < DepthKey(*best)) best = &actor;
    }
    return best;
}

// A tap on the battle field (or a key jump to `given`): the actor under the touch's start decides.
int BattleClass::TapTarget(BTLACT* given) {
    // Decides what a touched actor means. Under the cursor, or inside the group the cursor covers,
    // it confirms; elsewhere in the list it only moves the cursor; on the other side it changes
    // the list. Picking an actor by touch thus takes two taps unless the cursor is already there.
    TargetWindowState& window = targetWindow;
    BTLACT& menuActor = *commandMenu.menuActor;
    JobsMenuListControl* list = commandMenu.menuLists[kMenuTargetLevel + std::clamp(menuActor.selCount, 0, 1)];
    QelTouchPanel* touch = GetTouchInfo();
    if (list == nullptr) return 0;
    const bool backAttack = flow.battleFlags.Has(BattleFlag::BackAttack);
    // A given actor comes from a key jump and skips the hit test.
    int hit = given != nullptr ? given->slot : -1;
    if (given == nullptr) {
        if (touch == nullptr) return 0;
        touch->StartTouchRectCheck();
        touch->SetTouchRect(0, 0, 640, 384, MenuItemId::WholeScreen);
        BTLACT* order[kActorCount];
        int count = 0;
        for (BTLACT& actor : act) {
            if (IsSelectTargetEnable(actor)) order[count++] = &actor;
        }
        // DepthKey from large to small, so boxes are registered from the bottom of the screen
        // upwards.
        SortShort(order, count, [](const BTLACT* a, const BTLACT* b) { return DepthKey(*a) > DepthKey(*b); });
        for (int i = 0; i < count; ++i) {
            const BTLACT& actor = *order[i];
            const QelObjCtrl& object = *actor.objCtrl;
            float w = 0, h = 0, cx = 0, cy = 0;
            if (actor.IsParty()) {
                // A member's box is 44 wider and 14 taller than the sprite and sits 8 higher. An
                // enemy's box has a minimum size, so one of 40 by 50 still gets 68 by 64.
                w = object.width + kMemberBoxSlackW;
                h = object.height + kMemberBoxSlackH;
                cx = object.position.x;
                cy = object.position.y - kMemberBoxLift;
            } else {
                w = std::max(kEnemyBoxMin, object.width) + kEnemyBoxSlack;
                h = std::max(kEnemyBoxMin, object.height);
                cx = object.position.x + object.offset.x;
                cy = object.position.y + object.offset.y;
            }
            // Only the centre is mirrored; the box is symmetric about it, so its size holds.
            if (backAttack) cx = kMirrorX - cx;
            touch->SetTouchRect(cx - w / 2, cy - h / 2, w, h, actor.slot);
        }
        hit = touch->GetHitStartTouchRectID(0);
    }
    const int index = list->selectIndex;
    const bool cursorValid = index >= 0 && index < window.entryCount;
    if (hit < 0 || hit >= kActorCount) {
        // A tap beside all actors confirms the entry under the cursor; a touch that was not a tap
        // does nothing.
        if (systemButtons.touchTapped == 0 || !cursorValid) return 0;
        MenuSound();
        return SetSelectTarget(window.entries[index]);
    }
    BTLACT& target = act[hit];
    const int cursorEntry = cursorValid ? window.entries[index] : -1;
    if ((cursorEntry == kEntryAllEnemies && !target.IsParty()) ||
        (cursorEntry == kEntryWholeParty && target.IsParty()) || cursorEntry == kEntryEverybody) {
        MenuSound();
        // SetSelectTarget leaves selectTarget alone for group entries, so the tapped actor is
        // stored here.
        window.selectTarget = &target;
        return SetSelectTarget(cursorEntry);
    }
    for (int i = 0; i < window.entryCount; ++i) {
        if (window.entries[i] != hit) continue;
        MenuSound();
        if (i != index) {
            list->selectIndex = i;
            // The touch is used up so that the same one cannot confirm at the next step, when the
            // cursor already stands on this actor.
            ConsumeTouch();
            return 0;
        }
        return SetSelectTarget(hit);
    }
    const int type = window.selectTargetType;
    const bool partySide = window.selectKind == Kind(TargetKind::One) || window.selectKind == Kind(TargetKind::Party);
    const bool enemySide =
        window.selectKind == Kind(TargetKind::OneEnemy) || window.selectKind == Kind(TargetKind::Enemies);
    // The side changes only if the command allows single targets there and the window is now on
    // the opposite side.
    int otherKind = -1;
    if (!target.IsParty() && Has(type, TargetType::OneEnemy) && partySide) otherKind = Kind(TargetKind::OneEnemy);
    if (target.IsParty() && Has(type, TargetType::OneMember) && enemySide) otherKind = Kind(TargetKind::One);
    if (otherKind < 0) return 0;
    int entries[kTargetEntriesMax];
    const int n = CreateTargetIDList(menuActor, entries, otherKind, type);
    // Checked on a separate list before the window is touched, so a refused tap leaves cursor and
    // entries as they are.
    if (std::find(entries, entries + n, hit) == entries + n) return 0;
    MenuSound();
    InitTargetCursor(otherKind);
    // InitTargetCursor has put the cursor on the first single actor; this moves it to the one
    // tapped.
    for (int i = 0; i < window.entryCount && i < list->itemCount; ++i) {
        if (window.entries[i] == hit) list->selectIndex = i;
    }
    ConsumeTouch();
    return 0;
}

// The actor under a single-entry cursor is the current target; the drawing shows it.
void BattleClass::FollowTargetCursor() {
    TargetWindowState& window = targetWindow;
    const BTLACT* actor = commandMenu.menuActor;
    const JobsMenuListControl* list =
        actor != nullptr ? commandMenu.menuLists[kMenuTargetLevel + std::clamp(actor->selCount, 0, 1)] : nullptr;
    if (list == nullptr || list->selectIndex < 0 || list->selectIndex >= window.entryCount) return;
    const int entry = window.entries[list->selectIndex];
    // On a group entry selectTarget keeps the last single actor.
    if (entry >= 0 && entry < kActorCount) window.selectTarget = &act[entry];
}

// Draws the list, then the rings on marked enemies, then the hand cursors for the entry under the
// list's cursor.
void BattleClass::SelectTargetDraw(QelGraphics3D* g) {
    TargetWindowState& window = targetWindow;
    const BTLACT* actor = commandMenu.menuActor;
    if (window.selectRefresh > 0 || g == nullptr || actor == nullptr) return;
    GameClass& game = Game();
    const int level = kMenuTargetLevel + std::clamp(actor->selCount, 0, 1);
    if (MenuWidget* widget = commandMenu.menuWidgets[level]; widget != nullptr) widget->Draw(*g);
    const bool backAttack = flow.battleFlags.Has(BattleFlag::BackAttack);
    // The command's bits are tested here, not the side on show, so the rings also appear while the
    // party list is open.
    if (Has(window.selectTargetType, TargetType::OneEnemy)) {
        // The radius swings between 44 and 60 with the battle tick.
        const float radius =
            std::fabs(SinToDeg(kMarkSpeed * static_cast<float>(flow.battleTick))) * kMarkPulse + kMarkRadius;
        for (int slot = kFirstEnemySlot; slot < kActorCount; ++slot) {
            BTLACT& enemy = act[slot];
            const MONSTER_DATA* data = game.GetEnemyData(enemy.enemyId);
            if (!IsSelectTargetEnable(enemy) || data == nullptr || (data->flags & kMarkedEnemyFlag) == 0) continue;
            const QelObjCtrl& object = *enemy.objCtrl;
            float x = object.position.x + object.offset.x;
            if (backAttack) x = kMirrorX - x;
            g->FillCircle(x, object.position.y + object.offset.y, radius, kMarkCentre, kMarkEdge, kMarkSegments);
        }
    }
    const JobsMenuListControl* list = commandMenu.menuLists[level];
    if (list == nullptr || list->selectIndex < 0 || list->selectIndex >= window.entryCount) return;
    const int entry = window.entries[list->selectIndex];
    // The alpha runs through 0, 127 and 255 from tick to tick. As the slot is added in,
    // neighbouring actors blink out of step.
    auto blinking = [&](int slot) { return (slot + flow.battleTick) % 3 * 255 / 2; };
    if (entry == kEntryAllEnemies) {
        // Empty and unselectable slots are passed on too; DrawTargetCursor drops them.
        for (int slot = kFirstEnemySlot; slot < kActorCount; ++slot) DrawTargetCursor(g, slot, blinking(slot));
    } else if (entry == kEntryWholeParty) {
        for (int slot = 0; slot < kPartySlots; ++slot) {
            // With the forced party the acting member gets no cursor.
            if (window.selectStartKind == Kind(TargetKind::ForcedParty) && slot == actor->slot) continue;
            DrawTargetCursor(g, slot, blinking(slot));
        }
    } else if (entry == kEntryEverybody) {
        for (int slot = 0; slot < kActorCount; ++slot) DrawTargetCursor(g, slot, blinking(slot));
    } else if (entry >= 0 && entry < kActorCount) {
        DrawTargetCursor(g, entry, 255);
    }
}

void BattleClass::DrawTargetCursor(QelGraphics3D* /*g*/, int slot, int alpha) {
    if (alpha <= 0 || slot < 0 || slot >= kActorCount) return;
    BTLACT& actor = act[slot];
    if (!IsSelectTargetEnable(actor)) return;
    const QelObjCtrl& object = *actor.objCtrl;
    float px = object.position.x, py = object.position.y;
    // The hand moves 0 to 3 pixels sideways, one step every 4 ticks, and the slot shifts the
    // phase: tick 8 gives 2 for slot 0 and tick 12 gives 3.
    int bob = (flow.battleTick + slot) / 4 % 4;
    if (!actor.IsParty()) {
        // An airborne enemy is marked where its move ends, and the hand stands still.
        if (actor.HasEx(StatusEx::Airborne)) {
            px = object.moveEnd.x;
            py = object.moveEnd.y;
            bob = 0;
        }
        px += object.offset.x + 8.0f;
        py += object.offset.y;
    }
    // The left edge is held at 6 or more before the bob is added. An actor at px = 100 with a
    // width of 40 and no bob has left = 80, so the hand is at 66, or at 438 in a back attack.
    const int left = std::max(6, static_cast<int>(px - object.width / 2)) + bob;
    const bool backAttack = flow.battleFlags.Has(BattleFlag::BackAttack);
    const int x = backAttack ? static_cast<int>(kCursorMirrorX) - left : left - 14;
    Game().DrawCursor(x, static_cast<int>(py) - 4, backAttack ? 1 : 0, alpha);
}
