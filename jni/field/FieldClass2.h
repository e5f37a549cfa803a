/*
 * Gathers the field scene's state and operations in one class, so that the code of one topic can
 * work directly on the state of another. A script line reaches its handler together with a
 * Registry, and the handler writes there what comes next: a jump, a wait, a mode change or a
 * pushed event. Triggers tie the systems together, since the wait table names for each wait type
 * the trigger that ends it. Characters live in fixed slots, and one slot number selects the
 * record, command list, animation and shadow from four parallel arrays. The inline bodies and
 * constant tables fix the encodings the topics share: mode codes, flag words, packed positions and
 * direction bits.
 */
#pragma once

#include <cstdint>

#include "field/character/CharaCommands.h"
#include "field/character/CharaImages.h"
#include "field/character/Collision.h"
#include "field/character/FieldCharaData.h"
#include "field/character/Player.h"
#include "field/display/FieldEffects.h"
#include "field/display/MessageWindow.h"
#include "field/display/MiniMap.h"
#include "field/display/ScreenEffects.h"
#include "field/event/FieldEvent.h"
#include "field/event/FlagsVariables.h"
#include "field/event/ScriptCodes.h"
#include "field/event/ScriptLine.h"
#include "field/event/Triggers.h"
#include "field/map/Encounter.h"
#include "field/map/FieldMap.h"
#include "field/map/FieldView.h"
#include "field/scene/FieldConstants.h"
#include "field/scene/FieldModes.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/math/Geometry.h"
#include "qelFramework/math/Matrix.h"
#include "qelFramework/math/Vector.h"

// A forward declaration is enough for these types because they appear here only behind pointers
// and references. QelAnmCtrl cannot join them: the class holds arrays of it by value, so its size
// must be known, which is why AnmCtrl.h is included.
class QelEfcCtrl;
class QelGraphics3D;
class QelObjCtrl;
class QelTexture;
struct BTLACT;
struct MEMBER_STATUS;

// The field: the current map with its characters, events and scripts, messages, camera, screen effects and
// on-screen controls. Held by value in the game object, which is value-initialised in a zero-filled block: members
// start as zeros, and the few that must start at -1 say so where they are declared; everything else is brought into
// shape by the explicit calls of boot, init mode and map load. Game thread only.
//
// State lives in the small structs of the headers beside their code (scene/, map/, event/, character/, display/).
// The operations are defined in one file per topic; each group below names its file (paths under jni/field/).
// Script lines are read in place through ScriptLine; nothing is allocated while scripts run or characters move.
class FieldClass2 {
public:
    // ---- scene/FieldScene.cpp: entry from the game core, the mode machine, one update, one draw ----------------
    int FieldSceneBoot();  // 0 when the common events cannot be loaded: the boot load then fails
    void FieldSceneInit();
    // The update entry receives no graphics object while the draw entry does. What a draw method
    // shows therefore has to be left in the members by an earlier update, as MoveDamageTint does
    // for DrawMoveTriggerDamage.
    void FieldScene();
    void FieldSceneDraw(QelGraphics3D* g);
    void FieldSceneEnd();
    void Suspend();
    int Initialize();  // 0 when the common events cannot be loaded
    void SceneMain();
    void SceneDraw(QelGraphics3D* g);
    void ReleaseProcess();
    void ReleaseOfInit();
    void ReleaseOfEnd();
    void Release();
    int GetMode() const { return mode; }
    int GetPrevMode() const { return modes.previous; }
    // Clears the lower 16 bits but does not shift, so the result is still a full mode code with
    // sub-mode 0. Mode 0x00030002 gives 0x00030000, not 3, and has to be compared with main-mode
    // codes in that same unshifted form.
    int GetMainMode() const { return mode & ~0xFFFF; }
    int GetSubMode() const { return SubModeOf(mode); }
    // The static form takes a mode code as its argument, so a code that is not the current one,
    // such as nextMode, can be split too. The member form above applies the same split to mode.
    static int GetSubMode(int code) { return SubModeOf(code); }
    // A request, not a switch: mode keeps its old value until the next update takes nextMode over,
    // so code later in the same update still sees the old mode through GetMode. There is a single
    // nextMode and no queue of requests.
    void SetNextMode(int next);
    void SetNextMode(int next, int param);
    bool IsUpdateMode() const;
    static bool IsUpdateMainMode(int a, int b);
    bool IsUpdateNextMainMode() const;
    bool IsUpdateNextSceneChange() const;
    bool IsUpdateSoftkeyOfModeMain() const;
    bool IsBattleEnd() const;
    bool IsSoundPlay() const;
    void UpdateMode();
    void InitInit();
    void InitMenuPause();
    void InitBattlePause();
    void InitMain();
    void InitScenePause();
    void InitEnd();
    void InitWellInformedPersonPause();
    void ModeInit();
    void ModeMain();
    int MoveMainWait();
    void MoveMainProcess();
    void MoveParticleBurst();
    void DrawModeMain(QelGraphics3D* g);
    void DrawMainProcess(QelGraphics3D* g);
    void InitSystem();
    static const char* GetModeName(int code);
    static void valueToHex(int value, char* out);
    // Neither this nor valueToHex is told how large out is, so the caller has to provide the room.
    // A 32-bit value can need up to eight hexadecimal digits.
    static void fillHex(int value, int width, char* out);

    // ---- scene/FieldControls.cpp: on-screen buttons, slide pad, soft keys ------------------------------------
    void CreateControls();
    void ReleaseControls();
    void MoveControls();
    void MoveControlsTap();
    void MoveControlsPad();
    void UpdateButtonAvailability();
    void UpdateButtonsShown();
    void ResetSystemMenuButtonState(int countdown, bool clearTap);
    void ResetSystemMenuState();
    void UpdateSoftkey();
    void WriteSuspendOnce();

    // ---- scene/FieldPause.cpp: menu, scene, statistics and end pauses ------------------------------------------
    void ModeMenuPause();
    void ModeScenePause();
    void MoveScenePause();
    void ModeWellInformedPersonPause();
    void ModeEnd();
    void DrawMenuPause(QelGraphics3D* g);
    void DrawWellInformedPersonPause(QelGraphics3D* g);
    void DrawMainPause(QelGraphics3D* g);
    int CalcStatisticsMeanLevel();   // 0 without members
    int CalcStatisticsBoxPercent();  // 0 when the game has no boxes

    // ---- scene/FieldSave.cpp: the field's part of a game record and the resume block ------------------------------
    // The buffers hold the whole block from the offset (1317 and 20162 bytes); the game core sizes them.
    void SaveData(uint8_t* buffer, int offset);
    void LoadData(const uint8_t* buffer, int offset);
    void SaveResumeData(uint8_t* buffer, int offset);
    // Whether the resume block can be used: camera slot 0-71, ride kind 0-6, every record's slot 0-71, and in every
    // record in use (event ID not -1) its directions, command index and count in range and its positions, height and
    // move floats finite and within the pixels of 16-bit cells. A refused block makes the suspend load fail, and
    // LoadResumeData then copies nothing.
    bool IsResumeDataValid(const uint8_t* buffer, int offset) const;
    void LoadResumeData(const uint8_t* buffer, int offset);
    void InitGameData();

    // ---- map/MapLoad.cpp: map changes, loading, the riding layout, the constants ----------------------------------
    void SetMapChange(int kind, int map, int layer, int x, int y, int direction, bool restoring, bool reload, bool wipe,
                      float offsetX, float offsetY);
    // Two overloads share this name. This one names only the map and the wipe; the other also
    // fixes the layer, cell, direction and offsets. They differ in argument count, so a call with
    // a missing argument fails to compile instead of choosing the wrong one.
    void SetMapChangeSelect(int map, bool wipe);
    // The offsets are whole numbers here, while SetMapChange and LoadMap take them as floats. The
    // conversion is exact for pixel-sized values, but a fractional offset can only be given
    // through the float forms.
    void SetMapChangeSelect(int map, int layer, int x, int y, int direction, int offsetX, int offsetY);
    void SetMapChangeLoad(int map, int layer, int x, int y, int direction, int offsetX, int offsetY);
    void SetMapChangeReload(int map);
    void FieldMapStart(int map, bool wipe);
    void FieldMapLoad();
    void FieldMapContinue();
    int LoadMap(const FieldMapChangeInfo& change);
    int LoadMap(int map, int layer, int x, int y, int direction, bool restoring, bool reload, float offsetX,
                float offsetY);
    // The result goes into the info passed by reference rather than straight into mapState, so the
    // same reader can fill another layout as well; ride tells it which case it is in.
    bool LoadMapInfo(ByteView entry, int offset, FieldMapInfo& info, bool ride);
    bool LoadEncountData(ByteView entry, int offset);
    void LoadMapVehicles();
    int LoadVehicleChangeMap(int map);
    void GetMapName(int nameId);
    // No size is passed for out, so the caller must supply room for 127 bytes and a terminating
    // zero. The cut can fall short of the limit: with three-byte characters, 42 of them take 126
    // bytes, and a 43rd would need 129, so the copy ends at 126.
    static void CopyMapName(char* out, const char* text);  // cut at a character boundary, 127 bytes at most
    char* ReadString(ByteView data, int position);
    void LoadConstant();
    void ReleaseConstant();
    void InitMapInfo();
    void ReleaseMap();  // also empties the riding layout and sets its map ID to -1
    // Rests on the layers pointer alone. The answer becomes true as soon as info.layers is set,
    // even if later parts of a load are still to come, and stays true until that pointer is null
    // again. Code that frees the layers must therefore also clear the pointer.
    bool IsMapLoaded() const { return mapState.info.layers != nullptr; }

    // ---- map/ChipImages.cpp: chip images and "capk2.dat" ------------------------------------------------------
    void InitChipImageInfo();
    void LoadChipImage(int set, int image, int palette);
    void LoadWaterChipImage(int slot, int image, int palette);
    void LoadShadowChipImage(int slot, int image, int palette);
    bool LoadChipAttribute(ByteView file, FieldMapInfo& info, FieldChipAttributeInfo* table, int set, int image);
    int GetUseChipImageCount() const;
    // The map info is an argument, so the caller decides which layout the set and chip are looked
    // up in. The chip-ID and position lookups further down have no such argument.
    const FieldChipAttributeInfo* GetChipAttributeInfo(const FieldMapInfo& info, int set, int chip) const;

