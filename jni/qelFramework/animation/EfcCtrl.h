#pragma once

#include <cstdint>

#include "qelFramework/animation/EfcData.h"
#include "qelFramework/memory/ObjectPool.h"

class QelEfcManager;
class QelFileManager;
class QelGraphics3D;

// What running effects report to the game: event values and tint colours. Effects set the flags; the game reads and
// clears them (EfcCtrl.cpp).
struct QelEfcEventCtrl {
    void Initialize();

    int32_t spareWords[2];
    bool spareFlag;
    float spareFloats[4];
    bool hasColorEvent;
    color4f eventColor;
    bool hasValueEvent;
    int32_t eventValue;
};

// Flags of an effect control.
inline constexpr int32_t kEfcNotWaitedFor = 0x1;

// One playing instance of a key-frame effect. Pool element; game thread (EfcCtrl.cpp).
class QelEfcCtrl : public QelPoolLink<QelEfcCtrl> {
public:
    void Initialize();
    void Release();
    // Gives the layers' textures, animation controls and nested effects back, then Release; repeatable.
    void Finalize();
    void SetEffectData(ByteView blob, int offset);
    void SetEffectDataForFile(const char* name, QelFileManager* fileManager);
    void SetEffectData(const QelEfcData* data);
    void SetImage(int layer, QelTexture* texture);
    void SetAnmCtrl(int layer, QelAnmCtrl* control);
    void SetEfcCtrl(int layer, QelEfcCtrl* control);
    void SetObjCtrl(int layer, QelObjCtrl* object);
    void SetBaseObj(QelObjCtrl* object);
    void SetTargetObj(QelObjCtrl* object);
    void SetKvinSpBossObj(QelObjCtrl* object);
    void Exec();
    // matrix may be null (screen space).
    void Draw(QelGraphics3D& g, const fMatrix44* matrix);

    bool playing;
    // Drawn inside another effect: no centring, anchor track, nested effects or environment colour.
    bool nested;
    // Never given back at its end; ignored by the playing queries.
    bool keep;
    fVector3 position;
    int32_t flip;
    ColorWord colour;
    float frameCounter;
    float speed;
    // kEfcNotWaitedFor.
    int32_t flags;
    QelEfcData data;
    // layerCount entries each, blocks of the effect list, owned.
    QelEfcData::EfcRefObj* refs;
    QelEfcData::KeyFrameParam* params;
    int32_t viewWidth, viewHeight;
    int32_t envColorIndex;
    int32_t priority;
    // Set by the user; null after construction, also in a pool array made with new[], and kept by Initialize.
    QelEfcManager* ownerPool = nullptr;
    QelEfcEventCtrl* eventRecord;
    QelObjCtrl* baseObject;
    QelObjCtrl* targetObject;
    QelObjCtrl* extraObject;
    fVector3 basePosition;
    fVector3 targetPosition;
    int32_t spare[2];
};

class QelEfcManager : public QelObjectAllocater<QelEfcCtrl> {
public:
    void Exec(QelEfcEventCtrl* eventRecord);
    void Draw(QelGraphics3D& g, const fMatrix44* matrix);
    bool IsPlaying() const;
    bool IsNotCheckPlaying() const;
};

// Defined by the game core: its shared pool.
QelEfcManager* GetEfcManager();
