// Buttons that event scripts place on the screen. They live in the field's system widget container, report their
// taps with the script's ID, and vanish unless the script sets them again within a few frames.

#include <algorithm>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "ui/JobsMenuButton.h"
#include "ui/MenuWidget.h"

namespace {

// Keeps a table of slots in step with the buttons held by the system widget container.
// AddScriptButton refreshes the slot that already has the ID or fills an empty one, and setting
// the age back to 0 is what keeps a button alive. SyncScriptButton passes the enabled state on to
// the buttons, ages the slots and removes buttons that were not refreshed. The container owns the
// buttons, so RemoveScriptButton takes the button out and clears the slot together.
// GetPushScriptButtonID reads a tap back from the container's result.
constexpr uint32_t kWhite = 0xFFFFFF00u;
constexpr int kPadKeyKind = 1;      // the game-pad key presses the button
constexpr int kPadKey = 0x4000;     // the key that presses a pad-key button
constexpr int kSmallFontSize = 14;  // for a text that nearly fills its button
constexpr int kTextMargin = 15;
constexpr int kIdleButtonType = JobsMenuButton::kTypeBorder;

// Key and ID both have to match, so entries of other keys or other buttons stay where they are.
void ClearPadKey(MenuWidget* widget, int resultId) {
    if (widget == nullptr) return;
    for (PADDIRECT_ENTRY& entry : widget->padDirect.entries) {
        if (entry.key == kPadKey && entry.id == resultId) entry = PADDIRECT_ENTRY{};
    }
}

// Appends the entry in the first empty place of the container's key table; a full table takes no more.
void AddPadKey(MenuWidget* widget, int resultId) {
    if (widget == nullptr) return;
    // Edits a copy and hands it over through SetPadDirect once an entry is added; a pair already
    // listed returns early, so it is not listed twice.
    PADDIRECT table = widget->padDirect;
    for (PADDIRECT_ENTRY& entry : table.entries) {
        if (entry.key == kPadKey && entry.id == resultId) return;
    }
    for (PADDIRECT_ENTRY& entry : table.entries) {
        if (entry.key != 0) continue;
        entry = PADDIRECT_ENTRY{kPadKey, resultId, 0};
        widget->SetPadDirect(&table);
        return;
    }
}

}  // namespace

// Forgets the slots without touching the buttons; ReleaseScriptButton is the call that takes them
// out of the container.
void FieldClass2::InitScriptButton() {
    for (ScriptButtonSlot& slot : screen.buttons) slot = ScriptButtonSlot{};
}

void FieldClass2::AddScriptButton(int id, int kind, const char* text, int x, int y, int width, int height, bool confirm,
                                  bool followMenu) {
    GameClass& game = Game();
    const auto fit = [&](JobsMenuButton* button) {
        button->SetText(text);
        button->position = {static_cast<float>(x), static_cast<float>(y)};
        button->size = button->contentSize = {static_cast<float>(width), static_cast<float>(height)};
        const int textWidth = text != nullptr ? game.stringWidth(text) : 0;
        // At width 100 a text of 85 or more gets size 14 and one of 84 gets 0; a null text counts
        // as 0 wide.
        button->fontSize = textWidth >= width - kTextMargin ? kSmallFontSize : 0;
    };
    // An ID already in use updates its button in place, so repeating the call makes no second
    // button; the kind is not looked at again.
    for (ScriptButtonSlot& slot : screen.buttons) {
        if (slot.button == nullptr || slot.id != id) continue;
        fit(slot.button);
        slot.confirm = confirm ? 1 : 0;
        slot.followMenu = followMenu ? 1 : 0;
        slot.age = 0;
        return;
    }
    if (controls.system == nullptr) return;
    // If no slot is empty, the call ends without creating a button.
    for (ScriptButtonSlot& slot : screen.buttons) {
        if (slot.button != nullptr || slot.id != -1) continue;
        const int resultId = id | kScriptButtonIdBit;
        auto* button = new JobsMenuButton(JobsMenuButton::kTypeButton, resultId, -1, nullptr, x, y, width, height);
        fit(button);
        button->setAlpha(static_cast<unsigned char>(field_button::kAlphaFull));
        // The low byte of kWhite is 0, which leaves room to OR the alpha in.
        button->setMessageColor(static_cast<int>(kWhite | static_cast<uint32_t>(field_button::kAlphaFull)));
        if (kind == kPadKeyKind) AddPadKey(controls.system, resultId);
        controls.system->AddItem(button);
        slot.button = button;
        slot.id = id;
        slot.confirm = confirm ? 1 : 0;
        slot.followMenu = followMenu ? 1 : 0;
        slot.age = 0;
        return;
    }
}

void FieldClass2::RemoveScriptButton(int id) {
    for (ScriptButtonSlot& slot : screen.buttons) {
        if (slot.button == nullptr || slot.id != id) continue;
        MenuWidget* widget = controls.system;
        if (widget != nullptr) {
            // The selection must be dropped while the button still exists, since RemoveItem
            // deletes it.
            if (widget->activeItem == slot.button) widget->ResetSelectState();
            ClearPadKey(widget, id | kScriptButtonIdBit);
            widget->RemoveItem(slot.button);  // the container deletes it
        }
        slot = ScriptButtonSlot{};
    }
}

void FieldClass2::ReleaseScriptButton() {
    for (ScriptButtonSlot& slot : screen.buttons) {
        if (slot.button != nullptr) RemoveScriptButton(slot.id);
        slot = ScriptButtonSlot{};
    }
}

int FieldClass2::GetPushScriptButtonID() const {
    const MenuWidget* widget = controls.system;
    if (widget == nullptr || widget->resultKind != kResultFired || (widget->resultId & kScriptButtonIdBit) == 0) {
        return -1;
    }
    // The low 16 bits are returned, so a script ID has to fit in them.
    return widget->resultId & 0xFFFF;
}

void FieldClass2::SyncScriptButton() {
    const bool enabled =
        !CheckSyncEventActive() && !IsUpdateNextMainMode() && IsMovePlayerActive() && IsMenuChangeEnabled();
    const JobsMenuButton* menu = controls.buttons[kButtonMenu];
    for (ScriptButtonSlot& slot : screen.buttons) {
        JobsMenuButton* button = slot.button;
        if (button == nullptr) continue;
        button->isEnable = enabled;
        button->isVisible = enabled;
        // Overrides the general state set just above with that of the menu button.
        if (slot.followMenu != 0 && menu != nullptr) {
            button->isEnable = menu->isEnable;
            button->isVisible = menu->isVisible;
            button->alpha = menu->alpha;
            button->messageColor = menu->messageColor;
        }
        if (!button->isEnable) button->buttonType = kIdleButtonType;
        // The age is tested before it is counted up, so a button goes on call
        // kScriptButtonLifetime + 2 after its last refresh.
        if (slot.age > kScriptButtonLifetime) {
            RemoveScriptButton(slot.id);
            // The button is deleted and the slot is reset by now, so the age must not be counted
            // up.
            continue;
        }
        ++slot.age;
    }
}

bool FieldClass2::IsScriptButtonSelectPushEnable() const {
    for (const ScriptButtonSlot& slot : screen.buttons) {
        if (slot.button != nullptr && slot.confirm != 0) return true;
    }
    return false;
}
