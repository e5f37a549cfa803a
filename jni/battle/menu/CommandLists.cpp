// The list submenus of the battle menu: skills and magic, items (with the row that opens the equipment change), what
// each cell shows and whether it may be chosen, and the choice of an item.

#include <algorithm>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/math/Color.h"
#include "ui/JobsMenuButton.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/JobsMenuSlidePad.h"
#include "ui/MenuWidget.h"

using namespace btl;

namespace {

// Builds and runs the battle menu's list submenus, from the command's entries to the chosen skill
// or item. StartBattleMenuSkill fills the id table, BuildListLevel puts a list control over it,
// and CheckBattleMenuSkill fills in texts, icons and the enabled marks. After that BattleMenuSkill
// and BattleMenuItem run once per update: UpdateListLevel handles input and gives them a cell
// index, which they turn into a choice on the actor. The ids in the shared menu state do not count
// the header row, while list indexes do, so code that crosses between them adds or subtracts one
// row of columns.
constexpr int kChoiceDelay = 2;
constexpr float kListX = 0.0f, kListY = 40.0f, kListW = 592.0f, kListH = 232.0f;
constexpr float kListRowWidth = 588.0f, kCellH = 45.0f, kTextX = 12.0f, kTextY = 22.5f;
constexpr int kScrollX = 602, kScrollY = 48, kScrollW = 32, kScrollH = 216;
constexpr int kWindowAlpha = 184;
constexpr int kAnchorLeftMiddle = 17;
constexpr int kItemTargetOwn = 0x8000;  // with the command's OwnTarget: the item keeps its own target word
constexpr int kHeldItemTarget = 0x05;   // one member or one enemy
constexpr int kUnequipIcon = 300;
constexpr float kPadStepStrength = 0.2f;

// The list level of the current command slot (1 or 2).
int ListLevel(const BTLACT& actor) {
    return kMenuListLevel + std::clamp(actor.selCount, 0, 1);
}

// Bounds the index for the per-slot arrays such as selId. ListLevel has a tighter bound of its
// own, so the two must not be swapped.
int SlotIndex(const BTLACT& actor) {
    return std::clamp(actor.selCount, 0, kCommandSlots - 1);
}

}  // namespace

namespace btl {

void AddMenuBackButton(MenuWidget& widget) {
    auto* back = new JobsMenuButton(JobsMenuButton::kTypeIcon, MenuItemId::Back, 0, nullptr, kMenuBackX, kMenuBackY,
                                    kMenuBackW, kMenuBackH);
    back->typeIconId = kMenuBackIcon;
    widget.AddItem(back);
}

// The pad grid has a single cell, the list itself, so the pad's directions go to the list's own
// cursor. Cancel is mapped to the same id as the back button, and UpdateListLevel then treats both
// alike.
void SetListPadMenu(MenuWidget& widget, int listId) {
    PADMENU grid{};
    grid.cols = 1;
    grid.rows = 1;
    grid.cells[0] = {listId, kCellListCursor};
    grid.cancelId = MenuItemId::Back;
    widget.SetPadMenu(0, &grid, listId);
    PADDIRECT direct{};
    widget.SetPadDirect(&direct);
}

}  // namespace btl

