// The job's ability slots as buttons: the fixed command and the free slots, with the blinking cursor of a chosen
// slot.

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/parts/AbilityParts.h"
#include "menu/parts/Window.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/JobsMenuButton.h"
#include "ui/MenuWidget.h"

namespace menu::parts::ability {

namespace {

constexpr fVector2 kFramePlace{-4, 104}, kFrameSize{220, 176};
constexpr float kButtonX = 16, kButtonW = 188, kButtonH = 34;
constexpr fVector2 kButtonTextOffset{54, 17};
constexpr fVector2 kButtonIconOffset{24, 5};
constexpr int kButtonTextSize = 12, kLabelTextSize = 12, kDefaultTextSize = 16;
constexpr int kButtonTextAnchor = 0x11;
constexpr int kLeft = 0x9;
constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);
constexpr int kFixedLabel = 23, kFreeLabel = 24;
constexpr float kCursorX = 16;
constexpr int kBlinkAlpha = 136;

constexpr int kJobOfTwoFreeSlots = 1;
constexpr int kJobOfThreeFreeSlots = 26;

// One button of a layout. `record` is the index into buttons_, so the order within the table has
// no effect on which record is filled.
struct ButtonPlace {
    int record;  // EquipCommandWindow::eButton, -1 ends the list
    eAbilitySlot slot;
    float y;
};
struct Label {
    int message;  // 0 ends the list
    float y;
};
// Everything that differs between jobs on this window: which buttons exist, which ability slot
// each one shows, the headings, and the cursor heights.
struct Layout {
    ButtonPlace buttons[4];
    Label labels[2];
    // Indexed by record, not by order in `buttons`. It has a value for all four records, even
    // those the layout has no button for.
    float cursorY[4];  // by button record
};
// Indexed by eLayout, so the rows must stay in that enum's order. A cursor height is its button's
// y plus 6: in the ordinary layout record 0 stands at 228 and its cursor at 234, the fixed command
// at 122 and 128. Move both together.
constexpr Layout kLayouts[] = {
    // one free slot
    {{{EquipCommandWindow::kFixed, kSlot1, 122},
      {EquipCommandWindow::kButton0, kSlot2, 228},
      {-1, kSlot0, 0},
      {-1, kSlot0, 0}},
     {{kFixedLabel, 109}, {kFreeLabel, 210}},
     {234, 162, 196, 128}},
    // job 1: two free slots, no fixed command
    {{{EquipCommandWindow::kButton0, kSlot1, 122},
      {EquipCommandWindow::kButton1, kSlot2, 156},
      {-1, kSlot0, 0},
      {-1, kSlot0, 0}},
     {{kFreeLabel, 109}, {0, 0}},
     {128, 162, 196, 128}},
    // job 26: three free slots
    {{{EquipCommandWindow::kFixed, kSlot0, 122},
      {EquipCommandWindow::kButton0, kSlot1, 172},
      {EquipCommandWindow::kButton1, kSlot2, 206},
      {EquipCommandWindow::kButton2, kSlot3, 240}},
     {{kFixedLabel, 109}, {kFreeLabel, 158}},
     {178, 212, 246, 128}},
};

// Ability 0 gives a null text and icon -1, which is how an empty slot is put on its button.
void ShowAbility(JobsMenuButton& button, int ability) {
    button.SetText(abilityName(ability));
    button.abilityIconId = abilityIcon(ability);
}

}  // namespace

// Picks the layout from the member's job, makes the frame and the buttons that layout lists, then
// selects record 0. The position must be stored first, as the slot abilities are read with it.
int EquipCommandWindow::create(const EquipCommandWindowCreateParam& param) {
    position_ = param.position;
    const MEMBER_STATUS* member = Game().GetPartyMemberData(position_);
    // Without a member the job counts as 0, which leads to the ordinary layout.
    const int job = member != nullptr ? member->job : 0;
    layout_ = job == kJobOfTwoFreeSlots ? kLayoutJob1 : job == kJobOfThreeFreeSlots ? kLayoutJob26 : kLayoutOrdinary;
    MenuPartsBase::position_ = kFramePlace;
    size_ = kFrameSize;
    if (makeSubPart(frame_, kPartsWindow) != nullptr) {
        frame_->setSize(kFrameSize);
        frame_->setPosition(kFramePlace);
        frame_->create(param.windowID, JobsMenuButton::kTypeFrame, 1);
        frame_->setEnable(false);
    }
    if (owner_ != nullptr) {
        for (const ButtonPlace& place : kLayouts[layout_].buttons) {
            if (place.record < 0) continue;
            SlotButton& record = buttons_[place.record];
            // A record that already has its button is skipped, so the widget does not get a second
            // item for it.
            if (record.button != nullptr) continue;
            // buttonIDs has only three entries, for records 0 to 2. The fixed command is record 3
            // and would read past its end, so its id comes separately.
            const int id = place.record == kFixed ? param.fixedID : param.buttonIDs[place.record];
            record.slot = place.slot;
            record.abilityID = AbilityManager::getSlotAbility(position_, place.slot);
            record.button =
                new JobsMenuButton(JobsMenuButton::kTypeBorder, id, 0, nullptr, static_cast<int>(kButtonX),
                                   static_cast<int>(place.y), static_cast<int>(kButtonW), static_cast<int>(kButtonH));
            record.button->setTextSize(kButtonTextSize);
            record.button->setTextAnchor(kButtonTextAnchor);
            record.button->setTextOffset(kButtonTextOffset);
            record.button->abilityIconPosition = kButtonIconOffset;
            record.button->iconId = -1;
            ShowAbility(*record.button, record.abilityID);
            owner_->AddItem(record.button);
        }
    }
    bool second = false;
    // On a new window lastSelectID_ is -1, so this counts as a fresh choice: the cursor is placed
    // at record 0 and 0 is returned. The `second` result is not needed here.
    return select(param.buttonIDs[0], second);
}

