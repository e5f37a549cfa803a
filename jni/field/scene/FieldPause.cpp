// The field's pauses: the menu pause that opens a menu screen, the scene pause that waits for music or a message,
// the statistics pause with its window, the end mode that leaves for the title, and the main_pause cover.

#include <algorithm>
#include <cstdio>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/scenes/MainMode.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"

namespace {

// Pauses move forward one step per tick and are drawn by separate methods that only read the
// counters the steps leave behind. The menu pause runs on modes.phase and modes.phaseFrames, the
// statistics pause on its own phase and frame count in the pause state, and the scene pause on the
// mode code itself. They leave by requesting a mode through SetNextMode, which takes effect at the
// start of the next SceneMain, so the current tick still finishes in the old mode.
constexpr int kMenuPauseFadeFrames = 7;
constexpr int kMenuPauseOpenSound = 0;
constexpr int kScenePauseSoundLimit = 300;
// The delay equals twice kStatisticsOpenFrames: 30 frames for the window to open and 30 for the
// text to fade in. Change them together, or input is accepted before the text is fully visible.
constexpr int kStatisticsInputDelay = 60;
constexpr int kStatisticsOpenFrames = 30;
constexpr int kStatisticsTurnDegrees = 12;
constexpr int kStatisticsFirstLabel = 564;
constexpr int kStatisticsRows = 5;
constexpr int kMainPauseCoverAlpha = 0xA0;
constexpr int kMainPauseIconBlinkFrames = 8;
constexpr int kMainPauseIcons[2] = {5, 6};
// No message table holds the pause text.
constexpr const char* kPauseText = "PAUSE";
constexpr float kPi = 3.14159265358979f;

int White(int alpha) {
    return GameClass::GetColor(255, 255, 255, alpha);
}

// An alpha below 1 draws nothing and leaves the current colour alone. Otherwise the colour stays
// black afterwards, which is why DrawMainPause sets white again before its text.
void CoverScreen(GameClass& game, QelGraphics3D* g, int alpha) {
    if (alpha < 1) return;
    game.SetColor(g, GameClass::GetColor(0, 0, 0, alpha));
    game.FillRect(0, 0, kLogicalWidth, kLogicalHeight);
}

// A tap (the release of a pressed touch still pending) is taken by whoever acts on it.
bool TakeTap() {
    // Clearing pressPending is what consumes the tap, so a second caller in the same tick gets
    // false. A missing touch panel counts as no tap.
    QelTouchPanel* touch = GetTouchInfo();
    if (touch == nullptr || !touch->release[0] || !touch->pressPending[0]) return false;
    touch->pressPending[0] = false;
    return true;
}

}  // namespace

// ---- Menu pause ---------------------------------------------------------------------------------------------------

void FieldClass2::ModeMenuPause() {
    // Phase 0 darkens the field, phase 1 opens the screen and later closes the pause, and phase 2
    // only serves the drawing. UpdateMode keeps the phase while the main mode stays the same, so
    // the change from, say, MenuPauseShop to MenuPauseEnd comes back into phase 1.
    switch (modes.phase) {
        case 0:
            if (modes.phaseFrames > kMenuPauseFadeFrames - 1) modes.phase = 1;
            break;
        case 1:
            // The edit sub-mode opens no screen and requests no mode here, so the pause holds
            // until other code changes the mode.
            if (mode == ToCode(FieldMode::MenuPauseEdit)) break;
            if (mode == ToCode(FieldMode::MenuPauseEnd)) {
                modes.phase = 2;
                // SceneMain adds one after this method, so the draw that follows sees phase 2 with
                // a count of 1, not 0.
                modes.phaseFrames = 0;
                SetFlag(kFlagSystem, constants.U8(field_constant::kMenuPauseEndFlag), true);
                AddTrigger(kTriggerMenuPauseEnd, 0);
                InitControlMember();
                ResetSystemMenuState();
                SetNextMode(ToCode(FieldMode::Main));
                break;
            }
            Game().sound.ReserveSE2(kMenuPauseOpenSound);
            switch (static_cast<FieldMode>(mode)) {
                case FieldMode::MenuPauseSelect: menu::MenuSystem::startup(menu::kMenuMain); break;
                case FieldMode::MenuPauseShop: menu::MenuSystem::startup(menu::kMenuShop); break;
                case FieldMode::MenuPauseNameInput: menu::MenuSystem::startup(menu::kMenuNameEntry); break;
                case FieldMode::MenuPauseHelp:
                    menu::MenuSystem::startup(pause.helpVariant != 0 ? menu::kMenuHelp : menu::kMenuHelpPage);
                    break;
                case FieldMode::MenuPauseSave:
                    // The save screen was not reached from the main menu; it ends the pause itself.
                    menu::MenuSystem::instance_.saveFromMain_ = 0;
                    menu::MenuSystem::startup(menu::kMenuSave);
                    break;
                case FieldMode::MenuPauseWorldMap: menu::MenuSystem::startup(menu::kMenuMap); break;
                default: break;
            }
            // The end code is requested in the same tick as the startup, and the closing branch
            // above handles it on the next update. Sub-modes without a screen, such as
            // MenuPauseClear, take this path too.
            if (mode != ToCode(FieldMode::MenuPauseSave)) SetNextMode(ToCode(FieldMode::MenuPauseEnd));
            break;
        default: break;
    }
}

