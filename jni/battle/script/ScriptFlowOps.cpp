// Instructions of a script's own course: jumps, waits, flags, calculations, conditions, targets, the character, the
// battle's end phases, the owner's command menu and the end of a script.

#include <climits>
#include <cstdint>
#include <cstdlib>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

using namespace btl;

namespace {

// Jumps and skips: a destination outside the file leaves the reader failed, which ends the script.
void JumpTo(BscReader& code, int64_t to) {
    if (to < 0) {
        code.Seek(-1);
        return;
    }
    code.Seek(to);
}

// Two's-complement arithmetic of instruction 0x08: it wraps as the scripts expect and never traps.
int32_t Calculate(int32_t a, int32_t b, int op) {
    // Signed overflow is undefined in C++, so sums are made unsigned and cast back: INT32_MAX + 1
    // comes out as INT32_MIN.
    const uint32_t ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
    switch (static_cast<BscCalcOp>(op)) {
        case BscCalcOp::Set: return b;
        case BscCalcOp::Add: return static_cast<int32_t>(ua + ub);
        case BscCalcOp::Sub: return static_cast<int32_t>(ua - ub);
        case BscCalcOp::Mul: return static_cast<int32_t>(ua * ub);
        case BscCalcOp::Div:
            if (b == 0) return 0;
            // The true quotient, 2147483648, does not fit in an int32_t; the result given is what
            // wrapping would leave.
            if (a == INT32_MIN && b == -1) return INT32_MIN;
            return a / b;
        case BscCalcOp::Mod:
            // A remainder by -1 is 0 anyway, and answering early avoids INT32_MIN % -1, which
            // overflows just like the division.
            if (b == 0 || b == -1) return 0;
            return a % b;
        case BscCalcOp::Min: return a < b ? a : b;
        case BscCalcOp::Max: return a > b ? a : b;
        // Works on the second operand alone. INT32_MIN has no positive counterpart, so it becomes
        // INT32_MAX.
        case BscCalcOp::Abs: return b == INT32_MIN ? INT32_MAX : std::abs(b);
    }
    // An op without a case gives back the first operand, so OpCalc stores the value it already
    // had.
    return a;
}

}  // namespace

// The seek is the whole jump: BattleScriptExec takes the reader's position after the handler as
// the place of the next instruction.
BscFlow BattleClass::OpJump(BscReader& code, BattleScriptContext& /*context*/) {
    JumpTo(code, code.Relative());
    return BscFlow::Next;
}

BscFlow BattleClass::OpWait(BscReader& code, BattleScriptContext& /*context*/) {
    SetWaitTime(code.U8());
    return BscFlow::Yield;
}

// Mode 0 sets the flag, 1 clears it and 2 flips it; another mode writes the present state back.
BscFlow BattleClass::OpFlag(BscReader& code, BattleScriptContext& /*context*/) {
    const int kind = code.U8();
    const int id = code.S16();
    const int mode = code.U8();
    // Tested before the write, so an instruction cut short by the file's end changes no flag.
    if (code.Failed()) return BscFlow::End;
    const int now = BSC_GetFlag(kind, id);
    bool on = now != 0;
    if (mode == 0) on = true;
    if (mode == 1) on = false;
    if (mode == 2) on = now == 0;
    BSC_SetFlag(kind, id, on);
    return BscFlow::Next;
}

// The first value is both left operand and destination: with 5 in it and 3 in the second, Sub
// stores 2 in the first.
BscFlow BattleClass::OpCalc(BscReader& code, BattleScriptContext& /*context*/) {
    const int k1 = code.U8();
    const int id1 = code.S32();
    const int op = code.U8();
    const int k2 = code.U8();
    const int id2 = code.S32();
    if (code.Failed()) return BscFlow::End;
    const int a = BSC_GetValue(k1, id1);
    const int b = BSC_GetValue(k2, id2);
    BSC_SetValue(k1, id1, Calculate(a, b, op));
    return BscFlow::Next;
}

// The branch offset follows the condition's operands, so TestCondition has to read past them
// before Relative() is called. A condition that holds runs on into the next instruction; one that
// fails jumps.
BscFlow BattleClass::OpIf(BscReader& code, BattleScriptContext& context) {
    const bool holds = TestCondition(code, context);
    const int64_t to = code.Relative();
    if (code.Failed()) return BscFlow::End;
    if (!holds) JumpTo(code, to);
    return BscFlow::Next;
}

BscFlow BattleClass::OpTarget(BscReader& code, BattleScriptContext& /*context*/) {
    const int t = code.U8();
    if (!code.Failed()) BSC_SetTarget(t);
    return BscFlow::Next;
}

BscFlow BattleClass::OpCharacter(BscReader& code, BattleScriptContext& /*context*/) {
    const int kind = code.U8();
    const int indirect = code.U8();
    int id = code.S16();
    if (code.Failed()) return BscFlow::End;
    // With indirect set, id is an index into the script's local values: id 3 takes
    // btlLocalValue[3]. An index outside the array gives 0.
    if (indirect != 0) id = id >= 0 && id < kBattleLocals ? script.btlLocalValue[id] : 0;
    BSC_SetCharacter(kind, id);
    return BscFlow::Next;
}

BscFlow BattleClass::OpTargetSave(BscReader& code, BattleScriptContext& /*context*/) {
    const int n = code.U8();
    if (!code.Failed()) BSC_TargetSave(n);
    return BscFlow::Next;
}

BscFlow BattleClass::OpTargetLoad(BscReader& code, BattleScriptContext& /*context*/) {
    const int n = code.U8();
    if (!code.Failed()) BSC_TargetLoad(n);
    return BscFlow::Next;
}

// Suspend parks the script: its context stays on the stack with the position already past this
// instruction.
BscFlow BattleClass::OpEndPhase(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    BattleScaduleChange(static_cast<int>(Phase::End));
    return BscFlow::Suspend;
}

BscFlow BattleClass::OpEndBattle(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    flow.nextSceneState = btl::SceneState::End;
    return BscFlow::Suspend;
}

BscFlow BattleClass::OpEscapePhase(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    BattleScaduleChange(static_cast<int>(Phase::Escape));
    return BscFlow::Suspend;
}

// The slot is checked because a cleared context holds -1. The script is suspended even if no owner
// was queued.
BscFlow BattleClass::OpOwnerMenu(BscReader& /*code*/, BattleScriptContext& context) {
    if (context.ownerSlot >= 0 && context.ownerSlot < kActorCount) {
        BTLACT& owner = act[context.ownerSlot];
        AddMenuQueue(owner);
        owner.resultBits |= Result::AwaitingMenu;
    }
    return BscFlow::Suspend;
}

BscFlow BattleClass::OpEndResetTurns(BscReader& /*code*/, BattleScriptContext& context) {
    return EndScriptInstruction(context, true);
}

BscFlow BattleClass::OpEnd(BscReader& /*code*/, BattleScriptContext& context) {
    return EndScriptInstruction(context, false);
}

// The three operand bytes are read just to move past them; otherwise they would be run as
// instructions.
BscFlow BattleClass::OpIgnored(BscReader& code, BattleScriptContext& /*context*/) {
    code.U8();
    code.U8();
    code.U8();
    return BscFlow::Next;
}
