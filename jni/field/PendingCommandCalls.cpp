// Fallback bodies of the field operations that the script commands call and whose own files are not in the tree yet.
// Each is weak: the defining file replaces it when it arrives, and then the fallback goes. The registry setters, the
// operand readers, the variable store and the character lookup keep their plain meaning, so that the commands can be
// run on their own; every other fallback does nothing and answers "none".

#include <algorithm>

#include "field/FieldClass2.h"

#define VYN_FALLBACK __attribute__((weak))

// ---- the registry and the operand readers ---------------------------------------------------------------------
VYN_FALLBACK void FieldClass2::SetRegistryPositive(Registry& registry, int line) {
    registry.jumpKind = static_cast<int32_t>(JumpKind::Jump);
    registry.jumpLine = line;
}
VYN_FALLBACK void FieldClass2::SetRegistryEnd(Registry& registry) {
    registry.jumpKind = static_cast<int32_t>(JumpKind::End);
}
VYN_FALLBACK void FieldClass2::SetRegistryWait(Registry& registry, int type, int param) {
    registry.waitRequested = 1;
    registry.waitType = type;
    registry.waitParam = param;
}
VYN_FALLBACK void FieldClass2::SetRegistryStack(Registry& registry, int index, int line) {
    registry.callRequested = 1;
    registry.callIndex = index;
    registry.callLine = line;
}
VYN_FALLBACK void FieldClass2::SetRegistryModeChange(Registry& registry, int mode, bool compulsory) {
    registry.modeChangeRequested = 1;
    registry.modeChange = mode;
    registry.compulsory = compulsory ? 1 : 0;
}
VYN_FALLBACK void FieldClass2::SetRegistryModeChangeCompulsion(Registry& registry, int mode) {
    SetRegistryModeChange(registry, mode, true);
}
VYN_FALLBACK int FieldClass2::GetReferenceIndex(bool indirect, int value) const {
    return indirect ? GetVariable(kVariableTemporary, value) : value;
}
VYN_FALLBACK void FieldClass2::ReadScriptVariableParamsOfByte(const ScriptLine& line, int pos, int count,
                                                              int32_t* out) const {
    const int indirect = line.B(pos);
    for (int i = 0; i < count; ++i) out[i] = GetReferenceIndex((indirect >> i & 1) != 0, line.B(pos + 1 + i));
}
VYN_FALLBACK void FieldClass2::ReadScriptVariableParamsOfShort(const ScriptLine& line, int pos, int count,
                                                               int32_t* out) const {
    const int indirect = line.B(pos);
    for (int i = 0; i < count; ++i) out[i] = GetReferenceIndex((indirect >> i & 1) != 0, line.W(pos + 1 + 2 * i));
}

// ---- variables, flags and characters ---------------------------------------------------------------------------
VYN_FALLBACK int FieldClass2::GetVariable(int group, int n) const {
    if (group < 0 || group >= kVariableSpecial || n < 0 || n >= s_VariableSizes[group]) return 0;
    return flagsVariables.variables[group][n];
}
VYN_FALLBACK void FieldClass2::SetVariable(int group, int n, int value) {
    if (group < 0 || group >= kVariableSpecial || n < 0 || n >= s_VariableSizes[group]) return;
    flagsVariables.variables[group][n] = value;
}
VYN_FALLBACK void FieldClass2::SetFlag(int /*group*/, int /*n*/, bool /*on*/) {}
VYN_FALLBACK void FieldClass2::SetReferenceFlag(int /*kind*/, int /*number*/, int /*control*/) {}
VYN_FALLBACK void FieldClass2::SetReferenceVariable(int /*kind*/, int /*index*/, int /*op*/, int /*referenceType*/,
                                                    int /*type*/, int /*refIndex*/, int /*target*/) {}
VYN_FALLBACK FieldCharaData* FieldClass2::GetCharaOfEventID(int id) {
    FieldCharaData* end = charas + kFieldCharaSlots;
    FieldCharaData* found = std::find_if(charas, end, [id](const FieldCharaData& c) { return c.eventId == id; });
    return found != end ? found : nullptr;
}
VYN_FALLBACK void FieldClass2::SetCharaFlags(FieldCharaData* chara, int bits, bool on) {
    chara->flags = static_cast<uint16_t>(on ? chara->flags | bits : chara->flags & ~bits);
}

