// The battle-script interpreter: "bsc.dat" held for the battle, the stack of running scripts, how a script starts,
// one step of the top script, the run order shared with the actions, conditions and the end of a script.

#include <algorithm>
#include <cstdint>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

using namespace btl;

namespace {

constexpr int kGroups = 2;
// The highest handler slot that IsBattleScriptEnable looks at; larger triggers are tested on this
// one.
constexpr int kMainTrigger = static_cast<int>(ScriptTrigger::Turn);

// The view points into the buffer's memory and is good only while the file stays loaded, so
// scriptData is emptied wherever the buffer is released.
ByteView FileOf(const BufferControl& buffer) {
    const bytearray bytes = buffer.Get();
    return ByteView(bytes.data, bytes.length);
}

// A slot of -1 names no actor, so ActorOf gives null for the roles of a cleared context.
void ClearContext(BattleScriptContext& context) {
    context = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
}

// The actor of a slot, or null when the slot names none.
BTLACT* ActorOf(BattleClass& battle, int slot) {
    return slot >= 0 && slot < kActorCount ? &battle.act[slot] : nullptr;
}

}  // namespace

namespace btl {

// Finds a script's first byte, or -1. The header keeps one table offset per group, at byte 4 for
// group 0 and byte 8 for group 1; the table holds four-byte distances counted from its own start.
// With a table at 256, script 3 has its entry at 268, and a distance of 512 there puts the script
// at 768.
int64_t FindBattleScript(ByteView file, int group, int script) {
    if (group < 0 || group >= kGroups || script < 0) return -1;
    // The table offset is little-endian, while the table's entries and the handler distances are
    // big-endian; the two kinds of read must not be swapped.
    const int64_t table = file.U32Le(4 * (group + 1));
    // Widened before multiplying, so a large script number cannot overflow and land back inside
    // the file.
    const int64_t entry = table + 4 * static_cast<int64_t>(script);
    if (!file.Contains(entry, 4)) return -1;
    const int64_t start = table + file.S32Be(entry);
    // At least kScriptMainOffset bytes must lie in the file from the start on, since
    // StartBattleScript adds that offset to reach the main code.
    return file.Contains(start, kScriptMainOffset) ? start : -1;
}

// A script begins with two-byte distances, one per trigger, each counted from its own slot and not
// from the script's start. For a script at 1000, trigger 3 has its slot at 1006, and a distance of
// 50 there leads to 1056.
int64_t FindScriptHandler(ByteView file, int64_t script, int trigger) {
    if (trigger < 0 || trigger >= kScriptHandlerSlots) return -1;
    const int64_t slot = script + 2 * trigger;
    if (!file.Contains(slot, 2)) return -1;
    const int16_t distance = file.S16Be(slot);
    // A negative distance marks a trigger the script has no handler for.
    if (distance < 0) return -1;
    return file.Contains(slot + distance, 1) ? slot + distance : -1;
}

}  // namespace btl

// The state is reset whether or not the file loads: a battle without scripts must not find a stale context.
int BattleClass::InitBattleScript() {
    ScriptState& s = script;
    s.scriptDepth = -1;
    for (BattleScriptContext& context : s.scriptContext) ClearContext(context);
    std::fill(std::begin(s.btlFlag), std::end(s.btlFlag), uint8_t{0});
    std::fill(std::begin(s.btlLocalValue), std::end(s.btlLocalValue), 0);
    schedule.startScriptsDone = 0;
    std::fill(std::begin(schedule.startScriptTried), std::end(schedule.startScriptTried), uint8_t{0});
    s.scriptAttackStatus = 0;
    s.instructionsThisStep = 0;
    s.lastEffect = nullptr;
    // Dropped before the buffer is released below, so the view does not outlive its bytes.
    s.scriptData = ByteView();
    BufferControl& buffer = Game().battleScripts;
    // A file still held from an earlier battle is released first, so that loads and releases stay
    // paired.
    if (s.fileLoaded != 0) {
        buffer.Release();
        s.fileLoaded = 0;
    }
    const int loaded = buffer.Load();
    // fileLoaded stays 0 here, and that makes IsBattleScriptEnable and StartBattleScript refuse
    // without touching the buffer.
    if (loaded == 0) return 0;
    s.fileLoaded = 1;
    s.scriptData = FileOf(buffer);
    return loaded;
}

