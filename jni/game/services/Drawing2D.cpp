/*
 * Draws the 2D interface: plain fills, images, anchored text, framed windows, the scroll bar and
 * screen wipes. The layout arithmetic sits in helpers such as LayoutWindowFrame,
 * CalcScrollBarLayout and CalcWipeProgress, whose results the drawing methods turn into renderer
 * calls. Gradient windows lay down a body of two bands and pass the border to DrawWindowFrame,
 * which finds its pieces through the atlas view from GetSystemAnimation. DrawWindowFrame refills
 * the shared elementPrimitive on each call, so nothing may rely on its earlier contents. With the
 * atlas missing, the cell-based parts drop out while gradients and text still appear.
 */
#include <algorithm>
#include <bit>
#include <cstdint>

#include "game/GameClass.h"
#include "game/services/DrawingCells.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/AnmData.h"
#include "qelFramework/graphics/Font.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/QelMath.h"

// Colours, images, aligned text, the window family, the scroll bar and the wipe drawing. Frames, arrows and knobs
// are cells of the system atlas; text and plain rectangles go through the handset-style calls of the game object.

const uint32_t GameClass::_color_tbl[27] = {
    kColorTable[0],  kColorTable[1],  kColorTable[2],  kColorTable[3],  kColorTable[4],  kColorTable[5],
    kColorTable[6],  kColorTable[7],  kColorTable[8],  kColorTable[9],  kColorTable[10], kColorTable[11],
    kColorTable[12], kColorTable[13], kColorTable[14], kColorTable[15], kColorTable[16], kColorTable[17],
    kColorTable[18], kColorTable[19], kColorTable[20], kColorTable[21], kColorTable[22], kColorTable[23],
    kColorTable[24], kColorTable[25], kColorTable[26],
};

namespace {

// The three colours (top, middle, bottom) of a gradient window.
struct GradientScheme {
    color4b top, middle, bottom;
};
// The fourth component is zero in these schemes because the alpha is supplied at draw time; a
// scheme colour used as it stands would hand alpha 0 to the blend.
constexpr GradientScheme kNormalScheme = {{0x3F, 0x45, 0x86, 0}, {0x2A, 0x2B, 0x66, 0}, {0x4B, 0x4E, 0x7A, 0}};
constexpr GradientScheme kBrightScheme = {{0x50, 0x5C, 0xB8, 0}, {0xC0, 0xA8, 0xF8, 0}, {0x60, 0x60, 0xD0, 0}};
constexpr GradientScheme kDialogTitleScheme = {{0x75, 0x6D, 0xB8, 0}, {0x0A, 0x0D, 0x4B, 0}, {0x31, 0x31, 0x66, 0}};
constexpr ColorWord kMenuBackgroundMiddle = 0x374373FFu;
constexpr ColorWord kOpaqueBlack = 0x000000FFu;
constexpr ColorWord kClearBlack = 0x00000000u;
// Alpha of the DrawBorderWindow body, whose own alpha argument reaches the frame alone.
constexpr int kBorderBodyAlpha = 0x88;

// Packs to 0xRRGGBBAA and ignores the colour's own alpha. Only the low 8 bits of `alpha` count, so
// 256 wraps to 0 instead of staying opaque.
ColorWord Word(color4b c, int alpha) {
    return (static_cast<ColorWord>(c.r) << 24) | (static_cast<ColorWord>(c.g) << 16) |
           (static_cast<ColorWord>(c.b) << 8) | static_cast<ColorWord>(alpha & 0xFF);
}

// A vertical two-colour band; empty rectangles are skipped.
void FillGradient(QelGraphics3D& g, int x, int y, int w, int h, ColorWord top, ColorWord bottom) {
    if (w <= 0 || h <= 0) return;
    // Set for each band so that the result does not depend on the blend mode left by the previous
    // draw.
    g.SetBlendMode(kBlendAlpha);
    // The corner colours go in as the upper pair, then the lower pair, which makes the blend run
    // downwards.
    g.FillRect(x, y, w, h, top, top, bottom, bottom);
}

// Edges come before corners, so in a window too small for its corners the corner art ends up over
// the edges. The entries name pieces and do not follow the cell order.
constexpr atlas::FramePiece kFrameDrawOrder[8] = {
    atlas::FramePiece::Top,        atlas::FramePiece::Bottom,      atlas::FramePiece::Left,
    atlas::FramePiece::Right,      atlas::FramePiece::TopLeft,     atlas::FramePiece::TopRight,
    atlas::FramePiece::BottomLeft, atlas::FramePiece::BottomRight,
};

// FramePiece is a scoped enum and does not convert by itself. The value is also the cell offset
// within a style: Top is 4, so style 25 has its top edge in cell 29.
int Index(atlas::FramePiece piece) {
    return static_cast<int>(piece);
}

// A cell of the atlas; a zero record when the atlas lacks it.
QelAnmCell AtlasCell(const SystemAnimationView& atlasView, int cell) {
    QelAnmCell c{};
    if (atlasView) atlasView.data->GetCell(cell, c);
    return c;
}

// Cell `cell` stretched over (x, y, w, h); nothing for an empty size.
void DrawCellStretched(QelGraphics3D& g, const SystemAnimationView& atlasView, int cell, int x, int y, int w, int h,
                       ColorWord colour, int flip = 0, int flags = kAnchorTopLeft) {
    // LayoutWindowFrame gives edges of length 0 when the corners fill the window; those are
    // dropped here.
    if (!atlasView || w <= 0 || h <= 0) return;
    atlasView.data->DrawUVDataEx(g, atlasView.textures, cell, static_cast<float>(x), static_cast<float>(y),
                                 static_cast<float>(w), static_cast<float>(h), flags, flip, colour);
}

// Uses the cell's own size, unlike DrawCellStretched, so there is no width or height to test.
void DrawCellAt(QelGraphics3D& g, const SystemAnimationView& atlasView, int cell, int x, int y, ColorWord colour) {
    if (!atlasView) return;
    atlasView.data->DrawUVData(g, atlasView.textures, cell, fVector3{static_cast<float>(x), static_cast<float>(y), 0},
                               kAnchorTopLeft, 0, colour);
}

}  // namespace

