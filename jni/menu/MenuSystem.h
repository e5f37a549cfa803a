#pragma once

#include <cstdint>

#include "menu/MenuSaveLoad.h"  // MenuLoadConfirm::setLoadType, which the title calls before opening the menu

class MenuWidget;
class QelGraphics3D;

namespace menu {

// Menu screens by number; MenuSystem::callMenu creates the class named in each comment.
enum eMenuType : int32_t {
    kMenuMain = 0,                  // MenuMain
    kMenuFormation = 1,             // MenuFormation
    kMenuNameEntry = 2,             // MenuNameEntry
    kMenuHelp = 3,                  // MenuHelp
    kMenuHelpPage = 4,              // MenuHelpPage
    kMenuItem = 5,                  // MenuItem
    kMenuItemUse = 6,               // MenuItemUse
    kMenuShop = 7,                  // MenuShop
    kMenuShopNumSelect = 8,         // MenuShopNumSelect
    kMenuJob = 9,                   // MenuJob
    kMenuJobSelect = 10,            // MenuJobSelect
    kMenuEquip = 11,                // MenuEquip
    kMenuEquipSelect = 12,          // MenuEquipSelect
    kMenuAbility = 13,              // MenuAbility
    kMenuAbilitySelect = 14,        // MenuAbilitySelect
    kMenuConfig = 15,               // MenuConfig
    kMenuStatus = 16,               // MenuStatus
    kMenuStatusParameter = 17,      // MenuStatusParameter
    kMenuStatusAbility = 18,        // MenuStatusAbility
    kMenuMagicSkill = 19,           // MenuMagicSkill
    kMenuMagicSkillSelect = 20,     // MenuMagicSkillSelect
    kMenuMagicCategorySelect = 21,  // MenuMagicCategorySelect
    kMenuMagicUse = 22,             // MenuMagicUse
    kMenuBestiary = 23,             // MenuMonsterBook
    kMenuMonsterPicture = 24,       // MenuMonsterPicture
    kMenuSoundTest = 25,            // MenuSoundPlayer
    kMenuSave = 26,                 // MenuSave
    kMenuSaveConfirm = 27,          // MenuSaveConfirm
    kMenuUnused = 28,               // no screen: a request of it is dropped
    kMenuLoad = 29,                 // MenuLoad
    kMenuLoadConfirm = 30,          // MenuLoadConfirm
    kMenuDeleteConfirm = 31,        // MenuDeleteConfirm
    kMenuMap = 32,                  // MenuMap
    kMenuCloud = 33,                // MenuCloud
    kMenuNone = -1,                 // no screen requested, running or before the current one
};
inline constexpr int kMenuTypeCount = 34;

// Part kinds; MenuSystem::createParts creates the class named in each comment (in namespace menu::parts).
enum eMenuPartsType : int32_t {
    kPartsTitleName = 0,                  // TitleName
    kPartsFade = 1,                       // Fade
    kPartsButton = 2,                     // Button
    kPartsMainSelect = 3,                 // MainSelect
    kPartsMainOptionWindow = 4,           // MainOptionWindow
    kPartsPlayerImage = 5,                // PlayerImage
    kPartsPlayerImageFrame = 6,           // PlayerImageFrame
    kPartsPlayerStatusItem = 7,           // PlayerStatusItem
    kPartsPlayerStatusList = 8,           // PlayerStatusList
    kPartsMemberSelectWindow = 9,         // MemberSelectWindow
    kPartsDialogWindow = 10,              // DialogWindow
    kPartsPartySelectButton = 11,         // PartySelectButton
    kPartsPlayerInformationWindow = 12,   // PlayerInformationWindow
    kPartsWindow = 13,                    // Window
    kPartsListWindow = 14,                // ListWindow
    kPartsScrollWindow = 15,              // ScrollWindow
    kPartsAbilityPlayerInformation = 16,  // ability::PlayerInformationWindow
    kPartsAbilityCommandList = 17,        // ability::CommandListWindow
    kPartsAbilityEquipCommand = 18,       // ability::EquipCommandWindow
    kPartsConfigList = 19,                // config::ListWindow
    kPartsEquipPlayerInformation = 20,    // equip::PlayerInformationWindow
    kPartsEquipEquipItemList = 21,        // equip::EquipItemListWindow
    kPartsEquipItemList = 22,             // equip::ItemListWindow
    kPartsItemSelectButtons = 23,         // item::SelectButtons
    kPartsItemList = 24,                  // item::ListWindow
    kPartsItemCollectList = 25,           // item::CollectListWindow
    kPartsItemEquipDialog = 26,           // item::EquipDialogWindow
    kPartsItemUseInformation = 27,        // itemuse::InformationWindow
    kPartsItemUsePlayerInformation = 28,  // itemuse::PlayerInformationWindow
    kPartsSaveList = 29,                  // save::ListWindow
    kPartsStatusPlayerInformation = 30,   // status::PlayerInformationWindow
    kPartsStatusWindow = 31,              // status::Window
    kPartsJobSelectList = 32,             // job::JobSelectList
    kPartsJobInformation = 33,            // job::JobInformationWindow
    kPartsEntryWindow = 34,               // entry::Window
    kPartsMagicSelect = 35,               // magic::MagicSelectWindow
    kPartsMagicView = 36,                 // magic::MagicViewWindow
    kPartsMagicCategorySelect = 37,       // magic::MagicCategorySelectWindow
    kPartsMagicUseInformation = 38,       // magicuse::InformationWindow
    kPartsShopMoney = 39,                 // shop::MoneyWindow
    kPartsShopCharacter = 40,             // shop::CharacterWindow
    kPartsShopEquipInformation = 41,      // shop::EquipInformationWindow
    kPartsShopItemList = 42,              // shop::ItemListWindow
    kPartsShopSellItemList = 43,          // shop::SellItemList
    kPartsShopBuySellButton = 44,         // shop::BuySellButton
    kPartsHelpList = 45,                  // help::ListWindow
    kPartsMonbookMonsterList = 46,        // monbook::MonsterList
    kPartsMonbookMonsterParameter = 47,   // monbook::MonsterParameterWindow
    kPartsMonbookMonsterImage = 48,       // monbook::MonsterImage
    kPartsMonbookBGImage = 49,            // monbook::BGImage
    kPartsMonbookInfo = 50,               // monbook::InfoWindow
    kPartsSoundTitleList = 51,            // sound::SoundTitleList
    kPartsMapAreaNameList = 52,           // map::AreaNameListWindow
    kPartsMapSelectButtons = 53,          // map::SelectButtons
    kPartsMapWorldMapImage = 54,          // map::WorldMapImage
    kPartsTitleNameLong = 55,             // TitleNameLong
};
inline constexpr int kMenuPartsTypeCount = 56;

class MenuBase;
namespace parts {
class MenuPartsBase;
}

// The one menu system, a static object: it runs at most one screen, owns up to 64 parts that screens create through
// it, and is the factory of both. While a screen exists the game core hands it every update and draw. A requested
// switch happens after the running screen's onExecute has returned. Game thread only.
//
// The game core reads currentScreen_ (the first member) through IsOpen and the close request through
// CloseRequested / ClearCloseRequest.
class MenuSystem {
public:
    static MenuSystem instance_;