    // ---- map/MapGeometry.cpp: layers, conversions, chips, attributes, chip animation --------------------------
    bool IsLayerEnable(int layer) const;
    bool IsShadowLayerEnable(int layer) const;
    bool IsLayerAttributeEnable(int layer) const;
    bool IsLayerLoopXEnable(int layer) const;
    bool IsLayerLoopYEnable(int layer) const;
    bool IsMapFlags(int bits) const;
    bool IsInsidePosition(int layer, int x, int y) const;
    // True when at least one of the asked bits is present, not when all of them are. Effect code 8
    // stands for 0x20 in s_AttributeEffectToFlags; tested against 0x60 it gives true although 0x40
    // is missing. With bits 0, or for a code whose table entry is 0, the answer is false.
    static bool IsAttributeEffect(int attribute, int bits) { return (attribute & bits) != 0; }
    static int ToScreenPositionX(int pos, int scroll, int offset, int size, int view, bool wrap);
    // Unlike the X version this one is not static: X is computed from its arguments alone, while Y
    // may also depend on the field's state. The two are therefore not interchangeable, even with
    // matching arguments.
    int ToScreenPositionY(int pos, int scroll, int offset, int size, int view, bool wrap) const;
    int ToScreenX(int layer, int pos, float offset) const;
    int ToScreenY(int layer, int pos, float offset) const;
    float ToMoveX(int layer, float x, float dx) const;
    float ToMoveY(int layer, float y, float dy) const;
    int ToMoveCellX(int layer, int cx, int dcx) const;
    int ToMoveCellY(int layer, int cy, int dcy) const;
    int ToMoveCellXOfRound(int layer, int cx, int dcx) const;
    int ToMoveCellYOfRound(int layer, int cy, int dcy) const;
    static int ScrollToOffsetCellX(int px);
    static int ScrollToOffsetCellY(int px);
    int GetScrollCellX(int layer, int px, int cx) const;
    int GetScrollCellY(int layer, int px, int cy) const;
    int GetChipIDOfPosition(int layer, int x, int y) const;
    // A chip of a set not loaded, or a negative ID, gives a zeroed record.
    const FieldChipAttributeInfo* GetChipAttributeInfoOfChipID(int id) const;
    const FieldChipAttributeInfo* GetChipAttributeInfoOfPosition(int layer, int x, int y) const;
    int GetFieldAttributeOfPosition(int layer, int x, int y) const;
    int GetFloorAttributeOfPosition(int layer, int x, int y) const;
    int GetFloorAttributeOfChara(const FieldCharaData* chara) const;
    int GetLayerOfPosition(int layer, int x, int y) const;
    static bool IsCurrentChipAnime(const FieldChipAttributeInfo* info);
    bool IsCurrentChipAnimeOfPosition(int layer, int x, int y) const;
    bool IsCurrentChipAnimeOfChipID(int id) const;
    int GetCurrentChipAnime(const FieldChipAttributeInfo* info) const;  // frame 0 for interval 0 or no frames
    int GetCurrentChipAnimeOfChipID(int id) const;
    int GetCurrentChipAnimeOfPosition(int layer, int x, int y) const;
    int GetClearChipID() const;
    int GetUpdateChipIDOfPosition(int layer, int x, int y) const;
    const FieldChipAttributeInfo* GetUpdateChipAttributeInfoOfPosition(int layer, int x, int y) const;
    int GetUpdateChipID(int layer, int x, int y, int scrollX, int scrollY) const;

    // ---- map/Camera.cpp: scroll, camera adjustment, view modes, tilt, zoom, cameras, fog, filters --------------
    void InitScrollInfo();
    void InitScroll();
    void MoveScroll();
    int GetScrollPosX(int layer) const;
    int GetScrollPosY(int layer) const;
    int GetScrollPosition(int factor, int unused, int range, int pos, int half) const;
    int GetCurrentScrollX(int layer) const;
    int GetCurrentScrollY(int layer) const;
    bool IsAddScroll(int layer) const;
    static int GetScrollDistance(int size, int cell, int now, int before);
    int GetScrollDistanceX(int layer) const;
    int GetScrollDistanceY(int layer) const;
    int GetScrollPosZ() const;
    void InitAdjCamera();
    void SetAdjCameraMove(const fVector3& offset, int frames, float roll);
    void MoveAdjCamera();
    void InitViewMode();
    void SetNextViewMode(int viewMode);
    void ChangeViewMode();
    bool IsUpdateViewMode() const;
    void UpdateViewMode();
    // Compares the view mode in effect with one value, so each other mode, including any added
    // later, reads as not 3D.
    bool IsViewMode3D() const { return view.view3D.mode == kView3D; }
    void InitObliqueInfo();
    // The change is spread over the given number of frames, so it is not finished when this
    // returns. IsObliqueActive tells whether it is still running, and a script waiting for it is
    // released by kTriggerOblique. The map zoom below is built the same way, with
    // kTriggerMapZoomEnd.
    void SetOblique(int angle, int frames);
    bool IsObliqueActive() const;
    void MoveOblique();
    void InitMapZoomInfo();
    void SetMapZoom(int zoom, int frames);
    bool IsMapZoomActive() const;
    void MoveMapZoom();
    void Move3DMap();
    void MoveMapProcess();
    void Init3DData();
    int GetSceneEffectActive() const;
    void UpdateViewSize();  // the visible size from the application's ratios; update and draw both call it
    void Set2DMode(QelGraphics3D* g);
    void Set3DMode(QelGraphics3D* g);  // a tilt of 0 is kept off the degenerate look-at
    void SetFieldInvertMatrix(QelGraphics3D* g);
    bool IsMapChipView(QelGraphics3D* g, const fVector3& point) const;
    void InitFog();
    void Set3DFog(QelGraphics3D& g, bool on);
    void SetTextureFileter(QelTexture* texture) const;
    void SetTextureFileter(QelGraphics3D* g, QelTexture* texture) const;
    void SetLookChara(FieldCharaData* chara);

    // ---- map/MapDraw.cpp: the map picture, chip batches, cover shapes -----------------------------------------
    void CreateMapDrawBuffers();
    void ReleaseMapDrawBuffers();
    void DrawMapField(QelGraphics3D* g, float scale, float angle);
    void DrawMapAll(QelGraphics3D* g, fMatrix44* matrix);
    void DrawMapChips(QelGraphics3D* g, int layer, int scrollX, int scrollY);
    void SetMapChipsPrimitive(QelGraphics3D* g, int layer, int scrollX, int scrollY);
    void InitMapChipPrimitiveCount();
    void DrawMapChipBgColor(QelGraphics3D* g, int x, int y, int colour);

    // ---- map/Backgrounds.cpp: far background, background layer, screen filter ----------------------------------
    void InitFar();
    void ReleaseFar();
    QelAnmCtrl* GetFarAnime(int layer);
    int GetFarAnimeLayerCount() const;
    void LoadFarImage(int image, int palette);
    void SetFarAnime(int layer, int image);
    void LoadFar(int image, int palette);
    void MoveFarScroll();
    void MoveFarAnime();
    void MoveFar();
    void DrawFar(QelGraphics3D* g);
    void DrawFarOfBack(QelGraphics3D* g, QelAnmCtrl* control);
    void DrawFarOfFore(QelGraphics3D* g, QelAnmCtrl* control, int offsetX, int offsetY, int divisor);
    void InitBGLayerAnime();
    void ReleaseBGLayerAnime();
    void LoadBGLayerImage(int image, int palette);
    void SetBGLayerAnime(int index, int image);
    void LoadBGLayerAnime(int image, int palette);
    void MoveBGLayerAnime();
    void DrawBGLayerAnime(QelGraphics3D* g);
    void InitScreenFilter();
    void ReleaseScreenFilter();
    void MoveScreenFilter();
    void DrawScreenFilter(QelGraphics3D* g);

    // ---- map/Encounter.cpp: encounter areas, meter and ratio, battle entry and return --------------------------
    int CalcEncountRateMax(int category, int x, int y) const;
    // Without arguments there is nothing to go on but the field's own state, so the answer can
    // differ from one update to the next. The form with a category and a cell asks about a place
    // the caller chooses.
    int CalcEncountRateMax() const;
    int CalcEncountID(int category, int x, int y) const;
    int CalcEncountID() const;
    const FieldChipAttributeInfo* GetPlayerChipAttribute() const;
    int GetPlayerPointChipCategory() const;
    int GetBattleBgID(int category) const;
    int GetBattleBgPaletteID(int category) const;
    int GetBattleBgID() const;
    int GetBattleBgPaletteID() const;
    int GetAbilityValue(int value) const;
    bool AbilityFlagEnable(int bits) const;
    float CalcNowEncountRatio() const;  // R when h is 0 and s <= 0
    int GetRandomEncountNowRatio() const;
    int GetRandomEncountWalkCount() const;
    void AddEncountMeter(float moved);
    void ScriptEncount(const ScriptLine& line);
    void InitEncountEffectInfo();
    void SetEncountEffect(int effect, int unused);  // above 3 or negative: effect 0
    // The effect number is an index into tables with four entries, 0 to 3, which is why a number
    // outside that range has to become 0 before it is kept.
    void SetEncountEffect(int effect);
    void InitEncountEffectStart();
    void MoveEncountEffect();
    bool IsEncountEffectActive() const;
    void ModeBattlePause();
    void DrawModeBattlePause(QelGraphics3D* g);
    void CreateEncountEffectScreen(QelGraphics3D* g);
    void DrawEncountEffect(QelGraphics3D* g);
    // Duration, flags and fade start come in as arguments, matching the three s_EncountEffect
    // tables, which are indexed by the effect. For effect 2 the row reads duration 30, flags 15
    // and fade start 0; for effect 0 it reads 15, 8 and 0.
    void DrawEncountEffect(QelGraphics3D* g, int effect, int counter, int duration, int flags, int fadeStart);
    void DrawFlash(QelGraphics3D* g, int alpha);
    static const char* GetEncountEffectName(int effect);

