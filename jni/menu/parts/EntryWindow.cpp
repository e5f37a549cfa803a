// The name entry's framed explanation.

#include "menu/parts/EntryWindow.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuNameEntry.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Window.h"
#include "qelFramework/graphics/Graphics3D.h"

namespace menu::parts::entry {

namespace {

constexpr fVector2 kPlace{0, 24};
constexpr fVector2 kSize{640, 312};
constexpr int kFontSize = 16;
constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);
constexpr int kAnchor = static_cast<int>(Anchor::Left) | static_cast<int>(Anchor::VCenter);  // 17
constexpr int kNoWidthLimit = 0;

}  // namespace

// The part's own size and place are set before the frame is tried, so they hold even when
// makeSubPart() yields no frame and the method stops early.
void Window::create(int windowID) {
    setSize(kSize);
    setPosition(kPlace);
    if (makeSubPart(frame_, kPartsWindow) == nullptr) return;
    frame_->setSize(kSize);
    frame_->setPosition(kPlace);
    frame_->create(windowID, JobsMenuButton::kTypeFrame, 0);
}

// Only the frame has to go: the text is drawn afresh by drawFront() and leaves nothing behind.
void Window::release() {
    dropSubPart(frame_);
}

// The text does not depend on frame_, so it is drawn even if the frame could not be made. Its
// place comes from the layout constants, not from this part's position, so moving the part alone
// leaves the text where it is.
void Window::drawFront(QelGraphics3D* g) {
    GameClass& game = Game();
    if (g != nullptr) g->SetFontSize(kFontSize);
    game.SetColor(kWhite);
    game.DrawStringMultiLine(g, game.GetSystemMessage(MenuNameEntry::kMessageExplanation),
                             static_cast<int>(layout::kNameEntryTextPosition.x),
                             static_cast<int>(layout::kNameEntryTextPosition.y), kAnchor, kNoWidthLimit);
}

}  // namespace menu::parts::entry
