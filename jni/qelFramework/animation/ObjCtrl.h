#pragma once

#include <cstdint>

#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/math/Color.h"
#include "qelFramework/math/Geometry.h"
#include "qelFramework/memory/ObjectPool.h"

class QelGraphics3D;

// A 2D object of battle and effects: an animation control plus position, offset, flip, colour, rotation, scale, a
// reference point and size that effects anchor to, a linear move, a rectangle animation and afterimages. Pool
// element; game thread (ObjCtrl.cpp).

// Afterimage flags: the low two bits give the number of copies.
inline constexpr int32_t kAfterimageCountMask = 0x3;
inline constexpr int32_t kAfterimageToLeft = 0x4;

class QelObjCtrl : public QelPoolLink<QelObjCtrl> {
public:
    void Initialize();
    void Release();
    void Finalize();
    // Copies the object's state into its animation control.
    void UpdateParam();
    void Exec();
    void Draw(QelGraphics3D& g);
    // Nothing for ticks <= 0; endAnimation -1 keeps the animation.
    void SetMove(const fVector3& target, int ticks, int endAnimation);
    void SetMove(float x, float y, float z, int ticks, int endAnimation);
    void SetRectAnime(const Rectf& from, const Rectf& to, int ticks);

    bool playing;
    // The point effect layers anchor to.
    fVector3 referencePoint;
    fVector3 position;
    fVector3 offset;
    int32_t flip;
    color4f colour;
    float rotationDegrees;
    fVector3 scale;
    // The size effect anchors align to.
    float width, height;
    float spareFloat;
    QelAnmCtrl anime;
    int32_t priority;
    // Effect layers driving the animation invert bit 0 of their flip for it.
    bool flipInversion;
    int32_t afterimageFlags;
    bool moving;
    int32_t moveTick;
    int32_t moveTicks;
    fVector3 moveStart;
    fVector3 moveEnd;
    int32_t moveEndAnimation;
    bool rectAnimating;
    Rectf rectStart;
    Rectf rectEnd;
    int32_t rectTick;
    int32_t rectTicks;
    int32_t spare[2];
    // Ticks since Initialize, also while not playing.
    int32_t age;
};

class QelObjManager : public QelObjectAllocater<QelObjCtrl> {
public:
    void Exec();
    void Draw(QelGraphics3D& g);
    bool IsObjMoving() const;
};

// Defined by the game core: its shared pool.
QelObjManager* GetObjManager();