    // ---- event/EventTable.cpp: the event table, appearance, start, selection, ranges, common events ------------
    int GetEventCount() const { return events.mapCount; }
    int GetCommonEventCount() const { return events.commonCount; }
    // Map events and common events are counted together because both are reached through one
    // index. With 40 map events and 12 common ones the total is 52, so the last index is 51. Loops
    // over the whole table need this count, not GetEventCount.
    int GetTotalEventCount() const { return events.mapCount + events.commonCount; }
    FieldEventHeader GetEventData(int index) const;  // a null header outside the table
    // Reads the ID out of the header itself. The overload below takes a table index instead, and
    // the two cannot be confused because the header is a type of its own.
    static int GetEventID(FieldEventHeader header) { return header.Id(); }
    int GetEventID(int index) const;
    int GetEventBootCondition(int index) const;
    int GetEventNowBootCondition(FieldEventHeader header) const;
    int GetScriptCount(int index) const;
    ScriptLine GetScriptData(int index, int line) const;  // an empty line outside the table
    // Event IDs and table indices are both plain int, so the compiler cannot catch a mix-up.
    // StartEvent, CheckStartEvent and PushEventInfo take an index; CallCommonEvent, IsAppearEvent
    // and CheckEventActive take an ID. Convert with this method whenever a value crosses from one
    // group to the other.
    int EventIDToIndex(int id) const;
    int EventIndexToScope(int index) const;
    int ToEventIndex(int scope, int i) const;
    static const char* GetBootConditionName(int boot);
    // The caller provides out with room for count records. The pool is passed by address, so the
    // reader can change the caller's own pointer; whoever passes it must keep that pointer for as
    // long as the records are in use.
    bool LoadEventData(ByteView data, int offset, EventRecord* out, int count, uint8_t** pool);
    bool BuildEventTable(ByteView entry, int offset, bool reload);
    int LoadCommonEvent();  // 0 when the common-event entry is missing or unreadable
    void ReleaseCommonEvent();
    void ReleaseEvent();
    // Shares its name with the InitEventData that takes a header and belongs to Characters.cpp.
    // The argument types pick the version: an index with a reload flag comes here, a header goes
    // there.
    void InitEventData(int index, bool reload);
    void ReloadEventData(FieldEventHeader header);
    void ReloadEventDataOfChara(FieldEventHeader header);
    bool CheckEventAppear(FieldEventHeader header) const;
    // The index and header forms answer the same question; use the header form when the header is
    // already at hand. Both are const, so asking does not itself make an event appear or
    // disappear. That is left to UpdateEventAppear.
    bool CheckEventAppear(int index) const;
    bool CheckEventAppearFlag(int kind, int number, int state) const;
    bool CheckEventAppearVariable(int kind, int index, int value, int op) const;
    bool CheckEventAppearItem(int item) const;
    bool CheckEventAppearMember(int member) const;
    bool CheckEventAppearTimer(int value, int kind) const;  // computed in 64 bits
    bool IsAppearEvent(int id) const;
    void UpdateEventAppear(int index, bool appears);
    void UpdateEventAppear();
    void InitEventObserveTarget();
    void InitEventObserveTarget(FieldEventHeader header);
    bool IsEventAppearObserved(int mask) const;
    bool IsUpdateEventAppear(int code) const;
    FieldEventHeader GetAppearEventDataOfPosition(int layer, int x, int y) const;
    // The position comes back packed in one 32-bit value. Take it apart with CompressToCellX,
    // CompressToCellY, CompressToCellZ and CompressToLayer; comparing two packed values as a whole
    // also compares height level and turn, not just the cell.
    CompressedPosition GetEventPosition(
        FieldEventHeader header) const;     // a character event without a character: its header's
    int GetEventActiveState(int id) const;  // 0 for an unknown ID
    // Being const, this can only answer whether the event may start. StartEvent is the separate
    // step that does it, so a caller can look at several events before starting one.
    bool CheckStartEvent(int index) const;
    bool IsAppearEventCallOnly(FieldEventHeader header) const;
    bool IsAppearEventSelect(FieldEventHeader header) const;
    bool IsAppearEventActiveHit(FieldEventHeader header) const;
    bool IsAppearEventPassiveHit(FieldEventHeader header) const;
    bool IsAppearEventAuto(FieldEventHeader header) const;
    bool IsAppearEventParallel(FieldEventHeader header) const;
    bool IsAppearEventRangeInTrigger(FieldEventHeader header) const;
    bool IsAppearEventRangeInAlways(FieldEventHeader header) const;
    bool IsAppearEventRangeInSelect(FieldEventHeader header) const;
    void StartEvent(int index);
    // Gives the value that IsEventSync reads: 0 counts as synchronous, anything else does not. A
    // parallel event becomes 1, and IsEventSync(1) is false; each other boot condition becomes 0
    // and is synchronous. A new boot condition is therefore synchronous unless it is added here.
    static int EventBootConditionToSyncType(int boot) { return boot == kBootParallel ? 1 : 0; }
    void GetEventRange(FieldEventHeader header, Rectf& out) const;
    // A character event without a character is never hit.
    bool IsRangeEventHit(FieldEventHeader header, int layer, const Rectf& box, Rectf* outRange) const;
    int CalcSelectedEventID(const FieldCharaData* chara) const;
    void SelectedEvent(FieldCharaData* chara);
    void CheckRangeEvent();
    FieldCharaData* GetEventChara(int index) const;  // the character of a character event, or null
    void CallCommonEvent(int id);                    // an unknown ID pushes nothing
    void ExecuteCommonEvent(int id);
    // Not const, because getting an answer means running the event, and its script can change
    // flags, variables and other state. An answer of 0 does not prove the event ran, since an
    // unknown ID gives 0 too.
    int GetResultCommonEvent(int id);  // 0 for an unknown ID
    bool CheckResultCommonEvent(int id);
    void CallItemEvent(int n);
    bool IsTeleportEnabled() const;
    bool IsMinimapEnabled() const;
    bool IsPlayerMoveEnd() const;
    bool IsMenuChangeEnabled() const;

    // ---- event/Triggers.cpp: the trigger queue, waits, key waits, event actors --------------------------------
    void InitTriggerInfo();
    const TriggerRecord* GetTriggerInfo(int i) const;
    void AddTrigger(int type, int param);
    void AddTrigger(const TriggerRecord& record);
    void RemoveTrigger(int i);
    // A const query: finding a trigger leaves it in the queue, so several listeners can see the
    // same trigger. Taking one out needs RemoveTrigger, which goes by queue position and not by
    // type.
    bool CheckTrigger(int type, int param) const;
    void MoveTrigger();
    static const char* GetTriggerName(int type);
    // The SetTrigger methods give each trigger type its own entry, so callers need not pair a type
    // code with its parameter by hand as they must with AddTrigger. Those for key presses and the
    // end of a sound have no parameter.
    void SetTriggerWaitEnd(int param);
    void SetTriggerKeyPush();
    void SetTriggerKeyTrigger();
    void SetTriggerSelectEnd(int param);
    void SetTriggerBattleEnd(int param);
    void SetTriggerPaletteEnd(int param);
    void SetTriggerEffectEnd(int param);
    void SetTriggerActorMoveEnd(int param);
    void SetTriggerActorActionAllEnd(int param);
    void SetTriggerActiveHit(int id);
    void SetTriggerPassiveHit(int id);
    void SetTriggerRangeInTrigger(int id);
    void SetTriggerRangeInAlways(int id);
    void SetTriggerRangeInSelect(int id);
    void SetTriggerSoundEnd();
    void InitWaitInfo();
    WaitRecord* GetWaitInfo(int index);
    // The type alone decides. A wait whose type is kWaitNone is not active even if an old
    // parameter is still stored in it.
    static bool IsWaitActive(const WaitRecord& wait) { return wait.type != kWaitNone; }
    // A wait is a type and a parameter, and s_WaitTypeToTriggerTypes, indexed by the type, names
    // the trigger that ends it: entry 2 is kTriggerKeyPush, while entries 4, 5 and 6 share
    // kTriggerSelectEnd. A new wait type needs its own entry at the matching index, or it would
    // listen for the wrong trigger.
    static void SetWait(WaitRecord& wait, int type, int param);
    static void EndWait(WaitRecord& wait);
    void UpdateWait(WaitRecord& wait);
    int MoveWait(WaitRecord& wait, Registry& registry);
    bool CheckEventWait() const;
    static const char* GetWaitName(int type);
    static int GetInputKeys(int keyFlags, int keys);
    bool IsCompleteWaitKey(const WaitRecord& wait, int keys);
    bool IsEventActorActionActive(int id) const;
    bool IsEventActorMoveActive(int id) const;

    // ---- event/Interpreter.cpp: frames, stacks, the frame pass, one line, stack queries ------------------------
    void InitEvent();
    void InitEventInfo();
    // The arguments are all int, so only their order protects them. State comes second here,
    // before sync, while the shorter forms have no state and put sync second. Adding or dropping
    // the state without switching overloads moves each later value into the wrong place.
    EventInfo* PushEventInfo(int root, int state, int sync, int index, int line);
    EventInfo* PushEventInfo(const EventInfo& frame);
    EventInfo* PushEventInfo(int root, int sync, int index);
    EventInfo* PushEventInfo(int root, int sync, int index, int line);
    EventInfo* PopEventInfo(int root);
    int GetEventInfoStackCount(int index) const;
    static void SetEventState(EventInfo& frame, int state) { frame.state = state; }
    static int GetEventState(const EventInfo& frame) { return frame.state; }
    // Exactly 1 means active; another non-zero value does not count. The flag is separate from
    // state, so SetEventState alone neither activates a frame nor ends it.
    static bool IsEventActive(const EventInfo& frame) { return frame.active == 1; }
    // Zero is the synchronous case, so a zero-filled frame reads as synchronous. Check
    // IsEventActive as well before drawing conclusions from an unused frame.
    static bool IsEventSync(const EventInfo& frame) { return frame.sync == 0; }
    // The same test for a bare sync kind, such as the result of EventBootConditionToSyncType,
    // before a frame exists. Keep it in step with the frame version above.
    static bool IsEventSync(int syncKind) { return syncKind == 0; }
    bool IsEventStackEnabled(int index) const;
    bool IsEventStackEnabled(const EventInfo& frame) const;
    bool IsRootEventActive(int index) const;
    bool IsRootEventWait(int index) const;
    bool CheckEventActive(int id) const;
    const EventInfo* GetCurrentEventInfo(int index, int offset) const;
    int GetCurrentEventInfoLine(int index) const;
    int GetPrevEventInfoID(int index) const;
    int GetPrevEventInfoLine(int index) const;
    int GetRootEventInfoID(int index) const;
    int GetRootEventInfoLine(int index) const;
    bool CheckSyncEventActive() const;
    bool IsMovePlayerActive() const;
    bool IsMovePlayerActiveOfTrigger() const;
    bool IsMenuChangeVisible() const;
    bool IsEventStartEnabled() const;
    void MoveEvent();
    bool MoveEvent(int root, bool allow);  // after 100,000 lines of one event in one update it goes on next update
    // Works on a single stack and reports back with a bool, while MoveEventScript and
    // MoveEventWait below it work on the frame they are handed. Frame and stack are separate
    // arguments because a stack can hold several frames when one event calls another.
    bool MoveEventSingle(int index);
    int MoveEventScript(EventInfo& frame);
    bool MoveEventWait(EventInfo& frame);
    void SetEventWait(const EventInfo& frame, int type, int param);
    static int GetScriptCode(const ScriptLine& line) { return line.CodeByte(); }
    void ScriptIf(const ScriptLine& line, Registry& registry);
    static void InitRegistry(Registry& registry);
    // These static setters record a decision in the registry and touch nothing else, as they have
    // no field object to work on. A command states its wish this way, and the interpreter acts on
    // it after the command has returned. The jump takes two lines, one for each outcome of a
    // condition.
    static void SetRegistryJump(Registry& registry, int kind, int jumpLine, int elseLine);
    static void SetRegistryPositive(Registry& registry, int line);
    static void SetRegistryNegative(Registry& registry, int line);
    static void SetRegistryEnd(Registry& registry);
    // The parameter defaults to 0 for wait types that need no further detail. The type must be one
    // of those in s_WaitTypeToTriggerTypes, otherwise there is no trigger to end the wait.
    static void SetRegistryWait(Registry& registry, int type, int param = 0);
    static void SetRegistryStack(Registry& registry, int index, int line);
    // A mode change is not compulsory unless the caller says so. The short call
    // SetRegistryModeChange(registry, mode) therefore makes the weaker request.
    static void SetRegistryModeChange(Registry& registry, int mode, bool compulsory = false);
    static void SetRegistryModeChangeCompulsion(Registry& registry, int mode);
    ScriptWorkParams& GetScriptWorkParams();
    // Reads the indirection byte at pos, then count operands of width 1 (unsigned) or 2 (signed), resolving each
    // indirect one through the temporary variables.
    void ReadScriptVariableParams(const ScriptLine& line, int pos, int count, int32_t* out, int width) const;
    void ReadScriptVariableParamsOfByte(const ScriptLine& line, int pos, int count, int32_t* out) const;
    void ReadScriptVariableParamsOfShort(const ScriptLine& line, int pos, int count, int32_t* out) const;
    // N is deduced from the array, so the number of operands read cannot exceed the room for them:
    // an int32_t array of three reads three signed 16-bit operands. A plain pointer does not
    // compile here; with one, call ReadScriptVariableParamsOfShort and pass the count yourself.
    template <int N>
    void ReadIndirectWords(const ScriptLine& line, int pos, int32_t (&out)[N]) const {
        ReadScriptVariableParamsOfShort(line, pos, N, out);
    }

