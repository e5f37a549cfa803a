#pragma once

#include <cstdint>

#include "qelFramework/memory/ObjectPool.h"

class QelGraphics3D;
class QelTexture;

// A short-lived drawn point of an effect whose channels each move by their own velocity, acceleration and
// deceleration per tick, clamped to a range. Pool element; game thread (Particle.cpp).
class QelParticle : public QelPoolLink<QelParticle> {
public:
    // One animated channel.
    struct ParticelValue {
        void Initialize();
        void AddValue(float d);
        void Move();

        float value;
        float velocity;
        float acceleration;
        float deceleration;
        float maximum;
        float minimum;
    };

    enum DrawType : int32_t { kDrawNothing = 0, kDrawImage = 1, kDrawRect = 2, kDrawOblique = 3 };
    // Channel numbers.
    enum Channel : int {
        kPositionX,
        kPositionY,
        kPositionZ,
        kScaleX,
        kScaleY,
        kScaleZ,
        kRotateX,
        kRotateY,
        kRotateZ,
        kColorR,
        kColorG,
        kColorB,
        kColorA,
        kGravityX,
        kGravityY,
        kGravityZ,
        kChannelCount,
    };

    void Initialize();
    void Finalize();
    void SetSize(float w, float h);
    void SetTextureUV(float u, float v, float w, float h);
    void SetPosition(float x, float y, float z);
    void SetPositionVelocity(float x, float y, float z);
    void SetPositionAccelerate(float x, float y, float z);
    void SetPositionDecelerate(float x, float y, float z);
    void SetScale(float x, float y, float z);
    void SetScaleVelocity(float x, float y, float z);
    void SetScaleAccelerate(float x, float y, float z);
    void SetScaleDecelerate(float x, float y, float z);
    void SetRotate(float x, float y, float z);
    void SetRotateVelocity(float x, float y, float z);
    void SetRotateAccelerate(float x, float y, float z);
    void SetRotateDecelerate(float x, float y, float z);
    void SetGravity(float x, float y, float z);
    void SetGravityVelocity(float x, float y, float z);
    void SetGravityAccelerate(float x, float y, float z);
    void SetGravityDecelerate(float x, float y, float z);
    void SetColor(float r, float g, float b, float a);
    void SetColorVelocity(float r, float g, float b, float a);
    void SetColorAccelerate(float r, float g, float b, float a);
    void SetColorDecelerate(float r, float g, float b, float a);
    void Exec();
    void Draw(QelGraphics3D& g);

    DrawType drawType;
    // Ticks left; drawn and moved only while above 0.
    int32_t life;
    ParticelValue channels[kChannelCount];
    QelTexture* texture;
    float width, height;
    float u, v, uw, vh;
    int32_t flip;
    // Ticks to wait before the first move.
    int32_t delay;
};

// Runs and draws every particle of its active list whatever isActive says.
class QelParticleManager : public QelObjectAllocater<QelParticle> {
public:
    void Exec();
    void Draw(QelGraphics3D& g);
};

// Defined by the game core: its shared pool.
QelParticleManager* GetParticleManager();
