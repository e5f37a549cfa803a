// The message window: texts of the story and system tables, typed out page by page into a box at the top or bottom
// of the screen, with a speaker line, a face picture and the advance icon. Also the game core's dialog as the field
// would ask for it.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Font.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/graphics/TextureManager.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"
#include "qelFramework/memory/MemoryList.h"
#include "qelFramework/text/Utf8.h"

namespace {

// Keeps one message window and runs it as a state machine. SetMessage fetches the text and
// speaker, joins them in fullText and starts Typing; MoveMessage, called once per step, moves
// characters from fullText to shownText until a page, a pause tag or the text ends.
// MoveMessageAdvance then waits for input or a timer, and goes on typing or finishes. The draw
// methods only read that state. shownLength counts bytes consumed from fullText, tags included,
// while shownTextLength counts bytes on the current page, so the two differ after a tag or a page
// change.
constexpr int kWindowX = 16;
constexpr int kWindowWidth = 624;
constexpr int kWindowHeight = 120;
constexpr int kWindowYBottom = 256;
constexpr int kWindowYTop = 8;
constexpr int kTextLeftX = 172;
constexpr int kTextCentreX = 328;
constexpr int kTextTopOffset = 20;
constexpr int kTextMiddleOffset = 60;
constexpr int kTextBottomOffset = 100;
constexpr int kIconX = 592;
constexpr int kIconOffset = 102;
constexpr int kIconOffsetLowered = 104;
constexpr int kIconAnchor = 36;  // right and bottom
constexpr int kFaceX = 8;
constexpr int kFaceSlot = 169;
constexpr int kNoFaceSelector = 1;
constexpr int kFirstFaceSelector = 2;

constexpr int kStepsBeforeAdvance = 10;
constexpr int kAutoPageSteps = 45;
constexpr int kAutoFinishSteps = 11;
constexpr int kPauseTagSteps = 15;

constexpr int kAnchorCentre = 0x2;
constexpr int kAnchorRight = 0x4;
constexpr int kAnchorMiddle = 0x10;
constexpr int kAnchorBottom = 0x20;

// Position bits: the column in bits 0-2, the row in bits 4-6 (one bit each).
constexpr int kColumnCentre = 0x2;
constexpr int kColumnRight = 0x4;
constexpr int kRowMiddle = 0x20;
constexpr int kRowBottom = 0x40;

// The font at the message size for as long as the object lives; the size before is restored.
class MessageFont {
public:
    // The old size is read in the initialiser, before the body changes it.
    explicit MessageFont(QelGraphics3D* g) : g_(g), kept_(g != nullptr ? g->GetNowFontSize() : 0.0f) {
        if (g_ != nullptr) g_->SetFontSize(kMessageFontSize);
    }
    ~MessageFont() {
        if (g_ != nullptr && kept_ > 0.0f) g_->SetFontSize(kept_);
    }
    // A copy would restore the size a second time, so copying is ruled out.
    MessageFont(const MessageFont&) = delete;
    MessageFont& operator=(const MessageFont&) = delete;
    QelFont* Font() const { return g_ != nullptr ? g_->font : nullptr; }

private:
    QelGraphics3D* g_;
    float kept_;
};

int LineCount(QelFont* font, const char* text, int width) {
    return font != nullptr && text != nullptr && *text != '\0' ? Game().CalcStrLineCount(*font, text, width) : 0;
}

// Bytes of the character at p, never past the end.
int CharacterBytes(const char* p, int remaining) {
    // At least 1, so that the typing loop moves on whatever size is reported for a malformed byte.
    return std::clamp(GetUTF8Size(p), 1, std::max(1, remaining));
}

// Copies text after the length bytes already in the buffer, cut at a character boundary; the new length.
int AppendText(char* buffer, int length, const char* text) {
    const int room = kMessageTextBytes - 1 - length;
    // Looks at one byte more than fits, which is enough to notice a text that is too long without
    // measuring all of it. With room for 10 bytes, a text of 40 gives 11 and is cut to 10 or
    // fewer.
    int bytes = static_cast<int>(strnlen(text, static_cast<size_t>(std::max(0, room)) + 1));
    if (bytes > room) {
        bytes = std::max(0, room);
        bytes = static_cast<int>(BackToCharacterStart(text, static_cast<size_t>(bytes)));
    }
    std::memcpy(buffer + length, text, static_cast<size_t>(bytes));
    buffer[length + bytes] = '\0';
    return length + bytes;
}

enum class TagKind { None, Page, Wait };

// A tag "(...)" at p whose inside begins with "P" (also "PAGE") or "WAIT"; an unclosed "(" is plain text.
TagKind TagAt(const char* p, int& tagBytes) {
    if (*p != '(') return TagKind::None;
    const char* close = std::strchr(p, ')');
    if (close == nullptr) return TagKind::None;
    // Also set for parentheses that turn out to be no tag, so the count matters only with a Page
    // or Wait result. "(WAIT)" gives 6.
    tagBytes = static_cast<int>(close - p) + 1;
    if (std::strncmp(p + 1, "WAIT", 4) == 0) return TagKind::Wait;
    if (p[1] == 'P') return TagKind::Page;
    return TagKind::None;
}

bool TakeReleasedTouch() {
    QelTouchPanel* touch = GetTouchInfo();
    // Needs both the release and its pending press; clearing both means one tap turns only one
    // page.
    if (touch == nullptr || !touch->release[0] || !touch->pressPending[0]) return false;
    touch->release[0] = false;
    touch->pressPending[0] = false;
    return true;
}

// Takes both arguments by reference and resets them, so the owner keeps no pointer to freed lines.
void FreeLines(MessageLine*& lines, int32_t& count) {
    if (lines != nullptr) {
        for (int i = 0; i < count; ++i) _FREE(lines[i].text);
    }
    _FREE(lines);
    lines = nullptr;
    count = 0;
}

}  // namespace

