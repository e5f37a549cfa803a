/*
 * Runs a header with a member's figure, status text and two arrows for changing the member. create
 * stores the member first, because loading the figure reads it, and then builds the parts; update
 * swaps in another member without rebuilding them. The figure is drawn in the back pass, while
 * drawBack reads the member's status afresh for the text. release drops the frame and the arrows
 * but leaves the figure to the destructor.
 */
#include "menu/parts/PlayerInformationWindow.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/PlayerImage.h"
#include "menu/parts/PlayerStatusText.h"
#include "menu/parts/Window.h"

namespace menu::parts {

namespace {

constexpr fVector2 kSize{668, 75};
constexpr fVector2 kPlace{-24, 32};
constexpr float kArrowSize = 64.0f, kArrowY = 5.0f, kRightArrowInset = 44.0f;

}  // namespace

PlayerInformationWindow::PlayerInformationWindow(MenuWidget* owner) : MenuPartsBase(owner) {
    size_ = kSize;
    position_ = kPlace;
    basePosition_ = kPlace;
}

// The figure goes with the header itself, not with its release.
PlayerInformationWindow::~PlayerInformationWindow() {
    dropSubPart(image_);
}

int PlayerInformationWindow::create(const PlayerInformationWindowCreateParam& param) {
    setup();
    // A header that already holds a member answers 0 and builds nothing; update is the way to
    // change the member.
    if (member_ >= 0) return 0;
    member_ = param.position;
    createWindow(param.windowID);
    createImage();
    createLCursor(param.leftID);
    createRCursor(param.rightID);
    // Needs both arrows to have been made, as it skips any that are missing.
    setShowCursor();
    return 1;
}

void PlayerInformationWindow::update(int position) {
    // A position out of range or empty keeps the present member and figure.
    if (position < 0 || position >= kPartySize || Game().GetPartyMemberData(position) == nullptr) return;
    member_ = position;
    // Frees the old figure but not its part, which loadImage fills again.
    if (image_ != nullptr) image_->release();
    loadImage();
}

void PlayerInformationWindow::setup() {}

void PlayerInformationWindow::createWindow(int windowID) {
    if (makeSubPart(frame_, kPartsWindow) == nullptr) return;
    frame_->setSize(size_);
    frame_->setPosition(position_);
    frame_->create(windowID, JobsMenuButton::kTypeFrame, 1);
    frame_->setEnable(false);
}

void PlayerInformationWindow::createImage() {
    if (makeSubPart(image_, kPartsPlayerImage) == nullptr) return;
    loadImage();
}

void PlayerInformationWindow::createLCursor(int id) {
    // An id of 0 or less asks for a header without this arrow.
    if (id <= 0 || makeSubPart(leftCursor_, kPartsButton) == nullptr) return;
    leftCursor_->create(id, JobsMenuButton::kTypeArrowLeft, 2);
    leftCursor_->setSize(kArrowSize, kArrowSize);
    leftCursor_->setPosition(position_.x, position_.y + kArrowY);
}

void PlayerInformationWindow::createRCursor(int id) {
    if (id <= 0 || makeSubPart(rightCursor_, kPartsButton) == nullptr) return;
    rightCursor_->create(id, JobsMenuButton::kTypeArrowRight, 2);
    rightCursor_->setSize(kArrowSize, kArrowSize);
    // With the default place and size the arrow starts at x -24 + 668 - 44 = 600 and y 37.
    rightCursor_->setPosition(position_.x + size_.x - kRightArrowInset, position_.y + kArrowY);
}

void PlayerInformationWindow::setShowCursor() {
    // With a single member there is nobody to change to, so the arrows are hidden but kept.
    const bool show = Game().GetMemberNum() > 1;
    if (leftCursor_ != nullptr) leftCursor_->setShow(show);
    if (rightCursor_ != nullptr) rightCursor_->setShow(show);
}

void PlayerInformationWindow::loadImage() {
    if (image_ == nullptr) return;
    // Taken before loading, since the load needs the dead and alive flags; the animation follows
    // the load, which would otherwise reset it to normal.
    const FigureState state = figureStateOf(member_, kRunningGame);
    if (image_->load(member_, member_ + kMemberFigureTextureSlot, state.dead, state.alive, true) != 0) {
        image_->setAnimation(state.animation);
    }
    // Place and draw group are set even when the load fails, so the part is ready for the next
    // update.
    image_->setPosition(position_.x + imageOffset_.x, position_.y + imageOffset_.y);
    image_->setDrawGroup(kDrawBack);
}

void PlayerInformationWindow::release() {
    dropSubPart(leftCursor_);
    dropSubPart(rightCursor_);
    dropSubPart(frame_);
}

void PlayerInformationWindow::setPosition(float x, float y) {
    setPosition(fVector2{x, y});
}

// The frame and the figure travel with the header when it is swiped; the arrows stay.
void PlayerInformationWindow::setPosition(const fVector2& position) {
    MenuPartsBase::setPosition(position);
    if (frame_ != nullptr) frame_->setPosition(position);
    // Adds the same image offset as loadImage, so the figure does not jump when the header first
    // moves.
    if (image_ != nullptr) image_->setPosition(position.x + imageOffset_.x, position.y + imageOffset_.y);
}

void PlayerInformationWindow::drawBack(QelGraphics3D* g) {
    MEMBER_STATUS member;
    // Without a member at this position the local record is not filled, so no text or icon is
    // drawn.
    if (getStatus(member, member_, kRunningGame) == 0) return;
    const StatusTextLayout& layout = kInformationHeaderLayout;
    drawMemberStatus(g, member, position_, layout);
    drawConditionIcon(g, &member, static_cast<int>(position_.x + layout.conditionRight.x),
                      static_cast<int>(layout.conditionRight.y));
}

}  // namespace menu::parts
