// The player in slot 0: moved by the key pad, the slide pad and conveyor floors, one frame at a time and resolved by
// the continuous collision; the keys of the main mode; the selection range in front of a character; and whether and
// where the player may board, leave or land a vehicle. The boarding itself is the scripts' work.

#include <algorithm>
#include <cmath>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"
#include "qelFramework/math/QelMath.h"
#include "ui/JobsMenuSlidePad.h"

namespace {

constexpr int kObliqueOff = 1;  // the stored option value that turns oblique movement off
constexpr int kSecondEffectTrack = 2;
// Reserved on the effect track in place of the ride loop once boarding state 5 has ended.
constexpr int kSilence = 0;
// Until the control has run this many frames, pad and keys are ignored and the player stands; a
// conveyor still carries.
constexpr int kControlSettleFrames = 8;
// Half the side of the selection box in pixels, so the box is 20 by 20 before it is stretched
// ahead.
constexpr int kSelectionHalf = 10;

// Up, down, left, right: the index of a bit here is also the index into the two step tables below,
// so the three must keep one order. The order also decides which bit wins when a floor has
// several.
constexpr int kConveyorBits[4] = {floor_bit::kConveyorUp, floor_bit::kConveyorDown, floor_bit::kConveyorLeft,
                                  floor_bit::kConveyorRight};
// Cell offsets by direction with y growing downward; they are also indexed by a character's facing
// when a landing place is searched.
constexpr int kFacingStepX[4] = {0, 0, -1, 1};
constexpr int kFacingStepY[4] = {-1, 1, 0, 0};

// Pixels per frame. The floor of one frame per cell avoids a division by zero and caps the step at
// one whole cell per frame.
float CellStep(float framesPerCell) {
    return static_cast<float>(kCellPixels) / std::max(framesPerCell, 1.0f);
}

fVector3 Flat(float x, float y) {
    return fVector3{x, y, 0.0f};
}

// Without touch information no finger counts as down. The point is not range checked, so callers
// pass a valid index.
bool FingerDown(const QelTouchPanel* touch, int point) {
    return touch != nullptr && touch->held[point];
}

}  // namespace

// ---- input rules ----------------------------------------------------------------------------------------------------

int FacingOfVector(float x, float y) {
    // A tie goes to the vertical: (3, -3) faces up, and so does a zero push.
    if (std::fabs(y) >= std::fabs(x)) return y <= 0.0f ? kFaceUp : kFaceDown;
    return x <= 0.0f ? kFaceLeft : kFaceRight;
}

PlayerStep CalcKeyPadStep(int heldKeys, float framesPerCell, bool oblique, bool toggled) {
    if ((heldKeys & field_key::kDirections) == 0) return PlayerStep{};
    float x = (heldKeys & field_key::kRight) != 0 ? 1.0f : (heldKeys & field_key::kLeft) != 0 ? -1.0f : 0.0f;
    const float y = (heldKeys & field_key::kDown) != 0 ? 1.0f : (heldKeys & field_key::kUp) != 0 ? -1.0f : 0.0f;
    // The x part is dropped before the facing is derived, so move and facing agree.
    if (!oblique && y != 0.0f) x = 0.0f;
    fVector3 move = Flat(x, y);
    // Keeps an oblique walk as fast as a straight one: right and down give (1, 1), normalised to
    // about (0.71, 0.71), so a 4 pixel step moves about 2.8 on each axis.
    move.Normalize();
    move *= CellStep(framesPerCell) * (toggled ? kToggleSpeedFactor : 1.0f);
    // Keys have no finer angle than the move itself, so both vectors are the same.
    return PlayerStep{true, move, move, FacingOfVector(x, y)};
}