// With create set, the entries are made anew from the command; without it the old entries are
// shown again with their cursor and scroll. Nothing is changed when the actor, its member or the
// command's data is missing.
void BattleClass::StartBattleMenuSkill(bool create, bool keepCursor) {
    CommandMenuState& menu = commandMenu;
    BTLACT* actor = menu.menuActor;
    GameClass& game = Game();
    const COMMANDABILITY_DATA* ability = game.GetCommandAbilityData(menu.menuCommand);
    if (actor == nullptr || actor->member == nullptr || ability == nullptr) return;
    const BattleListFlags listFlags = BattleListFlags::FromWord(ability->listFlags);
    const int columns = listFlags.Has(BattleListFlag::ThreeColumns) ? 3 : 2;
    menu.menuListColumns = columns;
    if (!create && menu.menuState != MenuState::Items) menu.menuState = MenuState::Skills;
    const bool itemList = (ability->typeMask & kCommandTypeItems) != 0;
    const bool equipRow = itemList && listFlags.Has(BattleListFlag::EquipmentRow);

    if (create) {
        // Unused cells hold -1 and not 0, because 0 means taking the equipment off in the
        // equipment lists.
        std::fill(std::begin(menu.menuListIds), std::end(menu.menuListIds), -1);
        std::fill(std::begin(menu.menuListEnabled), std::end(menu.menuListEnabled), uint8_t{0});
        menu.menuListFlags = ability->listFlags;
        // The call leaves its entries in the shared work list, so they are copied into the menu's
        // own table below. The count is clamped before it is used to index them.
        const int count =
            std::clamp(game.MakeListToCommand(*actor->member, menu.menuCommand, false, false, actor->selItemCount), 0,
                       kWorkListMax);
        const int32_t* entries = game.workList.entries;
        int n = 0;
        for (int i = 0; i < count && n < kMenuListMax;) {
            // A row of empty cells that is not the last is left out (the test looks at three cells either way).
            if (i % columns == 0 && i + columns < count && entries[i] == 0 && entries[i + 1] == 0 &&
                entries[i + 2] == 0) {
                i += columns;
                continue;
            }
            menu.menuListIds[n++] = entries[i++];
        }
        // An empty list still gets one row of -1 cells, which gives the cursor a cell to stand on.
        n = std::max(n, columns);
        // Rounds up to whole rows: 7 entries in 3 columns make 9 cells. The upper limit is rounded
        // down to whole rows, so the size stays a multiple of the columns.
        menu.menuListSize = std::min((n + columns - 1) / columns * columns, kMenuListMax / columns * columns);
    }

    // Shown again as it was: the cursor and scroll stay when the list is not made anew.
    JobsMenuListControl* shown = menu.menuLists[ListLevel(*actor)];
    // Taken before BuildListLevel, which sets the cursor back to the first entry.
    const int keptIndex = shown != nullptr ? shown->selectIndex : 0;
    fVector2 keptScroll = shown != nullptr ? shown->scroll : fVector2{0.0f, 0.0f};
    BuildListLevel(*actor, columns, equipRow);
    if (!create && shown != nullptr && keptIndex >= 0 && keptIndex < shown->itemCount) {
        shown->selectIndex = keptIndex;
        keptScroll = shown->ClampScroll(keptScroll);
        shown->SetScrollPosition(keptScroll);
    }
    // Must be set before CheckBattleMenuSkill, which reads the state to decide whether the ids are
    // items or magic.
    menu.menuState = itemList ? MenuState::Items : MenuState::Skills;
    CheckBattleMenuSkill();

    JobsMenuListControl* list = menu.menuLists[ListLevel(*actor)];
    // The remembered entry is looked for in a newly made list alone, when cursor memory is on and
    // the caller has not asked to keep the cursor.
    if (create && menu.cursorMemoryUse != 0 && !keepCursor && list != nullptr) {
        const MEMBER_BATTLE_MEMORY& memory = actor->member->battleMemory;
        const int k = SlotIndex(*actor);
        const int remembered = memory.slotIds[k];
        if (memory.fromHand[k] == 0 || !itemList) {
            const int header = equipRow ? columns : 0;
            for (int i = 0; i < menu.menuListSize; ++i) {
                // The test for a positive id stops an empty memory from matching an empty cell.
                // The header is added to get the list index: entry 4 below a header of 3 columns
                // is cell 7.
                if (menu.menuListIds[i] == remembered && remembered > 0 && i + header < list->itemCount) {
                    list->SetFirstSelectID(i + header);
                    break;
                }
            }
        } else {
            // The second hand is taken only when the first does not hold the same item, so two
            // equal items lead to the first hand. The equipment change then takes over, hence the
            // early return.
            const int hand = actor->handItems[1] == remembered && actor->handItems[0] != remembered ? 1 : 0;
            StartBattleMenuEquipChange(hand, true);
            return;
        }
    }
    // The bar is updated last so that it follows the cursor and scroll set above.
    if (MenuWidget* widget = menu.menuWidgets[ListLevel(*actor)]; widget != nullptr) {
        if (auto* bar = static_cast<JobsMenuScrollBar*>(widget->GetItem(MenuItemId::ScrollBar)); bar != nullptr)
            bar->Update();
    }
}

