/*
 * Builds a scrolling list and its bar inside the owner widget and keeps the list in step with the
 * part's size, place and visibility. The entry size and text offset are only stored by their
 * setters and reach the list when it is created. The list has to exist before the bar, which takes
 * its scroll range from it and its own geometry from the part. After release both pointers are
 * null, and a new create starts over.
 */
#include "menu/parts/ListWindow.h"

#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetMath.h"

namespace menu::parts {

namespace {

constexpr int kEntryTextAnchor = 0x11;  // left, centred vertically
// The bar stands inside the list's right edge.
constexpr float kBarInset = 36.0f, kBarTop = 4.0f, kBarWidth = 32.0f, kBarShorter = 8.0f;

// The whole entries that fit the list's height, in content units.
int VisibleHeight(const JobsMenuListControl& list) {
    const float entry = list.cellSize.y;
    // Written as a negated test so that NaN is turned away along with zero and negative heights
    // before the division.
    if (!(entry > 0.0f)) return 0;
    // A list 175 high with entries of 44 holds 3 whole ones, so the result is 132.
    return TruncToInt(TruncToFloat(list.size.y / entry) * entry);
}

}  // namespace

void ListWindow::setItemSize(float w, float h) {
    itemSize_ = {w, h};
}

void ListWindow::setItemSize(const fVector2& size) {
    itemSize_ = size;
}

void ListWindow::setItemPosition(float x, float y) {
    itemPosition_ = {x, y};
}

void ListWindow::setItemPosition(const fVector2& position) {
    itemPosition_ = position;
}

void ListWindow::create(int id, int rows, int columns, int style) {
    createWindow(id, rows, columns, style);
    createScrollBar();
}

void ListWindow::createWindow(int id, int rows, int columns, int style) {
    if (owner_ == nullptr) return;
    if (list_ == nullptr) list_ = new JobsMenuListControl;
    list_->Initialize();
    // One entry for each cell of the grid, so 4 rows of 3 columns make 12.
    list_->Create(rows * columns);
    list_->id = id;
    list_->tapMode = kTapSelectThenConfirm;
    list_->rowCount = rows;
    list_->columnCount = columns;
    list_->position = position_;
    list_->size = size_;
    list_->cellSize = itemSize_;
    list_->itemTextOffset = itemPosition_;
    list_->itemTextAnchor = kEntryTextAnchor;
    list_->frameType = style;
    // An item added twice would be deleted twice.
    if (!owner_->items.Contains(list_)) owner_->AddItem(list_);
}

void ListWindow::createScrollBar() {
    if (owner_ == nullptr || list_ == nullptr) return;
    // An existing bar is kept, with the range and geometry it was built with.
    if (scrollBar_ == nullptr) {
        const int view = VisibleHeight(*list_);
        const int content = view - TruncToInt(list_->CalcScrollMax().y);
        // With the part at x 0 and 640 wide, the bar starts at 604 and ends at 636. The top offset
        // of 4 and the height reduced by 8 leave 4 free at both ends too.
        scrollBar_ = new JobsMenuScrollBar(list_, content, view, TruncToInt(position_.x + size_.x - kBarInset),
                                           TruncToInt(position_.y + kBarTop), TruncToInt(kBarWidth),
                                           TruncToInt(size_.y - kBarShorter));
    }
    if (!owner_->items.Contains(scrollBar_)) owner_->AddItem(scrollBar_);
    scrollBar_->Update();
}

void ListWindow::setFontSize(int size) {
    if (list_ != nullptr) list_->fontSize = size;
}

void ListWindow::setFirstSelect(int index) {
    if (list_ == nullptr) return;
    list_->SetFirstSelectID(index);
    // The selection may have scrolled the list, so the bar is updated after it.
    if (scrollBar_ != nullptr) scrollBar_->Update();
}

// The bar goes first: it follows the list.
void ListWindow::release() {
    if (owner_ != nullptr) {
        if (scrollBar_ != nullptr) owner_->RemoveItem(scrollBar_);
        if (list_ != nullptr) owner_->RemoveItem(list_);
    }
    scrollBar_ = nullptr;
    list_ = nullptr;
}

void ListWindow::setSize(float w, float h) {
    // Goes through the vector overload, so the list is updated in one place.
    setSize(fVector2{w, h});
}

void ListWindow::setSize(const fVector2& size) {
    MenuPartsBase::setSize(size);
    // Before create there is no list; the base keeps the size and createWindow hands it over
    // later.
    if (list_ != nullptr) list_->size = size;
}

void ListWindow::setPosition(float x, float y) {
    setPosition(fVector2{x, y});
}

void ListWindow::setPosition(const fVector2& position) {
    MenuPartsBase::setPosition(position);
    // As with the size, a place set before create reaches the list in createWindow.
    if (list_ != nullptr) list_->position = position;
}

void ListWindow::setShow(bool show) {
    MenuPartsBase::setShow(show);
    if (list_ != nullptr) list_->isVisible = show;
    if (scrollBar_ != nullptr) scrollBar_->isVisible = show;
}

}  // namespace menu::parts
