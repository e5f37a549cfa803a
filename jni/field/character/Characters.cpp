// The field's 72 character slots: lookups, flags, facing and placement, the characters of event records and the
// player's set-up. Every slot lives in the field object; nothing here allocates.

#include <cmath>
#include <cstdlib>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

namespace fc = field_constant;
namespace eh = event_header;

// A pixel coordinate's cell, cut towards zero; kept inside 16 bits (NaN gives 0).
int16_t CellOf(float pixels) {
    const float cell = pixels / static_cast<float>(kCellPixels);
    // The negated test also catches NaN, for which each comparison is false; the inner test then
    // tells NaN (0) from values at or below -32768. The range is checked before the cast because
    // casting an out-of-range float to an integer is undefined.
    if (!(cell > -32768.0f)) return cell < 0.0f ? INT16_MIN : 0;
    if (cell > 32767.0f) return INT16_MAX;
    return static_cast<int16_t>(cell);
}

}  // namespace

// ---- Lookups -------------------------------------------------------------------------------------------------------

FieldCharaData* FieldClass2::GetCharaOfEmpty() {
    // Event ID -1 marks a free slot, as InitChara leaves them. The scan does not skip the player's
    // slot, and InitPlayer claims that slot without asking whether it is free, so the order of the
    // set-up calls matters.
    for (FieldCharaData& chara : charas) {
        if (chara.eventId == -1) return &chara;
    }
    return nullptr;
}

FieldCharaData* FieldClass2::GetCharaOfEventID(int id) {
    // Casting the const away is valid because this overload runs on a non-const field; the search
    // itself exists once, in the const overload.
    return const_cast<FieldCharaData*>(static_cast<const FieldClass2*>(this)->GetCharaOfEventID(id));
}

const FieldCharaData* FieldClass2::GetCharaOfEventID(int id) const {
    // The lowest slot wins when an ID is bound twice. An ID of -1 finds the first free slot
    // instead of null.
    for (const FieldCharaData& chara : charas) {
        if (chara.eventId == id) return &chara;
    }
    return nullptr;
}

FieldCharaData* FieldClass2::GetCharaOfPosition(int layer, int cellX, int cellY) {
    for (FieldCharaData& chara : charas) {
        // Cells are compared as they stand, so on a looping layer the caller passes cells already
        // wrapped. When several characters share the cell, the lowest slot is returned.
        if (chara.Has(chara_flag::kPresent) && chara.layer == layer && chara.cellX == cellX && chara.cellY == cellY) {
            return &chara;
        }
    }
    return nullptr;
}

FieldCharaData* FieldClass2::GetCharaOfLook() {
    // A look slot outside the table falls back to the player's, so the result is never null.
    const int slot = player.lookSlot >= 0 && player.lookSlot < kFieldCharaSlots ? player.lookSlot : kPlayerSlot;
    return &charas[slot];
}

// ---- Flags ---------------------------------------------------------------------------------------------------------

void FieldClass2::SetCharaFlags(FieldCharaData* chara, int bits, bool on) {
    // The arithmetic runs in int and is cut back to the 16 bits of the field. With flags 0x0006
    // and bits 0x0002, switching off leaves 0x0004.
    chara->flags = static_cast<uint16_t>(on ? chara->flags | bits : chara->flags & ~bits);
}

int FieldClass2::EventOptionToCharaFlags(int options) {
    return ((options & event_option::kSolid) != 0 ? chara_flag::kSolid : 0) |
           ((options & event_option::kOption1) != 0 ? chara_flag::kEventOption1 : 0);
}

// ---- Facing and placement ------------------------------------------------------------------------------------------

void FieldClass2::SetCharaLookDir(FieldCharaData* chara, int facing, bool force) {
    // A fixed facing leaves both fields alone unless forced. Otherwise the old facing moves to
    // lastLookDir even when the new one is equal, so setting the same facing twice loses the
    // earlier one.
    if (chara->Has(chara_flag::kFacingFixed) && !force) return;
    chara->lastLookDir = chara->lookDir;
    chara->lookDir = static_cast<int16_t>(facing);
}