// ---- The tables ------------------------------------------------------------------------------------------------

void FieldClass2::SetMessageList(const char** first, const char** second) {
    // Only the pointers are kept, so both tables must outlive their use here.
    messages.story = first;
    messages.speakers = second;
    int count = 0;
    if (first != nullptr && second != nullptr) {
        while (first[count] != nullptr && second[count] != nullptr) ++count;
    }
    // The count ends at the first null in either table: 10 texts with 8 speakers give 8. One bound
    // therefore serves both, and a missing table gives 0, which makes every story index out of
    // range.
    messages.storyCount = count;
}

const char* FieldClass2::GetMessageData(bool system, int index) const {
    GameClass& game = Game();
    if (system) return game.GetSystemMessage(index);
    // An index out of range yields an empty text, not null, so callers can read the first byte
    // directly.
    if (messages.story == nullptr || index < 0 || index >= messages.storyCount) return "";
    const char* parsed = game.StrParseMessageOneLine(messages.story[index]);
    return parsed != nullptr ? parsed : "";
}

const char* FieldClass2::GetMessageData(int index) const {
    return GetMessageData(false, index);
}

const char* FieldClass2::GetMessageNameData(bool system, int index) const {
    // System messages have no speaker; the empty name also keeps SetMessage from adding a speaker
    // line.
    if (system || messages.speakers == nullptr || index < 0 || index >= messages.storyCount) return "";
    const char* parsed = Game().StrParseMessageOneLine(messages.speakers[index]);
    return parsed != nullptr ? parsed : "";
}

// ---- State -----------------------------------------------------------------------------------------------------

void FieldClass2::InitMessage() {
    InitMessageInfo();
    FreeLines(messages.ending.lines, messages.ending.lineCount);
    messages.ending = EndingMessage{};
}

void FieldClass2::InitMessageInfo() {
    MessageWindow& w = messages.window;
    // Must come before the reset below, which overwrites the only pointer to the lines.
    FreeLines(w.lines, w.lineCount);
    w = MessageWindow{};
    // Any other value would be taken by MoveMessage as a requested state.
    w.nextState = kNoStateRequest;
    w.flags = message_flag::kCloseAtEnd | message_flag::kExtra;
    w.face = -1;
    InitSelectInfo();
}

