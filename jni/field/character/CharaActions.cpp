// Carrying out character commands: timed actions, free walks, command lists, the states and their per-frame
// handlers, the jump and fly frames, the auto-move patterns and the choice of animation.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

namespace {

namespace fc = field_constant;
namespace cc = chara_command;

// Animation rates are stored as whole sixteenths: a table value of 16 gives a speed of 1.0, and 24
// gives 1.5.
constexpr float kAnimeRateUnit = 0.0625f;

int16_t ToS16(float value) {
    // The test is negated because each comparison with NaN is false: NaN enters this branch, fails
    // the second test as well and becomes 0. Values at or below -32768 saturate. Converting either
    // kind directly to int16_t would be undefined behaviour.
    if (!(value > -32768.0f)) return value < 0.0f ? INT16_MIN : 0;  // also NaN
    return value > 32767.0f ? INT16_MAX : static_cast<int16_t>(value);
}

int16_t ToS16(int value) {
    return static_cast<int16_t>(std::clamp(value, static_cast<int>(INT16_MIN), static_cast<int>(INT16_MAX)));
}

int FacingOf(int moveDir) {
    // A direction outside 0 to 7 falls back to facing up, so the result can index the four-entry
    // facing tables without another test.
    return moveDir >= 0 && moveDir < 8 ? kMoveDirToFacing[moveDir] : int{kFaceUp};
}

// The per-frame step of a one-cell walk in a move direction; diagonals have none.
void WalkVector(int direction, float& x, float& y) {
    // Both outputs are cleared first, so a diagonal or unknown direction yields a zero vector. The
    // length written here is a whole cell; SetCharaCommand divides it by the frame count to get
    // the step.
    x = y = 0.0f;
    switch (direction) {
        case kMoveUp: y = -static_cast<float>(kCellPixels); break;
        case kMoveDown: y = static_cast<float>(kCellPixels); break;
        case kMoveLeft: x = -static_cast<float>(kCellPixels); break;
        case kMoveRight: x = static_cast<float>(kCellPixels); break;
        default: break;
    }
}

}  // namespace

// ---- Wrapping distances --------------------------------------------------------------------------------------------

int FieldClass2::ShortestCellDelta(int layer, int from, int to, bool horizontal) const {
    // On a looping layer the difference is reduced to the nearer way round. With a width of 10,
    // going from 9 to 0 gives -9, which is below -5, so 10 is added and the result is 1. A
    // distance of exactly half the map keeps its sign. Without looping, or with an empty map, the
    // plain difference is returned.
    const int delta = to - from;
    const bool wraps = horizontal ? IsLayerLoopXEnable(layer) : IsLayerLoopYEnable(layer);
    const int size = horizontal ? mapState.info.width : mapState.info.height;
    if (!wraps || size <= 0) return delta;
    int d = delta % size;
    if (d > size / 2) d -= size;
    if (d < -(size / 2)) d += size;
    return d;
}

float FieldClass2::ShortestPixelDelta(int layer, float from, float to, bool horizontal) const {
    const float delta = to - from;
    const bool wraps = horizontal ? IsLayerLoopXEnable(layer) : IsLayerLoopYEnable(layer);
    const float size = static_cast<float>((horizontal ? mapState.info.width : mapState.info.height) * kCellPixels);
    if (!wraps || size <= 0.0f) return delta;
    // fmod keeps the sign of delta, so both corrections below are needed, and at most one of them
    // applies. This is the pixel counterpart of ShortestCellDelta, with the size scaled by
    // kCellPixels.
    float d = std::fmod(delta, size);
    if (d > size / 2.0f) d -= size;
    if (d < -size / 2.0f) d += size;
    return d;
}

// ---- Commands ------------------------------------------------------------------------------------------------------

