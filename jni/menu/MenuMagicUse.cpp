// Casting a field spell on one member or, for spells that allow it, on the whole party.

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuMagic.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/ItemParts.h"
#include "menu/parts/MagicParts.h"
#include "menu/parts/MemberSelect.h"
#include "menu/parts/TitleName.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

// Runs the casting screen around two pieces of state: position_, the caster fixed at construction,
// and targetAll_, the whole-party mode. doInitialize builds the parts for the spell chosen on the
// spell list, and onExecute then handles at most one tapped id per call, as a cast, a mode change
// or a way back. Both cast paths check the spell, cast it and check again, which decides between
// staying here with refreshed figures and returning to the spells.
constexpr fVector2 kAllPlace{8, 153};
constexpr fVector2 kAllSize{135, 122};

// Falls back to position 0 when the remembered one is out of range or its slot has a negative
// member id. The range test comes first, so GetPartyMemberID is asked only about positions below
// kPartySize.
int ValidPosition(int position) {
    return position >= 0 && position < kPartySize && Game().GetPartyMemberID(position) >= 0 ? position : 0;
}

}  // namespace

MenuMagicUse::MenuMagicUse() : position_(ValidPosition(MenuSystem::instance_.selectMember_)) {}

void MenuMagicUse::doInitialize() {
    GameClass& game = Game();
    const int magic = MenuMagicSkillSelect::getSelectMagicID();
    game.ReserveSoft(18, 1);
    createTitle(title_, MenuMagicSelectBase::kMessageTitle);
    createBackButton(backButton_);
    createPartyButtons(partyButtons_, position_, false);
    if (makePart(spellWindow_, kPartsMagicUseInformation) != nullptr) {
        spellWindow_->create(kSpellWindowID);
        spellWindow_->setMagicID(magic);
    }
    const MGC_DATA* record = game.GetMgcData(magic);
    // The flag is tested before makePart, so a spell without it leaves allButton_ null. Target
    // bits 0x3 pass (0x3 & 0x2 is 0x2), while 0x1 gives 0.
    if (record != nullptr && (static_cast<uint32_t>(record->targetBits) & kTargetAllFlag) != 0 &&
        makePart(allButton_, kPartsButton) != nullptr) {
        allButton_->create(kAllButtonID, JobsMenuButton::kTypeBorder, 0);
        allButton_->setSize(kAllSize);
        allButton_->setPosition(kAllPlace);
        allButton_->setMessage(kMessageAllButton);
    }
    if (makePart(targetList_, kPartsItemUsePlayerInformation) != nullptr)
        listControl_ = targetList_->create(kTargetListID);
    if (widget_ == nullptr) return;
    const PADMENU grid = backGrid(2, {{kAllButtonID, 0x901}, {kTargetListID, 0x1806}});
    widget_->SetPadMenu(0, &grid, kTargetListID);
}

void MenuMagicUse::doTerminate() {
    dropPart(allButton_);
    dropPart(targetList_);
    // The control belongs to the list just dropped, so the pointer must go with it.
    listControl_ = nullptr;
    dropPart(spellWindow_);
    dropPart(partyButtons_);
    dropPart(title_);
    dropPart(backButton_);
}

void MenuMagicUse::refreshTargets() {
    if (targetList_ != nullptr) targetList_->createPlayerImage();
    if (partyButtons_ != nullptr) partyButtons_->setAnime();
}

void MenuMagicUse::castOne(int target) {
    const int magic = MenuMagicSkillSelect::getSelectMagicID();
    // Leaves whole-party mode first, so the next press of the all button selects everyone again
    // instead of casting. With false, setTargetAll never reaches its casting branch.
    setTargetAll(false);
    if (MagicManager::isUseMagic(position_, magic, target) &&
        MagicManager::useMagicOne(position_, magic, target, false)) {
        // Asks again after the cast, because casting can change the answer. When the same cast is
        // no longer possible, the screen returns to the spell list.
        if (MagicManager::isUseMagic(position_, magic, target)) {
            refreshTargets();
        } else {
            MenuSystem::call(kMenuMagicSkillSelect);
        }
    } else {
        Game().sound.ReserveSE(kSeRefuse);
    }
}

void MenuMagicUse::setTargetAll(bool all) {
    const int magic = MenuMagicSkillSelect::getSelectMagicID();
    // The first press finds targetAll_ false and only sets it below; the second gets in here and
    // casts. The early return keeps the mode on, so a third press casts once more.
    if (all && targetAll_) {
        if (MagicManager::isUseMagicAll(position_, magic) && MagicManager::useMagicAll(position_, magic, false) != 0) {
            if (MagicManager::isUseMagicAll(position_, magic)) {
                refreshTargets();
            } else {
                MenuSystem::call(kMenuMagicSkillSelect);
            }
        } else {
            Game().sound.ReserveSE(kSeRefuse);
        }
        return;
    }
    targetAll_ = all;
    if (targetList_ != nullptr) targetList_->setTargetAll(all);
}

void MenuMagicUse::onExecute() {
    if (widget_ == nullptr) return;
    // Going back to the target list cancels whole-party mode. This comes before the tap is read,
    // so a tap on a member is handled in single-target mode.
    if (listControl_ != nullptr && widget_->activeItem == listControl_ && targetAll_) setTargetAll(false);
    const int id = tappedID();
    if (id < 0) {
        // The back key does what the back button does: back to the spells.
        if (Game().KeyTrigger(static_cast<int>(Key::Back))) MenuSystem::call(kMenuMagicSkillSelect);
        return;
    }
    if (party::positionOfButton(id) >= 0) {
        // The caster can't be switched on this screen: a tap on a party button only checks the
        // button of position_ again.
        if (partyButtons_ != nullptr) partyButtons_->check(position_, true);
        Game().sound.ReserveSE(kSeNone);
    } else if (id == kTargetListID) {
        castOne(widget_->resultParam);
    } else if (id == kBackButtonId) {
        MenuSystem::call(kMenuMagicSkillSelect);
    } else if (id == kAllButtonID) {
        setTargetAll(true);
        if (listControl_ != nullptr) listControl_->ResetTouch();
        refreshTargets();
    } else {
        return;
    }
    // Also reached after MenuSystem::call, so widget_ has to stay valid until this method returns.
    widget_->ResetSelectState();
}

}  // namespace menu