// May be called with no file loaded or twice in a row: the flag guards the release. With the depth
// at -1, CheckBattleScriptState reports no script and GetBscCharacter gives null.
void BattleClass::FreeBattleScript() {
    ScriptState& s = script;
    if (s.fileLoaded != 0) Game().battleScripts.Release();
    s.fileLoaded = 0;
    s.scriptData = ByteView();
    s.scriptDepth = -1;
}

// Answers whether a script has a handler for the trigger without starting it. The stack and
// scriptData stay as they are, because the file is viewed afresh. A number of -1 stands for no
// script.
int BattleClass::IsBattleScriptEnable(int group, int trigger, int number) {
    if (number == -1 || script.fileLoaded == 0) return 0;
    const ByteView file = FileOf(Game().battleScripts);
    const int64_t start = FindBattleScript(file, group, number);
    if (start < 0 || trigger < 0) return 0;
    // Triggers above Turn have no slot of their own in this test and are answered by Turn's slot.
    const int slot = std::min(trigger, kMainTrigger);
    return file.Contains(start + 2 * slot, 2) && file.S16Be(start + 2 * slot) >= 0 ? 1 : 0;
}

// Puts a new context on top of the stack and returns 1, but runs no instruction; that is left to
// BattleScriptExec. It returns 0 with the stack unchanged when the stack is full, no file is
// loaded, or the script or its handler cannot be found.
int BattleClass::StartBattleScript(int group, BTLACT& actor, int trigger, int number) {
    ScriptState& s = script;
    // scriptDepth is the index of the top context, so kScriptContexts - 1 means the stack is full.
    if (s.scriptDepth >= kScriptContexts - 1 || s.fileLoaded == 0) return 0;
    s.scriptData = FileOf(Game().battleScripts);
    if (number == -1) return 0;
    const int64_t start = FindBattleScript(s.scriptData, group, number);
    if (start < 0) return 0;

    int64_t position = -1;
    const bool turn = trigger == static_cast<int>(ScriptTrigger::Turn);
    // A confused actor's turn goes to the Confused handler. There is no fallback to the main code:
    // without that handler no script starts, and the turn is not counted.
    if (turn && actor.Has(Status::Confused)) {
        position = FindScriptHandler(s.scriptData, start, static_cast<int>(ScriptTrigger::Confused));
    } else if (turn || trigger == static_cast<int>(ScriptTrigger::Main)) {
        // The main code sits at a fixed offset behind the script's start and needs no distance
        // lookup.
        position = start + kScriptMainOffset;
        if (turn && group == static_cast<int>(ScriptGroup::Actor)) ++actor.turnCount;
    } else {
        position = FindScriptHandler(s.scriptData, start, trigger);
    }
    // The context keeps the position in 32 bits, and a position of 0 is read by BattleScriptExec
    // as nothing to run, so neither case may get through.
    if (position <= 0 || position > INT32_MAX) return 0;

    ++s.scriptDepth;
    BattleScriptContext& context = s.scriptContext[s.scriptDepth];
    context.group = group;
    context.trigger = trigger;
    // The four roles begin as the same actor. OpEffectActor can later redirect the caster and the
    // effect target, while EndScriptInstruction goes by the owner.
    context.ownerSlot = actor.slot;
    context.characterSlot = actor.slot;
    context.casterSlot = actor.slot;
    context.effectTargetSlot = actor.slot;
    context.position = static_cast<int32_t>(position);
    context.targetKind = -1;
    context.firstTargetSlot = -1;
    // The new script takes the highest serial, so it is the one allowed to run. If the counter
    // stood at 7, it gets 8; once something else raises the counter to 9, BattleScriptExec holds
    // it back.
    context.serial = ++actions.actionSerial;
    // Starts at 0 because EndScriptInstruction restarts the owner's wait only while this is still
    // 0.
    s.scriptAttackStatus = 0;
    actor.usedHand = -1;
    return 1;
}

// Clears the top context before lowering the depth, so a free entry holds no old slots. On an
// empty stack it does nothing.
void BattleClass::EndBattleScript() {
    if (script.scriptDepth >= 0) {
        ClearContext(script.scriptContext[script.scriptDepth]);
        --script.scriptDepth;
    }
}

// True for suspended scripts too: it tells that a context is on the stack, not that it can run
// now.
bool BattleClass::CheckBattleScriptState() {
    return script.scriptDepth >= 0;
}

