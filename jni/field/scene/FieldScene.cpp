// The field as the game core drives it: boot, scene init and end, the mode machine, one update and one draw.

#include <cmath>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/Particle.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"
#include "qelFramework/memory/MemoryList.h"
#include "ui/MenuWidget.h"

namespace {

// Each update first applies a requested mode change, then runs the handler of the current main
// mode, then raises the frame counters; each draw picks its method from the same main mode.
// Handlers request changes through nextMode and do not switch main modes themselves, so a whole
// tick runs under one main mode. Entering an init mode releases the old map, loads the pending one
// and hands over to Main, whose process moves events, characters, camera and controls in a fixed
// order. The fade last drawn is kept so that the init mode has something to show while no field is
// drawn.
constexpr float kBootViewWidth = 640.0f;
constexpr float kBootViewHeight = 384.0f;

struct ModeName {
    int32_t code;
    const char* name;
};

// Codes without an entry are "empty"; the statistics pause and the world-map menu pause have none.
constexpr ModeName kModeNames[] = {
    {ToCode(FieldMode::InitSelect), "init_select"},
    {ToCode(FieldMode::InitLoad), "init_load"},
    {ToCode(FieldMode::InitContinue), "init_continue"},
    {ToCode(FieldMode::InitReload), "init_reload"},
    {ToCode(FieldMode::Main), "main_main"},
    {ToCode(FieldMode::MainWait), "main_wait"},
    {ToCode(FieldMode::MainSelect), "main_select"},
    {ToCode(FieldMode::MainItemSelect), "main_item_select"},
    {ToCode(FieldMode::MainPause), "main_pause"},
    {ToCode(FieldMode::MainEnd), "main_end"},
    {ToCode(FieldMode::MenuPauseSelect), "menu_pause_select"},
    {ToCode(FieldMode::MenuPauseEdit), "menu_pause_edit"},
    {ToCode(FieldMode::MenuPauseShop), "menu_pause_shop"},
    {ToCode(FieldMode::MenuPauseNameInput), "menu_pause_name_input"},
    {ToCode(FieldMode::MenuPauseHelp), "menu_pause_help"},
    {ToCode(FieldMode::MenuPauseSave), "menu_pause_save"},
    {ToCode(FieldMode::MenuPauseClear), "menu_pause_clear"},
    {ToCode(FieldMode::MenuPauseMain), "menu_pause_main"},
    {ToCode(FieldMode::MenuPauseEnd), "menu_pause_end"},
    {ToCode(FieldMode::BattlePauseInit), "battle_pause_init"},
    {ToCode(FieldMode::BattlePauseInit2), "battle_pause_init2"},
    {ToCode(FieldMode::BattlePauseFade), "battle_pause_fade"},
    {ToCode(FieldMode::BattlePauseToBattle), "battle_pause_to_battle"},
    {ToCode(FieldMode::BattlePauseMain), "battle_pause_main"},
    {ToCode(FieldMode::BattlePauseEnd), "battle_pause_end"},
    {ToCode(FieldMode::ScenePauseSound), "scene_pause_sound"},
    {ToCode(FieldMode::ScenePauseMessage), "scene_pause_message"},
    {ToCode(FieldMode::ScenePauseMain), "scene_pause_main"},
    {ToCode(FieldMode::ScenePauseEnd), "scene_pause_end"},
    {ToCode(FieldMode::EndToTitle), "end_to_title"},
    {ToCode(FieldMode::EndEnd), "end_end"},
};

// The script particle burst: a few sparks flying from the screen centre towards the viewer.
namespace burst {
constexpr int kTexture = 5;
constexpr int kLife = 90;
constexpr float kSize = 2.0f;
constexpr float kCellU = 200.0f, kCellV = 24.0f, kCellW = 16.0f, kCellH = 16.0f;
constexpr float kStartX = 320.0f, kStartY = 192.0f, kStartZ = 512.0f;
constexpr float kSpeed = 4.0f;
// The sparks start at z 512 and the eye in DrawMainProcess sits near z -463, so a negative speed
// brings them closer. Ninety steps of -8 end at z -208, still in front of the eye.
constexpr float kSpeedZ = -8.0f;
constexpr float kAlphaStep = 0.01f;
constexpr float kFieldOfView = 45.0f;
constexpr float kAspect = 1.6667f;
constexpr float kNear = 1.0f, kFar = 1024.0f;
}  // namespace burst

constexpr float kPi = 3.14159265358979f;

}  // namespace

