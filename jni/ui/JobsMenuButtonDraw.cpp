/*
 * Paints a button from its own top left corner, where (0, 0) is the corner and size the far edge.
 * While the start delay runs nothing is drawn; after that DrawFrame picks the background from
 * buttonType, and DrawContent lays icon and text over it as one block, followed by cursor and
 * lock. Drawing also changes state: highlightWait falls here, so it counts draws and not ticks.
 * DrawContent may change the renderer's font size and puts it back before returning.
 */
#include <algorithm>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/JobsMenuButton.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetIcons.h"
#include "ui/WidgetMath.h"

namespace {

// The tint word that draws an image unchanged.
constexpr ColorWord kLockShade = 0x00000088u;
// Phases of the blinking text: 12 ticks each, hidden in the last of four.
constexpr int kBlinkPhaseTicks = 12;
constexpr int kBlinkPhases = 4;
constexpr float kIconGap = 8.0f;
// The icon never starts further right than this, however the content is centred.
constexpr int kIconMaxX = 40;

// Filled by position in DrawFrame's braces, so the resting icon has to stay the first member.
struct IconPair {
    int resting;
    int pressed;
};

}  // namespace

void JobsMenuButton::Draw(QelGraphics3D& g) {
    if (IsWaiting()) return;
    DrawFrame(g);
    DrawContent(g);
}