// The character belongs to the top context, so a script started on top brings its own. Callers
// must expect null, both with no script running and when the slot names no actor.
BTLACT* BattleClass::GetBscCharacter() {
    const int depth = script.scriptDepth;
    if (depth < 0 || depth >= kScriptContexts) return nullptr;
    return ActorOf(*this, script.scriptContext[depth].characterSlot);
}

// Gives the lowest free slot of one side, or null when that side is full. The slot is not
// reserved: a second call returns the same one until the caller sets inUse.
BTLACT* BattleClass::SearchFreeAct(int enemySide) {
    const int first = enemySide == 0 ? 0 : kFirstEnemySlot;
    const int last = enemySide == 0 ? kPartySlots : kActorCount;
    for (int slot = first; slot < last; ++slot) {
        if (act[slot].inUse == 0) return &act[slot];
    }
    return nullptr;
}

// The lowest slot wins when several actors share an id. Slots not in use are passed over, whatever
// charId they still hold.
BTLACT* BattleClass::SearchCharacter(int id, int enemySide) {
    const int first = enemySide == 0 ? 0 : kFirstEnemySlot;
    const int last = enemySide == 0 ? kPartySlots : kActorCount;
    for (int slot = first; slot < last; ++slot) {
        if (act[slot].inUse != 0 && act[slot].charId == id) return &act[slot];
    }
    return nullptr;
}

// Runs the top script until it yields, suspends, ends or is overtaken by a newer one. It returns 1
// after a yield or at the instruction limit, and 0 in the other cases, so 0 does not mean that the
// script is finished.
int BattleClass::BattleScriptExec() {
    ScriptState& s = script;
    const int depth = s.scriptDepth;
    if (depth < 0 || depth >= kScriptContexts) return 0;
    // The reference stays on this script's entry even if an instruction puts another script above
    // it, which is why the saved depth is compared with scriptDepth further down.
    BattleScriptContext& context = s.scriptContext[depth];
    // Something started later has taken a higher serial, so this script keeps its position and
    // waits.
    if (context.serial < actions.actionSerial) return 0;

    // Counted here, not in the state: a script started and stepped by an instruction has a count of its own.
    int executed = 0;
    for (;;) {
        if (context.position == 0) return 0;
        if (executed >= kStepInstructionLimit) return 1;  // a loop without a yield: go on in the next update
        s.instructionsThisStep = ++executed;

        // A fresh reader starts at the saved position each time. Operand reads and jumps both move
        // it, so its position afterwards is the next instruction.
        BscReader code(s.scriptData, context.position);
        const BscFlow result = RunInstruction(code, context);
        const int64_t next = code.Position();
        // A read past the file, or a jump out of it, ends the script instead of running on in foreign bytes. So does
        // a suspend at the file's end: parked with nothing to run, the context would hold the schedule for good.
        const bool damaged = code.Failed() || next <= 0 || !s.scriptData.Contains(next, 1);
        if (result == BscFlow::End || damaged) {
            // Something the instruction started may sit above this script; take this one out from under it.
            if (s.scriptDepth == depth) {
                EndBattleScript();
            } else if (s.scriptDepth > depth) {
                // Moves the newer contexts down over the ended one. With depth 1 and scriptDepth
                // 2, entry 2 is copied to entry 1; EndBattleScript then clears entry 2, and the
                // newer script goes on as the top at depth 1.
                for (int i = depth; i < s.scriptDepth; ++i) s.scriptContext[i] = s.scriptContext[i + 1];
                EndBattleScript();
            }
            return 0;
        }
        // Stored before the result is looked at, so a yielded or suspended script resumes behind
        // the instruction and does not repeat it.
        context.position = static_cast<int32_t>(next);
        if (result == BscFlow::Yield) return 1;
        if (result == BscFlow::Suspend) return 0;
        if (s.scriptDepth != depth) return 0;  // a newer script runs first
    }
}

// The formation's start handler, once for every actor in use, each run as soon as it is started: pushing them all
// first would run only the last at once and leave the others for after the characters came on.
void BattleClass::RunFormationStartScripts() {
    const int group = static_cast<int>(ScriptGroup::Actor);
    const int start = static_cast<int>(ScriptTrigger::Start);
    const int number = formation.formationScript;
    // Numbers of 0 and below mean no formation script here, although FindBattleScript would accept
    // 0. The handler is the same for the whole formation, so one test before the loop is enough.
    if (number <= 0 || IsBattleScriptEnable(group, start, number) == 0) return;
    for (BTLACT& actor : act) {
        if (actor.inUse != 0 && StartBattleScript(group, actor, start, number) != 0) BattleScriptExec();
    }
}

