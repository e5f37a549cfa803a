#pragma once

#include <cstdint>

#include "menu/parts/MenuPartsBase.h"
#include "menu/parts/PlayerInformationWindow.h"

class JobsMenuButton;
class JobsMenuListControl;
class JobsMenuScrollBar;
struct MEMBER_STATUS;

namespace menu::parts {
class Fade;
}

namespace menu::parts::equip {

// The equipment slots of a member record.
enum eSlot : int32_t {
    kSlotHand0 = 0,
    kSlotHand1 = 1,
    kSlotHead = 2,
    kSlotBody = 3,
    kSlotAccessory = 4,
    kSlotCount = 5,
};
// Slot labels (system messages); a hand that holds a two-handed weapon shows kLabelBothHands.
inline constexpr int kLabelBothHands = 73;
inline constexpr int kSlotLabels[kSlotCount] = {74, 75, 76, 77, 78};

// The values the header compares before and after a change.
struct EquipParams {
    int weight, strength, agility, power, mind, attack, defence, evade, magicDefence;
};

// The equipment header: the member's values, and beside them the values with the tried item on. The after values
// come from a copy of the record, never from the member itself. (EquipPlayerInformation.cpp)
class PlayerInformationWindow : public parts::PlayerInformationWindow {
public:
    static constexpr int kIconBetter = 153;
    static constexpr int kIconWorse = 154;
    static constexpr int kIconEqual = 152;
    static constexpr uint32_t kColorBetter = 0x00ff80ff;
    static constexpr uint32_t kColorWorse = 0xff0000ff;

    explicit PlayerInformationWindow(MenuWidget* owner) : parts::PlayerInformationWindow(owner) {}

    void setSelectEquipID(int slot, int item);
    void clearSelectEquipID();
    void setShowAfterParam(bool show) { showAfter_ = show; }
    // The figure at 104, 40 inside the header.
    void setup() override;

    void drawBack(QelGraphics3D* g) override;

    // The values of a record as SetMemberEquipStatus leaves them.
    static EquipParams paramsOf(const MEMBER_STATUS& member);
    // The values with `item` tried in `slot` (the other hand emptied for a two-handed weapon), on a copy.
    static EquipParams tryParams(const MEMBER_STATUS& member, int slot, int item);

private:
    // Higher is better, or lower with `lowerIsBetter` (the weight).
    static uint32_t setEquipParamColor(int before, int after, bool lowerIsBetter = false);
    void drawEquipIcon(QelGraphics3D* g, float x, float y, int before, int after, bool lowerIsBetter = false);

    int selectSlot_ = 0;
    int selectItem_ = 0;
    bool showAfter_ = false;
};

// The five slots in a frame with their labels and a blinking dummy cursor. (EquipParts.cpp)
class EquipItemListWindow : public MenuPartsBase {
public:
    explicit EquipItemListWindow(MenuWidget* owner) : MenuPartsBase(owner) {}

    // Null when the position is empty.
    JobsMenuListControl* create(int frameID, int listID, int position);
    // Positions 0-3 that hold a member only.
    void update(int position);
    void updateMessage();
    void dummyCursorOn(int slot);
    void dummyCursorOff();
    JobsMenuListControl* list() const { return list_; }

    void release() override;
    void drawFront(QelGraphics3D* g) override;

private:
    int listID_ = -1;
    int position_ = 0;
    int blinkCounter_ = 0;
    int dummyCursorSlot_ = 0;
    bool dummyCursor_ = false;
    JobsMenuButton* frame_ = nullptr;      // in the owner widget
    JobsMenuListControl* list_ = nullptr;  // in the owner widget
};

// The bag's items that fit one slot, in the game core's sort; row 0 is the empty choice. (EquipItemList.cpp)
class ItemListWindow : public MenuPartsBase {
public:
    static constexpr int kRows = 300;
    static constexpr int kMinRows = 5;
    static constexpr int kEmptyChoiceIcon = 300;
    static constexpr int kEmptyChoiceMessage = 113;
    // Sort keys of GameClass::MakeSort and their labels, by slot group and order.
    struct SortOrder {
        int key;
        int label;
    };
    static constexpr SortOrder kHandOrders[3] = {{0, 64}, {1, 65}, {2, 69}};
    static constexpr SortOrder kArmourOrders[3] = {{1, 67}, {5, 68}, {2, 69}};

    explicit ItemListWindow(MenuWidget* owner);

    JobsMenuListControl* create(int listID, int slot, int position);
    // The next order; its label, -1 when the position is empty.
    int sort(int slot, bool withEmpty);
    // 0 for rows outside 0-299.
    int getItemID(int row) const;
    void setItemID(int row, int item);
    void setEnable(bool enable);
    void updateItemInfo(int slot);
    JobsMenuListControl* list() const { return list_; }

    void release() override;

private:
    void createListWindow(int listID, int slot);

    int itemIDs_[kRows] = {};
    int position_ = 0;
    int sortOrder_ = -1;
    Fade* fade_ = nullptr;
    JobsMenuListControl* list_ = nullptr;     // in the owner widget
    JobsMenuScrollBar* scrollBar_ = nullptr;  // in the owner widget
};

}  // namespace menu::parts::equip