void FieldClass2::SetCharaCommand(FieldCharaData* chara, int command, bool keepSpeed, bool collide, bool eighth) {
    // The new values are worked out from the character's present state before anything is written,
    // since SetCharaAction overwrites the fields they are derived from. Only the non-walk branch
    // passes them all on; a walk uses just the direction and leaves pose, frequency, alpha and
    // flags as they are.
    const int action = CommandToAction(chara->action, command);
    const int direction = CommandToMoveDirOfLook(chara, command);
    const int pose = CommandToPose(chara->pose, command);
    const int frequency = CommandToFrequency(chara->frequency, chara->defaultFrequency, command);
    const int alpha = CommandToAlpha(chara->alpha, command);
    const int flags = CommandToFlags(chara->flags, command);
    int speed = chara->speed;
    if (!keepSpeed && speed == kSpeedGameDefault) speed = chara->keptSpeed;
    speed = CommandToSpeed(speed, chara->defaultSpeed, command);

    if (action != kActionWalk) {
        // Any action other than a walk ends the run of eighth steps. GetPassFlagsOfAuto relies on
        // this: its pause after a full cell is lifted once the wait command has reset the count.
        chara->moveEvent = -1;
        chara->eighthSteps = 0;
        SetCharaAction(chara, action, direction, pose, frequency, speed, alpha, flags, command);
        return;
    }

    // The speed is a number of frames per cell, so a larger value means slower movement. The lower
    // bound of 1 keeps the divisions below from dividing by zero. The walk reads chara->speed as
    // stored, not the local speed computed above.
    const float frames = std::max(CalcCharaAnimeSpeed(chara->speed), 1.0f);
    float vx = 0.0f;
    float vy = 0.0f;
    WalkVector(direction, vx, vy);
    if (eighth) {
        vx /= 8.0f;
        vy /= 8.0f;
    }
    float stepX = 0.0f;
    float stepY = 0.0f;
    int duration = 0;
    if (!collide) {
        stepX = vx / frames;
        stepY = vy / frames;
        duration = ToS16(frames);
    } else {
        // Collision decides how far the character really gets, and the duration is then fitted to
        // that distance so that the pace stays the same. With 16 frames per cell, an unhindered
        // eighth step covers an eighth of a cell and takes 2 frames; if it is stopped halfway, it
        // takes 1.
        const fVector3 resolved = CalcMoveCharaPosition(chara, fVector3{vx, vy, 0.0f}, 1);
        // The resolved point is wrapped on a looping layer: travel the short way over the seam.
        float tx = ShortestPixelDelta(chara->layer, chara->posX, resolved.x, true);
        float ty = ShortestPixelDelta(chara->layer, chara->posY, resolved.y, false);
        // A non-finite distance becomes no movement at all, because converting it to an int
        // further down would be undefined.
        if (!std::isfinite(tx) || !std::isfinite(ty)) tx = ty = 0.0f;
        const float length = std::sqrt(tx * tx + ty * ty);
        // Rounding up keeps the step from exceeding the normal pace, and the minimum of 1 covers a
        // fully blocked move, which becomes a single frame with a zero step.
        duration = std::max(static_cast<int>(std::ceil(length / (static_cast<float>(kCellPixels) / frames))), 1);
        // The limit matches the 16-bit actionFrames field. It is applied before the steps are
        // divided out, so that step times duration still adds up to the whole distance.
        duration = std::min(duration, static_cast<int>(INT16_MAX));
        stepX = tx / static_cast<float>(duration);
        stepY = ty / static_cast<float>(duration);
    }
    SetCharaMove(chara, stepX, stepY, 0.0f, duration, -1, -1);
    // Must follow SetCharaMove only in the sense of the running count: successive eighth walks add
    // one each, while a full-cell walk sets it back to 0.
    chara->eighthSteps = eighth ? static_cast<int16_t>(chara->eighthSteps + 1) : int16_t{0};
}

void FieldClass2::SetNextCharaCommand(FieldCharaData* chara) {
    const int32_t* list = GetCharaCommands(chara);
    // The loop runs on through commands that take no action, such as changes of a setting, and
    // returns as soon as one starts an action. Several list entries can therefore be used up in a
    // single frame.
    while (HasNextCharaCommand(chara)) {
        if (chara->commandIndex < 0 || chara->commandIndex >= kFieldCharaCommands) return;
        const int command = list[chara->commandIndex];
        const int action = CommandToAction(chara->action, command);
        if (chara->action == kActionJump && action != kActionNone) {
            ++chara->commandIndex;  // part of the jump's path, already travelled
            continue;
        }
        // After a move, a character below the top frequency first gets a stop, whose length comes
        // from its frequency. The index is not advanced, so the same command is looked at again
        // when the stop is over; by then the action is no longer a move and the command can run.
        if (IsCharaActionMove(chara) && !IsCharaFrequencyMax(chara)) {
            SetCharaCommand(chara, cc::kStop, false, false, false);
            return;
        }
        if (IsValidCharaCommand(chara, command)) {
            // The index has to move on before the command is carried out: for a jump,
            // SetCharaAction hands commandIndex to GetAfterPosition, and it must point at the
            // entries after the jump, which describe its path.
            ++chara->commandIndex;
            SetCharaCommand(chara, command, false, false, false);
            if (chara->action != kActionNone) return;
            continue;
        }
        // A walk that cannot be made still turns the character towards the obstacle and reports
        // the contact, so bumping into something has an effect even though the cell does not
        // change.
        if (action == kActionWalk) {
            const int direction = CommandToMoveDirOfLook(chara, command);
            SetCharaCommand(chara, WalkCommandToDirCommand(chara, command), false, false, false);
            MoveCharaPassiveHit(chara, direction);
        }
        // With this flag a blocked command is dropped and the next one tried at once. Without it,
        // the character stops below with the index unchanged and tries the same command again once
        // the stop has run out.
        if (chara->Has(chara_flag::kSkipBlockedCommands)) {
            ++chara->commandIndex;
            continue;
        }
        SetCharaCommand(chara, cc::kStop, false, false, false);
        return;
    }
}

