/*
 * Collects rectangles and texts into one fixed array while a tick runs and draws them later, layer
 * by layer. BoxFSet and StrSet take a slot through AllocItem and fill it in; Draw links the filled
 * slots into one chain per layer and passes them to the game object's drawing calls. The index
 * last ties the two sides together: it names the newest slot, and -1 means empty. Reset empties
 * the list and frees its texts, while Init also clears the slots' other fields.
 */
#include "game/GameClass.h"
#include "game/services/DrawingCells.h"
#include "game/services/SpriteClass.h"
#include "game/shell/App.h"
#include "qelFramework/memory/MemoryList.h"

// The deferred 2D draw list. Items are queued during a tick and drawn by every frame until the next tick begins and
// resets the list, so a display that draws twice per tick shows them both times.

namespace {

constexpr int kLastItem = kSpriteItems - 1;
constexpr int kDefaultTextFlags = kAnchorTopLeft;

bool IsLayer(int layer) {
    return layer >= 0 && layer < kSpriteLayers;
}

}  // namespace

SpriteClass::Item* SpriteClass::AllocItem(int layer) {
    // Slots 0 to 255 are handed out in turn; once last is 255 the caller gets null, and BoxFSet
    // and StrSet drop the item. A slot keeps fields from its earlier use, so the caller must set
    // those its kind reads.
    if (last >= kLastItem) return nullptr;
    Item& item = items[++last];
    item.layer = layer;
    return &item;
}

void SpriteClass::BoxFSet(int x, int y, int w, int h, int layer, int color) {
    if (w <= 0 || h <= 0) return;
    Item* item = AllocItem(layer);
    if (item == nullptr) return;
    item->kind = static_cast<int32_t>(SpriteKind::FilledRect);
    item->x = static_cast<float>(x);
    item->y = static_cast<float>(y);
    item->w = static_cast<float>(w);
    item->h = static_cast<float>(h);
    item->color = color;
}

void SpriteClass::StrSet(const char* text, int x, int y, int layer, int color, int flags) {
    if (text == nullptr) return;
    Item* item = AllocItem(layer);
    if (item == nullptr) return;
    item->kind = static_cast<int32_t>(SpriteKind::Text);
    item->x = static_cast<float>(x);
    item->y = static_cast<float>(y);
    item->color = color;
    item->flags = flags;
    _FREE(item->text);
    // The text is drawn after the update that queued it, and App::run releases the scratch list
    // when that update ends, so the copy has to go into the long-lived list.
    const ScopedMemoryList list(kMemoryLongLived);
    item->text = _STRDUP(text);
}

void SpriteClass::StrSet(const char* text, int x, int y, int layer, int color) {
    StrSet(text, x, y, layer, color, kDefaultTextFlags);
}

void SpriteClass::StrBreakSet(const char* text, int x, int y, int layer, int color, int flags) {
    StrSet(text, x, y, layer, color, flags);
    if (text != nullptr && last >= 0 && items[last].text != nullptr) {
        items[last].kind = static_cast<int32_t>(SpriteKind::MultiLineText);
    }
}

void SpriteClass::StrBreakSet(const char* text, int x, int y, int layer, int color) {
    StrBreakSet(text, x, y, layer, color, kDefaultTextFlags);
}

// Draws without emptying the list: the tick that follows resets it.
void SpriteClass::Draw(QelGraphics3D* /*g*/, QelTexture* /*unused*/) {
    if (last < 0 || g_myApplet == nullptr || g_myApplet->game == nullptr) return;
    GameClass& game = *g_myApplet->game;
    Item* heads[kSpriteLayers] = {};
    // Walking from newest to oldest and pushing at the head leaves a chain in queue order: items
    // 0, 1 and 2 of one layer are pushed as 2, 1, 0 and drawn as 0, 1, 2. An item whose layer is
    // outside 0 to 11 uses up a slot but is not drawn.
    for (int i = last; i >= 0; --i) {
        Item& item = items[i];
        if (!IsLayer(item.layer)) continue;
        item.next = heads[item.layer];
        heads[item.layer] = &item;
    }
    for (Item* head : heads) {
        for (const Item* item = head; item != nullptr; item = item->next) {
            game.SetColor(item->color);
            const int x = static_cast<int>(item->x), y = static_cast<int>(item->y);
            switch (static_cast<SpriteKind>(item->kind)) {
                case SpriteKind::Rect: game.drawRect(x, y, static_cast<int>(item->w), static_cast<int>(item->h)); break;
                case SpriteKind::FilledRect:
                    game.fillRect(x, y, static_cast<int>(item->w), static_cast<int>(item->h));
                    break;
                case SpriteKind::Text:
                    if (item->text != nullptr) game.DrawString(item->text, x, y, item->flags);
                    break;
                case SpriteKind::MultiLineText:
                    if (item->text != nullptr) game.DrawStringMultiLine(item->text, x, y, item->flags, -1);
                    break;
                case SpriteKind::None: break;
            }
        }
    }
}

void SpriteClass::Reset() {
    for (Item& item : items) {
        _FREE(item.text);
        item.text = nullptr;
    }
    last = -1;
}

void SpriteClass::SetOffset(int x, int y) {
    offsetX = x;
    offsetY = y;
}

void SpriteClass::Init() {
    for (Item& item : items) {
        _FREE(item.text);
        // The text is freed first because clearing the slot wipes the pointer to it.
        item = {};
    }
    last = -1;
}