// Actions and scripts share one run order: the engine's serial rule, which also tells whether either still runs.
bool BattleClass::CheckActionWait() {
    return UpdateActionSerial();
}

// An ability outside the table is ignored. The entry is only switched on here, so repeated calls
// change nothing more.
void BattleClass::UpdateMenuCommandScript(int ability, int /*unused*/) {
    if (ability >= 0 && ability < kMenuCommandMax) commandMenu.menuCommandEnabled[ability] = 1;
}

// Reads the one-byte code and hands the reader on, placed at the first operand. The handler must
// read its operands in full, because the next instruction is taken from wherever it leaves the
// reader.
BscFlow BattleClass::RunInstruction(BscReader& code, BattleScriptContext& context) {
    using Handler = BscFlow (BattleClass::*)(BscReader&, BattleScriptContext&);
    struct Entry {
        BscOp op;
        Handler handler;
    };
    // The order of entries does not matter, as the lookup is indexed by code. Were a code listed
    // twice, the later entry would replace the earlier.
    static constexpr Entry kTable[] = {
        {BscOp::Jump, &BattleClass::OpJump},
        {BscOp::Wait, &BattleClass::OpWait},
        {BscOp::Music, &BattleClass::OpMusic},
        {BscOp::MusicStop, &BattleClass::OpMusicStop},
        {BscOp::Sound2, &BattleClass::OpSound2},
        {BscOp::Sound2Stop, &BattleClass::OpSound2Stop},
        {BscOp::Flag, &BattleClass::OpFlag},
        {BscOp::Calc, &BattleClass::OpCalc},
        {BscOp::If, &BattleClass::OpIf},
        {BscOp::Target, &BattleClass::OpTarget},
        {BscOp::Character, &BattleClass::OpCharacter},
        {BscOp::TopMessage, &BattleClass::OpTopMessage},
        {BscOp::TopMessageClose, &BattleClass::OpTopMessageClose},
        {BscOp::TopMessageWait, &BattleClass::OpTopMessageWait},
        {BscOp::BottomMessage, &BattleClass::OpBottomMessage},
        {BscOp::BottomMessageEnd, &BattleClass::OpBottomMessageEnd},
        {BscOp::BottomMessageWait, &BattleClass::OpBottomMessageWait},
        {BscOp::Animation, &BattleClass::OpAnimation},
        {BscOp::ColourEffect, &BattleClass::OpColourEffect},
        {BscOp::PaletteNormal, &BattleClass::OpPaletteNormal},
        {BscOp::ScreenFade, &BattleClass::OpScreenFade},
        {BscOp::ScreenFadeReset, &BattleClass::OpScreenFadeReset},
        {BscOp::FadeWait, &BattleClass::OpFadeWait},
        {BscOp::Effect, &BattleClass::OpEffect},
        {BscOp::EffectWait, &BattleClass::OpEffectWait},
        {BscOp::IdleMotion, &BattleClass::OpIdleMotion},
        {BscOp::EffectActor, &BattleClass::OpEffectActor},
        {BscOp::Shake, &BattleClass::OpShake},
        {BscOp::ShakeEnd, &BattleClass::OpShakeEnd},
        {BscOp::Background, &BattleClass::OpBackground},
        {BscOp::Transform, &BattleClass::OpTransform},
        {BscOp::BackgroundEffect, &BattleClass::OpBackgroundEffect},
        {BscOp::Status, &BattleClass::OpStatus},
        {BscOp::MemberModel, &BattleClass::OpMemberModel},
        {BscOp::EnemyChange, &BattleClass::OpEnemyChange},
        {BscOp::Swap, &BattleClass::OpSwap},
        {BscOp::MemberJoins, &BattleClass::OpMemberJoins},
        {BscOp::TargetSave, &BattleClass::OpTargetSave},
        {BscOp::TargetLoad, &BattleClass::OpTargetLoad},
        {BscOp::Move, &BattleClass::OpMove},
        {BscOp::Ignored, &BattleClass::OpIgnored},
        {BscOp::MoveWait, &BattleClass::OpMoveWait},
        {BscOp::BasePosition, &BattleClass::OpBasePosition},
        {BscOp::Action, &BattleClass::OpAction},
        {BscOp::WeightedAction, &BattleClass::OpWeightedAction},
        {BscOp::HitEffect, &BattleClass::OpHitEffect},
        {BscOp::HitEffectOff, &BattleClass::OpHitEffectOff},
        {BscOp::Command, &BattleClass::OpCommand},
        {BscOp::CommandClear, &BattleClass::OpCommandClear},
        {BscOp::DirectAction, &BattleClass::OpDirectAction},
        {BscOp::AttackPercent, &BattleClass::OpAttackPercent},
        {BscOp::AttackPercentReset, &BattleClass::OpAttackPercentReset},
        {BscOp::AttackExtras, &BattleClass::OpAttackExtras},
        {BscOp::AttackExtrasReset, &BattleClass::OpAttackExtrasReset},
        {BscOp::MultiplierPercent, &BattleClass::OpMultiplierPercent},
        {BscOp::MultiplierPercentReset, &BattleClass::OpMultiplierPercentReset},
        {BscOp::Sound, &BattleClass::OpSound},
        {BscOp::SoundStop, &BattleClass::OpSoundStop},
        {BscOp::ActorShake, &BattleClass::OpActorShake},
        {BscOp::ActorShakeEnd, &BattleClass::OpActorShakeEnd},
        {BscOp::IdleMotionOff, &BattleClass::OpIdleMotionOff},
        {BscOp::PaletteFade, &BattleClass::OpPaletteFade},
        {BscOp::Show, &BattleClass::OpShow},
        {BscOp::Hide, &BattleClass::OpHide},
        {BscOp::Priority, &BattleClass::OpPriority},
        {BscOp::Special, &BattleClass::OpSpecial},
        {BscOp::EndPhase, &BattleClass::OpEndPhase},
        {BscOp::EndBattle, &BattleClass::OpEndBattle},
        {BscOp::EscapePhase, &BattleClass::OpEscapePhase},
        {BscOp::AutoOff, &BattleClass::OpAutoOff},
        {BscOp::DamageDisplay, &BattleClass::OpDamageDisplay},
        {BscOp::Apply, &BattleClass::OpApply},
        {BscOp::ReserveDisplay, &BattleClass::OpReserveDisplay},
        {BscOp::EventOn, &BattleClass::OpEventOn},
        {BscOp::EventOnRestore, &BattleClass::OpEventOnRestore},
        {BscOp::EventOff, &BattleClass::OpEventOff},
        {BscOp::OwnerMenu, &BattleClass::OpOwnerMenu},
        {BscOp::EndResetTurns, &BattleClass::OpEndResetTurns},
        {BscOp::End, &BattleClass::OpEnd},
    };
    // One handler per byte value, built once; a code the table lacks ends the script.
    struct Lookup {
        Handler byCode[256] = {};
        constexpr Lookup() {
            for (const Entry& entry : kTable) byCode[static_cast<uint8_t>(entry.op)] = entry.handler;
        }
    };
    // Being constexpr, the lookup is built at compile time and costs nothing during battle.
    static constexpr Lookup kLookup;

    const uint8_t op = code.U8();
    // The index is a single byte and the array has 256 entries, so the lookup stays in range even
    // when the read failed; the failure is tested next.
    const Handler handler = kLookup.byCode[op];
    if (code.Failed() || handler == nullptr) return BscFlow::End;
    return (this->*handler)(code, context);
}

