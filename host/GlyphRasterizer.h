#pragma once

// The activity's drawFont: one character (with any Thai marks that join it) drawn by Pango into a square cell.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The words that come before a glyph's pixels in drawFont's answer.
enum GlyphWord : int {
    kGlyphAdvance = 0,     // pixels, at most the cell
    kGlyphTopOffset = 1,   // with kGlyphTopExtra: from the pen's y (the top of the line) up to the cell's top
    kGlyphLeftOffset = 2,  // from the cell's left edge forward to the pen
    kGlyphTopExtra = 3,
    kGlyphStackTop = 4,  // where marks above stack; 0 as this host leaves stacking to the shaper
    kGlyphStackStep = 5,
    kGlyphWordCount = 6,
};

inline constexpr int kMaxGlyphCell = 1024;

class GlyphRasterizer {
public:
    GlyphRasterizer(std::string family, std::string language);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    // kGlyphWordCount words and cell x cell pixels, rows from the top, coverage in bits 24-31 over white. A cell
    // outside 1..kMaxGlyphCell gives the words alone; an empty text, a control code or a size that is not positive
    // gives a blank glyph of advance 0.
    std::vector<int32_t> Draw(std::string_view utf8, int cell, float pixelSize);

private:
    struct Pango;
    std::unique_ptr<Pango> pango_;
    std::string family_;
    std::string language_;
};

}  // namespace host
