/*
 * Drives the formation screen by touch, pad and the host's back key, then reads the outcome from
 * the game's party data. A change takes two choices: the same position twice flips that member
 * between rows 0 and 1, while two different positions exchange their contents. The fixture enters
 * field mode before a test opens a menu.
 */
#include "game/scenes/MainMode.h"
#include "menu/MenuFormation.h"
#include "tests/menu/MenuScreenFixture.h"

namespace {

using namespace menu;

constexpr float kRowX = 180, kFirstRowY = 41, kRowHeight = 83;
constexpr float kBackX = 596, kBackY = 364;

class Formation : public MenuScreenFixture {
protected:
    Formation() {
        game().ModeChange(static_cast<int>(MainMode::Field), true);
        Updates(2);
    }
    void TapRow(int row) { TapAt(kRowX, kFirstRowY + kRowHeight * static_cast<float>(row)); }
    int IdAt(int position) { return game().GetPartyMemberID(position); }
    int RowOf(int position) {
        const MEMBER_STATUS* member = game().GetPartyMemberData(position);
        // An empty position gives -1, which is neither of the two rows.
        return member != nullptr ? member->row : -1;
    }
};

TEST_F(Formation, TheSameMemberTwiceChangesItsRowAndTwoMembersSwapPlaces) {
    Open(kMenuMain);
    menu::MenuSystem::call(kMenuFormation);
    Updates(2);
    ASSERT_EQ(screen(), kMenuFormation);
    run_.Gl().SaveScreenshot("formation");
    const int first = IdAt(0), second = IdAt(1);
    const int row = RowOf(0);
    TapRow(0);
    TapRow(0);
    EXPECT_EQ(RowOf(0), row == 1 ? 0 : 1);
    EXPECT_EQ(IdAt(0), first);
    // The flip above ended the first pick, so this tap starts a new one and the next tap completes
    // the swap.
    TapRow(0);
    TapRow(1);
    EXPECT_EQ(IdAt(0), second);
    EXPECT_EQ(IdAt(1), first);
    EXPECT_EQ(RowOf(1), row == 1 ? 0 : 1) << "a moved member keeps its row";
    TapAt(kBackX, kBackY);
    EXPECT_EQ(screen(), kMenuMain);
}

TEST_F(Formation, ThePadPicksTheSameWay) {
    Open(kMenuFormation);
    const int row = RowOf(0);
    run_.Press(kPadConfirm, 2);
    Updates(2);
    run_.Press(kPadConfirm, 2);
    Updates(2);
    EXPECT_EQ(RowOf(0), row == 1 ? 0 : 1);
}

TEST_F(Formation, AMemberMovesToAnEmptyPositionAndBackDuringAPickChangesNothing) {
    ASSERT_LT(game().GetMemberNum(), 4) << "the test needs an empty position in the sample party";
    Open(kMenuFormation);
    const int first = IdAt(0);
    TapRow(0);
    TapRow(3);
    EXPECT_EQ(IdAt(3), first);
    // Taken after the completed move, so the comparison below covers only the pick that back
    // abandons.
    const int before[4] = {IdAt(0), IdAt(1), IdAt(2), IdAt(3)};
    TapRow(1);
    run_.Host().PressBack();
    Updates(3);
    EXPECT_EQ(screen(), kMenuMain);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(IdAt(i), before[i]) << i;
}

}  // namespace
