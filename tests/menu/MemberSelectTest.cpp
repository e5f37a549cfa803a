#include <gtest/gtest.h>

#include "menu/MemberSwipe.h"
#include "tests/menu/MenuFixture.h"

namespace {

using PartyRules = MenuFixture;

// Party positions as a string: a digit is the member id there, '-' an empty position.
void SetParty(GameClass& game, const char* layout) {
    for (int p = 0; p < kPartySize; ++p) game.state.party[p] = layout[p] == '-' ? kNoMember : layout[p] - '0';
}

TEST_F(PartyRules, ButtonsAcceptOnlyAnotherPositionHoldingAMember) {
    SetParty(game, "01-3");
    const struct {
        int current, position;
        bool selectable;
    } cases[] = {
        {0, 1, true}, {0, 3, true},  {0, 0, false},  {0, 2, false},
        {1, 0, true}, {3, 3, false}, {0, -1, false}, {0, 4, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(menu::party::isSelectable(c.current, c.position), c.selectable) << c.current << " -> " << c.position;
    }
}

TEST_F(PartyRules, SteppingWrapsOverEmptyPositionsAndStaysWhenAlone) {
    const struct {
        const char* party;
        int current;
        bool next;
        int expected;
    } cases[] = {
        {"0123", 3, true, 0},  {"0123", 0, false, 3}, {"01-3", 1, true, 3},
        {"01-3", 3, false, 1}, {"-1--", 1, true, 1},  {"-1--", 1, false, 1},
        {"0--3", 3, true, 0},  {"0--3", 0, false, 3}, {"--2-", 0, true, 2},
    };
    for (const auto& c : cases) {
        SetParty(game, c.party);
        EXPECT_EQ(menu::party::stepPosition(c.current, c.next), c.expected)
            << c.party << " from " << c.current << (c.next ? " forwards" : " backwards");
    }
}

}  // namespace

#include "menu/MenuStatus.h"
#include "tests/menu/PartyScreenFixture.h"
#include "ui/MenuWidget.h"

namespace {

using menu::MenuSystem;

using MemberPicker = PartyScreenFixture;

// Each picker opens its own screen for a member, refuses an empty position and leaves by the back button and key.
TEST_F(MemberPicker, ChoiceOpensThePickersScreenAndEmptyPositionsAreRefused) {
    const struct {
        menu::eMenuType picker, next;
    } pickers[] = {
        {menu::kMenuJob, menu::kMenuJobSelect},
        {menu::kMenuAbility, menu::kMenuAbilitySelect},
        {menu::kMenuMagicSkill, menu::kMenuMagicCategorySelect},
        {menu::kMenuEquip, menu::kMenuEquipSelect},
        {menu::kMenuStatus, menu::kMenuStatusParameter},
    };
    for (const auto& p : pickers) {
        Open(p.picker);
        ASSERT_EQ(screen(), p.picker);
        if (p.picker == menu::kMenuStatus) Shot("member-select");
        TapAt(504, 61 + 58 * 3);  // the empty fourth position in the name list: a tap picks, a second confirms
        TapAt(504, 61 + 58 * 3);
        EXPECT_EQ(screen(), p.picker) << "an empty position is no choice";
        TapAt(184, 41 + 83 * 2);  // the third member's status row
        TapAt(184, 41 + 83 * 2);
        EXPECT_EQ(screen(), p.next);
        EXPECT_EQ(menus().selectMember_, 2);
        MenuSystem::shutdown(false);
        Updates(1);
    }
    Open(menu::kMenuStatus);
    TapAt(kBackX, kBackY);
    EXPECT_EQ(screen(), menu::kMenuMain);
}

using StatusPages = PartyScreenFixture;

// The page button swaps the pages on the same member; party buttons and arrows page over present members only.
TEST_F(StatusPages, PagesKeepTheMemberAndPartySwitchingSkipsEmptyPositions) {
    // Two schools in the free slots give the parameter page its commands.
    Member(1).abilitySlots[1] = 5;
    Member(1).abilitySlots[2] = 6;
    game().SetJobStatus(Member(1), false);
    menus().selectMember_ = 1;
    Open(menu::kMenuStatusParameter);
    ASSERT_EQ(screen(), menu::kMenuStatusParameter);
    Shot("status-parameters");
    TapAt(81, 364);  // page button
    ASSERT_EQ(screen(), menu::kMenuStatusAbility);
    EXPECT_EQ(menus().selectMember_, 1);
    Shot("status-equipment");

    TapPartyButton(3);  // empty
    EXPECT_EQ(menus().selectMember_, 1);
    TapPartyButton(0);
    EXPECT_EQ(menus().selectMember_, 0);
    TapAt(632, 69);  // next arrow
    EXPECT_EQ(menus().selectMember_, 1);
    TapAt(8, 69);  // previous arrow
    TapAt(8, 69);
    EXPECT_EQ(menus().selectMember_, 2) << "from 0 backwards past the empty position 3";
    EXPECT_EQ(screen(), menu::kMenuStatusAbility);
    TapAt(kBackX, kBackY);
    EXPECT_EQ(screen(), menu::kMenuMain);
}

// A drag of the header far enough pages to the next member; a short one puts it back with no change.
TEST_F(StatusPages, SwipingTheHeaderPagesMembers) {
    Open(menu::kMenuStatusParameter);
    SwipeHeader(400, 230);  // 170 units: 110 past the dead zone, short of a page
    EXPECT_EQ(menus().selectMember_, 0);
    SwipeHeader(400, 200);  // leftwards: the next member
    EXPECT_EQ(menus().selectMember_, 1);
    SwipeHeader(200, 400);  // rightwards: back to the previous one
    EXPECT_EQ(menus().selectMember_, 0);
    EXPECT_EQ(screen(), menu::kMenuStatusParameter);
}

// With one member left the arrows page nowhere; a chosen position that lost its member starts on the first one.
TEST_F(StatusPages, ALoneMemberStaysAndAStaleChoiceFallsBack) {
    game().state.party[0] = kNoMember;
    game().state.party[2] = kNoMember;
    menus().selectMember_ = 2;
    Open(menu::kMenuStatusParameter);
    EXPECT_EQ(menus().selectMember_, 1);
    TapAt(632, 69);
    TapPartyButton(2);
    TapPartyButton(0);
    EXPECT_EQ(screen(), menu::kMenuStatusParameter);
    TapAt(81, 364);
    ASSERT_EQ(screen(), menu::kMenuStatusAbility);
    EXPECT_EQ(menus().selectMember_, 1) << "no button or arrow chose another member";
}

}  // namespace
