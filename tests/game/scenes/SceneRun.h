#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/GameClass.h"
#include "tests/support/GameFixture.h"

namespace vyn::test {

// The whole game through its exports on a 640 x 384 surface, so that surface pixels are logical units, with a pack
// built by the test. Frames come at 60 a second and game updates at 30, so one tick is two frames.
class SceneRun {
public:
    using Bytes = std::vector<uint8_t>;
    using Files = std::map<std::string, Bytes>;

    static constexpr int kWidth = 640;
    static constexpr int kHeight = 384;

    // The pack is written before the first frame; no files leaves the game without a pack.
    explicit SceneRun(const Files& files = {}, bool tv = false);

    GameFixture& fixture() { return *fixture_; }
    GameClass& game() { return *GameFixture::Game(); }
    // Frames until start-up has ended and the main mode is `mode`; false past the bound.
    bool RunToMode(int mode, int maxTicks = 400);
    void Ticks(int n);
    // A pad key held for one tick.
    void Press(int padBits) { fixture_->Press(padBits, 2); }
    void Tap(int x, int y) { fixture_->Tap(static_cast<float>(x), static_cast<float>(y), 2); }
    // From the boot mode straight to the title, without logos or the master data.
    void EnterTitle();
    uint32_t Rgb(int x, int y) const { return fixture_->PixelAt(x, y) & 0xFFFFFFu; }

private:
    std::string storage_;
    std::unique_ptr<GameFixture> fixture_;
};

// Key-pad bits as the host sends them.
inline constexpr int kPadConfirm = 0x1;  // confirm and decide
inline constexpr int kPadCancel = 0x2;
inline constexpr int kPadRight = 0x10;
inline constexpr int kPadLeft = 0x20;

// "sysanm.dat": the count, the offsets, then the blobs at 4-byte aligned places.
SceneRun::Bytes SystemAnimationFile(const std::vector<SceneRun::Bytes>& blobs);
// An atlas blob whose one image is texture slot `slot` and whose one cell covers 8 x 8 of it.
SceneRun::Bytes AtlasBlob(int slot);
SceneRun::Bytes SolidPng(int width, int height, uint32_t rgba);
// "system_message.dat" whose system table holds row n as "S<n>" for n up to `rows`, and two member names.
SceneRun::Bytes SystemMessages(int rows = 710);

}  // namespace vyn::test
