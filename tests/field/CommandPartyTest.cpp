#include <functional>
#include <string>

#include "tests/field/CommandFixture.h"

namespace {

constexpr int kSword = 7, kGreatSword = 8, kShield = 11;
constexpr int kRight = 0, kLeft = 1;

class CommandPartyTest : public CommandFixture {
protected:
    CommandPartyTest() {
        Weapon(kSword, 20, 90);
        Weapon(kGreatSword, 50, 80).flags = static_cast<int>(ItemFlag::TwoHanded);
        Item(kShield, ItemKind::Shield, 0x3, 2).defense = 4;
        game.SetJobStatus(Member(0), false);
    }
    int Bag(int item) { return game.state.bag.counts[item]; }
};

TEST_F(CommandPartyTest, StateCommandsChangeWhatTheirLinesSay) {
    const struct {
        const char* name;
        std::vector<uint8_t> line;
        std::function<bool(GameClass&)> changed;
    } cases[] = {
        {"money add", {7, 0, 0x00, 0x00, 0x01, 0x2C}, [](GameClass& g) { return g.GetMoney() == 300; }},
        {"money from temporary 5", {7, 1, 0, 0, 0, 5}, [](GameClass& g) { return g.GetMoney() == 70; }},
        {"item add", {8, 0, 0x00, kSword, 0x00, 0x03}, [](GameClass& g) { return g.GetItemHaveCount(kSword) == 3; }},
        {"job learnt", {109, 0, 3, 1}, [](GameClass& g) { return g.IsLearnJob(3); }},
        {"ability learnt by the party", {13, 0, 5, 3}, [](GameClass& g) { return g.IsLearnAbilityGlobal(5); }},
        {"ability learnt by member 1",
         {13, 1, 6, 1},
         [](GameClass& g) { return g.IsAbilityLearn(1, 6) && !g.IsLearnAbilityGlobal(6); }},
        {"magic learnt by member 2", {14, 2, 0x00, 0x04, 1}, [](GameClass& g) { return g.IsMagicLearn(2, 4); }},
        {"member 1's field model",
         {26, 0, 0x00, 0x01, 0x00, 0x05, 0xFF, 0xFE},
         [](GameClass& g) {
             return g.state.members[1].ownModel.animation == 5 && g.state.members[1].ownModel.image == -2;
         }},
        {"dungeon return point reordered",
         {94, 0, 0, 10, 0, 20, 0, 30, 0, 40},
         [](GameClass& g) {
             const DungeonReturn& d = g.state.dungeon;
             return d.map == 10 && d.second == 30 && d.third == 40 && d.fourth == 20;
         }},
    };
    for (const auto& c : cases) {
        game.state.money = 0;
        field.SetVariable(kVariableTemporary, 5, 70);
        Run(c.line);
        EXPECT_TRUE(c.changed(game)) << c.name;
        EXPECT_EQ(registry.jumpKind, static_cast<int32_t>(JumpKind::Next)) << c.name;
    }
}

TEST_F(CommandPartyTest, ForgettingAndRefusedChanges) {
    game.LearnJob(3);
    game.LearnMagic(2, 4);
    Run({109, 0, 3, 0});
    EXPECT_FALSE(game.IsLearnJob(3));
    Run({14, 2, 0x00, 0x04, 0});
    EXPECT_FALSE(game.IsMagicLearn(2, 4));
    // A job the party has not learnt and a member above 5 change nothing.
    const int job = Member(0).job;
    Run({11, 0, 0x00, 0x00, 0x00, 0x03});
    Run({11, 0, 0x00, 0x06, 0x00, 0x01});
    EXPECT_EQ(Member(0).job, job);
    // A truncated line does nothing.
    Run({7, 0, 0x00, 0x01});
    EXPECT_EQ(game.GetMoney(), 0);
}

// EQUIP: Equip and UnEquip answer true when they made the change; only a refused change is forced by the direct
// switch, and the member's totals follow either way.
TEST_F(CommandPartyTest, EquipForcesOnlyARefusedChange) {
    game.AddItem(kSword, 2);
    Run({9, 1, kRight, 0, 0x00, 0x00, 0x00, kSword});  // direct, accepted
    EXPECT_EQ(Member(0).equipment[kRight], kSword);
    EXPECT_EQ(Bag(kSword), 1) << "an accepted change takes one piece";
    EXPECT_EQ(Member(0).hands[kRight].item, kSword) << "totals recomputed";

    Run({9, 0, kLeft, 0, 0x00, 0x00, 0x00, kGreatSword});  // none in the bag, not direct: refused
    EXPECT_EQ(Member(0).equipment[kLeft], 0);
    Run({9, 1, kLeft, 0, 0x00, 0x00, 0x00, kGreatSword});  // direct: forced, and the right hand is freed
    EXPECT_EQ(Member(0).equipment[kLeft], kGreatSword);
    EXPECT_EQ(Member(0).equipment[kRight], 0);
    EXPECT_EQ(Bag(kSword), 2);
    EXPECT_EQ(Member(0).hands[kLeft].item, kGreatSword);

    // Taking off: a full bag refuses the piece; only the direct switch empties the part then.
    game.state.bag.counts[kGreatSword] = 99;  // with the piece worn, 100 are held
    Run({9, 0, kLeft, 0, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(Member(0).equipment[kLeft], kGreatSword);
    Run({9, 1, kLeft, 0, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(Member(0).equipment[kLeft], 0);

    Run({9, 1, kRight, 0, 0x00, 0x06, 0x00, kSword});  // member 6 does not exist
    EXPECT_EQ(Bag(kSword), 2);
}

TEST_F(CommandPartyTest, EntryForAPositionOutsideThePartyChangesNoMember) {
    const int before[kPartySize] = {0, 1, 2, 3};
    Run({24, 0x00, 0, 4, 1, 0, 0});  // member 4 joins a full party: no empty position
    Run({24, 0x07, 0, 4, 1, 0, 4});  // position 4, taken as given
    Run({24, 0x02, 0, 5, 0, 0, 9});  // member 5 leaves, but is not in the party
    for (int position = 0; position < kPartySize; ++position) {
        EXPECT_EQ(game.GetPartyMemberID(position), before[position]) << position;
    }
}

TEST_F(CommandPartyTest, KeptBattleValuesAreClearedByValue) {
    Member(0).caughtMonster = 278;
    Member(1).caughtMonster = 96;
    Member(4).caughtMonster = 278;  // not in the party
    Run({248});
    EXPECT_EQ(Member(0).caughtMonster, -1);
    EXPECT_EQ(Member(1).caughtMonster, 96);
    EXPECT_EQ(Member(4).caughtMonster, 278);
    Run({249});
    EXPECT_EQ(Member(1).caughtMonster, -1);
}

}  // namespace