// Frees the lines and empties the texts but leaves state, flags and placement as they are, unlike
// InitMessageInfo.
void FieldClass2::ReleaseMessage() {
    MessageWindow& w = messages.window;
    FreeLines(w.lines, w.lineCount);
    w.fullText[0] = '\0';
    w.fullLength = 0;
    w.shownText[0] = '\0';
    w.shownTextLength = 0;
    w.shownLength = 0;
    FreeLines(messages.ending.lines, messages.ending.lineCount);
}

void FieldClass2::SetMessageFlags(int bits, bool on) {
    MessageWindow& w = messages.window;
    w.flags = on ? w.flags | bits : w.flags & ~bits;
}

bool FieldClass2::IsMessageFlags(int bits) const {
    return (messages.window.flags & bits) != 0;
}

bool FieldClass2::IsMessageActive() const {
    const int state = messages.window.state;
    // FinishedKept counts as inactive although DrawMessage still shows the window, so a kept
    // message can stay visible behind a choice.
    return state != static_cast<int>(MessageState::Closed) && state != static_cast<int>(MessageState::FinishedKept);
}

int FieldClass2::GetMessageWindowStartY() const {
    return messages.window.placement == 1 ? kWindowYBottom : kWindowYTop;
}

void FieldClass2::SetMessageNextMode(int state) {
    // Only recorded here; the next MoveMessage applies it before anything else, and a second
    // request made before then replaces the first.
    messages.window.nextState = state;
}

// ---- Opening a message -----------------------------------------------------------------------------------------