// Level selCount + 1: slide pad, the list (with its header row for the equipment change), scroll bar, back button.
void BattleClass::BuildListLevel(BTLACT& actor, int columns, bool equipRow) {
    CommandMenuState& menu = commandMenu;
    GameClass& game = Game();
    const int level = ListLevel(actor);
    MenuWidget* widget = menu.menuWidgets[level];
    JobsMenuListControl* list = menu.menuLists[level];
    if (widget == nullptr || list == nullptr) return;
    // The widget is emptied and filled again on each call, so reopening a level does not pile up
    // items.
    widget->Clear();
    auto* pad = new JobsMenuSlidePad(JobsMenuSlidePad::kModeFloatingTouch, 0, 0, 640, 384);
    pad->id = MenuItemId::SlidePad;
    pad->setPriority(kMenuPadPriority);
    widget->AddItem(pad);

    const int header = equipRow ? columns : 0;
    // The size is a multiple of the columns, so the division is exact. 9 cells in 3 columns with a
    // header make 4 rows and 12 list items.
    const int rows = menu.menuListSize / columns + (equipRow ? 1 : 0);
    list->Create(rows * columns);
    list->id = MenuItemId::SkillList;
    // The menu state keeps its pointer to this list and uses it again after the widget is cleared,
    // so the widget must not own it.
    list->isNotOwned = true;
    list->rowCount = rows;
    list->columnCount = columns;
    list->frameType = JobsMenuListControl::kFrameNoBackground;
    list->position = {kListX, kListY};
    list->size = list->contentSize = {kListW, kListH};
    // The columns share the row width: 196 pixels each for three, 294 for two.
    list->cellSize = {kListRowWidth / static_cast<float>(columns), kCellH};
    list->itemTextOffset = {kTextX, kTextY};
    list->itemTextAnchor = kAnchorLeftMiddle;
    list->isCursorEnable = true;
    list->isHeaderRow = equipRow;
    if (equipRow) {
        list->pullParam = JobsMenuListControl::kPullHeaderLocked;
        // Each header cell carries the marker value, though only the first has a text, so a touch
        // anywhere in the row is recognised by BattleMenuItem.
        for (int c = 0; c < columns; ++c) {
            list->items[c].value = kEquipRowCell;
            list->items[c].isEnable = true;
        }
        list->items[0].SetMessage(game.GetSystemMessage(BattleSystemMessage::EquipRow));
    }
    // The cursor starts on the first entry below the header. StartBattleMenuSkill makes at least
    // one row, so that cell exists.
    list->selectIndex = header;
    widget->AddItem(list);

    // The content height is counted in rows of 45: 5 rows take 225 and fit the view of 232, while
    // 6 take 270 and need scrolling.
    auto* bar = new JobsMenuScrollBar(list, static_cast<int>(static_cast<float>(rows) * kCellH),
                                      static_cast<int>(kListH), kScrollX, kScrollY, kScrollW, kScrollH);
    bar->id = MenuItemId::ScrollBar;
    widget->AddItem(bar);
    AddMenuBackButton(*widget);
    SetListPadMenu(*widget, MenuItemId::SkillList);
    game.focusIndex = level + 1;
}

