// The equipment change of the item command (menu level 5): the two hands, the items that fit the current hand and
// an unequip cell; a member may also use the item a hand holds.

#include <algorithm>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "ui/JobsMenuEquipList.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/JobsMenuSlidePad.h"
#include "ui/MenuWidget.h"

using namespace btl;

namespace {

// Two columns of 294 fill 588 of the list's 592 units, and the height of 186 shows four rows of 45
// with 6 to spare. kTextY is half of kCellH, which keeps the text in the middle of its row, so the
// two change together.
constexpr float kListX = 0.0f, kListY = 82.0f, kListW = 592.0f, kListH = 186.0f;
constexpr float kCellW = 294.0f, kCellH = 45.0f, kTextX = 12.0f, kTextY = 22.5f;
constexpr int kScrollX = 602, kScrollY = 90, kScrollW = 26, kScrollH = 170;
constexpr int kWindowAlpha = 184;
constexpr int kAnchorLeftMiddle = 17;
constexpr int kColumns = 2;
constexpr float kPadSwitchStrength = 0.38f;
constexpr int kChoiceDelay = 2;
constexpr int kParamHandSwitched = 0, kParamItemChosen = 1;

// Any state other than EquipSecond counts as hand 0.
int CurrentHand(MenuState state) {
    return state == MenuState::EquipSecond ? 1 : 0;
}

}  // namespace

// Builds the whole level anew for one hand. It runs again after each hand switch and each change
// of equipment, so nothing added to the widget outlives a call except the list itself.
void BattleClass::StartBattleMenuEquipChange(int hand, bool keepScroll) {
    CommandMenuState& menu = commandMenu;
    BTLACT* actor = menu.menuActor;
    GameClass& game = Game();
    if (actor == nullptr || actor->member == nullptr) return;
    const int memberId = actor->member->id;
    hand = std::clamp(hand, 0, 1);
    // A hand that cannot be equipped gives way to one that can, hand 0 first. If neither can, the
    // requested hand stays.
    if (!game.IsPartEquip(hand, memberId)) {
        if (game.IsPartEquip(0, memberId))
            hand = 0;
        else if (game.IsPartEquip(1, memberId))
            hand = 1;
    }
    // The state is the record of the current hand; BattleMenuEquipChange reads it back through
    // CurrentHand.
    menu.menuState = hand == 0 ? MenuState::EquipFirst : MenuState::EquipSecond;
    menu.menuListColumns = kColumns;

    // A cell holds an item id above 0, 0 for unequip, or -1 for an empty cell that does nothing
    // when chosen.
    std::fill(std::begin(menu.menuListIds), std::end(menu.menuListIds), -1);
    std::fill(std::begin(menu.menuListEnabled), std::end(menu.menuListEnabled), uint8_t{0});
    int n = 0;
    for (int item : game.state.bag.order) {
        // Two places stay free for the filler and the unequip cell added below.
        if (n >= kMenuListMax - 2) break;
        if (item <= 0 || game.GetItemHaveCount(item) <= 0 || !game.IsEquip(item, hand, memberId, true)) continue;
        menu.menuListIds[n++] = item;
    }
    if (actor->handItems[hand] > 0) {
        // With 3 items the unequip cell takes index 3 and the size is 4; with 4 items a filler
        // takes index 4, unequip index 5, and the size is 6.
        if (n % 2 == 0) menu.menuListIds[n++] = -1;  // the unequip cell stands in the right column
        menu.menuListIds[n++] = 0;
    } else {
        n = std::max(n, 2);
    }
    // Rounds up to whole rows, so the division by kColumns below leaves no remainder.
    menu.menuListSize = (n + 1) / 2 * 2;

    MenuWidget* widget = menu.menuWidgets[kMenuEquipLevel];
    JobsMenuListControl* list = menu.menuLists[kMenuEquipLevel];
    if (widget == nullptr || list == nullptr) return;
    // Taken before the list is rebuilt, so that it can be put back at the end.
    const fVector2 scroll = list->scroll;
    widget->Clear();
    menu.equipList = nullptr;  // deleted with the level
    auto* pad = new JobsMenuSlidePad(JobsMenuSlidePad::kModeFloatingTouch, 0, 0, 640, 384);
    pad->id = MenuItemId::SlidePad;
    pad->setPriority(kMenuPadPriority);
    widget->AddItem(pad);
    auto* hands = new JobsMenuEquipList(actor, hand);
    hands->id = MenuItemId::EquipHeader;
    widget->AddItem(hands);
    menu.equipList = hands;

    const int rows = menu.menuListSize / kColumns;
    list->Create(menu.menuListSize);
    list->id = MenuItemId::SkillList;
    // The list belongs to menuLists and is filled again by the next call, so the widget's Clear
    // must not delete it.
    list->isNotOwned = true;
    list->rowCount = rows;
    list->columnCount = kColumns;
    list->frameType = JobsMenuListControl::kFrameNoBackground;
    list->position = {kListX, kListY};
    list->size = list->contentSize = {kListW, kListH};
    list->cellSize = {kCellW, kCellH};
    list->itemTextOffset = {kTextX, kTextY};
    list->itemTextAnchor = kAnchorLeftMiddle;
    list->isCursorEnable = true;
    widget->AddItem(list);
    auto* bar = new JobsMenuScrollBar(list, static_cast<int>(static_cast<float>(rows) * kCellH),
                                      static_cast<int>(kListH), kScrollX, kScrollY, kScrollW, kScrollH);
    bar->id = MenuItemId::ScrollBar;
    widget->AddItem(bar);
    AddMenuBackButton(*widget);
    SetListPadMenu(*widget, MenuItemId::SkillList);
    game.focusIndex = kMenuEquipLevel + 1;

    CheckBattleMenuSkill();
    if (keepScroll) {
        // The new list may have fewer rows than the old one, so the old position is clamped to it
        // first.
        fVector2 kept = list->ClampScroll(scroll);
        list->SetScrollPosition(kept);
    }
    bar->Update();
}