// ---- Entry from the game core -------------------------------------------------------------------------------------

int FieldClass2::FieldSceneBoot() {
    return Initialize();
}

// Everything is set up from nothing, with the constants released and read again first. The steps
// run to the end whatever happens, and the result reports only whether the common events loaded: 1
// if they did, 0 if not.
int FieldClass2::Initialize() {
    ReleaseConstant();
    LoadConstant();
    InitSystem();
    InitFlags();
    InitVariables();
    InitEffectInfos();
    InitEncountEffectInfo();
    InitPaletteChangeTarget();
    InitTimerInfo();
    InitFadeInfo();
    InitShakeInfo();
    InitShadow();
    InitResourceInfo();
    LoadResource();
    InitEvent();
    InitTriggerInfo();
    const int commonLoaded = LoadCommonEvent();
    InitMapInfo();
    Init3DData();
    InitFar();
    InitBGLayerAnime();
    InitAdjCamera();
    InitScrollInfo();
    InitScreenFilter();
    InitCharaAnime();
    InitChara();
    InitPlayer();
    InitMessage();
    InitSelectInfo();
    InitSentence();
    InitScriptButton();
    view.frame.width = kBootViewWidth;
    view.frame.height = kBootViewHeight;
    pause.suspendWritten = 0;
    return commonLoaded != 0 ? 1 : 0;
}

// The mode state and the pending map change.
void FieldClass2::InitSystem() {
    // Equal codes mean no change is pending. Main mode 0 matches no case in SceneMain or
    // SceneDraw, so no handler runs and nothing is drawn until a mode is requested.
    mode = 0;
    nextMode = 0;
    modes = FieldModeState{};
    mapState.pending = FieldMapChangeInfo{};
}

// Pairs with FieldSceneEnd, which gives back what is created here: the controls, the second
// widget, the map draw buffers, the effects and the system image.
void FieldClass2::FieldSceneInit() {
    CreateControls();
    controls.second = new MenuWidget();
    controls.second->Initialize();
    // The memory list type is switched for the map draw buffers only, so the reset has to follow
    // directly after the call.
    g_myApplet->setMemoryListType(kMemoryVertices);
    CreateMapDrawBuffers();
    g_myApplet->resetMemoryListType();
    InitEffect();
    // ModeInit runs before the field has been drawn, and its draw shows this fade, so a value left
    // by an earlier scene must not remain.
    screen.lastDrawnFade = FadeInfo{};
    controls.frames = 0;
    Game().LoadSystemImage(kFieldSystemImage);
    Game().ResetAchievementFlag();
}

void FieldClass2::FieldSceneEnd() {
    ReleaseMapDrawBuffers();
    ReleaseScriptButton();
    ReleaseMessageSelect();
    // The list control belongs to the second widget, which deletes it.
    controls.list = nullptr;
    if (controls.second != nullptr) {
        controls.second->Clear();
        controls.second->Finalize();
        delete controls.second;
        // The null lets a second call skip the widget instead of deleting it twice.
        controls.second = nullptr;
    }
    ReleaseControls();
    Game().ReleaseSystemImage(kFieldSystemImage);
    ReleaseOfEnd();
}

// Only the waiting mode turns into main_pause; in other modes the call does nothing. Mode and
// nextMode are written together so that UpdateMode does not run, which keeps modes.param, the
// value MoveMainWait needs when the wait resumes.
void FieldClass2::Suspend() {
    if (mode == ToCode(FieldMode::MainWait)) {
        mode = ToCode(FieldMode::MainPause);
        nextMode = mode;
    }
}

// ---- Releases -----------------------------------------------------------------------------------------------------