// Works out again which entries may be chosen and writes the result both to menuListEnabled and to
// the list's cells. It runs on each update of a list level, so changes in stock or in the actor
// show while the list is open.
void BattleClass::CheckBattleMenuSkill() {
    CommandMenuState& menu = commandMenu;
    BTLACT* actor = menu.menuActor;
    if (actor == nullptr || actor->member == nullptr) return;
    GameClass& game = Game();
    const MenuState state = menu.menuState;
    const bool equipping = state == MenuState::EquipFirst || state == MenuState::EquipSecond;
    const bool items = state == MenuState::Items || equipping;
    const int hand = state == MenuState::EquipSecond ? 1 : 0;
    const int memberId = actor->member->id;
    const int level = equipping ? kMenuEquipLevel : ListLevel(*actor);
    JobsMenuListControl* list = menu.menuLists[level];
    // The equipment lists have no header row, so the offset applies in the Items state alone, even
    // if the command's flag is still set.
    const int header =
        state == MenuState::Items &&
                BattleListFlags::FromWord(static_cast<uint16_t>(menu.menuListFlags)).Has(BattleListFlag::EquipmentRow)
            ? menu.menuListColumns
            : 0;
    const int size = std::clamp(menu.menuListSize, 0, kMenuListMax);
    for (int i = 0; i < size; ++i) {
        const int id = menu.menuListIds[i];
        bool enabled = false;
        const char* text = nullptr;
        int icon = -1, number = 0;
        if (items) {
            const ITEM_DATA* item = id > 0 ? game.GetItemData(id) : nullptr;
            if (item != nullptr) {
                const int stock = game.GetItemHaveCount(id);
                // Being in stock is enough in the item list; an equipment list also asks whether
                // this member can wear the item in that hand.
                enabled = stock > 0 && (state == MenuState::Items || game.IsEquip(id, hand, memberId, true));
                text = item->name;
                number = stock;
                // An item that cannot be chosen takes the next icon index, so 40 becomes 41.
                icon = game.GetItemIconIndex(*item) + (enabled ? 0 : 1);
            } else if (id == 0 && equipping) {
                enabled = true;
                text = game.GetSystemMessage(BattleSystemMessage::Unequip);
                icon = kUnequipIcon;
            }
        } else if (MGC_DATA* magic = id > 0 ? game.GetMgcData(id) : nullptr; magic != nullptr) {
            // Three conditions must hold, tested in this order: the member may use it, the actor's
            // present state allows it, and the actor can pay the cost.
            enabled =
                game.IsUseMagic(*actor->member, id) && IsMagicUse(*actor, id) && IsMagicUseByLostValue(*actor, *magic);
            text = magic->name;
            // A type outside the icon tables falls back to entry 0 so that the lookup stays in
            // range.
            const int type = magic->type >= 0 && magic->type < kMagicTypeCount ? magic->type : 0;
            icon = enabled ? GameClass::mgcIconTable[type] : GameClass::mgcDisableIconTable[type];
        }
        menu.menuListEnabled[i] = enabled ? 1 : 0;
        // The enabled mark above is stored first, so it is kept even when there is no list cell to
        // show it.
        if (list == nullptr || i + header >= list->itemCount) continue;
        JobsMenuListControl::JobsMenuListItem& cell = list->items[i + header];
        cell.value = id;
        cell.isEnable = enabled;
        cell.SetMessage(text);
        cell.iconID = icon > 0 ? icon : -1;
        cell.number = number;
    }
}

// The cursor step of the slide pad inside a list of `columns` columns; a move into a header row lands on its cell.
void BattleClass::MoveListCursorByPad(MenuWidget& widget, JobsMenuListControl& list, bool headerRow) {
    float strength = 0.0f;
    const int dir = ReadSlidePad(&widget, commandMenu, strength);
    // A weak push returns before the repeat is armed, so it does not hold back a firm push that
    // follows.
    if (dir == 0 || strength < kPadStepStrength) return;
    const int columns = std::max(1, list.columnCount);
    const int rows = (list.itemCount + columns - 1) / columns;
    int column = list.selectIndex % columns, row = list.selectIndex / columns;
    if (dir == JobsMenuSlidePad::kDirLeft) --column;
    if (dir == JobsMenuSlidePad::kDirRight) ++column;
    if (dir == JobsMenuSlidePad::kDirUp) --row;
    if (dir == JobsMenuSlidePad::kDirDown) ++row;
    // The cursor stops at the edges and does not wrap round.
    column = std::clamp(column, 0, columns - 1);
    row = std::clamp(row, 0, std::max(0, rows - 1));
    int to = row * columns + column;
    // The text of the header row is in its first cell. With 3 columns, going up from index 4 gives
    // 0 and not 1.
    if (headerRow && row == 0) to = 0;
    // The last row may be partly filled; a step onto a cell that does not exist leaves the cursor
    // where it was.
    if (to != list.selectIndex && to < list.itemCount) {
        list.selectIndex = to;
        list.SetViewEnableItemID(to);
        MenuSound();
    }
    ArmSlidePadRepeat(commandMenu);
}

