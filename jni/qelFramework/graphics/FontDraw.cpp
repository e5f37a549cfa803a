/*
 * Turns UTF-8 text into textured quads and sends them to OpenGL ES. The single-line path first has
 * the glyphs made, then walks the text once to fill position and texture arrays and add up the
 * width, and finally draws if every glyph is ready. Measuring takes the same path without arrays,
 * so measured and drawn widths agree. Wrapped text goes through the line breaker, which calls back
 * into a sink that measures or draws each line by that single-line path. The Shift-JIS forms
 * convert to a temporary UTF-8 copy and forward it.
 */
#include <cmath>
#include <cstring>

#include "qelFramework/graphics/Font.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/math/QelMath.h"
#include "qelFramework/memory/MemoryList.h"

// Text as textured triangles in device pixels: one quad per drawn character from its glyph cell, Thai marks stacked
// over their consonant, an optional drop shadow, and the wrapped layout drawn line by line.

namespace {

constexpr int kVerticesPerQuad = 6;
constexpr int kFloatsPerQuad = kVerticesPerQuad * 2;
constexpr float kShadowShade = 0.2f;
constexpr float kShadowAlpha = 0.8f;

// Thai vowels and tone marks that stand above or below the consonant before them: U+0E31, U+0E34 .. U+0E3A and
// U+0E47 .. U+0E4E.
bool IsStackedThaiMark(const char* character) {
    // The bytes are compared unsigned because lead and continuation bytes are above 0x7F. Each
    // byte is looked at after the one before it has matched, so a short string stops at its NUL.
    // U+0E34, for example, is E0 B8 B4.
    const auto* b = reinterpret_cast<const unsigned char*>(character);
    if (b[0] != 0xE0) return false;
    if (b[1] == 0xB8) return b[2] == 0xB1 || (b[2] >= 0xB4 && b[2] <= 0xBA);
    if (b[1] == 0xB9) return b[2] >= 0x87 && b[2] <= 0x8E;
    return false;
}

void PutQuad(float* out, float left, float top, float right, float bottom) {
    // Two triangles that share the diagonal from bottom left to top right. Positions and texture
    // coordinates both come through here, which keeps their corners paired.
    const float quad[kFloatsPerQuad] = {left, top, left, bottom, right, top, right, top, left, bottom, right, bottom};
    std::memcpy(out, quad, sizeof(quad));
}

// A colour word holds red in its top byte and alpha in its lowest: 0xFF800040 gives green 0x80 /
// 255, about 0.5, at shift 16.
float Channel(ColorWord colour, int shift) {
    return static_cast<float>((colour >> shift) & 0xFF) / 255.0f;
}

// The colour array is switched off so that glColor4f tints the whole text. GL reads both arrays
// during glDrawArrays, so they must stay allocated until this returns.
void DrawQuads(const float* positions, const float* texCoords, int quads, ColorWord colour, bool shadow) {
    const float r = Channel(colour, 24);
    const float g = Channel(colour, 16);
    const float b = Channel(colour, 8);
    const float a = Channel(colour, 0);
    glVertexPointer(2, GL_FLOAT, 0, positions);
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // The shadow goes first so that the text covers it; the pushed matrix keeps its one-pixel
    // offset away from the text.
    if (shadow) {
        glColor4f(r * kShadowShade, g * kShadowShade, b * kShadowShade, a * kShadowAlpha);
        glPushMatrix();
        glTranslatef(1.0f, 1.0f, 0.0f);
        glDrawArrays(GL_TRIANGLES, 0, kVerticesPerQuad * quads);
        glPopMatrix();
    }
    glColor4f(r, g, b, a);
    glDrawArrays(GL_TRIANGLES, 0, kVerticesPerQuad * quads);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
}

// A NUL-terminated copy of a stretch of text; long lines get a block of their own instead of being cut.
class LineText {
public:
    LineText(const char* begin, const char* end) {
        const auto length = static_cast<size_t>(end - begin);
        // The NUL needs a place too: 1023 bytes still fit the buffer, 1024 go to the heap.
        text_ = length < sizeof(buffer_) ? buffer_ : new char[length + 1];
        std::memcpy(text_, begin, length);
        text_[length] = '\0';
    }
    ~LineText() {
        if (text_ != buffer_) delete[] text_;
    }
    // text_ may point into the object itself or own a heap block, so a memberwise copy would
    // dangle or delete the block twice.
    LineText(const LineText&) = delete;
    LineText& operator=(const LineText&) = delete;
    const char* c_str() const { return text_; }

private:
    char buffer_[kLineBufferSize];
    char* text_;
};

// Draws (or only measures) each line the layout makes, kLineGap pixels apart.
class WrappedText final : public QelLineSink {
public:
    WrappedText(QelFont& font, int x, int y, ColorWord colour, bool draw, const char** lines)
        : font_(font), x_(x), y_(y), colour_(colour), draw_(draw), lines_(lines) {}

