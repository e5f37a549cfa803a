// Instructions that show and sound: music and effects, top and bottom messages, colour effects and screen fades,
// scripted effects, shakes, backgrounds, the hit effect override, visibility and the auto button.

#include <algorithm>
#include <cstdint>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "ui/JobsMenuButton.h"
#include "ui/MenuWidget.h"

using namespace btl;

namespace {

// OpActorShake takes no operands from the script; these values serve in their place.
constexpr int kActorShakeX = 8, kActorShakeY = 2, kActorShakeInterval = 2;
// Worked out from the table itself, so the range check in StandardColour follows when colours are
// added or removed.
constexpr int kColourCount = static_cast<int>(sizeof(GameClass::_color_tbl) / sizeof(GameClass::_color_tbl[0]));

// A standard colour by index; false for an index the table lacks.
bool StandardColour(int index, int& colour) {
    // On false the caller's colour is left untouched; the callers test the result before using it.
    if (index < 0 || index >= kColourCount) return false;
    colour = static_cast<int>(GameClass::_color_tbl[index]);
    return true;
}

// A battle message with its tags expanded, or null when the table has no such message.
const char* ParsedMessage(BattleClass& battle, int n) {
    const char* text = battle.GetBattleMessage(n);
    return text != nullptr ? Game().StrParseMessageOneLine(text) : nullptr;
}

// The unnamed namespace keeps this apart from the helper of the same name in the interpreter. A
// context slot of -1 gives null.
BTLACT* ActorOf(BattleClass& battle, int slot) {
    return slot >= 0 && slot < kActorCount ? &battle.act[slot] : nullptr;
}

}  // namespace

// On a failed read the call is skipped. Returning Next is still enough to end the script, because
// BattleScriptExec checks the reader after the handler; other instructions here rely on the same
// check.
BscFlow BattleClass::OpMusic(BscReader& code, BattleScriptContext& /*context*/) {
    const int m = code.U8();
    if (!code.Failed()) Game().sound.ReserveBGM(m, false);
    return BscFlow::Next;
}

// Stopping is a reservation of music 0, made through the same call that starts a piece.
BscFlow BattleClass::OpMusicStop(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    Game().sound.ReserveBGM(0, false);
    return BscFlow::Next;
}

BscFlow BattleClass::OpSound2(BscReader& code, BattleScriptContext& /*context*/) {
    const int s = code.U8();
    if (!code.Failed()) Game().sound.ReserveSE2(s);
    return BscFlow::Next;
}

// Works on ReserveSE2, as OpSound2 does; OpSoundStop is the one that goes to ReserveSE.
BscFlow BattleClass::OpSound2Stop(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    Game().sound.ReserveSE2(0);
    return BscFlow::Next;
}

BscFlow BattleClass::OpSound(BscReader& code, BattleScriptContext& /*context*/) {
    const int s = code.U8();
    if (!code.Failed()) Game().sound.ReserveSE(s);
    return BscFlow::Next;
}

BscFlow BattleClass::OpSoundStop(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    Game().sound.ReserveSE(0);
    return BscFlow::Next;
}

// A message the table lacks opens nothing.
BscFlow BattleClass::OpTopMessage(BscReader& code, BattleScriptContext& /*context*/) {
    const int msg = code.S16();
    const int stay = code.U8();
    if (code.Failed()) return BscFlow::End;
    // With stay set the message gets -1 in place of a frame count, the value OpTopMessageWait
    // looks for.
    if (const char* text = ParsedMessage(*this, msg); text != nullptr)
        StartTopMessage(text, stay != 0 ? -1 : kTopMessageFrames);
    return BscFlow::Next;
}

BscFlow BattleClass::OpTopMessageClose(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    topMessage.topMessageOpen = 0;
    return BscFlow::Next;
}

// Raises the wait flag and yields, so the script goes on behind this instruction in a later step.
BscFlow BattleClass::OpTopMessageWait(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    flow.waitFlags |= WaitFlag::TopMessage;
    if (topMessage.topMessageTimer == -1)
        topMessage.topMessageTimer = std::max(1, flow.messageSpeed * kTopMessageFrames / 16);
    return BscFlow::Yield;
}

