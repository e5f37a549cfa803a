// The field's on-screen buttons on the system atlas: the menu button, the round save button behind its label, and the
// side buttons that toggle the ability, board and leave a vehicle and act on what stands ahead. Each has a resting
// picture and, one cell higher, its pressed or lit one.

#include "sample/MenuArt.h"

namespace sample {
namespace {

using Rect = SheetPacker::Rect;

// Fills every pixel whose centre lies within `r` of (cx, cy).
void Disc(Canvas& canvas, double cx, double cy, double r, uint8_t ink) {
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r) canvas.Set(x, y, ink);
        }
    }
}

// A pill as wide and tall as the canvas: rim, ring and a face lit in its upper half.
Canvas Pill(int w, int h, char rim, char ring, char top, char bottom) {
    Canvas c(w, h);
    const double r = h * 0.5;
    const auto shape = [&](double inset, char key) {
        const uint8_t ink = Ink(key);
        Disc(c, r, r, r - inset, ink);
        Disc(c, w - r, r, r - inset, ink);
        c.Fill(static_cast<int>(r), static_cast<int>(inset + 0.5), w - 2 * static_cast<int>(r),
               h - 2 * static_cast<int>(inset + 0.5), ink);
    };
    shape(0.0, rim);
    shape(1.2, ring);
    shape(2.5, bottom);
    Canvas lit(w, h);
    for (int y = 0; y < h / 2; ++y) {
        for (int x = 0; x < w; ++x) {
            if (c.At(x, y) == Ink(bottom)) lit.Set(x, y, Ink(top));
        }
    }
    c.Blit(lit, 0, 0);
    return c;
}

Canvas Placed(const Canvas& back, const Canvas& front, int dx = 0, int dy = 0) {
    Canvas out = back;
    out.Blit(front, (back.width - front.width) / 2 + dx, (back.height - front.height) / 2 + dy);
    return out;
}

// Three bars: the menu. Pale gold, so that no near-white pixel stands where a hand cursor would be looked for.
constexpr const char* kMenuBars = R"(
kkkkkkkkkkkkkkkkkkkk
kYYYYYYYYYYYYYYYYYYk
kYYYYYYYYYYYYYYYYYYk
kkkkkkkkkkkkkkkkkkkk
....................
kkkkkkkkkkkkkkkkkkkk
kYYYYYYYYYYYYYYYYYYk
kYYYYYYYYYYYYYYYYYYk
kkkkkkkkkkkkkkkkkkkk
....................
kkkkkkkkkkkkkkkkkkkk
kYYYYYYYYYYYYYYYYYYk
kYYYYYYYYYYYYYYYYYYk
kkkkkkkkkkkkkkkkkkkk
)";

// A winged boot: the ability that the toggle turns on and off.
constexpr const char* kBoot = R"(
.......kkkkk..........
......kwwwwk..kk......
......kwCCwk.kwwk.....
......kwCCwkkwwCk.....
......kwCCwkwwCk......
......kwCCwwwCk.......
......kwCCCCCk........
.....kwwCCCCCk........
....kwwCCCCCCk........
..kkwwCCCCCCCCkkk.....
.kwwCCCCCCCCCCCCCk....
kwwCCCCCCCCCCCCCCCk...
kGGGGGGGGGGGGGGGGGk...
.kkkkkkkkkkkkkkkkk....
)";

// A little boat; the board and leave buttons put an arrow over it.
constexpr const char* kBoat = R"(
.........k..........
.........kk.........
.........kwk........
.........kwwk.......
.........kwwwk......
.........kwwwwk.....
.........kkkkkkk....
kkkkkkkkkkkkkkkkkkkk
khhhhhhhhhhhhhhhhhhk
.kHhhhhhhhhhhhhhhHk.
..kHHHHHHHHHHHHHHk..
...kkkkkkkkkkkkkk...
)";

// A speech balloon with a mark: look, talk, act.
constexpr const char* kBalloon = R"(
...kkkkkkkkkkkkkk...
..kwwwwwwwwwwwwwwk..
.kwwwwwwwkkwwwwwwwk.
kwwwwwwwkyykwwwwwwwk
kwwwwwwwkyykwwwwwwwk
kwwwwwwwkyykwwwwwwwk
kwwwwwwwkyykwwwwwwwk
kwwwwwwwwkkwwwwwwwwk
kwwwwwwwwwwwwwwwwwwk
kwwwwwwwwkkwwwwwwwwk
.kwwwwwwkyykwwwwwwk.
..kwwwwwwkkwwwwwwk..
...kkkkwwwkkkkkkk...
......kwwk..........
.....kwk............
.....kk.............
)";

// One side button: a round badge with its picture, and the same lit for its pressed or toggled cell.
void SideButton(SheetPacker& packer, std::vector<Rect>& cells, int cell, const Canvas& picture, int dy = 0) {
    cells[cell] = packer.Place(Placed(Pill(48, 48, 'k', 'g', 'i', 'n'), picture, 0, dy));
    cells[cell + 1] = packer.Place(Placed(Pill(48, 48, 'k', 'w', 'Y', 'y'), picture, 0, dy));
}

Canvas BoatWithArrow(bool up) {
    Canvas c(22, 24);
    c.Blit(Canvas::FromGrid(kBoat), 1, 12);
    Canvas arrow = Triangle(5, up ? 'e' : 'o').Outlined(Ink('k'));
    if (!up) arrow = Flipped(arrow);
    c.Blit(arrow, 11 - arrow.width / 2, up ? 0 : 1);
    return c;
}

}  // namespace

void AddFieldButtonCells(SheetPacker& packer, std::vector<Rect>& cells) {
    // The menu button fills its 64 x 42 place; the save button's pill is as large as its label's button.
    const Canvas bars = Canvas::FromGrid(kMenuBars);
    cells[286] = packer.Place(Placed(Pill(64, 42, 'k', 'g', 'i', 'n'), bars));
    cells[287] = packer.Place(Placed(Pill(64, 42, 'k', 'w', 'Y', 'y'), bars));
    cells[253] = packer.Place(Pill(76, 38, 'k', 'g', 'i', 'n'));
    cells[254] = packer.Place(Pill(76, 38, 'k', 'w', 'Y', 'y'));

    SideButton(packer, cells, 255, Canvas::FromGrid(kBoot), 1);
    SideButton(packer, cells, 257, BoatWithArrow(true));
    SideButton(packer, cells, 259, BoatWithArrow(false));
    SideButton(packer, cells, 291, Canvas::FromGrid(kBalloon), 2);
}

}  // namespace sample