PlayerStep CalcSlidePadStep(const fVector2& push, float padSize, float framesPerCell, bool oblique, bool toggled) {
    if (padSize <= 0.0f) return PlayerStep{};
    const float strength = push.Length() / padSize;
    if (strength < kSlidePadDeadZone) return PlayerStep{};
    // With a strength of 0.1 the factor is 0.4, raised to 0.5; 0.2 gives 0.8; from 0.25 on the
    // walk is at full step.
    const float step =
        CellStep(framesPerCell) * std::clamp(4.0f * strength, 0.5f, 1.0f) * (toggled ? kToggleSpeedFactor : 1.0f);
    float angle = Atan2ToDeg(push.y, push.x);
    if (angle < 0.0f) angle += 360.0f;
    const float snap = oblique ? 45.0f : 90.0f;
    // Rounds to the nearest multiple of the snap angle. With 45 degrees, 350 becomes 360, which
    // has the same sine and cosine as 0; with 90 degrees, 100 becomes 90.
    angle = std::floor(angle / snap + 0.5f) * snap;
    fVector2 along = push;
    along.Normalize();
    // The facing comes from the raw push, not the snapped angle: a push at 30 degrees with oblique
    // movement walks at 45 degrees but still faces right.
    return PlayerStep{true, Flat(CosToDeg(angle) * step, SinToDeg(angle) * step), Flat(along.x * step, along.y * step),
                      FacingOfVector(push.x, push.y)};
}

ConveyorCarry CalcConveyorCarry(float x, float y, int cellX, int cellY, int floor, float framesPerCell) {
    // The first conveyor bit found decides; later ones are not looked at, even when the character
    // already stands on the target.
    for (int d = 0; d < 4; ++d) {
        if ((floor & kConveyorBits[d]) == 0) continue;
        const float half = static_cast<float>(kCellPixels) / 2.0f;
        // With 32 pixel cells, an upward conveyor at cell (3, 5) aims at the centre of cell (3,
        // 4), which is (112, 144).
        const fVector3 to = Flat(static_cast<float>((cellX + kFacingStepX[d]) * kCellPixels) + half,
                                 static_cast<float>((cellY + kFacingStepY[d]) * kCellPixels) + half);
        const fVector3 way = Flat(to.x - x, to.y - y);
        if (way.x == 0.0f && way.y == 0.0f) return ConveyorCarry{};
        // Closer than one frame's step the plain count is 0 frames: the carry then takes one.
        const float frames = std::floor(way.Length() * std::max(framesPerCell, 1.0f) / kCellPixels);
        // The step is the way divided by the whole count, so the carry ends on the centre. At 8
        // frames per cell of 32 pixels, 30 pixels give 7.5, cut to 7 frames of about 4.3 pixels.
        // The upper limit keeps the conversion to int in range.
        const int count = frames < 1.0f ? 1 : static_cast<int>(std::min(frames, 32767.0f));
        return ConveyorCarry{true, way * (1.0f / static_cast<float>(count)), count};
    }
    return ConveyorCarry{};
}

// ---- control ----------------------------------------------------------------------------------------------------

namespace {

// The walk at the game's default frames per cell keeps the player's own speed aside.
void KeepSpeed(FieldCharaData* chara) {
    // The check matters when this runs on consecutive frames: a second call would otherwise
    // overwrite the kept speed with -1.
    if (chara->speed != -1) chara->keptSpeed = chara->speed;
    chara->speed = -1;
}

// Acts only while the speed is still -1, so a speed set by something else in the meantime stays.
void RestoreSpeed(FieldCharaData* chara) {
    if (chara->speed == -1) chara->speed = chara->keptSpeed;
}

}  // namespace

