// The auto, pause and escape buttons at the lower left, the auto label, the battle menu's containers, and the
// frame's touch summary.

#include "battle/BattleClass.h"
#include "battle/display/BattleDraw.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"
#include "ui/FocusRing.h"
#include "ui/JobsMenuButton.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

using namespace btl;
using Scene = btl::SceneState;

namespace {

constexpr uint32_t kAutoLabelColour = 0xFF8080FF;
constexpr float kTapSlack = 5.0f;
constexpr int kNoButtonIcon = -1;

JobsMenuButton* Button(MenuWidget* widget, int id) {
    return widget != nullptr ? static_cast<JobsMenuButton*>(widget->GetItem(id)) : nullptr;
}

}  // namespace

// Made outside memory list 5: the buttons copy their texts, and list 5 is released while the widget still lives.
void BattleClass::CreateSystemWidget() {
    GameClass& game = Game();
    SystemWidgetState& state = systemButtons;
    MenuWidget* widget = new MenuWidget();
    widget->Initialize();
    state.systemWidget = widget;

    // No button carries an icon beside its label (-1): the labels stand alone on the system box.
    auto* toggle = new JobsMenuButton(JobsMenuButton::kTypeIcon, SystemButton::Auto, kNoButtonIcon,
                                      game.GetSystemMessage(BattleSystemMessage::Auto), 4, 288, 76, 38);
    toggle->isToggleMode = true;
    toggle->isToggled = state.autoBattle != 0;
    widget->AddItem(toggle);
    // The pause button is the pause icon alone: its 40-pixel box has no room for the label.
    auto* pause = new JobsMenuButton(JobsMenuButton::kTypeIcon, SystemButton::Pause, kNoButtonIcon, "", 0, 0, 40, 42);
    pause->typeIconId = BattleIcon::PauseButton;
    widget->AddItem(pause);
    auto* escape = new JobsMenuButton(JobsMenuButton::kTypeIcon, SystemButton::Escape, kNoButtonIcon,
                                      game.GetSystemMessage(BattleSystemMessage::Escape), 4, 334, 76, 38);
    widget->AddItem(escape);

    auto* label = new JobsMenuButton(JobsMenuButton::kTypeGlow, -1, 0, kAutoLabel, 500, 8, 120, 40);
    label->setMessageColor(static_cast<int>(kAutoLabelColour));
    label->isTouchable = false;
    widget->AddItem(label);
    state.autoLabel = label;
    widget->ShowItem(label, state.autoBattle != 0);
    label->isEnable = state.autoBattle != 0;

    PADDIRECT direct{};
    direct.entries[0] = {static_cast<int32_t>(kPadAutoKey), SystemButton::Auto, 0};
    direct.entries[1] = {static_cast<int32_t>(kPadPauseKey), SystemButton::Pause, 0};
    direct.entries[2] = {static_cast<int32_t>(kPadEscapeKeys), SystemButton::Escape, 0};
    direct.entries[3] = {static_cast<int32_t>(kPadAutoOffKey), SystemButton::AutoOffResult, kDirectReport};
    widget->SetPadDirect(&direct);

    // The battle menu's six levels: containers and the list controls they show but do not own.
    for (int level = 0; level < kMenuLevels; ++level) {
        commandMenu.menuWidgets[level] = new MenuWidget();
        commandMenu.menuWidgets[level]->Initialize();
        commandMenu.menuLists[level] = new JobsMenuListControl();
        commandMenu.menuLists[level]->isNotOwned = true;
    }
    FocusRingClear(game);
    game.focusWidget[0] = nullptr;
    for (int level = 0; level < kMenuLevels; ++level) game.focusWidget[level + 1] = commandMenu.menuWidgets[level];
    game.focusCount = kMenuLevels + 1;
    game.focusIndex = 1;
}

// BattleMain's second step. The buttons are locked while the game cannot take them: in the end phases and states,
// and while a skill or item list or the equipment change lies over them.
void BattleClass::UpdateSystemWidget() {
    SystemWidgetState& state = systemButtons;
    MenuWidget* widget = state.systemWidget;
    if (widget == nullptr || ending.endingBattle != 0) return;
    if (bottomMessage.bottomMessageOpen != 0 ||
        (commandMenu.menuOpen != 0 && static_cast<int>(commandMenu.menuState) > 6))
        return;
    const int phase = static_cast<int>(flow.phase);
    const int menuState = static_cast<int>(commandMenu.menuState);
    const bool listOver = targetWindow.targetSelecting == 0 && commandMenu.menuAllowed != 0 &&
                          commandMenu.menuOpen != 0 && menuState >= 2 && menuState <= 5;
    const bool locked =
        (phase >= 3 && phase <= 5) || flow.sceneState == Scene::Result || flow.sceneState == Scene::End || listOver;
    widget->lockMode = locked ? kLockPauseOnly : kLockNone;
    widget->Update();
    JobsMenuButton* toggle = Button(widget, SystemButton::Auto);
    if (widget->resultKind == kResultFired) {
        if (widget->resultId == SystemButton::Pause) EnterPause();
        if (widget->resultId == SystemButton::AutoOffResult && toggle != nullptr) toggle->isToggled = false;
    }
    const bool took = widget->isTouchHandled;
    // A fired button is let go, and so is every button while they are locked (the lock hides the finger's lift).
    // Otherwise a button under a resting finger stays active until the finger lifts, or its tap never ends on it.
    if (widget->resultKind == kResultFired || locked) widget->ResetSelectState();
    if (!took) {
        if (const QelTouchPanel* touch = GetTouchInfo(); touch != nullptr) {
            state.touchPressed = touch->trigger[0] ? 1 : 0;
            state.touchHeld = touch->held[0] ? 1 : 0;
            state.touchTapped = touch->release[0] && touch->CalcMoveLength(0) <= kTapSlack ? 1 : 0;
        }
    }
    state.autoBattle = toggle != nullptr && toggle->isToggled ? 1 : 0;
    if (state.autoLabel != nullptr) {
        widget->ShowItem(state.autoLabel, state.autoBattle != 0);
        state.autoLabel->isEnable = state.autoBattle != 0;
    }
}

void BattleClass::DeleteSystemWidget() {
    SystemWidgetState& state = systemButtons;
    if (state.systemWidget != nullptr) {
        if (JobsMenuButton* toggle = Button(state.systemWidget, SystemButton::Auto); toggle != nullptr)
            state.autoBattle = toggle->isToggled ? 1 : 0;
        state.systemWidget->Finalize();
        delete state.systemWidget;
    }
    state.systemWidget = nullptr;
    state.autoLabel = nullptr;
    GameClass& game = Game();
    for (int level = 0; level < kMenuLevels; ++level) {
        for (int slot = 0; slot < kFocusSlots; ++slot) {
            if (game.focusWidget[slot] == commandMenu.menuWidgets[level]) game.focusWidget[slot] = nullptr;
        }
        if (commandMenu.menuWidgets[level] != nullptr) {
            commandMenu.menuWidgets[level]->Finalize();
            delete commandMenu.menuWidgets[level];
        }
        commandMenu.menuWidgets[level] = nullptr;
        if (commandMenu.menuLists[level] != nullptr) {
            commandMenu.menuLists[level]->Finalize();
            delete commandMenu.menuLists[level];
        }
        commandMenu.menuLists[level] = nullptr;
    }
    FocusRingClear(game);
}
