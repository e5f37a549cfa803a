// The event script interpreter: a call stack of frames per event, one pass over all events per field frame, one
// line at a time through the registry. Frames, registry and operand scratch are fixed storage and lines are run in
// place, so nothing is allocated while scripts run.

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

namespace {

// Restores the registry of an interrupted line when a line run inside it (a common event executed at once) is
// done, so that the outer line's requests survive.
class RegistryScope {
public:
    explicit RegistryScope(Registry& registry) : registry_(registry), outer_(registry) {}
    // The destructor runs after the return value of MoveEventScript or MoveEventWait has been
    // worked out, so both may read the registry up to their last statement.
    ~RegistryScope() { registry_ = outer_; }
    RegistryScope(const RegistryScope&) = delete;
    RegistryScope& operator=(const RegistryScope&) = delete;

private:
    Registry& registry_;
    // This has to be a full copy, because InitRegistry clears the shared registry in place and a
    // reference would lose the outer line's jump, wait and call requests.
    const Registry outer_;
};

}  // namespace

// ---- Life cycle and frames ---------------------------------------------------------------------------------------

void FieldClass2::InitEvent() {
    events = EventTable{};
    // GetCurrentEventInfo takes the event named in the registry as the running one, so eventIndex
    // must be -1 while no line runs; 0 would make event 0 look busy.
    InitRegistry(events.registry);
}

void FieldClass2::InitEventInfo() {
    if (events.stacks == nullptr) return;
    for (int i = 0; i < GetTotalEventCount(); ++i) events.stacks[i] = EventStack{};
}

// Root picks the stack, index the event whose script the frame runs; they differ for a called
// event, which lives on its caller's stack. The answer points into that stack, and is null when
// root is out of range or the stack is full.
EventInfo* FieldClass2::PushEventInfo(int root, int state, int sync, int index, int line) {
    GameClass& game = Game();
    if (events.stacks == nullptr || root < 0 || root >= GetTotalEventCount()) return nullptr;
    EventStack& stack = events.stacks[root];
    // Depth is also the slot to be written, so both ends are checked before it is used as an
    // index.
    if (stack.depth >= kEventStackFrames || stack.depth < 0) {
        game._sprintf("PushEventInfo() overflow root=%d", root);
        game._sprintf(" index=%d/%d state=%d line=%d", index, GetTotalEventCount(), state, line);
        game._sprintf(" serial=%s\n", GetBootConditionName(GetEventBootCondition(root)));
        return nullptr;
    }
    EventInfo& frame = stack.frames[stack.depth++];
    // The values follow the member order of EventInfo. The leading 1 marks the frame active until
    // PopEventInfo clears it.
    frame = {1, root, EventIndexToScope(index), state, sync, index, line};
    return &frame;
}

EventInfo* FieldClass2::PushEventInfo(const EventInfo& frame) {
    // The fields are passed by value, so a frame that was just popped can be pushed back onto the
    // very slot it lies in, as MoveEvent does.
    return PushEventInfo(frame.root, frame.state, frame.sync, frame.eventIndex, frame.line);
}

EventInfo* FieldClass2::PushEventInfo(int root, int sync, int index) {
    return PushEventInfo(root, static_cast<int>(FrameState::New), sync, index, 0);
}

EventInfo* FieldClass2::PushEventInfo(int root, int sync, int index, int line) {
    return PushEventInfo(root, static_cast<int>(FrameState::New), sync, index, line);
}

// The popped frame stays in its slot, marked inactive, and is worked on there.
EventInfo* FieldClass2::PopEventInfo(int root) {
    if (events.stacks == nullptr || root < 0 || root >= GetTotalEventCount()) return nullptr;
    EventStack& stack = events.stacks[root];
    // An empty stack answers null, which MoveEvent takes as the end of the whole event.
    if (stack.depth <= 0) return nullptr;
    // The next push on this root reuses the slot, so the caller must be done with the frame by
    // then or be pushing that same frame back.
    EventInfo& frame = stack.frames[--stack.depth];
    frame.active = 0;
    return &frame;
}

int FieldClass2::GetEventInfoStackCount(int index) const {
    if (events.stacks == nullptr || index < 0 || index >= GetTotalEventCount()) return 0;
    // A popped frame is not counted: while an event with a single frame runs a line, its depth
    // reads 0 and IsEventStackEnabled answers false.
    return events.stacks[index].depth;
}

// ---- Stack queries -----------------------------------------------------------------------------------------------

