// The battle's hooks for the game core, its scene states, the per-update road through the battle, and the pause.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "battle/BattleClass.h"
#include "field/event/FlagsVariables.h"
#include "game/GameClass.h"
#include "game/scenes/BootState.h"
#include "game/shell/App.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"
#include "ui/JobsMenuButton.h"
#include "ui/MenuWidget.h"

using namespace btl;
using Scene = btl::SceneState;

namespace {

// Connects the battle to the game's mode hooks and runs one update at a time. BattleSceneInit
// leaves the scene at Start; BattleScene then takes over flow.nextSceneState and RunSceneState
// does that state's work, until BattleSceneEnd frees what the scene holds. BattleMain handles
// waits, schedule, messages and menu, and BattleMainSecondHalf moves the animations, effects and
// shake, which other states use without the schedule. A change normally waits in nextSceneState
// for the next update; code that must switch at once, such as EnterPause, writes sceneState as
// well.
constexpr int kBackKey = static_cast<int>(Key::Back);
constexpr int kPauseKey = static_cast<int>(Key::Pause);
constexpr int kKeyPadPause = static_cast<int>(Key::Digit0);  // the pad's digit 0 pauses a running battle too
constexpr int kFadeInFrames = 19;

// A missing touch panel counts as no release.
bool TouchReleased() {
    const QelTouchPanel* touch = GetTouchInfo();
    return touch != nullptr && touch->release[0];
}

float Radians(float degrees) {
    return degrees * 3.14159265f / 180.0f;
}

}  // namespace

// Clears the encounter's background and the appear count, which BattleSceneInit leaves alone so
// that an encounter written in between reaches InitBtl.
void BattleClass::init() {
    flow.keyWait = KeyWait{};
    formation.appearCount = 0;
    InitImgWork(kEffectImageSlots);
    actions.actionSerial = -1;
    std::fill(std::begin(actions.actionSet), std::end(actions.actionSet), -1);
    encounter.backgroundSet = 0;
    encounter.backgroundNo = 0;
}

// Resets what belongs to the scene and leaves the encounter record and battleFlags as they were
// set. It also runs on the way back from a restart.
void BattleClass::BattleSceneInit() {
    GameClass& game = Game();
    ending.endingBattle = 0;
    std::fill(std::begin(ending.work), std::end(ending.work), uint8_t{0});
    game.sound.ReserveSE(0);
    game.sound.ReserveSE2(0);
    g_myApplet->setMemoryListType(kBattleMemoryList);

    // Noted now for EndBattle, which may replace it with the field mode after a permitted defeat.
    flow.returnMode = game.modes.returnMode;
    game.LoadSystemImage(kFieldSystemImage);

    flow.battleTick = 0;
    flow.frameCount = 0;
    InitBtlAct();
    ClearTarget();
    ClearAtkTarget();
    ClearRefrecTarget();
    background.subEffect[0] = background.subEffect[1] = nullptr;
    background.backgroundNo = 0;
    background.bgEffect = nullptr;
    InitEffectWork(kEffectImageSlots);
    commandMenu.menuCommandCount = 0;
    std::fill(std::begin(commandMenu.menuCommandList), std::end(commandMenu.menuCommandList), -1);
    std::fill(std::begin(commandMenu.menuCommandEnabled), std::end(commandMenu.menuCommandEnabled), uint8_t{0});
    std::fill(std::begin(commandMenu.menuListIds), std::end(commandMenu.menuListIds), -1);
    std::fill(std::begin(commandMenu.menuListEnabled), std::end(commandMenu.menuListEnabled), uint8_t{0});

    InitBattleScript();
    actions.actionSerial = -1;
    std::fill(std::begin(actions.actionSet), std::end(actions.actionSet), -1);
    actions.actionSetCount = 0;
    // Both are set alike, so the first update runs Start, and with it InitBtl, without passing
    // through a scene change.
    flow.sceneState = flow.nextSceneState = Scene::Start;
    flow.busy = 0;
    flow.keyWait.keyWaitOpen = 0;
    ResetScreenEffect(screen.layerA);
    ResetScreenEffect(screen.layerB);
    ResetScreenEffect(screen.layerC);

    commandMenu.menuAllowed = 1;
    flow.fieldTimerRuns = 1;
    commandMenu.menuOpen = 0;
    commandMenu.menuLive = 1;
    targetWindow.targetSelecting = 0;
    rewards.victoryShown = 1;
    damage.blockApplication = 0;
    damage.damageDisplayWait = 0;
    topMessage.topMessageOpen = 0;
    bottomMessage.bottomMessageOpen = 0;
    bottomMessage.bottomMessageDone = 1;
    damage.reflectionPending = damage.reflectionWait = 0;
    actions.setAllIdlePending = 0;
    std::fill(std::begin(flow.screenColour), std::end(flow.screenColour), 0.0f);
    EndShake(screen.screenShake);
    EndShake(screen.actorShake);
    for (auto& side : schedule.songBonus) std::fill(std::begin(side), std::end(side), 0);
    commandMenu.menuActor = nullptr;
    commandMenu.menuState = MenuState::SetUp;
    commandMenu.menuCommand = -1;
    schedule.extraTurnOpen = 0;
    schedule.extraTurnActor = nullptr;
    schedule.extraTurnCount = 0;

    const bool keepCursors = game.state.options.cursorMemory == 1;
    for (MEMBER_STATUS& member : game.state.members) {
        MEMBER_BATTLE_MEMORY& memory = member.battleMemory;
        if (!keepCursors) {
            memory.lastCommand = -1;
            std::fill(std::begin(memory.targetKinds), std::end(memory.targetKinds), -1);
            std::fill(std::begin(memory.targetSlots), std::end(memory.targetSlots), -1);
        }
        // Even with cursor memory on, a filled entry loses its target slot, because the number
        // indexes the actor slots and these were initialised again above. Entries with a negative
        // id are empty and skipped.
        for (int k = 0; k < 4; ++k) {
            if (memory.slotIds[k] < 0) continue;
            memory.targetSlots[k] = -1;
            if (memory.slotIds[k] == 4) memory.secondIds[k] = -1;
        }
    }

    // A script number with no turn script behind it becomes 0, so a value above 0 can later be
    // taken as one that exists.
    if (formation.formationScript > 0 &&
        IsBattleScriptEnable(static_cast<int>(ScriptGroup::Actor), static_cast<int>(ScriptTrigger::Turn),
                             formation.formationScript) == 0)
        formation.formationScript = 0;

    // Widgets and their texts live outside list 5, which dies before the widgets do.
    g_myApplet->resetMemoryListType();
    CreateSystemWidget();
}

