/*
 * Tests the static item, magic, job and ability managers against a small set of master data that
 * the fixture's constructor writes. The managers take ids and positions and work on the shared
 * game state, so each test prepares members, bag or money, calls a manager and then reads the
 * state or the result. Many cases come in pairs, one call that succeeds and one that is refused
 * for a single reason. Steps within a test build on each other: HP, MP, money and bag counts carry
 * over from line to line.
 */
#include "game/services/Managers.h"
#include "tests/game/state/RulesFixture.h"

namespace {

constexpr int kPotion = 3, kSword = 7, kKey = 8, kBone = 9, kFree = 10;
constexpr int kCure = 5, kRevive = 6, kRestore = 7, kPoison = 8, kMend = 9, kFullCure = 10;

// Every member starts with full HP and MP and the same totals, so a test only has to lower the
// value it is about. The spells each cover one kind of field effect, and the items one pricing or
// selling rule.
class FacadesTest : public RulesFixture {
protected:
    FacadesTest() {
        for (int id = 0; id < kMemberCount; ++id) {
            Member(id).Total(MemberTotal::MaxHp) = 400;
            Member(id).Total(MemberTotal::MaxMp) = 50;
            // The heal formula uses the adjusted 125, not the 150 stored here.
            Member(id).Total(MemberTotal::Magic) = 150;  // limit-adjusted to 125
            Member(id).hp = 400;
            Member(id).mp = 50;
            Member(id).level = 9;
        }
        MGC_DATA& cure = Magic(kCure, 2);
        cure.fieldEffectKind = static_cast<int>(FieldEffectKind::HealAll);
        cure.power = 4;
        cure.mpCost = 6;
        cure.useFlags = static_cast<int>(MagicFieldUse::UsableInField);
        MGC_DATA& revive = Magic(kRevive, 2);
        revive.fieldEffectKind = static_cast<int>(FieldEffectKind::Cure);
        // Carries both revival bits, so one spell serves the two revival cases, which restore HP
        // in different ways.
        revive.statusBits = (MemberStatus::Revivable | MemberStatus::KnockedOut).ToWord();
        revive.power = 2;
        MGC_DATA& restore = Magic(kRestore, 2);
        restore.specialKind = static_cast<int>(RestoreKind::MagicPoints);
        MGC_DATA& poison = Magic(kPoison, 2);
        poison.fieldEffectKind = static_cast<int>(FieldEffectKind::ChangeStatus);
        poison.statusBits = static_cast<int>(MemberStatus::Poison);
        MGC_DATA& mend = Magic(kMend, 2);
        mend.fieldEffectKind = static_cast<int>(FieldEffectKind::Heal);
        mend.power = 150;
        MGC_DATA& full = Magic(kFullCure, 2);
        full.fieldEffectKind = static_cast<int>(FieldEffectKind::HealAll);
        full.power = 4;
        // The full heal comes from the flag in damage program 1. The power of 4 is the same as in
        // kCure and would heal only a small amount.
        full.damageProgram = 1;
        Program(1).flags = kDamageProgramFullHeal;
        ITEM_DATA& potion = Item(kPotion, ItemKind::Consumable);
        potion.useValue = 1;
        // The potion has no healing of its own; it casts kMend, whose power of 150 is the amount
        // healed.
        potion.useMagic = kMend;
        potion.price = 40;
        Weapon(kSword, 20, 90).price = 1;
        Item(kKey, ItemKind::Consumable).flags = (ItemFlag::KeyItem | ItemFlag::SellsForNothing).ToWord();
        Item(kBone, ItemKind::Consumable).flags = static_cast<int>(ItemFlag::SellsForFive);
        Item(kFree, ItemKind::Consumable).price = 0;
    }
};

// An item sells for half its price but at least 1: two potions at 40 bring 40, and three swords at
// price 1 bring 3. The flags override this, with 5 for each bone and nothing for the key.
TEST_F(FacadesTest, SellingPrices) {
    const struct {
        int item, n, money;
        bool sellable;
    } cases[] = {
        {kSword, 3, 3, true}, {kFree, 2, 2, true}, {kBone, 4, 20, true}, {kPotion, 2, 40, true}, {kKey, 1, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemManager::calcSellMoney(c.item, c.n), c.money) << c.item;
        // Nothing has been put in the bag yet, so isSell judges the item and its price, not
        // whether the player owns that many.
        EXPECT_EQ(ItemManager::isSell(c.item, c.n), c.sellable) << c.item;
    }
    game.AddItem(kBone, 5);
    // Four of five bones at 5 each bring in 20 and leave one.
    ItemManager::sellItem(kBone, 4);
    EXPECT_EQ(game.GetMoney(), 20);
    EXPECT_EQ(game.state.bag.counts[kBone], 1);
    EXPECT_FALSE(ItemManager::isReleaseItem(kKey));
    EXPECT_TRUE(ItemManager::isReleaseItem(kBone));
}

TEST_F(FacadesTest, BuyingChecksThePriceItCharges) {
    game.state.shop.priceRate = 50;
    // A price of 0 is raised to 1, so no item is free in the shop.
    EXPECT_EQ(ItemManager::calcMoney(kFree), 1);
    EXPECT_FALSE(ItemManager::isBuy(kSword, 1, 50));  // costs 1 even at half price, and there is no money
    game.SetMoney(10);
    // Ten swords at 1 each cost exactly the money held, and that is enough.
    EXPECT_TRUE(ItemManager::isBuy(kSword, 10, 50));
    ItemManager::buyItem(kSword, 4);
    EXPECT_EQ(game.GetMoney(), 6);
    EXPECT_EQ(game.state.bag.counts[kSword], 4);
    game.SetMoney(kMaxMoney);
    // 2000000000 x 40 is far beyond 32 bits, so the total has to be compared in a wider type.
    EXPECT_FALSE(ItemManager::isBuy(kPotion, 2000000000));  // 80 billion: no wrap into a small price
    // With 98 in the bag a second potion would make 100, over the limit of 99. Money is at its
    // maximum, so only the count can refuse it.
    game.AddItem(kPotion, 98);
    EXPECT_FALSE(ItemManager::isBuy(kPotion, 2));
    EXPECT_TRUE(ItemManager::isBuy(kPotion, 1));
    // At the full rate one potion costs 40; the rate of 50 set above would charge less.
    game.state.shop.priceRate = 100;
    ItemManager::buyItem(kPotion, 1);
    EXPECT_EQ(game.GetMoney(), kMaxMoney - 40);
    // Positions outside the shop's list give 0 and not an error.
    EXPECT_EQ(ItemManager::getShopItemID(64), 0);
    EXPECT_EQ(ItemManager::getShopItemID(-1), 0);
}

TEST_F(FacadesTest, BagAndEquipmentQueries) {
    game.AddItem(kPotion, 2);
    game.AddItem(kSword, 1);
    Member(1).equipment[0] = kSword;
    // Holds the same sword to show that getEquipNumAll counts party members only: the result is 1,
    // not 2.
    Member(5).equipment[0] = kSword;  // not in the party
    EXPECT_EQ(ItemManager::getItemTypeNum(), 2);
    // Positions follow the order in which items were added, so the potion is at 0 and the sword at
    // 1.
    EXPECT_EQ(ItemManager::getPossessionItemID(1), kSword);
    EXPECT_EQ(ItemManager::getPossessionItemID(300), 0);
    EXPECT_EQ(ItemManager::getItemNum(kPotion), 2);
    EXPECT_EQ(ItemManager::getEquipNumAll(kSword), 1);
    EXPECT_EQ(ItemManager::getEquipItemID(1, 0), kSword);
    EXPECT_EQ(ItemManager::getEquipItemID(1, 5), 0);
    game.SetPartyMemberID(2, kNoMember);
    // An empty party place gives -1, while a slot without an item, as in the line for slot 5,
    // gives 0.
    EXPECT_EQ(ItemManager::getEquipItemID(2, 0), -1);
    EXPECT_TRUE(ItemManager::isEquip(kSword, 1));
    // Item 0 means no item, so it never counts as equipped, even for a member with an empty slot.
    // Here the item comes first and the member second, the reverse of getEquipItemID.
    EXPECT_FALSE(ItemManager::isEquip(0, 0));
    // Swaps the two positions, which brings the sword to the front.
    ItemManager::sortItem(0, 1);
    EXPECT_EQ(ItemManager::getPossessionItemID(0), kSword);
    EXPECT_TRUE(ItemManager::isHandItem(kSword));
    EXPECT_FALSE(ItemManager::isHeadItem(kSword));
    EXPECT_TRUE(ItemManager::isConsumptionItem(kPotion));
    game.SetMemberEquipStatus(Member(0));
    EXPECT_EQ(ItemManager::getEquipItemNum(0, 0), 1);
}

TEST_F(FacadesTest, HealingNeedsSomethingToHeal) {
    EXPECT_FALSE(MagicManager::statusCheck(0, kMend));
    EXPECT_FALSE(MagicManager::useMagic(0, kMend, 0, false));
    EXPECT_EQ(Member(0).hp, 400);
    EXPECT_EQ(MagicManager::useMagicAll(0, kCure, true), 0);  // everyone is full: no cost
    EXPECT_EQ(Member(0).mp, 50);
    // HP is below the maximum here, so it is the knocked-out status alone that makes plain healing
    // useless.
    Member(2).hp = 100;
    Member(2).status = static_cast<int>(MemberStatus::KnockedOut);
    EXPECT_FALSE(MagicManager::statusCheck(2, kMend));
}

TEST_F(FacadesTest, HealAmounts) {
    // (4 + Rand(4) / 8) x (125 x 10 / 256 + 4) = 4 x 8.
    EXPECT_EQ(MagicManager::calcHealValue(&Member(0), kCure, false), 32);
    EXPECT_EQ(MagicManager::calcHealValue(&Member(0), kCure, true), 16);
    // The Heal kind gives its power unchanged, without magic, level or chance.
    EXPECT_EQ(MagicManager::calcHealValue(&Member(0), kMend, false), 150);
    EXPECT_EQ(MagicManager::calcHealValue(nullptr, kCure, false), 0);

    Member(1).hp = 100;
    Member(3).hp = 390;
    // The result 1 with two members healed is a sign of success, not a head count. Member 3 would
    // reach 406 and is held at 400.
    EXPECT_EQ(MagicManager::useMagicAll(0, kCure, true), 1);  // two benefit: each gets half
    EXPECT_EQ(Member(1).hp, 116);
    EXPECT_EQ(Member(3).hp, 400);
    EXPECT_EQ(Member(0).mp, 44);  // paid once
    Member(1).hp = 100;
    EXPECT_TRUE(MagicManager::useMagicOne(0, kCure, 1, false));
    // A single target gets the full 32, and the cost of 6 is taken again.
    EXPECT_EQ(Member(1).hp, 132);
    EXPECT_EQ(Member(0).mp, 38);
    EXPECT_TRUE(MagicManager::useMagic(0, kFullCure, 1, false));
    EXPECT_EQ(Member(1).hp, 400);
}

TEST_F(FacadesTest, CuresActOnlyOnTheStatusTheMemberHad) {
    // A member at 0 HP comes back with a random amount, so the test checks the range 1 to 9 and
    // not one value.
    Member(1).hp = 0;
    Member(1).status = static_cast<int>(MemberStatus::Revivable);
    EXPECT_TRUE(MagicManager::useMagic(0, kRevive, 1, false));
    EXPECT_GE(Member(1).hp, 1);
    EXPECT_LE(Member(1).hp, 9);
    EXPECT_EQ(Member(1).status, 0);

    Member(2).hp = 100;
    Member(2).status = static_cast<int>(MemberStatus::KnockedOut);
    EXPECT_TRUE(MagicManager::useMagic(0, kRevive, 2, false));
    // The other revival case adds power sixteenths of the maximum HP: 2 x 400 / 16 = 50, so 150.
    EXPECT_EQ(Member(2).hp, 100 + 2 * 400 / 16);

    Member(3).hp = 300;
    // Added only now, so that the two revivals above ran with the revival bits alone.
    Magic(kRevive, 2).statusBits |= static_cast<int>(MemberStatus::Poison);
    Member(3).status = static_cast<int>(MemberStatus::Poison);  // only poisoned: revival bits do nothing
    EXPECT_TRUE(MagicManager::useMagic(0, kRevive, 3, false));
    EXPECT_EQ(Member(3).hp, 300);
    EXPECT_EQ(Member(3).status, 0);
    // The call before cleared the poison, so the same spell finds no matching status and is
    // refused.
    EXPECT_FALSE(MagicManager::useMagic(0, kRevive, 3, false));  // nothing left to cure
}

TEST_F(FacadesTest, StatusChangesAndRestores) {
    EXPECT_TRUE(MagicManager::useMagic(0, kPoison, 1, false));
    EXPECT_EQ(Member(1).status, static_cast<int>(MemberStatus::Poison));
    // A status spell counts as useful only if it would change the member. Member 1 is already
    // poisoned, and the knocked-out member 2 below cannot be poisoned.
    EXPECT_FALSE(MagicManager::statusCheck(1, kPoison));  // would change nothing
    Member(2).status = static_cast<int>(MemberStatus::KnockedOut);
    EXPECT_FALSE(MagicManager::statusCheck(2, kPoison));
    Member(3).mp = 1;
    // This restore kind fills MP up to the maximum, and the repeat is refused because nothing is
    // missing any more.
    EXPECT_TRUE(MagicManager::useMagic(0, kRestore, 3, false));
    EXPECT_EQ(Member(3).mp, 50);
    EXPECT_FALSE(MagicManager::useMagic(0, kRestore, 3, false));
}

TEST_F(FacadesTest, CastingInTheFieldAndItems) {
    EXPECT_FALSE(MagicManager::isUseMagic(0, kCure));  // not usable yet: the usable bits are empty
    // The index matches the second argument given to Magic for kCure. A member needs both this
    // mask and the learned spell before casting is allowed.
    Member(0).magicLevelMasks[2] = 1;
    game.LearnMagic(0, kCure);
    EXPECT_TRUE(MagicManager::isUseMagic(0, kCure));
    EXPECT_FALSE(MagicManager::isUseMagic(0, kCure, 1));  // nobody needs it
    Member(1).hp = 10;
    EXPECT_TRUE(MagicManager::isUseMagicAll(0, kCure));
    // One below the cost of 6. MP is then put back to 50, so that the next refusal can come only
    // from the status.
    Member(0).mp = 5;
    EXPECT_FALSE(MagicManager::isUseMagic(0, kCure));
    Member(0).mp = 50;
    Member(0).status = static_cast<int>(MemberStatus::SpriteImage1);
    EXPECT_FALSE(MagicManager::isUseMagic(0, kCure));

    game.AddItem(kPotion, 1);
    EXPECT_TRUE(ItemManager::isUseItem(kPotion, 1));
    EXPECT_TRUE(ItemManager::useItem(kPotion, 0, 1));
    // 10 + 150 from kMend. Member 1 is still short of 400, so the second use fails for lack of a
    // potion, not of need.
    EXPECT_EQ(Member(1).hp, 160);
    EXPECT_EQ(game.state.bag.counts[kPotion], 0);
    EXPECT_FALSE(ItemManager::useItem(kPotion, 0, 1));  // none left
}

TEST_F(FacadesTest, MagicShop) {
    Magic(kCure, 2).price = 300;
    game.SetMoney(500);
    EXPECT_EQ(MagicManager::calcMoney(kCure, 2), 600);
    EXPECT_TRUE(MagicManager::isBuy(kCure, 1));
    EXPECT_FALSE(MagicManager::isBuy(kCure, 2));
    // Set before buying, since the purchase has to make the spell castable without a further step.
    Member(0).magicLevelMasks[2] = 1;
    MagicManager::buyMagic(kCure, 1);
    EXPECT_EQ(game.GetMoney(), 200);
    EXPECT_TRUE(game.IsUseMagic(0, kCure));  // castable at once
    // The 200 left is below the price of 300.
    EXPECT_FALSE(MagicManager::isBuy(kCure, 1));
    EXPECT_EQ(MagicManager::getMagicIcon(eMagicType::Linked), 125);
    // A value without an icon gives -1, so the cast number must not be used as an index unchecked.
    EXPECT_EQ(MagicManager::getMagicIcon(static_cast<eMagicType>(12)), -1);
}

TEST_F(FacadesTest, JobsLearnedAndMastered) {
    for (int job : {0, 1, 5}) game.LearnJob(job);
    EXPECT_EQ(JobManager::getLearningJobNum(), 3);
    intarray jobs = JobManager::getLearningJobs();
    ASSERT_EQ(jobs.length, 3);
    // Job 0 counts as learned but is listed last, after the others in rising order.
    EXPECT_EQ(jobs.data[0], 1);
    EXPECT_EQ(jobs.data[1], 5);
    EXPECT_EQ(jobs.data[2], 0);
    // The caller owns the returned array and has to free it.
    jobs.free();

    for (int job = kFirstMasteredJob; job < kJobs; ++job) {
        Job(job).masteryLevel = 2;
        Job(job).flags = static_cast<int>(JobFlag::GainsAbilityPoints);
        Member(0).jobLevels[job] = 2;
    }
    EXPECT_TRUE(JobManager::isJobMaster(1, 0));
    EXPECT_TRUE(JobManager::isJobMaster(5, 0));
    // Only job 26 drops below its mastery level, yet job 1 stops counting as mastered: isJobMaster
    // looks at other jobs for it, while isMemberJobMaster looks at the one job asked for.
    Member(0).jobLevels[26] = 1;
    EXPECT_FALSE(JobManager::isJobMaster(1, 0));
    EXPECT_FALSE(JobManager::isMemberJobMaster(26, 0));
    EXPECT_FALSE(JobManager::isMemberJobMaster(5, 1));

    // The member comes first here, but the job comes first in the mastery queries above.
    JobManager::jobChange(0, 5);
    EXPECT_EQ(Member(0).job, 5);
}

TEST_F(FacadesTest, AbilitySlotsThroughPositions) {
    // A fixed ability locks its slot: slot 0 refuses ability 42 both in the query and in the later
    // attempt to set it.
    Job(kStartJob).fixedAbilities[0] = 40;
    Passive(42).command = 12;
    Passive(42).magicLevelMask = 0x3;
    // Bit 2 stands for magic type 2. The slot holds passive 42, which leads to command 12, and
    // that command's mask answers the question about the magic type.
    Command(12).typeMask = 1u << 2;
    EXPECT_FALSE(AbilityManager::isSetSlotAbility(0, 0, 42));
    EXPECT_TRUE(AbilityManager::isSetSlotAbility(0, 1, 42));
    EXPECT_TRUE(AbilityManager::setSlotAbility(0, 1, 42));
    EXPECT_EQ(AbilityManager::getSlotAbility(0, 1), 42);
    EXPECT_TRUE(AbilityManager::isEquipAbilityForMagicType(0, 2));
    EXPECT_EQ(AbilityManager::getCommandAbilityNum(0), 1);
    EXPECT_EQ(AbilityManager::getCommandAbilityID(0, 0), 12);
    // Ability 0 empties the slot, and the magic type goes with it.
    EXPECT_TRUE(AbilityManager::setSlotAbility(0, 1, 0));
    EXPECT_FALSE(AbilityManager::isEquipAbilityForMagicType(0, 2));
    EXPECT_FALSE(AbilityManager::setSlotAbility(0, 0, 42));
    EXPECT_EQ(AbilityManager::getSlotAbility(0, 9), 0);

    Job(3).masteryLevel = 2;
    Job(3).levels[1].ability = 42;
    int level = -1;
    EXPECT_EQ(AbilityManager::getLearnJobID(42, level), 3);
    // The level is returned as the index into the job's levels, counted from 0.
    EXPECT_EQ(level, 1);
    EXPECT_EQ(AbilityManager::getLearnJobID(43, level), -1);

    SetBit(Member(0).learnedAbilities, 42, true);
    EXPECT_EQ(AbilityManager::createAbilityList(0), 3);  // 1, 4 and 42
    // The list holds three entries, but only 42 was learned, so this count leaves out 1 and 4.
    EXPECT_EQ(AbilityManager::getLearningAbilityNum(0), 1);
    EXPECT_EQ(AbilityManager::getPassiveAbility(80), nullptr);
    // The result points into the master table itself, so a change made through it would affect
    // every user of that command.
    EXPECT_EQ(AbilityManager::getCommandAbility(12), &game.master.commands[12]);
}

}  // namespace