// ---- operations that do nothing until their files arrive -------------------------------------------------------
VYN_FALLBACK int FieldClass2::EventIDToIndex(int /*id*/) const {
    return -1;
}
VYN_FALLBACK FieldEventHeader FieldClass2::GetEventData(int /*index*/) const {
    return FieldEventHeader();
}
VYN_FALLBACK FieldCharaData* FieldClass2::GetEventChara(int /*index*/) const {
    return nullptr;
}
VYN_FALLBACK void FieldClass2::CallCommonEvent(int /*id*/) {}
VYN_FALLBACK bool FieldClass2::IsEventActorActionActive(int /*id*/) const {
    return false;
}
VYN_FALLBACK void FieldClass2::ScriptIf(const ScriptLine& /*line*/, Registry& /*registry*/) {}
VYN_FALLBACK const char* FieldClass2::GetMessageData(bool /*system*/, int /*index*/) const {
    return "";
}
VYN_FALLBACK bool FieldClass2::IsMessageActive() const {
    return false;
}
VYN_FALLBACK void FieldClass2::SetMessage(bool /*system*/, int /*message*/, int /*placement*/, int /*displayFrames*/,
                                          int /*style*/, int /*positionBits*/, int /*flags*/, bool /*defaultStyle*/,
                                          bool /*continueText*/, int /*faceSelector*/, int /*minimumFrames*/) {}
VYN_FALLBACK void FieldClass2::SetMessageYesNo(bool /*system*/, int /*message*/, int /*placement*/) {}
VYN_FALLBACK void FieldClass2::SetMessageDiverge(int /*placement*/) {}
VYN_FALLBACK void FieldClass2::SetMessageNextMode(int /*state*/) {}
VYN_FALLBACK void FieldClass2::SetDivergeInfo(int /*kind*/, int /*chosen*/, int /*count*/, int /*cancelAllowed*/) {}
VYN_FALLBACK void FieldClass2::SetDivergeParam(int /*index*/, int /*message*/, int /*line*/) {}
VYN_FALLBACK void FieldClass2::StartMessageSelect() {}
VYN_FALLBACK bool FieldClass2::ScriptSentence(const ScriptLine& /*line*/) {
    return false;
}
VYN_FALLBACK void FieldClass2::SetEndingMessage(int /*first*/, int /*last*/, int /*frames*/, bool /*scroll*/) {}
VYN_FALLBACK void FieldClass2::SetMenuNameInput(bool /*system*/, int /*prompt*/, int /*nameMessage*/, int /*member*/) {}
VYN_FALLBACK void FieldClass2::GetMapName(int /*nameId*/) {}
VYN_FALLBACK int FieldClass2::LoadVehicleChangeMap(int /*map*/) {
    return 0;
}
VYN_FALLBACK void FieldClass2::SetMapChangeSelect(int /*map*/, int /*layer*/, int /*x*/, int /*y*/, int /*direction*/,
                                                  int /*offsetX*/, int /*offsetY*/) {}
VYN_FALLBACK void FieldClass2::ScriptEncount(const ScriptLine& /*line*/) {}
VYN_FALLBACK void FieldClass2::SetEncountEffect(int /*effect*/, int /*unused*/) {}
VYN_FALLBACK void FieldClass2::ChangeViewMode() {}
VYN_FALLBACK void FieldClass2::SetOblique(int /*angle*/, int /*frames*/) {}
VYN_FALLBACK bool FieldClass2::IsObliqueActive() const {
    return false;
}
VYN_FALLBACK void FieldClass2::SetMapZoom(int /*zoom*/, int /*frames*/) {}
VYN_FALLBACK bool FieldClass2::IsMapZoomActive() const {
    return false;
}
VYN_FALLBACK void FieldClass2::SetAdjCameraMove(const fVector3& /*offset*/, int /*frames*/, float /*roll*/) {}
VYN_FALLBACK void FieldClass2::SetLookChara(FieldCharaData* /*chara*/) {}
VYN_FALLBACK int FieldClass2::SetPaletteChange(int /*a*/, int /*b*/, int /*c*/, int /*d*/, int /*kind*/,
                                               int /*value*/) {
    return -1;
}
VYN_FALLBACK void FieldClass2::UpdatePaletteChange(int /*type*/, int /*kind*/, int /*value*/) {}
VYN_FALLBACK void FieldClass2::SetChipWaveEffect(int /*kind*/, int /*start*/, int /*end*/, int /*frames*/) {}
VYN_FALLBACK EffectInfo* FieldClass2::AddEffect(int /*set*/, int /*number*/, int /*flags*/, int /*p1*/, int /*p2*/,
                                                FieldCharaData* /*a*/, FieldCharaData* /*b*/, int /*observe*/) {
    return nullptr;
}
VYN_FALLBACK EffectInfo* FieldClass2::AddEffect(int /*set*/, int /*number*/, int /*flags*/, int /*p1*/, int /*p2*/,
                                                FieldCharaData* /*a*/, int /*x2*/, int /*y2*/, int /*observe*/) {
    return nullptr;
}
VYN_FALLBACK EffectInfo* FieldClass2::AddEffect(int /*set*/, int /*number*/, int /*flags*/, int /*p1*/, int /*p2*/,
                                                int /*x1*/, int /*y1*/, FieldCharaData* /*b*/, int /*observe*/) {
    return nullptr;
}
VYN_FALLBACK EffectInfo* FieldClass2::AddEffect(int /*set*/, int /*number*/, int /*flags*/, int /*p1*/, int /*p2*/,
                                                int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, int /*observe*/) {
    return nullptr;
}
VYN_FALLBACK void FieldClass2::RemoveEffect(EffectInfo& /*info*/) {}
VYN_FALLBACK EffectInfo* FieldClass2::GetEffectInfoOfObserveID(int /*id*/) {
    return nullptr;
}
VYN_FALLBACK void FieldClass2::ScriptShake(const ScriptLine& /*line*/) {}
VYN_FALLBACK void FieldClass2::SetFade(int /*kind*/, int /*wipe*/, int /*colour*/, int /*frames*/) {}
VYN_FALLBACK void FieldClass2::SetMemberHp(MEMBER_STATUS* /*member*/, int /*value*/, bool /*absolute*/) {}
VYN_FALLBACK void FieldClass2::SetMemberMp(MEMBER_STATUS* /*member*/, int /*value*/, bool /*absolute*/) {}
VYN_FALLBACK void FieldClass2::SetMemberCondition(MEMBER_STATUS* /*member*/, int /*bits*/, bool /*set*/,
                                                  bool /*normalise*/) {}