void FieldClass2::SetMessage(bool system, int message, int placement, int displayFrames, int style, int positionBits,
                             int flags, bool defaultStyle, bool continueText, int faceSelector, int minimumFrames) {
    GameClass& game = Game();
    MessageWindow& w = messages.window;
    // What a continued text keeps of the previous message.
    MessageLine* keptLines = nullptr;
    int32_t keptCount = 0;
    char keptText[kMessageTextBytes];
    int keptLength = 0;
    int keptTyped = 0;
    char keptShown[kMessageTextBytes];
    int keptShownLength = 0;
    if (continueText) {
        // Ownership of the lines moves to the locals and the window's pointer is cleared, or
        // InitMessageInfo would free lines that are still needed.
        keptLines = w.lines;
        keptCount = w.lineCount;
        w.lines = nullptr;
        w.lineCount = 0;
        std::memcpy(keptText, w.fullText, sizeof keptText);
        keptLength = w.fullLength;
        keptTyped = w.shownLength;
        std::memcpy(keptShown, w.shownText, sizeof keptShown);
        keptShownLength = w.shownTextLength;
    }
    InitMessageInfo();

    const char* text = GetMessageData(system, message);
    const char* speaker = GetMessageNameData(system, message);
    const MessageFont font(game.renderer);
    // The same width must go to the count here and to the parse below, because the count sets the
    // size of the pointer array.
    const int countWidth = game.GetLanguageType() != 0 ? kMessageWrapWidth : -1;
    const int newCount = LineCount(font.Font(), text, countWidth);

    // The lines are the field's own copies in list 1: the texts they come from go with list 0.
    const int total = std::min(kMessageMaxDisplayLines, keptCount + newCount);
    if (total > 0) {
        const ScopedMemoryList longLived(kMemoryLongLived);
        w.lines = static_cast<MessageLine*>(_MALLOC(total * static_cast<int>(sizeof(MessageLine))));
    }
    if (w.lines != nullptr) {
        for (int i = 0; i < keptCount; ++i) {
            if (i < total) {
                // The text pointer is handed over, not duplicated; kept lines beyond the limit are
                // freed instead. The old array can then go without touching the texts.
                w.lines[i] = keptLines[i];
            } else {
                _FREE(keptLines[i].text);
            }
        }
        w.lineCount = std::min(keptCount, total);
        if (newCount > 0 && font.Font() != nullptr) {
            // This array is only a carrier and is allocated outside the long-lived scope; the
            // strings parsed into it are allocated inside that scope, because the window goes on
            // owning them.
            auto** parsed = static_cast<const char**>(_MALLOC(newCount * static_cast<int>(sizeof(char*))));
            if (parsed != nullptr) {
                {
                    const ScopedMemoryList longLived(kMemoryLongLived);
                    game.CreateStrParseMessage(*font.Font(), text, countWidth, parsed);
                }
                for (int i = 0; i < newCount; ++i) {
                    if (w.lineCount < total) {
                        // The window takes over the string. Lines beyond the limit have no owner
                        // and are freed at once.
                        w.lines[w.lineCount++].text = const_cast<char*>(parsed[i]);
                    } else {
                        _FREE(const_cast<char*>(parsed[i]));
                    }
                }
                _FREE(parsed);
            }
        }
    } else {
        // Without a new array nothing can take the kept lines, so their texts are freed with them.
        FreeLines(keptLines, keptCount);
    }
    _FREE(keptLines);

    w.style = defaultStyle ? 2 : style;
    w.positionBits = positionBits;
    w.displayFrames = displayFrames;
    w.countdown = displayFrames;
    // A display time of 1 or more makes the pages turn without input; 0 leaves them to the player.
    w.autoAdvance = displayFrames >= 1 ? 1 : 0;
    w.placement = placement;
    w.flags = flags;
    w.minimumFrames = minimumFrames;
    w.faceSelector = faceSelector;

    int length = 0;
    w.fullText[0] = '\0';
    if (continueText) {
        std::memcpy(w.fullText, keptText, sizeof keptText);
        length = keptLength;
        // Typing resumes where the previous text stopped. After 20 typed bytes, a 3-byte speaker
        // and a 10-byte text give 20 + 3 + 1 + 10 = 34 bytes, and byte 20 is the next one typed.
        w.shownLength = keptTyped;
    }
    if (*speaker != '\0') {
        length = AppendText(w.fullText, length, speaker);
        length = AppendText(w.fullText, length, "\n");
    }
    w.fullLength = AppendText(w.fullText, length, text);
    if (continueText) {
        std::memcpy(w.shownText, keptShown, sizeof keptShown);
        w.shownTextLength = keptShownLength;
    }
    w.state = static_cast<int>(MessageState::Typing);

    w.face = -1;
    // Selector 0 finds the face by comparing the speaker with the field names; the position of the
    // first match is the face number, and no match leaves -1.
    if (faceSelector == 0 && !system && *speaker != '\0') {
        const MyLocalStringArray& names = game.messages.field;
        for (int i = 0; i < names.Count() && names.Entries() != nullptr; ++i) {
            if (names.Entries()[i] != nullptr && std::strcmp(names.Entries()[i], speaker) == 0) {
                w.face = i;
                break;
            }
        }
    } else if (faceSelector >= kFirstFaceSelector) {
        // Selector 3 gives face 1, read from "face1_0.dat".
        w.face = faceSelector - kFirstFaceSelector;
    }
    // Selector 1 meets neither branch above, so the face stays at -1.
    static_assert(kNoFaceSelector == 1);
    if (w.face >= 0) {
        char name[32];
        std::snprintf(name, sizeof name, "face%d_0.dat", w.face);
        // Goes into the one slot that DrawMessageWindow reads, so a new face replaces the previous
        // one.
        game.palette.ReadResourceImageForICP(name, kFaceSlot, false);
    }
}

void FieldClass2::SetMessageYesNo(bool system, int message, int placement) {
    constexpr int kYesNoStyle = 3;
    // 17 is 0x11, which has none of the centre, right, middle or bottom bits, so the text takes
    // the left and top defaults.
    constexpr int kYesNoPosition = 17;  // left, top
    constexpr int kYesNoFlags = message_flag::kCloseAtEnd | message_flag::kExtra;
    SetMessage(system, message, placement, 0, kYesNoStyle, kYesNoPosition, kYesNoFlags, true, false, 0, 0);
    // Must follow SetMessage, which overwrites all flags. The flag makes the finished message stay
    // open for the answer instead of waiting for a key.
    SetMessageFlags(message_flag::kChoiceFollows, true);
}

void FieldClass2::SetMessageDiverge(int placement) {
    // Sets no new text: the message already in the window is moved and marked as one that a choice
    // follows.
    messages.window.placement = placement;
    SetMessageFlags(message_flag::kChoiceFollows, true);
}