    // ---- event/ScriptDispatch.cpp: one command; the dispatcher only dispatches ------------------------------------
    void MoveScript(const ScriptLine& line, Registry& registry);
    static const char* GetScriptCodeName(int code);
    // ---- event/CommandsMessage.cpp: messages and text --------------------------------------------------------
    void ScriptMessage(const ScriptLine& line, Registry& registry);
    // Command handlers share one shape, the line to read and the registry to answer in, so the
    // dispatcher can call them alike. The line is const and read in place; an effect on the
    // script's flow belongs in the registry.
    void ScriptMessageFromVariable(const ScriptLine& line, Registry& registry);
    void ScriptSentenceCommand(const ScriptLine& line, Registry& registry);
    void ScriptYesNo(const ScriptLine& line, Registry& registry);
    void ScriptDiverge(const ScriptLine& line, Registry& registry);
    void ScriptMessageWait(const ScriptLine& line, Registry& registry);
    void ScriptWindowClose(const ScriptLine& line, Registry& registry);
    void ScriptEndingMessage(const ScriptLine& line, Registry& registry);
    void ScriptNameInput(const ScriptLine& line, Registry& registry);
    // The cut respects character boundaries, so the kept length can be below the limit. With
    // three-byte characters 15 fit in 45 bytes; a 16th would need 48 and is dropped whole instead
    // of being split.
    void ScriptMemberNameChange(const ScriptLine& line, Registry& registry);  // cut at 46 bytes
    void ScriptMapName(const ScriptLine& line, Registry& registry);           // cut at 127 bytes
    void ScriptExtraObj(const ScriptLine& line, Registry& registry);
    // The member's 48-byte name from a text: at most 46 bytes, cut at a character boundary, zero-filled.
    static void CopyMemberName(char* out, const char* text);
    // ---- event/CommandsFlow.cpp: flags, variables, flow, waits, the timer ----------------------------------------
    void ScriptVariable(const ScriptLine& line, Registry& registry);
    void ScriptFlag(const ScriptLine& line, Registry& registry);
    void ScriptVariableSetList(const ScriptLine& line, Registry& registry);
    void ScriptIfCommand(const ScriptLine& line, Registry& registry);
    void ScriptGoto(const ScriptLine& line, Registry& registry);
    void ScriptGotoRandom(const ScriptLine& line, Registry& registry);
    void ScriptCall(const ScriptLine& line, Registry& registry);  // an unknown event goes on with the next line
    void ScriptExit(const ScriptLine& line, Registry& registry);
    void ScriptWait(const ScriptLine& line, Registry& registry);
    void ScriptKeyInput(const ScriptLine& line, Registry& registry);
    void ScriptCharaActionWait(const ScriptLine& line, Registry& registry);
    void ScriptSoundWait(const ScriptLine& line, Registry& registry);
    void ScriptTimer(const ScriptLine& line, Registry& registry);
    // ---- event/CommandsParty.cpp: party and members ------------------------------------------------------------
    void ScriptMoneyAdd(const ScriptLine& line, Registry& registry);
    void ScriptItemAdd(const ScriptLine& line, Registry& registry);
    void ScriptEquip(const ScriptLine& line, Registry& registry);  // the direct branch only after a forced change
    void ScriptJobChange(const ScriptLine& line, Registry& registry);
    void ScriptAbilityControl(const ScriptLine& line, Registry& registry);
    void ScriptMagicControl(const ScriptLine& line, Registry& registry);
    void ScriptJobControl(const ScriptLine& line, Registry& registry);
    void ScriptMemberHpControl(const ScriptLine& line, Registry& registry);
    void ScriptMemberMpControl(const ScriptLine& line, Registry& registry);
    void ScriptMemberConditionChange(const ScriptLine& line, Registry& registry);
    void ScriptRecover(const ScriptLine& line, Registry& registry);
    void ScriptPartySet(const ScriptLine& line, Registry& registry);
    void ScriptMemberEntry(const ScriptLine& line, Registry& registry);  // no member changes for position -1 or 4
    void ScriptMemberAnimeChange(const ScriptLine& line, Registry& registry);
    void ScriptMemberLevelControl(const ScriptLine& line, Registry& registry);  // levels 1-99
    void ScriptInheritPartyParam(const ScriptLine& line, Registry& registry);
    // Takes a value instead of a script line and has no registry, so it cannot be called like the
    // handlers around it and leaves the script's flow to its caller.
    void ScriptClearKeptValue(int value);
    void ScriptTeleport(const ScriptLine& line, Registry& registry);
    // ---- event/CommandsChara.cpp: characters and vehicles --------------------------------------------------------
    void ScriptCharaAction(const ScriptLine& line, Registry& registry);  // at most 32 commands
    void ScriptCharaMove(const ScriptLine& line, Registry& registry);
    void ScriptCharaMoveFixPosition(const ScriptLine& line, Registry& registry);  // frames and q at least 1
    void ScriptCharaPositionChange(const ScriptLine& line, Registry& registry);
    void ScriptCharaPositionChangeFixPosition(const ScriptLine& line, Registry& registry);
    void ScriptCharaSpeedChange(const ScriptLine& line, Registry& registry);
    void ScriptCharaVisibleChange(const ScriptLine& line, Registry& registry);
    void ScriptCharaHitChange(const ScriptLine& line, Registry& registry);
    // One handler serves several command codes and learns from the line's code byte which axis is
    // meant. It needs the original line, code included, and not just the operands. ScriptSoundPlay
    // relies on the code in the same way.
    void ScriptCharaOffset(const ScriptLine& line, Registry& registry);  // X, Y and Z by the code
    void ScriptCharaParamChange(const ScriptLine& line, Registry& registry);
    void ScriptEventAnimeChange(const ScriptLine& line, Registry& registry);
    void ScriptLookCharaChange(const ScriptLine& line, Registry& registry);
    void ScriptRideSet(const ScriptLine& line, Registry& registry);
    void ScriptVehicleBoard(const ScriptLine& line, Registry& registry);
    void ScriptVehicleMapLoad(const ScriptLine& line, Registry& registry);
    // ---- event/CommandsScreen.cpp: screen, map and view -----------------------------------------------------------
    void ScriptEffect(const ScriptLine& line, Registry& registry);
    void ScriptEffectStop(const ScriptLine& line, Registry& registry);
    void ScriptPalette(const ScriptLine& line, Registry& registry);
    void ScriptPaletteStop(const ScriptLine& line, Registry& registry);
    void ScriptPaletteSet(const ScriptLine& line, Registry& registry);
    void ScriptFade(const ScriptLine& line, Registry& registry);
    void ScriptFlash(const ScriptLine& line, Registry& registry);  // no wait for a count of 0
    void ScriptShakeCommand(const ScriptLine& line, Registry& registry);
    void ScriptMapScroll(const ScriptLine& line, Registry& registry);
    void ScriptMapWrite(const ScriptLine& line, Registry& registry);  // clipped to the map
    void ScriptMapFlagsChange(const ScriptLine& line, Registry& registry);
    void ScriptViewModeChange(const ScriptLine& line, Registry& registry);
    void ScriptOblique(const ScriptLine& line, Registry& registry);
    void ScriptMapZoom(const ScriptLine& line, Registry& registry);
    void ScriptScreenFilter(const ScriptLine& line, Registry& registry);
    void ScriptLayerMask(const ScriptLine& line, Registry& registry);
    void ScriptAdjustCamera(const ScriptLine& line, Registry& registry);
    void ScriptLayerSwitches(const ScriptLine& line, Registry& registry);
    void ScriptParticleBurst(const ScriptLine& line, Registry& registry);
    void ScriptPlainChips(const ScriptLine& line, Registry& registry);
    void ScriptChipWave(const ScriptLine& line, Registry& registry);
    // ---- event/CommandsSystem.cpp: sound, map change, battle, menus, buttons ------------------------------------
    void ScriptSoundPlay(const ScriptLine& line, Registry& registry);  // BGM, SE and jingle by the code
    void ScriptSoundStop(const ScriptLine& line, Registry& registry);
    void ScriptBgmFade(const ScriptLine& line, Registry& registry);
    void ScriptEncountBgmChange(const ScriptLine& line, Registry& registry);
    void ScriptEncountRatioChange(const ScriptLine& line, Registry& registry);
    void ScriptMapChange(const ScriptLine& line, Registry& registry);
    void ScriptEncountCommand(const ScriptLine& line, Registry& registry);
    void ScriptEncountEffect(const ScriptLine& line, Registry& registry);
    void ScriptEncountAreaGroup(const ScriptLine& line, Registry& registry);
    void ScriptBattleBackground(const ScriptLine& line, Registry& registry);
    void ScriptShopCommand(const ScriptLine& line, Registry& registry);
    void ScriptSave(const ScriptLine& line, Registry& registry);
    void ScriptHelp(const ScriptLine& line, Registry& registry);
    void ScriptViewWorldMap(const ScriptLine& line, Registry& registry);
    void ScriptGameClear(const ScriptLine& line, Registry& registry);
    void ScriptQuitTitle(const ScriptLine& line, Registry& registry);
    void ScriptStatisticsPause(const ScriptLine& line, Registry& registry);
    void ScriptButtonSet(const ScriptLine& line, Registry& registry);
    void ScriptButtonErase(const ScriptLine& line, Registry& registry);
    // Receives no registry, so it cannot ask for a wait, a jump or a mode change. That part falls
    // to ScriptShopCommand, which has one. ScriptShake and ScriptShakeCommand, and ScriptEncount
    // and ScriptEncountCommand, are paired alike.
    void ScriptShop(const ScriptLine& line);  // fills the game object's shop record, read by the shop screens

