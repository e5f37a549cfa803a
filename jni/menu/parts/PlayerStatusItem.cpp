/*
 * Shows one party member's status row: a figure frame kept as a sub-part, with text and condition
 * icons painted over it on each draw. create records the party position and save slot, and
 * drawFront looks the member up again by them, so changed values appear without rebuilding the
 * row. The frame keeps a position of its own and follows the row through setPosition.
 */
#include "menu/MenuSystem.h"
#include "menu/parts/PlayerStatusList.h"
#include "menu/parts/PlayerStatusText.h"

#include "game/GameClass.h"

namespace menu::parts {

namespace {

constexpr float kFrameX = 16.0f, kFrameY = 12.0f;
constexpr float kImageOffsetX = 2.0f, kImageOffsetY = 4.0f;

}  // namespace

void PlayerStatusItem::create(int windowID, int position, int slot) {
    member_ = position;
    saveSlot_ = slot;
    if (makeSubPart(frame_, kPartsPlayerImageFrame) != nullptr) {
        frame_->create(windowID, position, slot);
        frame_->setImageOffset(kImageOffsetX, kImageOffsetY);
    }
    // A position set before create reached only the row, so it is applied again for the new frame.
    setPosition(position_);
}

void PlayerStatusItem::release() {
    dropSubPart(frame_);
}

void PlayerStatusItem::setPosition(float x, float y) {
    setPosition(fVector2{x, y});
}

void PlayerStatusItem::setPosition(const fVector2& position) {
    MenuPartsBase::setPosition(position);
    if (frame_ != nullptr) frame_->setPosition(position.x + kFrameX, position.y + kFrameY);
}

void PlayerStatusItem::drawFront(QelGraphics3D* g) {
    MEMBER_STATUS member;
    if (getStatus(member, member_, saveSlot_) == 0) return;
    const StatusTextLayout& layout = kStatusRowLayout;
    drawMemberStatus(g, member, position_, layout);
    // The icons' y is an offset in this layout: for a row at y 83 it becomes 83 + 16 = 99.
    drawConditionIcon(g, &member, static_cast<int>(position_.x + layout.conditionRight.x),
                      static_cast<int>(position_.y + layout.conditionRight.y));
}

}  // namespace menu::parts
