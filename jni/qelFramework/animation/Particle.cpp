/*
 * Simulates and draws particles whose position, scale, rotation, gravity and colour are all
 * channels with a value, velocity, acceleration, deceleration and limits. The setters write one
 * field across a group of channels, so they belong after Initialize, which resets them all. Exec
 * first counts down the delay, then moves every channel and uses up one tick of life; Draw reads
 * the resulting values. The manager runs its list and frees expired particles marked for automatic
 * release.
 */
#include "qelFramework/animation/Particle.h"

#include "qelFramework/animation/AnmData.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/QelMath.h"

namespace {

constexpr float kFloatMax = 3.40282e38f;

// The channels x, y, z of a group starting at first get the values of one field.
void SetGroup(QelParticle& p, int first, float QelParticle::ParticelValue::*field, float x, float y, float z) {
    // Relies on the x, y and z channels of a group having consecutive indices.
    p.channels[first].*field = x;
    p.channels[first + 1].*field = y;
    p.channels[first + 2].*field = z;
}

void SetColour(QelParticle& p, float QelParticle::ParticelValue::*field, float r, float g, float b, float a) {
    SetGroup(p, QelParticle::kColorR, field, r, g, b);
    p.channels[QelParticle::kColorA].*field = a;
}

using V = QelParticle::ParticelValue;

}  // namespace

void QelParticle::ParticelValue::Initialize() {
    value = velocity = acceleration = deceleration = 0.0f;
    maximum = kFloatMax;
    minimum = -kFloatMax;
}

// Limits apply only here, not in the setters: a colour set to 2 stays 2 until the first Move
// brings it down to 1.
void QelParticle::ParticelValue::AddValue(float d) {
    value = MATH_MINF(maximum, MATH_MAXF(minimum, value + d));
}

void QelParticle::ParticelValue::Move() {
    AddValue(velocity);
    const float d = acceleration - deceleration;
    // Acceleration raises the speed in the direction of travel: velocity -2 with 0.5 becomes -2.5,
    // while a velocity of 0 starts off positive. If both rates are equal, the velocity stays
    // constant.
    if (d > 0.0f) {
        velocity = velocity >= 0.0f ? velocity + d : velocity - d;
    } else if (d < 0.0f) {
        // Braking takes the deceleration itself, not the difference, and never reverses the velocity.
        const float brake = MATH_MINF(MATH_ABSF(velocity), MATH_ABSF(deceleration));
        velocity = velocity >= 0.0f ? velocity - brake : velocity + brake;
    }
}

void QelParticle::Initialize() {
    drawType = kDrawNothing;
    life = 0;
    for (ParticelValue& c : channels) c.Initialize();
    // Overrides the open limits set just above: a shrinking scale stops at 0 instead of turning
    // negative and mirroring the image.
    for (int i = kScaleX; i <= kScaleZ; ++i) {
        channels[i].value = 1.0f;
        channels[i].minimum = 0.0f;
    }
    for (int i = kColorR; i <= kColorA; ++i) {
        channels[i].value = 1.0f;
        channels[i].maximum = 1.0f;
        channels[i].minimum = 0.0f;
    }
    texture = nullptr;
    width = height = 0.0f;
    u = v = uw = vh = 0.0f;
    flip = 0;
    delay = 0;
}

void QelParticle::Finalize() {
    Initialize();
}

void QelParticle::SetSize(float w, float h) {
    width = w;
    height = h;
}

// tu and tv are the corner of the source region, tw and th its size.
void QelParticle::SetTextureUV(float tu, float tv, float tw, float th) {
    u = tu;
    v = tv;
    uw = tw;
    vh = th;
}

