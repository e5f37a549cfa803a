/*
 * Turns the finger's offset from origin into directions and paints the pad to match. TouchDown
 * places origin in the floating modes and Update does so in the fixed one; CalcAngle, CalcDir,
 * CalcSubDir and CalcMoveDir then work from touchPosition - origin on demand and store nothing.
 * The pad's measurements come from the base animation's rectangle, so without animation data its
 * size is 0. Directions also depend on isActive, which is not set here.
 */
#include "ui/JobsMenuSlidePad.h"

#include <algorithm>
#include <cmath>

#include "game/GameClass.h"
#include "game/scenes/BootState.h"
#include "game/services/DrawingCells.h"
#include "game/shell/App.h"
#include "qelFramework/animation/AnmData.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"
#include "qelFramework/math/QelMath.h"
#include "ui/MenuWidget.h"

namespace {

constexpr float kDeadZoneShare = 0.125f;   // of the pad's smaller side
constexpr float kFixedPadInset = 0.5625f;  // of the pad size, from the lower-left corner
constexpr float kLogicalScreenHeight = 384.0f;
// Idle time counts in thirtieths of a second, at 30 updates a second.
constexpr float kIdlePerUpdate = 1.0f;

QelAnmData* PadAnimations() {
    return GetSystemAnimation(Game().systemAnimations, JobsMenuSlidePad::kAnimationSet).data;
}

Rectf AnimationRect(int animation) {
    const QelAnmData* data = PadAnimations();
    return data != nullptr ? data->GetAnimeRect(animation) : Rectf{0.0f, 0.0f, 0.0f, 0.0f};
}

// The lit frame of the base for a direction: one past the number of its lowest set bit.
int LitFrame(int dir) {
    // dir must not be 0, or the loop would never end; Draw checks this before calling. kDirLeft
    // (4) is shifted twice and gives frame 3.
    int k = 1;
    while ((dir & 1) == 0) {
        dir >>= 1;
        ++k;
    }
    return k;
}

}  // namespace

JobsMenuSlidePad::JobsMenuSlidePad(int padMode, int x, int y, int w, int h) {
    kind = kItemSlidePad;
    // Has to run before the assignments below, because it resets mode, position and size; a later
    // call to Initialize loses them again.
    JobsMenuSlidePad::Initialize();
    mode = padMode;
    position = {static_cast<float>(x), static_cast<float>(y)};
    size = contentSize = {static_cast<float>(w), static_cast<float>(h)};
}

void JobsMenuSlidePad::Initialize() {
    MenuItem::Initialize();
    isPadVisible = false;
    isShown = false;
    isMoved = false;
    shownFrames = 0;
    origin = {0.0f, 0.0f};
    idleTime = 0.0f;
    mode = kModeFloatingToo;
    touchFrames = 0;
    stepCount = 0;
}

float JobsMenuSlidePad::GetPadSize() {
    const Rectf r = AnimationRect(kBaseAnimation);
    return std::min(r.width, r.height);
}

fVector2 JobsMenuSlidePad::CalcMove() const {
    // An inactive pad yields no movement, although touchPosition still holds the last touch.
    return isActive ? touchPosition - origin : fVector2{0.0f, 0.0f};
}

float JobsMenuSlidePad::CalcLength() const {
    return isActive ? CalcMove().Length() : 0.0f;
}

int JobsMenuSlidePad::CalcAngle() const {
    const fVector2 d = touchPosition - origin;
    // Passing x before y puts 0 degrees straight down, 90 right, 180 up and 270 left. An offset of
    // (-10, 0) gives -90, which the next line turns into 270.
    const int a = static_cast<int>(std::ceil(Atan2ToDeg(d.x, d.y)));
    return (a + 360) % 360;
}

int JobsMenuSlidePad::CalcDir(float* strength) {
    if (strength != nullptr) *strength = 0.0f;
    if (!isActive || !isShown) return 0;
    // The fixed pad ignores a finger a full pad size or more from its centre; the floating modes
    // have no outer limit.
    if (mode == kModeFixed && CalcLength() >= GetPadSize()) return 0;
    const fVector2 d = touchPosition - origin;
    const Rectf r = AnimationRect(kBaseAnimation);
    const float dead = std::min(r.width * kDeadZoneShare, r.height * kDeadZoneShare);
    if (d.x * d.x + d.y * d.y < dead * dead) return 0;
    const int a = CalcAngle();
    if (strength != nullptr) {
        // Strength is the distance in pad sizes: 48 units on a 96-unit pad give 0.5. In the
        // floating modes it can exceed 1.
        const float side = std::min(r.width, r.height);
        *strength = side > 0.0f ? d.Length() / side : 0.0f;
    }
    // Down spans the wrap at 0, hence the "or". On the borders, 45 counts as right and 315 as
    // left.
    if (a > 315 || a < 45) return kDirDown;
    if (a < 135) return kDirRight;
    if (a < 225) return kDirUp;
    return kDirLeft;
}

