// Sentence blocks (up to 16 free-standing captions that fade or scroll inside a rectangle), the ending message (pages
// or a scrolling roll of story lines) and the preparation of the name-entry screen.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "qelFramework/graphics/Font.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

// Runs two independent text displays, each with a setup, a step and a draw. ScriptSentence fills a
// free block, MoveSentence counts its frames through Appearing, Shown and Disappearing back to
// Free, and DrawSentence derives position and colour from the state and the frame count.
// SetEndingMessage prepares either pages or a roll, MoveEndingMessage advances the counter and
// DrawEndingMessage reads it. Display lines are owned copies in the long-lived list and go through
// FreeLines before their holder is reset. The font size is set before text is measured, so that
// the line breaks fit what is drawn.
constexpr int kSentenceFontSize = 18;
constexpr int kSentencePitch = 18;  // plus the block's spacing
constexpr int kAnchorCentreTop = 0xA;
constexpr int kAnchorRightTop = 0xC;
constexpr int kAnchorCentreMiddle = 0x12;

constexpr int kEndingFontSize = 24;
constexpr int kEndingPitch = 28;
constexpr int kEndingCentreX = 320;
constexpr int kEndingCentreY = 192;
// More than the screen height of 384 by 44, so that the roll carries its last line past the top
// edge before the counter runs out.
constexpr int kEndingRollSpare = 428;
constexpr int kScreenHeight = 384;
// One font size above the screen: a line of 24 pixels whose top is higher than this is wholly out
// of view.
constexpr int kEndingLineTop = -24;
constexpr const char* kPageMark = "(P)";
constexpr int kUnwrapped = -1;  // a wrapping width that keeps each line whole

// Operand offsets of a SENTENCE line.
namespace sentence_operand {
constexpr int kMessage = 1;
constexpr int kDuration = 3;
constexpr int kHold = 5;
constexpr int kMode = 7;
constexpr int kAlignment = 8;
constexpr int kSpacing = 9;
constexpr int kX = 10;
constexpr int kY = 12;
constexpr int kWidth = 14;
constexpr int kHeight = 16;
constexpr int kWait = 18;
constexpr int kColourA = 19;
constexpr int kColourB = 22;
}  // namespace sentence_operand

// Frees the texts before the array that points to them. The references leave the owner with null
// and 0, so no stale pointer or count remains.
void FreeLines(MessageLine*& lines, int32_t& count) {
    if (lines != nullptr) {
        for (int i = 0; i < count; ++i) _FREE(lines[i].text);
    }
    _FREE(lines);
    lines = nullptr;
    count = 0;
}

// Own copies in list 1 of the text's display lines at the width (-1 or 0: no wrapping).
void ParseLines(const char* text, int width, MessageLine*& lines, int32_t& count) {
    // The old lines go first, so every early return below leaves the caller with null and 0.
    FreeLines(lines, count);
    QelGraphics3D* g = Game().renderer;
    if (g == nullptr || g->font == nullptr || text == nullptr || *text == '\0') return;
    // The count sizes the array that CreateStrParseMessage fills, so both calls need the same
    // font, font size, text and width.
    const int n = Game().CalcStrLineCount(*g->font, text, width);
    if (n <= 0) return;
    // This pointer array is scratch and is allocated outside the long-lived scope; only the texts
    // and the line array belong in that list.
    auto** parsed = static_cast<const char**>(_MALLOC(n * static_cast<int>(sizeof(char*))));
    if (parsed == nullptr) return;
    {
        const ScopedMemoryList longLived(kMemoryLongLived);
        Game().CreateStrParseMessage(*g->font, text, width, parsed);
        lines = static_cast<MessageLine*>(_MALLOC(n * static_cast<int>(sizeof(MessageLine))));
    }
    if (lines == nullptr) {
        // Without a line array nobody would own the parsed texts, so they are freed here and the
        // count stays 0.
        for (int i = 0; i < n; ++i) _FREE(const_cast<char*>(parsed[i]));
    } else {
        for (int i = 0; i < n; ++i) lines[i].text = const_cast<char*>(parsed[i]);
        count = n;
    }
    _FREE(parsed);
}

// Three bytes become 0xRRGGBBFF: 0x12, 0x34, 0x56 give 0x123456FF.
int32_t Rgb(const ScriptLine& line, int at) {
    return static_cast<int32_t>(static_cast<uint32_t>(line.B(at)) << 24 | static_cast<uint32_t>(line.B(at + 1)) << 16 |
                                static_cast<uint32_t>(line.B(at + 2)) << 8 | 0xFFu);
}

