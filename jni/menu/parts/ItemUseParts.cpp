// The item window of the item-use screen, and the four-member target list that items and spells share.

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/ItemParts.h"
#include "menu/parts/PlayerImage.h"
#include "menu/parts/PlayerStatusText.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/JobsMenuButton.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu::parts::itemuse {

namespace {

// Shows the item being used and offers the party members, singly or all together, as targets.
// Frame and list are controls added to the owner widget, while texts and figures are placed over
// them at fixed coordinates, so the row constants and the cell size must agree. create sets up the
// list and loads the figures; setTargetAll then switches between the list's cursor and a blinking
// bar on each occupied row, which drawFront paints. Member values are read anew at each draw.
constexpr int kFrameX = 0, kFrameY = 32, kFrameW = 640, kFrameH = 60;
constexpr int kNoIcon = -1;  // the frame's value is its icon
constexpr int kTextSize = 12;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr int kRight = static_cast<int>(Anchor::Right) | static_cast<int>(Anchor::Top);

constexpr fVector2 kListPlace{152, 90};
constexpr fVector2 kListSize{490, 246};
constexpr fVector2 kCellSize{490, 61};
constexpr float kImageX = 216.0f, kImageY = 122.0f, kRowStep = 61.0f;
constexpr int kRowTop = 104;
constexpr int kNameX = 275, kLevelX = 319;
constexpr int kHpLabelX = 375, kValueX = 443, kMaxX = 503, kConditionX = 507;
constexpr uint32_t kCursorColor = 0xFFFFFF80;  // white at alpha 128
constexpr int kBlinkPeriod = 3;
// The figures' texture slots: their own, after the four the party buttons and headers use.
constexpr int kFigureTextureSlot = kMemberFigureTextureSlot + kPartySize;

// The frame button both information windows stand on: drawn, never updated or hit by the widget.
JobsMenuButton* MakeFrame(MenuWidget* owner, int id) {
    if (owner == nullptr) return nullptr;
    auto* frame =
        new JobsMenuButton(JobsMenuButton::kTypeFrame, id, kNoIcon, nullptr, kFrameX, kFrameY, kFrameW, kFrameH);
    frame->isTouchable = false;
    frame->isPadEnable = false;
    owner->AddItem(frame);
    return frame;
}

}  // namespace

InformationWindow::InformationWindow(MenuWidget* owner) : MenuPartsBase(owner) {
    size_ = {static_cast<float>(kFrameW), static_cast<float>(kFrameH)};
    position_ = {static_cast<float>(kFrameX), static_cast<float>(kFrameY)};
}

void InformationWindow::create(int id) {
    // A second call keeps the existing frame and its id; without an owner frame_ stays null and
    // only the text is drawn.
    if (frame_ == nullptr) frame_ = MakeFrame(owner_, id);
}

void InformationWindow::release() {
    if (owner_ != nullptr && frame_ != nullptr) owner_->RemoveItem(frame_);
    frame_ = nullptr;
}

void InformationWindow::drawFront(QelGraphics3D* g) {
    GameClass& game = Game();
    const ITEM_DATA* record = game.GetItemData(itemID_);
    // An id without a record draws nothing, while a held count of 0 is still shown.
    if (g == nullptr || record == nullptr) return;
    g->SetFontSize(static_cast<float>(kTextSize));
    game.SetColor(static_cast<int>(kWhite));
    const int icon = game.GetItemIconIndex(*record);
    if (icon >= 0) game.DrawIcon(g, icon, 145.0f, 38.0f, kAnchorLeftTop, 0, 255, kWhiteTint);
    game.DrawString(g, record->name, 163, 40, kAnchorLeftTop);
    game.DrawString(g, record->description, 145, 56, kAnchorLeftTop);
    game.DrawString(g, game._sprintf("%d", ItemManager::getItemNum(itemID_)), 391, 40, kRight);
}

JobsMenuListControl* PlayerInformationWindow::create(int listID) {
    if (owner_ == nullptr) return list_;
    size_ = kListSize;
    position_ = kListPlace;
    if (list_ == nullptr) list_ = new JobsMenuListControl;
    // An existing list is set up again rather than replaced. This also turns the cursor back on,
    // so setTargetAll has to be called after create, not before.
    list_->Initialize();
    list_->Create(kRows);
    list_->id = listID;
    list_->tapMode = kTapSelectThenConfirm;
    list_->rowCount = kRows;
    list_->columnCount = 1;
    list_->position = kListPlace;
    list_->size = kListSize;
    list_->cellSize = kCellSize;
    list_->frameType = JobsMenuListControl::kFrameNoBackground;
    list_->isArrowShow = false;  // all four rows show
    list_->isTouchable = true;
    list_->isCursorEnable = true;
    for (int row = 0; row < kRows; ++row) list_->items[row].isEnable = true;
    if (!owner_->items.Contains(list_)) owner_->AddItem(list_);
    createPlayerImage();
    return list_;
}