// Checks the number against the data's image count, since the texture list carries no length of
// its own in the view. The entry found may itself be null, so callers test the result in either
// case.
QelTexture* SystemAnimationView::Texture(int image) const {
    if (data == nullptr || textures == nullptr || image < 0 || image >= data->imageCount) return nullptr;
    return textures[image];
}

// Data and controls are parallel arrays: entry `index` of one belongs to the same entry of the
// other. The view only borrows pointers into them and must not outlive them.
SystemAnimationView GetSystemAnimation(const SystemAnimations& animations, int index) {
    if (animations.data == nullptr || animations.controls == nullptr || index < 0 || index >= animations.count) {
        return {};
    }
    QelAnmData& data = animations.data[index];
    const QelAnmCtrl& control = animations.controls[index];
    // An entry without a blob gives the empty view, which the drawing helpers test before they
    // read a cell.
    if (!data.HasBlob()) return {};
    // A texture list shorter than the data's image list would be read past its end.
    if (data.imageCount > 0 && (control.imageList == nullptr || control.imageListCount < data.imageCount)) return {};
    return {&data, control.imageList};
}

// Only w and h of `cells` are read. Corners are pinned to the four corners of the rectangle, and
// the edges start where the corners end. With corners 8 wide and w = 100, the top edge starts at x
// + 8 and is 84 long.
void LayoutWindowFrame(const DrawRect (&cells)[8], int x, int y, int w, int h, DrawRect (&out)[8]) {
    using atlas::FramePiece;
    const DrawRect& tl = cells[Index(FramePiece::TopLeft)];
    const DrawRect& tr = cells[Index(FramePiece::TopRight)];
    const DrawRect& bl = cells[Index(FramePiece::BottomLeft)];
    const DrawRect& br = cells[Index(FramePiece::BottomRight)];
    const DrawRect& top = cells[Index(FramePiece::Top)];
    const DrawRect& bottom = cells[Index(FramePiece::Bottom)];
    const DrawRect& left = cells[Index(FramePiece::Left)];
    const DrawRect& right = cells[Index(FramePiece::Right)];
    // Held at 0 for windows narrower than two corners: with w = 12 and corners 8 wide, the right
    // corner starts at x + 4 and overlaps the left one.
    const int across = std::max(0, w - (tl.w + tr.w));
    const int down = std::max(0, h - (tl.h + bl.h));
    out[Index(FramePiece::Top)] = {x + tl.w, y, across, top.h};
    // The length measured between the top corners is used again here, so the bottom edge meets its
    // right corner only if the bottom corners add up to the same width. The right edge depends on
    // the left corners' heights in the same way.
    out[Index(FramePiece::Bottom)] = {x + bl.w, y + h - bottom.h, across, bottom.h};
    out[Index(FramePiece::Left)] = {x, y + tl.h, left.w, down};
    out[Index(FramePiece::Right)] = {x + w - right.w, y + tr.h, right.w, down};
    out[Index(FramePiece::TopLeft)] = {x, y, tl.w, tl.h};
    out[Index(FramePiece::TopRight)] = {x + w - tr.w, y, tr.w, tr.h};
    out[Index(FramePiece::BottomLeft)] = {x, y + h - bl.h, bl.w, bl.h};
    out[Index(FramePiece::BottomRight)] = {x + w - br.w, y + h - br.h, br.w, br.h};
}

