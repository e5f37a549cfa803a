// The name entry: the host's text editor names the party member that the field's script chose.

#include "menu/MenuNameEntry.h"

#include <cstring>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/EntryWindow.h"
#include "menu/parts/PlayerImage.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TextInput.h"
#include "qelFramework/input/TouchPanel.h"
#include "qelFramework/text/Utf8.h"
#include "ui/FocusRing.h"
#include "ui/MenuWidget.h"

namespace menu {

// Edits a party member's name through a text input that exists only while the editor is open.
// name_ is the working copy: it starts as the default name, takes the editor's text when input
// ends, and reaches the member only in setMessage, called from doTerminate. While g_textInput is
// set, updateTextInput claims the whole update and the buttons are not looked at. The pointer is
// global and so can outlast a screen object, which is why doInitialize releases it first.
QelTextInputControl* g_textInput = nullptr;

namespace {

constexpr fVector2 kFieldPlace{416, 46};
constexpr fVector2 kFieldSize{192, 40};
constexpr fVector2 kFigurePlace{400, 64};
constexpr fVector2 kDefaultPlace{16, 96};
constexpr fVector2 kOkPlace{320, 160};
constexpr fVector2 kButtonSize{300, 40};
constexpr int kButtonFontSize = 12;
constexpr int kHeadingX = 320, kHeadingY = 4;
constexpr int kHeadingAnchor = static_cast<int>(Anchor::HCenter) | static_cast<int>(Anchor::Top);  // 10
constexpr int kNameX = 448, kNameY = 56;
constexpr int kFontSize = 12;
constexpr int kDefaultFontSize = 16;
constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);
constexpr int kCellFlags = kCellSound | kCellHoldHighlight | kCellHand;  // 0x901

// Both ends count: a length of 1 and one of exactly kMaxNameLength pass, an empty name does not.
bool IsValidName(const char* name) {
    const int length = Length_MLS(name);
    return length >= 1 && length <= MenuNameEntry::kMaxNameLength;
}

}  // namespace

void MenuNameEntry::doInitialize() {
    GameClass& game = Game();
    // An input left from before a quit of the host belongs to no screen any more.
    releaseTextField();
    game.ReserveSoft(0, 1);
    if (makePart(entryWindow_, kPartsEntryWindow) != nullptr) entryWindow_->create(kEntryWindowID);
    if (makePart(defaultButton_, kPartsButton) != nullptr) {
        defaultButton_->create(kDefaultButtonID, JobsMenuButton::kTypeButton, 0);
        defaultButton_->setSize(kButtonSize);
        defaultButton_->setPosition(kDefaultPlace);
        defaultButton_->setMessage(kMessageDefault);
        defaultButton_->setFontSize(kButtonFontSize);
    }
    const int member = MenuSystem::instance_.nameEntryMember_;
    if (makePart(image_, kPartsPlayerImage) != nullptr) {
        image_->setPosition(kFigurePlace);
        // The texture slot is offset by the member's number, so different members use different
        // slots.
        image_->loadMemberImage(member, member + kMemberFigureTextureSlot, true, true, true);
        image_->setAnimation(kFigureAnimation);
    }
    if (makePart(okButton_, kPartsButton) != nullptr) {
        okButton_->create(kOkButtonID, JobsMenuButton::kTypeButton, 0);
        okButton_->setSize(kButtonSize);
        okButton_->setPosition(kOkPlace);
        okButton_->setMessage(kMessageOk);
        okButton_->setFontSize(kButtonFontSize);
    }
    if (makePart(fieldButton_, kPartsButton) != nullptr) {
        fieldButton_->create(kTextFieldID, JobsMenuButton::kTypeButton, 0);
        fieldButton_->setSize(kFieldSize);
        fieldButton_->setPosition(kFieldPlace);
        fieldButton_->setFontSize(kButtonFontSize);
    }
    // The screen opens with the default name and not the member's current one, so OK without any
    // editing stores the default.
    util::copyText(name_, kNameSize, MenuSystem::getDefaultCharaName());
    if (widget_ != nullptr) {
        PADMENU grid{};
        grid.wrap = 1;
        grid.cols = 1;
        grid.rows = 3;
        // One column of three rows, in the order of the cells: field, default button, OK button.
        grid.cells[0] = {kTextFieldID, kCellFlags};
        grid.cells[1] = {kDefaultButtonID, kCellFlags};
        grid.cells[2] = {kOkButtonID, kCellFlags};
        // No button of this screen has the ID -1, so cancel is not tied to any of them; OK is the
        // button here that asks to close.
        grid.cancelId = -1;
        widget_->SetPadMenu(0, &grid, kOkButtonID);
    }
    FocusRingClear(game);
}