// Reads a condition kind with its operands and tells whether it holds. The known kinds read their
// operands before returning, even when the answer is already settled, since OpIf reads the branch
// offset right behind them. Flag and Status conditions can also change what they test.
bool BattleClass::TestCondition(BscReader& code, BattleScriptContext& /*context*/) {
    const uint8_t kind = code.U8();
    switch (static_cast<BscCondition>(kind)) {
        case BscCondition::Flag: {
            const int flagKind = code.U8();
            const int id = code.S16();
            const int test = code.U8();
            const int clear = code.U8();
            const int value = BSC_GetFlag(flagKind, id);
            // Test 0 asks for a flag value of exactly 1, another test value for exactly 0.
            const bool result = test == 0 ? value == 1 : value == 0;
            // The clearing happens whether or not the condition held, and the result still tells
            // of the value before it.
            if (clear != 0) BSC_SetFlag(flagKind, id, false);
            return result;
        }
        case BscCondition::Compare: {
            const int k1 = code.U8();
            const int id1 = code.S32();
            const int compare = code.U8();
            const int k2 = code.U8();
            const int id2 = code.S32();
            // Both sides take a kind and an id as in OpCalc, and are compared as signed numbers.
            const int a = BSC_GetValue(k1, id1);
            const int b = BSC_GetValue(k2, id2);
            switch (static_cast<BscCompare>(compare)) {
                case BscCompare::Equal: return a == b;
                case BscCompare::NotEqual: return a != b;
                case BscCompare::Less: return a < b;
                case BscCompare::LessEqual: return a <= b;
                case BscCompare::Greater: return a > b;
                case BscCompare::GreaterEqual: return a >= b;
            }
            return false;
        }
        case BscCondition::Status: {
            const int who = code.U8();
            const uint32_t mask = static_cast<uint32_t>(code.S32());
            const int mode = code.U8();
            const int clear = code.U8();
            const uint32_t s = static_cast<uint32_t>(BSC_GetStatus(who));
            bool result = false;
            // Mode 0 wants the whole mask, 1 a part of it, 2 none of it. With status 2 and mask 6,
            // mode 0 fails, mode 1 holds and mode 2 fails. Another mode leaves the result false.
            if (mode == 0) result = (s & mask) == mask;
            if (mode == 1) result = (s & mask) != 0;
            if (mode == 2) result = (s & mask) == 0;
            // Takes the masked bits out of the status read above, whatever the result: status 3
            // with mask 2 leaves 1.
            if (clear != 0) BSC_SetStatus(who, static_cast<int>(s & ~mask));
            return result;
        }
        case BscCondition::LastAttack: {
            const int mode = code.U8();
            const int v = code.S16();
            const BTLACT* character = GetBscCharacter();
            if (character == nullptr) return false;
            if (mode == 0) return character->lastAttackCommand == v;
            // Modes 1 and 2 are tested alike, on the last magic.
            if (mode == 1 || mode == 2) return character->lastAttackMagic == v;
            return false;
        }
        case BscCondition::Present: {
            const int searchKind = code.U8();
            const int indirect = code.U8();
            int id = code.S16();
            // The same indirection as in OpCharacter: id picks a local value, and an index out of
            // range gives 0.
            if (indirect != 0) id = id >= 0 && id < kBattleLocals ? script.btlLocalValue[id] : 0;
            const BTLACT* found = BSC_SearchCharacter(searchKind, id);
            return found != nullptr && found->inUse != 0;
        }
        case BscCondition::Learnt: {
            const int what = code.U8();
            const int id = code.S16();
            BTLACT* character = GetBscCharacter();
            // Learning is looked up by party member, so for an enemy or a missing character the
            // condition does not hold.
            if (character == nullptr || !character->IsParty()) return false;
            const int member = BSC_GetParamValue(character, BscParam::CharId);
            if (what == 0) return Game().IsAbilityLearn(member, id);
            if (what == 1) return Game().IsMagicLearn(member, id);
            return false;
        }
    }
    return false;
}

