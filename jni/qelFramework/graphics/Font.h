#pragma once

#include <cstdint>

#include "qelFramework/graphics/FontBase.h"
#include "qelFramework/graphics/Texture.h"

class QelGraphics3D;

// The only concrete font: the host's drawFont "(Ljava/lang/String;IFI)[I" rasterises each character on demand into a
// cell of one RGBA texture; the least recently used cell is recycled. A glyph made while drawing becomes drawable
// after the next update. Created by the application shell, rebuilt on resume; GL thread only.

inline constexpr int kGlyphReservationBytes = 16;
// drawFont's answer: metrics, then the cell's pixels (coverage in bits 24 .. 31).
enum DrawFontResult : int {
    kGlyphAdvance = 0,
    kGlyphTopA = 1,
    kGlyphLeftOffset = 2,
    kGlyphTopB = 3,
    kGlyphStackTop = 4,
    kGlyphStackStep = 5,
    kGlyphPixels = 6,
};

class QelFont : public QelFontBase {
public:
    QelFont();
    explicit QelFont(int size);
    ~QelFont() override;

    // Life and cache (Font.cpp). Init also sets the language to 0; the owner passes the language on to a rebuilt font.
    void Init() override;
    void Create(int baseSize) override;
    void Release() override;
    void SetSize(float size, bool unused) override;
    void SetLanguageType(int value) override;
    void Sync(bool ready) override;
    void Resume() override;
    void Suspend() override;
    void InitGlyphData() override;
    QelGlyph* GetUniCharGlyph(CharCode code, const char* unused) override;
    QelGlyph* CreateUniCharGlyph(const char* text, int size) override;
    void ReserveCreateCode(const unsigned char* text);
    bool CheckStringGlyphEnable(const char* text, int length, bool syncNow);

    // Layout and drawing (FontDraw.cpp). A missing glyph gives a count of 0 and allReady false: nothing is drawn.
    int DrawString(const char* text, int x, int y, ColorWord colour, bool draw) override;
    int DrawStringR(const char* text, int x, int y, ColorWord colour, bool draw, int& width, int& height, int wrapWidth,
                    int* lineCount, const char** lines) override;
    using QelFontBase::DrawString;
    using QelFontBase::DrawStringR;
    int CalcDrawStringW(float* positions, float* texCoords, uint8_t* colours, int* glyphCount, const char* text,
                        ColorWord colour, bool& allReady);
    int GetStringWidth_ShiftJis(const char* text);
    void GetStringSizeR_ShiftJis(const char* text, int& width, int& height, int wrapWidth);
    int DrawString_ShiftJis(const char* text, int x, int y, ColorWord colour, bool draw);
    int DrawStringR_ShiftJis(const char* text, int x, int y, ColorWord colour, bool draw, int& width, int& height,
                             int wrapWidth);

    float baseSize;
    // Side of a glyph cell in pixels.
    float cellSize;
    // Current size in pixels.
    float viewSize;
    // Current size in logical units.
    float size;
    int32_t columns;
    int32_t texWidth, texHeight;
    float scale;
    int32_t glyphCount;
    QelTexture texture;
    int32_t language;
    // All zero: what the texture is (re)created from.
    uint8_t* textureImage;
    int32_t lineHeight;
    QelGraphics3D* renderer;
    // Device pixels per logical unit; fixed by the owner before Create, 1 when not above 0.
    float viewScale;
    bool shadow;
    char reservations[kGlyphCount][kGlyphReservationBytes];
    int32_t reservationSizes[kGlyphCount];
    int32_t reservationCount;
    bool pending;
    // One glyph's RGBA pixels.
    uint8_t* glyphWork;
    // From Suspend to Resume the texture's name may belong to a lost GL context: glyphs are made but not uploaded.
    bool suspended;
};