// The display lines of a text without wrapping; 0 for an empty text or without a font.
int UnwrappedLineCount(const char* text) {
    QelGraphics3D* g = Game().renderer;
    if (g == nullptr || g->font == nullptr || text == nullptr || *text == '\0') return 0;
    return std::max(0, Game().CalcStrLineCount(*g->font, text, kUnwrapped));
}

// The colour from `from` to `to` at step of steps (clamped), alpha kept opaque.
int32_t Blend(int32_t from, int32_t to, int64_t step, int64_t steps) {
    if (steps <= 0) return to;
    // The clamp lets callers pass a step below 0 for a fade that has not begun, or one past the
    // end, and still keeps each channel between its two end values.
    step = std::clamp<int64_t>(step, 0, steps);
    uint32_t out = 0xFFu;
    for (int shift : {24, 16, 8}) {
        const int64_t a = (static_cast<uint32_t>(from) >> shift) & 0xFF;
        const int64_t b = (static_cast<uint32_t>(to) >> shift) & 0xFF;
        // Multiplies before dividing to keep the fraction: from 255 to 0 at step 1 of 4 gives 255
        // + (-255 / 4) = 192.
        out |= static_cast<uint32_t>(a + (b - a) * step / steps) << shift;
    }
    return static_cast<int32_t>(out);
}

// Taking the tap clears its pending mark, so one tap answers one caller: with several blocks
// waiting, the first one gets it.
bool TakeTap() {
    QelTouchPanel* touch = GetTouchInfo();
    if (touch == nullptr || !touch->release[0] || !touch->pressPending[0]) return false;
    touch->pressPending[0] = false;
    return true;
}

// Sets a font size for the life of the object and puts the previous one back on every way out of
// the scope. Copying is deleted because a copy would restore the size a second time.
class FontSize {
public:
    FontSize(QelGraphics3D* g, int size) : g_(g), kept_(g != nullptr ? g->GetNowFontSize() : 0.0f) {
        if (g_ != nullptr) g_->SetFontSize(static_cast<float>(size));
    }
    ~FontSize() {
        // A size of 0 means that none was read, so there is nothing to restore.
        if (g_ != nullptr && kept_ > 0.0f) g_->SetFontSize(kept_);
    }
    FontSize(const FontSize&) = delete;
    FontSize& operator=(const FontSize&) = delete;

private:
    QelGraphics3D* g_;
    float kept_;
};

}  // namespace

// ---- Sentence blocks -------------------------------------------------------------------------------------------

void FieldClass2::InitSentence() {
    InitSentenceInfo();
}

void FieldClass2::InitSentenceInfo() {
    for (int i = 0; i < kSentenceBlocks; ++i) {
        SentenceBlock& block = messages.sentences.blocks[i];
        // Has to come before the block is overwritten, as the reset would lose the only pointers
        // to the lines.
        FreeLines(block.lines, block.lineCount);
        block = SentenceBlock{};
        block.number = i;
        block.nextState = kNoStateRequest;
    }
    messages.sentences.inUse = 0;
}

void FieldClass2::ReleaseSentence() {
    for (SentenceBlock& block : messages.sentences.blocks) ReleaseSentence(block);
}

// Frees the lines but leaves the state alone; DrawSentence skips a block whose lines are null.
void FieldClass2::ReleaseSentence(SentenceBlock& block) {
    FreeLines(block.lines, block.lineCount);
}

