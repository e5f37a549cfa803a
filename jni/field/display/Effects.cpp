// Field effects: key-frame effects of the battle's effect layer played on field coordinates. Each effect takes two of
// the battle's 13 actor records as its ends; an end may follow a character every frame. Scripts wait for an effect
// through its info's index or find it by its observe ID. Game thread.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"

namespace {

constexpr int kCharaEffectRaise = 24;  // an effect at a character starts this far above its feet
constexpr int kFollowRaise = -16;
constexpr int kHalfCell = kCellPixels / 2;

constexpr int32_t kBound[2] = {effect_flag::kFirstBound, effect_flag::kSecondBound};
constexpr int32_t kFollows[2] = {effect_flag::kFirstFollows, effect_flag::kSecondFollows};
constexpr int32_t kInCells[2] = {effect_flag::kFirstInCells, effect_flag::kSecondInCells};
constexpr int32_t kOnScreen[2] = {effect_flag::kFirstOnScreen, effect_flag::kSecondOnScreen};

constexpr auto kFree = static_cast<int32_t>(EffectState::Free);
constexpr auto kNew = static_cast<int32_t>(EffectState::New);
constexpr auto kPlayed = static_cast<int32_t>(EffectState::Played);
constexpr auto kPlaying = static_cast<int32_t>(EffectState::Playing);
constexpr auto kGone = static_cast<int32_t>(EffectState::Gone);

int ToInt(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f));
}

int SlotOf(const FieldCharaData* chara) {
    return chara != nullptr ? chara->slot : -1;
}

int PositionX(const FieldCharaData* chara) {
    return chara != nullptr ? ToInt(chara->posX) : 0;
}

int PositionY(const FieldCharaData* chara) {
    return chara != nullptr ? ToInt(chara->posY) - kCharaEffectRaise : 0;
}

const BTLACT* ActorAt(int index) {
    return index >= 0 && index < kEffectActors ? &Game().battle.act[index] : nullptr;
}

// An actor record as the effect start reads it: reset, unlinked and without a weapon.
void ResetEffectActor(BTLACT& actor) {
    actor.Init();
    actor.linkedSlot = -1;
    actor.weaponItem = -1;
}

// Whether an effect, or an effect nested in it, shows the object or is anchored to it.
bool EffectUses(const QelEfcCtrl& effect, const QelObjCtrl* object, int depth) {
    if (effect.baseObject == object || effect.targetObject == object) return true;
    for (int i = 0; effect.refs != nullptr && i < effect.data.layerCount; ++i) {
        const QelEfcData::EfcRefObj& ref = effect.refs[i];
        if (ref.object == object) return true;
        if (depth > 0 && ref.effect != nullptr && ref.effect != &effect && EffectUses(*ref.effect, object, depth - 1)) {
            return true;
        }
    }
    return false;
}

constexpr int kNestingChecked = 4;

// An end's object that its effect still showed when the effect was removed is marked ended and kept; it goes back
// to the pool once no effect uses it any more, so that removed effects do not use up the object pool.
void FreeEndedObjects() {
    QelObjManager& objects = Game().objPool;
    const QelEfcManager& effects = Game().efcPool;
    for (QelObjCtrl* object = objects.head; object != nullptr;) {
        QelObjCtrl* next = object->next;
        bool used = object->playing;
        for (const QelEfcCtrl* c = effects.head; !used && c != nullptr; c = c->next) {
            used = EffectUses(*c, object, kNestingChecked);
        }
        if (!used) Game().battle.FreeObjCtrl(*object);
        object = next;
    }
}

}  // namespace

// ---- set-up ---------------------------------------------------------------------------------------------------------

// The effects still listed end while their ends and controls are in the pools, before the work is released.
void FieldClass2::InitEffect() {
    RemoveEffects();
    BattleClass& battle = Game().battle;
    battle.ReleaseEffectWork();
    battle.InitBtlAct();
    battle.InitEffectWork(field_texture::kEffectImageBase);
    InitEffectInfos();
}

void FieldClass2::ReleaseEffect() {
    RemoveEffects();
    Game().battle.ReleaseEffectWork();
    InitEffectInfos();
}

