// The field's on-screen controls: the slide pad over the whole screen, the seven buttons and their keys, the soft
// keys, and the suspend save made the first time the player walks freely on a map. The system widget owns the pad,
// the buttons and the script buttons; the field deletes only the widget.

#include <algorithm>
#include <cmath>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/scenes/MainMode.h"
#include "game/shell/App.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"
#include "ui/JobsMenuButton.h"
#include "ui/JobsMenuSlidePad.h"
#include "ui/MenuWidget.h"

namespace {

constexpr int kSaveLabelMessage = 32;
// Widest save label, in the units of stringWidth, that still fits the fixed 76-wide button; a
// wider one makes the button grow to the left.
constexpr int kSaveButtonNarrowLabel = 64;
// Added to a button's alpha in each update while it shows; the sum is capped at kAlphaFull.
constexpr int kButtonFadeStep = 32;
constexpr int kHiddenTouchBlock = 2;
// The tests against this are strict: counting from 0, updates 0 to 7 ignore taps and the pad, and
// the ninth is the first to act on them.
constexpr int kControlsSettleFrames = 7;
constexpr int kAbilityToggle = 0x100;

// Soft-key labels of the main mode.
constexpr int kSoftSave = 17;
constexpr int kSoftMenu = 4;

// The value a button is made with is the icon drawn in front of its text; the field's buttons have none (icon 0 is
// the hand cursor). An image button's picture is its type icon.
constexpr int kNoContentIcon = -1;

// One fixed button. The index picks its slot in controls.buttons and controls.alpha, while the id
// is what the widget reports in resultId, so the two must not be mixed up.
struct ImageButton {
    FieldButtonIndex index;
    int id;
    JobsMenuButton::BUTTON_TYPE type;
    int icon;
    int x, y, w, h;
};

// The save button is absent because its place and width depend on its label. Together with it,
// these rows must fill every slot below kCount, since CreateControls uses each slot without a null
// test.
constexpr ImageButton kImageButtons[] = {
    {kButtonMenu, field_button::kMenu, JobsMenuButton::kTypeIcon, field_button::kIconMenu, 572, 4, 64, 42},
    {kButtonToggle, field_button::kToggle, JobsMenuButton::kTypeIcon, field_button::kIconToggle, 584, 328, 48, 48},
    {kButtonBoard, field_button::kBoard, JobsMenuButton::kTypeIcon, field_button::kIconBoard, 584, 136, 48, 48},
    {kButtonLeave, field_button::kLeave, JobsMenuButton::kTypeIcon, field_button::kIconLeave, 584, 200, 48, 48},
    {kButtonAction, field_button::kAction, JobsMenuButton::kTypeIcon, field_button::kIconAction, 584, 264, 48, 48},
    {kButtonWorldMap, field_button::kWorldMap, JobsMenuButton::kTypeNone, -1, 6, 6, 120, 120},
};

// Keys that press the buttons without a touch.
constexpr PADDIRECT_ENTRY kDirectKeys[] = {
    {0x8000, field_button::kMenu, 0},
    {0x4000, field_button::kWorldMap, 0},
    {0x4000, field_button::kSave, 0},
    {0x2000, field_button::kToggle, 0},
    {0x400, field_button::kLeave, kDirectRepeat},
    {0x800, field_button::kBoard, kDirectRepeat},
};

QelTouchPanel* Touch() {
    return GetTouchInfo();
}

// Only the first touch counts. The mark stays set until someone clears it, so whoever acts on a
// tap must also consume it, or it acts again.
bool TapPending() {
    const QelTouchPanel* touch = Touch();
    return touch != nullptr && touch->pressPending[0];
}

void ClearPendingTap() {
    if (QelTouchPanel* touch = Touch(); touch != nullptr) touch->pressPending[0] = false;
}

// Keys added here reach the game in the next update.
void PressKey(int key) {
    // Keys are OR-ed in, so several presses made in one update add up instead of replacing each
    // other.
    g_myApplet->pendingNewKeys |= static_cast<uint32_t>(key);
}

void HoldKey(int key) {
    g_myApplet->pendingHeldKeys |= static_cast<uint32_t>(key);
}

// Takes a single direction bit. A combined mask such as up and right matches no case and gives 0,
// which is why MoveControlsPad splits its mask first.
int SlidePadKey(int direction) {
    switch (direction) {
        case JobsMenuSlidePad::kDirUp: return field_key::kUp;
        case JobsMenuSlidePad::kDirDown: return field_key::kDown;
        case JobsMenuSlidePad::kDirLeft: return field_key::kLeft;
        case JobsMenuSlidePad::kDirRight: return field_key::kRight;
        default: return 0;
    }
}

void ShowButton(JobsMenuButton* button, bool show) {
    if (button == nullptr) return;
    button->isEnable = show;
    button->isVisible = show;
    // Raises the wait to at least 2 but keeps a longer one: a count of 5 stays 5, a count of 0
    // becomes 2. Showing a button leaves the count alone.
    if (!show) button->waitCount = std::max(button->waitCount, kHiddenTouchBlock);
}

// Expects 0 to 255; the narrowing cast would turn 256 into 0. The text is tinted along with the
// picture so that both fade together.
void SetButtonAlpha(JobsMenuButton* button, int alpha) {
    if (button == nullptr) return;
    button->setAlpha(static_cast<unsigned char>(alpha));
    button->setMessageColor(static_cast<int>(WithAlpha(kOpaqueWhite, alpha)));
}

fVector2 SlidePadCentre(JobsMenuSlidePad& pad) {
    return fVector2{pad.position.x + pad.origin.x, pad.position.y + pad.origin.y};
}

float Distance(const fVector2& a, const fVector2& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void FieldClass2::CreateControls() {
    GameClass& game = Game();
    controls.system = new MenuWidget();
    controls.system->Initialize();
    controls.slidePad = new JobsMenuSlidePad(game.state.options.padType, 0, 0, 640, 384);
    controls.slidePad->id = field_button::kSlidePad;
    controls.system->AddItem(controls.slidePad);

    const char* label = game.GetSystemMessage(kSaveLabelMessage);
    const int labelWidth = label != nullptr ? game.stringWidth(label) : 0;
    // Both forms end at x 560, short of the menu button at 572. A label 64 wide gives 484 + 76;
    // one 100 wide gives x 444 and width 116, again 560.
    const int saveX = labelWidth <= kSaveButtonNarrowLabel ? 484 : 544 - labelWidth;
    const int saveW = labelWidth <= kSaveButtonNarrowLabel ? 76 : labelWidth + 16;
    auto* save =
        new JobsMenuButton(JobsMenuButton::kTypeRound, field_button::kSave, kNoContentIcon, label, saveX, 4, saveW, 38);
    controls.buttons[kButtonSave] = save;
    controls.system->AddItem(save);

    for (const ImageButton& entry : kImageButtons) {
        auto* button =
            new JobsMenuButton(entry.type, entry.id, kNoContentIcon, nullptr, entry.x, entry.y, entry.w, entry.h);
        button->typeIconId = entry.icon;
        controls.buttons[entry.index] = button;
        controls.system->AddItem(button);
    }
    for (int i = 0; i < field_button::kCount; ++i) {
        ShowButton(controls.buttons[i], false);
        // Must follow ShowButton, which has just set the wait to 2 by hiding the button; new
        // buttons start without a wait.
        controls.buttons[i]->waitCount = 0;
        // Starting at full means a button shown before any ResetSystemMenuButtonState appears
        // without a fade; the reset sets this to 0 and so brings the fade in.
        controls.alpha[i] = field_button::kAlphaFull;
    }
    controls.countdown = 5;
    // Marks the touch as dealt with, so UpdateButtonsShown looks at a new touch only after a busy
    // update has set this back to 0.
    controls.touchHandled = 1;

    PADDIRECT direct{};
    // The copy is not bounded by the target, so kDirectKeys must not outgrow the entries array.
    // Entries beyond the copied rows stay zero.
    std::copy(std::begin(kDirectKeys), std::end(kDirectKeys), direct.entries);
    controls.system->SetPadDirect(&direct);
}

void FieldClass2::ReleaseControls() {
    if (controls.system != nullptr) {
        controls.system->Finalize();
        delete controls.system;
    }
    // Deleting the widget leaves the pad and button pointers dangling, so all are cleared. A null
    // system also makes MoveControls return at once and lets this method be called twice.
    controls.system = nullptr;
    controls.slidePad = nullptr;
    for (JobsMenuButton*& button : controls.buttons) button = nullptr;
}

// Steps of the main process that drive the controls; `MoveMainProcess` calls it last.
void FieldClass2::MoveControls() {
    if (controls.system == nullptr) return;
    // Splits the whole update: when free, taps and the pad become keys; when busy, only a finished
    // tap does, as confirm.
    const bool busy = CheckSyncEventActive() || IsUpdateNextMainMode();
    if (!busy) {
        if (controls.frames > kControlsSettleFrames) {
            // The widget is updated near the end of this method, so the result read here comes
            // from before this update. A fired button takes precedence, and the pad does not steer
            // in that update.
            if (controls.system->resultKind == kResultFired)
                MoveControlsTap();
            else
                MoveControlsPad();
        }
    } else {
        QelTouchPanel* touch = Touch();
        if (touch != nullptr && touch->release[0] && touch->pressPending[0]) {
            PressKey(field_key::kConfirm);
            // Consumed here so that one tap gives one confirm. This also has to precede the reset
            // below, which puts back whatever pending state it finds.
            touch->pressPending[0] = false;
        }
        JobsMenuSlidePad* pad = controls.slidePad;
        // The reset leaves a pending tap alone: it is the touch that the released branch above turns into confirm
        // when it ends, and a message or a choice under way waits for it.
        if (touch != nullptr && controls.system->activeItem == nullptr && pad != nullptr && pad->isShown &&
            Distance(touch->GetPosition(0), SlidePadCentre(*pad)) >= pad->GetPadSize()) {
            const bool pending = touch->pressPending[0];
            ResetSystemMenuState();
            touch->pressPending[0] = pending;
        }
        // Asks the first free update after the event to decide whether a touch starting then
        // belongs to the pad.
        controls.touchHandled = 0;
    }
    UpdateButtonAvailability();
    // While an event runs, the buttons are hidden but a pending tap is kept: a touch lasts several updates, and only
    // its release, turned into confirm above, lets the player page a message or answer a choice by touch.
    if (!busy)
        UpdateButtonsShown();
    else
        ResetSystemMenuButtonState(0, false);
    // Runs after the show and hide steps, so the widget works with this update's button states
    // rather than the last one's.
    controls.system->Update();
    SyncScriptButton();
    ++controls.frames;
}

// Turns the fired button into a key press or, for boarding and leaving, into a flag and position
// for the scripts. Whatever the id, it ends by resetting the selection and the pending tap.
void FieldClass2::MoveControlsTap() {
    const int id = controls.system->resultId;
    // Script buttons share the id space with the field's own: the marker bit tells them apart and
    // the low 16 bits hold the script's id. Confirm is pressed only if a slot with that id still
    // has an enabled button.
    if ((id & kScriptButtonIdBit) != 0) {
        const int scriptId = id & 0xFFFF;
        for (const ScriptButtonSlot& slot : screen.buttons) {
            if (slot.id == scriptId && slot.button != nullptr && slot.button->isEnable) PressKey(field_key::kConfirm);
        }
    } else {
        switch (id) {
            case field_button::kToggle:
                // The state lives in controls, not just in the button, so that UpdateButtonsShown
                // can restore the picture when the button reappears.
                controls.toggled = controls.toggled != 0 ? 0 : 1;
                if (JobsMenuButton* toggle = controls.buttons[kButtonToggle]; toggle != nullptr)
                    toggle->isToggled = controls.toggled != 0;
                break;
            case field_button::kSlidePad:
                // The pad covers the whole screen, so its firing with a tap pending is a tap on
                // open ground and counts as confirm, unless script button selection is on.
                if (!IsScriptButtonSelectPushEnable() && TapPending()) {
                    PressKey(field_key::kConfirm);
                    HoldKey(field_key::kConfirm);
                }
                break;
            case field_button::kMenu: PressKey(field_key::kBack); break;
            case field_button::kSave: PressKey(field_key::kSave); break;
            case field_button::kWorldMap: PressKey(field_key::kWorldMap); break;
            case field_button::kAction: PressKey(field_key::kAction); break;
            case field_button::kBoard:
            case field_button::kLeave: {
                const bool board = id == field_button::kBoard;
                // Checked again because the result dates from an earlier update and the player may
                // have moved since. The ride itself does not change here; only the flag and the
                // player's position are recorded.
                if (player.player != nullptr && IsRideChange(player.player, board)) {
                    SetFlag(kFlagSystem,
                            board ? fixed_slot::kSystemFlagBoardButton : fixed_slot::kSystemFlagLeaveButton, true);
                    SetVariable(kVariableSystem, fixed_slot::kSystemVariableRideX,
                                static_cast<int>(player.player->posX));
                    SetVariable(kVariableSystem, fixed_slot::kSystemVariableRideY,
                                static_cast<int>(player.player->posY));
                }
                break;
            }
            default: break;
        }
    }
    ResetSystemMenuState();
}

void FieldClass2::MoveControlsPad() {
    JobsMenuSlidePad* pad = controls.slidePad;
    if (pad == nullptr || pad->CalcLength() < kSlidePadDeadZone) return;
    float strength = 0.0f;
    const int main = pad->CalcDir(&strength);
    // Drops the main direction from the secondary one, leaving just the extra direction of a
    // diagonal.
    const int sub = pad->CalcSubDir() & ~main;
    int keys = 0;
    // Relies on the four directions being consecutive single bits, with up the lowest and right
    // the highest. Main up with sub right gives the up and right keys together.
    for (int bit = JobsMenuSlidePad::kDirUp; bit <= JobsMenuSlidePad::kDirRight; bit <<= 1) {
        if (((main | sub) & bit) != 0) keys |= SlidePadKey(bit);
    }
    if (keys == 0) return;
    HoldKey(keys);
    const GameClass& game = Game();
    // Holding is repeated in each update, but the press is sent only while a tap is pending and
    // the game does not already see the keys, so a long push does not become a row of presses.
    if (!game.KeyState(keys) && !game.KeyTrigger(keys) && TapPending()) PressKey(keys);
}

// Hides what cannot be used now; the buttons that may show are kept in `controls.available` for the fade-in.
void FieldClass2::UpdateButtonAvailability() {
    bool action = false;
    // Without a map nothing can be boarded, left or landed on.
    FieldCharaData* me = IsMapLoaded() ? player.player : nullptr;
    // While riding, the action button depends on a place to get off. The position found is not
    // used here, only whether there is one.
    if (me != nullptr && player.rideKind != kOnFoot) {
        fVector2 landing{};
        action = CalcRideAlightPosition(mapState.info, me, player.rideKind, false, true, landing);
    } else if (player.selectedEvent >= 0) {
        const FieldEventHeader header = GetEventData(player.selectedEvent);
        const int boot = header.Byte(event_header::kBootCondition);
        // On foot, the selected event must both start by selection and have a nonzero vehicle
        // kind; an ordinary event to talk to or examine does not bring up the button.
        action =
            (boot == kBootSelect || boot == kBootRangeInSelect) && header.SignedByte(event_header::kVehicleKind) != 0;
    }
    if (!AbilityFlagEnable(kAbilityToggle)) {
        ShowButton(controls.buttons[kButtonToggle], false);
        // Losing the ability also switches the toggle off, so it does not come back already on.
        controls.toggled = 0;
    }
    const bool board = me != nullptr && IsRideChange(me, true);
    const bool leave = me != nullptr && IsRideChange(me, false);
    if (!board) ShowButton(controls.buttons[kButtonBoard], false);
    if (!leave) ShowButton(controls.buttons[kButtonLeave], false);
    if (!action) ShowButton(controls.buttons[kButtonAction], false);
    controls.available =
        (board ? 1 << kButtonBoard : 0) | (leave ? 1 << kButtonLeave : 0) | (action ? 1 << kButtonAction : 0);
}

void FieldClass2::UpdateButtonsShown() {
    if (!IsMovePlayerActive()) {
        ResetSystemMenuButtonState(0, false);
        // The reset has hidden this button already, but sets no wait for it; this call adds one.
        ShowButton(controls.buttons[kButtonSave], false);
    } else {
        if (!IsMenuChangeEnabled()) {
            ResetSystemMenuButtonState(0, false);
        } else {
            if (mapNameWindow.shown == 0 && controls.frames > kControlsSettleFrames) {
                // Tested before the decrement: from 5, the values 5 to 0 fail and the seventh
                // counted update, at -1, shows the buttons. Updates with the map name on screen do
                // not count.
                const bool settled = controls.countdown < 0;
                --controls.countdown;
                if (settled) {
                    ShowButton(controls.buttons[kButtonMenu], true);
                    if (IsWorldMapEnable()) ShowButton(controls.buttons[kButtonWorldMap], true);
                    if (AbilityFlagEnable(kAbilityToggle)) {
                        ShowButton(controls.buttons[kButtonToggle], true);
                        controls.buttons[kButtonToggle]->isToggled = controls.toggled != 0;
                    }
                }
            }
            WriteSuspendOnce();
        }
        JobsMenuButton* save = controls.buttons[kButtonSave];
        if (mapNameWindow.shown == 0 && IsSaveMenuEnabled()) {
            ShowButton(save, true);
        } else {
            // A hidden button must not stay selected, so the selection is dropped while the save
            // button is still the active item.
            if (save != nullptr && controls.system->activeItem == save) controls.system->ResetSelectState();
            ShowButton(save, false);
        }
        for (const FieldButtonIndex index : {kButtonMenu, kButtonSave, kButtonToggle}) {
            JobsMenuButton* button = controls.buttons[index];
            if (button == nullptr || !button->isVisible) continue;
            controls.alpha[index] = std::min(field_button::kAlphaFull, controls.alpha[index] + kButtonFadeStep);
            // Scales the fade to 0 to 255. Multiplying first matters: dividing first in integers
            // would give 0 until the fade was complete.
            SetButtonAlpha(button, controls.alpha[index] * 255 / field_button::kAlphaFull);
        }
        for (const FieldButtonIndex index : {kButtonBoard, kButtonLeave, kButtonAction}) {
            if ((controls.available & 1 << index) == 0) continue;
            ShowButton(controls.buttons[index], true);
            // These three skip the fade and appear at full strength, undoing the alpha of 0 that a
            // reset left.
            SetButtonAlpha(controls.buttons[index], 255);
        }
    }
    const QelTouchPanel* touch = Touch();
    JobsMenuSlidePad* pad = controls.slidePad;
    if (controls.touchHandled == 0 && controls.system->activeItem == nullptr && touch != nullptr && touch->trigger[0] &&
        pad != nullptr) {
        // Uses where the touch began, not where it is now: a start inside the pad's radius hands
        // it to the pad, any other clears the selection and the tap.
        if (Distance(touch->GetStartPosition(0), SlidePadCentre(*pad)) < pad->GetPadSize())
            controls.system->SetActiveItem(pad);
        else
            ResetSystemMenuState();
    }
    controls.touchHandled = 1;
}

// Hides every button and restarts the delay before the menu buttons return. The countdown argument
// is added to the basic 5, so 0 gives the shortest delay.
void FieldClass2::ResetSystemMenuButtonState(int countdown, bool clearTap) {
    MenuWidget* widget = controls.system;
    if (widget != nullptr && controls.buttons[kButtonMenu] != nullptr &&
        widget->activeItem == controls.buttons[kButtonMenu])
        widget->ResetSelectState();
    for (int i = 0; i < field_button::kCount; ++i) {
        JobsMenuButton* button = controls.buttons[i];
        if (button == nullptr) continue;
        button->isEnable = false;
        button->isVisible = false;
        SetButtonAlpha(button, 0);
        controls.alpha[i] = 0;
    }
    for (const FieldButtonIndex index : {kButtonToggle, kButtonBoard, kButtonLeave, kButtonAction}) {
        if (controls.buttons[index] != nullptr) controls.buttons[index]->waitCount = kHiddenTouchBlock;
    }
    controls.countdown = countdown + 5;
    // The tap is dropped only on request and only while playerLock is negative. The calls from the
    // control update pass false, which keeps a tap alive through an event.
    if (clearTap && flagsVariables.playerLock < 0) ClearPendingTap();
}

void FieldClass2::ResetSystemMenuState() {
    if (controls.system != nullptr) {
        controls.system->ResetActiveItem();
        controls.system->ResetSelectState();
    }
    if (controls.slidePad != nullptr) {
        controls.slidePad->isMoved = false;
        controls.slidePad->stepCount = 0;
    }
    // Also discards a tap not yet acted on; a caller that still needs it must save and restore it,
    // as MoveControls does in a busy update.
    ClearPendingTap();
}

void FieldClass2::UpdateSoftkey() {
    GameClass& game = Game();
    if (game.modes.current != static_cast<int32_t>(MainMode::Field)) return;
    // Returning early leaves the labels reserved before in place, unlike reaching the end with
    // both values at 0.
    if (IsMainMode(mode, FieldMainMode::MenuPause)) return;
    int first = 0;
    int second = 0;
    if (IsMainMode(mode, FieldMainMode::Main) && IsUpdateSoftkeyOfModeMain()) {
        if (mode == ToCode(FieldMode::Main)) {
            first = IsSaveMenuVisible() ? kSoftSave : 0;
            second = IsMenuChangeVisible() ? kSoftMenu : 0;
        } else if (mode == ToCode(FieldMode::MainSelect)) {
            second = IsSelectReturnEnabled() ? 1 : 0;
        } else if (mode == ToCode(FieldMode::MainItemSelect)) {
            second = 1;
        }
    }
    game.ReserveSoft(first, second);
}

// The suspend record is written once per map; a failed write is not retried. With no map loaded there is no place
// to resume, so nothing is written and the map's next load may still write it.
void FieldClass2::WriteSuspendOnce() {
    if (pause.suspendWritten != 0 || !IsMapLoaded()) return;
    // Set before saving, so even a failure counts as this map's one attempt.
    pause.suspendWritten = 1;
    GameClass& game = Game();
    // Nonzero is taken as success; the system save is updated and flushed only then, so it does
    // not record a suspend that failed.
    if (game.SaveSuspendData() != 0) {
        game.WriteSystemSuspendDate();
        game.FlushSystemSave();
    }
}