// One update of a list level; gives the index of the reported cell, or -1. A back press returns to the commands.
int BattleClass::UpdateListLevel(bool itemList) {
    CommandMenuState& menu = commandMenu;
    // Needs a menu actor: the pointer is used here without a check, and the callers use it again
    // after an index is returned.
    BTLACT& actor = *menu.menuActor;
    const int level = ListLevel(actor);
    MenuWidget* widget = menu.menuWidgets[level];
    JobsMenuListControl* list = menu.menuLists[level];
    if (widget == nullptr || list == nullptr) return -1;
    // Refreshed before the input is read, so a press is judged by the current state of the
    // entries.
    CheckBattleMenuSkill();
    widget->Update();
    // Copied before the selection is reset, since the code below still needs the result.
    const int kind = widget->resultKind, id = widget->resultId, param = widget->resultParam;
    if (kind == kResultFired) widget->ResetSelectState();  // a touch still held stays with its item
    if (Game().KeyTrigger(static_cast<int>(kMenuBackKey)) || (kind == kResultFired && id == MenuItemId::Back)) {
        MenuSound();
        menu.menuState = MenuState::Commands;
        // Leaving the item list also drops the kind of use that an earlier choice may have set on
        // the actor.
        if (itemList) actor.selUseKind = UseKind::None;
        CheckBattleMenuCommand(actor);
        ResetMenuSelectParam();
        Game().focusIndex = kMenuCommandLevel + 1;
        return -1;
    }
    if (kind != kResultFired) {
        MoveListCursorByPad(*widget, *list, list->isHeaderRow);
        return -1;
    }
    int index = -1;
    // A touch on the list reports its own cell. A tap on the slide pad has no cell, so it confirms
    // the one under the cursor.
    if (id == MenuItemId::SkillList) index = param;
    if (id == MenuItemId::SlidePad && systemButtons.touchTapped != 0) index = list->selectIndex;
    if (index < 0 || index >= list->itemCount) return -1;
    // Only the pad tap is refused here for a disabled cell. A cell touched directly is returned as
    // it is, so the callers must check menuListEnabled themselves.
    if (id == MenuItemId::SlidePad && !list->items[index].isEnable) return -1;
    ConsumeTouch();
    menu.menuDelay = kChoiceDelay;
    return index;
}

void BattleClass::BattleMenuSkill() {
    const int index = UpdateListLevel(false);
    if (index < 0) return;
    CommandMenuState& menu = commandMenu;
    BTLACT& actor = *menu.menuActor;
    // A skill list is built without a header row, so the list index is used directly as the entry
    // index.
    if (index >= menu.menuListSize || menu.menuListEnabled[index] == 0) return;
    const int id = menu.menuListIds[index];
    GameClass& game = Game();
    const COMMANDABILITY_DATA* ability = game.GetCommandAbilityData(menu.menuCommand);
    const MGC_DATA* magic = id > 0 ? game.GetMgcData(id) : nullptr;
    if (ability == nullptr || magic == nullptr) return;
    MenuSound();
    const CommandFlags flags = CommandFlags::FromWord(ability->flags);
    const int k = SlotIndex(actor);
    actor.selId[k] = id;
    actor.selUseKind = UseKind::Magic;
    bool secondOfPair = false;
    // The first pick raises the count to 1 and goes back to choosing; the second raises it to 2
    // and goes on to the target.
    if (flags.Has(CommandFlag::TwoOfThem)) {
        ++actor.selItemCount;
        if (actor.selItemCount < 2) {
            StartSelectCommand(false);
            return;
        }
        secondOfPair = true;
    }
    // A pair takes its target from the command, since two skills could ask for different ones. A
    // single skill uses its own target word unless the command overrides it.
    const int type = flags.Has(CommandFlag::TargetFromByte) || secondOfPair ? ability->targetBits : magic->targetBits;
    StartSelectTarget(type);
}

