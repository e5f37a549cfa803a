#pragma once

#include <cstdint>

#include "menu/MenuBase.h"

class QelTextInputControl;

namespace menu {

namespace parts {
class Button;
class PlayerImage;
namespace entry {
class Window;
}
}  // namespace parts

// The running text input of the name entry; null when none runs. It outlives the screen only until doTerminate.
extern QelTextInputControl* g_textInput;

// The name entry (screen 2): the host's text editor names the member that the field's script chose.
// (MenuNameEntry.cpp)
class MenuNameEntry : public MenuBase {
public:
    enum eItemID : int32_t {
        kOkButtonID = 14,
        kEntryWindowID = 16,
        kDefaultButtonID = 39,
        kTextFieldID = 120,
    };
    enum eMessage : int32_t {
        kMessageHeading = 211,
        kMessageDefault = 492,
        kMessageOk = 112,
        kMessageExplanation = 473,
    };
    static constexpr int kNameSize = 128;     // name_, with its terminator
    static constexpr int kMaxNameLength = 6;  // characters, not bytes
    static constexpr int kFigureAnimation = 16;

    MenuNameEntry() = default;

    void doInitialize() override;
    // Writes a valid name into the member, plays the done sound, ends a running input and deletes the parts.
    void doTerminate() override;
    void onDraw(QelGraphics3D* g) override;
    void onExecute() override;

    // Starts the host's text input on the current name.
    void touch();
    // 1 to kMaxNameLength characters.
    bool checkMessage() const;
    // Closes the menu on a valid name, else the refuse sound.
    void EndInput();
    void setDefault();
    // A valid name only, cut at a character boundary to what a save keeps.
    void setMessage();
    void releaseTextField();

private:
    // One update of a running input; true while it runs (nothing else happens then).
    bool updateTextInput();

    parts::Button* okButton_ = nullptr;
    parts::Button* defaultButton_ = nullptr;
    parts::PlayerImage* image_ = nullptr;
    parts::entry::Window* entryWindow_ = nullptr;
    parts::Button* fieldButton_ = nullptr;
    char name_[kNameSize] = {};  // UTF-8
};

}  // namespace menu