// Starts a caption in the first free block and returns false, with nothing changed, when all
// blocks are taken.
bool FieldClass2::ScriptSentence(const ScriptLine& line) {
    namespace op = sentence_operand;
    SentenceBlock* found = nullptr;
    for (SentenceBlock& block : messages.sentences.blocks) {
        if (block.state == static_cast<int>(SentenceState::Free)) {
            found = &block;
            break;
        }
    }
    if (found == nullptr) return false;
    SentenceBlock& block = *found;
    ReleaseSentence(block);
    // The number identifies the block rather than the caption, so it is carried over the reset.
    const int number = block.number;
    block = SentenceBlock{};
    block.number = number;
    block.nextState = kNoStateRequest;
    block.duration = line.W(op::kDuration);
    block.holdFrames = line.W(op::kHold);
    block.mode = line.B(op::kMode);
    block.alignment = line.B(op::kAlignment);
    block.spacing = line.B(op::kSpacing);
    block.x = line.W(op::kX);
    block.y = line.W(op::kY);
    block.width = line.W(op::kWidth);
    block.height = line.W(op::kHeight);
    block.colourA = Rgb(line, op::kColourA);
    block.colourB = Rgb(line, op::kColourB);

    const char* text = GetMessageData(false, line.W(op::kMessage));
    {
        // Wrapping depends on the font size, so the text is measured at the size DrawSentence
        // uses.
        const FontSize size(Game().renderer, kSentenceFontSize);
        ParseLines(text, block.width, block.lines, block.lineCount);
    }
    // An empty text has 0 lines; the block still runs through its states, and the division needs
    // at least 1.
    const int divisor = std::max(1, block.lineCount);
    // With LineFade the duration is shared out among the lines: 60 frames for 4 lines give 15
    // each. A duration of 3 for 4 lines gives 0, and then the block gets no fade-out.
    block.fadeFrames =
        block.mode == static_cast<int>(SentenceMode::LineFade) ? block.duration / divisor : block.duration;
    if (line.SB(op::kWait) != 0) block.flags |= sentence_flag::kWaited;
    // A hold of 0 means waiting for a key or a tap instead of counting frames.
    if (block.holdFrames == 0) block.flags |= sentence_flag::kKeyWhileShown;
    if (block.fadeFrames > 0) block.flags |= sentence_flag::kFadeOut;
    // Without a duration there is nothing to fade or scroll in, so the block starts in Shown.
    block.state = static_cast<int>(block.duration <= 0 ? SentenceState::Shown : SentenceState::Appearing);
    messages.sentences.inUse = 1;
    return true;
}

// Only stores the request. The next MoveSentence applies it, unless the block is free: those are
// skipped, and ScriptSentence clears the request when it reuses the block.
void FieldClass2::SetSentenceNextMode(SentenceBlock& block, int state) {
    block.nextState = state;
}

bool FieldClass2::IsSentenceActive() const {
    return messages.sentences.inUse != 0;
}

void FieldClass2::MoveSentence() {
    if (!messages.sentences.inUse) return;
    // Every state counts its frames from 0, and entering Free is what releases the lines.
    const auto change = [this](SentenceBlock& block, SentenceState state) {
        block.state = static_cast<int>(state);
        block.frames = 0;
        if (state == SentenceState::Free) ReleaseSentence(block);
    };
    const auto leave = [&change](SentenceBlock& block) {
        change(block, (block.flags & sentence_flag::kFadeOut) != 0 ? SentenceState::Disappearing : SentenceState::Free);
    };
    bool any = false;
    for (SentenceBlock& block : messages.sentences.blocks) {
        if (block.state == static_cast<int>(SentenceState::Free)) continue;
        // Applied before the frame is counted, so the requested state already gets its first frame
        // in this call.
        if (block.nextState != kNoStateRequest) {
            change(block, static_cast<SentenceState>(block.nextState));
            block.nextState = kNoStateRequest;
        }
        ++block.frames;
        switch (static_cast<SentenceState>(block.state)) {
            case SentenceState::Appearing:
                // With a duration of 30, the 30th counted frame moves the block on to Shown.
                if (block.frames >= block.duration) change(block, SentenceState::Shown);
                break;
            case SentenceState::Shown:
                if ((block.flags & sentence_flag::kKeyWhileShown) != 0) {
                    if (Game().KeyTrigger(field_key::kSentenceAny) || TakeTap()) leave(block);
                } else if (block.frames >= block.holdFrames) {
                    leave(block);
                }
                break;
            case SentenceState::Disappearing:
                if (block.frames >= block.fadeFrames) change(block, SentenceState::Free);
                break;
            default: break;
        }
        // Looks at the state after the switch, so a block freed in this call no longer counts as
        // active.
        any |= block.state != static_cast<int>(SentenceState::Free);
    }
    if (any) return;
    // Clears inUse, so the next call returns at the top and the end trigger is added once for the
    // whole group of blocks.
    InitSentenceInfo();
    AddTrigger(kTriggerSentenceEnd, 0);
}

