#pragma once

#include <cstdint>

#include "field/character/FieldCharaData.h"
#include "qelFramework/math/Vector.h"

// The player's control, the vehicles and the vehicle memory (PlayerControl.cpp, FieldSave.cpp).

// Vehicle state of the field: the ride kind used by the quarter checks, 0 on foot; 4-6 boarding states.
inline constexpr int kRideKinds = 7;
inline constexpr int kVehicleKinds = 7;  // index 0 is never set
inline constexpr int kOnFoot = 0;
// Boarding states; 5 keeps the ride sound running on effect track 2.
inline constexpr int kRideStateFirst = 4;
inline constexpr int kRideStateWithSound = 5;
inline constexpr int kRideStateLast = 6;

inline constexpr float kToggleSpeedFactor = 1.4f;
inline constexpr float kSlidePadDeadZone = 0.02f;
inline constexpr int kRideLoopSound = 161;

struct PlayerInputState {
    FieldCharaData* player;  // slot 0 once the characters are initialised
    int32_t rideKind;        // kOnFoot or a ride kind 1-6
    uint8_t movedThisFrame;
    uint8_t walkEndedThisFrame;
    int32_t idleFrames;
    int32_t selectedEvent;  // event index of the selected event, -1 none
    int32_t playerSpeed;    // the player's speed index as set up
    int32_t lookSlot;       // slot that the camera follows
};

// The vehicles of the current map and the remembered vehicles of the game. Records are whole character records,
// copied raw; map IDs and scenarios are -1 until a vehicle was first placed.
struct VehicleMemory {
    FieldCharaData* vehicles[kVehicleKinds];  // the character bound to each vehicle kind on this map, or null
    FieldCharaData records[kVehicleKinds];
    int32_t mapIds[kVehicleKinds] = {-1, -1, -1, -1, -1, -1, -1};
    int32_t scenarios[kVehicleKinds] = {-1, -1, -1, -1, -1, -1, -1};
};

// One frame of the player's walk from the key pad or the slide pad (PlayerControl.cpp): the move in pixels, the move
// along the push itself (tried when the snapped move is blocked), and the facing. `moves` is false without input.
struct PlayerStep {
    bool moves;
    fVector3 move;
    fVector3 unsnapped;
    int facing;
};

// The facing of a push: vertical when |y| >= |x| (up for y <= 0), else horizontal (left for x <= 0).
int FacingOfVector(float x, float y);
// Held direction keys: right wins over left and down over up; without oblique movement a vertical key wins.
PlayerStep CalcKeyPadStep(int heldKeys, float framesPerCell, bool oblique, bool toggled);
// The slide pad pushed by `push` on a pad of `padSize`: nothing below the dead zone; the strength 4 |push| / size is
// held within 0.5 .. 1; the angle snaps to 90 degrees, or 45 with oblique movement.
PlayerStep CalcSlidePadStep(const fVector2& push, float padSize, float framesPerCell, bool oblique, bool toggled);

// The carry of a conveyor floor to the centre of the next cell: the step per frame over `frames` frames, at least
// one. `carries` is false off a conveyor or when already there.
struct ConveyorCarry {
    bool carries;
    fVector3 step;
    int frames;
};
ConveyorCarry CalcConveyorCarry(float x, float y, int cellX, int cellY, int floor, float framesPerCell);
