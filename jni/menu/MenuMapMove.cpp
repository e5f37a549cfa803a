// Panning and zooming the map screen's image: the pad-pan switch and the direction keys, the zoom keys, a pinch of
// two fingers and the drag of one.

#include <cmath>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "game/shell/KeyWords.h"
#include "menu/MenuMap.h"
#include "menu/parts/MapParts.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

constexpr int kPadPanKey = static_cast<int>(Key::GridNext);
constexpr int kZoomOutKey = static_cast<int>(Key::PreviousTab);
constexpr int kZoomInKey = static_cast<int>(Key::NextTab);

float Distance(const fVector2& a, const fVector2& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// The fingers' distance is tracked every update, so that a pinch measures from where both fingers were last time.
void MenuMap::worldMapImageMoveScale() {
    const QelTouchPanel* panel = GetTouchInfo();
    const bool twoDown = panel != nullptr && panel->held[0] && panel->held[1];
    const float distance = twoDown ? Distance(panel->GetPosition(0), panel->GetPosition(1)) : 0.0f;
    const float pinch = twoDown && pinchDistance_ > 0.0f ? distance - pinchDistance_ : 0.0f;
    pinchDistance_ = distance;
    const bool touchStarts = panel != nullptr && (panel->trigger[0] || panel->trigger[1]);
    if (image_ == nullptr || touchStarts || (widget_ != nullptr && widget_->activeItem != nullptr)) return;

    GameClass& game = Game();
    if (game.KeyTrigger(kPadPanKey)) {
        image_->setPadPan(!image_->isPadPan());
        game.sound.ReserveSE(static_cast<int>(SoundEffect::Select));
        if (listControl_ != nullptr) listControl_->isPadEnable = !image_->isPadPan();
    }
    if (image_->isPadPan()) image_->slidePad();

    float zoom = 0.0f;
    if (game.KeyTrigger(kZoomOutKey)) zoom -= kZoomKeyStep;
    if (game.KeyTrigger(kZoomInKey)) zoom += kZoomKeyStep;
    if (zoom != 0.0f) {
        image_->zoomInOut(image_->getZoomPoint(), zoom * kPinchScale);
        return;
    }
    if (twoDown) {
        if (pinch != 0.0f) {
            const fVector2 mid{(panel->GetPosition(0).x + panel->GetPosition(1).x) / 2.0f,
                               (panel->GetPosition(0).y + panel->GetPosition(1).y) / 2.0f};
            image_->zoomInOut(mid, pinch * kPinchScale);
        }
        return;
    }
    image_->slide();
}

}  // namespace menu
