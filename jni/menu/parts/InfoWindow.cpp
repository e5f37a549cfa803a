// The bar under a title that shows one centred text (the bestiary's name bar, the map's place name).

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/MonsterBookParts.h"
#include "menu/parts/Window.h"
#include "qelFramework/graphics/Graphics3D.h"

namespace menu::parts::monbook {

namespace {

// Draws one line of centred text over a frame that is a separate sub part. The text is copied in
// by setMessage, and both text and frame are placed from position_ at each drawBack, so they move
// together.
constexpr fVector2 kPlace{0, 32};
constexpr fVector2 kSize{640, 40};
constexpr int kFontSize = 12;
constexpr int kDefaultFontSize = 16;
constexpr int kCentred = static_cast<int>(Anchor::HCenter) | static_cast<int>(Anchor::VCenter);
constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);

}  // namespace

InfoWindow::InfoWindow(MenuWidget* owner) : MenuPartsBase(owner) {
    size_ = kSize;
    position_ = kPlace;
    basePosition_ = kPlace;
}

void InfoWindow::create(int windowID) {
    // Without a frame the bar still shows its text, since drawBack skips the missing part.
    if (makeSubPart(frame_, kPartsWindow) == nullptr) return;
    frame_->setSize(size_);
    frame_->setPosition(position_);
    frame_->create(windowID, JobsMenuButton::kTypeFrame, 1);
}

void InfoWindow::setMessage(const char* text) {
    util::copyText(message_, kMessageSize, text);
}

void InfoWindow::release() {
    dropSubPart(frame_);
}

void InfoWindow::drawBack(QelGraphics3D* g) {
    // The frame follows the bar while it is swiped.
    if (frame_ != nullptr) frame_->setPosition(position_);
    GameClass& game = Game();
    if (g != nullptr) g->SetFontSize(kFontSize);
    game.SetColor(kWhite);
    // The anchor is the middle of the bar: at the default place and size that is x 0 + 640 / 2 =
    // 320, y 32 + 40 / 2 = 52.
    game.DrawString(g, message_, static_cast<int>(position_.x + size_.x / 2),
                    static_cast<int>(position_.y + size_.y / 2), kCentred);
    // Leaves g at size 16 for whatever is drawn next.
    if (g != nullptr) g->SetFontSize(kDefaultFontSize);
}

}  // namespace menu::parts::monbook