// A map change resets the infos: the effects they list end, so that their ends and kept controls do not stay on
// screen and in use for the rest of the game.
void FieldClass2::InitEffectInfos() {
    RemoveEffects();
    for (EffectInfo& info : effects.infos) info = EffectInfo{};
    std::fill(std::begin(effects.controls), std::end(effects.controls), nullptr);
    effects.chipWave = ChipWave{};
    effects.drawCount = 0;
}

// ---- adding and removing ------------------------------------------------------------------------------------------

EffectInfo* FieldClass2::AddEffect(int set, int number, int flags, int p1, int p2, int charaA, int charaB, int x1,
                                   int y1, int x2, int y2, int observe) {
    EffectInfo* info = nullptr;
    for (EffectInfo& candidate : effects.infos) {
        if (candidate.state == kFree) {
            info = &candidate;
            break;
        }
    }
    if (info == nullptr) return nullptr;
    const int first = GetEmptyEffectActorIndex(0);
    const int second = first >= 0 ? GetEmptyEffectActorIndex(first + 1) : -1;
    if (first < 0 || second < 0) return nullptr;
    if ((flags & (effect_flag::kFirstBound | effect_flag::kSecondBound)) == 0) flags = effect_flag::kWaited;

    const int index = static_cast<int>(info - effects.infos);
    *info = EffectInfo{};
    info->state = kNew;
    info->index = index;
    info->flags = flags;
    info->charaSlots[0] = charaA;
    info->charaSlots[1] = charaB;
    info->actors[0] = first;
    info->actors[1] = second;
    info->observeId = (flags & effect_flag::kPoolOwned) != 0 ? 0 : observe;
    const int given[2][2] = {{x1, y1}, {x2, y2}};
    for (int k = 0; k < 2; ++k) {
        int x = given[k][0];
        int y = given[k][1];
        if ((flags & kInCells[k]) != 0) {
            x = x * kCellPixels + kHalfCell;
            y = y * kCellPixels + kHalfCell;
        }
        if ((flags & kOnScreen[k]) == 0) {
            x = ToScreenX(0, x, 0.0f);
            y = ToScreenY(0, y, 0.0f);
        }
        info->positions[k][0] = x;
        info->positions[k][1] = y;
    }
    SetEffect(*info, set, number, p1, p2);
    Game()._sprintf("AddEffect() index=%d", index);
    return info->state != kFree ? info : nullptr;
}

EffectInfo* FieldClass2::AddEffect(int set, int number, int flags, int p1, int p2, FieldCharaData* a, FieldCharaData* b,
                                   int observe) {
    return AddEffect(set, number, flags, p1, p2, SlotOf(a), SlotOf(b), PositionX(a), PositionY(a), PositionX(b),
                     PositionY(b), observe);
}

EffectInfo* FieldClass2::AddEffect(int set, int number, int flags, int p1, int p2, FieldCharaData* a, int x2, int y2,
                                   int observe) {
    return AddEffect(set, number, flags, p1, p2, SlotOf(a), -1, PositionX(a), PositionY(a), x2, y2, observe);
}

EffectInfo* FieldClass2::AddEffect(int set, int number, int flags, int p1, int p2, int x1, int y1, FieldCharaData* b,
                                   int observe) {
    return AddEffect(set, number, flags, p1, p2, -1, SlotOf(b), x1, y1, PositionX(b), PositionY(b), observe);
}

EffectInfo* FieldClass2::AddEffect(int set, int number, int flags, int p1, int p2, int x1, int y1, int x2, int y2,
                                   int observe) {
    return AddEffect(set, number, flags, p1, p2, -1, -1, x1, y1, x2, y2, observe);
}

EffectInfo* FieldClass2::AddEffect(int set, int number, int x1, int y1, int observe) {
    return AddEffect(set, number, effect_flag::kWaited, -1, -1, x1, y1, 0, 0, observe);
}