void FieldClass2::ReleaseProcess() {
    // The part shared by both release paths. ReleaseOfInit adds the character and resource images
    // before a new map is loaded, while ReleaseOfEnd adds the effects and the field images when
    // the scene closes.
    ReleaseScriptButton();
    ReleaseMap();
    ReleaseEvent();
    ReleaseChara();
    ReleaseFar();
    ReleaseBGLayerAnime();
    ReleaseScreenFilter();
    ReleaseMessage();
    ReleaseSentence();
    g_myApplet->releaseMemoryList(kMemoryMapData);
}

void FieldClass2::ReleaseOfInit() {
    ReleaseProcess();
    ReleaseCharaImage();
    ReleaseResourceImages();
}

void FieldClass2::ReleaseOfEnd() {
    ReleaseProcess();
    ReleaseEffect();
    FieldImageDispose();
}

// The full release also drops what survives a scene end, such as the constants, resources, shadow
// and common events that Initialize sets up.
void FieldClass2::Release() {
    ReleaseOfInit();
    ReleaseEffect();
    FieldImageDispose();
    ReleaseConstant();
    ReleaseResource();
    ReleaseShadow();
    ReleaseCommonEvent();
}

// ---- The mode machine ---------------------------------------------------------------------------------------------

void FieldClass2::SetNextMode(int next) {
    // Going through the other overload sets the parameter to 0, so one left from an earlier
    // request does not carry over.
    SetNextMode(next, 0);
}

void FieldClass2::SetNextMode(int next, int param) {
    // This only records the request, and the last one in a tick wins. Asking for the current code
    // cancels a pending change, because IsUpdateMode then sees no difference; the parameter is not
    // taken over either.
    nextMode = next;
    modes.nextParam = param;
}

bool FieldClass2::IsUpdateMode() const {
    return nextMode != mode;
}

bool FieldClass2::IsUpdateMainMode(int a, int b) {
    // Only the upper halves count: Main 0x20000 to MainWait 0x20100 is no change, while Main to
    // MenuPauseSelect 0x30000 is one.
    return MainModeOf(a) != MainModeOf(b);
}

bool FieldClass2::IsUpdateNextMainMode() const {
    return IsUpdateMainMode(mode, nextMode);
}

bool FieldClass2::IsUpdateNextSceneChange() const {
    if (!IsUpdateNextMainMode()) return false;
    // Entering the menu, scene or statistics pause does not count as a scene change. Coming back
    // from one to Main does, since only the target is tested.
    return !IsMainMode(nextMode, FieldMainMode::MenuPause) && !IsMainMode(nextMode, FieldMainMode::ScenePause) &&
           !IsMainMode(nextMode, FieldMainMode::StatisticsPause);
}

bool FieldClass2::IsUpdateSoftkeyOfModeMain() const {
    // The counter is zeroed when an init mode starts and raised at the end of ModeMain, so this is
    // false only until the first main tick after a map load. Pauses do not reset it.
    return modes.framesInMain >= 1;
}

bool FieldClass2::IsBattleEnd() const {
    return Game().modes.current != static_cast<int32_t>(MainMode::Battle);
}

bool FieldClass2::IsSoundPlay() const {
    return Game().sound.IsPlayBGM();
}

void FieldClass2::UpdateMode() {
    const int32_t old = mode;
    // The old code has to be saved before it is overwritten, since MoveScenePause decides by it
    // which wait is running.
    modes.previous = mode;
    mode = nextMode;
    modes.param = modes.nextParam;
    modes.framesInMode = 0;
    // A change of sub-mode alone skips the entry methods and keeps the phase, which lets the menu
    // pause pass from its opening code to its end code without fading again. The new mode is
    // already stored when an entry method runs.
    if (IsUpdateMainMode(old, mode)) {
        modes.phase = 0;
        modes.phaseFrames = 0;
        switch (static_cast<FieldMainMode>(MainModeOf(mode))) {
            case FieldMainMode::Init: InitInit(); break;
            case FieldMainMode::Main: InitMain(); break;
            case FieldMainMode::MenuPause: InitMenuPause(); break;
            case FieldMainMode::BattlePause: InitBattlePause(); break;
            case FieldMainMode::ScenePause: InitScenePause(); break;
            case FieldMainMode::StatisticsPause: InitWellInformedPersonPause(); break;
            case FieldMainMode::End: InitEnd(); break;
        }
    }
    // This stands outside the main-mode test, so a change from one init code to another restarts
    // both counters as well.
    if (IsMainMode(mode, FieldMainMode::Init)) {
        modes.framesSinceInit = 0;
        modes.framesInMain = 0;
    }
}

