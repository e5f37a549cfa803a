/*
 * Tests the bestiary at two levels: the first test rebuilds the shown entries and builds the list
 * part directly, the others open the screens and work them by pad, taps and drags. Kill counts and
 * viewed flags in the system save are the input; the entries held by MonsterBook and the static
 * selection fields of MenuMonsterBookBase are what gets checked. That state outlives a single
 * screen, so the fixture clears the save's records and the selected place before each test, and a
 * test sets its kills before it opens a screen.
 */
#include "game/services/MonsterBook.h"
#include "menu/MenuMonsterBook.h"
#include "menu/parts/MonsterBookParts.h"
#include "tests/menu/MenuScreenFixture.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace {

using namespace menu;

constexpr float kBackX = 596, kBackY = 364;
constexpr float kNextArrowX = 610, kNextArrowY = 64;
constexpr float kPreviousArrowX = 32, kPreviousArrowY = 64;
constexpr int kMonsters = 6;  // the sample's bestiary: monsters 1 to 6, 6 a form of 5

class Bestiary : public MenuScreenFixture {
protected:
    // selectID_ is static, so a place picked in one test would otherwise carry over into the next.
    // The counts are cleared far beyond the sample's six monsters, so no stray kill can add an
    // entry.
    Bestiary() {
        for (int monster = 0; monster < 512; ++monster) {
            game().systemSave.SetKillCount(monster, 0);
            game().systemSave.SetViewed(monster, false);
        }
        MenuMonsterBookBase::selectID_ = 0;
    }
    // Sets just the counts named and leaves the others alone, so a case that must start from
    // nothing has to clear them first.
    void Kills(std::initializer_list<std::pair<int, int>> kills) {
        for (const auto& [monster, count] : kills) game().systemSave.SetKillCount(monster, count);
    }
    void Back() {
        run_.Host().PressBack();
        Updates(3);
    }
    MonsterBook& book() { return *MonsterBook::getInstance(); }
};

TEST_F(Bestiary, TheListShowsDefeatedRecordsInOrderWithGroupKillsAndAnEmptyLastPlace) {
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> kills;
        // Records count from 0 and monsters from 1: kills of monsters 1, 3 and 6 give records 0,
        // 2, 4 and 5. Record 4 is monster 5, which has no kills of its own but shows the 2 of its
        // form 6. In the last case 9000 + 2000 is cut to 9999, while the form keeps its own 2000.
        std::vector<int> records, counts;
    } cases[] = {
        {"none", {}, {}, {}},
        {"a form's kills count for its group", {{1, 3}, {3, 1}, {6, 2}}, {0, 2, 4, 5}, {3, 1, 2, 2}},
        {"capped", {{2, 9000}}, {1}, {9000}},
        {"the group's sum is capped", {{5, 9000}, {6, 2000}}, {4, 5}, {9999, 2000}},
    };
    for (const auto& c : cases) {
        for (int m = 1; m <= kMonsters; ++m) game().systemSave.SetKillCount(m, 0);
        Kills(c.kills);
        parts::monbook::MonsterList::rebuildShownEntries();
        ASSERT_EQ(book().listCount, static_cast<int>(c.records.size())) << c.what;
        for (size_t i = 0; i < c.records.size(); ++i) {
            EXPECT_EQ(book().list[i], c.records[i]) << c.what << " " << i;
            EXPECT_EQ(book().listKill[i], c.counts[i]) << c.what << " " << i;
        }
        // The place after the last entry holds -1, which is index 0 when nothing is defeated.
        EXPECT_EQ(book().list[c.records.size()], -1) << c.what;
    }

    for (int m = 1; m <= kMonsters; ++m) game().systemSave.SetKillCount(m, 0);
    // Monsters 1, 2 and 4 fill three places; a fourth, disabled one makes the count even.
    Kills({{1, 3}, {2, 1}, {4, 1}});
    game().systemSave.SetViewed(2, true);
    MenuWidget widget;
    parts::monbook::MonsterList list(&widget);
    list.create(3);
    JobsMenuListControl& control = *list.list();
    ASSERT_EQ(control.itemCount, 4);
    EXPECT_STREQ(control.items[0].message, "001 Moss Rat");
    EXPECT_STREQ(control.items[2].message, "004 Ash Wolf");
    EXPECT_EQ(control.items[0].value, 3);
    EXPECT_TRUE(control.items[0].isMark) << "not yet viewed";
    EXPECT_FALSE(control.items[1].isMark);
    EXPECT_TRUE(control.items[2].isEnable);
    EXPECT_FALSE(control.items[3].isEnable) << "an odd count leaves the last place empty";
    list.release();
}

