#pragma once

#include <cstdint>

#include "qelFramework/graphics/Texture.h"

// The program's textures as one fixed array of slots addressed by number; a range of slots can serve as
// reference-counted work textures shared by key. GL thread only (TextureManager.cpp).

inline constexpr int kTextureSlots = 512;

class QelTextureManager {
public:
    QelTextureManager();
    void Create(int count);
    void Release();
    // Null outside 0 .. count - 1.
    QelTexture* Get(int slot);
    void InitReferenceWork(int first, int last);
    // The first free texture of the range, still empty, with count 1 and the key; null when none is free.
    QelTexture* AllocReferenceWork(int id);
    QelTexture* GetReferenceWork(int id);
    void FreeReferenceWork(QelTexture* texture);
    // Rebuilds every slot after a context loss.
    void ReCreate();

    QelTexture* textures;
    int32_t count;
    int32_t workFirst;
    int32_t workLast;
};

// Defined by the game core: its registry and a slot of it.
QelTextureManager* GetTextureManager();
QelTexture* GetTexture(int slot);
