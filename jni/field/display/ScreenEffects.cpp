// Shake, fade and flash, the timer and the money window: small screen services that scripts start and the field
// steps every frame. Each one raises its end trigger for the waiting scripts.

#include <algorithm>
#include <cstdio>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/Color.h"

namespace {

// Steps and draws the field's screen effects: a shake, a fade with an independent flash, a timer
// and a money window. A script line or SetFade fills a state struct under screen, the Move methods
// advance that state by one frame per call, and the Draw methods and small queries only read it. A
// shake with a length, a fade and a flash count frames and raise triggers when they finish, while
// the timer stops itself by clearing its running flag. The fade is drawn from the struct passed
// in, so a kept copy can be drawn as well as the live one.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 384;

constexpr int kAnchorLeftMiddle = 0x11;
constexpr int kAnchorCentreMiddle = 0x12;
constexpr int kAnchorRightMiddle = 0x14;

constexpr int kTimerWidth = 82;
constexpr int kTimerHeight = 18;
// At rest the box sits in the bottom left corner: 366 + 18 is the screen height of 384.
constexpr int kTimerRestX = 0;
constexpr int kTimerRestY = 366;
constexpr int kTimerOpeningX = (kScreenWidth - kTimerWidth) / 2;  // 279
constexpr int kTimerOpeningY = kScreenHeight / 2 - 9;             // 183
constexpr int kTimerDigitGap = 8;
constexpr int kTimerSeparatorMessage = 5;
constexpr int kTimerBoxAlpha = 128;
constexpr int kTimerBlinkFrames = 7;

constexpr int kMoneyMessage = 203;
constexpr int kMoneyWindowX = 40;
constexpr int kMoneyTextX = 76;

// One axis of the shake: the offset at phase t of a wave with this amplitude and period.
int ShakeOffset(const GameClass& game, int wave, int amplitude, int period, int t) {
    // Chosen before the period test, so a random shake moves an axis even when its period is 0.
    if (wave == static_cast<int>(ShakeWave::Random)) return game.Rand(2 * amplitude + 1) - amplitude;
    if (period <= 0) return 0;  // one-axis shake: this axis is still
    const int phase = t % period;
    switch (static_cast<ShakeWave>(wave)) {
        case ShakeWave::Triangle: {
            // A quarter period, at least 1 so that periods below 4 don't divide by zero. With
            // amplitude 8 and period 16, q is 4 and phases 2, 4, 8 and 12 give 4, 8, 0 and -8.
            // When the period isn't a multiple of 4, the max in the last branch holds the leftover
            // phases at 0: period 18 rests at phases 16 and 17.
            const int q = std::max(1, period / 4);
            if (phase < q) return amplitude * phase / q;
            if (phase < 2 * q) return amplitude * (2 * q - phase) / q;
            if (phase < 3 * q) return -amplitude * (phase - 2 * q) / q;
            return -amplitude * std::max(0, 4 * q - phase) / q;
        }
        // The phase is rescaled to 256 steps per period, so phase 5 of 20 becomes angle 64, and
        // the division by 256 takes the sine's scale out again.
        case ShakeWave::Sine: return amplitude * game.GetSin(phase * 256 / period) / 256;
        case ShakeWave::Bounce: {
            // One arc to the positive side, then the same arc mirrored. With an odd period the
            // last phase passes h itself: for period 9, h is 4 and phase 8 gives 4.
            const int h = std::max(1, period / 2);
            return phase < h ? game.GetParabolaY(amplitude, phase, h) : -game.GetParabolaY(amplitude, phase - h, h);
        }
        default: return 0;
    }
}

}  // namespace

// ---- Shake ----------------------------------------------------------------------------------------------------

void FieldClass2::InitShakeInfo() {
    // The fresh struct also clears the time, the offsets and the target bits, so no character
    // stays marked from an earlier shake.
    screen.shake = ShakeState{};
    screen.shake.envelope = static_cast<int>(ShakeEnvelope::Off);
}

