#include <cmath>

#include "tests/field/MoveFixture.h"

namespace {

fVector3 At(float x, float y) {
    return fVector3{x, y, 0.0f};
}

TEST(CollisionCircles, ContactTimeIsTheFirstTouchAndNothingForNoApproach) {
    const struct {
        fVector3 a, moveA;
        float ra;
        fVector3 b, moveB;
        float rb, expected;
    } cases[] = {
        {At(0, 0), At(10, 0), 5, At(20, 0), At(0, 0), 5, 1.0f},    // touches at the end of the move
        {At(0, 0), At(20, 0), 5, At(20, 0), At(0, 0), 5, 0.5f},    // half way
        {At(0, 0), At(10, 0), 5, At(20, 0), At(-10, 0), 5, 0.5f},  // both moving
        {At(0, 0), At(10, 0), 10, At(15, 0), At(0, 0), 10, 0.0f},  // already touching
        {At(0, 0), At(-10, 0), 5, At(20, 0), At(0, 0), 5, -1.0f},  // moving apart
        {At(0, 0), At(10, 0), 5, At(0, 30), At(10, 0), 5, -1.0f},  // side by side: no relative move
        {At(0, 0), At(0, 40), 5, At(20, 20), At(0, 0), 5, -1.0f},  // passes by
        {At(0, 0), At(5, 0), 5, At(20, 0), At(0, 0), 5, -1.0f},    // stops short
    };
    for (const auto& c : cases) {
        const float t = CalcHitTimeCircleToCircle(c.a, c.moveA, c.ra, c.b, c.moveB, c.rb);
        EXPECT_NEAR(t, c.expected, 1e-5f) << c.moveA.x << " " << c.b.x << " " << c.b.y;
    }
}

using CollisionSweep = MoveFixture;

// A wall at x = 40 facing left; a circle of 14 from (20, 0).
TEST_F(CollisionSweep, ASideHitStopsShortAlongTheNormalAndSlidesTheRestAlongTheWall) {
    field.collision.lineCount = 0;
    field.AddCheckLineList(At(40, -100), At(40, 100));
    fVector3 target = At(30, 10);
    fVector3 slide = At(0, 0);
    float time = 10.0f;
    ASSERT_EQ(field.CalcCharaMoveHitLine(&me, 20, 0, target, slide, time), 0);
    // Contact when 6 of the 20 pixels are left, t = 0.6; 0.9 of the approach less 0.1 pixel: 20 + 5.4 - 0.1.
    EXPECT_NEAR(time, 0.6f, 1e-5f);
    EXPECT_NEAR(target.x, 25.3f, 1e-4f);
    EXPECT_NEAR(target.y, 0.0f, 1e-4f);
    // The rest of the move, (4.7, 10), along the wall.
    EXPECT_NEAR(slide.x, 0.0f, 1e-4f);
    EXPECT_NEAR(slide.y, 10.0f, 1e-4f);

    target = At(20, 30);  // parallel to the wall: free, and nothing is written
    time = 10.0f;
    EXPECT_EQ(field.CalcCharaMoveHitLine(&me, 20, 0, target, slide, time), 1);
    EXPECT_EQ(time, 10.0f);
    EXPECT_EQ(target.y, 30.0f);
}

TEST_F(CollisionSweep, AnEndHitPushesOffTheCornerAndSlidesRoundIt) {
    field.collision.lineCount = 0;
    field.AddCheckLineList(At(40, 10), At(40, 100));
    fVector3 target = At(50, 0);
    fVector3 slide = At(0, 0);
    float time = 10.0f;
    ASSERT_EQ(field.CalcCharaMoveHitLine(&me, 20, 0, target, slide, time), 0);
    // The corner (40, 10) is met at t = (1200 - sqrt(345600)) / 1800 = 0.340068; the circle comes to
    // 20 + 30 x 0.9t - 0.1 = 29.0818, then 0.1 pixel away from the corner along (-10.918, -10) / 14.806.
    EXPECT_NEAR(time, 0.340068f, 1e-5f);
    EXPECT_NEAR(target.x, 29.0081f, 1e-3f);
    EXPECT_NEAR(target.y, -0.0675f, 1e-3f);
    // The rest, (20.992, 0.068), along the tangent at the corner: up and on.
    EXPECT_NEAR(slide.x, 9.54f, 1e-2f);
    EXPECT_NEAR(slide.y, -10.42f, 1e-2f);
}

TEST_F(CollisionSweep, ACharacterIsMetCircleToCircleAndStoppedAtTheSum) {
    Place(other, 130, 80);
    fVector3 target = At(112, 80);
    fVector3 slide = At(0, 0);
    float time = 10.0f;
    ASSERT_EQ(field.CalcCharaMoveChara(&me, 106, 80, target, slide, time), 0);
    // 24 apart, 20 to touch: t = 4 / 6; 0.9 of it.
    EXPECT_NEAR(time, 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(target.x, 109.6f, 1e-4f);
    EXPECT_NEAR(slide.x, 0.0f, 1e-5f);
    other.layer = 1;
    EXPECT_EQ(field.CalcCharaMoveChara(&me, 106, 80, target, slide, time), 1);
}

TEST_F(CollisionSweep, TheCellLinesOfADiagonalChipAreHandWorked) {
    Set(3, 2, kDiagonal);
    field.collision.lineCount = 0;
    field.SetCheckLineParam(&me, 96, 64, 3, 2);
    const CollisionLine expected[] = {
        {At(128, 64), At(96, 96)},   // the diagonal that quarters 1 and 2 share
        {At(96, 96), At(128, 96)},   // the bottom that quarters 2 and 3 share
        {At(128, 80), At(112, 80)},  // quarter 1's bottom, towards the shut quarter 3
        {At(112, 80), At(128, 80)},  // quarter 3: its top, right and left
        {At(128, 80), At(128, 96)}, {At(112, 96), At(112, 80)},
    };
    ASSERT_EQ(field.collision.lineCount, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(field.collision.lines[i].start, expected[i].start) << i;
        EXPECT_EQ(field.collision.lines[i].end, expected[i].end) << i;
    }
}

using MoveCollision = MoveFixture;

TEST_F(MoveCollision, ThePlayerStopsAtAWallCellAndSlidesAlongItWhenPushingAcross) {
    Set(4, 2, kOpen, kWallCode);
    Place(me, 100, 80);
    Walk(me, 6, 0, 6);
    // 100, 106, 112, then 0.9 of the last 2 pixels less 0.1: 113.7, where the rest is under 0.1 of a step.
    EXPECT_NEAR(me.posX, 113.7f, 1e-3f);
    EXPECT_EQ(me.posY, 80.0f);

    Place(me, 112, 80);
    Walk(me, 6, -6, 1);  // the slide of the first pass is walked on the second
    EXPECT_NEAR(me.posX, 113.7f, 1e-3f);
    EXPECT_NEAR(me.posY, 74.0f, 1e-3f);

    // Another character keeps only the part of the slide along its own way, and so stops.
    Place(me, 300, 300);
    Place(other, 112, 80);
    Walk(other, 6, -6, 1);
    EXPECT_NEAR(other.posX, 113.7f, 1e-3f);
    EXPECT_NEAR(other.posY, 80.0f, 1e-3f);
}

TEST_F(MoveCollision, ThePlayerSlidesAlongADiagonalChipFromTheLeftAndFromAbove) {
    Set(3, 2, kDiagonal);
    // Pushed right the player is carried up the diagonal x + y = 192, pushed down it is carried down and left, at
    // about 4 / sqrt 2 per frame either way.
    const struct {
        float x, y, dx, dy;
        float minX, maxX, minY, maxY;
    } cases[] = {
        {80, 72, 4, 0, 104, 200, 0, 66},
        {112, 48, 0, 4, 0, 100, 72, 200},
    };
    for (const auto& c : cases) {
        Place(me, c.x, c.y);
        Walk(me, c.dx, c.dy, 10);
        // Held 14 pixels off the diagonal.
        const float distance = (192.0f - me.posX - me.posY) / std::sqrt(2.0f);
        EXPECT_GT(distance, 13.9f) << c.dx;
        EXPECT_LT(distance, 14.6f) << c.dx;
        EXPECT_GT(me.posX, c.minX) << c.dx;
        EXPECT_LT(me.posX, c.maxX) << c.dx;
        EXPECT_GT(me.posY, c.minY) << c.dx;
        EXPECT_LT(me.posY, c.maxY) << c.dx;
    }
}

TEST_F(MoveCollision, ThePlayerRoundsTheCornerOfAWallCell) {
    Set(4, 2, kOpen, kWallCode);  // 128 .. 160 by 64 .. 96
    Place(me, 100, 104);          // 8 pixels below the wall's bottom, closer than the radius of 14
    Walk(me, 4, 0, 25);
    EXPECT_GT(me.posX, 170.0f);
    EXPECT_GE(me.posY, 110.0f);
    EXPECT_LT(me.posY, 111.0f);
}

TEST_F(MoveCollision, ThePlayerBumpsIntoACharacterAndStaysTwoRadiiAway) {
    Place(me, 100, 80);
    Place(other, 130, 80);
    Walk(me, 6, 0, 10);
    EXPECT_NEAR(me.posX, 109.9f, 0.1f);
    EXPECT_GE(130.0f - me.posX, 20.0f);
    EXPECT_EQ(me.cellX, 3);
}

TEST_F(MoveCollision, WaterStopsTheWalkerButNotTheShip) {
    for (int y = 0; y < kHeight; ++y) Set(3, y, kWater);
    Place(me, 70, 80);
    Walk(me, 4, 0, 5);
    // The water's quarter edge along y = 80 ends at (96, 80), right ahead: its end is met with the shore, at 1.0,
    // and pushes off 0.1 more: 78 + 3.6 - 0.1 - 0.1 = 81.4, then 81.4 + 0.54 - 0.2 = 81.74, where it stays (a push
    // backwards is cut by the move's own direction).
    EXPECT_NEAR(me.posX, 81.74f, 1e-3f);

    field.player.rideKind = 5;
    Place(me, 70, 80);
    Walk(me, 4, 0, 5);
    EXPECT_EQ(me.posX, 90.0f);
}

TEST_F(MoveCollision, AMoveOverTheWrapSeamComesOutOnTheOtherSideWithItsFraction) {
    WrapX();
    Place(me, 250.5f, 80);
    me.inputMove = 1;
    Walk(me, 10, 0, 1);
    EXPECT_EQ(me.posX, 4.5f);
    EXPECT_EQ(me.cellX, 0);
    EXPECT_EQ(field.encounter.walked, 10.0f);  // the step, not the map's width
}

TEST_F(MoveCollision, StandingOnALayerChangeMovesTheCharacterToThatLayer) {
    Set(5, 2, kOpen, kToLayer1Code);
    Place(me, 150, 80);
    Walk(me, 16, 0, 1);
    EXPECT_EQ(me.cellX, 5);
    EXPECT_EQ(me.layer, 1);
}

TEST_F(MoveCollision, ACharacterThatCollidesWithNothingIsNotPushedByTheWallsOfAnEarlierMove) {
    Set(4, 2, kOpen, kWallCode);
    Place(me, 100, 80);
    Walk(me, 6, 0, 1);  // leaves the wall cell's lines behind
    other.flags = chara_flag::kPresent;
    Place(other, 120, 80);  // 8 from the wall's side, inside it a little later
    Walk(other, 1, 0, 1);
    EXPECT_EQ(other.posX, 121.0f);
}

TEST_F(MoveCollision, AutoMovementMeasuresAStepOverTheWrapSeamTheShortWay) {
    WrapX();
    Place(me, 80, 150);
    Place(other, 250, 80);
    EXPECT_EQ(field.GetMoveAutoPassFlags(&other, 0xF), 0xF);  // right comes out at 26, one cell on
}

TEST_F(MoveCollision, AutoMovementDropsTheWaysThatGoHardlyAnywhere) {
    Set(3, 2, kOpen, kWallCode);
    Place(me, 300, 300);
    Place(other, 80, 80);  // 16 from the wall: right moves 1.7 pixels, passable but short
    EXPECT_EQ(field.GetMoveAutoPassFlags(&other, 0xF), 0x7);
    Place(other, 82, 80);  // against it
    EXPECT_EQ(field.GetMoveAutoPassFlags(&other, 1 << kFaceRight), 0);
}

}  // namespace