    static constexpr int kPartSlots = 64;
    static constexpr int kDefaultCharaNameSize = 128;  // text and terminator
    // Texture slots of the registry that the menus own; slot 11 holds the wallpaper.
    static constexpr int kFirstTextureSlot = 11;
    static constexpr int kLastTextureSlot = 90;
    static constexpr int kWallpaperTextureSlot = 11;
    // A job-model cache entry that matches no model, so the next figure in that slot is made afresh.
    static constexpr int32_t kNoCachedModel = -1;

    // flags_ bits; bits 5-7 are unused.
    static constexpr uint8_t kCloseRequest = 0x01;  // end the menu at the start of the next game update
    static constexpr uint8_t kInitialized = 0x02;   // initialize has run
    static constexpr uint8_t kJobChange = 0x04;     // a job or ability change must be followed by an equipment check
    static constexpr uint8_t SelectAbility = 0x08;  // the main menu's Ability command is enabled
    static constexpr uint8_t SelectJob = 0x10;      // the main menu's Job command is enabled

    // ---- Life of the menu (MenuSystem.cpp) ----
    // Once per start of the game: clears the part slots, the flags and the screens' remembered rows and slots (the
    // static object outlives a quit of the host), then sets kInitialized.
    static void initialize();
    // Opens the menu on `type`: resets the remembered rows, sets the Job and Ability flags from the learned jobs,
    // loads the wallpaper and creates the screen at once.
    static void startup(eMenuType type);
    // The screen's update, then a pending switch. Nothing of the screen is touched after its onExecute.
    static void execute();
    static void draw(QelGraphics3D* g);
    // Ends the running screen, if any: with `dispose` the menu's texture slots go first; then the screen's
    // terminate, the release of every part and the deletion of the screen (its widget last).
    static void shutdown(bool dispose);
    static void terminate();

