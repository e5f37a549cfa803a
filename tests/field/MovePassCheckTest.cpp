#include "tests/field/MoveFixture.h"

namespace {

using MovePassCheck = MoveFixture;

TEST_F(MovePassCheck, CellStepsFollowFloorsPassBitsAndWhoMayEnter) {
    Set(3, 2, kOpen, kWallCode);
    Set(2, 3, kNoLeftSide, kFreeCode);  // free beats the missing side
    Set(1, 2, kNoRightSide);
    Set(2, 1, kOpen, kPlayerOnlyCode);
    FieldCharaData& mover = field.charas[2];
    mover.eventId = 8;
    mover.flags = chara_flag::kOtherSolid;
    const struct {
        FieldCharaData* chara;
        int cx, cy, dx, dy, expected;
    } steps[] = {
        {&me, 2, 2, 0, -1, 0},     // player-only floor: the player enters
        {&mover, 2, 2, 0, -1, 1},  // ... nobody else
        {&me, 2, 2, 1, 0, 1},      // a wall cell
        {&me, 1, 3, 1, 0, 0},      // free floor, though the left side it is entered by is shut
        {&me, 2, 2, -1, 0, 1},     // entering from the right a chip without its right side
        {&me, 0, 2, -1, 0, 1},     // off the map
    };
    for (const auto& s : steps)
        EXPECT_EQ(field.CheckMovePass(s.chara, 0, s.cx, s.cy, s.dx, s.dy), s.expected) << s.dx << " " << s.dy;

    mover.flags = chara_flag::kPresent;  // not solid: nothing stops it
    EXPECT_EQ(field.CheckMovePass(&mover, 0, 2, 2, 1, 0), 0);
}

TEST_F(MovePassCheck, ACharacterStandingOrStillWalkingIntoTheCellClaimsIt) {
    Place(other, 4 * 32 + 16, 2 * 32 + 16);
    EXPECT_EQ(field.CheckMovePass(&me, 0, 3, 2, 1, 0), 2);
    // A walker that left (5, 3) upwards is still on its way into (5, 2).
    Place(other, 5 * 32 + 16, 3 * 32 + 2);
    other.action = kActionWalk;
    other.moveDir = kMoveUp;
    other.packedCell = static_cast<int16_t>(FieldClass2::CompressPosition(0, 5, 3));
    other.actionFrame = 2;
    other.actionFrames = 6;
    EXPECT_EQ(field.CheckMovePass(&me, 0, 4, 2, 1, 0), 2);
    other.actionFrame = 6;  // arrived: the walk claims nothing more
    EXPECT_EQ(field.CheckMovePass(&me, 0, 4, 2, 1, 0), 0);
    other.action = kActionStop;
    other.actionFrame = 0;
    EXPECT_EQ(field.CheckMovePass(&me, 0, 4, 2, 1, 0), 0);
    // A wait counts as a move and ends where the packed cell is, but once its frames are out it holds no cell: the
    // character stood still on (5, 2) and has walked on since.
    Place(other, 5 * 32 + 16, 4 * 32 + 16);
    other.action = kActionWait;
    other.actionFrame = other.actionFrames = 0;
    other.packedCell = static_cast<int16_t>(FieldClass2::CompressPosition(0, 5, 2));
    EXPECT_EQ(field.CheckMovePass(&me, 0, 4, 2, 1, 0), 0);
    other.actionFrames = 4;
    EXPECT_EQ(field.CheckMovePass(&me, 0, 4, 2, 1, 0), 2);
}

TEST_F(MovePassCheck, AStepOverTheWrapSeamChecksTheSideItEntersBy) {
    WrapX();
    Set(0, 2, kNoRightSide);  // open on its left, the side a step rightwards from column 7 enters by
    EXPECT_EQ(field.CheckMovePass(&me, 0, 7, 2, 1, 0), 0);
    Set(0, 2, kNoLeftSide);
    EXPECT_EQ(field.CheckMovePass(&me, 0, 7, 2, 1, 0), 1);
}

TEST_F(MovePassCheck, PassFlagsAddTheBlockedBitAndStayInsideTheEventsRectangle) {
    Set(3, 2, kOpen, kWallCode);
    EXPECT_EQ(field.GetPassFlags(&me, 0, 2, 2, 0xF), 0xF | 16 << kFaceRight);

    content::Event event = AreaEvent(9, kBootSelect);
    event.header.kind = 0;
    event.header.cellX = 2;
    event.header.cellY = 2;
    event.header.width = 2;
    ASSERT_TRUE(Load({event}));
    other.eventIndex = 0;
    other.rangeLimited = 1;
    // Inside columns 2-3 of row 2 only right is left, and the wall blocks it.
    EXPECT_EQ(field.GetPassFlags(&other, 0, 2, 2, 0xF), 1 << kFaceRight | 16 << kFaceRight);
}

TEST_F(MovePassCheck, WalksEndOneCellOnKeptInsideTheMapAndOnTheLayerTheFloorLeadsTo) {
    Set(4, 2, kOpen, kToLayer1Code);
    const struct {
        int cx, cy, dir, layer, x, y;
    } walks[] = {{3, 2, kMoveRight, 1, 4, 2},
                 {0, 0, kMoveUpLeft, 0, 0, 0},
                 {7, 5, kMoveDownRight, 0, 7, 5},
                 {3, 3, kMoveUpRight, 1, 4, 2}};
    for (const auto& w : walks) {
        const CompressedPosition p = field.GetAfterPositionOfWalk(0, w.cx, w.cy, w.dir);
        EXPECT_EQ(FieldClass2::CompressToLayer(p), w.layer) << w.dir;
        EXPECT_EQ(FieldClass2::CompressToCellX(p), w.x) << w.dir;
        EXPECT_EQ(FieldClass2::CompressToCellY(p), w.y) << w.dir;
    }
    // A jump starts from the packed cell read unsigned and from the level of its height: a row above 127 read
    // signed would start it at level 15.
    other.action = kActionJump;
    other.commandCount = 0;
    other.packedCell = static_cast<int16_t>(FieldClass2::CompressPosition(0, 3, 200));
    other.height = 64.0f;
    const CompressedPosition after = field.GetAfterPosition(&other);
    EXPECT_EQ(FieldClass2::CompressToCellX(after), 3);
    EXPECT_EQ(FieldClass2::CompressToCellY(after), 200);
    EXPECT_EQ(FieldClass2::CompressToCellZ(after), 2);
    EXPECT_EQ(FieldClass2::CompressToTurnCount(after), 8);
}

TEST_F(MovePassCheck, QuarterPassageReadsValuesAndShapesAndRemembersItForTheFrame) {
    Set(3, 2, kDiagonal);
    Set(5, 2, kWater);
    Set(1, 4, kOpen, kNoLinesCode);
    const struct {
        int cx, cy, q, e, ride;
        bool passes;
        int cachedBit;  // 0 none
    } cases[] = {
        {2, 2, 1, 1, 0, true, 16 + 4 + 1},  // open into the diagonal's open quarter 0
        {3, 2, 0, 2, 0, true, 16 + 2},      // quarter 0 down into quarter 2, whose top is open
        {3, 2, 1, 1, 0, false, 4 + 1},      // shape 2 has no right side
        {3, 2, 3, 0, 0, false, 12},         // a closed quarter
        {4, 2, 1, 1, 0, false, 4 + 1},      // into water on foot
        {4, 2, 1, 1, 5, true, 0},           // ... by ship; ride kinds are never remembered
        {1, 3, 2, 2, 0, true, 0},           // into a cell without lines: free, not remembered
        {0, 2, 0, 3, 0, false, 3},          // off the map
    };
    for (const auto& c : cases) {
        std::fill(cache.begin(), cache.end(), 0u);
        EXPECT_EQ(field.IsPassMoveEnable(field.mapState.info, &me, c.cx, c.cy, c.q, c.e, c.ride, false), c.passes)
            << c.cx << " " << c.q << " " << c.e;
        const uint32_t word = cache[c.cy * kWidth + c.cx];
        EXPECT_EQ(word, c.cachedBit == 0 ? 0u : 1u << c.cachedBit) << c.cx << " " << c.q << " " << c.e;
    }
    // A remembered answer stands until the frame's cache is cleared.
    Set(4, 2, kOpen);
    field.IsPassMoveEnable(field.mapState.info, &me, 4, 2, 1, 1, 0, false);
    Set(5, 2, kOpen);
    EXPECT_FALSE(field.IsPassMoveEnable(field.mapState.info, &me, 4, 2, 1, 1, 0, false));
    field.InitMapCheckHitList();
    EXPECT_TRUE(field.IsPassMoveEnable(field.mapState.info, &me, 4, 2, 1, 1, 0, false));
}

TEST_F(MovePassCheck, CornerPointsBlockWhenAnyOfTheirFourQuartersIsShut) {
    Set(3, 2, kDiagonal);
    // Corners as quarter-grid points: (6, 4) the diagonal cell's top-left, (7, 5) its centre, (8, 4) its top-right.
    EXPECT_EQ(field.IsPassMovePointEnable(field.mapState.info, &me, 3, 2, 0, 0, false), 0);
    EXPECT_EQ(field.IsPassMovePointEnable(field.mapState.info, &me, 3, 2, 3, 0, false), 1);
    EXPECT_EQ(field.IsPassMovePointEnable(field.mapState.info, &me, 4, 2, 0, 0, false), 1);
    EXPECT_EQ(field.IsPassMovePointEnable(field.mapState.info, &me, 0, 0, 0, 0, false), 1);  // the map's corner
}

TEST_F(MovePassCheck, BumpsRaiseTheirTriggersForTheOneInFrontOrThePlayerStanding) {
    Place(me, 3 * 32 + 16, 2 * 32 + 16);
    me.moveFacing = kFaceRight;
    Place(other, 4 * 32 + 16, 2 * 32 + 16);
    other.action = kActionStop;
    other.actionFrames = 10;
    field.MoveCharaActiveHit(&me);
    EXPECT_TRUE(Raised(kTriggerActiveHit, 7));

    field.InitTriggerInfo();
    other.action = kActionWalk;  // in a timed move: no bump
    field.MoveCharaActiveHit(&me);
    EXPECT_FALSE(Raised(kTriggerActiveHit, 7));

    other.moveFacing = kFaceLeft;
    me.action = kActionWait;
    field.MoveCharaPassiveHit(&other);
    EXPECT_TRUE(Raised(kTriggerPassiveHit, 7));
    field.InitTriggerInfo();
    me.action = kActionWalk;
    field.MoveCharaPassiveHit(&other);
    EXPECT_FALSE(Raised(kTriggerPassiveHit, 7));
}

}  // namespace
