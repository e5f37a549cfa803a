/*
 * Gathers the whole game's operations and state in one class, whose methods are defined topic by
 * topic in other source files and meet in the data members declared at the end. Those files pass
 * data to each other through the shared members: loaders and the byte reader share one cursor,
 * scenes, dialogs and key handling share their state records, and party, item, job and magic code
 * share `state`. Free accessors after the class hand the framework managers held here to the
 * framework. Constant tables for bag sorting and language numbers close the header.
 */
#pragma once

#include <cstdarg>
#include <cstdint>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/data/BufferControl.h"
#include "game/data/HelpTable.h"
#include "game/data/MapDirectory.h"
#include "game/data/MasterRecords.h"
#include "game/data/MasterTables.h"
#include "game/data/MessageTables.h"
#include "game/save/GameRecord.h"
#include "game/save/SlotTable.h"
#include "game/save/SystemRecord.h"
#include "game/scenes/BootState.h"
#include "game/scenes/DialogState.h"
#include "game/scenes/MainMode.h"
#include "game/scenes/TitleState.h"
#include "game/scenes/WipeState.h"
#include "game/services/PaletteCtrlClass.h"
#include "game/services/SoundCtrlClass.h"
#include "game/services/SpriteClass.h"
#include "game/services/Utilities.h"
#include "game/shell/KeyWords.h"
#include "game/state/GameState.h"
#include "game/state/MemberStatus.h"
#include "qelFramework/QelSoundManage.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/animation/Particle.h"
#include "qelFramework/animation/Sprite.h"
#include "qelFramework/graphics/Primitive.h"
#include "qelFramework/graphics/Texture.h"
#include "qelFramework/graphics/TextureManager.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/io/FileManager.h"
#include "qelFramework/memory/ByteArray.h"
#include "qelFramework/memory/ObjectPool.h"
#include "qelFramework/sound/SoundBuffer.h"

// A forward declaration is enough for a name used through a pointer or reference. The managers
// that GameClass holds by value also need their full definitions, so an include above cannot be
// dropped merely because its class is named in this list.
class App;
class MenuWidget;
class QelAnmCtrl;
class QelAnmManager;
class QelEfcManager;
class QelObjManager;
class QelParticleManager;
class QelSpriteManager;
class QelEfcCtrl;
class QelFont;
class QelGraphics3D;
class QelObjCtrl;
class QelParticle;
class QelSprite;
struct color4b;

// The one game object: every game service and all game state, by value. The shell allocates it zero-filled in memory
// list 1 and value-initialises it in place, so every member starts as zero; `init` starts the services that need
// more. Reached through g_myApplet->game. Game thread only, except SoundCtrlClass's sound-thread side.
//
// The operations are defined in one file per topic; each group below names its file (paths under jni/game/).
class GameClass {
public:
    // ---- shell/GameStartup.cpp: creation, start-up steps, release, language --------------------------------------
    void initGame(App* owner);
    void releaseGame();
    void terminate();
    void init();
    int Initialize(QelGraphics3D& g);
    void release();
    void GetPackFileName(char* buffer);
    // Takes the host's language number, while SetGameLanguageType takes the game's own. Both are
    // plain int, so the compiler cannot notice a mix-up. The numberings differ for host values 3
    // to 7: host 6 is game 3, and host 3 is game 6. The `language` field holds the game number.
    void SetLanguageType(int host);
    void SetGameLanguageType(int game);
    int GetLanguageType() const;
    bool isLanguageTypeAsia() const;
    bool IsSmallFontUseLanguage() const;

    // ---- shell/GameTick.cpp: the update, the tick, main modes, drawing ------------------------------------------
    int run(QelGraphics3D* g);
    void MainFunc();
    // With `force` left out the call is the same as passing false. The default belongs to this
    // declaration alone; repeating it at the definition is a compile error.
    void ModeChange(int mode, bool force = false);
    bool ModeCheck(int mode) const;
    void ChangeMainFunc();
    void InitScene(int mode);
    void EndScene(int mode);
    void ChangeErrorMode(const char* message);
    void Suspend();
    void Resume();
    int draw(QelGraphics3D* g, bool force);
    void MainDraw(QelGraphics3D* g);
    void CaptureScreen(QelGraphics3D* g);
    void SetDbgTextureFilters();
    // The overload follows the argument's type: an integer, including a literal 0, selects this
    // one, and a texture pointer or nullptr selects the next.
    void SetDbgTextureFilter(int filter);
    void SetDbgTextureFilter(QelTexture* texture);
    int IsBackKeyEnable() const;

    // ---- scenes/Wipe.cpp --------------------------------------------------------------------------------------------
    void SetWipe(int mode, int outKind, int inKind);
    void WipeExec();  // one tick of an active wipe
    bool IsWipeActive() const { return wipe.active; }

    // ---- shell/Keys.cpp: key words ------------------------------------------------------------------------------
    void SetKeyData();
    // True when at least one bit of the mask is held, not only when all are. With held = 6, mask 4
    // gives true, mask 5 also gives true through bit 4, and mask 9 gives false. A mask of 0 gives
    // false. This method's name hides the global type KeyState inside the class, which is why the
    // field `keys` is declared with a leading `::`.
    bool KeyState(int mask) const { return (keys.held & static_cast<uint32_t>(mask)) != 0; }
    // The same any-bit test on the trigger word. To demand two keys together, call it once for
    // each and combine the results, since a joined mask is satisfied by either key.
    bool KeyTrigger(int mask) const { return (keys.trigger & static_cast<uint32_t>(mask)) != 0; }
    bool KeyRepeat(int mask) const { return (keys.repeat & static_cast<uint32_t>(mask)) != 0; }
    void AddTrigger(int bits);
    void AddKeyState(int bits);
    void DelTrigger(int bits);
    void ClearKeyData();
    int GetInputKey() const;
    void ReserveSoft(int left, int right);
    // softKeys has two entries, matching the left and right arguments of ReserveSoft, so the only
    // valid indexes are 0 and 1.
    int GetSoft(int index) const;
    void SyncSoftKey();

