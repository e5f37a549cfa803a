#pragma once

#include <cstdint>

// The command codes of script lines, the reference types that IF and VARIABLE evaluate, and the two operator
// tables. A code without a command does nothing but advance the line (ScriptDispatch.cpp); GetScriptCodeName gives
// "empty" for the codes that have no name of their own, which the comments below mark "(unnamed)".
enum class ScriptCode : uint8_t {
    // Messages and text (CommandsMessage.cpp)
    Message = 0,
    Sentence = 1,
    MapName = 2,
    ExtraObj = 48,
    WindowClose = 49,
    YesNo = 59,
    Diverge = 60,
    NameInput = 108,
    MessageWait = 120,
    MemberNameChange = 121,
    EndingMessage = 253,        // (unnamed)
    MessageFromVariable = 254,  // (unnamed) MESSAGE with the number in temporary variable 30

    // Flags, variables and flow (CommandsFlow.cpp)
    Variable = 3,
    Flag = 4,
    Timer = 6,
    Wait = 50,
    If = 61,
    Goto = 63,
    GotoRandom = 64,
    Comment = 86,
    Exit = 87,
    IfEnd = 101,
    Call = 102,
    KeyInput = 103,
    CharaActionWait = 105,
    Label = 106,
    VariableSetList = 107,
    SoundWait = 119,

    // Party and members (CommandsParty.cpp)
    MoneyAdd = 7,
    ItemAdd = 8,
    Equip = 9,
    JobChange = 11,
    AbilityControl = 13,
    MagicControl = 14,
    MemberHpControl = 16,
    MemberMpControl = 17,
    MemberConditionChange = 18,
    Recover = 19,
    PartySet = 23,
    MemberEntry = 24,
    MemberAnimeChange = 26,
    Teleport = 94,
    JobControl = 109,
    MenuFlagsControl = 112,         // no effect
    PartyInfoSwap = 113,            // no effect
    MemberJobPointControl = 115,    // no effect
    PartyMemoryParamControl = 123,  // no effect
    MemberLevelControl = 124,
    ScriptEquipDisableFlagSet = 171,  // no effect
    InheritPartyParam = 189,          // (unnamed)
    ClearKeptValue278 = 248,          // (unnamed) battle-kept value 278 becomes -1
    ClearKeptValue96 = 249,           // (unnamed) battle-kept value 96 becomes -1

    // Characters (CommandsChara.cpp)
    LookCharaChange = 27,
    ScriptCharaMove = 30,
    CharaSpeedChange = 31,
    CharaPositionChange = 32,
    CharaVisibleChange = 33,
    CharaOffsetX = 34,
    CharaOffsetY = 35,
    CharaHitChange = 36,
    EventAnimeChange = 90,
    CharaAction = 104,
    CharaParamChange = 122,
    CharaOffsetZ = 180,
    CharaMoveFixPosition = 181,
    ScriptRideSet = 182,
    ScriptCharaPositionChangeFixPosition = 183,
    VehicleMapLoad = 185,  // (unnamed)
    VehicleBoard = 186,    // (unnamed)

    // Screen, map and view (CommandsScreen.cpp)
    Effect = 37,
    EffectStop = 38,
    Palette = 39,
    PaletteStop = 40,
    PaletteSet = 41,
    Fade = 42,
    Flash = 43,
    Shake = 44,
    MapScroll = 46,
    MapWrite = 47,
    ViewModeChange = 66,
    Oblique = 67,
    MapFlagsChange = 100,
    FogControl = 110,  // no effect
    MapZoom = 114,
    ScreenFilter = 150,
    LayerMask = 187,      // (unnamed)
    AdjustCamera = 188,   // (unnamed)
    LayerSwitches = 190,  // (unnamed)
    Nothing246 = 246,     // (unnamed) no effect
    ParticleBurst = 247,  // (unnamed)
    PlainChips = 250,     // (unnamed)
    ChipWave = 252,       // (unnamed)

    // Sound (CommandsSystem.cpp)
    BgmFade = 52,
    BgmPlay = 53,
    SePlay = 54,
    BgmStop = 55,
    SeStop = 56,
    EncountBgmChange = 57,
    EncountRatioChange = 58,
    JinglePlay = 117,

    // Scene, map change, menus and buttons (CommandsSystem.cpp)
    MapChange = 65,
    Shop = 79,
    Encount = 80,
    Save = 81,
    QuitTitle = 84,
    GameClear = 85,
    EncountEffect = 116,  // (unnamed)
    Help = 118,
    ScriptSystemButtonSet = 160,
    ScriptSystemButtonErace = 161,
    ScriptSystemViewWorldMap = 170,
    EncountAreaGroup = 184,  // (unnamed)
    BattleBackground = 191,  // (unnamed)
    StatisticsPause = 251,   // (unnamed)
};

// Reference types of a script reference (References.cpp).
enum class ReferenceType : int32_t {
    Operator = 0,
    Flag = 1,
    FlagState = 2,
    Variable = 3,
    Chara = 4,
    Party = 5,
    Event = 6,
    Item = 7,
    Battle = 8,
    Constant = 9,
    Input = 10,
    Etc = 11,
    // 12, 13 have none
    MapPosition = 14,
    Random = 15,
    Position = 16,
    Map = 17,
};

// Comparison operators of CheckCondition; 9 is named but always false.
enum class CompareOperator : int32_t {
    Equal = 0,
    NotEqual = 1,
    Greater = 2,
    Less = 3,
    GreaterEqual = 4,
    LessEqual = 5,
    AnyBitsOfAnd = 6,
    AnyBitsOfOr = 7,
    AnyBitsOfXor = 8,
};

// Calculation operators of CalculateVariable; 9-11 are named but give 0.
enum class CalcOperator : int32_t {
    Assign = 0,
    Add = 1,
    Subtract = 2,
    Multiply = 3,
    Divide = 4,
    Remainder = 5,
    And = 6,
    Or = 7,
    Xor = 8,
};

// The map flags that MAP_FLAGS_CHANGE selects with bits 0-9 of its select word.
inline constexpr int32_t kMapFlagsBySelectBit[10] = {4, 16, 64, 32, 2048, 256, 512, 128, 4096, 8192};
// MAP_WRITE grid 0-7 -> layer and grid kind (0 chips, 1 attributes).
inline constexpr int8_t kMapWriteGrids[8][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 0}, {3, 1}};
