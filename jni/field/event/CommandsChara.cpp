// Script commands of the characters: command lists, moves, placement, flags, parameters, images and vehicles.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "field/FieldClass2.h"
#include "field/event/CommandSupport.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

using script_command::Bit;
using script_command::WaitInMain;

namespace {

// Carries out the script commands that act on characters and vehicles. Handlers read their
// operands from the line, check Short(), look the character up by event ID, and only then change
// anything, so a rejected line or a missing character leaves the field as it was. In many commands
// a mask says which values the line supplies, and the rest come from the character's present
// state. The two move commands also tie the move to the event through moveEvent and a wait with
// the same ID; the other commands set no wait.
constexpr int kCellCentre = kCellPixels / 2;
constexpr int kSpeedDefault = -1;
constexpr int kSpeedDefaultByte = 255;
// Speeds with this bit are stored as they are, without being limited to the speed table.
constexpr int kFixedSpeedBit = 0x80;
constexpr int kDefaultPlayerFramesPerCell = 6;
// Moves the two low option bits up to bits 12 and 13: options 3 gives 0x3000.
constexpr int kCommandStartFlagsUnit = 4096;
constexpr int kVehiclePlaceAtPlayer = 1;
constexpr int kVehicleKindWithState = 5;

enum class AppearanceSource : int { Operands = 0, Member = 1, PartyPosition = 2, Chara = 3 };

// The parameters that CHARA_PARAM_CHANGE may set, in the order of their selection bits 0-7.
enum class CharaParam : int {
    AutoPattern = 0,
    Speed = 1,
    Frequency = 2,
    Facing = 3,
    AnimeSpeed = 4,
    SizeClass = 5,
    AnimeType = 6,
    Alpha = 7,
};
constexpr int kCharaParams = 8;
constexpr int kParamFlagCount = 11;
// The 11 selection bits fill 8 to 18, so the value bits can start at 19 and end at 29.
constexpr int kParamFlagSelectShift = 8;
constexpr int kParamFlagValueShift = 19;

// Cells and pixels stay on the map; without a map everything is 0. Pixels come wide, as a cell from a variable times
// the cell size may not fit an int.
int ClampPixel(int64_t value, int cells) {
    // The upper bound is the last pixel of the map, not its width; the inner max keeps the bounds
    // in order when the map has no cells.
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::max(0, cells * kCellPixels - 1)));
}
int ClampCell(int value, int cells) {
    return std::clamp(value, 0, std::max(0, cells - 1));
}

// Frames of a script move over a distance at a speed of `framesPerCell`: one cell takes framesPerCell frames, and
// every move takes at least one frame, so that no step divides by zero.
int MoveFrames(float distance, float framesPerCell) {
    // A step is at least one pixel a frame, however slow the speed; a speed of 0 or less gets that
    // minimum too.
    const float pixelsPerFrame = framesPerCell > 0.0f ? std::max(1.0f, kCellPixels / framesPerCell) : 1.0f;
    // At 4 pixels a frame, 50 pixels give trunc(12.5) = 12 frames. Callers divide the distance by
    // the result, so the character still arrives exactly, at about 4.17 pixels a frame.
    const float frames = std::trunc(std::trunc(distance) / pixelsPerFrame);
    // The upper limit keeps the count within 16 bits.
    return frames >= 1.0f ? (frames < static_cast<float>(INT16_MAX) ? static_cast<int>(frames) : INT16_MAX) : 1;
}

}  // namespace

// Replaces the character's command list with the one in the line and starts it on behalf of the
// calling event.
void FieldClass2::ScriptCharaAction(const ScriptLine& line, Registry& registry) {
    constexpr int kFirstCommand = 5;
    const int options = line.B(3);
    // Option bit 2 decides whether the ID byte is used directly or as a reference; bits 0 and 1
    // become start flags below.
    const int id = GetReferenceIndex(Bit(options, 2), line.B(1));
    const int frequency = line.B(2);
    const int count = line.B(4);
    // The count comes from the line itself, so Holds checks that this many command bytes really
    // follow.
    if (line.Short() || !line.Holds(kFirstCommand, count)) return;
    FieldCharaData* chara = GetCharaOfEventID(id);
    if (chara == nullptr) return;
    // A list longer than the character's buffer is cut, and the cut count is also what the start
    // call gets.
    const int stored = std::min(count, kFieldCharaCommands);
    int32_t* commands = GetCharaCommands(chara);
    // Clears the whole buffer, so a shorter list is not followed by leftovers of the previous one.
    std::fill(commands, commands + kFieldCharaCommands, 0);
    for (int k = 0; k < stored; ++k) commands[k] = line.B(kFirstCommand + k);
    SetCharaEventActionStart(chara, registry.eventId, frequency, (options & 3) * kCommandStartFlagsUnit, stored);
}