// `range` is the greatest scroll position, not the row count. Example: range 10, visible 10,
// height 120 and arrows of 10 give track 100, travel 10 * 100 / 20 = 50 and knob 50; pos 5 gives
// offset 25.
ScrollBarLayout CalcScrollBarLayout(int pos, int range, int visible, int height, int upHeight, int downHeight,
                                    int knobEndsHeight, bool fitKnob) {
    ScrollBarLayout bar{};
    bar.track = height - upHeight - downHeight;
    // Widened to 64 bits because the sum, and the products below, could overflow an int for very
    // long lists.
    const int64_t rows = int64_t{range} + visible;
    bar.travel = rows > 0 ? static_cast<int>(int64_t{range} * bar.track / rows) : 0;
    // The knob takes what the travel leaves, but never less than its two end caps, which are drawn
    // at their own size.
    bar.knob = std::max(bar.track - bar.travel, knobEndsHeight);
    // A knob raised to its minimum could run past the track. In the example above, end caps of 60
    // make knob 60 and travel 50, too much for 100, so travel drops to 40 and pos 5 gives offset
    // 20.
    if (fitKnob && bar.travel + bar.knob > bar.track) bar.travel = std::max(0, bar.track - bar.knob);
    // The divisor is at least 1, so a list that cannot scroll (range 0) gives offset 0 instead of
    // dividing by zero. At pos == range the offset equals the whole travel.
    bar.offset = static_cast<int>(int64_t{pos} * bar.travel / std::max(1, range));
    return bar;
}

// Changes x and y in place. Centring is tested first on both axes and wins when both bits of an
// axis are set. A text 7 wide moves left by 3 when centred and by 7 when right-aligned.
void AlignTextOrigin(int flags, int textWidth, int fontSize, int& x, int& y) {
    if ((flags & static_cast<int>(Anchor::HCenter)) != 0) {
        x -= textWidth >> 1;
    } else if ((flags & static_cast<int>(Anchor::Right)) != 0) {
        x -= textWidth;
    }
    if ((flags & static_cast<int>(Anchor::VCenter)) != 0) {
        y -= fontSize / 2;
    } else if ((flags & static_cast<int>(Anchor::Bottom)) != 0) {
        y -= fontSize;
    }
}

WipeProgress CalcWipeProgress(int step, int total, bool closing) {
    // The total of 1 keeps the divisions in DrawWipe away from zero; a finished closing wipe is
    // fully covered, a finished opening one fully clear.
    if (total <= 0) return {closing ? 1 : 0, 1};
    const int held = std::clamp(step, 0, total);
    // Closing counts up and opening counts down: step 10 of 30 is 10 covered when closing and 20
    // when opening.
    return {closing ? held : total - held, total};
}

// ---- colours and plain drawing ------------------------------------------------------------------------------------

int GameClass::GetColor(int r, int g, int b, int a) {
    // Components are not masked, so each must lie in 0 .. 255; a green of 256 would set the lowest
    // bit of red. The casts keep the shift of a red of 128 or more out of the sign bit of an int.
    return static_cast<int>((static_cast<uint32_t>(r) << 24) | (static_cast<uint32_t>(g) << 16) |
                            (static_cast<uint32_t>(b) << 8) | static_cast<uint32_t>(a));
}

// Takes the word apart and packs it again in the same order, so the value comes back unchanged.
int GameClass::GetSystemColor(int color) {
    const auto word = static_cast<uint32_t>(color);
    return GetColor(static_cast<int>(word >> 24), static_cast<int>((word >> 16) & 0xFF),
                    static_cast<int>((word >> 8) & 0xFF), static_cast<int>(word & 0xFF));
}

void GameClass::SetColor(int color) {
    setColor(color);
}

// The colour is state of the game object, so the renderer argument has no effect.
void GameClass::SetColor(QelGraphics3D* /*g*/, int color) {
    setColor(color);
}

void GameClass::FillRect(int x, int y, int w, int h) {
    fillRect(x, y, w, h);
}

void GameClass::DrawLine(int x1, int y1, int x2, int y2) {
    drawLine(x1, y1, x2, y2);
}

void GameClass::DrawAnime(QelAnmCtrl& control) {
    if (renderer != nullptr) control.Draw(*renderer);
}

