/*
 * Draws the small marks of the equipment and shop screens, packs each drawing once and records its
 * place in the shared cell table.
 */
#include "sample/EquipShopArt.h"

#include "sample/MenuArt.h"

namespace sample {

// The table is indexed without being resized, so it must already hold at least 301 entries.
void AddEquipShopCells(SheetPacker& packer, std::vector<SheetPacker::Rect>& cells) {
    const Canvas rise = Triangle(6, 'l').Outlined(Ink('k'));
    const Canvas fall = Flipped(Triangle(6, 'r')).Outlined(Ink('k'));
    // Two bars, on rows 1 to 2 and 5 to 6, leave a one-pixel margin on every side.
    Canvas level(11, 8);
    level.Fill(1, 1, 9, 2, Ink('w'));
    level.Fill(1, 5, 9, 2, Ink('w'));
    const Canvas same = level.Outlined(Ink('k'));
    cells[152] = packer.Place(same);
    cells[153] = packer.Place(rise);
    cells[154] = packer.Place(fall);
    // The shop's reactions reuse the rectangles placed above, so these copies must come after
    // them.
    cells[189] = cells[152];
    cells[251] = cells[153];
    cells[252] = cells[154];
    // The grid draws its own dark rim, so it skips Outlined.
    cells[240] =
        packer.Place(Canvas::FromGrid(".kkkkkk.\n"
                                      "kyyyyyyk\n"
                                      "kyykkkyk\n"
                                      "kyyyyyyk\n"
                                      "kyykkkyk\n"
                                      "kyyyyyyk\n"
                                      "kyykkkyk\n"
                                      ".kkkkkk."));
    cells[300] =
        packer.Place(Canvas::FromGrid("kkkkkkkkkk\n"
                                      "kggggggggk\n"
                                      "kg......gk\n"
                                      "kg......gk\n"
                                      "kg......gk\n"
                                      "kg......gk\n"
                                      "kg......gk\n"
                                      "kg......gk\n"
                                      "kggggggggk\n"
                                      "kkkkkkkkkk"));
}

}  // namespace sample
