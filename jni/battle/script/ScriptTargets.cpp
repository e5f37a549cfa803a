// What scripts aim and start: target lists and the saved lists, attack-status bits, the next action of an actor,
// scripted effects, colour fades, visibility and scripted control of actors.

#include <algorithm>
#include <cstdint>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/graphics/TextureManager.h"

using namespace btl;

namespace {

// These side kinds go to SetAtkTargetBuf as its kind argument, so they share one number range with
// the codes that reach the default branch of BSC_SetTarget.
constexpr int kPartySideKind = 0, kEnemySideKind = 4;

int SideKind(const BTLACT& actor) {
    return actor.IsParty() ? kPartySideKind : kEnemySideKind;
}

// Clamps the stored slot, so the result can index runTarget, runTargetKind and runId without a
// further check.
int RunSlot(const BTLACT& actor) {
    return std::clamp(actor.runSlot, 0, kCommandSlots - 1);
}

// Calls `f` on each actor that a group selector names (no check of use here).
template <typename F>
void ForGroup(BattleClass& battle, int who, F f) {
    // A selector that matches no case reaches the default and visits the whole actor array. Slots
    // not in use are passed on as well, so `f` has to test inUse where that matters.
    switch (static_cast<BscWho>(who)) {
        case BscWho::Character:
            if (BTLACT* c = battle.GetBscCharacter(); c != nullptr) f(*c);
            return;
        case BscWho::Party:
            for (int slot = 0; slot < kPartySlots; ++slot) f(battle.act[slot]);
            return;
        case BscWho::Enemies:
            for (int slot = kFirstEnemySlot; slot < kActorCount; ++slot) f(battle.act[slot]);
            return;
        case BscWho::Targets: {
            const TargetList& list = battle.targets.targetBuf;
            // The list may hold null entries within its count, and an actor listed twice is
            // visited twice.
            for (int i = 0; i < list.count && i < kActorCount; ++i) {
                if (list.actors[i] != nullptr) f(*list.actors[i]);
            }
            return;
        }
        default:
            for (BTLACT& actor : battle.act) f(actor);
            return;
    }
}

// Gives null when the script depth lies outside the context array, so callers must test the result
// before they use it.
BattleScriptContext* TopContext(BattleClass& battle) {
    const int depth = battle.script.scriptDepth;
    return depth >= 0 && depth < kScriptContexts ? &battle.script.scriptContext[depth] : nullptr;
}

}  // namespace

// Turns a script code into a target kind, fills the target buffers, then notes the kind and the
// first target in the running context, where BSC_SetAction picks them up. Returns 0 and changes
// nothing without a character or for the Nothing code. A result of 1 doesn't promise that the list
// has entries.
int BattleClass::BSC_SetTarget(int code) {
    BTLACT* c = GetBscCharacter();
    if (c == nullptr || code == BscTargetCode::Nothing) return 0;
    const int run = RunSlot(*c);
    int kind = code;
    switch (code) {
        case BscTargetCode::LastAttacker:
        case BscTargetCode::LastTarget: {
            BTLACT* other = code == BscTargetCode::LastAttacker ? c->lastAttacker : c->lastTarget;
            // With no remembered attacker or target there is no side to take the kind from, so a
            // random enemy is asked for and null is passed as the other actor.
            kind = other != nullptr ? SideKind(*other) : static_cast<int>(TargetMode::RandomEnemy);
            SetAtkTargetBuf(kind, c, other, 0);
            break;
        }
        case BscTargetCode::RunSlotKept:
        case BscTargetCode::RunSlot:
            // Reuses the kind and target already stored for the current run slot. The two codes
            // differ just in the last argument, 4 or 0.
            kind = c->runTargetKind[run];
            SetAtkTargetBuf(kind, c, c->runTarget[run], code == BscTargetCode::RunSlotKept ? 4 : 0);
            break;
        case BscTargetCode::Self4:
            kind = SideKind(*c);
            SetAtkTargetBuf(kind, c, c, 4);
            break;
        case 9:
        case BscTargetCode::Self:
        case BscTargetCode::SelfToo:
            kind = SideKind(*c);
            SetAtkTargetBuf(kind, c, c, 0);
            break;
        // Other codes already are target kinds and pass through unchanged.
        default: SetAtkTargetBuf(code, c, c->runTarget[run], 0); break;
    }
    SetTargetBuf_Atk();
    if (BattleScriptContext* context = TopContext(*this); context != nullptr) {
        context->targetKind = kind;
        const TargetList& list = targets.targetBuf;
        // A slot number is kept instead of a pointer. -1 stands for an empty list or a null first
        // entry, and BSC_SetAction turns it back into a null target.
        context->firstTargetSlot = list.count > 0 && list.actors[0] != nullptr ? list.actors[0]->slot : -1;
    }
    return 1;
}

