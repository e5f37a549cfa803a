// The magic categories, the spell overview beside them, and the spell window of the casting screen.

#include <algorithm>

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuMagic.h"
#include "menu/MenuSystem.h"
#include "menu/parts/MagicParts.h"
#include "menu/parts/Window.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/JobsMenuButton.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetMath.h"

namespace menu::parts {

namespace {

constexpr int kEntryTextAnchor = 0x11;  // left, centred vertically
constexpr fVector2 kEntryText{36, 22};
constexpr int kTextSize = 12;

// A list with the common fields set; cells must still be filled.
JobsMenuListControl* MakeList(MenuWidget* owner, JobsMenuListControl* list, int id, int rows, int columns,
                              const fVector2& at, const fVector2& size, const fVector2& cell) {
    // Without a widget the caller gets back the list it passed in, which may be null.
    if (owner == nullptr) return list;
    if (list == nullptr) list = new JobsMenuListControl;
    // A reused list is initialised again, so settings a caller changed after the last call, such
    // as touch or cursor, have to be made again.
    list->Initialize();
    list->Create(rows * columns);
    list->id = id;
    list->tapMode = kTapSelectThenConfirm;
    list->rowCount = rows;
    list->columnCount = columns;
    list->position = at;
    list->size = size;
    list->cellSize = cell;
    // The text sits at half the cell's height, to match the vertically centred anchor: 22 for a
    // cell of 44, 21.5 for one of 43.
    list->itemTextOffset = {kEntryText.x, cell.y / 2.0f};
    list->itemTextAnchor = kEntryTextAnchor;
    list->fontSize = kTextSize;
    list->isTouchable = true;
    list->isCursorEnable = true;
    if (!owner->items.Contains(list)) owner->AddItem(list);
    return list;
}

// Makes and adds a new bar on every call, unlike MakeList, which reuses what it is given. Callers
// therefore check that they have no bar yet.
JobsMenuScrollBar* MakeBar(MenuWidget* owner, JobsMenuListControl* list, int x, int y, int w, int h) {
    if (owner == nullptr || list == nullptr) return nullptr;
    const int entry = TruncToInt(list->cellSize.y);
    // Only whole entries count as visible: 176 / 44 gives 4 entries and a view of 176, while a
    // height of 175 would give 3 and 132. An entry height of 0 gives 0 instead of a division by
    // zero.
    const int view = entry > 0 ? TruncToInt(list->size.y) / entry * entry : 0;
    auto* bar = new JobsMenuScrollBar(list, view - TruncToInt(list->CalcScrollMax().y), view, x, y, w, h);
    owner->AddItem(bar);
    bar->Update();
    return bar;
}

// The pointer is passed by value, so the caller must clear its own copy afterwards.
void Drop(MenuWidget* owner, MenuItem* item) {
    if (owner != nullptr && item != nullptr) owner->RemoveItem(item);
}

}  // namespace

}  // namespace menu::parts

