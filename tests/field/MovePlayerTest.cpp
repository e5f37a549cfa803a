#include <cmath>

#include "tests/field/MoveFixture.h"

namespace {

constexpr float kStep = 32.0f / 6.0f;  // one frame at 6 frames per cell
constexpr float kSlant = kStep * 0.70710678f;

TEST(MovePlayerInput, KeysGiveOneFrameOfWalkingRightAndDownWinning) {
    using namespace field_key;
    const struct {
        int keys;
        bool oblique, toggled, moves;
        float x, y;
        int facing;
    } cases[] = {
        {kUp | kRight, false, false, true, 0, -kStep, kFaceUp},  // no oblique movement: straight up
        {kUp | kRight, true, false, true, kSlant, -kSlant, kFaceUp},
        {kLeft | kRight, false, false, true, kStep, 0, kFaceRight},
        {kUp | kDown, false, false, true, 0, kStep, kFaceDown},
        {kRight, false, true, true, kStep * 1.4f, 0, kFaceRight},
        {kConfirm, false, false, false, 0, 0, kFaceUp},
    };
    for (const auto& c : cases) {
        const PlayerStep step = CalcKeyPadStep(c.keys, 6.0f, c.oblique, c.toggled);
        EXPECT_EQ(step.moves, c.moves) << std::hex << c.keys;
        if (!c.moves) continue;
        EXPECT_NEAR(step.move.x, c.x, 1e-4f) << std::hex << c.keys;
        EXPECT_NEAR(step.move.y, c.y, 1e-4f) << std::hex << c.keys;
        EXPECT_EQ(step.facing, c.facing) << std::hex << c.keys;
    }
}

TEST(MovePlayerInput, TheSlidePadSnapsItsAngleAndHoldsItsStrengthAtHalfSpeedOrMore) {
    const struct {
        float px, py;
        bool oblique, moves;
        float x, y;
        int facing;
    } cases[] = {
        {1, 0, false, false, 0, 0, 0},                      // under 0.02 of the pad
        {10, 0, false, true, kStep * 0.5f, 0, kFaceRight},  // a tenth: half speed at least
        {30, 40, false, true, 0, kStep, kFaceDown},         // 53 degrees snaps to 90
        {30, 40, true, true, kSlant, kSlant, kFaceDown},    // ... or to 45
        {-40, 10, false, true, -kStep, 0, kFaceLeft},       // 166 degrees snaps to 180
    };
    for (const auto& c : cases) {
        const PlayerStep step = CalcSlidePadStep(fVector2{c.px, c.py}, 100.0f, 6.0f, c.oblique, false);
        EXPECT_EQ(step.moves, c.moves) << c.px << " " << c.py;
        if (!c.moves) continue;
        EXPECT_NEAR(step.move.x, c.x, 2e-3f) << c.px << " " << c.py;
        EXPECT_NEAR(step.move.y, c.y, 2e-3f) << c.px << " " << c.py;
        EXPECT_EQ(step.facing, c.facing) << c.px << " " << c.py;
    }
    // The push itself, for a snapped move that a wall would stop.
    const PlayerStep along = CalcSlidePadStep(fVector2{30, 40}, 100.0f, 6.0f, true, false);
    EXPECT_NEAR(along.unsnapped.x, kStep * 0.6f, 1e-4f);
    EXPECT_NEAR(along.unsnapped.y, kStep * 0.8f, 1e-4f);
    EXPECT_FALSE(CalcSlidePadStep(fVector2{30, 40}, 0.0f, 6.0f, true, false).moves);
}

TEST(MovePlayerInput, AConveyorCarriesToTheNextCellCentreInAtLeastOneFrame) {
    const struct {
        float x, y;
        int cx, cy, floor;
        float framesPerCell;
        bool carries;
        int frames;
        float sx, sy;
    } cases[] = {
        {80, 80, 2, 2, floor_bit::kConveyorRight, 6, true, 6, kStep, 0},
        {80, 80, 2, 2, floor_bit::kConveyorUp, 6, true, 6, 0, -kStep},
        {82, 80, 2, 2, floor_bit::kConveyorLeft, 6, true, 6, -34.0f / 6, 0},  // 34 pixels: 6.375 frames cut to 6
        // 17 pixels at a whole cell per frame: 0 frames by the plain count, so one.
        {127, 80, 3, 2, floor_bit::kConveyorRight, 1, true, 1, 17, 0},
        {80, 80, 2, 2, floor_bit::kCounter, 6, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const ConveyorCarry carry = CalcConveyorCarry(c.x, c.y, c.cx, c.cy, c.floor, c.framesPerCell);
        EXPECT_EQ(carry.carries, c.carries) << c.x << " " << std::hex << c.floor;
        if (!c.carries) continue;
        EXPECT_EQ(carry.frames, c.frames) << c.x << " " << std::hex << c.floor;
        EXPECT_NEAR(carry.step.x, c.sx, 1e-4f) << c.x << " " << std::hex << c.floor;
        EXPECT_NEAR(carry.step.y, c.sy, 1e-4f) << c.x << " " << std::hex << c.floor;
    }
}

using MovePlayer = MoveFixture;

TEST_F(MovePlayer, TheSelectionRangeReachesACellAheadAndOneMoreOverACounter) {
    Set(2, 1, kOpen, kCounterCode);
    Place(me, 80.5f, 80);
    const struct {
        int dir;
        Rectf expected;
    } cases[] = {
        {kMoveUp, {70, 6, 20, 84}},  // over the counter above
        {kMoveDown, {70, 70, 20, 52}},   {kMoveLeft, {38, 70, 52, 20}}, {kMoveRight, {70, 70, 52, 20}},
        {kMoveUpLeft, {38, 38, 52, 52}},  // no reach of its own, but the counter's in both directions
    };
    Set(1, 1, kOpen, kCounterCode);
    for (const auto& c : cases) {
        me.moveDir = static_cast<int16_t>(c.dir);
        const Rectf r = field.CalcSelectedRange(&me);
        EXPECT_EQ(r.x, c.expected.x) << c.dir;
        EXPECT_EQ(r.y, c.expected.y) << c.dir;
        EXPECT_EQ(r.width, c.expected.width) << c.dir;
        EXPECT_EQ(r.height, c.expected.height) << c.dir;
    }
}

TEST_F(MovePlayer, ControlWaitsForTheControlsToSettleWalksByTheKeysAndRidesConveyorsAnyway) {
    me.speed = 3;
    game.keys.held = field_key::kRight;
    field.controls.frames = 7;
    field.MoveCharaControl(&me);
    EXPECT_EQ(field.player.idleFrames, 1);
    EXPECT_EQ(field.player.movedThisFrame, 0);
    EXPECT_EQ(me.speed, 3);

    EXPECT_EQ(me.posX, 80.0f);

    field.controls.frames = 8;
    field.MoveCharaControl(&me);
    EXPECT_EQ(field.player.movedThisFrame, 1);
    EXPECT_EQ(me.speed, -1);  // walking at the game's default; the own speed is kept aside
    EXPECT_EQ(me.keptSpeed, 3);
    EXPECT_NEAR(me.posX, 80.0f + kStep, 1e-4f) << "one frame walked";
    EXPECT_TRUE(Raised(kTriggerPlayerMoveEnd, 0));

    // Back on the centre of a conveyor cell, the belt carries the player on before the controls settle.
    Place(me, 80, 80);
    field.player.movedThisFrame = 0;
    me.speed = 3;
    field.controls.frames = 0;
    game.keys.held = 0;
    Set(2, 2, kOpen, kConveyorRightCode);
    field.MoveCharaControl(&me);
    EXPECT_EQ(field.player.movedThisFrame, 1);
    EXPECT_EQ(me.speed, -1);
    EXPECT_EQ(me.actionFrames, 6);
    EXPECT_NEAR(me.posX, 80.0f + kStep, 1e-4f);
    for (int i = 0; i < 5; ++i) field.MoveCharaControl(&me);
    EXPECT_NEAR(me.posX, 112.0f, 1e-3f);
    EXPECT_EQ(me.cellX, 3);
}

TEST_F(MovePlayer, AWalkEndedThisFrameIsForgottenWhenTheNextFrameStarts) {
    game.keys.held = field_key::kRight;
    field.controls.frames = 8;
    field.MoveCharaControl(&me);
    EXPECT_EQ(field.player.walkEndedThisFrame, 1);
    field.MoveMainProcess();
    EXPECT_EQ(field.player.walkEndedThisFrame, 0);
}

TEST_F(MovePlayer, HeldRightTheKeysWalkThePlayerIntoADiagonalChipAndItSlidesUpAlongIt) {
    // The diagonal of the chip at (3, 2) runs from (128, 64) to (96, 96): x + y = 192, open towards the top left.
    Set(3, 2, kDiagonal);
    game.state.characterAnimationSpeed = 8;  // 4 pixels a frame
    game.keys.held = field_key::kRight;
    field.controls.frames = 8;
    Place(me, 92, 72);
    // Two frames free. From (100, 72) the line is 20 / sqrt 2 = 14.14 away: the circle of 14 meets it after 0.05 of
    // the step, which counts as at once; the step's part along the line, (4, 0) on (1, -1) / sqrt 2 = (2, -2), is
    // walked on the next pass, parallel to the line and so free. Each frame then slides 2 right and 2 up, with the
    // gap kept. At (118, 54) the perpendicular meets the line's top end itself: an end hit there, 0.1 pixel off the
    // corner along (-1, -1) / sqrt 2 and on round it by (2, -2).
    const float off = 0.1f / std::sqrt(2.0f);
    const struct {
        float x, y;
    } frames[] = {{96, 72},  {100, 72}, {102, 70}, {104, 68}, {106, 66}, {108, 64},
                  {110, 62}, {112, 60}, {114, 58}, {116, 56}, {118, 54}, {120 - off, 52 - off}};
    int frame = 0;
    for (const auto& f : frames) {
        field.MoveCharaControl(&me);
        ++frame;
        EXPECT_NEAR(me.posX, f.x, 1e-4f) << frame;
        EXPECT_NEAR(me.posY, f.y, 1e-4f) << frame;
    }
    EXPECT_EQ(me.lookDir, kFaceRight) << "the keys' way, not the slide's";
    EXPECT_EQ(me.cellX, 3);
    EXPECT_EQ(me.cellY, 1);
    EXPECT_EQ(field.player.movedThisFrame, 1);
}

TEST_F(MovePlayer, WalkingByTheKeysTowardsACharacterThatStandsStillBumpsIt) {
    game.keys.held = field_key::kRight;
    field.controls.frames = 8;
    Place(other, 112, 80);  // the cell ahead, in a stop with frames left
    other.action = kActionStop;
    other.actionFrames = 10;
    field.MoveCharaControl(&me);
    EXPECT_TRUE(Raised(kTriggerActiveHit, 7));

    field.InitTriggerInfo();
    game.keys.held = field_key::kLeft;  // walking away from it
    field.MoveCharaControl(&me);
    EXPECT_FALSE(Raised(kTriggerActiveHit, 7));
}

class MoveVehicles : public MoveFixture {
protected:
    MoveVehicles() {
        content::Event ship = AreaEvent(40, kBootSelect);
        ship.header.vehicleKind = 5;
        ship.header.cellX = 7;
        ship.header.cellY = 5;
        EXPECT_TRUE(Load({ship}));
        field.SetVariable(kVariableLocal, fixed_slot::kLocalVariableVehicleEvent, 0);
        field.SetFlag(kFlagLocal, fixed_slot::kLocalFlagRideButtons, true);
        field.SetFlag(kFlagLocal, fixed_slot::kLocalFlagCanBoard, true);
        for (int y = 0; y < kHeight; ++y) {
            Set(3, y, kWater);
            Set(4, y, kWater);
        }
    }
};

TEST_F(MoveVehicles, BoardingNeedsTheButtonsFlagTheBoardFlagAndRoomToStand) {
    Place(me, 80, 80);
    EXPECT_TRUE(field.IsRideChange(&me, true));
    EXPECT_FALSE(field.IsRideChange(&me, false));  // leaving needs flag 2 and a riding map
    field.SetFlag(kFlagLocal, fixed_slot::kLocalFlagCanBoard, false);
    EXPECT_FALSE(field.IsRideChange(&me, true));
    field.SetFlag(kFlagLocal, fixed_slot::kLocalFlagCanBoard, true);
    field.SetFlag(kFlagLocal, fixed_slot::kLocalFlagRideButtons, false);
    EXPECT_FALSE(field.IsRideChange(&me, true));
    field.SetFlag(kFlagLocal, fixed_slot::kLocalFlagRideButtons, true);
    field.SetVariable(kVariableLocal, fixed_slot::kLocalVariableVehicle5State, 2);  // state 2 only leaves
    EXPECT_FALSE(field.IsRideChange(&me, true));

    // Leaving on the riding map, here a copy of this one.
    field.SetFlag(kFlagLocal, fixed_slot::kLocalFlagCanLeave, true);
    EXPECT_FALSE(field.IsRideChange(&me, false));
    field.mapState.ride = field.mapState.info;
    field.mapState.rideMapId = 3;
    EXPECT_TRUE(field.IsRideChange(&me, false));
}

TEST_F(MoveVehicles, AShipTravelsTheWaterAndLandsOnTheShoreAhead) {
    field.player.rideKind = 5;
    Place(me, 112, 80);
    Walk(me, 4, 0, 8);  // water both ways: nothing stops the ship
    EXPECT_EQ(me.posX, 144.0f);

    fVector2 landing{};
    EXPECT_FALSE(field.CalcRideAlightPosition(field.mapState.info, &me, 5, true, true, landing));
    // The landing ship of state 4 looks one cell ahead and up to 16 pixels further.
    field.player.rideKind = 4;
    Place(me, 144, 80);
    me.moveFacing = kFaceRight;
    ASSERT_TRUE(field.CalcRideAlightPosition(field.mapState.info, &me, 4, true, true, landing));
    EXPECT_EQ(landing.x, 176.0f);  // its square of 15.5 ends half a pixel short of the water
    EXPECT_EQ(landing.y, 80.0f);

    me.action = kActionWait;
    game.keys.trigger = field_key::kConfirm;
    field.MovePlayer();
    EXPECT_TRUE(field.IsFlagEnabled(kFlagSystem, fixed_slot::kSystemFlagLand));
    EXPECT_EQ(field.GetVariable(kVariableSystem, fixed_slot::kSystemVariableRideX), 176);
    EXPECT_EQ(field.GetVariable(kVariableSystem, fixed_slot::kSystemVariableRideY), 80);
}

TEST_F(MovePlayer, TheRideSoundLoopsInStateFiveAndIsSilencedOnceAfterwards) {
    SoundCtrlClass& sound = game.sound;
    constexpr int kTrack = 2;
    field.player.rideKind = 5;
    field.MovePlayer();
    EXPECT_EQ(sound.GetReserveSoundID(kTrack), kRideLoopSound);
    field.player.rideKind = kOnFoot;
    field.MovePlayer();
    EXPECT_EQ(sound.GetReserveSoundID(kTrack), 0);
    // Another effect on the track is not cut on the next frames.
    sound.ReserveSE2(12);
    field.MovePlayer();
    EXPECT_EQ(sound.GetReserveSoundID(kTrack), 12);
}

}  // namespace