    // ---- shell/Handset.cpp: basic drawing, text measuring and file access ---------------------------------------
    void setColor(int color);
    void fillRect(int x, int y, int w, int h);
    void drawRect(int x, int y, int w, int h);
    void drawLine(int x1, int y1, int x2, int y2);
    void drawString(const char* text, int x, int y);
    int stringWidth(const char* text);
    uint32_t getKeypadState() const;
    bool isFileExist(const char* name);
    bool makeSaveFile(const char* name, unsigned int size);
    int saveData(const char* name, int offset, const void* data, int size);
    bytearray loadData(const char* name);
    // This overload fills memory supplied by the caller, which must have room for `size` bytes,
    // and reports through a bool. The other two return a bytearray instead and need no buffer
    // prepared beforehand.
    bool loadData(const char* name, int offset, void* buffer, int size);
    bytearray loadData(const char* name, int offset, int size);
    bytearray unzip(bytearray data, int unused, bool flag);
    void paint(QelGraphics3D* g);
    void FlushSprite();

    // ---- scenes/Boot.cpp -------------------------------------------------------------------------------------------
    void BootSceneInit();
    void BootScene();
    void BootSceneDraw(QelGraphics3D* g);
    void BootSceneEnd();
    void LoadSystemImage(int slot);
    void ReleaseSystemImage(int slot);

    // ---- scenes/Title.cpp ------------------------------------------------------------------------------------------
    void TitleSceneInit();
    void TitleScene();
    void TitleSceneDraw(QelGraphics3D* g);
    void TitleSceneEnd();
    void SetTitleSceneSelectMode();
    void GameStart();
    void GetTitleIconRect(int anim, int& x, int& y, int& w, int& h);

    // ---- scenes/Error.cpp ------------------------------------------------------------------------------------------
    void ErrorScene();
    void ErrorSceneInit();
    int Terminate();

    // ---- scenes/Dialog.cpp -----------------------------------------------------------------------------------------
    int StartDialog(int type, const char* title, const char* message, int choice, int keyMode, bool dim);
    int StartDialog(int type, const char* title, const char* message, int choice);
    // The three StartDialog forms differ only in how many trailing arguments they take. An int
    // given as fifth argument is the key mode; `dim` can be set only through the full form with
    // six arguments.
    int StartDialog(int type, const char* title, const char* message, int choice, int keyMode);
    bool IsDialogExec() const { return dialog.open; }
    // Returns the stored result without looking at dialog.open. The caller therefore has to check
    // IsDialogExec first to tell a finished answer from a value read while the dialog is still up.
    int GetDialogResult() const { return dialog.result; }
    void EndDialog();
    void SetRemainDialog(bool remain);
    void SetDialogSelectSE(int se);
    void SetDialogCustomSoft(int first, int second);
    void DialogExec();
    void DialogDraw();
    void StartInputDialog(int value, int minimum, int spare, int digits);
    void InputDialogExec();
    void InputDialogDraw(QelGraphics3D* g);
    int GetInputDialogValue() const;
    void EndInputDialog();

    // ---- data/DataReader.cpp: data files, the sequential reader, positional access ---------------------------------
    bytearray CreateDataBuffer(const char* name);
    bytearray CreateDataBuffer(const char* name, int offset, int length);
    bytearray CreateResDataBuffer(const char* name);
    const char* GetFileUrl(const char* name);
    const char* GetFileUrl(const char* a, const char* b, const char* c);
    // The reader holds a pointer into the caller's bytes, so the buffer must stay alive while it
    // is being read. There is one cursor for the whole program: code that starts a second read in
    // the middle of another replaces buffer, position and size. The outer code must then keep
    // those three itself and call SetRomRead again before it goes on.
    void SetRomRead(const uint8_t* buffer, int position, int size);  // size bounds every read
    void CloseRomRead();
    bool RomReadBoolean();
    int RomReadByte();
    int RomReadUByte();
    int RomReadShortBig();
    int RomReadIntBig();
    int RomReadShort();
    int RomReadInt();
    int RomReadBigOfSize(int size);
    void RomSkipString();
    char* RomReadString2();
    char* RomReadString(int& length);
    void RomReadSkip(int n);
    void RomRead(void* destination, int unused, int n);
    // The position counts from the start of the buffer given to SetRomRead and is -1 while the
    // reader is closed, so test for that before using it as an offset.
    int GetRomPoint() const { return romPosition; }
    const uint8_t* GetRomBuffer() const;
    // A failed read yields 0, which can also be a genuine value such as an empty count. Only this
    // flag tells the two apart. Because the failure sticks, a loader can read a whole record and
    // check once at the end instead of after each value.
    bool RomReadFailed() const { return romOverrun; }
    // The positional getters work on the buffer passed in and, down to GetLittleLong, are const,
    // so they leave the sequential cursor where it is and may be mixed with a running RomRead
    // sequence. They receive no buffer size, so the caller must make sure that the offset plus the
    // width of the value stays inside the buffer.
    int GetBuffToUByte(const uint8_t* buffer, int offset) const;
    int GetBuffToWord(const uint8_t* buffer, int offset) const;
    int GetBuffToLong(const uint8_t* buffer, int offset) const;
    int GetLittleWord(const uint8_t* buffer, int offset) const;
    int GetLittleLong(const uint8_t* buffer, int offset) const;
    char* GetBuffToString(const uint8_t* buffer, int offset);
    // The setters write into the caller's buffer in place and are told no capacity. The space from
    // `offset` on must hold the full value, or for SetStringToBuff the full text, before the call
    // is made.
    void SetWordToBuff(int value, uint8_t* buffer, int offset);
    void SetInt3ToBuff(int value, uint8_t* buffer, int offset);
    void SetLongToBuff(int value, uint8_t* buffer, int offset);
    void SetStringToBuff(const char* text, uint8_t* buffer, int offset);