bool FieldClass2::IsEventStackEnabled(int index) const {
    return GetEventInfoStackCount(index) > 0;
}

bool FieldClass2::IsEventStackEnabled(const EventInfo& frame) const {
    return GetEventInfoStackCount(frame.root) > 0;
}

bool FieldClass2::IsRootEventActive(int index) const {
    if (events.stacks == nullptr || index < 0 || index >= GetTotalEventCount()) return false;
    // Slot 0 is read without asking for depth; a popped root frame is told from a live one by its
    // active mark.
    return IsEventActive(events.stacks[index].frames[0]);
}

bool FieldClass2::IsRootEventWait(int index) const {
    if (events.stacks == nullptr || index < 0 || index >= GetTotalEventCount()) return false;
    const EventStack& stack = events.stacks[index];
    // A depth above 1 means that the root has called another event and stands still until that one
    // ends, which counts as waiting too.
    return stack.frames[0].state == static_cast<int>(FrameState::Waiting) || stack.depth > 1;
}

bool FieldClass2::CheckEventActive(int id) const {
    if (events.stacks == nullptr) return false;
    for (int i = 0; i < GetTotalEventCount(); ++i) {
        // All slots are walked, including those above depth, so the active mark has to sort out
        // popped frames. The search finds an event that was called on another event's stack as
        // well.
        for (const EventInfo& frame : events.stacks[i].frames) {
            if (IsEventActive(frame) && GetEventID(frame.eventIndex) == id) return true;
        }
    }
    return false;
}

// Offset 0 is the top frame, -1 its caller. The event whose line runs now has its frame popped, so its stack is
// read one position higher.
const EventInfo* FieldClass2::GetCurrentEventInfo(int index, int offset) const {
    if (events.stacks == nullptr) return nullptr;
    // A called event runs on its caller's stack, so the root comes from the registry: if event 3
    // called event 7, asking for 7 during its line reads stack 3.
    const bool running = index >= 0 && index == events.registry.eventIndex;
    const int root = running ? events.registry.root : index;
    if (root < 0 || root >= GetTotalEventCount()) return nullptr;
    const EventStack& stack = events.stacks[root];
    // Example: two frames, the upper one running, leave depth 1. Offset 0 then gives slot 1, the
    // popped frame, and -1 gives slot 0, its caller. With nothing running, depth 2 gives slot 1
    // for offset 0 as well.
    int position = (running ? stack.depth : stack.depth - 1) + offset;
    // Clamping makes a root frame its own caller, and lets a large negative offset mean the root.
    if (position < 0) position = 0;
    if (position >= kEventStackFrames) position = kEventStackFrames - 1;
    return &stack.frames[position];
}

int FieldClass2::GetCurrentEventInfoLine(int index) const {
    const EventInfo* frame = GetCurrentEventInfo(index, 0);
    return frame != nullptr ? frame->line : 0;
}

int FieldClass2::GetPrevEventInfoID(int index) const {
    const EventInfo* frame = GetCurrentEventInfo(index, -1);
    return frame != nullptr ? GetEventID(frame->eventIndex) : -1;
}

int FieldClass2::GetPrevEventInfoLine(int index) const {
    const EventInfo* frame = GetCurrentEventInfo(index, -1);
    return frame != nullptr ? frame->line : 0;
}

int FieldClass2::GetRootEventInfoID(int index) const {
    // Depth is at most kEventStackFrames, so this offset brings the position to 0 or below, and
    // the clamp turns it into the root slot.
    const EventInfo* frame = GetCurrentEventInfo(index, -kEventStackFrames);
    return frame != nullptr ? GetEventID(frame->eventIndex) : -1;
}

int FieldClass2::GetRootEventInfoLine(int index) const {
    const EventInfo* frame = GetCurrentEventInfo(index, -kEventStackFrames);
    return frame != nullptr ? frame->line : 0;
}

bool FieldClass2::CheckSyncEventActive() const {
    if (events.stacks == nullptr) return false;
    for (int i = 0; i < GetTotalEventCount(); ++i) {
        const EventStack& stack = events.stacks[i];
        // Looking at slot 0 is enough, because a call hands the caller's sync value to the called
        // frame, so the whole stack shares it.
        if (stack.depth > 0 && IsEventActive(stack.frames[0]) && IsEventSync(stack.frames[0])) return true;
    }
    return false;
}