void FieldClass2::SetCharaEventActionStart(FieldCharaData* chara, int eventId, int frequency, int flags, int count) {
    chara->commandEvent = static_cast<int16_t>(eventId);
    chara->frequency = static_cast<int16_t>(frequency);
    // The count is held to the capacity of the command list, and a negative count means an empty
    // list.
    chara->commandCount = static_cast<int16_t>(std::clamp(count, 0, kFieldCharaCommands));
    chara->commandIndex = 0;
    SetCharaFlags(chara, flags, true);
    // This comes last because entering the event state runs the first command immediately from the
    // fields set above. If the character is already in that state, SetCharaState returns early:
    // nothing is cleared, the current action runs out and MoveCharaEvent then picks up the new
    // list from index 0.
    SetCharaState(chara, kCharaStateEvent);
}

// ---- Actions -------------------------------------------------------------------------------------------------------

void FieldClass2::SetCharaAction(FieldCharaData* chara, int action, int moveDir, int pose, int frequency, int speed,
                                 int alpha, int flags, int command) {
    chara->lastAction = chara->action;
    chara->action = static_cast<int16_t>(action);
    chara->frequency = static_cast<int16_t>(frequency);
    chara->speed = static_cast<int16_t>(speed);
    chara->pose = static_cast<int16_t>(pose);
    chara->alpha = static_cast<int16_t>(alpha);
    // The flags are written before SetCharaAnime is called at the end, because that call reads the
    // frozen and keep-phase bits from them.
    chara->flags = static_cast<uint16_t>(flags);
    chara->actionFrame = 0;
    chara->actionFrames = 0;
    const int startLevel = GetCharaLevel(chara);
    const CompressedPosition start = CompressPosition(chara->layer, chara->cellX, chara->cellY, startLevel, 0);
    // Only the low 16 bits, which hold the cell, are kept. The field is signed, so it is read back
    // through PackedCell() before being unpacked.
    chara->packedCell = static_cast<int16_t>(static_cast<uint32_t>(start) & 0xFFFF);

    if (action == kActionJump) {
        chara->jumpArc = command == cc::kJumpFlat ? int16_t{0} : static_cast<int16_t>(constants.U8(fc::kJumpArc));
        // The start cell is read unsigned and the start level is the true one, as the command check has it. The
        // path sets out in the jump's own direction, the one the check followed and the one the character faces
        // while it flies, so that it lands where others see it land.
        const int startX = CompressToCellX(chara->PackedCell());
        const int startY = CompressToCellY(chara->PackedCell());
        const CompressedPosition landing = GetAfterPosition(chara, kActionJump, chara->layer, startX, startY,
                                                            startLevel, moveDir, chara->commandIndex);
        // The landing point is stored as an offset from the start, taken the short way round on a
        // looping layer. MoveCharaActionOfJump spreads these offsets over the frames of the jump.
        chara->jumpCellsX = ToS16(ShortestCellDelta(chara->layer, startX, CompressToCellX(landing), true));
        chara->jumpCellsY = ToS16(ShortestCellDelta(chara->layer, startY, CompressToCellY(landing), false));
        chara->jumpLevels = ToS16(CompressToCellZ(landing) - startLevel);
        // The turn count in a packed position is biased by kJumpTurnsAtStart so that it can
        // express both directions. Removing the bias leaves a signed number: positive turns
        // clockwise, negative counterclockwise.
        chara->jumpTurns = ToS16(CompressToTurnCount(landing) - kJumpTurnsAtStart);
    }

    // The direction is set before the animation is chosen, since the animation offset depends on
    // lookDir. Copying lookDir to lastLookDir then tells UpdateCharaAnimeDir that this turn has
    // already been dealt with.
    SetCharaMoveDir(chara, moveDir);
    chara->lastLookDir = chara->lookDir;
    // The length depends on the action, speed and frequency stored above, so it can only be
    // computed now. Actions without a length of their own get 0.
    chara->actionFrames = ToS16(GetCharaAnimeFrameMax(chara));
    if (action != kActionNone) SetCharaAnime(chara, GetCharaAnimeTypeTop(chara), GetCharaAnimeTypeOffset(chara));
}