    // ---- event/FlagsVariables.cpp: flags, variables, operators, packed positions --------------------------------
    static int GetFlagSize(int kind);
    static int GetVariableSize(int kind);
    // The second argument is a word index, not a flag number. Flag 37 lies in word 1; passing 37
    // here would point past even the largest kind, which has 32 words. Use IndexToOffset first, or
    // IsFlagEnabled for a single flag.
    uint32_t GetFlagValue(int kind, int word) const;
    void SetFlagValue(int kind, int word, uint32_t value);
    // Gives the mask of a flag inside its 32-bit word: flag 37 has remainder 5, so the mask is
    // 0x20. The unsigned 1 keeps flag 31's mask, 0x80000000, well defined. The number must not be
    // negative, since the remainder would then be negative and the shift undefined.
    static uint32_t IndexToBit(int number) { return 1u << (number % 32); }
    // The word that holds the flag, to be used together with IndexToBit: flag 37 is in word 1,
    // flag 1023 in word 31 under bit 31. The divisor here and the remainder there must stay the
    // same number, or flags would overlap.
    static int IndexToOffset(int number) { return number / 32; }
    bool IsFlagEnabled(int group, int n) const;  // numbers outside a kind's size read false
    void SetFlag(int group, int n, bool on);
    int GetVariable(int group, int n) const;  // indices outside a kind's size read 0
    void SetVariable(int group, int n, int value);
    // Resets one kind, where the overload without arguments covers flags as a whole. The same pair
    // exists for variables. Leaving out the argument by mistake still compiles and clears more
    // than intended.
    void InitFlags(int kind);
    void InitVariables(int kind);
    void InitFlags();
    void InitVariables();
    void InitFlagAndVariableOfStart();
    void InitFlagAndVariableOfSelect();
    void InitFlagAndVariableOfLoad();
    void InitFlagAndVariableOfContinue();
    void InitFlagAndVariableOfReload();
    static const char* GetFlagName(int kind);
    static const char* GetVariableName(int kind);
    static const char* GetOperatorName(int op);
    static const char* GetCalcOperatorName(int op);
    static const char* GetReferenceName(int type);
    // Packs x into bits 0-7, y into 8-15, z into 16-19, layer into 20-23 and turn into 24-27.
    // Layer 2, x 5, y 3, z 1, turn 4 gives 0x04210305. Nothing is masked, so the caller must keep
    // x and y within 0-255 and the others within 0-15: an x of 256 would set the lowest bit of y,
    // and a negative value would fill the higher fields.
    static constexpr CompressedPosition CompressPosition(int layer, int x, int y, int z, int turn) {
        return static_cast<int32_t>(static_cast<uint32_t>(x) | static_cast<uint32_t>(y) << 8 |
                                    static_cast<uint32_t>(z) << 16 | static_cast<uint32_t>(layer) << 20 |
                                    static_cast<uint32_t>(turn) << 24);
    }
    // Height level and turn are both 0 here. A position packed with either of them set does not
    // equal one built by this form, even on the same cell.
    static constexpr CompressedPosition CompressPosition(int layer, int x, int y) {
        return CompressPosition(layer, x, y, 0, 0);
    }
    // The fourth argument is the turn, not the height level, which stays 0. To set a level, use
    // the form with five arguments; a level passed here would land in bits 24-27 without any
    // warning.
    static constexpr CompressedPosition CompressPosition(int layer, int x, int y, int turn) {
        return CompressPosition(layer, x, y, 0, turn);
    }
    // The reverse of CompressPosition: 0x04210305 gives x 5. The value is made unsigned first so
    // that a set top bit cannot spread through the right shifts of the readers below.
    static constexpr int CompressToCellX(int32_t p) { return static_cast<int>(static_cast<uint32_t>(p) & 0xFF); }
    // The shift is done before the mask, as the language ranks them, so no further brackets are
    // needed. 0x04210305 shifted by 8 is 0x042103, and its low byte is y 3.
    static constexpr int CompressToCellY(int32_t p) { return static_cast<int>(static_cast<uint32_t>(p) >> 8 & 0xFF); }
    static constexpr int CompressToCellZ(int32_t p) { return static_cast<int>(static_cast<uint32_t>(p) >> 16 & 0xF); }
    // Four bits, so layers 0 to 15 survive the round trip. 0x04210305 shifted by 20 is 0x42, and
    // the low four bits give layer 2.
    static constexpr int CompressToLayer(int32_t p) { return static_cast<int>(static_cast<uint32_t>(p) >> 20 & 0xF); }
    // Only four bits are read, so the top four bits of the packed value are ignored. The count
    // therefore stays within 0-15; 0x04210305 gives 4.
    static constexpr int CompressToTurnCount(int32_t p) {
        return static_cast<int>(static_cast<uint32_t>(p) >> 24 & 0xF);
    }
    // Computed in 64 bits: + - * wrap as 32-bit values, INT_MIN / -1 gives INT_MIN and remainder 0.
    static int CalculateVariable(int left, int op, int right);
    // Static like CalculateVariable: both work on plain values, so operands have to be resolved
    // first, for example through GetReference. The operator codes of the two are separate sets,
    // and a code for one means nothing to the other.
    static bool CheckCondition(int left, int op, int right);
    void SetReferenceFlag(int kind, int number, int control);
    void SetReferenceVariable(int kind, int index, int op, int referenceType, int type, int refIndex, int target);
    int GetReferenceIndex(bool indirect, int value) const;

    // ---- event/References.cpp: script references and the common-event answers ----------------------------------
    int GetReference(int referenceType, int type, int index, int target) const;
    // The reference readers share the arguments type, index and target, which lets GetReference
    // pick one by the reference type. What index and target stand for changes from reader to
    // reader, so check the reader before swapping them. They are const: evaluating a reference
    // does not write to the field.
    int GetReferenceOperator(int type, int index, int target) const;
    int GetReferenceFlag(int type, int index, int target) const;
    int GetReferenceFlagState(int type, int index, int target) const;
    int GetReferenceVariable(int type, int index, int target) const;  // variable kind index, number target
    int GetReferenceChara(int type, int index, int target) const;
    int GetReferenceParty(int type, int index, int target) const;  // an absent position gives -1
    int GetReferenceEvent(int type, int index, int target) const;
    int GetReferenceItem(int type, int index, int target) const;
    int GetReferenceBattle(int type, int index, int target) const;
    int GetReferenceConstant(int type, int index, int target) const;
    int GetReferenceInput(int type, int index, int target) const;
    int GetReferenceEtc(int type, int index, int target) const;  // play time in true hours, minutes, seconds
    int GetReferenceMapPosition(int type, int index, int target) const;
    int GetReferenceRandom(int type, int index, int target) const;
    int GetReferencePosition(int type, int index, int target) const;
    int GetReferenceMap(int type, int index, int target) const;
    int GetCharaData(int member, int code, int slot) const;
    int GetCharaData(int member, int code) const;
    int GetMapData(int code) const;
    int GetBattleResult() const;
    int GetObservedKeys(int which) const;  // held, pressed, repeated as script key bits
    // Each runs a common event at once and reads its answer.
    bool IsSaveEnabled();
    // None of these four questions is const, because the answer comes from running script code.
    // They cannot be asked from const methods such as IsMenuChangeEnabled, and asking one may
    // change field state.
    bool IsSaveMenuEnabled();
    bool IsSaveMenuVisible();
    bool IsDiseaseDamageEnabled();

    // ---- display/MessageWindow.cpp: the message window -------------------------------------------------------
    void SetMessageList(const char** first, const char** second);
    const char* GetMessageData(bool system, int index) const;  // "" out of range
    const char* GetMessageData(int index) const;
    const char* GetMessageNameData(bool system, int index) const;
    void InitMessage();
    void InitMessageInfo();
    void ReleaseMessage();
    void SetMessageFlags(int bits, bool on);
    bool IsMessageFlags(int bits) const;
    bool IsMessageActive() const;
    int GetMessageWindowStartY() const;
    // Eleven arguments, most of them int or bool, which convert into each other silently. Two
    // swapped values still compile, so count positions carefully when changing a call or adding a
    // parameter.
    void SetMessage(bool system, int message, int placement, int displayFrames, int style, int positionBits, int flags,
                    bool defaultStyle, bool continueText, int faceSelector, int minimumFrames);
    void SetMessageYesNo(bool system, int message, int placement);
    void SetMessageDiverge(int placement);
    void SetMessageNextMode(int state);
    void MoveMessage(bool fromSoundPause);
    void MoveMessageAdvance();  // states 3 and 10: the player's or the automatic advance
    void DrawMessage(QelGraphics3D* g);
    void DrawMessageWindow(QelGraphics3D* g);
    void DrawMessageText(QelGraphics3D* g);
    void DrawMessageIcon(QelGraphics3D* g);
    void DrawMessageName(QelGraphics3D* g);
    void SetDialog(bool yesNo, int message);
    void SetDialogYesNo(int message);
    void SetDialogMessage(int message);
    // Returns a number and not a bool, despite the wording of its name. Compare it with the
    // expected result instead of using it as a plain truth value, or different answers would be
    // treated as one.
    int IsDialogResult() const;
    // ---- display/Choices.cpp: the choice list ------------------------------------------------------------------
    void InitSelectInfo();
    void SetDivergeInfo(int kind, int chosen, int count, int cancelAllowed);
    void SetDivergeParam(int index, int message, int line);
    void SetDivergeInfoItem(int a, int b);
    bool IsSelectReturnEnabled() const;
    void StartMessageSelect();
    int MoveMessageSelect();  // a list of one row reports its tap too
    void DrawMessageSelect(QelGraphics3D* g);
    void ReleaseMessageSelect();
    // ---- display/Sentences.cpp: sentence blocks, the ending message, the name entry ------------------------------
    void InitSentence();
    void InitSentenceInfo();
    void ReleaseSentence();
    // Releases the one block it is given, while the overload without arguments covers the
    // sentences as a whole. Each block has its own state, set through SetSentenceNextMode, so
    // blocks can be at different stages at the same time.
    void ReleaseSentence(SentenceBlock& block);
    // The bool is needed by ScriptSentenceCommand, which has the registry: when no block was free,
    // the script has nothing on screen to wait for. This method has no registry and cannot make
    // that decision itself.
    bool ScriptSentence(const ScriptLine& line);  // false when no block was free
    void SetSentenceNextMode(SentenceBlock& block, int state);
    bool IsSentenceActive() const;
    void MoveSentence();
    void DrawSentence(QelGraphics3D* g);
    void SetEndingMessage(int first, int last, int frames, bool scroll);
    void MoveEndingMessage();
    void DrawEndingMessage(QelGraphics3D* g);
    void SetMenuNameInput(bool system, int prompt, int nameMessage, int member);

    // ---- display/ScreenEffects.cpp: shake, fade and flash, timer, money window ---------------------------------
    void InitShakeInfo();
    void ScriptShake(const ScriptLine& line);
    void MoveShake();  // a period of 0 or less keeps that axis still
    bool IsShakeTargetOfChara(const FieldCharaData* chara) const;
    void InitFadeInfo();
    void SetFade(int kind, int wipe, int colour, int frames);
    void MoveFade();  // a fade of 0 frames ends at its first running step
    // The fade is passed in and const, so drawing cannot advance it; stepping belongs to MoveFade
    // in the update. Drawing the same frame twice therefore does not shorten a fade.
    void DrawFade(QelGraphics3D* g, const FadeInfo& fade);
    void InitTimerInfo();
    void MoveTimer();
    void DrawTimer(QelGraphics3D* g);
    bool IsTimerExec() const;
    bool IsTimerView() const;
    int GetTimeCount() const;
    void DrawMoneyWindow(QelGraphics3D* g);
    // ---- display/MemberChanges.cpp: HP, MP, conditions, levels and walking damage -------------------------------
    static bool IsMemberCondition(const MEMBER_STATUS* member, int bits);
    void SetMemberHp(MEMBER_STATUS* member, int value, bool absolute);
    void SetMemberMp(MEMBER_STATUS* member, int value, bool absolute);
    void SetMemberCondition(MEMBER_STATUS* member, int bits, bool set, bool normalise = true);
    // With absolute the value is the new level, otherwise it is a change to the present one. The
    // clamp applies to the result: a change of 10 at level 95 would give 105 and ends at 99.
    void SetMemberLevel(int member, int level, bool absolute);  // clamped to 1-99
    bool IsDamagedPoison() const;
    bool IsDamagedFloor() const;
    void DamagedPoison();
    void DamagedFloor();
    // ---- display/ScriptButtons.cpp: buttons that scripts place -------------------------------------------------
    void InitScriptButton();
    void AddScriptButton(int id, int kind, const char* text, int x, int y, int width, int height, bool confirm,
                         bool followMenu);
    void RemoveScriptButton(int id);
    void ReleaseScriptButton();
    int GetPushScriptButtonID() const;
    void SyncScriptButton();
    bool IsScriptButtonSelectPushEnable() const;

