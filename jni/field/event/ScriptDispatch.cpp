// One script line: the dispatcher hands the line to the handler of its command code and does nothing else. The
// handlers lie in the Commands*.cpp files by family; a code without a command only leaves a diagnostic.
#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

// Runs one script line by its command code and, separately, turns a code into its printable name.
// MoveScript prepares the line, turns an empty one away, then makes at most one handler call; it
// returns nothing and keeps no state of its own, so whatever a command changes goes through the
// registry, the field object or whatever else its handler reaches. GetScriptCodeName is a plain
// lookup that MoveScript does not use. The two switches are independent: a new command needs a
// case in the first to run and a case in the second to show a name.
void FieldClass2::MoveScript(const ScriptLine& line, Registry& registry) {
    // Runs for every line, before the empty test, so even a line that is turned away below has had
    // this call. It stands ahead of the dispatch, so each handler receives the line after it.
    line.ClearShort();
    // Emptiness needs its own test because the code cannot express it: 0 is a real command,
    // MESSAGE, so no code value is free to mean "no line".
    if (line.Empty()) {
        // CodeByte() is read here although the line is empty, so it has to stay callable on an
        // empty line. The text is the same as in the default case below, so the log alone does not
        // tell an empty line from an unknown code.
        Game()._sprintf("MoveScript() invalid param. code=%d", line.CodeByte());
        return;
    }
    // ScriptCode has uint8_t as its fixed underlying type, so any byte from 0 to 255 is a valid
    // value of it even without an enumerator; such values reach the default case. Every enumerator
    // has a case here. Because a default exists, compilers commonly stay silent when a new
    // enumerator is left out, and the omission shows only as a logged line at run time.
    switch (line.Code()) {
        case ScriptCode::Message: ScriptMessage(line, registry); break;
        // Codes 254 and 0 have separate handlers, and the dispatcher does not translate one into
        // the other. Any sharing between the two message commands happens inside the handlers.
        case ScriptCode::MessageFromVariable: ScriptMessageFromVariable(line, registry); break;
        case ScriptCode::Sentence: ScriptSentenceCommand(line, registry); break;
        case ScriptCode::YesNo: ScriptYesNo(line, registry); break;
        case ScriptCode::Diverge: ScriptDiverge(line, registry); break;
        case ScriptCode::MessageWait: ScriptMessageWait(line, registry); break;
        case ScriptCode::WindowClose: ScriptWindowClose(line, registry); break;
        case ScriptCode::EndingMessage: ScriptEndingMessage(line, registry); break;
        case ScriptCode::NameInput: ScriptNameInput(line, registry); break;
        case ScriptCode::MemberNameChange: ScriptMemberNameChange(line, registry); break;
        case ScriptCode::MapName: ScriptMapName(line, registry); break;
        case ScriptCode::ExtraObj: ScriptExtraObj(line, registry); break;

        case ScriptCode::Variable: ScriptVariable(line, registry); break;
        case ScriptCode::Flag: ScriptFlag(line, registry); break;
        case ScriptCode::VariableSetList: ScriptVariableSetList(line, registry); break;
        // The flow commands are called like all the others and hand nothing back to this method. A
        // branch, jump, call or exit therefore has to be recorded by the handler in the registry
        // or in other state, since the line is const and the dispatcher itself picks no next line.
        case ScriptCode::If: ScriptIfCommand(line, registry); break;
        case ScriptCode::Goto: ScriptGoto(line, registry); break;
        case ScriptCode::GotoRandom: ScriptGotoRandom(line, registry); break;
        case ScriptCode::Call: ScriptCall(line, registry); break;
        case ScriptCode::Exit: ScriptExit(line, registry); break;
        case ScriptCode::Wait: ScriptWait(line, registry); break;
        case ScriptCode::KeyInput: ScriptKeyInput(line, registry); break;
        case ScriptCode::CharaActionWait: ScriptCharaActionWait(line, registry); break;
        case ScriptCode::SoundWait: ScriptSoundWait(line, registry); break;
        case ScriptCode::Timer: ScriptTimer(line, registry); break;
        // These three do nothing when they are executed, but they need their cases: without them
        // codes 86, 101 and 106 would fall to the default and be logged as invalid each time a
        // script passes over them.
        case ScriptCode::Comment:
        case ScriptCode::IfEnd:
        case ScriptCode::Label: break;

        case ScriptCode::MoneyAdd: ScriptMoneyAdd(line, registry); break;
        case ScriptCode::ItemAdd: ScriptItemAdd(line, registry); break;
        case ScriptCode::Equip: ScriptEquip(line, registry); break;
        case ScriptCode::JobChange: ScriptJobChange(line, registry); break;
        case ScriptCode::AbilityControl: ScriptAbilityControl(line, registry); break;
        case ScriptCode::MagicControl: ScriptMagicControl(line, registry); break;
        case ScriptCode::JobControl: ScriptJobControl(line, registry); break;
        case ScriptCode::MemberHpControl: ScriptMemberHpControl(line, registry); break;
        case ScriptCode::MemberMpControl: ScriptMemberMpControl(line, registry); break;
        case ScriptCode::MemberConditionChange: ScriptMemberConditionChange(line, registry); break;
        case ScriptCode::Recover: ScriptRecover(line, registry); break;
        case ScriptCode::PartySet: ScriptPartySet(line, registry); break;
        case ScriptCode::MemberEntry: ScriptMemberEntry(line, registry); break;
        case ScriptCode::MemberAnimeChange: ScriptMemberAnimeChange(line, registry); break;
        case ScriptCode::MemberLevelControl: ScriptMemberLevelControl(line, registry); break;
        case ScriptCode::InheritPartyParam: ScriptInheritPartyParam(line, registry); break;
        // Codes 248 and 249 share one handler that receives the number of the value instead of the
        // line, so no parameter of the script line takes part. Code 248 always clears value 278
        // and code 249 always clears value 96; the registry is not passed either.
        case ScriptCode::ClearKeptValue278: ScriptClearKeptValue(278); break;
        case ScriptCode::ClearKeptValue96: ScriptClearKeptValue(96); break;
        case ScriptCode::Teleport: ScriptTeleport(line, registry); break;
        // Known codes without an effect. Listing them keeps scripts that contain them quiet: code
        // 112 ends here silently, while an unlisted code such as 5 is logged.
        case ScriptCode::MenuFlagsControl:
        case ScriptCode::PartyInfoSwap:
        case ScriptCode::MemberJobPointControl:
        case ScriptCode::PartyMemoryParamControl:
        case ScriptCode::ScriptEquipDisableFlagSet: break;

        case ScriptCode::CharaAction: ScriptCharaAction(line, registry); break;
        // The enumerator and the handler have the same name here. The qualified ScriptCode:: form
        // is the code, the bare name is the member function; ScriptRideSet and
        // ScriptCharaPositionChangeFixPosition follow the same pattern.
        case ScriptCode::ScriptCharaMove: ScriptCharaMove(line, registry); break;
        case ScriptCode::CharaMoveFixPosition: ScriptCharaMoveFixPosition(line, registry); break;
        case ScriptCode::CharaPositionChange: ScriptCharaPositionChange(line, registry); break;
        case ScriptCode::ScriptCharaPositionChangeFixPosition:
            ScriptCharaPositionChangeFixPosition(line, registry);
            break;
        case ScriptCode::CharaSpeedChange: ScriptCharaSpeedChange(line, registry); break;
        case ScriptCode::CharaVisibleChange: ScriptCharaVisibleChange(line, registry); break;
        case ScriptCode::CharaHitChange: ScriptCharaHitChange(line, registry); break;
        // One handler serves the three axes and gets no axis argument, so it has to tell them
        // apart by the code in the line itself. The codes are 34, 35 and 180: Z does not follow Y,
        // so subtracting the code of X gives 0, 1 and 146, not an index from 0 to 2.
        case ScriptCode::CharaOffsetX:
        case ScriptCode::CharaOffsetY:
        case ScriptCode::CharaOffsetZ: ScriptCharaOffset(line, registry); break;
        case ScriptCode::CharaParamChange: ScriptCharaParamChange(line, registry); break;
        case ScriptCode::EventAnimeChange: ScriptEventAnimeChange(line, registry); break;
        case ScriptCode::LookCharaChange: ScriptLookCharaChange(line, registry); break;
        case ScriptCode::ScriptRideSet: ScriptRideSet(line, registry); break;
        case ScriptCode::VehicleBoard: ScriptVehicleBoard(line, registry); break;
        case ScriptCode::VehicleMapLoad: ScriptVehicleMapLoad(line, registry); break;

        case ScriptCode::Effect: ScriptEffect(line, registry); break;
        case ScriptCode::EffectStop: ScriptEffectStop(line, registry); break;
        case ScriptCode::Palette: ScriptPalette(line, registry); break;
        case ScriptCode::PaletteStop: ScriptPaletteStop(line, registry); break;
        case ScriptCode::PaletteSet: ScriptPaletteSet(line, registry); break;
        case ScriptCode::Fade: ScriptFade(line, registry); break;
        case ScriptCode::Flash: ScriptFlash(line, registry); break;
        case ScriptCode::Shake: ScriptShakeCommand(line, registry); break;
        case ScriptCode::MapScroll: ScriptMapScroll(line, registry); break;
        case ScriptCode::MapWrite: ScriptMapWrite(line, registry); break;
        case ScriptCode::MapFlagsChange: ScriptMapFlagsChange(line, registry); break;
        case ScriptCode::ViewModeChange: ScriptViewModeChange(line, registry); break;
        case ScriptCode::Oblique: ScriptOblique(line, registry); break;
        case ScriptCode::MapZoom: ScriptMapZoom(line, registry); break;
        // Accepted without effect, but it still has a name in GetScriptCodeName, unlike code 246
        // below, which is equally without effect and reads as "empty" there.
        case ScriptCode::FogControl: break;
        case ScriptCode::ScreenFilter: ScriptScreenFilter(line, registry); break;
        case ScriptCode::LayerMask: ScriptLayerMask(line, registry); break;
        case ScriptCode::AdjustCamera: ScriptAdjustCamera(line, registry); break;
        case ScriptCode::LayerSwitches: ScriptLayerSwitches(line, registry); break;
        case ScriptCode::ParticleBurst: ScriptParticleBurst(line, registry); break;
        case ScriptCode::PlainChips: ScriptPlainChips(line, registry); break;
        case ScriptCode::ChipWave: ScriptChipWave(line, registry); break;
        case ScriptCode::Nothing246: break;

        // Music, sound effect and jingle start through the same handler, which must read the code
        // from the line to know which is meant: 53, 54 or 117. The stop pair below works the same
        // way with 55 and 56. Fading has a handler of its own.
        case ScriptCode::BgmPlay:
        case ScriptCode::SePlay:
        case ScriptCode::JinglePlay: ScriptSoundPlay(line, registry); break;
        case ScriptCode::BgmStop:
        case ScriptCode::SeStop: ScriptSoundStop(line, registry); break;
        case ScriptCode::BgmFade: ScriptBgmFade(line, registry); break;
        case ScriptCode::EncountBgmChange: ScriptEncountBgmChange(line, registry); break;
        case ScriptCode::EncountRatioChange: ScriptEncountRatioChange(line, registry); break;

        // After the handler returns, this method only leaves the switch and reads neither the line
        // nor the registry again. That holds for every case, so no dispatcher step follows a
        // command that changes the scene.
        case ScriptCode::MapChange: ScriptMapChange(line, registry); break;
        case ScriptCode::Encount: ScriptEncountCommand(line, registry); break;
        case ScriptCode::EncountEffect: ScriptEncountEffect(line, registry); break;
        case ScriptCode::EncountAreaGroup: ScriptEncountAreaGroup(line, registry); break;
        case ScriptCode::BattleBackground: ScriptBattleBackground(line, registry); break;
        case ScriptCode::Shop: ScriptShopCommand(line, registry); break;
        case ScriptCode::Save: ScriptSave(line, registry); break;
        case ScriptCode::Help: ScriptHelp(line, registry); break;
        case ScriptCode::ScriptSystemViewWorldMap: ScriptViewWorldMap(line, registry); break;
        case ScriptCode::GameClear: ScriptGameClear(line, registry); break;
        case ScriptCode::QuitTitle: ScriptQuitTitle(line, registry); break;
        case ScriptCode::StatisticsPause: ScriptStatisticsPause(line, registry); break;
        case ScriptCode::ScriptSystemButtonSet: ScriptButtonSet(line, registry); break;
        // The enumerator and the name string are spelled "Erace" and the handler "Erase", so a
        // text search for this command needs both spellings.
        case ScriptCode::ScriptSystemButtonErace: ScriptButtonErase(line, registry); break;

        // Reached by byte values that have no enumerator, for example 5 or 255. The line is logged
        // and otherwise ignored, and the method returns normally, so the caller gets no sign of
        // it. CodeByte() is printed because a scoped enum does not convert to the int that %d
        // expects.
        default: Game()._sprintf("MoveScript() invalid param. code=%d", line.CodeByte()); break;
    }
}

