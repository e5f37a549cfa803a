// Starting key-frame effects of "btlefc_sp.dat": an effect from the effect pool whose layers get their images,
// animation controls, objects and nested effects, anchored to a base and a target object. Every start may give
// null (unknown effect, empty pool): callers treat that as no effect. Game thread.

#include <cstdint>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/graphics/TextureManager.h"

using namespace btl;

namespace {

constexpr int kEffectViewWidth = 640;
constexpr int kEffectViewHeight = 384;
// Animations of the enemy-image set that show the linked actor's own pictures.
constexpr int kLinkedImageAnimations[] = {14, 17};
// The popup holder of the set-6 animations brings its images itself.
constexpr int kOwnImagesSet = 6;
constexpr int kOwnImagesIndex = 0;

bool IsMirrored(const QelObjCtrl* object) {
    return object != nullptr && (object->flip & 1) != 0;
}

QelObjCtrl* ObjectOf(const BTLACT* actor) {
    return actor != nullptr ? actor->objCtrl : nullptr;
}

// The object of the actor a base actor is linked with, or null.
QelObjCtrl* LinkedObject(BattleClass& battle, const BTLACT& actor) {
    if (actor.linkedSlot < 0 || actor.linkedSlot >= kActorCount) return nullptr;
    return battle.act[actor.linkedSlot].objCtrl;
}

// Flags of a control that the effect drives: never run by its pool, given back with the effect when pool-owned.
void DrivenByEffect(QelAnmCtrl& control, bool poolOwned) {
    control.isAutoRelease = poolOwned;
    control.isActive = false;
    control.ownerPool = &Game().anmPool;
}

// The one picture an object shows: the first entry of its animation's image list.
QelTexture* ObjectTexture(const QelObjCtrl& object) {
    const QelAnmCtrl& anime = object.anime;
    return anime.imageList != nullptr && anime.imageListCount > 0 ? anime.imageList[0] : nullptr;
}

// The linked actor whose own picture the animation shows, or null when it shows the shared enemy pictures: only
// some animations show it, and only when the effect has both a base and a linked actor.
const QelObjCtrl* LinkedImageSource(int index, const QelObjCtrl* base, const QelObjCtrl* linked) {
    if (base == nullptr || linked == nullptr) return nullptr;
    for (int n : kLinkedImageAnimations) {
        if (index == n) return linked;
    }
    return nullptr;
}

// What an effect was started with, handed on to the layers it binds.
struct EffectStart {
    QelObjCtrl* base;
    QelObjCtrl* target;
    int param;
    int weapon;
    bool atBase;
    QelObjCtrl* linked;
};

// Gives each layer of a starting effect what it shows: an effect image, a nested effect, the base or target object
// itself, or an animation control of its own from the animation pool.
class LayerBinder {
public:
    LayerBinder(BattleClass& battle, QelEfcCtrl& effect, const EffectStart& start)
        : battle_(battle), game_(Game()), effect_(effect), start_(start) {}

    void Bind(int i, const QelEfcLayer& layer) {
        switch (layer.type) {
            case kEfcImage: BindImage(i, layer); break;
            case kEfcNestedEffect: BindNested(i, layer); break;
            case kEfcAnimationHidden:
            case kEfcAnimation:
                if (layer.set == static_cast<int>(LayerAnimSet::Base) ||
                    layer.set == static_cast<int>(LayerAnimSet::Target)) {
                    BindActorObject(i, layer.set);
                } else {
                    BindAnimation(i, layer);
                }
                break;
            default: break;
        }
    }

private:
    void BindImage(int i, const QelEfcLayer& layer) {
        const int slot = battle_.ReadPackBufferImage(layer.set, layer.index, 0);
        if (slot >= 0) effect_.SetImage(i, game_.textureManager.Get(slot));
    }

