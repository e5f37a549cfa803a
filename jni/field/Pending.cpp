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

// character/CharaActions.cpp
void FieldClass2::MoveChara() {}

// character/CharaImages.cpp
void FieldClass2::InitControlMember() {}
void FieldClass2::InitShadow() {}
void FieldClass2::ReleaseCharaImage() {}
void FieldClass2::ReleaseShadow() {}

// character/Characters.cpp
void FieldClass2::InitChara() {}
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

// display/Choices.cpp
void FieldClass2::DrawMessageSelect(QelGraphics3D* /*g*/) {}
void FieldClass2::InitSelectInfo() {}
bool FieldClass2::IsSelectReturnEnabled() const {
    return false;
}
int FieldClass2::MoveMessageSelect() {
    return 0;
}
void FieldClass2::ReleaseMessageSelect() {}

// display/Effects.cpp
void FieldClass2::InitEffectInfos() {}
void FieldClass2::MoveEffects() {}
void FieldClass2::ReleaseEffect() {}

// display/MessageWindow.cpp
void FieldClass2::DrawMessage(QelGraphics3D* /*g*/) {}
void FieldClass2::InitMessage() {}
bool FieldClass2::IsMessageActive() const {
    return false;
}
void FieldClass2::MoveMessage(bool /*fromSoundPause*/) {}
void FieldClass2::ReleaseMessage() {}

// display/MiniMap.cpp
void FieldClass2::DrawMiniMap(QelGraphics3D* /*g*/) {}
bool FieldClass2::IsWorldMapEnable() const {
    return false;
}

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

// display/ScreenEffects.cpp
void FieldClass2::DrawFade(QelGraphics3D* /*g*/, const FadeInfo& /*fade*/) {}
void FieldClass2::DrawMoneyWindow(QelGraphics3D* /*g*/) {}
void FieldClass2::DrawTimer(QelGraphics3D* /*g*/) {}
void FieldClass2::InitFadeInfo() {}
void FieldClass2::InitShakeInfo() {}
void FieldClass2::InitTimerInfo() {}
void FieldClass2::MoveFade() {}
void FieldClass2::MoveShake() {}
void FieldClass2::MoveTimer() {}

// display/ScriptButtons.cpp
void FieldClass2::InitScriptButton() {}
bool FieldClass2::IsScriptButtonSelectPushEnable() const {
    return false;
}
void FieldClass2::ReleaseScriptButton() {}
void FieldClass2::SyncScriptButton() {}

// display/Sentences.cpp
void FieldClass2::DrawEndingMessage(QelGraphics3D* /*g*/) {}
void FieldClass2::DrawSentence(QelGraphics3D* /*g*/) {}
void FieldClass2::InitSentence() {}
void FieldClass2::MoveEndingMessage() {}
void FieldClass2::MoveSentence() {}
void FieldClass2::ReleaseSentence() {}

// event/EventTable.cpp
bool FieldClass2::CheckEventAppear(int /*index*/) const {
    return false;
}
void FieldClass2::CheckRangeEvent() {}
FieldEventHeader FieldClass2::GetEventData(int /*index*/) const {
    return {};
}
bool FieldClass2::IsMenuChangeEnabled() const {
    return false;
}
int FieldClass2::LoadCommonEvent() {
    return 1;
}
void FieldClass2::ReleaseCommonEvent() {}
void FieldClass2::ReleaseEvent() {}

// event/FlagsVariables.cpp
void FieldClass2::InitFlagAndVariableOfContinue() {}
void FieldClass2::InitFlagAndVariableOfReload() {}
void FieldClass2::InitFlags() {}
void FieldClass2::InitVariables() {}
void FieldClass2::SetFlag(int /*group*/, int /*n*/, bool /*on*/) {}
void FieldClass2::SetVariable(int /*group*/, int /*n*/, int /*value*/) {}

// event/Interpreter.cpp
bool FieldClass2::CheckSyncEventActive() const {
    return false;
}
void FieldClass2::InitEvent() {}
bool FieldClass2::IsMenuChangeVisible() const {
    return false;
}
bool FieldClass2::IsMovePlayerActive() const {
    return false;
}
bool FieldClass2::IsRootEventWait(int /*index*/) const {
    return false;
}
void FieldClass2::MoveEvent() {}

// event/References.cpp
bool FieldClass2::IsSaveMenuEnabled() {
    return false;
}
bool FieldClass2::IsSaveMenuVisible() {
    return false;
}

// event/Triggers.cpp
void FieldClass2::AddTrigger(int /*type*/, int /*param*/) {}
void FieldClass2::InitTriggerInfo() {}
void FieldClass2::MoveTrigger() {}

// map/Backgrounds.cpp
void FieldClass2::InitBGLayerAnime() {}
void FieldClass2::InitFar() {}
void FieldClass2::InitScreenFilter() {}
void FieldClass2::MoveBGLayerAnime() {}
void FieldClass2::MoveFar() {}
void FieldClass2::ReleaseBGLayerAnime() {}
void FieldClass2::ReleaseFar() {}
void FieldClass2::ReleaseScreenFilter() {}

// map/Camera.cpp
void FieldClass2::Init3DData() {}
void FieldClass2::InitAdjCamera() {}
void FieldClass2::InitScrollInfo() {}
bool FieldClass2::IsUpdateViewMode() const {
    return false;
}
void FieldClass2::MoveAdjCamera() {}
void FieldClass2::MoveMapProcess() {}
void FieldClass2::MoveScroll() {}
void FieldClass2::Set2DMode(QelGraphics3D* /*g*/) {}
void FieldClass2::Set3DMode(QelGraphics3D* /*g*/) {}
void FieldClass2::UpdateViewMode() {}
void FieldClass2::UpdateViewSize() {}

// map/Encounter.cpp
bool FieldClass2::AbilityFlagEnable(int /*bits*/) const {
    return false;
}
void FieldClass2::DrawModeBattlePause(QelGraphics3D* /*g*/) {}
void FieldClass2::InitEncountEffectInfo() {}
void FieldClass2::ModeBattlePause() {}

// map/MapDraw.cpp
void FieldClass2::CreateMapDrawBuffers() {}
void FieldClass2::DrawMapField(QelGraphics3D* /*g*/, float /*scale*/, float /*angle*/) {}
void FieldClass2::ReleaseMapDrawBuffers() {}

// map/MapGeometry.cpp
int FieldClass2::GetFloorAttributeOfChara(const FieldCharaData* /*chara*/) const {
    return 0;
}

// map/MapLoad.cpp
void FieldClass2::InitMapInfo() {}
void FieldClass2::LoadConstant() {}
int FieldClass2::LoadMap(const FieldMapChangeInfo& /*change*/) {
    return 0;
}
void FieldClass2::ReleaseConstant() {}
void FieldClass2::ReleaseMap() {}
