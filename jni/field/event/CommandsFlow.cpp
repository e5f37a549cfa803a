// Script commands of flags, variables, the flow of lines, waits and the field timer.
#include <algorithm>
#include <cstdint>

#include "field/FieldClass2.h"
#include "field/event/CommandSupport.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

using script_command::Bit;
using script_command::WaitInMain;
using script_command::WaitInMode;

namespace {

// Carries out the script lines that change variables and flags, move an event to another line,
// make it wait or drive the field timer. The handlers that read operands here read them all first
// and act only if Short() is then false, so a truncated line ends before its effect. Jumps and
// waits go through the Registry passed in, which stands for the running event, while the timer's
// state is kept in screen.timer between commands.
enum class TimerAction : int { Start = 0, Remove = 1, Run = 2 };
// The 64-bit type also widens the minutes product in ScriptTimer, which could overflow in 32 bits.
constexpr int64_t kFramesPerMinute = 60 * kFramesPerSecond;

}  // namespace

void FieldClass2::ScriptVariable(const ScriptLine& line, Registry& /*registry*/) {
    const int referenceType = line.B(1);
    // Bit k of this byte tells GetReferenceIndex how to take the k-th operand after it: 0x21 marks
    // kind (bit 0) and target (bit 5). The reference type has no such bit and is used as read.
    const int indirect = line.B(2);
    const int kind = GetReferenceIndex(Bit(indirect, 0), line.W(3));
    const int index = GetReferenceIndex(Bit(indirect, 1), line.W(5));
    const int op = GetReferenceIndex(Bit(indirect, 2), line.W(7));
    const int type = GetReferenceIndex(Bit(indirect, 3), line.W(9));
    const int refIndex = GetReferenceIndex(Bit(indirect, 4), line.W(11));
    const int target = GetReferenceIndex(Bit(indirect, 5), line.L(13));
    if (line.Short()) return;
    SetReferenceVariable(kind, index, op, referenceType, type, refIndex, target);
}

void FieldClass2::ScriptFlag(const ScriptLine& line, Registry& /*registry*/) {
    int32_t operands[3];  // kind, number, control
    ReadIndirectWords(line, 1, operands);
    if (line.Short()) return;
    SetReferenceFlag(operands[0], operands[1], operands[2]);
}

void FieldClass2::ScriptVariableSetList(const ScriptLine& line, Registry& /*registry*/) {
    constexpr int kFirstEntry = 3;
    constexpr int kEntryBytes = 6;
    const int kind = line.B(1);
    const int count = line.B(2);
    // The whole list is checked before the first write, so a truncated list sets no variable
    // rather than some. Two entries need 12 bytes from offset 3; the second starts at 9, with its
    // index there and its value at 11.
    if (line.Short() || !line.Holds(kFirstEntry, count * kEntryBytes)) return;
    for (int k = 0; k < count; ++k) {
        const int at = kFirstEntry + k * kEntryBytes;
        SetVariable(kind, line.W(at), line.L(at + 2));
    }
}

void FieldClass2::ScriptIfCommand(const ScriptLine& line, Registry& registry) {
    ScriptIf(line, registry);
}

void FieldClass2::ScriptGoto(const ScriptLine& line, Registry& registry) {
    const int target = line.W(1);
    if (line.Short()) return;
    SetRegistryPositive(registry, target);
}

void FieldClass2::ScriptGotoRandom(const ScriptLine& line, Registry& registry) {
    constexpr int kFirstLine = 2;
    const int count = line.B(1);
    // A count of 0 must leave before Rand(count), as there is no line to pick. With a count of 3
    // the candidates lie at offsets 2, 4 and 6, and the check covers all three before one is
    // drawn.
    if (line.Short() || count == 0 || !line.Holds(kFirstLine, count * 2)) return;
    SetRegistryPositive(registry, line.W(kFirstLine + 2 * Game().Rand(count)));
}