    int MeasureLine(const char* begin, const char* end) override {
        const LineText line(begin, end);
        return font_.DrawString(line.c_str(), 0, 0, 0, false);
    }

    void EmitLine(const char* begin, const char* end) override {
        const LineText line(begin, end);
        // The line step is in device pixels, but the gap is not scaled: with size 20.5, viewScale
        // 2 and y 0, the third line starts at 2 * 40 + 2 * 4 = 88.
        const float step = std::trunc(font_.size) * font_.viewScale;
        const int y = static_cast<int>(static_cast<float>(y_) + static_cast<float>(count_) * step +
                                       static_cast<float>(kLineGap * count_));
        width_ = MATH_MAX(width_, font_.DrawString(line.c_str(), x_, y, colour_, draw_));
        if (lines_ != nullptr) lines_[count_] = _STRDUP(line.c_str());
        ++count_;
        font_.texture.Bind();
    }

    int count() const { return count_; }
    int width() const { return width_; }

private:
    QelFont& font_;
    int x_, y_;
    ColorWord colour_;
    bool draw_;
    const char** lines_;
    // Lines emitted so far, and so also the index of the next one in lines_.
    int count_ = 0;
    int width_ = 0;
};

// A _MALLOC copy in the scratch list, as the Shift-JIS forms convert into it.
char* ScratchCopy(const char* text) {
    setMemoryListType(0);
    char* copy = ChangeFormatCStringToUTF8NS(text);
    resetMemoryListType();
    return copy;
}

}  // namespace

// Quads are laid out from a pen at 0, 0 in device pixels, while the width adds up advance /
// viewScale in logical units. Each output array may be null; otherwise it needs room for one quad
// per drawn character. A complete walk rounds the width up, so 22.5 gives 23.
int QelFont::CalcDrawStringW(float* positions, float* texCoords, uint8_t* colours, int* quadCount, const char* text,
                             ColorWord colour, bool& allReady) {
    allReady = true;
    float pen = 0.0f;
    float width = 0.0f;
    int stack = 0;
    int quads = 0;
    const float cellPixels = std::trunc(cellSize);
    for (const char* p = text; p != nullptr && *p != '\0';) {
        const int bytes = GetUTF8Size(p);
        // A size below 1 would leave p where it is and loop forever, so such bytes count as a
        // missing glyph.
        QelGlyph* glyph = bytes < 1 ? nullptr : GetUniCharGlyph(GetUTF8Char(p, nullptr), p);
        if (glyph == nullptr) {
            // Text is drawn whole or not at all: measured up to here, nothing to draw.
            allReady = false;
            if (quadCount != nullptr) *quadCount = 0;
            return static_cast<int>(width);
        }
        // The walk goes on, so the width is complete even when the text cannot be drawn yet.
        if (!glyph->ready) allReady = false;
        const float advance = static_cast<float>(glyph->advance);
        const CharCode code = glyph->code;
        if (code == ' ') {
            pen += advance;
            width += advance / viewScale;
        } else if (!IsNonDrawChar(code)) {
            const float left = pen - static_cast<float>(glyph->leftOffset);
            float top = static_cast<float>(-glyph->topOffset);
            if (IsStackedThaiMark(p)) {
                // The mark's top moves by the stack so far minus its own stackStep. After a base
                // with stackTop 20, a mark with stackTop 12 and stackStep 8 makes the stack 24 and
                // adds 12 to top; a second such mark makes it 28 and adds 16.
                stack = stack + glyph->stackTop - glyph->stackStep;
                top += static_cast<float>(stack - glyph->stackTop);
            } else {
                stack = glyph->stackTop;
            }
            const float bottom = top + static_cast<float>(glyph->cell);
            if (positions != nullptr) PutQuad(positions + quads * kFloatsPerQuad, left, top, left + advance, bottom);
            if (texCoords != nullptr) {
                // The slot gives column and row: with 16 columns and 32-pixel cells, slot 35 lies
                // at 96, 64. The texture area has the quad's pixel size, so glyphs are not
                // stretched.
                const float cx = std::trunc(static_cast<float>(glyph->slot % columns) * cellPixels);
                const float cy = std::trunc(static_cast<float>(glyph->slot / columns) * cellPixels);
                const auto tw = static_cast<float>(texWidth);
                const auto th = static_cast<float>(texHeight);
                PutQuad(texCoords + quads * kFloatsPerQuad, cx / tw, cy / th, (cx + advance) / tw,
                        (cy + static_cast<float>(glyph->cell)) / th);
            }
            if (colours != nullptr) {
                const uint8_t rgba[4] = {static_cast<uint8_t>(colour >> 24), static_cast<uint8_t>(colour >> 16),
                                         static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour)};
                for (int v = 0; v < kVerticesPerQuad; ++v)
                    std::memcpy(colours + (quads * kVerticesPerQuad + v) * 4, rgba, 4);
            }
            ++quads;
            pen += advance;
            width += advance / viewScale;
        }
        p += bytes;
    }
    if (quadCount != nullptr) *quadCount = quads;
    return static_cast<int>(std::ceil(width));
}