void FieldClass2::DrawMenuPause(QelGraphics3D* g) {
    GameClass& game = Game();
    const int frames = modes.phaseFrames;
    int alpha = 0;
    switch (modes.phase) {
        // Multiplying before dividing keeps the steps in whole numbers: frame 3 gives 3 * 255 / 7
        // = 109, and the clamp holds 255 from frame 7 on. Phase 2 runs backwards, so frame 1 gives
        // 218.
        case 0: alpha = std::min(kMenuPauseFadeFrames, frames) * 255 / kMenuPauseFadeFrames; break;
        case 1: alpha = 255; break;
        default: alpha = std::max(0, kMenuPauseFadeFrames - frames) * 255 / kMenuPauseFadeFrames; break;
    }
    // In phase 1 the cover is opaque, so drawing the field under it would be wasted.
    if (modes.phase != 1) DrawMainProcess(g);
    CoverScreen(game, g, alpha);
}

// ---- Scene pause --------------------------------------------------------------------------------------------------

void FieldClass2::ModeScenePause() {
    switch (static_cast<FieldMode>(mode)) {
        case FieldMode::ScenePauseSound:
        case FieldMode::ScenePauseMessage: SetNextMode(ToCode(FieldMode::ScenePauseMain)); break;
        case FieldMode::ScenePauseMain: MoveScenePause(); break;
        case FieldMode::ScenePauseEnd:
            AddTrigger(kTriggerScenePauseEnd, 0);
            SetNextMode(ToCode(FieldMode::Main));
            break;
        default: break;
    }
}

void FieldClass2::MoveScenePause() {
    bool goOn = false;
    // UpdateMode runs only on a mode change, so modes.previous still names the code that led into
    // ScenePauseMain and tells which of the two waits is running.
    if (modes.previous == ToCode(FieldMode::ScenePauseSound)) {
        MoveMessage(true);
        ++pause.scenePauseFrames;
        // The wait ends when the music stops, or on the tick that brings the counter to 300 even
        // if it still plays.
        goOn = pause.scenePauseFrames < kScenePauseSoundLimit && IsSoundPlay();
    } else {
        MoveMessage(false);
        goOn = IsMessageActive();
    }
    if (!goOn) SetNextMode(ToCode(FieldMode::ScenePauseEnd));
}

// ---- Statistics pause ---------------------------------------------------------------------------------------------

void FieldClass2::ModeWellInformedPersonPause() {
    if (pause.statisticsPhase == 0) {
        ++pause.statisticsFrames;
        // The counter stops at 61, past both the opening and the text fade, so the draw then stays
        // at full size and full alpha.
        if (pause.statisticsFrames > kStatisticsInputDelay) pause.statisticsPhase = 1;
        return;
    }
    const bool keyed = Game().keys.trigger != 0;
    // TakeTap stands first so that a pending tap is consumed even when a key was pressed in the
    // same tick.
    if (TakeTap() || keyed) {
        AddTrigger(kTriggerStatisticsEnd, 0);
        SetNextMode(ToCode(FieldMode::Main));
    }
}

// The whole-number mean level of the party.
int FieldClass2::CalcStatisticsMeanLevel() {
    GameClass& game = Game();
    int total = 0;
    int members = 0;
    for (int position = 0; position < kPartySize; ++position) {
        const MEMBER_STATUS* member = game.GetPartyMemberData(position);
        // Empty positions count neither in the sum nor in the divisor: levels 10, 11 and 13 with
        // one empty place give 34 / 3 = 11. An empty party gives 0.
        if (member == nullptr) continue;
        total += game.GetLevel(*member);
        ++members;
    }
    return members > 0 ? total / members : 0;
}

