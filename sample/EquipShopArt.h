#pragma once

#include <vector>

#include "sample/PixelArt.h"

namespace sample {

// The marks of the equipment and shop screens on the atlas sheet: a value that rises, falls or stays (152 to 154),
// the shop's reactions (189 same, 240 worn, 251 better, 252 worse) and the empty choice (300).
void AddEquipShopCells(SheetPacker& packer, std::vector<SheetPacker::Rect>& cells);

}  // namespace sample