// ---- images -------------------------------------------------------------------------------------------------------

void GameClass::DrawImage(QelTexture* texture, int x, int y) {
    DrawImage(renderer, texture, x, y, 0, 255);
}

void GameClass::DrawImage(QelGraphics3D* g, QelTexture* texture, int x, int y, int flip, int alpha) {
    // Tested before the size is read from the texture; the overload with a source rectangle
    // repeats the test for its direct callers.
    if (texture == nullptr) return;
    DrawImage(g, texture, x, y, 0, 0, texture->width, texture->height, flip, alpha);
}

void GameClass::DrawImage(QelTexture* texture, int x, int y, int flip, int alpha) {
    DrawImage(renderer, texture, x, y, flip, alpha);
}

void GameClass::DrawImageUV(QelTexture* texture, int x, int y, int u, int v, int w, int h) {
    DrawImage(renderer, texture, x, y, u, v, w, h, 0, 255);
}

// The other image overloads end here. Source and target share w and h, so the image is not scaled.
void GameClass::DrawImage(QelGraphics3D* g, QelTexture* texture, int x, int y, int u, int v, int w, int h, int flip,
                          int alpha) {
    if (g == nullptr || texture == nullptr) return;
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    g->DrawImage(*texture, static_cast<float>(x), static_cast<float>(y), fw, fh, static_cast<float>(u),
                 static_cast<float>(v), fw, fh, flip, alpha);
}

void GameClass::DrawImageUV(QelTexture* texture, int x, int y, int u, int v, int w, int h, int flip, int alpha) {
    DrawImage(renderer, texture, x, y, u, v, w, h, flip, alpha);
}

// ---- text ---------------------------------------------------------------------------------------------------------

void GameClass::DrawString(QelGraphics3D* /*g*/, const char* text, int x, int y, int flags) {
    DrawString(text, x, y, flags);
}

void GameClass::DrawString(const char* text, int x, int y, int flags) {
    if (text == nullptr) return;
    // The width matters only for centred or right-aligned text, so left-aligned text skips the
    // measuring. This mask must cover every flag for which AlignTextOrigin reads the width.
    const bool aligned = (flags & (static_cast<int>(Anchor::HCenter) | static_cast<int>(Anchor::Right))) != 0;
    const int width = aligned ? stringWidth(text) : 0;
    // Without a renderer the size is 0 and the vertical anchors move nothing.
    const int fontSize = renderer != nullptr ? renderer->GetFontSize() : 0;
    AlignTextOrigin(flags, width, fontSize, x, y);
    drawString(text, x, y);
}

void GameClass::DrawValueString(int value, int x, int y, int flags) {
    DrawString(_sprintf("%d", value), x, y, flags);
}

// Builds the outline from eight copies, one unit away in each direction, with the text itself
// drawn last on top. The current colour is `textColor` afterwards.
void GameClass::DrawFrameString(const char* text, int x, int y, int flags, int outlineColor, int textColor) {
    QelFont* font = renderer != nullptr ? renderer->font : nullptr;
    // The shadow stays off during the nine passes, or each copy would bring its own. It is on when
    // the method returns.
    if (font != nullptr) font->shadow = false;
    static constexpr int kNeighbours[8][2] = {{-1, 1}, {-1, 0}, {-1, -1}, {0, 1}, {0, -1}, {1, 1}, {1, 0}, {1, -1}};
    setColor(outlineColor);
    // The alignment runs again for each copy, but text and font size are the same, so the copies
    // keep their one-unit distance.
    for (const auto& n : kNeighbours) DrawString(text, x + n[0], y + n[1], flags);
    setColor(textColor);
    DrawString(text, x, y, flags);
    if (font != nullptr) font->shadow = true;
}

// ---- windows ------------------------------------------------------------------------------------------------------

