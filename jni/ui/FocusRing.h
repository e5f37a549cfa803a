#pragma once

class GameClass;
class MenuWidget;

// The focus ring: a group of up to eight widgets that are all updated every tick while only one of them owns the pad
// cursor. Its fields live in the game object (focusWidget, focusUpdated, focusIndex, focusCount, focusStep,
// focusIdle); owners fill and clear them directly. An empty ring (focusCount 0) lets every widget own its cursor.
// The focus moves forward to a later widget as soon as that one is updated and falls back to an earlier updated one
// when the focused one has not been updated for four steps. Game thread only (FocusRing.cpp).

inline constexpr int kFocusSlots = 8;
// focusStep: the pending move of the focus.
enum eFocusStep : int {
    kFocusStay = 0,
    kFocusPrevious = 1,
    kFocusNext = 2,
};
// Steps without an update of the focused slot after which the focus moves back.
inline constexpr int kFocusIdleSteps = 3;

// MenuWidget::Update, after its touch step: marks every slot that holds this widget as updated.
void FocusRingMark(GameClass& game, const MenuWidget* widget);
// Whether the widget may move and draw its pad cursor.
bool FocusRingAllows(const GameClass& game, const MenuWidget* widget);
// The main scene, once per update before the game tick.
void FocusRingStep(GameClass& game);
// Empties the ring, as the field's choices, the title's selection and most menu screens do when they start.
void FocusRingClear(GameClass& game);