    // ---- character/Characters.cpp: slots, lookups, flags, facing, placement, event characters ------------------
    FieldCharaData* GetChara(int slot) { return &charas[slot]; }
    // The slot is not checked: it must lie from 0 to kFieldCharaSlots - 1. A search result of -1
    // would give a pointer in front of the array, not null, so test the slot before the call.
    const FieldCharaData* GetChara(int slot) const { return &charas[slot]; }
    // Selects the list by the slot number stored in the character, which must therefore equal its
    // position in charas. A copied record still leads to the original's commands. The character
    // must not be null, and it may be const although the returned list can be written.
    int32_t* GetCharaCommands(const FieldCharaData* chara) { return commandLists[chara->slot].commands; }
    // Uses the same slot rule as the command list. The animation control belongs to the slot and
    // not to whichever event currently occupies it, so it stays in place when the occupant
    // changes.
    QelAnmCtrl* GetCharaAnimeControl(const FieldCharaData* chara) { return &charaAnimes[chara->slot]; }
    FieldCharaData* GetCharaOfEmpty();
    FieldCharaData* GetCharaOfEventID(int id);
    // The const version lets const queries look a character up without gaining the right to change
    // it. Both versions search by event ID, not by table index or slot.
    const FieldCharaData* GetCharaOfEventID(int id) const;
    FieldCharaData* GetCharaOfPosition(int layer, int cellX, int cellY);
    FieldCharaData* GetCharaOfLook();
    // The bits are cut to 16 before the test, matching the width of the character's flags. A bit
    // above 15 is silently lost, so such a flag cannot be tested through this method.
    static bool IsCharaFlags(const FieldCharaData* chara, int bits) { return chara->Has(static_cast<uint16_t>(bits)); }
    static void SetCharaFlags(FieldCharaData* chara, int bits, bool on);
    static void SetCharaFlagsEnabled(FieldCharaData* chara, int bits) { SetCharaFlags(chara, bits, true); }
    static void SetCharaFlagsDisabled(FieldCharaData* chara, int bits) { SetCharaFlags(chara, bits, false); }
    static int EventOptionToCharaFlags(int options);
    // Force is off unless given, so an ordinary call leaves the method free to refuse the turn.
    // Callers that depend on the new facing have to pass true.
    void SetCharaLookDir(FieldCharaData* chara, int facing, bool force = false);
    // Move directions 0 to 7 are up, down, left, right, then left-up, left-down, right-up and
    // right-down. In s_MoveDirToMoves the x step is at the direction and the y step eight entries
    // later: direction 6 reads entry 6, which is 1, and entry 14, which is -1.
    void SetCharaMoveDir(FieldCharaData* chara, int moveDir);
    void SetCharaPosition(FieldCharaData* chara, int layer, int cellX, int cellY, int moveDir, float height,
                          float offsetX, float offsetY);
    // Has no height argument, and its offsets are whole numbers. The argument count separates the
    // two forms, seven here against eight above, so an offset cannot be taken for a height by
    // accident.
    void SetCharaPosition(FieldCharaData* chara, int layer, int cellX, int cellY, int moveDir, int offsetX,
                          int offsetY);
    void SetCharaFixPosition(FieldCharaData* chara, int layer, float x, float y, float height, int moveDir);
    static int GetDirOfLookAt(const FieldCharaData* a, const FieldCharaData* b);
    static int GetDirOfRelative(int fromX, int fromY, int toX, int toY);
    static int GetDirOfRandom(int facing);
    int GetCharaAnimePositionX(const FieldCharaData* chara) const;
    int GetCharaAnimePositionY(const FieldCharaData* chara) const;
    void InitChara();
    void ReleaseChara();
    void InitCharaAnime();
    void InitEventData(FieldEventHeader header);
    void InitEventDataOfChara(FieldEventHeader header);
    void SetCharaAppear(FieldCharaData* chara);
    void SetCharaHide(FieldCharaData* chara);
    void InitPlayer(int layer, int cellX, int cellY, int moveDir, int offsetX, int offsetY);
    void InitPlayer();
    void InitCharaCommands(FieldCharaData* chara);

    // ---- character/CharaCommands.cpp: decoding command words ---------------------------------------------------
    static uint32_t GetCommandFlags(int command);
    // The CommandTo methods take the present value along with the command word and return the
    // value to use, without writing to the character. The caller collects the results and hands
    // them to SetCharaAction. The static ones need nothing beyond their arguments.
    static int CommandToAction(int action, int command);
    static int CommandToPose(int pose, int command);
    int CommandToFrequency(int frequency, int defaultFrequency, int command) const;
    int CommandToSpeed(int speed, int defaultSpeed, int command) const;
    int CommandToAlpha(int alpha, int command) const;
    static int CommandToFlags(int flags, int command);
    int CommandToMoveDir(int moveDir, int cellX, int cellY, int command) const;
    int CommandToMoveDirOfLook(const FieldCharaData* chara, int command) const;
    int CommandToMoveDir(const FieldCharaData* chara, int command) const;
    static int GetCommandTurnCount(int command);
    int WalkCommandToDirCommand(const FieldCharaData* chara, int command) const;
    // Only the step-in-place pattern keeps the legs moving while the character waits; each other
    // pattern, known or not, gets the plain stop.
    static int PatternToWaitCommandOfAuto(int pattern) {
        return pattern == kAutoStepInPlace ? chara_command::kSteppingStop : chara_command::kStop;
    }
    // One bit for each move direction, so several directions fit in one mask: directions 0 and 3
    // together give 1 + 8 = 9. The direction must not be negative, since the shift would be
    // undefined.
    static int DirToMoveFlag(int d) { return 1 << d; }
    // The same value as DirToMoveFlag, under its own name because the mask answers a different
    // question: where a step is allowed, not where one is wanted.
    static int DirToPassFlag(int d) { return 1 << d; }
    // Hit bits start four places above the pass bits: direction 3 gives 128, where its pass flag
    // is 8. In a shared mask the two groups stay apart only for directions 0-3, as the pass flag
    // of direction 4 is 16, the hit flag of direction 0. Direction 27 reaches bit 31, and from 28
    // on the bit would be shifted out, so the result is 0.
    static int DirToHitFlag(int d) { return d < 28 ? 16 << d : 0; }
    static int KeyStateToMoveFlag(int flags);
    static int PassFlagsToCharaCommand(int passFlags, bool walk);
    // The index names the next command to take, so it equals the count once the last has been
    // taken. An empty list, with index and count both 0, gives false at once.
    static bool HasNextCharaCommand(const FieldCharaData* chara) { return chara->commandIndex < chara->commandCount; }

    // ---- character/CharaActions.cpp: commands, actions, states, per-frame handlers, auto patterns, animation ---
    void SetCharaCommand(FieldCharaData* chara, int command, bool keepSpeed, bool collide, bool eighth);
    void SetNextCharaCommand(FieldCharaData* chara);
    void SetCharaEventActionStart(FieldCharaData* chara, int eventId, int frequency, int flags, int count);
    void SetCharaAction(FieldCharaData* chara, int action, int moveDir, int pose, int frequency, int speed, int alpha,
                        int flags, int command);
    void SetCharaMove(FieldCharaData* chara, float stepX, float stepY, float stepHeight, int frames, int facing,
                      int animeTop);
    // An action of 0 frames is over before it begins, because 0 < 0 is false. With 16 frames,
    // frame values 0 to 15 are active and 16 is the end.
    static bool IsCharaActionActive(const FieldCharaData* chara) { return chara->actionFrame < chara->actionFrames; }
    static bool IsCharaActionWait(const FieldCharaData* chara) { return chara->action == kActionWait; }
    static bool IsCharaActionWalkEnd(const FieldCharaData* chara);
    static bool IsCharaActionMove(const FieldCharaData* chara);
    static bool IsCharaTimedMove(const FieldCharaData* chara);  // a move with frames left
    static bool IsCharaActionSync(int action) { return action != kActionNone; }
    // Applies the same test as the overload above to the character's present action. It looks at
    // the kind of action and not at its frames, so it can be true when IsCharaActionActive is
    // already false.
    static bool IsCharaActionSync(const FieldCharaData* chara) { return chara->action != kActionNone; }
    static bool IsCharaCommandSync(const FieldCharaData* chara, int command);
    bool IsCharaFrequencyMax(const FieldCharaData* chara) const;
    float CalcCharaAnimeSpeed(int speed) const;
    float GetCharaAnimeFrameMax(const FieldCharaData* chara) const;
    static int CharaActionToAnimeAction(int action);
    static int CharaAnimeTypeToDir(int type);
    static int CharaAnimeTypeToTop(int type);
    int GetCharaAnimeTypeTop(int animeType, int kind) const;
    int GetCharaAnimeTypeOffset(int animeType, int facing) const;
    int GetCharaAnimeTypeTop(const FieldCharaData* chara) const;
    int GetCharaAnimeTypeOffset(const FieldCharaData* chara) const;
    // An animation is chosen by two numbers, the top of a group and the offset inside it.
    // GetCharaAnimeTypeTop and GetCharaAnimeTypeOffset supply them, the offset depending on the
    // facing, so a change of direction can keep the top and renew only the offset.
    void SetCharaAnime(FieldCharaData* chara, int top, int offset);
    void UpdateCharaAnimeDir(FieldCharaData* chara);
    void MoveChara();
    void MoveCharaWait(FieldCharaData* chara);
    void MoveCharaAuto(FieldCharaData* chara);
    void MoveCharaEvent(FieldCharaData* chara);
    void MoveCharaHide(FieldCharaData* chara);
    bool MoveCharaAction(FieldCharaData* chara);
    void MoveCharaActionBefore(FieldCharaData* chara);
    void MoveCharaActionOfJump(FieldCharaData* chara);
    void MoveCharaActionOfFly(FieldCharaData* chara);
    int GetPassFlagsOfAuto(FieldCharaData* chara);
    // Each state has an initialiser here and a handler that runs per frame: wait, auto, control,
    // event and hide. The handler for control, MoveCharaControl, is the one defined in
    // PlayerControl.cpp. A new state needs both halves, and writing the state field directly would
    // skip the initialiser.
    void SetCharaState(FieldCharaData* chara, int state);
    static int GetOwnerCharaState(const FieldCharaData* chara);
    static bool IsCharaStateEvent(const FieldCharaData* chara) { return chara->state == kCharaStateEvent; }
    static void EndCharaStateEvent(FieldCharaData* chara);
    void InitCharaStateWait(FieldCharaData* chara);
    void InitCharaStateAuto(FieldCharaData* chara);
    void InitCharaStateControl(FieldCharaData* chara);
    void InitCharaStateEvent(FieldCharaData* chara);
    void InitCharaStateHide(FieldCharaData* chara);
    // Signed difference between two cells or pixels along a wrapping axis, the shorter way round.
    int ShortestCellDelta(int layer, int from, int to, bool horizontal) const;
    // On a wrapping axis 640 pixels long, 630 and 10 lie 20 apart and not 620. Plain subtraction
    // gives the long way round there, so distances between characters should come from here on
    // maps that loop.
    float ShortestPixelDelta(int layer, float from, float to, bool horizontal) const;