// One frame of control. A running action or a player lock only continues the current action;
// otherwise a conveyor comes first, then the slide pad, then the keys, and without any of them the
// player stands. Every path ends in act(), so the character's action advances exactly once per
// call.
void FieldClass2::MoveCharaControl(FieldCharaData* chara) {
    const GameClass& game = Game();
    const QelTouchPanel* touch = GetTouchInfo();
    JobsMenuSlidePad* pad = controls.slidePad;
    const bool locked = flagsVariables.playerLock > 0;
    // The pad is hidden under a lock only once both fingers are up, so it does not vanish under a
    // finger still holding it.
    if (locked && !FingerDown(touch, 0) && !FingerDown(touch, 1) && pad != nullptr) {
        pad->isShown = false;
        pad->isMoved = false;
    }

    // Advances the action and, when a walk ends with it, raises the move-end trigger and clears
    // the input mark set by the walk branches below.
    const auto act = [this, chara] {
        MoveCharaAction(chara);
        if (IsCharaActionWalkEnd(chara)) {
            AddTrigger(kTriggerPlayerMoveEnd, 0);
            chara->inputMove = 0;
            player.walkEndedThisFrame = 1;
        }
    };
    const auto stand = [this, chara] {
        ++player.idleFrames;
        SetCharaCommand(chara, chara_command::kStand, false, false, false);
    };

    // Neither the floor nor the input is read in this state, so a new step cannot replace an
    // action in progress.
    if (IsCharaActionActive(chara) || locked) {
        RestoreSpeed(chara);
        act();
        return;
    }

    const float framesPerCell = CalcCharaAnimeSpeed(-1);
    const ConveyorCarry carry = CalcConveyorCarry(chara->posX, chara->posY, chara->cellX, chara->cellY,
                                                  GetFloorAttributeOfChara(chara), framesPerCell);
    // Tested before the event, settle and second-finger checks, so none of those stops a conveyor.
    if (carry.carries) {
        KeepSpeed(chara);
        SetCharaMove(chara, carry.step.x, carry.step.y, 0.0f, carry.frames, -1, kConveyorAnimeTop);
        chara->inputMove = 1;
    } else {
        if (CheckSyncEventActive() || IsUpdateNextMainMode() || controls.frames < kControlSettleFrames ||
            FingerDown(touch, 1)) {
            RestoreSpeed(chara);
            stand();
            act();
            return;
        }
        const bool oblique = game.state.options.obliqueMovement != kObliqueOff;
        const bool toggled = controls.toggled != 0;
        PlayerStep step{};
        if (pad != nullptr) {
            step = CalcSlidePadStep(pad->CalcMove(), pad->GetPadSize(), framesPerCell, oblique, toggled);
            // If the snapped move would leave the position exactly unchanged, the exact push
            // direction is tried instead: a push at 30 degrees blocked at 45 can still go on at
            // 30. The replacement is not tested here; the collision below handles it.
            if (step.moves && oblique) {
                const fVector3 tried = CalcMoveCharaPosition(chara, step.move, 1);
                if (tried.x == chara->posX && tried.y == chara->posY) step.move = step.unsnapped;
            }
        }
        // The keys count only when the pad gives no step, so the pad wins when both are used.
        if (!step.moves) {
            step = CalcKeyPadStep(static_cast<int>(game.keys.held), framesPerCell, oblique, toggled);
            if (!step.moves) {
                player.movedThisFrame = 0;
                stand();
                act();
                return;
            }
        }
        KeepSpeed(chara);
        // Input walks are set for a single frame, so the direction can change on the next one.
        SetCharaMove(chara, step.move.x, step.move.y, 0.0f, 1, step.facing, -1);
        chara->inputMove = 1;
    }
    if (pad != nullptr) pad->isMoved = true;
    // Must follow SetCharaMove and precede act(): it works on the move just set, before the action
    // is advanced.
    MoveCharaActiveHit(chara);
    // MovePlayer reads this to refresh the selected event while the player is still walking. It is
    // cleared only when neither pad nor keys give a step; the other early returns leave it as it
    // was.
    player.movedThisFrame = 1;
    act();
}

// ---- the main mode's keys -----------------------------------------------------------------------------------------

