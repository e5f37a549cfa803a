// The trigger queue, the waits of the event stacks and their per-frame work, the key wait, and the characters that
// an event's commands keep busy.

#include <climits>
#include <iterator>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"

namespace {

// Keeps a fixed array of trigger records and uses it to decide when a waiting event stack may go
// on. The raisers append records. MoveWait first lets UpdateWait poll the awaited condition and
// raise its record, then scans the whole queue for the type that ends the wait. The scan removes
// nothing, so one record can end several waits, and it must still be queued when MoveWait runs.
// Records stay until RemoveTrigger, MoveTrigger or InitTriggerInfo drops them. Key waits also
// write the keys found into a script variable, and choice waits move the script's registry.
constexpr int kConfirmScriptKey = 4;  // index of the confirm word among the observed keys

// One frame of a counting wait; a count already at or below zero stays there.
bool CountDown(int32_t& frames) {
    // A count of 3 gives 2, 1, 0 and reports true on the third call. Since it stays at zero and
    // reports true again, a wait whose trigger was dropped by a full queue raises it again at its
    // next update.
    if (frames > 0) --frames;
    return frames <= 0;
}

// A tap: the touch ended in this update while its press is still unclaimed. The tap is taken.
bool TakeTap() {
    QelTouchPanel* touch = GetTouchInfo();
    if (touch == nullptr || !touch->release[0] || !touch->pressPending[0]) return false;
    // Clearing the pending press makes the tap count once: a second key raiser in the same update
    // no longer finds it.
    touch->pressPending[0] = false;
    return true;
}

}  // namespace

// ---- The queue ---------------------------------------------------------------------------------------------------

void FieldClass2::InitTriggerInfo() {
    triggers = TriggerQueue{};
}

// The pointer leads into the queue itself, so after a RemoveTrigger the same address may hold the
// following record or a cleared one.
const TriggerRecord* FieldClass2::GetTriggerInfo(int i) const {
    return i >= 0 && i < triggers.count ? &triggers.records[i] : nullptr;
}

// Appends at the end, so the queue keeps the order of raising. When full, the new record is logged
// and dropped and the older ones stay.
void FieldClass2::AddTrigger(int type, int param) {
    if (triggers.count >= kTriggerQueueCapacity) {
        Game()._sprintf("AddTrigger() overflow type=%s param=%d", GetTriggerName(type), param);
        return;
    }
    triggers.records[triggers.count++] = {type, param};
}

void FieldClass2::AddTrigger(const TriggerRecord& record) {
    AddTrigger(record.type, record.param);
}

// Closes the gap by moving the later records down one place, which keeps their order. With three
// records, removing index 0 moves 1 and 2 to 0 and 1, clears slot 2 and leaves a count of 2. An
// index outside the queue does nothing.
void FieldClass2::RemoveTrigger(int i) {
    if (i < 0 || i >= triggers.count) return;
    for (int k = i + 1; k < triggers.count; ++k) triggers.records[k - 1] = triggers.records[k];
    triggers.records[--triggers.count] = {};
}

// Both type and parameter must match; a record of the same type with another parameter does not
// count.
bool FieldClass2::CheckTrigger(int type, int param) const {
    for (int i = 0; i < triggers.count; ++i) {
        if (triggers.records[i].type == type && triggers.records[i].param == param) return true;
    }
    return false;
}

void FieldClass2::MoveTrigger() {
    // Going from the last record to the first means that no removal has to shift anything, and the
    // indices still to come stay valid.
    for (int i = triggers.count - 1; i >= 0; --i) RemoveTrigger(i);
}

const char* FieldClass2::GetTriggerName(int type) {
    // Indexed by TriggerType, so the order and the null gaps at the unused values 11 and 18 must
    // be kept. Types past the end of the table, from 34 up, are answered with "empty".
    static constexpr const char* kNames[] = {
        "none",
        "wait_end",
        "key_push",
        "key_trigger",
        "fade_end",
        "fade_out_end",
        "fade_in_end",
        "select_end",
        "battle_end",
        "message_end",
        "sentence_end",
        nullptr,
        "bgm_fade_end",
        "flash_end",
        "palette_end",
        "shake_end",
        "effect_end",
        "over_effect_end",
        nullptr,
        "player_move_end",
        "actor_move_end",
        "actor_action_all_end",
        "auto_move_end",
        "control_move_end",
        "oblique",
        "active_hit",
        "passive_hit",
        "range_in_trigger",
        "range_in_always",
        "range_in_select",
        "event_select",
        "resume",
        "menu_pause_end",
        "map_zoom_end",
    };
    if (type < 0 || type >= static_cast<int>(std::size(kNames)) || kNames[type] == nullptr) return "empty";
    return kNames[type];
}

// ---- Raisers -----------------------------------------------------------------------------------------------------

void FieldClass2::SetTriggerWaitEnd(int param) {
    AddTrigger(kTriggerWaitEnd, param);
}

