/*
 * Steps the field's shake, fade, wipe, flash and timer one frame per Move call and checks both the
 * visible values and the triggers raised at their ends. Shakes are encoded as script bytes and go
 * through ScriptShake, fades start through SetFade, and flashes and timers are written straight
 * into field.screen. Triggers pile up in field.triggers until a test sets the count to 0, so an
 * expected count is a total since then. Many expectations turn on the exact step at which an
 * effect ends, so an extra or missing Move call changes what they test.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/services/DrawingCells.h"
#include "qelFramework/io/ByteView.h"
#include "tests/field/CommandFixture.h"

namespace {

// Small enough for the single byte the fixture writes. In this file the plain name is the value,
// while field_constant::kTimerMaximum is the offset at which it is stored.
constexpr int kTimerMaximum = 100;

class ScreenEffectsTest : public CommandFixture {
protected:
    ScreenEffectsTest() : constants_(320, 0) {
        // The constant is read as a four-byte number, high byte first, so its low byte lies at
        // offset + 3 and the three zeros before it leave the value at 100.
        constants_[field_constant::kTimerMaximum + 3] = kTimerMaximum;
        field.constants.Set(ByteView(constants_), ByteView());
        field.InitShakeInfo();
        field.InitFadeInfo();
        field.InitTimerInfo();
    }

    // SHAKE: envelope, wave, length, x amplitude and period, y amplitude and period, wait, then the event IDs.
    // `count` is the number of IDs the line claims (-1: as many as given).
    void Shake(int envelope, int wave, int length, int ax, int px, int ay, int py, std::vector<int> events = {},
               int count = -1) {
        // Values of two bytes go high byte first, so a period of 8 becomes 0, 8. Lengths and
        // periods therefore reach 65535, amplitudes only 255.
        std::vector<uint8_t> line = {0,
                                     static_cast<uint8_t>(envelope),
                                     static_cast<uint8_t>(wave),
                                     static_cast<uint8_t>(length >> 8),
                                     static_cast<uint8_t>(length),
                                     static_cast<uint8_t>(ax),
                                     static_cast<uint8_t>(px >> 8),
                                     static_cast<uint8_t>(px),
                                     static_cast<uint8_t>(ay),
                                     static_cast<uint8_t>(py >> 8),
                                     static_cast<uint8_t>(py),
                                     1,
                                     0,
                                     static_cast<uint8_t>(count < 0 ? static_cast<int>(events.size()) : count)};
        for (const int id : events) {
            line.push_back(static_cast<uint8_t>(id >> 8));
            line.push_back(static_cast<uint8_t>(id));
        }
        field.ScriptShake(ScriptLine(line.data(), static_cast<int>(line.size())));
    }

    // Looks only at the first triggers.count records, because resetting the count leaves the old
    // records in place behind it.
    int Triggered(int type) const {
        int n = 0;
        for (int i = 0; i < field.triggers.count; ++i) n += field.triggers.records[i].type == type ? 1 : 0;
        return n;
    }

    // A member and not a local of the constructor, so that the bytes outlive the view of them
    // given to field.constants.
    std::vector<uint8_t> constants_;
};

// Envelope 0 rises for 30 frames and then turns steady. Event ID 40 belongs to character 3, and 77
// names nobody, which must do no harm; character 9 has ID 41 and stays unmarked.
TEST_F(ScreenEffectsTest, RisingShakeGrowsToFullThenStaysSteadyAndMarksItsCharacters) {
    Chara(3, 40);
    Chara(9, 41);
    Shake(0, 0, 30, 8, 8, 0, 0, {40, 77});
    EXPECT_TRUE(field.IsShakeTargetOfChara(&field.charas[3]));
    EXPECT_FALSE(field.IsShakeTargetOfChara(&field.charas[9]));
    EXPECT_EQ(field.screen.shake.waited, 1);
    int peak = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        field.MoveShake();
        peak = std::max(peak, field.screen.shake.offsetX);
    }
    EXPECT_LT(peak, 4);  // still rising: below half of the amplitude
    EXPECT_EQ(Triggered(kTriggerShakeEnd), 0);
    // Step 31 is the first beyond the length: it raises the end trigger and switches the envelope,
    // but the shaking goes on.
    field.MoveShake();
    EXPECT_EQ(Triggered(kTriggerShakeEnd), 1);
    EXPECT_EQ(field.screen.shake.envelope, static_cast<int>(ShakeEnvelope::Steady));
    peak = 0;
    // 100 frames hold twelve whole periods of 8, so the crest of the wave is certain to be met.
    for (int frame = 0; frame < 100; ++frame) {
        field.MoveShake();
        peak = std::max(peak, field.screen.shake.offsetX);
    }
    EXPECT_EQ(peak, 4);  // the full amplitude, halved
    // The trigger marks the end of the rise, once; the steady shake that follows must not raise it
    // again.
    EXPECT_EQ(Triggered(kTriggerShakeEnd), 1);
    EXPECT_EQ(field.screen.shake.envelope, static_cast<int>(ShakeEnvelope::Steady));
}

// The line says three IDs but carries the two bytes of one. Reading has to stop at the size given
// to ScriptLine, not at the claimed count.
TEST_F(ScreenEffectsTest, ShakeClaimingMoreEventsThanItsLineHoldsMarksOnlyThoseItHolds) {
    Chara(3, 40);
    Chara(5, 0);  // what an ID read past the line's end would name
    Shake(1, 0, 0, 8, 8, 0, 0, {40}, 3);
    EXPECT_TRUE(field.IsShakeTargetOfChara(&field.charas[3]));
    EXPECT_FALSE(field.IsShakeTargetOfChara(&field.charas[5]));
}

// The offset is half the amplitude at the crest, so amplitude 8 gives 4. Period 8 has quarters of
// two steps: 2, 4, 2, 0, then the same below zero. In period 3 the quarter 3 / 4 rounds to 0 and
// is raised to 1: steps one and two give 4 and 0, and step three wraps to the start before the
// wave can go negative.
TEST_F(ScreenEffectsTest, TriangleWaveRisesAndFallsByQuarters) {
    const struct {
        int period;
        std::vector<int> offsets;  // from the first step on
    } cases[] = {
        {8, {2, 4, 2, 0, -2, -4, -2, 0, 2}}, {4, {4, 0, -4, 0, 4}}, {3, {4, 0, 0, 4}},  // a quarter of 1
    };
    for (const auto& c : cases) {
        // Puts the shake back to its initial state, so that no case carries on from the phase
        // where the last one stopped.
        field.InitShakeInfo();
        Shake(1, 0, 0, 8, c.period, 8, c.period);
        for (size_t i = 0; i < c.offsets.size(); ++i) {
            field.MoveShake();
            EXPECT_EQ(field.screen.shake.offsetX, c.offsets[i]) << "period " << c.period << " step " << i;
            EXPECT_EQ(field.screen.shake.offsetY, c.offsets[i]) << "period " << c.period << " step " << i;
        }
        // The encoded line asks for a wait, but a shake of length 0 has no end trigger to release
        // the script, so the wait is dropped.
        EXPECT_EQ(field.screen.shake.waited, 0);  // endless
    }
}

// Both axes get amplitude 16 and only y has period 0, so a still y comes from the period alone.
// The check on `moved` proves that the shake was running at all.
TEST_F(ScreenEffectsTest, AxisWithoutPeriodStaysStillForEveryWave) {
    for (const int wave : {0, 1, 2}) {
        Shake(1, wave, 0, 16, 8, 16, 0);
        bool moved = false;
        for (int frame = 0; frame < 16; ++frame) {
            field.MoveShake();
            moved = moved || field.screen.shake.offsetX != 0;
            EXPECT_EQ(field.screen.shake.offsetY, 0) << "wave " << wave;
        }
        EXPECT_TRUE(moved) << "wave " << wave;
    }
}

TEST_F(ScreenEffectsTest, FallingShakeEndsAndRaisesItsTrigger) {
    // Envelope 2 falls over 4 frames. For this wave only the bound is checked, half of amplitude
    // 6, and not the single offsets.
    Shake(2, 3, 4, 6, 0, 6, 0);
    for (int frame = 0; frame < 4; ++frame) {
        field.MoveShake();
        EXPECT_LE(std::abs(field.screen.shake.offsetX), 3);
    }
    // The fifth step, one past the length, turns the shake off and raises the trigger.
    field.MoveShake();
    EXPECT_EQ(field.screen.shake.envelope, static_cast<int>(ShakeEnvelope::Off));
    EXPECT_EQ(Triggered(kTriggerShakeEnd), 1);
}

TEST_F(ScreenEffectsTest, FadesRunTheirFramesAndRaiseTheirEnds) {
    field.SetFade(static_cast<int>(FadeKind::Out), 0, static_cast<int>(0x20406080u), 4);
    EXPECT_EQ(FadeAlpha(field.screen.fade), 0);
    // The first step only starts the fade, so after four steps three of its four frames have run.
    // The low byte of the colour is the final alpha: 128 * 3 / 4 = 96.
    for (int frame = 0; frame < 4; ++frame) field.MoveFade();
    EXPECT_EQ(FadeAlpha(field.screen.fade), 0x80 * 3 / 4);
    EXPECT_EQ(Triggered(kTriggerFadeEnd), 0);
    // Each end raises two triggers, one for its direction and one for any fade, so a waiter can
    // listen for either.
    field.MoveFade();
    EXPECT_EQ(Triggered(kTriggerFadeOutEnd), 1);
    EXPECT_EQ(Triggered(kTriggerFadeEnd), 1);
    // A fade out reaches Held one step after its triggers; the new state waits in nextState until
    // then.
    field.MoveFade();
    EXPECT_EQ(field.screen.fade.state, static_cast<int>(FadeState::Held));
    EXPECT_EQ(FadeAlpha(field.screen.fade), 0x80);
    for (int frame = 0; frame < 10; ++frame) field.MoveFade();
    EXPECT_EQ(Triggered(kTriggerFadeEnd), 1);

    // The general fade trigger is shared by both directions, so the one from the fade out must go
    // before the fade in is counted.
    field.triggers.count = 0;
    field.SetFade(static_cast<int>(FadeKind::In), 0, static_cast<int>(0x000000FFu), 4);
    EXPECT_EQ(FadeAlpha(field.screen.fade), 255);
    for (int frame = 0; frame < 4; ++frame) field.MoveFade();
    EXPECT_EQ(Triggered(kTriggerFadeInEnd), 0);
    field.MoveFade();
    EXPECT_EQ(Triggered(kTriggerFadeInEnd), 1);
    EXPECT_EQ(Triggered(kTriggerFadeEnd), 1);
    EXPECT_EQ(field.screen.fade.state, static_cast<int>(FadeState::None));
}

// With 0 frames the picture must be at its end state from SetFade on, before any step, for colour
// and wipe alike. The trigger still waits for the second step, since the first only starts the
// fade.
TEST_F(ScreenEffectsTest, FadeOfNoFramesShowsItsEndStateAndEndsAtItsFirstRunningStep) {
    for (const int kind : {0, 1}) {
        for (const int wipe : {0, 2}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " wipe " << wipe);
            const bool out = kind == 0;
            // Covered once a fade out is done, clear once a fade in is: as drawn, colour or wipe.
            const auto expectEndState = [&] {
                const FadeInfo& f = field.screen.fade;
                // State None means that no fade is drawn, which is already the clear screen a fade
                // in ends with.
                if (f.state == static_cast<int>(FadeState::None)) return;
                if (wipe == 0) {
                    EXPECT_EQ(FadeAlpha(f), out ? 255 : 0);
                }
                // Zero frames are measured as one, so that covered and clear stay distinct and the
                // total is no divisor of 0.
                const WipeProgress p = CalcWipeProgress(FadeWipeStep(f), std::max(1, f.frames), out);
                EXPECT_EQ(p.covered, out ? p.total : 0);
            };
            field.triggers.count = 0;
            field.SetFade(kind, wipe, static_cast<int>(0x000000FFu), 0);
            expectEndState();
            field.MoveFade();
            expectEndState();
            EXPECT_EQ(Triggered(kTriggerFadeEnd), 0);
            field.MoveFade();
            expectEndState();
            EXPECT_EQ(Triggered(kTriggerFadeEnd), 1);
            EXPECT_EQ(Triggered(out ? kTriggerFadeOutEnd : kTriggerFadeInEnd), 1);
            // The fade out has only announced Held in nextState at this point, while the fade in
            // has already gone to None.
            EXPECT_EQ(out ? field.screen.fade.nextState : field.screen.fade.state,
                      static_cast<int>(out ? FadeState::Held : FadeState::None));
        }
    }
}

// Sampling happens before each step. The starting step changes nothing, which is why the first
// value shows twice: 6, 6, 5 down to 1 when opening, and 0, 0, 1, 2, 3 when closing. The closing
// list ends with a second 3 because a finished fade out stays covered.
TEST_F(ScreenEffectsTest, WipeFadeInOpensFromCoveredToClear) {
    field.SetFade(static_cast<int>(FadeKind::In), 1, 0, 6);
    std::vector<int> covered;
    for (int frame = 0; frame < 7; ++frame) {
        const FadeInfo& f = field.screen.fade;
        if (f.state == static_cast<int>(FadeState::None)) break;
        covered.push_back(CalcWipeProgress(FadeWipeStep(f), f.frames, false).covered);
        field.MoveFade();
    }
    EXPECT_EQ(covered, (std::vector<int>{6, 6, 5, 4, 3, 2, 1}));

    field.SetFade(static_cast<int>(FadeKind::Out), 1, 0, 3);
    covered.clear();
    for (int frame = 0; frame < 6; ++frame) {
        const FadeInfo& f = field.screen.fade;
        covered.push_back(CalcWipeProgress(FadeWipeStep(f), f.frames, true).covered);
        field.MoveFade();
    }
    EXPECT_EQ(covered, (std::vector<int>{0, 0, 1, 2, 3, 3}));
}

TEST_F(ScreenEffectsTest, FlashCountsDownToItsEnd) {
    field.screen.fade.flashColour = static_cast<int>(0xFFFFFFFFu);
    field.screen.fade.flashCounter = 3;
    for (int frame = 0; frame < 2; ++frame) field.MoveFade();
    EXPECT_EQ(Triggered(kTriggerFlashEnd), 0);
    // Two steps are taken before the check, so either may raise the trigger, but not both.
    field.MoveFade();
    field.MoveFade();
    EXPECT_EQ(Triggered(kTriggerFlashEnd), 1);
}

// A fade in clears its state when it ends, but a flash under way is not part of it: its waiting script would hang.
TEST_F(ScreenEffectsTest, FlashOutlastsAFadeInThatEndsFirst) {
    field.SetFade(static_cast<int>(FadeKind::In), 0, static_cast<int>(0x000000FFu), 1);
    field.screen.fade.flashColour = static_cast<int>(0xFFFFFFFFu);
    field.screen.fade.flashCounter = 6;
    // One frame plus the starting step: the fade in is over after two steps, while the flash has
    // used only two of its six.
    for (int frame = 0; frame < 2; ++frame) field.MoveFade();
    EXPECT_EQ(Triggered(kTriggerFadeInEnd), 1);
    EXPECT_EQ(field.screen.fade.flashColour, static_cast<int>(0xFFFFFFFFu));
    // Makes six steps in all, as many as the counter held, so the end of the fade has neither
    // stopped nor delayed the flash.
    for (int frame = 0; frame < 4; ++frame) field.MoveFade();
    EXPECT_EQ(Triggered(kTriggerFlashEnd), 1);
}

// Counting down from 30 takes 30 steps to 0, and counting up from 95 takes 5 to the maximum of
// 100.
TEST_F(ScreenEffectsTest, TimerStopsAtZeroOrAtTheMaximum) {
    using namespace timer_flag;
    const struct {
        uint8_t flags;
        int count;
        int frames;
        int end;
    } cases[] = {
        {kExists | kRunning, 30, 30, 0},
        {kExists | kRunning | kCountsUp, kTimerMaximum - 5, 5, kTimerMaximum},
    };
    for (const auto& c : cases) {
        field.screen.timer = TimerState{0, c.flags, c.count, 0};
        // Stops one step short, so that the next checks see the running flag just before and just
        // after the end.
        for (int frame = 1; frame < c.frames; ++frame) field.MoveTimer();
        EXPECT_TRUE((field.screen.timer.flags & kRunning) != 0) << c.count;
        field.MoveTimer();
        EXPECT_EQ(field.GetTimeCount(), c.end);
        EXPECT_FALSE((field.screen.timer.flags & kRunning) != 0) << c.count;
        // A further step must not carry the count past its limit. The timer still counts as
        // executing, although it no longer runs.
        field.MoveTimer();
        EXPECT_EQ(field.GetTimeCount(), c.end);
        EXPECT_TRUE(field.IsTimerExec());
    }
}

TEST_F(ScreenEffectsTest, TimerRunsAfterItsOpeningAndNotWithoutExisting) {
    using namespace timer_flag;
    field.screen.timer = TimerState{0, static_cast<uint8_t>(kExists | kShown | kOpening), 90, 0};
    // While the timer opens, its count stands still.
    for (int frame = 1; frame < kTimerOpeningFrames; ++frame) field.MoveTimer();
    EXPECT_EQ(field.GetTimeCount(), 90);
    // The last opening step swaps kOpening for kRunning without counting; the first count, 90 to
    // 89, comes with the step after it.
    field.MoveTimer();
    EXPECT_EQ(field.screen.timer.flags & (kOpening | kRunning), kRunning);
    field.MoveTimer();
    EXPECT_EQ(field.GetTimeCount(), 89);
    EXPECT_TRUE(field.IsTimerView());

    // kRunning alone is not enough: without kExists the step leaves the count untouched.
    field.screen.timer = TimerState{0, kRunning, 90, 0};
    field.MoveTimer();
    EXPECT_EQ(field.GetTimeCount(), 90);
}

}  // namespace
