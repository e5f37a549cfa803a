/*
 * Draws the bars beside the viewport, puts time, battery and chime into the top or left one, and
 * lays out play time as text. DrawClock leads each frame: it reads the date, may start a chime,
 * draws the bars through DrawClockIconEx and the digits and icons through DrawClockIconAnime, then
 * restores the viewport and the logical projection. The last date and the chime's progress stay in
 * the game object between frames, so the new date must be compared before it replaces the old one.
 * Play time shares none of that state.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/GameClass.h"
#include "game/services/DrawingCells.h"
#include "qelFramework/animation/AnmData.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/Color.h"

// The letterbox bars around the logical screen, with the local time, the host's battery state and the hourly chime,
// drawn last in every frame; and the play time of menus and save screens.

namespace {

using clock_cells::ClockFrame;

constexpr int kShownSecondsLimit = 99 * 3600 + 59 * 60 + 59;
// The charging and full states double as frame numbers of the battery animation; discharging uses
// frames 0 to 2 instead.
constexpr int kBatteryCharging = 3, kBatteryFull = 4, kBatteryDischarging = 2;
constexpr int kSeparatorVisibleTicks = 15;  // of every 30: the separator blinks once a second

ColorWord Tint(int color, int alpha) {
    return WithAlpha(static_cast<ColorWord>(color), alpha);
}

SystemAnimationView ClockData(const SystemAnimations& animations) {
    return GetSystemAnimation(animations, static_cast<int>(SystemAnimation::Clock));
}

// The digit cell of a character of a formatted number; -1 for anything else.
int DigitCell(char c) {
    // The character '7' gives kFirstDigit + 7.
    return c >= '0' && c <= '9' ? clock_cells::kFirstDigit + (c - '0') : -1;
}

// Draws with the origin moved to (x, y) and both axes scaled by s.
template <typename Draw>
void DrawScaled(QelGraphics3D& g, float x, float y, float s, Draw&& draw) {
    g.PushMatrix();
    // The translation comes before the scale, so x and y are not scaled themselves; what draw()
    // places around its own origin is.
    g.Translate(x, y, 0.0f);
    g.Scale(s, s, 1.0f, 1.0f);
    draw();
    g.PopMatrix();
}

// Points one bar: viewport in device pixels and a projection of its own size.
void PointBar(QelGraphics3D& g, int x, int y, int w, int h) {
    g.SetViewPort(x, y, w, h);
    // With a projection the size of the bar, one unit is one device pixel and a picture from (0,
    // 0) to (w, h) fills it exactly.
    g.Set2DModeMatrix(static_cast<float>(w), static_cast<float>(h));
}

}  // namespace

int CalcBatteryIcon(int state, int level) {
    // Thirds of the charge: 0 to 32 give 0, 33 to 65 give 1, and 66 upward give 2. The clamp is
    // needed from 99 on, where the division gives 3.
    if (state == kBatteryDischarging) return std::clamp(level / 33, 0, 2);
    if (state == kBatteryCharging || state == kBatteryFull) return state;
    return clock_cells::kNoBattery;
}

PlayTimeShown CalcPlayTimeShown(int seconds) {
    // Negative times show as 0:00 and long ones stop at 99:59. For 3725 seconds the result is 1
    // hour and 62 % 60 = 2 minutes.
    const int t = std::clamp(seconds, 0, kShownSecondsLimit);
    return {t / 3600, t / 60 % 60};
}

void GameClass::DrawClockAnime(QelGraphics3D* g, QelDate& date, int anim, int x, int y) {
    char hours[16], minutes[16];
    std::snprintf(hours, sizeof hours, "%02d", date.hour);
    std::snprintf(minutes, sizeof minutes, "%02d", date.minute);
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    const auto frame = [&](ClockFrame f, int cell) {
        DrawClockIconAnime(g, anim, static_cast<int>(f), fx, fy, cell, 0, 0, 255, static_cast<int>(kOpaqueWhite));
    };
    const auto digit = [&](ClockFrame f, const char* text, int i) {
        const int cell = DigitCell(text[i]);
        if (cell >= 0) frame(f, cell);
    };
    // The vertical clock has a picture of its own and no separator. In the horizontal one the
    // separator shows during the first half of each second, by the system's time rather than by
    // ticks.
    if (anim == clock_cells::kClockVertical) frame(ClockFrame::Picture, -1);
    digit(ClockFrame::HourTens, hours, 0);
    digit(ClockFrame::Hours, hours, 1);
    if (anim != clock_cells::kClockVertical && GetCurrentTimeMillis() % 1000 <= 499) frame(ClockFrame::Separator, -1);
    digit(ClockFrame::MinuteTens, minutes, 0);
    digit(ClockFrame::Minutes, minutes, 1);
}

void GameClass::DrawClockIcon(QelGraphics3D* g, int cell, int x, int y, int flags, int flip, int alpha, int color) {
    const SystemAnimationView view = ClockData(systemAnimations);
    if (g == nullptr || !view) return;
    view.data->DrawUVData(*g, view.textures, cell, fVector3{static_cast<float>(x), static_cast<float>(y), 0.0f}, flags,
                          flip, Tint(color, alpha));
}

void GameClass::DrawClockIconEx(QelGraphics3D* g, int cell, int x, int y, int w, int h, int flags, int flip, int alpha,
                                int color) {
    const SystemAnimationView view = ClockData(systemAnimations);
    if (g == nullptr || !view) return;
    view.data->DrawUVDataEx(*g, view.textures, cell, static_cast<float>(x), static_cast<float>(y),
                            static_cast<float>(w), static_cast<float>(h), flags, flip, Tint(color, alpha));
}

// A cell of 0 or more replaces the picture of the frame, so one animation frame places any digit;
// -1 leaves the frame its own picture.
void GameClass::DrawClockIconAnime(QelGraphics3D* g, int anim, int frame, float x, float y, int cellOverride,
                                   int /*unused*/, int flip, int alpha, int color) {
    const SystemAnimationView view = ClockData(systemAnimations);
    if (g == nullptr || !view) return;
    QelAnmData& data = *view.data;
    data.useSingleCell = cellOverride >= 0;
    data.singleCell = cellOverride;
    data.Draw(*g, view.textures, anim, frame, fVector3{x, y, 0.0f}, flip, Tint(color, alpha));
    // The override sits in the shared animation data. Left on, it would put this digit into the
    // next drawing made from the same data.
    data.useSingleCell = false;
    data.singleCell = -1;
}

