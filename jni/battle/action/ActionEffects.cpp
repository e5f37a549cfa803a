// The effects and palettes that the battle's actions share, and the effect images and weapon pictures that effects
// show on their layers, shared by key through the image reference table. Game thread.

#include <cstdio>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/graphics/TextureManager.h"

using namespace btl;

namespace {

constexpr const char* kEffectImagePattern = "efcimg%d_%d_%d.dat";  // set, image, variant

// What a key can tell apart: image numbers below 0x10000, variants below 0x100 and sets below 0x7f. Numbers beyond
// would share a key with another image and show it.
constexpr bool FitsKey(int set, int image, int variant) {
    return set >= 0 && set < 0x7f && image >= 0 && image <= 0xFFFF && variant >= 0 && variant <= 0xFF;
}

static_assert(EffectImageKey(0, 12, 3) == WeaponImageKey(12, 3), "weapon pictures are effect images of set 0");

}  // namespace

// A slot whose image an earlier holder loaded is shared as it is; a new holder reads the file, and a file that gives
// no texture returns the slot at once.
int BattleClass::ReadPackBufferImage(int set, int a, int b) {
    if (!FitsKey(set, a, b)) return -1;
    const int slot = AllocImgWork(EffectImageKey(set, a, b));
    if (slot < 0 || IsImgWorkSet(slot)) return slot;
    char name[48];
    std::snprintf(name, sizeof name, kEffectImagePattern, set, a, b);
    GameClass& game = Game();
    game.palette.ReadResourceImageForICP(name, slot, false);
    const QelTexture* texture = game.textureManager.Get(slot);
    if (texture != nullptr && texture->HasName()) return slot;
    FreeImgWork(slot);
    return -1;
}

int BattleClass::ReadWeaponImage(int a, int b) {
    return ReadPackBufferImage(0, a, b);
}

// The control takes over the caller's reference to the slot. One that gives its textures back when its effect ends
// frees each entry once, so it holds one reference per entry it shows: none when it shows the image nowhere.
void BattleClass::SetAnmOneImage(QelAnmCtrl& anm, int slot) {
    QelTexture* texture = Game().textureManager.Get(slot);
    if (texture == nullptr) return;
    int shown = 0;
    if (anm.mode == QelAnmCtrl::kModeAnimation) {
        for (int j = 0; j < anm.imageListCount; ++j, ++shown) anm.SetImageList(j, texture);
    } else {
        anm.SetImageList(0, texture);
        shown = anm.imageList != nullptr ? 1 : 0;
    }
    if (!anm.releaseTextures || GetImgWorkReferenceCount(slot) <= 0) return;
    for (int k = 1; k < shown; ++k) AllocImgWork(texture->referenceID);
    if (shown == 0) FreeImgWork(slot);
}

// ---- Swings, hits, reactions and magic effects of actions ----

namespace {

constexpr int kReflectLookMagic = 32;  // its single effect shows a magic bouncing off

bool WasHit(const BTLACT& target) {
    return target.resultBits.Has(kResultHit);
}

// Effects face the way their target looks: party targets are mirrored, turned-round enemy attackers are not.
void FaceTarget(QelEfcCtrl* effect, const BTLACT& attacker, const BTLACT& target) {
    if (effect == nullptr) return;
    if (target.IsParty()) effect->flip |= 1;
    if (!attacker.IsParty() && attacker.faceFlipped) effect->flip &= ~1;
}

}  // namespace

