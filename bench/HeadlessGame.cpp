/*
 * Drives the game through its JNI exports, as an activity would, but with time and input supplied
 * by the caller. The constructor sets up the GL context, host, captured sound and stepped clock
 * before it calls init and sizeChange, and the destructor calls quit while all of them still
 * exist. In between, each frame is a clock step followed by a render, and input calls only take
 * effect around such frames. JNI and GL problems gather until TakeProblems hands them over.
 */
#include "bench/HeadlessGame.h"

#include <GLES/gl.h>
#include <vyn/AudioOutput.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "game/shell/JniExports.h"
#include "game/shell/MainScene.h"
#include "tests/support/SteppedClock.h"

namespace vyn::bench {

namespace {

std::string MakeSaveFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vyn-bench-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so afterwards the pattern holds the real folder name.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

}  // namespace

HeadlessGame::HeadlessGame(const std::string& storageDirectory, int width, int height)
    : gl_(std::make_unique<test::GlContext>(width, height)), saveRoot_(MakeSaveFolder()) {
    if (!gl_->IsValid()) {
        std::fprintf(stderr, "vyn-bench: no GL context\n");
        std::abort();
    }
    host::ActivityConfig config;
    config.saveDirectory = saveRoot_;
    config.storageDirectory = storageDirectory;
    host_ = std::make_unique<host::HostEnv>(config);
    // Output and clock are chosen before init, so the game starts up on them already.
    audio::SelectOutput(audio::Output::Capture);
    test::SteppedClock::Start();
    Call("init",
         [](JNIEnv* env, jclass cls) { Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_init(env, cls); });
    Call("sizeChange", [=](JNIEnv* env, jclass cls) {
        Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_sizeChange(env, cls, width, height);
    });
}

HeadlessGame::~HeadlessGame() {
    Call("quit",
         [](JNIEnv* env, jclass cls) { Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_quit(env, cls); });
    test::SteppedClock::Stop();
    std::error_code ignored;
    std::filesystem::remove_all(saveRoot_, ignored);
}

GameClass& HeadlessGame::Game() {
    // Goes through the global applet without a null test, so it is for use between init and quit.
    return *g_myApplet->game;
}

void HeadlessGame::Call(const char* name, const std::function<void(JNIEnv*, jclass)>& call) {
    // The lambda holds `call` by reference, so it must run before this method returns.
    host_->CallNative(name, [&](JNIEnv* env) { call(env, host_->ActivityClass()); });
}

void HeadlessGame::AdvanceOneUpdate() {
    // Whole nanoseconds from the running total, so that the updates stay on the game's own period.
    const auto before = static_cast<int64_t>(std::llround(clockMs_ * 1e6));
    clockMs_ += kUpdatePeriodMs;
    // Rounding totals instead of steps keeps errors from adding up: a period of 100/3 ms would
    // give steps of 33333333, 33333334 and 33333333 ns, exactly 100 ms together.
    test::SteppedClock::Advance(static_cast<int64_t>(std::llround(clockMs_ * 1e6)) - before);
}

void HeadlessGame::Render() {
    Call("render",
         [](JNIEnv* env, jclass cls) { Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_render(env, cls); });
}

void HeadlessGame::Updates(int n) {
    for (int i = 0; i < n; ++i) {
        AdvanceOneUpdate();
        Render();
    }
}

bool HeadlessGame::Until(const std::function<bool()>& done, int maxUpdates) {
    for (int i = 0; i < maxUpdates; ++i) {
        // The update comes before the test, so a condition that already holds still costs one
        // update, and a bound of 0 returns false without calling done().
        Updates(1);
        if (done()) return true;
    }
    return false;
}

void HeadlessGame::Hold(int bits) {
    Call("OnPressKey", [bits](JNIEnv* env, jclass cls) { Java_net_dravo_util_PadInput_OnPressKey(env, cls, bits); });
}

void HeadlessGame::Release(int bits) {
    Call("OnReleaseKey",
         [bits](JNIEnv* env, jclass cls) { Java_net_dravo_util_PadInput_OnReleaseKey(env, cls, bits); });
}

void HeadlessGame::Press(int bits) {
    Hold(bits);
    // The bits stay held across two whole updates, and three more follow the release, so one press
    // moves the game on by five.
    Updates(2);
    Release(bits);
    Updates(3);
}

void HeadlessGame::Touch(int action, float x, float y) {
    Call("touch", [=](JNIEnv* env, jclass cls) {
        Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_touch(env, cls, action, 0, x, y);
    });
}

void HeadlessGame::Tap(float x, float y) {
    Touch(0, x, y);
    Updates(2);
    Touch(2, x, y);
    Updates(3);
}

std::string HeadlessGame::TakeProblems() {
    for (const std::string& line : host_->TakeViolations()) problems_ += line + "\n";
    // GL can hold several error flags and glGetError clears one per call, hence the loop until
    // none is left.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        char line[64];
        std::snprintf(line, sizeof line, "GL error 0x%04X\n", error);
        problems_ += line;
    }
    std::string taken;
    // The swap leaves problems_ empty, so the next call reports only what came up since.
    taken.swap(problems_);
    return taken;
}

}  // namespace vyn::bench