void GameClass::DrawWindowFrame(QelGraphics3D* g, int style, int x, int y, int w, int h, int alpha, int color) {
    const SystemAnimationView atlasView =
        GetSystemAnimation(systemAnimations, static_cast<int>(SystemAnimation::Atlas));
    if (g == nullptr || !atlasView) return;
    QelAnmCell cells[8];
    DrawRect sizes[8];
    // `style` is the first of eight consecutive cells in FramePiece order, so the loop number
    // serves as both cell offset and array index.
    for (int piece = 0; piece < 8; ++piece) {
        cells[piece] = AtlasCell(atlasView, style + piece);
        sizes[piece] = {0, 0, cells[piece].w, cells[piece].h};
    }
    DrawRect places[8];
    LayoutWindowFrame(sizes, x, y, w, h, places);

    // One indexed primitive, one part per system image; frame cells lie in images 0 and 1.
    QelElementPrimitive& prim = elementPrimitive;
    // The primitive is a member reused by each frame; without the reset, pieces of the previous
    // window would still be counted.
    prim.InitPrimitiveCount();
    for (const atlas::FramePiece piece : kFrameDrawOrder) {
        const QelAnmCell& cell = cells[Index(piece)];
        QelTexture* texture = atlasView.Texture(cell.image);
        // The draw loop below submits images 0 and 1 only, so a piece from another image must not
        // be added.
        if (texture == nullptr || cell.image > 1) continue;
        const DrawRect& at = places[Index(piece)];
        g->SetImagePrimitiveEx(prim, *texture, cell.image, static_cast<float>(at.x), static_cast<float>(at.y),
                               static_cast<float>(at.w), static_cast<float>(at.h), cell.u, cell.v, cell.w, cell.h, 0,
                               kBlendAlpha, kAnchorTopLeft);
    }
    color4f tint;
    // One tint serves the whole frame because it is applied when a texture is bound, not per
    // piece.
    tint.FromRGBA(WithAlpha(static_cast<ColorWord>(color), alpha));
    g->SetBlendMode(kBlendAlpha);
    g->BeginElementsPrimitive(prim);
    // Pieces are drawn by image, so the edge-before-corner order holds only within one image; what
    // lies in image 1 comes after everything from image 0.
    for (int image = 0; image < 2; ++image) {
        QelTexture* texture = atlasView.Texture(image);
        // An image that received no pieces has no indices and is passed over without binding its
        // texture.
        if (texture == nullptr || !texture->HasName() || prim.IndexCount(image) < 1) continue;
        g->SetTextureEnable(true);
        g->BindTexture(*texture, tint);
        g->DrawElementsPrimitive(prim, image);
        // Texturing is switched off and the binding cleared after each part, so that later plain
        // fills do not pick up the atlas.
        g->SetTextureEnable(false);
        g->ResetBindTexture();
    }
    g->EndElementsPrimitive(prim);
}

// Unlike DrawWindowFrame, this draws each piece by itself and needs a ninth cell for the middle.
// `color` already carries the alpha, which is why there is no alpha argument.
void GameClass::DrawImageWindow(QelGraphics3D* g, int style, int x, int y, int w, int h, int color) {
    const SystemAnimationView atlasView =
        GetSystemAnimation(systemAnimations, static_cast<int>(SystemAnimation::Atlas));
    if (g == nullptr || !atlasView || w <= 0 || h <= 0) return;
    DrawRect sizes[8];
    for (int piece = 0; piece < 8; ++piece) {
        const QelAnmCell cell = AtlasCell(atlasView, style + piece);
        sizes[piece] = {0, 0, cell.w, cell.h};
    }
    DrawRect places[8];
    LayoutWindowFrame(sizes, x, y, w, h, places);
    const auto colour = static_cast<ColorWord>(color);
    for (const atlas::FramePiece piece : kFrameDrawOrder) {
        const DrawRect& at = places[Index(piece)];
        DrawCellStretched(*g, atlasView, style + Index(piece), at.x, at.y, at.w, at.h, colour);
    }
    using atlas::FramePiece;
    // The middle is bounded by the thickness of the edges, not by the corner sizes, so it can
    // reach under larger corners.
    const int left = x + sizes[Index(FramePiece::Left)].w, top = y + sizes[Index(FramePiece::Top)].h;
    const int right = x + w - sizes[Index(FramePiece::Right)].w;
    const int bottom = y + h - sizes[Index(FramePiece::Bottom)].h;
    DrawCellStretched(*g, atlasView, style + Index(FramePiece::Centre), left, top, right - left, bottom - top, colour);
}

void GameClass::DrawWindow(QelGraphics3D* g, int x, int y, int w, int h, color4b top, color4b middle, color4b bottom,
                           int alpha) {
    if (g == nullptr || w <= 0 || h <= 0) return;
    // The body stays one unit inside the frame. For h = 40 the bands run from y + 1 to y + 19 and
    // from y + 19 to y + 39, and both use `middle` at the seam, so no step shows there.
    const int hh = h >> 1;
    FillGradient(*g, x + 1, y + 1, w - 2, hh - 2, top.ToRGBA(), middle.ToRGBA());
    FillGradient(*g, x + 1, y + hh - 1, w - 2, hh, middle.ToRGBA(), bottom.ToRGBA());
    DrawWindowFrame(g, atlas::kGradientFrame, x, y, w, h, alpha, static_cast<int>(kOpaqueWhite));
}