    // The outer effect runs, draws and gives back its nested one; the pool must not.
    void BindNested(int i, const QelEfcLayer& layer) {
        QelEfcCtrl* nested = battle_.EffectPlay(layer.set, layer.index, start_.base, start_.target, 0, start_.param,
                                                start_.weapon, false, nullptr);
        if (nested == nullptr) return;
        game_.efcPool.Unlink(nested);
        nested->isAutoRelease = true;
        nested->isActive = false;
        nested->nested = true;
        nested->baseObject = nullptr;
        nested->targetObject = nullptr;
        nested->viewWidth = nested->viewHeight = 0;
        nested->ownerPool = &game_.efcPool;
        effect_.SetEfcCtrl(i, nested);
    }

    // The first base (target) layer shows the object itself, also when there is none; later ones a copy of its
    // animation.
    void BindActorObject(int i, int animSet) {
        QelObjCtrl* object = animSet == static_cast<int>(LayerAnimSet::Base) ? start_.base : start_.target;
        if (!ownObjectUsed_[animSet]) {
            ownObjectUsed_[animSet] = true;
            effect_.SetObjCtrl(i, object);
            return;
        }
        if (object == nullptr) return;
        QelAnmCtrl* copy = game_.anmPool.Alloc();
        if (copy == nullptr) return;
        copy->SetParentData(&object->anime);
        DrivenByEffect(*copy, true);
        copy->releaseTextures = false;
        effect_.SetAnmCtrl(i, copy);
    }

    void BindAnimation(int i, const QelEfcLayer& layer) {
        QelAnmCtrl* control = game_.anmPool.Alloc();
        if (control == nullptr) return;
        battle_.SetAnmData(*control, layer.set, layer.index);
        bool poolOwned = true;
        switch (static_cast<LayerAnimSet>(layer.set)) {
            case LayerAnimSet::Weapon: SetWeaponImage(*control); break;
            case LayerAnimSet::EnemyImages: SetEnemyImages(*control, layer.index); break;
            case LayerAnimSet::BackgroundImages:
                SetBackgroundImages(*control);
                poolOwned = false;
                break;
            default: SetEffectImages(*control, layer); break;
        }
        DrivenByEffect(*control, poolOwned);
        effect_.SetAnmCtrl(i, control);
    }

    void SetWeaponImage(QelAnmCtrl& control) {
        if (start_.base != nullptr) control.position = start_.base->position;
        const ITEM_DATA* item = start_.weapon > 0 ? game_.GetItemData(start_.weapon) : nullptr;
        const int slot = item != nullptr ? battle_.ReadWeaponImage(item->pictureImage, item->pictureVariant) : -1;
        if (slot >= 0) battle_.SetAnmOneImage(control, slot);
    }

    // Enemy pictures shared by key, or the linked actor's own picture, which stays its own.
    void SetEnemyImages(QelAnmCtrl& control, int index) {
        const QelObjCtrl* linkedSource = LinkedImageSource(index, start_.base, start_.linked);
        const bool fromLinked = linkedSource != nullptr;
        QelTexture* linkedTexture = fromLinked ? ObjectTexture(*linkedSource) : nullptr;
        for (int j = 0; j < control.data.imageCount; ++j) {
            if (fromLinked) {
                control.SetImageList(j, linkedTexture);
                continue;
            }
            const int image = control.data.GetImageRef(j).set;
            if (image < 0) continue;
            const int slot = battle_.AllocImgWork(EnemyImageKey(image));
            if (slot < 0) continue;
            if (!battle_.IsImgWorkSet(slot)) battle_.ReadEnemyImage(slot, image, 0);
            control.SetImageList(j, game_.textureManager.Get(slot));
        }
        if (linkedTexture != nullptr) control.releaseTextures = false;
    }

    // The background image belongs to the battle, not to the effect.
    void SetBackgroundImages(QelAnmCtrl& control) {
        for (int j = 0; j < control.data.imageCount; ++j) {
            control.SetImageList(j, game_.textureManager.Get(kBackgroundImageSlot));
        }
        control.releaseTextures = false;
    }

    void SetEffectImages(QelAnmCtrl& control, const QelEfcLayer& layer) {
        if (start_.atBase && start_.base != nullptr) control.position = start_.base->position;
        if (layer.set == kOwnImagesSet && layer.index == kOwnImagesIndex) return;
        for (int j = 0; j < control.data.imageCount; ++j) {
            const QelAnmImageRef ref = control.data.GetImageRef(j);
            const int slot = battle_.ReadPackBufferImage(ref.set, ref.index, 0);
            if (slot >= 0) control.SetImageList(j, game_.textureManager.Get(slot));
        }
    }