void FieldClass2::SetEffect(EffectInfo& info, int set, int number, int p1, int p2) {
    BattleClass& battle = Game().battle;
    BTLACT* ends[2] = {GetEffectActor(info.actors[0]), GetEffectActor(info.actors[1])};
    bool objects = true;
    for (int k = 0; k < 2; ++k) {
        if (ends[k] == nullptr) {
            objects = false;
            continue;
        }
        ends[k]->objCtrl = battle.AllocObjCtrl();
        if (ends[k]->objCtrl == nullptr) {
            objects = false;
            continue;
        }
        SetEffectActor(ends[k], info.positions[k][0], info.positions[k][1]);
    }
    if (!objects) {
        RemoveEffect(info);
        return;
    }
    QelEfcCtrl* control = battle.EffectPlay(set, number, ends[0], ends[1], p1, p2);
    if (control == nullptr) return;
    control->isAutoRelease = (info.flags & effect_flag::kPoolOwned) != 0;
    control->viewWidth = 0;
    control->viewHeight = 0;
    effects.controls[info.index] = control;
}

void FieldClass2::RemoveEffects() {
    for (EffectInfo& info : effects.infos) {
        if (info.state != kFree) RemoveEffect(info);
    }
}

void FieldClass2::RemoveEffect(EffectInfo& info) {
    if (info.index < 0 || info.index >= kEffectInfos) return;
    Game()._sprintf("RemoveEffect() index=%d", info.index);
    info.state = kFree;
    QelEfcCtrl* control = effects.controls[info.index];
    for (const int actor : info.actors) ReleaseEffectActor(control, GetEffectActor(actor));
    if (control != nullptr) control->isAutoRelease = true;
    effects.controls[info.index] = nullptr;
}

// ---- per frame ------------------------------------------------------------------------------------------------------

void FieldClass2::MoveEffect() {
    MoveEffects();
    BattleClass& battle = Game().battle;
    battle.EfcCtrlWorkExec(nullptr);
    battle.ObjCtrlWorkExec();
    UpdateEffectsActive();
    FreeEndedObjects();
    effects.drawCount = 0;
    const QelEfcManager* pool = GetEfcManager();
    for (QelEfcCtrl* c = pool != nullptr ? pool->head : nullptr; c != nullptr; c = c->next) {
        if (effects.drawCount >= kEffectDrawCapacity) break;
        if (c->isActive) effects.drawList[effects.drawCount++] = c;
    }
}

// Each end takes its place on the screen: its character's, when it follows one, else the place it was added at. The
// object's reference point, where effect layers anchor, moves with it.
void FieldClass2::MoveEffects() {
    const fVector3 scale = view.frame.scale;
    const fVector3 offset = view.frame.centreOffset;
    const bool view3D = IsViewMode3D();
    for (EffectInfo& info : effects.infos) {
        if (info.state == kFree) continue;
        for (int k = 0; k < 2; ++k) {
            BTLACT* actor = GetEffectActor(info.actors[k]);
            QelObjCtrl* object = actor != nullptr ? actor->objCtrl : nullptr;
            if (object == nullptr) continue;
            const int slot = info.charaSlots[k];
            const bool follows = (info.flags & kBound[k]) != 0 && (info.flags & kFollows[k]) != 0;
            fVector3 at{};
            if (follows && slot >= 0 && slot < kFieldCharaSlots) {
                const FieldCharaData& chara = charas[slot];
                const int raise = view3D ? kFollowRaise : ToInt(-chara.height) + kFollowRaise;
                at.x = static_cast<float>(ToScreenX(chara.layer, GetCharaAnimePositionX(&chara), offset.x)) * scale.x;
                at.y = static_cast<float>(ToScreenY(chara.layer, GetCharaAnimePositionY(&chara), offset.y) +
                                          chara.drawOffsetY + raise) *
                       scale.y;
                at.z = view3D ? -chara.height : 0.0f;
            } else {
                at.x = static_cast<float>(ToInt((static_cast<float>(info.positions[k][0]) - offset.x) * scale.x));
                at.y = static_cast<float>(ToInt((static_cast<float>(info.positions[k][1]) - offset.y) * scale.y));
            }
            object->position = at;
            object->referencePoint = at;
        }
    }
}

