#pragma once

#include <vector>

#include "sample/PixelArt.h"

// Small pictures drawn as grids: item and magic icons, the hand cursor, title badges' symbols.
namespace sample::icons {

Canvas Cursor();
// 16 x 16 item pictures.
enum class Item { Potion, Knife, Sword, Axe, Spear, Staff, Bow, Shield, Helm, Armour, Robe, Ring, Fist, Chest, Count };
Canvas ItemIcon(Item item);
enum class Magic { Spark, Flame, Heal, Moon, Song, Count };
Canvas MagicIcon(Magic magic);
// 14 x 14 symbols of the title's icon buttons, by the button's animation number (3 and 5 have none).
Canvas TitleSymbol(int animation);
Canvas Lantern();

}  // namespace sample::icons

namespace sample {

// The battle's cells of the system atlas: the time gauge and the pause button (BattleIcons.cpp).
void AddBattleCells(SheetPacker& packer, std::vector<SheetPacker::Rect>& cells);

}  // namespace sample