    // ---- Switching screens (MenuSystemSwitch.cpp) ----
    static void call(eMenuType type);
    static void callMenu();
    static void clearMenuType();
    // A new screen of the type, or null for a type without a screen (such a request is dropped before anything
    // ends).
    static MenuBase* createScreen(int type);

    // ---- Parts (MenuSystemParts.cpp) ----
    // Null when all slots are taken or the kind is out of range; the caller then calls the part's own create.
    static parts::MenuPartsBase* createParts(MenuWidget* widget, eMenuPartsType kind);
    // 0 for null or a part in no slot; else releases and deletes it, frees its slot and answers 1.
    static int deleteParts(parts::MenuPartsBase* part);
    static void deletePartsAll();

    // ---- Shared state of the screens (MenuSystem.cpp) ----
    static void setDefaultCharaName(const char* name);
    static const char* getDefaultCharaName() { return instance_.defaultCharaName_; }
    static bool isInitialized() { return (instance_.flags_ & kInitialized) != 0; }
    static bool isJobChange() { return (instance_.flags_ & kJobChange) != 0; }
    static void setJobChange(bool on);
    static bool isSelectJob() { return (instance_.flags_ & SelectJob) != 0; }
    static bool isSelectAbility() { return (instance_.flags_ & SelectAbility) != 0; }
    // Sets the close request; the game core shuts the menu down at its next update.
    static void requestClose() { instance_.flags_ = static_cast<uint8_t>(instance_.flags_ | kCloseRequest); }

    bool IsOpen() const { return currentScreen_ != nullptr; }
    bool CloseRequested() const { return (flags_ & kCloseRequest) != 0; }
    void ClearCloseRequest() { flags_ = static_cast<uint8_t>(flags_ & ~kCloseRequest); }

    MenuBase* currentScreen_ = nullptr;  // first member: the running screen (owned), null while the menu is closed
    parts::MenuPartsBase* parts_[kPartSlots] = {};  // owned; null = free slot
    uint8_t flags_ = 0;
    int32_t startupType_ = 0;           // eMenuType the menu was last opened on
    int32_t requestType_ = kMenuNone;   // eMenuType of the next switch
    int32_t currentType_ = kMenuNone;   // eMenuType of the running screen
    int32_t previousType_ = kMenuNone;  // eMenuType of the screen before it; kMenuNone: opened on this one
    int32_t selectMember_ = 0;          // party position chosen on a party screen, kept for the next one
    char defaultCharaName_[kDefaultCharaNameSize] = {};  // UTF-8 name the name entry offers
    int32_t nameEntryMember_ = 0;                        // member number whose name the name entry sets
    int32_t lastSlot_ = 0;      // save slot last written by the save or read by the load confirmation
    int32_t saveFromMain_ = 1;  // 1: the save screen came from the main menu; 0: from a save point
};

}  // namespace menu