// Handles one step of the open menu: back comes first, then the pad if no widget fired, then the
// list, the hand header and the use of a held item. Branches that restart a menu return at once,
// because the widget's items have been replaced.
void BattleClass::BattleMenuEquipChange() {
    CommandMenuState& menu = commandMenu;
    BTLACT& actor = *menu.menuActor;
    MenuWidget* widget = menu.menuWidgets[kMenuEquipLevel];
    JobsMenuListControl* list = menu.menuLists[kMenuEquipLevel];
    if (widget == nullptr || list == nullptr || actor.member == nullptr) return;
    GameClass& game = Game();
    const int hand = CurrentHand(menu.menuState);
    CheckBattleMenuSkill();
    widget->Update();
    const int kind = widget->resultKind, id = widget->resultId, param = widget->resultParam;
    // The header may already show the hand just tapped, while menuState still names the old one.
    const int headerHand = menu.equipList != nullptr ? menu.equipList->hand : hand;
    if (kind == kResultFired) widget->ResetSelectState();  // a touch still held stays with its item

    if (game.KeyTrigger(static_cast<int>(kMenuBackKey)) || (kind == kResultFired && id == MenuItemId::Back)) {
        MenuSound();
        StartBattleMenuSkill(true, true);
        CheckBattleMenuSkill();
        return;
    }
    if (kind != kResultFired) {
        float strength = 0.0f;
        const int dir = ReadSlidePad(widget, menu, strength);
        if ((dir == JobsMenuSlidePad::kDirLeft || dir == JobsMenuSlidePad::kDirRight) &&
            strength >= kPadSwitchStrength) {
            ArmSlidePadRepeat(menu);
            // Clamping makes the ends dead: left on hand 0 gives 0 again, so there is neither a
            // sound nor a rebuild.
            const int to = std::clamp(hand + (dir == JobsMenuSlidePad::kDirLeft ? -1 : 1), 0, 1);
            if (to != hand) {
                MenuSound();
                StartBattleMenuEquipChange(to, false);
            }
        }
        return;
    }
    if (id == MenuItemId::SkillList) {
        if (param < 0 || param >= menu.menuListSize) return;
        const int item = menu.menuListIds[param];
        const int memberId = actor.member->id;
        bool changed = false;
        // Unequip does not look at the enabled flag; an item needs it to be nonzero. A filler of
        // -1 passes neither test and leaves changed false.
        if (item == 0) changed = game.UnEquip(hand, memberId);
        if (item > 0 && menu.menuListEnabled[param] != 0) changed = game.Equip(item, hand, memberId);
        if (!changed) return;
        MenuSound();
        game.SetMemberEquipStatus(*actor.member);
        SetMemberStatus(actor, memberId, false);
        SetBtlEquipParam(actor);
        SetBtlPlayerAbility(actor);
        CheckBattleMenuCommand(actor);
        StartBattleMenuSkill(true, false);
        CheckBattleMenuSkill();
        // This start comes last so that menuState and focusIndex end up on the equipment level
        // again, with the scroll kept.
        StartBattleMenuEquipChange(hand, true);
        return;
    }
    if (id == MenuItemId::EquipHeader && param == kParamHandSwitched) {
        StartBattleMenuEquipChange(headerHand, false);
        return;
    }
    if ((id == MenuItemId::EquipHeader && param == kParamItemChosen) || id == MenuItemId::SlidePad) {
        // The pad covers the whole screen, so a touch that was not a tap must not use the item.
        if (id == MenuItemId::SlidePad && systemButtons.touchTapped == 0) return;
        menu.menuDelay = kChoiceDelay;
        ConsumeTouch();
        // The slot index is taken before SelectItem, so the two marks below land on the slot being
        // filled even if the call moves selCount on.
        const int k = std::clamp(actor.selCount, 0, kCommandSlots - 1);
        if (SelectItem(actor, actor.handItems[hand], true) != 0) {
            actor.selFromHand[k] = 1;
            actor.selHand[k] = hand;
        }
    }
}

void BattleClass::DrawBattleMenuEquipChange(QelGraphics3D* g) {
    if (g == nullptr) return;
    GameClass& game = Game();
    // The windows go first because the widget draws over them. The header window ends at 84 and
    // overlaps the list window by 2.
    game.DrawWindow(g, 0, 40, 640, 44, kWindowAlpha, false);
    game.DrawWindow(g, 0, static_cast<int>(kListY), 640, static_cast<int>(kListH), kWindowAlpha, false);
    if (MenuWidget* widget = commandMenu.menuWidgets[kMenuEquipLevel]; widget != nullptr) widget->Draw(*g);
}
