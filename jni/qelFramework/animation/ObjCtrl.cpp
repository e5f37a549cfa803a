/*
 * Steps and draws 2D objects, each wrapping an animation control that does the actual drawing.
 * Exec pushes the object's state into that control, advances a running move and rectangle
 * animation by one tick and then runs the control; Draw repeats the control at shifted positions
 * when afterimages are set. SetMove and SetRectAnime only record a start, an end and a duration
 * for later Exec calls. The manager applies these steps to the active objects of its list.
 */
#include "qelFramework/animation/ObjCtrl.h"

#include <limits>

#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/QelMath.h"

namespace {

// Afterimage copies stand this far apart, in screen units.
constexpr float kAfterimageSpacing = 12.0f;
// Alpha of the copy drawn at the object itself, out of 255.
constexpr uint32_t kAfterimageFrontAlpha = 176;

// ticks must not be 0; SetMove rejects such a duration and SetRectAnime raises it to 1. From 0 to
// 30 at tick 1 of 3 gives 10.
float Lerp(float from, float to, int tick, int ticks) {
    return from + (to - from) * static_cast<float>(tick) / static_cast<float>(ticks);
}

}  // namespace

void QelObjCtrl::Initialize() {
    playing = true;
    referencePoint = fVector3{0.0f, 0.0f, 0.0f};
    position = fVector3{0.0f, 0.0f, 0.0f};
    offset = fVector3{0.0f, 0.0f, 0.0f};
    flip = 0;
    colour = {1.0f, 1.0f, 1.0f, 1.0f};
    rotationDegrees = 0.0f;
    scale = fVector3{1.0f, 1.0f, 1.0f};
    width = height = spareFloat = 0.0f;
    anime.Initialize();
    priority = 0;
    flipInversion = false;
    afterimageFlags = 0;
    moving = false;
    moveTick = moveTicks = 0;
    moveStart = moveEnd = fVector3{0.0f, 0.0f, 0.0f};
    moveEndAnimation = -1;
    rectAnimating = false;
    rectStart = rectEnd = {0.0f, 0.0f, 0.0f, 0.0f};
    rectTick = rectTicks = 0;
    spare[0] = spare[1] = 0;
    age = 0;
}

void QelObjCtrl::Release() {
    anime.Release();
    Initialize();
}

void QelObjCtrl::Finalize() {
    Release();
}

void QelObjCtrl::UpdateParam() {
    anime.position = fVector3{position.x + offset.x, position.y + offset.y, position.z + offset.z};
    anime.flip = flip;
    anime.colour = colour.ToRGBA();
    anime.rotationDegrees = rotationDegrees;
    anime.scale = scale;
}

void QelObjCtrl::Exec() {
    if (playing) {
        // Runs before the move step, so a position computed below reaches the animation control
        // only at the next UpdateParam.
        UpdateParam();
        if (moving) {
            if (moveTick < moveTicks) {
                ++moveTick;
                position = fVector3{Lerp(moveStart.x, moveEnd.x, moveTick, moveTicks),
                                    Lerp(moveStart.y, moveEnd.y, moveTick, moveTicks),
                                    Lerp(moveStart.z, moveEnd.z, moveTick, moveTicks)};
            } else {
                // Reached one Exec after arrival: a move of 3 ticks changes the position in three
                // calls, and the fourth clears moving and starts the end animation.
                moving = false;
                if (moveEndAnimation >= 0) {
                    anime.SetAnimeID(moveEndAnimation);
                    moveEndAnimation = -1;
                }
            }
        }
        if (rectAnimating) {
            ++rectTick;
            const int t = MATH_MIN(rectTick, rectTicks);
            anime.imageRect = {Lerp(rectStart.x, rectEnd.x, t, rectTicks), Lerp(rectStart.y, rectEnd.y, t, rectTicks),
                               Lerp(rectStart.width, rectEnd.width, t, rectTicks),
                               Lerp(rectStart.height, rectEnd.height, t, rectTicks)};
            if (rectTick >= rectTicks) rectAnimating = false;
        }
        anime.Exec();
    }
    // Stops at the maximum because signed overflow is undefined. It counts while paused too, which
    // keeps the afterimages flickering.
    if (age < std::numeric_limits<int32_t>::max()) ++age;
}

void QelObjCtrl::Draw(QelGraphics3D& g) {
    const int copies = afterimageFlags & kAfterimageCountMask;
    if (copies == 0) {
        anime.Draw(g);
        return;
    }
    const fVector3 saved = anime.position;
    const ColorWord savedColour = anime.colour;
    const uint32_t alpha = savedColour & 0xFFu;
    const float direction = (afterimageFlags & kAfterimageToLeft) != 0 ? -1.0f : 1.0f;
    for (int i = 0; i <= copies; ++i) {
        // With alpha 255 and 3 copies the object itself gets 176 and the copies 127, except that
        // the copy matching age % 4 drops to 63. When the remainder is 0 no copy is dimmed, so the
        // dip travels outwards as age grows.
        uint32_t copyAlpha = alpha / 2;
        if (i == 0) {
            copyAlpha = alpha * kAfterimageFrontAlpha / 255;
        } else if (age % (copies + 1) == i) {
            copyAlpha = alpha / 4;
        }
        anime.position = fVector3{saved.x + direction * kAfterimageSpacing * static_cast<float>(i), saved.y, saved.z};
        anime.colour = WithAlpha(savedColour, copyAlpha);
        anime.rotationDegrees = rotationDegrees;
        anime.Draw(g);
    }
    // While the object is paused no UpdateParam rewrites these, so without restoring them the
    // image would drift and fade further with every Draw.
    anime.position = saved;
    anime.colour = savedColour;
}

void QelObjCtrl::SetMove(const fVector3& target, int ticks, int endAnimation) {
    if (ticks <= 0) return;
    moving = true;
    moveTick = 0;
    moveTicks = ticks;
    // Starts from the current position, so a call during a move redirects it and replaces its
    // pending end animation.
    moveStart = position;
    moveEnd = target;
    moveEndAnimation = endAnimation;
}

void QelObjCtrl::SetMove(float x, float y, float z, int ticks, int endAnimation) {
    SetMove(fVector3{x, y, z}, ticks, endAnimation);
}

void QelObjCtrl::SetRectAnime(const Rectf& from, const Rectf& to, int ticks) {
    rectAnimating = true;
    rectStart = from;
    rectEnd = to;
    rectTick = 0;
    rectTicks = MATH_MAX(1, ticks);
}

void QelObjManager::Exec() {
    for (QelObjCtrl* o = head; o != nullptr;) {
        QelObjCtrl* next = o->next;
        if (o->isActive) o->Exec();
        o = next;
    }
}

void QelObjManager::Draw(QelGraphics3D& g) {
    for (QelObjCtrl* o = head; o != nullptr; o = o->next) {
        if (o->isActive) o->Draw(g);
    }
}

// Rectangle animations do not count, and an object paused in the middle of a move keeps this true.
bool QelObjManager::IsObjMoving() const {
    for (const QelObjCtrl* o = head; o != nullptr; o = o->next) {
        if (o->isActive && o->moving) return true;
    }
    return false;
}
