// The update and the tick: start-up, the rebuild after a resume, one tick of whatever has the screen (a wipe, a
// dialog, a menu, the main mode's scene), the main-mode changes with their hooks, and the frame's drawing. Game
// thread only.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "game/shell/ModeRules.h"
#include "menu/MenuSystem.h"
#include "qelFramework/graphics/Font.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/host/QelView.h"

namespace {

// Play time counts only clock steps of this range: a pause, a stall or a jump adds nothing.
constexpr int64_t kShortestTickMs = 1;
constexpr int64_t kLongestTickMs = 999;
// 999 hours and 59 minutes are 3,599,940 seconds, or 3,599,940,000 ms; the last 999 ms let that
// second run out before the cap applies.
constexpr int64_t kPlayTimeLimitMs = 3'599'940'999;  // beyond this it stays at 999:59

constexpr ColorWord kClearColor = 0x000000FF;

bool IsPlayMode(int mode) {
    return mode == static_cast<int>(MainMode::Field) || mode == static_cast<int>(MainMode::Battle);
}

}  // namespace

// Spends the accumulated time in steps of kTickStep, then adds tickStep for the following call.
// The loop also stops once a scene sets sceneTicked, and whatever is left in the accumulator
// carries over. Returns 0 only when Initialize fails; started then stays false, so the next call
// tries again.
int GameClass::run(QelGraphics3D* g) {
    if (!started) {
        lastTickTime = GetCurrentTimeMillis();
        if (Initialize(*g) == 0) return 0;
        started = true;
    }
    if (resumePending) {
        if (QelTouchPanel* touch = GetTouchInfo(); touch != nullptr) touch->Clear();
        textureManager.ReCreate();
        // The language is read before initFont replaces the font object, and is put back on the
        // new one below; otherwise the choice would be lost with the old font.
        const int fontLanguage = app->font != nullptr ? app->font->language : 0;
        if (app->font != nullptr) app->font->Resume();
        app->initFont(*g);
        // The renderer must not keep the font that initFont just deleted.
        g->SetupDefaultFont(app->font);
        g->SetFont(app->font);
        app->font->SetLanguageType(fontLanguage);
        captureTexture.ReCreate();
        sound.Resume();
        if (ModeCheck(static_cast<int>(MainMode::Battle))) battle.Resume();
        resumePending = false;
    }
    sceneTicked = false;
    if (!captureTexture.HasName()) captureTexture.CreateTexture(g->GetDestinationWidth(), g->GetDestinationHeight());
    while (tickAccumulator >= kTickStep && !sceneTicked) {
        tickAccumulator -= kTickStep;
        // The deferred list of the previous tick has been shown by every frame since: this tick fills it afresh.
        sprites.Reset();
        // The order matters: keys are sampled before the logic reads them, and the mode change
        // comes after the logic, so a scene finishes its tick before its end hook can run.
        SetKeyData();
        MainFunc();
        if (IsPlayMode(modes.current)) {
            CheckAchievement();
            SyncAchievement();
        }
        palette.PaletteSync();
        ChangeMainFunc();
        // lastTickTime moves on whether or not the step counts, so a long gap is dropped once and
        // the next tick measures from here. A step of 33 ms adds 33, one of 1000 ms adds nothing.
        // The mode tested is the one ChangeMainFunc has just left in place.
        const int64_t now = GetCurrentTimeMillis();
        const int64_t step = now - lastTickTime;
        lastTickTime = now;
        if (IsPlayMode(modes.current) && step >= kShortestTickMs && step <= kLongestTickMs) {
            state.playTimeMs += step;
            if (state.playTimeMs > kPlayTimeLimitMs) state.playTimeMs = kPlayTimeCapMs;
        }
        tickCounter = (tickCounter + 1) % kTickCounterModulo;
    }
    if (app->font != nullptr) app->font->Sync(true);
    sound.SyncUpdate();
    FlushSystemSave();
    tickAccumulator += tickStep;
    return 1;
}

// Gives the tick to the first taker in the order wipe, dialog, menu, scene. A wipe that ends
// inside WipeExec lets the rest run in the same tick; one still active also holds back
// logicTickCounter.
void GameClass::MainFunc() {
    if (wipe.active) {
        WipeExec();
        if (wipe.active) return;
    }
    ++logicTickCounter;
    if (IsDialogExec()) {
        DialogExec();
        return;
    }
    menu::MenuSystem& menus = menu::MenuSystem::instance_;
    if (menus.IsOpen()) {
        if (!menus.CloseRequested()) {
            menu::MenuSystem::execute();
            return;
        }
        // A menu asked to close is shut down here, and the scene below gets this same tick. The
        // request waits while a wipe or a dialog has the screen.
        menu::MenuSystem::shutdown(true);
        menus.ClearCloseRequest();
    }
    switch (static_cast<MainMode>(modes.current)) {
        case MainMode::Boot:
            BootScene();
            sceneTicked = true;
            break;
        case MainMode::Title:
            TitleScene();
            sceneTicked = true;
            break;
        case MainMode::Field: field.FieldScene(); break;
        case MainMode::Battle: battle.BattleScene(); break;
        case MainMode::Error: ErrorScene(); break;
        default: break;
    }
}

// Only records the request; ChangeMainFunc acts on it at the end of the tick. With several
// requests in one tick, the last one wins.
void GameClass::ModeChange(int mode, bool force) {
    modes.next = mode;
    modes.forced = force;
}

bool GameClass::ModeCheck(int mode) const {
    return modes.current == mode;
}

