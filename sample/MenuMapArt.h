#pragma once

#include <vector>

#include "sample/PixelArt.h"

namespace sample {

// Places the world map screen's marks on the atlas sheet: 295 the party, 296 to 299 the vehicles by kind.
void AddMapCells(SheetPacker& packer, std::vector<SheetPacker::Rect>& cells);

}  // namespace sample
