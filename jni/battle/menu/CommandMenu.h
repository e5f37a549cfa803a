#pragma once

#include <cstdint>

#include "qelFramework/Flags.h"

class JobsMenuButton;
class JobsMenuEquipList;
class JobsMenuListControl;
class MenuWidget;
struct BTLACT;

namespace btl {

// The command menu, the target window and the system buttons of the battle, built on the widget toolkit
// (menu/CommandMenu*.cpp, menu/TargetWindow.cpp, scene/SystemWidget.cpp). The widgets and list controls are made with
// `new`, never in memory list 5, and deleted by `BattleSceneEnd`; the six list controls are not owned by their
// containers (`isNotOwned`). Rebuilding a level deletes what it held, `equipList` included: copy a result first.

enum class MenuState : int32_t { SetUp = 0, Commands = 1, Skills = 2, Items = 3, EquipFirst = 4, EquipSecond = 5 };

// Menu levels: 0 commands, 1 + k the list of command slot k, 3 + k its target window, 5 the equipment change.
inline constexpr int kMenuLevels = 6;
inline constexpr int kMenuCommandLevel = 0;
inline constexpr int kMenuListLevel = 1;
inline constexpr int kMenuTargetLevel = 3;
inline constexpr int kMenuEquipLevel = 5;
inline constexpr int kMenuCommandMax = 128;
inline constexpr int kMenuListMax = 300;
inline constexpr int kTargetEntriesMax = 16;

// Item ids inside the menu's widgets and the results they report.
namespace MenuItemId {
inline constexpr int Back = 2;
inline constexpr int CommandList = 3;
inline constexpr int SkillList = 4;
inline constexpr int TargetList = 5;
inline constexpr int EquipHeader = 6;
inline constexpr int SwitchMember = 7;
inline constexpr int ScrollBar = 8;
inline constexpr int SlidePad = 10;
inline constexpr int WholeScreen = 10000;  // the target window's touch rectangle behind the actors
}  // namespace MenuItemId
inline constexpr int kEquipRowCell = -2;  // the header cell of an item list
inline constexpr int kSwitchMemberKeys = 0x82;
inline constexpr uint32_t kMenuBackKey = 0x400000;

// The back button of the lists and the target window, and the slide pad under every level.
inline constexpr int kMenuBackX = 568, kMenuBackY = 0, kMenuBackW = 80, kMenuBackH = 40, kMenuBackIcon = 279;
inline constexpr int kMenuPadPriority = -10;  // hit last: taps on the lists and buttons reach them first

// The battle's reading of a command ability's list flags.
enum class BattleListFlag : uint16_t { OpensList = 0x1, EquipmentRow = 0x2, ThreeColumns = 0x4, OwnTarget = 0x400 };
DECLARE_FLAGS(BattleListFlags, BattleListFlag);

// A command ability's 16-bit command flags ("bit N" of the action engine is the bit with index N).
enum class CommandFlag : uint16_t {
    StepForward = 0x1,
    ShowName = 0x2,
    NameFromMagic = 0x4,  // with ShowName: only when no magic is loaded
    TargetFromByte = 0x8,
    SecondSlot = 0x10,
    TargetInTwoSlots = 0x20,
    TwoOfThem = 0x40,  // two magics or two items
    KeepsWork = 0x400,
    Mixing = 0x800,      // also: an enemy's ability uses its attack magic
    Combining = 0x1000,  // also: criticals allowed
    BannedByAbilityBan = 0x2000,
    NoMimicry = 0x4000,
    WeaponSpecials = 0x8000,
};
DECLARE_FLAGS(CommandFlags, CommandFlag);

// Target kinds of the menu and the window (the target modes' numbering).
enum class TargetKind : int32_t {
    One = 0,
    Party = 1,
    OneEnemy = 4,
    Enemies = 5,
    Everybody = 8,
    Self = 9,
    ForcedParty = 11
};

// Target type bits (a command's target byte, a magic's or item's target word).
enum class TargetType : int32_t {
    OneMember = 0x01,
    WholeParty = 0x02,
    OneEnemy = 0x04,
    AllEnemies = 0x08,
    ForcedParty = 0x10,
    SelfOnly = 0x20,
    Everybody = 0x40,
    StartOnEnemies = 0x80,
};
DECLARE_FLAGS(TargetTypes, TargetType);

// Target window entries besides actor slots.
inline constexpr int kEntryWholeParty = -2;
inline constexpr int kEntryAllEnemies = -4;
inline constexpr int kEntryEverybody = -6;

// The command menu (the cursor and list work of the battle object).
struct CommandMenuState {
    uint8_t menuAllowed;
    uint8_t menuOpen;
    uint8_t menuLive;  // 1 at scene start; cleared with the menu by a scripted victory
    BTLACT* menuActor;
    MenuState menuState;
    int32_t menuFrame;
    int32_t menuDelay;
    int32_t menuCommand;  // -1 none
    int32_t menuListFlags;
    int32_t menuCommandCount;
    int32_t menuCommandList[kMenuCommandMax];
    uint8_t menuCommandEnabled[kMenuCommandMax];  // by ability id
    int32_t menuListColumns;
    int32_t menuListSize;
    int32_t menuListIds[kMenuListMax];  // -1 unused, 0 an empty cell
    uint8_t menuListEnabled[kMenuListMax];
    uint8_t cursorMemoryHit, cursorMemoryUse;
    int32_t padRepeatWait;  // below 0: the slide pad's next cursor step waits
    int32_t padRepeats;     // cursor steps of the current slide
    MenuWidget* menuWidgets[kMenuLevels];
    JobsMenuListControl* menuLists[kMenuLevels];
    JobsMenuEquipList* equipList;
};

// The target window (menu level 3 + k).
struct TargetWindowState {
    uint8_t targetSelecting;
    int32_t selectTargetType;
    int32_t selectKind, selectStartKind;
    int32_t selectEntry;
    BTLACT* selectTarget;
    int32_t selectRefresh;  // not drawn while above 0
    int32_t entries[kTargetEntriesMax];
    int32_t entryCount;
    int32_t rememberedSingle;  // cursor index of the single entry before a switch to all, -1 none
    uint8_t cursorShown;       // the target cursor byte of the scene drawing
    BTLACT* cursorActor;
};

// The auto, pause and escape buttons at the lower left, and the frame's touch summary.
struct SystemWidgetState {
    MenuWidget* systemWidget;
    JobsMenuButton* autoLabel;  // shown while auto battle is on
    uint8_t autoBattle;         // 0 at a new game; kept between battles
    uint8_t touchPressed, touchHeld, touchTapped;
};
namespace SystemButton {
inline constexpr int Auto = 0;
inline constexpr int Pause = 1;
inline constexpr int Escape = 2;
inline constexpr int AutoOffResult = 200;
}  // namespace SystemButton
// Pad keys wired to the system buttons: grid key to auto, pause key to pause, the tab keys to escape, cancel turns
// auto off.
inline constexpr uint32_t kPadAutoKey = 0x4000, kPadPauseKey = 0x4000000, kPadEscapeKeys = 0xC00,
                          kPadAutoOffKey = 0x2000;
inline constexpr const char* kPauseLabel = "PAUSE";
inline constexpr const char* kAutoLabel = "AUTO";

struct CommandMenuState;

// Helpers that the menu's levels share (menu/CommandMenu.cpp, menu/CommandLists.cpp).
// The slide pad's direction for a cursor step, 0 while its repeat wait runs; `strength` is the pad's.
int ReadSlidePad(MenuWidget* widget, CommandMenuState& menu, float& strength);
// After a step: the next waits 8 updates, later ones 4.
void ArmSlidePadRepeat(CommandMenuState& menu);
// Takes the pending tap of the first touch point.
void ConsumeTouch();
// An actor's drawn x (its object's position plus offset), mirrored in a back attack.
float ActorScreenX(const BTLACT& actor, bool backAttack);
void MenuSound();
void AddMenuBackButton(MenuWidget& widget);
// One grid over the list; the cancel key presses the back button.
void SetListPadMenu(MenuWidget& widget, int listId);

}  // namespace btl
