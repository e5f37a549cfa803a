#include <map>

#include "content/MasterDataWriter.h"
#include "tests/game/data/DataFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A boot pack laid out by hand: the entry count, 25 little-endian offsets (entry k at byte 4 + 4 k, the last one
// where entry 23 ends), then the entries; entries not given are empty.
Bytes BootPack(const std::map<int, Bytes>& entries) {
    Bytes pack(4 + 4 * 25, 0);
    pack[0] = 24;
    for (int k = 0; k <= 24; ++k) {
        const size_t offset = pack.size();
        for (int i = 0; i < 4; ++i) pack[4 + 4 * k + i] = static_cast<uint8_t>(offset >> (8 * i));
        const auto found = entries.find(k);
        if (found != entries.end()) pack.insert(pack.end(), found->second.begin(), found->second.end());
    }
    return pack;
}

class MasterDataTest : public DataFixture {
protected:
    bytearray Pack(const Bytes& bytes) { return pack_ = Copy(bytes); }
    ~MasterDataTest() override { pack_.free(); }

private:
    bytearray pack_{};
};

TEST_F(MasterDataTest, ReadsItemsProgramsAndGroupsFromLiteralBytes) {
    const Bytes items = Literal({
        0x00, 0x01,                                                        // one record
        0x02, 'a',  'b',  0x00,                                            // its name, skipped
        0x01,                                                              // kind
        0x00, 0x00, 0x01, 0xF4,                                            // price 500
        0xFF,                                                              // use value -1
        0xC8,                                                              // passive ability 200
        0x00, 0x03,                                                        // field event
        0xFF, 0xFE,                                                        // magic -2
        0x81,                                                              // target bits
        0x85,                                                              // use sound, signed
        0x80, 0x01,                                                        // use flags, not sign-extended
        0x03,                                                              // part mask
        0x40, 0x01,                                                        // flags
        0x00, 0x0E, 0xFF, 0xF6,                                            // P0 attack 14, P1 -10
        0,    0,    0,    0,    0,    0,    0, 0, 0, 0, 0,    0,    0, 0,  // P2 .. P8
        0x00, 0x05,                                                        // P9 strength bonus
        0,    0,    0,    0,    0,    0,    0, 0, 0, 0, 0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // P10 .. P20
        0x00, 0x63,                                                                                // P21
        0x11,                                                                                      // action bits
        0x01, 0x02, 0x03, 0x04, 0x05, 0x06,                                                        // six masks
        0x77,                                                                                      // race bits
        0x80, 0x00, 0x00, 0x00,                                                                    // status immunity
        0x00, 0x00, 0x00, 0x10,                                                                    // automatic status
        0x00, 0x2D, 0x00, 0x2E, 0,    0,    0, 0, 0, 0, 0xFF, 0xFF,  // picture 45 / 46, effects, throw -1
        0x1F,                                                        // equipment type
    });
    const Bytes programs =
        Literal({0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0xFF, 0xFF, 0x00, 0x10, 0x00, 0x00});
    const Bytes groups = Literal({0x00, 0x02,  // two groups
                                  0x00, 0x03, 0x00, 0x0A, 0x00, 0x01, 0x00, 0x0B, 0x00, 0x02,
                                  0x00, 0x0C, 0x00, 0x03, 0x00, 0x01, 0x01, 0x00, 0x00, 0x09});
    const bytearray pack = Pack(BootPack({{4, items}, {12, programs}, {18, groups}}));

    ASSERT_EQ(game.LoadItemData(pack), 1);
    const ITEM_DATA& item = game.master.items[0];
    EXPECT_EQ(item.kind, 1);
    EXPECT_EQ(item.price, 500);
    EXPECT_EQ(item.useValue, -1);
    EXPECT_EQ(item.passiveAbility, 200);
    EXPECT_EQ(item.fieldEvent, 3);
    EXPECT_EQ(item.useMagic, -2);
    EXPECT_EQ(item.targetBits, 0x81);
    EXPECT_EQ(item.useSound, -123);
    EXPECT_EQ(item.useFlags, 0x8001);
    EXPECT_EQ(item.partMask, 3);
    EXPECT_EQ(item.flags, 0x4001);
    EXPECT_EQ(item.attack, 14);
    EXPECT_EQ(item.magicPower, -10);
    EXPECT_EQ(item.statBonus[0], 5);
    EXPECT_EQ(item.memberValueAmount, 99);
    EXPECT_EQ(item.actionBits, 0x11);
    EXPECT_EQ(item.elements[5], 6);
    EXPECT_EQ(item.raceBits, 0x77);
    EXPECT_EQ(item.statusImmune, static_cast<int32_t>(0x80000000u));
    EXPECT_EQ(item.autoStatus, 0x10);
    EXPECT_EQ(item.pictureImage, 45);
    EXPECT_EQ(item.pictureVariant, 46);
    EXPECT_EQ(item.throwEffect, -1);
    EXPECT_EQ(item.equipType, 31);
    EXPECT_EQ(game.master.items[1].kind, static_cast<int>(ItemKind::None));
    EXPECT_EQ(game.master.items[299].kind, static_cast<int>(ItemKind::None));

    ASSERT_EQ(game.LoadDamageProgramData(pack), 1);
    const DAMAGE_PROGRAM_DATA* program = game.GetDamageProgramData(0);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->attackKind, 1);
    EXPECT_EQ(program->avoidKind, 4 - 5);  // sign-extended
    EXPECT_EQ(program->flags, 0x100000);
    EXPECT_EQ(game.GetDamageProgramData(1), nullptr);

    ASSERT_EQ(game.LoadEncountGroupData(pack), 1);
    const ENCOUNT_GROUP_DATA* first = game.GetEncountGroupData(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->count, 3);
    EXPECT_EQ(first->pairs[2].monster, 12);
    EXPECT_EQ(first->pairs[2].weight, 3);
    EXPECT_EQ(first->pairs[3].monster, 0);
    EXPECT_EQ(game.GetEncountGroupData(1)->pairs[0].monster, 256);
    EXPECT_EQ(game.GetEncountGroupData(-1), nullptr);
    EXPECT_EQ(game.GetEncountGroupData(2), nullptr);
}

