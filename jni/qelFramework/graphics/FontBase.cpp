#include "qelFramework/graphics/FontBase.h"

// The font operations that every concrete font shares: the short forms of measuring and drawing, and taking a glyph
// record from the free list or, when that is empty, from the least recently used end of the use list.

int QelFontBase::DrawString(const char* text, int x, int y, ColorWord colour) {
    return DrawString(text, x, y, colour, true);
}

int QelFontBase::DrawStringR(const char* text, int x, int y, ColorWord colour, int wrapWidth) {
    int width = 0;
    int height = 0;
    DrawStringR(text, x, y, colour, true, width, height, wrapWidth, nullptr, nullptr);
    return width;
}

int QelFontBase::GetStringWidth(const char* text) {
    return DrawString(text, 0, 0, 0, false);
}

void QelFontBase::GetStringSizeR(const char* text, int& width, int& height, int wrapWidth, int* lineCount,
                                 const char** lines) {
    DrawStringR(text, 0, 0, 0, false, width, height, wrapWidth, lineCount, lines);
}

int QelFontBase::GetUniCharWidth(CharCode code) {
    const QelGlyph* glyph = GetUniCharGlyph(code, nullptr);
    return glyph == nullptr ? 0 : glyph->advance;
}

QelGlyph* QelFontBase::GetFreeGlyph() {
    QelGlyph* glyph = freeHead;
    if (glyph != nullptr) {
        freeHead = glyph->next;
    } else {
        glyph = useTail;
        if (glyph == nullptr) return nullptr;
        useTail = glyph->prev;
        if (useTail != nullptr) {
            useTail->next = nullptr;
        } else {
            useHead = nullptr;
        }
    }
    glyph->code = 0;
    glyph->advance = 0;
    glyph->cell = 0;
    glyph->prev = nullptr;
    glyph->next = nullptr;
    glyph->ready = false;
    return glyph;
}