// Does the owner's bookkeeping and returns End in each case; the context is still on the stack
// here and is taken off by BattleScriptExec afterwards.
BscFlow BattleClass::EndScriptInstruction(BattleScriptContext& context, bool resetTurns) {
    BTLACT* owner = ActorOf(*this, context.ownerSlot);
    // Comes before the Main test, so a Main script resets its owner's turn count too.
    if (resetTurns && owner != nullptr) owner->turnCount = 0;
    // A Main script, or one without an owner, ends without touching the wait or the death flag.
    if (context.trigger == static_cast<int>(ScriptTrigger::Main) || owner == nullptr) return BscFlow::End;
    // The owner's wait is restarted only if the attack status is still 0, the trigger is Confused
    // or above, the owner is not airborne and no counter is running.
    if (script.scriptAttackStatus == 0 && context.trigger >= static_cast<int>(ScriptTrigger::Confused) &&
        !owner->HasEx(StatusEx::Airborne) && !flow.battleState.Has(BattleStateBit::CounterRunning))
        InitATBWait(*owner);
    // Stands outside the test above, so the end of a Death script is marked even when the wait was
    // not restarted.
    if (context.trigger == static_cast<int>(ScriptTrigger::Death)) owner->actionFlags |= ActionFlag::ScriptDeath;
    return BscFlow::End;
}