void FieldClass2::ScriptShake(const ScriptLine& line) {
    ShakeState& s = screen.shake;
    // Read as signed because Off is -1.
    s.envelope = line.SB(1);
    s.wave = line.B(2);
    s.envelopeLength = line.UW(3);
    s.amplitudeX = line.B(5);
    s.periodX = line.UW(6);
    s.amplitudeY = line.B(8);
    s.periodY = line.UW(9);
    s.waited = line.B(11) != 0 ? 1 : 0;
    s.everything = line.B(12);
    s.envelopeFrames = 0;
    s.offsetX = 0;
    s.offsetY = 0;
    std::fill(std::begin(s.targets), std::end(s.targets), 0u);
    // Only the IDs the line holds: a count past its end must not read zeros as event IDs.
    const int count = line.B(13);
    // An event with no character or with a slot out of range is skipped without ending the list,
    // and a repeated ID just sets the same bit again. Slot 40 lands in word 1, bit 8.
    for (int i = 0; i < count && line.Holds(14 + 2 * i, 2); ++i) {
        const FieldCharaData* chara = GetCharaOfEventID(line.W(14 + 2 * i));
        if (chara == nullptr || chara->slot < 0 || chara->slot >= kFieldCharaSlots) continue;
        s.targets[chara->slot / 32] |= 1u << (chara->slot % 32);
    }
    // Otherwise the time is kept, so a shake started over a running one carries on from its phase
    // instead of jumping back to the start of the wave.
    if (s.envelope == static_cast<int>(ShakeEnvelope::Off)) s.time = 0;
    // A shake without a length never raises the end trigger in MoveShake, so nothing may be left
    // waiting for it.
    if (s.envelopeLength == 0) s.waited = 0;
}

void FieldClass2::MoveShake() {
    ShakeState& s = screen.shake;
    if (s.envelope == static_cast<int>(ShakeEnvelope::Off)) return;
    // The remainder wraps the count to 0 before the addition could overflow.
    s.time = (s.time + 1) % 0x7FFFFFFF;
    int ax = s.amplitudeX;
    int ay = s.amplitudeY;
    if (s.envelope == static_cast<int>(ShakeEnvelope::Rising) ||
        s.envelope == static_cast<int>(ShakeEnvelope::Falling)) {
        // A ramp needs a length to divide by; without one the shake is dropped and no trigger is
        // raised.
        if (s.envelopeLength == 0) {
            InitShakeInfo();
            return;
        }
        // Rising scales from nothing to the full amplitude, falling the other way. With length 10
        // and amplitude 20, frame 5 gives 10 in both cases. Frames 0 to 10 are all played, so the
        // ramp takes 11 steps.
        const int done = s.envelope == static_cast<int>(ShakeEnvelope::Rising) ? s.envelopeFrames
                                                                               : s.envelopeLength - s.envelopeFrames;
        ax = ax * done / s.envelopeLength;
        ay = ay * done / s.envelopeLength;
    }
    const GameClass& game = Game();
    // The halving truncates towards zero, so an amplitude of 9 peaks at 4 and an amplitude of 1
    // doesn't move at all.
    s.offsetX = ShakeOffset(game, s.wave, ax, s.periodX, s.time) / 2;
    s.offsetY = ShakeOffset(game, s.wave, ay, s.periodY, s.time) / 2;
    if (s.envelopeLength != 0 && s.envelopeFrames >= s.envelopeLength) {
        // A finished rise turns into an endless steady shake: length 0 keeps this block from
        // running again, and the untouched time lets the wave go on smoothly. Any other envelope
        // with a length ends here, and the reset also discards the offsets just computed.
        if (s.envelope == static_cast<int>(ShakeEnvelope::Rising)) {
            s.envelope = static_cast<int>(ShakeEnvelope::Steady);
            s.envelopeLength = 0;
            s.envelopeFrames = 0;
        } else {
            InitShakeInfo();
        }
        AddTrigger(kTriggerShakeEnd, 0);
    } else {
        ++s.envelopeFrames;
    }
}

