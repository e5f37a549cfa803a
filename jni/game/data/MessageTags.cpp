// Message tags ("<" name number ">", the number itself possibly a tag), the game's text formatter, multi-line text
// and the string operations of the game object. Results are copies in memory list 0 unless said otherwise, and die
// with the update or draw that made them.

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/GameClass.h"
#include "qelFramework/graphics/Font.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/memory/MemoryList.h"
#include "qelFramework/text/Utf8.h"

namespace {

// Expands message tags, formats and lays out text, and offers byte-indexed string helpers on the
// game object. A tagged text is cut at its angle brackets by the parse methods, each tag's content
// is split into a type and a number, and the matching name or value is joined back in through
// _sprintf. Because _sprintf shares one format buffer and returns a scratch copy, an earlier
// result can be passed back in as an argument. Text indexes count bytes, not characters.
// SetUserMember and SetUserValue must run before the texts that read them, and the width-based
// splitting needs a renderer.
constexpr int kGameWrapWidth = 640;  // pieces of SplitString are no wider
constexpr int kTagNameLength = 3;
constexpr int kMultiLineAnchorMask = 7;
constexpr int kAnchorTop = 8;
constexpr int kAnchorMiddle = 0x10;
constexpr int kAnchorBottom = 0x20;

int Length(const char* text) {
    return text != nullptr ? static_cast<int>(std::strlen(text)) : 0;
}

// Keeps null out of the "%s" arguments below, since passing null there is undefined.
const char* NameOrEmpty(const char* name) {
    return name != nullptr ? name : "";
}

// A zero-filled block of memory list 0, whatever list is current.
void* ScratchBlock(int size) {
    ScopedMemoryList list(kMemoryScratch);
    return _MALLOC(size);
}

}  // namespace

// The text is cut at the size of formatBuffer, so everything joined piece by piece through this
// method has that limit too. The copy is made before returning because the next call overwrites
// the buffer.
char* GameClass::_sprintf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(formatBuffer, sizeof formatBuffer, format, arguments);
    va_end(arguments);
    formatBuffer[sizeof formatBuffer - 1] = '\0';
    return _STRDUP_TMP(formatBuffer);
}

// Numbers outside 0 to 15 are ignored, and the "usv" tag applies the same range when it reads a
// value back.
void GameClass::SetUserValue(int n, int value) {
    if (n >= 0 && n < kUserValueCount) userValues[n] = value;
}

// Only the pointer is kept, so the member must outlive later GetUserMemberString calls. Null makes
// those calls return an empty text.
void GameClass::SetUserMember(MEMBER_STATUS* member) {
    userMember = member;
}

// ---- tag expansion -------------------------------------------------------------------------------------------------

namespace {

// The text from `from` up to, not including, `to` (both kept inside the text), in memory list 0.
char* Piece(const char* text, int from, int to) {
    const int length = Length(text);
    // `from` is clamped first because `to` is then clamped against it. With a text of 5 bytes, 7
    // to 9 becomes 5 to 5 and gives an empty text.
    from = from < 0 ? 0 : from > length ? length : from;
    to = to < from ? from : to > length ? length : to;
    auto* piece = static_cast<char*>(ScratchBlock(to - from + 1));
    // The block is zero-filled and one byte longer than the piece, so the terminator is already in
    // place. An empty range skips the copy, which also covers a null text.
    if (piece != nullptr && to > from) std::memcpy(piece, text + from, static_cast<size_t>(to - from));
    return piece;
}

}  // namespace

// Expands the single line that begins at `start` and stops before its line break. In "Got <ite5>!"
// it copies "Got ", replaces the tag with the name of item 5, continues at byte 10 and copies "!".
// The working text lives in the scratch list, but the final copy goes to the memory list selected
// by the caller.
char* GameClass::StrParseLine(const char* text, int start) {
    const int length = Length(text);
    int end = StrIndexOf(text, '\n', start < 0 ? 0 : start);
    if (end < 0) end = length;
    char* result = _STRDUP_TMP("");
    int p = start < 0 ? 0 : start;
    while (p < end && result != nullptr) {
        if (text[p] == '<') {
            result = _sprintf("%s%s", result, NameOrEmpty(StrParseWords(text, p + 1)));
            // StrGetTagEnd skips nested tags, so the walk resumes after the outer bracket. For an
            // unclosed tag it returns the text length, which puts p past the end and finishes the
            // loop.
            p = StrGetTagEnd(text, p + 1) + 1;
        } else {
            int next = StrIndexOf(text, '<', p);
            if (next < 0 || next > end) next = end;
            result = _sprintf("%s%s", result, NameOrEmpty(Piece(text, p, next)));
            p = next;
        }
    }
    return _STRDUP(result != nullptr ? result : "");
}

