// Enemy actors: their set-up from the monster records of the appearance list, their two images and the look they
// change to. An enemy in slot s draws from image slots 4 + 2s and 5 + 2s, one per animation control. Game thread.

#include <algorithm>
#include <cstdio>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"

using namespace btl;

namespace {

constexpr int kEnemyHit = 100;
constexpr int kEnemyMaxMpShown = 9999;
constexpr int kCharaImageBase = 512;  // image numbers from here name character images
constexpr int kFormAImage = 323, kFormBImage = 324;
constexpr float kStillDefaultWidth = 32.0f, kStillDefaultHeight = 48.0f;
// Neither of these is taken over at set-up, even when the record's automatic word holds it.
constexpr Statuses kNotFromAutoStatus = Status::Defeated | Status::Stop;
// For an enemy that is hidden and also marked as defeated from the start: besides being invisible
// it takes no turn and no damage.
constexpr StatusExes kHiddenAndSpared = StatusEx::Hidden | StatusEx::NoTurn | StatusEx::NoDamage;
// Dark enemies: two tints, each kept as the new original palette.
constexpr ColorWord kDarkTints[] = {0x000000C0u, 0x00808040u};

const char* const kMonsterImagePattern = "mon%d_%d.dat";

// Slot 4 gets images 12 and 13, and the summoned monster in slot 12 gets 28 and 29, so no two
// actors share one.
int ImageSlot(const BTLACT& actor, int control) {
    return 4 + 2 * actor.slot + (control & 1);
}

// Parameters that an enemy takes from its record, also when a script gives it another enemy's.
void ReadEnemyParams(BTLACT& actor, const MONSTER_DATA& data) {
    // The record's level also serves as strength and vitality: level 30 gives 30 for all three.
    actor.level = actor.strength = actor.vitality = data.level;
    actor.attack = data.attack;
    actor.attackMultiplier = data.attackMultiplier;
    actor.hit = kEnemyHit;
    actor.defense = data.defense;
    actor.evade = data.evade;
    actor.magicDefense = data.magicDefense;
    actor.magicEvade = data.magicEvade;
    actor.agility = data.agility;
    actor.magic = data.magic;
    actor.gaugeWeight = 0;
    if ((data.raceBits & kRaceElusive) != 0) actor.agility = std::max(1, actor.agility + (Game().Rand(30) - 200) / 100);
    // The order must match the record's element masks, and `kElementMaskCount` must not exceed the
    // six entries.
    int32_t* words[] = {&actor.baseAttackElement, &actor.elementBoost, &actor.elementWeak,
                        &actor.elementHalf,       &actor.elementNull,  &actor.elementAbsorb};
    for (int i = 0; i < kElementMaskCount; ++i) *words[i] = data.elements[i];
    actor.raceBits = data.raceBits;
    actor.raceAddBits = 0;
    actor.sureHitBits = data.sureHitBits;
    // Assigned, not or-ed, so bits from an earlier enemy do not survive; the elusive bit must
    // therefore be added afterwards.
    actor.abilityBits = data.statusImmune | kEnemyAbilityBit;
    if ((data.raceBits & kRaceElusive) != 0) actor.abilityBits |= kElusiveAbilityBit;
    actor.autoStatus = data.autoStatus;
    actor.noSurprise = data.flags & EnemyFlag::SurpriseGuards;
}

}  // namespace

void BattleClass::InitBtlEnemyParam() {
    // Must be cleared before the loop, since `SetBtlEnemyParam` adds each enemy that starts
    // visible and alive.
    formation.livingEnemyCount = 0;
    const int count = std::clamp(formation.appearCount, 0, kAppearMax);
    for (int i = 0; i < count; ++i) {
        const AppearEntry& entry = formation.appear[i];
        SetBtlEnemyParam(act[kFirstEnemySlot + i], entry.enemyId, entry.x, entry.y, entry.flags);
    }
}

