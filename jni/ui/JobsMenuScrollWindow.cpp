/*
 * Lays out and paints tagged text lines with one parser, DrawTagString: with draw false it only
 * measures, with draw true it also paints. Draw measures each line, paints it if it shows, and
 * moves down by the measured height; CalcScrollHeight adds up the same measurements so that
 * TouchMove can limit the scroll. Measuring already reaches TagImage, so a picture is loaded when
 * a line naming it is first measured.
 */
#include "ui/JobsMenuScrollWindow.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "game/GameClass.h"
#include "game/services/DrawingCells.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/graphics/Texture.h"
#include "qelFramework/memory/MemoryList.h"
#include "ui/WidgetMath.h"

namespace {

constexpr int kFrameStyle = 25;
constexpr int kDefaultTextSize = 12;
constexpr int kTextLineSpare = 4;  // added to the text size for a line's height
constexpr char kImageTag[] = "image";
constexpr size_t kImageTagLength = sizeof kImageTag - 1;

bool HasPicture(const QelTexture* tex) {
    return tex != nullptr && tex->width > 0 && tex->height > 0;
}

}  // namespace

JobsMenuScrollWindow::JobsMenuScrollWindow()
    : textColor(0xFFFFFFFFu), isShow(true), imageName{}, lines(nullptr), lineCount(0) {
    kind = kItemScrollWindow;
    textSize = kDefaultTextSize;
}

JobsMenuScrollWindow::~JobsMenuScrollWindow() {
    FreeLines();
    PaletteCtrlClass& palette = Game().palette;
    // All twenty slots are disposed, filled by this window or not, so nothing else may keep a
    // texture in them at that moment.
    for (int i = 0; i < kPictureSlots; ++i) {
        palette.DisposeImage(kFirstPictureSlot + i);
        imageName[i][0] = '\0';
    }
}

void JobsMenuScrollWindow::FreeLines() {
    if (lines != nullptr) {
        for (int i = 0; i < lineCount; ++i) _FREE(lines[i]);
        _FREE(lines);
    }
    lines = nullptr;
    lineCount = 0;
}

// The old lines are freed first, so texts must not point into this window's own table. A null
// table or a count of 0 or less leaves the window empty; scroll keeps its value until the next
// TouchMove limits it.
void JobsMenuScrollWindow::SetLineMessage(const char** texts, int n) {
    FreeLines();
    if (texts == nullptr || n <= 0) return;
    ScopedMemoryList list(kMemoryLongLived);
    lines = static_cast<char**>(_MALLOC(n * static_cast<int>(sizeof(char*))));
    if (lines == nullptr) return;
    lineCount = n;
    // A null entry becomes an empty string, which measures 0 high and so takes no room.
    for (int i = 0; i < n; ++i) lines[i] = _STRDUP(texts[i] != nullptr ? texts[i] : "");
}

int JobsMenuScrollWindow::CalcScrollHeight() {
    QelGraphics3D* g = Game().renderer;
    return (g != nullptr ? getTextHeight(*g) : 0) + kScrollHeightSpare;
}

int JobsMenuScrollWindow::getTextHeight(QelGraphics3D& g) {
    int total = 0;
    for (int i = 0; i < lineCount; ++i) {
        if (lines[i] == nullptr) continue;
        int imageX = 0, height = 0;
        DrawTagString(&g, lines[i], 0, 0, imageX, height, kAnchorTopLeft, false);
        total += height;
    }
    return total;
}

// On entry height is the offset below y where the content starts (0 from the callers here); on
// return it is the height of the tallest part. With textSize 12, plain text returns 16, and a
// 40-high picture in the line raises that to 40.
void JobsMenuScrollWindow::DrawTagString(QelGraphics3D* g, const char* line, int x, int y, int& imageX, int& height,
                                         int anchor, bool draw) {
    const int incoming = height;
    int lineHeight = incoming;
    bool lastWasImage = false;
    int imageHeight = incoming;
    std::string piece;
    const char* at = line;
    while (*at != '\0') {
        if (*at == '<') {
            const char* close = std::strchr(at, '>');
            const char* end = close != nullptr ? close + 1 : at + std::strlen(at);
            // The piece keeps its '>' because TagImage finds the end of the name by it. An
            // unclosed tag swallows the rest of the line and shows no picture.
            piece.assign(at + 1, end);
            // Every tag starts from the incoming height, so pictures in one line share a top edge
            // and their heights do not add up.
            int tagHeight = incoming;
            if (TagProc(piece.data(), x, y, imageX, tagHeight, draw) == 0) {
                lastWasImage = true;
                imageHeight = tagHeight;
                lineHeight = std::max(lineHeight, tagHeight);
            }
            at = end;
            continue;
        }
        const char* open = std::strchr(at, '<');
        const char* end = open != nullptr ? open : at + std::strlen(at);
        piece.assign(at, end);
        at = end;
        if (draw && g != nullptr) {
            int ty = y + incoming;
            // Centres text on the picture just before it: 40 high with font size 12 moves the text
            // down by 14.
            if (lastWasImage) ty += (imageHeight - g->GetFontSize()) / 2;
            if (CheckStringRange(g, ty)) Game().DrawString(g, piece.c_str(), x + imageX, ty, anchor);
            // Text widths collect in x and picture widths in imageX, so x + imageX is where the
            // next part is painted.
            x += g->GetStringWidth(piece.c_str());
        }
        lineHeight = std::max(lineHeight, textSize + kTextLineSpare);
        lastWasImage = false;
    }
    height = lineHeight;
}