void PlayerInformationWindow::createPlayerImage() {
    for (int k = 0; k < kRows; ++k) {
        // Dropped before the status check, so a place that has become empty keeps no old figure.
        dropSubPart(images_[k]);
        MEMBER_STATUS member;
        if (getStatus(member, k, kRunningGame) == 0) continue;
        PlayerImage* image = makeSubPart(images_[k], kPartsPlayerImage);
        if (image == nullptr) continue;
        const FigureState state = figureStateOf(k, kRunningGame);
        // Each place loads into its own texture slot, so one member's figure does not replace
        // another's.
        image->load(k, k + kFigureTextureSlot, state.dead, state.alive, true);
        image->setAnimation(state.animation);
        // The figures stand at y 122, 183, 244 and 305, one cell height apart.
        image->setPosition(kImageX, kImageY + kRowStep * static_cast<float>(k));
    }
}

void PlayerInformationWindow::setTargetAll(bool all) {
    targetAll_ = all;
    // The blink counts logic updates from here, so that drawing twice does not change it.
    blinkCounter_ = list_ != nullptr ? list_->tickCopy : 0;
    if (list_ != nullptr) list_->isCursorEnable = !all;
}

void PlayerInformationWindow::release() {
    for (PlayerImage*& image : images_) dropSubPart(image);
    if (owner_ != nullptr && list_ != nullptr) owner_->RemoveItem(list_);
    list_ = nullptr;
}

void PlayerInformationWindow::drawFront(QelGraphics3D* g) {
    if (g == nullptr) return;
    GameClass& game = Game();
    // Ticks since setTargetAll rather than the raw tick, so the blink starts with the bars lit.
    const int blink = list_ != nullptr ? list_->tickCopy - blinkCounter_ : 0;
    g->SetFontSize(static_cast<float>(kTextSize));
    for (int k = 0; k < kRows; ++k) {
        MEMBER_STATUS member;
        // An empty place is skipped without closing the gap, so row k stays aligned with list
        // entry k.
        if (getStatus(member, k, kRunningGame) == 0) continue;
        // The 61 is the same step as kRowStep and the cell height; changing one alone moves texts,
        // figures and cells apart.
        const int y = kRowTop + 61 * k;
        game.SetColor(static_cast<int>(kWhite));
        game.DrawString(g, game.GetMemberName(member), kNameX, y - 3, kAnchorLeftTop);
        game.DrawString(g, game.GetSystemMessage(kLevelLabel), kNameX, y + 27, kAnchorLeftTop);
        // level counts from zero, so a stored 0 is shown as 1.
        game.DrawString(g, game._sprintf("%d", member.level + 1), kLevelX, y + 27, kRight);
        game.DrawString(g, game.GetSystemMessage(kHpLabel), kHpLabelX, y + 13, kAnchorLeftTop);
        const uint32_t hpColor = hitPointColor(member);
        // When hitPointColor answers opaque red, the number is drawn as 0 whatever hp holds, so
        // colour and number agree; with another colour hp itself is shown.
        const bool zeroed = hpColor == 0xFF0000FF;
        game.SetColor(static_cast<int>(hpColor));
        // The value ends at x 443 and the separator begins there, so they meet whatever the number
        // of digits.
        game.DrawString(g, zeroed ? "0" : game._sprintf("%d", member.hp), kValueX, y + 13, kRight);
        game.SetColor(static_cast<int>(kWhite));
        game.DrawString(g, game.GetSystemMessage(kSeparator), kValueX, y + 13, kAnchorLeftTop);
        game.DrawString(g, game._sprintf("%d", member.Total(MemberTotal::MaxHp)), kMaxX, y + 13, kRight);
        game.DrawString(g, game.GetSystemMessage(kMpLabel), kHpLabelX, y + 27, kAnchorLeftTop);
        game.DrawString(g, game._sprintf("%d", member.mp), kValueX, y + 27, kRight);
        game.DrawString(g, game.GetSystemMessage(kSeparator), kValueX, y + 27, kAnchorLeftTop);
        game.DrawString(g, game._sprintf("%d", member.Total(MemberTotal::MaxMp)), kMaxX, y + 27, kRight);
        drawConditionIcon(g, &member, kConditionX, y - 3);
        // Lit on one tick in three: with blinkCounter_ at 10, on ticks 10, 13 and 16. Taking 14
        // off y gives the top of the cell, for row 2 104 + 122 - 14 = 212, the same as 90 + 2 *
        // 61.
        if (targetAll_ && blink % kBlinkPeriod == 0) {
            g->materialColor = kCursorColor;
            g->FillRect(static_cast<int>(kListPlace.x), y - 14, static_cast<int>(kCellSize.x),
                        static_cast<int>(kCellSize.y));
        }
    }
}

}  // namespace menu::parts::itemuse
