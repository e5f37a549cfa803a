// The world map screen's marks: a small walker for the party and a hull or wings for each kind of vehicle, each
// outlined so that it stands out on sea and land alike.

#include "sample/MenuMapArt.h"

namespace sample {
namespace {

constexpr const char* kWalker =
    "...yy...\n"
    "..yssy..\n"
    "..ssss..\n"
    ".rrrrrr.\n"
    "r.rrrr.r\n"
    "..bbbb..\n"
    "..b..b..\n"
    ".hh..hh.\n";

constexpr const char* kHull =
    "....w.....\n"
    "....ww....\n"
    "....www...\n"
    "....wwww..\n"
    "....w.....\n"
    "hhhhhhhhhh\n"
    ".hHHHHHHh.\n"
    "..hhhhhh..\n";

constexpr const char* kWings =
    "....vv....\n"
    "...vyyv...\n"
    "vvvvvvvvvv\n"
    ".vvvyyvvv.\n"
    "....vv....\n"
    "...vvvv...\n";

}  // namespace

void AddMapCells(SheetPacker& packer, std::vector<SheetPacker::Rect>& cells) {
    const uint8_t edge = Ink('k');
    cells[295] = packer.Place(Canvas::FromGrid(kWalker).Outlined(edge));
    const Canvas hull = Canvas::FromGrid(kHull);
    cells[297] = packer.Place(hull.Recoloured('h', 'o').Outlined(edge));
    cells[296] = packer.Place(hull.Recoloured('h', 'e').Outlined(edge));
    cells[298] = packer.Place(Canvas::FromGrid(kWings).Recoloured('v', 'c').Outlined(edge));
    cells[299] = packer.Place(hull.Outlined(edge));
}

}  // namespace sample
