#pragma once

#include <cstdint>

#include "qelFramework/math/Color.h"
#include "qelFramework/text/Utf8.h"

// The abstract font through which the renderer measures and draws UTF-8 text, its glyph cache records and the
// line-breaking rules of the twelve languages. Widths and heights are logical units; draw positions are device
// pixels of the current 2D matrix. GL thread only.

inline constexpr int kGlyphCount = 209;
inline constexpr int kLanguageCount = 12;
inline constexpr int kLanguageFrench = 2;
// Rasterised at 90 % of the view size.
inline constexpr int kLanguageThai = 11;
inline constexpr int kLineBufferSize = 1024;
// Pixels between drawn lines, logical units between measured ones.
inline constexpr int kLineGap = 4;

// One cached glyph; record i owns cell i of the glyph texture.
struct QelGlyph {
    CharCode code;
    // Truncated font size it was made for.
    int32_t size;
    // Device pixels.
    int32_t advance;
    int32_t cell;
    // 0 .. 208, fixed for the record.
    int32_t slot;
    // Of the cell's left edge behind the pen.
    int32_t leftOffset;
    // From the pen's y up to the cell's top.
    int32_t topOffset;
    // Vertical extents for stacking combining marks.
    int32_t stackTop;
    int32_t stackStep;
    bool ready;
    QelGlyph* prev;
    QelGlyph* next;
};

// What the wrapped layout asks of a font: the width of a stretch of text, and what to do with each line it makes.
class QelLineSink {
public:
    // Logical units.
    virtual int MeasureLine(const char* begin, const char* end) = 0;
    virtual void EmitLine(const char* begin, const char* end) = 0;

protected:
    ~QelLineSink() = default;
};

class QelFontBase {
public:
    virtual ~QelFontBase() = default;
    virtual void Init() = 0;
    virtual void Create(int size) = 0;
    virtual void Release() = 0;
    virtual void SetSize(float size, bool unused) = 0;
    virtual void SetLanguageType(int language) = 0;
    // Creates the glyphs reserved since the last call; with ready they become drawable.
    virtual void Sync(bool ready) = 0;
    virtual void Resume() = 0;
    virtual void Suspend() = 0;
    virtual void InitGlyphData() = 0;
    virtual QelGlyph* GetUniCharGlyph(CharCode code, const char* unused) = 0;
    virtual QelGlyph* CreateUniCharGlyph(const char* text, int size) = 0;
    // Measures, and draws when draw is set; the width.
    virtual int DrawString(const char* text, int x, int y, ColorWord colour, bool draw) = 0;
    // The wrapped layout; lines, when given, receives a _STRDUP copy of each line and must have room for all.
    virtual int DrawStringR(const char* text, int x, int y, ColorWord colour, bool draw, int& width, int& height,
                            int wrapWidth, int* lineCount, const char** lines) = 0;

    // Measuring and drawing on top of the virtual operations (FontBase.cpp).
    int DrawString(const char* text, int x, int y, ColorWord colour);
    int DrawStringR(const char* text, int x, int y, ColorWord colour, int wrapWidth);
    int GetStringWidth(const char* text);
    void GetStringSizeR(const char* text, int& width, int& height, int wrapWidth, int* lineCount, const char** lines);
    int GetUniCharWidth(CharCode code);
    // The free list's head, else the least recently used glyph; its slot stays.
    QelGlyph* GetFreeGlyph();

    // Line breaking (FontWrap.cpp).
    static int IsSpaceCheck(int language);
    static bool IsNonDrawChar(CharCode code);
    // The first character of the word after the one that starts at text; null for null or empty text.
    static const char* CalcWordEnd(const char* text, int language);
    // Breaks text into lines: at line feeds, and where the next word would pass wrapWidth when it is above 0. A word
    // wider than wrapWidth by itself takes a line of its own; spaces at the start of a line are dropped.
    static void BreakLines(const char* text, int language, int wrapWidth, QelLineSink& sink);

    // 1: words are separated by spaces; 0: a line may break after any character.
    static const uint8_t spaceCheckTable[kLanguageCount];
    static const CharCode s_NonDrawChars[3];
    static const CharCode s_WordCheckHeaderFR;
    static const CharCode s_WordCheckFooterFR[6];

protected:
    QelGlyph* glyphs = nullptr;
    // Head is the most recently used.
    QelGlyph* useHead = nullptr;
    QelGlyph* useTail = nullptr;
    QelGlyph* freeHead = nullptr;
};
