/*
 * Drives the palette control on one texture slot and checks both what its work record stores and
 * what reaches the texture. Changes move on with PaletteSync and events with PaletteExec, one step
 * a call, while immediate colours need neither. Colours go in as packed 0xRRGGBBAA integers and
 * are compared as floats, so expected values come from bytes over 255 and from blends between a
 * start and a target.
 */
#include <gtest/gtest.h>

#include "game/services/PaletteCtrlClass.h"
#include "tests/game/services/Drawing2DFixture.h"

namespace vyn::test {
namespace {

constexpr int kSlot = 9;

// Colour work on a registry slot that holds a created texture.
class PaletteControl : public DrawingFixture {
protected:
    PaletteControl() : DrawingFixture(8, 8, 8, 8) {}

    void SetUp() override {
        DrawingFixture::SetUp();
        MakeSolidTexture(kSlot, 4, 4, 0xFFFFFFFF);
        palette.InitPalChgWork(kSlot);  // as loading the image through the palette control does
    }

    QelTexture& Texture() { return *game.textureManager.Get(kSlot); }
    PaletteCtrlClass& palette = game.palette;
    PaletteCtrlClass::PalChgWork& Work() { return palette.work[kSlot]; }

    void ExpectColour(const color4f& c, float r, float green, float b, float a) {
        EXPECT_NEAR(c.r, r, 1e-4f);
        EXPECT_NEAR(c.g, green, 1e-4f);
        EXPECT_NEAR(c.b, b, 1e-4f);
        EXPECT_NEAR(c.a, a, 1e-4f);
    }
};

TEST_F(PaletteControl, ChangeOfNoTimeRecoloursAtOnceAndTypeFiveOnlyRestartsTheTiming) {
    // With a time of 0 the change is over when the call returns: the texture is red without any
    // PaletteSync, and the red has become the start for whatever follows.
    palette.SetPaletteChange(kSlot, 4, static_cast<int>(0xFF0000FFu), 0, 1, true);
    EXPECT_FALSE(palette.IsPaletteChange(kSlot));
    EXPECT_EQ(Texture().envMode, QelTexture::kEnvBlend);
    ExpectColour(Texture().color, 1, 0, 0, 1);
    ExpectColour(Work().nowParam.color, 1, 0, 0, 1);
    ExpectColour(Work().startParam.color, 1, 0, 0, 1);

    // Green is passed but not taken: only the time and the number of legs come from this call.
    palette.SetPaletteChange(kSlot, 5, static_cast<int>(0x00FF00FFu), 10, 3, true);
    ExpectColour(Work().targetParam.color, 1, 0, 0, 1);  // the target stays
    EXPECT_TRUE(palette.IsPaletteChange(kSlot));
    EXPECT_EQ(Work().time, 10);
    EXPECT_EQ(Work().legs, 3);
}

TEST_F(PaletteControl, AlphaOfTheColourIsItsStrengthAgainstTheStart) {
    // The alpha 0x80 puts the target 128 / 255 of the way from white to black; the target's own
    // alpha stays 1.
    palette.SetPaletteChange(kSlot, 0, static_cast<int>(0x00000080u), 4, 1, true);
    // From white halfway to black: 0.498.
    ExpectColour(Work().targetParam.color, 1 - 128 / 255.0f, 1 - 128 / 255.0f, 1 - 128 / 255.0f, 1);
    palette.PaletteSync();
    // One tick of four covers a quarter of the way to the target, so about 1 - 0.25 * 0.502 =
    // 0.875.
    const float quarter = 1 - 0.25f * (128 / 255.0f);
    ExpectColour(Texture().color, quarter, quarter, quarter, 1);
}

TEST_F(PaletteControl, TwoLegsRunThereAndBackAndEndAtTheStart) {
    palette.SetPaletteChange(kSlot, 0, static_cast<int>(0xFF0000FFu), 4, 2, true);
    // From white to red only green and blue move: four steps of 0.25 down to 0, then four back up
    // to 1. Red is 1 at both ends and must hold still.
    const float expectedGreen[8] = {0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (int tick = 0; tick < 8; ++tick) {
        EXPECT_TRUE(palette.IsPaletteChange(kSlot)) << tick;
        palette.PaletteSync();
        EXPECT_NEAR(Texture().color.g, expectedGreen[tick], 1e-4f) << tick;
        EXPECT_NEAR(Texture().color.r, 1.0f, 1e-4f) << tick;
    }
    EXPECT_FALSE(palette.IsPaletteChange(kSlot));
    // A sync after the end must leave the look as it is.
    palette.PaletteSync();
    EXPECT_NEAR(Texture().color.g, 1.0f, 1e-4f);
}

TEST_F(PaletteControl, EndlessChangeRunsUntilResetEndsItAtTheNextTick) {
    palette.SetPaletteChange(kSlot, 7, static_cast<int>(0x0000FFFFu), 3, 0, true);
    // With 0 legs the change has no end: 30 ticks are ten legs of 3, and it still runs.
    for (int tick = 0; tick < 30; ++tick) palette.PaletteSync();
    EXPECT_TRUE(palette.IsPaletteChange(kSlot));
    EXPECT_EQ(palette.GetPaletteTime(kSlot), 0);  // endless
    palette.ResetPaletteChange(kSlot);
    // The reset is followed by one more sync before the change counts as ended, and the texture
    // then stays in blend mode.
    palette.PaletteSync();
    EXPECT_FALSE(palette.IsPaletteChange(kSlot));
    EXPECT_EQ(Texture().envMode, QelTexture::kEnvBlend);
}

TEST_F(PaletteControl, PausedChangeHoldsAndResumesWhereItStood) {
    palette.SetPaletteChange(kSlot, 0, static_cast<int>(0x000000FFu), 10, 2, true);
    palette.PaletteSync();
    palette.PaletteSync();
    palette.PaletteSync();
    EXPECT_EQ(palette.GetPaletteTime(kSlot), 10 * 2 + (10 - 3));  // one leg more than remains
    palette.PausePaletteChange(kSlot);
    EXPECT_FALSE(palette.IsPaletteChange(kSlot));
    // Syncs during the pause do not count. Red stays at 1 - 3 / 10 = 0.7, and the first sync after
    // the restart gives 1 - 4 / 10 = 0.6.
    for (int tick = 0; tick < 5; ++tick) palette.PaletteSync();
    EXPECT_EQ(Work().count, 3);
    EXPECT_NEAR(Texture().color.r, 0.7f, 1e-4f);
    palette.RestartPaletteChange(kSlot);
    palette.PaletteSync();
    EXPECT_NEAR(Texture().color.r, 0.6f, 1e-4f);
}

TEST_F(PaletteControl, ChangeStartedWhileOneRunsContinuesFromTheCurrentLook) {
    palette.SetPaletteChange(kSlot, 0, static_cast<int>(0x000000FFu), 4, 1, true);
    palette.PaletteSync();
    palette.PaletteSync();  // grey 0.5
    // This change starts at the grey 0.5 on show and reaches white in 2 ticks, so its first tick
    // gives 0.75. Starting from white it would show 1.
    palette.SetPaletteChange(kSlot, 0, static_cast<int>(0xFFFFFFFFu), 2, 1, true);
    ExpectColour(Work().startParam.color, 0.5f, 0.5f, 0.5f, 1);
    palette.PaletteSync();
    EXPECT_NEAR(Texture().color.r, 0.75f, 1e-4f);
}

TEST_F(PaletteControl, BackwardChangeShowsTheTargetFirstAndReturns) {
    // The last argument false runs the leg from the target to the start: from black to white in 2
    // ticks, so 0.5 and then 1.
    palette.SetPaletteChange(kSlot, 0, static_cast<int>(0x000000FFu), 2, 1, false);
    palette.PaletteSync();
    EXPECT_NEAR(Texture().color.r, 0.5f, 1e-4f);
    palette.PaletteSync();
    EXPECT_NEAR(Texture().color.r, 1.0f, 1e-4f);
    EXPECT_FALSE(palette.IsPaletteChange(kSlot));
}

TEST_F(PaletteControl, EventWaitsItsDelayAndPingPongTakesTimePlusOneFramesEachWay) {
    palette.SetPaletteEventAll(kSlot, 2, static_cast<int>(0x000000FFu), 255, static_cast<int>(0x000000FFu), 255, 30,
                               false, 10);
    Work().nowParam.Init();
    // The ten frames of delay pass without touching the texture; the eleventh is the first to
    // colour it.
    for (int frame = 0; frame < 10; ++frame) palette.PaletteExec();
    EXPECT_EQ(Texture().envMode, QelTexture::kEnvModulate);  // nothing yet
    // Levels 0 .. 255 over frames 11 .. 41, then back over 42 .. 72.
    palette.PaletteExec();
    EXPECT_EQ(Texture().envMode, QelTexture::kEnvBlend);
    EXPECT_NEAR(Texture().color.r, 1.0f, 1e-4f);
    // One way takes 31 frames for a time of 30, because level 0 and level 255 each get a frame: 11
    // to 41.
    for (int frame = 12; frame <= 41; ++frame) palette.PaletteExec();
    EXPECT_NEAR(Texture().color.r, 0.0f, 1e-4f);
    palette.PaletteExec();
    EXPECT_NEAR(Texture().color.r, 0.0f, 1e-4f);  // the way back starts at the target
    // Black is shown on frames 41 and 42, so white returns on frame 72 and not on 71.
    for (int frame = 43; frame <= 72; ++frame) palette.PaletteExec();
    EXPECT_NEAR(Texture().color.r, 1.0f, 1e-4f);
    // Type 2 keeps running after a full round trip, unlike the type 1 event in the next test.
    EXPECT_TRUE(palette.IsPaletteEventExec(kSlot));
}

TEST_F(PaletteControl, OneShotEventEndsAtTheTargetAndEventColoursAreLifted) {
    palette.SetPaletteEvent(kSlot, 1, static_cast<int>(0xFF000080u), 255, 2, false, 0);
    // The colour bytes FF, 00, 00 become 1, 0.5, 0.5: the zero channels are lifted to a half, and
    // the full red also leaves 0.4 in envColor. The alpha 0x80 passes through as 128 / 255.
    ExpectColour(Work().targetParam.color, 1.0f, 0.5f, 0.5f, 128 / 255.0f);
    ExpectColour(Work().targetParam.envColor, 0.4f, 0, 0, 1);
    // A time of 2 takes three frames, by the same time plus one rule.
    for (int frame = 0; frame < 3; ++frame) palette.PaletteExec();
    EXPECT_FALSE(palette.IsPaletteEventExec(kSlot));
    ExpectColour(Texture().color, 1.0f, 0.5f, 0.5f, 128 / 255.0f);
}

TEST_F(PaletteControl, ImmediateColoursAndTheOriginalLook) {
    // Strength 255 gives the colour itself, including its alpha of 0; strength 0 further down
    // gives plain white.
    palette.CreatePaletteFade(kSlot, 0, static_cast<int>(0xFF000000u), 255);
    EXPECT_EQ(Texture().envMode, QelTexture::kEnvBlend);
    ExpectColour(Texture().color, 1, 0, 0, 0);
    palette.CreatePaletteFade(kSlot, 0, static_cast<int>(0xFF000000u), 0);
    ExpectColour(Texture().color, 1, 1, 1, 1);
    // The first strength, 51, scales the colour by 51 / 255 = 0.2, so red is about 0.1 and green
    // 0.2, while alpha stays 1. The second colour has full strength and keeps its alpha 0x40,
    // which is 64 / 255.
    palette.SetPaletteColor(kSlot, 0, static_cast<int>(0x80FF00FFu), 51, static_cast<int>(0xFFFFFF40u), 255);
    ExpectColour(Work().nowParam.color, (128 / 255.0f) * 0.2f, 0.2f, 0, 1);
    ExpectColour(Texture().color2, 1, 1, 1, 64 / 255.0f);
    palette.SetOriginalPalette(kSlot);
    EXPECT_EQ(Texture().envMode, QelTexture::kEnvModulate);
    ExpectColour(Texture().color, 1, 1, 1, 1);
    ExpectColour(Texture().color2, 0, 0, 0, 1);
    ExpectColour(Work().nowParam.color, 1, 1, 1, 1);
    EXPECT_EQ(palette.GetPaletteWork(3, kSlot), nullptr);
}

TEST_F(PaletteControl, DisposingTheSlotStopsChangeAndEvent) {
    // A change of 0 legs and an event of type 2 do not end by themselves, so only the disposal can
    // have stopped them.
    palette.SetPaletteChange(kSlot, 0, static_cast<int>(0x000000FFu), 10, 0, true);
    palette.SetPaletteEvent(kSlot, 2, static_cast<int>(0xFF0000FFu), 255, 10, false, 0);
    palette.DisposeImage(kSlot);
    EXPECT_FALSE(Texture().HasName());
    EXPECT_FALSE(palette.IsPaletteChange(kSlot));
    EXPECT_FALSE(palette.IsPaletteEventExec(kSlot));
    ExpectColour(Work().targetParam.color, 1, 1, 1, 1);
    // The same call recolours at once in the first test of this class.
    palette.SetPaletteChange(kSlot, 4, static_cast<int>(0xFF0000FFu), 0, 1, true);  // no texture: nothing applied
    ExpectColour(Work().nowParam.color, 1, 1, 1, 1);
}

}  // namespace
}  // namespace vyn::test