BscFlow BattleClass::OpBottomMessage(BscReader& code, BattleScriptContext& /*context*/) {
    const int msg = code.S16();
    if (code.Failed()) return BscFlow::End;
    // As with the top message, a number the table lacks opens nothing and the script goes on.
    if (const char* text = ParsedMessage(*this, msg); text != nullptr) StartBottomMessage(text);
    return BscFlow::Next;
}

BscFlow BattleClass::OpBottomMessageEnd(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    EndBottomMessage();
    return BscFlow::Next;
}

BscFlow BattleClass::OpBottomMessageWait(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    flow.waitFlags |= WaitFlag::BottomMessage;
    return BscFlow::Yield;
}

// Who 0 means the script's current character and 1 the targets; kind 0 is a fade and 1 a rotation.
// Other combinations do nothing. A colour index outside the table skips the effect without ending
// the script.
BscFlow BattleClass::OpColourEffect(BscReader& code, BattleScriptContext& /*context*/) {
    const int who = code.U8();
    const int kind = code.U8();
    const int index = code.U8();
    int c = 0;
    if (code.Failed() || !StandardColour(index, c)) return BscFlow::Next;
    BTLACT* character = GetBscCharacter();
    // Only who 0 dereferences the character, so the effects on targets still work when there is
    // none.
    if (who == 0 && character == nullptr) return BscFlow::Next;
    if (who == 0 && kind == 0) SetPaletteFade(*character, c);
    if (who == 1 && kind == 0) SetTargetPalFade(c);
    if (who == 0 && kind == 1) SetPalRotate(*character, c, 0);
    if (who == 1 && kind == 1) SetTargetPalRotate(c);
    return BscFlow::Next;
}

BscFlow BattleClass::OpPaletteNormal(BscReader& code, BattleScriptContext& /*context*/) {
    const int who = code.U8();
    if (!code.Failed()) BSC_SetPaletteNormal(who);
    return BscFlow::Next;
}

// The six operands are read before the layer is looked at, since the instruction has the same
// length for each layer.
BscFlow BattleClass::OpScreenFade(BscReader& code, BattleScriptContext& /*context*/) {
    const int layer = code.U8();
    const int index = code.U8();
    const int a = code.U8();
    const int b = code.U8();
    const int c = code.U8();
    const int flag = code.U8();
    int colour = 0;
    if (code.Failed() || !StandardColour(index, colour)) return BscFlow::Next;
    if (layer == 0) StartScreenEffectFade(screen.layerA, colour, a, b, c, flag != 0);
    if (layer == 1) StartScreenEffectFade(screen.layerC, colour, a, b, c, flag != 0);
    // The background layer takes just b and c from the operands, where the two screen layers also
    // take a and the flag.
    if (layer == 2) SetBtlBgFadeEvent(colour, b, c, false);
    return BscFlow::Next;
}

BscFlow BattleClass::OpScreenFadeReset(BscReader& code, BattleScriptContext& /*context*/) {
    const int layer = code.U8();
    if (code.Failed()) return BscFlow::Next;
    if (layer == 0) ResetScreenEffect(screen.layerA);
    if (layer == 1) ResetScreenEffect(screen.layerC);
    // The background has no layer to reset, so it goes through the same call as its fade, with -1
    // in place of a colour and true as the last argument.
    if (layer == 2) SetBtlBgFadeEvent(-1, 0, 1, true);
    return BscFlow::Next;
}

// Picks the wait flag that matches the layer numbers of OpScreenFade. A layer without a flag still
// yields, so the script pauses for that step.
BscFlow BattleClass::OpFadeWait(BscReader& code, BattleScriptContext& /*context*/) {
    const int layer = code.U8();
    if (layer == 0) flow.waitFlags |= WaitFlag::FadeA;
    if (layer == 1) flow.waitFlags |= WaitFlag::FadeC;
    if (layer == 2) flow.waitFlags |= WaitFlag::Busy;
    return BscFlow::Yield;
}