bool FieldClass2::IsMovePlayerActive() const {
    const FieldCharaData* self = &charas[kPlayerSlot];
    // Player movement stops for an action or event state of the player's character, for any
    // synchronous event on a stack, and during update mode.
    return !IsCharaActionActive(self) && !IsCharaStateEvent(self) && !CheckSyncEventActive() && !IsUpdateMode();
}

bool FieldClass2::IsMovePlayerActiveOfTrigger() const {
    return IsMovePlayerActive() && IsPlayerMoveEnd();
}

bool FieldClass2::IsMenuChangeVisible() const {
    return IsMenuChangeEnabled() && !IsCharaStateEvent(&charas[kPlayerSlot]) && !CheckSyncEventActive();
}

bool FieldClass2::IsEventStartEnabled() const {
    // The flag holds back new starts; MoveEvent still runs stacks that already have frames.
    return (mapValues.mapFlags & map_flag::kEventStartBlock) == 0;
}

// ---- Running -----------------------------------------------------------------------------------------------------

void FieldClass2::MoveEvent() {
    // Appearance is brought up to date once before the pass; within it, MoveEventScript refreshes
    // it after lines whose code calls for that.
    UpdateEventAppear();
    bool allow = true;
    for (int i = 0; i < GetTotalEventCount(); ++i) {
        if (IsUpdateNextMainMode()) break;
        // The answer is handed from event to event, so a synchronous event that still has work
        // shuts out synchronous events with higher indexes for this pass.
        allow = MoveEvent(i, allow);
    }
}

// Runs one event's stack until a frame waits, the event ends or a scene change is pending. The answer is whether
// synchronous events after this one may still run in this pass.
bool FieldClass2::MoveEvent(int root, bool allow) {
    if (IsEventStartEnabled() && CheckStartEvent(root)) StartEvent(root);
    if (!IsEventStackEnabled(root)) return allow;
    EventInfo* frame = PopEventInfo(root);
    if (!allow && IsEventSync(*frame)) return false;
    // The count belongs to this call, not to a frame, so called events use up the same budget as
    // their caller.
    int lines = 0;
    for (;;) {
        if (IsUpdateNextSceneChange()) return allow;
        switch (static_cast<FrameState>(frame->state)) {
            case FrameState::New: frame->state = static_cast<int>(FrameState::Run); break;
            case FrameState::Run:
                // A script that never waits gives the frame back here and goes on in the next update.
                if (lines >= kLinesPerEventUpdate) {
                    // The state is still Run and the line already points at the next one to
                    // execute, so the next update resumes exactly there.
                    PushEventInfo(*frame);
                    // A synchronous event that is not finished turns the answer to false; an
                    // asynchronous one passes on what it was given.
                    return allow && !IsEventSync(*frame);
                }
                ++lines;
                // After a call, the caller has been pushed back onto the slot that frame points
                // at, so CallMade is written into the caller's place on the stack, not into the
                // called frame.
                frame->state = MoveEventScript(*frame);
                break;
            case FrameState::WaitRequested:
                // The wait is first tested in the next update, so even one that is over at once
                // costs the script an update.
                frame->state = static_cast<int>(FrameState::Waiting);
                PushEventInfo(*frame);
                return allow && !IsEventSync(*frame);
            case FrameState::Waiting:
                if (MoveEventWait(*frame)) {
                    PushEventInfo(*frame);
                    return allow && !IsEventSync(*frame);
                }
                // A finished wait lets the script go on in this same update.
                frame->state = static_cast<int>(FrameState::Run);
                break;
            case FrameState::CallMade:
                // This resets the caller in its stack slot, so that it runs on from its stored
                // line once the called event has ended.
                frame->state = static_cast<int>(FrameState::Run);
                // The frame popped here is the called one, pushed last, so it starts in the same
                // update.
                frame = PopEventInfo(root);
                if (frame == nullptr) return allow;
                break;
            case FrameState::Ended:
            default:
                // The caller, if there is one, takes over. With none left the event is done, and
                // allow goes back unchanged, so a finished synchronous event does not hold up
                // later ones.
                frame = PopEventInfo(root);
                if (frame == nullptr) return allow;
                break;
        }
    }
}

bool FieldClass2::MoveEventSingle(int index) {
    // The event runs outside the pass over all events, with allow set, so a synchronous one is not
    // held back by others.
    return MoveEvent(index, true);
}

