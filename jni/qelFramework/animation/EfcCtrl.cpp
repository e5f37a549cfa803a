/*
 * Plays key-frame effects: a control counts frames, evaluates its data into per-layer parameters
 * and draws from them, and the manager does this for the active list of a pool. Loading data comes
 * first, because it resets the control and allocates one reference and one parameter entry per
 * layer; only then can layer references be set. Exec fills the parameters that Draw reads, so it
 * has to run before the first Draw. Finalize hands textures, animations and nested effects back to
 * their owners while the layer records are still readable, then releases the control.
 */
#include "qelFramework/animation/EfcCtrl.h"

#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/graphics/TextureManager.h"
#include "qelFramework/memory/MemoryList.h"

void QelEfcEventCtrl::Initialize() {
    spareWords[0] = spareWords[1] = 0;
    spareFlag = false;
    for (float& f : spareFloats) f = 1.0f;
    hasColorEvent = false;
    eventColor = {1.0f, 1.0f, 1.0f, 1.0f};
    hasValueEvent = false;
    eventValue = 0;
}

// Overwrites refs, params and data without freeing them, so a control that holds blocks has to go
// through Release instead.
void QelEfcCtrl::Initialize() {
    playing = true;
    nested = false;
    keep = false;
    position = fVector3{0.0f, 0.0f, 0.0f};
    flip = 0;
    colour = kNoTint;
    frameCounter = 0.0f;
    speed = 1.0f;
    flags = 0;
    data.Initialize();
    refs = nullptr;
    params = nullptr;
    viewWidth = viewHeight = 0;
    envColorIndex = -1;
    priority = 0;
    eventRecord = nullptr;
    baseObject = targetObject = extraObject = nullptr;
    basePosition = targetPosition = fVector3{0.0f, 0.0f, 0.0f};
    spare[0] = spare[1] = 0;
}

// Playback settings return to their defaults as well: position, speed, flags or anchor objects set
// before a load are lost, so set them after it.
void QelEfcCtrl::Release() {
    data.Release();
    _FREE(refs);
    _FREE(params);
    refs = nullptr;
    params = nullptr;
    Initialize();
}

namespace {

void FreeRegistryTexture(QelTexture* texture) {
    // A texture belongs to a registry only while its owner is set.
    if (texture != nullptr && texture->owner != nullptr) texture->owner->FreeReferenceWork(texture);
}

void GiveBackAnime(QelAnmCtrl* anime) {
    if (anime == nullptr || !anime->isAutoRelease || anime->ownerPool == nullptr) return;
    if (anime->releaseTextures && anime->imageList != nullptr) {
        for (int i = 0; i < anime->imageListCount; ++i) FreeRegistryTexture(anime->imageList[i]);
    }
    // Free initialises the control, which clears its owner pool: a second reference to it gives nothing back.
    anime->ownerPool->Free(anime);
}

}  // namespace

void QelEfcCtrl::Finalize() {
    for (int i = 0; refs != nullptr && i < data.layerCount; ++i) {
        QelEfcLayer layer;
        if (!data.GetLayer(i, layer) || layer.kind != kEfcLayerDrawn) continue;
        QelEfcData::EfcRefObj& r = refs[i];
        // The layer type decides which member of the reference is given back; an object set with
        // SetObjCtrl is not given back here.
        switch (layer.type) {
            case kEfcImage: FreeRegistryTexture(r.texture); break;
            case kEfcAnimationHidden:
            case kEfcAnimation: GiveBackAnime(r.anime); break;
            case kEfcNestedEffect:
                if (r.effect != nullptr && r.effect != this && r.effect->isAutoRelease &&
                    r.effect->ownerPool != nullptr) {
                    // Kept in a local because the loop below starts at i and so clears this
                    // layer's own reference too.
                    QelEfcCtrl* child = r.effect;
                    // Every later reference to the same control is dropped, so that it goes back only once.
                    for (int j = i; j < data.layerCount; ++j) {
                        if (refs[j].effect == child) refs[j].effect = nullptr;
                    }
                    child->ownerPool->Free(child);
                }
                break;
            default: break;
        }
    }
    Release();
}

namespace {

// References and parameters for every layer, zero-filled, in the effect list; false when they cannot be had.
bool AllocateLayers(QelEfcCtrl& c) {
    const ScopedMemoryList list(kMemoryEffects);
    // At least one entry, so that an effect without layers makes no request for zero bytes.
    const int layers = c.data.layerCount > 0 ? c.data.layerCount : 1;
    c.refs = static_cast<QelEfcData::EfcRefObj*>(_MALLOC(layers * static_cast<int>(sizeof(QelEfcData::EfcRefObj))));
    c.params =
        static_cast<QelEfcData::KeyFrameParam*>(_MALLOC(layers * static_cast<int>(sizeof(QelEfcData::KeyFrameParam))));
    if (c.refs != nullptr && c.params != nullptr) return true;
    // One of the two blocks may have been obtained. Release frees it and drops the data too, after
    // which Exec and Draw do nothing.
    c.Release();
    return false;
}

}  // namespace

void QelEfcCtrl::SetEffectData(ByteView blob, int offset) {
    Release();
    if (blob.empty()) return;
    const ScopedMemoryList list(kMemoryEffects);
    if (data.SetData(blob, offset)) AllocateLayers(*this);
}