void FieldClass2::InitMain() {}
void FieldClass2::InitScenePause() {}
void FieldClass2::InitEnd() {}

void FieldClass2::InitMenuPause() {
    // The sub-mode is published in a system variable, whose index comes from the loaded constants.
    // ModeInit does the same for the init modes with a variable of its own.
    SetVariable(kVariableSystem, constants.U8(field_constant::kMenuSubModeVariable), GetSubMode());
}

void FieldClass2::InitBattlePause() {
    // Only the pointer is dropped here; nothing is freed.
    encountEffect.battleEffect = nullptr;
}

void FieldClass2::InitWellInformedPersonPause() {
    // Both values must restart together: the draw takes its opening animation from the frame
    // count, and the input delay runs on the phase.
    pause.statisticsPhase = 0;
    pause.statisticsFrames = 0;
}

void FieldClass2::InitInit() {
    // The old map's data is released before the same parts are set up again. This method runs only
    // on entry from another main mode; ModeInit then does the loading in the same tick.
    ReleaseOfInit();
    Init3DData();
    InitFar();
    InitBGLayerAnime();
    InitAdjCamera();
    InitScrollInfo();
    InitScreenFilter();
    mapValues.scriptByte = 0;
    InitMessage();
    InitSelectInfo();
    InitSentence();
    InitEffectInfos();
    InitShakeInfo();
    LoadShadow();
}

void FieldClass2::ModeInit() {
    ReleaseScriptButton();
    // Each way of starting prepares flags and variables differently, and this happens before
    // LoadMap.
    switch (static_cast<FieldMode>(mode)) {
        case FieldMode::InitSelect: InitFlagAndVariableOfSelect(); break;
        case FieldMode::InitLoad: InitFlagAndVariableOfLoad(); break;
        case FieldMode::InitContinue: InitFlagAndVariableOfContinue(); break;
        case FieldMode::InitReload: InitFlagAndVariableOfReload(); break;
        default: break;
    }
    LoadMap(mapState.pending);
    if (mode == ToCode(FieldMode::InitContinue)) AddTrigger(kTriggerResume, 0);
    pause.initClearedByte = 0;
    SetVariable(kVariableSystem, constants.U8(field_constant::kInitSubModeVariable), GetSubMode());
    InitFadeInfo();
    const QelTouchPanel* touch = GetTouchInfo();
    // While a finger is still down the menu state is kept; with no touch panel or no touch it is
    // reset.
    if (touch == nullptr || !touch->held[0]) ResetSystemMenuState();
    Game().sound.BGMFadeInit();
    encounter.battleReturnMap = -1;
    ResetSystemMenuButtonState(5, true);
    // As the last request of the tick it replaces any made by the calls above, so an init mode
    // lasts a single tick.
    SetNextMode(ToCode(FieldMode::Main));
}

// ---- One update ---------------------------------------------------------------------------------------------------

void FieldClass2::FieldScene() {
    SceneMain();
}

void FieldClass2::SceneMain() {
    // A change requested in the last tick is applied before anything else, so the entry method and
    // the first step of the new mode run in the same tick.
    if (IsUpdateMode()) UpdateMode();
    UpdateSoftkey();
    UpdateViewSize();
    switch (static_cast<FieldMainMode>(MainModeOf(mode))) {
        case FieldMainMode::Init: ModeInit(); break;
        case FieldMainMode::Main: ModeMain(); break;
        case FieldMainMode::MenuPause: ModeMenuPause(); break;
        case FieldMainMode::BattlePause: ModeBattlePause(); break;
        case FieldMainMode::ScenePause: ModeScenePause(); break;
        case FieldMainMode::StatisticsPause: ModeWellInformedPersonPause(); break;
        case FieldMainMode::End: ModeEnd(); break;
    }
    if (IsUpdateViewMode()) UpdateViewMode();
    // Raised after the handler, so the first tick of a mode sees framesInMode 0; ModeEnd relies on
    // this. A handler that zeroes phaseFrames itself finds 1 on its next tick.
    ++modes.framesInMode;
    ++modes.framesSinceInit;
    ++modes.phaseFrames;
}

