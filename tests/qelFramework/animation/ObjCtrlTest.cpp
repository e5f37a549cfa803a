/*
 * Steps single objects tick by tick through Exec, in a pool or on their own, and reads back
 * position, rectangle, age and animation number. Moves and rectangle changes are set first and
 * progress in Exec.
 */
#include "qelFramework/animation/ObjCtrl.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/qelFramework/animation/AnimationTestSupport.h"

namespace {

using ObjPool = vyn::test::PoolOf<QelObjManager, QelObjCtrl>;

TEST(ObjCtrl, MoveReachesItsTargetAndThenSwitchesTheAnimation) {
    ObjPool objects(1);
    QelObjCtrl* o = objects.pool.Alloc();
    o->anime.animationID = 2;
    o->SetMove(100.0f, -40.0f, 0.0f, 4, 5);
    std::vector<float> xs;
    for (int tick = 0; tick < 4; ++tick) {
        objects.pool.Exec();
        xs.push_back(o->position.x);
        EXPECT_TRUE(objects.pool.IsObjMoving());
    }
    EXPECT_EQ(xs, (std::vector<float>{25, 50, 75, 100}));
    EXPECT_EQ(o->position.y, -40.0f);
    EXPECT_EQ(o->anime.animationID, 2);
    // The fourth pass reaches 100 in steps of 25 but still counts as moving; the switch to
    // animation 5 comes one pass later, which also resets the end animation to -1.
    objects.pool.Exec();
    EXPECT_FALSE(objects.pool.IsObjMoving());
    EXPECT_EQ(o->anime.animationID, 5);
    EXPECT_EQ(o->moveEndAnimation, -1);
    // The animation shows the state before each tick's move.
    EXPECT_EQ(o->anime.position.x, 100.0f);
    EXPECT_EQ(o->age, 5);
}

TEST(ObjCtrl, MoveOfNoTicksDoesNothingAndInactiveObjectsDoNotCount) {
    ObjPool objects(1);
    QelObjCtrl* o = objects.pool.Alloc();
    o->SetMove(10.0f, 0.0f, 0.0f, 0, 1);
    EXPECT_FALSE(o->moving);
    o->SetMove(10.0f, 0.0f, 0.0f, 3, -1);
    o->isActive = false;
    EXPECT_FALSE(objects.pool.IsObjMoving());
    objects.pool.Exec();
    EXPECT_EQ(o->position.x, 0.0f);
    EXPECT_EQ(o->age, 0);
}

TEST(ObjCtrl, RectangleAnimationOfZeroTicksTakesOne) {
    QelObjCtrl o{};
    o.Initialize();
    o.SetRectAnime({0, 0, 10, 10}, {20, 40, 30, 50}, 0);
    o.Exec();
    const Rectf& r = o.anime.imageRect;
    EXPECT_EQ((std::vector<float>{r.x, r.y, r.width, r.height}), (std::vector<float>{20, 40, 30, 50}));
    EXPECT_FALSE(o.rectAnimating);

    o.SetRectAnime({0, 0, 0, 0}, {8, 0, 0, 0}, 4);
    o.Exec();
    o.Exec();
    // Two of four ticks cover half the way from 0 to 8.
    EXPECT_EQ(o.anime.imageRect.x, 4.0f);
    EXPECT_TRUE(o.rectAnimating);
}

TEST(ObjCtrl, AgeCountsAlsoWhileNotPlaying) {
    QelObjCtrl o{};
    o.Initialize();
    // Not playing stops the move but not the age, whereas an inactive object does not age either.
    o.playing = false;
    o.SetMove(10.0f, 0.0f, 0.0f, 2, -1);
    o.Exec();
    o.Exec();
    EXPECT_EQ(o.age, 2);
    EXPECT_EQ(o.position.x, 0.0f);
}

}  // namespace
