#pragma once

#include "sample/PixelArt.h"

namespace sample {

// The game's name as the title's logo effect shows it: its effect image (set 0, image 6, variant 0).
Canvas TitlePicture();

}  // namespace sample
