/*
 * Checks the battery icon and play time rules on plain numbers, then draws the clock, battery icon
 * and hourly chime into the bars around the picture and reads pixels back. ClockPixels builds an
 * animation of coloured blocks, so an expected digit or icon is simply a colour. The pixel tests
 * hold the time with a SteppedClockScope, place the picture on a larger surface, clear it, call
 * DrawClock and probe. The chime state stays in the game object between drawings, so the order of
 * ticks and drawings within a test matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

#include "content/AnimationWriter.h"
#include "game/services/DrawingCells.h"
#include "host/HostEnv.h"
#include "qelFramework/host/HostBridge.h"
#include "tests/game/services/Drawing2DFixture.h"
#include "tests/support/SteppedClock.h"

namespace vyn::test {
namespace {

constexpr uint32_t kBlack = 0x000000FF;
constexpr uint32_t kBar = 0x202080;
constexpr uint32_t kChime = 0xFFFF00;
constexpr uint32_t kPicture = 0x00FF00;
constexpr int64_t kSecond = 1'000'000'000LL;
// The hour digits 1 and 3 come out only if the default epoch is a midnight in the zone used for
// display, which SetUp fixes to UTC.
constexpr int64_t kOnePm = SteppedClock::kDefaultEpoch + 13 * 3600 * kSecond;

// Red rises and blue falls by 20 per digit, so no two digits share a colour and both channels stay
// within a byte: 3 gives 0x6E80C3, and 9 gives red 230 and blue 75.
constexpr uint32_t DigitColour(int d) {
    return (static_cast<uint32_t>(50 + 20 * d) << 16) | 0x8000u | static_cast<uint32_t>(255 - 20 * d);
}
constexpr uint32_t BatteryColour(int k) {
    return 0xFF0000u | (static_cast<uint32_t>(0x40 + 0x10 * k) << 8);
}

TEST(ClockRules, BatteryIconFollowsStateAndLevel) {
    // Levels 32 and 33 sit on either side of the step from icon 0 to 1, and a negative level
    // counts as the lowest. -1 means that no icon is drawn.
    const struct {
        int state, level, icon;
    } cases[] = {{2, 65, 1}, {2, 100, 2}, {2, 32, 0},  {2, 33, 1},  {2, -40, 0},
                 {3, 10, 3}, {4, 100, 4}, {5, 50, -1}, {0, 50, -1}, {1, 100, -1}};
    for (const auto& c : cases) EXPECT_EQ(CalcBatteryIcon(c.state, c.level), c.icon) << c.state << ", " << c.level;
}

TEST(ClockRules, PlayTimeShowsHoursAndMinutesUpTo99Hours59) {
    // Seconds are dropped, not rounded: 5459 is 1:30:59 and shows 1:30. 400000 is over 111 hours,
    // so hours and minutes are held together at 99:59.
    const struct {
        int seconds, hours, minutes;
    } cases[] = {{0, 0, 0},        {3599, 0, 59},    {3600, 1, 0},      {5459, 1, 30},
                 {400000, 99, 59}, {359999, 99, 59}, {3599999, 99, 59}, {-5, 0, 0}};
    for (const auto& c : cases) {
        const PlayTimeShown shown = CalcPlayTimeShown(c.seconds);
        EXPECT_EQ(shown.hours, c.hours) << c.seconds;
        EXPECT_EQ(shown.minutes, c.minutes) << c.seconds;
    }
}

// A clock data (animation 5) whose cells and frames are blocks of colours that the pixels tell apart.
class ClockPixels : public DrawingFixture {
protected:
    ClockPixels(int width, int height) : DrawingFixture(width, height, 640, 384) {}

    void SetUp() override {
        DrawingFixture::SetUp();
        // The expected hours are UTC, so the zone of the machine must not count; tzset makes the C
        // library read the changed TZ.
        setenv("TZ", "UTC0", 1);
        tzset();
        std::vector<uint32_t> texels(64 * 8, 0x000000FF);
        const auto block = [&](int u, int v, uint32_t rgb) {
            for (int y = v; y < v + 4; ++y) {
                for (int x = u; x < u + 4; ++x) texels[static_cast<size_t>(y) * 64 + x] = (rgb << 8) | 0xFF;
            }
        };
        // The top row is filled exactly: digits in columns 0 to 39, the bar in 40 to 43, battery
        // blocks in 44 to 63.
        for (int d = 0; d < 10; ++d) block(4 * d, 0, DigitColour(d));
        block(40, 0, kBar);
        for (int k = 0; k < 5; ++k) block(44 + 4 * k, 0, BatteryColour(k));
        block(0, 4, kChime);
        block(4, 4, 0x808080);
        block(8, 4, kPicture);
        MakeSlotTexture(3, 64, 8, texels);

        content::AnimationWriter w;
        w.Image(3, 3);
        // Cell d shows digit d. The clock frames below name cell 0 in their digit places, yet the
        // tests find the digits of the time there, so drawing picks the cell by its digit.
        for (int d = 0; d < 10; ++d) w.Cell(0, 4 * d, 0, 4, 4);
        // Cell returns the index of the new cell, so the loop ends once 36 exists and the battery
        // cells start at 37.
        while (w.Cell(0, 40, 0, 4, 4) < 36) {
        }                                                            // filler, then the four bars 33 .. 36
        for (int k = 0; k < 5; ++k) w.Cell(0, 44 + 4 * k, 0, 4, 4);  // 37 ..
        const int chime = w.Cell(0, 0, 4, 4, 4), separator = w.Cell(0, 4, 4, 4, 4), picture = w.Cell(0, 8, 4, 4, 4);
        // Animations are numbered by the order of these calls: 2 and 7 hold battery icons, 3 the
        // chime, 4 the digits in a row, 5 the digits in a column. Adding or removing one shifts
        // those after it.
        w.Animation().Frame(1);
        w.Animation().Frame(1);
        w.Animation();
        for (int k = 0; k < 5; ++k) w.Frame(1).Part(37 + k, 0, 0);
        w.Animation().Frame(2).Part(chime, 0, 0).Frame(2).Part(chime, 0, 0);
        w.Animation();
        // These frames stand for places, not steps in time: a single DrawClock shows the digits of
        // all four digit places.
        for (int place = 0; place < 5; ++place) w.Frame(1).Part(place == 2 ? separator : 0, 5 * place, 0);
        w.Animation();
        for (int place = 0; place < 5; ++place) w.Frame(1).Part(place == 2 ? separator : 0, 0, 5 * place);
        w.Frame(1).Part(picture, 6, 0);
        w.Animation().Frame(1);
        w.Animation();
        for (int k = 0; k < 5; ++k) w.Frame(1).Part(37 + k, 0, 0);
        SetSystemAnimation(5, w);
        host.Config().batteryState = 2;
        host.Config().batteryLevel = 65;
    }

    void TearDown() override {
        // The env came from host, a member that is destroyed with this test, so the global pointer
        // must not outlive it.
        g_JNIEnv = nullptr;
        EXPECT_TRUE(host.Violations().empty());
        DrawingFixture::TearDown();
    }

    // The letterbox as the main scene leaves it: viewport in device pixels, one logical unit per pixel.
    void Letterbox(int x, int y) {
        // With y = 40 on a surface 464 high, 40 pixels stay free above and below the picture.
        // SetUp left the vertical ratio at 384 / 464, so it is set to 1 here.
        g.SetViewPort(x, y, 640, 384);
        g.SetScreenRatio(1.0f, 1.0f);
        g.Set2DModeMatrix(640, 384);
    }

    void DrawClock() {
        host.CallNative("render", [&](JNIEnv* env) {
            g_JNIEnv = env;
            game.DrawClock(&g);
        });
    }

    host::HostEnv host;
};

class TopAndBottomBars : public ClockPixels {
protected:
    TopAndBottomBars() : ClockPixels(640, 464) {}
};

TEST_F(TopAndBottomBars, ClockAtTheRightOfTheTopBarAndBatteryAtItsLeft) {
    SteppedClockScope clock(kOnePm + 20 * 60 * kSecond + 500'000'000LL);  // 13:20:00.5
    Letterbox(0, 40);
    Clear(kBlack);
    DrawClock();
    ExpectRgb(300, 10, kBar);
    ExpectRgb(300, 440, kBar);  // the bottom bar
    ExpectRgb(300, 200, 0x000000);
    // The clock at (594, 31): 1, 3, then 2, 0 five units apart with the separator between.
    ExpectRgb(595, 32, DigitColour(1));
    ExpectRgb(600, 32, DigitColour(3));
    ExpectRgb(610, 32, DigitColour(2));
    ExpectRgb(615, 32, DigitColour(0));
    ExpectRgb(29, 32, BatteryColour(1));  // state 2 with level 65
    ExpectRgb(547, 32, kBar);             // no chime at twenty past
    EXPECT_EQ(g.viewport[1], 40.0f);      // the letterbox is back
    EXPECT_EQ(g.viewport[3], 384.0f);

    host.Config().batteryState = 5;
    Clear(kBlack);
    DrawClock();
    ExpectRgb(29, 32, kBar);
}

TEST_F(TopAndBottomBars, ChimeStepsOncePerTickAndPlaysOncePerHour) {
    SteppedClockScope clock(kOnePm);
    Letterbox(0, 40);
    Clear(kBlack);
    DrawClock();
    ASSERT_TRUE(game.chimePlay);
    ExpectRgb(547, 32, kChime);  // at (594 - 48, 31)
    DrawClock();                 // a second drawing in the same tick
    EXPECT_EQ(game.chimeFrame, 0);
    // Animation 3 lasts 4 frames: frames 0 .. 4 are shown, one per tick.
    for (int tick = 1; tick <= 4; ++tick) {
        // Drawing twice in each tick shows that the chime frame follows tickCounter and not the
        // number of drawings.
        game.tickCounter = tick;
        DrawClock();
        DrawClock();
        EXPECT_EQ(game.chimeFrame, tick);
        EXPECT_TRUE(game.chimePlay);
    }
    game.tickCounter = 5;
    DrawClock();
    EXPECT_FALSE(game.chimePlay);
    SteppedClock::Advance(30 * kSecond);
    game.tickCounter = 6;
    DrawClock();
    EXPECT_FALSE(game.chimePlay);  // still 13:00: no second chime
    // 30 + 3570 seconds make a full hour since the first chime.
    SteppedClock::Advance(3570 * kSecond);
    game.tickCounter = 7;
    DrawClock();
    EXPECT_TRUE(game.chimePlay);  // 14:00
}

TEST_F(TopAndBottomBars, AShortTopBarShowsOnlyItsBackground) {
    SteppedClockScope clock(kOnePm + 20 * 60 * kSecond);
    // The viewport's y counts from the bottom: 464 - 63 - 384 leaves 17 at the top and 63 below.
    g.SetViewPort(0, 63, 640, 384);  // 17 pixels above
    g.SetScreenRatio(1.0f, 1.0f);
    view.height = 464;
    Clear(kBlack);
    DrawClock();
    ExpectRgb(300, 5, kBar);
    // In the 40-pixel bar the clock starts 9 pixels above the picture. The same distance here
    // would start it at y = 8, so this probe would hit its first digit.
    ExpectRgb(595, 9, kBar);
    ExpectRgb(300, 440, kBar);  // the taller bottom bar
}

TEST_F(TopAndBottomBars, NothingBeforeTheFirstModeAndNoFaultOnAnEmptySurface) {
    SteppedClockScope clock(kOnePm);
    Letterbox(0, 40);
    game.modes.current = -1;
    Clear(kBlack);
    DrawClock();
    ExpectRgb(300, 10, 0x000000);
    EXPECT_FALSE(game.chimePlay);

    game.modes.current = 1;
    view.width = 0;
    view.height = 1;
    // The ratios follow from the size: 640 / 0 is infinity and 384 / 1 is 384. No pixel is read
    // after these drawings; they pass if nothing crashes and the GL and host checks in TearDown
    // hold.
    g.SetViewPort(0, 0, 0, 1);
    g.SetScreenRatio(std::numeric_limits<float>::infinity(), 384.0f);
    DrawClock();
    g.SetScreenRatio(0.0f, 0.0f);
    DrawClock();
    game.systemAnimations = {};  // an unusable "sysanm.dat": nothing drawn from it
    view.width = 640;
    view.height = 464;
    Letterbox(0, 40);
    Clear(kBlack);
    DrawClock();
    ExpectRgb(300, 10, 0x000000);
}

class SideBars : public ClockPixels {
protected:
    SideBars() : ClockPixels(720, 384) {}
};

TEST_F(SideBars, ClockAtTheTopOfTheLeftBar) {
    SteppedClockScope clock(kOnePm + 5 * 60 * kSecond);  // 13:05
    Letterbox(40, 0);
    Clear(kBlack);
    DrawClock();
    ExpectRgb(10, 200, kBar);
    ExpectRgb(700, 200, kBar);
    ExpectRgb(360, 200, 0x000000);
    // The clock at (21, 40): its picture beside, the digits 1, 3, 0, 5 downward.
    ExpectRgb(28, 41, kPicture);
    // Places lie 5 apart from y = 40 and are probed one pixel in; 51 would be the separator.
    ExpectRgb(22, 41, DigitColour(1));
    ExpectRgb(22, 46, DigitColour(3));
    ExpectRgb(22, 56, DigitColour(0));
    ExpectRgb(22, 61, DigitColour(5));
    ExpectRgb(28, 357, BatteryColour(1));  // at (27, 356)
}

}  // namespace
}  // namespace vyn::test
