/*
 * Tests the main scene's frame work: when an update is due, where the logical 640 by 384 screen
 * lies on the surface, and who gets the back key. Pacing and letterbox are first checked as pure
 * calculations and then again in a running game, through update counts, touch positions and pixels
 * read back. The back key tests force the game's mode fields, run one update and look at the value
 * reported to the host.
 */
#include <gtest/gtest.h>

#include <GLES/gl.h>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "game/shell/MainScene.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/QelView.h"
#include "tests/support/GameFixture.h"

namespace {

using vyn::test::GameFixture;
using vyn::test::GameOptions;

// The period is a thirtieth of a second in milliseconds. A frame may run an update slightly ahead
// of time: 8 ms early is accepted and 10 ms early is not. The next deadline then counts from the
// old deadline, not from now, so small deviations do not add up.
TEST(Pacing, UpdatesWhenDueOrNearlyDueAndNeverTwicePerFrame) {
    const double period = 100.0 / 3.0;
    const struct {
        const char* what;
        double now, next, last;
        bool runs;
        double expectedNext;
    } cases[] = {
        {"on time", 100.0, 100.0, 90.0, true, 100.0 + period},
        {"10 ms early skips", 90.0, 100.0, 80.0, false, 100.0},
        {"8 ms early runs from the old deadline", 92.0, 100.0, 80.0, true, 100.0 + period},
        {"200 ms late restarts at now", 300.0, 100.0, 290.0, true, 300.0},
        {"the frame after catches up", 316.0, 300.0, 300.0, true, 300.0 + period},
        {"clock back an hour", 100.0, 3'600'120.0, 3'600'100.0, true, 100.0 + period},
    };
    for (const auto& c : cases) {
        double next = c.next;
        double last = c.last;
        EXPECT_EQ(PaceUpdate(c.now, next, last), c.runs) << c.what;
        EXPECT_DOUBLE_EQ(next, c.expectedNext) << c.what;
        // The last time is stored on skipped frames too.
        EXPECT_DOUBLE_EQ(last, c.now) << c.what;
    }
}

TEST(Pacing, ThirtyUpdatesUnderSixtyRenders) {
    GameFixture game;
    game.Step(20);
    // One back button value is recorded per update, so the growth of this list counts updates
    // independently of the tick counter.
    const auto updatesBefore = game.Host().Record().backButtonValues.size();
    const int ticksBefore = GameFixture::Game()->tickCounter;
    game.Step(60);
    EXPECT_EQ(game.Host().Record().backButtonValues.size() - updatesBefore, 30u);
    EXPECT_EQ(GameFixture::Game()->tickCounter - ticksBefore, 30);
    EXPECT_TRUE(game.Problems().empty());
}

// The box keeps the 5:3 shape of 640 by 384: at 1920 by 1080 the width is 1080 * 640 / 384 = 1800,
// and the spare 120 is halved. When half would be under 26 on the right or 18 at the top, that
// side gets the full 26 or 18: 1840 leaves 40 spare, split 14 left and 26 right. The y value
// counts from the bottom edge, so 1024 by 768 has 768 - 614 - 76 = 78 above the box.
TEST(Letterbox, KeepsTheRightAndTopMarginsAtMost26And18) {
    const struct {
        int width, height;
        Letterbox expected;
    } cases[] = {
        {1920, 1080, {60, 0, 1800, 1080}},
        {1280, 720, {40, 0, 1200, 720}},
        {1000, 640, {0, 20, 1000, 600}},
        {1280, 800, {0, 14, 1280, 768}},
        {1840, 1080, {14, 0, 1800, 1080}},
        {1024, 768, {0, 76, 1024, 614}},
        {0, 1, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const Letterbox box = CalcLetterbox(c.width, c.height);
        EXPECT_EQ(box.x, c.expected.x) << c.width << " x " << c.height;
        EXPECT_EQ(box.y, c.expected.y) << c.width << " x " << c.height;
        EXPECT_EQ(box.w, c.expected.w) << c.width << " x " << c.height;
        EXPECT_EQ(box.h, c.expected.h) << c.width << " x " << c.height;
    }
}

// The logical screen filled white over what the frame left: only the letterbox turns white, and a touch at the
// screen's centre in surface pixels reads as the logical centre.
void CheckLetterbox(int width, int height, int left, int top, int w, int h) {
    // The top argument counts from the upper edge, unlike the y of CalcLetterbox.
    GameOptions options;
    options.width = width;
    options.height = height;
    GameFixture game(options);
    game.Step(16);
    game.Touch(0, 0, static_cast<float>(left) + w / 2.0f, static_cast<float>(top) + h / 2.0f);
    game.Render();
    const fVector2 touched = GetTouchInfo()->GetPosition(0);
    EXPECT_NEAR(touched.x, 320.0f, 0.01f);
    EXPECT_NEAR(touched.y, 192.0f, 0.01f);

    QelGraphics3D& g = *g_Graphics3D;
    g.Set2DModeMatrix(640, 384);
    // Without this, depth values left by the frame could hide parts of the rectangle.
    g.SetDepthTest(false);
    g.materialColor = 0xFFFFFFFF;
    g.FillRect(0, 0, 640, 384);
    // Drawing must be complete before the pixels are read.
    glFinish();
    const uint32_t white = 0xFFFFFFFF;
    EXPECT_EQ(game.PixelAt(left, top), white);
    EXPECT_EQ(game.PixelAt(left + w - 1, top + h - 1), white);
    // A side without a bar has no pixel outside the box, so each neighbour is checked only where
    // one exists.
    if (left > 0) {
        EXPECT_NE(game.PixelAt(left - 1, top), white);
    }
    if (left + w < width) {
        EXPECT_NE(game.PixelAt(left + w, top), white);
    }
    if (top > 0) {
        EXPECT_NE(game.PixelAt(left, top - 1), white);
    }
    if (top + h < height) {
        EXPECT_NE(game.PixelAt(left, top + h), white);
    }
    EXPECT_TRUE(game.Problems().empty());
}

TEST(Letterbox, At1920x1080TheSidesAreBarred) {
    CheckLetterbox(1920, 1080, 60, 0, 1800, 1080);
}

TEST(Letterbox, At1024x768TheTopMarginIsHalfRoundedUp) {
    CheckLetterbox(1024, 768, 0, 78, 1024, 614);
}

TEST(Letterbox, TheShellKeepsPixelsPerLogicalUnit) {
    GameOptions options;
    options.width = 1920;
    options.height = 1080;
    GameFixture game(options);
    game.Step(2);
    const App& app = *g_myApplet;
    // The box is 1800 by 1080 pixels, and 1800 / 640 and 1080 / 384 are both 2.8125. With equal
    // ratios the overscale factors are 1.
    EXPECT_FLOAT_EQ(app.ratioX, 2.8125f);
    EXPECT_FLOAT_EQ(app.ratioY, 2.8125f);
    EXPECT_FLOAT_EQ(app.ratio, 2.8125f);
    EXPECT_FLOAT_EQ(app.ratioOverX, 1.0f);
    EXPECT_FLOAT_EQ(app.ratioOverY, 1.0f);
    EXPECT_TRUE(app.scaled);
    EXPECT_FLOAT_EQ(g_Graphics3D->screenRatio[0], 640.0f / 1800.0f);
}

TEST(BackKey, TheGameTakesItInBattleAndInTheFieldsMainModesUnlessLatched) {
    GameFixture game;
    ASSERT_TRUE(game.RunUntil([] { return GameFixture::Game() != nullptr && GameFixture::Game()->started; }, 40));
    GameClass& state = *GameFixture::Game();
    // Reads the newest reported value, so at least one update must have run before it is called.
    const auto lastValue = [&] { return game.Host().Record().backButtonValues.back(); };
    const struct {
        const char* what;
        int mode, fieldMode;
        // The field modes 0x20000, 0x20100 and 0x20103 differ only in their low bits and all count
        // as main. In battle the field mode has no say.
        int expected;
    } cases[] = {
        {"field main", 2, 0x20000, 1},       {"field main wait", 2, 0x20100, 1}, {"field main pause", 2, 0x20103, 1},
        {"other field mode", 2, 0x30000, 0}, {"battle", 3, 0x30000, 1},
    };
    for (const auto& c : cases) {
        // Current and next are set together so that no mode change is pending when the update
        // runs.
        state.modes.current = state.modes.next = c.mode;
        state.field.mode = state.field.nextMode = c.fieldMode;
        ASSERT_TRUE(game.RunUpdates(1));
        EXPECT_EQ(lastValue(), c.expected) << c.what;
    }
    state.modes.current = state.modes.next = 2;
    state.field.mode = state.field.nextMode = 0x20000;
    // This scenario and map together set the latch, which withholds the key in a field mode that
    // gave 1 above. Battle still takes it with the latch set.
    state.state.scenario = 2;
    state.field.currentMapId = 2601;
    ASSERT_TRUE(game.RunUpdates(1));
    EXPECT_TRUE(state.backKeyLatch);
    EXPECT_EQ(lastValue(), 0);
    state.modes.current = state.modes.next = 3;
    ASSERT_TRUE(game.RunUpdates(1));
    EXPECT_EQ(lastValue(), 1);
    EXPECT_TRUE(game.Problems().empty());
}

TEST(BackKey, TheHostsBackKeyIsHeldAndNewForOneTick) {
    GameFixture game;
    ASSERT_TRUE(game.RunUntil([] { return GameFixture::Game() != nullptr && GameFixture::Game()->started; }, 40));
    game.Host().PressBack();
    ASSERT_TRUE(game.RunUpdates(1));
    EXPECT_EQ(GameFixture::Game()->keys.trigger, 0x400000u);
    EXPECT_EQ(GameFixture::Game()->keys.held, 0x400000u);
    // No release is sent, yet the trigger is gone after one update.
    ASSERT_TRUE(game.RunUpdates(1));
    EXPECT_EQ(GameFixture::Game()->keys.trigger, 0u);
}

}  // namespace
