/*
 * Turns a sideways drag of a menu header into a change of party member, and answers the menus'
 * questions about occupied party positions. MemberSwipe::track follows the drag and keeps its
 * direction in direction_; once it answers true, step has to be called until it answers kStepDone.
 * In between, step answers kStepNext or kStepPrevious once, after the header has left and before
 * it returns, which is the moment to switch the member. The party functions skip empty positions,
 * and chosenPosition also repairs the choice stored in the menu system.
 */
#include "menu/MemberSwipe.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "game/state/MemberStatus.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/MemberSelect.h"
#include "menu/parts/MenuPartsBase.h"
#include "ui/MenuWidget.h"

namespace menu {

using parts::MenuPartsBase;

bool MemberSwipe::track(MenuWidget& widget, MenuPartsBase* header) {
    if (header == nullptr || Game().GetMemberNum() < 2) return false;
    // A finger on one of the screen's items (the arrows, a list) is theirs, not a swipe.
    if (widget.activeItem != nullptr) return false;
    switch (header->slide()) {
        // Forgets the direction of an earlier drag, which a release would otherwise act on.
        case MenuPartsBase::kSlideBegan: direction_ = kNone; return false;
        case MenuPartsBase::kSlideDragging: {
            // Where the header stands while it is dragged decides; the release only acts on it.
            const float x = header->getPosition().x;
            const float base = header->getBasePosition().x;
            // Worked out anew on each call, so dragging back cancels the swipe. If the base were
            // 100 and kPageDistance 60, x = 165 would give kOutRight and x = 130 kNone.
            if (x >= base + kPageDistance) {
                direction_ = kOutRight;
            } else if (x <= base - kPageDistance) {
                direction_ = kOutLeft;
            } else {
                direction_ = kNone;
            }
            return false;
        }
        case MenuPartsBase::kSlideReleased:
            // direction_ stays set, since step takes it as its starting state.
            if (direction_ != kNone) return true;
            // Not dragged far enough: the header is simply put back home.
            header->setPosition(header->getBasePosition());
            return false;
        default: return false;
    }
}

// direction_ is the state of the animation: kOutLeft, then kInFromRight, then kNone, or the
// mirrored way. Calls answer kStepMoving while a half is running. With kNone the answer is
// kStepDone at once.
MemberSwipe::eStep MemberSwipe::step(MenuWidget& widget, MenuPartsBase& header) {
    const fVector2 base = header.getBasePosition();
    const float width = header.getSize().x;
    switch (direction_) {
        case kOutLeft:
            if (!header.dipappear(MenuPartsBase::kAppearLeft, kSpeed)) return kStepMoving;
            // The header left on one side and comes back from the other: with base 20 and width
            // 300 it now starts at 320, or at -280 in the mirrored case.
            header.setPosition(fVector2{base.x + width, base.y});
            direction_ = kInFromRight;
            Game().sound.ReserveSE(kSeCursor);
            return kStepNext;
        case kOutRight:
            if (!header.dipappear(MenuPartsBase::kAppearRight, kSpeed)) return kStepMoving;
            header.setPosition(fVector2{base.x - width, base.y});
            direction_ = kInFromLeft;
            Game().sound.ReserveSE(kSeCursor);
            return kStepPrevious;
        case kInFromLeft:
            if (!header.appear(MenuPartsBase::kAppearLeft, kSpeed)) return kStepMoving;
            break;
        case kInFromRight:
            if (!header.appear(MenuPartsBase::kAppearRight, kSpeed)) return kStepMoving;
            break;
        case kNone: break;
    }
    direction_ = kNone;
    // track ignores swipes while an item is active, so a leftover one would block the next swipe.
    widget.ResetActiveItem();
    return kStepDone;
}

MemberSwipe::eStep MemberSwipe::slideStep(MenuWidget* widget, MenuPartsBase* header, parts::PartySelectButton* buttons,
                                          int position, int tapped) {
    // With nothing to move the answer is kStepDone, so a caller waiting for the end does not wait
    // for ever.
    if (widget == nullptr || header == nullptr) return kStepDone;
    // A tap on a party button during the slide is undone: the mark goes back to `position` and the
    // selection is dropped. The slide itself goes on.
    if (party::positionOfButton(tapped) >= 0) {
        if (buttons != nullptr) buttons->check(position, true);
        widget->ResetSelectState();
    }
    return step(*widget, *header);
}

namespace party {

namespace {

bool holdsMember(int position) {
    return position >= 0 && position < kPartySize && Game().GetPartyMemberID(position) >= 0;
}

}  // namespace

bool isSelectable(int current, int position) {
    return position != current && holdsMember(position);
}

// With members only at positions 0 and 2, going on from 0 passes 1 and gives 2, and from 2 it
// passes 3 and gives 0.
int stepPosition(int current, bool next) {
    // Walk at most once round the party; the current position answers when no other holds a member.
    int position = current;
    for (int i = 0; i < kPartySize; ++i) {
        position = next ? util::incLoop(position, 0, kPartySize - 1) : util::decLoop(position, 0, kPartySize - 1);
        if (holdsMember(position)) return position;
    }
    return current;
}

int chosenPosition() {
    // A reference, so the correction below is stored for the other menus too. An empty party
    // leaves 0, which then holds no member.
    int& chosen = MenuSystem::instance_.selectMember_;
    if (holdsMember(chosen)) return chosen;
    chosen = 0;
    for (int p = 0; p < kPartySize; ++p) {
        if (holdsMember(p)) {
            chosen = p;
            break;
        }
    }
    return chosen;
}

PADMENU padGrid(int cols, std::initializer_list<PADMENU_CELL> cells, int32_t flags, int32_t tabFlags) {
    PADMENU grid = backGrid(cols, cells, flags);
    // Each party position gets a tab, occupied or not, and all share the same flags.
    grid.tabCount = kPartySize;
    for (int i = 0; i < kPartySize; ++i) grid.tabs[i] = {kButtonIDs[i], tabFlags};
    return grid;
}

}  // namespace party

}  // namespace menu
