#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/HostEnv.h"
#include "tests/support/GlContext.h"

class GameClass;

namespace vyn::bench {

// The sample game run headless through its exports for the benchmarks: the desktop host, a GL context of the
// benchmark's size on the driver, captured sound and the stepped clock, which moves only when the benchmark moves
// it. One at a time; the destructor quits the game and removes its save folder.
class HeadlessGame {
public:
    // The sample pack is read from `storageDirectory`.
    HeadlessGame(const std::string& storageDirectory, int width, int height);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    GameClass& Game();
    host::HostEnv& Host() { return *host_; }

    // One game update's worth of stepped time, then the render export: exactly one update and one draw.
    void AdvanceOneUpdate();
    void Render();
    void Updates(int n);
    // Updates until done() holds after one; false past the bound.
    bool Until(const std::function<bool()>& done, int maxUpdates);

    void Hold(int bits);
    void Release(int bits);
    void Press(int bits);
    void Tap(float x, float y);

    // The GL errors and JNI misuse seen so far, one per line; empty when there were none.
    std::string TakeProblems();

private:
    void Call(const char* name, const std::function<void(JNIEnv*, jclass)>& call);
    void Touch(int action, float x, float y);

    std::unique_ptr<test::GlContext> gl_;
    std::unique_ptr<host::HostEnv> host_;
    std::string saveRoot_;
    std::string problems_;
    double clockMs_ = 0.0;
};

}  // namespace vyn::bench
