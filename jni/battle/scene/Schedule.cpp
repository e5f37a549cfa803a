// Time gauges, charges, the menu and command queues, extra turns and the main phase's update. Everything here is
// single-precision arithmetic on the game thread; the order of the operations is part of the rule.

#include <algorithm>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

using namespace btl;

namespace {

// The share of a full gauge that the first actor to get there has at the start of battle; the
// second value applies when either side is surprised.
constexpr float kStartFraction = 0.7f;
constexpr float kSurpriseStartFraction = 0.925f;
constexpr float kSurpriseSetBack = 360.0f;

// Actors are matched by slot number, not by address, and an empty queue entry matches nobody.
bool SameSlot(const BTLACT* a, const BTLACT& b) {
    return a != nullptr && a->slot == b.slot;
}

// Looks through the whole array instead of from head to tail. This works because Pop and Remove
// set the places they empty to null.
bool Holds(const ActorQueue& queue, const BTLACT& actor) {
    for (const BTLACT* entry : queue.entries)
        if (SameSlot(entry, actor)) return true;
    return false;
}

// Appends without any test; false when the ring is full (12 waiting).
bool Push(ActorQueue& queue, BTLACT& actor) {
    // One place always stays free: if the tail could catch up with the head, a full ring would
    // look the same as an empty one.
    const int next = (queue.tail + 1) % kActorCount;
    if (next == queue.head) return false;
    queue.entries[queue.tail] = &actor;
    queue.tail = next;
    return true;
}

BTLACT* Pop(ActorQueue& queue) {
    if (queue.head == queue.tail) return nullptr;
    BTLACT* actor = queue.entries[queue.head];
    // Must be cleared, or Holds would still find an actor that has already left the queue.
    queue.entries[queue.head] = nullptr;
    queue.head = (queue.head + 1) % kActorCount;
    return actor;
}

// Takes every entry out and appends the others again in their order.
void Remove(ActorQueue& queue, BTLACT* (&work)[kActorCount], const BTLACT& actor) {
    // Removing B from A, B, C leaves A and C at indices 0 and 1 with the tail at 2. The work array
    // is scratch space shared by both queues and its used entries are null again at the end.
    int kept = 0;
    for (int i = 0; i < kActorCount; ++i) {
        BTLACT* entry = Pop(queue);
        if (entry == nullptr) break;
        if (!SameSlot(entry, actor)) work[kept++] = entry;
    }
    for (int i = 0; i < kActorCount; ++i) queue.entries[i] = nullptr;
    queue.head = queue.tail = 0;
    for (int i = 0; i < kept; ++i) {
        Push(queue, *work[i]);
        work[i] = nullptr;
    }
}

bool Stopped(const BTLACT& actor) {
    return actor.Has(Status::Stop);
}

}  // namespace

void BattleClass::SetBattleSpeed(int value) {
    schedule.battleSpeedValue = value;
    // The range test guards the table lookup; a value outside 0 to 5 leaves the current speed
    // factor in force.
    if (value >= 0 && value < 6) flow.speedFactor = kSpeedFactors[value];
}

// The amount a command charge gains in one update before conditions: 4 at a speed factor of 1.
float BattleClass::CalcBaseATBSpeed() {
    return flow.speedFactor * 120.0f / 30.0f;
}

// The order of the tests settles conflicts: Stop beats Haste and Haste beats Slow. A base of 4
// becomes 0, 8 or 2.
float BattleClass::CalcConditionATBSpeed(const BTLACT& actor, float speed) const {
    if (Stopped(actor)) return 0.0f;
    if (actor.Has(Status::Haste)) return speed + speed;
    if (actor.Has(Status::Slow)) return speed * 0.5f;
    return speed;
}

// What the gauge gains in one update. With agility 40, gaugeWeight 80 and a speed factor of 1,
// ticks is 10 + 120 - 40 = 90, the speed is 14400 / 90 = 160 and the result about 5.33. The floor
// of 1 on ticks keeps high agility from causing a division by zero or a negative speed.
float BattleClass::CalcMyATBSpeed(BTLACT& actor) {
    if (Stopped(actor)) return 0.0f;
    const float agility = static_cast<float>(GetActorAgi(actor));
    const float weight = static_cast<float>(actor.gaugeWeight / 8);
    const float ticks = std::max(1.0f, (weight + 120.0f) - agility);
    float speed = 14400.0f / ticks;
    if (actor.Has(Status::Haste))
        speed = speed + speed;
    else if (actor.Has(Status::Slow))
        speed = speed * 0.5f;
    speed = speed * flow.speedFactor;
    return speed / 30.0f;
}