void FieldClass2::SetCharaMove(FieldCharaData* chara, float stepX, float stepY, float stepHeight, int frames,
                               int facing, int animeTop) {
    // A move without horizontal or vertical travel, such as a pure change of height, keeps the
    // current facing and ignores the facing argument. Otherwise the longer axis decides, with ties
    // going to the vertical: a step of (2, -2) faces up.
    int turn = chara->moveFacing;
    if (stepX != 0.0f || stepY != 0.0f) {
        if (std::fabs(stepY) >= std::fabs(stepX)) {
            turn = stepY <= 0.0f ? kFaceUp : kFaceDown;
        } else {
            turn = stepX <= 0.0f ? kFaceLeft : kFaceRight;
        }
        if (facing >= 0) turn = facing;
    }
    chara->action = kActionWalk;
    SetCharaMoveDir(chara, turn);
    chara->lastLookDir = chara->lookDir;
    chara->moveStart[0] = chara->posX;
    chara->moveStart[1] = chara->posY;
    chara->moveStart[2] = chara->height;
    chara->moveStep[0] = stepX;
    chara->moveStep[1] = stepY;
    chara->moveStep[2] = stepHeight;
    chara->actionFrame = 0;
    chara->actionFrames = ToS16(frames);
    // A negative animeTop asks for the normal walk animation in the current facing. An explicit
    // one is used as it is, with no facing offset added.
    if (animeTop < 0) {
        SetCharaAnime(chara, GetCharaAnimeTypeTop(chara), GetCharaAnimeTypeOffset(chara));
    } else {
        SetCharaAnime(chara, animeTop, 0);
    }
    chara->inputMove = 0;
}

bool FieldClass2::IsCharaActionWalkEnd(const FieldCharaData* chara) {
    // Equality holds only in the frame that completes the walk, because MoveCharaActionBefore goes
    // on counting past the end. Testing with "at least" would report the end again in later
    // frames.
    return chara->action == kActionWalk && chara->actionFrame == chara->actionFrames;
}

bool FieldClass2::IsCharaActionMove(const FieldCharaData* chara) {
    // Waiting counts as a move here, while stops, poses and stepping do not. SetNextCharaCommand
    // and GetPassFlagsOfAuto use this to decide whether a pause is due before the next action.
    switch (chara->action) {
        case kActionWait:
        case kActionWalk:
        case kActionJump:
        case kActionFlyUp:
        case kActionFlyDown: return true;
        default: return false;
    }
}

bool FieldClass2::IsCharaTimedMove(const FieldCharaData* chara) {
    // True while a move still has frames left. MoveCharaAuto lets such a move finish before it
    // makes the character stand for its event.
    return IsCharaActionMove(chara) && IsCharaActionActive(chara);
}

bool FieldClass2::IsCharaCommandSync(const FieldCharaData* chara, int command) {
    return IsCharaActionSync(CommandToAction(chara->action, command));
}

bool FieldClass2::IsCharaFrequencyMax(const FieldCharaData* chara) const {
    // The highest frequency means no pauses between moves: at this setting neither the command
    // list nor the auto patterns insert a stop.
    return chara->frequency == constants.U8(fc::kFrequencyLimit) - 1;
}

float FieldClass2::CalcCharaAnimeSpeed(int speed) const {
    // The game-wide default is tested first, so that its value is not taken for a table index.
    // Next come speeds carrying the fixed-table bit; negative values are kept out of that test, as
    // their sign bits could match it, and end up at the lowest regular speed.
    if (speed == kSpeedGameDefault) return static_cast<float>(Game().state.characterAnimationSpeed);
    if (speed >= 0 && (speed & kSpeedFixedTableBit) != 0)
        return static_cast<float>(constants.U8(fc::kFixedSpeedTable + (speed & kSpeedFixedTableMask)));
    const int lowest = constants.U8(fc::kSpeedLowest);
    const int highest = constants.U8(fc::kSpeedTableSize) - 1;
    const int index = std::max(std::min(speed, highest), lowest);
    return static_cast<float>(constants.U8(fc::kSpeedTable + index));
}

