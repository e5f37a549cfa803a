// Pass checks: whole-cell steps of commands and auto movement, where walks and jumps end, the bump triggers, and the
// quarter-cell passage of chips with its per-frame cache, on which the collision lines of Collision.cpp are built.

#include <algorithm>

#include "field/FieldClass2.h"

namespace {

constexpr int kQuarters = 4;
constexpr int kEdges = 4;

// The % operator keeps the sign of its left operand, hence the added size and the second
// remainder: with size 20, -1 becomes 19 and 20 becomes 0. A size of zero or less returns the
// value unchanged, which avoids a division by zero and leaves the rejection to the caller's range
// check.
int WrapInto(int value, int size) {
    return size > 0 ? (value % size + size) % size : value;
}

// Null stands for a missing layer table as well as for an index out of range, so callers need only
// one test before they read the layer.
const FieldLayer* LayerOf(const FieldMapInfo& map, int layer) {
    if (map.layers == nullptr || layer < 0 || layer >= map.layerCount) return nullptr;
    return &map.layers[layer];
}

// A cell of the given map brought inside it on the axes its layer wraps; false when it still lies outside.
bool WrapCell(const FieldMapInfo& map, int layer, int& cx, int& cy) {
    const FieldLayer* l = LayerOf(map, layer);
    if (l == nullptr) return false;
    // Each axis wraps on its own flag. A coordinate on an axis that does not wrap stays as it came
    // and fails the range test below if it lies outside. The arguments may have changed even when
    // the result is false.
    if (l->wrapsX != 0) cx = WrapInto(cx, map.width);
    if (l->wrapsY != 0) cy = WrapInto(cy, map.height);
    return cx >= 0 && cx < map.width && cy >= 0 && cy < map.height;
}

// The attribute record of the chip at an inside cell of the given map, or null when its layer has no chips or its
// chip set is not loaded.
const FieldChipAttributeInfo* RecordAt(const FieldMapInfo& map, int layer, int cx, int cy) {
    const FieldLayer* l = LayerOf(map, layer);
    if (l == nullptr || l->chips == nullptr) return nullptr;
    // Chips are stored row by row, and the index is formed in 64 bits so that the product cannot
    // overflow an int. The caller must have brought the cell inside the map; nothing here checks
    // it.
    const int id = l->chips[static_cast<int64_t>(cy) * map.width + cx];
    const int set = ChipIDToImageID(id);
    if (id < 0 || set >= kChipSets || map.attributes[set] == nullptr) return nullptr;
    return &map.attributes[set][ChipIDToInnerChipID(id)];
}

// The floor bits of an inside cell of the given map, by the rule of GetFloorAttributeOfPosition: a cell code gives
// its bits and keeps only the chip's hiding bits; without one the chip's own bits count.
int FloorAt(const FieldMapInfo& map, int layer, int cx, int cy) {
    const FieldLayer* l = LayerOf(map, layer);
    // A layer that does not exist counts as wall, so a bad index blocks instead of opening the
    // way.
    if (l == nullptr) return floor_bit::kWall;
    const FieldChipAttributeInfo* record = RecordAt(map, layer, cx, cy);
    const int chip = record != nullptr ? record->floorBits : 0;
    int field = 0;
    if (l->hasAttributes != 0 && l->attributes != nullptr) {
        const int code = l->attributes[static_cast<int64_t>(cy) * map.width + cx];
        // A code beyond the table gives 0, the same as no code, so the chip's own bits then count
        // in full.
        field = code < kAttributeEffectCodes ? FieldClass2::s_AttributeEffectToFlags[code] : 0;
    }
    constexpr int kHideBits = floor_bit::kHideLow | floor_bit::kHideAll;
    return field != 0 ? field | (chip & kHideBits) : chip;
}

// The quarter values and shapes of the set a check reads: walking, the normal set of a ride kind, or its fine set.
struct QuarterSet {
    const int32_t* values;
    const int32_t* shapes;
};

// The fine set wins over the other two, even on foot. The result only points into the record, and
// rideKind is used as an index unchecked, so the caller must have tested its range.
QuarterSet SetOf(const FieldChipAttributeInfo& record, int rideKind, bool fine) {
    if (fine) return {record.fineValues[rideKind], record.fineShapes[rideKind]};
    if (rideKind != kOnFoot) return {record.normalValues[rideKind], record.normalShapes[rideKind]};
    return {record.walkValues, record.walkShapes};
}

// A shape outside 0-7 has no open side and so can be neither left nor entered. Shape 2, for
// example, gives 0x5: open at the top and the left.
int OpenSides(int shape) {
    return shape >= 0 && shape < 8 ? kQuarterShapeOpenSides[shape] : 0;
}

bool IsPlayer(const FieldCharaData* chara) {
    return chara->eventId == kPlayerEventId;
}

// Right and bottom limits are exclusive: a rectangle at column 5 with width 3 holds columns 5, 6
// and 7.
bool InsideEventRect(FieldEventHeader header, int cx, int cy) {
    const int left = header.Byte(event_header::kCellX);
    const int top = header.Byte(event_header::kCellY);
    return cx >= left && cx < left + header.Byte(event_header::kWidth) && cy >= top &&
           cy < top + header.Byte(event_header::kHeight);
}

}  // namespace

