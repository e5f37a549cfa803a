// The top message (one line naming the action, with an optional icon, closed by its timer or a tap) and the bottom
// message (four-line pages of script dialogue that the player turns by a tap or the confirm key).

#include <algorithm>
#include <cstring>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"
#include "qelFramework/math/Color.h"
#include "qelFramework/memory/MemoryList.h"

using namespace btl;

namespace {

constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);
constexpr int kMessageSpeedUnit = 32;  // a message speed of 32 keeps the given frames
constexpr int kTopHeight = 32;
constexpr int kBottomY = 275, kBottomHeight = 109;
constexpr int kBottomTextX = 120, kBottomTextY = 287, kBottomLineHeight = 20;
constexpr int kBottomFontSize = 18, kNormalFontSize = 16;
constexpr int kPageArrowIcon = 170;
constexpr int kPageArrowX = 580, kPageArrowUpY = 378, kPageArrowDownY = 380;
constexpr int kPageArrowBobBit = 0x8;
constexpr int kPageKey = 0x1000;  // the confirm key turns the page as a tap does
constexpr int kAnchorTextCentre = 18, kAnchorIconMiddle = 17, kAnchorLineTop = 9, kAnchorArrowBottom = 36;

// Copies a text into the top message, cut before a UTF-8 sequence that would not fit whole.
void CopyTopText(char (&out)[kTopMessageBytes], const char* text) {
    // When the text is too long, text[n] is the first byte dropped. If it is a continuation byte
    // (10xxxxxx), n steps back to its lead byte, so that character is left out whole. A text that
    // fits skips this step.
    size_t n = std::min(std::strlen(text), sizeof out - 1);
    if (n < std::strlen(text)) {
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(out, text, n);
    out[n] = '\0';
}

// Reads the release only and does not take the tap. The page turn in BottomMsgExec also needs
// pressPending and clears it.
bool TouchReleased() {
    const QelTouchPanel* touch = GetTouchInfo();
    return touch != nullptr && touch->release[0];
}

}  // namespace

// Gives null for a number outside the table, which both top message starters ignore. The string
// stays the table's own.
const char* BattleClass::GetBattleMessage(int n) {
    const MyLocalStringArray& table = Game().messages.battle;
    if (n < 0 || n >= table.Count() || table.Entries() == nullptr) return nullptr;
    return table.Entries()[n];
}

// A null or empty text leaves the message already showing untouched.
void BattleClass::StartTopMessage(const char* text, int frames) {
    if (text == nullptr || *text == '\0') return;
    TopMessage& top = topMessage;
    top.topMessageOpen = 1;
    CopyTopText(top.topMessageText, text);
    top.topMessageIcon = -1;
    top.topMessageTimer = frames;
    // With speed 16, 60 frames become 30; with 64 they become 120. The floor of 1 matters because
    // TopMessageExec ignores a timer of 0 and would never close the message. Values below 1 are
    // modes, not durations, and stay unscaled.
    if (frames >= 1) top.topMessageTimer = std::max(1, frames * flow.messageSpeed / kMessageSpeedUnit);
}

// Unlike StartTopMessage, this takes the frames as given, without the message speed, and accepts
// an empty text.
void BattleClass::StartTopMessageIcon(const char* text, int frames, int icon) {
    if (text == nullptr) return;
    TopMessage& top = topMessage;
    top.topMessageOpen = 1;
    CopyTopText(top.topMessageText, text);
    top.topMessageTimer = frames;
    top.topMessageIcon = icon;
}

void BattleClass::TopMessageExec() {
    TopMessage& top = topMessage;
    int& t = top.topMessageTimer;
    if (t == kTopMessageStays || t == 0) return;
    if (t == kTopMessageTapCloses) {
        if (TouchReleased()) {
            Game().sound.ReserveSE(static_cast<int>(SoundEffect::Select));
            top.topMessageOpen = 0;
        }
        return;
    }
    // A timer below kTopMessageTapCloses counts up to it, so starting 30 below ignores taps for 30
    // frames before one can close the message.
    if (t < kTopMessageTapCloses) {
        ++t;
        return;
    }
    if (--t == 0) top.topMessageOpen = 0;
}

void BattleClass::TopMessageDraw(QelGraphics3D* g) {
    GameClass& game = Game();
    const TopMessage& top = topMessage;
    DrawBattleWindow(g, 0, 0, 640, kTopHeight, false);
    game.SetColor(g, kWhite);
    const int cy = kTopHeight / 2;
    // Icon 0 counts as no icon, just like the -1 that StartTopMessage sets.
    if (top.topMessageIcon <= 0) {
        game.DrawString(g, top.topMessageText, 320, cy, kAnchorTextCentre);
        return;
    }
    int iw = 0, ih = 0;
    game.GetIconSize(top.topMessageIcon, iw, ih);
    const int tw = game.stringWidth(top.topMessageText);
    // Centres icon, a 2-pixel gap and text as one block in the 640 width. An icon 24 wide and text
    // 200 wide give x = 207, with the text from 233 to 433, leaving 207 on both sides.
    const int x = (638 - tw - iw) / 2;
    game.DrawIcon(g, top.topMessageIcon, static_cast<float>(x), static_cast<float>(cy), kAnchorIconMiddle, 0, 255,
                  kWhiteTint);
    game.DrawString(g, top.topMessageText, x + iw + 2, cy, kAnchorIconMiddle);
}

