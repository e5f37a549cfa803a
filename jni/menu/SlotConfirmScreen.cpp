// The layout and messages that the save, load and delete confirmations share.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSaveLoad.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/DialogWindow.h"
#include "menu/parts/MainSelect.h"
#include "menu/parts/PlayerStatusList.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

constexpr fVector2 kAnswerSize{150, 36};
// The rows start 50 apart and each button is 36 high, so a gap of 14 stays between Yes and No. A
// taller kAnswerSize must stay under 50 or the two overlap.
constexpr fVector2 kYesPlace{430, 150};
constexpr fVector2 kNoPlace{430, 200};
constexpr int kTextSize = 12;
constexpr int kDefaultTextSize = 16;
constexpr int kQuestionX = 506, kQuestionY = 60, kQuestionAnchor = 18;
constexpr int kBackKey = static_cast<int>(Key::Back);
// 0xFFFFFFFF does not fit a signed int, so the cast keeps the bit pattern and the value becomes
// -1.
constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);
// The cleared-game mark: the clock icon animation in the upper right.
constexpr int kClearedMarkAnimation = 8;
constexpr float kClearedMarkX = 620, kClearedMarkY = 20;
constexpr int kClearedMarkFlags = 9;
constexpr int kOpaque = 255;

parts::PlayerStatusListCreateParam PartyOf(int slot) {
    return {kSlotPlayerListID,
            {kSlotFirstFrameID, kSlotFirstFrameID + 1, kSlotFirstFrameID + 2, kSlotFirstFrameID + 3},
            slot};
}

}  // namespace

// Each part is set up only if makePart returns one, so a part that fails leaves the others
// working. The question, its width and the clock flag are only stored here; onDraw reads them on
// each call.
void SlotConfirmScreen::createLayout(int shownSlot, int question, int questionWidth, bool clock) {
    shownSlot_ = shownSlot;
    question_ = question;
    questionWidth_ = questionWidth;
    clock_ = clock;
    if (makePart(playerList_, kPartsPlayerStatusList) != nullptr) playerList_->create(PartyOf(shownSlot));
    if (makePart(option_, kPartsMainOptionWindow) != nullptr) {
        option_->create(kSlotOptionWindowID);
        option_->useSaveInfo(shownSlot);
    }
    const auto answer = [this](parts::Button*& button, int id, const fVector2& place, int message) {
        if (makePart(button, kPartsButton) == nullptr) return;
        button->create(id, JobsMenuButton::kTypeButton, 0);
        button->setSize(kAnswerSize);
        button->setPosition(place);
        button->setMessage(message);
        button->setFontSize(kTextSize);
    };
    answer(yesButton_, kYesButtonID, kYesPlace, kMessageYes);
    answer(noButton_, kNoButtonID, kNoPlace, kMessageNo);
    if (widget_ == nullptr) return;
    // One column of two rows puts Yes above No, matching their places on screen. The cancel ID is
    // No, the same answer readAnswer gives for the Back key.
    PADMENU grid{};
    grid.wrap = 1;
    grid.cols = 1;
    grid.rows = 2;
    grid.cells[0] = {kYesButtonID, kCellHand | kCellHoldHighlight | kCellSound};
    grid.cells[1] = {kNoButtonID, kCellHand | kCellHoldHighlight | kCellSound};
    grid.cancelId = kNoButtonID;
    widget_->SetPadMenu(0, &grid, kNoButtonID);
}

// Parts go in the reverse of the order createLayout made them, with the message dialog, which
// showMessage adds later, first.
void SlotConfirmScreen::releaseLayout() {
    dropPart(dialog_);
    dropPart(noButton_);
    dropPart(yesButton_);
    dropPart(option_);
    dropPart(playerList_);
}

// The player list cannot be created twice, so it is made anew.
void SlotConfirmScreen::showSlot(int slot) {
    // onDraw picks the cleared mark from this field, so it must change together with the list and
    // the option window.
    shownSlot_ = slot;
    dropPart(playerList_);
    if (makePart(playerList_, kPartsPlayerStatusList) != nullptr) playerList_->create(PartyOf(slot));
    if (option_ != nullptr) option_->useSaveInfo(slot);
}

void SlotConfirmScreen::showMessage(int message) {
    if (makePart(dialog_, kPartsDialogWindow) != nullptr) dialog_->create(message, parts::DialogWindow::kMessage, 0);
}

// False means a message is still waiting for its answer. With no dialog the result is true at
// once, so a caller can poll this without knowing whether a message was shown.
bool SlotConfirmScreen::closeMessageWhenAnswered() {
    if (dialog_ != nullptr && !parts::DialogWindow::answered()) return false;
    dropPart(dialog_);
    return true;
}

// Returns the Yes ID, the No ID, or -1 while there is no answer. A tap on either button wins over
// Back, and only the Back path reserves the cursor sound here.
int SlotConfirmScreen::readAnswer(bool whileHeld) {
    const int id = tappedID();
    if (id == kYesButtonID || id == kNoButtonID) return id;
    GameClass& game = Game();
    const bool back = whileHeld ? game.KeyState(kBackKey) : game.KeyTrigger(kBackKey);
    if (!back) return -1;
    game.sound.ReserveSE(kSeCursor);
    return kNoButtonID;
}

void SlotConfirmScreen::onDraw(QelGraphics3D* g) {
    if (g == nullptr) return;
    GameClass& game = Game();
    game.SetColor(g, kWhite);
    g->SetFontSize(static_cast<float>(kTextSize));
    game.DrawStringMultiLine(g, game.GetSystemMessage(question_), kQuestionX, kQuestionY, kQuestionAnchor,
                             questionWidth_);
    // The size goes back to 16 before the early returns below, so later drawing does not inherit
    // the question's 12.
    g->SetFontSize(static_cast<float>(kDefaultTextSize));
    // Every slot that holds a cleared game shows the mark, slot 0 as well as the others.
    if (!clock_ || shownSlot_ < 0 || shownSlot_ >= kSlotTableSize) return;
    const SAVE_SLOT_INFO& entry = game.slotTable.slots[shownSlot_];
    // Only the GameCleared bit is tested, so other flags in the word do not matter.
    if ((entry.fieldFlagWord & static_cast<int>(FieldFlagWord::GameCleared)) == 0) return;
    game.DrawClockIconAnime(g, kClearedMarkAnimation, 0, kClearedMarkX, kClearedMarkY, -1, kClearedMarkFlags, 0,
                            kOpaque, kWhiteTint);
}

}  // namespace menu
