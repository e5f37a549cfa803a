// The list of the fifteen save slots and its scroll bar.

#include "menu/parts/SaveListWindow.h"

#include "ui/JobsMenuSaveListControl.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/MenuWidget.h"

namespace menu::parts::save {

namespace {

constexpr fVector2 kListPlace{-3, 74};
// A height of 262 holds three whole entries of 87, which take 261.
constexpr fVector2 kListSize{646, 262};
constexpr fVector2 kEntrySize{610, 87};
constexpr fVector2 kEntryTextOffset{305, 43};
constexpr int kEntryTextAnchor = 18;
constexpr int kFontSize = 12;
constexpr int kBarX = 608, kBarY = 78, kBarWidth = 32, kBarHeight = 254;

}  // namespace

JobsMenuSaveListControl* ListWindow::create(int id) {
    createListControl(id);
    createScrollBar();
    return list_;
}

JobsMenuSaveListControl* ListWindow::createListControl(int id) {
    if (owner_ == nullptr) return list_;
    // The control is set up once; a later call returns the existing list and ignores the new id.
    if (list_ == nullptr) {
        list_ = new JobsMenuSaveListControl();
        list_->Create(kSlots);
        list_->id = id;
        list_->tapMode = kTapSelectThenConfirm;
        list_->rowCount = kSlots;
        list_->columnCount = 1;
        list_->position = kListPlace;
        list_->size = kListSize;
        list_->cellSize = kEntrySize;
        list_->itemTextOffset = kEntryTextOffset;
        list_->itemTextAnchor = kEntryTextAnchor;
        list_->frameType = JobsMenuListControl::kFrameDecorated;
        list_->isEnable = true;
        list_->fontSize = kFontSize;
        owner_->AddItem(list_);
    }
    return list_;
}

void ListWindow::createScrollBar() {
    // The bar is measured from the list, so the list must exist first; a bar already made is kept.
    if (owner_ == nullptr || list_ == nullptr || scrollBar_ != nullptr) return;
    const int entryHeight = static_cast<int>(list_->cellSize.y);
    // The view is rounded down to whole entries: 262 / 87 gives 3, and 3 * 87 = 261. An entry
    // height of 0 gives a view of 0 instead of a division by zero.
    const int view = entryHeight > 0 ? static_cast<int>(list_->size.y) / entryHeight * entryHeight : 0;
    // The scroll limit counts downwards from zero, so it is negated: a y of -1044 gives 261 + 1044
    // = 1305, the height of fifteen entries of 87.
    const int range = -static_cast<int>(list_->CalcScrollMax().y);
    scrollBar_ = new JobsMenuScrollBar(list_, view + range, view, kBarX, kBarY, kBarWidth, kBarHeight);
    owner_->AddItem(scrollBar_);
    scrollBar_->Update();
}

void ListWindow::setFirstSelect(int slot) {
    if (list_ == nullptr) return;
    list_->SetFirstSelectID(slot);
    if (scrollBar_ != nullptr) scrollBar_->Update();
}

void ListWindow::release() {
    if (owner_ != nullptr) {
        // The bar was built with a pointer to the list, so it is removed before the list.
        owner_->RemoveItem(scrollBar_);
        owner_->RemoveItem(list_);
    }
    scrollBar_ = nullptr;
    list_ = nullptr;
}

}  // namespace menu::parts::save
