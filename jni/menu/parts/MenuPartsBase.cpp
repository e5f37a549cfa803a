/*
 * Supplies the state and movement that menu parts share. position_ is where the part is now and
 * basePosition_ its home: slide offsets the part from home by the finger's travel, appear brings
 * it home and dipappear takes it one width away. These moves go through the virtual setPosition,
 * so a part that overrides it can carry its sub-parts along.
 */
#include "menu/parts/MenuPartsBase.h"

#include <algorithm>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"

namespace menu::parts {

namespace {

constexpr float kScreenWidth = 640.0f;

// The lasting conditions with an icon, from the right: each bit keeps its own place whether or not the others show.
struct ConditionIcon {
    int32_t bit;
    int icon;
};
constexpr ConditionIcon kConditionIcons[] = {{0x40, 57}, {0x20, 58}, {0x10, 59}, {0x08, 63},
                                             {0x04, 60}, {0x02, 61}, {0x01, 62}};
constexpr float kConditionIconStep = 16.0f;
constexpr int kIconAnchor = kAnchorLeftTop;

}  // namespace

// Does not call release, so a part's items and sub-parts must be released before it is deleted.
MenuPartsBase::~MenuPartsBase() = default;

void MenuPartsBase::release() {}

void MenuPartsBase::setSize(float w, float h) {
    size_ = {w, h};
}

void MenuPartsBase::setSize(const fVector2& size) {
    size_ = size;
}

fVector2 MenuPartsBase::getSize() const {
    return size_;
}

void MenuPartsBase::setPosition(float x, float y) {
    position_ = {x, y};
}

void MenuPartsBase::setPosition(const fVector2& position) {
    position_ = position;
}

fVector2 MenuPartsBase::getPosition() const {
    return position_;
}

void MenuPartsBase::setShow(bool show) {
    showFlags_ = static_cast<uint8_t>(show ? showFlags_ | kShown : showFlags_ & ~kShown);
}

// Call once per update. The first call with a finger down only records the start; later calls move
// the part. On release the part stays where it was dragged, and the caller decides what follows.
int MenuPartsBase::slide() {
    const QelTouchPanel* panel = GetTouchInfo();
    const bool down = panel != nullptr && panel->held[0];
    if (sliding_ == 0) {
        if (!down) return kSlideIdle;
        sliding_ = 1;
        slideStart_ = panel->GetStartPosition(0);
        return kSlideBegan;
    }
    if (!down) {
        sliding_ = 0;
        return kSlideReleased;
    }
    const float x = panel->GetPosition(0).x;
    const float dx = x - slideStart_.x;
    // The dead zone is subtracted rather than just tested, so the part starts moving without a
    // jump: a travel of 50 gives 0, 100 gives 40 and -100 gives -40.
    const float offset = dx > 0.0f ? std::max(0.0f, dx - kSlideDeadZone) : std::min(0.0f, dx + kSlideDeadZone);
    setPosition(fVector2{basePosition_.x + offset, basePosition_.y});
    if (x < 0.0f || x >= kScreenWidth) {
        sliding_ = 0;
        return kSlideReleased;
    }
    return kSlideDragging;
}

void MenuPartsBase::drawFront(QelGraphics3D* /*g*/) {}

void MenuPartsBase::drawBack(QelGraphics3D* /*g*/) {}

void MenuPartsBase::draw(QelGraphics3D* g, eDrawGroup group) {
    if (!isShow()) return;
    if (group == kDrawFront) {
        drawFront(g);
    } else if (group == kDrawBack) {
        drawBack(g);
    }
}

void MenuPartsBase::setBasePosition(float x, float y) {
    basePosition_ = {x, y};
}

void MenuPartsBase::setBasePosition(fVector2 position) {
    basePosition_ = position;
}

// kAppearLeft enters from the left, moving right; kAppearRight is the mirror. An overshoot is
// clamped in the same call: base 100, x 90 and speed 16 reach 106, then snap to 100 and return
// true.
bool MenuPartsBase::appear(eAppearType type, float speed) {
    fVector2 p = position_;
    bool arrived = false;
    if (type == kAppearLeft) {
        if (p.x < basePosition_.x) p.x += speed;
        arrived = p.x >= basePosition_.x;
    } else if (type == kAppearRight) {
        if (p.x > basePosition_.x) p.x -= speed;
        arrived = p.x <= basePosition_.x;
    }
    if (arrived) p.x = basePosition_.x;
    setPosition(p);
    return arrived;
}

bool MenuPartsBase::dipappear(eAppearType type, float speed) {
    fVector2 p = position_;
    const float width = size_.x;
    bool gone = false;
    if (type == kAppearLeft) {
        // The end is tested before the step, so the clamp comes one call after the part has passed
        // it. With base 0, width 100 and speed 60, x goes 0, -60, -120, and the third call sets
        // -100 and returns true.
        if (basePosition_.x < p.x + width) {
            p.x -= speed;
        } else {
            p.x = basePosition_.x - width;
            gone = true;
        }
    } else if (type == kAppearRight) {
        if (p.x < basePosition_.x + width) {
            p.x += speed;
        } else {
            p.x = basePosition_.x + width;
            gone = true;
        }
    }
    setPosition(p);
    return gone;
}

void MenuPartsBase::drawConditionIcon(QelGraphics3D* g, const MEMBER_STATUS* member, int x, int y) {
    if (member == nullptr) return;
    GameClass& game = Game();
    float place = static_cast<float>(x);
    for (const ConditionIcon& condition : kConditionIcons) {
        // Stepping before the test reserves a place for a condition that is not set. With x 200,
        // bit 0x40 is drawn at 184 and bit 0x20 at 168, even when 0x40 is clear.
        place -= kConditionIconStep;
        if ((member->status & condition.bit) == 0) continue;
        game.DrawIcon(g, condition.icon, place, static_cast<float>(y), kIconAnchor, 0, 255, kWhiteTint);
    }
}

// Takes the kind as an int so that the header's templates need no menu system types.
MenuPartsBase* MenuPartsBase::makePartOfKind(int kind) {
    return MenuSystem::createParts(owner_, static_cast<eMenuPartsType>(kind));
}

void MenuPartsBase::dropPartOfKind(MenuPartsBase* part) {
    MenuSystem::deleteParts(part);
}

}  // namespace menu::parts