void BattleClass::PlayAttackMotion(BTLACT& actor) {
    const TargetList& hits = targets.atkTargetBuf;
    if (actor.HasEx(StatusEx::Airborne)) {
        for (int i = 0; i < hits.count && i < kActorCount; ++i) {
            if (hits.actors[i] != nullptr) PlayActionEffect(ActionEffect::Airborne, &actor, hits.actors[i], 0);
        }
        return;
    }
    const int hand = actor.usedHand == 1 ? 1 : 0;
    int swing = hand + 2;
    int variation = 0;
    if (actor.Has(Status::FormA)) {
        swing = 0;
    } else if (actor.Has(Status::FormB)) {
        swing = 1;
    } else if (const ITEM_DATA* weapon = actor.weaponItem > 0 ? Game().GetItemData(actor.weaponItem) : nullptr;
               weapon != nullptr && weapon->Exists()) {
        swing = hand + 2 * weapon->swingEffect + 2;
        variation = weapon->effectVariation;
    }
    const int priority = GetActPriority(actor) + (hand == 0 ? -1 : 1);
    BTLACT* first = hits.count > 0 ? hits.actors[0] : nullptr;
    PlayWeaponAttackEffect(swing, &actor, first, variation, priority);
}

void BattleClass::PlayAttackEffect(BTLACT& actor, bool all) {
    GameClass& game = Game();
    int number = -1;
    int variation = 0;
    if (!actor.Has(Statuses::FromWord(0x30u))) {
        if (!actor.IsParty() && actor.actionFlags.Has(ActionFlag::EnemyAttackMagic)) {
            const MONSTER_DATA* record = game.GetEnemyData(actor.enemyId);
            const MGC_DATA* magic = record != nullptr ? game.GetMgcData(record->attackMagic) : nullptr;
            if (magic != nullptr && magic->singleEffect.number > 1) {
                number = magic->singleEffect.number - 1;
                variation = magic->singleEffect.variation;
            }
        } else if (const ITEM_DATA* weapon = actor.weaponItem > 0 ? game.GetItemData(actor.weaponItem) : nullptr;
                   weapon != nullptr && weapon->hitEffect > 0) {
            number = weapon->hitEffect - 1;
            variation = weapon->effectVariation;
        }
        if (actor.magicSwordOn) {
            const MGC_DATA* bound = game.GetMgcData(actor.magicSwordId);
            if (bound != nullptr && bound->singleEffect.number > 0) {
                number = bound->singleEffect.number - 1;
                variation = bound->singleEffect.variation;
            }
        }
    }
    const TargetList& hits = targets.atkTargetBuf;
    for (int i = 0; i < hits.count && i < kActorCount; ++i) {
        BTLACT* target = hits.actors[i];
        if (target == nullptr) continue;
        if (!WasHit(*target) && !all && !actor.actionFlags.Has(ActionFlag::SecondHit)) continue;
        if (actor.actionFlags.Has(ActionFlag::HalfAndParalyse) && target->statusToAdd.Has(Status::Paralysed)) {
            QelEfcCtrl* late = EffectPlay(static_cast<int>(EffectSet::Magic), kParalyseHitEffect, &actor, target, 0);
            if (late != nullptr) late->frameCounter -= 5.0f;
        }
        QelEfcCtrl* effect = nullptr;
        if (damage.hitEffectOverride.active) {
            const HitEffectOverride& o = damage.hitEffectOverride;
            effect = EffectPlay(o.set, o.id, &actor, target, o.param);
        } else if (number >= 0) {
            effect = PlayWeaponHitEffect(number, &actor, target, variation, 0);
        }
        FaceTarget(effect, actor, *target);
    }
}

void BattleClass::PlayAvoidEffect(BTLACT& /*actor*/) {
    for (int i = 0; i < kPartySlots; ++i) {
        BTLACT& member = act[i];
        if (member.evadeKind == 0) continue;
        bool counts = false;
        if (member.resultBits.Has(Result::Affected)) {
            counts = member.evadeKind == static_cast<int>(EvadeKind::Barrier);
        } else if (member.resultBits.Has(Result::Missed)) {
            counts = member.evadeKind >= 2 && member.evadeKind <= 7;
        }
        const int effect = AvoidEffectForKind(member.evadeKind);
        if (counts && effect >= 0) PlaySystemEffect(effect, &member, &member, member.reactionItem);
        member.evadeKind = 0;
    }
}

void BattleClass::SetTargetShake() {
    for (int i = 0; i < targets.atkTargetBuf.count && i < kActorCount; ++i) {
        BTLACT* target = targets.atkTargetBuf.actors[i];
        if (target != nullptr && WasHit(*target)) target->shakeOn = 1;
    }
}