    // ---- character/PassCheck.cpp: cell steps, quarters, destinations, bumps, the pass cache --------------------
    int CheckMovePass(const FieldCharaData* chara, int layer, int cellX, int cellY, int dx, int dy) const;
    int GetPassFlags(const FieldCharaData* chara, int layer, int cellX, int cellY, int facingMask) const;
    bool IsValidCharaCommand(const FieldCharaData* chara, int command) const;
    // The height level a jump or a command check starts from: height / 32, within the packed level's 0 .. 15.
    static int GetCharaLevel(const FieldCharaData* chara);
    CompressedPosition GetAfterPosition(const FieldCharaData* chara) const;
    // Takes the place, level and direction as arguments instead of from the character, so a step
    // can be worked out from a position the character has not reached. The result is packed, so
    // the cells must fit 0-255 and the level 0-15.
    CompressedPosition GetAfterPosition(const FieldCharaData* chara, int action, int layer, int cellX, int cellY,
                                        int level, int moveDir, int commandIndex) const;
    CompressedPosition GetAfterPositionOfWalk(int layer, int cellX, int cellY, int moveDir) const;
    CompressedPosition GetAfterPositionOfJump(const FieldCharaData* chara, int layer, int cellX, int cellY, int level,
                                              int moveDir, int commandIndex) const;
    FieldCharaData* GetCharaOfMoveDirAt(const FieldCharaData* chara, int moveDir);
    FieldCharaData* GetCharaOfLookAt(const FieldCharaData* chara);
    void MoveCharaActiveHit(FieldCharaData* chara);
    void MoveCharaPassiveHit(FieldCharaData* chara, int moveDir);
    void MoveCharaPassiveHit(FieldCharaData* chara);
    static bool IsCharaFlagsMoveColid(const FieldCharaData* chara);
    // Not const, unlike IsValidCharaCommand, so const queries cannot call it, and a caller must
    // allow for the check changing field state. The map is an argument because the caller chooses
    // which layout is examined.
    bool IsPassMoveEnable(const FieldMapInfo& map, const FieldCharaData* chara, int cellX, int cellY, int quarter,
                          int edge, int rideKind, bool fine);
    int IsPassMovePointEnable(const FieldMapInfo& map, const FieldCharaData* chara, int cellX, int cellY, int quarter,
                              int rideKind, bool fine);
    // The three results come back through references, while the bool tells whether they can be
    // used. Check it before reading the cell and quarter.
    bool CalcChipInfoIndex(const FieldMapInfo& map, const FieldCharaData* chara, int cellX, int cellY, int quarter,
                           int edge, int& outCellX, int& outCellY, int& outQuarter) const;
    void InitMapCheckHitList();

    // ---- character/Collision.cpp: collision lines, sweeps, resolution, the walking frame -----------------------
    fVector3 CalcMoveCharaPosition(FieldCharaData* chara, const fVector3& move, int passes);
    void SetCharaMoveChipHitLine(FieldCharaData* chara, const fVector3& target);
    void SetCheckLineParam(FieldCharaData* chara, float x, float y, int cellX, int cellY);
    // The reference to an array of four lets the compiler refuse a shorter one. The counterpart on
    // the mini map, GetMiniMapFloorPositions, is protected in the same way.
    void CalcCheckLineBits(FieldCharaData* chara, int cellX, int cellY, int rideKind, int (&bits)[4]);
    // There is no list argument, so the line is added to state kept in the field and remains there
    // for later steps. Order therefore matters: the lines have to be collected before a movement
    // is tested against them.
    void AddCheckLineList(const fVector3& start, const fVector3& end);
    void AddCheckLineListForRect(float x, float y, float w, float h);
    void InitCheckHitDataList();
    void AddCheckHitData(const fVector3& position, float radius, const fVector3& vector);
    // Writes its findings into target, slide and time, so the values the caller passed in do not
    // survive. CalcCharaMoveChara has the same shape for other characters, which lets a caller
    // compare the times of the two hits.
    int CalcCharaMoveHitLine(FieldCharaData* chara, float x, float y, fVector3& target, fVector3& slide, float& time);
    int CalcCharaMoveChara(FieldCharaData* chara, float x, float y, fVector3& target, fVector3& slide, float& time);
    fVector3 AdjustCharaMoveHitLine(FieldCharaData* chara, const fVector3& position);
    fVector3 CalcCharaMoveLimit(FieldCharaData* chara, const fVector3& target, const fVector3& direction);
    void MoveCharaActionOfWalk(FieldCharaData* chara);
    void MoveCharaActionAfter(FieldCharaData* chara);
    int GetMoveAutoPassFlags(FieldCharaData* chara, int facingMask);
    float LineRadius() const;
    float CharaRadius() const;
    float LandingHalfSize() const;

    // ---- character/PlayerControl.cpp: player control, player actions, selection range, vehicles ----------------
    void MoveCharaControl(FieldCharaData* chara);
    void MovePlayer();
    Rectf CalcSelectedRange(const FieldCharaData* chara) const;
    bool IsRideChange(FieldCharaData* chara, bool board);
    // The position to use comes back through out and counts only when the result is true. With
    // checkEvents the search also takes events into account, which matters because a spot can be
    // free in the map and still be occupied by an event.
    bool CalcRideAlightPosition(const FieldMapInfo& map, FieldCharaData* chara, int rideKind, bool fine,
                                bool checkEvents, fVector2& out);
    bool IsRideAlightPosition(const FieldMapInfo& map, FieldCharaData* chara, const fVector3& position, int rideKind,
                              bool fine, bool checkEvents);
    bool IsRideAlightPosition(const FieldMapInfo& map, FieldCharaData* chara, const Quad3f& square, int cellX,
                              int cellY, int quarter, int rideKind, bool fine);

    // ---- character/CharaImages.cpp: image cache, animation binding, shadows, party, control member ------------
    const CharaImageEntry* GetCharaImageInfo(int entry) const;
    // An image is identified by number and palette together. The same image with two palettes is
    // two entries, so a lookup by image alone could return the wrong colours.
    int GetCharaImageInfoID(int image, int palette) const;
    int GetEmptyCharaImageInfoID() const;
    void LoadCharaImage(FieldCharaData* chara, int image, int palette);
    // The first argument decides the overload: an entry number comes here, a character goes to the
    // one above. A literal 0 is taken as entry 0 and not as a null character.
    void LoadCharaImage(int entry, int image, int palette);
    void RemoveCharaImageInfo(FieldCharaData* chara);
    void AddCharaImageInfo(int image, int palette);
    void ReleaseCharaImage();
    void SetCharaAnimeControl(FieldCharaData* chara);
    void UpdateCharaAnimeChanged(FieldCharaData* chara);
    void InitShadow();
    void ReleaseShadow();
    // A shadow has its own control in the same slot as its character, so the two animate
    // separately while sharing the slot number.
    QelAnmCtrl* GetCharaShadowAnime(const FieldCharaData* chara) { return &shadowAnimes[chara->slot]; }
    int GetMemberPosition(int member) const;
    bool IsMemberExist(int member) const;
    int GetPartyEmptyPosition() const;
    int GetPartyMemberFormation(int slot) const;
    void SetPartyMember(int slot, int member, int formation);  // nothing for a slot outside 0-3
    // The short form has no formation argument. Mind the order: position first, member ID second;
    // both are int, and swapping them compiles.
    void SetPartyMember(int position, int id);
    void RemovePartyMember(int slot);
    void SwapPartyMember(int a, int b);
    void PartyMemberAway();
    // Reads the member and writes only the two references, so it can be asked about a member who
    // has no character on the field.
    static void CalcCharacterImageData(const MEMBER_STATUS* member, int& image, int& palette);
    bool IsControlMemberChanged(int slot) const;
    void SetControlMember(int slot);
    void InitControlMember();

    // ---- display/CharaDraw.cpp: draw order, characters, the see-through circle, the selection icon -------------
    static bool IsCharaShow(const FieldCharaData* chara) { return chara->Has(chara_flag::kShown); }
    int SortIndexOfChara(QelGraphics3D* g);  // fills drawList; entries up to kDrawListEnd
    void DrawChara(QelGraphics3D* g, FieldCharaData* chara, fMatrix44* matrix);
    // The screen position, lift, alpha and hiding are given by the caller here, where the short
    // form has only the character to go by. Use this one when the picture must differ from what
    // the character's own record would give.
    void DrawChara(QelGraphics3D* g, FieldCharaData* chara, int x, int y, int raise, int alpha, int hide,
                   fMatrix44* matrix);
    void DrawCharaShadow(QelGraphics3D* g, FieldCharaData* chara, int x, int y, int alpha);
    void SetLayerMask(QelGraphics3D* g);
    void DrawSelectedEventIcon(QelGraphics3D* g, fMatrix44* matrix);

    // ---- display/Effects.cpp: field effects on the battle's effect layer --------------------------------------
    void InitEffect();
    void ReleaseEffect();
    void InitEffectInfos();
    // The full form, with two character numbers and two points. The shorter overloads let each end
    // be a character or a point, and the place of the pointer among the arguments tells them
    // apart. The observe number is what GetEffectInfoOfObserveID later searches for.
    EffectInfo* AddEffect(int set, int number, int flags, int p1, int p2, int charaA, int charaB, int x1, int y1,
                          int x2, int y2, int observe);
    EffectInfo* AddEffect(int set, int number, int flags, int p1, int p2, FieldCharaData* a, FieldCharaData* b,
                          int observe);
    EffectInfo* AddEffect(int set, int number, int flags, int p1, int p2, FieldCharaData* a, int x2, int y2,
                          int observe);
    EffectInfo* AddEffect(int set, int number, int flags, int p1, int p2, int x1, int y1, FieldCharaData* b,
                          int observe);
    EffectInfo* AddEffect(int set, int number, int flags, int p1, int p2, int x1, int y1, int x2, int y2, int observe);
    EffectInfo* AddEffect(int set, int number, int x1, int y1, int observe);
    void SetEffect(EffectInfo& info, int set, int number, int p1, int p2);
    void RemoveEffect(EffectInfo& info);
    void RemoveEffects();  // every info in use
    void MoveEffect();
    void MoveEffects();
    void UpdateEffectsActive();
    int GetEffectState(const EffectInfo& info) const;
    int GetEffectActorState(const BTLACT* actor) const;
    EffectInfo* GetEffectInfoOfObserveID(int id);
    BTLACT* GetEffectActor(int index);
    int GetEmptyEffectActorIndex(int from) const;
    int GetEmptyEffectActorIndex() const;
    QelObjCtrl* GetEmptyEffectActorObject();
    void SetEffectActor(BTLACT* actor, int x, int y);
    void ReleaseEffectActor(QelEfcCtrl* control, BTLACT* actor);
    bool IsEffectObjectActorActive(QelEfcCtrl* control, QelObjCtrl* object) const;
    void DrawEffect(QelGraphics3D* g);
    // ---- display/Resources.cpp: resources, shadows, palettes, step damage, map name, chip wave, disposal -----
    void InitResourceInfo();
    void LoadResource();
    void ReleaseResource();
    int GetEmptyResourceImageInfo() const;
    int GetResourceImageInfo(int image, int palette) const;
    bool IsResourceImageLoaded(int image, int palette) const;
    int LoadResourceImage(int image, int palette);
    void LoadResourceImage(ResourceImage& entry);
    void ReleaseResourceImage(ResourceImage& entry);
    // Takes an entry number, while the overload above takes the entry itself;
    // ReleaseResourceImages is the one for the whole set. An entry number comes from a lookup by
    // image and palette and should not outlast the entry's release.
    void ReleaseResourceImage(int entry);
    void ReleaseResourceImages();
    void LoadShadow();
    void FieldImageDispose();
    void MovePalette();
    void InitPaletteChangeTarget();
    void SetPaletteChangeTargetEnabled(int target, bool on);
    bool IsPaletteChangeTargetEnabled(int target) const;
    int GetPaletteChangeControlID() const;
    void SetPaletteChangeTarget(int kind, int value);
    int SetPaletteChange(int a, int b, int c, int d, int kind, int value);
    void InitPaletteChange();
    void UpdatePaletteChange(int type, int kind, int value);
    void SetChipPaletteEffect(int a, int b, int c, int d);
    void MovePlayerOfTrigger();
    void MoveDamageTint();  // decides in update what DrawMoveTriggerDamage shows
    void DrawMoveTriggerDamage(QelGraphics3D* g);
    void MoveMapName();
    void DrawMapName(QelGraphics3D* g);
    void SetChipWaveEffect(int kind, int start, int end, int frames);
    void MoveChipWaveEffect();

