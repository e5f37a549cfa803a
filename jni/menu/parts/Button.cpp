/*
 * Wraps a single button item of the screen's widget and forwards each setting to it. create makes
 * the item and hands it to the widget, so it comes before the other calls: without an item the
 * setters have nothing to change, and a size or position given earlier is replaced by the
 * defaults. Size, position and visibility are written both to the part and to the item, which
 * keeps the two alike. After release the part has no item until create runs again.
 */
#include "menu/parts/Button.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuUtil.h"
#include "ui/MenuWidget.h"

namespace menu::parts {

namespace {

// Where a new button stands until its screen places it.
constexpr int kDefaultX = 6, kDefaultY = 344, kDefaultW = 150, kDefaultH = 40;
// The back button of every screen: an icon at the lower right.
constexpr float kBackX = 556.0f, kBackY = 344.0f, kBackW = 80.0f, kBackH = 40.0f;
constexpr int kBackIcon = 279;  // 280 while pressed

}  // namespace

void Button::create(int id, JobsMenuButton::BUTTON_TYPE type, int priority) {
    if (owner_ == nullptr) return;
    // The id and type are used only when the item is first made; a later create on the same part
    // keeps that item and updates its priority.
    if (button_ == nullptr) {
        button_ = new JobsMenuButton(type, id, -1, nullptr, kDefaultX, kDefaultY, kDefaultW, kDefaultH);
        // Copies the item's starting place and size back, so the part's own fields match it before
        // any setter is called.
        position_ = button_->position;
        size_ = button_->size;
    }
    button_->setPriority(priority);
    // The back id overrides whatever type was passed. Its place goes through this class's own
    // setters so that part and item both receive it; a screen that wants another place must set it
    // after create.
    if (id == kBackButtonId) {
        button_->buttonType = JobsMenuButton::kTypeIcon;
        button_->typeIconId = kBackIcon;
        button_->SetKeyCodeSoft2();
        setSize(kBackW, kBackH);
        setPosition(kBackX, kBackY);
    }
    // An item added twice would be deleted twice.
    if (!owner_->items.Contains(button_)) owner_->AddItem(button_);
}

int Button::getID() const {
    return button_ != nullptr ? button_->id : -1;
}

void Button::setMessage(int messageID) {
    if (button_ != nullptr) button_->SetText(Game().GetSystemMessage(messageID));
}

void Button::setMessage(const char* text) {
    if (button_ != nullptr) button_->SetText(text);
}

void Button::setFontColor(int color) {
    if (button_ != nullptr) button_->setMessageColor(color);
}

void Button::setFontSize(int size) {
    if (button_ != nullptr) button_->fontSize = size;
}

void Button::setShowCursor(bool show) {
    if (button_ != nullptr) button_->setEnableCursor(show);
}

void Button::setEnable(bool enable) {
    if (button_ != nullptr) button_->isEnable = enable;
}

void Button::enableCheck(bool toggles) {
    if (button_ != nullptr) button_->isToggleMode = toggles;
}

void Button::check(bool checked) {
    if (button_ != nullptr) button_->isToggled = checked;
}

void Button::setSE(int se) {
    if (button_ != nullptr) button_->tapSe = se;
}

void Button::setQuickTrigger(bool quick) {
    if (button_ != nullptr) button_->isQuickTrigger = quick;
}

// Only the widget's entry is removed here, with no delete, because the widget owns the item. The
// pointer is cleared so that later setters do not touch it.
void Button::release() {
    if (button_ != nullptr && owner_ != nullptr) owner_->RemoveItem(button_);
    button_ = nullptr;
}

void Button::setSize(float w, float h) {
    setSize(fVector2{w, h});
}

void Button::setSize(const fVector2& size) {
    MenuPartsBase::setSize(size);
    // The content size follows the item's size, so both have to be changed at once.
    if (button_ != nullptr) button_->size = button_->contentSize = size;
}

void Button::setPosition(float x, float y) {
    setPosition(fVector2{x, y});
}

void Button::setPosition(const fVector2& position) {
    MenuPartsBase::setPosition(position);
    if (button_ != nullptr) button_->position = position;
}

void Button::setShow(bool show) {
    MenuPartsBase::setShow(show);
    if (button_ != nullptr) button_->isVisible = show;
}

}  // namespace menu::parts
