/*
 * Shows a member's figure in a small frame inside a larger border, for the running game or a save
 * slot. create loads the figure first and makes the frame only if that worked, then setPosition
 * places both parts. The row is read again on each move, so the back row shift follows the
 * member's current data.
 */
#include "game/GameClass.h"
#include "game/services/DrawingCells.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/PlayerImage.h"
#include "menu/parts/Window.h"

namespace menu::parts {

namespace {

constexpr float kFrameW = 54.0f, kFrameH = 60.0f;
constexpr float kFrameInset = 2.0f;
constexpr float kBackRowShift = 16.0f;
// The figure's feet within the frame.
constexpr float kFigureX = 27.0f - 2.0f, kFigureY = 30.0f - 2.0f;
constexpr int kBackRow = 1;
// The strong border drawn around the figure frame, larger than the frame itself.
constexpr int kOuterFrameW = 74, kOuterFrameH = 64;

}  // namespace

void PlayerImageFrame::create(int windowID, int position, int slot) {
    // A negative position leaves the part as it was, with nothing made.
    if (position < 0) return;
    member_ = position;
    saveSlot_ = slot;
    if (makeSubPart(image_, kPartsPlayerImage) != nullptr) {
        // The state is needed twice: its dead and alive flags choose the picture to load, and its
        // animation is set only after the load, which resets it.
        const FigureState state = figureStateOf(position, slot);
        const int texSlot = position + kMemberFigureTextureSlot;
        if (image_->load(position, texSlot, slot, state.dead, state.alive, true) != 0) {
            createInFrame(windowID);
            image_->setAnimation(state.animation);
        }
    }
    // Runs last, as only parts that already exist can be placed.
    setPosition(position_);
}

void PlayerImageFrame::createInFrame(int windowID) {
    if (makeSubPart(frame_, kPartsWindow) == nullptr) return;
    frame_->setSize(kFrameW, kFrameH);
    frame_->create(windowID, JobsMenuButton::kTypeBorderLast, 0);
    frame_->setEnable(false);
}

void PlayerImageFrame::setImageOffset(float x, float y) {
    imageOffset_ = {x, y};
    setPosition(position_);
}

void PlayerImageFrame::release() {
    dropSubPart(frame_);
    dropSubPart(image_);
}

void PlayerImageFrame::setPosition(float x, float y) {
    setPosition(fVector2{x, y});
}

void PlayerImageFrame::setPosition(const fVector2& position) {
    MenuPartsBase::setPosition(position);
    MEMBER_STATUS member;
    // The row is read only when getStatus has filled the local record; with no member the frame
    // takes the front place.
    const bool backRow = getStatus(member, member_, saveSlot_) != 0 && member.row == kBackRow;
    // At (100, 50) a front row frame goes to (102, 52) and its figure to (127, 80) before the
    // image offset; in the back row both stand 16 further right.
    const fVector2 framePlace{position.x + kFrameInset + (backRow ? kBackRowShift : 0.0f), position.y + kFrameInset};
    if (frame_ != nullptr) frame_->setPosition(framePlace);
    if (image_ != nullptr) {
        image_->setPosition(framePlace.x + kFigureX + imageOffset_.x, framePlace.y + kFigureY + imageOffset_.y);
    }
}

void PlayerImageFrame::drawBack(QelGraphics3D* g) {
    // The frame exists only once a figure has loaded, so an empty place gets no border.
    if (frame_ == nullptr) return;
    // Drawn at the part's own place without the row shift. Its width of 74 holds the frame in
    // either row: 2 + 16 + 54 is 72, which leaves 2 at the right.
    Game().DrawWindowFrame(g, atlas::kBorderFrameStrong, static_cast<int>(position_.x), static_cast<int>(position_.y),
                           kOuterFrameW, kOuterFrameH, 255, kWhiteTint);
}

}  // namespace menu::parts
