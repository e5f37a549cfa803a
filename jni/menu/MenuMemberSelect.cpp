// The party-member picker in front of the job, ability, magic, equipment and status screens.

#include "menu/MenuMemberSelect.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/MainSelect.h"
#include "menu/parts/MemberSelect.h"
#include "menu/parts/PlayerStatusList.h"
#include "menu/parts/TitleName.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

// Shows the party in two lists and turns a chosen position into the next screen. doInitialize
// makes the parts and keeps pointers to the list controls inside them, which later calls use but
// do not own. onExecute sends a tap on either list to the virtual touchMemberSelect; each picker's
// override passes the position and its own target screen to pickMember. That method stores the
// position through the base version, then opens the target or refuses.
constexpr float kTitleWidth = 272.0f, kTitleHeight = 32.0f, kTitleX = 368.0f;
constexpr int kSelectCellFlags = 0x802;

}  // namespace

void MenuMemberSelect::doInitialize() {
    GameClass& game = Game();
    game.ReserveSoft(0, 1);
    if (makePart(statusList_, kPartsPlayerStatusList) != nullptr) {
        statusList_->create({kStatusListID,
                             {kFirstImageID, kFirstImageID + 1, kFirstImageID + 2, kFirstImageID + 3},
                             parts::kRunningGame});
        statusList_->setEnable(true);
        statusListControl_ = statusList_->list();
        // Empty positions can be touched too: the choice refuses them with a sound.
        if (statusListControl_ != nullptr) {
            for (int i = 0; i < statusListControl_->itemCount; ++i) statusListControl_->items[i].isEnable = true;
        }
    }
    if (makePart(selectWindow_, kPartsMemberSelectWindow) != nullptr) {
        selectWindow_->create(kSelectListID, kSelectFrameID);
        selectListControl_ = selectWindow_->list();
    }
    if (makePart(title_, kPartsTitleName) != nullptr) {
        title_->setSize(kTitleWidth, kTitleHeight);
        title_->setPosition(kTitleX, 0.0f);
        title_->setMessageID(titleMessage_);
    }
    if (makePart(optionWindow_, kPartsMainOptionWindow) != nullptr) optionWindow_->create(kOptionWindowID);
    MenuBase::createBackButton(backButton_);

    if (widget_ == nullptr) return;
    // The grid is given one cell, the selection list; the status list has none here, though
    // onExecute accepts both IDs.
    const PADMENU grid = backGrid(1, {{kSelectListID, kSelectCellFlags}});
    widget_->SetPadMenu(0, &grid, kSelectListID);
}

void MenuMemberSelect::doTerminate() {
    // Both controls live inside the parts dropped below, so the pointers are cleared with them and
    // never outlive their owners.
    statusListControl_ = nullptr;
    selectListControl_ = nullptr;
    dropPart(statusList_);
    dropPart(selectWindow_);
    dropPart(title_);
    dropPart(optionWindow_);
    dropPart(backButton_);
}

void MenuMemberSelect::onExecute() {
    const int id = tappedID();
    // The Back key is read only when no item was tapped, so a tap wins over the key in the same
    // update.
    if (id < 0) {
        if (Game().KeyTrigger(static_cast<int>(Key::Back))) MenuSystem::call(kMenuMain);
        return;
    }
    if (id == kStatusListID || id == kSelectListID) {
        touchMemberSelect(widget_->resultParam);
    } else if (id == kBackButtonId) {
        MenuSystem::call(kMenuMain);
    }
    if (widget_ != nullptr) widget_->ResetSelectState();
}

void MenuMemberSelect::touchMemberSelect(int position) {
    MenuSystem::instance_.selectMember_ = position;
    if (statusListControl_ != nullptr) statusListControl_->selectIndex = position;
    if (selectListControl_ != nullptr) selectListControl_->selectIndex = position;
}

void MenuMemberSelect::pickMember(int position, int next) {
    // Without both lists nothing is stored and no sound plays, since the end of the method uses
    // both controls.
    if (statusListControl_ == nullptr || selectListControl_ == nullptr) return;
    // A row outside the party is no member either.
    if (position < 0 || position >= kPartySize) {
        Game().sound.ReserveSE(kSeRefuse);
        return;
    }
    // The qualified name skips virtual dispatch. A plain call would reach the picker's override,
    // which calls pickMember again without end.
    MenuMemberSelect::touchMemberSelect(position);
    // The position is already stored here, so both lists mark an empty place even though the
    // choice is refused.
    if (Game().GetPartyMemberID(position) < 0) {
        Game().sound.ReserveSE(kSeRefuse);
    } else {
        MenuSystem::call(static_cast<eMenuType>(next));
    }
    statusListControl_->ResetTouch();
    selectListControl_->ResetTouch();
}

void MenuJob::touchMemberSelect(int position) {
    pickMember(position, kMenuJobSelect);
}
void MenuAbility::touchMemberSelect(int position) {
    pickMember(position, kMenuAbilitySelect);
}
void MenuMagicSkill::touchMemberSelect(int position) {
    pickMember(position, kMenuMagicCategorySelect);
}
void MenuEquip::touchMemberSelect(int position) {
    pickMember(position, kMenuEquipSelect);
}
void MenuStatus::touchMemberSelect(int position) {
    pickMember(position, kMenuStatusParameter);
}

}  // namespace menu