void BattleClass::InitATBWait(BTLACT& actor) {
    // A counter in progress must not cost the actor the gauge or the command it already has, so
    // nothing is reset then.
    if (actor.resultBits.Has(Result::CounterRunning) && flow.battleState.Has(BattleStateBit::CounterRunning)) return;
    // Only the bits are cleared and the queues are left as they are. BattleScaduleMain tests
    // InCommandQueue after taking an actor out, so an entry left behind in the command queue is
    // discarded there.
    actor.resultBits.Clear(Result::AwaitingMenu | Result::Charging | Result::InCommandQueue);
    actor.atbValue = 0.0f;
    actor.atbMax = kGaugeFull;
}

bool BattleClass::IsActActionEnable(const BTLACT& actor) const {
    if (actor.statusEx.Has(StatusEx::NoTurn | StatusEx::Removed)) return false;
    return !actor.status.Has(Status::Petrified | Status::Defeated | Status::Paralysed | Status::Dormant | Status::Stop |
                             Status::Singing);
}

// Narrower than IsActActionEnable: actors with these four statuses still fill their gauges and
// act, but do not pass this test.
bool BattleClass::IsActActionUseEnable(const BTLACT& actor) const {
    return IsActActionEnable(actor) &&
           !actor.status.Has(Status::Thrall | Status::Berserk | Status::Confused | Status::AutoAttack);
}

// Works in two passes: the first finds the fewest updates in which some actor reaches the starting
// share, the second moves everyone on by that number. If the share were 700 and two speeds 5 and
// 4, they would need 140 and 175 updates, so the gauges would start at 700 and 560.
void BattleClass::SetStartATB() {
    const bool preemptive = flow.battleFlags.Has(BattleFlag::Preemptive);
    const bool backAttack = flow.battleFlags.Has(BattleFlag::BackAttack);
    const float fraction = preemptive || backAttack ? kSurpriseStartFraction : kStartFraction;
    // This start value survives only if nobody has any speed, and then the second pass adds zero
    // to every gauge.
    int least = 65535;
    for (BTLACT& actor : act) {
        if (!actor.inUse) continue;
        InitATBWait(actor);
        if (actor.status.Has(Status::Petrified | Status::Defeated)) continue;
        // The side taken by surprise starts further back: the enemies on a preemptive strike, else the party on a
        // back attack.
        const bool surprised = preemptive ? !actor.IsParty() : backAttack && actor.IsParty();
        // Taken off before the updates are counted, so a surprised actor has a longer way to go
        // and may start the battle below zero.
        if (surprised) actor.atbValue -= kSurpriseSetBack;
        const float speed = CalcMyATBSpeed(actor);
        if (speed > 0.0f) {
            const int updates = static_cast<int>(std::max(0.0f, fraction * kGaugeFull - actor.atbValue) / speed);
            least = std::max(0, std::min(least, updates));
        }
    }
    for (BTLACT& actor : act) {
        if (!actor.inUse || actor.status.Has(Status::Petrified | Status::Defeated)) continue;
        actor.atbValue += CalcMyATBSpeed(actor) * static_cast<float>(least);
        // Applied last, so this equipment flag gives a full gauge whatever the speed or the
        // surprise.
        if (CheckEquipFlag(actor, 0x400)) actor.atbValue = actor.atbMax;
    }
}