// One line of the frame; the answer is the frame's next state.
int FieldClass2::MoveEventScript(EventInfo& frame) {
    const int count = GetScriptCount(frame.eventIndex);
    // A call or jump may name a line outside the script; that ends the frame before any line data
    // is read.
    if (frame.line < 0 || frame.line >= count) return static_cast<int>(FrameState::Ended);
    Registry& registry = events.registry;
    // The scope must be set up before InitRegistry, or it would save the cleared registry instead
    // of the outer one.
    const RegistryScope scope(registry);
    InitRegistry(registry);
    // A command that asks for nothing falls through to the following line.
    registry.jumpKind = static_cast<int>(JumpKind::Next);
    registry.eventIndex = frame.eventIndex;
    registry.root = frame.root;
    registry.eventId = GetEventID(frame.eventIndex);
    registry.line = frame.line;

    const ScriptLine line = GetScriptData(frame.eventIndex, frame.line);
    // Commands leave their requests in the registry; jump, mode change, call and wait are carried
    // out below, once the command has returned.
    MoveScript(line, registry);
    if (IsUpdateEventAppear(GetScriptCode(line))) UpdateEventAppear();

    switch (static_cast<JumpKind>(registry.jumpKind)) {
        case JumpKind::Else: frame.line = registry.elseLine; break;
        case JumpKind::Jump: frame.line = registry.jumpLine; break;
        case JumpKind::Stay: break;
        // Setting the line to count makes the check at the end, or the one at the top after a
        // wait, report Ended.
        case JumpKind::End: frame.line = count; break;
        case JumpKind::Next:
        default: ++frame.line; break;
    }
    // A mode change asked for by an asynchronous event is dropped unless it is compulsory.
    if (registry.modeChangeRequested != 0 && (registry.compulsory != 0 || IsEventSync(frame))) {
        SetNextMode(registry.modeChange, registry.waitRequested != 0 ? frame.root : 0);
    }
    // A call takes precedence over a wait requested by the same line.
    if (registry.callRequested != 0) {
        const EventStack& stack = events.stacks[frame.root];
        const bool known = registry.callIndex >= 0 && registry.callIndex < GetTotalEventCount();
        // The caller goes back on the stack above its own slot; the callee needs the slot above that.
        if (known && stack.depth + 2 <= kEventStackFrames) {
            PushEventInfo(frame);
            // The called event keeps the caller's root and sync value, and comes to lie on top of
            // it.
            PushEventInfo(frame.root, frame.sync, registry.callIndex, registry.callLine);
            return static_cast<int>(FrameState::CallMade);
        }
        // A call that does not fit is reported and skipped, one to an unknown index is skipped
        // silently; in both cases the script goes on at the line set above.
        if (known) {
            Game()._sprintf("PushEventInfo() overflow root=%d", frame.root);
            Game()._sprintf(" index=%d/%d state=%d line=%d", registry.callIndex, GetTotalEventCount(), 0,
                            registry.callLine);
        }
    } else if (registry.waitRequested != 0) {
        SetEventWait(frame, registry.waitType, registry.waitParam);
        return static_cast<int>(FrameState::WaitRequested);
    }
    return static_cast<int>(frame.line >= 0 && frame.line < count ? FrameState::Run : FrameState::Ended);
}

// Whether the frame still waits. A choice made in the message window sends the frame to the chosen line.
bool FieldClass2::MoveEventWait(EventInfo& frame) {
    // There is one wait record per stack, which is enough because only the top frame can be
    // waiting.
    WaitRecord* wait = GetWaitInfo(frame.root);
    if (wait == nullptr) return false;
    Registry& registry = events.registry;
    const RegistryScope scope(registry);
    // Event and root stay -1 here, unlike in MoveEventScript, so GetCurrentEventInfo does not
    // treat the waiting event as running.
    InitRegistry(registry);
    registry.jumpKind = static_cast<int>(JumpKind::Stay);
    const bool waiting = MoveWait(*wait, registry) != 0;
    // The line was moved on when the wait was requested, so without a jump the frame simply
    // continues there. Else and End have no effect here.
    if (!waiting && registry.jumpKind == static_cast<int>(JumpKind::Jump)) frame.line = registry.jumpLine;
    return waiting;
}

void FieldClass2::SetEventWait(const EventInfo& frame, int type, int param) {
    WaitRecord* wait = GetWaitInfo(frame.root);
    if (wait != nullptr) SetWait(*wait, type, param);
}

