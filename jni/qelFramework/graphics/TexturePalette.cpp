/*
 * Recolours the 256-entry palette of a paletted texture without touching its indices. The change
 * functions write only to CPU memory and mark the palette dirty; nothing shows until FlushPalette
 * uploads the block. Mode and colour record the last change, so that repeating it costs neither a
 * recomputation nor an upload.
 */
#include <cstring>

#include "qelFramework/graphics/Texture.h"

// Palette animation of paletted textures: tints are computed on the working palette inside the pixel copy, from the
// kept base palette, and uploaded by FlushPalette. Alpha never changes.

namespace {

struct PaletteRange {
    int first;
    int end;
};

PaletteRange ClampRange(int first, int end) {
    // A range of -5 to 300 becomes 0 to 256; when first is not below end, no entry is touched.
    return {first < 0 ? 0 : first, end > kPaletteEntries ? kPaletteEntries : end};
}

// Moves a channel toward the target by strength / 255, truncating toward zero.
uint8_t Tint(int channel, int target, int strength) {
    // From 200 toward 100 with strength 128: 128 * -100 / 255 gives -50, so 150. Strength 0 keeps
    // the channel and 255 gives the target exactly.
    return static_cast<uint8_t>(channel + (strength * (target - channel)) / 255);
}

void TintEntries(uint8_t* dst, const uint8_t* src, ColorWord colour, PaletteRange range, bool mono) {
    // 0xFF000080 means target 255, 0, 0 at strength 128: an entry of 100, 100, 100 becomes 177,
    // 50, 50, or 92 three times when mono.
    const int target[3] = {static_cast<int>((colour >> 24) & 0xFFu), static_cast<int>((colour >> 16) & 0xFFu),
                           static_cast<int>((colour >> 8) & 0xFFu)};
    const int strength = static_cast<int>(colour & 0xFFu);
    for (int entry = range.first; entry < range.end; ++entry) {
        const uint8_t* from = src + entry * 4;
        uint8_t* to = dst + entry * 4;
        int tinted[3];
        // All three channels are read before any is written, so dst and src may be the same
        // palette.
        for (int c = 0; c < 3; ++c) tinted[c] = Tint(from[c], target[c], strength);
        if (mono) {
            int grey = (tinted[0] + tinted[1] + tinted[2]) / 3;
            if (grey > 255) grey = 255;
            tinted[0] = tinted[1] = tinted[2] = grey;
        }
        for (int c = 0; c < 3; ++c) to[c] = static_cast<uint8_t>(tinted[c]);
    }
}

}  // namespace

namespace {

bool HasPalette(const QelTexture& t) {
    return t.HasName() && t.basePalette != nullptr && t.pixels != nullptr && t.kind == QelTexture::kPaletted;
}

uint8_t* WorkingPalette(QelTexture& t) {
    return t.pixels + kPalettedHeadBytes;
}

}  // namespace

void QelTexture::SetPaletteChange(ColorWord colour, int first, int end) {
    if (!HasPalette(*this) || (paletteMode == kPaletteTinted && paletteColor == colour)) return;
    // Computed from the base palette, so successive tints do not add up. Entries outside the range
    // keep their working colours.
    TintEntries(WorkingPalette(*this), basePalette, colour, ClampRange(first, end), false);
    paletteDirty = true;
    paletteMode = kPaletteTinted;
    paletteColor = colour;
}

// Builds on the colours already there.
void QelTexture::SetPaletteChangeForDst(ColorWord colour, int first, int end) {
    // The test also stops a repeated call from compounding: 200 toward 100 at strength 128 would
    // go to 150, then 125.
    if (!HasPalette(*this) || (paletteMode == kPaletteTinted && paletteColor == colour)) return;
    TintEntries(WorkingPalette(*this), WorkingPalette(*this), colour, ClampRange(first, end), false);
    paletteDirty = true;
    paletteMode = kPaletteTinted;
    paletteColor = colour;
}

void QelTexture::SetPaletteChangeMono(ColorWord colour, int first, int end) {
    if (!HasPalette(*this) || (paletteMode == kPaletteMono && paletteColor == colour)) return;
    TintEntries(WorkingPalette(*this), basePalette, colour, ClampRange(first, end), true);
    paletteDirty = true;
    paletteMode = kPaletteMono;
    paletteColor = colour;
}

void QelTexture::ResetPaletteChange() {
    if (!HasPalette(*this) || paletteMode == kPaletteOriginal) return;
    std::memcpy(WorkingPalette(*this), basePalette, kPaletteBytes);
    paletteMode = kPaletteOriginal;
    paletteColor = 0;
    paletteDirty = true;
}

void QelTexture::SetNowPaletteOriginal() {
    if (!HasPalette(*this)) return;
    // The current colours become the new base, to which ResetPaletteChange returns from now on.
    std::memcpy(basePalette, WorkingPalette(*this), kPaletteBytes);
    paletteMode = kPaletteOriginal;
    paletteColor = 0;
    paletteDirty = true;
}

void QelTexture::FlushPalette() {
    // Without a pending change this returns before any GL call, so it is cheap to call often.
    if (!HasName() || basePalette == nullptr || pixels == nullptr || !paletteDirty) return;
    paletteDirty = false;
    Bind();
    SetDefaultInterpolateFilter();
    SetWrapMode(kWrapClamp, kWrapClamp);
    UploadPixels();
    glFlush();
}