void GameClass::DrawClock(QelGraphics3D* g) {
    if (g == nullptr || modes.current < 0) return;
    const QelDate date = GetQelLocalDate();
    // Starts when the hour differs from that of the last drawing and the minute is still 0. A jump
    // from 13:59 to 14:01 stays silent, because the new hour is stored below all the same. A
    // running chime is not restarted.
    if (!chimePlay && date.hour != nowDate.hour && date.minute == 0) {
        chimePlay = true;
        chimeFrame = 0;
        chimeTick = tickCounter;
    }
    nowDate = date;

    // Screen ratios are logical units per device pixel; a surface without width gives infinite ones.
    float s0 = std::min(1.0f / g->screenRatio[0], 1.0f / g->screenRatio[1]);
    if (std::isnan(s0)) s0 = 1.0f;
    const int battery = CalcBatteryIcon(GetBatteryState(), GetBatteryLevel());

    // Copied before the bars move the viewport; the restoring step at the end needs these values.
    const float vx = g->viewport[0], vy = g->viewport[1], vw = g->viewport[2], vh = g->viewport[3];
    const int W = g->GetDestinationWidth(), H = g->GetDestinationHeight();
    const int L = TruncateToInt(vx);
    // The viewport's y runs from the bottom up. With a height of 1920, y 200 and a viewport 1500
    // high, the top bar is 1920 - 1700 = 220 and the bottom bar 200.
    const int T = TruncateToInt(static_cast<float>(H) - (vy + vh));
    const int B = TruncateToInt(vy);
    const int R = TruncateToInt(static_cast<float>(W) - (vx + vw));
    const int white = static_cast<int>(kOpaqueWhite);
    const auto clockFrame = [&](int anim, int frame) {
        DrawClockIconAnime(g, anim, frame, 0.0f, 0.0f, -1, 0, 0, 255, white);
    };

    bool moved = false;
    // One pair of bars is drawn per frame: top and bottom when the top bar is the larger,
    // otherwise left and right. The icons go into the first bar of the pair, and the second gets
    // its picture alone.
    if (T > 0 && T > L) {
        moved = true;
        PointBar(*g, L, TruncateToInt(vy + vh), W, T);
        DrawClockIconEx(g, clock_cells::kTopBar, 0, 0, W, T, kAnchorTopLeft, 0, 255, white);
        if (T > 17) {
            // The scale grows with the bar, from 1 at 20 pixels or less, but never beyond s0,
            // which may also push it below 1. A bar of 40 gives 2, if s0 allows, and a centre line
            // at 40 - 16 - 1 = 23.
            const float s = std::min(std::max(1.0f, static_cast<float>(T) / 20.0f), s0);
            const int cy = TruncateToInt(static_cast<float>(T) - 8.0f * s - 1.0f);
            const int cx = TruncateToInt(static_cast<float>(W) - 30.0f * s - 16.0f);
            const auto fcx = static_cast<float>(cx), fcy = static_cast<float>(cy);
            DrawScaled(*g, fcx, fcy, s, [&] { DrawClockAnime(g, nowDate, clock_cells::kClockHorizontal, 0, 0); });
            if (battery != clock_cells::kNoBattery) {
                DrawScaled(*g, static_cast<float>(TruncateToInt(12.0f * s + 16.0f)), fcy, s,
                           [&] { clockFrame(clock_cells::kBatteryHorizontal, battery); });
            }
            if (chimePlay) {
                DrawScaled(*g, static_cast<float>(TruncateToInt(fcx - 48.0f * s)), fcy, s,
                           [&] { clockFrame(clock_cells::kChime, chimeFrame); });
            }
        }
        if (B > 0) {
            PointBar(*g, L, 0, W, B);
            DrawClockIconEx(g, clock_cells::kBottomBar, 0, 0, W, B, kAnchorTopLeft, 0, 255, white);
        }
    } else if (L > 0) {
        moved = true;
        PointBar(*g, 0, 0, L, H);
        DrawClockIconEx(g, clock_cells::kLeftBar, 0, 0, L, H, kAnchorTopLeft, 0, 255, white);
        if (L > 25) {
            // Same rule as in the top bar, but by width: a bar of 56 gives 2, if s0 allows, and
            // places the clock at x = 56 - 26 - 6 = 24 and y = 72.
            const float s = std::min(std::max(1.0f, static_cast<float>(L) / 28.0f), s0);
            const int cy = TruncateToInt(32.0f * s + 8.0f);
            const int cx = TruncateToInt(static_cast<float>(L) - 13.0f * s - 6.0f);
            const auto fcx = static_cast<float>(cx), fcy = static_cast<float>(cy);
            DrawScaled(*g, fcx, fcy, s, [&] { DrawClockAnime(g, nowDate, clock_cells::kClockVertical, 0, 0); });
            if (battery != clock_cells::kNoBattery) {
                DrawScaled(*g, static_cast<float>(L) - 12.0f * s - 1.0f, static_cast<float>(H) - 12.0f * s - 16.0f, s,
                           [&] { clockFrame(clock_cells::kBatteryVertical, battery); });
            }
            if (chimePlay) {
                DrawScaled(*g, fcx, static_cast<float>(TruncateToInt(fcy + 64.0f * s)), s,
                           [&] { clockFrame(clock_cells::kChime, chimeFrame); });
            }
        }
        if (R > 0) {
            PointBar(*g, TruncateToInt(vx + vw), 0, R, H);
            DrawClockIconEx(g, clock_cells::kRightBar, 0, 0, R, H, kAnchorTopLeft, 0, 255, white);
        }
    }
    // Each bar left its own viewport and projection behind. Without this step later drawing would
    // land inside the last bar, at its scale.
    if (moved) {
        g->SetViewPort(L, TruncateToInt(vy), TruncateToInt(vw), TruncateToInt(vh));
        g->Set2DModeMatrix(static_cast<float>(kLogicalWidth), static_cast<float>(kLogicalHeight));
    }

    // The chime runs in ticks: several drawings of one tick show the same frame.
    if (chimePlay && chimeTick != tickCounter) {
        chimeTick = tickCounter;
        const SystemAnimationView view = ClockData(systemAnimations);
        const int frames = view ? view.data->GetAllFrameCount(clock_cells::kChime) : 0;
        // The frame equal to the count is still shown; the chime ends on the step after it.
        // Without animation data the count is 0, so the chime ends at its first step instead of
        // staying on.
        if (++chimeFrame > frames) {
            chimePlay = false;
            chimeFrame = 0;
        }
    }
}

// Lays the text out from right to left: x is the right edge of the minutes, and each part moves it
// left by its width and 2 more. 3725 seconds draw as 02, the separator, then 1 without a leading
// zero.
void GameClass::DrawPlayTime(QelGraphics3D* /*g*/, int seconds, int x, int y, bool steady) {
    constexpr int kRightTop = static_cast<int>(Anchor::Right) | static_cast<int>(Anchor::Top);
    const PlayTimeShown shown = CalcPlayTimeShown(seconds);
    const char* minutes = _sprintf("%02d", shown.minutes);
    DrawString(minutes, x, y, kRightTop);
    x -= stringWidth(minutes) + 2;
    const char* separator = GetSystemMessage(static_cast<int>(SystemText::TimeSeparator));
    if (separator == nullptr) separator = "";
    // Only the drawing blinks. The width is subtracted either way, so the hours stay in place
    // while the separator is hidden; steady keeps it shown.
    if (steady || tickCounter % 30 < kSeparatorVisibleTicks) DrawString(separator, x, y, kRightTop);
    x -= stringWidth(separator) + 2;
    DrawString(_sprintf("%d", shown.hours), x, y, kRightTop);
}
