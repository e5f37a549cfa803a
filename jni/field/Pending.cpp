// Bodies of the field operations that the game core calls before the field's own files exist; until then they do
// nothing. The field's files replace them one by one.

#include <algorithm>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

void FieldClass2::SetPartyMember(int /*position*/, int /*id*/) {}
// The party positions change in the game; the field's own sprite update waits for the field.
void FieldClass2::SwapPartyMember(int a, int b) {
    if (a < 0 || a >= kPartySize || b < 0 || b >= kPartySize) return;
    GameClass& game = Game();
    const int first = game.GetPartyMemberID(a);
    const int second = game.GetPartyMemberID(b);
    game.SetPartyMemberID(a, second);
    game.SetPartyMemberID(b, first);
    for (const int id : {first, second}) {
        if (MEMBER_STATUS* member = game.GetMember(id)) member->row = 0;
    }
}
void FieldClass2::FieldImageDispose() {}

int FieldClass2::EventOptionToCharaFlags(int /*options*/) {
    return 0;
}
const CharaImageEntry* FieldClass2::GetCharaImageInfo(int /*entry*/) const {
    return nullptr;
}
void FieldClass2::DrawChara(QelGraphics3D* /*g*/, FieldCharaData* /*chara*/, fMatrix44* /*matrix*/) {}

FieldCharaData* FieldClass2::GetCharaOfEventID(int id) {
    FieldCharaData* end = charas + kFieldCharaSlots;
    FieldCharaData* found = std::find_if(charas, end, [id](const FieldCharaData& c) { return c.eventId == id; });
    return found != end ? found : nullptr;
}
void FieldClass2::SetCharaFlags(FieldCharaData* chara, int bits, bool on) {
    chara->flags = static_cast<uint16_t>(on ? chara->flags | bits : chara->flags & ~bits);
}

int FieldClass2::SetPaletteChange(int /*a*/, int /*b*/, int /*c*/, int /*d*/, int /*kind*/, int /*value*/) {
    return -1;
}
void FieldClass2::UpdatePaletteChange(int /*type*/, int /*kind*/, int /*value*/) {}
void FieldClass2::SetChipWaveEffect(int /*kind*/, int /*start*/, int /*end*/, int /*frames*/) {}
EffectInfo* FieldClass2::AddEffect(int /*set*/, int /*number*/, int /*flags*/, int /*p1*/, int /*p2*/,
                                   FieldCharaData* /*a*/, FieldCharaData* /*b*/, int /*observe*/) {
    return nullptr;
}
EffectInfo* FieldClass2::AddEffect(int /*set*/, int /*number*/, int /*flags*/, int /*p1*/, int /*p2*/,
                                   FieldCharaData* /*a*/, int /*x2*/, int /*y2*/, int /*observe*/) {
    return nullptr;
}
EffectInfo* FieldClass2::AddEffect(int /*set*/, int /*number*/, int /*flags*/, int /*p1*/, int /*p2*/, int /*x1*/,
                                   int /*y1*/, FieldCharaData* /*b*/, int /*observe*/) {
    return nullptr;
}
EffectInfo* FieldClass2::AddEffect(int /*set*/, int /*number*/, int /*flags*/, int /*p1*/, int /*p2*/, int /*x1*/,
                                   int /*y1*/, int /*x2*/, int /*y2*/, int /*observe*/) {
    return nullptr;
}
void FieldClass2::RemoveEffect(EffectInfo& /*info*/) {}
EffectInfo* FieldClass2::GetEffectInfoOfObserveID(int /*id*/) {
    return nullptr;
}
void FieldClass2::LoadCharaImage(FieldCharaData* /*chara*/, int /*image*/, int /*palette*/) {}
void FieldClass2::UpdateCharaAnimeChanged(FieldCharaData* /*chara*/) {}
void FieldClass2::CalcCharacterImageData(const MEMBER_STATUS* /*member*/, int& /*image*/, int& /*palette*/) {}
void FieldClass2::InitControlMember() {}
int FieldClass2::GetPartyEmptyPosition() const {
    return -1;
}
void FieldClass2::SetPartyMember(int /*slot*/, int /*member*/, int /*formation*/) {}
void FieldClass2::RemovePartyMember(int /*slot*/) {}
void FieldClass2::PartyMemberAway() {}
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
void FieldClass2::SetCharaAnimeControl(FieldCharaData* /*chara*/) {}
void FieldClass2::InitPaletteChange() {}