// Gives the name of a code as a string literal, so the result is never null, stays valid for the
// whole run and must not be freed. "empty" does not mean that the code does nothing: 253 is
// dispatched to a handler and still reads "empty", while FOG_CONTROL has a name and no effect.
const char* FieldClass2::GetScriptCodeName(int code) {
    // The range test must come before the cast. Converting to the 8-bit enum keeps only the low
    // byte, so without the test 256 would become 0 and read "MESSAGE", and 259 would become 3 and
    // read "VARIABLE".
    if (code < 0 || code > 255) return "empty";
    switch (static_cast<ScriptCode>(code)) {
        case ScriptCode::Message: return "MESSAGE";
        case ScriptCode::Sentence: return "SENTENCE";
        case ScriptCode::MapName: return "MAP_NAME";
        case ScriptCode::ExtraObj: return "EXTRA_OBJ";
        case ScriptCode::WindowClose: return "WINDOW_CLOSE";
        case ScriptCode::YesNo: return "YES_NO";
        case ScriptCode::Diverge: return "DIVERGE";
        case ScriptCode::NameInput: return "NAME_INPUT";
        case ScriptCode::MessageWait: return "MESSAGE_WAIT";
        case ScriptCode::MemberNameChange: return "MEMBER_NAME_CHANGE";
        case ScriptCode::Variable: return "VARIABLE";
        case ScriptCode::Flag: return "FLAG";
        case ScriptCode::Timer: return "TIMER";
        case ScriptCode::Wait: return "WAIT";
        case ScriptCode::If: return "IF";
        case ScriptCode::Goto: return "GOTO";
        case ScriptCode::GotoRandom: return "GOTO_RANDOM";
        case ScriptCode::Comment: return "COMMENT";
        case ScriptCode::Exit: return "EXIT";
        case ScriptCode::IfEnd: return "IF_END";
        case ScriptCode::Call: return "CALL";
        case ScriptCode::KeyInput: return "KEY_INPUT";
        case ScriptCode::CharaActionWait: return "CHARA_ACTION_WAIT";
        case ScriptCode::Label: return "LABEL";
        case ScriptCode::VariableSetList: return "VARIABLE_SET_LIST";
        case ScriptCode::SoundWait: return "SOUND_WAIT";
        case ScriptCode::MoneyAdd: return "MONEY_ADD";
        case ScriptCode::ItemAdd: return "ITEM_ADD";
        case ScriptCode::Equip: return "EQUIP";
        case ScriptCode::JobChange: return "JOB_CHANGE";
        case ScriptCode::AbilityControl: return "ABILITY_CONTROL";
        case ScriptCode::MagicControl: return "MAGIC_CONTROL";
        case ScriptCode::MemberHpControl: return "MEMBER_HP_CONTROL";
        case ScriptCode::MemberMpControl: return "MEMBER_MP_CONTROL";
        case ScriptCode::MemberConditionChange: return "MEMBER_CONDITION_CHANGE";
        case ScriptCode::Recover: return "RECOVER";
        case ScriptCode::PartySet: return "PARTY_SET";
        case ScriptCode::MemberEntry: return "MEMBER_ENTRY";
        case ScriptCode::MemberAnimeChange: return "MEMBER_ANIME_CHANGE";
        case ScriptCode::Teleport: return "TELEPORT";
        case ScriptCode::JobControl: return "JOB_CONTROL";
        case ScriptCode::MenuFlagsControl: return "MENU_FLAGS_CONTROL";
        case ScriptCode::PartyInfoSwap: return "PARTY_INFO_SWAP";
        case ScriptCode::MemberJobPointControl: return "MEMBER_JOB_POINT_CONTROL";
        case ScriptCode::PartyMemoryParamControl: return "PARTY_MEMORY_PARAM_CONTROL";
        case ScriptCode::MemberLevelControl: return "MEMBER_LEVEL_CONTROL";
        case ScriptCode::ScriptEquipDisableFlagSet: return "SCRIPT_EQUIP_DISABLE_FLAG_SET";
        case ScriptCode::LookCharaChange: return "LOOK_CHARA_CHANGE";
        case ScriptCode::ScriptCharaMove: return "SCRIPT_CHARA_MOVE";
        case ScriptCode::CharaSpeedChange: return "CHARA_SPEED_CHANGE";
        case ScriptCode::CharaPositionChange: return "CHARA_POSITION_CHANGE";
        case ScriptCode::CharaVisibleChange: return "CHARA_VISIBLE_CHANGE";
        // The three offset axes keep separate names although they share one handler, so the name
        // still shows which axis a line uses.
        case ScriptCode::CharaOffsetX: return "CHARA_OFFSET_X";
        case ScriptCode::CharaOffsetY: return "CHARA_OFFSET_Y";
        case ScriptCode::CharaHitChange: return "CHARA_HIT_CHANGE";
        case ScriptCode::EventAnimeChange: return "EVENT_ANIME_CHANGE";
        case ScriptCode::CharaAction: return "CHARA_ACTION";
        case ScriptCode::CharaParamChange: return "CHARA_PARAM_CHANGE";
        case ScriptCode::CharaOffsetZ: return "CHARA_OFFSET_Z";
        case ScriptCode::CharaMoveFixPosition: return "CHARA_MOVE_FIX_POSITION";
        case ScriptCode::ScriptRideSet: return "SCRIPT_RIDE_SET";
        case ScriptCode::ScriptCharaPositionChangeFixPosition: return "SCRIPT_CHARA_POSITION_CHANGE_FIX_POSITION";
        case ScriptCode::Effect: return "EFFECT";
        case ScriptCode::EffectStop: return "EFFECT_STOP";
        case ScriptCode::Palette: return "PALETTE";
        case ScriptCode::PaletteStop: return "PALETTE_STOP";
        case ScriptCode::PaletteSet: return "PALETTE_SET";
        case ScriptCode::Fade: return "FADE";
        case ScriptCode::Flash: return "FLASH";
        case ScriptCode::Shake: return "SHAKE";
        case ScriptCode::MapScroll: return "MAP_SCROLL";
        case ScriptCode::MapWrite: return "MAP_WRITE";
        case ScriptCode::ViewModeChange: return "VIEW_MODE_CHANGE";
        case ScriptCode::Oblique: return "OBLIQUE";
        case ScriptCode::MapFlagsChange: return "MAP_FLAGS_CHANGE";
        case ScriptCode::FogControl: return "FOG_CONTROL";
        case ScriptCode::MapZoom: return "MAP_ZOOM";
        case ScriptCode::ScreenFilter: return "SCREEN_FILTER";
        case ScriptCode::BgmFade: return "BGM_FADE";
        case ScriptCode::BgmPlay: return "BGM_PLAY";
        case ScriptCode::SePlay: return "SE_PLAY";
        case ScriptCode::BgmStop: return "BGM_STOP";
        case ScriptCode::SeStop: return "SE_STOP";
        case ScriptCode::EncountBgmChange: return "ENCOUNT_BGM_CHANGE";
        case ScriptCode::EncountRatioChange: return "ENCOUNT_RATIO_CHANGE";
        case ScriptCode::JinglePlay: return "JINGLE_PLAY";
        case ScriptCode::MapChange: return "MAP_CHANGE";
        case ScriptCode::Shop: return "SHOP";
        case ScriptCode::Encount: return "ENCOUNT";
        case ScriptCode::Save: return "SAVE";
        case ScriptCode::QuitTitle: return "QUIT_TITLE";
        case ScriptCode::GameClear: return "GAME_CLEAR";
        case ScriptCode::Help: return "HELP";
        case ScriptCode::ScriptSystemButtonSet: return "SCRIPT_SYSTEM_BUTTON_SET";
        case ScriptCode::ScriptSystemButtonErace: return "SCRIPT_SYSTEM_BUTTON_ERACE";
        case ScriptCode::ScriptSystemViewWorldMap: return "SCRIPT_SYSTEM_VIEW_WORLD_MAP";
        // Catches both the unused codes and the commands that have an enumerator but no name, such
        // as 190 or 252. A new command left out of this switch also ends here and runs normally,
        // only without its name.
        default: return "empty";
    }
}
