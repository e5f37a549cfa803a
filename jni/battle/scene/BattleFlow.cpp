// The start and end of a battle, the restart from the start-of-battle snapshot, the result screen's steps, the waits
// that hold the battle, and the schedule's phases of opening, readiness, end and teleport.

#include <algorithm>
#include <cstring>
#include <iterator>

#include "battle/BattleClass.h"
#include "field/event/FlagsVariables.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"

using namespace btl;
using Scene = btl::SceneState;

namespace {

// Builds a battle, drives it and takes it down again. InitBtl fills the actors, stores the
// snapshot and picks the first phase; BattleScadule then advances flow.phase, and a phase that is
// finished asks for a new scene through flow.nextSceneState. EndBattle writes the outcome back to
// the party and leaves the battle mode, while ReturnBattle puts the snapshot back and re-enters
// it. The phases pause themselves by raising bits in flow.waitFlags, which IsBtlWait counts down
// and clears; the schedule must run only when it answers false.
constexpr float kEscapeThresholdStart = 40.0f;
constexpr int kResultKeyMinimum = 6;
constexpr int kResultAlphaStep = 24;
constexpr int kResultStepFade = 2;
constexpr int kResultStepDone = 100;
constexpr int kHeldTouchCounts = 0x1000000;
constexpr int kConfirmKey = 0x100000;
constexpr int kMagenta = static_cast<int>(0xFF00FFFFu);
constexpr int kTeleportBarStep = 4;
constexpr int kTeleportBarEnd = 119;
constexpr int kTeleportSound = 79;
constexpr int kFieldMode = static_cast<int>(MainMode::Field);
constexpr int kBattleMode = static_cast<int>(MainMode::Battle);
constexpr int kNoWipe = static_cast<int>(WipeKind::None);

// Limits a stored option to the six entries of the speed tables, so 9 reads entry 5 and -1 reads
// entry 0.
int OptionIndex(int value) {
    return std::clamp(value, 0, 5);
}

void ReleaseActorAnimations(BTLACT& actor) {
    actor.anmCtrl[0].Release();
    actor.anmCtrl[1].Release();
}

}  // namespace

// Runs in scene state Start, also after a restart. The encounter and formation records and
// flow.battleFlags must already be filled in, since they are read here and not reset.
void BattleClass::InitBtl() {
    GameClass& game = Game();
    // The index reads four-entry tables, so IsEndingBattle may accept only 434 to 437: formation
    // 436 gives index 2 and background set 12. The set has to be replaced before LoadBtlBg reads
    // it below.
    if (IsEndingBattle(formation.formationNo)) {
        ending.endingBattle = 1;
        ending.endingIndex = formation.formationNo - kEndingFirstFormation;
        encounter.backgroundSet = kEndingBackgrounds[ending.endingIndex];
        ending.endingStep = 0;
        ending.counter = 0;
        ending.readyPasses = 0;
        ending.effect = nullptr;
    }
    // From here to resetMemoryListType, allocations are booked on the battle's list, which
    // EndBattle or ReturnBattle releases as a whole.
    g_myApplet->setMemoryListType(kBattleMemoryList);
    flow.battleTick = 0;
    schedule.mainFrame = 0;
    InitBtlAct();
    ClearAtkTarget();
    flow.resultFlags = ResultFlags{};
    flow.battleState = BattleStates{};
    rewards.escapeCharge = 0.0f;
    rewards.escapeThreshold = kEscapeThresholdStart;
    flow.waitFlags = WaitFlags{};
    flow.waitTimer = 0;
    std::fill(std::begin(flow.screenColour), std::end(flow.screenColour), 0.0f);
    // What no other step resets between battles.
    rewards.learnCount = 0;
    std::fill(std::begin(rewards.learnIds), std::end(rewards.learnIds), 0);
    damage.partyBarrier = 0;
    damage.partyBarrierOn = 0;
    schedule.menuQueue = ActorQueue{};
    schedule.commandQueue = ActorQueue{};

    // A higher option means a smaller speed factor but a larger message value: option 0 gives 1.25
    // and 16, option 5 gives 0.625 and 56.
    flow.speedFactor = kSpeedFactors[OptionIndex(game.state.options.battleSpeed)];
    flow.messageSpeed = kMessageSpeeds[OptionIndex(game.state.options.battleMessageSpeed)];

    InitBtlPlayerParam();
    InitBtlEnemyParam();
    InitBtlStatus();
    // Must follow the reset of battleState above, which would wipe the bit.
    if (flow.battleFlags.Has(BattleFlag::FormationFlag8)) flow.battleState |= BattleStateBit::Locked;

    LoadBtlBg(encounter.backgroundSet, encounter.backgroundNo);
    ResetMenuSelectParam();
    // Needs the actors' member pointers, so it follows the party setup. It precedes the start
    // scripts so that a restart also undoes what they do to the bag, money or stored globals.
    TakeSnapshot();

    RunFormationStartScripts();

    AppearBtlCharacter();
    CheckEnemyPosition();
    SetStartATB();

    game.sound.ReserveBGM(encounter.music, false);
    flow.nextSceneState = Scene::FadeIn;
    // Either flag sends the battle through the opening message; otherwise it starts at Ready.
    const bool surprise = flow.battleFlags.Has(BattleFlag::Preemptive | BattleFlag::BackAttack);
    BattleScaduleChange(static_cast<int>(surprise ? Phase::Opening : Phase::Ready));

    g_myApplet->resetMemoryListType();
    AnmCtrlWorkExec();
    ObjCtrlWorkExec();
    ShuffleGaugeOrder();
    // The effect of sound 191 is loaded by the sound thread when it is first requested: loading it here would fill
    // buffers the sound thread may be playing from.
}

