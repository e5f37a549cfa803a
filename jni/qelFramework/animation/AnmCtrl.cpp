/*
 * Holds the state of one animation control and draws it. The SetAnimeData and copy methods first
 * release the control, which resets its settings, so position, colour, speed and the like must be
 * set afterwards. Exec advances a float counter, and Draw turns it into a frame number and hands
 * it to the animation data, or shows a single texture rectangle in image mode. The manager runs
 * both steps over the active elements of its pool.
 */
#include "qelFramework/animation/AnmCtrl.h"

#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/QelMath.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

constexpr fVector3 kZAxis = {0.0f, 0.0f, 1.0f};

// A zero-filled list of count texture pointers in the animation memory list; null for no entries.
QelTexture** NewImageList(int count) {
    // Image counts come from a signed 16-bit field of the blob, so they can be negative as well as
    // zero.
    if (count <= 0) return nullptr;
    const ScopedMemoryList list(kMemoryAnimations);
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the list holds pointers, so its cell is a pointer.
    return static_cast<QelTexture**>(_MALLOC(count * static_cast<int>(sizeof(QelTexture*))));
}

}  // namespace

// Overwrites imageList without freeing it, so a control that may already own a list must go
// through Release instead.
void QelAnmCtrl::Initialize() {
    playing = true;
    releaseTextures = true;
    spare1[0] = spare1[1] = 0;
    visible = true;
    spare2 = 0;
    mode = kModeImage;
    imageList = nullptr;
    imageListCount = 0;
    spare3 = 0;
    imageRect = {0.0f, 0.0f, 0.0f, 0.0f};
    position = fVector3{0.0f, 0.0f, 0.0f};
    offset = fVector3{0.0f, 0.0f, 0.0f};
    flip = 0;
    colour = kNoTint;
    scale = fVector3{1.0f, 1.0f, 1.0f};
    rotationDegrees = 0.0f;
    scale2 = fVector3{1.0f, 1.0f, 1.0f};
    animationID = 0;
    frameCounter = 0.0f;
    animationOverride = -1;
    spareFloat = -1.0f;
    speed = 1.0f;
    priority = 0;
    data.Initialize();
    ownerPool = nullptr;
}

// Frees the list block only; the textures its entries point to are left as they are.
void QelAnmCtrl::Release() {
    _FREE(imageList);
    imageList = nullptr;
    Initialize();
}

void QelAnmCtrl::Finalize() {
    Release();
}

// A blob that SetData rejects leaves the control in animation mode with zero counts, so Draw finds
// no animation and shows nothing.
void QelAnmCtrl::SetAnimeData(ByteView blob, int at) {
    Release();
    if (blob.empty()) return;
    mode = kModeAnimation;
    if (!data.SetData(blob, at)) return;
    imageList = NewImageList(data.imageCount);
    imageListCount = imageList != nullptr ? data.imageCount : 0;
}

void QelAnmCtrl::SetAnimeData(const QelAnmData* source) {
    // Copied before Release because source may be this control's own data, which Release resets.
    const QelAnmData copy = source != nullptr ? *source : QelAnmData{};
    Release();
    if (source == nullptr) return;
    mode = kModeAnimation;
    data = copy;
    imageList = NewImageList(data.imageCount);
    imageListCount = imageList != nullptr ? data.imageCount : 0;
}

// Gives this control its own list block, but the texture pointers in it are shared with other. The
// playing, visible, releaseTextures and ownerPool fields are not taken over and keep their initial
// values.
void QelAnmCtrl::CopyAnimeData(const QelAnmCtrl* other) {
    if (other == this) return;
    Release();
    if (other == nullptr) return;
    mode = other->mode;
    spare3 = other->spare3;
    imageRect = other->imageRect;
    position = other->position;
    offset = other->offset;
    scale = other->scale;
    rotationDegrees = other->rotationDegrees;
    scale2 = other->scale2;
    flip = other->flip;
    colour = other->colour;
    animationID = other->animationID;
    frameCounter = other->frameCounter;
    animationOverride = other->animationOverride;
    spareFloat = other->spareFloat;
    speed = other->speed;
    priority = other->priority;
    data = other->data;
    imageList = NewImageList(other->imageListCount);
    // imageListCount is still 0 here, so the count never promises entries that do not exist.
    if (imageList == nullptr) return;
    imageListCount = other->imageListCount;
    for (int i = 0; i < imageListCount; ++i) imageList[i] = other->imageList[i];
}

void QelAnmCtrl::SetParentData(const QelAnmCtrl* other) {
    if (other == this) return;
    Release();
    if (other != nullptr) CopyAnimeData(other);
}

// In animation mode the list was sized by SetAnimeData and an index beyond it is ignored. In image
// mode there is one slot, made on first use, and any index from 0 up writes to it.
void QelAnmCtrl::SetImageList(int index, QelTexture* texture) {
    if (index < 0) return;
    if (mode == kModeAnimation) {
        if (imageList != nullptr && index < data.imageCount && index < imageListCount) imageList[index] = texture;
        return;
    }
    if (imageList == nullptr) {
        imageList = NewImageList(1);
        if (imageList == nullptr) return;
        imageListCount = 1;
    }
    imageList[0] = texture;
}

// Restarts the counter even when the id is unchanged.
void QelAnmCtrl::SetAnimeID(int id) {
    animationID = id;
    frameCounter = 0.0f;
}

// The counter is not wrapped here; loops are folded in when drawing. At speed 0.5 it runs 0, 0.5,
// 1.0, which truncates to frames 0, 0, 1.
void QelAnmCtrl::Exec() {
    if (playing) frameCounter += speed;
}

void QelAnmCtrl::Draw(QelGraphics3D& g) {
    if (!visible) return;
    g.PushMatrix();
    g.Translate(position.x + offset.x, position.y + offset.y, 0.0f);
    g.Flip(flip);
    g.RotateRad(kZAxis, rotationDegrees * kDegreesToRadians);
    g.Scale(scale2.x, scale2.y, scale2.z, 1.0f);
    g.Scale(scale.x, scale.y, scale.z, 1.0f);
    if (mode == kModeAnimation && data.HasBlob()) {
        const int animation = animationOverride >= 0 ? animationOverride : animationID;
        // The list holds imageListCount entries; a list cut short (failed allocation) draws no image.
        QelTexture* const* textures = imageListCount >= data.imageCount ? imageList : nullptr;
        // Position and flip are passed as zero because the matrix above already holds them.
        data.Draw(g, textures, animation, TruncateToInt(frameCounter), {0.0f, 0.0f, 0.0f}, 0, colour);
    } else if (mode == kModeImage && imageList != nullptr && imageList[0] != nullptr && imageList[0]->HasName()) {
        const Rectf& r = imageRect;
        // Centres the rectangle on the control's position at its texture size: 64 x 32 starts at
        // -32, -16.
        g.DrawImageEx(*imageList[0], -r.width * 0.5f, -r.height * 0.5f, r.width, r.height, r.x, r.y, r.width, r.height,
                      0, colour, kAnchorLeftTop);
    }
    g.PopMatrix();
}

void QelAnmManager::Exec() {
    for (QelAnmCtrl* c = head; c != nullptr;) {
        QelAnmCtrl* next = c->next;
        if (c->isActive) c->Exec();
        c = next;
    }
}

// Draws in pool list order; the priority field is not consulted here.
void QelAnmManager::Draw(QelGraphics3D& g) {
    for (QelAnmCtrl* c = head; c != nullptr; c = c->next) {
        if (c->isActive) c->Draw(g);
    }
}
