#pragma once

#include <cstdint>

#include "menu/parts/MenuPartsBase.h"
#include "menu/parts/PlayerInformationWindow.h"

class JobsMenuButton;
class JobsMenuListControl;
class JobsMenuScrollBar;

namespace menu::parts {
class Fade;
class Window;
}  // namespace menu::parts

namespace menu::parts::ability {

// An ability's name, null for none; its battle icon (that of the command it grants), -1 for none.
// (AbilityCommandList.cpp)
const char* abilityName(int ability);
int abilityIcon(int ability);

// The abilities a member may set, two to a row; row 0 is the empty choice that clears a slot.
// (AbilityCommandList.cpp)
class CommandListWindow : public MenuPartsBase {
public:
    static constexpr int kMaxRows = 256;  // rows, the empty choice included
    static constexpr int kEmptyChoiceMessage = 113;

    explicit CommandListWindow(MenuWidget* owner);

    JobsMenuListControl* create(int listID, int position);
    // The fade shows while disabled; touch and selection follow.
    void setEnable(bool enable);
    // 0 for rows outside 0-255.
    int getAbilityID(int row) const;
    void updateItemInfo();
    JobsMenuListControl* list() const { return list_; }

    void release() override;

private:
    void createListWindow(int listID);
    void createScrollBar();
    void createFade();

    Fade* fade_ = nullptr;
    JobsMenuScrollBar* scrollBar_ = nullptr;  // in the owner widget
    JobsMenuListControl* list_ = nullptr;     // in the owner widget
    int position_ = 0;
    int abilityIDs_[kMaxRows] = {};
};

// A member's ability slots by job. Slots 0-3 of AbilityManager.
enum eAbilitySlot : int32_t {
    kSlot0 = 0,
    kSlot1 = 1,
    kSlot2 = 2,
    kSlot3 = 3,
};

struct EquipCommandWindowCreateParam {
    int windowID;
    int position;
    int buttonIDs[3];  // button records 0, 1 and 2
    int fixedID;       // the fixed command, record 3
};

// The job's slot buttons: the fixed command and one to three free slots, with a blinking dummy cursor.
// (AbilityEquipCommand.cpp)
class EquipCommandWindow : public MenuPartsBase {
public:
    // Button records; kFixed is the job's fixed command.
    enum eButton : int32_t {
        kButton0 = 0,
        kButton1 = 1,
        kButton2 = 2,
        kFixed = 3,
        kButtonCount = 4,
    };
    // Slot layouts by job.
    enum eLayout : int32_t {
        kLayoutOrdinary = 0,  // one free slot
        kLayoutJob1 = 1,      // two free slots, no fixed command
        kLayoutJob26 = 2,     // three free slots
    };
    static constexpr int kBlinkWrap = 1000;

    explicit EquipCommandWindow(MenuWidget* owner) : MenuPartsBase(owner) {}

    // The result of selecting record 0's button.
    int create(const EquipCommandWindowCreateParam& param);
    // The free slot button 0-2 chosen, or -1; `second` is true when the same free button was chosen twice running.
    int select(int buttonID, bool& second);
    // Only on a slot the job lets the player set.
    void setAbility(eButton button, int abilityID);
    void showDummyCursor(bool show);
    void setCursorVisible(bool visible) { cursorVisible_ = visible; }
    // The ability shown by the selected button.
    int getSelectButtonForAbility() const;
    // The ability slot (0-3) that button record `button` shows; -1 when the layout has no such button.
    int getSlot(int button) const;
    // Each draw: the blinking dummy cursor or the solid one.
    void updateCursor(QelGraphics3D* g);

    void release() override;
    void drawFront(QelGraphics3D* g) override;

private:
    struct SlotButton {
        JobsMenuButton* button = nullptr;  // in the owner widget
        eAbilitySlot slot = kSlot0;
        int abilityID = 0;
    };

    int position_ = 0;
    eLayout layout_ = kLayoutOrdinary;
    bool dummyCursor_ = false;
    float cursorX_ = 0;
    float cursorY_ = 0;
    int lastSelectID_ = -1;
    int blinkCounter_ = 0;
    bool cursorVisible_ = false;
    Window* frame_ = nullptr;
    SlotButton buttons_[kButtonCount];
};

// The ability screen's member header. (AbilityPlayerInformation.cpp)
class PlayerInformationWindow : public parts::PlayerInformationWindow {
public:
    explicit PlayerInformationWindow(MenuWidget* owner) : parts::PlayerInformationWindow(owner) {}

    void drawBack(QelGraphics3D* g) override;
};

}  // namespace menu::parts::ability
