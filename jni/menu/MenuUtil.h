#pragma once

#include <cstdint>
#include <initializer_list>

#include "qelFramework/math/Vector.h"

struct PADMENU;
struct PADMENU_CELL;

// What every screen shares beside its base: the back control, the sounds of the menus, the dialog answers, the
// cursor wrap and the layout places that more than one file reads.

namespace util {

// value + 1, or low when that would pass high (MenuUtil.cpp).
int incLoop(int value, int low, int high);
// value - 1, or high when that would fall below low (MenuUtil.cpp).
int decLoop(int value, int low, int high);
// Copies `text` into `out` of `capacity` bytes, cut at a UTF-8 character boundary so that the terminator fits; null
// gives an empty text (MenuUtil.cpp).
void copyText(char* out, int capacity, const char* text);

}  // namespace util

namespace menu {

// The back button's item id on every screen; the host's back key (Key::Back of the game's key words) fires it too.
inline constexpr int kBackButtonId = 1;

// A screen's pad grid: `cells` row by row in `cols` columns, with the grid `flags`, the cursor wrapping and the
// cancel key on the back button (MenuUtil.cpp).
PADMENU backGrid(int cols, std::initializer_list<PADMENU_CELL> cells, int32_t flags = 0);

// Sound effects of the menus.
enum eMenuSound : int32_t {
    kSeNone = 0,
    kSeCursor = 1,  // cursor moves, choices and cancels
    kSeDone = 2,    // a completed save, load or name entry
    kSeRefuse = 3,  // a refused action
    kSeShop = 6,    // a completed purchase or sale
};

// Texture slot of the first member figure; party position p uses slot p + kMemberFigureTextureSlot.
inline constexpr int kMemberFigureTextureSlot = 13;

// Layout places set once for the whole program.
namespace layout {
inline constexpr fVector2 kEquipSelectPlace{162, 344};
inline constexpr fVector2 kListEntryTextPosition{36, 22};  // options rows, help and bestiary entries
inline constexpr fVector2 kBgmBarPlace{248, 7};
inline constexpr fVector2 kSeBarPlace{248, 51};
inline constexpr fVector2 kMapImageSize{284, 29};
inline constexpr fVector2 kMapImageHalf{142, 14.5f};
inline constexpr fVector2 kBestiaryEntrySize{304, 44};
inline constexpr fVector2 kNameEntryTextPosition{360, 114};
inline constexpr fVector2 kSoundEntrySize{412, 37};
inline constexpr fVector2 kSoundEntryTextPosition{76, 18.5f};
inline constexpr fVector2 kStatusTextOffset{30, 16};
inline constexpr fVector2 kStatusRowOffset{30, 20};
}  // namespace layout

}  // namespace menu
