/*
 * Wraps cursor values at both ends of a range, copies text into fixed buffers and fills a screen's
 * pad grid.
 */
#include "menu/MenuUtil.h"
#include "qelFramework/text/Utf8.h"
#include "ui/MenuWidget.h"

#include <cstring>

namespace util {

int incLoop(int value, int low, int high) {
    return value + 1 > high ? low : value + 1;
}

int decLoop(int value, int low, int high) {
    return value - 1 < low ? high : value - 1;
}

void copyText(char* out, int capacity, const char* text) {
    if (out == nullptr || capacity <= 0) return;
    size_t length = text != nullptr ? std::strlen(text) : 0;
    const size_t room = static_cast<size_t>(capacity) - 1;
    if (length > room) {
        length = room;
        // Steps back when the cut falls inside a character: three 3-byte characters into 8 bytes
        // leave room for 7, and the copy ends at 6.
        length = BackToCharacterStart(text, length);
    }
    if (length > 0) std::memcpy(out, text, length);
    out[length] = '\0';
}

}  // namespace util

namespace menu {

PADMENU backGrid(int cols, std::initializer_list<PADMENU_CELL> cells, int32_t flags) {
    PADMENU grid{};
    grid.wrap = 1;
    grid.flags = flags;
    grid.cols = cols;
    // Whole rows only: 7 cells in 3 columns give 2 rows. cols must not be 0.
    grid.rows = static_cast<int32_t>(cells.size()) / cols;
    int cell = 0;
    for (const PADMENU_CELL& each : cells) grid.cells[cell++] = each;
    grid.cancelId = kBackButtonId;
    return grid;
}

}  // namespace menu
