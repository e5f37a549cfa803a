// The master data of the sample game ("boot_data_ad.dat") and its party at the start ("chara_set.dat"). Names and
// descriptions are in the text files; the rows here are numbered as the text tables are.

#include <array>
#include <map>

#include "content/ByteWriter.h"
#include "content/FormationWriter.h"
#include "content/MasterDataWriter.h"
#include "content/StartDataWriter.h"
#include "game/data/MasterRecords.h"
#include "sample/Figures.h"
#include "sample/SampleGame.h"

namespace sample {
namespace {

using content::ByteOrder;
using content::Bytes;
using content::ByteWriter;
using content::MasterDataWriter;

// Must stay above 23, because AddJobs goes back to job 23 after its loop has filled rows 0 ..
// kJobCount - 1.
constexpr int kJobCount = 27;
constexpr int kStartJob = 1;
// Bits 0 .. 30 set, the largest value a 32-bit int holds; the sign bit stays clear.
constexpr int kAllEquipment = 0x7FFFFFFF;
constexpr int kTwoHandedStarter = 2;  // the member who starts with item 13, held in both hands

void AddLevels(MasterDataWriter& boot) {
    for (int level = 0; level < kLevelRows; ++level) {
        // The cost grows with the square of the row: row 1 needs 12 + 28 = 40, row 2 needs 48 + 56
        // = 104, row 10 needs 1200 + 280 = 1480. The two values after it grow evenly, by 9 and by
        // 2 a row.
        const int experience = level == 0 ? 0 : 12 * level * level + 28 * level;
        boot.Level(level, experience, 30 + level * 9, 4 + level * 2);
    }
}

// Most values come from the job number by remainders, so neighbouring jobs differ without a table
// to maintain. Jobs 0 and kStartJob are the exceptions that the conditionals pick out.
void AddJobs(MasterDataWriter& boot) {
    for (int n = 0; n < kJobCount; ++n) {
        JOB_DATA& job = boot.Job(n);
        // Job 0 shows the member's own clothes; the others wear one of the job outfits.
        job.modelImage = n == 0 ? 0 : kFirstJobImage + (n - 1) % kJobImages;
        job.modelAnimation = 0;
        // The shift belongs to the second branch only. Other jobs get sixteen adjacent bits that
        // start at n % 3: job 3 has bits 0 .. 15, job 4 bits 1 .. 16, job 5 bits 2 .. 17
        // (0x3FFFC). The start job alone gets the full mask.
        job.equipTypeMask = n == kStartJob ? kAllEquipment : 0x0000FFFF << (n % 3);
        // The four stats run through 10 .. 14 with different offsets, so that no job is level in
        // all of them: job 4 gets 14, 11, 10, 12.
        job.baseStats[0] = 10 + n % 5;
        job.baseStats[1] = 10 + (n + 2) % 5;
        job.baseStats[2] = 10 + (n + 1) % 5;
        job.baseStats[3] = 10 + (n + 3) % 5;
        job.masteryLevel = n == 0 ? 0 : 5;  // job 0 counts as mastered from the start
        // The first numbers are 10, 30, 50, 70, 90 for every job. The second climbs by one a step
        // from 5 + n, so job 2 has 7 .. 11; the remainder would hold it within 5 .. 74, but 27
        // jobs reach no further than 35. Job 0 has zeros.
        for (int step = 0; step < 5; ++step) job.levels[step] = {10 + step * 20, n == 0 ? 0 : 5 + (n + step) % 70};
        job.flags = static_cast<int>(JobFlag::GainsAbilityPoints) |
                    (n == kStartJob ? static_cast<int>(JobFlag::TakesMasteredBest) : 0);
    }
    // Passive 7 gets its level mask in AddAbilities, and its command there is 7 - 3 = 4; a change
    // to either number has to be made in both functions.
    boot.Job(23).innateAbilities[0] = 7;  // the job that grants the two hidden schools, through passive 7
}

void AddItems(MasterDataWriter& boot) {
    // Consumables 1 .. 6, weapons 10 .., armour 30 .., key items 50 ..
    const struct {
        int n, price, useValue, useMagic, useFlags;
    } consumables[] = {{1, 40, 1, 1, 0x011}, {2, 150, 1, 2, 0x011}, {3, 120, 2, 3, 0x011},
                       {4, 80, 3, 4, 0x011}, {5, 300, 4, 0, 0x019}, {6, 20, 5, 0, 0x090}};
    for (const auto& c : consumables) {
        ITEM_DATA& item = boot.Item(c.n);
        item.kind = static_cast<int>(ItemKind::Consumable);
        item.price = c.price;
        item.useValue = c.useValue;
        item.useMagic = c.useMagic;
        item.useFlags = c.useFlags;
        item.equipType = 0;
    }
    // Rows 13, 14 and 16 pair flag 0x001 with part mask 0x1, while the other weapons have 0x3.
    // Mask bits follow the equipment order in StartData: 0x3 covers the first two entries, the
    // hands, and 0x1 only the first.
    const struct {
        int n, kind, price, attack, hit, equipType, flags, part;
    } weapons[] = {
        {10, 1, 60, 8, 90, 2, 0, 0x3},        {11, 2, 200, 14, 85, 3, 0, 0x3},     {12, 2, 480, 22, 85, 3, 0x002, 0x3},
        {13, 3, 520, 26, 80, 4, 0x001, 0x1},  {14, 4, 300, 18, 88, 5, 0x001, 0x1}, {15, 5, 250, 10, 95, 7, 0, 0x3},
        {16, 6, 350, 16, 95, 10, 0x001, 0x1}, {17, 7, 10, 1, 80, 9, 0x800, 0x3},   {18, 8, 10, 40, 80, 9, 0x1000, 0x3},
    };
    for (const auto& w : weapons) {
        ITEM_DATA& item = boot.Item(w.n);
        item.kind = w.kind;
        item.price = w.price;
        item.attack = w.attack;
        item.hit = w.hit;
        item.equipType = w.equipType;
        item.flags = w.flags;
        item.partMask = w.part;
    }
    // Part masks go on from the hands: item 31 has 0x4 and stands third in a member's equipment,
    // item 32 has 0x8 and stands fourth, and 0x10 is the fifth entry, which starts empty.
    const struct {
        int n, kind, price, defense, magicDefense, equipType, part;
    } armour[] = {
        {30, 16, 120, 6, 2, 17, 0x3},  {31, 17, 90, 4, 3, 18, 0x4},   {32, 21, 200, 10, 4, 21, 0x8},
        {33, 22, 260, 6, 10, 23, 0x8}, {34, 25, 500, 2, 2, 25, 0x10}, {35, 26, 800, 0, 8, 26, 0x10},
    };
    for (const auto& a : armour) {
        ITEM_DATA& item = boot.Item(a.n);
        item.kind = a.kind;
        item.price = a.price;
        item.defense = a.defense;
        item.magicDefense = a.magicDefense;
        item.equipType = a.equipType;
        item.partMask = a.part;
    }
    // The armour rows have no flags column, so the one flagged piece is set on its own here.
    boot.Item(34).flags = static_cast<int>(ItemFlag::NotAutoEquipped);
    boot.Item(50).kind = static_cast<int>(ItemKind::Consumable);
    boot.Item(50).flags = static_cast<int>(ItemFlag::KeyItem) | static_cast<int>(ItemFlag::SellsForNothing);
    // The map that shows the world's mini map while it is in the bag.
    boot.Item(kWayfarersMap).kind = static_cast<int>(ItemKind::Consumable);
    boot.Item(kWayfarersMap).flags = static_cast<int>(ItemFlag::KeyItem) | static_cast<int>(ItemFlag::SellsForNothing);
    // Row 51 follows the key item 50 by number but has no KeyItem flag, only its own selling rule.
    boot.Item(51).kind = static_cast<int>(ItemKind::Consumable);
    boot.Item(51).flags = static_cast<int>(ItemFlag::SellsForFive);
}

// Rows 1 .. 5 alone have a field effect and a field use flag; the rest leave those columns at 0. A
// price column stands between level and mp: row 5 reads type 1, level 4, price 900, mp 12.
void AddMagic(MasterDataWriter& boot) {
    // Type, level, mp, field effect kind, restore kind, status bits.
    const struct {
        int n, type, level, price, mp, effect, restore, status, fieldUse;
    } spells[] = {
        {1, 1, 1, 50, 3, 1, 1, 0, 1},   {2, 1, 2, 300, 8, 3, 1, 0, 1},     {3, 1, 1, 80, 4, 5, 0, 0x02, 1},
        {4, 1, 3, 600, 0, 2, 2, 0, 1},  {5, 1, 4, 900, 12, 4, 3, 0x80, 1}, {6, 2, 1, 60, 4, 0, 0, 0, 0},
        {7, 2, 2, 200, 7, 0, 0, 0, 0},  {8, 2, 3, 500, 12, 0, 0, 0, 0},    {9, 3, 1, 60, 3, 0, 0, 0, 0},
        {10, 4, 1, 100, 5, 0, 0, 0, 0}, {11, 5, 1, 100, 0, 0, 0, 0, 0},    {12, 6, 1, 150, 6, 0, 0, 0, 0},
        {13, 7, 1, 150, 6, 0, 0, 0, 0}, {14, 8, 1, 150, 6, 0, 0, 0, 0},    {15, 9, 1, 150, 6, 0, 0, 0, 0},
        {16, 14, 1, 0, 10, 0, 0, 0, 0}, {17, 15, 1, 0, 10, 0, 0, 0, 0},    {18, 20, 1, 0, 20, 0, 0, 0, 0},
    };
    for (const auto& s : spells) {
        MGC_DATA& magic = boot.Magic(s.n);
        magic.type = s.type;
        magic.level = s.level;
        magic.price = s.price;
        magic.mpCost = s.mp;
        magic.fieldEffectKind = s.effect;
        magic.specialKind = s.restore;
        magic.statusBits = s.status;
        magic.useFlags = s.fieldUse;
        // Power follows from the level and has no column: level 1 gives 20, level 4 gives 80.
        // Changing a spell's level therefore changes its strength too.
        magic.power = 20 * s.level;
        magic.hit = 100;
    }
    boot.LinkedMagic(6, 7);
    boot.Mixing(2, 1, 1);
    boot.Combination(8, 6, 7);
}

void AddAbilities(MasterDataWriter& boot) {
    for (int n = 0; n < 50; ++n) {
        COMMANDABILITY_DATA& command = boot.Command(n);
        // Commands 0 .. 9 get 64, 66 .. 82, the same even numbers under which BuildAtlas stores
        // its item pictures, each two cells wide. The others get -1.
        command.icon = static_cast<int16_t>(n < 10 ? 64 + 2 * n : -1);
        command.menuSortKey = static_cast<uint8_t>(n);
        // Commands 2 .. 11 get one bit each, bits 0 .. 9: command 2 has 1, command 3 has 2,
        // command 11 has 1 << 9 = 512. All others have 0.
        command.typeMask = n == 2 ? 1u : n >= 3 && n < 12 ? 1u << (n - 2) : 0u;
    }
    for (int n = 0; n < 75; ++n) {
        PASSIVEABILITY_DATA& passive = boot.Passive(n);
        passive.sortKey = n % 100;
        // Passives 5 .. 14 lead to commands 2 .. 11, exactly those with a type bit above. Passive
        // 7 gives command 4, whose mask is 1 << 2 = 4. Moving one range means moving the other.
        if (n >= 5 && n < 15) passive.command = n - 3;  // the schools' commands
    }
    boot.Passive(7).magicLevelMask = 0x0F;
    boot.Passive(20).hpPercent = 10;
    boot.Passive(21).mpPercent = 10;
    boot.Passive(22).statMinimum[0] = 5;
    // Joins the last passive to the last command; both numbers depend on the loop limits 75 and
    // 50.
    boot.Passive(74).command = 49;
}

void AddMonsters(MasterDataWriter& boot) {
    const struct {
        int n, level, hp, experience, money, attack, defense, image;
    } monsters[] = {
        {0, 0, 0, 0, 0, 0, 0, 0},      {1, 1, 22, 6, 8, 6, 2, 1},    {2, 2, 35, 9, 12, 8, 3, 2},
        {3, 4, 60, 18, 20, 12, 6, 3},  {4, 6, 90, 30, 35, 15, 8, 4}, {5, 8, 600, 200, 300, 22, 12, 5},
        {6, 10, 900, 0, 0, 28, 16, 6},
    };
    // Row 0 is a blank monster and drops nothing, yet still gets attack multiplier 1 and agility
    // 10. Agility has no column: monster 5, at level 8, gets 18.
    for (const auto& m : monsters) {
        MONSTER_DATA& monster = boot.Monster(m.n);
        monster.level = m.level;
        monster.maxHp = m.hp;
        monster.experience = m.experience;
        monster.money = m.money;
        monster.attack = m.attack;
        monster.attackMultiplier = 1;
        monster.defense = m.defense;
        monster.agility = 10 + m.level;
        monster.image = m.image;
        monster.animationSet = 0;  // a still picture, the whole monster
        monster.dropItem = m.n > 0 ? 1 : 0;
    }
    boot.DamageProgram(0) = {0, 0, 0, 0, 0, 0};
    boot.DamageProgram(1) = {1, 1, 1, 1, 1, 0};
    boot.DamageProgram(2) = {2, 2, 2, 2, 2, 0x80};
    // The first number of each pair is a formation, not a monster, and must exist in Formations.
    // The count has to match the pairs filled in.
    ENCOUNT_GROUP_DATA& meadow = boot.EncounterGroup(0);
    meadow.count = 2;
    meadow.pairs[0] = {1, 3};
    meadow.pairs[1] = {2, 1};
    ENCOUNT_GROUP_DATA& cave = boot.EncounterGroup(1);
    cave.count = 3;
    cave.pairs[0] = {2, 2};
    cave.pairs[1] = {3, 2};
    cave.pairs[2] = {4, 1};
}

// Bestiary entries (13) and their form groups (22), as the bestiary reads them.
void AddBestiary(MasterDataWriter& boot) {
    ByteWriter entries(ByteOrder::Big);
    // The leading count must equal the number of entries the loop writes. Each entry takes 2 + 1 +
    // 1 + 1 + 2 = 7 bytes, so the block is 2 + 6 * 7 = 44 bytes.
    entries.Int16(6);
    for (int id = 1; id <= 6; ++id) entries.Int16(id).Int8(id == 6 ? 1 : 0).Int8(id < 3 ? 0 : 1).Int8(0).Int16(id);
    boot.Raw(BootEntry::Bestiary, entries.bytes());
    ByteWriter forms(ByteOrder::Big);
    // One group, which joins entries 5 and 6; 6 is also the entry marked with a 1 above. A group
    // has ten places of three bytes, so the loop fills the other eight with zeros to keep its
    // length.
    forms.Int16(1).Int16(5).Int8(0);
    forms.Int16(6).Int8(1);
    for (int k = 2; k < 10; ++k) forms.Int16(0).Int8(0);
    boot.Raw(BootEntry::BestiaryForms, forms.bytes());
}

// The sound test lists the title tune and the victory jingle.
void AddSoundTest(MasterDataWriter& boot) {
    ByteWriter tracks(ByteOrder::Big);
    // The number of seven-byte records that follow; a new track needs both its record and a higher
    // count.
    tracks.Int16(2);
    tracks.Int16(0).Int16(56).Int16(0).Int8(0);
    tracks.Int16(1).Int16(0).Int16(1).Int8(0);
    boot.Raw(BootEntry::SoundTest, tracks.bytes());
}

void AddProgress(MasterDataWriter& boot) {
    boot.Scenario("ember-road").Scenario("lantern-vale").Scenario("far-shore");
    boot.Achievement(static_cast<int>(AchievementCondition::Money), 1000, "ach_purse");
    boot.Achievement(static_cast<int>(AchievementCondition::TotalDefeats), 10, "ach_hunter");
    boot.Achievement(static_cast<int>(AchievementCondition::Member0Level), 10, "ach_seasoned");
    boot.Achievement(static_cast<int>(AchievementCondition::TreasurePercent), 100, "ach_treasure");
    // Earned in every play: Brann joins at the inn.
    boot.Achievement(static_cast<int>(AchievementCondition::FieldFlag), kBrannJoinedFlag, "ach_company");
    // The chests of the game: the mine's, by their treasure flags.
    for (const int flag : kCaveChestFlags) boot.TreasureBox(static_cast<int>(TreasureBoxKind::Group3), flag);
}

Bytes StartData() {
    // Six members, each in their own look (variant = member id); Brann starts with a two-handed axe and an empty
    // left hand, Maelis with a staff.
    std::vector<content::StartMember> members;
    for (int n = 0; n < kFigureMembers; ++n) {
        content::StartMember m;
        m.name = "member" + std::to_string(n);
        m.characterValue = n;
        m.job = kStartJob;
        // Levels repeat 1, 2, 3 through the party.
        m.startLevel = 1 + n % 3;
        // Worked for member 4: 28, 8, 11, 12, 10, 8.
        m.baseValues = {20 + n * 2, 4 + n, 10 + n % 3, 10 + (n + 1) % 3, 10 + (n + 2) % 3, 8 + n % 4};
        // Item numbers from AddItems, with 0 for an empty place. Even members hold weapon 11 and
        // armour 30, odd members weapon 15 and nothing beside it; all wear 31 and 32.
        m.equipment = {n % 2 == 0 ? 11 : 15, n % 2 == 0 ? 30 : 0, 31, 32, 0};
        m.image = kOwnImage;
        m.variant = n;
        m.animation = 0;
        m.defaultVariant = n;
        members.push_back(m);
    }
    // Runs after the loop because it replaces the whole set that member 2 got there (11 and 30).
    // The second place is 0 since item 13 takes both hands.
    members[kTwoHandedStarter].equipment = {13, 0, 31, 32, 0};
    return content::WriteStartData(members);
}

// The battles that the world's encounter groups name (group 0 the meadows: 1 and 2; group 1 the woods: 2, 3 and 4).
Bytes Formations() {
    // The id is a row of AddMonsters, so the enemies 1 .. 4 used below must stay defined there.
    const auto enemy = [](int id, int x, int y) { return content::FormationEnemy{.enemy = id, .x = x, .y = y}; };
    std::map<int, content::Formation> formations;
    formations[1] = {.escapeChance = 80, .enemies = {enemy(1, 120, 140), enemy(1, 200, 200)}, .members = {}};
    formations[2] = {
        .escapeChance = 70, .enemies = {enemy(2, 100, 120), enemy(2, 180, 190), enemy(1, 60, 220)}, .members = {}};
    formations[3] = {.escapeChance = 60, .enemies = {enemy(3, 140, 150), enemy(2, 60, 210)}, .members = {}};
    // Designated initializers have to follow the order in which the struct declares its members,
    // so flags comes before escapeChance.
    formations[4] = {.flags = 2, .escapeChance = 0, .enemies = {enemy(4, 130, 140)}, .members = {}};  // no escape
    // Has to come before the file is built, which is made from the map as it stands then.
    AddBattleFormations(formations);
    return content::BuildFormationFile(formations);
}

}  // namespace

void AddTables(content::PackWriter& pack) {
    // All the steps below fill this one writer, and Build turns it into bytes once at the end; a
    // new table has to be added before that call. The start data and formations are packed
    // separately but refer to its item, job and monster rows by number, so renumbering a row means
    // changing them too.
    MasterDataWriter boot;
    AddLevels(boot);
    AddJobs(boot);
    AddItems(boot);
    AddMagic(boot);
    AddAbilities(boot);
    AddPartyScreens(boot);
    AddBagAndMagicTables(boot);
    AddBattleTables(boot);
    AddMonsters(boot);
    AddBestiary(boot);
    AddSoundTest(boot);
    AddProgress(boot);
    boot.Raw(BootEntry::FieldConstants, AnimeTypeTable());
    pack.Add(kBootPackName, boot.Build());
    pack.Add(kStartDataFile, StartData());
    pack.Add(kBattleFormationFile, Formations());
}

}  // namespace sample