// Works like StrParseLine but runs over the whole text, so line breaks are copied as ordinary
// characters. A null text gives an empty copy, not null, and the result is placed in the currently
// selected list.
char* GameClass::StrParseMessageOneLine(const char* text) {
    if (text == nullptr) return _STRDUP("");
    const int length = Length(text);
    char* result = _STRDUP_TMP("");
    int p = 0;
    while (p < length && result != nullptr) {
        if (text[p] == '<') {
            result = _sprintf("%s%s", result, NameOrEmpty(StrParseWords(text, p + 1)));
            p = StrGetTagEnd(text, p + 1) + 1;
        } else {
            int next = StrIndexOf(text, '<', p);
            if (next < 0) next = length;
            result = _sprintf("%s%s", result, NameOrEmpty(Piece(text, p, next)));
            p = next;
        }
    }
    return _STRDUP(result != nullptr ? result : "");
}

// The caller must supply room for StrGetLineCount(text, start) pointers, as that count alone
// decides how many entries are written. Tags are expanded after the split, so a line break inside
// an inserted name does not start a new entry.
void GameClass::StrParseMessage(const char* text, int start, char** lines) {
    if (text == nullptr || lines == nullptr) return;
    const int count = StrGetLineCount(text, start);
    int p = start;
    for (int i = 0; i < count; ++i) {
        lines[i] = StrParseLine(text, p);
        const int lineBreak = StrIndexOf(text, '\n', p);
        p = lineBreak < 0 ? Length(text) : lineBreak + 1;
    }
}

void GameClass::StrParseMessage(const char* text, char** lines) {
    StrParseMessage(text, 0, lines);
}

// `start` is the byte after the opening bracket. A nested tag is expanded first and its result
// becomes the number: for "<ite<tmp3>>" with temporary variable 3 holding 12, the content becomes
// "ite12" and yields the name of item 12. An unclosed tag takes the rest of the text as its
// content.
char* GameClass::StrParseWords(const char* text, int start) {
    const int inner = StrIndexOf(text, '<', start);
    const int end = StrGetTagEnd(text, start);
    char* content = nullptr;
    // An opening bracket beyond this tag's own end belongs to a later tag and must not be expanded
    // here.
    if (inner < 0 || inner >= end) {
        int close = StrIndexOf(text, '>', start);
        if (close < 0) close = Length(text);
        content = Piece(text, start, close);
    } else {
        content = _sprintf("%s%s", NameOrEmpty(Piece(text, start, inner)), NameOrEmpty(StrParseWords(text, inner + 1)));
    }
    return StrParseRegular(content);
}

// A content without a known tag name expands to nothing, so the tag vanishes from the message. The
// name is copied because StrGetRegularName may return a pointer straight into a master table.
char* GameClass::StrParseRegular(const char* content) {
    const int type = StrRegularToType(content);
    if (type < 0) return _STRDUP_TMP("");
    return _STRDUP_TMP(StrGetRegularName(type, StrRegularToIndex(content, type)));
}

// A tag name counts wherever it stands in the content, the first in table order winning: stored texts rely on it.
int GameClass::StrRegularToType(const char* content) const {
    if (content == nullptr) return static_cast<int>(MessageTag::None);
    for (int type = 0; type < static_cast<int>(std::size(kMessageTagNames)); ++type) {
        if (std::strstr(content, kMessageTagNames[type]) != nullptr) return type;
    }
    return static_cast<int>(MessageTag::None);
}

// The number is read from the fourth byte on, wherever the name was found. "ite12" gives 12, and a
// content without digits there gives 0. A minus sign is accepted, so the result can be negative.
int GameClass::StrRegularToIndex(const char* content, int /*type*/) const {
    if (Length(content) < kTagNameLength) return 0;
    return static_cast<int>(std::strtol(content + kTagNameLength, nullptr, 10));
}