// An enemy without a record stays out of the battle.
void BattleClass::SetBtlEnemyParam(BTLACT& actor, int enemy, int x, int y, int flags) {
    // The reset keeps `slot`, which the choice of image slots and the check for the summoned
    // monster rely on.
    actor.Init();
    const MONSTER_DATA* data = Game().GetEnemyData(enemy);
    if (data == nullptr) return;
    actor.inUse = 1;
    actor.objCtrl = AllocObjCtrl();
    if (actor.objCtrl != nullptr) actor.objCtrl->anime.visible = true;
    actor.side = ActorSide::Enemy;
    actor.enemyId = actor.charId = actor.scriptNo = enemy;
    // Provisional: the position is moved to the middle of the figure once the model has given its
    // size.
    actor.baseX = x;
    actor.baseY = y;

    ReadEnemyParams(actor, *data);
    actor.baseMaxHp = actor.maxHp = data->maxHp;
    actor.maxMp = data->maxMp;
    if (actor.slot != kSummonSlot) {
        const Statuses automatic =
            Statuses::FromWord(static_cast<uint32_t>(actor.autoStatus)).Without(kNotFromAutoStatus);
        if (automatic.Any()) AddStatus(actor, automatic, false);
    }
    if ((data->flags & EnemyFlag::FullReach) != 0) actor.resultBits |= Result::FullReach;
    actor.hp = actor.maxHp;
    // The MP must be filled before the maximum is replaced by 9999, or the enemy would start with
    // 9999 MP instead of its own.
    actor.mp = actor.maxMp;
    actor.maxMp = kEnemyMaxMpShown;
    if (data->stealItem != 0 || data->rareStealItem != 0) actor.actionFlags |= ActionFlag::HasStealItem;

    // The record counts animation sets from 1. With 0 the enemy has none: `animSet` becomes -1 and
    // a still image is used.
    actor.animSet = data->animationSet - 1;
    actor.isAnimated = data->animationSet > 0 ? 1 : 0;
    actor.anmIndex = 0;
    SetBtlEnemyModel(actor, data->image, data->imageVariant, false);
    // An automatic status may already have asked for another look. `SetEnemyTransformStatus` loads
    // it into the second control, and flipping the index and copying that control lets the enemy
    // start in it.
    if (actor.resultBits.Has(Result::LookChange)) {
        SetEnemyTransformStatus(actor, true);
        actor.anmIndex ^= 1;
        if (actor.objCtrl != nullptr) actor.objCtrl->anime.CopyAnimeData(&actor.anmCtrl[actor.anmIndex]);
    }

    const float w = actor.objCtrl != nullptr ? actor.objCtrl->width : 0.0f;
    const float h = actor.objCtrl != nullptr ? actor.objCtrl->height : 0.0f;
    const bool standStill = formation.entryStyle == static_cast<int>(EntryStyle::StandStill);
    // A still image in the stand-still style has already been narrowed to two thirds, so three
    // quarters of that is half the full image: 96 wide becomes 64, and 48 is added. Otherwise half
    // the width is added.
    actor.baseX = x + static_cast<int>(standStill ? 3.0f * w / 4.0f : w / 2.0f);
    actor.baseY = y + static_cast<int>(h / 2.0f);

    const bool startsDefeated = (flags & kAppearStartsDefeated) != 0;
    // A hidden enemy is not counted as living and keeps its HP, even if it is marked to start
    // defeated.
    if ((data->flags & EnemyFlag::Hidden) != 0) {
        actor.statusEx |= startsDefeated ? kHiddenAndSpared : StatusExes{StatusEx::Hidden};
        if (actor.objCtrl != nullptr) actor.objCtrl->anime.visible = false;
    } else if (startsDefeated) {
        actor.hp = 0;
        actor.resultBits |= Result::SecondGroup;
        KillEnemy(actor);
    } else if (actor.slot != kSummonSlot) {
        ++formation.livingEnemyCount;
    }
    SetBtlEquipParam(actor);
}

// Only the parameters and `charId` change. HP, images and `enemyId` stay, so an enemy that loses
// its form still returns to its own image.
void BattleClass::SetEnemyBaseParam(BTLACT& actor, int enemy) {
    const MONSTER_DATA* data = Game().GetEnemyData(enemy);
    if (data == nullptr) return;
    actor.charId = enemy;
    ReadEnemyParams(actor, *data);
}

bool BattleClass::ReadEnemyImage(int slot, int image, int variant) {
    GameClass& game = Game();
    // Image 0 in a numbered formation means no picture: the slot is emptied and false is returned.
    // With `formationNo` at 0 or below, it is loaded by name like the others.
    if (image == 0 && formation.formationNo > 0) {
        game.palette.DisposeImage(slot);
        return false;
    }
    // Image 515, for example, is character image 3.
    if (image >= kCharaImageBase) return game.LoadCharaImage(slot, image - kCharaImageBase, variant, false, true);
    char name[32];
    std::snprintf(name, sizeof name, kMonsterImagePattern, image, variant);
    game.palette.ReadResourceImageForICP(name, slot, true);
    const QelTexture* texture = GetTexture(slot);
    return texture != nullptr && texture->width > 0;
}

