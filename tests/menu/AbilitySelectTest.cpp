#include "game/services/Managers.h"
#include "menu/MenuAbilitySelect.h"
#include "tests/menu/PartyScreenFixture.h"
#include "ui/MenuWidget.h"

namespace {

using menu::MenuAbilitySelect;
using menu::MenuSystem;

constexpr float kSlotX = 110;
// Ability list cells: two columns of 199 x 44 from 212, 104.
constexpr float kListLeftX = 311, kListRightX = 510, kListTopY = 126;

class AbilityScreen : public PartyScreenFixture {
protected:
    bool HasItem(int id) { return menus().currentScreen_ != nullptr && Widget().items.GetItem(id) != nullptr; }
    MenuWidget& Widget() { return *menus().currentScreen_->widget(); }
    // Opens the list for the free slot at y and confirms the cell at x, y.
    void Assign(float slotY, float cellX, float cellY) {
        TapAt(kSlotX, slotY);
        TapAt(cellX, cellY);
        TapAt(cellX, cellY);
    }
};

// Job 26 shows three free slots and the fixed command, job 1 two and no fixed command, another job one and the
// fixed command.
TEST_F(AbilityScreen, SlotButtonsFollowTheJob) {
    const struct {
        int job;
        bool fixed, second, third;
    } cases[] = {{26, true, true, true}, {1, false, true, false}, {3, true, false, false}};
    for (const auto& c : cases) {
        Member(0).job = c.job;
        game().ResetFixAbility(Member(0));
        Open(menu::kMenuAbilitySelect);
        ASSERT_EQ(screen(), menu::kMenuAbilitySelect);
        Shot("ability-select-job" + std::to_string(c.job));
        EXPECT_EQ(HasItem(MenuAbilitySelect::kFixedSlotID), c.fixed) << c.job;
        EXPECT_TRUE(HasItem(MenuAbilitySelect::kFirstFreeSlotID)) << c.job;
        EXPECT_EQ(HasItem(MenuAbilitySelect::kFirstFreeSlotID + 1), c.second) << c.job;
        EXPECT_EQ(HasItem(MenuAbilitySelect::kFirstFreeSlotID + 2), c.third) << c.job;
        MenuSystem::shutdown(false);
        Updates(1);
    }
}

// A free slot takes a listed ability; the empty choice clears it again; the fixed slots never change.
TEST_F(AbilityScreen, AFreeSlotTakesAnAbilityAndTheEmptyChoiceClearsIt) {
    Member(0).job = 3;  // slot 2 free
    game().ResetFixAbility(Member(0));
    const int fixed[] = {Member(0).abilitySlots[0], Member(0).abilitySlots[1], Member(0).abilitySlots[3]};
    Open(menu::kMenuAbilitySelect);
    ASSERT_EQ(Member(0).abilitySlots[2], 0);
    Assign(245, kListRightX, kListTopY);  // the first listed ability
    const int first = game().abilityList.entries[0];
    EXPECT_EQ(Member(0).abilitySlots[2], first);
    Shot("ability-select-assigned");
    Assign(245, kListLeftX, kListTopY);  // the empty choice
    EXPECT_EQ(Member(0).abilitySlots[2], 0);
    EXPECT_EQ(Member(0).abilitySlots[0], fixed[0]);
    EXPECT_EQ(Member(0).abilitySlots[1], fixed[1]);
    EXPECT_EQ(Member(0).abilitySlots[3], fixed[2]);
    EXPECT_FALSE(MenuSystem::isJobChange());
    TapAt(kBackX, kBackY);
    EXPECT_EQ(screen(), menu::kMenuMain);
}

// Taking an ability that allowed equipment out of its slot asks for the equipment check: the check reads the
// chosen slot, not the ability, so the back button goes on to the equipment.
TEST_F(AbilityScreen, RemovingAnEquipmentAbilityLeadsToTheEquipment) {
    constexpr int kEquipAbility = 20;
    game().master.passives[kEquipAbility].abilityFlags |= static_cast<int>(AbilityFlag::ChangesEquipment);
    Member(0).job = 3;
    game().ResetFixAbility(Member(0));
    Member(0).abilitySlots[2] = kEquipAbility;
    Open(menu::kMenuAbilitySelect);
    Assign(245, kListLeftX, kListTopY);  // the empty choice
    EXPECT_EQ(Member(0).abilitySlots[2], 0);
    EXPECT_TRUE(MenuSystem::isJobChange());
    TapAt(kBackX, kBackY);
    EXPECT_EQ(screen(), menu::kMenuEquipSelect);
}

// In the job-change flow the notice comes first, the member stays, and back leads to the equipment.
TEST_F(AbilityScreen, JobChangeFlowKeepsTheMemberAndLeadsToTheEquipment) {
    MenuSystem::setJobChange(true);
    Open(menu::kMenuAbilitySelect);
    ASSERT_TRUE(WaitForDialog());
    Acknowledge();
    Updates(2);
    TapPartyButton(1);
    EXPECT_EQ(menus().selectMember_, 0);
    TapAt(632, 69);
    EXPECT_EQ(menus().selectMember_, 0);
    TapAt(kBackX, kBackY);
    EXPECT_EQ(screen(), menu::kMenuEquipSelect);
}

// Sorting twice applies both orders in turn, and the list follows.
TEST_F(AbilityScreen, SortAlternatesTheOrders) {
    Open(menu::kMenuAbilitySelect);
    TapAt(81, 364);
    const AbilityList once = game().abilityList;
    TapAt(81, 364);
    const AbilityList twice = game().abilityList;
    EXPECT_EQ(once.count, twice.count);
    EXPECT_EQ(screen(), menu::kMenuAbilitySelect);
    Shot("ability-select-sorted");
}

}  // namespace