// effect_end comes on an effect's first update, while it plays, once per effect; an effect whose controls are gone
// is removed.
void FieldClass2::UpdateEffectsActive() {
    for (EffectInfo& info : effects.infos) {
        if (info.state == kFree) continue;
        const int state = GetEffectState(info);
        if (info.state == kNew) {
            AddTrigger(kTriggerEffectEnd, info.index);
            info.state = state == kPlayed ? kPlaying : state;
        }
        if (state == kGone) RemoveEffect(info);
    }
}

int FieldClass2::GetEffectState(const EffectInfo& info) const {
    const int first = GetEffectActorState(ActorAt(info.actors[0]));
    const int second = GetEffectActorState(ActorAt(info.actors[1]));
    if (first == kPlayed || second == kPlayed) return kPlayed;
    if (first == kPlaying || second == kPlaying) return kPlaying;
    return kGone;
}

// 3 without an actor or without an effect anchored to its object; 1 once that effect has played its frames; else 2.
int FieldClass2::GetEffectActorState(const BTLACT* actor) const {
    if (actor == nullptr || actor->objCtrl == nullptr) return kGone;
    const QelEfcManager* pool = GetEfcManager();
    for (const QelEfcCtrl* c = pool != nullptr ? pool->head : nullptr; c != nullptr; c = c->next) {
        if (c->baseObject != actor->objCtrl && c->targetObject != actor->objCtrl) continue;
        return c->frameCounter >= static_cast<float>(c->data.length) ? kPlayed : kPlaying;
    }
    return kGone;
}

EffectInfo* FieldClass2::GetEffectInfoOfObserveID(int id) {
    for (EffectInfo& info : effects.infos) {
        if (info.state != kFree && (info.flags & effect_flag::kPoolOwned) == 0 && info.observeId == id) return &info;
    }
    return nullptr;
}

// ---- actors -------------------------------------------------------------------------------------------------------

BTLACT* FieldClass2::GetEffectActor(int index) {
    if (index < 0 || index >= kEffectActors) return nullptr;
    return &Game().battle.act[index];
}

int FieldClass2::GetEmptyEffectActorIndex(int from) const {
    const BattleClass& battle = Game().battle;
    for (int i = std::max(0, from); i < kEffectActors; ++i) {
        if (battle.act[i].inUse == 0) return i;
    }
    return -1;
}

int FieldClass2::GetEmptyEffectActorIndex() const {
    return GetEmptyEffectActorIndex(0);
}

QelObjCtrl* FieldClass2::GetEmptyEffectActorObject() {
    BTLACT* actor = GetEffectActor(GetEmptyEffectActorIndex());
    return actor != nullptr ? actor->objCtrl : nullptr;
}

void FieldClass2::SetEffectActor(BTLACT* actor, int x, int y) {
    if (actor == nullptr) return;
    QelObjCtrl* object = actor->objCtrl;
    actor->inUse = 1;
    actor->linkedSlot = -1;
    actor->weaponItem = -1;
    if (object == nullptr) return;
    object->position = fVector3{static_cast<float>(x), static_cast<float>(y), 0.0f};
    object->referencePoint = object->position;
}

// The object goes back to its pool unless the effect still shows it in one of its layers.
void FieldClass2::ReleaseEffectActor(QelEfcCtrl* control, BTLACT* actor) {
    if (actor == nullptr) return;
    if (QelObjCtrl* object = actor->objCtrl) {
        object->playing = false;
        if (!IsEffectObjectActorActive(control, object)) Game().battle.FreeObjCtrl(*object);
    }
    ResetEffectActor(*actor);
}

bool FieldClass2::IsEffectObjectActorActive(QelEfcCtrl* control, QelObjCtrl* object) const {
    if (control == nullptr || object == nullptr || control->refs == nullptr) return false;
    for (int i = 0; i < control->data.layerCount; ++i) {
        if (control->refs[i].object == object) return true;
    }
    return false;
}

void FieldClass2::DrawEffect(QelGraphics3D* g) {
    Game().battle.ObjCtrlWorkDraw(g);
}