// ---- cell steps -------------------------------------------------------------------------------------------------

bool FieldClass2::IsCharaFlagsMoveColid(const FieldCharaData* chara) {
    // All bits of the mask must be set. The player needs the visible bit too, so a hidden player
    // stops colliding, while another character that is hidden but present and solid still blocks.
    return chara->Has(IsPlayer(chara) ? chara_flag::kPlayerSolid : chara_flag::kOtherSolid);
}

// Returns 0 for a free step, 1 when the map or an event blocks it and 2 when a character does.
// Characters are looked at only while the result is still 0, so 2 also tells that the map itself
// would allow the step; the bump code relies on this. Only the start and target cells are tested,
// not the cells between them on a longer jump.
int FieldClass2::CheckMovePass(const FieldCharaData* chara, int layer, int cellX, int cellY, int dx, int dy) const {
    // A character that does not collide passes everywhere, even to a target outside the map,
    // because this comes before the range test.
    if (!IsCharaFlagsMoveColid(chara)) return 0;
    const int tx = ToMoveCellX(layer, cellX, dx);
    const int ty = ToMoveCellY(layer, cellY, dy);
    const FieldMapInfo& map = mapState.info;
    if (tx < 0 || tx >= map.width || ty < 0 || ty >= map.height) return 1;

    int result = 0;
    // With a step of zero there is no side to cross, so only the floor, event and character tests
    // below apply.
    if (tx != cellX || ty != cellY) {
        // On a wrapping layer the step that crosses the seam still faces the way it goes.
        const int stepX = ShortestCellDelta(layer, cellX, tx, true);
        const int stepY = ShortestCellDelta(layer, cellY, ty, false);
        const int facing = GetDirOfRelative(0, 0, stepX, stepY);
        // A free start cell can be left on all four sides, whatever its chip says.
        const int startBits = (GetFloorAttributeOfPosition(layer, cellX, cellY) & floor_bit::kFree) != 0
                                  ? 0xF
                                  : GetChipAttributeInfoOfPosition(layer, cellX, cellY)->passBits;
        const int targetBits = GetChipAttributeInfoOfPosition(layer, tx, ty)->passBits;
        // Facings are paired so that flipping bit 0 gives the opposite one: 0 and 1 are up and
        // down, 2 and 3 left and right. A step to the right (3) needs bit 3 of the start cell and
        // bit 2, the left side, of the target.
        if ((startBits & 1 << facing) == 0 || (targetBits & 1 << (facing ^ 1)) == 0) result = 1;
    }

    const int floor = GetFloorAttributeOfPosition(layer, tx, ty);
    if ((floor & floor_bit::kFree) != 0) {
        // A free floor overrides the side bits tested above and also skips the wall and event
        // tests.
        result = 0;
    } else if ((floor & floor_bit::kWall) != 0) {
        result = 1;
    } else {
        // Events that are characters are left to the slot loop below, and a character is never
        // blocked by its own event.
        const FieldEventHeader standing = GetAppearEventDataOfPosition(layer, tx, ty);
        if (!standing.IsNull() && standing.Id() != chara->eventId && !standing.IsCharacter() &&
            (standing.Byte(event_header::kOptions) & event_option::kSolid) != 0)
            result = 1;
    }
    // This comes after the free floor test on purpose: a cell that is both free and for the player
    // only still blocks everyone else.
    if ((floor & floor_bit::kPlayerOnly) != 0 && !IsPlayer(chara)) result = 1;

    for (int slot = 0; result == 0 && slot < kFieldCharaSlots; ++slot) {
        const FieldCharaData* other = &charas[slot];
        if (other == chara || !IsCharaFlagsMoveColid(other)) continue;
        if (other->layer == layer && other->cellX == tx && other->cellY == ty) {
            result = 2;
        } else if (IsCharaTimedMove(other)) {
            // Only while its action runs: the packed cell keeps where it last stood still, long left behind.
            const CompressedPosition after = GetAfterPosition(other);
            // A moving character thus holds two cells, the one it is in now and the one it is
            // heading for, which keeps two characters from ending on the same cell.
            if (CompressToLayer(after) == layer && CompressToCellX(after) == tx && CompressToCellY(after) == ty)
                result = 2;
        }
    }
    return result;
}