void MenuNameEntry::doTerminate() {
    // The name is stored on every way out, not just after OK. Text still in an open editor is not
    // included, because releaseTextField copies nothing back.
    setMessage();
    Game().sound.ReserveSE(kSeDone);
    releaseTextField();
    dropPart(fieldButton_);
    dropPart(okButton_);
    dropPart(image_);
    dropPart(defaultButton_);
    dropPart(entryWindow_);
}

void MenuNameEntry::onDraw(QelGraphics3D* g) {
    GameClass& game = Game();
    game.SetColor(kWhite);
    game.DrawString(g, game.GetSystemMessage(kMessageHeading), kHeadingX, kHeadingY, kHeadingAnchor);
    if (g != nullptr) g->SetFontSize(kFontSize);
    game.DrawString(g, name_, kNameX, kNameY, kAnchorLeftTop);
    // The smaller size is meant for the name alone; putting the size back keeps it from affecting
    // whatever is drawn next.
    if (g != nullptr) g->SetFontSize(kDefaultFontSize);
}

void MenuNameEntry::onExecute() {
    // This is also true on the update in which the input ends, so a touch in that same update
    // cannot press a button or open the editor again.
    if (updateTextInput()) return;
    switch (tappedID()) {
        case kOkButtonID: EndInput(); return;
        case kDefaultButtonID: setDefault(); return;
        case kEntryWindowID:
        case kTextFieldID: touch(); return;
        default: break;
    }
    // A tap anywhere else opens the editor too.
    const QelTouchPanel* panel = GetTouchInfo();
    if (panel != nullptr && panel->release[0]) touch();
}

bool MenuNameEntry::updateTextInput() {
    if (g_textInput == nullptr) return false;
    g_textInput->Update();
    if (!g_textInput->IsEndInput()) return true;
    const char* text = g_textInput->GetText();
    // A text the editor let grow past the limit is dropped; the name stays as it was.
    if (text != nullptr && Length_MLS(text) <= kMaxNameLength) util::copyText(name_, kNameSize, text);
    // The text has to be copied before this, as the input that supplied it is deleted here.
    releaseTextField();
    return true;
}

void MenuNameEntry::touch() {
    // An earlier input is ended and deleted first; overwriting the pointer would leak it.
    releaseTextField();
    g_textInput = new QelTextInputControl;
    g_textInput->Initialize();
    // The editor starts from the working copy, so reopening it continues with the last accepted
    // text.
    g_textInput->StartInput(name_, kMaxNameLength);
}

bool MenuNameEntry::checkMessage() const {
    return IsValidName(name_);
}

void MenuNameEntry::EndInput() {
    if (checkMessage()) {
        // Nothing is stored yet: the request leads to the screen's end, where setMessage writes
        // the name.
        MenuSystem::requestClose();
    } else {
        Game().sound.ReserveSE(kSeRefuse);
    }
}

void MenuNameEntry::setDefault() {
    util::copyText(name_, kNameSize, MenuSystem::getDefaultCharaName());
}

void MenuNameEntry::setMessage() {
    // A negative number means no member to name. An invalid name also ends here, and the member
    // keeps the old one.
    if (MenuSystem::instance_.nameEntryMember_ < 0 || !checkMessage()) return;
    MEMBER_STATUS* member = Game().GetMember(MenuSystem::instance_.nameEntryMember_);
    if (member == nullptr) return;
    // Whole characters only (a mark never parted from its letter), and no more than a save keeps.
    int bytes = 0;
    // Counts the bytes of whole characters that fit. If 2 bytes are left and the next character
    // takes 3, it is left out entirely and the name ends before it. A size of 0 or less stops the
    // loop, which could not advance otherwise.
    for (int size = GetUTF8Size(name_); name_[bytes] != '\0' && size > 0; size = GetUTF8Size(name_ + bytes)) {
        if (bytes + size > kSavedNameBytes) break;
        bytes += size;
    }
    std::memcpy(member->name, name_, static_cast<size_t>(bytes));
    // bytes can equal kSavedNameBytes, so the member's name field needs one byte more than that
    // for the terminator.
    member->name[bytes] = '\0';
}

void MenuNameEntry::releaseTextField() {
    if (g_textInput == nullptr) return;
    g_textInput->EndInput();
    g_textInput->Finalize();
    delete g_textInput;
    // Clearing the pointer makes a second call return at once and tells updateTextInput that no
    // editor is open.
    g_textInput = nullptr;
}

}  // namespace menu