void BattleClass::EndBattle() {
    GameClass& game = Game();
    // The copy keeps KeepMusic readable for the music test below, after the flags themselves are
    // cleared.
    const BattleFlags flags = flow.battleFlags;
    flow.battleFlags = BattleFlags{};
    EndBottomMessage();
    if (ending.endingBattle == 0) {
        ++game.state.counters.battlesWon;
        const int defeated = std::clamp(rewards.defeatedCount, 0, kDefeatedMax);
        for (int i = 0; i < defeated; ++i) {
            const int id = rewards.defeatedIds[i];
            if (id <= 0 || id >= system_record::kMonsterSlots) continue;  // the record counts 512 monsters
            game.systemSave.SetKillCount(id, game.systemSave.KillCount(id) + 1);
            ++game.state.counters.monstersDefeated;
        }
        for (int slot = 0; slot < kPartySlots; ++slot) {
            BTLACT& actor = act[slot];
            MEMBER_STATUS* member = actor.member;
            if (actor.inUse == 0 || member == nullptr) continue;
            // The actor's values are limited to the member's own maximum: 1200 HP in battle
            // against a maximum of 1000 is stored as 1000, and a negative value as 0.
            member->hp = std::clamp(actor.hp, 0, member->Total(MemberTotal::MaxHp));
            member->mp = std::clamp(actor.mp, 0, member->Total(MemberTotal::MaxMp));
            // Only the low eight status bits come from the battle. A member word of 0x1204 and an
            // actor word of 0x3021 give 0x1221.
            member->status = static_cast<int32_t>((static_cast<uint32_t>(member->status) & ~0xFFu) |
                                                  (actor.status.ToWord() & 0xFFu));
            member->modelOverride.enabled = 0;
            member->caughtMonster = actor.caughtMonster;
        }
    }
    for (BTLACT& actor : act) {
        if (actor.inUse != 0) ReleaseActorAnimations(actor);
    }
    ReleaseBattleImages();
    flow.sceneState = flow.nextSceneState = Scene::Start;
    const EncounterFlags encounterFlags = encounter.encounterFlags;
    // HasAll asks for both encounter flags: a defeat then returns to the field whatever mode was
    // noted at scene start. InitBtl, not this method, clears resultFlags, so the outcome can still
    // be read here.
    if (flow.resultFlags.Has(ResultFlag::Defeat) &&
        encounterFlags.HasAll(EncounterFlag::MayLose | EncounterFlag::PlacedMembers))
        flow.returnMode = kFieldMode;
    if (!encounterFlags.Has(EncounterFlag::FieldMusic) && !flags.Has(BattleFlag::KeepMusic))
        game.sound.ReserveBGM(0, false);
    // Comes after the animations and images have been released, because it drops the list they may
    // have been allocated from.
    g_myApplet->releaseMemoryList(kBattleMemoryList);
    game.ModeChange(flow.returnMode);
}

