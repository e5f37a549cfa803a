// Bodies of the field operations that the game core calls before the field's own files exist; until then they do
// nothing. The field's files replace them one by one.

#include "field/FieldClass2.h"

void FieldClass2::InitFlagAndVariableOfStart() {}
void FieldClass2::SetPartyMember(int /*position*/, int /*id*/) {}
bool FieldClass2::IsFlagEnabled(int /*group*/, int /*n*/) const {
    return false;
}
bool FieldClass2::IsSaveEnabled() {
    return false;
}
bool FieldClass2::IsTeleportEnabled() const {
    return false;
}
void FieldClass2::CallItemEvent(int /*n*/) {}
void FieldClass2::FieldMapStart(int /*map*/, bool /*wipe*/) {}
void FieldClass2::FieldImageDispose() {}
void FieldClass2::InitFlagAndVariableOfSelect() {}
void FieldClass2::InitFlagAndVariableOfLoad() {}
int FieldClass2::GetReferenceVariable(int /*kind*/, int /*group*/, int /*n*/) const {
    return 0;
}
void FieldClass2::SetMessageList(const char** /*first*/, const char** /*second*/) {}

// Operations that the field's scene calls, neutral until their own files define them.
bool FieldClass2::AbilityFlagEnable(int /*bits*/) const {
    return false;
}
void FieldClass2::AddTrigger(int /*type*/, int /*param*/) {}
bool FieldClass2::CalcRideAlightPosition(const FieldMapInfo& /*map*/, FieldCharaData* /*chara*/, int /*rideKind*/,
                                         bool /*fine*/, bool /*checkEvents*/, fVector2& /*out*/) {
    return false;
}
bool FieldClass2::CheckEventAppear(int /*index*/) const {
    return false;
}
void FieldClass2::CheckRangeEvent() {}
bool FieldClass2::CheckSyncEventActive() const {
    return false;
}
void FieldClass2::CreateMapDrawBuffers() {}
void FieldClass2::DrawEndingMessage(QelGraphics3D* /*g*/) {}
void FieldClass2::DrawFade(QelGraphics3D* /*g*/, const FadeInfo& /*fade*/) {}
void FieldClass2::DrawMapField(QelGraphics3D* /*g*/, float /*scale*/, float /*angle*/) {}
void FieldClass2::DrawMapName(QelGraphics3D* /*g*/) {}
void FieldClass2::DrawMessage(QelGraphics3D* /*g*/) {}
void FieldClass2::DrawMessageSelect(QelGraphics3D* /*g*/) {}
void FieldClass2::DrawMiniMap(QelGraphics3D* /*g*/) {}
void FieldClass2::DrawModeBattlePause(QelGraphics3D* /*g*/) {}
void FieldClass2::DrawMoneyWindow(QelGraphics3D* /*g*/) {}
void FieldClass2::DrawMoveTriggerDamage(QelGraphics3D* /*g*/) {}
void FieldClass2::DrawSentence(QelGraphics3D* /*g*/) {}
void FieldClass2::DrawTimer(QelGraphics3D* /*g*/) {}
FieldEventHeader FieldClass2::GetEventData(int /*index*/) const {
    return {};
}
int FieldClass2::GetFloorAttributeOfChara(const FieldCharaData* /*chara*/) const {
    return 0;
}
void FieldClass2::Init3DData() {}
void FieldClass2::InitAdjCamera() {}
void FieldClass2::InitBGLayerAnime() {}
void FieldClass2::InitChara() {}
void FieldClass2::InitCharaAnime() {}
void FieldClass2::InitControlMember() {}
void FieldClass2::InitEffectInfos() {}
void FieldClass2::InitEncountEffectInfo() {}
void FieldClass2::InitEvent() {}
void FieldClass2::InitFadeInfo() {}
void FieldClass2::InitFar() {}
void FieldClass2::InitFlagAndVariableOfContinue() {}
void FieldClass2::InitFlagAndVariableOfReload() {}
void FieldClass2::InitFlags() {}
void FieldClass2::InitMapCheckHitList() {}
void FieldClass2::InitMapInfo() {}
void FieldClass2::InitMessage() {}
void FieldClass2::InitPaletteChangeTarget() {}
void FieldClass2::InitPlayer() {}
void FieldClass2::InitResourceInfo() {}
void FieldClass2::InitScreenFilter() {}
void FieldClass2::InitScriptButton() {}
void FieldClass2::InitScrollInfo() {}
void FieldClass2::InitSelectInfo() {}
void FieldClass2::InitSentence() {}
void FieldClass2::InitShadow() {}
void FieldClass2::InitShakeInfo() {}
void FieldClass2::InitTimerInfo() {}
void FieldClass2::InitTriggerInfo() {}
void FieldClass2::InitVariables() {}
bool FieldClass2::IsMenuChangeEnabled() const {
    return false;
}
bool FieldClass2::IsMenuChangeVisible() const {
    return false;
}
bool FieldClass2::IsMessageActive() const {
    return false;
}
bool FieldClass2::IsMovePlayerActive() const {
    return false;
}
bool FieldClass2::IsRideChange(FieldCharaData* /*chara*/, bool /*board*/) {
    return false;
}
bool FieldClass2::IsRootEventWait(int /*index*/) const {
    return false;
}
bool FieldClass2::IsSaveMenuEnabled() {
    return false;
}
bool FieldClass2::IsSaveMenuVisible() {
    return false;
}
bool FieldClass2::IsScriptButtonSelectPushEnable() const {
    return false;
}
bool FieldClass2::IsSelectReturnEnabled() const {
    return false;
}
bool FieldClass2::IsUpdateViewMode() const {
    return false;
}
bool FieldClass2::IsWorldMapEnable() const {
    return false;
}
int FieldClass2::LoadCommonEvent() {
    return 1;
}
void FieldClass2::LoadConstant() {}
int FieldClass2::LoadMap(const FieldMapChangeInfo& /*change*/) {
    return 0;
}
void FieldClass2::LoadResource() {}
void FieldClass2::LoadShadow() {}
void FieldClass2::ModeBattlePause() {}
void FieldClass2::MoveAdjCamera() {}
void FieldClass2::MoveBGLayerAnime() {}
void FieldClass2::MoveChara() {}
void FieldClass2::MoveChipWaveEffect() {}
void FieldClass2::MoveDamageTint() {}
void FieldClass2::MoveEffects() {}
void FieldClass2::MoveEndingMessage() {}
void FieldClass2::MoveEvent() {}
void FieldClass2::MoveFade() {}
void FieldClass2::MoveFar() {}
void FieldClass2::MoveMapName() {}
void FieldClass2::MoveMapProcess() {}
void FieldClass2::MoveMessage(bool /*fromSoundPause*/) {}
int FieldClass2::MoveMessageSelect() {
    return 0;
}
void FieldClass2::MovePalette() {}
void FieldClass2::MovePlayer() {}
void FieldClass2::MoveScroll() {}
void FieldClass2::MoveSentence() {}
void FieldClass2::MoveShake() {}
void FieldClass2::MoveTimer() {}
void FieldClass2::MoveTrigger() {}
void FieldClass2::ReleaseBGLayerAnime() {}
void FieldClass2::ReleaseChara() {}
void FieldClass2::ReleaseCharaImage() {}
void FieldClass2::ReleaseCommonEvent() {}
void FieldClass2::ReleaseConstant() {}
void FieldClass2::ReleaseEffect() {}
void FieldClass2::ReleaseEvent() {}
void FieldClass2::ReleaseFar() {}
void FieldClass2::ReleaseMap() {}
void FieldClass2::ReleaseMapDrawBuffers() {}
void FieldClass2::ReleaseMessage() {}
void FieldClass2::ReleaseMessageSelect() {}
void FieldClass2::ReleaseResource() {}
void FieldClass2::ReleaseResourceImages() {}
void FieldClass2::ReleaseScreenFilter() {}
void FieldClass2::ReleaseScriptButton() {}
void FieldClass2::ReleaseSentence() {}
void FieldClass2::ReleaseShadow() {}
void FieldClass2::Set2DMode(QelGraphics3D* /*g*/) {}
void FieldClass2::Set3DMode(QelGraphics3D* /*g*/) {}
void FieldClass2::SetFlag(int /*group*/, int /*n*/, bool /*on*/) {}
void FieldClass2::SetVariable(int /*group*/, int /*n*/, int /*value*/) {}
void FieldClass2::SyncScriptButton() {}
void FieldClass2::UpdateViewMode() {}
void FieldClass2::UpdateViewSize() {}