// Moves to the centre of a cell plus a pixel offset. An axis whose bit is clear keeps its present
// position.
void FieldClass2::ScriptCharaMove(const ScriptLine& line, Registry& registry) {
    const int axes = line.B(1);
    int32_t operands[3];  // event ID, cell x, cell y
    ReadScriptVariableParamsOfByte(line, 2, 3, operands);
    const int offsetX = line.W(6);
    const int offsetY = line.W(8);
    if (line.Short()) return;
    FieldCharaData* chara = GetCharaOfEventID(operands[0]);
    if (chara == nullptr) return;
    const FieldMapInfo& map = mapState.info;
    auto target = [](int32_t cell, int offset) { return int64_t{cell} * kCellPixels + kCellCentre + offset; };
    const int targetX =
        ClampPixel(Bit(axes, 0) ? target(operands[1], offsetX) : static_cast<int64_t>(chara->posX), map.width);
    const int targetY =
        ClampPixel(Bit(axes, 1) ? target(operands[2], offsetY) : static_cast<int64_t>(chara->posY), map.height);
    const float dx = static_cast<float>(targetX) - chara->posX;
    const float dy = static_cast<float>(targetY) - chara->posY;
    // The time comes from the straight-line distance, so a diagonal move runs at the same speed as
    // a straight one.
    const int frames = MoveFrames(std::sqrt(dx * dx + dy * dy), CalcCharaAnimeSpeed(chara->speed));
    SetCharaMove(chara, dx / static_cast<float>(frames), dy / static_cast<float>(frames), 0.0f, frames, -1, -1);
    // Carries the same event ID as the wait below, which links this move to the event that waits
    // for it.
    chara->moveEvent = static_cast<int16_t>(registry.eventId);
    WaitInMain(registry, kWaitCharaMove, registry.eventId);
}

// Mask bits 0-3 select x, y, height and frames; frames below 0 come from the speed, and a move takes a frame at least.
void FieldClass2::ScriptCharaMoveFixPosition(const ScriptLine& line, Registry& registry) {
    const int mask = line.B(1);
    int32_t operands[5];  // event ID, x, y, height, frames
    ReadIndirectWords(line, 2, operands);
    if (line.Short()) return;
    FieldCharaData* chara = GetCharaOfEventID(operands[0]);
    if (chara == nullptr) return;
    const FieldMapInfo& map = mapState.info;
    const int targetX = ClampPixel(Bit(mask, 0) ? operands[1] : static_cast<int>(chara->posX), map.width);
    const int targetY = ClampPixel(Bit(mask, 1) ? operands[2] : static_cast<int>(chara->posY), map.height);
    const float targetHeight = Bit(mask, 2) ? static_cast<float>(operands[3]) : chara->height;
    int frames = Bit(mask, 3) ? operands[4] : -1;
    const float dx = static_cast<float>(targetX) - chara->posX;
    const float dy = static_cast<float>(targetY) - chara->posY;
    const float dz = targetHeight - chara->height;
    // The height difference counts as distance too, so a purely vertical move also gets its time
    // from the speed.
    if (frames < 0) frames = MoveFrames(std::sqrt(dx * dx + dy * dy + dz * dz), CalcCharaAnimeSpeed(chara->speed));
    // Covers a frame count of 0 given by the script, which would otherwise divide by zero below.
    frames = std::max(frames, 1);
    const float f = static_cast<float>(frames);
    SetCharaMove(chara, dx / f, dy / f, dz / f, frames, -1, -1);
    chara->moveEvent = static_cast<int16_t>(registry.eventId);
    WaitInMain(registry, kWaitCharaMove, registry.eventId);
}