void BattleClass::ResetTargetShake() {
    for (int i = 0; i < targets.atkTargetBuf.count && i < kActorCount; ++i) {
        BTLACT* target = targets.atkTargetBuf.actors[i];
        if (target != nullptr && WasHit(*target)) target->shakeOn = 0;
    }
}

// ---- Palettes of actions ----

namespace {

constexpr int kFadeLevel = 128;    // a fade shows the colour at half strength
constexpr int kRotateLevel = 255;  // a rotation reaches the full colour
constexpr int kRotateFrames = 8;   // each way
constexpr uint32_t kFlashColour = 0xFFFFFFFFu;
constexpr int kFlashLevel = 255;
constexpr int kFlashFrames = 0;  // at once, held until the action restores the look

// The image slots whose palettes carry an actor's looks: a member's sprite, an enemy's two looks. The status colours
// go on the same ones, so `SetStatusPal` restores what these operations change.
int ActorPalettes(const BTLACT& actor, int (&slots)[2]) {
    if (actor.IsParty()) {
        slots[0] = 8 + actor.slot;
        return 1;
    }
    slots[0] = 4 + 2 * actor.slot;
    slots[1] = 5 + 2 * actor.slot;
    return 2;
}

// The standard colour of a magic's palette colour number (1 the first); false for none or one beyond the table.
bool PaletteColourOf(int number, int& colour) {
    constexpr int kCount = static_cast<int>(sizeof(GameClass::_color_tbl) / sizeof(GameClass::_color_tbl[0]));
    if (number < 1 || number > kCount) return false;
    colour = static_cast<int>(GameClass::_color_tbl[number - 1]);
    return true;
}

template <typename Each>
void ForHitTargets(TargetList& hits, Results bits, Each&& each) {
    for (int i = 0; i < hits.count && i < kActorCount; ++i) {
        BTLACT* target = hits.actors[i];
        if (target != nullptr && target->resultBits.Has(bits)) each(*target);
    }
}

}  // namespace

void BattleClass::SetPaletteFade(BTLACT& actor, int colour) {
    PaletteCtrlClass& palette = Game().palette;
    int slots[2];
    const int count = ActorPalettes(actor, slots);
    for (int i = 0; i < count; ++i) palette.CreatePaletteFade(slots[i], 0, colour, kFadeLevel);
    palette.FlushPalette();
    actor.paletteChanged = 1;
}

void BattleClass::SetPalRotate(BTLACT& actor, int colour, int delay) {
    PaletteCtrlClass& palette = Game().palette;
    int slots[2];
    const int count = ActorPalettes(actor, slots);
    for (int i = 0; i < count; ++i) {
        palette.SetPaletteEvent(slots[i], static_cast<int>(PaletteEvent::PingPong), colour, kRotateLevel, kRotateFrames,
                                false, delay);
    }
    actor.paletteChanged = 1;
}

void BattleClass::SetTargetPalFade(int colour) {
    ForHitTargets(targets.atkTargetBuf, Result::Affected, [&](BTLACT& target) { SetPaletteFade(target, colour); });
}

// The targets take their status colours again, which ends a fade or a rotation.
void BattleClass::SetTargetPalNormal() {
    ForHitTargets(targets.atkTargetBuf, Result::Affected, [&](BTLACT& target) {
        SetStatusPal(target);
        target.paletteChanged = 0;
    });
}

void BattleClass::SetTargetPalRotate(int colour) {
    ForHitTargets(targets.atkTargetBuf, kResultHit, [&](BTLACT& target) { SetPalRotate(target, colour, 0); });
}

void BattleClass::StartFlushPalette(BTLACT& actor) {
    PaletteCtrlClass& palette = Game().palette;
    int slots[2];
    const int count = ActorPalettes(actor, slots);
    for (int i = 0; i < count; ++i) {
        palette.SetPaletteEvent(slots[i], static_cast<int>(PaletteEvent::OneShot), static_cast<int>(kFlashColour),
                                kFlashLevel, kFlashFrames, false, 0);
    }
}