// The held observed keys as script bits. Held keys are also ORed into the game's held word as their script bits,
// and a tap counts as confirm.
void FieldClass2::SetTriggerKeyPush() {
    GameClass& game = Game();
    int keys = 0;
    for (int i = 0; i < kScriptKeys; ++i) {
        // A zero entry means that no key is observed at this index, so it is skipped.
        if (s_ObservedKeyStates[i] != 0 && game.KeyState(s_ObservedKeyStates[i])) {
            keys |= s_IndexToScriptKeyStates[i];
            game.AddKeyState(s_IndexToScriptKeyStates[i]);
        }
    }
    if (TakeTap()) {
        keys |= s_IndexToScriptKeyStates[kConfirmScriptKey];
        // This is the game's own trigger word, not the queue of this class; the tap is thereby
        // seen as confirm there too.
        game.AddTrigger(field_key::kConfirm);
    }
    // Queued even when no key is held: a key wait then stores 0 in its variable and goes on.
    AddTrigger(kTriggerKeyPush, keys);
}

// Works like SetTriggerKeyPush but asks KeyTrigger instead of KeyState for each observed key.
// UpdateWait uses the push form for key waits.
void FieldClass2::SetTriggerKeyTrigger() {
    GameClass& game = Game();
    int keys = 0;
    for (int i = 0; i < kScriptKeys; ++i) {
        if (s_ObservedKeyStates[i] != 0 && game.KeyTrigger(s_ObservedKeyStates[i])) {
            keys |= s_IndexToScriptKeyStates[i];
            game.AddKeyState(s_IndexToScriptKeyStates[i]);
        }
    }
    if (TakeTap()) {
        keys |= s_IndexToScriptKeyStates[kConfirmScriptKey];
        game.AddTrigger(field_key::kConfirm);
    }
    AddTrigger(kTriggerKeyTrigger, keys);
}

void FieldClass2::SetTriggerSelectEnd(int param) {
    AddTrigger(kTriggerSelectEnd, param);
}
void FieldClass2::SetTriggerBattleEnd(int param) {
    AddTrigger(kTriggerBattleEnd, param);
}
void FieldClass2::SetTriggerPaletteEnd(int param) {
    AddTrigger(kTriggerPaletteEnd, param);
}
void FieldClass2::SetTriggerEffectEnd(int param) {
    AddTrigger(kTriggerEffectEnd, param);
}
void FieldClass2::SetTriggerActorMoveEnd(int param) {
    AddTrigger(kTriggerActorMoveEnd, param);
}
void FieldClass2::SetTriggerActorActionAllEnd(int param) {
    AddTrigger(kTriggerActorActionAllEnd, param);
}
void FieldClass2::SetTriggerActiveHit(int id) {
    AddTrigger(kTriggerActiveHit, id);
}
void FieldClass2::SetTriggerPassiveHit(int id) {
    AddTrigger(kTriggerPassiveHit, id);
}
void FieldClass2::SetTriggerRangeInTrigger(int id) {
    AddTrigger(kTriggerRangeInTrigger, id);
}
void FieldClass2::SetTriggerRangeInAlways(int id) {
    AddTrigger(kTriggerRangeInAlways, id);
}
void FieldClass2::SetTriggerRangeInSelect(int id) {
    AddTrigger(kTriggerRangeInSelect, id);
}
void FieldClass2::SetTriggerSoundEnd() {
    AddTrigger(kTriggerSoundEnd, 0);
}

// ---- Waits -------------------------------------------------------------------------------------------------------

void FieldClass2::InitWaitInfo() {
    if (events.waits == nullptr) return;
    // Each record learns its own table index here; frame waits later use it to recognise their own
    // trigger.
    for (int i = 0; i < GetTotalEventCount(); ++i) events.waits[i] = {i, kWaitNone, 0, 0};
}

WaitRecord* FieldClass2::GetWaitInfo(int index) {
    if (events.waits == nullptr || index < 0 || index >= GetTotalEventCount()) return nullptr;
    return &events.waits[index];
}

// Leaves ownIndex and rangeState alone, as EndWait does, because they belong to the event and not
// to a single wait.
void FieldClass2::SetWait(WaitRecord& wait, int type, int param) {
    wait.type = type;
    wait.param = param;
}

void FieldClass2::EndWait(WaitRecord& wait) {
    wait.type = kWaitNone;
    wait.param = 0;
}

