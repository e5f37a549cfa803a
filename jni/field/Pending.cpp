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
void FieldClass2::LoadResumeData(const uint8_t* /*buffer*/, int /*offset*/) {}
void FieldClass2::Suspend() {}
void FieldClass2::FieldSceneInit() {}
void FieldClass2::FieldScene() {}
void FieldClass2::FieldSceneDraw(QelGraphics3D* /*g*/) {}
void FieldClass2::FieldSceneEnd() {}
bool FieldClass2::IsSaveEnabled() const {
    return false;
}
bool FieldClass2::IsTeleportEnabled() const {
    return false;
}
void FieldClass2::CallItemEvent(int /*n*/) {}
void FieldClass2::FieldMapStart(int /*map*/, bool /*select*/) {}
void FieldClass2::FieldMapLoad() {}
void FieldClass2::FieldMapContinue() {}
// Taken over by the field's next update.
void FieldClass2::SetNextMode(int next) {
    nextMode = next;
}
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