// Kind 0 the single-target effect, 1 all party, 2 all enemies, 3 the extra effect.
QelEfcCtrl* BattleClass::PlayMagicEffectInMagic(BTLACT& caster, BTLACT* target, int magicId, int kind) {
    const MGC_DATA* magic = Game().GetMgcData(magicId);
    if (magic == nullptr) return nullptr;
    const MAGIC_EFFECT* effects[4] = {&magic->singleEffect, &magic->allPartyEffect, &magic->allEnemyEffect,
                                      &magic->extraEffect};
    if (kind < 0 || kind > 3) return nullptr;
    const bool backAttack = flow.battleFlags.Has(BattleFlag::BackAttack);
    if ((magic->displayFlags & 0x800) != 0 && backAttack && (kind == 1 || kind == 2)) kind = 3 - kind;
    const MAGIC_EFFECT& e = *effects[kind];
    if (e.number <= 0) return nullptr;
    const int layer = (magic->displayFlags & 0x2) != 0 ? 0 : 7;
    QelEfcCtrl* effect = PlayMagicEffect(&caster, target, e.number - 1, e.variation, layer);
    if (effect == nullptr) return nullptr;
    bool mirrored = effect->flip & 1;
    if (kind == 0 && target != nullptr) {
        if (target->IsParty()) mirrored = true;
        if (!target->IsParty() && target->faceFlipped) mirrored = false;
    }
    if ((kind == 1 && (magic->displayFlags & 0x20) != 0) || (kind == 2 && (magic->displayFlags & 0x8000) != 0)) {
        mirrored = true;
    }
    if ((magic->displayFlags & 0x804) != 0) mirrored = backAttack;
    effect->flip = mirrored ? (effect->flip | 1) : (effect->flip & ~1);
    return effect;
}

void BattleClass::PlayTargetMagicEffect(int magicId, BTLACT& caster, bool withPalette) {
    const MGC_DATA* magic = Game().GetMgcData(magicId);
    const TargetList& hits = targets.atkTargetBuf;
    if (magic == nullptr || hits.count <= 0 || hits.actors[0] == nullptr) return;
    int reflected = 0;
    for (int i = 0; i < hits.count && i < kActorCount; ++i) {
        if (hits.actors[i] != nullptr && hits.actors[i]->resultBits.Has(Result::Reflected)) ++reflected;
    }
    const bool single = hits.count == 1 && magic->singleEffect.number > 0;
    const bool toEnemies = !hits.actors[0]->IsParty();
    const MAGIC_EFFECT& all = toEnemies ? magic->allEnemyEffect : magic->allPartyEffect;
    const bool allEffect = all.number > 0 && !single;
    if (allEffect && reflected < hits.count) PlayMagicEffectInMagic(caster, hits.actors[0], magicId, toEnemies ? 2 : 1);
    if (int colour = 0; withPalette && PaletteColourOf(magic->paletteColor, colour)) SetTargetPalRotate(colour);
    float delay = 0.0f;
    QelEfcCtrl* previous = nullptr;
    for (int i = 0; i < hits.count && i < kActorCount; ++i) {
        BTLACT* target = hits.actors[i];
        if (target == nullptr) continue;
        if (target->resultBits.Has(Result::Reflected)) {
            PlayMagicEffectInMagic(caster, target, kReflectLookMagic, 0);
            continue;
        }
        if (!allEffect && magic->singleEffect.number > 0) {
            previous = PlayMagicEffectInMagic(caster, target, magicId, 0);
            if (previous != nullptr && (magic->displayFlags & 0x8) != 0) {
                previous->frameCounter -= delay;
                delay += 3.0f;
            }
        }
        if ((magic->displayFlags & 0x2000) != 0 && target->resultBits.Has(Result::Affected) && target->hpDelta != 0) {
            QelEfcCtrl* extra = PlayMagicEffectInMagic(caster, target, magicId, 3);
            if (extra != nullptr && previous != nullptr) extra->frameCounter += previous->data.length / 2.0f;
        }
    }
}
