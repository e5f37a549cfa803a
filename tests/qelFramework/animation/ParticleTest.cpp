/*
 * Checks how a particle's channels move and how its life decides when the pool takes it back. A
 * channel adds its velocity to its value first and changes the velocity afterwards. Exec does this
 * for the channels once the delay has run out, and the pool's Exec returns finished particles to
 * the free list unless their owner keeps them.
 */
#include "qelFramework/animation/Particle.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/qelFramework/animation/AnimationTestSupport.h"

namespace {

using ParticlePool = vyn::test::PoolOf<QelParticleManager, QelParticle>;

TEST(Particle, ChannelMovesByVelocityThatAccelerationAndBrakingChange) {
    const struct {
        float velocity, acceleration, deceleration;
        std::vector<float> values, velocities;
    } cases[] = {
        // Braking takes the deceleration itself and stops at 0.
        {2.0f, 0.0f, 0.5f, {2, 3.5, 4.5, 5, 5, 5}, {1.5, 1, 0.5, 0, 0, 0}},
        {-1.0f, 0.25f, 1.0f, {-1, -1, -1}, {0, 0, 0}},
        // Acceleration pushes away from 0 in the velocity's direction.
        {-1.0f, 0.5f, 0.0f, {-1, -2.5, -4.5}, {-1.5, -2, -2.5}},
        {0.0f, 0.0f, 0.0f, {0, 0}, {0, 0}},
    };
    // In the first case the value takes 2, then braking by 0.5 leaves 1.5 for the next step,
    // giving 3.5. In the second, braking by 1 brings -1 straight to 0 and the acceleration of 0.25
    // leaves no trace.
    for (const auto& c : cases) {
        QelParticle::ParticelValue v;
        v.Initialize();
        v.velocity = c.velocity;
        v.acceleration = c.acceleration;
        v.deceleration = c.deceleration;
        std::vector<float> values, velocities;
        for (size_t i = 0; i < c.values.size(); ++i) {
            v.Move();
            values.push_back(v.value);
            velocities.push_back(v.velocity);
        }
        EXPECT_EQ(values, c.values) << c.velocity << " " << c.acceleration << " " << c.deceleration;
        EXPECT_EQ(velocities, c.velocities);
    }
}

TEST(Particle, ColourIsClampedAndGravityFeedsThePositionVelocity) {
    QelParticle p{};
    p.Initialize();
    p.life = 10;
    p.SetColorVelocity(0.0f, -0.75f, 0.0f, 0.25f);
    p.SetGravity(0.0f, 0.5f, 0.0f);
    std::vector<float> ys;
    for (int tick = 0; tick < 4; ++tick) {
        p.Exec();
        ys.push_back(p.channels[QelParticle::kPositionY].value);
    }
    // Gravity is added after the move, so the first tick stays at 0: velocities of 0, 0.5, 1 and
    // 1.5 sum to 3.
    EXPECT_EQ(ys, (std::vector<float>{0, 0.5, 1.5, 3}));
    EXPECT_EQ(p.channels[QelParticle::kColorA].value, 1.0f);
    EXPECT_EQ(p.channels[QelParticle::kColorG].value, 0.0f);
    EXPECT_EQ(p.life, 6);
}

TEST(Particle, DelayedParticleWaitsThenLivesItsTicksAndGoesBack) {
    ParticlePool particles(2);
    QelParticle* p = particles.pool.Alloc();
    p->delay = 3;
    p->life = 2;
    p->SetPositionVelocity(1.0f, 0.0f, 0.0f);
    std::vector<float> xs;
    // Passes 1 to 3 use up the delay without touching life or position; pass 4 moves by 1 and pass
    // 5 ends the life of 2.
    for (int tick = 1; tick <= 5; ++tick) {
        ASSERT_EQ(particles.pool.head, p) << "tick " << tick;
        particles.pool.Exec();
        xs.push_back(p->channels[QelParticle::kPositionX].value);
    }
    EXPECT_EQ(xs, (std::vector<float>{0, 0, 0, 1, 0}));  // given back, and initialised, by the fifth pass
    EXPECT_EQ(particles.pool.head, nullptr);
    EXPECT_EQ(particles.pool.freeList, p);
}

TEST(Particle, ParticleKeptByItsOwnerStaysListedAfterItsLifeWhateverIsActiveSays) {
    ParticlePool particles(2);
    QelParticle* kept = particles.pool.Alloc();
    kept->life = 1;
    kept->isAutoRelease = false;
    QelParticle* inactive = particles.pool.Alloc();
    inactive->life = 1;
    inactive->isActive = false;
    particles.pool.Exec();
    particles.pool.Exec();
    EXPECT_EQ(particles.pool.head, kept);
    // No second entry is left: the inactive particle aged and was given back all the same.
    EXPECT_EQ(kept->next, nullptr);
    EXPECT_EQ(kept->life, 0);
}

}  // namespace