float FieldClass2::GetCharaAnimeFrameMax(const FieldCharaData* chara) const {
    switch (chara->action) {
        case kActionWalk:
        case kActionJump:
        case kActionFlyUp:
        case kActionFlyDown: return CalcCharaAnimeSpeed(chara->speed);
        // Stops and poses last as long as the frequency says, while the moves above last as long
        // as the speed says. That is why changing the frequency alters the pauses but not the
        // pace.
        case kActionStop:
        case kActionPose:
        case kActionSteppingStop: return static_cast<float>(constants.U8(fc::kFrequencyTable + chara->frequency));
        default: return 0.0f;
    }
}

int FieldClass2::CharaActionToAnimeAction(int action) {
    // The table is indexed directly by action number, so its order must match the action
    // constants. The assertion catches a missing entry but not two that are swapped.
    static constexpr int kKinds[] = {
        kAnimeKindNone, kAnimeKindStand,    kAnimeKindWalk, kAnimeKindStand, kAnimeKindStand,
        kAnimeKindPose, kAnimeKindStepping, kAnimeKindWalk, kAnimeKindWalk,  kAnimeKindVanish,
    };
    static_assert(sizeof(kKinds) / sizeof(kKinds[0]) == kActionVanish + 1);
    return action >= 0 && action <= kActionVanish ? kKinds[action] : int{kAnimeKindNone};
}

int FieldClass2::CharaAnimeTypeToDir(int type) {
    // Types from 1 upwards come in groups of four, one for each facing: 1 to 4 give 0 to 3, and 5
    // starts again at 0. Type 0 also gives 0.
    return std::max(type - 1, 0) % 4;
}

int FieldClass2::CharaAnimeTypeToTop(int type) {
    // Gives the first type of the group: 7 has direction 2, so its group starts at 5.
    return type - CharaAnimeTypeToDir(type);
}

int FieldClass2::GetCharaAnimeTypeTop(int animeType, int kind) const {
    return kind >= 0 && kind < kAnimeTypeTops && animeType >= 0 ? constants.AnimeTop(animeType, kind) : 0;
}

int FieldClass2::GetCharaAnimeTypeOffset(int animeType, int facing) const {
    return facing >= 0 && facing < 4 && animeType >= 0 ? constants.AnimeOffset(animeType, facing) : 0;
}

int FieldClass2::GetCharaAnimeTypeTop(const FieldCharaData* chara) const {
    const int kind = CharaActionToAnimeAction(chara->action);
    switch (kind) {
        // The standing animation comes from the character's own standType, reduced to the start of
        // its group so that the facing offset can be added. The moving kinds are looked up by
        // animeType instead.
        case kAnimeKindStand: return CharaAnimeTypeToTop(chara->standType);
        case kAnimeKindWalk:
        case kAnimeKindStepping:
        case kAnimeKindPose: return GetCharaAnimeTypeTop(chara->animeType, kind);
        case kAnimeKindVanish: return chara->hideTop;
        default: return 0;
    }
}

int FieldClass2::GetCharaAnimeTypeOffset(const FieldCharaData* chara) const {
    const int kind = CharaActionToAnimeAction(chara->action);
    // Standing, walking and stepping are drawn by facing. A pose uses its pose number as the
    // offset, and the remaining kinds have a single animation.
    if (kind >= kAnimeKindStand && kind <= kAnimeKindStepping) {
        return GetCharaAnimeTypeOffset(chara->animeType, chara->lookDir);
    }
    return kind == kAnimeKindPose ? chara->pose : 0;
}

void FieldClass2::SetCharaAnime(FieldCharaData* chara, int top, int offset) {
    // While frozen, not even animeTop and animeId change, so they go on describing the picture
    // that is shown.
    if (chara->Has(chara_flag::kAnimeFrozen)) return;
    const int id = top + offset;
    // Asking for the animation already running leaves it alone, so that repeated walk steps do not
    // restart the cycle each time.
    if (id != chara->animeId) {
        QelAnmCtrl* control = GetCharaAnimeControl(chara);
        // The counter is read before the switch so that it can be put back afterwards for
        // characters that keep their phase.
        const float phase = control->frameCounter;
        control->SetAnimeID(id);
        control->speed = static_cast<float>(constants.U8(fc::kAnimeSpeedTable + chara->animeSpeed)) * kAnimeRateUnit;
        if (chara->Has(chara_flag::kKeepAnimePhase)) control->frameCounter = phase;
    }
    chara->animeTop = ToS16(top);
    chara->animeId = ToS16(id);
}

