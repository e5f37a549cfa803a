#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/ImageWriter.h"

// The sample game's pictures: text grids of palette keys, one palette for every picture, drawn into canvases that
// become PNG files or paletted ICP images.
namespace sample {

// The palette, by index; index 0 is transparent. Each colour has one key character in the grids.
inline constexpr struct {
    char key;
    uint32_t rgba;
} kPalette[] = {
    {'.', 0x00000000}, {'k', 0x1B1830FF}, {'n', 0x2E2B5CFF}, {'i', 0x46479AFF}, {'b', 0x4F7BD9FF}, {'c', 0x7FB8F0FF},
    {'C', 0xC9E8FAFF}, {'w', 0xFBFAF4FF}, {'g', 0xB5B3C4FF}, {'G', 0x6E6C84FF}, {'p', 0x6B2E6EFF}, {'m', 0xC24B6BFF},
    {'r', 0xE0483AFF}, {'o', 0xF08A3BFF}, {'y', 0xF7CC5AFF}, {'Y', 0xFCEBB0FF}, {'e', 0x4FA64AFF}, {'l', 0x9AD85EFF},
    {'d', 0x2C6B4FFF}, {'h', 0x7A4A32FF}, {'H', 0x4A2C25FF}, {'s', 0xF1C09BFF}, {'S', 0xC98A66FF}, {'v', 0x9A6BD6FF},
    {'a', 0x00000080}, {'q', 0x00000038}, {'x', 0x28264AC0},
};
inline constexpr int kPaletteSize = sizeof kPalette / sizeof kPalette[0];

// The index of a key; throws std::invalid_argument for a key the palette lacks.
uint8_t Ink(char key);

// A rectangle of palette indices, rows from the top.
struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Canvas() = default;
    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
    // Rows of keys separated by line breaks; leading and trailing blank lines are dropped, short rows padded.
    static Canvas FromGrid(std::string_view grid);

    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    void Set(int x, int y, uint8_t ink);
    void Fill(int x, int y, int w, int h, uint8_t ink);
    // Copies the opaque pixels of `source`, each as a scale x scale block.
    void Blit(const Canvas& source, int x, int y, int scale = 1);
    // Every transparent pixel next to an opaque one (four neighbours) becomes `ink`.
    Canvas Outlined(uint8_t ink) const;
    // One ink replaced by another, for recoloured copies.
    Canvas Recoloured(char from, char to) const;
    // Every opaque pixel turned to the grey of its brightness, for disabled icons.
    Canvas Greyed() const;
    Canvas Cut(int x, int y, int w, int h) const;
};

// Capital letters, digits and a few signs in a 5 x 7 grid, one column apart.
int LetteringWidth(std::string_view text, int scale);
void DrawLettering(Canvas& canvas, std::string_view text, int x, int y, int scale, uint8_t ink);

content::RgbaImage ToRgba(const Canvas& canvas);
content::PalettedImage ToPaletted(const Canvas& canvas, int texWidth = 0, int texHeight = 0);

// Places pictures on one sheet, left to right in rows.
class SheetPacker {
public:
    SheetPacker(int width, int height) : sheet_(width, height) {}
    struct Rect {
        int x, y, w, h;
    };
    // Throws std::length_error when the sheet is full.
    Rect Place(const Canvas& picture, int padding = 1);
    const Canvas& Sheet() const { return sheet_; }

private:
    Canvas sheet_;
    int cursorX_ = 0, cursorY_ = 0, rowHeight_ = 0;
};

}  // namespace sample
