/*
 * Checks the equipment rules: what a member may wear in which part, how totals are built from job,
 * pieces and passives, how pieces move between bag and member, and how candidates are ranked and
 * tried out. The constructor fills the item table and gives member 0 its job; each test starts
 * from that. Equipment can be put on in two ways: Wear and direct writes to the array skip the
 * rules and the bag, while game.Equip and game.UnEquip go through both. A direct write has to be
 * followed by SetMemberEquipStatus before totals are read.
 */
#include <algorithm>
#include <cstring>

#include "tests/game/state/RulesFixture.h"

namespace {

constexpr int kSword = 7, kGreatSword = 8, kAxe = 9, kDagger = 10, kShield = 11, kOtherShield = 14;
constexpr int kMail = 12, kPlate = 13, kHelm = 15;
// A part number is also the bit number in an item's part mask: the shields' 0x3 allows parts 0 and
// 1, and the mail's 0x8 allows part 3.
constexpr int kRight = 0, kLeft = 1, kBody = 3;

class EquipmentTest : public RulesFixture {
protected:
    EquipmentTest() {
        // The two numbers are attack and hit. The strength bonus is there to show that a worn
        // piece also raises a stat total.
        Weapon(kSword, 20, 90).statBonus[static_cast<int>(StatIndex::Strength)] = 5;
        Weapon(kGreatSword, 50, 80).flags = static_cast<int>(ItemFlag::TwoHanded);
        Weapon(kAxe, 35, 60);
        Weapon(kDagger, 10, 70).flags = static_cast<int>(ItemFlag::BothHandsGrip);
        Item(kShield, ItemKind::Shield, 0x3, 2).defense = 4;
        Item(kOtherShield, ItemKind::Shield, 0x3, 2).defense = 2;
        ITEM_DATA& mail = Item(kMail, static_cast<ItemKind>(20), 0x8, 3);
        mail.defense = 7;
        mail.evade = 3;
        mail.magicDefense = 2;
        mail.weight = 4;
        ITEM_DATA& plate = Item(kPlate, static_cast<ItemKind>(20), 0x8, 3);
        plate.defense = 9;
        // The plate has more defense than the mail, 9 against 7, so an automatic choice that
        // ignored this flag would be caught.
        plate.flags = static_cast<int>(ItemFlag::NotAutoEquipped);
        Item(kHelm, static_cast<ItemKind>(18), 0x4, 4).defense = 1;
        // Comes last, so the member's status is worked out with the item table already filled.
        game.SetJobStatus(Member(0), false);
    }
    // A passive ability in slot 0 that sets ability flags.
    void GiveFlags(AbilityFlag flags) {
        // The same passive is overwritten on each call, so the flags of an earlier case are gone,
        // and AbilityFlag{} clears them all.
        Passive(6).abilityFlags = static_cast<int>(flags);
        Member(0).abilitySlots[0] = 6;
        game.SetMemberEquipStatus(Member(0));
    }
    // Places the piece without permission check or bag, then recomputes, so the bag counts stay as
    // they are.
    void Wear(int part, int item) {
        Member(0).equipment[part] = item;
        game.SetMemberEquipStatus(Member(0));
    }
};

TEST_F(EquipmentTest, HandRules) {
    // A two-handed weapon may go beside a shield unless strict is set, since equipping it takes
    // the shield off. The other way round, a shield beside a two-handed weapon is refused even
    // when not strict. A second weapon needs WeaponInEachHand.
    const struct {
        const char* name;
        int right, left;
        AbilityFlag flags;
        int item, part;
        bool strict, expected;
    } cases[] = {
        {"free hand", 0, 0, AbilityFlag{}, kSword, kRight, false, true},
        {"part mask", 0, 0, AbilityFlag{}, kSword, kBody, false, false},
        {"beside a two-handed weapon", kGreatSword, 0, AbilityFlag{}, kShield, kLeft, false, false},
        {"two shields", kShield, 0, AbilityFlag{}, kOtherShield, kLeft, false, false},
        {"second weapon", kSword, 0, AbilityFlag{}, kAxe, kLeft, false, false},
        {"second weapon, each hand", kSword, 0, AbilityFlag::WeaponInEachHand, kAxe, kLeft, false, true},
        {"two-handed beside a shield", 0, kShield, AbilityFlag{}, kGreatSword, kRight, false, true},
        {"two-handed beside a shield, strict", 0, kShield, AbilityFlag{}, kGreatSword, kRight, true, false},
        {"two-handed beside a weapon, each hand", 0, kSword, AbilityFlag::WeaponInEachHand, kGreatSword, kRight, false,
         true},
        {"shield beside a weapon", kSword, 0, AbilityFlag{}, kShield, kLeft, false, true},
    };
    for (const auto& c : cases) {
        // Both hands are written before GiveFlags, which recomputes the status from them.
        Member(0).equipment[kRight] = c.right;
        Member(0).equipment[kLeft] = c.left;
        GiveFlags(c.flags);
        EXPECT_EQ(game.IsEquip(c.item, c.part, 0, c.strict), c.expected) << c.name;
    }
    Member(0).equipment[kRight] = kGreatSword;
    // With a two-handed weapon in the right hand, the left part is not open to any piece.
    EXPECT_FALSE(game.IsPartEquip(kLeft, 0));
    EXPECT_TRUE(game.IsBothHand(kRight, 0));
}

TEST_F(EquipmentTest, JobPermissionAndBadArguments) {
    Job(kStartJob).equipTypeMask = 1 << 1;  // weapons only
    game.SetMemberEquipStatus(Member(0));
    EXPECT_TRUE(game.IsEquip(kSword, kRight, 0, false));
    EXPECT_FALSE(game.IsEquip(kShield, kRight, 0, false));
    // Item 0 is the mark of an empty part, not a piece; it is refused, as are part 5 and member 6
    // on the next lines.
    EXPECT_FALSE(game.IsEquip(0, kRight, 0, false));
    EXPECT_FALSE(game.IsEquip(kSword, 5, 0, false));
    EXPECT_FALSE(game.IsEquip(kSword, kRight, 6, false));
}

TEST_F(EquipmentTest, TotalsMatchHandArithmetic) {
    // Job 1 and own bases: strength 15, agility 12, stamina 32, magic 32; level 0: hit points 100 + 100 x 32 / 32.
    Member(0).experience = 250;  // level index 2: bases 120 and 12
    game.SetJobStatus(Member(0), false);
    Wear(kRight, kSword);
    Wear(kBody, kMail);
    const MEMBER_STATUS& member = Member(0);
    // Hit points are 120 + 120 x 32 / 32 = 240, and the second total is 12 + 12 x 32 / 32 = 24.
    // Strength is 15 plus the sword's 5. Attack and hit come from the sword, and 7, 3 and 2 from
    // the mail.
    const int expected[kTotalCount] = {240, 24, 20, 12, 32, 32, 20, 90, 7, 3, 2, 0};
    for (int total = 0; total < kTotalCount; ++total) EXPECT_EQ(member.totals[total], expected[total]) << total;
    EXPECT_EQ(member.weight, 4);

    // Ten percent more hit points and an agility minimum of 20 above the own base of 4.
    Passive(5).hpPercent = 10;
    Passive(5).statMinimum[static_cast<int>(StatIndex::Agility)] = 20;
    // Ten percent of 240 adds 24 hit points. The minimum of 20 and the own base of 4 make an
    // agility of 24, in place of the former 12.
    Member(0).abilitySlots[1] = 5;
    game.SetMemberEquipStatus(Member(0));
    game.SetMemberEquipStatus(Member(0));  // recomputing changes nothing
    EXPECT_EQ(member.Total(MemberTotal::MaxHp), 240 + 24);
    EXPECT_EQ(member.Total(MemberTotal::Agility), 24);
    Member(0).abilitySlots[1] = 0;
    game.SetMemberEquipStatus(Member(0));
    EXPECT_EQ(member.Total(MemberTotal::Agility), 12);  // the minimum leaves with its ability
}

TEST_F(EquipmentTest, HandsCountedTogether) {
    // Two weapons add their attack and average their hit: 20 + 10 is 30, and (90 + 70) / 2 is 80.
    // The grip doubles the dagger's 10 to 20, which takes the item's BothHandsGrip, the member's
    // BothHandsStrength and an empty other hand; with a shield it stays 10.
    const struct {
        const char* name;
        int right, left;
        AbilityFlag flags;
        int attack, hit;
    } cases[] = {
        {"bare hands", 0, 0, AbilityFlag{}, 3, 300},
        {"one weapon", kAxe, 0, AbilityFlag{}, 35, 60},
        {"weapon and shield", kAxe, kShield, AbilityFlag{}, 35, 60},
        {"two weapons", kSword, kDagger, AbilityFlag::WeaponInEachHand, 30, 80},
        {"both-hands grip", kDagger, 0, AbilityFlag::BothHandsStrength, 20, 70},
        {"grip needs the other hand free", kDagger, kShield, AbilityFlag::BothHandsStrength, 10, 70},
    };
    for (const auto& c : cases) {
        Member(0).equipment[kRight] = c.right;
        Member(0).equipment[kLeft] = c.left;
        GiveFlags(c.flags);
        EXPECT_EQ(Member(0).Total(MemberTotal::Attack), c.attack) << c.name;
        EXPECT_EQ(Member(0).Total(MemberTotal::Hit), c.hit) << c.name;
    }
}

TEST_F(EquipmentTest, EquippingGoesThroughTheBagAtTheLimit) {
    // The bag is filled to 99, so equipping leaves 98 there and one on the member.
    game.AddItem(kSword, 99);
    EXPECT_TRUE(game.Equip(kSword, kRight, 0));
    EXPECT_EQ(game.state.bag.counts[kSword], 98);
    EXPECT_TRUE(game.UnEquip(kRight, 0));  // held 99: the piece still fits back into the bag
    EXPECT_EQ(game.state.bag.counts[kSword], 99);
    EXPECT_FALSE(game.UnEquip(kRight, 0));  // nothing left in the part
    EXPECT_FALSE(game.UnEquip(5, 0));

    game.AddItem(kShield, 1);
    game.AddItem(kGreatSword, 1);
    ASSERT_TRUE(game.Equip(kShield, kLeft, 0));
    EXPECT_TRUE(game.Equip(kGreatSword, kRight, 0));  // the two-handed weapon takes the shield off first
    EXPECT_EQ(Member(0).equipment[kLeft], 0);
    EXPECT_EQ(game.state.bag.counts[kShield], 1);
    EXPECT_FALSE(game.Equip(kAxe, kRight, 0));  // none in the bag

    // Worn without passing through the bag; with 98 more in the bag, casting off brings the count
    // to 99 exactly.
    Member(0).equipment[kBody] = kMail;
    game.AddItem(kMail, 98);
    EXPECT_TRUE(game.AllEquipCastOff(0));
    EXPECT_EQ(game.state.bag.counts[kMail], 99);
    EXPECT_EQ(game.state.bag.counts[kGreatSword], 1);
}

TEST_F(EquipmentTest, CandidatesStrongestFirst) {
    for (int item : {kSword, kAxe, kShield, kDagger, kMail}) game.AddItem(item, 1);
    game.MakeSort(kRight, 0, true, 0, false);
    // The leading 0 is the choice of wearing nothing, asked for by the third argument. Then come
    // attack 35, 20 and 10, and the shield, which also fits the hand, after the weapons. The mail
    // does not fit the part and is missing.
    const int expected[] = {0, kAxe, kSword, kDagger, kShield};
    ASSERT_EQ(game.workList.count, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(game.workList.entries[i], expected[i]) << i;
    game.MakeSort(kBody, 0, false, 1, false);
    ASSERT_EQ(game.workList.count, 1);
    EXPECT_EQ(game.workList.entries[0], kMail);
}

TEST_F(EquipmentTest, StrongestEquipment) {
    for (int item : {kSword, kAxe, kShield, kMail, kHelm}) game.AddItem(item, 1);
    Member(0).equipment[kBody] = kPlate;  // taken off first, and left out of the automatic choice
    EXPECT_TRUE(game.SetEquipStrong(&Member(0)));
    // The axe wins over the sword by 35 to 20. The left hand gets the shield, as this member may
    // not hold a weapon in each hand. The last part has no candidate and stays empty.
    const int expected[kEquipPartCount] = {kAxe, kShield, kHelm, kMail, 0};
    for (int part = 0; part < kEquipPartCount; ++part) EXPECT_EQ(Member(0).equipment[part], expected[part]) << part;
    EXPECT_EQ(game.state.bag.counts[kPlate], 1);
    EXPECT_EQ(game.state.bag.counts[kAxe], 0);
    // Shield, helm and mail; the plate's 9 must be gone from the total.
    EXPECT_EQ(Member(0).Total(MemberTotal::Defense), 4 + 1 + 7);
}

TEST_F(EquipmentTest, TrialLeavesTheMemberAsItWas) {
    Weapon(16, 60, 50);
    Passive(7).hpPercent = 50;  // the sword's ability: without it the maximum shrinks and would clip hit points
    game.master.items[kSword].passiveAbility = 7;
    Wear(kRight, kSword);
    ASSERT_EQ(Member(0).Total(MemberTotal::MaxHp), 300);
    // At full hit points, the trial without the sword would cut them from 300 towards 200, so they
    // too have to be put back.
    Member(0).hp = Member(0).Total(MemberTotal::MaxHp);
    const MEMBER_STATUS before = Member(0);
    // Both start with values that the first trial must overwrite with 40, which is 60 - 20, and
    // false.
    int difference = -1;
    bool same = true;
    EXPECT_TRUE(game.CalcEquipUpdateValue(Member(0), 16, difference, same));
    EXPECT_EQ(difference, 40);
    EXPECT_FALSE(same);
    // Compares the whole record, so a derived field the trial failed to restore is noticed as well
    // as the equipment itself.
    EXPECT_EQ(std::memcmp(&before, &Member(0), sizeof before), 0);
    EXPECT_TRUE(game.CalcEquipUpdateValue(Member(0), kSword, difference, same));
    EXPECT_EQ(difference, 0);
    EXPECT_TRUE(same);
    // The body part is empty, so the difference is the mail's full defense of 7: the figure
    // compared depends on the kind of piece.
    EXPECT_TRUE(game.CalcEquipUpdateValue(Member(0), kMail, difference, same));
    EXPECT_EQ(difference, 7);
    EXPECT_FALSE(game.CalcEquipUpdateValue(Member(0), 99, difference, same));
}

// Kept as the game has always had them: the left hand's trial wins over the right's even with a smaller gain, and a
// passive ability that grants no command counts once for each item that carries it.
TEST_F(EquipmentTest, LeftHandTrialWinsAndCommandlessPassivesStack) {
    GiveFlags(AbilityFlag::WeaponInEachHand);
    Wear(kLeft, kSword);
    int difference = 0;
    bool same = true;
    ASSERT_TRUE(game.CalcEquipUpdateValue(Member(0), kAxe, difference, same));
    EXPECT_EQ(difference, 35 - 20);  // the left hand's trial; beside the sword the right hand would give 35
    EXPECT_FALSE(same);

    Passive(26).hpPercent = 10;
    game.master.items[kSword].passiveAbility = 26;
    game.master.items[kMail].passiveAbility = 26;
    Wear(kBody, kMail);
    // Each copy takes ten percent of the base 200, so two add 40; taken one upon the other they
    // would give 242.
    EXPECT_EQ(Member(0).Total(MemberTotal::MaxHp), 200 + 2 * 20);  // level 0, stamina 32: a base of 200
    EXPECT_EQ(std::count(Member(0).passives, Member(0).passives + Member(0).passiveCount, 26), 2);
}

TEST_F(EquipmentTest, AttackFromEscapesAndLimitAdjust) {
    Weapon(20, 50, 0).flags = static_cast<int>(ItemFlag::AttackFromEscapes);
    Weapon(21, 50, 0).flags = static_cast<int>(ItemFlag::AttackLessEscapes);
    Weapon(22, 50, 0).flags = (ItemFlag::AttackFromEscapes | ItemFlag::AttackLessEscapes).ToWord();
    game.state.counters.escapes = 300;
    // This flag makes attack follow the escape count in place of the weapon's 50. Twenty escapes
    // give 10 further down, half the count; half of 300 would be 150, so the result is held at
    // 127.
    EXPECT_EQ(game.CalcItemAttack(20), 127);
    // Item 22 carries both flags, and the subtracting one decides: 50 - 300 is below zero and is
    // held at 0.
    EXPECT_EQ(game.CalcItemAttack(22), 0);
    game.state.counters.escapes = 20;
    EXPECT_EQ(game.CalcItemAttack(21), 30);
    EXPECT_EQ(game.CalcItemAttack(20), 10);
    // Up to 100 a value stays as it is; what lies above counts half, rounded down. 150 becomes 100
    // + 25, and 255 becomes 100 + 77.
    const int limits[][2] = {{99, 99}, {100, 100}, {150, 125}, {255, 177}};
    for (const auto& limit : limits) EXPECT_EQ(game.CalcParamLimitAdjust(limit[0]), limit[1]);
}

}  // namespace
