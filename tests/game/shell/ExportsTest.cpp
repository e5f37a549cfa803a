/*
 * Drives the native entry points the way the Android host does and checks what is left behind
 * after each call. Encoded and the empty-surface test call the exports on a bare host environment,
 * while the others go through GameFixture, which wraps the same life cycle of resize, touch,
 * render and quit. The view, the applet and the game are globals that come into being with the
 * first render and are gone after quit, so the tests check them on both sides of those calls.
 * Problems and Violations collect misuse of the host interface and must end up empty.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "game/shell/JniExports.h"
#include "host/HostEnv.h"
#include "qelFramework/graphics/Font.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/support/GameFixture.h"

namespace {

using vyn::test::GameFixture;

// Runs the export on one Java array, which it changes in place, and returns the final bytes. With
// times above 1 the same array is encoded again, so two passes with one value must restore the
// input.
std::vector<uint8_t> Encoded(std::vector<uint8_t> bytes, int value, int times = 1) {
    host::HostEnv host;
    jbyteArray array = host.NewByteArray(bytes);
    for (int i = 0; i < times; ++i) {
        host.CallNative("encode", [&](JNIEnv* env) {
            Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_encode(env, host.ActivityClass(), array, value);
        });
    }
    // The front() in the message is evaluated only when the check fails, so it is never called on
    // an empty list.
    EXPECT_TRUE(host.Violations().empty()) << host.Violations().front();
    return host.Bytes(array);
}

TEST(Exports, EncodeXorsEveryByteWithTheLowByteOfTheValue) {
    EXPECT_EQ(Encoded({0x00, 0x5A, 0xFF, 0x12}, 0x5A), (std::vector<uint8_t>{0x5A, 0x00, 0xA5, 0x48}));
    // Of 0x1FF only 0xFF takes part: 0x00 becomes 0xFF and 0x0F becomes 0xF0.
    EXPECT_EQ(Encoded({0x00, 0x0F}, 0x1FF), (std::vector<uint8_t>{0xFF, 0xF0}));
    EXPECT_EQ(Encoded({0x31, 0x32, 0x33}, 0x77, 2), (std::vector<uint8_t>{0x31, 0x32, 0x33}));
    EXPECT_TRUE(Encoded({}, 0x5A).empty());
}

TEST(Exports, TheHostEnvironmentIsHeldOnlyDuringACall) {
    // The environment belongs to the calling thread and is valid only during the call: code that runs between
    // calls, after the host is gone, must find none rather than a stale one.
    {
        GameFixture game;
        game.Render();
        EXPECT_EQ(GetJNIEnv(), nullptr);
    }
    EXPECT_EQ(GetJNIEnv(), nullptr);
    EXPECT_FALSE(IsDeviceAndroidTV());
}

TEST(Exports, TouchesMapOddActionsToPositionUpdatesAndDropHighPointers) {
    GameFixture game;
    game.Touch(0, 0, 10.0f, 10.0f);  // before the first frame: no view, nothing happens
    game.Render();
    // The panel can be fetched only now, since the first render creates the view it belongs to.
    QelTouchPanel& panel = *GetTouchInfo();
    EXPECT_FALSE(panel.rawDown[0]);

    game.Touch(0, 0, 100.0f, 50.0f);
    EXPECT_TRUE(panel.rawDown[0]);
    // Actions 7 and -1 are both odd, one of them negative, and must move the touch without lifting
    // it. A parity test written as action % 2 == 1 would miss -1, because in C++ the remainder is
    // -1 there.
    game.Touch(7, 0, 120.0f, 60.0f);
    game.Touch(-1, 0, 130.0f, 70.0f);
    EXPECT_TRUE(panel.rawDown[0]);
    EXPECT_FLOAT_EQ(panel.rawPosition[0].x, 130.0f);
    EXPECT_FLOAT_EQ(panel.rawPosition[0].y, 70.0f);
    game.Touch(0, 2, 300.0f, 300.0f);
    // Pointer 2 was refused, so the count still covers pointer 0 alone.
    EXPECT_EQ(panel.rawCount, 1);
    game.Touch(2, 0, 130.0f, 70.0f);
    EXPECT_FALSE(panel.rawDown[0]);

    game.Touch(0, 1, 5.0f, 5.0f);
    game.Call("resetTouch", [](JNIEnv* env, jclass cls) {
        Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_resetTouch(env, cls);
    });
    EXPECT_FALSE(panel.rawDown[1]);
    EXPECT_TRUE(game.Problems().empty());
}

TEST(Exports, AFrameOnASurfaceOfNoSizeStillRuns) {
    host::HostEnv host;
    vyn::test::GlContext gl(16, 16);
    // The size arrives before the first render, as that render builds the view from it. A height
    // of 0 is raised to 1 while the width stays 0.
    host.CallNative("sizeChange", [&](JNIEnv* env) {
        Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_sizeChange(env, host.ActivityClass(), 0, 0);
    });
    host.CallNative("render", [&](JNIEnv* env) {
        Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_render(env, host.ActivityClass());
    });
    ASSERT_NE(GetMainView(), nullptr);
    EXPECT_EQ(GetMainView()->width, 0);
    EXPECT_EQ(GetMainView()->height, 1);
    ASSERT_NE(g_myApplet, nullptr);
    // One render takes the start-up exactly one step on, even with nothing to draw to.
    EXPECT_EQ(g_myApplet->game->startupStep, 1);
    host.CallNative("quit", [&](JNIEnv* env) {
        Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_quit(env, host.ActivityClass());
    });
    EXPECT_EQ(GetMainView(), nullptr);
    EXPECT_EQ(g_myApplet, nullptr);
    EXPECT_TRUE(host.Violations().empty()) << host.Violations().front();
}

// No ratio of an empty surface may become an infinity that later code casts to int.
TEST(Exports, AGameOnASurfaceOfNoSizeStartsWithFiniteRatios) {
    GameFixture game;
    game.Resize(0, 0);
    // The null check comes first because the game does not exist until a frame has been rendered.
    ASSERT_TRUE(game.RunUntil([] { return GameFixture::Game() != nullptr && GameFixture::Game()->started; }, 40));
    const App& app = *g_myApplet;
    for (const float ratio : {app.ratioX, app.ratioY, app.ratio, app.ratioOverX, app.ratioOverY,
                              g_Graphics3D->screenRatio[0], g_Graphics3D->screenRatio[1], GetTouchInfo()->readScale.x,
                              GetTouchInfo()->readScale.y, app.font->viewScale}) {
        EXPECT_TRUE(std::isfinite(ratio)) << ratio;
    }
    EXPECT_GT(app.lineHeight, 0);
}

TEST(Exports, QuitThenRenderStartsTheGameAgainFromNothing) {
    GameFixture game;
    ASSERT_TRUE(game.RunUntil([] { return GameFixture::Game() != nullptr && GameFixture::Game()->started; }, 40));
    // This marks the old game: the restarted one must count from zero, so a tick counter below 10
    // at the end shows that no state was carried over.
    GameFixture::Game()->tickCounter = 1000;
    game.Quit();
    EXPECT_EQ(GameFixture::Game(), nullptr);
    EXPECT_EQ(GetMainView(), nullptr);
    EXPECT_EQ(getMemoryCount(), 0);
    game.Render();
    ASSERT_NE(GameFixture::Game(), nullptr);
    EXPECT_EQ(GameFixture::Game()->startupStep, 1);
    EXPECT_FALSE(GameFixture::Game()->started);
    ASSERT_TRUE(game.RunUntil([] { return GameFixture::Game()->started; }, 40));
    EXPECT_EQ(GameFixture::Game()->modes.current, 0);
    EXPECT_LT(GameFixture::Game()->tickCounter, 10);
    EXPECT_TRUE(game.Problems().empty());
}

TEST(Exports, EveryUpdateAndDrawLeavesTheScratchListEmptyAndNoListSelected) {
    GameFixture game;
    game.Step(12);
    // The block is deliberately not freed and the two list selections below are not undone. One
    // update has to release the block, empty the selection stack and return to the scratch list.
    ASSERT_NE(_MALLOC(64), nullptr);
    EXPECT_NE(g_MemoryList[kMemoryScratch].next, nullptr);
    setMemoryListType(kMemoryBattleData);
    setMemoryListType(kMemoryMapData);
    ASSERT_TRUE(game.RunUpdates(1));
    EXPECT_EQ(g_MemoryTypeStackCount, 0);
    EXPECT_EQ(g_MemoryType, kMemoryScratch);
    EXPECT_EQ(g_MemoryList[kMemoryScratch].next, nullptr);
    EXPECT_TRUE(game.Problems().empty());
}

}  // namespace
