#pragma once

#include <cstdint>

#include "menu/MenuBase.h"

namespace menu {

namespace parts {
class Button;
class DialogWindow;
class MainOptionWindow;
class MainSelect;
class PlayerStatusList;
class TitleNameLong;
}  // namespace parts

// Returns the game to the title after a quick save: reloads the suspend record (so the title's continue finds it)
// and starts the band wipe; the mode change then ends the menu. Shared by the main menu and the cloud screen.
// (MenuMain.cpp)
void leaveToTitleAfterQuickSave();

// The screen the field opens from its menu pause: the party's status, ten commands, the map name, play time and
// money, and the back button. The quick-save command writes the suspend record and, on success, goes to the title.
// (MenuMain.cpp; the quick save in MenuMainQuickSave.cpp)
class MenuMain : public MenuBase {
public:
    // Item ids of the commands, in the order of the command column.
    enum eCommand : int32_t {
        kCommandJob = 54,
        kCommandAbility = 55,
        kCommandItem = 56,
        kCommandMagic = 57,
        kCommandEquip = 58,
        kCommandStatus = 59,
        kCommandFormation = 60,
        kCommandConfig = 61,
        kCommandQuickSave = 62,
        kCommandSave = 63,
    };
    // Other item ids of the screen.
    enum eItemID : int32_t {
        kPlayerListID = 28,
        kFirstFrameID = 29,  // 29 to 32: the four status rows' frames
        kOptionWindowID = 33,
        kSelectWindowID = 64,
    };
    enum eState : int32_t {
        kStateCommand = 0,
        kStateQuickSave = 1,
        kStateToTitle = 2,
    };
    enum eDialogState : int32_t {
        kDialogAsk = 0,        // open the yes/no question
        kDialogAnswer = 1,     // read the answer; on yes save and show the outcome
        kDialogCloudInfo = 2,  // first quick save of the installation: on to the cloud screen
        kDialogReminder = 3,   // the reminder message instead
        kDialogReminderWait = 4,
        kDialogClose = 5,
    };
    enum eMessage : int32_t {
        kMessageQuickSaveTitle = 36,
        kMessageQuickSaveQuestion = 39,
        kMessageQuickSaved = 40,
        kMessageQuickSaveFailed = 41,
        kMessageCloudReminder = 659,
    };
    static constexpr int kSoftKeys = 9;

    // The command under the cursor, kept across screen switches.
    static int selectID_;

    MenuMain();

    void doInitialize() override;
    void doTerminate() override;
    void onDraw(QelGraphics3D* g) override;
    void onExecute() override;

    // Puts the cursor mark on the command `id` and remembers it.
    void showCursor(int id);

private:
    void createPlayerList();
    void createSelectList();
    void createOptionWindow();
    void setPadMenu();
    void stateStandardCheckInput();
    void stateDialogCheckInput();
    void stateSuspendCheckInput();
    // The screen a command opens, or kMenuNone for the quick save and unknown ids.
    static int screenOfCommand(int id);

    eState state_ = kStateCommand;
    eDialogState dialogState_ = kDialogAsk;
    parts::PlayerStatusList* playerList_ = nullptr;
    parts::MainSelect* select_ = nullptr;
    parts::MainOptionWindow* option_ = nullptr;
    parts::Button* backButton_ = nullptr;
    parts::DialogWindow* dialog_ = nullptr;
    bool saved_ = false;       // the quick save succeeded
    bool cloudShown_ = false;  // the first-save information flag was set when the screen was made
};

// Shown once after the first save or quick save of the installation: how to keep saves safe with the platform's
// cloud service. It draws its own picture (texture slot 9, disposed by the screen) and leads on to the title, the
// main menu or the field. (MenuCloud.cpp)
class MenuCloud : public MenuBase {
public:
    enum eState : int32_t {
        kStateWaiting = 0,
        kStateToTitle = 1,
    };
    enum eDialogState : int32_t {
        kDialogStart = 0,
        kDialogWaitOk = 1,
        kDialogLeave = 2,
    };
    enum eItemID : int32_t { kOkButtonID = 34 };
    enum eMessage : int32_t {
        kMessageWarning = 651,
        kMessageHowTo = 652,
        kMessageHowToTV = 701,
        kMessageDetail = 653,
        kMessageRestore = 654,
        kMessageCaution = 655,
        kMessageTitle = 657,
        kMessageOk = 658,
    };
    static constexpr int kPictureTextureSlot = 9;

    MenuCloud() = default;

    void doInitialize() override;
    void doTerminate() override;
    void onDraw(QelGraphics3D* g) override;
    void onExecute() override;
    // The cloud picture instead of the wallpaper.
    void drawBG(QelGraphics3D* g) override;

private:
    void dialogControl();
    void stateSuspend();

    eState state_ = kStateWaiting;
    eDialogState dialogState_ = kDialogStart;
    parts::Button* okButton_ = nullptr;
    parts::TitleNameLong* title_ = nullptr;
};

}  // namespace menu
