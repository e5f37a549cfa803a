/*
 * Draws the map name, play time and money of the running game or of one save slot, inside a framed
 * window. The slot number is only stored when it is set; each draw turns it into a summary again,
 * so changes to the game or the slot show at once. The frame is a separate sub-part that gets
 * every size and place given to this part, while the text is placed from the part's own position.
 */
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/parts/MainSelect.h"
#include "menu/parts/Window.h"
#include "qelFramework/graphics/Graphics3D.h"

namespace menu::parts {

namespace {

constexpr float kWidth = 256.0f, kHeight = 56.0f, kX = 376.0f, kY = 272.0f;
constexpr int kTextX = 7, kValueX = 247, kMapY = 6, kTimeY = 22, kMoneyY = 38;
constexpr int kPlayTimeLabel = 115;
constexpr int kMoneyLabel = 116;
constexpr int kFontSize = 12;
constexpr int kDefaultFontSize = 16;
constexpr int kLeftTop = kAnchorLeftTop;
constexpr int kRightTop = static_cast<int>(Anchor::Right) | static_cast<int>(Anchor::Top);

struct Summary {
    // Borrowed from the game or the slot table and not freed here. Null means there is nothing to
    // draw.
    const char* mapName;
    int playSeconds;
    int money;
};

// The running game's, or a save slot's as the slot table lists it; null map name for a slot outside the table.
Summary SummaryOf(GameClass& game, int slot) {
    // The running game is told apart before the number is used as a table index.
    if (slot == kRunningGame) {
        // Milliseconds are cut to whole seconds, so 61999 shows as 61.
        return {game.field.mapNameWindow.name, static_cast<int>(game.state.playTimeMs / 1000), game.GetMoney()};
    }
    if (slot < 0 || slot >= kSlotTableSize) return {nullptr, 0, 0};
    const SAVE_SLOT_INFO& info = game.slotTable.slots[slot];
    return {info.mapName, info.playSeconds, info.money};
}

}  // namespace

void MainOptionWindow::create(int windowID) {
    if (owner_ == nullptr) return;
    // The window is made before the size and place are set, since those setters pass them on only
    // to a window that exists.
    if (makeSubPart(window_, kPartsWindow) != nullptr) window_->create(windowID, JobsMenuButton::kTypeFrame, 0);
    setSize(kWidth, kHeight);
    setPosition(kX, kY);
}

void MainOptionWindow::useSaveInfo(int slot) {
    saveSlot_ = slot;
}

void MainOptionWindow::setMessage(const char* text) {
    if (window_ != nullptr) window_->setMessage(text);
}

void MainOptionWindow::release() {
    dropSubPart(window_);
}

void MainOptionWindow::setSize(float w, float h) {
    // Both float versions go through the vector overload, which is where the window is kept in
    // step.
    setSize(fVector2{w, h});
}

void MainOptionWindow::setSize(const fVector2& size) {
    MenuPartsBase::setSize(size);
    if (window_ != nullptr) window_->setSize(size);
}

void MainOptionWindow::setPosition(float x, float y) {
    setPosition(fVector2{x, y});
}

void MainOptionWindow::setPosition(const fVector2& position) {
    MenuPartsBase::setPosition(position);
    if (window_ != nullptr) window_->setPosition(position);
}

void MainOptionWindow::drawFront(QelGraphics3D* g) {
    GameClass& game = Game();
    const Summary summary = SummaryOf(game, saveSlot_);
    // Leaves before the font size is changed, so there is nothing to restore.
    if (summary.mapName == nullptr) return;
    const int x = static_cast<int>(position_.x), y = static_cast<int>(position_.y);
    if (g != nullptr) g->SetFontSize(kFontSize);
    game.SetColor(static_cast<int>(0xFFFFFFFFu));
    game.DrawString(g, summary.mapName, x + kTextX, y + kMapY, kLeftTop);
    // Labels start at the left offset and values end at the right one: with the part at x 376,
    // that is 383 and 623, inside a frame that ends at 632.
    game.DrawString(g, game.GetSystemMessage(kPlayTimeLabel), x + kTextX, y + kTimeY, kLeftTop);
    // A saved time does not tick, so its separator stays lit.
    game.DrawPlayTime(g, summary.playSeconds, x + kValueX, y + kTimeY, saveSlot_ != kRunningGame);
    game.DrawString(g, game.GetSystemMessage(kMoneyLabel), x + kTextX, y + kMoneyY, kLeftTop);
    game.DrawString(g, game._sprintf("%d", summary.money), x + kValueX, y + kMoneyY, kRightTop);
    // Later drawing expects the default size, so it is put back.
    if (g != nullptr) g->SetFontSize(kDefaultFontSize);
}

}  // namespace menu::parts