// Bits 0-3 mark the facings that were considered, bits 4-7 those among them that are blocked. With
// mask 0xF and only up blocked the result is 0x1F. A facing that leads out of the event's
// rectangle sets neither bit, so it reads as not considered rather than as blocked.
int FieldClass2::GetPassFlags(const FieldCharaData* chara, int layer, int cellX, int cellY, int facingMask) const {
    int flags = 0;
    const FieldEventHeader own = chara->rangeLimited != 0 ? GetEventData(chara->eventIndex) : FieldEventHeader();
    for (int d = 0; d < 4; ++d) {
        if ((facingMask & 1 << d) == 0) continue;
        // The table holds the eight x steps first and the eight y steps after them; facings 0-3
        // equal the first four move directions.
        const int dx = s_MoveDirToMoves[d];
        const int dy = s_MoveDirToMoves[8 + d];
        if (chara->rangeLimited != 0 &&
            !InsideEventRect(own, ToMoveCellX(layer, cellX, dx), ToMoveCellY(layer, cellY, dy)))
            continue;
        flags |= 1 << d;
        if (CheckMovePass(chara, layer, cellX, cellY, dx, dy) != 0) flags |= 16 << d;
    }
    return flags;
}

bool FieldClass2::IsValidCharaCommand(const FieldCharaData* chara, int command) const {
    const FieldCharaData& me = charas[kPlayerSlot];
    if (command == chara_command::kWalkTowardsPlayer && chara->layer == me.layer && chara->cellX == me.cellX &&
        chara->cellY == me.cellY)
        return false;
    const int action = CommandToAction(chara->action, command);
    // Only walks and jumps change the cell, so every other action is valid without a pass check.
    if (action != kActionWalk && action != kActionJump) return true;
    const CompressedPosition after =
        GetAfterPosition(chara, action, chara->layer, chara->cellX, chara->cellY, GetCharaLevel(chara),
                         CommandToMoveDirOfLook(chara, command), chara->commandIndex);
    // The check runs on the destination's layer, with the step taken as the difference of the
    // cells. Across a seam this can be large, such as 19 from column 0 to column 19; CheckMovePass
    // turns it back into the short way round. A character in the way refuses the command just as a
    // wall does.
    return CheckMovePass(chara, CompressToLayer(after), chara->cellX, chara->cellY,
                         CompressToCellX(after) - chara->cellX, CompressToCellY(after) - chara->cellY) == 0;
}

// ---- destinations ------------------------------------------------------------------------------------------------

// Above level 15 the packed position would carry the level into its layer.
int FieldClass2::GetCharaLevel(const FieldCharaData* chara) {
    constexpr int kTopLevel = 15;
    const float level = chara->height / static_cast<float>(kCellPixels);
    if (!(level > 0.0f)) return 0;  // also NaN
    // The limit is applied before the conversion, so a huge height never reaches the cast. A
    // height of 80 pixels gives 2.5 and so level 2.
    return level >= static_cast<float>(kTopLevel) ? kTopLevel : static_cast<int>(level);
}

