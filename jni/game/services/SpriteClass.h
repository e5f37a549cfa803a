#pragma once

#include <cstdint>

class QelGraphics3D;
class QelTexture;

// The deferred 2D draw list (Sprite.cpp): code that runs in a tick queues rectangles and texts, and the frame's
// drawing draws them in layer order over the scene. Items stay until the next tick begins, so that every frame
// between two ticks shows them. Held by value in the game object; game thread only.
inline constexpr int kSpriteItems = 256;
inline constexpr int kSpriteLayers = 12;

enum class SpriteKind : int32_t { None = 0, Rect = 4, FilledRect = 5, Text = 7, MultiLineText = 12 };

class SpriteClass {
public:
    struct Item {
        int32_t kind;  // SpriteKind
        float x, y;
        int32_t layer;
        int32_t color;
        float w, h;
        int32_t flags;
        Item* next;
        char* text;  // owned, memory list 1
    };

    Item* AllocItem(int layer);
    void BoxFSet(int x, int y, int w, int h, int layer, int color);
    void StrSet(const char* text, int x, int y, int layer, int color, int flags);
    void StrSet(const char* text, int x, int y, int layer, int color);
    void StrBreakSet(const char* text, int x, int y, int layer, int color, int flags);
    void StrBreakSet(const char* text, int x, int y, int layer, int color);
    void Draw(QelGraphics3D* g, QelTexture* unused);
    void Reset();
    int GetRegistry() const { return last; }
    int GetFontH() const { return 12; }
    void SetOffset(int x, int y);
    void Init();

    int32_t last;  // index of the last queued item, -1 empty; 0 in the zero-filled object before the first reset
    int32_t offsetX, offsetY;
    Item items[kSpriteItems];

private:
    // A text item of `kind` with its own copy of `text`; null when the list is full.
    Item* QueueText(SpriteKind kind, const char* text, int x, int y, int layer, int color, int flags);
};