VYN_FALLBACK void FieldClass2::SetMemberLevel(int /*member*/, int /*level*/, bool /*absolute*/) {}
VYN_FALLBACK void FieldClass2::AddScriptButton(int /*id*/, int /*kind*/, const char* /*text*/, int /*x*/, int /*y*/,
                                               int /*width*/, int /*height*/, bool /*confirm*/, bool /*followMenu*/) {}
VYN_FALLBACK void FieldClass2::RemoveScriptButton(int /*id*/) {}
VYN_FALLBACK const CharaImageEntry* FieldClass2::GetCharaImageInfo(int /*entry*/) const {
    return nullptr;
}
VYN_FALLBACK void FieldClass2::LoadCharaImage(FieldCharaData* /*chara*/, int /*image*/, int /*palette*/) {}
VYN_FALLBACK void FieldClass2::UpdateCharaAnimeChanged(FieldCharaData* /*chara*/) {}
VYN_FALLBACK void FieldClass2::CalcCharacterImageData(const MEMBER_STATUS* /*member*/, int& /*image*/,
                                                      int& /*palette*/) {}
VYN_FALLBACK void FieldClass2::InitControlMember() {}
VYN_FALLBACK int FieldClass2::GetPartyEmptyPosition() const {
    return -1;
}
VYN_FALLBACK void FieldClass2::SetPartyMember(int /*slot*/, int /*member*/, int /*formation*/) {}
VYN_FALLBACK void FieldClass2::RemovePartyMember(int /*slot*/) {}
VYN_FALLBACK void FieldClass2::PartyMemberAway() {}
VYN_FALLBACK float FieldClass2::CalcCharaAnimeSpeed(int /*speed*/) const {
    return 0.0f;
}
VYN_FALLBACK int FieldClass2::CharaAnimeTypeToDir(int /*type*/) {
    return -1;
}
VYN_FALLBACK int FieldClass2::CharaAnimeTypeToTop(int /*type*/) {
    return 0;
}
VYN_FALLBACK void FieldClass2::SetCharaCommand(FieldCharaData* /*chara*/, int /*command*/, bool /*keepSpeed*/,
                                               bool /*collide*/, bool /*eighth*/) {}
VYN_FALLBACK void FieldClass2::SetCharaEventActionStart(FieldCharaData* /*chara*/, int /*eventId*/, int /*frequency*/,
                                                        int /*flags*/, int /*count*/) {}
VYN_FALLBACK void FieldClass2::SetCharaMove(FieldCharaData* /*chara*/, float /*stepX*/, float /*stepY*/,
                                            float /*stepHeight*/, int /*frames*/, int /*facing*/, int /*animeTop*/) {}
VYN_FALLBACK void FieldClass2::SetCharaLookDir(FieldCharaData* /*chara*/, int /*facing*/, bool /*force*/) {}
VYN_FALLBACK void FieldClass2::SetCharaPosition(FieldCharaData* /*chara*/, int /*layer*/, int /*cellX*/, int /*cellY*/,
                                                int /*moveDir*/, float /*height*/, float /*offsetX*/,
                                                float /*offsetY*/) {}
VYN_FALLBACK void FieldClass2::SetCharaPosition(FieldCharaData* /*chara*/, int /*layer*/, int /*cellX*/, int /*cellY*/,
                                                int /*moveDir*/, int /*offsetX*/, int /*offsetY*/) {}
VYN_FALLBACK void FieldClass2::SetCharaFixPosition(FieldCharaData* /*chara*/, int /*layer*/, float /*x*/, float /*y*/,
                                                   float /*height*/, int /*moveDir*/) {}