int JobsMenuScrollWindow::TagProc(char* tag, int x, int y, int& imageX, int& height, bool draw) {
    if (std::strncmp(tag, kImageTag, kImageTagLength) != 0) return -1;
    TagImage(tag, x, y, imageX, height, draw);
    return 0;
}

int JobsMenuScrollWindow::TagImage(char* tag, int x, int y, int& imageX, int& height, bool draw) {
    // The character after the word is skipped only if there is one, so that name cannot start
    // beyond the terminator.
    const size_t skipped = std::strlen(tag) > kImageTagLength ? kImageTagLength + 1 : kImageTagLength;
    const char* name = tag + skipped;
    const char* close = std::strchr(name, '>');
    if (close == nullptr || close == name) return 0;
    const size_t length = static_cast<size_t>(close - name);
    // A name that no slot can hold is no picture.
    if (length > kPictureNameBytes) return 0;
    int slot = -1;
    for (int i = 0; i < kPictureSlots && slot < 0; ++i) {
        // The terminator check demands the whole name; without it "a.pn" would match a slot
        // holding "a.png".
        if (std::strncmp(imageName[i], name, length) == 0 && imageName[i][length] == '\0') slot = i;
    }
    for (int i = 0; i < kPictureSlots && slot < 0; ++i) {
        if (imageName[i][0] != '\0') continue;
        // The name stays in the slot even if no usable picture results, so such a file is not read
        // again every frame. Once all slots are named, a further name draws nothing and takes no
        // room.
        std::memcpy(imageName[i], name, length);
        imageName[i][length] = '\0';
        Game().palette.ReadResourceImageForPNG(imageName[i], kFirstPictureSlot + i);
        slot = i;
    }
    if (slot < 0) return 0;
    QelTexture* tex = GetTexture(kFirstPictureSlot + slot);
    if (!HasPicture(tex)) return 0;
    if (draw && CheckImageRange(tex, y + height)) Game().DrawImage(tex, x + imageX, y + height);
    imageX += tex->width;
    height += tex->height;
    return 0;
}

bool JobsMenuScrollWindow::CheckStringRange(QelGraphics3D* /*g*/, int y) {
    return -textSize < y && y < TruncToInt(size.y);
}

bool JobsMenuScrollWindow::CheckImageRange(QelTexture* tex, int y) {
    return tex != nullptr && -tex->height < y && y < TruncToInt(size.y);
}

void JobsMenuScrollWindow::Draw(QelGraphics3D& g) {
    if (!isShow) return;
    GameClass& game = Game();
    const int w = TruncToInt(size.x), h = TruncToInt(size.y);
    game.DrawWindowFrame(&g, kFrameStyle, 0, 0, w, h, 255, kWhiteTint);
    // The scissor takes the item's position into account, unlike the drawing calls around it,
    // which are item-local.
    g.SetScissor(TruncToInt(position.x) + 4, TruncToInt(position.y) + 4, w - 8, h - 8);
    if (lines != nullptr) {
        const float keptSize = g.GetNowFontSize();
        if (textSize > 0) g.SetFontSize(static_cast<float>(textSize));
        const int x = TruncToInt(TruncToFloat(textOffset.x) + scroll.x);
        int y = TruncToInt(TruncToFloat(textOffset.y) + scroll.y);
        game.SetColor(&g, static_cast<int>(textColor));
        for (int i = 0; i < lineCount; ++i) {
            if (lines[i] == nullptr) continue;
            int imageX = 0, lh = 0;
            // Measuring and painting each need their own zeroed pair: both values are inputs too,
            // and reused ones would shift the painted line.
            DrawTagString(&g, lines[i], x, y, imageX, lh, kAnchorTopLeft, false);
            if (y + lh >= 0 && y <= h) {
                int drawImageX = 0, drawHeight = 0;
                DrawTagString(&g, lines[i], x, y, drawImageX, drawHeight, kAnchorTopLeft, true);
            }
            y += lh;
        }
        if (textSize > 0 && keptSize > 0.0f) g.SetFontSize(keptSize);
    }
    g.ResetScissor();
    game.DrawWindowShadow(&g, -4, 2, w, 32, 0, 9);
    game.DrawWindowShadow(&g, -4, TruncToInt(size.y - 2.0f), w, 32, 2, 0x21);
}

void JobsMenuScrollWindow::TouchDown(fVector2& p) {
    flickVelocity = {0.0f, 0.0f};
    if (2.0f <= p.x && p.x < size.x - 2.0f && 2.0f <= p.y && p.y < size.y - 2.0f) touchPosition = p;
    MenuItem::TouchDown(p);
}

void JobsMenuScrollWindow::TouchMove(fVector2& p) {
    const fVector2 d = p - touchPosition;
    scroll.y += d.y;
    flickVelocity = d;
    touchPosition = p;
    const float content = static_cast<float>(CalcScrollHeight());
    // The bottom limit comes first and the cap at 0 last, so that short text stays at the top:
    // height 200 with content 150 gives 50, then 0. With content 320 the lowest scroll is -120.
    if (size.y - scroll.y >= content) scroll.y = size.y - content;
    if (scroll.y > 0.0f) scroll.y = 0.0f;
}

void JobsMenuScrollWindow::TouchUp(fVector2& /*p*/) {}
void JobsMenuScrollWindow::TouchEnter(fVector2& /*p*/) {}
void JobsMenuScrollWindow::TouchLeave(fVector2& /*p*/) {}
