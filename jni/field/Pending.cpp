// Weak stand-ins for the field operations that the game core calls before the field's own files exist. Each is
// replaced by the field's strong definition, and this file goes away once they are all in.

#include "field/FieldClass2.h"

#define PENDING [[gnu::weak]]

PENDING void FieldClass2::InitGameData() {}
PENDING void FieldClass2::InitFlagAndVariableOfStart() {}
PENDING void FieldClass2::SetPartyMember(int /*position*/, int /*id*/) {}
PENDING bool FieldClass2::IsFlagEnabled(int /*group*/, int /*n*/) const {
    return false;
}
PENDING void FieldClass2::SaveData(uint8_t* /*buffer*/, int /*offset*/) {}
PENDING void FieldClass2::LoadData(const uint8_t* /*buffer*/, int /*offset*/) {}
PENDING void FieldClass2::SaveResumeData(uint8_t* /*buffer*/, int /*offset*/) {}
PENDING void FieldClass2::LoadResumeData(const uint8_t* /*buffer*/, int /*offset*/) {}
PENDING void FieldClass2::Suspend() {}
PENDING void FieldClass2::FieldSceneInit() {}
PENDING void FieldClass2::FieldScene() {}
PENDING void FieldClass2::FieldSceneDraw(QelGraphics3D* /*g*/) {}
PENDING void FieldClass2::FieldSceneEnd() {}