// IF: two references and an operator; when the condition fails the frame goes to the else line.
void FieldClass2::ScriptIf(const ScriptLine& line, Registry& registry) {
    const int indirect = line.B(1);
    // One mask bit per operand: 0-2 for the left reference, 3-5 for the right, 6 for the operator.
    // A mask of 0x42 makes the left index and the operator indirect.
    auto operand = [&](int bit, int value) { return GetReferenceIndex((indirect & (1 << bit)) != 0, value); };
    const int leftType = line.B(3);
    const int leftKind = line.W(4);
    const int leftIndex = line.W(6);
    const int leftTarget = line.L(8);
    const int rightType = line.B(13);
    const int rightKind = line.W(14);
    const int rightIndex = line.W(16);
    const int rightTarget = line.L(18);
    const int op = line.W(22);
    const int elseLine = line.W(24);
    // A short line leaves the jump at Next, so the script runs on as if the condition held.
    if (line.Short()) return;
    const int left = GetReference(leftType, operand(0, leftKind), operand(1, leftIndex), operand(2, leftTarget));
    const int right = GetReference(rightType, operand(3, rightKind), operand(4, rightIndex), operand(5, rightTarget));
    // When the condition holds nothing is set, and the lines under the IF follow as the next ones.
    if (!CheckCondition(left, operand(6, op), right)) SetRegistryNegative(registry, elseLine);
}

// ---- Registry ----------------------------------------------------------------------------------------------------

void FieldClass2::InitRegistry(Registry& registry) {
    registry = Registry{};
    registry.eventIndex = -1;
    registry.root = -1;
}

void FieldClass2::SetRegistryJump(Registry& registry, int kind, int jumpLine, int elseLine) {
    // Both lines are stored, and the kind decides which one MoveEventScript reads.
    registry.jumpKind = kind;
    registry.jumpLine = jumpLine;
    registry.elseLine = elseLine;
}

void FieldClass2::SetRegistryPositive(Registry& registry, int line) {
    registry.jumpKind = static_cast<int>(JumpKind::Jump);
    registry.jumpLine = line;
}

void FieldClass2::SetRegistryNegative(Registry& registry, int line) {
    registry.jumpKind = static_cast<int>(JumpKind::Else);
    registry.elseLine = line;
}

void FieldClass2::SetRegistryEnd(Registry& registry) {
    registry.jumpKind = static_cast<int>(JumpKind::End);
}

void FieldClass2::SetRegistryWait(Registry& registry, int type, int param) {
    // There is room for one wait per line; a second request from the same command replaces the
    // first.
    registry.waitRequested = 1;
    registry.waitType = type;
    registry.waitParam = param;
}

void FieldClass2::SetRegistryStack(Registry& registry, int index, int line) {
    registry.callRequested = 1;
    registry.callIndex = index;
    registry.callLine = line;
}

void FieldClass2::SetRegistryModeChange(Registry& registry, int mode, bool compulsory) {
    registry.modeChangeRequested = 1;
    registry.modeChange = mode;
    // Compulsory lets an asynchronous event change the mode too.
    registry.compulsory = compulsory ? 1 : 0;
}

void FieldClass2::SetRegistryModeChangeCompulsion(Registry& registry, int mode) {
    SetRegistryModeChange(registry, mode, true);
}

// ---- Operands ----------------------------------------------------------------------------------------------------

ScriptWorkParams& FieldClass2::GetScriptWorkParams() {
    // The scratch is shared and cleared by each call, so a reference obtained earlier shows the
    // new, emptied values; use it up before anything that asks again.
    events.workParams = ScriptWorkParams{};
    return events.workParams;
}

// The operands lie behind a mask byte. With pos 2, count 3 and width 2, the mask is at 2 and the
// values at 3, 5 and 7. The out array needs room for count values.
void FieldClass2::ReadScriptVariableParams(const ScriptLine& line, int pos, int count, int32_t* out, int width) const {
    const int indirect = line.B(pos);
    for (int i = 0; i < count; ++i) {
        const int value = width == 1 ? line.B(pos + 1 + i) : line.W(pos + 1 + 2 * i);
        // The mask has eight bits, so operands from the ninth on are taken as direct values.
        out[i] = GetReferenceIndex(i < 8 && (indirect & (1 << i)) != 0, value);
    }
}

void FieldClass2::ReadScriptVariableParamsOfByte(const ScriptLine& line, int pos, int count, int32_t* out) const {
    ReadScriptVariableParams(line, pos, count, out, 1);
}

void FieldClass2::ReadScriptVariableParamsOfShort(const ScriptLine& line, int pos, int count, int32_t* out) const {
    ReadScriptVariableParams(line, pos, count, out, 2);
}