// Mask bits 0-6 select layer, cell x, cell y, direction, height, offset x and offset y; the others stay.
void FieldClass2::ScriptCharaPositionChange(const ScriptLine& line, Registry& /*registry*/) {
    const int mask = line.B(1);
    int32_t operands[6];  // event ID, layer, cell x, cell y, move direction, height levels
    ReadScriptVariableParamsOfByte(line, 2, 6, operands);
    const int offsetX = line.SB(9);
    const int offsetY = line.SB(10);
    if (line.Short()) return;
    FieldCharaData* chara = GetCharaOfEventID(operands[0]);
    if (chara == nullptr) return;
    const FieldMapInfo& map = mapState.info;
    const int layer = Bit(mask, 0) ? operands[1] : chara->layer;
    const int cellX = ClampCell(Bit(mask, 1) ? operands[2] : chara->cellX, map.width);
    const int cellY = ClampCell(Bit(mask, 2) ? operands[3] : chara->cellY, map.height);
    const int moveDir = Bit(mask, 3) ? operands[4] : chara->moveDir;
    const float height = Bit(mask, 4) ? static_cast<float>(operands[5]) * kCellPixels : chara->height;
    // The present offset from the centre of the present cell. If only the cell is selected, the
    // character keeps this offset in the new cell.
    const float ownX = chara->posX - static_cast<float>(chara->cellX * kCellPixels + kCellCentre);
    const float ownY = chara->posY - static_cast<float>(chara->cellY * kCellPixels + kCellCentre);
    SetCharaPosition(chara, layer, cellX, cellY, moveDir, height, Bit(mask, 5) ? static_cast<float>(offsetX) : ownX,
                     Bit(mask, 6) ? static_cast<float>(offsetY) : ownY);
}

// Mask bits 0-4 select layer, pixel x, pixel y, direction and height; the cell and the offset from its centre come
// from the pixels.
void FieldClass2::ScriptCharaPositionChangeFixPosition(const ScriptLine& line, Registry& /*registry*/) {
    const int mask = line.B(1);
    int32_t operands[6];  // event ID, layer, x, y, move direction, height levels
    ReadIndirectWords(line, 2, operands);
    if (line.Short()) return;
    FieldCharaData* chara = GetCharaOfEventID(operands[0]);
    if (chara == nullptr) return;
    const int layer = Bit(mask, 0) ? operands[1] : chara->layer;
    const int x = Bit(mask, 1) ? operands[2] : static_cast<int>(chara->posX);
    const int y = Bit(mask, 2) ? operands[3] : static_cast<int>(chara->posY);
    const int moveDir = Bit(mask, 3) ? operands[4] : chara->moveDir;
    const float height = Bit(mask, 4) ? static_cast<float>(operands[5]) * kCellPixels : chara->height;
    // Splits a pixel into a cell and an offset from its centre: x = 2 * kCellPixels + 3 gives cell
    // 2 and offset 3 - kCellCentre.
    SetCharaPosition(chara, layer, x / kCellPixels, y / kCellPixels, moveDir, height,
                     static_cast<float>(x % kCellPixels - kCellCentre),
                     static_cast<float>(y % kCellPixels - kCellCentre));
}

// Sets a character's speed; for the player the animation speed in the game state is updated along
// with it.
void FieldClass2::ScriptCharaSpeedChange(const ScriptLine& line, Registry& /*registry*/) {
    const int id = line.B(1);
    const int speed = line.B(2);
    if (line.Short()) return;
    FieldCharaData* chara = GetCharaOfEventID(id);
    if (chara == nullptr) {
        Game()._sprintf("MoveScript() error chara_speed. event-_id=%d", id);
        return;
    }
    const bool isPlayer = chara->eventId == kPlayerEventId;
    // Tested first because 255 also contains the fixed-speed bit and would otherwise be stored as
    // a fixed speed.
    if (speed == kSpeedDefaultByte) {
        chara->speed = kSpeedDefault;
        if (isPlayer) Game().state.characterAnimationSpeed = kDefaultPlayerFramesPerCell;
        return;
    }
    int stored = speed;
    if ((speed & kFixedSpeedBit) == 0) {
        const int lowest = constants.U8(field_constant::kSpeedLowest);
        // The lower limit is also the least value of the upper one, since std::clamp needs its
        // bounds in order.
        const int highest = std::max(lowest, constants.U8(field_constant::kSpeedTableSize) - 1);
        // With a lowest speed of 1 and a table of 8 entries, an operand of 100 becomes 7.
        stored = std::clamp(speed, lowest, highest);
    }
    chara->speed = static_cast<int16_t>(stored);
    // Uses the stored value, so the game state reflects the limit and not the raw operand.
    if (isPlayer) Game().state.characterAnimationSpeed = static_cast<int32_t>(CalcCharaAnimeSpeed(stored));
}