// The start cell comes from `packedCell` read unsigned, the start level from the height, as the command check takes
// it: the packed cell keeps no level.
CompressedPosition FieldClass2::GetAfterPosition(const FieldCharaData* chara) const {
    const uint16_t packed = chara->PackedCell();
    // cellX and cellY follow the position during the move; a step added to them could land one
    // cell too far once the character has crossed over. The start cell keeps the destination the
    // same for the whole action.
    return GetAfterPosition(chara, chara->action, chara->layer, CompressToCellX(packed), CompressToCellY(packed),
                            GetCharaLevel(chara), chara->moveDir, chara->commandIndex);
}

CompressedPosition FieldClass2::GetAfterPosition(const FieldCharaData* chara, int action, int layer, int cellX,
                                                 int cellY, int level, int moveDir, int commandIndex) const {
    if (action == kActionWalk) return GetAfterPositionOfWalk(layer, cellX, cellY, moveDir);
    if (action == kActionJump) return GetAfterPositionOfJump(chara, layer, cellX, cellY, level, moveDir, commandIndex);
    return CompressPosition(layer, cellX, cellY);
}

CompressedPosition FieldClass2::GetAfterPositionOfWalk(int layer, int cellX, int cellY, int moveDir) const {
    // A direction outside 0-7 becomes a step of zero, so the walk ends where it began and the
    // table is not read out of bounds.
    const int dir = moveDir >= 0 && moveDir < 8 ? moveDir : -1;
    const int x = ToMoveCellXOfRound(layer, cellX, dir >= 0 ? s_MoveDirToMoves[dir] : 0);
    const int y = ToMoveCellYOfRound(layer, cellY, dir >= 0 ? s_MoveDirToMoves[8 + dir] : 0);
    // The layer is looked up again at the destination, since a walk can lead onto another one.
    return CompressPosition(GetLayerOfPosition(layer, x, y), x, y);
}

// Plays the jump's commands through without moving anyone and packs where they end, with level and
// turns. Without an end command the path runs to the end of the list; with no commands left the
// start cell comes back with the start level.
CompressedPosition FieldClass2::GetAfterPositionOfJump(const FieldCharaData* chara, int layer, int cellX, int cellY,
                                                       int level, int moveDir, int commandIndex) const {
    constexpr int kStartTurns = 8;
    constexpr int kMostTurns = 16;
    const int32_t* commands = commandLists[chara->slot].commands;
    const int count = std::clamp<int>(chara->commandCount, 0, kFieldCharaCommands);
    const int highestLevel = constants.U8(field_constant::kHeightLevels) - 1;
    int action = kActionJump;
    int dir = moveDir;
    int x = cellX;
    int y = cellY;
    int resultLayer = layer;
    // Turns are stored with an offset of 8 so that the packed value is never negative: 8 is no
    // turn, 0 is eight turns one way and 16 eight the other.
    int turns = kStartTurns;
    for (int i = std::max(commandIndex, 0); i < count; ++i) {
        const int command = commands[i];
        if (command == chara_command::kJumpPathEnd || command == chara_command::kJumpFlatPathEnd) break;
        // Action and direction carry over from one command to the next, as each is worked out from
        // the one before, so the commands must be replayed in order from the start.
        action = CommandToAction(action, command);
        dir = CommandToMoveDir(dir, x, y, command);
        if (action == kActionWalk) {
            // Every step is looked up from the layer the jump started on; only the layer found by
            // the last step goes into the result.
            const CompressedPosition step = GetAfterPositionOfWalk(layer, x, y, dir);
            x = CompressToCellX(step);
            y = CompressToCellY(step);
            resultLayer = CompressToLayer(step);
        } else if (action == kActionFlyUp) {
            level = std::min(level + 1, highestLevel);
        } else if (action == kActionFlyDown) {
            level = std::max(level - 1, 0);
        }
        // The limit holds after every command, not just for the sum: at 16 one more turn is lost,
        // and a turn back then gives 15.
        turns = std::clamp(turns + GetCommandTurnCount(command), 0, kMostTurns);
    }
    return CompressPosition(resultLayer, x, y, level, turns);
}

// ---- bumps ----------------------------------------------------------------------------------------------------------

