/*
 * Gives a menu screen its passive panels. Window wraps a JobsMenuButton that takes no touches and
 * lives in the owner widget's item list, while Fade fills its own rectangle with one colour. Size
 * and position are kept in the part as well as in the button, so they can be set before or after
 * create. The other Window setters act only on an existing button and must follow create.
 */
#include "menu/parts/Window.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/MenuWidget.h"

namespace menu::parts {

void Window::create(int id, JobsMenuButton::BUTTON_TYPE type, int priority) {
    if (owner_ == nullptr) return;
    // A second create keeps the first button with its type and id, and applies only the priority
    // and the settings below.
    if (window_ == nullptr) {
        window_ =
            new JobsMenuButton(type, id, -1, nullptr, static_cast<int>(position_.x), static_cast<int>(position_.y),
                               static_cast<int>(size_.x), static_cast<int>(size_.y));
    }
    window_->setPriority(priority);
    window_->tapSe = 0;
    window_->isTouchable = false;
    // An item added twice would be deleted twice.
    if (!owner_->items.Contains(window_)) owner_->AddItem(window_);
}

void Window::setMessage(const char* text) {
    if (window_ != nullptr) window_->SetText(text);
}

void Window::setMessageID(int messageID) {
    if (window_ != nullptr) window_->SetText(Game().GetSystemMessage(messageID));
}

void Window::setMessageSize(int size) {
    if (window_ != nullptr) window_->fontSize = size;
}

void Window::setMessageColor(int color) {
    if (window_ != nullptr) window_->setMessageColor(color);
}

void Window::setMessageType(JobsMenuButton::eMessageType type) {
    if (window_ != nullptr) window_->setMessageType(type);
}

void Window::setEnable(bool enable) {
    if (window_ != nullptr) window_->isEnable = enable;
}

void Window::release() {
    // The button is taken out of the owner first, then forgotten, so later setters do nothing and
    // a new create starts afresh.
    if (window_ != nullptr && owner_ != nullptr) owner_->RemoveItem(window_);
    window_ = nullptr;
}

void Window::setSize(float w, float h) {
    setSize(fVector2{w, h});
}

void Window::setSize(const fVector2& size) {
    // The base keeps the value even without a button, and create reads it from there.
    MenuPartsBase::setSize(size);
    // Both sizes change together, so the button's content area always matches its frame here.
    if (window_ != nullptr) window_->size = window_->contentSize = size;
}

void Window::setPosition(float x, float y) {
    setPosition(fVector2{x, y});
}

void Window::setPosition(const fVector2& position) {
    MenuPartsBase::setPosition(position);
    if (window_ != nullptr) window_->position = position;
}

void Fade::setColor(int color) {
    color_ = static_cast<uint32_t>(color);
}

void Fade::setColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    // Packs red into the highest byte and alpha into the lowest: 16, 32, 48, 255 gives 0x102030FF.
    // The casts come before the shifts because a red of 128 or more would not fit a signed int
    // after moving 24 bits.
    color_ = static_cast<uint32_t>(r) << 24 | static_cast<uint32_t>(g) << 16 | static_cast<uint32_t>(b) << 8 | a;
}

void Fade::drawFront(QelGraphics3D* g) {
    if (g == nullptr) return;
    // FillRect takes no colour argument, so the colour has to be set on the graphics object
    // beforehand.
    g->materialColor = color_;
    g->FillRect(static_cast<int>(position_.x), static_cast<int>(position_.y), static_cast<int>(size_.x),
                static_cast<int>(size_.y));
}

}  // namespace menu::parts