    // ---- data/MasterData.cpp: "boot_data_ad.dat" and the shared files ---------------------------------------------
    int LoadBootData(bool force);
    uint8_t* CreateBootPackBuffer(const bytearray& pack, int entry);
    int ReadLevelData(const bytearray& pack);
    int LoadItemData(const bytearray& pack);
    int LoadMagicData(const bytearray& pack);
    int LoadJobData(const bytearray& pack);
    int LoadCommandAbility(const bytearray& pack);
    int LoadPassiveAbility(const bytearray& pack);
    int LoadMixingData(const bytearray& pack);
    int LoadScenarioData(const bytearray& pack);
    int LoadMonsterData(const bytearray& pack);
    int LoadDamageProgramData(const bytearray& pack);
    int LoadEncountGroupData(const bytearray& pack);
    int LoadAchievementData(const bytearray& pack);
    int LoadTreasureBoxCheckData(const bytearray& pack);
    void SettingMessageData();
    // This and the record getters after it return non-const pointers rather than copies. A write
    // through such a pointer changes the record for everyone else who holds it, so treat the
    // result as read-only unless the change is meant to be shared.
    ITEM_DATA* GetItemData(int n);
    MGC_DATA* GetMgcData(int n);
    JOB_DATA* GetJobData(int n);
    COMMANDABILITY_DATA* GetCommandAbilityData(int n);
    PASSIVEABILITY_DATA* GetPassiveAbilityData(int n);
    MONSTER_DATA* GetEnemyData(int n);
    DAMAGE_PROGRAM_DATA* GetDamageProgramData(int n);
    ENCOUNT_GROUP_DATA* GetEncountGroupData(int n);
    const char* GetMapName(int n);
    int GetLvParam(int level, int what) const;
    int GetTreasureBoxCheckDataCount() const;
    bool IsTreasureBoxGet(int n);
    int CalcTreasureBoxGetCount();

    // ---- data/Messages.cpp: message tables ----------------------------------------------------------------------
    void LoadMessageData();
    StringArray LoadMessageData(const bytearray& file, int offset);
    StringArray LoadMessageData2(const bytearray& file, int offset);
    bool LoadMessageData_UTF8(MyLocalStringArray& table, const bytearray& file, int offset, int language, int columns,
                              int languages);
    // Has the same parameter list as LoadMessageData_UTF8, so calling one in place of the other
    // compiles without a warning. Both fill `table` through the reference and report through the
    // bool.
    bool LoadMessageData_UTF8_Original(MyLocalStringArray& table, const bytearray& file, int offset, int language,
                                       int columns, int languages);
    int ReadStoryMessageData();
    const char* GetSystemMessage(int n);

    // ---- data/MessageTags.cpp: message tags and text utilities -----------------------------------------------------
    char* StrParseMessageOneLine(const char* text);
    char* StrParseLine(const char* text, int start);
    void StrParseMessage(const char* text, int start, char** lines);
    void StrParseMessage(const char* text, char** lines);
    char* StrParseWords(const char* text, int start);
    char* StrParseRegular(const char* content);
    int StrRegularToType(const char* content) const;
    // The `type` argument is what StrRegularToType returns for the same content, so that call
    // comes first. Type and index together are then the two arguments of StrGetRegularName.
    int StrRegularToIndex(const char* content, int type) const;
    const char* StrGetRegularName(int type, int n);
    int StrGetTagEnd(const char* text, int start) const;
    const char* GetUserMemberString(int code);
    void SetUserValue(int n, int value);
    void SetUserMember(MEMBER_STATUS* member);
    // The format attribute lets the compiler check arguments against the format string. Its
    // numbers are 2 and 3 rather than 1 and 2 because a non-static member function counts the
    // hidden `this` as its first argument. Making the method static would require both numbers to
    // drop by one.
    char* _sprintf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void DrawStringMultiLine(QelGraphics3D* g, const char* text, int x, int y, int flags, int width);
    void DrawStringMultiLine(const char* text, int x, int y, int flags, int width);
    int CalcStrLineCount(QelFont& font, const char* text, int width);
    // No entry count is passed for `lines`, so the array must already be large enough for all
    // lines the text breaks into. CalcStrLineCount takes the same font, text and width; use
    // identical arguments for both, since another font or width can change where the lines break.
    void CreateStrParseMessage(QelFont& font, const char* text, int width, const char** lines);
    int GetStringWidth(const char* text);
    int StrIndexOf(const char* text, const char* part, int start) const;
    int StrIndexOf(const char* text, const char* part) const;
    // The quotes decide the overload: 'a' searches for a character and "a" for a string.
    int StrIndexOf(const char* text, char character, int start) const;
    int StrIndexOf(const char* text, char character) const;
    char* Substring(const char* text, int from, int to);
    char* Substring(const char* text, int from);
    int StrGetLineCount(const char* text, int start) const;
    int StrGetLineCount(const char* text) const;
    int StrGetLineBreak(const char* text, int start, const char* breaks) const;
    int GetTokenCount(const char* text, const char* unused);
    char** SplitString(const char* text, const char* unused, int count);
    char* GetTokenRemoveString(const char* text, const char* unused);
    // Takes a writable char pointer, as MesCut does, so the text is open to change in place. Pass
    // a private copy, not a string literal or text that a message table shares with others.
    void GetTokenChangeString(char* text, char from, char to);
    void MesCut(char* text, char separator);
    bool IsMultiBytes(const char* text, int position) const;

