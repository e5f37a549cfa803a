#pragma once

#include <vector>

#include "content/AnimationWriter.h"
#include "sample/PixelArt.h"

// The pictures of the menus: the atlas cells of their buttons, bars and marks, the slide pad, and the full-screen
// pictures behind the screens.
namespace sample {

// A framed panel with bevelled corners: outline, a light rim at the top left, a dark rim at the bottom right and a
// fill that turns from `top` to `bottom` halfway down.
Canvas Panel(int w, int h, char edge, char light, char top, char bottom, char shade);
// A solid triangle `size` pixels tall pointing up, 2 x size - 1 wide.
Canvas Triangle(int size, char ink);
// A quarter turn clockwise.
Canvas Turned(const Canvas& canvas);
Canvas Flipped(const Canvas& canvas);  // upside down

// Places the menus' pictures on the atlas sheet and writes their cells (which must be at least 303).
void AddMenuCells(SheetPacker& packer, std::vector<SheetPacker::Rect>& cells);

// Places the field's on-screen buttons (FieldButtonArt.cpp): the menu, save and side buttons with their pressed cells.
void AddFieldButtonCells(SheetPacker& packer, std::vector<SheetPacker::Rect>& cells);

// The slide pad on image 2: animation 0 the base (neutral, then up, down, left, right lit), animation 1 the knob.
// Adds the animations to `anim`, whose image 0 is that sheet; `packer` is the sheet.
void AddPadAnimations(SheetPacker& packer, content::AnimationWriter& anim);

}  // namespace sample
