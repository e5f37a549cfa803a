// One bestiary monster: its picture on its battle background, three parameter pages, paging through the defeated
// monsters, its forms and its battle music.

#include "game/GameClass.h"
#include "game/services/MonsterBook.h"
#include "game/shell/App.h"
#include "menu/MenuMonsterBook.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/MonsterBookParts.h"
#include "ui/FocusRing.h"
#include "ui/MenuWidget.h"

namespace menu {

using parts::MenuPartsBase;

namespace {

// Shows one bestiary record and steps through records, forms and parameter pages. doInitialize
// settles the shared statics in order, from the entry index to its record to the record's enemy,
// and the parts are built from them. Each update then runs one of two states: normalState handles
// taps and follows a drag of the name bar, and slideState carries out a released swipe. Arrows and
// swipes both end in changeMonster, which moves the statics on and remakes what depends on them.
// doTerminate asks for the earlier music again.
constexpr fVector2 kPicturePlace{0, 72};
constexpr fVector2 kPictureSize{352, 264};
constexpr fVector2 kArrowSize{64, 64};
constexpr fVector2 kPreviousArrowPlace{0, 32};
constexpr fVector2 kNextArrowPlace{578, 32};
constexpr int kArrowPriority = 2;
constexpr fVector2 kCommandSize{150, 40};
constexpr fVector2 kFormButtonPlace{85, 344};
constexpr fVector2 kPageButtonPlace{245, 344};
constexpr int kButtonFontSize = 12;
constexpr int kCommandCellFlags = kCellSound | kCellHoldHighlight | kCellHand;  // 0x901
constexpr int kPreviousKey = 0x400;
constexpr int kNextKey = 0x800;
constexpr float kSwipeDistance = MemberSwipe::kPageDistance;
constexpr float kSwipeSpeed = MemberSwipe::kSpeed;

// The result can be null, for instance when doInitialize asks with -1, so callers test it before
// reading the record's fields.
MonsterBookData* Record(int dataID) {
    return MonsterBook::getInstance()->getData(dataID);
}

}  // namespace

void MenuMonsterPicture::doInitialize() {
    GameClass& game = Game();
    MonsterBook& book = *MonsterBook::getInstance();
    // The list is never shown here, but making it rebuilds the shown-entry table and brings
    // selectID_ into range, and both are needed to find the record below.
    createListWindow();
    if (list_ != nullptr) list_->setShow(false);
    // Nothing defeated (a stale start from outside the list): no record to show.
    selectDataID_ = book.listCount > 0 ? book.list[selectID_] : -1;
    // Read before this screen reserves the monster's own music, or doTerminate would bring back
    // the wrong piece.
    savedMusic_ = game.sound.nowBGM.load();
    const MonsterBookData* record = Record(selectDataID_);
    // Opening the screen starts with the record's own enemy, whatever form was shown last time.
    selectMonsterID_ = record != nullptr ? record->id : 0;
    game.systemSave.SetViewed(selectMonsterID_, true);
    createBackButton();
    createInfoWindow();
    remakeMonsterParts();
    if (makePart(leftButton_, kPartsButton) != nullptr) {
        leftButton_->create(kPreviousArrowID, JobsMenuButton::kTypeBookArrowLeft, kArrowPriority);
        leftButton_->setSize(kArrowSize);
        leftButton_->setPosition(kPreviousArrowPlace);
    }
    if (makePart(rightButton_, kPartsButton) != nullptr) {
        rightButton_->create(kNextArrowID, JobsMenuButton::kTypeBookArrowRight, kArrowPriority);
        rightButton_->setSize(kArrowSize);
        rightButton_->setPosition(kNextArrowPlace);
    }
    createTitle();
    setInformationWindowMessage(enemyName(selectMonsterID_));
    if (makePart(formButton_, kPartsButton) != nullptr) {
        formButton_->create(kFormButtonID, JobsMenuButton::kTypeButton, 0);
        formButton_->setSize(kCommandSize);
        formButton_->setPosition(kFormButtonPlace);
        formButton_->setMessage(kMessageFormButton);
        formButton_->setFontSize(kButtonFontSize);
    }
    // Has to follow the button's creation, because updateFormButton does nothing while the button
    // is missing.
    updateFormButton();
    if (makePart(pageButton_, kPartsButton) != nullptr) {
        pageButton_->create(kPageButtonID, JobsMenuButton::kTypeButton, 0);
        pageButton_->setSize(kCommandSize);
        pageButton_->setPosition(kPageButtonPlace);
        pageButton_->setMessage(kMessagePageButton);
        pageButton_->setFontSize(kButtonFontSize);
    }
    if (record != nullptr) game.sound.ReserveBGM(record->extra, false);
    if (widget_ != nullptr) {
        const PADMENU grid = backGrid(3, {{kFormButtonID, kCommandCellFlags},
                                          {kPageButtonID, kCommandCellFlags},
                                          {kBackButtonId, kCommandCellFlags}});
        widget_->SetPadMenu(0, &grid, kBackButtonId);
        PADDIRECT keys{};
        // The arrows are not among the grid's cells; these entries tie two keys to their item IDs,
        // so that normalState needs no paging keys of its own.
        keys.entries[0] = {kPreviousKey, kPreviousArrowID, kDirectRepeat};
        keys.entries[1] = {kNextKey, kNextArrowID, kDirectRepeat};
        widget_->SetPadDirect(&keys);
    }
    FocusRingClear(game);
}

void MenuMonsterPicture::doTerminate() {
    dropPart(pageButton_);
    dropPart(formButton_);
    dropPart(rightButton_);
    dropPart(leftButton_);
    dropPart(image_);
    dropPart(background_);
    dropPart(paramWindow_);
    Game().battle.ReleaseBtlBg();
    MenuMonsterBookBase::doTerminate();
    // Undoes the music change made on entry and by paging. It is reserved for every way out, as it
    // hangs on the screen's end and not on the back button.
    Game().sound.ReserveBGM(savedMusic_, false);
}

void MenuMonsterPicture::onExecute() {
    if (state_ == kStateNormal) {
        normalState();
    } else {
        slideState();
    }
    // Runs after either handler, even one that returned early, so the background effect goes on
    // while the name bar slides.
    Game().battle.BtlBgExec_OutBattle();
}

void MenuMonsterPicture::normalState() {
    // Every tap handled here returns, so an update that acts on a button never also moves the name
    // bar.
    switch (tappedID()) {
        case kPreviousArrowID: changeMonster(false); return;
        case kNextArrowID: changeMonster(true); return;
        case kFormButtonID:
            // The next form follows from the one shown now, while selectDataID_ stays. The
            // background and the music depend on the record alone and are therefore left as they
            // are.
            selectMonsterID_ = MonsterBook::getInstance()->calcNextChangeMonsterID(selectDataID_, selectMonsterID_);
            dropPart(image_);
            if (makePart(image_, kPartsMonbookMonsterImage) != nullptr) {
                image_->setSize(kPictureSize);
                image_->setPosition(kPicturePlace);
                image_->create(kPictureTextureSlot, selectDataID_, selectMonsterID_, kPictureID);
            }
            // The window is kept and only given the new monster, unlike the picture, which is
            // dropped and made again.
            if (paramWindow_ != nullptr) paramWindow_->setMonster(selectDataID_, selectMonsterID_);
            return;
        case kPageButtonID:
            // The page is remembered outside the window because remakeMonsterParts deletes the
            // window and has to set the page on its successor.
            if (paramWindow_ != nullptr) page_ = paramWindow_->nextPage();
            return;
        case kBackButtonId: MenuSystem::call(kMenuBestiary); return;
        default: break;
    }
    // The back button takes the host's back key; without a swipe the key is read here as well.
    if (infoWindow_ == nullptr || MonsterBook::getInstance()->getKillMonsterTypeCount() <= 1) {
        if (Game().KeyTrigger(static_cast<int>(Key::Back))) MenuSystem::call(kMenuBestiary);
        return;
    }
    // Read before slide() runs, so the comparisons below use the place where the bar stood at the
    // start of this update.
    const float x = infoWindow_->getPosition().x;
    const float base = infoWindow_->getBasePosition().x;
    switch (infoWindow_->slide()) {
        case MenuPartsBase::kSlideDragging:
            // The direction is worked out anew on each update of the drag. Pulling the bar back
            // inside the distance before letting go sets kNone again and so cancels the swipe.
            if (x >= base + kSwipeDistance) {
                slideState_ = MemberSwipe::kOutRight;
            } else if (x <= base - kSwipeDistance) {
                slideState_ = MemberSwipe::kOutLeft;
            } else {
                slideState_ = MemberSwipe::kNone;
            }
            break;
        case MenuPartsBase::kSlideReleased:
            // A short drag only puts the bar back in its place. A long one changes the state, and
            // the bar starts to leave on the next update.
            if (slideState_ == MemberSwipe::kNone) {
                infoWindow_->setPosition(infoWindow_->getBasePosition());
            } else {
                state_ = kStateSliding;
            }
            break;
        default: break;
    }
}

void MenuMonsterPicture::slideState() {
    // Without the bar no movement could ever finish, so both state fields are reset at once.
    if (infoWindow_ == nullptr) {
        slideState_ = MemberSwipe::kNone;
        state_ = kStateNormal;
        return;
    }
    const fVector2 base = infoWindow_->getBasePosition();
    const float width = infoWindow_->getSize().x;
    switch (slideState_) {
        case MemberSwipe::kOutLeft:
            // While the bar is still on its way out the method returns here, and the next update
            // continues the movement.
            if (!infoWindow_->dipappear(MenuPartsBase::kAppearLeft, kSwipeSpeed)) return;
            // The bar jumps to the opposite side, one width from its base. With a base x of 100
            // and a width of 300 it left to the left and comes back in from x = 400.
            infoWindow_->setPosition(fVector2{base.x + width, base.y});
            // The monster changes while the bar is out of its place, so the name is already the
            // new one when the bar slides in. A swipe to the left means the next entry, one to the
            // right the previous.
            changeMonster(true);
            Game().sound.ReserveSE(kSeCursor);
            slideState_ = MemberSwipe::kInFromRight;
            return;
        case MemberSwipe::kOutRight:
            if (!infoWindow_->dipappear(MenuPartsBase::kAppearRight, kSwipeSpeed)) return;
            // The mirror case: with the same base of 100 and width of 300 the bar starts again at
            // x = -200.
            infoWindow_->setPosition(fVector2{base.x - width, base.y});
            changeMonster(false);
            Game().sound.ReserveSE(kSeCursor);
            slideState_ = MemberSwipe::kInFromLeft;
            return;
        case MemberSwipe::kInFromLeft:
            if (infoWindow_->appear(MenuPartsBase::kAppearLeft, kSwipeSpeed)) slideState_ = MemberSwipe::kNone;
            return;
        case MemberSwipe::kInFromRight:
            if (infoWindow_->appear(MenuPartsBase::kAppearRight, kSwipeSpeed)) slideState_ = MemberSwipe::kNone;
            return;
        // Reached on the update after the bar has arrived, when slideState_ is kNone. Only then
        // does the active item get reset and normalState take over again.
        default:
            if (widget_ != nullptr) widget_->ResetActiveItem();
            state_ = kStateNormal;
            return;
    }
}

void MenuMonsterPicture::changeMonster(bool next) {
    MonsterBook& book = *MonsterBook::getInstance();
    const int shown = book.listCount;
    // With one entry there is nothing to change to, and with none the remainder below would divide
    // by zero.
    if (shown <= 1) return;
    // With 5 entries, next from 4 gives 5 % 5 = 0, and previous from 0 gives (0 + 5 - 1) % 5 = 4.
    // Adding the count first matters because % keeps a negative sign in C++, so -1 % 5 would be
    // -1.
    selectID_ = next ? (selectID_ + 1) % shown : (selectID_ + shown - 1) % shown;
    selectDataID_ = book.list[selectID_];
    const MonsterBookData* record = Record(selectDataID_);
    // Paging always lands on the record's own enemy, so a form chosen for the previous record is
    // not carried over.
    selectMonsterID_ = record != nullptr ? record->id : 0;
    Game().systemSave.SetViewed(selectMonsterID_, true);
    // The statics must be final here, since the new parts are created from selectDataID_ and
    // selectMonsterID_.
    remakeMonsterParts();
    setInformationWindowMessage(enemyName(selectMonsterID_));
    updateFormButton();
    if (record != nullptr) Game().sound.ReserveBGM(record->extra, false);
}

void MenuMonsterPicture::remakeMonsterParts() {
    // All three old parts go before the new ones are made, because the old and new picture share
    // one texture slot and one item ID.
    dropPart(background_);
    dropPart(paramWindow_);
    dropPart(image_);
    if (makePart(paramWindow_, kPartsMonbookMonsterParameter) != nullptr) {
        paramWindow_->create(kParameterWindowID, selectDataID_, selectMonsterID_);
        // A new window is told the remembered page, so paging from monster to monster stays on,
        // say, the third page.
        paramWindow_->setPage(page_);
    }
    if (makePart(background_, kPartsMonbookBGImage) != nullptr) {
        background_->setSize(kPictureSize);
        background_->setPosition(kPicturePlace);
        background_->create(selectDataID_);
    }
    if (makePart(image_, kPartsMonbookMonsterImage) != nullptr) {
        image_->setSize(kPictureSize);
        image_->setPosition(kPicturePlace);
        image_->create(kPictureTextureSlot, selectDataID_, selectMonsterID_, kPictureID);
    }
}

void MenuMonsterPicture::updateFormButton() {
    if (formButton_ == nullptr) return;
    // The test takes the record and not the form shown, so the button stays available after a form
    // change.
    const bool forms = MonsterBook::getInstance()->isViewChangeMonster(selectDataID_);
    formButton_->setShow(forms);
    formButton_->setEnable(forms);
}

}  // namespace menu