// ---- One step --------------------------------------------------------------------------------------------------

namespace {

// Both counters restart, so every wait measured with them runs from the entry into the state.
void ChangeState(MessageWindow& w, MessageState state) {
    w.state = static_cast<int>(state);
    w.frames = 0;
    w.frames2 = 0;
}

int CharactersThisStep(const MessageWindow& w) {
    switch (w.style) {
        // One character every second step: frame 1 types none, frame 2 types one.
        case 0: return w.frames % 2 == 0 ? 1 : 0;
        case 1: return 1;
        case 2: return 2;
        case 3: return 4;
        // More characters than the buffer can hold, so a whole page appears in one step.
        case 4: return kMessageTextBytes;
        default: return 2;
    }
}

// Types up to `count` characters; stops at a page end, a pause tag or the end of the text.
void TypeCharacters(MessageWindow& w, int count, QelFont* font) {
    for (int typed = 0; typed < count; ++typed) {
        if (w.shownLength >= w.fullLength) {
            ChangeState(w, MessageState::Complete);
            return;
        }
        const char* next = w.fullText + w.shownLength;
        int tagBytes = 0;
        const TagKind tag = TagAt(next, tagBytes);
        if (tag == TagKind::Wait) {
            // The tag is consumed but not copied to the page, so it is not shown and is not met
            // again after the pause.
            w.shownLength += tagBytes;
            ChangeState(w, MessageState::PauseTag);
            return;
        }
        if (tag == TagKind::Page) {
            w.shownLength += tagBytes;
            // Line breaks after the tag are skipped so that the next page does not open with an
            // empty line. In "Hi(P)\nYou" the position goes from 2 to 5, then to 6.
            while (w.shownLength < w.fullLength &&
                   (w.fullText[w.shownLength] == '\n' || w.fullText[w.shownLength] == '\r')) {
                ++w.shownLength;
            }
            // With nothing left after the tag the message is complete, which avoids a final empty
            // page.
            ChangeState(w, w.shownLength >= w.fullLength ? MessageState::Complete : MessageState::PageFull);
            return;
        }
        const int bytes = CharacterBytes(next, w.fullLength - w.shownLength);
        // The first character of a page is not tested. If it were refused, the page would stay
        // empty and typing could not get past that character.
        if (w.shownTextLength > 0 && w.shownTextLength + bytes < kMessageTextBytes) {
            char candidate[kMessageTextBytes];
            std::memcpy(candidate, w.shownText, static_cast<size_t>(w.shownTextLength));
            std::memcpy(candidate + w.shownTextLength, next, static_cast<size_t>(bytes));
            candidate[w.shownTextLength + bytes] = '\0';
            // The character is tried on a copy. When it would wrap onto a line too many it is left
            // unconsumed, and it becomes the first character of the next page.
            if (LineCount(font, candidate, kMessageWrapWidth) > kMessageMaxLines) {
                ChangeState(w, MessageState::PageFull);
                return;
            }
        }
        if (w.shownTextLength + bytes < kMessageTextBytes) {
            std::memcpy(w.shownText + w.shownTextLength, next, static_cast<size_t>(bytes));
            w.shownTextLength += bytes;
            w.shownText[w.shownTextLength] = '\0';
        }
        // Advances even when the page buffer had no room, so the loop still reaches the end of the
        // text.
        w.shownLength += bytes;
    }
    // Completes in the same step when the last character was also the last one allowed; otherwise
    // that would take one more step.
    if (w.shownLength >= w.fullLength) ChangeState(w, MessageState::Complete);
}

}  // namespace