void QelEfcCtrl::SetEffectDataForFile(const char* name, QelFileManager* fileManager) {
    Release();
    const ScopedMemoryList list(kMemoryEffects);
    if (data.SetDataForFile(name, fileManager) != 0) AllocateLayers(*this);
}

void QelEfcCtrl::SetEffectData(const QelEfcData* source) {
    // Release would wipe the source before it could be copied.
    if (source == &data) return;
    Release();
    if (source == nullptr || !source->HasBlob()) return;
    data = *source;
    // The copy views the source's blob, so freeing stays with the source's owner, and the blob has
    // to outlive its use here.
    data.owned = false;
    AllocateLayers(*this);
}

namespace {

QelEfcData::EfcRefObj* LayerRef(QelEfcCtrl& c, int layer) {
    // Null turns the setters into no-ops, both without data and for a layer outside 0 ..
    // layerCount - 1. The setters replace a pointer without giving the old one back.
    if (c.refs == nullptr || !c.data.HasBlob() || layer < 0 || layer >= c.data.layerCount) return nullptr;
    return &c.refs[layer];
}

}  // namespace

void QelEfcCtrl::SetImage(int layer, QelTexture* texture) {
    if (QelEfcData::EfcRefObj* r = LayerRef(*this, layer)) r->texture = texture;
}

void QelEfcCtrl::SetAnmCtrl(int layer, QelAnmCtrl* control) {
    if (QelEfcData::EfcRefObj* r = LayerRef(*this, layer)) r->anime = control;
}

void QelEfcCtrl::SetEfcCtrl(int layer, QelEfcCtrl* control) {
    if (control == this) return;
    if (QelEfcData::EfcRefObj* r = LayerRef(*this, layer)) r->effect = control;
}

void QelEfcCtrl::SetObjCtrl(int layer, QelObjCtrl* object) {
    if (QelEfcData::EfcRefObj* r = LayerRef(*this, layer)) r->object = object;
}

void QelEfcCtrl::SetBaseObj(QelObjCtrl* object) {
    if (object == nullptr) return;
    baseObject = object;
    // Taken once: an anchor in base position mode stays here while the object moves on, whereas
    // the base object modes follow it.
    basePosition = object->position;
}

void QelEfcCtrl::SetTargetObj(QelObjCtrl* object) {
    if (object == nullptr) return;
    targetObject = object;
    targetPosition = object->position;
}

void QelEfcCtrl::SetKvinSpBossObj(QelObjCtrl* object) {
    if (object != nullptr) extraObject = object;
}

void QelEfcCtrl::Exec() {
    if (!data.HasBlob()) return;
    // Evaluated before the counter moves, so frame 0 comes first; at speed 0.5 the frames are 0,
    // 0, 1, 1. A paused effect is still evaluated, so its anchors keep following their objects.
    data.SetViewParam(params, TruncateToInt(frameCounter), this, eventRecord, nested);
    if (playing) frameCounter += speed;
}

void QelEfcCtrl::Draw(QelGraphics3D& g, const fMatrix44* matrix) {
    if (data.HasBlob()) data.Draw(g, refs, params, position, matrix, flip, colour, nested, envColorIndex);
}

namespace {

// An element handed out and not given back: the head of the active list or linked behind another element.
bool IsHandedOut(const QelEfcManager& pool, const QelEfcCtrl* c) {
    return c == pool.head || c->prev != nullptr;
}

}  // namespace

void QelEfcManager::Exec(QelEfcEventCtrl* events) {
    // The last element passed that was left in the list; the walk resumes behind it when next is
    // lost.
    QelEfcCtrl* before = nullptr;
    for (QelEfcCtrl* c = head; c != nullptr;) {
        QelEfcCtrl* next = c->next;
        if (!c->isActive) {
            before = c;
            c = next;
            continue;
        }
        c->eventRecord = events;
        c->Exec();
        // Tested after the counter has moved: with length 30 and speed 1, the thirtieth call
        // evaluates frame 29 and ends the effect.
        const bool ended = c->frameCounter >= static_cast<float>(c->data.length);
        // Only this pool can take back what is on its own active list.
        if (c->ownerPool != this || !ended || !c->isAutoRelease || c->keep) {
            before = c;
            c = next;
            continue;
        }
        Free(c);
        // Giving an effect back also gives back its nested effects, which may have been next in the list.
        if (next != nullptr && !IsHandedOut(*this, next)) {
            // With both neighbours given back there is no known place left in the list, so this
            // pass stops here and the remaining effects wait for the next call.
            if (before != nullptr && !IsHandedOut(*this, before)) break;
            next = before != nullptr ? before->next : head;
        }
        c = next;
    }
}

void QelEfcManager::Draw(QelGraphics3D& g, const fMatrix44* matrix) {
    for (QelEfcCtrl* c = head; c != nullptr; c = c->next) {
        if (c->isActive) c->Draw(g, matrix);
    }
}

bool QelEfcManager::IsPlaying() const {
    for (const QelEfcCtrl* c = head; c != nullptr; c = c->next) {
        if (c->isActive && !c->keep && (c->flags & kEfcNotWaitedFor) == 0) return true;
    }
    return false;
}

bool QelEfcManager::IsNotCheckPlaying() const {
    for (const QelEfcCtrl* c = head; c != nullptr; c = c->next) {
        if (c->isActive && !c->keep && (c->flags & kEfcNotWaitedFor) != 0) return true;
    }
    return false;
}