// Looks only at the characters named by the script line. The everything flag isn't consulted, so a
// caller has to test that separately.
bool FieldClass2::IsShakeTargetOfChara(const FieldCharaData* chara) const {
    if (chara == nullptr || chara->slot < 0 || chara->slot >= kFieldCharaSlots) return false;
    return (screen.shake.targets[chara->slot / 32] >> (chara->slot % 32) & 1u) != 0;
}

// ---- Fade and flash -------------------------------------------------------------------------------------------

void FieldClass2::InitFadeInfo() {
    // Clears the flash too, without raising its trigger.
    screen.fade = FadeInfo{};
}

// Leaves the flash fields alone, so a flash in progress survives a new fade. The counter measures
// how much is covered: a fade in starts at frames and counts down, a fade out starts at 0 and
// counts up.
void FieldClass2::SetFade(int kind, int wipe, int colour, int frames) {
    FadeInfo& f = screen.fade;
    f.state = static_cast<int>(FadeState::Starting);
    f.nextState = f.state;
    f.kind = kind;
    f.wipe = wipe;
    f.frames = frames;
    f.colour = wipe == 0 ? colour : 0;
    f.counter = kind == static_cast<int>(FadeKind::In) ? frames : 0;
}

void FieldClass2::MoveFade() {
    FadeInfo& f = screen.fade;
    // State changes are queued in nextState and take effect one step later. The first step after
    // SetFade therefore only passes through Starting, and a fade out of 10 frames raises its
    // triggers on step 11.
    f.state = f.nextState;
    if (f.state == static_cast<int>(FadeState::Starting)) {
        f.nextState = static_cast<int>(FadeState::Running);
    } else if (f.state == static_cast<int>(FadeState::Running)) {
        // A fade of no frames ends at once: it would never reach its end by counting.
        if (f.kind == static_cast<int>(FadeKind::In)) {
            --f.counter;
            if (f.counter <= 0 || f.frames <= 0) {
                // The flash shares the struct but runs on its own count, so it is carried over the
                // reset.
                const int flashColour = f.flashColour;
                const int flashCounter = f.flashCounter;
                f = FadeInfo{};
                f.flashColour = flashColour;
                f.flashCounter = flashCounter;
                AddTrigger(kTriggerFadeInEnd, 0);
                AddTrigger(kTriggerFadeEnd, 0);
            }
        } else {
            ++f.counter;
            if (f.counter >= f.frames) {
                f.counter = std::max(f.frames, 0);
                // Held matches no branch above, so the screen stays covered until SetFade or
                // InitFadeInfo replaces the state.
                f.nextState = static_cast<int>(FadeState::Held);
                AddTrigger(kTriggerFadeOutEnd, 0);
                AddTrigger(kTriggerFadeEnd, 0);
            }
        }
    }
    // Runs whatever the fade is doing. The trigger fires only on the step from 1 to 0, so an idle
    // flash stays silent.
    if (f.flashCounter > 0) {
        --f.flashCounter;
        if (f.flashCounter == 0) AddTrigger(kTriggerFlashEnd, 0);
    }
}

int FadeAlpha(const FadeInfo& fade) {
    if (fade.state == static_cast<int>(FadeState::None)) return 0;
    const int full = AlphaOf(static_cast<ColorWord>(fade.colour));
    if (fade.frames <= 0) return fade.kind == static_cast<int>(FadeKind::Out) ? full : 0;
    // Widened to 64 bits so that a long fade can't overflow the product. With a full alpha of 255,
    // counter 10 of 30 gives 85.
    const int64_t alpha = static_cast<int64_t>(std::clamp(fade.counter, 0, fade.frames)) * full / fade.frames;
    return static_cast<int>(alpha);
}

int FadeWipeStep(const FadeInfo& fade) {
    // Step 1 of 1 is the wipe's end either way: covered when closing, clear when opening.
    if (fade.frames <= 0) return 1;
    const int counter = std::clamp(fade.counter, 0, fade.frames);
    // Turns the counter into progress for both kinds: a fade in of 30 frames has counter 30 at its
    // start, which becomes step 0.
    return fade.kind == static_cast<int>(FadeKind::Out) ? counter : fade.frames - counter;
}