// Glyphs are requested before the walk that looks them up. Measuring also binds the font texture
// and leaves GL_TEXTURE_2D disabled.
int QelFont::DrawString(const char* text, int x, int y, ColorWord colour, bool draw) {
    if (text == nullptr) return 0;
    const size_t bytes = std::strlen(text);
    CheckStringGlyphEnable(text, bytes > INT32_MAX ? INT32_MAX : static_cast<int>(bytes), true);
    float* positions = nullptr;
    float* texCoords = nullptr;
    if (draw && bytes > 0) {
        // Every character takes at least one byte, so the byte count is an upper bound for the
        // quads.
        positions = new float[bytes * kFloatsPerQuad];
        texCoords = new float[bytes * kFloatsPerQuad];
    }
    glEnable(GL_TEXTURE_2D);
    texture.Bind();
    bool allReady = true;
    int quads = 0;
    const int width = CalcDrawStringW(positions, texCoords, nullptr, &quads, text, colour, allReady);
    // One unready glyph holds back the whole string, yet the width is still returned.
    if (draw && allReady && quads > 0) {
        glPushMatrix();
        glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0f);
        DrawQuads(positions, texCoords, quads, colour, shadow);
        glPopMatrix();
    }
    delete[] positions;
    delete[] texCoords;
    glDisable(GL_TEXTURE_2D);
    return width;
}

int QelFont::DrawStringR(const char* text, int x, int y, ColorWord colour, bool draw, int& width, int& height,
                         int wrapWidth, int* lineCount, const char** lines) {
    width = 0;
    height = 0;
    if (lineCount != nullptr) *lineCount = 0;
    if (text == nullptr || *text == '\0') return 0;

    texture.Bind();
    WrappedText layout(*this, x, y, colour, draw, lines);
    BreakLines(text, language, wrapWidth, layout);
    glBindTexture(GL_TEXTURE_2D, 0);

    const int count = layout.count();
    width = layout.width();
    // Logical units, with gaps between lines but none after the last: three lines at size 20.5
    // give 60 + 8 = 68. Text of nothing but spaces makes no line, and the maximum keeps its height
    // at 0 instead of -4.
    height = static_cast<int>(size) * count + kLineGap * MATH_MAX(0, count - 1);
    if (lineCount != nullptr) *lineCount = count;
    return width;
}

int QelFont::GetStringWidth_ShiftJis(const char* text) {
    if (text == nullptr) return 0;
    char* copy = ScratchCopy(text);
    const int width = copy == nullptr ? 0 : DrawString(copy, 0, 0, 0, false);
    _FREE(copy);
    return width;
}

// With null text or a failed conversion, width and height keep the values the caller passed in.
void QelFont::GetStringSizeR_ShiftJis(const char* text, int& width, int& height, int wrapWidth) {
    if (text == nullptr) return;
    char* copy = ScratchCopy(text);
    if (copy != nullptr) DrawStringR(copy, 0, 0, 0, false, width, height, wrapWidth, nullptr, nullptr);
    _FREE(copy);
}

int QelFont::DrawString_ShiftJis(const char* text, int x, int y, ColorWord colour, bool draw) {
    if (text == nullptr) return 0;
    char* copy = ScratchCopy(text);
    const int width = copy == nullptr ? 0 : DrawString(copy, x, y, colour, draw);
    _FREE(copy);
    return width;
}

int QelFont::DrawStringR_ShiftJis(const char* text, int x, int y, ColorWord colour, bool draw, int& width, int& height,
                                  int wrapWidth) {
    if (text == nullptr) return 0;
    char* copy = ScratchCopy(text);
    // No line array is passed on, so nothing outlives the copy freed below.
    const int result =
        copy == nullptr ? 0 : DrawStringR(copy, x, y, colour, draw, width, height, wrapWidth, nullptr, nullptr);
    _FREE(copy);
    return result;
}