const char* GameClass::StrGetRegularName(int type, int n) {
    // The type is an index into kMessageTagNames, so that array and the MessageTag values must
    // stay in the same order. The result may be a literal, a scratch text or a name owned by a
    // table, so callers must neither change nor free it. A record that is not found gives an empty
    // text.
    switch (static_cast<MessageTag>(type)) {
        case MessageTag::TemporaryVariable: {
            constexpr int kTemporaryVariables = 2;
            return _sprintf("%d", field.GetReferenceVariable(0, kTemporaryVariables, n));
        }
        case MessageTag::Member: {
            const MEMBER_STATUS* member = GetMember(n);
            return member != nullptr ? NameOrEmpty(GetMemberName(*member)) : "";
        }
        case MessageTag::PartyMember: {
            const MEMBER_STATUS* member = n >= 0 && n < kPartySize ? GetPartyMemberData(n) : nullptr;
            return member != nullptr ? NameOrEmpty(GetMemberName(*member)) : "";
        }
        case MessageTag::Item: {
            const ITEM_DATA* item = n >= 0 && n < kItemCount ? GetItemData(n) : nullptr;
            return item != nullptr ? NameOrEmpty(item->name) : "";
        }
        case MessageTag::Job: {
            const JOB_DATA* job = GetJobData(n);
            return job != nullptr ? NameOrEmpty(job->name) : "";
        }
        case MessageTag::CommandAbility: {
            const COMMANDABILITY_DATA* command = GetCommandAbilityData(n);
            return command != nullptr ? NameOrEmpty(command->name) : "";
        }
        case MessageTag::PassiveAbility: {
            const PASSIVEABILITY_DATA* passive = GetPassiveAbilityData(n);
            return passive != nullptr ? NameOrEmpty(passive->name) : "";
        }
        case MessageTag::Magic: {
            const MGC_DATA* magic = GetMgcData(n);
            return magic != nullptr ? NameOrEmpty(magic->name) : "";
        }
        case MessageTag::BattleValue: return _sprintf("%d", battle.BSC_GetValue(3, n));
        case MessageTag::BattleScriptValue: return _sprintf("%d", battle.BSC_GetValue(6, n));
        case MessageTag::UserValue: return n >= 0 && n < kUserValueCount ? _sprintf("%d", userValues[n]) : "";
        case MessageTag::None: break;
    }
    return "";
}

// Finds the bracket that closes the tag whose content begins at `start`. For "<ite<tmp3>>" from
// byte 1, the inner pair raises and lowers the depth, so byte 9 is passed over and byte 10 is
// returned. Without a closing bracket the result is the text length.
int GameClass::StrGetTagEnd(const char* text, int start) const {
    const int length = Length(text);
    int depth = 0;
    for (int i = start < 0 ? 0 : start; i < length; ++i) {
        if (text[i] == '<') {
            ++depth;
        } else if (text[i] == '>') {
            if (depth == 0) return i;
            --depth;
        }
    }
    return length;
}

const char* GameClass::GetUserMemberString(int code) {
    if (userMember == nullptr) return "";
    const MEMBER_STATUS& member = *userMember;
    switch (static_cast<UserMemberText>(code)) {
        case UserMemberText::ExperienceToNext:
            // The next level's entry is looked up at level + 1, so the last level that may be
            // looked up from is kMaxLevelIndex - 1. Higher ones get the maximum-level message.
            if (member.level > kMaxLevelIndex - 1)
                return GetSystemMessage(static_cast<int>(SystemText::MaxLevelReached));
            return _sprintf("%d",
                            GetLvParam(member.level + 1, static_cast<int>(LevelParam::Experience)) - member.experience);
        case UserMemberText::PointsToNextJobLevel: {
            const JOB_DATA* job = GetJobData(member.job);
            if (job == nullptr || !job->Flags().Has(JobFlag::GainsAbilityPoints)) return kNoMoreApText;
            const int level = member.jobLevels[member.job];
            // The smaller of the mastery level and kJobLevelSteps bounds the index into
            // job->levels. With a mastery level of 3 as the smaller one, job levels 0 to 2 show
            // the points still needed and level 3 shows the dashes.
            const int steps = job->masteryLevel < kJobLevelSteps ? job->masteryLevel : kJobLevelSteps;
            if (level < 0 || level >= steps) return kNoMoreApText;
            return _sprintf("%d", job->levels[level].points - member.jobPoints[member.job]);
        }
    }
    return "";
}

// ---- multi-line text -----------------------------------------------------------------------------------------------

