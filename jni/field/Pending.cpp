// Bodies of the field operations that the game core calls before the field's own files exist; until then they do
// nothing. The field's files replace them one by one.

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
bool FieldClass2::IsTeleportEnabled() const {
    return false;
}
void FieldClass2::CallItemEvent(int /*n*/) {}
void FieldClass2::FieldMapStart(int /*map*/, bool /*wipe*/) {}
void FieldClass2::FieldMapLoad() {}
void FieldClass2::FieldMapContinue() {}
void FieldClass2::SetNextMode(int next) {
    nextMode = next;
}
// Nothing of the field is loaded yet, which counts as a boot that went well.
int FieldClass2::FieldSceneBoot() {
    return 1;
}
void FieldClass2::FieldImageDispose() {}
void FieldClass2::SetMessageList(const char** /*first*/, const char** /*second*/) {}

// Operations of the other field files that flags, references and encounters call.
bool FieldClass2::IsBattleEnd() const {
    return Game().modes.current != static_cast<int32_t>(MainMode::Battle);
}
void FieldClass2::SetMapChangeReload(int /*map*/) {}
void FieldClass2::AddTrigger(int /*type*/, int /*param*/) {}
bool FieldClass2::CheckResultCommonEvent(int /*id*/) {
    return false;
}
int FieldClass2::EventIDToIndex(int /*id*/) const {
    return -1;
}
FieldEventHeader FieldClass2::GetEventData(int /*index*/) const {
    return FieldEventHeader();
}
FieldCharaData* FieldClass2::GetEventChara(int /*index*/) const {
    return nullptr;
}
int FieldClass2::GetEventBootCondition(int /*index*/) const {
    return kBootNone;
}
int FieldClass2::GetEventActiveState(int /*id*/) const {
    return 0;
}
int FieldClass2::GetCurrentEventInfoLine(int /*index*/) const {
    return 0;
}
int FieldClass2::GetPrevEventInfoID(int /*index*/) const {
    return 0;
}
int FieldClass2::GetPrevEventInfoLine(int /*index*/) const {
    return 0;
}
int FieldClass2::GetRootEventInfoID(int /*index*/) const {
    return 0;
}
int FieldClass2::GetRootEventInfoLine(int /*index*/) const {
    return 0;
}
FieldEventHeader FieldClass2::GetAppearEventDataOfPosition(int /*layer*/, int /*x*/, int /*y*/) const {
    return FieldEventHeader();
}
int FieldClass2::EventOptionToCharaFlags(int /*options*/) {
    return 0;
}
const CharaImageEntry* FieldClass2::GetCharaImageInfo(int /*entry*/) const {
    return nullptr;
}
int FieldClass2::GetChipIDOfPosition(int /*layer*/, int /*x*/, int /*y*/) const {
    return kNoChip;
}
const FieldChipAttributeInfo* FieldClass2::GetChipAttributeInfoOfPosition(int /*layer*/, int /*x*/, int /*y*/) const {
    return nullptr;
}
int FieldClass2::GetFloorAttributeOfPosition(int /*layer*/, int /*x*/, int /*y*/) const {
    return 0;
}
int FieldClass2::GetFloorAttributeOfChara(const FieldCharaData* /*chara*/) const {
    return 0;
}
int FieldClass2::GetPassFlags(const FieldCharaData* /*chara*/, int /*layer*/, int /*cellX*/, int /*cellY*/,
                              int /*facingMask*/) const {
    return 0;
}
int FieldClass2::GetTimeCount() const {
    return 0;
}
int FieldClass2::GetPushScriptButtonID() const {
    return 0;
}
void FieldClass2::DrawMainProcess(QelGraphics3D* /*g*/) {}
void FieldClass2::DrawChara(QelGraphics3D* /*g*/, FieldCharaData* /*chara*/, fMatrix44* /*matrix*/) {}
void FieldClass2::DrawFade(QelGraphics3D* /*g*/, const FadeInfo& /*fade*/) {}

// Operations of the other field files that the camera and the map drawing call. Until the map's own lookups exist a
// cell shows its chip from the grid as it stands, and the layers are drawn in their order.
int FieldClass2::GetUpdateChipIDOfPosition(int layer, int x, int y) const {
    const FieldMapInfo& map = mapState.info;
    if (map.layers == nullptr || layer < 0 || layer >= map.layerCount || map.layers[layer].chips == nullptr || x < 0 ||
        x >= map.width || y < 0 || y >= map.height) {
        return kNoChip;
    }
    return map.layers[layer].chips[y * map.width + x];
}
const FieldChipAttributeInfo* FieldClass2::GetUpdateChipAttributeInfoOfPosition(int layer, int x, int y) const {
    const int id = GetUpdateChipIDOfPosition(layer, x, y);
    const int set = ChipIDToImageID(id);
    if (id < 0 || set >= kChipSets || mapState.info.attributes[set] == nullptr) return nullptr;
    return &mapState.info.attributes[set][ChipIDToInnerChipID(id)];
}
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
void FieldClass2::InitMiniMap() {}
void FieldClass2::LoadMiniMap() {}
void FieldClass2::ReleaseMiniMap() {}
void FieldClass2::MoveMiniMap() {}
int FieldClass2::LoadResourceImage(int /*image*/, int /*palette*/) {
    return -1;
}
void FieldClass2::ReleaseResourceImage(int /*entry*/) {}