void FieldClass2::MoveMessage(bool fromSoundPause) {
    MessageWindow& w = messages.window;
    w.fromSoundPause = fromSoundPause ? 1 : 0;
    // Applied before the counters go up, so the requested state already gets its first frame in
    // this step.
    if (w.nextState != kNoStateRequest) {
        ChangeState(w, static_cast<MessageState>(w.nextState));
        w.nextState = kNoStateRequest;
    }
    ++w.frames;
    ++w.frames2;
    // Runs across pages and is not reset by ChangeState, so it measures the time since SetMessage.
    --w.countdown;
    switch (static_cast<MessageState>(w.state)) {
        case MessageState::Typing: {
            const MessageFont font(Game().renderer);
            TypeCharacters(w, CharactersThisStep(w), font.Font());
            break;
        }
        case MessageState::PauseTag:
            // The 15th step after the tag switches back to Typing, and characters follow from the
            // step after that.
            if (w.frames >= kPauseTagSteps) ChangeState(w, MessageState::Typing);
            break;
        case MessageState::Complete:
        case MessageState::PageFull: MoveMessageAdvance(); break;
        case MessageState::FinishedKept:
            // The state does not change here, so the end trigger is added again in each step until
            // something replaces the state. During a sound pause it is held back.
            if (!fromSoundPause) AddTrigger(kTriggerMessageEnd, 0);
            break;
        case MessageState::FinishedClose:
            // A sound pause leaves the state as it is, so the trigger and the closing happen in
            // the first step after the pause.
            if (!fromSoundPause) {
                AddTrigger(kTriggerMessageEnd, 0);
                SetMessageFlags(message_flag::kChoiceFollows, false);
                ChangeState(w, MessageState::Closed);
            }
            break;
        default: break;
    }
}

void FieldClass2::MoveMessageAdvance() {
    MessageWindow& w = messages.window;
    // The short wait keeps a key pressed during typing from turning the page at once; a longer
    // minimumFrames extends it for each page.
    if (w.frames < kStepsBeforeAdvance || w.frames2 < w.minimumFrames) return;
    const bool complete = w.state == static_cast<int>(MessageState::Complete);
    if (complete && IsMessageFlags(message_flag::kChoiceFollows)) {
        // No input is asked for, because the choice that follows takes it.
        ChangeState(w, MessageState::FinishedKept);
        return;
    }
    bool advance;
    // kAutoPage alone turns pages after 45 steps but still wants a key at the end; autoAdvance
    // also finishes the message, after 11.
    if (!complete && (IsMessageFlags(message_flag::kAutoPage) || w.autoAdvance)) {
        advance = w.frames >= kAutoPageSteps;
    } else if (complete && w.autoAdvance) {
        advance = w.frames >= kAutoFinishSteps;
    } else {
        // The touch is consumed only when the key was not pressed, since the second test is then
        // skipped.
        advance = Game().KeyTrigger(field_key::kConfirm) || TakeReleasedTouch();
    }
    if (!advance) return;
    if (!complete) {
        // Only the page is emptied; shownLength stays, so the next page goes on from there.
        w.shownText[0] = '\0';
        w.shownTextLength = 0;
        ChangeState(w, MessageState::Typing);
    } else if (w.shownLength < w.fullLength) {
        // TypeCharacters completes only with nothing left, so this serves a Complete state that
        // was requested early.
        ChangeState(w, MessageState::Typing);
    } else if (w.countdown <= 0) {
        ChangeState(
            w, IsMessageFlags(message_flag::kCloseAtEnd) ? MessageState::FinishedClose : MessageState::FinishedKept);
    } else {
        return;
    }
    // Clears a release that came along with the key, so it cannot advance the message again.
    if (QelTouchPanel* touch = GetTouchInfo()) touch->release[0] = false;
    Game().AddKeyState(field_key::kAdvanced);
}

// ---- Drawing ---------------------------------------------------------------------------------------------------

void FieldClass2::DrawMessage(QelGraphics3D* g) {
    // Only Closed hides the window; FinishedKept is still drawn.
    if (g == nullptr || messages.window.state == static_cast<int>(MessageState::Closed)) return;
    DrawMessageWindow(g);
    DrawMessageText(g);
    DrawMessageIcon(g);
}

