#pragma once

#include <cstdint>

#include "ui/MenuItem.h"

struct BTLACT;

// The two-box strip of the battle's equipment-change command (kind 2): one box per hand with its label and held item.
// Tapping the other hand switches to it when that hand may be equipped (result (1, id, 0)); tapping the current hand
// when it holds an item chooses that item (result (1, id, 1)); either sets the owner's resultHand. The hand a touch
// names is decided by where it began (JobsMenuEquipList.cpp).
class JobsMenuEquipList : public MenuItem {
public:
    enum eHand : int32_t { kRightHand = 0, kLeftHand = 1 };
    // Width of one hand's boxes; hand h starts at h x kHandWidth.
    static constexpr float kHandWidth = 318.0f;
    // System messages of the labels: both hands, then right and left.
    static constexpr int kMessageBothHands = 73;
    static constexpr int kMessageRightHand = 74;

    JobsMenuEquipList(BTLACT* actor, int hand);
    void Update() override;
    void TouchUp(fVector2& p) override;
    void Draw(QelGraphics3D& g) override;

    BTLACT* actor;  // the battle actor whose hands are shown; not owned
    int32_t hand;   // eHand
};