// Stores slot numbers, with -1 for null entries and for places past the count. An index outside
// the saved lists is ignored.
void BattleClass::BSC_TargetSave(int n) {
    if (n < 0 || n >= kSavedTargetLists) return;
    SavedTargetList& saved = script.savedTargets[n];
    const TargetList& list = targets.targetBuf;
    saved.count = std::clamp(list.count, 0, kActorCount);
    for (int i = 0; i < kActorCount; ++i)
        saved.slots[i] = i < saved.count && list.actors[i] != nullptr ? list.actors[i]->slot : -1;
}

// Rebuilds actor pointers from the saved slots. Saved slots 2, -1, 5 with count 3 become &act[2],
// null, &act[5], and the count stays 3, so readers must still test entries for null.
void BattleClass::BSC_TargetLoad(int n) {
    if (n < 0 || n >= kSavedTargetLists) return;
    const SavedTargetList& saved = script.savedTargets[n];
    TargetList& list = targets.targetBuf;
    list.count = std::clamp(saved.count, 0, kActorCount);
    for (int i = 0; i < kActorCount; ++i) {
        const int slot = saved.slots[i];
        list.actors[i] = i < list.count && slot >= 0 && slot < kActorCount ? &act[slot] : nullptr;
    }
}

// Spreads the script's compact bits over two actor words. For example, 0x105 adds 0x2000 and
// 0x8000 to statusEx and 0x2000 to actionFlags. Bits are only added here, so a caller that wants
// an exact set clears first.
void BattleClass::BSC_SetAttackStatus(BTLACT& actor, int bits) {
    uint32_t ex = 0, action = 0;
    if ((bits & 0x1) != 0) ex |= 0x2000;
    if ((bits & 0x2) != 0) ex |= 0x4000;
    if ((bits & 0x4) != 0) ex |= 0x8000;
    if ((bits & 0x8) != 0) action |= 0x100000;
    if ((bits & 0x100) != 0) action |= 0x2000;
    if ((bits & 0x200) != 0) action |= 0x4000;
    if ((bits & 0x400) != 0) action |= 0x8000;
    actor.statusEx |= StatusExes::FromWord(ex);
    actor.actionFlags |= ActionFlags::FromWord(action);
}

// The masks are the unions of what BSC_SetAttackStatus can set: 0x2000, 0x4000 and 0x8000 in both
// words, plus 0x100000 in actionFlags. A bit added there needs adding here, or it would outlast
// the action.
void BattleClass::BSC_ClearAttackStatus(BTLACT& actor) {
    actor.statusEx.Clear(StatusExes::FromWord(0xe000u));
    actor.actionFlags.Clear(ActionFlags::FromWord(0x10e000u));
}

