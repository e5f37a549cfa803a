// Bodies of the field operations that the game core calls before the field's own files exist; until then they do
// nothing. The field's files replace them one by one.

#include <algorithm>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

void FieldClass2::InitGameData() {}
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
void FieldClass2::SaveData(uint8_t* /*buffer*/, int /*offset*/) {}
void FieldClass2::LoadData(const uint8_t* /*buffer*/, int /*offset*/) {}
void FieldClass2::SaveResumeData(uint8_t* /*buffer*/, int /*offset*/) {}
// Nothing is read back yet, so no block is refused.
bool FieldClass2::IsResumeDataValid(const uint8_t* /*buffer*/, int /*offset*/) const {
    return true;
}
void FieldClass2::LoadResumeData(const uint8_t* /*buffer*/, int /*offset*/) {}
void FieldClass2::Suspend() {}
void FieldClass2::FieldSceneInit() {}
void FieldClass2::FieldScene() {}
void FieldClass2::FieldSceneDraw(QelGraphics3D* /*g*/) {}
void FieldClass2::FieldSceneEnd() {}
void FieldClass2::SetNextMode(int next) {
    nextMode = next;
}
// Nothing of the field is loaded yet, which counts as a boot that went well.
int FieldClass2::FieldSceneBoot() {
    InitEvent();
    return LoadCommonEvent();
}
void FieldClass2::FieldImageDispose() {}

// Operations of the other field files that flags, references and encounters call.
bool FieldClass2::IsBattleEnd() const {
    return Game().modes.current != static_cast<int32_t>(MainMode::Battle);
}
int FieldClass2::EventOptionToCharaFlags(int /*options*/) {
    return 0;
}
const CharaImageEntry* FieldClass2::GetCharaImageInfo(int /*entry*/) const {
    return nullptr;
}
int FieldClass2::GetPassFlags(const FieldCharaData* /*chara*/, int /*layer*/, int /*cellX*/, int /*cellY*/,
                              int /*facingMask*/) const {
    return 0;
}
int FieldClass2::GetTimeCount() const {
    return 0;
}
int FieldClass2::GetSceneEffectActive() const {
    return 0;
}
int FieldClass2::GetPushScriptButtonID() const {
    return 0;
}
void FieldClass2::DrawMainProcess(QelGraphics3D* /*g*/) {}
void FieldClass2::DrawMapField(QelGraphics3D* /*g*/, float /*scale*/, float /*angle*/) {}
void FieldClass2::DrawChara(QelGraphics3D* /*g*/, FieldCharaData* /*chara*/, fMatrix44* /*matrix*/) {}
void FieldClass2::DrawFade(QelGraphics3D* /*g*/, const FadeInfo& /*fade*/) {}
void FieldClass2::Set2DMode(QelGraphics3D* /*g*/) {}
void FieldClass2::Set3DMode(QelGraphics3D* /*g*/) {}
void FieldClass2::ResetSystemMenuState() {}

FieldCharaData* FieldClass2::GetCharaOfEventID(int id) {
    FieldCharaData* end = charas + kFieldCharaSlots;
    FieldCharaData* found = std::find_if(charas, end, [id](const FieldCharaData& c) { return c.eventId == id; });
    return found != end ? found : nullptr;
}
void FieldClass2::SetCharaFlags(FieldCharaData* chara, int bits, bool on) {
    chara->flags = static_cast<uint16_t>(on ? chara->flags | bits : chara->flags & ~bits);
}

void FieldClass2::ChangeViewMode() {}
void FieldClass2::SetOblique(int /*angle*/, int /*frames*/) {}
bool FieldClass2::IsObliqueActive() const {
    return false;
}
void FieldClass2::SetMapZoom(int /*zoom*/, int /*frames*/) {}
bool FieldClass2::IsMapZoomActive() const {
    return false;
}
void FieldClass2::SetAdjCameraMove(const fVector3& /*offset*/, int /*frames*/, float /*roll*/) {}
void FieldClass2::SetLookChara(FieldCharaData* /*chara*/) {}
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
void FieldClass2::ScriptShake(const ScriptLine& /*line*/) {}
void FieldClass2::SetFade(int /*kind*/, int /*wipe*/, int /*colour*/, int /*frames*/) {}
void FieldClass2::SetMemberHp(MEMBER_STATUS* /*member*/, int /*value*/, bool /*absolute*/) {}
void FieldClass2::SetMemberMp(MEMBER_STATUS* /*member*/, int /*value*/, bool /*absolute*/) {}
void FieldClass2::SetMemberCondition(MEMBER_STATUS* /*member*/, int /*bits*/, bool /*set*/, bool /*normalise*/) {}
void FieldClass2::SetMemberLevel(int /*member*/, int /*level*/, bool /*absolute*/) {}
void FieldClass2::AddScriptButton(int /*id*/, int /*kind*/, const char* /*text*/, int /*x*/, int /*y*/, int /*width*/,
                                  int /*height*/, bool /*confirm*/, bool /*followMenu*/) {}
void FieldClass2::RemoveScriptButton(int /*id*/) {}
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
bool FieldClass2::IsSoundPlay() const {
    return false;
}
bool FieldClass2::IsUpdateMode() const {
    return false;
}
bool FieldClass2::IsUpdateNextMainMode() const {
    return false;
}
bool FieldClass2::IsUpdateNextSceneChange() const {
    return false;
}
void FieldClass2::SetNextMode(int /*next*/, int /*param*/) {}
#undef FIELD_PENDING
void FieldClass2::InitChara() {}
void FieldClass2::InitPlayer(int /*layer*/, int /*cellX*/, int /*cellY*/, int /*moveDir*/, int /*offsetX*/,
                             int /*offsetY*/) {}
void FieldClass2::InitScroll() {}
void FieldClass2::InitViewMode() {}
void FieldClass2::InitAdjCamera() {}
void FieldClass2::LoadFar(int /*image*/, int /*palette*/) {}
void FieldClass2::LoadBGLayerAnime(int /*image*/, int /*palette*/) {}
void FieldClass2::SetCharaAnimeControl(FieldCharaData* /*chara*/) {}
void FieldClass2::InitPaletteChange() {}