// Called once per update. The scene change is taken over before the state runs, so a state asked
// for during one update starts in the next.
void BattleClass::BattleScene() {
    GameClass& game = Game();
    // The state is tested before the change below, so the update that leaves the pause is not
    // counted either.
    if (flow.sceneState != Scene::Pause) ++flow.battleTick;
    game.ReserveSoft(0, 0);
    if (flow.nextSceneState != flow.sceneState) {
        flow.sceneState = flow.nextSceneState;
        flow.sceneFrame = 0;
        // BattleResult relies on this to begin at step 0 with no alpha.
        flow.resultStep = flow.resultAlpha = 0;
    }
    RunSceneState();
    if (flow.sceneState != Scene::Pause) RunBackgroundMotion();
}

void BattleClass::RunSceneState() {
    GameClass& game = Game();
    switch (flow.sceneState) {
        case Scene::Start:
            InitBtl();
            flow.nextSceneState = Scene::FadeIn;
            BattleMainSecondHalf();
            break;
        case Scene::FadeIn: {
            const int n = flow.sceneFrame++;
            // Stays 0 while n is at most 9, then climbs in tenths: n = 14 gives 5 x 255 / 10 = 127
            // and n = 18 gives 229. At n = 19 the level is 255 and Main is requested.
            int level = std::min(255, std::max(0, n - 9) * 255 / 10);
            if (flow.sceneFrame > kFadeInFrames) {
                level = 255;
                flow.nextSceneState = Scene::Main;
            }
            const float d = static_cast<float>(level) / 255.0f;
            for (BTLACT& actor : act) {
                if (actor.inUse == 0 || actor.objCtrl == nullptr) continue;
                // Party members keep full colour and fade in by alpha. Enemies brighten from black
                // and start at alpha 128 of 255, so they are opaque by level 127, about half-way.
                if (actor.IsParty())
                    actor.objCtrl->colour = color4f{1.0f, 1.0f, 1.0f, d};
                else
                    actor.objCtrl->colour = color4f{d, d, d, static_cast<float>(std::min(level + 128, 255)) / 255.0f};
            }
            BattleMainSecondHalf();
            break;
        }
        case Scene::Main:
            // With a target being chosen or the menu beyond state 1, the back key does not pause.
            // The update is still finished after EnterPause.
            if (targetWindow.targetSelecting == 0 && static_cast<int>(commandMenu.menuState) <= 1 &&
                ending.endingBattle == 0 && game.KeyTrigger(kBackKey))
                EnterPause();
            BattleMain();
            // Going on would let the pause key or the field timer overwrite the Start state that
            // EndBattle has just set.
            if (flow.sceneState == Scene::Start) break;  // the ending ended the battle inside the schedule
            if (game.KeyTrigger(kKeyPadPause)) EnterPause();
            RunFieldTimer();
            break;
        case Scene::Result:
            // The wait holds back the result steps alone; the second half below keeps the picture
            // moving meanwhile.
            if (!IsBtlWait()) BattleResult();
            BattleMainSecondHalf();
            break;
        // No second half follows, since EndBattle has already released the animations and images
        // it would work on.
        case Scene::End: EndBattle(); break;
        case Scene::Pause:
            game.ReserveSoft(0, 1);
            // Nothing but input is handled here, so the battle stands still. The button's pressed
            // and toggled marks are cleared as well, because the pause may be left by a key or a
            // touch elsewhere.
            if (TouchReleased() || game.KeyTrigger(kBackKey) || game.KeyTrigger(kPauseKey)) {
                if (systemButtons.systemWidget != nullptr) {
                    if (MenuItem* pause = systemButtons.systemWidget->GetItem(SystemButton::Pause); pause != nullptr) {
                        pause->isPressed = false;
                        pause->isToggled = false;
                    }
                }
                game.sound.ReserveSE(static_cast<int>(SoundEffect::Select));
                game.sound.Stop(static_cast<int>(SoundTrack::SecondEffect), true);
                flow.nextSceneState = Scene::Main;
            }
            break;
        case Scene::Restart: ReturnBattle(); break;
    }
}