// The previous lines are freed first, so the text must not point into them. If no lines can be
// made, the message still opens as an empty window, and the first accepted tap or key finishes it.
void BattleClass::StartBottomMessage(const char* text) {
    EndBottomMessage();
    BottomMessage& bottom = bottomMessage;
    bottom.bottomMessageOpen = 1;
    bottom.bottomMessageDone = 0;
    bottom.bottomFrame = 0;
    bottom.bottomFirstLine = 0;
    bottom.bottomWait = kBottomPageWait;
    GameClass& game = Game();
    QelGraphics3D* g = game.renderer;
    if (text == nullptr || *text == '\0' || g == nullptr || g->font == nullptr) return;
    const ScopedMemoryList battleList(kBattleMemoryList);
    // Count and split must use the same font, text and width, since the count sizes the array that
    // the split fills.
    const int n = game.CalcStrLineCount(*g->font, text, -1);
    if (n <= 0) return;
    auto** lines = static_cast<char**>(_MALLOC(n * static_cast<int>(sizeof(char*))));
    if (lines == nullptr) return;
    game.CreateStrParseMessage(*g->font, text, -1, const_cast<const char**>(lines));
    // Lines and count are set together, only after the split. EndBottomMessage later frees each
    // line and then the array.
    bottom.bottomLines = lines;
    bottom.bottomLineCount = n;
}

// Can be called again with nothing open, as the pointer and count are cleared after freeing.
void BattleClass::EndBottomMessage() {
    BottomMessage& bottom = bottomMessage;
    bottom.bottomMessageOpen = 0;
    bottom.bottomMessageDone = 1;
    if (bottom.bottomLines != nullptr) {
        for (int i = 0; i < bottom.bottomLineCount; ++i) _FREE(bottom.bottomLines[i]);
        _FREE(bottom.bottomLines);
    }
    bottom.bottomLines = nullptr;
    bottom.bottomLineCount = 0;
    bottom.bottomFirstLine = 0;
}

// A page turns on a tap that nobody took, or on the confirm key, so that a player with a pad alone can read on.
void BattleClass::BottomMsgExec() {
    BottomMessage& bottom = bottomMessage;
    ++bottom.bottomFrame;
    --bottom.bottomWait;
    // Input during the wait is dropped, not kept for later. A page turn does not restart the wait,
    // so it holds back only the first page.
    if (bottom.bottomWait > 0) return;
    QelTouchPanel* touch = GetTouchInfo();
    const bool tapped = touch != nullptr && touch->release[0] && touch->pressPending[0];
    const bool keyed = Game().KeyTrigger(kPageKey);
    if (!tapped && !keyed) return;
    if (tapped) touch->pressPending[0] = false;
    // Nine lines make pages starting at 0, 4 and 8; the third turn reaches 12 and marks the
    // message done. The window stays open until EndBottomMessage.
    bottom.bottomFirstLine += kBottomLinesPerPage;
    if (bottom.bottomFirstLine >= bottom.bottomLineCount) bottom.bottomMessageDone = 1;
}

void BattleClass::BottomMsgDraw(QelGraphics3D* g) {
    GameClass& game = Game();
    const BottomMessage& bottom = bottomMessage;
    DrawBattleWindow(g, 0, kBottomY, 640, kBottomHeight, false);
    if (g != nullptr) g->SetFontSize(kBottomFontSize);
    game.SetColor(g, kWhite);
    for (int i = 0; i < kBottomLinesPerPage; ++i) {
        const int line = bottom.bottomFirstLine + i;
        if (line < 0 || line >= bottom.bottomLineCount || bottom.bottomLines == nullptr) break;
        game.DrawString(g, bottom.bottomLines[line], kBottomTextX, kBottomTextY + kBottomLineHeight * i,
                        kAnchorLineTop);
    }
    // The size is set on the shared graphics object, so it is put back for whatever draws text
    // next.
    if (g != nullptr) g->SetFontSize(kNormalFontSize);
    // Also true on the last page, so the arrow shows there too; an empty message never gets one.
    const bool more = bottom.bottomFirstLine < bottom.bottomLineCount;
    if (bottom.bottomMessageDone != 0 || bottom.bottomWait > 0 || !more) return;
    // The bit flips every 8 frames, so the arrow moves between 380 and 378.
    const int y = (bottom.bottomFrame & kPageArrowBobBit) != 0 ? kPageArrowUpY : kPageArrowDownY;
    game.DrawIcon(g, kPageArrowIcon, kPageArrowX, static_cast<float>(y), kAnchorArrowBottom, 0, 255, kWhiteTint);
}