void FieldClass2::DrawMessageWindow(QelGraphics3D* g) {
    const int y = GetMessageWindowStartY();
    Game().DrawFieldMessageWindow(g, kWindowX, y, kWindowWidth, kWindowHeight, 255);
    if (messages.window.face < 0) return;
    QelTexture* face = GetTexture(kFaceSlot);
    if (face == nullptr || !face->HasName() || face->height <= 0) return;
    const int bottom = y + kWindowHeight;
    // The picture stands on the window's lower edge and may rise above the frame. At the bottom
    // placement a height of 200 gives 376 - 200 = 176; at the top 128 - 200 is negative and
    // becomes 0.
    Game().DrawImage(g, face, kFaceX, std::max(0, bottom - face->height), 0, 255);
}

void FieldClass2::DrawMessageText(QelGraphics3D* g) {
    const MessageWindow& w = messages.window;
    if (w.shownTextLength <= 0) return;
    const int y = GetMessageWindowStartY();
    int x = kTextLeftX;
    int anchor = 0;
    // Centre wins if both column bits are set, as middle does for the rows. Bits 0x22 in the
    // bottom window give x 328, y 256 + 60 = 316 and anchor 0x12.
    if ((w.positionBits & kColumnCentre) != 0) {
        x = kTextCentreX;
        anchor |= kAnchorCentre;
    } else if ((w.positionBits & kColumnRight) != 0) {
        x = kMessageRightAnchorX;
        anchor |= kAnchorRight;
    }
    int textY = y + kTextTopOffset;
    if ((w.positionBits & kRowMiddle) != 0) {
        textY = y + kTextMiddleOffset;
        anchor |= kAnchorMiddle;
    } else if ((w.positionBits & kRowBottom) != 0) {
        textY = y + kTextBottomOffset;
        anchor |= kAnchorBottom;
    }
    const MessageFont font(g);
    GameClass& game = Game();
    game.SetColor(g, static_cast<int>(kOpaqueWhite));
    // Size and wrap width match those of the test in TypeCharacters, so the drawn page breaks
    // where the typed one was measured.
    game.DrawStringMultiLine(g, w.shownText, x, textY, anchor, kMessageWrapWidth);
}

void FieldClass2::DrawMessageIcon(QelGraphics3D* g) {
    const MessageWindow& w = messages.window;
    const bool complete = w.state == static_cast<int>(MessageState::Complete);
    const bool pageFull = w.state == static_cast<int>(MessageState::PageFull);
    // The icon waits the same 10 steps as MoveMessageAdvance, so it does not invite a press that
    // would be ignored.
    if ((!complete && !pageFull) || w.frames < kStepsBeforeAdvance) return;
    if (IsMessageFlags(message_flag::kChoiceFollows)) return;
    // A page that turns by itself needs no prompt.
    if (pageFull && (IsMessageFlags(message_flag::kAutoPage) || w.autoAdvance)) return;
    if (complete && w.autoAdvance) return;  // the window finishes by itself
    const int blink = constants.U8(field_constant::kAdvanceIconBlink);
    // The constant is a bit mask on the frame counter, so a mask of 8 would shift the icon by 2
    // units every 8 steps.
    const int y = GetMessageWindowStartY() + ((w.frames & blink) != 0 ? kIconOffsetLowered : kIconOffset);
    Game().DrawIcon(g, kAdvanceIcon, kIconX, static_cast<float>(y), kIconAnchor, 0, 255,
                    static_cast<int>(kOpaqueWhite));
}

// The speaker stands in the first line of the text, so the window draws no separate name.
void FieldClass2::DrawMessageName(QelGraphics3D* /*g*/) {}

// ---- The game core's dialog --------------------------------------------------------------------------------------

void FieldClass2::SetDialog(bool yesNo, int message) {
    const auto type = yesNo ? DialogType::TwoChoices : DialogType::Message;
    // The text comes from the system table, and the message window's own state is not touched.
    Game().StartDialog(static_cast<int>(type), "", GetMessageData(true, message), 0);
}

void FieldClass2::SetDialogYesNo(int message) {
    SetDialog(true, message);
}

void FieldClass2::SetDialogMessage(int message) {
    SetDialog(false, message);
}

// The answer once the dialog closed (kDialogYes for yes), 0 while it is open.
int FieldClass2::IsDialogResult() const {
    const GameClass& game = Game();
    return game.IsDialogExec() ? 0 : game.GetDialogResult();
}