void GameClass::DrawWindow(QelGraphics3D* g, int x, int y, int w, int h, int alpha, bool bright) {
    const GradientScheme& scheme = bright ? kBrightScheme : kNormalScheme;
    // The cast keeps the low 8 bits, so alpha has to be 0 .. 255 already. The same value fades
    // body and frame together.
    const auto a = static_cast<uint8_t>(alpha);
    const color4b top{scheme.top.r, scheme.top.g, scheme.top.b, a};
    const color4b middle{scheme.middle.r, scheme.middle.g, scheme.middle.b, a};
    const color4b bottom{scheme.bottom.r, scheme.bottom.g, scheme.bottom.b, a};
    DrawWindow(g, x, y, w, h, top, middle, bottom, alpha);
}

void GameClass::DrawWindow(int x, int y, int w, int h) {
    DrawWindow(renderer, x, y, w, h, 255, false);
}

void GameClass::DrawFieldMessageWindow(QelGraphics3D* g, int x, int y, int w, int h, int alpha) {
    if (g == nullptr) return;
    // The body leaves 8 units free above and below and 32 at each side for the frame art. For h =
    // 96 each band is 40 high, and they run from y + 8 to y + 88.
    const int hh = (h - 16) / 2;
    const GradientScheme& s = kNormalScheme;
    FillGradient(*g, x + 32, y + 8, w - 64, hh, Word(s.top, alpha), Word(s.middle, alpha));
    FillGradient(*g, x + 32, y + 8 + hh, w - 64, hh, Word(s.middle, alpha), Word(s.bottom, alpha));
    DrawWindowFrame(g, atlas::kFieldMessageFrame, x, y, w, h, alpha, static_cast<int>(kOpaqueWhite));
}

void GameClass::DrawDialogTitleWindow(QelGraphics3D* g, int x, int y, int w, int h, int alpha) {
    if (g == nullptr || renderer == nullptr || w <= 0 || h <= 0) return;
    const SystemAnimationView atlasView =
        GetSystemAnimation(systemAnimations, static_cast<int>(SystemAnimation::Atlas));
    // The border cells keep their own height and may be taller than the title, so drawing is cut
    // to the rectangle. An early return added below would leave the scissor set.
    g->SetScissor(x, y, w, h);
    const int hh = h >> 1;
    const GradientScheme& s = kDialogTitleScheme;
    FillGradient(*renderer, x, y, w, hh, Word(s.top, alpha), Word(s.middle, alpha));
    FillGradient(*renderer, x, y + hh, w, hh, Word(s.middle, alpha), Word(s.bottom, alpha));
    const QelAnmCell left = AtlasCell(atlasView, atlas::kTitleBorderLeft);
    const QelAnmCell edge = AtlasCell(atlasView, atlas::kTitleBorderEdge);
    const QelAnmCell right = AtlasCell(atlasView, atlas::kTitleBorderRight);
    const ColorWord white = WithAlpha(kOpaqueWhite, alpha);
    // Only the middle piece stretches, and it shrinks to nothing when the two ends already fill
    // the width. The ends follow at their own size.
    DrawCellStretched(*g, atlasView, atlas::kTitleBorderEdge, x + left.w, y, std::max(0, w - (left.w + right.w)),
                      edge.h, white);
    DrawCellAt(*g, atlasView, atlas::kTitleBorderLeft, x, y, white);
    DrawCellAt(*g, atlasView, atlas::kTitleBorderRight, x + w - right.w, y, white);
    g->ResetScissor();
}

void GameClass::DrawBorderWindow(QelGraphics3D* g, int x, int y, int w, int h, int alpha, int fill, int frame,
                                 bool pulse) {
    if (g == nullptr || renderer == nullptr || w <= 0 || h <= 0) return;
    // Any value of `frame` other than 1 and 2 selects the plain border.
    const int style = frame == 1   ? atlas::kBorderFrameBright
                      : frame == 2 ? atlas::kBorderFrameStrong
                                   : atlas::kBorderFrame;
    // Fills 1 and 2 give the same body; any other value draws the frame alone.
    if (fill == 1 || fill == 2) {
        const color4b schemeColours[3] = {kBrightScheme.top, kBrightScheme.middle, kBrightScheme.bottom};
        ColorWord words[3];
        // The phase advances 6 per tick, from 0 to 174, and starts again after 30 ticks.
        const float s = SinToDeg(static_cast<float>((tickCounter % 30) * 180 / 30));
        for (int i = 0; i < 3; ++i) {
            HSBColor c{};
            c.SetRGBColor(schemeColours[i].r, schemeColours[i].g, schemeColours[i].b);
            if (pulse) {
                // With s = 0 the brightness factor is 0.9 and with s = 1 it is 1.3; saturation
                // goes from 1.0 to 1.2. Both are capped at 255 before the colour is rebuilt.
                c.brightness = static_cast<float>(std::min(255, static_cast<int>(c.brightness * (0.4f * s + 0.9f))));
                c.saturation = static_cast<float>(std::min(255, static_cast<int>(c.saturation * (0.2f * s + 1.0f))));
                c.BuildRGBColor();
            }
            words[i] = c.ToRGB() | kBorderBodyAlpha;
        }
        const int hh = h >> 1;
        // The bands meet at y + hh. For h = 40 the body runs from y + 1 to y + 40, down to the
        // bottom edge of the window.
        FillGradient(*renderer, x + 1, y + 1, w - 2, hh - 1, words[0], words[1]);
        FillGradient(*renderer, x + 1, y + hh, w - 2, hh, words[1], words[2]);
    }
    DrawWindowFrame(g, style, x, y, w, h, alpha, static_cast<int>(kOpaqueWhite));
}

