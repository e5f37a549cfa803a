#pragma once

#include <cstdint>

class JobsMenuListControl;

// The message window, the choice list, the sentence blocks and the ending message (MessageWindow.cpp,
// Choices.cpp, Sentences.cpp). Texts shown across updates are the field's own copies: message texts come from list
// 0 (list 4 during a load), which is freed after every update.

inline constexpr int kMessageFontSize = 18;
inline constexpr int kMessageWrapWidth = 428;
inline constexpr int kMessageMaxLines = 4;
inline constexpr int kMessageTextBytes = 2048;  // full text: speaker line and message
inline constexpr int kMessageMaxDisplayLines = 64;
inline constexpr int kSentenceBlocks = 16;
inline constexpr int kAdvanceIcon = 170;
inline constexpr int kMessageRightAnchorX = 600;  // 172 + 428: right-aligned text stays on the screen
// A DIVERGE line holds at most (255 - 3) / 4 entries, plus the cancel entry.
inline constexpr int kChoiceEntries = (255 - 3) / 4 + 1;

enum class MessageState : int32_t {
    Closed = 0,
    Typing = 1,
    Complete = 3,
    FinishedKept = 4,
    PageFull = 10,
    PauseTag = 11,
    FinishedClose = 12,
};

namespace message_flag {
inline constexpr int32_t kAutoPage = 1;
inline constexpr int32_t kCloseAtEnd = 2;
inline constexpr int32_t kExtra = 4;
inline constexpr int32_t kChoiceFollows = 8;
}  // namespace message_flag

// A parsed display line: an own copy, in memory list 1.
struct MessageLine {
    char* text;
};

inline constexpr int32_t kNoStateRequest = -1;

struct MessageWindow {
    int32_t state;      // MessageState
    int32_t nextState;  // kNoStateRequest when none
    int32_t frames;
    int32_t frames2;
    int32_t style;  // speed style 0-4
    int32_t flags;  // message_flag
    int32_t positionBits;
    int32_t placement;  // 1 bottom, 0 top
    int32_t displayFrames;
    uint8_t autoAdvance;
    int32_t countdown;
    int32_t minimumFrames;
    int32_t faceSelector;
    int32_t face = -1;  // -1 none
    char fullText[kMessageTextBytes];
    int32_t fullLength;
    int32_t shownLength;                // bytes of fullText typed so far; typing steps by UTF-8 character
    char shownText[kMessageTextBytes];  // what the window shows: the typed part of this page, without tags
    int32_t shownTextLength;
    MessageLine* lines;  // list 1, freed with the window
    int32_t lineCount;
    uint8_t fromSoundPause;
};

struct ChoiceEntry {
    int32_t message;  // -1 the cancel entry
    int32_t line;
};

// The choice table; never saved, sized for every entry a line can hold.
struct ChoiceTable {
    int32_t kind;  // 0 yes/no, 1 list
    int32_t chosen;
    int32_t count;
    int32_t cancelAllowed;
    ChoiceEntry entries[kChoiceEntries];
    int32_t itemValues[2];      // stored by SetDivergeInfoItem, not read
    JobsMenuListControl* list;  // also owned by the second widget container: deleted once, by the container
};

enum class SentenceState : int32_t { Free = 0, Appearing = 1, Shown = 2, Disappearing = 3 };
enum class SentenceMode : int32_t { ColourFade = 0, Scroll = 1, LineFade = 2 };
namespace sentence_flag {
inline constexpr int32_t kWaited = 1;
inline constexpr int32_t kKeyWhileShown = 2;
inline constexpr int32_t kFadeOut = 4;
}  // namespace sentence_flag

// One sentence block; a plain struct, never saved.
struct SentenceBlock {
    int32_t number;
    int32_t state;      // SentenceState
    int32_t nextState;  // kNoStateRequest when none
    int32_t frames;
    int32_t lineCount;  // at least 1 as a divisor
    int32_t duration;
    int32_t holdFrames;
    int32_t fadeFrames;
    int32_t mode;       // SentenceMode
    int32_t alignment;  // 0 centre, 1 left, 2 right
    int32_t spacing;    // line pitch 18 + spacing
    int32_t x, y, width, height;
    int32_t colourA;
    int32_t colourB;
    int32_t flags;       // sentence_flag
    MessageLine* lines;  // list 1
};

struct Sentences {
    SentenceBlock blocks[kSentenceBlocks];
    uint8_t inUse;
};

struct EndingMessage {
    int32_t first, last;
    int32_t totalFrames;  // at least 1 as a divisor
    uint8_t scroll;
    int32_t counter;
    int32_t pageCount;  // at least 1 as a divisor
    int32_t framesPerPage;
    int32_t pageFirst, pageLast;
    int32_t page;
    MessageLine* lines;  // scroll mode, list 1
    int32_t lineCount;
};

struct FieldMessages {
    MessageWindow window;
    ChoiceTable choices;
    Sentences sentences;
    EndingMessage ending;
    const char** story;     // the game's story table: first column, owned by the game object
    const char** speakers;  // second column
    int32_t storyCount;     // rows of both columns (the game's arrays end in a null entry)
};
