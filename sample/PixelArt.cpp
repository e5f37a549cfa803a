/*
 * Draws small pictures as grids of palette indices and turns them into images or packs them on a
 * sheet. Keys become indices through Ink, and index 0 counts as empty: Blit skips it and Outlined
 * looks for it. The drawing calls all end in Set, which clips, so callers may draw past an edge.
 * Outlined, Recoloured, Greyed and Cut return new canvases and leave their source alone, which
 * lets calls be chained.
 */
#include "sample/PixelArt.h"

#include <algorithm>
#include <stdexcept>

#include "content/ImageWriter.h"

namespace sample {

// An unknown key throws, so a mistyped letter in a grid stops the run instead of drawing a wrong
// colour.
uint8_t Ink(char key) {
    for (int i = 0; i < kPaletteSize; ++i) {
        if (kPalette[i].key == key) return static_cast<uint8_t>(i);
    }
    throw std::invalid_argument(std::string("no palette colour for key '") + key + "'");
}

Canvas Canvas::FromGrid(std::string_view grid) {
    std::vector<std::string_view> rows;
    size_t start = 0;
    // The bound is <= so that the text after the last newline counts as a row, even when empty.
    // "\nab\n" gives "", "ab" and "", and the trimming below leaves only "ab". Rows of dots are
    // not blank and stay.
    while (start <= grid.size()) {
        const size_t end = std::min(grid.find('\n', start), grid.size());
        rows.push_back(grid.substr(start, end - start));
        start = end + 1;
    }
    while (!rows.empty() && rows.front().find_first_not_of(' ') == std::string_view::npos) rows.erase(rows.begin());
    while (!rows.empty() && rows.back().find_first_not_of(' ') == std::string_view::npos) rows.pop_back();
    size_t width = 0;
    // The longest row sets the width; a shorter one leaves its right end unset.
    for (std::string_view row : rows) width = std::max(width, row.size());
    Canvas canvas(static_cast<int>(width), static_cast<int>(rows.size()));
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const char key = rows[y][x];
            canvas.Set(x, y, key == ' ' ? 0 : Ink(key));
        }
    }
    return canvas;
}

// Pixels outside the canvas are dropped without an error. Index 0 is written like any other, so
// Set and Fill can erase, while Blit cannot.
void Canvas::Set(int x, int y, uint8_t ink) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = ink;
}

void Canvas::Fill(int x, int y, int w, int h, uint8_t ink) {
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) Set(column, row, ink);
    }
}

// Each source pixel becomes a square of `scale` pixels. At (5, 4) with scale 3, source pixel (2,
// 1) covers x 11 to 13 and y 7 to 9.
void Canvas::Blit(const Canvas& source, int x, int y, int scale) {
    for (int sy = 0; sy < source.height; ++sy) {
        for (int sx = 0; sx < source.width; ++sx) {
            const uint8_t ink = source.At(sx, sy);
            if (ink != 0) Fill(x + sx * scale, y + sy * scale, scale, scale, ink);
        }
    }
}

Canvas Canvas::Outlined(uint8_t ink) const {
    Canvas out(width + 2, height + 2);
    out.Blit(*this, 1, 1);
    // Neighbours are read from `out` and the ink goes to `result`; with a single canvas, fresh
    // outline pixels would count as neighbours and the ink would spread. Only the four direct
    // neighbours count, so a lone pixel gains a plus shape with empty corners. Empty pixels inside
    // a figure are inked too if they touch it.
    Canvas result = out;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            if (out.At(x, y) != 0) continue;
            const bool next = (x > 0 && out.At(x - 1, y) != 0) || (x + 1 < out.width && out.At(x + 1, y) != 0) ||
                              (y > 0 && out.At(x, y - 1) != 0) || (y + 1 < out.height && out.At(x, y + 1) != 0);
            if (next) result.Set(x, y, ink);
        }
    }
    return result;
}

// If `to` is already in the picture, the two colours merge and a later call cannot part them.
Canvas Canvas::Recoloured(char from, char to) const {
    Canvas out = *this;
    const uint8_t a = Ink(from), b = Ink(to);
    for (uint8_t& p : out.pixels) {
        if (p == a) p = b;
    }
    return out;
}

