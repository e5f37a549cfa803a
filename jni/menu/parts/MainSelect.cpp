/*
 * Builds the framed grid of ten command buttons and lets the screen change cursor, enabled state
 * and fade by button id. create must run first, because every other method works on the sub-parts
 * it stores. A slot that could not be made stays null and is skipped from then on.
 */
#include "menu/parts/MainSelect.h"

#include "menu/MenuSystem.h"
#include "menu/parts/Button.h"
#include "menu/parts/Window.h"

namespace menu::parts {

namespace {

// Window and grid share screen coordinates: the second column spans x 508 to 636, inside the
// window's right edge at 640. Moving kPlace alone would leave the buttons behind.
constexpr fVector2 kPlace{368, 0};
constexpr fVector2 kSize{272, 336};
// Two columns of five rows: command i at column i mod 2, row i / 2.
constexpr float kFirstX = 380.0f, kColumnStep = 128.0f, kFirstY = 8.0f, kRowStep = 52.0f;
constexpr float kCommandW = 128.0f, kCommandH = 48.0f;
constexpr int kCommandFontSize = 12;
constexpr int kEnabledColor = static_cast<int>(0xFFFFFFFFu);
constexpr int kDisabledColor = static_cast<int>(0x808080FFu);
constexpr unsigned char kFadeAlpha = 128;

}  // namespace

MainSelect::MainSelect(MenuWidget* owner) : MenuPartsBase(owner) {
    size_ = kSize;
    position_ = kPlace;
}

// A second call reuses the existing sub-parts and only sets them up again.
void MainSelect::create(int windowID, const int ids[kCommands]) {
    if (owner_ == nullptr) return;
    for (int i = 0; i < kCommands; ++i) ids_[i] = ids[i];
    if (makeSubPart(window_, kPartsWindow) != nullptr) {
        window_->setSize(size_);
        window_->setPosition(position_);
        window_->create(windowID, JobsMenuButton::kTypeFrame, 0);
    }
    for (int i = 0; i < kCommands; ++i) {
        Button* button = makeSubPart(buttons_[i], kPartsButton);
        if (button == nullptr) continue;
        button->create(ids_[i], JobsMenuButton::kTypeMainCommand, 0);
        button->setMessage(kFirstCommandMessage + i);
        button->setSize(kCommandW, kCommandH);
        button->setFontSize(kCommandFontSize);
        // Command 5 goes to column 1, row 2: x 380 + 128 = 508, y 8 + 104 = 112.
        button->setPosition(kFirstX + kColumnStep * static_cast<float>(i % 2),
                            kFirstY + kRowStep * static_cast<float>(i / 2));
    }
}

Button* MainSelect::findButton(int id) const {
    for (Button* button : buttons_) {
        if (button != nullptr && button->getID() == id) return button;
    }
    return nullptr;
}

void MainSelect::setShowCursor(int id, bool show) {
    if (Button* button = findButton(id)) button->setShowCursor(show);
}

void MainSelect::setEnable(int id, bool enable) {
    Button* button = findButton(id);
    if (button == nullptr) return;
    button->setEnable(enable);
    // The text colour is set along with the state, so both setEnable overloads must keep the pair
    // together.
    button->setFontColor(enable ? kEnabledColor : kDisabledColor);
}

void MainSelect::setShowCursor(bool show) {
    for (Button* button : buttons_) {
        if (button != nullptr) button->setShowCursor(show);
    }
}

void MainSelect::setEnable(bool enable) {
    for (Button* button : buttons_) {
        if (button == nullptr) continue;
        button->setEnable(enable);
        button->setFontColor(enable ? kEnabledColor : kDisabledColor);
    }
}

void MainSelect::showFade(bool on, const fVector2& extra) {
    if (!on) {
        dropSubPart(fade_);
        return;
    }
    if (makeSubPart(fade_, kPartsFade) == nullptr) return;
    // The extra size grows right and down only, since the top-left corner stays at position_.
    fade_->setSize(size_.x + extra.x, size_.y + extra.y);
    fade_->setPosition(position_);
    fade_->setColor(0, 0, 0, kFadeAlpha);
}

void MainSelect::release() {
    dropSubPart(fade_);
    // The loop variable is a reference so that the array slot itself is nulled.
    for (Button*& button : buttons_) dropSubPart(button);
    dropSubPart(window_);
}

}  // namespace menu::parts
