#include "menu/MemberSwipe.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuUtil.h"
#include "menu/parts/MenuPartsBase.h"
#include "ui/MenuWidget.h"

namespace menu {

using parts::MenuPartsBase;

bool MemberSwipe::track(MenuWidget& widget, MenuPartsBase* header) {
    if (header == nullptr || Game().GetMemberNum() < 2) return false;
    // A finger on one of the screen's items (the arrows, a list) is theirs, not a swipe.
    if (widget.activeItem != nullptr) return false;
    if (header->slide() != MenuPartsBase::kSlideReleased) return false;
    const float dx = header->getPosition().x - header->getBasePosition().x;
    if (dx <= -kPageDistance) {
        direction_ = kOutLeft;
    } else if (dx >= kPageDistance) {
        direction_ = kOutRight;
    } else if (dx < 0.0f) {
        direction_ = kInFromLeft;  // not far enough: back home from the left
    } else if (dx > 0.0f) {
        direction_ = kInFromRight;
    } else {
        direction_ = kNone;
    }
    return direction_ != kNone;
}

MemberSwipe::eStep MemberSwipe::step(MenuWidget& widget, MenuPartsBase& header) {
    const fVector2 base = header.getBasePosition();
    const float width = header.getSize().x;
    switch (direction_) {
        case kOutLeft:
            if (!header.dipappear(MenuPartsBase::kAppearLeft, kSpeed)) return kStepMoving;
            header.setPosition(fVector2{base.x + width, base.y});
            direction_ = kInFromRight;
            Game().sound.ReserveSE(kSeCursor);
            return kStepNext;
        case kOutRight:
            if (!header.dipappear(MenuPartsBase::kAppearRight, kSpeed)) return kStepMoving;
            header.setPosition(fVector2{base.x - width, base.y});
            direction_ = kInFromLeft;
            Game().sound.ReserveSE(kSeCursor);
            return kStepPrevious;
        case kInFromLeft:
            if (!header.appear(MenuPartsBase::kAppearLeft, kSpeed)) return kStepMoving;
            break;
        case kInFromRight:
            if (!header.appear(MenuPartsBase::kAppearRight, kSpeed)) return kStepMoving;
            break;
        case kNone: break;
    }
    direction_ = kNone;
    widget.ResetActiveItem();
    return kStepDone;
}

}  // namespace menu