    // ---- data/Help.cpp ---------------------------------------------------------------------------------------------
    void InitHelpInfo();
    int LoadHelp();
    int GetHelpColumnCount() const;
    int GetHelpTotalLineCount(int column) const;
    int GetHelpPageCount(int column) const;
    int GetHelpLineCount(int column, int page) const;
    const char* GetHelpMessageColumn(int column) const;
    const char* GetHelpMessageLine(int column, int page, int line) const;

    // ---- data/MapPacks.cpp: map packs, character images, models --------------------------------------------------
    int LoadMapHeader();
    void InitMapDataInfo(const bytearray& file, int offset);
    void ReleaseMapHeader();
    MAP_DATA_INFO* GetMapDataInfo(int mapId);
    bool IsMapDataEnabled(int mapId);
    uint8_t* ReadBuffPackAndHeaderMap(int mapId);
    const uint8_t* GetBuffPointerPackAndHeaderMap(int mapId);
    uint8_t* ReadBuffPackAndHeader(const uint8_t* buffer, int position, int offset, int length);
    int LoadStoryGameData();
    bool LoadCharaImage(int slot, int image, int variant, bool second, bool keep);
    void LoadMapChipImage(int slot, int map, int number);
    void SetBattleAnimeData(QelAnmCtrl* control, int subPack, int animation);
    // Hands its three results back through `animation`, `image` and `variant`. The last two match
    // the arguments of the same names in ReadPlayerModel, so the choice of a model is kept apart
    // from loading it into a slot.
    void CalcPlayerJobModelPattern(MEMBER_STATUS& member, int& animation, int& image, int& variant, bool useJob,
                                   bool jobModel, int flags, bool special);
    bool ReadPlayerModel(int slot, int image, int variant, bool special);
    // jobModelCache remembers the key of the last member model made into each slot, which allows
    // an unchanged figure to skip its reload. Code that puts some other picture into such a slot
    // must also reset that slot's key. Otherwise a later call with the old key would take the
    // foreign picture for the right one. The slot has to be below kTextureSlots, the length of the
    // cache.
    int ReadPlayerJobModel(MEMBER_STATUS& member, QelAnmCtrl& control, int slot, int current, bool useJob,
                           bool jobModel, int flags, bool special);

    // ---- save/SaveFile.cpp: raw access to "save.bin" --------------------------------------------------------------
    bool LoadGameSaveFile(void* buffer, int offset, int length);
    bool SaveGameSaveFile(const void* buffer, int offset, int length);
    bytearray LoadScratch(int offset, int length);
    bool SaveScratch(int offset, const bytearray& bytes);
    int Load(int offset);
    bool Save(int offset, int value);
    void encodeToString(const bytearray& bytes, char* output);

    // ---- save/SystemSave.cpp: the system record ---------------------------------------------------------------------
    bool InitSystemSaveBuffer();
    void ResetSystemSave();
    int FlushSystemSave();
    void WriteSystemSaveDate();
    void WriteSystemSuspendDate();
    int LoadSaveInfo(bool start);

    // ---- save/GameRecord.cpp: the game record, slots and the suspend record ----------------------------------------
    void SetGameData(SaveSlotDataClass& record);
    // The const marks the direction: this one goes from the member to the record bytes, and
    // ReadMemberData goes from the bytes to the member. Both must agree on the layout. A field
    // inserted in one and not in the other shifts the fields behind it and makes existing saves
    // read wrongly.
    void SetMemberData(const MEMBER_STATUS& member, uint8_t* record);
    int GetGameData(const uint8_t* buffer, int length);
    int LoadGameData(const uint8_t* buffer, int length);
    void ReadMemberData(MEMBER_STATUS& member, const uint8_t* record);
    int SaveGameData(int slot);
    // The argument list separates this from the overload above: a single int is a slot number,
    // while a pointer with a length is a record already in memory.
    int LoadGameData(int slot);
    int SaveSuspendData();
    int LoadSuspendData();
    void InitSuspendSave();

    // ---- save/SlotTable.cpp: the slot table ---------------------------------------------------------------------
    int LoadSaveSlotInfo(int slot, bool field);
    int LoadSaveSlotInfo(int slot, const uint8_t* buffer, int length, bool field);
    int DeleteSaveData(int slot);
    int SwapSaveData(int a, int b);
    bool IsSaveEnable() const;
    bool IsSusupendSaveEnable() const;

    // ---- state/NewGame.cpp: new game and start data ----------------------------------------------------------------
    void InitGameData();
    void InitFieldGameData(bool start);
    void DegeonInit();
    void DegeonReset(int map, int second, int third, int fourth);
    int ReadStartData();