void FieldClass2::DrawFade(QelGraphics3D* g, const FadeInfo& fade) {
    if (g == nullptr) return;
    GameClass& game = Game();
    if (fade.state != static_cast<int>(FadeState::None)) {
        const bool out = fade.kind == static_cast<int>(FadeKind::Out);
        if (fade.wipe > 0) {
            game.DrawWipe(g, fade.wipe - 1, FadeWipeStep(fade), std::max(1, fade.frames), out);
        } else if (const int alpha = FadeAlpha(fade); alpha > 0) {
            game.SetColor(g, static_cast<int>(WithAlpha(static_cast<ColorWord>(fade.colour), alpha)));
            game.FillRect(0, 0, kScreenWidth, kScreenHeight);
        }
    }
    // The flash is drawn after the fade and so lies over it. It blinks by showing only while the
    // counter shares a bit with the mask; a mask of 2 would show it at counts 3 and 2 and hide it
    // at 1.
    if (fade.flashCounter > 0 && (fade.flashCounter & constants.U8(field_constant::kFlashBlink)) != 0) {
        game.SetColor(g, fade.flashColour);
        game.FillRect(0, 0, kScreenWidth, kScreenHeight);
    }
}

// ---- Timer ----------------------------------------------------------------------------------------------------

void FieldClass2::InitTimerInfo() {
    screen.timer.flags = 0;
    screen.timer.count = 0;
    screen.timer.opening = 0;
}

void FieldClass2::MoveTimer() {
    TimerState& t = screen.timer;
    if ((t.flags & timer_flag::kExists) == 0) return;
    if ((t.flags & timer_flag::kRunning) != 0) {
        // Kept at 0 or more because clamp needs its upper bound not to be below the lower one.
        const int maximum = std::max(0, constants.S32(field_constant::kTimerMaximum));
        const int step = (t.flags & timer_flag::kCountsUp) != 0 ? 1 : -1;
        t.count = std::clamp(t.count + step, 0, maximum);
        // Reaching either end stops the timer, whichever way it counts; it still exists and can
        // stay on screen.
        if (t.count == 0 || t.count == maximum) t.flags = static_cast<uint8_t>(t.flags & ~timer_flag::kRunning);
    }
    // The opening count also goes on while the timer runs. When the opening finishes, the running
    // flag is set after the counting block above, so the first frame is counted on the next step.
    if ((t.flags & (timer_flag::kOpening | timer_flag::kRunning)) != 0) {
        ++t.opening;
        if ((t.flags & timer_flag::kOpening) != 0 && t.opening >= kTimerOpeningFrames) {
            t.flags = static_cast<uint8_t>((t.flags & ~timer_flag::kOpening) | timer_flag::kRunning);
        }
    }
}

