/*
 * Checks how a member's slots, job and learned bits turn into derived data: the list of active
 * passives, the commands with their magic masks, the selectable abilities, the contents of a
 * command's list and the menu commands. The tests fill master data and member fields through the
 * RulesFixture helpers, call one game function, and read what it left in the member, in
 * game.master, or in the lists abilityList and workList. Writing a slot changes nothing derived by
 * itself; SetMemberEquipStatus has to run afterwards. The two lists are reused from call to call,
 * so they are read before the next call fills them.
 */
#include <vector>

#include "tests/game/state/RulesFixture.h"

namespace {

constexpr int kBlackMagic = 3;  // a magic type, bit 3 of a command's type mask

class AbilitiesTest : public RulesFixture {
protected:
    // Copies only the counted entries, so what lies in the array beyond passiveCount cannot
    // disturb a comparison. The helpers for the other two lists do the same with their counts.
    std::vector<int> Passives() const {
        const MEMBER_STATUS& member = game.state.members[0];
        return {member.passives, member.passives + member.passiveCount};
    }
    std::vector<int> Selectable() const {
        return {game.abilityList.entries, game.abilityList.entries + game.abilityList.count};
    }
    std::vector<int> Work() const { return {game.workList.entries, game.workList.entries + game.workList.count}; }
    // Makes a passive grant a command along with a mask of magic levels, one bit per level: 0x6
    // has bits 1 and 2 set.
    void GrantCommand(int passive, int command, int levelMask) {
        Passive(passive).command = command;
        Passive(passive).magicLevelMask = levelMask;
    }
};

TEST_F(AbilitiesTest, OneEntryPerCommandButEveryMaskCounts) {
    Command(10).typeMask = 1u << kBlackMagic;
    GrantCommand(20, 10, 0x1);
    GrantCommand(21, 10, 0x6);
    // Both slot orders have to give the same result. Passives 20 and 21 grant the same command, so
    // only 21 stays in the list, but the masks are joined: 0x1 | 0x6 is 0x7, stored under magic
    // type 3 because that is the bit set in the command's type mask.
    for (const auto& slots : {std::vector<int>{20, 21}, std::vector<int>{21, 20}}) {
        Member(0).abilitySlots[0] = slots[0];
        Member(0).abilitySlots[1] = slots[1];
        game.SetMemberEquipStatus(Member(0));
        EXPECT_EQ(Passives(), (std::vector<int>{21, 2, 3})) << slots[0];
        EXPECT_EQ(Member(0).magicLevelMasks[kBlackMagic], 0x7) << slots[0];
        ASSERT_EQ(Member(0).commandCount, 1);
        EXPECT_EQ(Member(0).commands[0], 10);
    }
}

TEST_F(AbilitiesTest, WhatPassivesAddToTheMember) {
    Passive(22).equipTypeMask = 1 << 30;
    Passive(22).abilityFlags = static_cast<int>(AbilityFlag::WeaponInEachHand);
    Passive(22).memberValueIndex = static_cast<int>(MemberValue::CounterChance);
    Passive(22).memberValueAmount = 25;
    // The same member value as passive 22 sets, to show how two sources meet: 25 from the slot and
    // 10 from the job give 25, not 35.
    Passive(23).memberValueIndex = static_cast<int>(MemberValue::CounterChance);
    Passive(23).memberValueAmount = 10;
    Job(kStartJob).equipTypeMask = 0x3;
    Job(kStartJob).innateAbilities[0] = 23;
    Member(0).abilitySlots[2] = 22;
    game.SetMemberEquipStatus(Member(0));
    EXPECT_EQ(Member(0).equipTypeMask, 0x3 | 1 << 30);
    EXPECT_TRUE(Member(0).Abilities().Has(AbilityFlag::WeaponInEachHand));
    EXPECT_EQ(Member(0).memberValues[static_cast<int>(MemberValue::CounterChance)], 25);
    // With the slot empty, a new computation falls back to what the job alone gives, 0x3 and 10.
    // The derived fields are built afresh, so nothing of the removed ability may linger.
    Member(0).abilitySlots[2] = 0;
    game.SetMemberEquipStatus(Member(0));
    EXPECT_EQ(Member(0).equipTypeMask, 0x3);
    EXPECT_EQ(Member(0).memberValues[static_cast<int>(MemberValue::CounterChance)], 10);
}

TEST_F(AbilitiesTest, HigherGradeReplacesLowerInTheSelectableList) {
    // Passives 30 and 31 share division 3, so the list shows 31 with grade 2 and drops 30 with
    // grade 1, though both are learned.
    Passive(30).division = 3;
    Passive(30).grade = 1;
    Passive(31).division = 3;
    Passive(31).grade = 2;
    // Learned but without a command, so it appears in the full list and drops out of the one
    // limited to abilities that grant a command.
    Passive(32).command = 0;
    GrantCommand(33, 10, 1);
    for (int n : {30, 31, 32, 33}) SetBit(Member(0).learnedAbilities, n, true);
    EXPECT_EQ(game.CreateMemberSelectAbilityList(Member(0), false, false), 5);
    EXPECT_EQ(Selectable(), (std::vector<int>{1, 4, 31, 32, 33}));
    // Ability 1 becomes one of the job's fixed abilities and turns up in neither of the lists made
    // after this.
    Job(kStartJob).fixedAbilities[2] = 1;
    game.CreateMemberSelectAbilityList(Member(0), true, false);
    EXPECT_EQ(Selectable(), (std::vector<int>{4, 33}));  // only abilities that grant a command
    // The last argument leaves out 1 and 4, which the first list held without their being learned
    // in this test.
    game.CreateMemberSelectAbilityList(Member(0), false, true);
    EXPECT_EQ(Selectable(), (std::vector<int>{31, 32, 33}));
}

TEST_F(AbilitiesTest, SelectableListOrders) {
    Job(2).masteryLevel = 3;
    // The level index counts from 0, so levels[2] is job level 3.
    Job(2).levels[2].ability = 34;
    Job(3).masteryLevel = 1;
    Job(3).levels[0].ability = 33;
    Passive(33).sortFlags = 1;
    Passive(33).sortKey = 3;
    Passive(34).sortFlags = 1;
    Passive(34).sortKey = -5;
    for (int n : {33, 34, 35}) SetBit(Member(0).learnedAbilities, n, true);
    game.CreateMemberSelectAbilityList(Member(0), false, false);
    game.SortMemberSelectAbilityList(Member(0), 0);
    EXPECT_EQ(Selectable(), (std::vector<int>{1, 4, 35, 34, 33}));  // untaught first, then job 2 level 3, job 3
    // Order 1 goes by sortKey among the entries with sortFlags set: 34 with -5 comes before 33
    // with 3. The entries without the flag follow in their earlier order, 1, 4, 35.
    game.SortMemberSelectAbilityList(Member(0), 1);
    EXPECT_EQ(Selectable(), (std::vector<int>{34, 33, 1, 4, 35}));
    // The answer is the level index counted from 0, here 2 for job 2 and ability 34. Ability 33 is
    // taught by job 3, so asking job 2 for it gives -1.
    EXPECT_EQ(game.GetPassiveAbilityLearnJobLvFromDivision(2, 34, 0), 2);
    EXPECT_EQ(game.GetPassiveAbilityLearnJobLvFromDivision(2, 33, 0), -1);
}

TEST_F(AbilitiesTest, FixedSlotsCannotBeChanged) {
    Job(kStartJob).fixedAbilities[0] = 40;
    Passive(41).abilityFlags = static_cast<int>(AbilityFlag::ChangesEquipment);
    // Puts the job's fixed ability into its slot; from then on slot 0 can be neither overwritten
    // nor released.
    game.InitMemberAbilitySlot(Member(0), true);
    EXPECT_EQ(Member(0).abilitySlots[0], 40);
    EXPECT_FALSE(game.SetMemberSlotAbility(Member(0), 0, 41));
    EXPECT_FALSE(game.ReleaseMemberSlotAbility(Member(0), 0));
    EXPECT_TRUE(game.SetMemberSlotAbility(Member(0), 1, 41));
    // Asks about putting 0 in place of ability 41 in slot 1. Since 41 carries ChangesEquipment,
    // taking it out can affect what the member may wear.
    EXPECT_TRUE(game.CheckRemoveAbilityEquipChange(Member(0), 1, 0));
    // Slot 4 is refused, and so is ability 0 on the next line: a slot is emptied through
    // ReleaseMemberSlotAbility, not by setting 0.
    EXPECT_FALSE(game.SetMemberSlotAbility(Member(0), 4, 41));
    EXPECT_FALSE(game.SetMemberSlotAbility(Member(0), 2, 0));
    EXPECT_TRUE(game.ReleaseMemberSlotAbility(Member(0), 1));
    EXPECT_EQ(Member(0).abilitySlots[1], 0);
}

TEST_F(AbilitiesTest, CommandListsPadEachMagicTypeToWholeRows) {
    for (int magic : {5, 6, 7, 8}) Magic(magic, kBlackMagic);
    // Of magic type 4, which the command's mask lacks, so it must stay out even when all magic is
    // asked for.
    Magic(9, 4);
    SetBit(Member(0).learnedMagic, 5, true);
    SetBit(Member(0).learnedMagic, 6, true);
    Item(3, ItemKind::Consumable).useFlags = static_cast<int>(ItemUse::ItemCommand);
    // In the bag like item 3 but without the ItemCommand use, so the list has to pass over it.
    Item(4, ItemKind::Consumable);
    game.AddItem(4, 1);
    game.AddItem(3, 2);
    COMMANDABILITY_DATA& command = Command(12);
    command.typeMask = kCommandTypeItems | 1u << kBlackMagic;
    command.listFlags =
        static_cast<uint16_t>(CommandList::ItemCommandItems) | static_cast<uint16_t>(CommandList::ThreeColumns);
    // Items come first and are not padded; each magic type is then filled with zeros to whole
    // rows. In threes, 5 and 6 need one zero, and 5 to 8 need two to make six. Without
    // ThreeColumns a row holds two, so 5 and 6 or 5 to 8 fill their rows exactly.
    const struct {
        bool all, hideUnknown, threeColumns;
        std::vector<int> expected;
    } cases[] = {
        {false, false, true, {3, 5, 6, 0}},
        {false, false, false, {3, 5, 6}},
        {true, false, false, {3, 5, 6, 7, 8}},
        {true, false, true, {3, 5, 6, 7, 8, 0, 0}},
    };
    for (const auto& c : cases) {
        command.listFlags = static_cast<uint16_t>(CommandList::ItemCommandItems) |
                            (c.threeColumns ? static_cast<uint16_t>(CommandList::ThreeColumns) : 0);
        EXPECT_EQ(game.MakeListToCommand(Member(0), 12, c.all, true, 0), static_cast<int>(c.expected.size()));
        EXPECT_EQ(Work(), c.expected) << c.all << c.threeColumns;
    }
    // A gap stays where an unknown magic lies between known ones, unless the command hides unknown magic.
    SetBit(Member(0).learnedMagic, 6, false);
    // Known magic is now 5 and 7. In rows of two, 5, 0, 7 takes one more zero to fill the second
    // row; with the unknown ones hidden, 5 and 7 make one full row.
    SetBit(Member(0).learnedMagic, 7, true);
    command.typeMask = 1u << kBlackMagic;
    command.listFlags = 0;
    game.MakeListToCommand(Member(0), 12, false, true, 0);
    EXPECT_EQ(Work(), (std::vector<int>{5, 0, 7, 0}));
    command.menuFlags = static_cast<uint8_t>(CommandMenu::HidesUnknownMagic);
    game.MakeListToCommand(Member(0), 12, false, true, 0);
    EXPECT_EQ(Work(), (std::vector<int>{5, 7}));
    command.listFlags = static_cast<uint16_t>(CommandList::OnlyUsableMagic);
    game.MakeListToCommand(Member(0), 12, false, false, 0);
    EXPECT_EQ(Work(), (std::vector<int>{}));  // known but not usable yet
    // Learned bits alone do not make magic usable. This call works out the usable magic from them,
    // after which the same request gives 5 and 7.
    game.SetMemberMgcLearnParam(Member(0));
    game.MakeListToCommand(Member(0), 12, false, false, 0);
    EXPECT_EQ(Work(), (std::vector<int>{5, 7}));
    // Command 0 gives an empty list, even when all magic is asked for.
    EXPECT_EQ(game.MakeListToCommand(Member(0), 0, true, true, 0), 0);
}

TEST_F(AbilitiesTest, ItemSelectionFlags) {
    // Each row pairs a list flag of the command with a use flag of the item. noEquipment shuts out
    // a shield for the item command but lets a weapon through for throwing. For 0x1000 the mode
    // picks the side: 0 wants CombineFirst and 1 wants CombineSecond.
    const struct {
        uint16_t wanted;
        ItemUse use;
        ItemKind kind;
        bool noEquipment;
        int mode;
        bool expected;
    } cases[] = {
        {0x0100, ItemUse::ItemCommand, ItemKind::Consumable, true, 0, true},
        {0x0100, ItemUse::ItemCommand, ItemKind::Shield, true, 0, false},
        {0x0100, ItemUse::ItemCommand, ItemKind::Shield, false, 0, true},
        {0x0400, ItemUse::ThrowCommand, ItemKind::FirstWeapon, true, 0, true},
        {0x0200, ItemUse::DrinkCommand, ItemKind::Consumable, true, 0, true},
        {0x0800, ItemUse::MixIngredient, ItemKind::Consumable, true, 0, true},
        {0x1000, ItemUse::CombineFirst, ItemKind::Consumable, true, 0, true},
        {0x1000, ItemUse::CombineFirst, ItemKind::Consumable, true, 1, false},
        {0x1000, ItemUse::CombineSecond, ItemKind::Consumable, true, 1, true},
        {0x0200, ItemUse::ItemCommand, ItemKind::Consumable, true, 0, false},
    };
    for (const auto& c : cases) {
        // Both records start zeroed for each row, so only the fields set here can decide the
        // answer.
        COMMANDABILITY_DATA command{};
        command.listFlags = c.wanted;
        ITEM_DATA item{};
        item.kind = static_cast<int>(c.kind);
        item.useFlags = static_cast<int>(c.use);
        EXPECT_EQ(game.IsItemSelectForCommand(command, item, c.noEquipment, c.mode), c.expected)
            << c.wanted << " " << static_cast<int>(c.use);
    }
}

TEST_F(AbilitiesTest, MenuCommandsSortedStablyWithTheirSlotFlag) {
    const CommandMenu abilities = CommandMenu::ThroughAbilities, magic = CommandMenu::ThroughMagic;
    const struct {
        int n;
        CommandMenu through;
        uint32_t types;
        int key;
    } commands[] = {{13, abilities, 0x4, 5}, {14, magic, 0x8, 5}, {15, abilities, 0x10, 1}, {16, abilities, 0x4, 2}};
    // The expected order is 16, 13, 14: key 2 first, then the two with key 5 in the order of their
    // numbers. Command 15 has the lowest key but is left out, as its only type bit is 4 and the
    // magic learned below is of type 3.
    for (const auto& c : commands) {
        Command(c.n).menuFlags = static_cast<uint8_t>(CommandMenu::InMenu) | static_cast<uint8_t>(c.through);
        Command(c.n).typeMask = c.types;
        Command(c.n).menuSortKey = static_cast<uint8_t>(c.key);
    }
    GrantCommand(25, 13, 1);
    Member(0).abilitySlots[0] = 25;
    Magic(5, kBlackMagic);
    SetBit(Member(0).learnedMagic, 5, true);
    game.CreateMemberMenuCommand(Member(0));
    ASSERT_EQ(game.master.menuCommandCount, 3);
    EXPECT_EQ(game.master.menuCommands[0], 16);
    EXPECT_EQ(game.master.menuCommands[1], 13);
    EXPECT_EQ(game.master.menuCommands[2], 14);
    // The flag is 1 for the commands marked ThroughAbilities and 0 for 14, which is marked
    // ThroughMagic.
    EXPECT_EQ(game.master.menuCommandFlags[13], 1);
    EXPECT_EQ(game.master.menuCommandFlags[16], 1);
    EXPECT_EQ(game.master.menuCommandFlags[14], 0);
}

TEST_F(AbilitiesTest, LearningAndForgetting) {
    // Learning globally shows for member 3 without a grant of its own, while LearnAbility below
    // reaches member 2 and leaves member 3 untouched.
    game.LearnAbilityGlobal(50);
    EXPECT_TRUE(game.IsAbilityLearn(3, 50));
    game.ForgetAbilityGlobal(50);
    EXPECT_FALSE(game.IsAbilityLearn(3, 50));
    game.LearnAbility(2, 51);
    EXPECT_TRUE(game.IsAbilityLearn(2, 51));
    EXPECT_FALSE(game.IsAbilityLearn(3, 51));
    game.ForgetAbility(2, 51);
    EXPECT_FALSE(game.IsAbilityLearn(2, 51));
    // A number out of range has to be ignored, and asking for it has to give false.
    game.LearnAbilityGlobal(256);
    EXPECT_FALSE(game.IsLearnAbilityGlobal(256));
}

}  // namespace
