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

// Flags of a control that the effect drives: given back with the effect, never run by its pool.
void DrivenByEffect(QelAnmCtrl& control, bool poolOwned) {
    control.isAutoRelease = poolOwned;
    control.isActive = false;
    control.ownerPool = &Game().anmPool;
}

bool UsesLinkedImages(int index, const QelObjCtrl* base, const QelObjCtrl* linked) {
    if (base == nullptr || linked == nullptr) return false;
    for (int n : kLinkedImageAnimations) {
        if (index == n) return true;
    }
    return false;
}

}  // namespace

QelEfcCtrl* BattleClass::EffectPlay(int set, int index, QelObjCtrl* base, QelObjCtrl* target, int variation, int param,
                                    int weapon, bool atBase, QelObjCtrl* linked) {
    if (!IsEffectDataEnable(set, index)) return nullptr;
    QelEfcCtrl* effect = AllocEfcCtrl();
    if (effect == nullptr) return nullptr;
    GameClass& game = Game();
    SetEfcData(*effect, set, index);
    effect->SetBaseObj(base);
    effect->SetTargetObj(target);
    effect->viewWidth = kEffectViewWidth;
    effect->viewHeight = kEffectViewHeight;
    effect->priority = param;
    if (variation > 0 && variation <= effect->data.envColorCount) effect->envColorIndex = variation - 1;

    bool ownObjectUsed[2] = {false, false};  // the first base and target layers show the objects themselves
    for (int i = 0; i < effect->data.layerCount; ++i) {
        QelEfcLayer layer;
        if (!effect->data.GetLayer(i, layer)) continue;
        if (layer.set < 0 || layer.index < 0 || layer.kind != kEfcLayerDrawn) continue;
        switch (layer.type) {
            case kEfcImage: {
                const int slot = ReadPackBufferImage(layer.set, layer.index, 0);
                if (slot >= 0) effect->SetImage(i, game.textureManager.Get(slot));
                break;
            }
            case kEfcNestedEffect: {
                QelEfcCtrl* nested = EffectPlay(layer.set, layer.index, base, target, 0, param, weapon, false, nullptr);
                if (nested == nullptr) break;
                // The outer effect runs, draws and gives back its nested one; the pool must not.
                game.efcPool.Unlink(nested);
                nested->isAutoRelease = true;
                nested->isActive = false;
                nested->nested = true;
                nested->baseObject = nullptr;
                nested->targetObject = nullptr;
                nested->viewWidth = nested->viewHeight = 0;
                nested->ownerPool = &game.efcPool;
                effect->SetEfcCtrl(i, nested);
                break;
            }
            case kEfcAnimationHidden:
            case kEfcAnimation: {
                const int animSet = layer.set;
                if (animSet == static_cast<int>(LayerAnimSet::Base) ||
                    animSet == static_cast<int>(LayerAnimSet::Target)) {
                    QelObjCtrl* object = animSet == static_cast<int>(LayerAnimSet::Base) ? base : target;
                    if (!ownObjectUsed[animSet]) {
                        ownObjectUsed[animSet] = true;
                        effect->SetObjCtrl(i, object);
                        break;
                    }
                    if (object == nullptr) break;
                    QelAnmCtrl* copy = game.anmPool.Alloc();
                    if (copy == nullptr) break;
                    copy->SetParentData(&object->anime);
                    DrivenByEffect(*copy, true);
                    copy->releaseTextures = false;
                    effect->SetAnmCtrl(i, copy);
                    break;
                }
                QelAnmCtrl* control = game.anmPool.Alloc();
                if (control == nullptr) break;
                SetAnmData(*control, animSet, layer.index);
                bool poolOwned = true;
                if (animSet == static_cast<int>(LayerAnimSet::Weapon)) {
                    if (base != nullptr) control->position = base->position;
                    const ITEM_DATA* item = weapon > 0 ? game.GetItemData(weapon) : nullptr;
                    const int slot = item != nullptr ? ReadWeaponImage(item->pictureImage, item->pictureVariant) : -1;
                    if (slot >= 0) SetAnmOneImage(*control, slot);
                } else if (animSet == static_cast<int>(LayerAnimSet::EnemyImages)) {
                    const bool fromLinked = UsesLinkedImages(layer.index, base, linked);
                    bool tookLinked = false;
                    for (int j = 0; j < control->data.imageCount; ++j) {
                        if (fromLinked) {
                            const QelAnmCtrl& own = linked->anime;
                            if (own.imageList != nullptr && j < own.imageListCount) {
                                control->SetImageList(j, own.imageList[j]);
                                tookLinked = true;
                            }
                            continue;
                        }
                        const int image = control->data.GetImageRef(j).set;
                        if (image < 0) continue;
                        const int slot = AllocImgWork(EnemyImageKey(image));
                        if (slot < 0) continue;
                        if (!IsImgWorkSet(slot)) ReadEnemyImage(slot, image, 0);
                        control->SetImageList(j, game.textureManager.Get(slot));
                    }
                    // The linked actor's pictures stay its own.
                    if (tookLinked) control->releaseTextures = false;
                } else if (animSet == static_cast<int>(LayerAnimSet::BackgroundImages)) {
                    for (int j = 0; j < control->data.imageCount; ++j) {
                        control->SetImageList(j, game.textureManager.Get(kBackgroundImageSlot));
                    }
                    poolOwned = false;
                    control->releaseTextures = false;
                } else {
                    if (atBase && base != nullptr) control->position = base->position;
                    if (animSet != kOwnImagesSet || layer.index != kOwnImagesIndex) {
                        for (int j = 0; j < control->data.imageCount; ++j) {
                            const QelAnmImageRef ref = control->data.GetImageRef(j);
                            const int slot = ReadPackBufferImage(ref.set, ref.index, 0);
                            if (slot >= 0) control->SetImageList(j, game.textureManager.Get(slot));
                        }
                    }
                }
                DrivenByEffect(*control, poolOwned);
                effect->SetAnmCtrl(i, control);
                break;
            }
            default: break;
        }
    }

    effect->ownerPool = &game.efcPool;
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
