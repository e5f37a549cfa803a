// The battle's own cells of the system atlas: the party window's time gauge (its frame, the area the fill covers and
// the fills by the member's pace) and the pause button, resting and pressed.

#include <vector>

#include "sample/Icons.h"
#include "sample/PixelArt.h"

namespace sample {
namespace {

using Rect = SheetPacker::Rect;

constexpr int kGaugeFrame = 157, kGaugeArea = 158;
constexpr int kGaugeNormal = 281, kGaugeReady = 282, kGaugeHaste = 283, kGaugeSlow = 284, kGaugeCharge = 285;
constexpr int kPauseButton = 303;  // 304 while pressed

// The gauge's frame holds its area two pixels in from the frame's corner.
constexpr int kGaugeW = 88, kGaugeH = 6, kGaugeBorder = 2;

// A fill strip: a bright top row, the body, a darker bottom row.
Canvas Fill(char light, char body, char dark) {
    Canvas strip(kGaugeW, kGaugeH);
    strip.Fill(0, 0, kGaugeW, 1, Ink(light));
    strip.Fill(0, 1, kGaugeW, kGaugeH - 2, Ink(body));
    strip.Fill(0, kGaugeH - 1, kGaugeW, 1, Ink(dark));
    return strip;
}

Canvas GaugeFrame() {
    const int w = kGaugeW + 2 * kGaugeBorder, h = kGaugeH + 2 * kGaugeBorder;
    Canvas frame(w, h);
    frame.Fill(1, 0, w - 2, h, Ink('k'));
    frame.Fill(0, 1, w, h - 2, Ink('k'));
    frame.Fill(1, 1, w - 2, h - 2, Ink('g'));
    frame.Fill(kGaugeBorder, kGaugeBorder, kGaugeW, kGaugeH, Ink('n'));
    return frame;
}

// A round badge with two upright bars, inset in the button's 40-pixel box; pressed, the badge is lit.
Canvas PauseBadge(bool pressed) {
    constexpr int size = 32, inset = 4;
    Canvas badge(size, size);
    const double c = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double d = (x - c) * (x - c) + (y - c) * (y - c);
            if (d <= 15.5 * 15.5) badge.Set(x, y, Ink('k'));
            if (d <= 14.0 * 14.0) badge.Set(x, y, Ink(pressed ? 'Y' : 'g'));
            if (d <= 12.5 * 12.5) badge.Set(x, y, Ink(pressed ? (y < 15 ? 'y' : 'o') : (y < 15 ? 'i' : 'n')));
        }
    }
    for (const int left : {10, 18}) {
        badge.Fill(left - 1, 8, 6, 16, Ink('k'));
        badge.Fill(left, 9, 4, 14, Ink('w'));
    }
    Canvas box(size + 2 * inset, size + 2 * inset);
    box.Blit(badge, inset, inset);
    return box;
}

}  // namespace

void AddBattleCells(SheetPacker& packer, std::vector<Rect>& cells) {
    const Rect frame = packer.Place(GaugeFrame());
    cells[kGaugeFrame] = frame;
    cells[kGaugeArea] = Rect{frame.x + kGaugeBorder, frame.y + kGaugeBorder, kGaugeW, kGaugeH};
    cells[kGaugeNormal] = packer.Place(Fill('C', 'c', 'b'));
    cells[kGaugeReady] = packer.Place(Fill('Y', 'y', 'o'));
    cells[kGaugeHaste] = packer.Place(Fill('l', 'e', 'd'));
    cells[kGaugeSlow] = packer.Place(Fill('g', 'v', 'p'));
    cells[kGaugeCharge] = packer.Place(Fill('Y', 'o', 'r'));
    cells[kPauseButton] = packer.Place(PauseBadge(false));
    cells[kPauseButton + 1] = packer.Place(PauseBadge(true));
}

}  // namespace sample