BscFlow BattleClass::OpEffect(BscReader& code, BattleScriptContext& context) {
    const int mode = code.U8();
    const int hitOnly = code.U8();
    const int set = code.U8();
    const int id = code.S16();
    const int param = code.U8();
    // Read as signed, because BscScriptedEffect gives a negative hand a meaning of its own.
    const int hand = code.S8();
    if (code.Failed()) return BscFlow::End;
    BscScriptedEffect(context, mode, hitOnly != 0, set, id, param, hand);
    return BscFlow::Next;
}

// Mode 0 plays one effect on the context's effect target, mode 1 one on each fitting actor of the
// target list; other modes play nothing. Without a caster nothing happens at all.
void BattleClass::BscScriptedEffect(BattleScriptContext& context, int mode, bool hitOnly, int set, int id, int param,
                                    int hand) {
    BTLACT* caster = ActorOf(*this, context.casterSlot);
    if (caster == nullptr) return;
    // Done before the effects are started. StartBattleScript sets usedHand to -1, so that value
    // arrives here until something in the script changes it.
    SetUseWeaponParamForHand(*caster, caster->usedHand);
    // A negative hand from the script is replaced by 7; the caster's usedHand plays no part in
    // this choice.
    if (hand < 0) hand = 7;
    // With hitOnly set, a target counts only if its result bits include kResultHit; otherwise each
    // target passes.
    const auto hit = [&](const BTLACT& target) { return !hitOnly || target.resultBits.Has(kResultHit); };
    if (mode == 0) {
        BTLACT* target = ActorOf(*this, context.effectTargetSlot);
        if (target == nullptr || !hit(*target)) return;
        // lastEffect changes only when an effect was really made, so a failure leaves the earlier
        // one in place.
        if (QelEfcCtrl* effect = BSC_SetEffect(set, id, *caster, *target, param, hand)) script.lastEffect = effect;
    } else if (mode == 1) {
        // The loop walks its own copy, so a change to the target buffer while effects are being
        // set does not disturb it.
        const TargetList list = targets.targetBuf;
        for (int i = 0; i < list.count && i < kActorCount; ++i) {
            BTLACT* target = list.actors[i];
            // A target that is missing or was not hit is skipped, and the rest of the list still
            // gets its effects.
            if (target == nullptr || !hit(*target)) continue;
            QelEfcCtrl* effect = BSC_SetEffect(set, id, *caster, *target, param, hand);
            if (effect == nullptr) continue;
            // Effects on party members are flipped in this mode; the single-target mode leaves
            // flip alone.
            if (target->IsParty()) effect->flip = 1;
            // After the loop this holds the last effect that could be made, not the first.
            script.lastEffect = effect;
        }
    }
}

BscFlow BattleClass::OpEffectWait(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    flow.waitFlags |= WaitFlag::EffectsPlaying;
    return BscFlow::Yield;
}

// Chooses who counts as caster (which 0) or effect target (another value) for the OpEffect
// instructions that follow in this script. The change lives in the context and is gone when the
// script ends.
BscFlow BattleClass::OpEffectActor(BscReader& code, BattleScriptContext& context) {
    const int which = code.U8();
    const int kind = code.U8();
    const int indirect = code.U8();
    int id = code.S16();
    if (code.Failed()) return BscFlow::End;
    if (indirect != 0) id = id >= 0 && id < kBattleLocals ? script.btlLocalValue[id] : 0;
    // If the search finds nobody, the earlier slot is kept.
    if (const BTLACT* found = BSC_SearchCharacter(kind, id); found != nullptr)
        (which == 0 ? context.casterSlot : context.effectTargetSlot) = found->slot;
    return BscFlow::Next;
}

BscFlow BattleClass::OpShake(BscReader& code, BattleScriptContext& /*context*/) {
    const int x = code.U8();
    const int y = code.U8();
    const int interval = code.U8();
    if (!code.Failed()) StartShake(screen.screenShake, x, y, interval);
    return BscFlow::Next;
}

BscFlow BattleClass::OpShakeEnd(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    EndShake(screen.screenShake);
    return BscFlow::Next;
}

// The flag marks who shakes, while the movement comes from the one shared screen.actorShake. That
// shake starts even when the script has no current character.
BscFlow BattleClass::OpActorShake(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    if (BTLACT* character = GetBscCharacter(); character != nullptr) character->shakeOn = 1;
    StartShake(screen.actorShake, kActorShakeX, kActorShakeY, kActorShakeInterval);
    return BscFlow::Next;
}