void FieldClass2::MovePlayer() {
    GameClass& game = Game();
    FieldCharaData* me = &charas[kPlayerSlot];
    // Cleared first, so the early returns below leave no stale selection when the player has not
    // moved.
    player.selectedEvent = -1;
    // The ride sound loops while state 5 lasts; leaving it silences the track once, so that other effects on the
    // track are not cut every frame.
    const int reserved = game.sound.GetReserveSoundID(kSecondEffectTrack);
    if (player.rideKind == kRideStateWithSound) {
        // Reserved only when the track does not hold the loop yet, so it is not requested anew
        // each frame.
        if (reserved != kRideLoopSound) game.sound.ReserveSE2(kRideLoopSound);
    } else if (reserved == kRideLoopSound) {
        game.sound.ReserveSE2(kSilence);
    }

    if (!IsMovePlayerActive()) {
        if (player.movedThisFrame != 0) player.selectedEvent = CalcSelectedEventID(me);
        return;
    }
    // Runs before the wait check, so the triggers of a finished walk are handled even when the
    // keys are not read in this frame.
    if (IsPlayerMoveEnd()) MovePlayerOfTrigger();
    if (!IsCharaActionWait(me)) {
        if (player.movedThisFrame != 0) player.selectedEvent = CalcSelectedEventID(me);
        return;
    }
    player.selectedEvent = CalcSelectedEventID(me);
    // The keys form one chain, so at most one acts per frame, and confirm hides the others even
    // when no landing place is found.
    if (game.KeyTrigger(field_key::kConfirm)) {
        if (player.rideKind == kOnFoot) {
            SelectedEvent(me);
            return;
        }
        fVector2 landing{};
        if (CalcRideAlightPosition(mapState.info, me, player.rideKind, true, true, landing)) {
            // The landing is only requested here: the flag and the position, cut to whole pixels,
            // are left in system storage for the scripts. Without a landing place nothing is
            // written.
            SetFlag(kFlagSystem, fixed_slot::kSystemFlagLand, true);
            SetVariable(kVariableSystem, fixed_slot::kSystemVariableRideX, static_cast<int>(landing.x));
            SetVariable(kVariableSystem, fixed_slot::kSystemVariableRideY, static_cast<int>(landing.y));
        }
    } else if (game.KeyTrigger(field_key::kWorldMap)) {
        if (IsWorldMapEnable()) SetNextMode(ToCode(FieldMode::MenuPauseWorldMap));
    } else if (game.KeyTrigger(field_key::kQuit)) {
        if (!IsMenuChangeEnabled()) return;
        // The suspend date and the system save are written only if the suspend save reports a
        // nonzero result, but the app stops in either case.
        if (game.SaveSuspendData() != 0) {
            game.WriteSystemSuspendDate();
            game.FlushSystemSave();
        }
        StopApp();
    } else if (game.KeyTrigger(field_key::kSave)) {
        if (IsSaveMenuEnabled()) SetNextMode(ToCode(FieldMode::MenuPauseSave));
    } else if (game.KeyTrigger(field_key::kBack)) {
        if (IsMenuChangeEnabled()) SetNextMode(ToCode(FieldMode::MenuPauseSelect));
    }
}

// ---- selection ----------------------------------------------------------------------------------------------------

Rectf FieldClass2::CalcSelectedRange(const FieldCharaData* chara) const {
    // The casts drop the fraction, so the box lies on whole pixels: posX 100.7 gives 90 to 110.
    float left = static_cast<float>(static_cast<int>(chara->posX - kSelectionHalf));
    float top = static_cast<float>(static_cast<int>(chara->posY - kSelectionHalf));
    float right = static_cast<float>(static_cast<int>(chara->posX + kSelectionHalf));
    float bottom = static_cast<float>(static_cast<int>(chara->posY + kSelectionHalf));
    const float reach = static_cast<float>(kCellPixels);
    // Stretches the box by one cell ahead. Other directions, the oblique ones among them, get no
    // stretch here.
    switch (chara->moveDir) {
        case kMoveUp: top -= reach; break;
        case kMoveDown: bottom += reach; break;
        case kMoveLeft: left -= reach; break;
        case kMoveRight: right += reach; break;
        default: break;
    }
    // The table holds eight x steps followed by eight y steps; the range check keeps the index
    // inside it.
    if (chara->moveDir >= 0 && chara->moveDir < 8) {
        const int dx = s_MoveDirToMoves[chara->moveDir];
        const int dy = s_MoveDirToMoves[8 + chara->moveDir];
        const int floor = GetFloorAttributeOfPosition(chara->layer, ToMoveCellX(chara->layer, chara->cellX, dx),
                                                      ToMoveCellY(chara->layer, chara->cellY, dy));
        // A counter in the next cell lets the selection reach across it. Facing up at y 100 with
        // 32 pixel cells, the top goes from 90 to 58 and then to 26.
        if ((floor & floor_bit::kCounter) != 0) {
            if (dx < 0) left -= reach;
            if (dx > 0) right += reach;
            if (dy < 0) top -= reach;
            if (dy > 0) bottom += reach;
        }
    }
    return Rectf{left, top, right - left, bottom - top};
}