void JobsMenuButton::DrawFrame(QelGraphics3D& g) {
    GameClass& game = Game();
    const int w = TruncToInt(size.x), h = TruncToInt(size.y);
    // Icons drawn through this helper have a fixed alpha of 255, so setAlpha has no effect on
    // arrows, tabs, play, stop and round buttons; kTypeIcon calls DrawIcon itself to pass alpha
    // on.
    const auto icon = [&](int n) { game.DrawIcon(&g, n, 0.0f, 0.0f, kAnchorLeftTop, 0, 255, kWhiteTint); };
    const auto pair = [&](IconPair p, bool pressed) { icon(pressed ? p.pressed : p.resting); };
    // Call it once per draw, as a call uses up one step of highlightWait. With highlightWait at 4,
    // four draws return 0 and the fifth shows the state. The wait runs down even while isHighlight
    // is off, and active (2) wins over toggled (1).
    const auto borderFill = [&]() {
        if (highlightWait > 0) {
            --highlightWait;
            return 0;
        }
        if (!isHighlight) return 0;
        return isActive ? 2 : isToggled ? 1 : 0;
    };
    switch (buttonType) {
        case kTypeWindow: game.DrawWindow(&g, 0, 0, w, h, alpha, false); break;
        case kTypeBorder: game.DrawBorderWindow(&g, 0, 0, w, h, alpha, borderFill(), 0, false); break;
        case kTypeButton: {
            // Read before the countdown below: with highlightWait at 1 this draw is still unlit
            // and the next one may be lit. Counting down first would end the wait one draw early.
            const bool pressed = (isActive || isToggled) && highlightWait <= 0;
            if (highlightWait > 0) --highlightWait;
            game.DrawButton(&g, 0, 0, w, h, alpha, pressed, kWhiteTint);
            break;
        }
        case kTypeUnderline: {
            // The halves share their middle point so that no gap shows. At a width of 101 they run
            // from 0 to 50 and from 50 to 100, on the last pixel row of the button.
            const float y = size.y - 1.0f, middle = (size.x - 1.0f) * 0.5f;
            g.DrawLine(fVector3{0.0f, y, 0.0f}, fVector3{middle, y, 0.0f}, 0xFFFFFFFFu, 0x000000FFu);
            g.DrawLine(fVector3{middle, y, 0.0f}, fVector3{size.x - 1.0f, y, 0.0f}, 0x000000FFu, 0xFFFFFFFFu);
            g.ResetScissor();
            break;
        }
        case kTypeBorderLast: {
            // Being last active gives the same fill, 2, as being active. This type neither reads
            // nor lowers highlightWait.
            const bool last = isHighlightLast && owner != nullptr && owner->lastActiveItem == this;
            game.DrawBorderWindow(&g, 0, 0, w, h, alpha, isHighlight && (isActive || last) ? 2 : 0, 0, false);
            break;
        }
        case kTypeBorderToggle: {
            const bool lit = isHighlight && highlightWait <= 0;
            if (highlightWait > 0) --highlightWait;
            // Active goes into the fill argument and toggled into the frame argument, so a button
            // that is both shows both.
            game.DrawBorderWindow(&g, 0, 0, w, h, alpha, lit && isActive ? 2 : 0, lit && isToggled ? 2 : 0, false);
            break;
        }
        case kTypeBorderFramed: game.DrawBorderWindow(&g, 0, 0, w, h, alpha, borderFill(), 1, false); break;
        case kTypeFrame: game.DrawWindowFrame(&g, 25, 0, 0, w, h, alpha, kWhiteTint); break;
        case kTypeArrowLeft: pair({widget_icon::kArrowLeft, widget_icon::kArrowLeft + 1}, isTouching); break;
        case kTypeArrowRight: pair({widget_icon::kArrowRight, widget_icon::kArrowRight + 1}, isTouching); break;
        case kTypeBookArrowLeft:
            pair({widget_icon::kBookArrowLeft, widget_icon::kBookArrowLeft + 1}, isTouching);
            break;
        case kTypeBookArrowRight:
            pair({widget_icon::kBookArrowRight, widget_icon::kBookArrowRight + 1}, isTouching);
            break;
        case kTypeMainCommand:
            if (!isEnable) {
                icon(widget_icon::kMainCommandDisabled);
            } else {
                pair({widget_icon::kMainCommand, widget_icon::kMainCommand + 1}, isTouching);
            }
            break;
        case kTypePartyTab: pair({widget_icon::kPartyTab, widget_icon::kPartyTabToggled}, isToggled); break;
        case kTypeOption: game.DrawConfigButton(&g, 0, 0, w, h, alpha, isToggled, kWhiteTint); break;
        case kTypePlay: icon(widget_icon::kPlay); break;
        case kTypeStop: icon(widget_icon::kStop); break;
        case kTypeGlow: DrawGlow(g); break;
        case kTypeRound: pair({widget_icon::kRoundButton, widget_icon::kRoundButton + 1}, isTouching); break;
        case kTypeIcon:
            if (typeIconId >= 0) {
                // With typeIconId 30, icon 30 is drawn at rest and 31 while touched or toggled, so
                // the two images must be neighbours.
                const int n = typeIconId + (isTouching || isToggled ? 1 : 0);
                game.DrawIcon(&g, n, 0.0f, 0.0f, kAnchorLeftTop, 0, alpha, kWhiteTint);
            }
            break;
        case kTypeTitleIcon:
            game.DrawTitleIcon(&g, typeIconId, TruncToInt(size.x * 0.5f), TruncToInt(size.y * 0.5f), kAnchorLeftTop, 0,
                               alpha, kWhiteTint);
            break;
        default: break;  // kTypeNone, kTypeBlank and unknown types have no frame
    }
}

// A horizontal band fading from glowColor on its centre line to transparent above, below and at both rounded ends.
void JobsMenuButton::DrawGlow(QelGraphics3D& g) {
    // For a 200 by 40 button at font size 16, t is 10 and r is 50: the two rectangles span x 50 to
    // 150 and y 10 to 30, meeting at y 20, and the ellipses are centred at x 50 and 150. DrawFrame
    // runs before DrawContent applies fontSize, so the band's height follows the size the renderer
    // already had.
    const float w = size.x, h = size.y;
    const float t = g.GetNowFontSize() * 0.5f + 2.0f;
    const int hh = TruncToInt(t);
    const float r = std::max(8.0f, w * 0.25f);
    const ColorWord c = glowColor, c0 = WithAlpha(glowColor, 0);
    const int left = TruncToInt(r), width = TruncToInt(w - 2.0f * r), middle = TruncToInt(h * 0.5f);
    g.FillRect(left, TruncToInt(h * 0.5f - t), width, hh, c0, c0, c, c);
    g.FillRect(left, middle, width, hh, c, c, c0, c0);
    g.FillEllipse(left, middle, 24.0f, hh, 90, 270, c, c0, left);
    g.FillEllipse(TruncToInt(w - r), middle, 24.0f, hh, 270, 450, c, c0, left);
}

