/*
 * Checks a touch panel for two fingers. SetData takes the host's events as they come, and Update
 * turns the state they left into trigger, held, release and the tick counts, so tests send events,
 * call Update and then look. Positions are scaled by inputScale on the way in, and shifted and
 * scaled by readOffset and readScale on the way out. Separately, the panel keeps a list of
 * rectangles and circles, begun anew by StartTouchRectCheck, against which points are tested.
 */
#include "qelFramework/input/TouchPanel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {

constexpr int kDown = static_cast<int>(TouchAction::Down);
constexpr int kMove = static_cast<int>(TouchAction::Move);
constexpr int kUp = static_cast<int>(TouchAction::Up);
constexpr int kOther = static_cast<int>(TouchAction::Other);

std::pair<float, float> Pair(fVector2 v) {
    return {v.x, v.y};
}
std::pair<float, float> Point(float x, float y) {
    return {x, y};
}

// Initialize leaves the scales neutral: a test that sets none reads a touch at (10, 20) back as
// (10, 20).
QelTouchPanel MakePanel() {
    QelTouchPanel panel{};
    panel.Initialize();
    return panel;
}

TEST(TouchPanel, PressHoldAndReleaseAreSeenOnceEach) {
    QelTouchPanel panel = MakePanel();
    panel.SetData(kDown, 10, 20, 0);
    // One down event serves all three updates. holdTicks counts the update of the press as 1,
    // sincePress counts it as 0.
    const struct {
        bool trigger, held, release;
        int holdTicks, sincePress;
    } expected[] = {{true, true, false, 1, 0}, {false, true, false, 2, 1}, {false, true, false, 3, 2}};
    for (int update = 0; update < 3; ++update) {
        panel.Update();
        const auto& e = expected[update];
        EXPECT_EQ(panel.trigger[0], e.trigger) << update;
        EXPECT_EQ(panel.held[0], e.held) << update;
        EXPECT_EQ(panel.release[0], e.release) << update;
        EXPECT_EQ(panel.holdTicks[0], e.holdTicks) << update;
        EXPECT_EQ(panel.sincePress[0], e.sincePress) << update;
        EXPECT_EQ(panel.count, 1);
    }
    EXPECT_TRUE(panel.pressPending[0]);
    panel.SetData(kUp, 99, 99, 0);
    panel.Update();
    EXPECT_TRUE(panel.release[0]);
    EXPECT_FALSE(panel.held[0]);
    EXPECT_EQ(panel.holdTicks[0], 0);
    EXPECT_EQ(panel.count, 0);
    EXPECT_EQ(Pair(panel.GetPosition(0)), Point(10, 20)) << "an up event moves nothing";
    // Stands for the code that takes the press. sincePress was 2 after the third update and 3
    // after the release; with the flag cleared it no longer grows.
    panel.pressPending[0] = false;
    panel.Update();
    EXPECT_FALSE(panel.release[0]);
    EXPECT_EQ(panel.sincePress[0], 3) << "counted until the press was taken, then kept";
}

TEST(TouchPanel, ASecondFingerRestartsBothHoldCounts) {
    QelTouchPanel panel = MakePanel();
    panel.SetData(kDown, 0, 0, 0);
    panel.Update();
    panel.Update();
    EXPECT_EQ(panel.holdTicks[0], 2);
    panel.SetData(kDown, 5, 5, 1);
    panel.Update();
    EXPECT_EQ(panel.count, 2);
    // The first finger would have reached 3 by itself. Both counts start again at 1, so from here
    // they run in step.
    EXPECT_EQ(panel.holdTicks[0], 1);
    EXPECT_EQ(panel.holdTicks[1], 1);
    EXPECT_FALSE(panel.trigger[0]);
    EXPECT_TRUE(panel.trigger[1]);
    // A third down event cannot count beyond two, and ups never below zero.
    panel.SetData(kDown, 5, 5, 1);
    EXPECT_EQ(panel.rawCount, 2);
    // All three events name point 0, and the count still goes 2, 1, 0, 0: it follows the events
    // and not which finger sent them.
    for (int i = 0; i < 3; ++i) panel.SetData(kUp, 0, 0, 0);
    EXPECT_EQ(panel.rawCount, 0);
}

TEST(TouchPanel, ATapBetweenTwoUpdatesLeavesNoTrace) {
    QelTouchPanel panel = MakePanel();
    panel.SetData(kDown, 3, 4, 0);
    panel.SetData(kUp, 3, 4, 0);
    // Update works from the state the last event left. That is up, as it was before, so there is
    // neither a trigger nor a release.
    panel.Update();
    EXPECT_FALSE(panel.trigger[0]);
    EXPECT_FALSE(panel.release[0]);
    EXPECT_FALSE(panel.pressPending[0]);
}