void FieldClass2::ScriptCharaVisibleChange(const ScriptLine& line, Registry& /*registry*/) {
    const int id = line.B(1);
    const bool on = line.B(2) != 0;
    if (line.Short()) return;
    FieldCharaData* chara = GetCharaOfEventID(id);
    if (chara == nullptr) {
        Game()._sprintf("MoveScript() error chara_visible. event-_id=%d", id);
        return;
    }
    SetCharaFlags(chara, chara_flag::kVisible, on);
}

void FieldClass2::ScriptCharaHitChange(const ScriptLine& line, Registry& /*registry*/) {
    const int id = line.B(1);
    const bool on = line.B(2) != 0;
    if (line.Short()) return;
    FieldCharaData* chara = GetCharaOfEventID(id);
    if (chara == nullptr) {
        Game()._sprintf("MoveScript() error chara_hit. event-_id=%d", id);
        return;
    }
    SetCharaFlags(chara, chara_flag::kSolid, on);
}

// One handler for three commands, told apart by the line's code; a code other than the two offsets
// sets the height.
void FieldClass2::ScriptCharaOffset(const ScriptLine& line, Registry& /*registry*/) {
    const int id = line.B(1);
    const int value = line.W(2);
    if (line.Short()) return;
    FieldCharaData* chara = GetCharaOfEventID(id);
    if (chara == nullptr) {
        Game()._sprintf("MoveScript() error chara_offset. event-_id=%d", id);
        return;
    }
    switch (line.Code()) {
        case ScriptCode::CharaOffsetX: chara->drawOffsetX = static_cast<int16_t>(value); break;
        case ScriptCode::CharaOffsetY: chara->drawOffsetY = static_cast<int16_t>(value); break;
        // Taken as given, while the position commands multiply their height operand by
        // kCellPixels.
        default: chara->height = static_cast<float>(value); break;
    }
}

