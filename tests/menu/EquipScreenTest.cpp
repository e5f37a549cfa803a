#include <array>
#include <string>

#include "game/services/Managers.h"
#include "menu/MenuEquipSelect.h"
#include "menu/parts/EquipParts.h"
#include "tests/menu/MenuScreenFixture.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace {

using namespace menu;
using parts::equip::PlayerInformationWindow;

// Places on the 640 x 384 screen: the slot rows, the candidate rows and the three buttons.
constexpr float kSlotX = 200, kCandidateX = 480;
float RowY(int row) {
    return 124 + 40 * row;
}
constexpr float kButtonY = 364;
constexpr float kStrongestX = 239, kRemoveAllX = 401;

// The sample's first member wears a sword, a shield, a cap and a vest; item 13 is a two-handed axe.
constexpr int kSword = 11, kShield = 30, kCap = 31, kAxe = 13, kRing = 35;

class EquipScreen : public MenuScreenFixture {
protected:
    EquipScreen() { menus().selectMember_ = 0; }
    MEMBER_STATUS& Member() { return *game().GetPartyMemberData(0); }
    std::array<int, 5> Worn() {
        std::array<int, 5> worn{};
        for (int slot = 0; slot < 5; ++slot) worn[slot] = Member().equipment[slot];
        return worn;
    }
    int InBag(int item) { return game().state.bag.counts[item]; }
    // Selects the row, then confirms it with a second tap.
    void Choose(float x, float y) {
        TapAt(x, y);
        TapAt(x, y);
    }
};

// The header's after values come from a copy: a two-handed weapon tried in one hand counts the other hand as empty,
// and the member is as before, down to the hit points.
TEST_F(EquipScreen, TryingATwoHandedWeaponEmptiesTheOtherHandOnACopyOnly) {
    game().AddItem(kAxe, 1);
    MEMBER_STATUS& member = Member();
    game().SetMemberEquipStatus(member);
    const MEMBER_STATUS before = member;
    const auto tried = PlayerInformationWindow::tryParams(member, 0, kAxe);
    MEMBER_STATUS bare = member;
    bare.equipment[0] = kAxe;
    bare.equipment[1] = 0;
    game().SetMemberEquipStatus(bare);
    EXPECT_EQ(tried.attack, bare.Total(MemberTotal::Attack));
    EXPECT_EQ(tried.defence, bare.Total(MemberTotal::Defense)) << "the shield is off in the trial";
    EXPECT_EQ(tried.weight, bare.weight);
    EXPECT_LT(tried.defence, PlayerInformationWindow::paramsOf(member).defence);
    EXPECT_EQ(member.equipment[0], before.equipment[0]);
    EXPECT_EQ(member.equipment[1], before.equipment[1]);
    EXPECT_EQ(member.Total(MemberTotal::Defense), before.Total(MemberTotal::Defense));
    // The item already in the slot, or none tried, gives the values as they are.
    const auto same = PlayerInformationWindow::tryParams(member, 0, member.equipment[0]);
    EXPECT_EQ(same.attack, PlayerInformationWindow::paramsOf(member).attack);
}

// The member wears a trinket that raises the maximum hit and magic points (through its passive ability), at full
// points. Looking at the empty choice for that slot, while the header draws it, leaves the points as they are; only
// taking the trinket off lowers them.
TEST_F(EquipScreen, LookingAtACandidateChangesNothing) {
    constexpr int kHpPassive = 20, kMpPassive = 21;
    ASSERT_GT(game().master.passives[kHpPassive].hpPercent, 0);
    game().master.items[kRing].passiveAbility = kHpPassive;
    game().master.items[kRing - 1].passiveAbility = kMpPassive;
    MEMBER_STATUS& member = Member();
    member.equipment[4] = kRing;
    game().SetMemberEquipStatus(member);
    member.hp = member.Total(MemberTotal::MaxHp);
    member.mp = member.Total(MemberTotal::MaxMp);
    const MEMBER_STATUS before = member;
    Open(kMenuEquipSelect);
    ASSERT_EQ(screen(), kMenuEquipSelect);
    Choose(kSlotX, RowY(4));  // the accessory slot: the header tries the empty choice, selected at first
    Updates(10);
    run_.Gl().SaveScreenshot("equip-select-trying");
    EXPECT_EQ(member.equipment[4], kRing);
    EXPECT_EQ(member.hp, before.hp);
    EXPECT_EQ(member.mp, before.mp);
    EXPECT_EQ(member.Total(MemberTotal::MaxHp), before.Total(MemberTotal::MaxHp));

    TapAt(kCandidateX, RowY(0));  // a tap on the selected row confirms it: the trinket goes to the bag
    EXPECT_EQ(member.equipment[4], 0);
    EXPECT_EQ(InBag(kRing), 1);
    EXPECT_LT(member.hp, before.hp);
}