void GameClass::DrawStringMultiLine(QelGraphics3D* g, const char* text, int x, int y, int flags, int width) {
    if (g == nullptr || g->font == nullptr || text == nullptr) return;
    int blockWidth = 0;
    int blockHeight = 0;
    int count = 0;
    // The first call passes no line array and only counts, so that the array can be sized. The
    // second must use the same text and width to fill it.
    g->font->GetStringSizeR(text, blockWidth, blockHeight, width, &count, nullptr);
    if (count <= 0) return;
    auto** lines = static_cast<const char**>(_MALLOC(count * static_cast<int>(sizeof(char*))));
    if (lines == nullptr) return;
    int filled = 0;
    g->font->GetStringSizeR(text, blockWidth, blockHeight, width, &filled, lines);
    // The block as a whole is aligned by moving y once: a height of 60 centred on y 100 starts at
    // 70. If both bits are set, the middle one wins.
    if ((flags & kAnchorMiddle) != 0) {
        y -= blockHeight / 2;
    } else if ((flags & kAnchorBottom) != 0) {
        y -= blockHeight;
    }
    const int step = g->GetFontSize() + kLineGap;
    // The block is already positioned, so each line is drawn from its top, with only the low three
    // anchor bits taken from the caller. Flags 0x13 become 0x0B.
    const int anchor = (flags & kMultiLineAnchorMask) | kAnchorTop;
    for (int i = 0; i < filled && i < count; ++i) {
        if (lines[i] != nullptr) DrawString(g, lines[i], x, y + i * step, anchor);
    }
}

void GameClass::DrawStringMultiLine(const char* text, int x, int y, int flags, int width) {
    DrawStringMultiLine(renderer, text, x, y, flags, width);
}

// Gives the number of entries that CreateStrParseMessage needs for the same font, text and width.
int GameClass::CalcStrLineCount(QelFont& font, const char* text, int width) {
    int blockWidth = 0;
    int blockHeight = 0;
    int count = 0;
    font.GetStringSizeR(text, blockWidth, blockHeight, width, &count, nullptr);
    return count;
}

// `lines` must be sized beforehand with CalcStrLineCount, since the count found here is not handed
// back. No tags are expanded at this step, so the text should already be parsed.
void GameClass::CreateStrParseMessage(QelFont& font, const char* text, int width, const char** lines) {
    int blockWidth = 0;
    int blockHeight = 0;
    int count = 0;
    font.GetStringSizeR(text, blockWidth, blockHeight, width, &count, lines);
}

// Without a renderer every width is 0, so ForEachToken then breaks only at tabs and line breaks.
int GameClass::GetStringWidth(const char* text) {
    return renderer != nullptr && text != nullptr ? renderer->GetStringWidth(text) : 0;
}

// ---- string operations ---------------------------------------------------------------------------------------------

int GameClass::StrIndexOf(const char* text, const char* part, int start) const {
    const int length = Length(text);
    // `start` may equal the length, where just an empty part can match. The result is counted from
    // the beginning of the text, not from `start`.
    if (text == nullptr || part == nullptr || start < 0 || start > length) return -1;
    const char* found = std::strstr(text + start, part);
    return found != nullptr ? static_cast<int>(found - text) : -1;
}

int GameClass::StrIndexOf(const char* text, const char* part) const {
    return StrIndexOf(text, part, 0);
}

// Compares single bytes. Searching for an ASCII character such as '<' cannot hit the middle of a
// UTF-8 character, whose bytes are all 0x80 or above.
int GameClass::StrIndexOf(const char* text, char character, int start) const {
    const int length = Length(text);
    if (start < 0) return -1;
    for (int i = start; i < length; ++i) {
        if (text[i] == character) return i;
    }
    return -1;
}

int GameClass::StrIndexOf(const char* text, char character) const {
    return StrIndexOf(text, character, 0);
}

// `to` is exclusive and both ends are clamped: "hello" from 1 to 3 gives "el", and a reversed
// range gives an empty text.
char* GameClass::Substring(const char* text, int from, int to) {
    return Piece(text, from, to);
}

char* GameClass::Substring(const char* text, int from) {
    return Piece(text, from, Length(text));
}

// A text that ends in a line break counts one line: the menus that call this were laid out on that count.
int GameClass::StrGetLineCount(const char* text, int start) const {
    const int length = Length(text);
    if (length == 0 || start >= length) return 1;
    int count = 1;
    int p = start < 0 ? 0 : start;
    while (true) {
        const int lineBreak = StrIndexOf(text, '\n', p);
        if (lineBreak < 0) return count;
        p = lineBreak + 1;
        // For "a\nb\n" the count has reached 2 when the second break turns out to be the last
        // byte, and 1 is returned. StrParseMessage then fills only its first entry.
        if (p >= length) return 1;
        ++count;
    }
}