int EquipCommandWindow::getSlot(int button) const {
    if (button < 0 || button >= kButtonCount || buttons_[button].button == nullptr) return -1;
    return buttons_[button].slot;
}

// Compares the id with the last one chosen. Choosing free button 1 returns 1 with `second` false;
// choosing it again returns 1 with `second` true and starts the blinking cursor; a third time
// turns both off again.
int EquipCommandWindow::select(int buttonID, bool& second) {
    second = false;
    int record = -1;
    for (int i = 0; i < kButtonCount; ++i) {
        if (buttons_[i].button != nullptr && buttons_[i].button->id == buttonID) record = i;
    }
    if (buttonID == lastSelectID_) {
        // Repeating the fixed command or an id that has no button changes nothing.
        if (record < 0 || record == kFixed) return -1;
        dummyCursor_ = !dummyCursor_;
        second = dummyCursor_;
        return record;
    }
    // The id is remembered even if no button has it, so going back to the earlier button
    // afterwards counts as a first choice again.
    lastSelectID_ = buttonID;
    dummyCursor_ = false;
    cursorX_ = kCursorX;
    for (SlotButton& b : buttons_) {
        if (b.button != nullptr) b.button->isToggled = false;
    }
    if (record < 0) return -1;
    // Set before the fixed command is singled out, so the cursor moves there too although the
    // result is -1.
    cursorY_ = kLayouts[layout_].cursorY[record];
    // The fixed command is marked as toggled but reported as -1, because callers use the result as
    // a free slot to fill. Its ability can still be read through getSelectButtonForAbility.
    if (record == kFixed) {
        buttons_[kFixed].button->isToggled = true;
        return -1;
    }
    return record;
}

void EquipCommandWindow::setAbility(eButton button, int abilityID) {
    if (button < 0 || button >= kButtonCount) return;
    SlotButton& record = buttons_[button];
    // AbilityManager decides whether this slot accepts this ability; a refusal leaves the record,
    // the manager and the button unchanged.
    if (record.button == nullptr || !AbilityManager::isSetSlotAbility(position_, record.slot, abilityID)) return;
    // The cached id, the manager's slot and the button's face are changed together, so that
    // getSelectButtonForAbility agrees with what is set and shown.
    record.abilityID = abilityID;
    AbilityManager::setSlotAbility(position_, record.slot, abilityID);
    ShowAbility(*record.button, abilityID);
}

void EquipCommandWindow::showDummyCursor(bool show) {
    dummyCursor_ = show;
}

// Finds the button by the last chosen id and returns the cached ability. The fixed command is
// included; 0 means an empty slot or no matching button.
int EquipCommandWindow::getSelectButtonForAbility() const {
    for (const SlotButton& b : buttons_) {
        if (b.button != nullptr && b.button->id == lastSelectID_) return b.abilityID;
    }
    return 0;
}

void EquipCommandWindow::updateCursor(QelGraphics3D* /*g*/) {
    GameClass& game = Game();
    const int x = static_cast<int>(cursorX_), y = static_cast<int>(cursorY_);
    // The dummy cursor takes precedence, so the solid one is not drawn while it blinks. Its alpha
    // alternates between 0 on even counts and 136 on odd ones.
    if (dummyCursor_) {
        game.DrawCursor(x, y, 0, blinkCounter_ % 2 != 0 ? kBlinkAlpha : 0, false);
    } else if (cursorVisible_) {
        game.DrawCursor(x, y, 0, 255, true);
    }
    // The wrap at 1000 is even, so the blink keeps its rhythm: 999 is odd and the 0 after it is
    // even.
    blinkCounter_ = (blinkCounter_ + 1) % kBlinkWrap;
}

// Clears each record's pointer as well as removing its item, since create only builds buttons for
// records whose pointer is null.
void EquipCommandWindow::release() {
    for (SlotButton& b : buttons_) {
        if (owner_ != nullptr && b.button != nullptr) owner_->RemoveItem(b.button);
        b.button = nullptr;
    }
    dropSubPart(frame_);
}

// Draws the headings of the current layout, then the cursor. The blink counter therefore advances
// by one per draw, not by elapsed time.
void EquipCommandWindow::drawFront(QelGraphics3D* g) {
    if (g == nullptr) return;
    GameClass& game = Game();
    g->SetFontSize(static_cast<float>(kLabelTextSize));
    game.SetColor(g, kWhite);
    for (const Label& label : kLayouts[layout_].labels) {
        if (label.message != 0)
            game.DrawString(g, game.GetSystemMessage(label.message), 16, static_cast<int>(label.y), kLeft);
    }
    // Sets the font size back to 16 after the headings, which are drawn at 12.
    g->SetFontSize(static_cast<float>(kDefaultTextSize));
    updateCursor(g);
}

}  // namespace menu::parts::ability
