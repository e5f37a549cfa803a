/*
 * Owns the texture slots and hands out a range of them by key with reference counts. Create comes
 * first, then InitReferenceWork sets the range; a slot in it is free while its count is zero or
 * less. Callers sharing a key try GetReferenceWork first and AllocReferenceWork when it gives
 * null, and pair each success with one FreeReferenceWork.
 */
#include "qelFramework/graphics/TextureManager.h"

// The slot array and its reference-counted work range.

QelTextureManager::QelTextureManager() : textures(nullptr), count(0), workFirst(-1), workLast(-1) {}

void QelTextureManager::Create(int slots) {
    if (slots <= 0) return;
    // The parentheses zero the fields that Initialize does not set, such as the reference count.
    textures = new QelTexture[slots]();
    count = slots;
    for (int slot = 0; slot < count; ++slot) {
        textures[slot].Initialize();
        textures[slot].index = slot;
        textures[slot].owner = this;
    }
}

void QelTextureManager::Release() {
    for (int slot = 0; slot < count; ++slot) {
        // QelTexture has no destructor, so GL names and blocks must go before delete[].
        textures[slot].Release();
        textures[slot].InitReferenceWork();
    }
    delete[] textures;
    textures = nullptr;
    count = 0;
}

QelTexture* QelTextureManager::Get(int slot) {
    if (slot < 0 || slot >= count) return nullptr;
    textures[slot].owner = this;
    return &textures[slot];
}

void QelTextureManager::InitReferenceWork(int first, int last) {
    // With 512 slots, 500 to 600 becomes 500 to 511. Textures already in the range are released.
    workFirst = first > 0 ? first : 0;
    workLast = last < count - 1 ? last : count - 1;
    for (int slot = workFirst; slot <= workLast; ++slot) {
        textures[slot].Release();
        textures[slot].InitReferenceWork();
    }
}

QelTexture* QelTextureManager::AllocReferenceWork(int id) {
    // Before InitReferenceWork the range starts at -1, so the loop does not run.
    for (int slot = workFirst; slot >= 0 && slot <= workLast && slot < count; ++slot) {
        QelTexture& texture = textures[slot];
        if (texture.referenceCount > 0) continue;
        texture.owner = this;
        texture.referenceCount = 1;
        texture.referenceID = id;
        return &texture;
    }
    return nullptr;
}

QelTexture* QelTextureManager::GetReferenceWork(int id) {
    for (int slot = workFirst; slot >= 0 && slot <= workLast && slot < count; ++slot) {
        QelTexture& texture = textures[slot];
        if (texture.referenceID != id || texture.referenceCount <= 0) continue;
        ++texture.referenceCount;
        return &texture;
    }
    return nullptr;
}

void QelTextureManager::FreeReferenceWork(QelTexture* texture) {
    if (texture == nullptr) return;
    --texture->referenceCount;
    // After one Alloc and one Get the count is 2, and the second Free empties the slot.
    if (texture->referenceCount <= 0) {
        texture->Release();
        texture->InitReferenceWork();
    }
}

// A slot whose rebuild fails keeps its old name.
void QelTextureManager::ReCreate() {
    for (int slot = 0; slot < count; ++slot) {
        glEnable(GL_TEXTURE_2D);
        textures[slot].ReCreate();
    }
}