    BattleClass& battle_;
    GameClass& game_;
    QelEfcCtrl& effect_;
    const EffectStart start_;
    bool ownObjectUsed_[2] = {false, false};
};

}  // namespace

QelEfcCtrl* BattleClass::EffectPlay(int set, int index, QelObjCtrl* base, QelObjCtrl* target, int variation, int param,
                                    int weapon, bool atBase, QelObjCtrl* linked) {
    if (!IsEffectDataEnable(set, index)) return nullptr;
    QelEfcCtrl* effect = AllocEfcCtrl();
    if (effect == nullptr) return nullptr;
    SetEfcData(*effect, set, index);
    effect->SetBaseObj(base);
    effect->SetTargetObj(target);
    effect->viewWidth = kEffectViewWidth;
    effect->viewHeight = kEffectViewHeight;
    effect->priority = param;
    if (variation > 0 && variation <= effect->data.envColorCount) effect->envColorIndex = variation - 1;

    LayerBinder binder{*this, *effect, {base, target, param, weapon, atBase, linked}};
    for (int i = 0; i < effect->data.layerCount; ++i) {
        QelEfcLayer layer;
        if (!effect->data.GetLayer(i, layer)) continue;
        if (layer.set < 0 || layer.index < 0 || layer.kind != kEfcLayerDrawn) continue;
        binder.Bind(i, layer);
    }

    effect->ownerPool = &Game().efcPool;
    if (IsMirrored(base)) effect->flip = 1;
    return effect;
}

QelEfcCtrl* BattleClass::EffectPlay(int set, int index, BTLACT* base, BTLACT* target, int variation, int param) {
    QelObjCtrl* linked = base != nullptr ? LinkedObject(*this, *base) : nullptr;
    const int weapon = base != nullptr ? base->weaponItem : -1;
    QelEfcCtrl* effect =
        EffectPlay(set, index, ObjectOf(base), ObjectOf(target), variation, param, weapon, false, linked);
    if (effect == nullptr || base == nullptr) return effect;
    if (base->effectMirror != 0) effect->flip = 1;
    if (linked != nullptr) effect->SetKvinSpBossObj(linked);
    return effect;
}

QelEfcCtrl* BattleClass::EffectPlay(int set, int index, BTLACT* base, BTLACT* target, int param) {
    return EffectPlay(set, index, base, target, -1, param);
}

QelEfcCtrl* BattleClass::PlaySystemEffect(int index, BTLACT* base, BTLACT* target, int param) {
    QelEfcCtrl* effect = EffectPlay(static_cast<int>(EffectSet::System), index, base, target, param);
    if (effect == nullptr) return nullptr;
    if (IsMirrored(ObjectOf(base))) effect->flip &= ~1;
    if (flow.battleFlags.Has(BattleFlag::BackAttack)) effect->flip |= 1;
    effect->data.driveObjects = true;
    return effect;
}

QelEfcCtrl* BattleClass::PlayActionEffect(int index, BTLACT* base, BTLACT* target, int param) {
    if (target == nullptr && base != nullptr) target = base->runTarget[0];
    return EffectPlay(static_cast<int>(EffectSet::Action), index, base, target, param);
}

QelEfcCtrl* BattleClass::PlayWeaponAttackEffect(int index, BTLACT* base, BTLACT* target, int variation, int param) {
    return EffectPlay(static_cast<int>(EffectSet::WeaponSwing), index, base, target, variation, param);
}

QelEfcCtrl* BattleClass::PlayMagicEffect(BTLACT* base, BTLACT* target, int index, int variation, int param) {
    return EffectPlay(static_cast<int>(EffectSet::Magic), index, base, target, variation, param);
}

QelEfcCtrl* BattleClass::PlayWeaponHitEffect(int index, BTLACT* base, BTLACT* target, int variation, int param) {
    return PlayMagicEffect(base, target, index, variation, param);
}
