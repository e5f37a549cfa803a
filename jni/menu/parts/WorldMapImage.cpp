// The world-map image's life and moves: the texture, the screen rectangle it is clipped to, dragging, pad panning,
// zooming about a point and centring on a place. The image never leaves part of the rectangle uncovered.

#include <algorithm>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "game/shell/KeyWords.h"
#include "menu/parts/MapParts.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"

namespace menu::parts::map {

namespace {

constexpr float kScreenWidth = 640.0f, kScreenHeight = 384.0f;

// The right and bottom edges are outside: x 639.5 counts as on the screen, 640 does not.
bool OnScreen(const fVector2& p) {
    return p.x >= 0.0f && p.x < kScreenWidth && p.y >= 0.0f && p.y < kScreenHeight;
}

}  // namespace

void WorldMapImage::create(MapChipData* places, int count) {
    places_ = places;
    // Without a list the count is 0 whatever was passed, and a negative count becomes 0, so the
    // loop over the places has nothing to visit.
    count_ = places != nullptr ? std::max(count, 0) : 0;
    padPan_ = 0;
    Game().field.CreateWorldMapImage(kWorldMapTextureSlot);
}

void WorldMapImage::setScreen(const fVector2& position, const fVector2& size) {
    screenX_ = position.x;
    screenY_ = position.y;
    screenW_ = size.x;
    screenH_ = size.y;
}

// Pulls the image back when an edge has moved inside the rectangle. With the rectangle from 0 to
// 640 and a drawn width of 800, x = -200 puts the right edge at 600, so x becomes -160; x = 30
// becomes 0.
void WorldMapImage::range(fVector2& position) const {
    const float w = size_.x * zoomX_, h = size_.y * zoomY_;
    position.x = std::min(position.x, screenX_);
    if (position.x + w < screenX_ + screenW_) position.x = screenX_ + screenW_ - w;
    position.y = std::min(position.y, screenY_);
    if (position.y + h < screenY_ + screenH_) position.y = screenY_ + screenH_ - h;
}

bool WorldMapImage::isRange(const fVector2& point) const {
    return point.x >= screenX_ && point.x <= screenX_ + screenW_ && point.y >= screenY_ &&
           point.y <= screenY_ + screenH_;
}

// Steps the drag once per call. The first call with a finger down only notes where it is, later
// calls move the image by the difference from the touch before, and lifting the finger, leaving
// the screen or an image that is not zoomed ends the drag.
int WorldMapImage::slide() {
    const QelTouchPanel* panel = GetTouchInfo();
    const bool down = panel != nullptr && panel->held[0];
    if (sliding_ == 0) {
        if (!down) return kSlideIdle;
        sliding_ = 1;
        lastTouch_ = panel->GetPosition(0);
        return kSlideBegan;
    }
    // A lifted finger has no position to ask for, so the last known one stands in.
    const fVector2 at = down ? panel->GetPosition(0) : lastTouch_;
    if (!down || !isZoomed() || !OnScreen(at)) {
        sliding_ = 0;
        return kSlideReleased;
    }
    position_.x += at.x - lastTouch_.x;
    position_.y += at.y - lastTouch_.y;
    range(position_);
    lastTouch_ = at;
    return kSlideDragging;
}

void WorldMapImage::slidePad() {
    if (!isZoomed()) return;
    const GameClass& game = Game();
    // The keys move the view and so push the image the other way: up lowers the image to bring its
    // upper part into sight.
    if (game.KeyState(static_cast<int>(kKeyUp))) position_.y += kPadPanSpeed;
    if (game.KeyState(static_cast<int>(kKeyDown))) position_.y -= kPadPanSpeed;
    if (game.KeyState(static_cast<int>(kKeyLeft))) position_.x += kPadPanSpeed;
    if (game.KeyState(static_cast<int>(kKeyRight))) position_.x -= kPadPanSpeed;
    range(position_);
}

void WorldMapImage::screenCenter(const MapChipData& place) {
    const FieldMapInfo& info = Game().field.mapState.info;
    // The map's size divides below, so a map without cells must leave here.
    if (place.valid == 0 || !isZoomed() || info.width <= 0 || info.height <= 0) return;
    const float cw = size_.x * zoomX_ / static_cast<float>(info.width);
    const float ch = size_.y * zoomY_ / static_cast<float>(info.height);
    position_.x = (screenX_ + screenW_) / 2.0f - static_cast<float>(place.cellX) * cw;
    position_.y = (screenY_ + screenH_) / 2.0f - static_cast<float>(place.cellY) * ch;
    range(position_);
}

void WorldMapImage::zoomInOut(const fVector2& point, float delta) {
    const float oldX = zoomX_, oldY = zoomY_;
    // The shift below uses the zoom after clamping, so a step against a limit moves nothing.
    zoomX_ = std::clamp(zoomX_ + delta, kMinZoom, kMaxZoom);
    zoomY_ = std::clamp(zoomY_ + delta, kMinZoom, kMaxZoom);
    const float dx = point.x - screenX_, dy = point.y - screenY_;
    position_.x -= dx * zoomX_ - dx * oldX;
    position_.y -= dy * zoomY_ - dy * oldY;
    range(position_);
}

void WorldMapImage::release() {
    Game().palette.DisposeImage(kWorldMapTextureSlot);
    // The list is only let go, not freed; it belongs to whoever passed it to create.
    places_ = nullptr;
    count_ = 0;
}

fVector2 WorldMapImage::cellPosition(int cellX, int cellY) const {
    const FieldMapInfo& info = Game().field.mapState.info;
    if (info.width <= 0 || info.height <= 0) return position_;
    const float cw = size_.x * zoomX_ / static_cast<float>(info.width);
    const float ch = size_.y * zoomY_ / static_cast<float>(info.height);
    // Half a cell is added to reach the cell's middle. A map 100 cells wide drawn 800 wide has
    // cells of 8; with the image at x = -200, cell 10 lies at 80 - 200 + 4 = -116.
    return {static_cast<float>(cellX) * cw + position_.x + cw / 2.0f,
            static_cast<float>(cellY) * ch + position_.y + ch / 2.0f};
}

}  // namespace menu::parts::map