// Skips EndBattle's counters and HP write-back. Restarted stays set in battleFlags so that
// BattleSceneEnd keeps the party table, and the snapshot goes back while the actors still point at
// their members.
void BattleClass::ReturnBattle() {
    flow.battleFlags |= BattleFlag::Restarted;
    RestoreSnapshot();
    for (BTLACT& actor : act) ReleaseActorAnimations(actor);
    ReleaseBattleImages();
    flow.sceneState = flow.nextSceneState = Scene::Start;
    EndBottomMessage();
    g_myApplet->releaseMemoryList(kBattleMemoryList);
    Game().SetWipe(kBattleMode, kNoWipe, kNoWipe);  // at once: both halves none
}

// Called from scene state Result when no wait holds. The scene change has set resultStep to 0, and
// step 0 leaves itself at once, so the drops are added a single time; the key wait then delays the
// fade.
void BattleClass::BattleResult() {
    GameClass& game = Game();
    switch (flow.resultStep) {
        case 0: {
            const int kinds = std::clamp(rewards.dropKinds, 0, kDropKinds);
            for (int i = 0; i < kinds; ++i) {
                if (rewards.dropIds[i] > 0 && rewards.dropCounts[i] > 0)
                    game.AddItem(rewards.dropIds[i], rewards.dropCounts[i]);
            }
            SetWaitKeyPress(kProceedKeys, kResultKeyMinimum);
            flow.resultStep = kResultStepFade;
            break;
        }
        case kResultStepFade:
            // Ten updates reach 240; the eleventh reaches 264, which is cut to 255 and ends the
            // fade. The update after that asks for scene End.
            flow.resultAlpha += kResultAlphaStep;
            if (flow.resultAlpha >= 256) {
                flow.resultAlpha = 255;
                flow.resultStep = kResultStepDone;
            }
            break;
        case kResultStepDone: flow.nextSceneState = Scene::End; break;
        default: break;
    }
}

// Mirrors RestoreSnapshot field by field, so an addition to one needs its partner in the other.
// Slots without a member store zeros.
void BattleClass::TakeSnapshot() {
    GameClass& game = Game();
    BattleSnapshot& s = battleSnapshot;
    for (int slot = 0; slot < kPartySlots; ++slot) {
        const MEMBER_STATUS* member = act[slot].inUse != 0 ? act[slot].member : nullptr;
        for (int part = 0; part < 5; ++part) s.equipment[slot][part] = member != nullptr ? member->equipment[part] : 0;
    }
    std::copy(std::begin(game.state.bag.order), std::end(game.state.bag.order), s.itemIds);
    std::copy(std::begin(game.state.bag.counts), std::end(game.state.bag.counts), s.itemCounts);
    s.money = game.state.money;
    s.fieldTimer = game.field.screen.timer.count;
    s.experience = rewards.experience;
    s.moneyTotal = rewards.money;
    s.abilityPoints = rewards.abilityPoints;
    s.dropKinds = rewards.dropKinds;
    std::copy(std::begin(rewards.dropIds), std::end(rewards.dropIds), s.dropIds);
    std::copy(std::begin(rewards.dropCounts), std::end(rewards.dropCounts), s.dropCounts);
    std::copy(std::begin(rewards.defeatedIds), std::end(rewards.defeatedIds), s.defeatedIds);
    s.defeatedCount = rewards.defeatedCount;
    for (int i = 0; i < 2; ++i) s.globals[i] = game.field.GetVariable(kVariableGlobal, kSnapshotGlobals[i]);
}

