// Bodies of the field operations that the game core calls before the field's own files exist; until then they do
// nothing. The field's files replace them one by one.

#include "field/FieldClass2.h"

void FieldClass2::InitGameData() {}
void FieldClass2::InitFlagAndVariableOfStart() {}
void FieldClass2::SetPartyMember(int /*position*/, int /*id*/) {}
bool FieldClass2::IsFlagEnabled(int /*group*/, int /*n*/) const {
    return false;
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
bool FieldClass2::IsSaveEnabled() {
    return false;
}
bool FieldClass2::IsTeleportEnabled() const {
    return false;
}
void FieldClass2::CallItemEvent(int /*n*/) {}
// Nothing of the field is loaded yet, which counts as a boot that went well.
int FieldClass2::FieldSceneBoot() {
    return 1;
}
void FieldClass2::FieldImageDispose() {}
void FieldClass2::InitFlagAndVariableOfSelect() {}
void FieldClass2::InitFlagAndVariableOfLoad() {}
int FieldClass2::GetReferenceVariable(int /*kind*/, int /*group*/, int /*n*/) const {
    return 0;
}
void FieldClass2::SetMessageList(const char** /*first*/, const char** /*second*/) {}
// Called by the map load before their own files exist.
void FieldClass2::SetNextMode(int /*next*/) {}
void FieldClass2::InitChara() {}
void FieldClass2::InitPlayer(int /*layer*/, int /*cellX*/, int /*cellY*/, int /*moveDir*/, int /*offsetX*/,
                             int /*offsetY*/) {}
void FieldClass2::SetLookChara(FieldCharaData* /*chara*/) {}
void FieldClass2::InitScroll() {}
void FieldClass2::InitViewMode() {}
void FieldClass2::InitAdjCamera() {}
void FieldClass2::LoadFar(int /*image*/, int /*palette*/) {}
void FieldClass2::LoadBGLayerAnime(int /*image*/, int /*palette*/) {}
// An empty table: the map loads with no events.
bool FieldClass2::BuildEventTable(ByteView /*entry*/, int /*offset*/, bool /*reload*/) {
    return true;
}
void FieldClass2::ReleaseEvent() {}
FieldEventHeader FieldClass2::GetEventData(int /*index*/) const {
    return FieldEventHeader();
}
FieldCharaData* FieldClass2::GetEventChara(int /*index*/) const {
    return nullptr;
}
void FieldClass2::InitEventObserveTarget() {}
void FieldClass2::InitWaitInfo() {}
void FieldClass2::InitTriggerInfo() {}
void FieldClass2::InitEventInfo() {}
void FieldClass2::InitControlMember() {}
void FieldClass2::SetCharaAnimeControl(FieldCharaData* /*chara*/) {}
void FieldClass2::InitPaletteChange() {}
void FieldClass2::SetCharaFixPosition(FieldCharaData* /*chara*/, int /*layer*/, float /*x*/, float /*y*/,
                                      float /*height*/, int /*moveDir*/) {}
void FieldClass2::SetVariable(int /*group*/, int /*n*/, int /*value*/) {}