    // ---- display/MiniMap.cpp: the mini map and the world-map texture ---------------------------------------------
    void InitMiniMap();
    void LoadMiniMap();
    void ReleaseMiniMap();
    int GetMiniMapStartX() const;
    int GetMiniMapStartY() const;
    int GetMiniMapRangeX() const;
    int GetMiniMapRangeY() const;
    void MoveMiniMap();
    int GetMiniMapDistanceX(int cellX) const;
    int GetMiniMapDistanceY(int cellY) const;
    bool IsValidMiniMapRange(int cellX, int cellY, int width, int height) const;
    bool IsMiniMapVisible() const;
    bool IsWorldMapEnable() const;
    void DrawMiniMap(QelGraphics3D* g);
    void DrawMiniMapOfFloor(QelGraphics3D* g);
    void DrawMiniMapOfEvent(QelGraphics3D* g);
    void DrawMiniMapOfPlayer(QelGraphics3D* g);
    void DrawMiniMapOfPoint(QelGraphics3D* g, int mark, int cellX, int cellY, int width, int height);
    // Fills four faces, matching the four corner helpers LT, RT, LB and RB. Several faces are
    // needed because the shown window can run past an edge of the map, and the parts beyond it
    // have to be drawn separately.
    void GetMiniMapFloorPositions(MiniMapFace (&faces)[4]) const;
    // The faces' parts from the window (x0, y0, x1, y1).
    int GetMiniMapFloorX1() const;
    int GetMiniMapFloorY1() const;
    int CulcMiniMapFloorW1() const;
    int CulcMiniMapFloorH1() const;
    int GetMiniMapFloorW1() const;
    int GetMiniMapFloorH1() const;
    int GetMiniMapFloorU1() const;
    int GetMiniMapFloorV1() const;
    int CulcMiniMapFloorX2() const;
    int CulcMiniMapFloorY2() const;
    int GetMiniMapFloorX2() const;
    int GetMiniMapFloorY2() const;
    int CulcMiniMapFloorW2() const;
    int CulcMiniMapFloorH2() const;
    int GetMiniMapFloorW2() const;
    int GetMiniMapFloorH2() const;
    int GetMiniMapFloorU2() const;
    int GetMiniMapFloorV2() const;
    static void SetMiniMapFloorPositionOutRange(MiniMapFace& face);
    void SetMiniMapFloorPositionOutRangeFaceLT(MiniMapFace& face) const;
    void SetMiniMapFloorPositionOutRangeFaceRT(MiniMapFace& face) const;
    void SetMiniMapFloorPositionOutRangeFaceLB(MiniMapFace& face) const;
    void SetMiniMapFloorPositionOutRangeFaceRB(MiniMapFace& face) const;
    int CreateMiniMapImage();
    int CreateWorldMapImage(int slot);
    void ReleaseFieldImage();
    void ReleaseField3DData();

    // ---- Class tables -------------------------------------------------------------------------------------------
    // Attribute grid effect code -> floor bits.
    static constexpr int32_t s_AttributeEffectToFlags[kAttributeEffectCodes] = {
        0, 0x1, 0x2,    0x2000, 0x1000, 0,      0,       0x8,     0x20,    0x80,    0x100, 0x200, 0, 0,
        0, 0,   0x4000, 0,      0,      0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0,     0,     0, 0,
        0, 0,   0,      0,      0x40,   0,      0,       0,       0,       0,       0,     0};
    // One duration per encounter effect; effect 2 lasts 30, the others 15. The three effect tables
    // are read with the same index, so an added effect needs a row in each of them.
    static constexpr int32_t s_EncountEffectTimes[kEncountEffects] = {15, 15, 30, 15};
    // Bit masks: effect 0 sets only bit 3, while the value 15 of the others sets bits 0 to 3
    // together.
    static constexpr int32_t s_EncountEffectFlags[kEncountEffects] = {8, 15, 15, 15};
    static constexpr int32_t s_EncountEffectFadeStarts[kEncountEffects] = {0, 0, 0, 0};
    // Storage per flag kind, counted in 32-bit words. Kind 1 has 32 words, which is room for 1024
    // flags.
    static constexpr int32_t s_FlagSizes[kFlagKinds] = {4, 32, 4, 32, 4, 1};  // words
    // The number of flags per kind and always the word count times 32: 4 words give 128, 32 give
    // 1024, 1 gives 32. Change both tables together; a larger number here would let flag numbers
    // reach words the kind does not have.
    static constexpr int32_t s_FlagMaxies[kFlagKinds] = {128, 1024, 128, 1024, 128, 32};
    // Entries per variable kind, so the last kind has indices 0 to 6. Unlike the flags these are
    // whole variables, and no conversion to words is involved.
    static constexpr int32_t s_VariableSizes[kVariableKinds] = {128, 128, 64, 64, 64, 7};
    // The kinds a game record keeps, in its order.
    static constexpr int32_t s_SaveFlagTypes[4] = {kFlagLocal, kFlagMapLocal, kFlagTreasure, kFlagGlobal};
    // The order belongs to the layout of the game record: saving and loading have to walk the
    // kinds in the same sequence. Moving or adding an entry shifts what follows and makes existing
    // records read wrongly.
    static constexpr int32_t s_SaveVariableTypes[3] = {kVariableLocal, kVariableMapLocal, kVariableGlobal};
    // One mask per script key, in the same order as s_IndexToScriptKeyStates. The first five
    // entries hold two bits each, 0x20004 being bits 17 and 2. Entry 5 is 0, so no key state can
    // match it.
    static constexpr int32_t s_ObservedKeyStates[kScriptKeys] = {0x20004,  0x80100, 0x10010,  0x40040,
                                                                 0x100020, 0,       0x200000, 0x400000};
    // The bit that scripts see for each key, 1 shifted by the index: entry 5 is 32. The entry at
    // an index here belongs to the mask at the same index above, so the two tables must keep the
    // same order.
    static constexpr int32_t s_IndexToScriptKeyStates[kScriptKeys] = {1, 2, 4, 8, 16, 32, 64, 128};
    // Sizes of the six appear blocks after their enable byte.
    static constexpr int32_t s_AppearIndexMaxs[kAppearBlocks] = {4, 4, 8, 2, 2, 5};
    // Cell steps of move directions 0-7: x steps, then y steps (y grows downwards).
    static constexpr int32_t s_MoveDirToMoves[16] = {0, 0, -1, 1, -1, -1, 1, 1, -1, 1, 0, 0, -1, 1, -1, 1};
    // The trigger that ends each wait type.
    static constexpr int32_t s_WaitTypeToTriggerTypes[kWaitTypeCount] = {
        kTriggerNotWaiting,        kTriggerWaitEnd,       kTriggerKeyPush,
        kTriggerFadeEnd,           kTriggerSelectEnd,     kTriggerSelectEnd,
        kTriggerSelectEnd,         kTriggerBattleEnd,     kTriggerMessageEnd,
        kTriggerSentenceEnd,       kTriggerNone,          kTriggerBgmFadeEnd,
        kTriggerFlashEnd,          kTriggerPaletteEnd,    kTriggerShakeEnd,
        kTriggerEffectEnd,         kTriggerOverEffectEnd, kTriggerActorMoveEnd,
        kTriggerActorActionAllEnd, kTriggerOblique,       kTriggerMenuPauseEnd,
        kTriggerMapZoomEnd,        kTriggerSoundEnd,      kTriggerScenePauseEnd,
        kTriggerStatisticsEnd,
    };
    // The palette modes of PALETTE by its mode index.
    static constexpr int32_t s_PalatteModes[7] = {-1, 0, 1, 2, 3, 4, 7};
    // Identity tables of the operator codes; the names go further than the operations.
    static constexpr int32_t s_Operators[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Each code maps to itself, so the table changes no value; it has two entries more than the
    // condition operators above.
    static constexpr int32_t s_CalcOperators[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

    // ---- Members the game core reads and writes directly ------------------------------------------------------
    int32_t mode;          // FieldMode code: main mode in the upper 16 bits, sub-mode in the lower 16
    int32_t nextMode;      // the requested mode, taken over at the start of the next update
    int32_t currentMapId;  // the field's current map; kept in the game record
    int32_t scenario;      // special variable 3: the scenario that every map load moves the story to
    uint8_t restricted;    // items with ItemUse::BlockedByRestriction are not selectable while set; nothing sets it

    // ---- State, by topic -------------------------------------------------------------------------------------
    FieldModeState modes;
    FieldControls controls;
    FieldPauseState pause;
    FieldConstants constants;
    FieldMapState mapState;
    FieldMapValues mapValues;
    PassCache passCache;
    FieldViewState view;
    EncounterState encounter;
    EncountEffectState encountEffect;
    CommonEventStore commonEvents;
    EventTable events;
    TriggerQueue triggers;
    // Flags are stored as 32-bit words and variables as whole values, with the sizes given in
    // s_FlagSizes and s_VariableSizes. Go through SetFlag and SetVariable rather than the arrays,
    // so that the kind and range are handled in one place.
    FlagsVariables flagsVariables;
    FieldMessages messages;
    ScreenEffects screen;
    FieldEffects effects;
    MapNameWindow mapNameWindow;
    MiniMapState miniMap;
    // This array and the three after it are parallel: one slot number, kept in the character as
    // slot, selects the matching element in each. Moving a record to another position without its
    // commands, animation and shadow would mix two characters.
    FieldCharaData charas[kFieldCharaSlots];
    FieldCharaCommands commandLists[kFieldCharaSlots];
    // Held by value, so a control exists for each slot from the start and its address stays fixed
    // for the life of the field. Pointers from GetCharaAnimeControl therefore remain valid when
    // the slot's character changes.
    QelAnmCtrl charaAnimes[kFieldCharaSlots];
    QelAnmCtrl shadowAnimes[kFieldCharaSlots];
    CharaImageCache charaImages;
    DrawList drawList;
    PlayerInputState player;
    VehicleMemory vehicleMemory;
    CollisionState collision;
};
