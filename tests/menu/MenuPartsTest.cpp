/*
 * Drives menu parts on a bare widget and checks what they leave in it: items, positions, colours
 * and reported steps. Parts come from the menu system's factory and stay in its slots, so a test
 * either deletes them itself or leaves that to the fixture. Settings such as size, position and
 * base are given before the call that uses them. In the touch tests a finger event is followed by
 * Step, and then slide or track reads the result. The dialog and member tests work on the game's
 * own state, which the parts read or change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/GameClass.h"
#include "menu/MemberSwipe.h"
#include "menu/parts/Button.h"
#include "menu/parts/DialogWindow.h"
#include "menu/parts/ListWindow.h"
#include "menu/parts/PlayerImage.h"
#include "menu/parts/PlayerStatusText.h"
#include "menu/parts/TitleName.h"
#include "menu/parts/Window.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/menu/MenuFixture.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuScrollBar.h"

namespace {

using menu::MenuSystem;
using menu::parts::DialogWindow;

// The cast is unchecked, so Part must be the class that the factory makes for this kind. The slot
// owns the result, so a test must not delete it directly.
template <class Part>
Part* Make(MenuWidget* widget, menu::eMenuPartsType kind) {
    return static_cast<Part*>(MenuSystem::createParts(widget, kind));
}

using MenuParts = MenuFixture;

// An item added to the widget twice would be deleted twice; after a second create and a release none is left.
TEST_F(MenuParts, ASecondCreatePutsNoItemInTheWidgetTwice) {
    auto* button = Make<menu::parts::Button>(widget, menu::kPartsButton);
    button->create(5, JobsMenuButton::kTypeButton, 0);
    button->create(5, JobsMenuButton::kTypeButton, 0);
    auto* window = Make<menu::parts::Window>(widget, menu::kPartsWindow);
    window->create(6, JobsMenuButton::kTypeFrame, 0);
    window->create(6, JobsMenuButton::kTypeFrame, 0);
    auto* list = Make<menu::parts::ListWindow>(widget, menu::kPartsListWindow);
    // Both sizes are set before create, which makes the list's scroll bar along with the list.
    list->setSize(300, 200);
    list->setItemSize(300, 40);
    list->create(7, 8, 1, 1);
    list->create(7, 8, 1, 1);
    // One item each for button and window plus two for the list make 4; a create that added its
    // items again would give 8.
    EXPECT_EQ(widget->items.list.count, 4) << "button, window, list and bar once each";

    // The casts give the braced list one common element type, without which the loop could not
    // deduce it.
    for (menu::parts::MenuPartsBase* part :
         {static_cast<menu::parts::MenuPartsBase*>(button), static_cast<menu::parts::MenuPartsBase*>(window),
          static_cast<menu::parts::MenuPartsBase*>(list)}) {
        MenuSystem::deleteParts(part);
    }
    EXPECT_EQ(widget->items.list.count, 0);
}

// Both buttons are created with the same arguments except the id. Id 1 makes create replace the
// requested type with an icon and set place, size and key; id 9 keeps the requested type and gets
// no key.
TEST_F(MenuParts, BackButtonTakesItsCornerAndTheBackKeyOthersWaitToBePlaced) {
    auto* back = Make<menu::parts::Button>(widget, menu::kPartsButton);
    back->create(1, JobsMenuButton::kTypeButton, 0);
    auto* other = Make<menu::parts::Button>(widget, menu::kPartsButton);
    other->create(9, JobsMenuButton::kTypeButton, 0);
    const JobsMenuButton& b = *back->item();
    EXPECT_EQ(b.buttonType, JobsMenuButton::kTypeIcon);
    EXPECT_EQ(b.typeIconId, 279);
    EXPECT_EQ(b.keyCode, JobsMenuButton::kBackKey);
    // With its width of 80 the button ends at 636, four units inside a screen 640 wide.
    EXPECT_EQ(b.position.x, 556.0f);
    EXPECT_EQ(b.size.x, 80.0f);
    const JobsMenuButton& o = *other->item();
    EXPECT_EQ(o.buttonType, JobsMenuButton::kTypeButton);
    EXPECT_EQ(o.keyCode, 0);
    EXPECT_EQ(o.position.x, 6.0f);
    EXPECT_EQ(o.position.y, 344.0f);
    EXPECT_EQ(o.size.x, 150.0f);
}

// The list's bar counts only whole entries as visible: 200 / 44 gives 4 entries of 44 = 176 of 10 x 44 + 4 spare.
TEST_F(MenuParts, ListBarShowsWholeEntriesAndHidesWithTheList) {
    auto* list = Make<menu::parts::ListWindow>(widget, menu::kPartsListWindow);
    list->setPosition(20, 30);
    list->setSize(300, 200);
    list->setItemSize(300, 44);
    list->create(7, 10, 1, 1);
    const JobsMenuScrollBar& bar = *list->scrollBar();
    EXPECT_EQ(bar.visible, 176);
    // Ten entries of 44 and the 4 spare units make 444; less the 200 of the list's height that
    // leaves a range of 244.
    EXPECT_EQ(bar.range, 10 * 44 + 4 - 200);
    // The bar stands inside the list's right edge at 284, and its height of 192 is the list's 200
    // less 8.
    EXPECT_EQ(bar.position.x, 20.0f + 300.0f - 36.0f);
    EXPECT_EQ(bar.size.y, 192.0f);
    // Hiding the list must hide the bar too, as the bar is a separate item of the widget. It only
    // turns invisible and stays among the items.
    list->setShow(false);
    EXPECT_FALSE(list->list()->isVisible);
    EXPECT_FALSE(bar.isVisible);
    EXPECT_TRUE(widget->items.Contains(&bar));
}

// The game's dialog starts with its cursor on "no" and is answered while the menu waits.
class MenuDialog : public MenuFixture {
protected:
    // The game still holds the dialog's texts at this point. This destructor runs before the
    // fixture's, which then deletes the part.
    ~MenuDialog() override {
        _FREE(game.dialog.title);
        _FREE(game.dialog.message);
    }
    // The game core runs the dialog in place of the menu until it has closed.
    void RunDialog(uint32_t key) {
        // The key is down for the second update only, so the dialog first runs once without input
        // and later updates see no repeated press. The limit of five keeps a dialog that does not
        // close from hanging the test.
        for (int update = 0; update < 5 && game.IsDialogExec(); ++update) {
            game.keys.trigger = update == 1 ? key : 0;
            game.DialogExec();
        }
    }
    // Made after the base constructor has run, so the menu system is already reset when the part
    // takes its slot.
    DialogWindow* dialog = Make<DialogWindow>(widget, menu::kPartsDialogWindow);
};

// A plain message answers yes even to the cancel key. In a yes/no dialog the decide key takes the
// entry under the cursor, which starts on "no", while the back key gives a result of its own.
TEST_F(MenuDialog, AnswersByKindAndKey) {
    const struct {
        DialogWindow::eType type;
        Key key;
        int answer;
    } cases[] = {
        {DialogWindow::kMessage, Key::Cancel, DialogWindow::kResultYes},
        {DialogWindow::kYesNo, Key::Decide, DialogWindow::kResultNo},
        {DialogWindow::kYesNo, Key::Back, DialogWindow::kResultCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // The same part is opened again for each case. The answer is read through static calls, so
        // create has to clear the previous one; otherwise answered would be true at once in the
        // second case.
        dialog->create("Rest here?", c.type, 0);
        EXPECT_FALSE(DialogWindow::answered()) << "not while it is open";
        EXPECT_TRUE(game.dialog.remain);
        RunDialog(static_cast<uint32_t>(c.key));
        EXPECT_TRUE(DialogWindow::answered());
        EXPECT_EQ(DialogWindow::result(), c.answer);
    }
    MenuSystem::deleteParts(dialog);
    EXPECT_FALSE(game.dialog.remain) << "the deleted part stops the dialog being drawn";
}

// Hand-worked member records: dead is the dead bit or no hit points; weakened adds the weakening bits and an eighth
// of the maximum hit points.
class PlayerRules : public MenuFixture {
protected:
    // Position 0 holds member 2, so code that mixes up a party position with a member number reads
    // the wrong record. Each call overwrites the same record, and the reference returned points
    // into the game's state.
    MEMBER_STATUS& Member(int hp, int maxHp, int32_t status) {
        game.state.party[0] = 2;
        MEMBER_STATUS& m = game.state.members[2];
        m.id = 2;
        m.hp = hp;
        m.Total(MemberTotal::MaxHp) = maxHp;
        m.status = status;
        return m;
    }
};

// Dead, down, colour and figure follow separate rules, so one condition need not change all four.
// An eighth of 100 is 12.5, which makes 12 points weak and 13 not. With 80 points, 0x80 gives a
// dead member who is not down, 0x02 changes only the colour, and 0x40 gives the weak figure but
// leaves the colour white.
TEST_F(PlayerRules, DeadAndWeakenedByHitPointsAndConditions) {
    constexpr uint32_t kRed = 0xFF0000FF, kYellow = 0xFFF000FF, kWhite = 0xFFFFFFFF;
    const struct {
        int hp, maxHp;
        int32_t status;
        bool dead, down;
        uint32_t color;
        menu::parts::eFigureAnimation figure;
    } cases[] = {
        {12, 100, 0, false, true, kYellow, menu::parts::kFigureWeak},
        {13, 100, 0, false, false, kWhite, menu::parts::kFigureNormal},
        {0, 100, 0, true, true, kRed, menu::parts::kFigureDead},
        {80, 100, 0x80, true, false, kRed, menu::parts::kFigureDead},
        {80, 100, 0x02, false, false, kRed, menu::parts::kFigureNormal},
        {80, 100, 0x40, false, true, kWhite, menu::parts::kFigureWeak},
        {80, 100, 0x800000, false, true, kYellow, menu::parts::kFigureWeak},
        {80, 100, 0x20, false, false, kWhite, menu::parts::kFigureNormal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " hp, status " << c.status);
        const MEMBER_STATUS& m = Member(c.hp, c.maxHp, c.status);
        EXPECT_EQ(menu::parts::isPlayerDead(0, menu::parts::kRunningGame), c.dead);
        EXPECT_EQ(menu::parts::isPlayerDown(0, menu::parts::kRunningGame), c.down);
        EXPECT_EQ(menu::parts::hitPointColor(m), c.color);
        const menu::parts::FigureState figure = menu::parts::figureStateOf(0, menu::parts::kRunningGame);
        EXPECT_EQ(figure.animation, c.figure);
        // A weak figure still counts as alive; only the dead animation sets dead, and alive is its
        // opposite.
        EXPECT_EQ(figure.dead, c.figure == menu::parts::kFigureDead);
        EXPECT_EQ(figure.alive, !figure.dead);
    }
}

TEST_F(PlayerRules, NoMemberIsNeitherDeadNorDownInTheGameOrASlotPreview) {
    MEMBER_STATUS out{};
    // The fixture has emptied the party, so position 1 has no record to copy and getStatus reports
    // 0. The two rules must then answer false, although the zeroed record has no hit points and
    // would look dead.
    EXPECT_EQ(menu::parts::getStatus(out, 1, menu::parts::kRunningGame), 0);
    EXPECT_FALSE(menu::parts::isPlayerDead(1, menu::parts::kRunningGame));
    EXPECT_FALSE(menu::parts::isPlayerDown(4, menu::parts::kRunningGame));

    // Given a slot number instead of kRunningGame, the same functions read that slot's preview.
    // Slot 3 has a member without hit points in position 0 and nobody in position 1.
    SAVE_SLOT_PREVIEW& preview = game.slotTable.previews[3];
    preview.party[0] = 5;
    preview.members[0].hp = 0;
    preview.party[1] = kNoMember;
    EXPECT_TRUE(menu::parts::isPlayerDead(0, 3));
    EXPECT_EQ(menu::parts::getStatus(out, 1, 3), 0);
    EXPECT_FALSE(menu::parts::isPlayerDown(1, 3));
    // Slots count from 0, so kSlotTableSize is the first number past the end and must be turned
    // down before it is used as an index.
    EXPECT_EQ(menu::parts::getStatus(out, 0, kSlotTableSize), 0) << "a slot outside the table";
}

// appear and dipappear step a part toward or away from its base, reporting true only on the arriving call.
TEST_F(MenuParts, AppearAndLeaveStepTowardTheBase) {
    using Base = menu::parts::MenuPartsBase;
    auto* part = Make<menu::parts::TitleName>(widget, menu::kPartsTitleName);
    part->setBasePosition(100, 50);
    part->setSize(200, 32);

    // From 140 in steps of 16 the part reaches 124 and 108. The third step would land on 92, past
    // the base, so it stops at 100 and reports the arrival.
    part->setPosition(140, 50);
    std::vector<float> xs;
    std::vector<bool> arrived;
    for (int call = 0; call < 3; ++call) {
        arrived.push_back(part->appear(Base::kAppearRight, 16));
        xs.push_back(part->getPosition().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{124, 108, 100}));
    EXPECT_EQ(arrived, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(part->appear(Base::kAppearLeft, 16)) << "standing on the base";

    // Leaving ends one part width from the base. To the left, steps of 30 reach -80 after six
    // calls and the seventh stops at -100; to the right, steps of 70 give 170, 240 and then 300
    // instead of 310. The count of 20 only bounds the loop.
    int calls = 0;
    while (!part->dipappear(Base::kAppearLeft, 30) && calls < 20) ++calls;
    EXPECT_EQ(part->getPosition().x, 100.0f - 200.0f);
    part->setPosition(100, 50);
    calls = 0;
    while (!part->dipappear(Base::kAppearRight, 70) && calls < 20) ++calls;
    EXPECT_EQ(part->getPosition().x, 300.0f);
}

// A finger starting at x 100: inside the 60-unit dead zone the part stays home, beyond it it follows the rest, and
// leaving the screen ends the slide though the finger is still down.
TEST_F(MenuParts, SlideFollowsTheFingerPastTheDeadZone) {
    using Base = menu::parts::MenuPartsBase;
    auto* part = Make<menu::parts::TitleName>(widget, menu::kPartsTitleName);
    part->setBasePosition(10, 50);
    part->setPosition(10, 50);
    // The finger's new state counts once Step has run, so the order is touch, Step, slide.
    Down(100, 200);
    Step();
    EXPECT_EQ(part->slide(), Base::kSlideBegan);
    // The part's x is its base of 10 plus the finger's way less 60: at 200 that is 10 + 100 - 60 =
    // 50, at 20 it is 10 - 80 + 60 = -10, and at 650 it is 10 + 550 - 60 = 500. At 150 the finger
    // has moved only 50, so the part stays on 10.
    const struct {
        float x;
        int result;
        float partX;
    } moves[] = {{150, Base::kSlideDragging, 10},
                 {200, Base::kSlideDragging, 50},
                 {20, Base::kSlideDragging, -10},
                 {650, Base::kSlideReleased, 500}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.x);
        Move(m.x, 200);
        Step();
        EXPECT_EQ(part->slide(), m.result);
        EXPECT_EQ(part->getPosition().x, m.partX);
        EXPECT_EQ(part->getPosition().y, 50.0f);
    }
    EXPECT_EQ(part->slide(), Base::kSlideBegan) << "the finger is still down: a new slide";
    Up();
    Step();
    // The release is reported by one call; the next finds no finger and no slide.
    EXPECT_EQ(part->slide(), Base::kSlideReleased);
    EXPECT_EQ(part->slide(), Base::kSlideIdle);
}

// A header dragged 200 units (140 past the dead zone) pages: dragged left it leaves to the left and the next member
// comes in from the right, dragged right the previous one comes in from the left. Short of 120 units from its base
// (a drag of 170 leaves it 110 away) the release puts it straight back home and the screen stays as it is.
TEST_F(MenuParts, SwipingTheHeaderFarEnoughPagesToAnotherMember) {
    // With two members the next and the previous one are the same, so the direction is told by the
    // step reported, not by the member reached.
    game.state.party[0] = 0;
    game.state.party[1] = 1;
    auto* header = Make<menu::parts::TitleName>(widget, menu::kPartsTitleName);
    header->setSize(200, 75);
    header->setBasePosition(0, 32);
    header->setPosition(0, 32);
    const struct {
        float to;
        menu::MemberSwipe::eStep change;  // kStepDone: no page change
    } cases[] = {{100, menu::MemberSwipe::kStepNext},
                 {500, menu::MemberSwipe::kStepPrevious},
                 {400, menu::MemberSwipe::kStepDone},
                 {130, menu::MemberSwipe::kStepDone}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        menu::MemberSwipe swipe;
        Down(300, 200);
        Step();
        // While the finger is down track moves the header but returns false. It returns true only
        // on a release that starts a page change, and from then on step has to be called until it
        // reports kStepDone.
        EXPECT_FALSE(swipe.track(*widget, header));
        Move(c.to, 200);
        Step();
        EXPECT_FALSE(swipe.track(*widget, header));
        Up();
        Step();
        if (c.change == menu::MemberSwipe::kStepDone) {
            EXPECT_FALSE(swipe.track(*widget, header)) << "no sliding state";
            EXPECT_EQ(header->getPosition().x, 0.0f) << "home at once";
            EXPECT_EQ(swipe.direction(), menu::MemberSwipe::kNone);
            continue;
        }
        // Without a started page change the loop below would have nothing to follow, so the test
        // stops here.
        ASSERT_TRUE(swipe.track(*widget, header));
        std::vector<menu::MemberSwipe::eStep> changes;
        for (int update = 0; update < 40; ++update) {
            const menu::MemberSwipe::eStep step = swipe.step(*widget, *header);
            // Moving steps are left out, so the comparison below demands exactly one page change,
            // in the right direction, before the end. The limit of 40 updates catches a swipe that
            // does not finish.
            if (step != menu::MemberSwipe::kStepMoving) changes.push_back(step);
            if (step == menu::MemberSwipe::kStepDone) break;
        }
        EXPECT_EQ(changes, (std::vector<menu::MemberSwipe::eStep>{c.change, menu::MemberSwipe::kStepDone}));
        EXPECT_EQ(header->getPosition().x, 0.0f);
        EXPECT_EQ(swipe.direction(), menu::MemberSwipe::kNone);
    }
    game.state.party[1] = kNoMember;
    // The finger goes 250 units left, 190 past the dead zone and well over the 120 needed, so only
    // the lack of a second member can refuse the page.
    Down(300, 200);
    Step();
    Move(50, 200);
    Step();
    Up();
    Step();
    menu::MemberSwipe alone;
    EXPECT_FALSE(alone.track(*widget, header)) << "one member has no other to page to";
}

}  // namespace