void FieldClass2::SetCharaMoveDir(FieldCharaData* chara, int moveDir) {
    chara->moveDir = static_cast<int16_t>(moveDir);
    // A direction outside 0-7 is stored unchanged in moveDir but faces up, which keeps the table
    // index in range. moveFacing follows the movement even where a fixed facing stops lookDir from
    // doing so.
    chara->moveFacing = static_cast<int16_t>(moveDir >= 0 && moveDir < 8 ? kMoveDirToFacing[moveDir] : int{kFaceUp});
    SetCharaLookDir(chara, chara->moveFacing);
}

void FieldClass2::SetCharaPosition(FieldCharaData* chara, int layer, int cellX, int cellY, int moveDir, float height,
                                   float offsetX, float offsetY) {
    // A cell stands for its centre pixel, and the offset is counted from there.
    const float x = static_cast<float>(cellX * kCellPixels + kCellPixels / 2) + offsetX;
    const float y = static_cast<float>(cellY * kCellPixels + kCellPixels / 2) + offsetY;
    SetCharaFixPosition(chara, layer, x, y, height, moveDir);
}

void FieldClass2::SetCharaPosition(FieldCharaData* chara, int layer, int cellX, int cellY, int moveDir, int offsetX,
                                   int offsetY) {
    SetCharaPosition(chara, layer, cellX, cellY, moveDir, 0.0f, static_cast<float>(offsetX),
                     static_cast<float>(offsetY));
}

void FieldClass2::SetCharaFixPosition(FieldCharaData* chara, int layer, float x, float y, float height, int moveDir) {
    chara->layer = static_cast<int16_t>(layer);
    chara->posX = x;
    chara->posY = y;
    chara->height = height;
    // The cells come from the final pixels, not from the caller's cell, so an offset that reaches
    // past the cell's border puts the character in the neighbouring cell.
    chara->cellX = CellOf(x);
    chara->cellY = CellOf(y);
    const CompressedPosition packed = CompressPosition(layer, chara->cellX, chara->cellY, CellOf(height), 0);
    // Just the low 16 bits of the packed position are kept, enough for the 16-bit field.
    chara->packedCell = static_cast<int16_t>(static_cast<uint32_t>(packed) & 0xFFFF);
    SetCharaMoveDir(chara, moveDir);
}

int FieldClass2::GetDirOfLookAt(const FieldCharaData* a, const FieldCharaData* b) {
    const float dx = b->posX - a->posX;
    const float dy = b->posY - a->posY;
    // The longer axis decides and a tie goes to the horizontal one: dx = 10 with dy = -10 gives
    // kFaceRight.
    if (std::fabs(dy) > std::fabs(dx)) return dy < 0.0f ? kFaceUp : kFaceDown;
    if (dx < 0.0f) return kFaceLeft;
    if (dx > 0.0f) return kFaceRight;
    return a->moveDir;
}

int FieldClass2::GetDirOfRelative(int fromX, int fromY, int toX, int toY) {
    const int dx = toX - fromX;
    const int dy = toY - fromY;
    // Unlike GetDirOfLookAt, a tie goes to the vertical axis: dx = 3 with dy = -3 gives kFaceUp.
    // Equal cells give kFaceDown.
    const bool vertical = dx == 0 || (dy != 0 && std::abs(dx) <= std::abs(dy));
    if (vertical) return dy >= 0 ? kFaceDown : kFaceUp;
    return dx >= 0 ? kFaceRight : kFaceLeft;
}

int FieldClass2::GetDirOfRandom(int facing) {
    // One draw picks among the three facings other than the given one. With facing 1 and pick 1, d
    // = 0 is counted as number 0, d = 1 is skipped and d = 2 is number 1, so 2 is returned.
    const int pick = Game().Rand(3);
    int seen = 0;
    for (int d = 0; d < 4; ++d) {
        if (d == facing) continue;
        if (seen++ == pick) return d;
    }
    return pick;  // a facing outside 0-3: any of the first three
}