// ---- vehicles -----------------------------------------------------------------------------------------------------

bool FieldClass2::IsRideChange(FieldCharaData* chara, bool board) {
    // Tells whether the scripts' ride buttons may board or leave right now. The vehicle's state
    // variable and the permission flags choose a ride kind, whose landing rules are then tested at
    // the character's own position.
    if (CheckSyncEventActive() || IsUpdateNextMainMode()) return false;
    if (!IsFlagEnabled(kFlagLocal, fixed_slot::kLocalFlagRideButtons)) return false;
    const FieldEventHeader vehicle = GetEventData(GetVariable(kVariableLocal, fixed_slot::kLocalVariableVehicleEvent));
    int value = -1;
    // Only vehicle kinds 5 and 6 have a state variable; any other kind refuses the change.
    switch (vehicle.SignedByte(event_header::kVehicleKind)) {
        case 5: value = GetVariable(kVariableLocal, fixed_slot::kLocalVariableVehicle5State); break;
        case 6: value = GetVariable(kVariableLocal, fixed_slot::kLocalVariableVehicle6State); break;
        default: return false;
    }
    const bool canBoard = IsFlagEnabled(kFlagLocal, fixed_slot::kLocalFlagCanBoard);
    const bool canLeave = IsFlagEnabled(kFlagLocal, fixed_slot::kLocalFlagCanLeave) && mapState.rideMapId >= 1;
    int rideKind = -1;
    bool onRidingMap = false;
    // State 0 allows both ways, boarding as 5 and leaving as 6; state 1 only boards and state 2
    // only leaves, both as 4. Leaving is judged on the ride map, boarding on the current one.
    switch (value) {
        case 0:
            if (board && canBoard) rideKind = 5;
            if (!board && canLeave) {
                rideKind = 6;
                onRidingMap = true;
            }
            break;
        case 1:
            if (board && canBoard) rideKind = 4;
            break;
        case 2:
            if (!board && canLeave) {
                rideKind = 4;
                onRidingMap = true;
            }
            break;
        default: break;
    }
    if (rideKind < 0) return false;
    const FieldMapInfo& map = onRidingMap ? mapState.ride : mapState.info;
    const fVector3 at =
        Flat(static_cast<float>(static_cast<int>(chara->posX)), static_cast<float>(static_cast<int>(chara->posY)));
    // Reads the normal set rather than the fine one, and checks events only when the test is on
    // the current map.
    return IsRideAlightPosition(map, chara, at, rideKind, false, !onRidingMap);
}

// The search always reads the fine set and the events, whatever the two flags say.
bool FieldClass2::CalcRideAlightPosition(const FieldMapInfo& map, FieldCharaData* chara, int rideKind, bool /*fine*/,
                                         bool /*checkEvents*/, fVector2& out) {
    // Probes run in this order and the first that fits wins, so the exact place is preferred to
    // the 2 pixel nudges.
    constexpr float kOffsets[5][2] = {{0, 0}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}};
    constexpr float kAlong[4] = {4, 8, 12, 16};
    // A facing outside the four straight ones falls back to down, which keeps the table index
    // valid.
    const int facing = chara->moveFacing >= 0 && chara->moveFacing < 4 ? chara->moveFacing : int{kFaceDown};
    const float fx = static_cast<float>(kFacingStepX[facing]);
    const float fy = static_cast<float>(kFacingStepY[facing]);
    float baseX = static_cast<float>(static_cast<int>(chara->posX));
    float baseY = static_cast<float>(static_cast<int>(chara->posY));
    // Ride kind 4 searches one cell ahead and adds four probes further along the facing. At (100,
    // 100) facing right with 32 pixel cells the base is (132, 100), and the extra probes run from
    // x 136 to 148.
    const bool reaching = rideKind == kRideStateFirst;
    if (reaching) {
        baseX += fx * kCellPixels;
        baseY += fy * kCellPixels;
    }
    const int probes = reaching ? 9 : 5;
    for (int i = 0; i < probes; ++i) {
        const fVector3 probe = i < 5 ? Flat(baseX + kOffsets[i][0], baseY + kOffsets[i][1])
                                     : Flat(baseX + fx * kAlong[i - 5], baseY + fy * kAlong[i - 5]);
        if (IsRideAlightPosition(map, chara, probe, rideKind, true, true)) {
            // Written only on success; a failed search leaves the caller's value untouched.
            out = fVector2{probe.x, probe.y};
            return true;
        }
    }
    return false;
}