// Selection bits 8-18 name the flags 1 << k to change and bits 19-29 their values; bits 0-7 the parameters whose
// bytes follow from +7 in order. A changed parameter other than the facing ends the current action.
void FieldClass2::ScriptCharaParamChange(const ScriptLine& line, Registry& /*registry*/) {
    constexpr int kFirstParam = 7;
    const int indirect = line.B(1);
    const int id = GetReferenceIndex(Bit(indirect, 0), line.B(2));
    // The selection may itself come from a reference; it is made unsigned so that the shifts below
    // work on plain bits.
    const uint32_t selection = static_cast<uint32_t>(GetReferenceIndex(Bit(indirect, 1), line.L(3)));
    int values[kCharaParams] = {};
    int at = kFirstParam;
    for (int k = 0; k < kCharaParams; ++k) {
        // Only selected parameters have a byte in the line: with bits 1 and 7 set, the speed is at
        // +7 and the alpha at +8.
        if ((selection >> k & 1u) != 0) values[k] = line.B(at++);
    }
    if (line.Short()) return;
    FieldCharaData* chara = GetCharaOfEventID(id);
    if (chara == nullptr) {
        Game()._sprintf("MoveScript() null pointer chara_param_change. eventID=%d", id);
        return;
    }
    for (int k = 0; k < kParamFlagCount; ++k) {
        // Flag 3 is changed when bit 11 is set and takes its value from bit 22; a flag that is not
        // selected keeps its state.
        if ((selection >> (kParamFlagSelectShift + k) & 1u) != 0) {
            SetCharaFlags(chara, 1 << k, (selection >> (kParamFlagValueShift + k) & 1u) != 0);
        }
    }
    // Depends on the flag being selected, not on its new value: a line that names it forces the
    // facing whether it sets or clears the flag.
    const bool forceFacing = (selection >> (kParamFlagSelectShift + 8) & 1u) != 0;  // flag 0x0100, facing fixed
    bool endAction = false;
    for (int k = 0; k < kCharaParams; ++k) {
        if ((selection >> k & 1u) == 0) continue;
        const int16_t value = static_cast<int16_t>(values[k]);
        switch (static_cast<CharaParam>(k)) {
            case CharaParam::AutoPattern: chara->autoPattern = value; break;
            case CharaParam::Speed: chara->speed = value; break;
            case CharaParam::Frequency: chara->frequency = value; break;
            case CharaParam::Facing: SetCharaLookDir(chara, value, forceFacing); break;
            case CharaParam::AnimeSpeed: chara->animeSpeed = value; break;
            case CharaParam::SizeClass: chara->sizeClass = value; break;
            case CharaParam::AnimeType: chara->animeType = value; break;
            case CharaParam::Alpha: chara->alpha = value; break;
        }
        endAction = endAction || static_cast<CharaParam>(k) != CharaParam::Facing;
    }
    // Moves the frame counter to the end of the action. Changing flags or the facing alone leaves
    // the action running.
    if (endAction) chara->actionFrame = chara->actionFrames;
}

// Mask bits 0-3 choose which of animation data, image, palette and animation come from the source.
void FieldClass2::ScriptEventAnimeChange(const ScriptLine& line, Registry& /*registry*/) {
    const int source = line.B(1);
    const int mask = line.B(2);
    int32_t operands[5];  // event ID, number, image, palette, animation
    ReadScriptVariableParamsOfByte(line, 3, 5, operands);
    if (line.Short()) return;
    FieldCharaData* chara = GetCharaOfEventID(operands[0]);
    if (chara == nullptr) return;
    const CharaImageEntry* own = GetCharaImageInfo(chara->imageEntry);
    int animeData = chara->animeData;
    // A character without an image entry starts from the empty image and palette 0, so unselected
    // parts still have defined values.
    int image = own != nullptr ? own->imageId : kEmptyImage;
    int palette = own != nullptr ? own->paletteId : 0;
    int anime = chara->animeType;
    int newAnimeData = operands[1];
    int newImage = operands[2];
    int newPalette = operands[3];
    int newAnime = operands[4];
    switch (static_cast<AppearanceSource>(source)) {
        case AppearanceSource::Operands: break;
        case AppearanceSource::Member:
        case AppearanceSource::PartyPosition: {
            MEMBER_STATUS* member = static_cast<AppearanceSource>(source) == AppearanceSource::Member
                                        ? Game().GetMember(operands[1])
                                        : Game().GetPartyMemberData(operands[1]);
            // Returns before anything is written, so a missing member leaves the appearance as it
            // was.
            if (member == nullptr) return;
            newAnimeData = member->ownModel.animation;
            CalcCharacterImageData(member, newImage, newPalette);
            // A member supplies no animation, so for these two sources mask bit 3 leaves the
            // present one in place.
            newAnime = anime;
            break;
        }
        case AppearanceSource::Chara: {
            const FieldCharaData* other = GetCharaOfEventID(operands[1]);
            if (other == nullptr) return;
            const CharaImageEntry* entry = GetCharaImageInfo(other->imageEntry);
            newAnimeData = other->animeData;
            newImage = entry != nullptr ? entry->imageId : kEmptyImage;
            newPalette = entry != nullptr ? entry->paletteId : 0;
            newAnime = other->animeType;
            break;
        }
        // An unknown source changes nothing at all.
        default: return;
    }
    if (Bit(mask, 0)) animeData = newAnimeData;
    if (Bit(mask, 1)) image = newImage;
    if (Bit(mask, 2)) palette = newPalette;
    if (Bit(mask, 3)) anime = newAnime;
    chara->animeData = static_cast<int16_t>(animeData);
    LoadCharaImage(chara, image, palette);
    SetCharaCommand(chara, chara_command::kStand, false, false, false);
    // Written after the stand command, so the animation chosen here is the one that remains.
    chara->animeType = static_cast<int16_t>(anime);
    chara->animeTop = static_cast<int16_t>(CharaAnimeTypeToTop(anime));
    const int facing = CharaAnimeTypeToDir(anime);
    // A negative result means that the animation gives no direction, and the facing is left alone.
    if (facing >= 0) SetCharaLookDir(chara, facing, true);
    UpdateCharaAnimeChanged(chara);
}