int FieldClass2::GetCharaAnimePositionX(const FieldCharaData* chara) const {
    // The draw offset is added before the cut to whole pixels, so the fraction of the position is
    // dropped once. The shake is added afterwards, in whole pixels.
    int x = static_cast<int>(chara->posX + static_cast<float>(chara->drawOffsetX));
    if (screen.shake.everything != 0 || IsShakeTargetOfChara(chara)) x += screen.shake.offsetX;
    return x;
}

int FieldClass2::GetCharaAnimePositionY(const FieldCharaData* chara) const {
    int y = static_cast<int>(chara->posY);
    if (screen.shake.everything != 0 || IsShakeTargetOfChara(chara)) y += screen.shake.offsetY;
    return y;
}

// ---- Life cycle ----------------------------------------------------------------------------------------------------

void FieldClass2::InitCharaCommands(FieldCharaData* chara) {
    // The command list is found by slot number, so the slot must have been numbered by InitChara
    // first.
    commandLists[chara->slot] = FieldCharaCommands{};
    chara->commandIndex = 0;
    chara->commandCount = 0;
}

void FieldClass2::InitChara() {
    for (int slot = 0; slot < kFieldCharaSlots; ++slot) {
        commandLists[slot] = FieldCharaCommands{};
        FieldCharaData& chara = charas[slot];
        // The whole record is cleared first, so the slot number and each default that is not zero
        // have to be written after this line. The defaults are read from the field's constants,
        // which must be loaded by then.
        chara = FieldCharaData{};
        chara.slot = static_cast<int16_t>(slot);
        chara.eventId = chara.imageEntry = chara.eventIndex = -1;
        chara.commandEvent = chara.moveEvent = -1;
        chara.rangeEvent1 = chara.rangeEvent2 = -1;
        chara.eighthSteps = 0;
        chara.standType = 1;
        chara.speed = chara.defaultSpeed = chara.keptSpeed = static_cast<int16_t>(constants.U8(fc::kSpeedDefault));
        chara.frequency = chara.defaultFrequency = static_cast<int16_t>(constants.U8(fc::kFrequencyDefault));
        chara.alpha = static_cast<int16_t>(constants.U8(fc::kAlphaDefault));
        chara.animeSpeed = static_cast<int16_t>(constants.U8(fc::kAnimeSpeedDefault));
        chara.sizeClass = static_cast<int16_t>(constants.U8(fc::kSizeClassDefault));
        chara.flags = chara_flag::kSlotDefaults;
        SetCharaPosition(&chara, 0, 0, 0, kMoveDown, 0, 0);
    }
    player.player = &charas[kPlayerSlot];
    player.rideKind = kOnFoot;
}

void FieldClass2::ReleaseChara() {
    for (QelAnmCtrl& control : charaAnimes) control.Release();
}

void FieldClass2::InitCharaAnime() {
    // The list type is a setting of the applet that outlasts this call, so the switch and the
    // reset must stay paired around the release.
    g_myApplet->setMemoryListType(kMemoryLongLived);
    ReleaseChara();
    g_myApplet->resetMemoryListType();
}

void FieldClass2::InitEventData(FieldEventHeader header) {
    // The null test comes first because the kind is read from the record. Kinds other than 0 are
    // not characters and take no slot.
    if (header.IsNull() || header.SignedByte(eh::kKind) != 0) return;
    InitEventDataOfChara(header);
}

