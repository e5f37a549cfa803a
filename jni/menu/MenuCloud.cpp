// The cloud information screen: its own picture and texts, then on to the title, the main menu or the field.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuMain.h"
#include "menu/MenuSaveLoad.h"
#include "menu/MenuSystem.h"
#include "menu/parts/Button.h"
#include "menu/parts/TitleName.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/HostBridge.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

constexpr const char* kPicture = "UI_cloudinfo.png";
constexpr fVector2 kOkPlace{488, 344};
constexpr fVector2 kOkSize{150, 40};
constexpr int kButtonTextSize = 12;
constexpr int kTextSize = 14;
constexpr int kDefaultTextSize = 16;
constexpr int kTextAnchor = 9;
constexpr int kTextWidth = 640;
// Both colours read as red, green, blue and alpha bytes, and both end in full alpha FF. The red
// value is too large for a positive int, hence the cast.
constexpr int kRed = static_cast<int>(0xFF0000FFu);
constexpr int kTeal = 0x008080FF;

struct CloudLine {
    int message;
    int y;
    int color;
};
constexpr int kTextX = 8;

}  // namespace

void MenuCloud::doInitialize() {
    GameClass& game = Game();
    game.ReserveSoft(0, 1);
    createTitleLong(title_, kMessageTitle);
    if (makePart(okButton_, kPartsButton) != nullptr) {
        okButton_->create(kOkButtonID, JobsMenuButton::kTypeButton, 0);
        okButton_->setSize(kOkSize);
        okButton_->setPosition(kOkPlace);
        okButton_->setMessage(kMessageOk);
        okButton_->setFontSize(kButtonTextSize);
    }
    // The picture takes a texture slot that this screen fills itself; doTerminate frees it again.
    game.palette.ReadResourceImageForPNG(kPicture, kPictureTextureSlot);
    if (widget_ == nullptr) return;
    PADMENU grid{};
    grid.cols = 1;
    grid.rows = 1;
    grid.cells[0] = {kOkButtonID, kCellHand};
    // The grid's single cell is also its cancel target, so confirming and cancelling on the pad
    // both give the OK button's id.
    grid.cancelId = kOkButtonID;
    widget_->SetPadMenu(0, &grid, kOkButtonID);
}

void MenuCloud::doTerminate() {
    Game().palette.DisposeImage(kPictureTextureSlot);
    dropPart(okButton_);
    dropPart(title_);
}

// Replaces the menu wallpaper of MenuBase with the screen's own picture.
void MenuCloud::drawBG(QelGraphics3D* /*g*/) {
    Game().DrawImage(GetTexture(kPictureTextureSlot), 0, 0);
}

void MenuCloud::onDraw(QelGraphics3D* g) {
    if (g == nullptr) return;
    GameClass& game = Game();
    // Built at each draw because the second line depends on the device: Android TV gets its own
    // how-to message.
    const CloudLine lines[] = {
        {kMessageWarning, 32, kRed},  {IsDeviceAndroidTV() ? kMessageHowToTV : kMessageHowTo, 68, kTeal},
        {kMessageDetail, 132, kTeal}, {kMessageRestore, 232, kTeal},
        {kMessageCaution, 278, kRed},
    };
    g->SetFontSize(static_cast<float>(kTextSize));
    for (const CloudLine& line : lines) {
        game.SetColor(g, line.color);
        game.DrawStringMultiLine(g, game.GetSystemMessage(line.message), kTextX, line.y, kTextAnchor, kTextWidth);
    }
    g->SetFontSize(static_cast<float>(kDefaultTextSize));
}

void MenuCloud::onExecute() {
    // Once this state is set, the dialog steps no longer run, and each further update goes to
    // stateSuspend.
    if (state_ == kStateToTitle) {
        stateSuspend();
        return;
    }
    dialogControl();
}

// The first update only moves on to waiting, so a tap in it does not count. A later tap on OK is
// carried out one update after it is seen.
void MenuCloud::dialogControl() {
    switch (dialogState_) {
        case kDialogStart: dialogState_ = kDialogWaitOk; break;
        case kDialogWaitOk:
            if (tappedID() == kOkButtonID) dialogState_ = kDialogLeave;
            break;
        case kDialogLeave:
            // After a quick save the game goes to the title; after a save, as the save screen leaves.
            if (Game().state.quickSaveMark != 0) {
                state_ = kStateToTitle;
            } else {
                // dialogState_ stays at kDialogLeave, so this is called again on each update for
                // as long as the screen remains.
                leaveSaveScreen();
            }
            break;
    }
}

// The quick-save way out; it starts one update after dialogControl has chosen it.
void MenuCloud::stateSuspend() {
    leaveToTitleAfterQuickSave();
}

}  // namespace menu