// Operations that the field's scene calls, neutral until their own files define them.

// character/CharaActions.cpp
void FieldClass2::MoveChara() {}

void FieldClass2::InitShadow() {}
void FieldClass2::ReleaseCharaImage() {}
void FieldClass2::ReleaseShadow() {}

void FieldClass2::InitCharaAnime() {}
void FieldClass2::InitPlayer() {}
void FieldClass2::ReleaseChara() {}

// display/Effects.cpp
void FieldClass2::InitEffectInfos() {}
void FieldClass2::MoveEffects() {}
void FieldClass2::ReleaseEffect() {}

// display/Resources.cpp
void FieldClass2::DrawMapName(QelGraphics3D* /*g*/) {}
void FieldClass2::DrawMoveTriggerDamage(QelGraphics3D* /*g*/) {}
void FieldClass2::InitPaletteChangeTarget() {}
void FieldClass2::InitResourceInfo() {}
void FieldClass2::LoadResource() {}
void FieldClass2::LoadShadow() {}
void FieldClass2::MoveChipWaveEffect() {}
void FieldClass2::MoveDamageTint() {}
void FieldClass2::MoveMapName() {}
void FieldClass2::MovePalette() {}
void FieldClass2::ReleaseResource() {}
void FieldClass2::ReleaseResourceImages() {}

int FieldClass2::SortIndexOfChara(QelGraphics3D* /*g*/) {
    int n = 0;
    for (int layer = 0; layer < mapState.info.layerCount && n < kDrawListEntries - 1; ++layer) {
        drawList.codes[n++] = draw_code::kLayer | layer;
    }
    drawList.codes[n] = kDrawListEnd;
    return n;
}
void FieldClass2::SetLayerMask(QelGraphics3D* /*g*/) {}
void FieldClass2::DrawSelectedEventIcon(QelGraphics3D* /*g*/, fMatrix44* /*matrix*/) {}
void FieldClass2::DrawEffect(QelGraphics3D* /*g*/) {}
int FieldClass2::LoadResourceImage(int /*image*/, int /*palette*/) {
    return -1;
}
void FieldClass2::ReleaseResourceImage(int /*entry*/) {}

// Operations of the characters' files that the movement calls. The four small lookups and tests behave as their
// files will; the rest are neutral.
// character/Characters.cpp
FieldCharaData* FieldClass2::GetCharaOfPosition(int layer, int cellX, int cellY) {
    for (FieldCharaData& chara : charas) {
        if (chara.Has(chara_flag::kPresent) && chara.layer == layer && chara.cellX == cellX && chara.cellY == cellY)
            return &chara;
    }
    return nullptr;
}
// character/CharaCommands.cpp
int FieldClass2::CommandToAction(int /*action*/, int /*command*/) {
    return kActionNone;
}
int FieldClass2::CommandToMoveDir(int moveDir, int /*cellX*/, int /*cellY*/, int /*command*/) const {
    return moveDir;
}
int FieldClass2::CommandToMoveDirOfLook(const FieldCharaData* chara, int /*command*/) const {
    return chara->lookDir;
}
int FieldClass2::GetCommandTurnCount(int /*command*/) {
    return 0;
}
// character/CharaActions.cpp
bool FieldClass2::IsCharaActionMove(const FieldCharaData* chara) {
    switch (chara->action) {
        case kActionWait:
        case kActionWalk:
        case kActionJump:
        case kActionFlyUp:
        case kActionFlyDown: return true;
        default: return false;
    }
}
bool FieldClass2::IsCharaActionWalkEnd(const FieldCharaData* chara) {
    return chara->action == kActionWalk && chara->actionFrame == chara->actionFrames;
}
bool FieldClass2::IsCharaTimedMove(const FieldCharaData* chara) {
    return IsCharaActionMove(chara) && IsCharaActionActive(chara);
}
bool FieldClass2::MoveCharaAction(FieldCharaData* chara) {
    return IsCharaActionActive(chara);
}
void FieldClass2::UpdateCharaAnimeDir(FieldCharaData* /*chara*/) {}
// display/Resources.cpp
void FieldClass2::MovePlayerOfTrigger() {}