void GameClass::DrawButton(QelGraphics3D* g, int x, int y, int w, int h, int alpha, bool pressed, int color) {
    // DrawWindowFrame has no size test of its own and would still place the corners of an empty
    // button.
    if (w <= 0 || h <= 0) return;
    DrawWindowFrame(g, pressed ? atlas::kButtonFramePressed : atlas::kButtonFrame, x, y, w, h, alpha, color);
}

void GameClass::DrawConfigButton(QelGraphics3D* g, int x, int y, int w, int h, int alpha, bool pressed, int color) {
    if (w <= 0 || h <= 0) return;
    DrawWindowFrame(g, pressed ? atlas::kConfigButtonPressed : atlas::kConfigButton, x, y, w, h, alpha, color);
}

void GameClass::DrawWindowShadow(QelGraphics3D* g, int x, int y, int w, int h, int flip, int flags) {
    if (g == nullptr) return;
    const SystemAnimationView atlasView =
        GetSystemAnimation(systemAnimations, static_cast<int>(SystemAnimation::Atlas));
    DrawCellStretched(*g, atlasView, atlas::kWindowShadow, x, y, w, h, kOpaqueWhite, flip, flags);
}

void GameClass::DrawMenuBG(QelGraphics3D* g) {
    if (g == nullptr) return;
    g->SetBlendMode(kBlendAlpha);
    const ColorWord black = kOpaqueBlack, middle = kMenuBackgroundMiddle;
    // The corner order is upper left, upper right, lower left, lower right, so here the blend runs
    // sideways: black at the outer sides, the middle colour where the halves meet.
    g->FillRect(0, 0, kLogicalWidth / 2, kLogicalHeight, black, middle, black, middle);
    g->FillRect(kLogicalWidth / 2, 0, kLogicalWidth / 2, kLogicalHeight, middle, black, middle, black);
}

// ---- scroll bar ---------------------------------------------------------------------------------------------------

void GameClass::CalcBarParam(int pos, int range, int visible, int /*x*/, int y, int height, int& knobY, int& knobH,
                             int& travel) {
    const SystemAnimationView atlasView =
        GetSystemAnimation(systemAnimations, static_cast<int>(SystemAnimation::Atlas));
    const int up = AtlasCell(atlasView, atlas::kScrollUpDim).h, down = AtlasCell(atlasView, atlas::kScrollDownDim).h;
    const int ends = AtlasCell(atlasView, atlas::kKnobTop).h + AtlasCell(atlasView, atlas::kKnobBottom).h;
    // The knob is not fitted to the track here, so when the end caps set its length, travel and
    // position can differ from what DrawScrollBar shows.
    const ScrollBarLayout bar = CalcScrollBarLayout(pos, range, visible, height, up, down, ends, false);
    knobY = y + up + bar.offset;
    knobH = bar.knob;
    travel = bar.travel;
}