// Looks one whole update ahead: a charge that would be complete by then is queued now, and
// chargeValue itself is not changed. In the ending battle only slot 0 is handled, and its charge
// counts as complete at once.
void BattleClass::SetNowTimeCommandAct(BTLACT& /*actor*/) {
    const bool inEnding = ending.endingBattle != 0;
    const float base = CalcBaseATBSpeed();
    const int count = inEnding ? 1 : kActorCount;
    for (int i = 0; i < count; ++i) {
        // When several charges end together, gaugeOrder decides who enters the command queue
        // first.
        const int slot = inEnding ? 0 : schedule.gaugeOrder[i];
        if (slot < 0 || slot >= kActorCount) continue;
        BTLACT& actor = act[slot];
        if (!actor.inUse || !IsActActionEnable(actor) || !actor.resultBits.Has(Result::Charging) ||
            IsCommandQueueSetting(actor))
            continue;
        if (actor.chargeValue + CalcConditionATBSpeed(actor, base) >= actor.chargeMax || inEnding) {
            actor.resultBits.Clear(Result::Charging);
            // The queue entry and the bit belong together: an entry without the bit is thrown away
            // when BattleScaduleMain takes it out.
            AddCommandQueue(actor);
            actor.resultBits.Set(Result::InCommandQueue);
        }
    }
}

void BattleClass::AddMenuQueue(BTLACT& actor) {
    if (!actor.IsParty() || IsMenuQueueSetting(actor)) return;
    // A full ring leaves menuQueued untouched, so the mark is set only for an actor that really
    // entered.
    if (!Push(schedule.menuQueue, actor)) return;
    actor.menuQueued = 1;
}

void BattleClass::SetTopMenuQueue(BTLACT& actor) {
    ActorQueue& queue = schedule.menuQueue;
    if (!actor.IsParty() || IsMenuQueueSetting(actor)) return;
    // Steps the head back by one place round the ring, so that from index 0 it goes to the last
    // index. The new place may not be the tail, because head and tail together mean empty.
    const int front = (queue.head + kActorCount - 1) % kActorCount;
    if (front == queue.tail) return;  // full
    queue.head = front;
    queue.entries[front] = &actor;
}

BTLACT* BattleClass::GetMenuQueue() {
    return Pop(schedule.menuQueue);
}

BTLACT* BattleClass::GetTopMenuQueue() {
    const ActorQueue& queue = schedule.menuQueue;
    // Only looks at the first entry; GetMenuQueue is the one that takes it out.
    return queue.head == queue.tail ? nullptr : queue.entries[queue.head];
}

bool BattleClass::IsMenuQueueSetting(BTLACT& actor) {
    return Holds(schedule.menuQueue, actor);
}

void BattleClass::ResetMenuQueue(BTLACT& actor) {
    // If the actor is not waiting, the others keep their order all the same, though they move to
    // the start of the array.
    Remove(schedule.menuQueue, schedule.rebuild, actor);
}

void BattleClass::AddCommandQueue(BTLACT& actor) {
    if (IsCommandQueueSetting(actor)) return;
    Push(schedule.commandQueue, actor);
}

BTLACT* BattleClass::GetCommandQueue() {
    return Pop(schedule.commandQueue);
}

void BattleClass::ResetCommandQueue(BTLACT& actor) {
    Remove(schedule.commandQueue, schedule.rebuild, actor);
}

bool BattleClass::IsCommandQueueSetting(BTLACT& actor) {
    return Holds(schedule.commandQueue, actor);
}

// The queued command starts: a member's chosen command becomes the running one, an enemy runs its automatic action
// or its script's turn part.
void BattleClass::StartQueuedCommand(BTLACT& actor) {
    flow.battleState.Clear(BattleStateBit::StartScripts);
    if (actor.IsParty()) {
        const COMMANDABILITY_DATA* ability = Game().GetCommandAbilityData(actor.selCommand);
        const bool keepWork = ability != nullptr && (ability->flags & 0x400) != 0;
        // Target kinds are kept from the previous run only if the ability has the flag and the
        // actor has NoConsumption; the ids and targets are copied in every case.
        const bool copyKinds = !keepWork || !actor.HasEx(StatusEx::NoConsumption);
        if (!keepWork) {
            // Has to come before the copying below, which fills in the new command on top of the
            // reset state.
            ResetCommand(actor);
            actor.runSubCommand = actor.selCommand;
            actor.runSlot = 0;
        }
        actor.runCommand = actor.selCommand;
        for (int i = 0; i < kCommandSlots; ++i) {
            actor.runId[i] = actor.selId[i];
            actor.runSecondId[i] = actor.selSecondId[i];
            if (copyKinds) actor.runTargetKind[i] = actor.selTargetKind[i];
            actor.runTarget[i] = actor.selTarget[i];
        }
        actor.runCount = actor.selCount;
        actor.useKind = actor.selUseKind;
        // An item used from a hand names the hand it is held in; the use checks and consumes that hand.
        if (actor.useKind == UseKind::HeldItem) actor.heldHandSlot = actor.selHand[0] >= 0 ? actor.selHand[0] & 1 : 0;
        SetStartAction(actor, static_cast<int>(ActionId::CommandStart));
        SetMimicryCommand(actor);
        ++actor.turnCount;
    } else if (CheckEnemyAutoAction(actor)) {
        SetStartAction(actor, static_cast<int>(ActionId::EnemyStart));
    } else {
        StartBattleScript(0, actor, static_cast<int>(ScriptTrigger::Turn), actor.scriptNo);
    }
    // Set on all three ways to start, whereas turnCount goes up only for party members.
    actor.resultBits.Set(Result::HasActed);
    CheckEnemyPosition();
}

