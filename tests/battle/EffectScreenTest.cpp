/*
 * Checks the battle's screen effects, flashes, fades and shakes, by stepping them one update at a
 * time and recording when flags, counters and offsets change. The state lives in a ScreenLayer or
 * Shake owned by the test: a Start call fills it, an Exec call advances it, and a Reset or End
 * call clears it. The last test draws a layer and reads pixels back, which ties the counters to
 * the colours on screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleClass.h"
#include "tests/game/services/Drawing2DFixture.h"
#include "tests/game/services/GameObjectFixture.h"

using namespace btl;

namespace {

using ScreenEffectTest = GameObjectTest;

// The drawing shows a flash in an update whose counter has reached 0.
bool FlashShown(const ScreenLayer& layer) {
    // Both parts are needed: a zeroed layer also has counter 0 but no running flash.
    return (layer.flags & kLayerFlashRunning) != 0 && layer.flashCounter == 0;
}

TEST_F(ScreenEffectTest, FlashesComeEveryIntervalPlusOneUpdatesAsOftenAsRepeatsSays) {
    // With interval 4 the first flash comes at update 4 and the next ones 5 apart: 4, 9, 14 for
    // three repeats. Repeats 0 still flashes once, and -1 goes on without end.
    const struct {
        int repeats;
        std::vector<int> shown;  // within the first 30 updates
        bool runningAfter;
    } cases[] = {{3, {4, 9, 14}, false}, {0, {4}, false}, {-1, {4, 9, 14, 19, 24, 29}, true}};
    for (const auto& c : cases) {
        ScreenLayer layer{};
        game.battle.StartScreenEffectFlush(layer, static_cast<int>(0xFF000000u), 4, c.repeats);
        std::vector<int> shown;
        for (int update = 1; update <= 30; ++update) {
            game.battle.ScreenEffectExec(layer);
            if (FlashShown(layer)) shown.push_back(update);
        }
        EXPECT_EQ(shown, c.shown) << "repeats " << c.repeats;
        EXPECT_EQ((layer.flags & kLayerFlashRunning) != 0, c.runningAfter) << "repeats " << c.repeats;
        game.battle.ResetScreenEffectFlush(layer);
        EXPECT_FALSE(FlashShown(layer));
    }
}

TEST_F(ScreenEffectTest, LoopingFadeTurnsRoundAndStopsRunningOnceBackAtItsStart) {
    ScreenLayer layer{};
    game.battle.StartScreenEffectFade(layer, 0, 0, 255, 3, true);
    std::vector<int> turns;
    int runningUntil = 0;
    for (int update = 1; update <= 20; ++update) {
        const int before = layer.flags & kLayerFadeBackwards;
        game.battle.ScreenEffectExec(layer);
        if ((layer.flags & kLayerFadeBackwards) != before) turns.push_back(update);
        if ((layer.flags & kLayerFadeRunning) != 0) runningUntil = update;
    }
    // Each way lasts 3 + 1 updates. The way back starts at update 4 and ends at 8, which clears
    // the running flag, so 7 is the last update that sees it. The direction keeps turning
    // afterwards.
    EXPECT_EQ(turns, (std::vector<int>{4, 8, 12, 16, 20}));
    EXPECT_EQ(runningUntil, 7);  // cleared when the way back ends
    EXPECT_NE(layer.flags & kLayerFadeShown, 0);
    game.battle.ResetScreenEffect(layer);
    EXPECT_EQ(layer.flags, 0);

    // A fade without loop stops at its last colour and stays shown.
    game.battle.StartScreenEffectFade(layer, 0, 255, 0, 2, false);
    // Four updates go past the fade's length of 2, so this also shows that further updates change
    // no flag.
    for (int update = 0; update < 4; ++update) game.battle.ScreenEffectExec(layer);
    EXPECT_EQ(layer.flags, kLayerFadeShown);
}

TEST_F(ScreenEffectTest, ReturnFadesOutFromTheStrongerAlphaOrStopsWhatIsNotShown) {
    ScreenLayer layer{};
    game.battle.StartScreenEffectFade(layer, 0x10203000, 40, 200, 6, true);
    // Flags set by hand, to show that the return drops the direction, the loop and the flash.
    layer.flags |= kLayerFadeBackwards | kLayerFlashOn | kLayerFlashRunning;
    game.battle.ReturnScreenEffectFade(layer);
    // The stronger of 40 and 200 becomes the start, and the counter begins again at the full
    // length of 6.
    EXPECT_EQ(layer.fromAlpha, 200);
    EXPECT_EQ(layer.toAlpha, 0);
    EXPECT_EQ(layer.fadeCounter, 6);
    EXPECT_EQ(layer.flags, kLayerFadeRunning | kLayerFadeShown);

    ScreenLayer hidden{};
    // Without the shown flag there is nothing to fade out: running and flash flags go, while the
    // loop flag stays.
    hidden.flags = kLayerFadeRunning | kLayerFadeLoops | kLayerFlashOn | kLayerFlashRunning;
    game.battle.ReturnScreenEffectFade(hidden);
    EXPECT_EQ(hidden.flags, kLayerFadeLoops);
}

TEST_F(ScreenEffectTest, ShakeTurnsRoundEveryIntervalAndNeverRestsAtZeroTwice) {
    Shake shake{};
    game.battle.StartShake(shake, 8, 2, 2);
    int previousX = 0, previousY = 0;
    for (int update = 1; update <= 40; ++update) {
        game.battle.ShakeExec(shake);
        // With interval 2 the offset may change on even updates only; odd ones must repeat the
        // previous value.
        if (update % 2 != 0) {
            EXPECT_EQ(shake.x, previousX) << update;
            EXPECT_EQ(shake.y, previousY) << update;
            continue;
        }
        // Updates 2, 6, 10 swing to the positive side and 4, 8, 12 to the negative. Zero passes on
        // either side, but not twice in a row.
        const int sign = update % 4 == 2 ? 1 : -1;
        EXPECT_TRUE(shake.x * sign >= 0 && shake.x * sign <= 8) << update << ": " << shake.x;
        EXPECT_TRUE(shake.y * sign >= 0 && shake.y * sign <= 2) << update << ": " << shake.y;
        EXPECT_FALSE(previousX == 0 && shake.x == 0) << update;
        EXPECT_FALSE(previousY == 0 && shake.y == 0) << update;
        previousX = shake.x;
        previousY = shake.y;
    }
    game.battle.EndShake(shake);
    EXPECT_EQ(shake.flags | shake.x | shake.y | shake.xRange | shake.yRange | shake.counter | shake.interval, 0);
    // An ended shake must stay still: another update may not move the counter.
    game.battle.ShakeExec(shake);
    EXPECT_EQ(shake.counter, 0);
}

class ScreenEffectPixels : public vyn::test::DrawingFixture {
protected:
    ScreenEffectPixels() : DrawingFixture(32, 32, 32, 32) {}
};

TEST_F(ScreenEffectPixels, FadeMixesItsColoursByTheCounterAndFlashCoversIt) {
    ScreenLayer layer{};
    // From black to white, alpha 255 throughout, over four updates: after one update a quarter of the way.
    game.battle.StartScreenEffectFade(layer, 0x000000FF, static_cast<int>(0xFFFFFFFFu), 255, 255, 4, false);
    game.battle.ScreenEffectExec(layer);
    Clear(0xFF0000FFu);
    g.SetBlendMode(kBlendAlpha);
    game.battle.ScreenEffectDraw(&g, layer, 0, 0, 16, 32);
    // A quarter of 255 is 63.75, hence 0x3F with a tolerance of 1.
    ExpectRgb(4, 4, 0x3F3F3F, 1);
    ExpectRgb(24, 4, 0xFF0000);  // outside the rectangle

    // Running backwards the same counter stands for three quarters.
    layer.flags |= kLayerFadeBackwards;
    // No update runs in between, so only the direction differs: three quarters of 255 is 191.25,
    // or 0xBF. Both colours are opaque, so the earlier drawing does not show through.
    game.battle.ScreenEffectDraw(&g, layer, 0, 0, 16, 32);
    ExpectRgb(4, 4, 0xBFBFBF, 1);

    // A flash at its counter 0 is drawn instead, at alpha 192 over the red.
    game.battle.StartScreenEffectFlush(layer, 0x0000FF00, 0, 1);
    Clear(0xFF0000FFu);
    g.SetBlendMode(kBlendAlpha);
    game.battle.ScreenEffectDraw(&g, layer, 0, 0, 32, 32);
    // The colour's own alpha byte is 0, yet blue reaches 192 (0xC0) and about 64 of the red
    // remains.
    ExpectRgb(24, 4, 0x4000C0, 2);
}

}  // namespace