// Tests a square around the position: first against each quarter of the cells around it, then, if
// asked, against the events of the map. The character supplies only the layer and the context of
// the pass checks; the place tested is the given position.
bool FieldClass2::IsRideAlightPosition(const FieldMapInfo& map, FieldCharaData* chara, const fVector3& position,
                                       int rideKind, bool fine, bool checkEvents) {
    const float h = LandingHalfSize();
    const int layer = chara->layer;
    const FieldLayer* l = map.layers != nullptr && layer >= 0 && layer < map.layerCount ? &map.layers[layer] : nullptr;
    if (l == nullptr) return false;
    const Quad3f square(position.x - h, position.y - h, 2.0f * h, 2.0f * h);
    // One extra cell on each side also takes in neighbours that only touch the square, and makes
    // up for the cast rounding negative values towards zero. With h 10 and 32 pixel cells, x 100
    // gives columns 1 to 4.
    int left = static_cast<int>((position.x - h) / kCellPixels) - 1;
    int right = static_cast<int>((position.x + h) / kCellPixels) + 1;
    int top = static_cast<int>((position.y - h) / kCellPixels) - 1;
    int bottom = static_cast<int>((position.y + h) / kCellPixels) + 1;
    // On a wrapping layer, columns outside the map are kept; the quarter test maps them to the
    // opposite side.
    if (l->wrapsX == 0) {
        left = std::max(left, 0);
        right = std::min(right, map.width - 1);
    }
    if (l->wrapsY == 0) {
        top = std::max(top, 0);
        bottom = std::min(bottom, map.height - 1);
    }
    for (int cy = top; cy <= bottom; ++cy) {
        for (int cx = left; cx <= right; ++cx) {
            for (int q = 0; q < 4; ++q) {
                if (!IsRideAlightPosition(map, chara, square, cx, cy, q, rideKind, fine)) return false;
            }
        }
    }
    if (!checkEvents) return true;

    const Rectf box{position.x - h, position.y - h, 2.0f * h, 2.0f * h};
    for (int i = 0; i < events.mapCount; ++i) {
        if (!CheckEventAppear(i)) continue;
        const FieldEventHeader header = GetEventData(i);
        const float w = static_cast<float>(header.Byte(event_header::kWidth) * kCellPixels);
        const float hh = static_cast<float>(header.Byte(event_header::kHeight) * kCellPixels);
        if (header.IsCharacter()) {
            const FieldCharaData* other = GetEventChara(i);
            if (other == nullptr || other->layer != layer) continue;
            // A character without a block box blocks with a square as large as the landing one;
            // otherwise its area has the event's size in cells and starts 16 pixels left of and
            // above its position.
            const Rectf blocking = other->blockBox == 0 ? Rectf{other->posX - h, other->posY - h, 2.0f * h, 2.0f * h}
                                                        : Rectf{other->posX - 16.0f, other->posY - 16.0f, w, hh};
            if (blocking.IsHit(box)) return false;
        } else {
            // Other events block only on the same layer and when marked solid.
            if (header.Byte(event_header::kLayer) != layer) continue;
            if ((header.Byte(event_header::kOptions) & event_option::kSolid) == 0) continue;
            const Rectf area{static_cast<float>(header.Byte(event_header::kCellX) * kCellPixels),
                             static_cast<float>(header.Byte(event_header::kCellY) * kCellPixels), w, hh};
            if (area.IsHit(box)) return false;
        }
    }
    return true;
}