void JobsMenuButton::DrawContent(QelGraphics3D& g) {
    GameClass& game = Game();
    const float w = size.x, h = size.y;
    // Two font changes nest here: fontSize covers the whole content and textSize the text alone.
    // Both are set before the text is measured, since a width taken at another size would misplace
    // the block.
    const float keptSize = g.GetNowFontSize();
    if (fontSize > 0) g.SetFontSize(static_cast<float>(fontSize));
    int icon = iconId;
    if (icon >= 0 && isIconActive && isActive) ++icon;
    // The button's alpha reaches the icon just for kTypeNone; with other types the icon stays
    // opaque.
    const int iconAlpha = buttonType == kTypeNone ? alpha : 255;
    const bool hasText = text != nullptr;
    // Without text there is no gap, so a lone icon is not pushed off centre by half of it.
    const float gap = hasText ? kIconGap : 0.0f;
    float width = 0.0f;
    int iconW = 0, iconH = 0;
    if (icon >= 0) {
        game.GetIconSize(icon, iconW, iconH);
        width = static_cast<float>(iconW) + gap;
    }
    float keptTextSize = 0.0f;
    if (hasText) {
        if (textSize > 0) {
            keptTextSize = g.GetNowFontSize();
            g.SetFontSize(static_cast<float>(textSize));
        }
        if (messageType == kMessageSingleLine) width += static_cast<float>(g.GetStringWidth(text));
        if (messageType == kMessageMultiLine) width += static_cast<float>(g.GetStringWidthR(text, -1));
    }
    // textOffset.x is added to the anchored position. For a 200 wide button with offset 0, a 24
    // wide icon, the gap of 8 and 68 of text, the block is 100 wide and a centred x is 50. The
    // icon is then held at 40 by kIconMaxX, while the text still starts at 50 + 24 + 8 = 82.
    int x = TruncToInt(textOffset.x);
    if ((textAnchor & static_cast<int>(Anchor::HCenter)) != 0) {
        x = TruncToInt(static_cast<float>(x) + (w - width) * 0.5f);
    } else if ((textAnchor & static_cast<int>(Anchor::Right)) != 0) {
        x = TruncToInt(static_cast<float>(x) + (w - width));
    }
    if (icon >= 0) {
        game.DrawIcon(&g, icon, static_cast<float>(std::min(x, kIconMaxX)), h * 0.5f, 0x11, 0, iconAlpha, kWhiteTint);
        x += iconW + TruncToInt(gap);
    }
    if (abilityIconId >= 0) {
        game.DrawBtlAbilityIcon(&g, abilityIconId, TruncToInt(abilityIconPosition.x), TruncToInt(abilityIconPosition.y),
                                kAnchorLeftTop, 0, 255);
    }
    if (hasText) {
        // The phase comes from the shared tick counter, so blinking texts stay in step: shown for
        // ticks 0 to 35, hidden for 36 to 47, shown again at 48.
        const bool hidden = isBlink && (game.tickCounter / kBlinkPhaseTicks) % kBlinkPhases == kBlinkPhases - 1;
        if (!hidden) {
            game.SetColor(&g, static_cast<int>(messageColor));
            if (messageType == kMessageSingleLine) game.DrawString(&g, text, x, TruncToInt(h * 0.5f), 0x11);
            if (messageType == kMessageMultiLine) {
                game.DrawStringMultiLine(&g, text, x, TruncToInt(h * 0.5f), 0x11, -1);
            }
        }
        if (textSize > 0) g.SetFontSize(keptTextSize);
    }
    if (isEnableCursor) {
        game.DrawCursor(0, TruncToInt(h * 0.5f - 8.0f), 1, static_cast<int>(messageColor & 0xFFu), true);
    }
    // Comes after frame, text and cursor so that the shade darkens them too; the lock is drawn
    // after the shade to keep its own brightness.
    if (isLocked) {
        g.materialColor = kLockShade;
        g.FillRect(0, 0, TruncToInt(w), TruncToInt(h));
        game.DrawIcon(&g, widget_icon::kLock, w * 0.5f, h * 0.5f, 0x12, 0, 255, kWhiteTint);
    }
    if (fontSize > 0) g.SetFontSize(keptSize);
}