void FieldClass2::ScriptLookCharaChange(const ScriptLine& line, Registry& /*registry*/) {
    int32_t id[1];
    ReadScriptVariableParamsOfByte(line, 1, 1, id);
    if (line.Short()) return;
    if (FieldCharaData* chara = GetCharaOfEventID(id[0])) SetLookChara(chara);
}

// Ride kinds index the quarter tables, so only 0-6 are taken.
void FieldClass2::ScriptRideSet(const ScriptLine& line, Registry& /*registry*/) {
    const int state = line.B(1);
    if (line.Short() || state >= kRideKinds) return;
    player.rideKind = state;
}

// Boards the first character event of the vehicle kind: its ID and the options go to the vehicle's fixed slots, the
// vehicle may be brought to the player, and the vehicle common event runs.
void FieldClass2::ScriptVehicleBoard(const ScriptLine& line, Registry& /*registry*/) {
    const int kind = line.B(1);
    const int place = line.B(2);
    const int option = line.B(3);
    const int value = line.B(4);
    // Kind 0 is refused, so an event whose vehicle byte is 0 cannot be boarded.
    if (line.Short() || kind == 0) return;
    // Stops at the first match; if no event fits, no slot is written and the common event does not
    // run.
    for (int index = 0; index < GetEventCount(); ++index) {
        const FieldEventHeader header = GetEventData(index);
        if (header.IsNull() || !header.IsCharacter() || header.SignedByte(event_header::kVehicleKind) != kind) continue;
        SetVariable(kVariableSystem, fixed_slot::kSystemVariableVehicleEvent, header.Id() & 0xFF);
        SetFlag(kFlagSystem, fixed_slot::kSystemFlagVehicleBoard, true);
        // Written either way, so an option of 0 clears what an earlier boarding may have set.
        SetFlag(kFlagSystem, fixed_slot::kSystemFlagVehicleOption, option != 0);
        if (kind == kVehicleKindWithState) SetVariable(kVariableLocal, fixed_slot::kLocalVariableVehicle5State, value);
        if (place == kVehiclePlaceAtPlayer) {
            // The slots above are set and the common event runs even when the event has no
            // character to move.
            if (FieldCharaData* vehicle = GetEventChara(index)) {
                const FieldCharaData* me = GetChara(kPlayerSlot);
                // The vehicle takes over the player's layer, position and height but keeps its own
                // direction.
                SetCharaFixPosition(vehicle, me->layer, me->posX, me->posY, me->height, vehicle->moveDir);
            }
        }
        // Called last, so the variables, the flags and the vehicle's position are already in place
        // for it.
        CallCommonEvent(constants.S16(field_constant::kCommonEventBase) + common_event::kVehicle);
        return;
    }
}

void FieldClass2::ScriptVehicleMapLoad(const ScriptLine& line, Registry& /*registry*/) {
    constexpr int kPerMapList = 4;
    int32_t map[1];
    ReadIndirectWords(line, 1, map);
    if (line.Short()) return;
    // Both variables get the same map, and they are set before the map is loaded.
    SetVariable(kVariableSystem, fixed_slot::kSystemVariableVehicleMap, map[0]);
    SetVariable(kVariableSystem, fixed_slot::kSystemVariableVehicleMap2, map[0]);
    // Selects the list for the load alone; the reset after it has to stay paired with this call,
    // or later allocations would go to this list too.
    g_myApplet->setMemoryListType(kPerMapList);
    LoadVehicleChangeMap(map[0]);
    g_myApplet->resetMemoryListType();
}
