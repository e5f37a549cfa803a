// Bodies of the field operations that the game core calls before the field's own files exist; until then they do
// nothing. The field's files replace them one by one.

#include "field/FieldClass2.h"

#include "game/GameClass.h"
#include "game/shell/App.h"

void FieldClass2::InitGameData() {}
void FieldClass2::InitFlagAndVariableOfStart() {}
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
void FieldClass2::FieldMapStart(int /*map*/, bool /*wipe*/) {}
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