void FieldClass2::DrawTimer(QelGraphics3D* g) {
    const TimerState& t = screen.timer;
    if (g == nullptr || (t.flags & timer_flag::kExists) == 0 || (t.flags & timer_flag::kShown) == 0) return;
    GameClass& game = Game();
    const bool running = (t.flags & timer_flag::kRunning) != 0;
    int x = kTimerRestX;
    int y = kTimerRestY;
    int width = kTimerWidth;
    int boxColour = GameClass::GetColor(0, 0, 0, kTimerBoxAlpha);
    bool text = true;
    if ((t.flags & timer_flag::kOpening) != 0) {
        const int c = std::max(0, t.opening);
        // The box widens from the screen's centre without digits: 16 pixels at c = 0, the full 82
        // at c = 4.
        if (c < 5) {
            width = kTimerWidth * (c + 1) / 5;
            x = (kScreenWidth - width) / 2;
            y = kTimerOpeningY;
            text = false;
        } else if (c < 10) {
            x = kTimerOpeningX;
            y = kTimerOpeningY;
            const int pulse = 64 + 64 * game.GetSin((c - 5) * 256 / 5) / 256;
            boxColour = GameClass::GetColor(pulse, pulse, pulse, kTimerBoxAlpha);
        } else {
            // The box slides from the centre to its rest place. At c = 12, k is 3 and the box is
            // at 112, 292. MoveTimer ends the opening at 15, so the last slide frame is c = 14,
            // which lands exactly on 0, 366.
            const int k = std::min(c, kTimerOpeningFrames) - 9;  // 1-5 fifths of the way
            x = kTimerOpeningX + (kTimerRestX - kTimerOpeningX) * k / 5;
            y = kTimerOpeningY + (kTimerRestY - kTimerOpeningY) * k / 5;
        }
    }
    game.SetColor(g, boxColour);
    game.FillRect(x, y, width, kTimerHeight);
    if (!text) return;
    // White only while counting; during the opening and after a stop the colour comes from the
    // constants.
    const int textColour = running ? GameClass::GetColor(255, 255, 255, 255)
                                   : GameClass::GetColor(constants.U8(field_constant::kTimerRed),
                                                         constants.U8(field_constant::kTimerGreen),
                                                         constants.U8(field_constant::kTimerBlue), 255);
    game.SetColor(g, textColour);
    const int centre = x + width / 2;
    const int middle = y + kTimerHeight / 2;
    char digits[16];
    // Minutes on the left, seconds on the right, with part seconds dropped: 2745 frames show 01
    // and 31. A countdown therefore shows 00 and 00 for its last 29 frames.
    std::snprintf(digits, sizeof digits, "%02d", std::max(0, t.count) / (60 * kFramesPerSecond));
    game.DrawString(g, digits, centre - kTimerDigitGap, middle, kAnchorRightMiddle);
    // While running, the separator is shown for 7 frames and hidden for 7; otherwise it stays on.
    if (!running || (modes.framesInMain / kTimerBlinkFrames) % 2 == 0) {
        if (const char* separator = game.GetSystemMessage(kTimerSeparatorMessage)) {
            game.DrawString(g, separator, centre, middle, kAnchorCentreMiddle);
        }
    }
    std::snprintf(digits, sizeof digits, "%02d", (std::max(0, t.count) / kFramesPerSecond) % 60);
    game.DrawString(g, digits, centre + kTimerDigitGap, middle, kAnchorLeftMiddle);
}

// Either flag is enough, so a timer that exists but has stopped still gives true.
bool FieldClass2::IsTimerExec() const {
    return (screen.timer.flags & (timer_flag::kExists | timer_flag::kRunning)) != 0;
}

// Tests the shown flag alone, whereas DrawTimer also needs the timer to exist.
bool FieldClass2::IsTimerView() const {
    return (screen.timer.flags & timer_flag::kShown) != 0;
}

// In frames, 30 to the second.
int FieldClass2::GetTimeCount() const {
    return screen.timer.count;
}

// ---- Money window ---------------------------------------------------------------------------------------------

void FieldClass2::DrawMoneyWindow(QelGraphics3D* g) {
    if (g == nullptr || screen.moneyShown == 0) return;
    GameClass& game = Game();
    const int font = static_cast<int>(g->GetNowFontSize());
    int y = 0;
    if (messages.window.state != static_cast<int>(MessageState::Closed)) {
        // Placement 1 keeps the bottom edge at 256 for every font size, since the height is font +
        // 24: a font of 20 gives y 212 and height 44. With no message open the window stays at the
        // top.
        y = messages.window.placement == 1 ? 232 - font : 128;
    }
    const int width = 9 * font + 60;
    const int height = font + 24;
    game.DrawFieldMessageWindow(g, kMoneyWindowX, y, width, height, 255);
    const char* unit = game.GetSystemMessage(kMoneyMessage);
    char text[64];
    // A missing unit becomes an empty string, because passing null for %s is undefined.
    std::snprintf(text, sizeof text, "%d %s", game.GetMoney(), unit != nullptr ? unit : "");
    game.SetColor(g, GameClass::GetColor(255, 255, 255, 255));
    // The amount is anchored at its right end, 24 pixels inside the window's right edge, so it
    // grows to the left.
    game.DrawString(g, text, kMoneyTextX + 9 * font, y + height / 2, kAnchorRightMiddle);
}
