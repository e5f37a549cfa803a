/*
 * Carries the host's scene calls to the one App behind g_myApplet and turns host input into the
 * game's key words. Initialize creates the App and starts the clock; Run then does at most one
 * paced update per call, and Paint draws whatever state the last update left. Both go through
 * SetViewPort, which fits the logical screen to the surface and gives the touch panel the same
 * mapping. Keys from the host, the soft key and the pad meet in App's heldKeys and newKeys before
 * the game runs. Entry points that need the game return early while it is missing.
 */
#include "game/shell/MainScene.h"

#include <GLES/gl.h>

#include <algorithm>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

// The host's back-key methods; each keeps the ID found at its first call until the environment changes.
struct KeptHostMethod {
    const char* name;
    const char* signature;
    JNIEnv* env = nullptr;
    jmethodID id = nullptr;

    // A lookup that yields null is tried again at the next call, because a null ID counts as not
    // yet found.
    jmethodID Find() {
        if (env != g_JNIEnv || id == nullptr) {
            const HostCall lookup(name, signature);
            env = g_JNIEnv;
            id = lookup.method();
        }
        return id;
    }
};

KeptHostMethod g_GetKeyEvent{"getKeyEvent", "()I"};
KeptHostMethod g_AssignBackButton{"assignBackButton", "(I)V"};

double Now() {
    return static_cast<double>(GetCurrentTimeMillis());
}

// Logical units per pixel of a viewport side; 1 for an empty side.
float RatioOf(int logical, float pixels) {
    // A 1280 pixel side showing 640 units gives 0.5; the test keeps an empty side from dividing by
    // zero.
    return pixels > 0.0f ? static_cast<float>(logical) / pixels : 1.0f;
}

bool IsFieldTakingBackKey(int fieldMode) {
    return fieldMode == static_cast<int>(FieldMode::Main) || fieldMode == static_cast<int>(FieldMode::MainWait) ||
           fieldMode == static_cast<int>(FieldMode::MainPause);
}

// 1 when the game takes the back key this update, 0 when the host keeps it.
int BackKeyValue(const GameClass& game) {
    // Title and battle answer before the latch is looked at, so backKeyLatch takes the key away
    // from the game in the other modes alone.
    const int mode = game.modes.current;
    if (mode == static_cast<int>(MainMode::Title) || mode == static_cast<int>(MainMode::Battle)) return 1;
    const bool wanted =
        game.IsDialogExec() || menu::MenuSystem::instance_.IsOpen() || IsFieldTakingBackKey(game.field.GetMode());
    return wanted && !game.backKeyLatch ? 1 : 0;
}

}  // namespace

bool PaceUpdate(double now, double& nextUpdateTime, double& lastRunTime) {
    const bool backwards = now < lastRunTime;
    // With the deadline at 1000, a call at 992 runs and one at 991 waits, since 9 ms exceeds the
    // tolerance.
    const bool due = now >= nextUpdateTime || backwards || nextUpdateTime - now < kEarlyToleranceMs;
    if (!due) {
        lastRunTime = now;
        return false;
    }
    // After the clock is set back, the old deadline could lie far ahead and stall updates, so it
    // restarts from the new time.
    if (backwards) {
        nextUpdateTime = now + kUpdatePeriodMs;
    } else if (nextUpdateTime + kUpdatePeriodMs > now) {
        // Stepping from the deadline and not from now keeps small delays from adding up: due at
        // 1000 and run at 1010, the next is due at 1033.33.
        nextUpdateTime += kUpdatePeriodMs;
    } else {
        // A whole period or more behind, missed updates are dropped: due at 1000 and run at 1040,
        // the deadline becomes 1040.
        nextUpdateTime = now;
    }
    lastRunTime = now;
    return true;
}

Letterbox CalcLetterbox(int surfaceWidth, int surfaceHeight) {
    const auto width = static_cast<float>(surfaceWidth);
    const auto height = static_cast<float>(surfaceHeight);
    const float scale = std::min(width / kLogicalWidth, height / kLogicalHeight);
    const float w = kLogicalWidth * scale;
    const float h = kLogicalHeight * scale;
    const int marginX = static_cast<int>(width - w);
    const int marginY = static_cast<int>(height - h);
    float x = (width - w) * 0.5f;
    int y = marginY / 2;
    // Keeps 26 pixels free on the right where the total allows: on 1000 x 576 the picture is 960
    // wide, the margin 40, and x moves from 20 to 14.
    if (marginX > kLetterboxRightMargin && x < kLetterboxRightMargin)
        x = static_cast<float>(marginX - kLetterboxRightMargin);
    // y counts from the bottom, so lowering it widens the top: on 1280 x 800 the margin is 32 and
    // y goes from 16 to 14, leaving 18 above.
    if (marginY > kLetterboxTopMargin && y < kLetterboxTopMargin) y = marginY - kLetterboxTopMargin;
    return {static_cast<int>(x), y, static_cast<int>(w), static_cast<int>(h)};
}

void MainScene::Initialize() {
    startMemoryCtrlUse();
    g_myApplet = new App();
    g_myApplet->initApp();
    if (g_Graphics3D != nullptr) g_Graphics3D->SetGLExtMethod();
    nextUpdateTime = Now();
    lastRunTime = nextUpdateTime;
    pendingKeys = 0;
}

