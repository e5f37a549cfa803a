/*
 * Runs the game in-process by calling its JNI exports the way an Android host would, with time,
 * folders and sound under the test's control. The helpers for input, size and life cycle go
 * through Call, which supplies the host's JNIEnv and activity class. Render is the heart of it: it
 * moves the stepped clock, runs one frame and collects GL errors, and Step, RunUntil, Tap and Drag
 * are built on it. The constructor starts the clock before init, and the destructor quits the game
 * before it stops the clock.
 */
#include "tests/support/GameFixture.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>
#include <vyn/AudioOutput.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "game/shell/JniExports.h"
#include "qelFramework/host/HostBridge.h"
#include "tests/support/SteppedClock.h"

namespace vyn::test {

namespace {

// mkdtemp replaces the six X characters in place, so it needs a writable string, and that same
// string then holds the path of the new folder. Without a folder no game can be set up, hence the
// abort.
std::string MakeTemporaryRoot() {
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "vyn-game-XXXXXX";
    std::string pattern = base.string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

host::ActivityConfig ConfigOf(const GameOptions& options, const std::string& saves, const std::string& storage) {
    host::ActivityConfig config;
    config.saveDirectory = saves;
    config.storageDirectory = storage;
    config.language = options.language;
    return config;
}

}  // namespace

// The GL context is made first, so it is current on this thread before init runs. The temporary
// root is made even when the options name both folders.
GameFixture::GameFixture(GameOptions options)
    : gl_(std::make_unique<GlContext>(options.width, options.height)), temporaryRoot_(MakeTemporaryRoot()) {
    saveDirectory_ = options.saveDirectory.empty() ? temporaryRoot_ + "/save" : options.saveDirectory;
    storageDirectory_ = options.storageDirectory.empty() ? temporaryRoot_ + "/files" : options.storageDirectory;
    // Folders are created just for the defaults; one named by the test is passed on as it is, so a
    // test can point at a folder that does not exist.
    if (options.saveDirectory.empty()) std::filesystem::create_directories(saveDirectory_);
    if (options.storageDirectory.empty()) std::filesystem::create_directories(storageDirectory_);
    host_ = std::make_unique<host::HostEnv>(ConfigOf(options, saveDirectory_, storageDirectory_));
    audio::SelectOutput(audio::Output::Capture);
    // Started before init, so that threads the game creates from here on are registered as workers
    // and later steps wait for them.
    SteppedClock::Start();
    // The generator is seeded once per process, at its first roll; each game seeds it again from the stepped clock,
    // so that its rolls do not depend on the games that ran before it in the same process.
    g_IsRandInit = false;
    Call("init",
         [](JNIEnv* env, jclass cls) { Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_init(env, cls); });
    Resize(options.width, options.height);
}

GameFixture::~GameFixture() {
    // Quitting comes first, while the host, the GL context and the stepped clock still work, so
    // that its own problems are in the list read next. Stop then reports worker threads that have
    // not ended.
    Quit();
    // Whatever the test did not look at still fails it, quitting included.
    for (const std::string& problem : Problems()) ADD_FAILURE() << problem;
    SteppedClock::Stop();
    std::error_code ignored;
    // The error_code overload keeps a failed clean-up from throwing out of the destructor.
    std::filesystem::remove_all(temporaryRoot_, ignored);
}

GameClass* GameFixture::Game() {
    return g_myApplet != nullptr ? g_myApplet->game : nullptr;
}

void GameFixture::Call(const char* name, const std::function<void(JNIEnv*, jclass)>& call) {
    host_->CallNative(name, [&](JNIEnv* env) { call(env, host_->ActivityClass()); });
}

// Rounding each step by itself would drift. From the running total, three frames of 16.667 ms
// advance by 16666667, 16666666 and 16666667 ns, exactly 50 ms together.
void GameFixture::AdvanceMilliseconds(double ms) {
    // Whole nanoseconds from the running total, so that 60 frames make exactly one second.
    const auto before = static_cast<int64_t>(std::llround(clockMs_ * 1e6));
    clockMs_ += ms;
    SteppedClock::Advance(static_cast<int64_t>(std::llround(clockMs_ * 1e6)) - before);
}

void GameFixture::Render() {
    AdvanceMilliseconds(kFramePeriodMs);
    // A frame after Quit counts as a running game again, so the next Quit, or the destructor,
    // calls the export once more.
    quit_ = false;
    Call("render",
         [](JNIEnv* env, jclass cls) { Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_render(env, cls); });
    KeepGlErrors("a frame");
}

// glGetError hands out one recorded error per call and clears it, so it is asked until none is
// left. Otherwise an old error would be blamed on a later frame.
void GameFixture::KeepGlErrors(const char* after) {
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        char line[96];
        std::snprintf(line, sizeof line, "GL error 0x%04X after %s", error, after);
        glErrors_.emplace_back(line);
    }
}

void GameFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) Render();
}