void FieldClass2::ModeMain() {
    const GameClass& game = Game();
    const QelTouchPanel* touch = GetTouchInfo();
    constexpr int kLeaveKeys = field_key::kBack | field_key::kPause;
    if (mode == ToCode(FieldMode::MainPause)) {
        // While paused, MoveMainProcess is not called, so events, characters and timers stand
        // still. Leaving sits in a branch of its own, so the key press that ends the pause cannot
        // start it again in the same tick.
        if ((touch != nullptr && touch->trigger[0]) || game.KeyTrigger(kLeaveKeys)) {
            mode = ToCode(FieldMode::MainWait);
            nextMode = mode;
        }
    } else {
        MoveMainProcess();
        if (mode == ToCode(FieldMode::Main)) {
            // The player is moved only in plain Main and with a map loaded; the wait and selection
            // sub-modes do not reach this call.
            if (IsMapLoaded()) MovePlayer();
        } else if (mode == ToCode(FieldMode::MainEnd)) {
            SetNextMode(ToCode(FieldMode::EndToTitle));
        } else {
            if (mode == ToCode(FieldMode::MainWait) && game.KeyTrigger(kLeaveKeys)) {
                mode = ToCode(FieldMode::MainPause);
                nextMode = mode;
            }
            if (MoveMainWait() == 0) SetNextMode(ToCode(FieldMode::Main));
        }
    }
    for (int kind = 0; kind < kVehicleKinds; ++kind) {
        const FieldCharaData* vehicle = vehicleMemory.vehicles[kind];
        if (vehicle == nullptr || vehicle->eventIndex < 0) continue;
        // A vehicle's record is refreshed only while its event appears, so the memory keeps the
        // last state from before it vanished. Kinds without a character or an event index are
        // skipped.
        if (CheckEventAppear(static_cast<int>(vehicle->eventIndex))) vehicleMemory.records[kind] = *vehicle;
    }
    ++modes.framesInMain;
}

// Returns 0 when the wait is over, at which ModeMain goes back to Main. A selection reports
// through MoveMessageSelect; the other waits follow the root event given in modes.param.
int FieldClass2::MoveMainWait() {
    if (mode == ToCode(FieldMode::MainSelect)) return MoveMessageSelect();
    // With a main-mode change already pending the wait must go on, or the caller would overwrite
    // that request with Main.
    if (IsUpdateNextMainMode()) return 1;
    return IsRootEventWait(modes.param) ? 1 : 0;
}

void FieldClass2::MoveMainProcess() {
    // The cast truncates, so only whole cells walked are counted.
    encounter.walkedCells = static_cast<int32_t>(encounter.walked / static_cast<float>(kCellPixels));
    const bool mapLoaded = IsMapLoaded();
    // Without a map there are no tables to run events, moves or chip lookups over.
    if (mapLoaded) {
        if (player.player != nullptr) encounter.floorUnderPlayer = GetFloorAttributeOfChara(player.player);
        // The hit list is rebuilt only when marked dirty, and before events and characters move,
        // so that they see the current map.
        if (passCache.dirty) InitMapCheckHitList();
        CheckRangeEvent();
        MoveEvent();
        MoveTrigger();
    }
    pause.perFrameByte = 0;
    player.walkEndedThisFrame = 0;
    if (mapLoaded) MoveChara();
    // Drops by one on every call, with or without a map, and can go below zero.
    --flagsVariables.playerLock;
    if (pause.particles != 0) MoveParticleBurst();

    MoveMessage(false);
    MoveSentence();
    MoveMapName();
    MoveEndingMessage();
    MoveShake();
    MoveTimer();
    MoveAdjCamera();
    QelGraphics3D* g = Game().renderer;
    if (g != nullptr) {
        // The view's matrix is in place for all steps from the scroll to the map process. The pop
        // below has the same null test, so an early return added in between would leave the stack
        // unbalanced.
        g->PushMatrix();
        if (IsViewMode3D())
            Set3DMode(g);
        else
            Set2DMode(g);
    }
    MoveScroll();
    MoveFar();
    MoveBGLayerAnime();
    MoveFade();
    MoveEffect();
    MoveChipWaveEffect();
    MovePalette();
    MoveDamageTint();
    if (mapLoaded) MoveMapProcess();
    if (g != nullptr) g->PopMatrix();

    MoveControls();
}

