#pragma once

#include <cstdint>

#include "menu/parts/MenuPartsBase.h"

class JobsMenuButton;
class JobsMenuConfigListControl;
class JobsMenuHolizontalBar;
class JobsMenuScrollBar;

namespace menu::parts::config {

// The option buttons of the options list, by index.
enum eButton : int32_t {
    kBattleModeWait = 0,    // battle mode 1
    kBattleModeActive = 1,  // battle mode 0
    kBattleSpeed0 = 2,      // 2 to 7: battle speed 0 to 5
    kMessageSpeed0 = 8,     // 8 to 13: battle message speed 0 to 5
    kReequipOn = 14,
    kReequipOff = 15,
    kCursorReset = 16,   // cursor position 0
    kCursorMemory = 17,  // cursor position 1
    kObliqueOn = 18,
    kObliqueOff = 19,
    kPadType0 = 20,
    kPadType1 = 21,
    kButtonCount = 22,
};
inline constexpr int kSpeedSteps = 6;

// The rows of the options list.
enum eRow : int32_t {
    kRowBgmVolume = 0,
    kRowSeVolume = 1,
    kRowBattleMode = 2,
    kRowBattleSpeed = 3,
    kRowMessageSpeed = 4,
    kRowReequip = 5,
    kRowCursor = 6,
    kRowOblique = 7,
    kRowPadType = 8,
    kRowBestiary = 9,
    kRowHelp = 10,
    kRowReturnToTitle = 11,
    kRowCount = 12,
};

// One row: its label and its information line (system messages); the last three rows have their entry flag clear.
struct RowText {
    int label;
    int information;
};
inline constexpr RowText kRowTexts[kRowCount] = {
    {504, 514}, {505, 515}, {154, 162}, {155, 163}, {156, 164}, {560, 640},
    {157, 165}, {645, 646}, {665, 668}, {580, 643}, {159, 167}, {160, 168},
};

// One option button: its text (system message) and its place inside the list.
struct ButtonPlace {
    int message;
    int x, y, w, h;
};
inline constexpr ButtonPlace kButtonPlaces[kButtonCount] = {
    {170, 232, 95, 150, 30},  {169, 426, 95, 150, 30},  {231, 232, 139, 48, 30},  {232, 291, 139, 48, 30},
    {233, 350, 139, 48, 30},  {234, 409, 139, 48, 30},  {235, 468, 139, 48, 30},  {236, 527, 139, 48, 30},
    {231, 232, 183, 48, 30},  {232, 291, 183, 48, 30},  {233, 350, 183, 48, 30},  {234, 409, 183, 48, 30},
    {235, 468, 183, 48, 30},  {236, 527, 183, 48, 30},  {145, 232, 227, 150, 30}, {146, 426, 227, 150, 30},
    {173, 232, 271, 150, 30}, {174, 426, 271, 150, 30}, {175, 232, 315, 150, 30}, {176, 426, 315, 150, 30},
    {666, 232, 359, 150, 30}, {667, 426, 359, 150, 30},
};

// The volume bars' item ids, range and size.
inline constexpr int kBgmBarID = 118;
inline constexpr int kSeBarID = 119;
inline constexpr int kVolumeRange = 100;
inline constexpr int kVolumeKnobWidth = 30;

struct ListWindowCreateParam {
    int ids[kButtonCount];  // item ids of the option buttons, by eButton
};

// The options list: twelve rows, the option buttons and the two volume bars registered with the toolkit's options
// list, which moves, clips, draws and touches them with their rows. Every setter writes its option word at once and
// checks the one matching button of its row. The buttons and bars belong to this part. (ConfigListWindow.cpp; the
// option setters in ConfigOptions.cpp)
class ListWindow : public MenuPartsBase {
public:
    explicit ListWindow(MenuWidget* owner) : MenuPartsBase(owner) {}

    void create(const ListWindowCreateParam& ids);
    void createListWindow();
    void createScrollBar();
    void createButton(eButton index, int id);
    // The 22 buttons, then shows the current options.
    void createButton(const ListWindowCreateParam& ids);
    void createSlider();
    // Indices above 21 are ignored.
    void checkButton(eButton index, bool checked);

    void setBattleMode(int mode);
    void setBattleSpeed(int speed);
    void setBattleMessageSpeed(int speed);
    void setReequip(int reequip);
    void setCursorPosition(int position);
    // Stored inverted: 0 is on.
    void setObliqueMove(bool on);
    void setGamePadType(int type);
    // Not editable here: does nothing.
    void setScreenFix(bool fix);
    // The bar's value into the volume word, applied.
    void updateBGM();
    void updateSE();

    // Follows the bars, then answers the selected row (-1 for none); `confirmed` becomes true when that row was
    // confirmed by a tap.
    int execute(bool& confirmed);
    void setFirstSelect(int row);
    JobsMenuConfigListControl* list() const { return list_; }
    JobsMenuHolizontalBar* bgmBar() const { return bgmBar_; }
    JobsMenuHolizontalBar* seBar() const { return seBar_; }

    void release() override;

private:
    // Unchecks the buttons first..last and checks `on` when it lies among them.
    void checkOne(int first, int last, int on);

    JobsMenuConfigListControl* list_ = nullptr;   // in the owner widget
    JobsMenuScrollBar* scrollBar_ = nullptr;      // in the owner widget
    JobsMenuHolizontalBar* bgmBar_ = nullptr;     // owned by the part
    JobsMenuHolizontalBar* seBar_ = nullptr;      // owned by the part
    JobsMenuButton* buttons_[kButtonCount] = {};  // owned by the part
};

}  // namespace menu::parts::config