Canvas Canvas::Greyed() const {
    Canvas out = *this;
    for (uint8_t& p : out.pixels) {
        if (p == 0 || p == Ink('k')) continue;
        const uint32_t c = kPalette[p].rgba;
        // The top three bytes are weighted 3:6:1 and divided by 10, so the result stays within 0
        // to 255. Bytes 200, 100 and 50 give 1250 / 10 = 125, which becomes 'G'; exactly 110 still
        // falls to 'n'.
        const int light = static_cast<int>(((c >> 24) & 0xFF) * 3 + ((c >> 16) & 0xFF) * 6 + ((c >> 8) & 0xFF)) / 10;
        p = light > 200 ? Ink('g') : light > 110 ? Ink('G') : Ink('n');
    }
    return out;
}

Canvas Canvas::Cut(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) out.Set(column, row, At(x + column, y + row));
    }
    return out;
}

namespace {

// DrawLettering reads seven rows of five characters without checking lengths, so a new glyph must
// supply them all.
struct Glyph {
    char letter;
    const char* rows[7];
};
constexpr Glyph kGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'J', {"..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {'-', {".....", ".....", ".....", ".###.", ".....", ".....", "....."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
};

const Glyph* FindGlyph(char letter) {
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.letter == letter) return &glyph;
    }
    return nullptr;
}

}  // namespace

// A letter takes five columns and a gap of one, and the last gap is taken off: "ENGINE" at scale 2
// is 6 * 12 - 2 = 70.
int LetteringWidth(std::string_view text, int scale) {
    return text.empty() ? 0 : static_cast<int>(text.size()) * 6 * scale - scale;
}

void DrawLettering(Canvas& canvas, std::string_view text, int x, int y, int scale, uint8_t ink) {
    for (char letter : text) {
        if (const Glyph* glyph = FindGlyph(letter)) {
            for (int row = 0; row < 7; ++row) {
                for (int column = 0; column < 5; ++column) {
                    if (glyph->rows[row][column] == '#') {
                        canvas.Fill(x + column * scale, y + row * scale, scale, scale, ink);
                    }
                }
            }
        }
        // Characters without a glyph, such as a space or a lower-case letter, advance too.
        // LetteringWidth counts them the same way, so the two must change together.
        x += 6 * scale;
    }
}

content::RgbaImage ToRgba(const Canvas& canvas) {
    content::RgbaImage image = content::RgbaImage::Filled(canvas.width, canvas.height, 0);
    for (size_t i = 0; i < canvas.pixels.size(); ++i) image.pixels[i] = kPalette[canvas.pixels[i]].rgba;
    return image;
}

content::PalettedImage ToPaletted(const Canvas& canvas, int texWidth, int texHeight) {
    content::PalettedImage image;
    image.width = canvas.width;
    image.height = canvas.height;
    image.texWidth = texWidth;
    image.texHeight = texHeight;
    // The whole palette is copied in order, so the canvas's indices serve as they are.
    for (int i = 0; i < kPaletteSize; ++i) image.palette[i] = kPalette[i].rgba;
    image.indices = canvas.pixels;
    return image;
}

// Fills the sheet in rows from left to right and never goes back, so the order of calls decides
// how much fits. On a sheet 100 wide with padding 1, pictures of 60 x 20, 30 x 10 and 20 x 8 land
// at (0, 0), (61, 0) and (0, 21).
SheetPacker::Rect SheetPacker::Place(const Canvas& picture, int padding) {
    // Padding is left out of this test, so a picture may end exactly at the right edge.
    if (cursorX_ + picture.width > sheet_.width) {
        cursorX_ = 0;
        cursorY_ += rowHeight_ + padding;
        rowHeight_ = 0;
    }
    if (picture.width > sheet_.width || cursorY_ + picture.height > sheet_.height) {
        throw std::length_error("sheet is full");
    }
    const Rect rect{cursorX_, cursorY_, picture.width, picture.height};
    sheet_.Blit(picture, rect.x, rect.y);
    cursorX_ += picture.width + padding;
    rowHeight_ = std::max(rowHeight_, picture.height);
    return rect;
}

}  // namespace sample