// Writes through act[slot].member, so it must run before InitBtlAct initialises the slots again. A
// slot without a member is skipped.
void BattleClass::RestoreSnapshot() {
    GameClass& game = Game();
    const BattleSnapshot& s = battleSnapshot;
    for (int slot = 0; slot < kPartySlots; ++slot) {
        MEMBER_STATUS* member = act[slot].inUse != 0 ? act[slot].member : nullptr;
        if (member == nullptr) continue;
        for (int part = 0; part < 5; ++part) member->equipment[part] = s.equipment[slot][part];
        // Called once the five parts are back, so it works from the complete equipment and not
        // from a mix of old and new.
        game.SetMemberEquipStatus(*member);
    }
    std::copy(std::begin(s.itemIds), std::end(s.itemIds), game.state.bag.order);
    std::copy(std::begin(s.itemCounts), std::end(s.itemCounts), game.state.bag.counts);
    game.SetMoney(s.money);
    game.field.screen.timer.count = s.fieldTimer;
    rewards.experience = s.experience;
    rewards.money = s.moneyTotal;
    rewards.abilityPoints = s.abilityPoints;
    rewards.dropKinds = s.dropKinds;
    std::copy(std::begin(s.dropIds), std::end(s.dropIds), rewards.dropIds);
    std::copy(std::begin(s.dropCounts), std::end(s.dropCounts), rewards.dropCounts);
    std::copy(std::begin(s.defeatedIds), std::end(s.defeatedIds), rewards.defeatedIds);
    rewards.defeatedCount = s.defeatedCount;
    for (int i = 0; i < 2; ++i) game.field.SetVariable(kVariableGlobal, kSnapshotGlobals[i], s.globals[i]);
}

// Slots below 7 are not the battle's and are left alone. The palette event is reset before its
// image goes, so none is left running on a disposed slot.
void BattleClass::ReleaseBattleImages() {
    PaletteCtrlClass& palette = Game().palette;
    for (int slot = kFirstBattleImageSlot; slot < kImageWorkLast; ++slot) {
        palette.ResetPaletteEvent(slot);
        palette.DisposeImage(slot);
    }
}

// Works in order of priority: damage display, reflected damage, the running action, then the
// phase. While CheckActionWait answers true the phase is not reached, so an action is finished
// before the phase can move on.
void BattleClass::BattleScadule() {
    if (damage.damageDisplayOn != 0 && DamageActionExec()) return;
    if (damage.reflectionPending != 0 && ReflectionDamage()) return;
    if (CheckActionWait()) {
        if (ChrActionExec()) return;
        if (BattleScriptExec() != 0) return;
        // Reached when neither the actors nor the script have work left. EndCheck is cleared
        // before the check, so one mark gives one check.
        if (flow.battleState.Has(BattleStateBit::EndCheck)) {
            flow.battleState.Clear(BattleStateBit::LiftDamageLimit | BattleStateBit::EndCheck);
            CheckBattleEnd();
        } else {
            flow.battleState.Clear(BattleStateBit::LiftDamageLimit);
        }
        return;
    }
    switch (flow.phase) {
        case Phase::Opening: BattleScaduleOpening(); break;
        case Phase::Ready:
            // The actors take their waiting animation here; Main first runs on a later update,
            // since the phase was already chosen for this one.
            for (BTLACT& actor : act) {
                if (actor.inUse != 0) SetChrWaitAnim(actor);
            }
            BattleScaduleChange(static_cast<int>(Phase::Main));
            break;
        case Phase::Main: BattleScaduleMain(); break;
        case Phase::Victory: BattleScaduleWin(); break;
        case Phase::Defeat: BattleScaduleLose(); break;
        case Phase::Escape: BattleScaduleEscape(); break;
        case Phase::End: BattleScaduleEnd(); break;
        case Phase::Teleport: BattleScaduelTelepo(); break;
        case Phase::Ending: BattleScaduleEnding(); break;
    }
}

// Phases count on starting with step and counters at 0, so changing flow.phase directly would
// enter the new phase part-way through.
void BattleClass::BattleScaduleChange(int phase) {
    flow.phase = static_cast<Phase>(phase);
    flow.phaseStep = 0;
    flow.phaseCounter[0] = flow.phaseCounter[1] = 0;
}

