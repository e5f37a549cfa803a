// Bodies of the field operations that the game core calls before the field's own files exist; until then they do
// nothing. The field's files replace them one by one.

#include <algorithm>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

int FieldClass2::GetPassFlags(const FieldCharaData* /*chara*/, int /*layer*/, int /*cellX*/, int /*cellY*/,
                              int /*facingMask*/) const {
    return 0;
}

Rectf FieldClass2::CalcSelectedRange(const FieldCharaData* /*chara*/) const {
    return Rectf{};
}
CompressedPosition FieldClass2::GetAfterPosition(const FieldCharaData* chara) const {
    return CompressPosition(chara->layer, chara->cellX, chara->cellY);
}
#undef FIELD_PENDING

// character/PassCheck.cpp
void FieldClass2::InitMapCheckHitList() {}
// Only the one rule that needs no map: nobody walks towards the player while standing on the player's cell.
bool FieldClass2::IsValidCharaCommand(const FieldCharaData* chara, int command) const {
    const FieldCharaData& target = charas[kPlayerSlot];
    return command != chara_command::kWalkTowardsPlayer || chara->cellX != target.cellX || chara->cellY != target.cellY;
}
CompressedPosition FieldClass2::GetAfterPosition(const FieldCharaData* /*chara*/, int /*action*/, int layer, int cellX,
                                                 int cellY, int level, int /*moveDir*/, int /*commandIndex*/) const {
    return CompressPosition(layer, cellX, cellY, level, 8);
}
void FieldClass2::MoveCharaPassiveHit(FieldCharaData* /*chara*/, int /*moveDir*/) {}
void FieldClass2::MoveCharaPassiveHit(FieldCharaData* /*chara*/) {}

// character/Collision.cpp
fVector3 FieldClass2::CalcMoveCharaPosition(FieldCharaData* chara, const fVector3& /*move*/, int /*passes*/) {
    return fVector3{chara->posX, chara->posY, chara->height};
}
void FieldClass2::MoveCharaActionOfWalk(FieldCharaData* /*chara*/) {}
void FieldClass2::MoveCharaActionAfter(FieldCharaData* /*chara*/) {}
int FieldClass2::GetMoveAutoPassFlags(FieldCharaData* /*chara*/, int /*facingMask*/) {
    return 0;
}

// character/PlayerControl.cpp
void FieldClass2::MoveCharaControl(FieldCharaData* /*chara*/) {}
bool FieldClass2::CalcRideAlightPosition(const FieldMapInfo& /*map*/, FieldCharaData* /*chara*/, int /*rideKind*/,
                                         bool /*fine*/, bool /*checkEvents*/, fVector2& /*out*/) {
    return false;
}
bool FieldClass2::IsRideChange(FieldCharaData* /*chara*/, bool /*board*/) {
    return false;
}
void FieldClass2::MovePlayer() {}