void BattleClass::BattleMenuItem() {
    const int index = UpdateListLevel(true);
    if (index < 0) return;
    CommandMenuState& menu = commandMenu;
    BTLACT& actor = *menu.menuActor;
    const JobsMenuListControl* list = menu.menuLists[ListLevel(actor)];
    if (list == nullptr) return;
    // The header test comes first because its cells have no entry: subtracting the columns would
    // give a negative index.
    if (list->items[index].value == kEquipRowCell && list->isHeaderRow && index < list->columnCount) {
        MenuSound();
        StartBattleMenuEquipChange(0, true);
        return;
    }
    // With 3 columns and a header, list index 7 is entry 4.
    const int cell = index - (list->isHeaderRow ? list->columnCount : 0);
    if (cell < 0 || cell >= menu.menuListSize) return;
    const int id = menu.menuListIds[cell];
    const COMMANDABILITY_DATA* ability = Game().GetCommandAbilityData(menu.menuCommand);
    if (ability == nullptr) return;
    if (CommandFlags::FromWord(ability->flags).Has(CommandFlag::TwoOfThem)) {
        if (id <= 0 || menu.menuListEnabled[cell] == 0) return;
        MenuSound();
        const int k = SlotIndex(actor);
        // The count tells which of the two fields is filled, so it is raised only after the id has
        // been stored.
        if (actor.selItemCount == 0)
            actor.selId[k] = id;
        else
            actor.selSecondId[k] = id;
        ++actor.selItemCount;
        if (actor.selItemCount < 2) {
            StartSelectCommand(false);
            return;
        }
        actor.selUseKind = UseKind::TwoItems;
        StartSelectTarget(ability->targetBits);
        return;
    }
    if (menu.menuListEnabled[cell] == 0) return;
    MenuSound();
    SelectItem(actor, id, false);
}

// Gives 1 when the item is accepted and 0 when it is not, in which case the actor is left
// unchanged. An id below 1 is refused without a data lookup.
int BattleClass::SelectItem(BTLACT& actor, int item, bool fromHand) {
    GameClass& game = Game();
    const COMMANDABILITY_DATA* ability = game.GetCommandAbilityData(commandMenu.menuCommand);
    const ITEM_DATA* data = item >= 1 ? game.GetItemData(item) : nullptr;
    if (ability == nullptr || data == nullptr || !game.IsItemSelectForCommand(*ability, *data, false, 0)) return 0;
    actor.selUseKind = fromHand ? UseKind::HeldItem : UseKind::Item;
    actor.selId[SlotIndex(actor)] = item;
    int type = data->targetBits;
    const bool ownTarget = BattleListFlags::FromWord(ability->listFlags).Has(BattleListFlag::OwnTarget) &&
                           (data->flags & kItemTargetOwn) != 0;
    // The target is settled in steps: an item that keeps its own target word skips this block, and
    // otherwise the command's target replaces it when the command says so.
    if (!ownTarget) {
        if (CommandFlags::FromWord(ability->flags).Has(CommandFlag::TargetFromByte)) type = ability->targetBits;
        // An item with no target word needs no choice: picked from the list, it ends the menu at
        // once. From the hand it gets the held item target instead.
        if (data->targetBits == 0) {
            if (!fromHand) {
                EndBattleMenu(true);
                return 1;
            }
            type = kHeldItemTarget;
        }
    }
    StartSelectTarget(type);
    return 1;
}

void BattleClass::DrawBattleMenuSkill(QelGraphics3D* g) {
    BTLACT* actor = commandMenu.menuActor;
    if (g == nullptr || actor == nullptr) return;
    // The window is drawn first so that it lies behind the cells. It spans the full 640 pixels,
    // wider than the list, so the scroll bar from x 602 to 634 is inside it too.
    Game().DrawWindow(g, 0, static_cast<int>(kListY), 640, static_cast<int>(kListH), kWindowAlpha, false);
    if (MenuWidget* widget = commandMenu.menuWidgets[ListLevel(*actor)]; widget != nullptr) widget->Draw(*g);
}

// Items and skills use the same list level and widget, so the drawing is shared.
void BattleClass::DrawBattleMenuItem(QelGraphics3D* g) {
    DrawBattleMenuSkill(g);
}