void FieldClass2::DrawSentence(QelGraphics3D* g) {
    if (g == nullptr || !messages.sentences.inUse) return;
    GameClass& game = Game();
    const FontSize size(g, kSentenceFontSize);
    for (const SentenceBlock& block : messages.sentences.blocks) {
        const auto state = static_cast<SentenceState>(block.state);
        if (state == SentenceState::Free || block.lines == nullptr) continue;
        const int pitch = kSentencePitch + block.spacing;
        // Centred unless the alignment is 1 (left) or 2 (right); x is the point the anchor refers
        // to, not always the left edge.
        int x = block.x + block.width / 2;
        int anchor = kAnchorCentreTop;
        if (block.alignment == 1) {
            x = block.x;
            anchor = kAnchorLeftTop;
        } else if (block.alignment == 2) {
            x = block.x + block.width;
            anchor = kAnchorRightTop;
        }
        int64_t top = block.y;
        if (block.mode == static_cast<int>(SentenceMode::Scroll)) {
            // The last line needs no spacing below it: 10 lines at pitch 20 with spacing 2 run
            // 198. In a rectangle 100 high the text starts at y + 100 and stops at y - 98, where
            // the last line ends on the bottom edge. A shorter text runs the full height and stops
            // with its first line at the top.
            const int64_t run = std::max<int64_t>(block.height, int64_t{block.lineCount} * pitch - block.spacing);
            const int64_t offset = state == SentenceState::Appearing && block.duration > 0
                                       ? run * std::min(block.frames, block.duration) / block.duration
                                       : run;
            top = block.y + block.height - offset;
        }
        g->SetScissor(block.x, block.y, block.width, block.height);
        for (int i = 0; i < block.lineCount; ++i) {
            int32_t colour = block.colourA;
            if (block.mode == static_cast<int>(SentenceMode::ColourFade)) {
                if (state == SentenceState::Appearing)
                    colour = Blend(block.colourB, block.colourA, block.frames, block.duration);
                if (state == SentenceState::Disappearing) {
                    colour = Blend(block.colourA, block.colourB, block.frames, block.fadeFrames);
                }
            } else if (block.mode == static_cast<int>(SentenceMode::LineFade)) {
                const int64_t span = std::max(1, block.fadeFrames);
                if (state == SentenceState::Appearing) {
                    colour = Blend(block.colourB, block.colourA, block.frames - span * i, span);
                }
                if (state == SentenceState::Disappearing)
                    colour = Blend(block.colourA, block.colourB, block.frames, span);
            }
            const int64_t lineY = top + int64_t{i} * pitch;
            // Positions are worked out in 64 bits; this keeps the cast to int below within range.
            if (lineY < INT32_MIN / 2 || lineY > INT32_MAX / 2 || block.lines[i].text == nullptr) continue;
            game.SetColor(g, colour);
            game.DrawString(g, block.lines[i].text, x, static_cast<int>(lineY), anchor);
        }
        // Without this the clip rectangle would also apply to whatever is drawn next.
        g->ResetScissor();
    }
}

// ---- The ending message ----------------------------------------------------------------------------------------

namespace {

bool IsPageEnd(const FieldClass2& field, int index) {
    return std::strstr(field.GetMessageData(index), kPageMark) != nullptr;
}

// The first line from `from` on that ends a page, or the range's last line.
int PageEnd(const FieldClass2& field, int from, int last) {
    // The last line is not tested, since it closes the page with or without a mark.
    for (int i = from; i < last; ++i) {
        if (IsPageEnd(field, i)) return i;
    }
    return last;
}

}  // namespace

void FieldClass2::SetEndingMessage(int first, int last, int frames, bool scroll) {
    EndingMessage& e = messages.ending;
    FreeLines(e.lines, e.lineCount);
    e = EndingMessage{};
    last = std::min(last, messages.storyCount - 1);
    first = std::max(first, 0);
    // An empty range leaves the message in its reset state with no lines held.
    if (first > last) return;
    e.first = first;
    e.last = last;
    e.totalFrames = std::max(1, frames);
    e.scroll = scroll ? 1 : 0;
    if (!scroll) {
        // Counts marks rather than lines, and the time is split evenly: 600 frames with 3 marks
        // give 200 frames a page.
        for (int i = first; i <= last; ++i) e.pageCount += IsPageEnd(*this, i) ? 1 : 0;
        e.framesPerPage = std::max(1, frames / std::max(1, e.pageCount));
        e.pageFirst = first;
        e.pageLast = PageEnd(*this, first, last);
        return;
    }
    // Each story line gives its display lines (at least one) and an empty line after them.
    const FontSize size(Game().renderer, kEndingFontSize);
    int count = 0;
    // Must count just as the loop below adds: a story line of 2 display lines takes 3 entries, an
    // empty one takes 2.
    for (int i = first; i <= last; ++i) count += std::max(1, UnwrappedLineCount(GetMessageData(i))) + 1;
    {
        const ScopedMemoryList longLived(kMemoryLongLived);
        e.lines = static_cast<MessageLine*>(_MALLOC(count * static_cast<int>(sizeof(MessageLine))));
    }
    if (e.lines == nullptr) return;
    // Takes over the text it is given; one that no longer fits in the array is freed instead of
    // being lost.
    const auto add = [&e, count](char* text) {
        if (e.lineCount < count) {
            e.lines[e.lineCount++].text = text;
        } else {
            _FREE(text);
        }
    };
    for (int i = first; i <= last; ++i) {
        const char* text = GetMessageData(i);  // a temporary text of list 0
        MessageLine* parsed = nullptr;
        int32_t parsedCount = 0;
        ParseLines(text, kUnwrapped, parsed, parsedCount);
        for (int k = 0; k < parsedCount; ++k) add(parsed[k].text);
        // Frees the array alone, since its texts now belong to the roll.
        _FREE(parsed);
        // Opened after GetMessageData and closed at the end of each pass, so the temporary texts
        // stay out of the long-lived list.
        const ScopedMemoryList longLived(kMemoryLongLived);
        // A text that gave no display lines is kept whole, which also keeps the gap of an empty
        // story line.
        if (parsedCount == 0) add(_STRDUP(text));
        add(_STRDUP(""));
    }
}