void BattleClass::SetBtlEnemyModel(BTLACT& actor, int image, int variant, bool alternate) {
    // With `alternate` the other control and its image slot are filled, so the look now on screen
    // is not overwritten.
    const int index = (actor.anmIndex & 1) ^ (alternate ? 1 : 0);
    const int slot = ImageSlot(actor, index);
    ReadEnemyImage(slot, image, variant);
    actor.imageNo = image;
    actor.imageVariant = variant;
    QelAnmCtrl& control = actor.anmCtrl[index];
    control.Release();
    QelTexture* texture = GetTexture(slot);

    // These sizes stay for animated enemies and for still ones whose texture is missing or empty.
    float w = kStillDefaultWidth, h = kStillDefaultHeight;
    if (actor.isAnimated != 0) {
        Game().SetBattleAnimeData(&control, 0, actor.animSet);
        control.SetImageList(0, texture);
    } else {
        if (texture != nullptr && texture->width > 0) {
            w = static_cast<float>(texture->width);
            h = static_cast<float>(texture->height);
        }
        control.SetImageList(0, texture);
        control.imageRect = Rectf{0.0f, 0.0f, w, h};
        if (formation.entryStyle == static_cast<int>(EntryStyle::StandStill)) {
            // The rectangle must be set before `w` shrinks, as it is worked out from the full
            // width: for 96 it starts at 32, and the width becomes 64.
            control.imageRect = Rectf{w / 3.0f, 0.0f, 2.0f * w / 3.0f, h};
            w = 2.0f * w / 3.0f;
        }
    }
    control.priority = GetActPriority(actor);

    if (QelObjCtrl* object = actor.objCtrl) {
        const int32_t keptFlip = object->flip;
        const color4f keptColour = object->colour;
        object->width = w;
        object->height = h;
        object->priority = GetActPriority(actor);
        // Copies the current control, not necessarily the one just filled: during a change of look
        // the object goes on showing the old one until `anmIndex` is switched.
        object->anime.CopyAnimeData(&actor.anmCtrl[actor.anmIndex & 1]);
        if (alternate) {
            object->flip = keptFlip;
            object->colour = keptColour;
        }
    }
    if (flow.battleFlags.Has(BattleFlag::DarkEnemies) && texture != nullptr) {
        // The second tint works on the result of the first, because that has become the original
        // palette; their order matters.
        for (const ColorWord tint : kDarkTints) {
            texture->SetPaletteChange(tint, 0, kPaletteEntries);
            texture->SetNowPaletteOriginal();
        }
        texture->FlushPalette();
    }
}

void BattleClass::SetEnemyTransform(BTLACT& actor, int image, int variant, bool quick) {
    // The request bit is cleared at the end, so calling again without a new request does nothing.
    if (actor.side != ActorSide::Enemy || !actor.resultBits.Has(Result::LookChange)) return;
    SetBtlEnemyModel(actor, image, variant, true);
    const int changing = static_cast<int>(ActionId::EnemyTransform);
    if (actor.isActing == 0) {
        SetStartAction(actor, changing);
    } else {
        SetPlayAction(actor, changing);
    }
    constexpr int kSlowChange = 100;
    // Written after the action has been started, because pushing an entry zeroes its `work`. `Top`
    // gives null when the stack is empty.
    if (ActionEntry* entry = actor.Top()) entry->work[1] = quick ? 0 : kSlowChange;
    actor.resultBits.Clear(Result::LookChange);
}

void BattleClass::SetEnemyTransformStatus(BTLACT& actor, bool quick) {
    // Form A wins when both forms are set. Without either, the enemy's own image returns, and if
    // its record is not found, form A's image remains as the fallback.
    int image = kFormAImage, variant = 0;
    if (actor.Has(Status::FormA)) {
        image = kFormAImage;
    } else if (actor.Has(Status::FormB)) {
        image = kFormBImage;
    } else if (const MONSTER_DATA* data = Game().GetEnemyData(actor.enemyId)) {
        image = data->image;
        variant = data->imageVariant;
    }
    SetEnemyTransform(actor, image, variant, quick);
}

void BattleClass::ReleaseBtlEnemyParam() {
    // Runs through slot 12, so the summoned monster is released too. The object must be freed
    // before `Init` resets the record that holds its pointer.
    for (int slot = kFirstEnemySlot; slot < kActorCount; ++slot) {
        if (act[slot].objCtrl != nullptr) FreeObjCtrl(*act[slot].objCtrl);
        act[slot].Init();
    }
}