void FieldClass2::ScriptCall(const ScriptLine& line, Registry& registry) {
    int32_t operands[2];  // event ID, line
    ReadIndirectWords(line, 2, operands);
    if (line.Short()) return;
    const int index = EventIDToIndex(operands[0]);
    // An event ID that gives no index leaves the registry as it was.
    if (index < 0) return;
    SetRegistryStack(registry, index, operands[1]);
}

void FieldClass2::ScriptExit(const ScriptLine& /*line*/, Registry& registry) {
    SetRegistryEnd(registry);
}

void FieldClass2::ScriptWait(const ScriptLine& line, Registry& registry) {
    const int frames = line.W(1);
    if (line.Short()) return;
    WaitInMain(registry, kWaitFrame, frames);
}

void FieldClass2::ScriptKeyInput(const ScriptLine& line, Registry& registry) {
    const int parameter = line.L(1);
    if (line.Short()) return;
    WaitInMain(registry, kWaitKey, parameter);
}

void FieldClass2::ScriptCharaActionWait(const ScriptLine& /*line*/, Registry& registry) {
    // With no action active the event gets no wait at all and its registry is not touched.
    if (IsEventActorActionActive(registry.eventId)) WaitInMain(registry, kWaitCharaActionAll, registry.eventId);
}

void FieldClass2::ScriptSoundWait(const ScriptLine& line, Registry& registry) {
    const bool underPause = line.B(1) != 0;
    if (line.Short()) return;
    // Reset for both kinds of wait, so that no count from an earlier scene pause is carried into
    // this one.
    pause.scenePauseFrames = 0;
    if (underPause) {
        WaitInMode(registry, kWaitScenePause, FieldMode::ScenePauseSound);
    } else {
        WaitInMain(registry, kWaitSound, 0, true);
    }
}

// The action is applied first and the shown switch second; the order matters because hiding also
// settles an opening that Start has just set up.
void FieldClass2::ScriptTimer(const ScriptLine& line, Registry& /*registry*/) {
    const int action = line.B(1);
    const bool shown = line.B(2) != 0;
    const bool countsUp = line.B(3) != 0;
    int32_t time[2];  // minutes, seconds
    ReadIndirectWords(line, 4, time);
    if (line.Short()) return;
    TimerState& timer = screen.timer;
    switch (static_cast<TimerAction>(action)) {
        case TimerAction::Start: {
            // 2 minutes 30 seconds give 150 * kFramesPerSecond. The sum is made in 64 bits and
            // then clamped, so a negative time becomes 0 and a huge one INT32_MAX instead of
            // wrapping.
            const int64_t frames = time[0] * kFramesPerMinute + int64_t{time[1]} * kFramesPerSecond;
            timer.count = static_cast<int32_t>(std::clamp<int64_t>(frames, 0, INT32_MAX));
            timer.flags = static_cast<uint8_t>(countsUp ? timer.flags | timer_flag::kCountsUp
                                                        : timer.flags & ~timer_flag::kCountsUp);
            // A timer already running takes the new count and direction but keeps running, without
            // going through the opening again.
            if ((timer.flags & timer_flag::kRunning) == 0) {
                timer.flags |= timer_flag::kExists | timer_flag::kOpening;
                timer.opening = 0;
            }
            break;
        }
        case TimerAction::Remove:
            timer.flags = 0;
            timer.count = 0;
            timer.opening = 0;
            break;
        case TimerAction::Run: timer.flags |= timer_flag::kExists | timer_flag::kRunning; break;
        // An unknown action leaves the count alone, yet the shown switch below still applies.
        default: break;
    }
    if (shown) {
        timer.flags |= timer_flag::kShown;
    } else {
        timer.flags = static_cast<uint8_t>(timer.flags & ~timer_flag::kShown);
        // A hidden timer skips its opening: Start with shown 0 sets kOpening above, and here it is
        // swapped for kRunning within the same command.
        if ((timer.flags & timer_flag::kOpening) != 0) {
            timer.flags = static_cast<uint8_t>((timer.flags & ~timer_flag::kOpening) | timer_flag::kRunning);
        }
    }
}
