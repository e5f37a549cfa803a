#pragma once

#include <cstdint>

#include "menu/MenuBase.h"

namespace menu {

namespace parts {
class Button;
class DialogWindow;
class MainOptionWindow;
class PlayerStatusList;
class TitleName;
class Window;
namespace save {
class ListWindow;
}
}  // namespace parts

// Slot chosen on the save list, kept across screen switches.
extern int g_slot;
// Slot chosen on the load list, kept across screen switches.
extern int g_SelectSaveSlot;

// The suspend record's entry in the game's save-slot table.
inline constexpr int kSuspendSlotEntry = 15;

// Item ids and messages of the save, load and delete screens.
enum eSaveItemID : int32_t {
    kSaveInfoWindowID = 114,
    kSaveListID = 38,
    kLoadListID = 25,
    kDeleteButtonID = 36,
    kYesButtonID = 34,
    kNoButtonID = 35,
    kSlotPlayerListID = 28,
    kSlotFirstFrameID = 29,  // 29 to 32
    kSlotOptionWindowID = 33,
};
enum eSaveMessage : int32_t {
    kMessageYes = 1,
    kMessageNo = 2,
    kMessageSaveTitle = 32,
    kMessageSaveQuestion = 53,
    kMessageSaved = 54,
    kMessageSaveFailed = 55,  // also shown when a delete fails
    kMessageLoadQuestion = 56,
    kMessageLoaded = 57,
    kMessageContinueQuestion = 58,
    kMessageLoadTitle = 178,
    kMessageLoadFailed = 421,
    kMessageDelete = 458,
    kMessageDeleteQuestion = 474,
    kMessageDeleted = 476,
    kMessageSaveInfo = 485,
    kMessageLoadInfo = 486,
    kMessageCloudReminder = 659,
};

// ---- Shared flow (SaveFlow.cpp) ----

// Whether save slot `slot` (0-14, or the suspend entry) holds a game.
bool isSlotUsed(int slot);
// Writes the running game into `slot`, plays the outcome's sound and opens the outcome's message on `dialog`
// (created on first use). Answers whether the write succeeded.
bool saveAndReport(MenuWidget* widget, parts::DialogWindow*& dialog, int slot);
// Leaves a finished save: to the main menu when the save screen came from it, else back to the field.
void leaveSaveScreen();
// The field mode that ends the field's menu pause once the menu has closed.
inline constexpr int kFieldModeMenuPauseEnd = 0x31000;

// The layout that the save and load lists share: title, information line, back and delete buttons, the slot list
// and its two pad grids. (SlotListScreen.cpp)
class SlotListScreen : public MenuBase {
protected:
    void createLayout(int titleMessage, int infoMessage, int listID, int firstSlot);
    void releaseLayout();
    // The slot under the list's selection.
    int selectedSlot() const;
    // Asks for the delete confirmation of the selected slot, coming from `from` (MenuDeleteConfirm::eDeleteType);
    // an empty slot is refused with a sound.
    void requestDelete(int from);

    parts::TitleName* title_ = nullptr;
    parts::Window* infoWindow_ = nullptr;
    parts::Button* backButton_ = nullptr;
    parts::Button* deleteButton_ = nullptr;
    parts::save::ListWindow* list_ = nullptr;
};

// The layout that the three confirmations share: the slot's party and summary, yes and no, the question, and one
// message dialog. (SlotConfirmScreen.cpp)
class SlotConfirmScreen : public MenuBase {
public:
    enum eState : int32_t {
        kStateSelect = 0,  // yes or no
        kStateDialog = 1,  // the work and its messages
    };

    void onDraw(QelGraphics3D* g) override;

protected:
    // `question` is a system message drawn with `questionWidth` (-1: no wrap); `clock` draws the slot's clock mark.
    void createLayout(int shownSlot, int question, int questionWidth, bool clock);
    void releaseLayout();
    // Shows another slot's party and summary (kRunningGame for the running game).
    void showSlot(int slot);
    // Opens a message dialog with system message `message`, creating the dialog part on first use.
    void showMessage(int message);
    // The dialog has answered; it is then deleted.
    bool closeMessageWhenAnswered();
    // The yes or no tap of this update, else the host's back key as no (with the cursor sound): kYesButtonID,
    // kNoButtonID or -1. `whileHeld` reads the key as held (save and load), else as newly pressed (delete).
    int readAnswer(bool whileHeld);