void GameClass::DrawScrollBar(QelGraphics3D* g, int pos, int range, int visible, int x, int y, int height, int alpha) {
    const SystemAnimationView atlasView =
        GetSystemAnimation(systemAnimations, static_cast<int>(SystemAnimation::Atlas));
    if (g == nullptr || !atlasView) return;
    // An arrow is lit while the list can still move that way: up is dim at pos 0, down is dim once
    // pos reaches `range`.
    const int upCell = pos <= 0 ? atlas::kScrollUpDim : atlas::kScrollUpLit;
    const int downCell = pos < range ? atlas::kScrollDownLit : atlas::kScrollDownDim;
    const QelAnmCell up = AtlasCell(atlasView, upCell), down = AtlasCell(atlasView, downCell);
    const QelAnmCell track = AtlasCell(atlasView, atlas::kScrollTrack);
    const QelAnmCell knobTop = AtlasCell(atlasView, atlas::kKnobTop);
    const QelAnmCell knobMiddle = AtlasCell(atlasView, atlas::kKnobMiddle);
    const QelAnmCell knobBottom = AtlasCell(atlasView, atlas::kKnobBottom);
    const int ends = knobTop.h + knobBottom.h;
    // Uses the heights of the arrow cells actually chosen, so the track begins and ends at the
    // arrows on screen.
    const ScrollBarLayout bar = CalcScrollBarLayout(pos, range, visible, height, up.h, down.h, ends, true);
    const ColorWord colour = WithAlpha(kOpaqueWhite, alpha);
    DrawCellStretched(*g, atlasView, atlas::kScrollTrack, x, y + up.h, track.w, bar.track, colour);
    DrawCellAt(*g, atlasView, upCell, x, y, colour);
    DrawCellAt(*g, atlasView, downCell, x, y + height - down.h, colour);
    const int ky = y + up.h + bar.offset;
    // The middle piece fills the gap between the caps. At minimum length there is no gap, and the
    // caps alone make the knob.
    if (bar.knob > ends) {
        DrawCellStretched(*g, atlasView, atlas::kKnobMiddle, x + 2, ky + knobTop.h, knobMiddle.w, bar.knob - ends,
                          colour);
    }
    DrawCellAt(*g, atlasView, atlas::kKnobTop, x + 2, ky, colour);
    DrawCellAt(*g, atlasView, atlas::kKnobBottom, x + 2, ky + bar.knob - knobBottom.h, colour);
}

// ---- wipe ---------------------------------------------------------------------------------------------------------

void GameClass::DrawWipe(QelGraphics3D* g, int type, int step, int total, bool closing) {
    const WipeProgress p = CalcWipeProgress(step, total, closing);
    // 10 covered of 30 gives alpha 85. The step was held inside 0 .. total, so the result stays in
    // the 0 .. 255 that GetColor needs.
    const int alpha = p.covered * 255 / p.total;
    if (type == static_cast<int>(WipeKind::White) || type == static_cast<int>(WipeKind::Black)) {
        // Plain fades use the member renderer and the current colour and ignore `g`; the band
        // sweep below draws through `g`.
        if (renderer == nullptr) return;
        const int level = type == static_cast<int>(WipeKind::White) ? 255 : 0;
        renderer->SetBlendMode(kBlendAlpha);
        setColor(GetColor(level, level, level, alpha));
        fillRect(0, 0, kLogicalWidth, kLogicalHeight);
        return;
    }
    if (type != static_cast<int>(WipeKind::BandSweep) || g == nullptr) return;
    // 32-bit float constants: the soft edge is just under 76.8 (0x42999998), and 268.8 is half the screen plus it.
    const float edge = std::bit_cast<float>(0x42999998u);
    const float pos = static_cast<float>(p.covered) * 268.8f / static_cast<float>(p.total);
    g->SetBlendMode(kBlendAlpha);
    // The solid part trails the sweep by the soft edge. With pos at 268.8 the subtraction gives
    // exactly 192, where an edge of 76.8f would come out just below it and truncate to 191.
    const int a = static_cast<int>(pos - edge);
    // Early in the sweep `a` is negative and only the soft edge may show.
    if (a > 0) g->FillRect(0, -1, kLogicalWidth, a + 2, kOpaqueBlack, kOpaqueBlack, kOpaqueBlack, kOpaqueBlack);
    // Starts two rows before the solid part ends, so that truncation cannot open a line between
    // them.
    g->FillRect(0, a - 1, kLogicalWidth, 78, kOpaqueBlack, kOpaqueBlack, kClearBlack, kClearBlack);
    // The lower half mirrors the upper one and moves up as pos grows; at 268.8 it also gives 192,
    // where the two solid parts meet and overlap.
    const int b = static_cast<int>(460.8f - pos);
    if (b <= kLogicalHeight - 1) {
        // The height is chosen so that the strip ends at row 385 whatever `b` is.
        g->FillRect(0, b - 1, kLogicalWidth, 386 - b, kOpaqueBlack, kOpaqueBlack, kOpaqueBlack, kOpaqueBlack);
    }
    g->FillRect(0, static_cast<int>(static_cast<float>(b) - edge - 1.0f), kLogicalWidth, 78, kClearBlack, kClearBlack,
                kOpaqueBlack, kOpaqueBlack);
}