// True when the update ends here.
bool BattleClass::RunExtraTurn() {
    // One extra turn spans several updates: a menu or automatic command, the wait while the menu
    // is open, then the start of the command. Each call takes one step. False comes back only when
    // the actor is gone or cannot act, and the normal schedule then goes on in the same update.
    ScheduleState& s = schedule;
    BTLACT* actor = s.extraTurnActor;
    if (actor == nullptr || !IsActActionEnable(*actor)) {
        s.extraTurnOpen = 0;
        s.extraTurnActor = nullptr;
        s.extraTurnCount = 0;
        return false;
    }
    // The chosen command starts here without waiting for its charge to fill.
    if (actor->resultBits.Has(Result::Charging | Result::InCommandQueue)) {
        // Started here, so it must not wait in the command queue as well and start twice.
        actor->resultBits.Clear(Result::Charging | Result::InCommandQueue);
        ResetCommandQueue(*actor);
        StartQueuedCommand(*actor);
        return true;
    }
    if (commandMenu.menuOpen) {
        // A menu that belongs to someone else cancels the extra turns. The update ends in either
        // case, so gauges stand still while the menu is open.
        if (!SameSlot(commandMenu.menuActor, *actor)) {
            s.extraTurnOpen = 0;
            s.extraTurnActor = nullptr;
            s.extraTurnCount = 0;
        }
        return true;
    }
    if (s.extraTurnCount > 0) {
        if (!CheckPlayerAutoCommand(*actor)) {
            actor->resultBits.Set(Result::AwaitingMenu);
            StartBattleMenu(*actor);
            // With the grace at zero, BattleScaduleMain does not turn back early for the open menu
            // and reaches this method again on the next update.
            s.menuGrace = 0;
        }
    } else {
        s.extraTurnOpen = 0;
        s.extraTurnActor = nullptr;
    }
    // With a count of 2, the first two passes through here give one command each and the third
    // closes the extra turn.
    --s.extraTurnCount;
    return true;
}

// One update is split into kGaugeSubsteps passes, each adding its part of the gain. An actor that
// fills in an earlier pass is therefore queued before one that fills later, and gaugeOrder decides
// only within a pass.
void BattleClass::FillGauges() {
    const bool inEnding = ending.endingBattle != 0;
    const int passes = inEnding ? 1 : kGaugeSubsteps;
    const int count = inEnding ? 1 : kActorCount;
    const float base = CalcBaseATBSpeed();
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 0; i < count; ++i) {
            const int slot = inEnding ? 0 : schedule.gaugeOrder[i];
            if (slot < 0 || slot >= kActorCount) continue;
            BTLACT& actor = act[slot];
            // An actor already in the command queue gains nothing until its command has been taken
            // out.
            if (!actor.inUse || !IsActActionEnable(actor) || IsCommandQueueSetting(actor)) continue;
            if (actor.resultBits.Has(Result::Charging)) {
                actor.chargeValue += CalcConditionATBSpeed(actor, base / static_cast<float>(passes));
                if (actor.chargeValue >= actor.chargeMax || inEnding) {
                    actor.resultBits.Clear(Result::Charging);
                    AddCommandQueue(actor);
                    actor.resultBits.Set(Result::InCommandQueue);
                }
                continue;
            }
            // The gauge has been filled already and the player's choice is still due, so nothing
            // more is added.
            if (actor.resultBits.Has(Result::AwaitingMenu)) continue;
            // The first time slot 0 gets here it goes on to receive its command; the second time,
            // with that command behind it, the closing phase begins.
            if (inEnding && ++ending.readyPasses >= 2) {
                BattleScaduleChange(static_cast<int>(Phase::Ending));
                return;
            }
            actor.atbValue += CalcMyATBSpeed(actor) / static_cast<float>(passes);
            if (actor.atbValue < actor.atbMax && !inEnding) continue;
            if (!actor.IsParty()) {
                // An enemy has no charge time: with a maximum of 0, its next turn in this loop
                // moves it to the command queue.
                actor.chargeValue = 0.0f;
                actor.chargeMax = 0.0f;
                actor.resultBits.Set(Result::Charging);
                continue;
            }
            if (actor.Has(Status::Singing)) {
                ClsSong(actor);
                SetChrWaitAnim(actor);
            }
            // The menu queue is only for members whose command was not chosen automatically.
            if (!CheckPlayerAutoCommand(actor)) {
                AddMenuQueue(actor);
                actor.resultBits.Set(Result::AwaitingMenu);
            }
        }
    }
}

