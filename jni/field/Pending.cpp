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
void FieldClass2::FieldMapStart(int /*map*/, bool /*wipe*/) {}
// Of the boot only the common events are loaded yet; without them the boot fails.
int FieldClass2::FieldSceneBoot() {
    InitEvent();
    return LoadCommonEvent();
}
void FieldClass2::FieldImageDispose() {}
void FieldClass2::InitFlagAndVariableOfSelect() {}
void FieldClass2::InitFlagAndVariableOfLoad() {}
int FieldClass2::GetReferenceVariable(int /*kind*/, int /*group*/, int /*n*/) const {
    return 0;
}
void FieldClass2::SetMessageList(const char** /*first*/, const char** /*second*/) {}

// Operations of other field files that the event system calls. They are weak, so that each file's own definition
// replaces them when it comes; until then they answer as a field with no characters, no script commands, no flags or
// variables and no pending mode would.
#define FIELD_PENDING __attribute__((weak))
FIELD_PENDING float FieldClass2::CalcCharaAnimeSpeed(int /*speed*/) const {
    return 0.0f;
}
FIELD_PENDING Rectf FieldClass2::CalcSelectedRange(const FieldCharaData* /*chara*/) const {
    return Rectf{};
}
FIELD_PENDING bool FieldClass2::CheckCondition(int /*left*/, int /*op*/, int /*right*/) {
    return false;
}
FIELD_PENDING CompressedPosition FieldClass2::GetAfterPosition(const FieldCharaData* chara) const {
    return CompressPosition(chara->layer, chara->cellX, chara->cellY);
}
FIELD_PENDING int FieldClass2::GetDirOfLookAt(const FieldCharaData* a, const FieldCharaData* /*b*/) {
    return a->lookDir;
}
FIELD_PENDING int FieldClass2::GetReference(int /*referenceType*/, int /*type*/, int /*index*/, int /*target*/) const {
    return 0;
}
FIELD_PENDING int FieldClass2::GetReferenceIndex(bool /*indirect*/, int value) const {
    return value;
}
FIELD_PENDING int FieldClass2::GetVariable(int /*group*/, int /*n*/) const {
    return 0;
}
FIELD_PENDING void FieldClass2::SetVariable(int /*group*/, int /*n*/, int /*value*/) {}
FIELD_PENDING void FieldClass2::SetFlag(int /*group*/, int /*n*/, bool /*on*/) {}
FIELD_PENDING void FieldClass2::InitEventData(FieldEventHeader /*header*/) {}
FIELD_PENDING void FieldClass2::LoadCharaImage(FieldCharaData* /*chara*/, int /*image*/, int /*palette*/) {}
FIELD_PENDING void FieldClass2::SetCharaAppear(FieldCharaData* /*chara*/) {}
FIELD_PENDING void FieldClass2::SetCharaHide(FieldCharaData* /*chara*/) {}
FIELD_PENDING void FieldClass2::SetCharaLookDir(FieldCharaData* /*chara*/, int /*facing*/, bool /*force*/) {}
FIELD_PENDING void FieldClass2::SetCharaMove(FieldCharaData* /*chara*/, float /*stepX*/, float /*stepY*/,
                                             float /*stepHeight*/, int /*frames*/, int /*facing*/, int /*animeTop*/) {}
FIELD_PENDING bool FieldClass2::IsSoundPlay() const {
    return false;
}
FIELD_PENDING bool FieldClass2::IsUpdateMode() const {
    return false;
}
FIELD_PENDING bool FieldClass2::IsUpdateNextMainMode() const {
    return false;
}
FIELD_PENDING bool FieldClass2::IsUpdateNextSceneChange() const {
    return false;
}
FIELD_PENDING void FieldClass2::SetNextMode(int /*next*/, int /*param*/) {}
FIELD_PENDING void FieldClass2::MoveScript(const ScriptLine& /*line*/, Registry& /*registry*/) {}
#undef FIELD_PENDING