int JobsMenuSlidePad::CalcSubDir() const {
    // Applies neither the dead zone nor the outer limit of CalcDir, so a tiny offset can already
    // give a diagonal. Angles between the sectors, such as 71 to 109, give 0.
    if (!isActive || !isShown) return 0;
    const int a = CalcAngle();
    if (20 <= a && a <= 70) return kDiagonalDownRight;
    if (110 <= a && a <= 160) return kDiagonalUpRight;
    if (200 <= a && a <= 250) return kDiagonalUpLeft;
    if (290 <= a && a <= 340) return kDiagonalDownLeft;
    return 0;
}

fVector2 JobsMenuSlidePad::CalcMoveDir(float threshold) {
    float strength = 0.0f;
    const int dir = CalcDir(&strength);
    if (strength < threshold) return {0.0f, 0.0f};
    switch (dir) {
        case kDirUp: return {0.0f, -1.0f};
        case kDirDown: return {0.0f, 1.0f};
        case kDirLeft: return {-1.0f, 0.0f};
        case kDirRight: return {1.0f, 0.0f};
        default: return {0.0f, 0.0f};
    }
}

void JobsMenuSlidePad::Update() {
    if (isTouching) ++touchFrames;
    shownFrames = isShown ? shownFrames + 1 : 0;
    idleTime = isActive ? 0.0f : idleTime + kIdlePerUpdate;
    if (mode == kModeFixed) {
        isPadVisible = isShown = true;
        if (!isTouching) isMoved = false;
        const float r = GetPadSize();
        // Worked out on every update from the current pad size: 96 gives (54, 330). TouchUp and
        // TouchLeave clear isShown, and the line above sets it again.
        origin = {r * kFixedPadInset, kLogicalScreenHeight - r * kFixedPadInset};
    }
}

void JobsMenuSlidePad::TouchDown(fVector2& p) {
    MenuItem::TouchDown(p);
    if (mode != kModeFixed) {
        // The base call must come first, as it stores this touch's start. The offset is then zero
        // until the finger moves.
        origin = touchStartPosition;
        isPadVisible = true;
        isMoved = false;
        isShown = true;
    }
    touchFrames = 0;
    stepCount = 0;
}

void JobsMenuSlidePad::TouchMove(fVector2& p) {
    MenuItem::TouchMove(p);
    if (mode != kModeFixed && CalcDir(nullptr) != 0) isPadVisible = isMoved = true;
}

void JobsMenuSlidePad::TouchUp(fVector2& p) {
    MenuItem::TouchUp(p);
    // A direction found by TouchMove suppresses the report even if the finger has come back to the
    // centre. In fixed mode isMoved is not set there, so each release reports.
    if (!isMoved && owner != nullptr) owner->SetResultParam(kResultFired, id, 0);
    isShown = false;
}

void JobsMenuSlidePad::TouchEnter(fVector2& p) {
    MenuItem::TouchEnter(p);
}

void JobsMenuSlidePad::TouchLeave(fVector2& p) {
    MenuItem::TouchLeave(p);
    isShown = false;
}

void JobsMenuSlidePad::Draw(QelGraphics3D& g) {
    if (!isPadVisible) return;
    if (mode == kModeFloatingTouch && !isActive) return;
    const SystemAnimationView view = GetSystemAnimation(Game().systemAnimations, kAnimationSet);
    if (!view) return;
    QelTexture* texture = GetTexture(kTextureSlot);
    const ColorWord colour = WithAlpha(kOpaqueWhite, alpha);
    const fVector3 at{origin.x, origin.y, 0.0f};
    const int dir = isActive ? CalcDir(nullptr) : 0;
    view.data->Draw(g, texture, kBaseAnimation, 0, at, 0, colour);
    const QelTouchPanel* panel = GetTouchInfo();
    // A second finger hides the lit frame and the moving knob; the fixed pad then shows its
    // resting knob.
    const bool secondFinger = panel != nullptr && panel->held[1];
    if (isActive && !secondFinger) {
        if (mode == kModeFixed && CalcLength() >= GetPadSize()) return;
        if (dir != 0) view.data->Draw(g, texture, kBaseAnimation, LitFrame(dir), at, 0, colour);
        const fVector2 v = touchPosition - origin;
        const Rectf base = view.data->GetAnimeRect(kBaseAnimation);
        const Rectf knob = view.data->GetAnimeRect(kKnobAnimation);
        const float length = v.Length();
        // The knob follows the finger up to a limit that keeps it near the base: with a 96-unit
        // base and a 48-unit knob, 48 - 16 = 32. A finger 20 away puts it at 20, one 70 away at
        // 32.
        const float reach =
            std::min({length, base.width * 0.5f - knob.width / 3.0f, base.height * 0.5f - knob.height / 3.0f});
        const fVector2 unit = length > 0.0f ? fVector2{v.x / length, v.y / length} : fVector2{0.0f, 0.0f};
        view.data->Draw(g, texture, kKnobAnimation, 0,
                        fVector3{origin.x + unit.x * reach, origin.y + unit.y * reach, 0.0f}, 0, colour);
    } else if (mode == kModeFixed) {
        view.data->Draw(g, texture, kKnobAnimation, 0, at, 0, kRestingKnobColor);
    }
}
