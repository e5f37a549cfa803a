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

const CharaImageEntry* FieldClass2::GetCharaImageInfo(int /*entry*/) const {
    return nullptr;
}
void FieldClass2::DrawChara(QelGraphics3D* /*g*/, FieldCharaData* /*chara*/, fMatrix44* /*matrix*/) {}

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

#undef FIELD_PENDING
void FieldClass2::SetCharaAnimeControl(FieldCharaData* /*chara*/) {}
void FieldClass2::InitPaletteChange() {}

// Operations that the field's scene calls, neutral until their own files define them.

void FieldClass2::InitShadow() {}
void FieldClass2::ReleaseCharaImage() {}
void FieldClass2::ReleaseShadow() {}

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

// display/Resources.cpp
void FieldClass2::MovePlayerOfTrigger() {}