void MainScene::Finalize() {
    if (g_myApplet != nullptr) {
        g_myApplet->releaseApp();
        delete g_myApplet;
        g_myApplet = nullptr;
    }
    endMemoryCtrlUse();
}

void MainScene::Run(QelGraphics3D& g) {
    App* app = g_myApplet;
    if (app == nullptr || app->game == nullptr) return;
    GameClass& game = *app->game;
    game.renderer = &g;
    g.SetupDefaultFont(app->font);
    g.SetFont(app->font);

    // A skipped call leaves pendingKeys alone, so a soft key press waits for the next update that
    // runs.
    if (!PaceUpdate(Now(), nextUpdateTime, lastRunTime)) return;

    app->heldKeys = 0;
    app->newKeys = 0;
    if ((HostCall(g_GetKeyEvent.Find()).Int() & kHostBackKeyBit) != 0) {
        app->heldKeys = static_cast<uint32_t>(Key::Back);
        app->newKeys = static_cast<uint32_t>(Key::Back);
    }
    if (pendingKeys != 0) {
        app->heldKeys |= pendingKeys;
        app->newKeys |= pendingKeys;
        pendingKeys = 0;
    }
    SetViewPort(g);
    QelTouchPanel* touch = GetTouchInfo();
    QelKeyPad* pad = GetKeyPad();
    if (touch != nullptr) touch->Update();
    if (pad != nullptr) {
        pad->Update();
        app->heldKeys |= MapKeyPadBits(pad->held.ToWord());
        app->newKeys |= MapKeyPadBits(pad->pressed.ToWord());
    }
    game.StepFocusRing();
    app->run(g);
    // Undoes the mapping from SetViewPort; its next call, from here or Paint, puts it back.
    if (touch != nullptr) {
        touch->readOffset = fVector2{0.0f, 0.0f};
        touch->readScale = fVector2{1.0f, 1.0f};
    }
    // The reference taken above is used below, so the game must still exist after the run.
    if (app->game == nullptr) return;
    if (game.state.scenario == kBackKeyLatchScenario && game.field.currentMapId == kBackKeyLatchMap) {
        game.backKeyLatch = true;
    }
    HostCall(g_AssignBackButton.Find()).Void(static_cast<jint>(BackKeyValue(game)));
}

int MainScene::Paint(QelGraphics3D& g) {
    App* app = g_myApplet;
    if (app == nullptr || app->game == nullptr) return 0;
    app->game->renderer = &g;
    g.SetupDefaultFont(app->font);
    g.SetFont(app->font);
    // With the recorded mode at unknown, setting alpha cannot pass for no change.
    g.blendMode = kBlendUnknown;
    g.SetBlendMode(kBlendAlpha);
    g.SetAlphaTest(false);
    glDisable(GL_LIGHT0);
    glDisable(GL_CULL_FACE);
    g.SetDepthTest(true);
    g.SetDepthFunc(GL_LEQUAL);
    g.SetDepthMask(true);
    SetViewPort(g);
    g.Set2DModeMatrix(kLogicalWidth, kLogicalHeight);
    const int drew = app->draw(g, true);
    g.Flush();
    g.SwapBuffer();
    return drew;
}

void MainScene::Suspend() {
    if (g_myApplet != nullptr && g_myApplet->game != nullptr) g_myApplet->game->Suspend();
}

void MainScene::Resume() {
    if (g_myApplet != nullptr && g_myApplet->game != nullptr) g_myApplet->game->Resume();
}

void MainScene::SetViewPort(QelGraphics3D& g) {
    const int surfaceHeight = g.GetDestinationHeight();
    const Letterbox box = CalcLetterbox(g.GetDestinationWidth(), surfaceHeight);
    g.SetViewPort(box.x, box.y, box.w, box.h);
    const float rx = RatioOf(kLogicalWidth, g.viewport[2]);
    const float ry = RatioOf(kLogicalHeight, g.viewport[3]);
    g.SetScreenRatio(rx, ry);
    if (QelTouchPanel* touch = GetTouchInfo(); touch != nullptr) {
        // Touch offsets count from the top, the viewport from the bottom: for y 14 and height 768
        // on an 800 high surface the offset is 18.
        touch->readOffset =
            fVector2{g.viewport[0], static_cast<float>(surfaceHeight) - (g.viewport[1] + g.viewport[3])};
        touch->readScale = fVector2{rx, ry};
    }
    if (g_myApplet != nullptr) g_myApplet->setScreenRatio(g);
}

void MainScene::SetKeyCodeSoft2() {
    pendingKeys |= static_cast<uint32_t>(Key::Back);
}

void MainScene::SoundSuspend() {
    if (g_myApplet != nullptr && g_myApplet->game != nullptr) g_myApplet->game->sound.Suspend();
}

void MainScene::SoundResume() {
    if (g_myApplet != nullptr && g_myApplet->game != nullptr) g_myApplet->game->sound.Resume();
}

int MainScene::IsBackKeyEnable() {
    if (g_myApplet == nullptr || g_myApplet->game == nullptr) return 0;
    return g_myApplet->game->IsBackKeyEnable();
}