// Goes through its checks in a fixed order and stops at the first that takes over the update, so
// at most one script, counter or command is started each time.
void BattleClass::BattleScaduleMain() {
    GameClass& game = Game();
    const bool menuOpen = commandMenu.menuOpen != 0;
    // Time stands still while a forbidden escape is held, or with battleMode 0 while the open menu
    // is past its first level or a target is being chosen. The value is taken once, before any
    // script can change the menu.
    const bool still = (flow.resultFlags.Has(ResultFlag::HoldingEscape) && !IsEscapeOK()) ||
                       (menuOpen && game.state.options.battleMode == 0 &&
                        (targetWindow.targetSelecting != 0 || static_cast<int>(commandMenu.menuState) > 1));

    if (!schedule.startScriptsDone) {
        for (int slot = 0; slot < kActorCount; ++slot) {
            if (schedule.startScriptTried[slot]) continue;
            // Marked before the attempt, so each slot gets one try. After a script starts, the
            // next update goes on with the slots that remain.
            schedule.startScriptTried[slot] = 1;
            BTLACT& actor = act[slot];
            if (actor.inUse && StartBattleScript(0, actor, static_cast<int>(ScriptTrigger::Start), actor.scriptNo)) {
                flow.battleState.Set(BattleStateBit::StartScripts);
                return;
            }
        }
        schedule.startScriptsDone = 1;
    }

    if (formation.formationScript > 0 && !still) {
        // The formation script needs some actor to run on, and the break below means only the
        // first one in use is tried.
        for (BTLACT& actor : act) {
            if (!actor.inUse) continue;
            if (StartBattleScript(0, actor, static_cast<int>(ScriptTrigger::Main), formation.formationScript)) {
                flow.battleState.Set(BattleStateBit::FormationScript);
                if (BattleScriptExec()) return;
            }
            break;
        }
    }

    // CheckEscape does not charge while this bit is set, so it has to go once the formation script
    // no longer holds the update.
    flow.battleState.Clear(BattleStateBit::FormationScript);
    CalcBattleFieldParam();
    // Scripts of the fallen and pending counters get their chance before the battle can be
    // declared over.
    if (CheckDeadScript()) return;
    if (CheckCounter()) return;
    if (CheckBattleEnd()) return;
    // Placed after the end check, so a battle can still be won or lost while time stands still.
    if (still) return;

    // Counts down on updates where time runs, and holds the schedule back only as long as a menu
    // is open.
    --schedule.menuGrace;
    if (commandMenu.menuOpen && schedule.menuGrace > 0) return;

    if (CheckChrStatusInterval()) return;
    ++schedule.mainFrame;

    if (schedule.extraTurnOpen && RunExtraTurn()) return;

    // The actor is out of the queue even if it fails the test below; its entry is then dropped and
    // the gauges fill as usual.
    if (BTLACT* actor = GetCommandQueue()) {
        if (IsActActionEnable(*actor) && actor->resultBits.Has(Result::InCommandQueue)) {
            StartQueuedCommand(*actor);
            return;
        }
    }

    // Reached only when nothing above ended the update, so gauges do not move in an update that
    // starts a command.
    FillGauges();
}