// Decides from its arguments alone and touches no state. A request for the current mode does
// nothing unless forced. Title is tested first, so it gets every step whatever the old mode is.
// For Battle and the modes below it, an unforced change from a mode above Battle clears the last
// step; with force that exception is off.
ModeChangeSteps PlanModeChange(int current, int next, bool forced) {
    constexpr int title = static_cast<int>(MainMode::Title);
    constexpr int battle = static_cast<int>(MainMode::Battle);
    if (next == current && !forced) return {};
    const bool leavingAboveBattle = current > battle && !forced;
    if (next == title) return {true, true, true, true};
    if (next == battle) return {true, false, true, !leavingAboveBattle};
    if (next < battle || forced) return {true, true, true, !leavingAboveBattle};
    return {true, false, false, false};
}

void GameClass::ChangeMainFunc() {
    const int current = modes.current;
    const int next = modes.next;
    const ModeChangeSteps steps = PlanModeChange(current, next, modes.forced);
    if (steps.applies) {
        if (steps.silenceEffects) {
            sound.ReserveSE(0);
            sound.ReserveSE2(0);
        }
        if (steps.endOld) EndScene(current);
        // Runs while modes.current still holds the old mode, so a ModeCheck made from an init hook
        // answers for the mode being left. As next is a local copy, a request written to
        // modes.next by a hook stays there for the following tick.
        if (steps.initNew) InitScene(next);
        modes.previous = current;
        modes.current = next;
    }
    modes.forced = false;
}

void GameClass::InitScene(int mode) {
    switch (static_cast<MainMode>(mode)) {
        case MainMode::Boot: BootSceneInit(); break;
        case MainMode::Title: TitleSceneInit(); break;
        case MainMode::Field: field.FieldSceneInit(); break;
        case MainMode::Battle: battle.BattleSceneInit(); break;
        default: break;
    }
}

// The shared teardown comes first for every mode: the lingering dialog picture, the music, the
// reserved effect and the menus are dealt with before the mode's own end hook.
void GameClass::EndScene(int mode) {
    dialog.remain = false;
    sound.BGMFadeInit();
    sound.ReserveSE2(0);
    menu::MenuSystem::terminate();
    switch (static_cast<MainMode>(mode)) {
        case MainMode::Boot: BootSceneEnd(); break;
        case MainMode::Title: TitleSceneEnd(); break;
        case MainMode::Field: field.FieldSceneEnd(); break;
        case MainMode::Battle: battle.BattleSceneEnd(); break;
        default: break;
    }
}

// Sets current and next together, so ChangeMainFunc sees no change and runs no end or init hook,
// unless a forced request is still pending. The wipe's target is moved as well, so that it names
// the same mode.
void GameClass::ChangeErrorMode(const char* message) {
    modes.errorMessage = message;
    wipe.targetMode = static_cast<int32_t>(MainMode::Error);
    modes.next = static_cast<int32_t>(MainMode::Error);
    modes.current = static_cast<int32_t>(MainMode::Error);
}

void GameClass::Suspend() {
    sound.Suspend();
    if (app != nullptr && app->font != nullptr) app->font->Suspend();
    if (ModeCheck(static_cast<int>(MainMode::Field))) field.Suspend();
    if (ModeCheck(static_cast<int>(MainMode::Battle))) battle.Suspend();
}

// Only sets a flag: the rebuild needs the renderer, which run receives, and happens there before
// the next tick.
void GameClass::Resume() {
    resumePending = true;
}

// Returns 1 when a frame was drawn. Without force it draws only if the latest run set sceneTicked,
// since run clears that flag at its start.
int GameClass::draw(QelGraphics3D* g, bool force) {
    if (!started) return 0;
    if (!force && !sceneTicked) return 0;
    g->clearColor = kClearColor;
    g->ClearView();
    MainDraw(g);
    DrawClock(g);
    return 1;
}

// Paints from back to front: the menu or else the scene, the deferred sprites, the dialog, and the
// wipe over everything. dialog.remain keeps a dialog visible after it has stopped executing.
void GameClass::MainDraw(QelGraphics3D* g) {
    if (menu::MenuSystem::instance_.IsOpen()) {
        menu::MenuSystem::draw(g);
    } else {
        switch (static_cast<MainMode>(modes.current)) {
            case MainMode::Boot: BootSceneDraw(g); break;
            case MainMode::Title: TitleSceneDraw(g); break;
            case MainMode::Field: field.FieldSceneDraw(g); break;
            case MainMode::Battle: battle.BattleSceneDraw(g); break;
            default: break;
        }
    }
    FlushSprite();
    if (IsDialogExec() || dialog.remain) DialogDraw();
    if (wipe.active) {
        // Slot 1 holds the kind for the In half, slot 0 the kind for the other; the duration is
        // looked up for the same kind, so the two halves may differ in length.
        const int kind = wipe.kinds[wipe.half == static_cast<int>(WipeHalf::In) ? 1 : 0];
        DrawWipe(g, kind, wipe.count, WipeDuration(kind), wipe.half == static_cast<int>(WipeHalf::Out));
    }
}

void GameClass::CaptureScreen(QelGraphics3D* g) {
    if (g == nullptr) return;
    g->ReadPixels(&captureTexture);
    captureTexture.Flush();
}

void GameClass::SetDbgTextureFilters() {}

void GameClass::SetDbgTextureFilter(int /*filter*/) {}

void GameClass::SetDbgTextureFilter(QelTexture* /*texture*/) {}

// A dialog or an open menu answers 1 before the mode is asked; only Battle decides for itself, and
// the other modes give 0.
int GameClass::IsBackKeyEnable() const {
    if (IsDialogExec() || menu::MenuSystem::instance_.IsOpen()) return 1;
    if (ModeCheck(static_cast<int>(MainMode::Battle))) return battle.IsBackKeyEnable() ? 1 : 0;
    return 0;
}