TEST_F(Bestiary, APickedMonsterIsMarkedViewedTheArrowsWrapAndBackLeadsOutFromTheTitle) {
    Kills({{1, 2}, {3, 1}, {5, 4}});
    Open(kMenuBestiary);
    ASSERT_EQ(screen(), kMenuBestiary);
    run_.Gl().SaveScreenshot("bestiary-list");
    run_.Press(kPadConfirm, 2);
    Updates(3);
    ASSERT_EQ(screen(), kMenuMonsterPicture);
    // selectID_ is the place in the list, selectDataID_ the record from 0 and selectMonsterID_ the
    // monster from 1. Places 0, 1 and 2 hold monsters 1, 3 and 5 here, so stepping back from place
    // 0 gives place 2 and monster 5.
    EXPECT_EQ(MenuMonsterBookBase::selectDataID_, 0);
    EXPECT_TRUE(game().systemSave.Viewed(1));
    Updates(10);
    run_.Gl().SaveScreenshot("bestiary-picture");
    EXPECT_NE(game().battle.background.bgEffect, nullptr);
    // The mask keeps the low 24 bits, so a value in the top byte alone doesn't count as drawn.
    EXPECT_NE(run_.PixelAt(20, 100) & 0xFFFFFFu, 0u) << "the monster stands on its battle background";
    TapAt(kPreviousArrowX, kPreviousArrowY);
    EXPECT_EQ(MenuMonsterBookBase::selectID_, 2) << "before the first comes the last";
    EXPECT_EQ(MenuMonsterBookBase::selectMonsterID_, 5);
    EXPECT_TRUE(game().systemSave.Viewed(5));
    TapAt(kNextArrowX, kNextArrowY);
    EXPECT_EQ(MenuMonsterBookBase::selectID_, 0);
    TapAt(kBackX, kBackY);
    ASSERT_EQ(screen(), kMenuBestiary);
    EXPECT_EQ(game().battle.background.bgEffect, nullptr) << "the background is released with the picture";
    Back();
    EXPECT_FALSE(menus().IsOpen());
}

TEST_F(Bestiary, WithOneDefeatedKindNeitherArrowsNorSwipesPage) {
    Kills({{4, 1}});
    Open(kMenuBestiary);
    run_.Press(kPadConfirm, 2);
    Updates(3);
    ASSERT_EQ(screen(), kMenuMonsterPicture);
    TapAt(kNextArrowX, kNextArrowY);
    // The same bar pages on a drag once two kinds are defeated; the updates leave time for a page
    // change to show before the check.
    run_.Drag(300, 52, 560, 52, 12);
    Updates(12);
    EXPECT_EQ(MenuMonsterBookBase::selectID_, 0);
    EXPECT_EQ(MenuMonsterBookBase::selectMonsterID_, 4);
}

TEST_F(Bestiary, SwipingTheNameBarPagesWhenSeveralKindsAreDefeated) {
    Kills({{1, 1}, {2, 1}});
    Open(kMenuBestiary);
    run_.Press(kPadConfirm, 2);
    Updates(3);
    ASSERT_EQ(screen(), kMenuMonsterPicture);
    run_.Drag(200, 52, 500, 52, 12);
    Updates(40);  // out of the screen and back in
    EXPECT_EQ(MenuMonsterBookBase::selectID_, 1) << "a drag to the right brings the previous entry, cyclically";
    Back();
    EXPECT_EQ(screen(), kMenuBestiary) << "the back key leaves the picture";
}

TEST_F(Bestiary, TheFormButtonStepsThroughAGroupsFormsAndThePageButtonThroughThreePages) {
    constexpr float kFormX = 160, kPageX = 320, kButtonY = 364;
    Kills({{5, 1}});
    Open(kMenuBestiary);
    run_.Press(kPadConfirm, 2);
    Updates(3);
    ASSERT_EQ(screen(), kMenuMonsterPicture);
    ASSERT_EQ(MenuMonsterBookBase::selectMonsterID_, 5);
    TapAt(kFormX, kButtonY);
    EXPECT_EQ(MenuMonsterBookBase::selectMonsterID_, 6);
    EXPECT_EQ(MenuMonsterBookBase::selectDataID_, 4) << "the record stays that of the group";
    TapAt(kFormX, kButtonY);
    EXPECT_EQ(MenuMonsterBookBase::selectMonsterID_, 5);
    TapAt(kPageX, kButtonY);
    run_.Gl().SaveScreenshot("bestiary-page-1");
    TapAt(kPageX, kButtonY);
    run_.Gl().SaveScreenshot("bestiary-page-2");
}

TEST_F(Bestiary, AMonsterWithoutFormsHasNoFormButton) {
    constexpr float kFormX = 160, kButtonY = 364;
    Kills({{1, 1}});
    Open(kMenuBestiary);
    run_.Press(kPadConfirm, 2);
    Updates(3);
    ASSERT_EQ(screen(), kMenuMonsterPicture);
    TapAt(kFormX, kButtonY);
    EXPECT_EQ(MenuMonsterBookBase::selectMonsterID_, 1);
}

TEST_F(Bestiary, FromTheOptionsBackReturnsToThem) {
    Kills({{1, 1}});
    // A leftover place far past the single entry: opening the bestiary has to bring it back to 0.
    MenuMonsterBookBase::selectID_ = 40;
    Open(kMenuConfig);
    MenuSystem::call(kMenuBestiary);
    Updates(2);
    ASSERT_EQ(screen(), kMenuBestiary);
    EXPECT_EQ(MenuMonsterBookBase::selectID_, 0);
    // Called from the options, the bestiary goes back to them; opened directly, as in the test of
    // the picked monster, going back closes the menu.
    TapAt(kBackX, kBackY);
    EXPECT_EQ(screen(), kMenuConfig);
}

}  // namespace