FieldCharaData* FieldClass2::GetCharaOfMoveDirAt(const FieldCharaData* chara, int moveDir) {
    if (moveDir < 0 || moveDir >= 8) return nullptr;
    const int dx = s_MoveDirToMoves[moveDir];
    const int dy = s_MoveDirToMoves[8 + moveDir];
    // Only result 2 goes on, so a character behind a closed side or on a wall cell is not bumped.
    if (CheckMovePass(chara, chara->layer, chara->cellX, chara->cellY, dx, dy) != 2) return nullptr;
    return GetCharaOfPosition(chara->layer, ToMoveCellX(chara->layer, chara->cellX, dx),
                              ToMoveCellY(chara->layer, chara->cellY, dy));
}

FieldCharaData* FieldClass2::GetCharaOfLookAt(const FieldCharaData* chara) {
    // Uses the facing of the movement, not lookDir. It is one of four, so a diagonal mover looks
    // up or down here.
    return GetCharaOfMoveDirAt(chara, chara->moveFacing);
}

void FieldClass2::MoveCharaActiveHit(FieldCharaData* chara) {
    const FieldCharaData* other = GetCharaOfLookAt(chara);
    // The mover bumps into the other character, so the trigger goes to the other's event, and only
    // while that one is not in the middle of a move.
    if (other != nullptr && !IsCharaTimedMove(other) && IsCharaActionActive(other)) SetTriggerActiveHit(other->eventId);
}

void FieldClass2::MoveCharaPassiveHit(FieldCharaData* chara, int moveDir) {
    const FieldCharaData* other = GetCharaOfMoveDirAt(chara, moveDir);
    // Here the event's character is the mover and the player is the one bumped, so the trigger
    // carries the mover's own ID. A player who is walking or doing anything else but waiting sets
    // nothing.
    if (other != nullptr && IsPlayer(other) && other->action == kActionWait) SetTriggerPassiveHit(chara->eventId);
}

void FieldClass2::MoveCharaPassiveHit(FieldCharaData* chara) {
    MoveCharaPassiveHit(chara, chara->moveFacing);
}

// ---- quarters -------------------------------------------------------------------------------------------------------

bool FieldClass2::IsPassMoveEnable(const FieldMapInfo& map, const FieldCharaData* chara, int cellX, int cellY,
                                   int quarter, int edge, int rideKind, bool fine) {
    const int layer = chara->layer;
    if (quarter < 0 || quarter >= kQuarters || edge < 0 || edge >= kEdges || rideKind < 0 || rideKind >= kRideKinds)
        return false;
    // An outside cell has no word in the cache, so this answer is not remembered; past this point
    // the cell is a valid index.
    if (!WrapCell(map, layer, cellX, cellY)) return false;

    uint32_t* word = nullptr;
    // The word has no room for ride kind, set or map, so only walking on the current map may use
    // it. The map is compared by address: a copy with equal contents goes without the cache.
    if (rideKind == kOnFoot && !fine && &map == &mapState.info && layer < kMaxLayers &&
        passCache.cells[layer] != nullptr)
        word = &passCache.cells[layer][static_cast<int64_t>(cellY) * map.width + cellX];
    // Quarter 2 and edge 1, for example, use bit 9 for closed and bit 25 for open. With neither
    // set the passage has not been worked out yet.
    const uint32_t cannot = 1u << (4 * quarter + edge);
    const uint32_t can = 1u << (16 + 4 * quarter + edge);
    if (word != nullptr) {
        if ((*word & can) != 0) return true;
        if ((*word & cannot) != 0) return false;
    }
    const auto remember = [&](bool passes) {
        if (word != nullptr) {
            *word |= passes ? can : cannot;
            // Marks that there is something to clear, so that the answer does not outlive the
            // frame.
            passCache.dirty = true;
        }
        return passes;
    };

    const FieldChipAttributeInfo* own = RecordAt(map, layer, cellX, cellY);
    if (own == nullptr) return remember(false);
    const QuarterSet ownSet = SetOf(*own, rideKind, fine);
    const int value = ownSet.values[quarter];
    if (value == 0) return remember(false);

    int nx = 0;
    int ny = 0;
    int nq = 0;
    if (!CalcChipInfoIndex(map, chara, cellX, cellY, quarter, edge, nx, ny, nq)) return remember(false);
    // A neighbour with such a floor is open whatever its chip and shape, but the quarter being
    // left must still have a value. This answer is not stored and is worked out anew each time.
    if ((FloorAt(map, layer, nx, ny) & floor_bit::kNoLinesOrFree) != 0) return true;

    const FieldChipAttributeInfo* next = RecordAt(map, layer, nx, ny);
    if (next == nullptr) return remember(false);
    const QuarterSet nextSet = SetOf(*next, rideKind, fine);
    const int nextValue = nextSet.values[nq];
    if (nextValue == 0) return remember(false);
    // Side, value and shape must all agree. Leaving to the right needs bit 8 here and entering
    // needs bit 4, the left side, in the neighbour. A quarter of shape 3 (0xA) with value 0xF can
    // be left to the right or downwards, but not up.
    const bool leaves = (OpenSides(ownSet.shapes[quarter]) & value & kEdgeExitBit[edge]) != 0;
    const bool enters = (OpenSides(nextSet.shapes[nq]) & nextValue & kEdgeEntryBit[edge]) != 0;
    return remember(leaves && enters);
}