// Remove all puts every piece in the bag; strongest dresses the member again from it. By touch.
TEST_F(EquipScreen, RemoveAllThenStrongestByTouch) {
    const auto worn = Worn();
    const int swords = InBag(kSword), caps = InBag(kCap);
    Open(kMenuEquipSelect);
    TapAt(kRemoveAllX, kButtonY);
    EXPECT_EQ(Worn(), (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(InBag(kSword), swords + 1);
    EXPECT_EQ(InBag(kCap), caps + 1);
    TapAt(kStrongestX, kButtonY);
    EXPECT_NE(Worn()[0], 0) << "a weapon in hand again";
    EXPECT_EQ(Worn()[2], worn[2]);
    EXPECT_EQ(Worn()[3], worn[3]);
    EXPECT_EQ(screen(), kMenuEquipSelect);
}

// The same by keys: the grid key moves to the button row (sort first), right twice is remove all, left is strongest.
TEST_F(EquipScreen, RemoveAllThenStrongestByKeys) {
    constexpr int kPadRight = 0x10, kPadGridNext = 0x800;
    const auto worn = Worn();
    Open(kMenuEquipSelect);
    for (int key : {kPadGridNext, kPadRight, kPadRight, kPadConfirm}) {
        run_.Press(key, 2);
        Updates(2);
    }
    EXPECT_EQ(Worn(), (std::array<int, 5>{0, 0, 0, 0, 0}));
    for (int key : {kPadLeft, kPadConfirm}) {
        run_.Press(key, 2);
        Updates(2);
    }
    EXPECT_NE(Worn()[0], 0);
    EXPECT_EQ(Worn()[2], worn[2]);
    EXPECT_EQ(Worn()[3], worn[3]);
}

// Choosing the empty row takes the piece off into the bag; on an empty slot it changes nothing.
TEST_F(EquipScreen, TheEmptyChoiceRemovesIntoTheBag) {
    const int caps = InBag(kCap);
    Open(kMenuEquipSelect);
    Choose(kSlotX, RowY(2));
    Choose(kCandidateX, RowY(0));
    EXPECT_EQ(Member().equipment[2], 0);
    EXPECT_EQ(InBag(kCap), caps + 1);
    Choose(kSlotX, RowY(4));
    Choose(kCandidateX, RowY(0));
    EXPECT_EQ(Member().equipment[4], 0);
    EXPECT_FALSE(game().IsDialogExec()) << "nothing to refuse";
}

// By keys: confirming a slot takes the cursor into its candidates, where the empty choice below is row 0; down and
// confirm put the next candidate on.
TEST_F(EquipScreen, ThePadChoosesACandidateForTheConfirmedSlot) {
    constexpr int kPadDown = 0x80;
    Open(kMenuEquipSelect);
    for (const int key : {kPadConfirm, kPadConfirm}) {  // the first hand's candidates; the empty choice takes it off
        run_.Press(key, 2);
        Updates(3);
    }
    ASSERT_EQ(Member().equipment[0], 0);
    for (const int key : {kPadConfirm, kPadDown, kPadConfirm}) {
        run_.Press(key, 2);
        Updates(3);
    }
    EXPECT_EQ(Member().equipment[0], kSword);
}

// After a job change the screen re-equips as the option says and tells so; leaving it ends the job change.
TEST_F(EquipScreen, AJobChangeReequipsByTheOption) {
    const struct {
        int option;
        int notice;
        bool dressed;
    } cases[] = {{1, MenuEquipSelect::kMessageStrongest, true}, {0, MenuEquipSelect::kMessageAllRemoved, false}};
    for (const auto& c : cases) {
        game().state.options.reEquip = c.option;
        menu::MenuSystem::setJobChange(true);
        Open(kMenuEquipSelect);
        ASSERT_TRUE(WaitForDialog()) << c.option;
        EXPECT_EQ(DialogText(), SystemMessage(c.notice));
        EXPECT_EQ(Member().equipment[3] != 0, c.dressed) << c.option;
        Acknowledge();
        TapAt(596, 364);
        EXPECT_EQ(screen(), kMenuMain) << c.option;
        EXPECT_FALSE(menu::MenuSystem::isJobChange());
        menu::MenuSystem::shutdown(true);
    }
}

// A sort made before choosing the slot stays when the slot is chosen: the next sort goes on to the third order.
TEST_F(EquipScreen, ASortStaysWhenTheSlotIsChosen) {
    constexpr float kSortX = 77;
    Open(kMenuEquipSelect);
    auto description = [&] {
        const ::MenuItem* window = menus().currentScreen_->widget()->GetItem(MenuEquipSelect::kDescriptionWindowID);
        return std::string(window != nullptr && window->text != nullptr ? window->text : "");
    };
    TapAt(kSortX, kButtonY);
    EXPECT_EQ(description(), SystemMessage(65));
    TapAt(kSlotX, RowY(0));  // the selected slot: one tap opens its candidates
    const auto* candidates = static_cast<const JobsMenuListControl*>(
        menus().currentScreen_->widget()->GetItem(MenuEquipSelect::kCandidateListID));
    ASSERT_TRUE(candidates != nullptr && candidates->isTouchable) << "choosing among the candidates";
    TapAt(kSortX, kButtonY);
    EXPECT_EQ(description(), SystemMessage(69)) << "the list kept its order";
}

// The candidate sort walks three orders and comes back to the first; a new list starts at the first again.
TEST_F(EquipScreen, SortCyclesThroughThreeOrders) {
    MenuWidget widget;
    parts::equip::ItemListWindow list(&widget);
    list.create(82, 0, 0);
    EXPECT_EQ(list.sort(0, false), 65);
    EXPECT_EQ(list.sort(0, false), 69);
    EXPECT_EQ(list.sort(0, false), 64);
    EXPECT_EQ(list.sort(3, false), 68) << "armour slots use their own labels";
    list.release();
    parts::equip::ItemListWindow empty(&widget);
    game().SetPartyMemberID(3, kNoMember);
    empty.create(82, 0, 3);
    EXPECT_EQ(empty.sort(0, false), -1) << "no member there";
    EXPECT_EQ(empty.getItemID(0), 0);
    empty.release();
}

}  // namespace
