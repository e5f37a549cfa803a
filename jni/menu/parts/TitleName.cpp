/*
 * Draws a screen's title bar in two passes: drawBack fills the part's rectangle, and drawFront
 * puts the icon and the text over it. The text is either a system message chosen by number or the
 * part's own copy of a string, looked up again at each draw. TitleNameLong shares all the drawing
 * and changes only the icon and the text offset, through the two virtual methods.
 */
#include "menu/parts/TitleName.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuUtil.h"
#include "qelFramework/graphics/Graphics3D.h"

namespace menu::parts {

namespace {

constexpr int kTitleIcon = 210;
constexpr int kLongTitleIcon = 302;
constexpr float kTitleTextX = 100.0f;
constexpr float kLongTitleTextX = 184.0f;
constexpr float kTextY = 18.0f;
constexpr int kTitleFontSize = 20;
constexpr int kDefaultFontSize = 16;
constexpr int kTextAnchor = static_cast<int>(Anchor::HCenter) | static_cast<int>(Anchor::VCenter);
// The alpha is the lowest byte, so this is opaque black, not transparent blue.
constexpr uint32_t kBandColor = 0x000000FF;
constexpr uint32_t kTextColor = 0xFFFFFFFF;

}  // namespace

void TitleName::setMessage(const char* text) {
    util::copyText(message_, kTextSize, text);
}

void TitleName::drawBack(QelGraphics3D* g) {
    if (g == nullptr) return;
    g->materialColor = kBandColor;
    g->FillRect(static_cast<int>(position_.x), static_cast<int>(position_.y), static_cast<int>(size_.x),
                static_cast<int>(size_.y));
}

void TitleName::drawFront(QelGraphics3D* g) {
    GameClass& game = Game();
    game.DrawIcon(g, icon(), position_.x, position_.y, kAnchorLeftTop, 0, 255, kWhiteTint);
    game.SetColor(static_cast<int>(kTextColor));
    if (g != nullptr) g->SetFontSize(kTitleFontSize);
    // A message number above 0 hides any text given to setMessage, in whichever order they were
    // set. Setting the number to 0 or below brings the copied text back.
    const char* text = messageID_ > 0 ? game.GetSystemMessage(messageID_) : message_;
    if (text != nullptr) {
        // The anchor centres the text, so the offset marks its middle, not its left edge. For a
        // part at x 0 that is 100 here and 184 for the long title.
        game.DrawString(g, text, static_cast<int>(position_.x + textOffset()), static_cast<int>(position_.y + kTextY),
                        kTextAnchor);
    }
    if (g != nullptr) g->SetFontSize(kDefaultFontSize);
}

int TitleName::icon() const {
    return kTitleIcon;
}

float TitleName::textOffset() const {
    return kTitleTextX;
}

int TitleNameLong::icon() const {
    return kLongTitleIcon;
}

float TitleNameLong::textOffset() const {
    return kLongTitleTextX;
}

}  // namespace menu::parts