namespace menu::parts::magic {

void fillSpellCell(JobsMenuListControl& list, int cell, int position, int magic, int last) {
    if (cell < 0 || cell >= list.itemCount) return;
    GameClass& game = Game();
    JobsMenuListControl::JobsMenuListItem& entry = list.items[cell];
    // The learned check below wants the member's id, while the check for use takes the party
    // position; the two are not interchangeable.
    const int member = game.GetPartyMemberID(position);
    // Ids past the kind's last spell are not looked up, as they would belong to something else or
    // to nothing.
    const MGC_DATA* record = magic <= last ? game.GetMgcData(magic) : nullptr;
    // -1 marks only cells past the last spell. An unlearned spell inside the range keeps its id
    // here although its cell is blank and disabled, so a value of 0 or more does not mean the
    // spell is learned.
    entry.value = magic <= last ? magic : -1;
    if (record != nullptr && member >= 0 && game.IsMagicLearn(member, magic)) {
        entry.isEnable = MagicManager::isUseMagic(position, magic);
        entry.iconID = MagicManager::getMagicIcon(static_cast<eMagicType>(record->type));
        entry.SetMessage(record->name);
    } else {
        // Cells are filled again for other members and kinds, so a blank one must also clear the
        // icon and name left from before.
        entry.isEnable = false;
        entry.iconID = -1;
        entry.SetMessage(nullptr);
    }
}

namespace {

constexpr fVector2 kCategoryPlace{402, 104};
constexpr fVector2 kCategorySize{242, 176};
constexpr fVector2 kCategoryCell{205, 44};
constexpr int kCategoryBarX = 608, kCategoryBarY = 108, kCategoryBarW = 32, kCategoryBarH = 168;

constexpr fVector2 kViewPlace{-4, 104};
constexpr fVector2 kViewSize{412, 175};
constexpr fVector2 kViewCell{204, 43};
// 4 rows of 3 make the 12 cells that kCells counts.
constexpr int kViewColumns = 3, kViewRows = 4;

}  // namespace

int MagicCategorySelectWindow::rowCount() {
    return Game().IsLearnJob(kLastMagicCategoryJob) ? kMagicCategoryCount : kMagicCategoryCount - 1;
}

JobsMenuListControl* MagicCategorySelectWindow::create(int listID, int position) {
    createWindow(listID);
    // The rows must exist before they are filled, because setListItem runs over the list's item
    // count.
    setListItem(position);
    return list_;
}

void MagicCategorySelectWindow::createWindow(int listID) {
    if (owner_ == nullptr) return;
    // The place and size are fixed here, so values set on the part before create are overwritten.
    listID_ = listID;
    position_ = kCategoryPlace;
    size_ = kCategorySize;
    list_ = MakeList(owner_, list_, listID, rowCount(), 1, kCategoryPlace, kCategorySize, kCategoryCell);
    // A repeated create keeps the bar, as MakeBar would add another one to the widget.
    if (scrollBar_ == nullptr) {
        scrollBar_ = MakeBar(owner_, list_, kCategoryBarX, kCategoryBarY, kCategoryBarW, kCategoryBarH);
    }
}

void MagicCategorySelectWindow::setListItem(int position) {
    if (list_ == nullptr) return;
    // The item count may be one less than the table, which leaves out the last category; the
    // second test keeps the index inside the table.
    for (int row = 0; row < list_->itemCount && row < kMagicCategoryCount; ++row) {
        const MagicCategory& category = kMagicCategories[row];
        const COMMANDABILITY_DATA* ability = AbilityManager::getCommandAbility(category.commandAbility);
        JobsMenuListControl::JobsMenuListItem& entry = list_->items[row];
        // Each row can be selected, even one the member can't use; only the icon shows the
        // difference.
        entry.isEnable = true;
        // A category without ability data gets an empty name but keeps its row, so the rows stay
        // in line with the table.
        entry.SetMessage(ability != nullptr ? ability->name : nullptr);
        entry.iconID =
            AbilityManager::isEquipAbilityForMagicType(position, category.magicType) ? kUsableIcon : kUnusableIcon;
        // The value is the row's index in kMagicCategories, which leads back from a selected entry
        // to its category.
        entry.value = row;
    }
}

void MagicCategorySelectWindow::setFirstSelect(int row) {
    if (list_ == nullptr) return;
    list_->SetFirstSelectID(row);
    // Selecting a row can scroll the list, so the bar follows afterwards.
    if (scrollBar_ != nullptr) scrollBar_->Update();
}

void MagicCategorySelectWindow::setShowCursor(bool show) {
    if (list_ != nullptr) list_->isCursorEnable = show;
}

void MagicCategorySelectWindow::release() {
    // The bar was built on the list, so it leaves first.
    Drop(owner_, scrollBar_);
    Drop(owner_, list_);
    scrollBar_ = nullptr;
    list_ = nullptr;
    listID_ = -1;
}

MagicViewWindow::MagicViewWindow(MenuWidget* owner) : MenuPartsBase(owner) {
    // Set here and not in create, so a size or place given to the part before create is used for
    // both the list and the fade.
    size_ = kViewSize;
    position_ = kViewPlace;
}

void MagicViewWindow::create(int listID) {
    if (owner_ == nullptr) return;
    list_ = MakeList(owner_, list_, listID, kViewRows, kViewColumns, position_, size_, kViewCell);
    if (list_ != nullptr) {
        // MakeList switches touch and cursor on, so they have to be switched off after it, on a
        // repeated create as well.
        list_->isTouchable = false;
        list_->isCursorEnable = false;
    }
    if (makeSubPart(fade_, kPartsFade) != nullptr) {
        fade_->setColor(0, 0, 0, 128);
        // The fade gets the same size and place as the list, so it covers exactly the list's area.
        fade_->setSize(size_);
        fade_->setPosition(position_);
    }
}

// Shows the first 12 spells of the kind at most. With first 20 and last 25, cells 0 to 5 get
// spells 20 to 25 and cells 6 to 11 are blanked. Calling it again for another member or kind
// overwrites all the cells.
void MagicViewWindow::setMessage(int position, eMagicType type) {
    if (list_ == nullptr) return;
    GameClass& game = Game();
    const int first = game.GetMagicTypeFirstIndex(static_cast<int>(type));
    const int last = game.GetMagicTypeLastIndex(static_cast<int>(type));
    for (int i = 0; i < kCells && i < list_->itemCount; ++i) {
        fillSpellCell(*list_, i, position, first + i, last);
    }
}

void MagicViewWindow::release() {
    dropSubPart(fade_);
    Drop(owner_, list_);
    list_ = nullptr;
}

}  // namespace menu::parts::magic