// Walks once round the top-left corner of the quarter, up, left, down and right through the four quarters that meet
// there.
int FieldClass2::IsPassMovePointEnable(const FieldMapInfo& map, const FieldCharaData* chara, int cellX, int cellY,
                                       int quarter, int rideKind, bool fine) {
    // From quarter 3 the round goes through quarters 1, 0 and 2 of the same cell and back to 3.
    // The result is the reverse of IsPassMoveEnable: 1 as soon as one crossing is closed, 0 when
    // all four are open.
    constexpr int kRound[4] = {0, 3, 2, 1};
    int cx = cellX;
    int cy = cellY;
    int q = quarter;
    for (const int edge : kRound) {
        if (!IsPassMoveEnable(map, chara, cx, cy, q, edge, rideKind, fine)) return 1;
        int nx = 0;
        int ny = 0;
        int nq = 0;
        if (!CalcChipInfoIndex(map, chara, cx, cy, q, edge, nx, ny, nq)) return 1;
        cx = nx;
        cy = ny;
        q = nq;
    }
    return 0;
}

bool FieldClass2::CalcChipInfoIndex(const FieldMapInfo& map, const FieldCharaData* chara, int cellX, int cellY,
                                    int quarter, int edge, int& outCellX, int& outCellY, int& outQuarter) const {
    const int layer = chara->layer;
    if (edge < 0 || edge >= kEdges || quarter < 0 || quarter >= kQuarters) return false;
    if (!WrapCell(map, layer, cellX, cellY)) return false;
    // Works in half cells, where a neighbouring quarter is one step away even across a cell
    // border: cell 4, quarter 1, edge right gives 8 + 1 + 1 = 10, which is cell 5, quarter 0. The
    // outputs are written only on success.
    int qx = 2 * cellX + (quarter & 1) + kEdgeStepX[edge];
    int qy = 2 * cellY + quarter / 2 + kEdgeStepY[edge];
    const FieldLayer* l = LayerOf(map, layer);
    // The wrap covers twice the map size. On a map 20 cells wide, going left from cell 0, quarter
    // 0 gives -1, then 39: cell 19, quarter 1.
    if (l->wrapsX != 0) qx = WrapInto(qx, 2 * map.width);
    if (l->wrapsY != 0) qy = WrapInto(qy, 2 * map.height);
    // Must come before the division, which rounds towards zero and would turn -1 into cell 0.
    if (qx < 0 || qx >= 2 * map.width || qy < 0 || qy >= 2 * map.height) return false;
    outCellX = qx / 2;
    outCellY = qy / 2;
    outQuarter = (qx & 1) + 2 * (qy & 1);
    return true;
}

// ---- the pass cache -----------------------------------------------------------------------------------------------

// Forgets every remembered passage; the scene calls it at the start of a frame whenever the cache holds entries.
void FieldClass2::InitMapCheckHitList() {
    const FieldMapInfo& map = mapState.info;
    const int64_t cells = int64_t{map.width} * map.height;
    for (uint32_t* words : passCache.cells) {
        if (words != nullptr && cells > 0) std::fill(words, words + cells, 0u);
    }
    // Zero also takes away kCellLinesKnown, so the walls of a cell are built again from the new
    // frame's passages and not from old ones.
    for (uint64_t* words : passCache.lines) {
        if (words != nullptr && cells > 0) std::fill(words, words + cells, uint64_t{0});
    }
    passCache.dirty = false;
}