    eState state_ = kStateSelect;
    int dialogState_ = 0;
    int shownSlot_ = 0;  // the slot whose preview is shown
    int question_ = 0;
    int questionWidth_ = -1;
    bool clock_ = false;
    parts::PlayerStatusList* playerList_ = nullptr;
    parts::MainOptionWindow* option_ = nullptr;
    parts::Button* yesButton_ = nullptr;
    parts::Button* noButton_ = nullptr;
    parts::DialogWindow* dialog_ = nullptr;
};

// The slot list for saving, from the main menu or a field save point. (MenuSave.cpp)
class MenuSave : public SlotListScreen {
public:
    enum eState : int32_t {
        kStateSelect = 0,
        kStateSave = 1,
    };
    enum eDialogState : int32_t {
        kDialogCheckSlot = 0,  // a used slot goes to the overwrite confirmation
        kDialogWrite = 1,
        kDialogWaitResult = 2,
        kDialogCloudInfo = 3,
        kDialogReminder = 4,
        kDialogReminderWait = 5,
        kDialogLeave = 6,
    };

    MenuSave();

    void doInitialize() override;
    void doTerminate() override;
    void onDraw(QelGraphics3D* g) override;
    void onExecute() override;

private:
    void seveControl();
    void dialogControl();

    eState state_ = kStateSelect;
    eDialogState dialogState_ = kDialogCheckSlot;
    parts::DialogWindow* dialog_ = nullptr;
    bool cloudShown_ = false;  // the first-save information flag was set when the screen was made
};

// Confirms overwriting a used slot, then saves. (MenuSaveConfirm.cpp)
class MenuSaveConfirm : public SlotConfirmScreen {
public:
    enum eDialogState : int32_t {
        kDialogWrite = 0,
        kDialogWaitResult = 1,
        kDialogCloudInfo = 2,
        kDialogReminder = 3,
        kDialogReminderWait = 4,
        kDialogLeave = 5,
    };

    MenuSaveConfirm();

    void doInitialize() override;
    void doTerminate() override;
    void onExecute() override;

private:
    void selectControl();
    void dialogControl();

    bool cloudShown_ = false;
};

// The slot list for loading, from the title. (MenuLoad.cpp)
class MenuLoad : public SlotListScreen {
public:
    MenuLoad() = default;

    void doInitialize() override;
    void doTerminate() override;
    void onDraw(QelGraphics3D* g) override;
    void onExecute() override;
};

// Confirms and loads a slot, or the suspend record (the title's continue opens it directly). (MenuLoadConfirm.cpp)
class MenuLoadConfirm : public SlotConfirmScreen {
public:
    enum eType : int32_t {
        kSuspendRecord = 0,
        kSaveSlot = 1,  // slot g_SelectSaveSlot
    };
    enum eDialogState : int32_t {
        kDialogLoad = 0,
        kDialogWaitResult = 1,
        kDialogFinish = 2,
    };

    static void setLoadType(eType type);

    MenuLoadConfirm();

    void doInitialize() override;
    void doTerminate() override;
    void onExecute() override;

private:
    void selectControl();
    void dialogControl();
    // Takes over the loaded options: music stopped, volumes, key pad type and screen fix.
    void applyLoadedGame();
    // After a failed load or a no: back to the list, or out to the title for the suspend record.
    void goBack();

    static eType loadType_;
    bool loaded_ = true;
};

// Confirms and deletes a used slot, from the save or the load list. (MenuDeleteConfirm.cpp)
class MenuDeleteConfirm : public SlotConfirmScreen {
public:
    enum eDeleteType : int32_t {
        kFromSaveList = 0,
        kFromLoadList = 1,
    };
    enum eDialogState : int32_t {
        kDialogDelete = 0,
        kDialogWaitResult = 1,
        kDialogBack = 2,
    };

    // Called before MenuSystem::call(kMenuDeleteConfirm).
    static void setup(eDeleteType type, int slot);

    MenuDeleteConfirm() = default;

    void doInitialize() override;
    void doTerminate() override;
    void onExecute() override;

private:
    void selectControl();
    void dialogControl();
    // Back to the list it came from.
    void backToList();

    static eDeleteType type_;
    static int slot_;
};

}  // namespace menu