namespace menu::parts::magicuse {

namespace {

constexpr int kFrameX = 0, kFrameY = 32, kFrameW = 640, kFrameH = 60;
// Passed as the frame's value, so that the frame shows no icon of its own; drawFront draws the
// spell's icon.
constexpr int kNoIcon = -1;  // the frame's value is its icon
constexpr int kRight = static_cast<int>(Anchor::Right) | static_cast<int>(Anchor::Top);

}  // namespace

InformationWindow::InformationWindow(MenuWidget* owner) : MenuPartsBase(owner) {
    size_ = {static_cast<float>(kFrameW), static_cast<float>(kFrameH)};
    position_ = {static_cast<float>(kFrameX), static_cast<float>(kFrameY)};
}

void InformationWindow::create(int id) {
    // A second create does nothing while the frame exists, so the widget holds only one.
    if (owner_ == nullptr || frame_ != nullptr) return;
    frame_ = new JobsMenuButton(JobsMenuButton::kTypeFrame, id, kNoIcon, nullptr, kFrameX, kFrameY, kFrameW, kFrameH);
    // The frame is only a background, so neither touch nor pad input may reach it.
    frame_->isTouchable = false;
    frame_->isPadEnable = false;
    owner_->AddItem(frame_);
}

void InformationWindow::release() {
    Drop(owner_, frame_);
    frame_ = nullptr;
}

void InformationWindow::drawFront(QelGraphics3D* g) {
    GameClass& game = Game();
    // The record is looked up at every draw, so a new id from setMagicID shows at the next one. An
    // id without a record draws nothing.
    const MGC_DATA* record = game.GetMgcData(magicID_);
    if (g == nullptr || record == nullptr) return;
    const float x = position_.x, y = position_.y;
    g->SetFontSize(12.0f);
    game.SetColor(static_cast<int>(0xFFFFFFFFu));
    game.DrawIcon(g, MagicManager::getMagicIcon(static_cast<eMagicType>(record->type)), x + 145, y + 6, kAnchorLeftTop,
                  0, 255, kWhiteTint);
    // The name starts 18 to the right of the icon's left edge, which keeps the two apart; the
    // description below goes back to the icon's edge.
    game.DrawString(g, record->name, static_cast<int>(x + 163), static_cast<int>(y + 8), kAnchorLeftTop);
    game.DrawString(g, record->description, static_cast<int>(x + 145), static_cast<int>(y + 24), kAnchorLeftTop);
    game.DrawString(g, game.GetSystemMessage(MenuMagicSkillSelect::kMessageCost), static_cast<int>(x + 320),
                    static_cast<int>(y + 8), kAnchorLeftTop);
    // Anchored on the right, so costs of one, two or three digits end at the same x.
    game.DrawString(g, game._sprintf("%d", record->mpCost), static_cast<int>(x + 391), static_cast<int>(y + 8), kRight);
}

}  // namespace menu::parts::magicuse