int GameClass::StrGetLineCount(const char* text) const {
    return StrGetLineCount(text, 0);
}

// The characters in `breaks` are tried in their own order, not by position in the text. For
// "a,b.c" with ".," the result is 3, the full stop, although the comma stands earlier. When none
// is found the text length is returned.
int GameClass::StrGetLineBreak(const char* text, int start, const char* breaks) const {
    const int length = Length(text);
    for (int i = 0; breaks != nullptr && breaks[i] != '\0'; ++i) {
        const int found = StrIndexOf(text, breaks[i], start);
        if (found >= 0) return found;
    }
    return length;
}

namespace {

// Walks the text in pieces no wider than the game's wrap width, or ending at a tab or line break (which is dropped),
// calling `piece(from, to)` for each.
template <typename OnPiece>
void ForEachToken(GameClass& game, const char* text, OnPiece onPiece) {
    const int length = Length(text);
    int from = 0;
    int p = 0;
    while (p < length) {
        if (text[p] == '\t' || text[p] == '\n') {
            // Two breaks in a row report an empty piece, so "a\n\nb" gives three pieces.
            onPiece(from, p);
            from = ++p;
            continue;
        }
        int size = GetUTF8Size(text + p);
        // A malformed or cut-off character is stepped over as one byte, which keeps the walk
        // moving and inside the text.
        if (size <= 0 || p + size > length) size = 1;
        // The width is measured with the next character included, and if it is too wide the piece
        // ends before that character. The test p > from lets a single character wider than the
        // limit form its own piece instead of reporting an empty one.
        if (p > from && game.GetStringWidth(Piece(text, from, p + size)) > kGameWrapWidth) {
            onPiece(from, p);
            from = p;
        }
        p += size;
    }
    // Nothing is reported after a final break, so "a\n" gives one piece.
    if (p > from) onPiece(from, p);
}

}  // namespace

// Makes the same walk as SplitString, so its result is the count to pass there.
int GameClass::GetTokenCount(const char* text, const char* /*unused*/) {
    int count = 0;
    ForEachToken(*this, text, [&count](int, int) { ++count; });
    return count;
}

// At most `count` pieces are stored and the rest are dropped. With a larger count than there are
// pieces, the remaining entries stay null because the block is zero-filled.
char** GameClass::SplitString(const char* text, const char* /*unused*/, int count) {
    if (count <= 0) return nullptr;
    auto** pieces = static_cast<char**>(ScratchBlock(count * static_cast<int>(sizeof(char*))));
    if (pieces == nullptr) return nullptr;
    int n = 0;
    ForEachToken(*this, text, [&](int from, int to) {
        if (n < count) pieces[n++] = Piece(text, from, to);
    });
    return pieces;
}

// Joining the pieces again removes the tabs and line breaks, while cuts made for width leave no
// trace: "a\tb\nc" becomes "abc".
char* GameClass::GetTokenRemoveString(const char* text, const char* /*unused*/) {
    char* joined = _STRDUP_TMP("");
    ForEachToken(*this, text, [&](int from, int to) {
        joined = _sprintf("%s%s", NameOrEmpty(joined), NameOrEmpty(Piece(text, from, to)));
    });
    return joined;
}

// Changes the caller's text in place, so it must be writable and not a literal.
void GameClass::GetTokenChangeString(char* text, char from, char to) {
    for (int i = 0; text != nullptr && text[i] != '\0'; ++i) {
        if (text[i] == from) text[i] = to;
    }
}

void GameClass::MesCut(char* text, char separator) {
    if (text == nullptr) return;
    // The write position never passes the read position, so the text can be compacted in place:
    // "a/b/c" without '/' becomes "abc".
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in) {
        if (*in != separator) *out++ = *in;
    }
    *out = '\0';
}

bool GameClass::IsMultiBytes(const char* text, int position) const {
    if (position < 0 || position + 1 >= Length(text)) return false;
    // The casts are needed where char is signed, since 0x81 would otherwise compare as negative.
    // The ranges are those of Shift-JIS lead bytes: 0x83 followed by 0x41 is accepted, 0x41
    // followed by 0x83 is not.
    const auto lead = static_cast<uint8_t>(text[position]);
    const auto trail = static_cast<uint8_t>(text[position + 1]);
    return ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA)) && trail > 0x3F;
}
