// Bodies of the field operations that the game core calls before the field's own files exist; until then they do
// nothing. The field's files replace them one by one.

#include <algorithm>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

int FieldClass2::EventOptionToCharaFlags(int /*options*/) {
    return 0;
}
int FieldClass2::GetPassFlags(const FieldCharaData* /*chara*/, int /*layer*/, int /*cellX*/, int /*cellY*/,
                              int /*facingMask*/) const {
    return 0;
}

FieldCharaData* FieldClass2::GetCharaOfEventID(int id) {
    FieldCharaData* end = charas + kFieldCharaSlots;
    FieldCharaData* found = std::find_if(charas, end, [id](const FieldCharaData& c) { return c.eventId == id; });
    return found != end ? found : nullptr;
}
void FieldClass2::SetCharaFlags(FieldCharaData* chara, int bits, bool on) {
    chara->flags = static_cast<uint16_t>(on ? chara->flags | bits : chara->flags & ~bits);
}

float FieldClass2::CalcCharaAnimeSpeed(int /*speed*/) const {
    return 0.0f;
}
int FieldClass2::CharaAnimeTypeToDir(int /*type*/) {
    return -1;
}
int FieldClass2::CharaAnimeTypeToTop(int /*type*/) {
    return 0;
}
void FieldClass2::SetCharaCommand(FieldCharaData* /*chara*/, int /*command*/, bool /*keepSpeed*/, bool /*collide*/,
                                  bool /*eighth*/) {}
void FieldClass2::SetCharaEventActionStart(FieldCharaData* /*chara*/, int /*eventId*/, int /*frequency*/, int /*flags*/,
                                           int /*count*/) {}
void FieldClass2::SetCharaMove(FieldCharaData* /*chara*/, float /*stepX*/, float /*stepY*/, float /*stepHeight*/,
                               int /*frames*/, int /*facing*/, int /*animeTop*/) {}
void FieldClass2::SetCharaLookDir(FieldCharaData* /*chara*/, int /*facing*/, bool /*force*/) {}
void FieldClass2::SetCharaPosition(FieldCharaData* /*chara*/, int /*layer*/, int /*cellX*/, int /*cellY*/,
                                   int /*moveDir*/, float /*height*/, float /*offsetX*/, float /*offsetY*/) {}
void FieldClass2::SetCharaPosition(FieldCharaData* /*chara*/, int /*layer*/, int /*cellX*/, int /*cellY*/,
                                   int /*moveDir*/, int /*offsetX*/, int /*offsetY*/) {}
void FieldClass2::SetCharaFixPosition(FieldCharaData* /*chara*/, int /*layer*/, float /*x*/, float /*y*/,
                                      float /*height*/, int /*moveDir*/) {}

Rectf FieldClass2::CalcSelectedRange(const FieldCharaData* /*chara*/) const {
    return Rectf{};
}
CompressedPosition FieldClass2::GetAfterPosition(const FieldCharaData* chara) const {
    return CompressPosition(chara->layer, chara->cellX, chara->cellY);
}
int FieldClass2::GetDirOfLookAt(const FieldCharaData* a, const FieldCharaData* /*b*/) {
    return a->lookDir;
}
void FieldClass2::InitEventData(FieldEventHeader /*header*/) {}
void FieldClass2::SetCharaAppear(FieldCharaData* /*chara*/) {}
void FieldClass2::SetCharaHide(FieldCharaData* /*chara*/) {}
#undef FIELD_PENDING
void FieldClass2::InitChara() {}
void FieldClass2::InitPlayer(int /*layer*/, int /*cellX*/, int /*cellY*/, int /*moveDir*/, int /*offsetX*/,
                             int /*offsetY*/) {}

// Operations that the field's scene calls, neutral until their own files define them.

// character/CharaActions.cpp
void FieldClass2::MoveChara() {}

void FieldClass2::InitCharaAnime() {}
void FieldClass2::InitPlayer() {}
void FieldClass2::ReleaseChara() {}

// character/PassCheck.cpp
void FieldClass2::InitMapCheckHitList() {}

// character/PlayerControl.cpp
bool FieldClass2::CalcRideAlightPosition(const FieldMapInfo& /*map*/, FieldCharaData* /*chara*/, int /*rideKind*/,
                                         bool /*fine*/, bool /*checkEvents*/, fVector2& /*out*/) {
    return false;
}
bool FieldClass2::IsRideChange(FieldCharaData* /*chara*/, bool /*board*/) {
    return false;
}
void FieldClass2::MovePlayer() {}

// character/Characters.cpp: the drawing position without the shake, until the characters' own file defines it.
int FieldClass2::GetCharaAnimePositionX(const FieldCharaData* chara) const {
    return static_cast<int>(chara->posX) + chara->drawOffsetX;
}
int FieldClass2::GetCharaAnimePositionY(const FieldCharaData* chara) const {
    return static_cast<int>(chara->posY);
}
