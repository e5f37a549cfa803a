#pragma once

#include <cstdint>

#include "menu/MenuBase.h"

class JobsMenuListControl;

namespace menu {

namespace parts {
class Button;
class DialogWindow;
class TitleName;
namespace item {
class CollectListWindow;
class EquipDialogWindow;
class ListWindow;
class SelectButtons;
}  // namespace item
namespace itemuse {
class InformationWindow;
class PlayerInformationWindow;
}  // namespace itemuse
}  // namespace parts

// The item list's selected row; kept across the trip to the item-use screen and back, reset otherwise.
extern int g_touchID;

// The bag (screen 5) with its use, discard and key-item tabs; holding a row moves it. This class hides the toolkit's
// ::MenuItem inside namespace menu. (MenuItem.cpp; the dialog and moving states in MenuItemStates.cpp)
class MenuItem : public MenuBase {
public:
    enum eState : int32_t {
        kStateNormal = 0,
        kStateDiscardDialog = 1,
        kStateEquipDialog = 2,
        kStateMoving = 3,
    };
    // The tabs, as kept in the game object's item tab.
    enum eType : int32_t {
        kTabUse = 0,
        kTabDiscard = 1,
        kTabKeyItems = 2,
    };
    enum eItemID : int32_t {
        kSortButtonID = 9,
        kItemListID = 25,
        kUseTabID = 72,
        kDiscardTabID = 73,
        kKeyTabID = 74,
        kKeyListID = 75,
    };
    enum eMessage : int32_t {
        kMessageTitle = 25,
        kMessageSortButton = 457,
        kMessageDiscard = 48,        // the item's name through user value kDiscardUserValue
        kMessageSortOrderBase = 64,  // comment c < 0 shows message 64 + c
    };
    static constexpr int kDiscardUserValue = 15;
    static constexpr int kHoldFrames = 30;  // holding a row this long picks it up
    static constexpr int kSortOrders = 3;

    static int selectItemID_;  // the item chosen for use or for the equipment dialog

    MenuItem();

    void doInitialize() override;
    void doTerminate() override;
    // The comment bar; the darkening under it in the equipment dialog.
    void onDraw(QelGraphics3D* g) override;
    void onExecute() override;

private:
    void createBackButton();
    void createSortButton();
    void createSelectButton();
    void createItemListWindow();
    void createCollectItemListWindow();
    void createTitle();
    // Clears the hold and both remembered rows.
    void changeState(eState state);
    void normalState();
    void dialogState();
    void equipDialogState();
    void sortState();
    void touchKeep();
    // Sets the touch-keep flag while the item list is touched.
    bool isItemTouchKeep();
    void pushSelectButton(eType tab);
    void selectSortButton();
    void selectButton(int id);
    // The chosen row of the use tab; unused, as normalState does the same.
    void selectItem();
    // Reports and clears the touch-keep flag when the list is not touched; unused.
    bool isItemRelease();
    void updateInfoWindow(int row);
    // The use tab's action for item `item`.
    void useItem(int item);

    int sortOrder_ = 0;
    int dialogState_ = 0;
    int equipDialogState_ = 0;
    parts::Button* backButton_ = nullptr;
    parts::Button* sortButton_ = nullptr;
    parts::TitleName* title_ = nullptr;
    parts::DialogWindow* dialog_ = nullptr;
    parts::item::ListWindow* itemList_ = nullptr;
    parts::item::SelectButtons* tabs_ = nullptr;
    parts::item::CollectListWindow* keyList_ = nullptr;
    parts::item::EquipDialogWindow* equipDialog_ = nullptr;
    JobsMenuListControl* itemListControl_ = nullptr;  // inside itemList_
    JobsMenuListControl* keyListControl_ = nullptr;   // inside keyList_
    eState state_ = kStateNormal;
    bool touchKeep_ = false;
    int holdCounter_ = 0;
    int previousRow_ = -1;
    int currentRow_ = -1;
    int comment_ = 0;  // an item id (>= 1), 0 none, -3 to -1 the sort order last applied
};

// A consumable applied to one member (screen 6). (MenuItemUse.cpp)
class MenuItemUse : public MenuBase {
public:
    enum eItemID : int32_t {
        kItemWindowID = 65,
        kTargetListID = 66,
    };

    MenuItemUse() = default;

    void doInitialize() override;
    void doTerminate() override;
    // Covers the unchecked tabs.
    void onDraw(QelGraphics3D* g) override;
    void onExecute() override;

private:
    parts::TitleName* title_ = nullptr;
    parts::Button* backButton_ = nullptr;
    parts::itemuse::InformationWindow* itemWindow_ = nullptr;
    parts::itemuse::PlayerInformationWindow* targetList_ = nullptr;
    parts::item::SelectButtons* tabs_ = nullptr;
    JobsMenuListControl* listControl_ = nullptr;  // inside targetList_
};

}  // namespace menu