void FieldClass2::UpdateCharaAnimeDir(FieldCharaData* chara) {
    if (chara->lastLookDir == chara->lookDir) return;
    // Unlike SetCharaAnime, this records the new id and facing even while the animation is frozen;
    // only the control is left untouched then.
    chara->animeId = ToS16(chara->animeTop + GetCharaAnimeTypeOffset(chara));
    chara->lastLookDir = chara->lookDir;
    if (chara->Has(chara_flag::kAnimeFrozen)) return;
    // A turn keeps the cycle where it is: frame position, rate and the spare timing value survive the switch.
    QelAnmCtrl* control = GetCharaAnimeControl(chara);
    const float phase = control->frameCounter;
    const float rate = control->speed;
    const float spare = control->spareFloat;
    control->SetAnimeID(chara->animeId);
    control->frameCounter = phase;
    control->speed = rate;
    control->spareFloat = spare;
}

// ---- Per frame -----------------------------------------------------------------------------------------------------

void FieldClass2::MoveChara() {
    for (FieldCharaData& chara : charas) {
        if (!chara.Has(chara_flag::kPresent)) continue;
        // The state is read once per character. A handler may change it, and the new state's own
        // handler first runs in the next frame.
        switch (chara.state) {
            case kCharaStateWait: MoveCharaWait(&chara); break;
            case kCharaStateAuto: MoveCharaAuto(&chara); break;
            case kCharaStateControl: MoveCharaControl(&chara); break;
            case kCharaStateEvent: MoveCharaEvent(&chara); break;
            case kCharaStateHide: MoveCharaHide(&chara); break;
            default: break;
        }
    }
}

void FieldClass2::MoveCharaWait(FieldCharaData* chara) {
    if (!IsCharaActionActive(chara)) SetCharaState(chara, GetOwnerCharaState(chara));
    // This runs even when the state has just changed, so the action begun by the new state counts
    // its first frame at once. The auto and event handlers follow the same pattern.
    MoveCharaAction(chara);
}

void FieldClass2::MoveCharaAuto(FieldCharaData* chara) {
    if (CheckEventActive(chara->eventId)) {
        if (!IsCharaTimedMove(chara)) SetCharaCommand(chara, cc::kStand, false, false, false);
    } else if (!IsCharaActionActive(chara)) {
        // A facing saved earlier is restored once, when the character is next free to act. Saved
        // directions outside their range, such as the -1 written here afterwards, mean that
        // nothing was saved.
        if (chara->restoreFacing != 0) {
            if (chara->savedMoveDir >= 0 && chara->savedMoveDir < 8) {
                chara->moveDir = chara->savedMoveDir;
                chara->moveFacing = static_cast<int16_t>(FacingOf(chara->moveDir));
            }
            if (chara->savedLookDir >= 0 && chara->savedLookDir < 4) SetCharaLookDir(chara, chara->savedLookDir);
            chara->restoreFacing = 0;
            chara->savedLookDir = chara->savedMoveDir = -1;
        }
        const int passFlags = GetPassFlagsOfAuto(chara);
        if (passFlags != 0) {
            // Auto walks go in collision-checked eighths of a cell, so the way is examined again
            // after each eighth and not just once per cell.
            SetCharaCommand(chara, PassFlagsToCharaCommand(passFlags, true), false, true, true);
            MoveCharaPassiveHit(chara);
        } else {
            SetCharaCommand(chara, PatternToWaitCommandOfAuto(chara->autoPattern), false, false, false);
        }
    }
    MoveCharaAction(chara);
}

void FieldClass2::MoveCharaEvent(FieldCharaData* chara) {
    if (!IsCharaActionActive(chara)) {
        if (HasNextCharaCommand(chara)) {
            SetNextCharaCommand(chara);
        } else {
            SetCharaState(chara, GetOwnerCharaState(chara));
        }
    }
    MoveCharaAction(chara);
    // The end is reported in the same frame in which the last action runs out. The return to the
    // owner's state happens at the top of this handler in the following frame.
    if (!IsCharaActionActive(chara) && !HasNextCharaCommand(chara)) SetTriggerActorMoveEnd(chara->slot);
}

void FieldClass2::MoveCharaHide(FieldCharaData* chara) {
    // Nothing here leaves the hidden state; that takes a call to SetCharaState from elsewhere.
    MoveCharaAction(chara);
}