// Clears the flag of the present character, so the script must still have the same one selected as
// at OpActorShake.
BscFlow BattleClass::OpActorShakeEnd(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    if (BTLACT* character = GetBscCharacter(); character != nullptr) character->shakeOn = 0;
    EndShake(screen.actorShake);
    return BscFlow::Next;
}

BscFlow BattleClass::OpBackground(BscReader& code, BattleScriptContext& /*context*/) {
    const int a = code.U8();
    const int b = code.U8();
    if (!code.Failed()) LoadBtlBg(a, b);
    return BscFlow::Next;
}

// A mode other than 0 frees the slot; the remaining operands are read all the same to keep the
// reader in step.
BscFlow BattleClass::OpBackgroundEffect(BscReader& code, BattleScriptContext& /*context*/) {
    const int mode = code.U8();
    const int slot = code.U8();
    const int i = code.U8();
    const int v = code.S16();
    const int w = code.U8();
    if (code.Failed()) return BscFlow::End;
    if (mode != 0) {
        FreeBtlBgEffect(slot);
    } else if (i < static_cast<int>(std::size(_bsc_efc_change_tbl))) {
        SetBtlBgEffect(slot, _bsc_efc_change_tbl[i], v, w);
    }
    return BscFlow::Next;
}

BscFlow BattleClass::OpHitEffect(BscReader& code, BattleScriptContext& /*context*/) {
    const int set = code.U8();
    const int id = code.S16();
    const int param = code.U8();
    if (code.Failed()) return BscFlow::End;
    // The leading 1 switches the override on. The set is stored one higher than the script gives
    // it, so set 0 is kept as 1, and code reading this field must allow for that.
    damage.hitEffectOverride = {1, set + 1, id, param};
    return BscFlow::Next;
}

// Only the switch is cleared. The other fields keep their old values until OpHitEffect writes the
// whole record again.
BscFlow BattleClass::OpHitEffectOff(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    damage.hitEffectOverride.active = 0;
    return BscFlow::Next;
}

BscFlow BattleClass::OpPaletteFade(BscReader& code, BattleScriptContext& /*context*/) {
    const int who = code.U8();
    const int index = code.U8();
    const int a = code.U8();
    const int b = code.U8();
    const int flag = code.U8();
    int colour = 0;
    // An unknown colour index skips the fade, and the script goes on.
    if (!code.Failed() && StandardColour(index, colour)) BSC_SetPaletteFade(who, colour, a, b, flag != 0);
    return BscFlow::Next;
}

// Showing and hiding share BSC_SetDrawFlag; OpHide differs just in passing false.
BscFlow BattleClass::OpShow(BscReader& code, BattleScriptContext& /*context*/) {
    const int who = code.U8();
    if (!code.Failed()) BSC_SetDrawFlag(who, true);
    return BscFlow::Next;
}

BscFlow BattleClass::OpHide(BscReader& code, BattleScriptContext& /*context*/) {
    const int who = code.U8();
    if (!code.Failed()) BSC_SetDrawFlag(who, false);
    return BscFlow::Next;
}

// The first system button is the auto toggle: the script turns auto battle off.
BscFlow BattleClass::OpAutoOff(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    SystemWidgetState& buttons = systemButtons;
    // The system widget may not exist, so the button and label are touched only when present.
    if (buttons.systemWidget != nullptr) {
        // The cast is not checked at run time: the item at SystemButton::Auto has to be a
        // JobsMenuButton.
        auto* toggle = static_cast<JobsMenuButton*>(buttons.systemWidget->GetItem(SystemButton::Auto));
        if (toggle != nullptr) toggle->isToggled = false;
        if (buttons.autoLabel != nullptr) {
            buttons.systemWidget->ShowItem(buttons.autoLabel, false);
            // The label is disabled as well as hidden.
            buttons.autoLabel->isEnable = false;
        }
    }
    // Outside the widget test, so auto battle ends even when there is no button to update.
    buttons.autoBattle = 0;
    return BscFlow::Next;
}
