#include "qelFramework/graphics/FontBase.h"

// Where lines of text may break, per language: after any character in the languages without spaces between words,
// else between words, where a word may also end after a hyphen and, in French, keeps its opening guillemet and its
// closing marks that stand behind a space.

namespace {

constexpr CharCode kLineFeed = '\n';
constexpr CharCode kSpace = ' ';
constexpr CharCode kHyphen = '-';

CharCode CodeAt(const char* p) {
    return GetUTF8Char(p, nullptr);
}

// The character at p cannot be stepped over: the string's end or bytes that are no character.
bool IsStop(const char* p) {
    return *p == '\0' || GetUTF8Size(p) < 1 || CodeAt(p) == kNoChar;
}

bool IsFrenchClosingMark(CharCode code) {
    for (const CharCode mark : QelFontBase::s_WordCheckFooterFR) {
        if (code == mark) return true;
    }
    return false;
}

// Steps over the rest of the word that began before p; p stands on its second character.
const char* ScanWord(const char* p, int language) {
    for (;;) {
        if (IsStop(p)) return p;
        const CharCode code = CodeAt(p);
        if (code == kHyphen) return p + 1;
        if (code == kLineFeed) return p;
        if (code == kSpace) {
            const char* mark = p + 1;
            if (language != kLanguageFrench || IsStop(mark) || !IsFrenchClosingMark(CodeAt(mark))) return p;
            p = mark + GetUTF8Size(mark);
            continue;
        }
        p += GetUTF8Size(p);
    }
}

}  // namespace

const uint8_t QelFontBase::spaceCheckTable[kLanguageCount] = {0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1};
const CharCode QelFontBase::s_NonDrawChars[3] = {10, 13, 1};
// « as its packed bytes C2 AB.
const CharCode QelFontBase::s_WordCheckHeaderFR = 0xABC2;
// », !, ?, ;, :, %.
const CharCode QelFontBase::s_WordCheckFooterFR[6] = {0xBBC2, '!', '?', ';', ':', '%'};

int QelFontBase::IsSpaceCheck(int language) {
    if (language < 0 || language >= kLanguageCount) return 1;
    return spaceCheckTable[language];
}

bool QelFontBase::IsNonDrawChar(CharCode code) {
    for (const CharCode c : s_NonDrawChars) {
        if (code == c) return true;
    }
    return false;
}

const char* QelFontBase::CalcWordEnd(const char* text, int language) {
    if (text == nullptr || *text == '\0') return nullptr;
    if (IsStop(text)) return text;
    if (IsSpaceCheck(language) == 0) return text + GetUTF8Size(text);

    const char* start = text;
    if (language == kLanguageFrench && CodeAt(start) == s_WordCheckHeaderFR) {
        const char* second = start + GetUTF8Size(start);
        if (CodeAt(second) == kSpace) start = second + 1;
    }
    if (IsStop(start)) return start;
    const CharCode first = CodeAt(start);
    if (first == kLineFeed || first == kSpace) return start + 1;
    return ScanWord(start + GetUTF8Size(start), language);
}

void QelFontBase::BreakLines(const char* text, int language, int wrapWidth, QelLineSink& sink) {
    if (text == nullptr) return;
    const char* lineStart = text;
    const char* scan = text;
    while (*lineStart != '\0') {
        if (lineStart == scan) {
            while (*scan == ' ') ++scan;
            lineStart = scan;
        }
        const char* wordEnd = CalcWordEnd(scan, language);
        if (wordEnd == nullptr || wordEnd == scan) {
            // Bytes that are no character end the text; the words before them still make their line.
            if (scan != lineStart) sink.EmitLine(lineStart, scan);
            break;
        }

        if (*lineStart == '\n') {
            sink.EmitLine(lineStart, lineStart);
            scan = lineStart + 1;
            lineStart = scan;
            continue;
        }
        // A word that starts a line stays on it however wide it is; the layout could not move on otherwise.
        if (wrapWidth > 0 && scan != lineStart && sink.MeasureLine(lineStart, wordEnd) > wrapWidth) {
            sink.EmitLine(lineStart, scan);
            lineStart = scan;
            continue;
        }
        if (*wordEnd == '\n') {
            sink.EmitLine(lineStart, wordEnd);
            scan = wordEnd + 1;
            lineStart = scan;
        } else if (*wordEnd == '\0') {
            sink.EmitLine(lineStart, wordEnd);
            scan = wordEnd;
            lineStart = scan;
        } else {
            scan = wordEnd;
        }
    }
}