bool FieldClass2::MoveCharaAction(FieldCharaData* chara) {
    // The frame count goes up before the movement, so the jump and fly handlers see 1 in their
    // first frame and the full length in their last.
    MoveCharaActionBefore(chara);
    switch (chara->action) {
        case kActionWalk: MoveCharaActionOfWalk(chara); break;
        case kActionJump: MoveCharaActionOfJump(chara); break;
        case kActionFlyUp:
        case kActionFlyDown: MoveCharaActionOfFly(chara); break;
        default: break;
    }
    MoveCharaActionAfter(chara);
    return IsCharaActionActive(chara);
}

// The count stops at the 16-bit top rather than wrapping into "frames left" again.
void FieldClass2::MoveCharaActionBefore(FieldCharaData* chara) {
    if (chara->actionFrame < INT16_MAX) ++chara->actionFrame;
}

void FieldClass2::MoveCharaActionOfJump(FieldCharaData* chara) {
    int n = chara->actionFrames;
    int cur = std::min(static_cast<int>(chara->actionFrame), n);
    if (n <= 0) {
        n = cur = 1;  // a jump of no frames lands at once
    } else if (chara->actionFrame > n) {
        return;  // landed already
    }
    const int prev = std::min(std::max(cur - 1, 0), n - 1);
    // 64 bits are needed because these distances are multiplied by a frame number before the
    // division, which can exceed 32 bits for long jumps.
    const int64_t x = int64_t{chara->jumpCellsX} * kCellPixels;
    const int64_t y = int64_t{chara->jumpCellsY} * kCellPixels;
    const int64_t z = int64_t{chara->jumpLevels} * kCellPixels;
    const GameClass& game = Game();
    const int arcPrev = game.GetParabolaY(chara->jumpArc, prev, n);
    const int arcCur = game.GetParabolaY(chara->jumpArc, cur, n);

    // The position is rebuilt each frame: the offset of the previous frame is taken off and that
    // of the current one added, so rounding does not pile up. For a 32-pixel jump in 10 frames
    // starting at 100, frame 3 goes from 106 back to 100 and on to 109. The last frame adds
    // exactly the full distance.
    const float backX = static_cast<float>(static_cast<int>(chara->posX - static_cast<float>(x * prev / n)));
    const float backY = static_cast<float>(static_cast<int>(chara->posY - static_cast<float>(y * prev / n)));
    chara->posX = static_cast<float>(static_cast<int>(ToMoveX(chara->layer, backX, static_cast<float>(x * cur / n))));
    chara->posY = static_cast<float>(static_cast<int>(ToMoveY(chara->layer, backY, static_cast<float>(y * cur / n))));
    // The rise joins two parts, the even climb to the landing level and the arc on top of it. Only
    // the change since the previous frame is added to the height.
    const int64_t rise = (z * cur / n + arcCur) - (z * prev / n + arcPrev);
    chara->height = static_cast<float>(static_cast<int>(chara->height + static_cast<float>(rise)));

    // Turns are spread evenly over the flight: 4 turns in 8 frames fall on frames 2, 4, 6 and 8.
    // In a short jump several can fall in one frame, which is why the loop below repeats.
    const int turnCur = chara->jumpTurns * cur / n;
    const int turnPrev = chara->jumpTurns * prev / n;
    if (turnCur != turnPrev) {
        int facing = chara->lookDir >= 0 && chara->lookDir < 4 ? chara->lookDir : int{kFaceUp};
        for (int i = std::abs(turnCur - turnPrev); i > 0; --i) {
            facing = turnCur > 0 ? kFacingClockwise[facing] : kFacingCounterClockwise[facing];
        }
        SetCharaLookDir(chara, facing);
    }
}

void FieldClass2::MoveCharaActionOfFly(FieldCharaData* chara) {
    int n = chara->actionFrames;
    int cur = std::min(static_cast<int>(chara->actionFrame), n);
    if (n <= 0) {
        n = cur = 1;
    } else if (chara->actionFrame > n) {
        return;
    }
    const int prev = std::min(std::max(cur - 1, 0), n - 1);
    const int s = chara->action == kActionFlyUp ? -1 : 1;
    // As in the jump, the share of the previous frame is removed and the current one added. Over
    // the whole action the height changes by exactly one cell, in opposite directions for the two
    // actions.
    chara->height = chara->height - static_cast<float>(s * (prev * kCellPixels / n)) +
                    static_cast<float>(s * (cur * kCellPixels / n));
}