// The share of treasure boxes taken, in whole percent.
int FieldClass2::CalcStatisticsBoxPercent() {
    GameClass& game = Game();
    const int boxes = game.GetTreasureBoxCheckDataCount();
    if (boxes <= 0) return 0;
    // The product is formed in 64 bits so that the factor 100 cannot overflow, and the division
    // truncates: 199 of 200 boxes show as 99.
    return static_cast<int>(int64_t{game.CalcTreasureBoxGetCount()} * 100 / boxes);
}

void FieldClass2::DrawWellInformedPersonPause(QelGraphics3D* g) {
    GameClass& game = Game();
    const int frames = pause.statisticsFrames;
    const float scale = std::min(1.0f, static_cast<float>(frames) / kStatisticsOpenFrames);
    // The window makes one full turn while it grows: 360 degrees at frame 0, 180 at frame 15 with
    // scale 0.5, and 0 from frame 30.
    const float turn = static_cast<float>(std::max(0, kStatisticsOpenFrames - frames) * kStatisticsTurnDegrees);
    g->PushMatrix();
    g->Translate(320.0f, 192.0f, 0.0f);
    g->Scale(scale, scale, 1.0f, 1.0f);
    g->RotateRad(fVector3{0.0f, 0.0f, 1.0f}, turn * kPi / 180.0f);
    // The rectangle is centred on the origin, which the translation put at 320, 192, so it turns
    // and grows about its own middle. The text comes after PopMatrix and does not turn.
    game.DrawFieldMessageWindow(g, -280, -132, 560, 264, 255);
    g->PopMatrix();

    const int alpha =
        std::min(kStatisticsOpenFrames, std::max(0, frames - kStatisticsOpenFrames)) * 255 / kStatisticsOpenFrames;
    // Text starts only after the window is fully open: frame 30 gives alpha 0 and returns, frame
    // 45 gives 127, frame 60 gives 255.
    if (alpha < 1) return;
    const GameState& state = game.state;
    char values[kStatisticsRows][16];
    std::snprintf(values[0], sizeof values[0], "%d", state.counters.battlesWon);
    std::snprintf(values[1], sizeof values[1], "%d", state.counters.escapes);
    std::snprintf(values[2], sizeof values[2], "%d", CalcStatisticsMeanLevel());
    std::snprintf(values[3], sizeof values[3], "%d%%", CalcStatisticsBoxPercent());
    std::snprintf(values[4], sizeof values[4], "%d", state.counters.saves);
    game.SetColor(g, White(alpha));
    // Row n pairs system message 564 + n with values[n], so the order of the snprintf calls above
    // must follow the order of those messages.
    for (int row = 0; row < kStatisticsRows; ++row) {
        const int y = 128 + 32 * row;
        game.DrawString(g, game.GetSystemMessage(kStatisticsFirstLabel + row), 100, y, 17);
        game.DrawString(g, values[row], 540, y, 20);
    }
}

// ---- End and main_pause -------------------------------------------------------------------------------------------

void FieldClass2::ModeEnd() {
    if (mode == ToCode(FieldMode::EndToTitle)) {
        SetNextMode(ToCode(FieldMode::EndEnd));
    } else if (mode == ToCode(FieldMode::EndEnd) && modes.framesInMode == 0) {
        Game().SetWipe(static_cast<int>(MainMode::Title), 0, 0);
    }
}

void FieldClass2::DrawMainPause(QelGraphics3D* g) {
    GameClass& game = Game();
    // DrawMainProcess has already drawn the field, and alpha 160 of 255 leaves it visible under
    // the cover.
    CoverScreen(game, g, kMainPauseCoverAlpha);
    game.DrawImageWindow(g, 270, 240, 168, 160, 48, -72);
    game.SetColor(g, White(255));
    game.DrawString(g, kPauseText, 320, 192, 18);
    // The two icons swap every 8 ticks: counts 0 to 7 pick the first, 8 to 15 the second.
    const int icon = kMainPauseIcons[(game.logicTickCounter / kMainPauseIconBlinkFrames) & 1];
    game.DrawIcon(g, icon, 397.0f, 213.0f, 36, 0, 255, White(255));
}