void BattleClass::BattleScaduleOpening() {
    constexpr int kOpeningFrames = 30;
    if (flow.battleFlags.Has(BattleFlag::Preemptive))
        StartTopMessage(GetBattleMessage(BattleMessage::Preemptive), kOpeningFrames);
    else if (flow.battleFlags.Has(BattleFlag::BackAttack))
        StartTopMessage(GetBattleMessage(BattleMessage::BackAttack), kOpeningFrames);
    flow.battleState |= BattleStateBit::OpeningMessage;
    // A message that would stay open gets a finite timer: message speed 32 gives 32 x 45 / 16 =
    // 90, and 56 gives 157 after integer division.
    if (topMessage.topMessageTimer == kTopMessageStays)
        topMessage.topMessageTimer = std::max(1, flow.messageSpeed * 45 / 16);
    BattleScaduleChange(static_cast<int>(Phase::Ready));
}

// The first call starts the fade and raises its wait, so the second comes when the fade is over.
// With NoEndFade there is no wait and the second call follows directly.
void BattleClass::BattleScaduleEnd() {
    if (flow.phaseStep == 0) {
        if (!flow.resultFlags.Has(ResultFlag::NoEndFade)) {
            StartScreenEffectFade(screen.layerC, kFadeBlack, 0, 255, 15, false);
            flow.waitFlags |= WaitFlag::FadeC;
        }
        flow.phaseStep = 1;
    } else {
        flow.nextSceneState = Scene::End;
    }
}

void BattleClass::BattleScaduelTelepo() {
    GameClass& game = Game();
    switch (flow.phaseStep) {
        case 0:
            game.sound.ReserveSE2(kTeleportSound);
            StartScreenEffectFade(screen.layerA, kMagenta, 0, 128, 20, false);
            flow.waitFlags |= WaitFlag::FadeA;
            flow.phaseStep = 1;
            break;
        case 1:
            // No wait is raised yet, so step 2 can grow the bars while this fade runs.
            StartScreenEffectFade(screen.layerC, kFadeBlack, 0, 255, 30, false);
            flow.phaseStep = 2;
            break;
        case 2:
            // The drawing reads the bars' height from the counter.
            flow.phaseCounter[0] += kTeleportBarStep;
            if (flow.phaseCounter[0] > kTeleportBarEnd) {
                // Thirty steps of 4 bring the counter to 120, past the limit of 119. Waiting for
                // the fade now keeps the last step from ending the scene before the screen is
                // dark.
                flow.waitFlags |= WaitFlag::FadeC;
                flow.phaseStep = 3;
            }
            break;
        default:
            game.sound.Stop(static_cast<int>(SoundTrack::SecondEffect), true);
            flow.nextSceneState = Scene::End;
            break;
    }
}

// Replaces an open key wait, unlike SetWaitTime, which keeps the longer one.
void BattleClass::SetWaitKeyPress(int mask, int minimum) {
    flow.keyWait.keyWaitOpen = 1;
    flow.keyWait.keyWaitMask = mask;
    flow.keyWait.keyWaitMinimum = minimum;
    flow.waitFlags |= WaitFlag::KeyPress;
}

// With 20 updates left, a request for 10 changes nothing and one for 30 sets 30. A request of 0
// with no time pending clears at the next IsBtlWait without holding the battle.
void BattleClass::SetWaitTime(int frames) {
    flow.waitTimer = std::max(flow.waitTimer, frames);
    flow.waitFlags |= WaitFlag::Timer;
}

