#pragma once

#include <cstdint>

#include "qelFramework/animation/AnmData.h"
#include "qelFramework/math/Color.h"
#include "qelFramework/math/Geometry.h"
#include "qelFramework/memory/ObjectPool.h"

class QelAnmManager;
class QelGraphics3D;
class QelTexture;

// Plays one animation of a cell-animation blob, or shows one rectangle of one texture, advancing a float frame
// counter by a speed each tick. Pool element; game thread (AnmCtrl.cpp).
class QelAnmCtrl : public QelPoolLink<QelAnmCtrl> {
public:
    enum Mode : uint8_t { kModeAnimation = 0, kModeImage = 1 };

    // Leave the five pool fields alone.
    void Initialize();
    void Release();
    void Finalize();
    void SetAnimeData(ByteView blob, int offset);
    void SetAnimeData(const QelAnmData* data);
    void CopyAnimeData(const QelAnmCtrl* other);
    void SetParentData(const QelAnmCtrl* other);
    void SetImageList(int index, QelTexture* texture);
    void SetAnimeID(int id);
    void Exec();
    void Draw(QelGraphics3D& g);

    // Exec advances the frame counter only while set.
    bool playing;
    // An effect that gives the control back releases its image list's textures first.
    bool releaseTextures;
    uint8_t spare1[2];
    bool visible;
    uint8_t spare2;
    Mode mode;
    // Indexed by image number; a block of the animation list, owned.
    QelTexture** imageList;
    int32_t imageListCount;
    uint8_t spare3;
    // u, v, w, h in texture pixels, in image mode.
    Rectf imageRect;
    // Drawn at position + offset; z ignored.
    fVector3 position;
    fVector3 offset;
    int32_t flip;
    ColorWord colour;
    fVector3 scale;
    float rotationDegrees;
    fVector3 scale2;
    int32_t animationID;
    float frameCounter;
    // Drawn instead of animationID when 0 or more.
    int32_t animationOverride;
    float spareFloat;
    // Added to the frame counter per tick.
    float speed;
    // Drawing priority in the sprite list.
    int32_t priority;
    QelAnmData data;
    // The pool an effect gives the control back to; set by the user.
    QelAnmManager* ownerPool;
};

// The pool of animation controls.
class QelAnmManager : public QelObjectAllocater<QelAnmCtrl> {
public:
    void Exec();
    void Draw(QelGraphics3D& g);
};

// Defined by the game core: its shared pool.
QelAnmManager* GetAnmManager();