void FieldClass2::MoveParticleBurst() {
    BattleClass& battle = Game().battle;
    // Existing sparks are advanced before new ones are added, so a new spark is not moved in the
    // tick that creates it. Both this and the drawing stop when pause.particles is 0.
    battle.ParticleCtrlWorkExec();
    const GameClass& game = Game();
    const int count = game.Rand(2) + 2;
    const float sector = 2.0f * kPi / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        QelParticle* spark = battle.AllocParticleCtrl();
        // When no particle is available the burst ends for this tick, and the sparks already set
        // up stay.
        if (spark == nullptr) return;
        // Each spark gets its own sector of the circle and a random place within it. With 3 sparks
        // a sector is 120 degrees, so spark 1 with a Rand of 50 flies at 1.5 sectors, or 180
        // degrees.
        const float angle = sector * (static_cast<float>(i) + static_cast<float>(game.Rand(100)) / 100.0f);
        spark->Initialize();
        spark->drawType = QelParticle::kDrawImage;
        spark->texture = GetTexture(burst::kTexture);
        spark->life = burst::kLife;
        spark->SetSize(burst::kSize, burst::kSize);
        spark->SetTextureUV(burst::kCellU, burst::kCellV, burst::kCellW, burst::kCellH);
        spark->SetPosition(burst::kStartX, burst::kStartY, burst::kStartZ);
        const float jitterX = static_cast<float>(game.Rand(100)) / 100.0f;
        const float jitterY = static_cast<float>(game.Rand(100)) / 100.0f;
        spark->SetPositionVelocity(burst::kSpeed * std::sin(angle) + jitterX, burst::kSpeed * std::cos(angle) + jitterY,
                                   burst::kSpeedZ);
        // Alpha starts at 0 and has a positive velocity, so sparks appear gradually instead of
        // popping up at the centre.
        spark->SetColor(1.0f, 1.0f, 1.0f, 0.0f);
        spark->SetColorVelocity(0.0f, 0.0f, 0.0f, burst::kAlphaStep);
    }
}

// ---- One draw -----------------------------------------------------------------------------------------------------

void FieldClass2::FieldSceneDraw(QelGraphics3D* g) {
    SceneDraw(g);
}

void FieldClass2::SceneDraw(QelGraphics3D* g) {
    if (g == nullptr) return;
    UpdateViewSize();
    switch (static_cast<FieldMainMode>(MainModeOf(mode))) {
        // No field is drawn in this mode, so repeating the last fade keeps the screen as covered
        // as it was before the change.
        case FieldMainMode::Init: DrawFade(g, screen.lastDrawnFade); break;
        case FieldMainMode::Main:
        case FieldMainMode::ScenePause:
        case FieldMainMode::End: DrawModeMain(g); break;
        case FieldMainMode::BattlePause: DrawModeBattlePause(g); break;
        case FieldMainMode::StatisticsPause: DrawWellInformedPersonPause(g); break;
        case FieldMainMode::MenuPause: DrawMenuPause(g); break;
    }
}

void FieldClass2::DrawModeMain(QelGraphics3D* g) {
    DrawMainProcess(g);
}