// The condition is first tested after a frame, so at least one frame runs even if it already
// holds; with maxFrames 0 nothing runs and the result is false.
bool GameFixture::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Render();
        if (done()) return true;
    }
    return false;
}

bool GameFixture::RunUpdates(int updates) {
    // Every update tells the host once whether the game takes the back key.
    const std::size_t target = host_->Record().backButtonValues.size() + static_cast<std::size_t>(updates);
    // The bound leaves four frames for each update and four spare: 10 updates may take up to 44
    // frames.
    return RunUntil([&] { return host_->Record().backButtonValues.size() >= target; }, 4 * updates + 4);
}

void GameFixture::Hold(int bits) {
    Call("OnPressKey", [bits](JNIEnv* env, jclass cls) { Java_net_dravo_util_PadInput_OnPressKey(env, cls, bits); });
}

void GameFixture::Release(int bits) {
    Call("OnReleaseKey",
         [bits](JNIEnv* env, jclass cls) { Java_net_dravo_util_PadInput_OnReleaseKey(env, cls, bits); });
}

void GameFixture::Press(int bits, int frames) {
    Hold(bits);
    Step(frames);
    Release(bits);
}

void GameFixture::Touch(int action, int pointer, float x, float y) {
    Call("touch", [=](JNIEnv* env, jclass cls) {
        Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_touch(env, cls, action, pointer, x, y);
    });
}

// Action 0 puts the pointer down and 2 lifts it, with `frames` frames after each, so the default
// tap takes four frames.
void GameFixture::Tap(float x, float y, int frames) {
    Touch(0, 0, x, y);
    Step(frames);
    Touch(2, 0, x, y);
    Step(frames);
}

void GameFixture::Drag(float x0, float y0, float x1, float y1, int frames) {
    Touch(0, 0, x0, y0);
    Render();
    for (int i = 1; i <= frames; ++i) {
        // The last move lands exactly on the end point: from 0 to 100 in 4 frames the moves go to
        // 25, 50, 75 and 100. With the frames after touching down and lifting, that drag renders 6
        // frames.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Touch(1, 0, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
        Render();
    }
    Touch(2, 0, x1, y1);
    Render();
}

void GameFixture::Resize(int width, int height) {
    Call("sizeChange", [=](JNIEnv* env, jclass cls) {
        Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_sizeChange(env, cls, width, height);
    });
}

void GameFixture::Pause() {
    Call("pause",
         [](JNIEnv* env, jclass cls) { Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_pause(env, cls); });
}

void GameFixture::Resume() {
    Call("resume",
         [](JNIEnv* env, jclass cls) { Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_resume(env, cls); });
}

void GameFixture::Quit() {
    // Lets a test quit explicitly without the destructor doing it a second time.
    if (quit_) return;
    Call("quit",
         [](JNIEnv* env, jclass cls) { Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_quit(env, cls); });
    KeepGlErrors("quit");
    quit_ = true;
}

std::vector<int16_t> GameFixture::Sound(std::size_t frames) {
    return audio::PullFrames(frames);
}

// Reading empties the GL list, so a problem already returned is not reported again by the
// destructor.
std::vector<std::string> GameFixture::Problems() {
    std::vector<std::string> problems = host_->TakeViolations();
    problems.insert(problems.end(), glErrors_.begin(), glErrors_.end());
    glErrors_.clear();
    return problems;
}

}  // namespace vyn::test
