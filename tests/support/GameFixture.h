#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/HostEnv.h"
#include "tests/support/GlContext.h"

class GameClass;

namespace vyn::test {

// How a headless run is set up.
struct GameOptions {
    int width = 1280;
    int height = 720;
    // Where the host says the pack and other plain files lie. Empty: a fresh empty folder, so there is no pack.
    std::string storageDirectory;
    // The save folder as the host reports it. Empty: a fresh temporary folder.
    std::string saveDirectory;
    int language = 1;
};

// The whole game run headless through its fourteen exports: a temporary save folder, a pack folder, the desktop host,
// a real GL context, the stepped clock and captured sound. Frames come at 60 per second of stepped time. Every JNI
// misuse and GL error seen on the way is kept in Problems(); the destructor quits the game and fails the running test
// with each problem that Problems() has not handed out.
class GameFixture {
public:
    static constexpr double kFramePeriodMs = 1000.0 / 60.0;

    explicit GameFixture(GameOptions options = {});
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    host::HostEnv& Host() { return *host_; }
    GlContext& Gl() { return *gl_; }
    const std::string& SaveDirectory() const { return saveDirectory_; }
    const std::string& StorageDirectory() const { return storageDirectory_; }
    // The running game object, or null before the first frame and after quit.
    static GameClass* Game();

    // The clock moves one frame period, then the host renders one frame.
    void Render();
    void Step(int frames);
    // Renders until done() holds after a frame; false when maxFrames passed without it.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // Renders until the game has run `updates` more game updates (start-up steps included); false past a bound.
    bool RunUpdates(int updates);
    // Moves the clock without rendering.
    void AdvanceMilliseconds(double ms);

    // Key-pad bits held for `frames` frames, then released.
    void Press(int bits, int frames = 2);
    void Hold(int bits);
    void Release(int bits);
    // Touches in surface pixels, origin at the top left.
    void Tap(float x, float y, int frames = 2);
    void Drag(float x0, float y0, float x1, float y1, int frames);
    void Touch(int action, int pointer, float x, float y);

    void Resize(int width, int height);
    void Pause();
    void Resume();
    void Quit();

    // The last frame, rows from the top, 0xAARRGGBB.
    std::vector<uint32_t> Screenshot() const { return gl_->ReadPixels(); }
    uint32_t PixelAt(int x, int y) const { return gl_->PixelAt(x, y); }
    // The next frames of the mixed sound: 44100 Hz stereo, interleaved.
    std::vector<int16_t> Sound(std::size_t frames);

    // JNI misuse and GL errors so far, one line each.
    std::vector<std::string> Problems();

    // One native call as the host makes it, for exports that the helpers above do not cover.
    void Call(const char* name, const std::function<void(JNIEnv*, jclass)>& call);

private:
    void KeepGlErrors(const char* after);

    std::unique_ptr<GlContext> gl_;
    std::unique_ptr<host::HostEnv> host_;
    std::string temporaryRoot_;
    std::string saveDirectory_;
    std::string storageDirectory_;
    double clockMs_ = 0.0;
    std::vector<std::string> glErrors_;
    bool quit_ = false;
};

}  // namespace vyn::test