// Settles the target first, then the attack bits, and last starts the action by a route that
// depends on the actor's side. Returns 0 if nothing was set and 1 otherwise, including for types
// that start no action.
int BattleClass::BSC_SetAction(int type, int id) {
    BTLACT* c = GetBscCharacter();
    BattleScriptContext* context = TopContext(*this);
    // A negative type is the weighted choice's "nothing picked": nothing is set.
    if (c == nullptr || context == nullptr || type < 0 || type == static_cast<int>(BscActionType::None)) return 0;
    // This refusal covers defeated enemies; a defeated party character passes this test.
    if (c->side == ActorSide::Enemy && c->Has(Status::Defeated)) return 0;
    GameClass& game = Game();
    const bool party = c->IsParty();
    const int run = RunSlot(*c);

    // -1 means the context holds no target kind, so a default is derived from the target bits of
    // the ability, spell or item.
    if (context->targetKind == -1) {
        int targetType = -1;
        if (type == static_cast<int>(BscActionType::Command)) {
            if (const COMMANDABILITY_DATA* d = game.GetCommandAbilityData(id); d != nullptr) targetType = d->targetBits;
        } else if (type == static_cast<int>(BscActionType::Magic)) {
            if (const MGC_DATA* d = game.GetMgcData(id); d != nullptr) targetType = d->targetBits;
        } else if (type == static_cast<int>(BscActionType::Item)) {
            if (const ITEM_DATA* d = game.GetItemData(id); d != nullptr) targetType = d->targetBits;
        }
        // The default code depends on the actor's side. Target bits 8 give 5 for a party actor and
        // 1 for an enemy, and bits 2 give the reverse. Other values, and a missing record, give 4
        // for party and 0 for enemy.
        int code = party ? 4 : 0;
        if (targetType == 8) code = party ? 5 : 1;
        if (targetType == 2) code = party ? 1 : 5;
        BSC_SetTarget(code);
    } else {
        // The target chosen earlier in the script is copied to the run slot that the action will
        // use.
        c->runTargetKind[run] = context->targetKind;
        const int first = context->firstTargetSlot;
        c->runTarget[run] = first >= 0 && first < kActorCount ? &act[first] : nullptr;
    }
    // Keeps lastTarget in step with the run target, so a later LastTarget code finds this actor.
    c->lastTarget = c->runTarget[run];
    // Clearing comes first, because the setter only adds bits and those of the previous action
    // would otherwise remain.
    BSC_ClearAttackStatus(*c);
    BSC_SetAttackStatus(*c, script.scriptAttackStatus);

    // By this point the targets and attack bits have already changed, even though no action
    // starts.
    if (type > static_cast<int>(BscActionType::None)) return 1;  // nothing starts; the script waits one update
    if (party) {
        if (type == static_cast<int>(BscActionType::Command)) {
            const COMMANDABILITY_DATA* d = game.GetCommandAbilityData(id);
            c->runSubCommand = id;
            c->useKind = UseKind::None;
            SetPlayAction(*c, d != nullptr ? d->action : 0);
        } else {
            c->currentMagic = id;
            c->useKind = type == static_cast<int>(BscActionType::Magic) ? UseKind::Magic : UseKind::Item;
            // ItemOf later reads this entry to resolve the current item, so it must hold the same
            // id as currentMagic.
            c->runId[run] = id;
            SetPlayAction(*c, static_cast<int>(ActionId::Magic));
        }
    } else {
        if (type == static_cast<int>(BscActionType::Command)) {
            const COMMANDABILITY_DATA* d = game.GetCommandAbilityData(id);
            c->runCommand = c->runSubCommand = id;
            c->useKind = UseKind::None;
            // Enemies don't get their action directly: it is left in the schedule, and the common
            // EnemyStart action is started below. A missing record leaves 0.
            schedule.enemyAutoAction = d != nullptr ? d->action : 0;
            const int flags = d != nullptr ? d->flags : 0;
            if ((flags & 0x1000) != 0) c->actionFlags |= ActionFlag::CriticalAllowed;
            if ((flags & 0x800) != 0) c->actionFlags |= ActionFlag::EnemyAttackMagic;
        } else {
            c->currentMagic = id;
            c->useKind = type == static_cast<int>(BscActionType::Magic) ? UseKind::Magic : UseKind::Item;
            schedule.enemyAutoAction = static_cast<int>(EnemyAutoAction::Magic);
        }
        SetStartAction(*c, static_cast<int>(ActionId::EnemyStart));
    }
    CheckEnemyPosition();
    return 1;
}