// Sets both states so that the pause holds even when called from Suspend, outside the scene's
// update. sceneFrame and the result fields are not reset on this way in.
void BattleClass::EnterPause() {
    GameClass& game = Game();
    game.sound.ReserveSE(static_cast<int>(SoundEffect::Success));
    game.sound.Stop(static_cast<int>(SoundTrack::SecondEffect), true);
    flow.sceneState = flow.nextSceneState = Scene::Pause;
}

// The field's countdown goes on in the battle and ends it when it runs out, unless time stands still for the player.
void BattleClass::RunFieldTimer() {
    GameClass& game = Game();
    if (flow.resultFlags.Has(ResultFlag::HoldingEscape) && !IsEscapeOK()) return;
    // In battle mode 0 an open menu stops the countdown, but only once a target is being chosen or
    // the menu has passed state 1. In other modes the menu does not stop it.
    const bool menuHoldsTime = commandMenu.menuOpen != 0 && game.state.options.battleMode == 0 &&
                               (targetWindow.targetSelecting != 0 || static_cast<int>(commandMenu.menuState) > 1);
    if (menuHoldsTime || ending.endingBattle != 0 || flow.fieldTimerRuns == 0) return;
    FieldClass2& field = game.field;
    if (!field.IsTimerExec()) return;
    field.MoveTimer();
    // Tested after MoveTimer, so the update that uses up the last of the time also ends the
    // battle. A non-zero scriptByte lets the time run out without ending it.
    if (field.GetTimeCount() <= 0 && field.screen.timer.scriptByte == 0) {
        flow.nextSceneState = Scene::End;
        flow.sceneState = Scene::End;
    }
}

void BattleClass::BattleMain() {
    // Effects report their colour afresh in the second half, so a colour that is no longer
    // reported disappears.
    std::fill(std::begin(flow.screenColour), std::end(flow.screenColour), 0.0f);
    systemButtons.touchPressed = systemButtons.touchHeld = systemButtons.touchTapped = 0;
    UpdateSystemWidget();
    // While CheckEscape answers true, IsBtlWait is not called, so pending waits do not count down
    // and the schedule stands still.
    if (!CheckEscape() && !IsBtlWait()) BattleScadule();
    if (flow.sceneState == Scene::Start) return;  // released by the ending's last step
    // The request stays pending until the effects have ended, so actors do not drop to their
    // waiting animation in the middle of one.
    if (actions.setAllIdlePending != 0 && !IsEfcPlay()) {
        SetAllWaitAnime();
        actions.setAllIdlePending = 0;
    }
    // An open bottom message keeps the battle menu from running. A new menu opens for the head of
    // the queue alone, and not while an extra turn is open.
    if (bottomMessage.bottomMessageOpen != 0) {
        BottomMsgExec();
    } else if (commandMenu.menuAllowed != 0 && flow.phase == Phase::Main) {
        if (commandMenu.menuOpen != 0) {
            BattleMenuExec();
        } else if (schedule.extraTurnOpen == 0) {
            if (BTLACT* head = GetMenuQueue(); head != nullptr) {
                if (IsActActionEnable(*head) && head->resultBits.Has(Result::AwaitingMenu)) StartBattleMenu(*head);
            }
        }
    }
    if (topMessage.topMessageOpen != 0) TopMessageExec();
    BattleMainSecondHalf();
}