// Raises the ending trigger for the wait types whose condition can be polled here. The types
// without a case, such as fade, battle or the choices, raise nothing and rely on a record that is
// already queued.
void FieldClass2::UpdateWait(WaitRecord& wait) {
    switch (wait.type) {
        case kWaitFrame:
            // The parameter is the frame count and is used up in place. The trigger carries the
            // stack's index instead, since several stacks may be counting at once.
            if (CountDown(wait.param)) SetTriggerWaitEnd(wait.ownIndex);
            break;
        case kWaitKey: SetTriggerKeyPush(); break;
        case kWaitBgmFade:
            if (CountDown(wait.param)) AddTrigger(kTriggerBgmFadeEnd, 0);
            break;
        case kWaitPalette:
            // Polling for "no longer active" means that a wait on something that never started
            // ends at its first update. The movement, action and sound waits below behave the same
            // way.
            if (!Game().palette.IsPaletteChange(wait.param)) SetTriggerPaletteEnd(wait.param);
            break;
        case kWaitCharaMove:
            if (!IsEventActorMoveActive(wait.param)) SetTriggerActorMoveEnd(wait.param);
            break;
        case kWaitCharaActionAll:
            if (!IsEventActorActionActive(wait.param)) SetTriggerActorActionAllEnd(wait.param);
            break;
        case kWaitSound:
            if (!IsSoundPlay()) SetTriggerSoundEnd();
            break;
        default: break;
    }
}

// Non-zero while the wait goes on. A choice wait also sends the waiting frame to the chosen entry's line.
int FieldClass2::MoveWait(WaitRecord& wait, Registry& registry) {
    if (!IsWaitActive(wait)) return 0;
    // The type indexes the table below, so a value outside 0 to 24 is ended here rather than
    // looked up.
    if (wait.type < 0 || wait.type >= kWaitTypeCount) {
        EndWait(wait);
        return 0;
    }
    // Must run before the scan, so that a condition met now ends the wait in this same call.
    UpdateWait(wait);
    const int ending = s_WaitTypeToTriggerTypes[wait.type];
    bool done = false;
    for (int i = 0; i < triggers.count; ++i) {
        const TriggerRecord& trigger = triggers.records[i];
        if (trigger.type != ending) continue;
        switch (wait.type) {
            // Another stack's frame wait raises the same type, so only the record with this
            // stack's index counts.
            case kWaitFrame: done |= trigger.param == wait.ownIndex; break;
            case kWaitKey: done |= IsCompleteWaitKey(wait, trigger.param); break;
            case kWaitPalette:
            case kWaitEffect:
            case kWaitCharaMove:
            case kWaitCharaActionAll: done |= trigger.param == wait.param; break;
            case kWaitYesNo:
            case kWaitSelect:
            case kWaitItemSelect: {
                done = true;
                const ChoiceTable& choices = messages.choices;
                // An entry number outside the choice table still ends the wait but leaves the
                // registry where it was.
                if (trigger.param >= 0 && trigger.param < kChoiceEntries) {
                    SetRegistryPositive(registry, choices.entries[trigger.param].line);
                }
                break;
            }
            // The remaining types carry no identity to compare: a record of the right type is
            // enough, whatever its parameter.
            default: done = true; break;
        }
    }
    if (!done) return 1;
    EndWait(wait);
    return 0;
}

bool FieldClass2::CheckEventWait() const {
    if (events.waits == nullptr) return false;
    for (int i = 0; i < GetTotalEventCount(); ++i) {
        if (IsWaitActive(events.waits[i])) return true;
    }
    return false;
}

const char* FieldClass2::GetWaitName(int type) {
    static constexpr const char* kNames[] = {
        "none",     "frame",   "key",         "fade",       "yes_no",           "select",  "item_select",
        "battle",   "message", "sentence",    nullptr,      "bgm_fade",         "flash",   "pelette",
        "shake",    "effect",  "over_effect", "chara_move", "chara_action_all", "oblique", "menu_pause",
        "map_zoom", "sound",
    };
    if (type < 0 || type >= static_cast<int>(std::size(kNames)) || kNames[type] == nullptr) return "empty";
    return kNames[type];
}

// ---- Keys --------------------------------------------------------------------------------------------------------

int FieldClass2::GetInputKeys(int keyFlags, int keys) {
    // With flags 0x11 and keys 0x30 the result is 0x10; bits above the low eight never count.
    return keys & keyFlags & 0xFF;
}

// The keys found are stored into the wait's variable, 0 as well.
bool FieldClass2::IsCompleteWaitKey(const WaitRecord& wait, int keys) {
    const auto param = static_cast<uint32_t>(wait.param);
    const int found = GetInputKeys(static_cast<int>(KeyWaitParamToKeyFlags(param)), keys);
    SetVariable(static_cast<int>(KeyWaitParamToVariableType(param)),
                static_cast<int>(KeyWaitParamToVariableIndex(param)), found);
    return found != 0;
}

// ---- Event actors ------------------------------------------------------------------------------------------------

bool FieldClass2::IsEventActorActionActive(int id) const {
    for (const FieldCharaData& chara : charas) {
        if (chara.Has(chara_flag::kPresent) && chara.commandEvent == id && IsCharaStateEvent(&chara)) return true;
    }
    return false;
}

bool FieldClass2::IsEventActorMoveActive(int id) const {
    for (const FieldCharaData& chara : charas) {
        // Only the walk action counts as moving; a character that the event moved but that has
        // changed to another action no longer holds the wait.
        if (chara.Has(chara_flag::kPresent) && chara.moveEvent == id && chara.action == kActionWalk) return true;
    }
    return false;
}