// Without the fine set the blocking shape is read from the normal set's quarter values: the level data were laid out
// on that reading, and a value above 7 is no shape.
bool FieldClass2::IsRideAlightPosition(const FieldMapInfo& map, FieldCharaData* chara, const Quad3f& square, int cellX,
                                       int cellY, int quarter, int rideKind, bool fine) {
    const int layer = chara->layer;
    if (map.layers == nullptr || layer < 0 || layer >= map.layerCount || rideKind < 0 || rideKind >= kRideKinds)
        return false;
    const FieldLayer& l = map.layers[layer];
    int cx = cellX;
    int cy = cellY;
    // Adding the width before the second remainder makes negative columns valid: -1 on a map 20
    // wide becomes 19.
    if (l.wrapsX != 0 && map.width > 0) cx = (cx % map.width + map.width) % map.width;
    if (l.wrapsY != 0 && map.height > 0) cy = (cy % map.height + map.height) % map.height;
    if (cx < 0 || cx >= map.width || cy < 0 || cy >= map.height) return false;

    // Uses the unwrapped cell, unlike the chip lookup, so the quarter lies next to the tested
    // square even across a map edge. Bit 0 of the quarter picks the right half and the division by
    // 2 the lower one: quarter 3 is the lower right.
    const float left = static_cast<float>(cellX * kCellPixels + 16 * (quarter & 1));
    const float top = static_cast<float>(cellY * kCellPixels + 16 * (quarter / 2));
    const fVector3 a = Flat(left, top);
    const fVector3 b = Flat(left + 16.0f, top);
    const fVector3 c = Flat(left + 16.0f, top + 16.0f);
    const fVector3 d = Flat(left, top + 16.0f);

    int shape = 0;
    if (l.chips != nullptr) {
        const int id = l.chips[static_cast<int64_t>(cy) * map.width + cx];
        const FieldChipAttributeInfo* record =
            GetChipAttributeInfo(map, ChipIDToImageID(id), id < 0 ? -1 : ChipIDToInnerChipID(id));
        shape = fine ? record->fineShapes[rideKind][quarter] : record->normalValues[rideKind][quarter];
    }
    // Shape 1 blocks the full quarter; 2 to 5 block the lower right, upper left, lower left and
    // upper right triangle. Shapes 6 and 7 block only along a diagonal, added as lines below.
    switch (shape) {
        case 1:
            if (square.IsHit2D(Quad3f(a, b, c, d))) return false;
            break;
        case 2:
            if (square.IsHit2D(Triangle3f(b, c, d))) return false;
            break;
        case 3:
            if (square.IsHit2D(Triangle3f(a, b, d))) return false;
            break;
        case 4:
            if (square.IsHit2D(Triangle3f(a, c, d))) return false;
            break;
        case 5:
            if (square.IsHit2D(Triangle3f(a, b, c))) return false;
            break;
        default: break;
    }
    // The line list is shared state of the class, so it is emptied for each quarter; lines left
    // from the previous one would block wrongly.
    collision.lineCount = 0;
    if (shape == 6) {
        AddCheckLineList(a, c);
        AddCheckLineList(c, a);
    } else if (shape == 7) {
        AddCheckLineList(b, d);
        AddCheckLineList(d, b);
    }
    const fVector3 corners[4] = {a, b, c, d};
    // Edge e runs from corner e to the next: 0 top, 1 right, 2 bottom, 3 left, with the remainder
    // closing the loop. An edge that may not be crossed becomes a line, so an open quarter can
    // still refuse a landing across its border.
    for (int e = 0; e < 4; ++e) {
        if (!IsPassMoveEnable(map, chara, cx, cy, quarter, e, rideKind, fine))
            AddCheckLineList(corners[e], corners[(e + 1) % 4]);
    }
    for (int i = 0; i < collision.lineCount; ++i) {
        if (square.IsHit2D(Line3f{collision.lines[i].start, collision.lines[i].end})) return false;
    }
    return true;
}