// Effect sets 0 to 5 are handed to EffectPlay as 1 to 6. Null is also returned for the thrown
// item, which does play, so null alone doesn't mean that nothing was shown.
QelEfcCtrl* BattleClass::BSC_SetEffect(int set, int id, BTLACT& caster, BTLACT& target, int param, int hand) {
    if (set == 1 && id == 0x1000) {
        PlayThrowItemEffect(caster, &target);
        return nullptr;
    }
    if (set < 0 || set > 5) return nullptr;
    return EffectPlay(set + 1, id, &caster, &target, param, hand);
}

void BattleClass::BSC_SetPaletteFade(BTLACT& actor, int colour, int a, int b, bool flag) {
    if (actor.inUse == 0 || actor.objCtrl == nullptr) return;
    const QelAnmCtrl& anime = actor.objCtrl->anime;
    const QelTextureManager* textures = GetTextureManager();
    if (anime.imageList == nullptr || textures == nullptr || textures->textures == nullptr) return;
    // Palette events are addressed by texture index, so each image's position in the manager's
    // texture table is worked out. An image at the table's start plus 12 gets index 12.
    for (int i = 0; i < anime.imageListCount; ++i) {
        const QelTexture* image = anime.imageList[i];
        const ptrdiff_t slot = image - textures->textures;
        if (image == nullptr || slot < 0 || slot >= textures->count) continue;
        Game().palette.SetPaletteEvent(static_cast<int>(slot), 1, colour, a, b, flag, 0);
    }
}

void BattleClass::BSC_SetPaletteFade(int who, int colour, int a, int b, bool flag) {
    ForGroup(*this, who, [&](BTLACT& actor) { BSC_SetPaletteFade(actor, colour, a, b, flag); });
}

void BattleClass::BSC_SetPaletteNormal(int who) {
    ForGroup(*this, who, [&](BTLACT& actor) { SetStatusPal(actor); });
}

void BattleClass::BSC_SetDrawFlag(BTLACT& actor, bool show) {
    if (actor.inUse == 0 || actor.objCtrl == nullptr) return;
    // kBscNeverDrawn outranks the script: such an actor stays hidden even when `show` is true.
    actor.objCtrl->anime.visible = show && !actor.HasEx(kBscNeverDrawn);
}

void BattleClass::BSC_SetDrawFlag(int who, bool show) {
    ForGroup(*this, who, [&](BTLACT& actor) { BSC_SetDrawFlag(actor, show); });
}

// Switches scripted control on or off and sets the waiting animation again in both cases.
// Restoring applies to party actors, and only while control is being switched on.
void BattleClass::BSC_SetEventStartParam(BTLACT& actor, bool on, bool restore) {
    if (actor.inUse == 0) return;
    actor.actionFlags.Set(ActionFlag::ScriptedControl, on);
    if (on && restore && actor.IsParty()) {
        bool revived = false;
        if (actor.Has(Status::Defeated)) {
            // The defeated status is removed and hp raised to 1 before CheckHP and the model
            // change, so both work on a living actor.
            actor.status.Clear(Status::Defeated);
            actor.hp = 1;
            CheckHP(actor);
            SetBtlPlayerModel(actor);
            revived = true;
        }
        // The palette is set once, after both statuses are settled: a petrified actor takes this
        // branch whether or not it was also revived.
        if (actor.Has(Status::Petrified)) {
            actor.status.Clear(Status::Petrified);
            SetStatusPal(actor);
        } else if (revived) {
            SetStatusPal(actor);
        }
    }
    SetChrWaitAnim(actor);
}

void BattleClass::BSC_SetEventStartParam(int who, bool on, bool restore) {
    ForGroup(*this, who, [&](BTLACT& actor) { BSC_SetEventStartParam(actor, on, restore); });
}