    // ---- state/Party.cpp: party and members ------------------------------------------------------------------------
    int GetPartyMemberID(int position) const { return state.party[position]; }
    // Party code deals in two kinds of int: a position in state.party and the member id stored
    // there. This method takes both, position first. Swapped arguments compile and would address
    // another place in the party.
    void SetPartyMemberID(int position, int id);
    // Returns the live array, not a copy. Writing through it changes the party directly and
    // bypasses whatever SetPartyMemberID does, and the pointer carries no length.
    int* GetPartyMemberIDList() { return state.party; }
    MEMBER_STATUS* GetPartyMemberData(int position);
    MEMBER_STATUS* GetMember(int id);  // member id 0 .. 5, else null
    int GetMemberNo(int id) const;
    int GetMemberNum() const;
    int GetNextMemberPos(int position, int step) const;
    int GetControlMemberPos() const;
    void AddHitPoint(int position, int n);
    void AddMagicPoint(int position, int n);
    void SetMemberFullRecover();
    const char* GetMemberName(const MEMBER_STATUS& member);

    // ---- state/Items.cpp: the bag and money
    // --------------------------------------------------------------------------
    int GetItemHaveCount(int item);
    int GetItemHaveResidueCount(int item);
    void AddItem(int item, int n);
    int GetMoney() const { return state.money; }
    // The 64-bit parameter lets a caller pass a sum too large for int. For example, 2,000,000,000
    // + 500,000,000 is 2,500,000,000, above the int limit of 2,147,483,647. At least one operand
    // must already be 64-bit, or the addition overflows before the call.
    void SetMoney(int64_t value);
    void AddMoney(int64_t n);
    void SortItem(int unused);
    void SortItem();
    // The bag's sort table, g_NormalItemSortOrderTable after the class, is not one-to-one. Use
    // value 1 maps to 0, 10 to 6 and 17 to 8, but 7, 8, 9 and 12 to 16 all map to 100. That number
    // alone cannot order items of those use values among themselves. An index outside 0 to 17 is
    // out of range.
    void SortItemBagAll();
    void SetUseItemBagNo(int n);
    int CalcSortValue(int item, int member, int flags, int mode);
    void MargeItem();

    // ---- state/Equipment.cpp ---------------------------------------------------------------------------------------
    bool IsPartEquip(int part, int member);
    bool IsBothHand(int hand, int member);
    bool IsEquip(int item, int part, int member, bool strict);
    bool Equip(int item, int part, int member);
    bool UnEquip(int part, int member);
    bool IsEquipAllCastOff(int member);
    bool AllEquipCastOff(int member);
    int CalcItemAttack(int item);
    int CalcParamLimitAdjust(int value) const;
    void MakeSort(int part, int member, bool withRemove, int flags, bool automatic);
    bool CalcEquipUpdateValue(MEMBER_STATUS& member, int item, int& difference, bool& same);
    bool SetEquipStrong(MEMBER_STATUS* member);
    void SetMemberEquipStatus(MEMBER_STATUS& member);
    void SetMemberEquipStatus(int id);
    // These five values equal the first entry of each group of three in EquipSortValList: 0, 0, 1,
    // 1, 1. Keep the two tables in step when a group's first entry changes.
    static constexpr int EquipStrongSortValList[5] = {0, 0, 1, 1, 1};
    // Five groups of three: {0, 1, 2} twice, then {1, 5, 2} three times. Entry k of group r is at
    // r * 3 + k, so group 2, entry 1 is index 7 and holds 5.
    static constexpr int EquipSortValList[15] = {0, 1, 2, 0, 1, 2, 1, 5, 2, 1, 5, 2, 1, 5, 2};
    // Runs parallel to EquipSortValList, index for index. Look a message up by that index and not
    // by the sort value: value 1 goes with message 65 at index 1 but with 67 at index 6.
    static constexpr int EquipSortMessageList[15] = {64, 65, 69, 64, 65, 69, 67, 68, 69, 67, 68, 69, 67, 68, 69};

    // ---- state/Jobs.cpp: jobs and levels ------------------------------------------------------------------------
    bool IsLearnJob(int job) const;
    void LearnJob(int job);
    void ForgetJob(int job);
    int GetLevel(const MEMBER_STATUS& member);
    // This overload takes a member id, whereas AddExp, LevelUp and AddAp take a party position. If
    // state.party[2] holds 4, AddExp(2, n) concerns member 4 while GetLevel(2) concerns member 2.
    // Convert with GetPartyMemberID before moving from one kind of call to the other.
    int GetLevel(int id);
    void AddExp(int position, int64_t n);
    int LevelUp(int position);
    void SetLV(int id, int level);
    void SetJobStatus(MEMBER_STATUS& member, bool full);
    void SetPartyMemberJobStatus(int position);
    void SetAllMemberJobStatus();
    int ChangeJob(MEMBER_STATUS& member, int job, bool toBag);
    // The short form has no `toBag` argument. Callers that care what happens there should use the
    // form with three arguments and state it.
    int ChangeJob(MEMBER_STATUS& member, int job);
    bool IsMemberAddApEnable(const MEMBER_STATUS& member);
    int AddAp(int position, int n);
    int InheritPartyParam(MEMBER_STATUS& to, const MEMBER_STATUS& from);
    int InheritPartyParam(int to, int from);  // member ids; 0 when either is not one
    void ResetFixAbility(MEMBER_STATUS& member);

