/*
 * Measures a text through the current font, shifts the anchor by its size, converts the point to
 * device pixels and draws it under a temporary 2D matrix. The flip to a top-down y and that matrix
 * both use the recorded viewport, so SetViewPort has to come before drawing. Drawing and measuring
 * return 0 when no font is set or the text is null. The colour is the renderer's materialColor.
 */
#include <cstdio>

#include "qelFramework/graphics/Font.h"
#include "qelFramework/graphics/Graphics3D.h"

// The renderer's side of text: text is placed in the coordinates of the current matrices and drawn pixel for pixel
// at device resolution through the current font.

namespace {

float Positive(float value) {
    // Guards the divisions in TextHeight: zero, negative and NaN scales count as 1.
    return value > 0.0f ? value : 1.0f;
}

// About the font size in logical units.
int TextHeight(const QelFont& font) {
    // A line height of 48 with scale 2 and view scale 1.5 gives 16.
    return static_cast<int>(static_cast<float>(font.lineHeight) / Positive(font.scale) / Positive(font.viewScale));
}

}  // namespace

// Moves the anchor point by the text's size and draws with one unit a device pixel.
int QelGraphics3D::DrawString(const char* text, int x, int y, int flags) {
    if (font == nullptr || text == nullptr) return 0;
    BindTexture(font->texture);
    // Centring wins when both horizontal flags are set, and the vertical pair below works the same
    // way. With neither flag, x is the left edge.
    if ((flags & static_cast<int>(Anchor::HCenter)) != 0) {
        x -= font->GetStringWidth(text) / 2;
    } else if ((flags & static_cast<int>(Anchor::Right)) != 0) {
        x -= font->GetStringWidth(text);
    }
    const int height = TextHeight(*font);
    if ((flags & static_cast<int>(Anchor::VCenter)) != 0) {
        y -= height / 2;
    } else if ((flags & static_cast<int>(Anchor::Bottom)) != 0) {
        y -= height;
    }
    // Has to come before Set2DModeMatrix, since the point is given in the coordinates of the
    // matrices current at the call.
    fVector3 p = UnProject(fVector3{static_cast<float>(x), static_cast<float>(y), 0.0f});
    // Turns a y counted from the bottom into one counted from the top: 100 in a viewport 480 high
    // becomes 380.
    p.y = static_cast<float>(static_cast<int>(viewport[3])) - p.y;
    PushMatrix();
    Set2DModeMatrix(static_cast<float>(static_cast<int>(viewport[2])),
                    static_cast<float>(static_cast<int>(viewport[3])));
    // The casts drop fractions, so the text starts on a whole pixel.
    const int result = font->DrawString(text, static_cast<int>(p.x), static_cast<int>(p.y), materialColor);
    ResetBindTexture();
    // Gives the caller its own matrices back after the 2D ones.
    PopMatrix();
    return result;
}

// Follows the same path as DrawString, but both sizes come from the font's measurement for the
// given width, so vertical anchoring uses the measured height instead of one line's.
int QelGraphics3D::DrawStringR(const char* text, int x, int y, int flags, int width) {
    if (font == nullptr || text == nullptr) return 0;
    BindTexture(font->texture);
    int textWidth = 0, textHeight = 0;
    font->GetStringSizeR(text, textWidth, textHeight, width, nullptr, nullptr);
    if ((flags & static_cast<int>(Anchor::HCenter)) != 0) {
        x -= textWidth / 2;
    } else if ((flags & static_cast<int>(Anchor::Right)) != 0) {
        x -= textWidth;
    }
    if ((flags & static_cast<int>(Anchor::VCenter)) != 0) {
        y -= textHeight / 2;
    } else if ((flags & static_cast<int>(Anchor::Bottom)) != 0) {
        y -= textHeight;
    }
    fVector3 p = UnProject(fVector3{static_cast<float>(x), static_cast<float>(y), 0.0f});
    p.y = static_cast<float>(static_cast<int>(viewport[3])) - p.y;
    PushMatrix();
    Set2DModeMatrix(static_cast<float>(static_cast<int>(viewport[2])),
                    static_cast<float>(static_cast<int>(viewport[3])));
    const int result = font->DrawStringR(text, static_cast<int>(p.x), static_cast<int>(p.y), materialColor, width);
    ResetBindTexture();
    PopMatrix();
    ResetBindTexture();
    return result;
}

// Builds a printf format first: 5 digits with zeroPad gives "%05d", which prints 42 as 00042 and
// -42 as -0042. With digits at 0 or below no width is written and the number keeps its natural
// length.
int QelGraphics3D::DrawNumberString(int value, int x, int y, int flags, int digits, bool zeroPad) {
    char format[16] = "%";
    int at = 1;
    if (zeroPad) format[at++] = '0';
    // The cap at 99 keeps the format within 16 characters and the padded number within the 128 of
    // the text buffer.
    if (digits > 0) at += std::snprintf(format + at, sizeof(format) - at, "%d", digits > 99 ? 99 : digits);
    std::snprintf(format + at, sizeof(format) - at, "d");
    char text[128];
    std::snprintf(text, sizeof(text), format, value);
    return DrawString(text, x, y, flags);
}

int QelGraphics3D::GetStringWidth(const char* text) {
    if (font == nullptr || text == nullptr) return 0;
    BindTexture(font->texture);
    const int width = font->GetStringWidth(text);
    ResetBindTexture();
    return width;
}

int QelGraphics3D::GetStringWidthR(const char* text, int width) {
    if (font == nullptr || text == nullptr) return 0;
    int w = 0, h = 0;
    font->GetStringSizeR(text, w, h, width, nullptr, nullptr);
    return w;
}

int QelGraphics3D::GetStringHeightR(const char* text, int width) {
    if (font == nullptr || text == nullptr) return 0;
    int w = 0, h = 0;
    font->GetStringSizeR(text, w, h, width, nullptr, nullptr);
    return h;
}

void QelGraphics3D::SetFont(QelFont* f) {
    // Null leaves the current font in place, so a font once set cannot be cleared here.
    if (f == nullptr) return;
    font = f;
    f->renderer = this;
}

void QelGraphics3D::SetupDefaultFont(QelFont* f) {
    if (f == nullptr) return;
    // Only records the default; the font used for drawing does not change.
    defaultFont = f;
    f->renderer = this;
}

void QelGraphics3D::SetFontSize(float size) {
    if (font != nullptr) font->SetSize(size, false);
}

void QelGraphics3D::SetDefaultFontSize() {
    // Goes back to the font's own base size after SetFontSize.
    if (font != nullptr) font->SetSize(font->baseSize, false);
}

int QelGraphics3D::GetFontSize() const {
    // Drops the fraction, so a size of 12.8 reads as 12. GetNowFontSize truncates in the same way
    // but returns a float.
    return font != nullptr ? static_cast<int>(font->size) : 0;
}

int QelGraphics3D::GetFontViewSize() const {
    return font != nullptr ? static_cast<int>(font->viewSize) : 0;
}

float QelGraphics3D::GetNowFontSize() const {
    return font != nullptr ? static_cast<float>(static_cast<int>(font->size)) : 0.0f;
}
