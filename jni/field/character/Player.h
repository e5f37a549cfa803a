#pragma once

#include <cstdint>

#include "field/character/FieldCharaData.h"

// The player's control, the vehicles and the vehicle memory (PlayerControl.cpp, Vehicles.cpp, FieldSave.cpp).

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