void FieldClass2::MoveEndingMessage() {
    EndingMessage& e = messages.ending;
    if (e.counter >= e.totalFrames) return;
    ++e.counter;
    if (e.scroll) return;
    // The counter grows by 1 and a page lasts at least one frame, so the page number rises by at
    // most 1 here and no page is skipped.
    const int page = e.counter / std::max(1, e.framesPerPage);
    if (page == e.page) return;
    e.page = page;
    e.pageFirst = e.pageLast + 1;
    // Past the range, pageLast falls one below pageFirst: the page has 0 lines, and later steps
    // stay on that same empty page.
    e.pageLast = e.pageFirst <= e.last ? PageEnd(*this, e.pageFirst, e.last) : e.pageFirst - 1;
}

void FieldClass2::DrawEndingMessage(QelGraphics3D* g) {
    const EndingMessage& e = messages.ending;
    if (g == nullptr || e.counter >= e.totalFrames) return;
    GameClass& game = Game();
    const FontSize size(g, kEndingFontSize);
    game.SetColor(g, static_cast<int>(kOpaqueWhite));
    if (!e.scroll) {
        const int n = e.pageLast - e.pageFirst + 1;
        for (int i = 0; i < n; ++i) {
            const char* text = GetMessageData(e.pageFirst + i);
            const char* mark = std::strstr(text, kPageMark);
            // Cuts the text at the mark, so neither the mark nor anything after it is shown.
            const char* shown = mark != nullptr ? game.Substring(text, 0, static_cast<int>(mark - text)) : text;
            // Centres the page around y 192: three lines land at 164, 192 and 220.
            const int y = kEndingCentreY - (n - 1) * kEndingPitch / 2 + i * kEndingPitch;
            if (shown != nullptr) game.DrawString(g, shown, kEndingCentreX, y, kAnchorCentreMiddle);
        }
        return;
    }
    // 20 lines travel 20 * 28 + 428 = 988, so the roll moves from y 384 towards -604, and its last
    // line, 532 lower, towards -72.
    const int64_t travel = int64_t{e.lineCount} * kEndingPitch + kEndingRollSpare;
    const int64_t rollY = kScreenHeight - int64_t{e.counter} * travel / e.totalFrames;
    for (int i = 0; i < e.lineCount; ++i) {
        const int64_t y = rollY + int64_t{i} * kEndingPitch;
        if (y < kEndingLineTop || y > kScreenHeight || e.lines[i].text == nullptr) continue;
        game.DrawString(g, e.lines[i].text, kEndingCentreX, static_cast<int>(y), kAnchorCentreTop);
    }
}

// ---- Name entry ------------------------------------------------------------------------------------------------

void FieldClass2::SetMenuNameInput(bool system, int prompt, int nameMessage, int member) {
    // Stays open to the end of the function, so both texts are fetched, and the default name is
    // set, with the name-entry list selected.
    const ScopedMemoryList nameEntry(kMemoryNameEntry);
    GetMessageData(system, prompt);  // fetched as the screen's prompt, which it does not show
    const char* name = GetMessageData(system, nameMessage);
    menu::MenuSystem::instance_.nameEntryMember_ = member;
    menu::MenuSystem::setDefaultCharaName(name);
}