TEST_F(MasterDataTest, ACountBeyondItsEntryOrAnEntryOutsideThePackFailsAndLeavesTheTableEmpty) {
    const Bytes twoPromisedOneGiven = Literal({0x00, 0x02, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03});
    const bytearray pack = Pack(BootPack({{15, twoPromisedOneGiven}, {16, Literal({0x00, 0x00})}}));
    EXPECT_EQ(game.LoadMixingData(pack), 0);
    EXPECT_EQ(game.master.mixingCount, 0);
    EXPECT_EQ(game.master.mixing, nullptr);
    EXPECT_EQ(game.LoadItemData(pack), 0);  // an empty entry holds not even a count
    EXPECT_EQ(game.master.items[0].kind, static_cast<int>(ItemKind::None));

    Bytes broken = BootPack({{5, Literal({0x00, 0x00})}});
    broken[4 + 4 * 5] = 0xFF;  // entry 5 starts behind the end of the file
    EXPECT_EQ(game.LoadJobData(Pack(broken)), 0);
    EXPECT_EQ(game.LoadJobData(Pack(Literal({1, 2, 3}))), 0);
}

TEST_F(MasterDataTest, ReadsEveryTableThatTheWriterBuilds) {
    content::MasterDataWriter boot;
    ITEM_DATA& lance = boot.Item(3);
    lance.kind = 2;
    lance.price = 1200;
    lance.attack = 31;
    lance.elements[static_cast<int>(ElementMask::Absorb)] = 0x40;
    lance.equipType = 7;
    MGC_DATA& wheel = boot.Magic(2);
    wheel.type = 20;
    wheel.mpCost = 33;
    wheel.specialKind = static_cast<int>(RestoreKind::Roulette);
    wheel.targetBits = 0x12;
    wheel.extraEffect = {300, 9};
    wheel.songBits = 0xF000;
    JOB_DATA& job = boot.Job(1);
    job.modelImage = 40;
    job.baseStats[3] = 29;
    job.levels[6] = {900, 77};
    job.flags = 5;
    COMMANDABILITY_DATA& command = boot.Command(4);
    command.forbidStatus = -2;
    command.listFlags = 0x9000;
    command.typeMask = 0x80000001u;
    command.selectFlags = 0xAA;
    PASSIVEABILITY_DATA& passive = boot.Passive(74);
    passive.command = 49;
    passive.abilityFlags = 0x8040;
    passive.sortKey = -3;
    MONSTER_DATA& monster = boot.Monster(1);
    monster.maxHp = 70000;
    monster.elements[static_cast<int>(ElementMask::Weak)] = 8;
    monster.skills[3] = 511;
    monster.animationSet = -1;
    monster.weapon = 12;
    boot.Scenario("prologue").Scenario("coast").Mixing(5, 1, 2).Combination(6, 3, 4);
    boot.Achievement(1, 99999999, "bronze.purse").Level(1, 120, 35, 6).LinkedMagic(3, 4).TreasureBox(2, 51);
    const bytearray pack = Pack(boot.Build());

    using Loader = int (GameClass::*)(const bytearray&);
    for (Loader load :
         {&GameClass::ReadLevelData, &GameClass::LoadItemData, &GameClass::LoadMagicData, &GameClass::LoadJobData,
          &GameClass::LoadCommandAbility, &GameClass::LoadPassiveAbility, &GameClass::LoadMixingData,
          &GameClass::LoadScenarioData, &GameClass::LoadMonsterData, &GameClass::LoadDamageProgramData,
          &GameClass::LoadEncountGroupData, &GameClass::LoadAchievementData, &GameClass::LoadTreasureBoxCheckData}) {
        EXPECT_EQ((game.*load)(pack), 1);
    }
    EXPECT_EQ(game.GetItemData(3)->price, 1200);
    EXPECT_EQ(game.GetItemData(3)->attack, 31);
    EXPECT_EQ(game.GetItemData(3)->elements[5], 0x40);
    EXPECT_EQ(game.GetItemData(3)->equipType, 7);
    EXPECT_EQ(game.GetItemData(1)->kind, static_cast<int>(ItemKind::None));
    EXPECT_EQ(game.GetItemData(300), nullptr);

    ASSERT_EQ(game.master.magicCount, 3);
    EXPECT_EQ(game.GetMgcData(2)->targetBits, 0x12 | kRouletteTargetBit);
    EXPECT_EQ(game.GetMgcData(2)->extraEffect.number, 300);
    EXPECT_EQ(game.GetMgcData(2)->extraEffect.variation, 9);
    EXPECT_EQ(game.GetMgcData(2)->songBits, 0xF000);
    EXPECT_EQ(game.master.magicTypeCounts[20], 1);
    EXPECT_EQ(game.master.magicTypeCounts[0], 2);

    EXPECT_EQ(game.GetJobData(1)->modelImage, 40);
    EXPECT_EQ(game.GetJobData(1)->baseStats[3], 29);
    EXPECT_EQ(game.GetJobData(1)->levels[6].ability, 77);
    EXPECT_EQ(game.GetJobData(1)->flags, 5);
    EXPECT_EQ(game.GetJobData(2), nullptr);
    EXPECT_EQ(game.GetCommandAbilityData(4)->forbidStatus, -2);
    EXPECT_EQ(game.GetCommandAbilityData(4)->listFlags, 0x9000);
    EXPECT_EQ(game.GetCommandAbilityData(4)->typeMask, 0x80000001u);
    EXPECT_EQ(game.GetCommandAbilityData(4)->selectFlags, 0xAA);
    EXPECT_NE(game.master.menuCommands, nullptr);
    EXPECT_EQ(game.GetPassiveAbilityData(74)->command, 49);
    EXPECT_EQ(game.GetPassiveAbilityData(74)->abilityFlags, 0x8040);
    EXPECT_EQ(game.GetPassiveAbilityData(74)->sortKey, -3);
    EXPECT_EQ(game.GetEnemyData(1)->maxHp, 70000);
    EXPECT_EQ(game.GetEnemyData(1)->elements[2], 8);
    EXPECT_EQ(game.GetEnemyData(1)->skills[3], 511);
    EXPECT_EQ(game.GetEnemyData(1)->animationSet, -1);
    EXPECT_EQ(game.GetEnemyData(1)->weapon, 12);
    EXPECT_EQ(game.story.scenarioCount, 2);
    EXPECT_EQ(game.master.mixing[0].result, 5);
    EXPECT_EQ(game.master.combination[0].second, 4);
    ASSERT_EQ(game.master.achievementCount, 1);
    EXPECT_EQ(game.master.achievements[0].value, 99999999);
    EXPECT_STREQ(game.master.achievements[0].id, "bronze.purse");

    const struct {
        int level, what, expected;
    } levels[] = {{1, 3, 120}, {1, 0, 35}, {1, 1, 6}, {1, 2, 0}, {0, 3, 0}, {100, 0, 0}, {-1, 3, 0}};
    for (const auto& c : levels) EXPECT_EQ(game.GetLvParam(c.level, c.what), c.expected) << c.level << " " << c.what;
    EXPECT_EQ(game.GetTreasureBoxCheckDataCount(), 1);
    EXPECT_FALSE(game.IsTreasureBoxGet(1));
}

TEST_F(MasterDataTest, WithoutTheBootPackTheLoadFailsAndNothingIsMarkedLoaded) {
    EXPECT_EQ(game.LoadBootData(false), 0);
    EXPECT_FALSE(game.master.loaded);
    EXPECT_EQ(game.GetEnemyData(0), nullptr);
    EXPECT_STREQ(game.GetMapName(0), "");
    EXPECT_STREQ(game.GetMapName(5), "");
}

}  // namespace