    // ---- state/Abilities.cpp ---------------------------------------------------------------------------------------
    bool IsLearnAbilityGlobal(int n) const;
    // Gives direct access to the learned-ability bytes inside `state`. Changes made through the
    // pointer take effect at once and do not pass through LearnAbilityGlobal or
    // ForgetAbilityGlobal.
    uint8_t* GetGlobalAbilityLearnTable() { return state.learnedAbilities; }
    void LearnAbilityGlobal(int n);
    void ForgetAbilityGlobal(int n);
    bool IsAbilityLearn(const MEMBER_STATUS& member, int n) const;
    bool IsAbilityLearn(int id, int n) const;
    void LearnAbility(MEMBER_STATUS& member, int n);
    void LearnAbility(int id, int n);
    void ForgetAbility(int id, int n);
    void InitMemberAbilitySlot(MEMBER_STATUS& member, bool clear);
    bool IsSetMemberSlotAbility(const MEMBER_STATUS& member, int slot);
    bool ReleaseMemberSlotAbility(MEMBER_STATUS& member, int slot);
    bool SetMemberSlotAbility(MEMBER_STATUS& member, int slot, int n);
    bool IsEquipChangeAbility(int n);
    bool CheckRemoveAbilityEquipChange(MEMBER_STATUS& member, int slot, int n);
    void SetMemberPassiveAbility(MEMBER_STATUS& member);
    void AddPassiveAbility(MEMBER_STATUS& member, int n);
    void SetMemberCommandAbility(MEMBER_STATUS& member);
    int CreateMemberSelectAbilityList(MEMBER_STATUS& member, bool commandsOnly, bool noBasics);
    void SortMemberSelectAbilityList(MEMBER_STATUS& member, int mode);
    int GetPassiveAbilityLearnJobLvFromDivision(int job, int n, int division);
    void CreateMemberMenuCommand(MEMBER_STATUS& member);
    int MakeListToCommand(MEMBER_STATUS& member, int command, bool all, bool anyUsable, int mode);
    bool IsItemSelectForCommand(const COMMANDABILITY_DATA& command, const ITEM_DATA& item, bool noEquipment, int mode);

    // ---- state/Magic.cpp -------------------------------------------------------------------------------------------
    uint8_t* GetGlobalMagicLearnTable() { return state.learnedMagic; }
    void LearnMagicGlobal(int n);
    void ForgetMagicGlobal(int n);
    bool IsLearnMagicGlobal(int n);
    void LearnMagic(MEMBER_STATUS& member, int n);
    void LearnMagic(int id, int n);
    void ForgetMagic(int id, int n);
    bool IsMagicLearn(const MEMBER_STATUS& member, int n);
    bool IsMagicLearn(int id, int n);
    bool IsUseMagic(const MEMBER_STATUS& member, int n) const;
    bool IsUseMagic(int id, int n) const;
    void SetMemberMgcLearnParam(MEMBER_STATUS& member);
    int GetMagicTypeFirstIndex(int type);
    int GetMagicTypeLastIndex(int type);
    int CalcMixingMagic(int a, int b) const;
    int CalcCombineMagic(int a, int b) const;

    // ---- services/Drawing2D.cpp: 2D drawing helpers ---------------------------------------------------------------
    static int GetColor(int r, int g, int b, int a);
    static int GetSystemColor(int color);
    void SetColor(int color);
    void SetColor(QelGraphics3D* g, int color);
    void FillRect(int x, int y, int w, int h);
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawAnime(QelAnmCtrl& control);
    void DrawImage(QelTexture* texture, int x, int y);
    void DrawImage(QelGraphics3D* g, QelTexture* texture, int x, int y, int flip, int alpha);
    void DrawImage(QelTexture* texture, int x, int y, int flip, int alpha);
    void DrawImageUV(QelTexture* texture, int x, int y, int u, int v, int w, int h);
    void DrawImage(QelGraphics3D* g, QelTexture* texture, int x, int y, int u, int v, int w, int h, int flip,
                   int alpha);
    void DrawImageUV(QelTexture* texture, int x, int y, int u, int v, int w, int h, int flip, int alpha);
    void DrawString(QelGraphics3D* g, const char* text, int x, int y, int flags);
    void DrawString(const char* text, int x, int y, int flags);
    void DrawValueString(int value, int x, int y, int flags);
    void DrawFrameString(const char* text, int x, int y, int flags, int outlineColor, int textColor);
    void DrawWindowFrame(QelGraphics3D* g, int style, int x, int y, int w, int h, int alpha, int color);
    void DrawImageWindow(QelGraphics3D* g, int style, int x, int y, int w, int h, int color);
    // The three colours are passed by value, but color4b is only forward-declared here. That
    // suffices for the declaration; a file that calls or defines this overload needs the full
    // type.
    void DrawWindow(QelGraphics3D* g, int x, int y, int w, int h, color4b top, color4b middle, color4b bottom,
                    int alpha);
    void DrawWindow(QelGraphics3D* g, int x, int y, int w, int h, int alpha, bool bright);
    void DrawWindow(int x, int y, int w, int h);
    void DrawFieldMessageWindow(QelGraphics3D* g, int x, int y, int w, int h, int alpha);
    void DrawDialogTitleWindow(QelGraphics3D* g, int x, int y, int w, int h, int alpha);
    void DrawBorderWindow(QelGraphics3D* g, int x, int y, int w, int h, int alpha, int fill, int frame, bool pulse);
    void DrawButton(QelGraphics3D* g, int x, int y, int w, int h, int alpha, bool pressed, int color);
    void DrawConfigButton(QelGraphics3D* g, int x, int y, int w, int h, int alpha, bool pressed, int color);
    void DrawWindowShadow(QelGraphics3D* g, int x, int y, int w, int h, int flip, int flags);
    void DrawMenuBG(QelGraphics3D* g);
    // The bar's geometry comes back through the three references at the end. `pos`, `range` and
    // `visible` are the same inputs that DrawScrollBar takes, so a touch test and the drawing
    // agree only if both are given the same numbers.
    void CalcBarParam(int pos, int range, int visible, int x, int y, int height, int& knobY, int& knobH, int& travel);
    void DrawScrollBar(QelGraphics3D* g, int pos, int range, int visible, int x, int y, int height, int alpha);
    void DrawWipe(QelGraphics3D* g, int type, int step, int total, bool closing);
    // The entries are unsigned, while colours are passed through this class as int. A packed
    // colour with its top bit set is therefore negative as an int: 0xFF0000FF becomes -16776961.
    // Compare colours for equality or convert them to uint32_t first, and do not test them with
    // less-than or use a plain right shift.
    static const uint32_t _color_tbl[27];