// ---- Auto patterns -------------------------------------------------------------------------------------------------

int FieldClass2::GetPassFlagsOfAuto(FieldCharaData* chara) {
    // After eight eighths, a full cell, a character below the top frequency reports no way.
    // MoveCharaAuto then gives it the pattern's wait command, which makes the pause between cells.
    if (IsCharaActionMove(chara) && !IsCharaFrequencyMax(chara) && chara->eighthSteps > 7) return 0;
    const int facing = FacingOf(chara->moveDir);
    auto tryFacing = [&](int d) { return GetMoveAutoPassFlags(chara, DirToPassFlag(d)); };
    switch (chara->autoPattern) {
        case kAutoTurnLeftWhenBlocked:
        case kAutoTurnRightWhenBlocked: {
            const int* next =
                chara->autoPattern == kAutoTurnLeftWhenBlocked ? kFacingCounterClockwise : kFacingClockwise;
            int d = facing;
            // The current facing is tried first, then the others in turning order, so each of the
            // four is tested once. 0 means the character is shut in.
            for (int i = 0; i < 4; ++i, d = next[d]) {
                if (const int flags = tryFacing(d)) return flags;
            }
            return 0;
        }
        case kAutoBackAndForth:
            if (const int flags = tryFacing(facing)) return flags;
            return tryFacing(kFacingReverse[facing]);
        case kAutoWanderInRect:
        case kAutoWander: {
            // Once under way, a wandering character prefers to keep its facing, so that it does
            // not change direction in the middle of a cell unless it is blocked.
            if (chara->eighthSteps > 0) {
                if (const int flags = tryFacing(facing)) return flags;
            }
            const int r = Game().Rand(4);
            // The random start with wrap-around tests each facing once: a draw of 2 tries 2, 3, 0
            // and 1.
            for (int i = 0; i < 4; ++i) {
                if (const int flags = tryFacing((r + i) % 4)) return flags;
            }
            return 0;
        }
        default: return 0;  // standing, stepping in place, unknown patterns
    }
}

// ---- States --------------------------------------------------------------------------------------------------------

void FieldClass2::SetCharaState(FieldCharaData* chara, int state) {
    // Setting the same state again does not run its start-up code. Otherwise the event state is
    // closed before the field changes, and the new state's start-up runs after it, so the code
    // called from there sees the new state.
    if (chara->state == state) return;
    if (chara->state == kCharaStateEvent) EndCharaStateEvent(chara);
    chara->state = static_cast<int16_t>(state);
    switch (state) {
        case kCharaStateWait: InitCharaStateWait(chara); break;
        case kCharaStateAuto: InitCharaStateAuto(chara); break;
        case kCharaStateControl: InitCharaStateControl(chara); break;
        case kCharaStateEvent: InitCharaStateEvent(chara); break;
        case kCharaStateHide: InitCharaStateHide(chara); break;
        default: break;
    }
}

int FieldClass2::GetOwnerCharaState(const FieldCharaData* chara) {
    // This is the state a character goes back to after waiting or after an event: the player
    // returns to player control, all others to their auto pattern.
    return chara->slot == kPlayerSlot ? int{kCharaStateControl} : int{kCharaStateAuto};
}

void FieldClass2::EndCharaStateEvent(FieldCharaData* chara) {
    chara->commandEvent = -1;
    chara->commandIndex = 0;
    chara->commandCount = 0;
}

void FieldClass2::InitCharaStateWait(FieldCharaData* chara) {
    SetCharaCommand(chara, cc::kStand, false, false, false);
}

void FieldClass2::InitCharaStateAuto(FieldCharaData* chara) {
    SetCharaCommand(chara, PatternToWaitCommandOfAuto(chara->autoPattern), false, false, false);
    // The wait starts at a random point of its length, so characters that enter this state
    // together do not all move off in the same frame.
    chara->actionFrame = static_cast<int16_t>(Game().Rand(std::max(static_cast<int>(chara->actionFrames), 0)));
}

void FieldClass2::InitCharaStateControl(FieldCharaData* chara) {
    SetCharaCommand(chara, cc::kStand, false, false, false);
}

void FieldClass2::InitCharaStateEvent(FieldCharaData* chara) {
    SetNextCharaCommand(chara);
}

void FieldClass2::InitCharaStateHide(FieldCharaData* chara) {
    SetCharaCommand(chara, cc::kVanish, false, false, false);
}