void FieldClass2::DrawMainProcess(QelGraphics3D* g) {
    // Without a map nothing is drawn, and lastDrawnFade keeps its earlier value.
    if (!IsMapLoaded()) return;
    DrawMapField(g, 1.0f, 0.0f);
    if (pause.particles != 0) {
        g->SetMatrixMode(1);
        g->PushMatrix();
        g->LoadIdentity();
        g->Perspective(burst::kFieldOfView, burst::kAspect, burst::kNear, burst::kFar);
        g->SetMatrixMode(0);
        g->PushMatrix();
        g->LoadIdentity();
        // The eye distance makes the plane z = 0 match the 640 by 384 screen: 320 / tan(22.5
        // degrees) is about 772.5, and divided by 1.6667 about 463.5, where half the view is 192
        // high and 320 wide. The up vector of -1 makes y grow downwards, as on the screen.
        const float eyeZ = -(burst::kStartX / std::tan(burst::kFieldOfView * 0.5f * kPi / 180.0f)) / burst::kAspect;
        g->LookAt(fVector3{burst::kStartX, burst::kStartY, eyeZ}, fVector3{burst::kStartX, burst::kStartY, 0.0f},
                  fVector3{0.0f, -1.0f, 0.0f});
        Game().battle.ParticleCtrlWorkDraw(g);
        // The model matrix is popped first, then the projection, and the matrix mode goes back to
        // 0 for the drawing that follows.
        g->PopMatrix();
        g->SetMatrixMode(1);
        g->PopMatrix();
        g->SetMatrixMode(0);
    }
    DrawTimer(g);
    if (!IsMainMode(mode, FieldMainMode::BattlePause)) DrawMiniMap(g);
    DrawMapName(g);
    DrawSentence(g);
    DrawMoneyWindow(g);
    DrawMoveTriggerDamage(g);
    // The controls are hidden while a synchronous event runs, when the main mode is about to
    // change, and under the menu pause, which also draws the field through this method.
    if (!CheckSyncEventActive() && !IsUpdateNextMainMode() && !IsMainMode(mode, FieldMainMode::MenuPause) &&
        controls.system != nullptr)
        controls.system->Draw(*g);
    // The order decides what the fade hides: map, mini map and controls lie under it, while
    // messages, choices and the ending text stay readable above it.
    DrawFade(g, screen.fade);
    DrawMessage(g);
    DrawMessageSelect(g);
    DrawEndingMessage(g);
    screen.lastDrawnFade = screen.fade;
    // Drawn last so that the pause cover lies over the messages too.
    if (mode == ToCode(FieldMode::MainPause)) DrawMainPause(g);
    g->SetDepthTest(true);
}

// ---- Names for diagnostics ----------------------------------------------------------------------------------------

const char* FieldClass2::GetModeName(int code) {
    if (code == 0) return "none";
    for (const ModeName& entry : kModeNames) {
        if (entry.code == code) return entry.name;
    }
    return "empty";
}

// Hex digits of the value, low nibble last; the digits stop where the value shifted down has no more set bits.
void FieldClass2::valueToHex(int value, char* out) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char reversed[9];
    int n = 0;
    auto bits = static_cast<uint32_t>(value);
    // The body runs at least once, so 0 gives "0". The digits come out low first and are turned
    // round below: 0x1A3 is collected as 3, A, 1. A negative value is taken as unsigned, so -1
    // gives "FFFFFFFF", and out needs room for 9 characters.
    do {
        reversed[n++] = kDigits[bits & 0xF];
        bits >>= 4;
    } while (bits != 0 && n < 8);
    for (int i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
    out[n] = '\0';
}

void FieldClass2::fillHex(int value, int width, char* out) {
    char digits[9];
    valueToHex(value, digits);
    int length = 0;
    while (digits[length] != '\0') ++length;
    // Width is a minimum: 0x1A with width 4 gives "001A", and with width 1 it stays "1A". Padding
    // is capped at 8 zeros, so out needs at most 17 characters with the terminator.
    int pad = width > length ? width - length : 0;
    if (pad > 8) pad = 8;
    for (int i = 0; i < pad; ++i) out[i] = '0';
    // The bound includes length so that the terminator is copied as well.
    for (int i = 0; i <= length; ++i) out[pad + i] = digits[i];
}