// Not a plain query: each call counts the waits down and clears those that are over, so a second
// call in one update would shorten them. Waits run side by side, and the battle is held until the
// last has gone.
bool BattleClass::IsBtlWait() {
    GameClass& game = Game();
    WaitFlags& flags = flow.waitFlags;
    if (flags.Has(WaitFlag::KeyPress)) {
        KeyWait& wait = flow.keyWait;
        bool done = wait.keyWaitOpen == 0;
        if (!done) {
            // With a minimum of 6, six calls ignore input and the seventh is the first to read it,
            // so a touch left over from the battle does not skip the screen.
            if (wait.keyWaitMinimum > 0) {
                --wait.keyWaitMinimum;
            } else {
                const QelTouchPanel* touch = GetTouchInfo();
                // Without the held-touch bit only a released touch confirms, and the confirm key
                // is not read. kProceedKeys contains the bit, so a result accepts either.
                const bool confirmed = (wait.keyWaitMask & kHeldTouchCounts) != 0
                                           ? (touch != nullptr && touch->held[0]) || game.KeyRepeat(kConfirmKey)
                                           : touch != nullptr && touch->release[0];
                if (confirmed) {
                    game.sound.ReserveSE(static_cast<int>(SoundEffect::Select));
                    wait.keyWaitOpen = 0;
                    done = true;
                }
            }
        }
        if (done) flags.Clear(WaitFlag::KeyPress);
    }
    if (flags.Has(WaitFlag::Timer)) {
        if (flow.waitTimer > 0) {
            --flow.waitTimer;
        } else {
            flow.waitTimer = 0;
            flags.Clear(WaitFlag::Timer);
        }
    }
    if (flags.Has(WaitFlag::ObjectsMoving) && !IsObjMove()) flags.Clear(WaitFlag::ObjectsMoving);
    if (flags.Has(WaitFlag::EffectsPlaying) && !IsEfcPlay()) flags.Clear(WaitFlag::EffectsPlaying);
    constexpr int kFadeRuns = kLayerFadeRunning | kLayerFlashOn;
    if (flags.Has(WaitFlag::FadeA) && (screen.layerA.flags & kFadeRuns) == 0) flags.Clear(WaitFlag::FadeA);
    if (flags.Has(WaitFlag::FadeC) && (screen.layerC.flags & kFadeRuns) == 0) flags.Clear(WaitFlag::FadeC);
    // A message that stays has no end to wait for, so it does not hold the battle; only an open
    // one with a running timer does.
    if (flags.Has(WaitFlag::TopMessage) &&
        !(topMessage.topMessageOpen != 0 && topMessage.topMessageTimer != kTopMessageStays))
        flags.Clear(WaitFlag::TopMessage);
    if (flags.Has(WaitFlag::BottomMessage) &&
        !(bottomMessage.bottomMessageOpen != 0 && bottomMessage.bottomMessageDone == 0))
        flags.Clear(WaitFlag::BottomMessage);
    if (flags.Has(WaitFlag::Busy) && flow.busy == 0) flags.Clear(WaitFlag::Busy);
    return flags.Any();
}

void BattleClass::InitBtlAct() {
    for (int slot = 0; slot < kActorCount; ++slot) {
        act[slot].Init();
        // Written after Init, so the slot number stands whatever Init leaves there.
        act[slot].slot = slot;
    }
}

// A null actor, an unlisted kind such as 5 and a negative value give 0; kinds 3 and 4 both read
// magic.
int BattleClass::GetCharacterParam(BTLACT* actor, int /*unused*/, int kind) {
    if (actor == nullptr) return 0;
    int value = 0;
    switch (kind) {
        case 0: value = actor->level; break;
        case 1: value = actor->strength; break;
        case 2: value = actor->attack; break;
        case 3:
        case 4: value = actor->magic; break;
        case 6: value = actor->agility; break;
        case 7: value = actor->vitality; break;
        default: value = 0; break;
    }
    return std::max(0, value);
}

// Every slot gets the key Rand(100) x 13 + slot; ascending keys give the order, and no two keys are equal.
void BattleClass::ShuffleGaugeOrder() {
    GameClass& game = Game();
    int keys[kActorCount];
    for (int slot = 0; slot < kActorCount; ++slot) keys[slot] = game.Rand(100) * kActorCount + slot;
    std::sort(std::begin(keys), std::end(keys));
    // The remainder recovers the slot: a roll of 7 for slot 2 gives 7 x 13 + 2 = 93, and 93 % 13 =
    // 2. Equal rolls fall in slot order.
    for (int i = 0; i < kActorCount; ++i) schedule.gaugeOrder[i] = keys[i] % kActorCount;
}
