#pragma once

#include <cstdint>

#include "qelFramework/math/Color.h"
#include "qelFramework/memory/ObjectPool.h"

class QelAnmCtrl;
class QelAnmManager;
class QelEfcCtrl;
class QelEfcManager;
class QelGraphics3D;
class QelObjCtrl;
class QelObjManager;
class QelTexture;

// A per-frame draw list that interleaves images, animations, objects and effects by priority, lower numbers first.
// Rebuilt from empty each time it is used; game thread (Sprite.cpp).
class QelSprite : public QelPoolLink<QelSprite> {
public:
    enum Type : int32_t { kNone = 0, kTexture = 1, kAnime = 2, kObject = 3, kEffect = 4 };

    void Initialize();
    void Finalize();

    // kNone from construction (Initialize leaves it), so an entry never filled is skipped by Draw.
    Type type = kNone;
    // The QelTexture, QelAnmCtrl, QelObjCtrl or QelEfcCtrl to draw.
    void* target = nullptr;
    float x, y, w, h;
    float u, v, uw, vh;
    int32_t flip;
    ColorWord colour;
    int32_t flags;
    int32_t priority;
};

class QelSpriteManager : public QelObjectAllocater<QelSprite> {
public:
    void Reset();
    // 0 for a null target or a full list, else 1.
    int SetTexture(QelTexture* tex, float x, float y, float w, float h, float u, float v, float uw, float vh,
                   int priority, int flip, ColorWord colour, int flags);
    int SetAnime(QelAnmCtrl* control, int priority);
    int SetObj(QelObjCtrl* object, int priority);
    int SetEffect(QelEfcCtrl* control, int priority);
    // Every control of the manager's active list whose isActive is set, with its own priority.
    void SetAnimeManager(QelAnmManager& manager);
    void SetObjctManager(QelObjManager& manager);
    void SetEffectManager(QelEfcManager& manager);
    // Ascending priority; equal priorities keep their order.
    void Sort();
    void Draw(QelGraphics3D& g);
};

// Defined by the game core: its draw list.
QelSpriteManager* GetSpriteManager();
