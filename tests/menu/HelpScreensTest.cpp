/*
 * Walks the help list and its pages, checking which screen back leads to from each way in. The
 * list and the page share the topic index in the game state: picking a row writes it, and a page
 * opened directly relies on the test setting it first. Back returns to the screen underneath, or
 * closes the menu when there is none.
 */
#include "menu/MenuHelp.h"
#include "tests/menu/MenuScreenFixture.h"

namespace {

using namespace menu;

constexpr float kBackX = 596, kBackY = 364;
constexpr float kListX = 300, kFirstRowY = 90, kRowHeight = 44;

class HelpScreens : public MenuScreenFixture {
protected:
    void Back() {
        run_.Host().PressBack();
        Updates(3);
    }
    // Two taps: the first selects the row, the second confirms it.
    void PickRow(int row) {
        // Row 1, for example, is tapped at y = 90 + 44 * 1 = 134.
        TapAt(kListX, kFirstRowY + kRowHeight * static_cast<float>(row));
        TapAt(kListX, kFirstRowY + kRowHeight * static_cast<float>(row));
    }
};

TEST_F(HelpScreens, FromTheTitleAPickedTopicOpensItsPageAndBackLeadsToTheListThenOut) {
    // Starting on topic 0 means that the 1 expected after picking row 1 can only come from the
    // pick.
    game().state.helpTopic = 0;
    Open(kMenuHelp);
    ASSERT_EQ(screen(), kMenuHelp);
    run_.Gl().SaveScreenshot("help-list");
    PickRow(1);
    ASSERT_EQ(screen(), kMenuHelpPage);
    EXPECT_EQ(game().state.helpTopic, 1);
    TapAt(kBackX, kBackY);
    ASSERT_EQ(screen(), kMenuHelp);
    EXPECT_EQ(game().state.helpTopic, 1) << "the list comes back on the topic that was read";
    Back();
    EXPECT_FALSE(menus().IsOpen()) << "back on a list opened from the title ends the menu";
}

TEST_F(HelpScreens, FromTheOptionsTheListStartsOnTheFirstTopicAndBackReturnsThere) {
    // A topic other than 0 is needed here, or the check for 0 below would pass without any reset.
    game().state.helpTopic = 3;
    Open(kMenuConfig);
    // Calling help over the open options leaves them underneath for back to return to.
    MenuSystem::call(kMenuHelp);
    Updates(2);
    ASSERT_EQ(screen(), kMenuHelp);
    EXPECT_EQ(game().state.helpTopic, 0);
    TapAt(kBackX, kBackY);
    EXPECT_EQ(screen(), kMenuConfig);
}

TEST_F(HelpScreens, APageOpenedAloneClosesTheMenuOnBack) {
    const int last = game().GetHelpColumnCount() - 1;
    ASSERT_GT(last, 0);
    game().state.helpTopic = last;
    Open(kMenuHelpPage);
    ASSERT_EQ(screen(), kMenuHelpPage);
    run_.Gl().SaveScreenshot("help-page");
    Back();
    EXPECT_FALSE(menus().IsOpen());
}

// The page's grid holds no item but names the back button as its cancel: the pad's cancel key goes back as the
// back button does, from a page opened on the list and from one opened alone.
TEST_F(HelpScreens, ThePadsCancelOnAPageDoesWhatTheBackButtonDoes) {
    constexpr int kPadCancel = 0x2;
    game().state.helpTopic = 0;
    Open(kMenuHelp);
    PickRow(1);
    ASSERT_EQ(screen(), kMenuHelpPage);
    run_.Press(kPadCancel, 2);
    Updates(3);
    EXPECT_EQ(screen(), kMenuHelp);
    run_.Press(kPadCancel, 2);
    Updates(3);
    // The menu must be fully closed here, so that the page opened next has no list beneath it.
    ASSERT_FALSE(menus().IsOpen());
    Open(kMenuHelpPage);
    ASSERT_EQ(screen(), kMenuHelpPage);
    run_.Press(kPadCancel, 2);
    Updates(3);
    EXPECT_FALSE(menus().IsOpen());
}

TEST_F(HelpScreens, ATopicOutsideTheTableShowsAnEmptyPage) {
    game().state.helpTopic = 999;
    Open(kMenuHelpPage);
    ASSERT_EQ(screen(), kMenuHelpPage);
    Back();
    EXPECT_FALSE(menus().IsOpen());
}

}  // namespace