void QelParticle::SetPosition(float x, float y, float z) {
    SetGroup(*this, kPositionX, &V::value, x, y, z);
}
void QelParticle::SetPositionVelocity(float x, float y, float z) {
    SetGroup(*this, kPositionX, &V::velocity, x, y, z);
}
void QelParticle::SetPositionAccelerate(float x, float y, float z) {
    SetGroup(*this, kPositionX, &V::acceleration, x, y, z);
}
void QelParticle::SetPositionDecelerate(float x, float y, float z) {
    SetGroup(*this, kPositionX, &V::deceleration, x, y, z);
}
void QelParticle::SetScale(float x, float y, float z) {
    SetGroup(*this, kScaleX, &V::value, x, y, z);
}
void QelParticle::SetScaleVelocity(float x, float y, float z) {
    SetGroup(*this, kScaleX, &V::velocity, x, y, z);
}
void QelParticle::SetScaleAccelerate(float x, float y, float z) {
    SetGroup(*this, kScaleX, &V::acceleration, x, y, z);
}
void QelParticle::SetScaleDecelerate(float x, float y, float z) {
    SetGroup(*this, kScaleX, &V::deceleration, x, y, z);
}
void QelParticle::SetRotate(float x, float y, float z) {
    SetGroup(*this, kRotateX, &V::value, x, y, z);
}
void QelParticle::SetRotateVelocity(float x, float y, float z) {
    SetGroup(*this, kRotateX, &V::velocity, x, y, z);
}
void QelParticle::SetRotateAccelerate(float x, float y, float z) {
    SetGroup(*this, kRotateX, &V::acceleration, x, y, z);
}
void QelParticle::SetRotateDecelerate(float x, float y, float z) {
    SetGroup(*this, kRotateX, &V::deceleration, x, y, z);
}
// Added to the position velocity on each moving tick with its sign kept, so unlike
// SetPositionAccelerate it can slow a particle down, stop it and turn it round.
void QelParticle::SetGravity(float x, float y, float z) {
    SetGroup(*this, kGravityX, &V::value, x, y, z);
}
void QelParticle::SetGravityVelocity(float x, float y, float z) {
    SetGroup(*this, kGravityX, &V::velocity, x, y, z);
}
void QelParticle::SetGravityAccelerate(float x, float y, float z) {
    SetGroup(*this, kGravityX, &V::acceleration, x, y, z);
}
void QelParticle::SetGravityDecelerate(float x, float y, float z) {
    SetGroup(*this, kGravityX, &V::deceleration, x, y, z);
}
void QelParticle::SetColor(float r, float g, float b, float a) {
    SetColour(*this, &V::value, r, g, b, a);
}
// Change per tick; an alpha velocity of -0.25 fades from 1 to 0 in four ticks and then stays at 0.
void QelParticle::SetColorVelocity(float r, float g, float b, float a) {
    SetColour(*this, &V::velocity, r, g, b, a);
}
void QelParticle::SetColorAccelerate(float r, float g, float b, float a) {
    SetColour(*this, &V::acceleration, r, g, b, a);
}
void QelParticle::SetColorDecelerate(float r, float g, float b, float a) {
    SetColour(*this, &V::deceleration, r, g, b, a);
}

void QelParticle::Exec() {
    // A delay of 3 uses up three calls before the fourth moves anything, and life does not run
    // down meanwhile.
    if (delay > 0) {
        --delay;
        return;
    }
    if (life <= 0) return;
    for (ParticelValue& c : channels) c.Move();
    // Comes after the moves, so gravity shows in the position one tick later: from rest, a
    // constant gravity of 1 gives positions 0, 1 and 3 after the first three ticks.
    for (int axis = 0; axis < 3; ++axis) channels[kPositionX + axis].velocity += channels[kGravityX + axis].value;
    --life;
}

void QelParticle::Draw(QelGraphics3D& g) {
    // A particle still waiting out its delay is drawn where it stands.
    if (life <= 0) return;
    const float x = channels[kPositionX].value;
    const float y = channels[kPositionY].value;
    const float z = channels[kPositionZ].value;
    const color4f c = {channels[kColorR].value, channels[kColorG].value, channels[kColorB].value,
                       channels[kColorA].value};
    if (drawType == kDrawImage && texture != nullptr) {
        g.PushMatrix();
        g.Translate(x, y, z);
        g.Scale(channels[kScaleX].value, channels[kScaleY].value, channels[kScaleZ].value, 1.0f);
        const ColorWord word = c.ToRGBA();
        // Drawn twice on purpose: with equal sizes the image is blended over itself.
        g.DrawImageEx(*texture, -uw * 0.5f, -vh * 0.5f, uw, vh, u, v, uw, vh, flip, word, kAnchorLeftTop);
        // Stretches the same source region to the size from SetSize, which is 0 by 0 after
        // Initialize; the call before it uses the region's own size.
        g.DrawImageEx(*texture, -width * 0.5f, -height * 0.5f, width, height, u, v, uw, vh, flip, word, kAnchorLeftTop);
        g.PopMatrix();
    } else if (drawType == kDrawRect || drawType == kDrawOblique) {
        g.PushMatrix();
        g.Translate(0.0f, 0.0f, z);
        g.materialColor = QelGraphics3D::CalcRGBAColor(TruncateToInt(c.r * 255.0f), TruncateToInt(c.g * 255.0f),
                                                       TruncateToInt(c.b * 255.0f), TruncateToInt(c.a * 255.0f));
        // The rectangle types put x and y into truncated corner coordinates and only z into the
        // matrix: x 10 with width 5 gives left 7. The scale channels have no effect on them.
        const int left = TruncateToInt(x - width * 0.5f);
        const int top = TruncateToInt(y - height * 0.5f);
        if (drawType == kDrawRect) {
            g.FillRect(left, top, TruncateToInt(width), TruncateToInt(height));
        } else {
            g.DrawObliqueRect(left, top, TruncateToInt(width), TruncateToInt(height));
        }
        g.PopMatrix();
    }
}

void QelParticleManager::Exec() {
    for (QelParticle* p = head; p != nullptr;) {
        // Read before Free, which may reuse the link. A particle with life 0 and isAutoRelease set
        // is freed here even if its delay is still running, so life has to be set before the next
        // Exec.
        QelParticle* next = p->next;
        p->Exec();
        if (p->life <= 0 && p->isAutoRelease) Free(p);
        p = next;
    }
}

void QelParticleManager::Draw(QelGraphics3D& g) {
    // Expired particles without isAutoRelease stay in the list; their own Draw skips them.
    for (QelParticle* p = head; p != nullptr; p = p->next) p->Draw(g);
}