TEST(TouchPanel, PositionsAreScaledInAndOut) {
    QelTouchPanel panel = MakePanel();
    panel.inputScale = {2, 2};
    panel.SetData(kDown, 10, 20, 0);
    panel.SetData(kMove, 13, 24, 0);
    panel.Update();
    // This action carries a position too. The point moves to (32, 56), and (26, 48) from the
    // earlier update becomes the position before.
    panel.SetData(kOther, 16, 28, 0);
    panel.Update();
    panel.readOffset = {2, 4};
    panel.readScale = {0.5f, 0.25f};
    // Reading gives (stored - readOffset) * readScale. The start is stored as (20, 40), so x is
    // (20 - 2) * 0.5 = 9 and y is (40 - 4) * 0.25 = 9.
    EXPECT_EQ(Pair(panel.GetStartPosition(0)), Point(9, 9));
    EXPECT_EQ(Pair(panel.GetBeforePosition(0)), Point(12, 11));
    EXPECT_EQ(Pair(panel.GetPosition(0)), Point(15, 13));
    // The way from start to now is (12, 16) as stored. The offset cancels out and only the scale
    // applies, which gives (6, 4).
    EXPECT_EQ(Pair(panel.CalcMovePosition(0)), Point(6, 4));
    panel.readScale = {1, 1};
    EXPECT_FLOAT_EQ(panel.CalcMoveLength(0), 20.0f);  // (12, 16)
}

TEST(TouchPanel, EventsForOtherPointsChangeNothing) {
    QelTouchPanel panel = MakePanel();
    panel.SetData(kDown, 1, 1, 0);
    panel.Update();
    QelTouchPanel before;
    // Copied as raw bytes, padding included, because memcmp below compares the padding as well.
    std::memcpy(&before, &panel, sizeof panel);
    for (const int point : {-1, 2, -100000, 1 << 30}) {
        for (const int action : {kDown, kMove, kUp, kOther}) panel.SetData(action, 50, 60, point);
    }
    EXPECT_EQ(std::memcmp(&before, &panel, sizeof panel), 0);
}

TEST(TouchPanel, HitTestFindsTheLastRegionContainingThePoint) {
    QelTouchPanel panel = MakePanel();
    panel.StartTouchRectCheck();
    panel.SetTouchRect(0, 0, 100, 50, 1);
    panel.SetTouchRect(40, 10, 20, 20, 2);
    panel.SetTouchCircle(200, 200, 10, 3);
    const struct {
        float x, y;
        int id;
    } cases[] = {
        {0, 0, 1},     {100, 50, 1},   {100.01f, 50, -1},  // rectangle edges are inside
        {50, 20, 2},   {40, 30, 2},    {39.9f, 30, 1},     // the later region wins
        {206, 208, 3}, {207, 208, -1}, {200, 190, 3},      // circle: 6-8-10 is on its edge
    };
    for (const auto& c : cases) EXPECT_EQ(panel.CalcHitTouchListID(c.x, c.y), c.id) << c.x << "," << c.y;

    panel.SetData(kDown, 45, 15, 0);
    panel.Update();
    panel.SetData(kMove, 90, 40, 0);
    panel.Update();
    // The start (45, 15) lies in both rectangles and the later one, 2, wins. The finger is now at
    // (90, 40), which only region 1 covers.
    EXPECT_EQ(panel.GetHitStartTouchRectID(0), 2);
    EXPECT_EQ(panel.GetHitTouchRectID(0), 1);

    panel.StartTouchRectCheck();
    EXPECT_EQ(panel.CalcHitTouchListID(50, 20), -1);
    // The regions are all alike, so the last one stored wins. Had 99 or 98 been taken in, the hit
    // test would give that id.
    for (int id = 0; id < kTouchRegions; ++id) panel.SetTouchRect(0, 0, 10, 10, id);
    panel.SetTouchRect(0, 0, 10, 10, 99);
    panel.SetTouchCircle(0, 0, 10, 98);
    EXPECT_EQ(panel.regionCount, kTouchRegions);
    EXPECT_EQ(panel.CalcHitTouchListID(5, 5), kTouchRegions - 1) << "the 65th region is refused";
}

TEST(TouchPanel, ClearForgetsTouchesButKeepsPositionsAndRegions) {
    QelTouchPanel panel = MakePanel();
    panel.SetTouchRect(0, 0, 10, 10, 7);
    panel.SetData(kDown, 4, 4, 0);
    panel.Update();
    panel.readScale = {2, 2};
    panel.Clear();
    EXPECT_EQ(panel.count, 0);
    EXPECT_EQ(panel.rawCount, 0);
    EXPECT_FALSE(panel.held[0]);
    EXPECT_FALSE(panel.rawDown[0]);
    EXPECT_FALSE(panel.pressPending[0]);
    // The touch was stored at (4, 4), and the read scale of 2 set before Clear still applies.
    EXPECT_EQ(Pair(panel.GetPosition(0)), Point(8, 8));
    EXPECT_EQ(panel.regionCount, 1);
    panel.Update();
    EXPECT_FALSE(panel.release[0]) << "a cleared touch does not end as a release";
}

}  // namespace