    // ---- services/Icons.cpp ----------------------------------------------------------------------------------------
    int GetItemIconIndex(const ITEM_DATA& item) const;
    void GetIconRect(int icon, int& x, int& y, int& w, int& h);
    void GetIconSize(int icon, int& w, int& h);
    void GetBtlIconRect(int icon, int& x, int& y, int& w, int& h);
    void DrawIcon(QelGraphics3D* g, int icon, float x, float y, int flags, int flip, int alpha, int color);
    void DrawIconEx(QelGraphics3D* g, int icon, float x, float y, int w, int h, int flags, int flip, int alpha,
                    int color);
    void DrawIconAnime(QelGraphics3D* g, int anim, int frame, float x, float y, int unused, int flip, int alpha,
                       int color);
    void DrawBtlIconAnime(QelGraphics3D* g, int anim, int frame, float x, float y, int flip, int alpha);
    void DrawBtlStatusAnime(QelGraphics3D* g, int anim, int frame, float x, float y, int flip, int alpha);
    void DrawBtlAbilityIcon(QelGraphics3D* g, int icon, int x, int y, int flags, int unused, int alpha);
    // The unused parameters still hold their places. Since the neighbours are ints as well,
    // leaving one out of the middle moves flip and alpha into the wrong positions.
    // DrawBtlIconAnime has no such gap between y and flip, so an argument list cannot simply be
    // copied from one helper to another.
    void DrawTitleIcon(QelGraphics3D* g, int anim, int x, int y, int unused, int flip, int alpha, int unused2);
    void DrawCursor(int x, int y, int flip, int alpha, bool bob);
    void DrawCursor(int x, int y, int flip, int alpha);
    // With three arguments the last one is `bob`, not `flip`. DrawCursor(10, 20, 1) converts 1 to
    // true and turns the bob on. To set the flip, pass alpha too and use the form with four
    // arguments.
    void DrawCursor(int x, int y, bool bob);
    void DrawCursor(int x, int y);
    static const int16_t itemKindIconTable[32];
    static const int16_t itemEquipTypeIconTable[31];
    static const int16_t mgcIconTable[kMagicTypeCount];
    // Has the same length as mgcIconTable, so one magic type index serves both. A new type needs
    // an entry in each, in the same place; a missing entry at the end would silently be 0.
    static const int16_t mgcDisableIconTable[kMagicTypeCount];

    // ---- services/Clock.cpp: the letterbox bars, clock, battery and play time --------------------------------------
    void DrawClock(QelGraphics3D* g);
    void DrawClockAnime(QelGraphics3D* g, QelDate& date, int anim, int x, int y);
    void DrawClockIcon(QelGraphics3D* g, int cell, int x, int y, int flags, int flip, int alpha, int color);
    void DrawClockIconEx(QelGraphics3D* g, int cell, int x, int y, int w, int h, int flags, int flip, int alpha,
                         int color);
    void DrawClockIconAnime(QelGraphics3D* g, int anim, int frame, float x, float y, int cellOverride, int unused,
                            int flip, int alpha, int color);
    void DrawPlayTime(QelGraphics3D* g, int seconds, int x, int y, bool steady);

    // ---- services/Achievements.cpp ---------------------------------------------------------------------------------
    void SetGameCenterCB();
    bool CheckAchievement();
    bool SyncAchievement();
    bool SetAchievementReserve(int n);
    void SetAchievement(int n, bool value);
    void ResetAchievementFlag();
    void GetAllAchievementFlag();
    int GetAchievementArrayIndex(const char* id) const;
    void SyncGameCenter();
    // The callbacks are static because a plain function pointer cannot carry `this`. Their bodies
    // have to reach the game through the two pointers passed in or through the global applet.
    static void ReportAchievementCB(void* a, void* b);
    static void ReportAchievementErrorCB(void* a, void* b);
    static void LoadAchievementCB(void* a, void* b);
    static void AuthenticatedGameCenterCB(void* a, void* b);

    // ---- services/Utilities.cpp: curves, sorting, random numbers ---------------------------------------------------
    int GetSin(int angle) const;
    int GetParabolaY(int height, int t, int length) const;
    int CalcCatmullRomSplinePoint(int p0, int p1, int p2, int p3, int t) const;
    void AddQuickSortStack(int low, int high);
    void QuickSort(int* values, int low, int high);
    void IndexSort(intarray keys, intarray values, bool ascending);
    int Rand(int n) const;