// The display half of an update, shared by Start, FadeIn, Main and Result.
void BattleClass::BattleMainSecondHalf() {
    GameClass& game = Game();
    StatusDispExec();
    for (QelEfcCtrl* sub : background.subEffect) {
        if (sub != nullptr) sub->Exec();
    }
    AnmCtrlWorkExec();
    ObjCtrlWorkExec();
    QelEfcEventCtrl report{};
    EfcCtrlWorkExec(&report);
    // An ending battle ignores the sounds and screen colours its effects report. Elsewhere an
    // event value of 0 or less requests sound 0.
    if (ending.endingBattle == 0) {
        if (report.hasValueEvent) game.sound.ReserveSE2(report.eventValue > 0 ? report.eventValue : 0);
        if (report.hasColorEvent) {
            flow.screenColour[0] = report.eventColor.r;
            flow.screenColour[1] = report.eventColor.g;
            flow.screenColour[2] = report.eventColor.b;
            flow.screenColour[3] = report.eventColor.a;
        }
    }
    ParticleCtrlWorkExec();
    ShakeExec(screen.actorShake);
    const bool shaking = (screen.actorShake.flags & kShakeOn) != 0;
    for (BTLACT& actor : act) {
        if (actor.inUse == 0 || actor.objCtrl == nullptr) continue;
        if (!actor.IsParty() && flow.resultFlags.Has(ResultFlag::BgSlowing)) continue;
        // The offset is written on each pass, also as 0, so an actor returns to its place when the
        // shake ends. Enemies skipped above keep their last offset.
        const bool moved = actor.shakeOn != 0 && shaking;
        actor.objCtrl->offset.x = moved ? static_cast<float>(screen.actorShake.x) : 0.0f;
        actor.objCtrl->offset.y = moved ? static_cast<float>(screen.actorShake.y) : 0.0f;
    }
    BtlBgExec();
    ScreenEffectExec(screen.layerB);
    ScreenEffectExec(screen.layerC);
    game.palette.PaletteExec();
    ++flow.frameCount;
}

// The background effect wanders while the result flags ask for it, and slows down to a stop with 0x80000.
void BattleClass::RunBackgroundMotion() {
    QelEfcCtrl* effect = background.bgEffect;
    if (effect == nullptr) return;
    const ResultFlags flags = flow.resultFlags;
    // Slowing takes precedence over wandering, so with both flags set the frame is no longer
    // pushed about.
    if (!flags.Has(ResultFlag::BgSlowing) && flags.Has(ResultFlag::BgMotion | ResultFlag::BgMotionStrong)) {
        const bool strong = flags.Has(ResultFlag::BgMotionStrong);
        const float a = strong ? 3.0f : 4.0f, bigA = strong ? 3.0f : 1.0f;
        const float b = strong ? 2.0f : 3.0f, bigB = strong ? 2.0f : 1.0f;
        const float t = static_cast<float>(Game().logicTickCounter);
        // At tick 30 the plain motion adds cos 120 + sin 90 = 0.5 frames; the strong one adds 3 x
        // cos 90 + 2 x sin 60, about 1.73. The floor of 0 keeps the frame from going negative.
        const float value = effect->frameCounter + bigA * std::cos(Radians(t * a)) + bigB * std::sin(Radians(t * b));
        effect->frameCounter = std::max(0.0f, value);
    }
    // Applied per update, so after 100 updates about 37 percent of the speed is left.
    if (flags.Has(ResultFlag::BgSlowing)) effect->speed *= 0.99f;
    effect->Exec();
}

void BattleClass::BattleSceneEnd() {
    GameClass& game = Game();
    if (background.backgroundNo != 0 || background.bgEffect != nullptr) ReleaseBtlBg();
    game.ReleaseSystemImage(kFieldSystemImage);
    EndBottomMessage();
    ReleaseEffectWork();
    FreeBattleScript();
    // A restarted battle comes straight back through this hook and must find its placed members again.
    if (!flow.battleFlags.Has(BattleFlag::Restarted)) {
        formation.hasPartyTable = 0;
        for (FormationPartyRow& row : formation.partyTable) row = FormationPartyRow{-1, 0};
    }
    DeleteSystemWidget();
}

// Pauses a running battle only; the fade-in, the result and an ending battle are left as they are.
void BattleClass::Suspend() {
    if (flow.sceneState == Scene::Main && ending.endingBattle == 0) EnterPause();
}

void BattleClass::Resume() {}

bool BattleClass::IsBackKeyEnable() const {
    return true;
}