void FieldClass2::InitEventDataOfChara(FieldEventHeader header) {
    FieldCharaData* chara = GetCharaOfEmpty();
    // With all slots taken the event is logged and gets no character, so later lookups by its ID
    // can return null.
    if (chara == nullptr) {
        Game()._sprintf("InitEventDataOfChara() chara overflow. _id=%d", header.Id());
        return;
    }
    chara->eventId = static_cast<int16_t>(header.Id());
    chara->eventIndex = static_cast<int16_t>(EventIDToIndex(header.Id()));
    LoadCharaImage(chara, header.Word(eh::kImage), header.Byte(eh::kPalette));
    SetCharaPosition(chara, header.Byte(eh::kLayer), header.Byte(eh::kCellX) + header.Byte(eh::kColumnOffset),
                     header.Byte(eh::kCellY) + header.Byte(eh::kRowOffset), header.Byte(eh::kMoveDir),
                     header.SignedByte(eh::kOffsetX), header.SignedByte(eh::kOffsetY));
    chara->animeData = static_cast<int16_t>(header.Byte(eh::kAnimeData));
    chara->standType = static_cast<int16_t>(header.Byte(eh::kStandType));
    // This needs the lookDir that SetCharaPosition has just set, so the placement must come first.
    chara->animeId = static_cast<int16_t>(chara->standType - chara->lookDir);
    chara->hideTop = static_cast<int16_t>(header.Byte(eh::kVanishAnime));
    chara->speed = chara->defaultSpeed = chara->keptSpeed = static_cast<int16_t>(header.Byte(eh::kSpeed));
    chara->autoPattern = static_cast<int16_t>(header.Byte(eh::kAutoPattern));
    // The conditional applies to the whole "or": either the record's own limit or the
    // wander-in-rectangle pattern turns the limit on.
    chara->rangeLimited = header.SignedByte(eh::kRangeLimit) != 0 || chara->autoPattern == kAutoWanderInRect ? 1 : 0;
    chara->blockBox = static_cast<int16_t>(header.Byte(eh::kBlockBox));
    chara->frequency = chara->defaultFrequency = static_cast<int16_t>(header.Byte(eh::kFrequency));
    chara->animeSpeed = static_cast<int16_t>(header.Byte(eh::kAnimeSpeed));
    chara->sizeClass = static_cast<int16_t>(header.Byte(eh::kSizeClass));
    chara->animeType = static_cast<int16_t>(header.Byte(eh::kAnimeType));
    chara->actionFrame = 0;
    // The record's flags replace the slot's defaults entirely. They are written after the
    // placement, so a fixed facing in the record does not block its own starting direction, and
    // before SetCharaHide, which changes single bits of them.
    chara->flags =
        static_cast<uint16_t>(header.Byte(eh::kCharaFlags) | EventOptionToCharaFlags(header.Byte(eh::kOptions)));
    chara->rangeEvent1 = chara->rangeEvent2 = -1;
    chara->savedLookDir = chara->savedMoveDir = -1;
    chara->restoreFacing = 0;
    // An event character starts hidden; SetCharaAppear is the counterpart that sets the flag again
    // and enters the automatic state.
    SetCharaHide(chara);
}

void FieldClass2::SetCharaAppear(FieldCharaData* chara) {
    SetCharaFlags(chara, chara_flag::kAppearedShown, true);
    SetCharaState(chara, kCharaStateAuto);
}

void FieldClass2::SetCharaHide(FieldCharaData* chara) {
    SetCharaFlags(chara, chara_flag::kAppearedShown, false);
    // This flag keeps the character drawn, yet its state still becomes the hidden one below.
    if (chara->Has(chara_flag::kKeepShownWhenHidden)) SetCharaFlags(chara, chara_flag::kShown, true);
    SetCharaState(chara, kCharaStateHide);
}

void FieldClass2::InitPlayer(int layer, int cellX, int cellY, int moveDir, int offsetX, int offsetY) {
    FieldCharaData* chara = &charas[kPlayerSlot];
    player.player = chara;
    chara->eventId = kPlayerEventId;
    // The slot is not cleared here: fields that are not set below keep what InitChara or earlier
    // play left in them.
    const int speed = constants.U8(fc::kPlayerSpeed);
    chara->speed = chara->defaultSpeed = chara->keptSpeed = static_cast<int16_t>(speed);
    player.playerSpeed = speed;
    player.rideKind = kOnFoot;
    SetCharaFlags(chara, chara_flag::kShown, true);
    SetCharaPosition(chara, layer, cellX, cellY, moveDir, offsetX, offsetY);
    SetCharaState(chara, kCharaStateControl);
    player.movedThisFrame = 0;
}

void FieldClass2::InitPlayer() {
    InitPlayer(0, 0, 0, 0, 0, 0);
}