    // ---- the members, in declaration order --------------------------------------------------------------------------
    App* app;
    // Indexes the game's own numbering, not the host's. kLanguagePairs at the end of the header
    // links the two.
    int32_t language;  // game language 0 .. 11
    bool started;
    int32_t startupStep;  // 0 .. 5
    int32_t tickStep;
    int32_t tickAccumulator;
    QelTexture captureTexture;
    int32_t softKeys[2];
    SoundCtrlClass sound;
    PaletteCtrlClass palette;
    // Per texture slot, the key of the member model last made into it (ReadPlayerJobModel), so that the menu's
    // figures reload only what changed. Not saved.
    int32_t jobModelCache[kTextureSlots];
    SpriteClass sprites;
    bool sceneTicked;
    bool backKeyLatch;
    QelGraphics3D* renderer;
    QelElementPrimitive elementPrimitive;
    // The managers from here to soundDataManager are held by value, so they live exactly as long
    // as the game object. Members are constructed in declaration order and destroyed in reverse,
    // so moving one changes which others still exist while its destructor runs.
    QelFileManager fileManager;
    QelTextureManager textureManager;
    QelAnmManager anmPool;            // 1024
    QelEfcManager efcPool;            // 256
    QelObjManager objPool;            // 32
    QelParticleManager particlePool;  // 512
    QelSpriteManager spritePool;      // 128
    QelSoundManager soundManager;
    QelSoundDataManager soundDataManager;
    bool soundStarted;
    int64_t lastTickTime;
    int32_t tickCounter;
    ::KeyState keys;
    int32_t logicTickCounter;
    SystemSaveRecord systemSave;
    SystemSaveRecord systemSaveShadow;
    int32_t textWrapWidth;
    // The widget focus ring (ui/FocusRing.h): which of a group of widgets owns the pad cursor.
    MenuWidget* focusWidget[8];
    // Runs parallel to focusWidget: one index means the same widget in both. The two arrays must
    // keep equal lengths, and a slot given to another widget needs its flag renewed as well.
    int32_t focusUpdated[8];  // 1 when the slot's widget ran Update since the last step
    int32_t focusIndex;
    int32_t focusCount;
    int32_t focusStep;
    int32_t focusIdle;
    bool resumePending;
    ModeState modes;
    WipeState wipe;
    SceneState scene;
    SystemAnimations systemAnimations;
    TitleState title;
    DialogState dialog;
    InputDialogState inputDialog;
    QelDate nowDate;
    bool chimePlay;
    // Must advance by ticks and not by drawings, which is what chimeTick is for. If the clock is
    // drawn twice during tick 100, the first drawing steps the frame and notes 100. The second
    // finds 100 already noted and leaves the frame alone, so the animation speed does not depend
    // on the drawing rate.
    int32_t chimeFrame;
    int32_t chimeTick;  // the tick counter when chimeFrame last stepped: it steps once per tick, not per drawing
    int32_t currentColor;
    GameState state;
    WorkList workList;
    AbilityList abilityList;
    int32_t userValues[kUserValueCount];
    // Points at a member record stored elsewhere and is null until one is set. The record must
    // outlive its use here, so set the pointer again after pointing at a temporary member.
    MEMBER_STATUS* userMember;
    // The sequential reader: one cursor for the whole program.
    const uint8_t* romBuffer;
    int32_t romPosition;  // -1 closed
    int32_t romSize;
    bool romOverrun;  // a read went past the end; the reader yields 0 from then on
    // Held by value like `battle` below, so both headers have to be included in full above. A
    // layout change in either one changes the size of GameClass and the offsets of the members
    // after it, and every file that includes this header must be rebuilt.
    FieldClass2 field;
    BattleClass battle;
    MasterTables master;
    MessageTables messages;
    HelpTable help;
    SharedFiles sharedFiles;
    MapDirectory mapDirectory;
    StoryState story;
    BufferControl battleScripts;     // "bsc.dat"
    BufferControl battleFormations;  // "form.bin"
    BufferControl mapPack;
    SaveSlotTable slotTable;
    SortArea sort;
    int32_t achievementCount;
    // One buffer for the whole object: text formatted into it lasts only until the next write.
    // Copy a result that must survive another formatting call. As a C string it holds at most 1023
    // characters plus the terminator.
    char formatBuffer[1024];
};

// The accessors that the framework declares for itself, answered from the one game object.
QelFileManager* GetFileManager();
// These free functions let framework code reach the managers without knowing GameClass. They
// depend on the game object, so they must not be called before it has been created or after it has
// been released. Their names and parameters have to keep matching the framework's own
// declarations, or its calls will no longer link.
QelTextureManager* GetTextureManager();
QelAnmManager* GetAnmManager();
QelObjManager* GetObjManager();
QelEfcManager* GetEfcManager();
QelParticleManager* GetParticleManager();
QelSpriteManager* GetSpriteManager();
QelSoundManager* GetSoundManager();
QelSoundDataManager* GetSoundDataManager();
QelTexture* GetTexture(int slot);

// 0xRRGGBB to 0xRRGGBBFF.
int GetBrewSystemColor(int rgb);
// The bag sort table by use value 0 .. 17.
inline constexpr int32_t g_NormalItemSortOrderTable[18] = {255, 0, 1, 2,   3,   4,   5,   100, 100,
                                                           100, 6, 7, 100, 100, 100, 100, 100, 8};
// Host language number to game language number.
struct LanguagePair {
    // The key to search by when a number arrives from the host. The rows are not sorted by it, so
    // it cannot serve as an index into kLanguagePairs.
    int32_t host;
    int32_t game;
};
// Both columns hold each number from 0 to 11 exactly once, so the mapping can be reversed. The
// rows are in game order: row 3 is {6, 3}, so a game number can index the table directly, while a
// host number needs a search. Convert only once: host 5 becomes game 7, but sending that 7 through
// again as a host number gives 4.
inline constexpr LanguagePair kLanguagePairs[] = {{0, 0}, {1, 1}, {2, 2}, {6, 3}, {7, 4},   {4, 5},
                                                  {3, 6}, {5, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}};
