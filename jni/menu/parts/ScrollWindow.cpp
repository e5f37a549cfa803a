/*
 * Shows lines of text in a scrolling window with a scroll bar inside its right edge. position_ and
 * size_ must be set before create, which reads both for its controls. create can be called again
 * to replace the text: it keeps the existing controls and adds each to the owner widget only if it
 * is not there yet.
 */
#include "menu/parts/ListWindow.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/JobsMenuScrollWindow.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetMath.h"

namespace menu::parts {

namespace {

constexpr int kTextAnchor = 0x9;  // left, top
constexpr int kTextSize = 12;
constexpr float kBarInset = 36.0f, kBarTop = 4.0f, kBarWidth = 32.0f, kBarShorter = 8.0f;

}  // namespace

void ScrollWindow::create(const char** lines, int count, const fVector2& textOffset) {
    if (owner_ == nullptr) return;
    if (window_ == nullptr) window_ = new JobsMenuScrollWindow;
    window_->position = position_;
    window_->size = size_;
    window_->setTextAnchor(kTextAnchor);
    window_->setTextOffset(textOffset);
    window_->setTextSize(kTextSize);
    // The lines go in before CalcScrollHeight is asked for the bar's range below.
    window_->SetLineMessage(lines, count);
    // An item added twice would be deleted twice.
    if (!owner_->items.Contains(window_)) owner_->AddItem(window_);
    if (scrollBar_ == nullptr) {
        // At x 100 and width 300 the bar starts at 364 and ends at 396, 4 short of the edge; being
        // 8 shorter than the window, it leaves 4 above and below.
        scrollBar_ = new JobsMenuScrollBar(
            window_, window_->CalcScrollHeight(), TruncToInt(size_.y), TruncToInt(position_.x + size_.x - kBarInset),
            TruncToInt(position_.y + kBarTop), TruncToInt(kBarWidth), TruncToInt(size_.y - kBarShorter));
    } else {
        scrollBar_->SetMaximum(window_->CalcScrollHeight(), TruncToInt(size_.y));
    }
    if (!owner_->items.Contains(scrollBar_)) owner_->AddItem(scrollBar_);
    scrollBar_->Update();
}

void ScrollWindow::release() {
    if (owner_ != nullptr) {
        if (scrollBar_ != nullptr) owner_->RemoveItem(scrollBar_);
        if (window_ != nullptr) owner_->RemoveItem(window_);
    }
    scrollBar_ = nullptr;
    window_ = nullptr;
}

}  // namespace menu::parts
