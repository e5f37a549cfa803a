#pragma once

#include "sample/PixelArt.h"

namespace sample {

// The game's name as the title shows it, at the top left of the title image (texture slot 6).
Canvas TitlePicture();

}  // namespace sample
