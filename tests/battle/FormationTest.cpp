/*
 * Checks how LoadFormation turns a formation file into the battle's enemy list, party table and
 * flags, and that the content writer produces the bytes the reader expects. kFormationFile and
 * FormationOne describe the same formation, once as bytes and once as a structure, so a change to
 * one needs the same change in the other. The tests store a file as form.bin, load a formation by
 * number and inspect battle.formation. Values left over from before the load are planted on
 * purpose, to show which ones a load replaces and which it keeps.
 */
#include <gtest/gtest.h>

#include "content/FormationWriter.h"
#include "tests/battle/ActorFixture.h"

using namespace btl;

namespace {

// Formation 1 of a two-entry table: flags 0x17, script 258, 16 ability points, escape 50 %, enemies rise; enemy 3 at
// (40, 120) and enemy 261 at (-10, 150) that starts defeated; member 3 placed in row 2 with script 7, and a row 5
// that is ignored.
const std::vector<uint8_t> kFormationFile = Literal({
    0,    0,    0,    0,    8,    0,    0,    0,  // four unread bytes, table position 8 (little-endian)
    0x00, 0x00, 0x00, 0x04,                       // formation 0: no record; formation 1 at 8 + 4
    0x17, 0x01, 0x02, 0x00, 0x10, 0x00, 0x32,     // flags, script, ability points, escape
    0x00, 0x01, 0x02,                             // entry style, two enemies
    0x00, 0x03, 0x00, 0x28, 0x00, 0x78, 0x00,     // enemy 3 at (40, 120)
    0x01, 0x05, 0xFF, 0xF6, 0x00, 0x96, 0x01,     // enemy 261 at (-10, 150), starts defeated
    0x02,                                         // two placed members
    0x02, 0x03, 0x00, 0x07,                       // row 2: member 3, script 7
    0x05, 0x01, 0x00, 0x09,                       // row 5: no such row
});

// Contains the row 5 that the reader ignores, because the writer lays out rows as given and leaves
// the judging to the reader. 258, 261 and -10 do not fit an unsigned byte, so a wrong byte order
// or a lost sign would show.
content::Formation FormationOne() {
    content::Formation formation;
    formation.flags = 0x17;
    formation.script = 258;
    formation.abilityPoints = 16;
    formation.escapeChance = 50;
    formation.entryStyle = 1;
    formation.enemies = {{.enemy = 3, .x = 40, .y = 120}, {.enemy = 261, .x = -10, .y = 150, .flags = 1}};
    formation.members = {{.row = 2, .member = 3, .script = 7}, {.row = 5, .member = 1, .script = 9}};
    return formation;
}

using FormationTest = ActorTest;

TEST_F(FormationTest, ReadsARecordFromTheFileBytes) {
    Store("form.bin", kFormationFile);
    // Switched on beforehand because loading this record has to switch it off.
    battle.systemButtons.autoBattle = 1;
    battle.flow.battleFlags = BattleFlag::Preemptive;  // set by the encounter before the formation is read

    battle.LoadFormation(1);

    const FormationState& f = battle.formation;
    EXPECT_EQ(f.formationNo, 1);
    EXPECT_EQ(f.formationScript, 258);
    EXPECT_EQ(f.formationAP, 16);
    EXPECT_EQ(f.escapeValue, 50);
    EXPECT_EQ(f.entryStyle, 1);
    ASSERT_EQ(f.appearCount, 2);
    EXPECT_EQ(f.appear[0].enemyId, 3);
    EXPECT_EQ(f.appear[0].x, 40);
    EXPECT_EQ(f.appear[0].y, 120);
    EXPECT_EQ(f.appear[0].flags, 0);
    EXPECT_EQ(f.appear[1].enemyId, 261);
    EXPECT_EQ(f.appear[1].x, -10);
    EXPECT_EQ(f.appear[1].y, 150);
    EXPECT_EQ(f.appear[1].flags, 1);
    // The entry after the last enemy reads -1, so the list is closed as well as counted.
    EXPECT_EQ(f.appear[2].enemyId, -1);
    // The record's flags are added to those already set; a plain assignment would lose Preemptive.
    EXPECT_EQ(battle.flow.battleFlags,
              BattleFlag::Preemptive | BattleFlag::NoEscape | BattleFlag::BackAttack | BattleFlag::DarkEnemies);
    EXPECT_EQ(battle.systemButtons.autoBattle, 0);
    ASSERT_EQ(f.hasPartyTable, 1);
    // Rows that the record does not name read -1, which tells an empty row from member 0.
    EXPECT_EQ(f.partyTable[0].member, -1);
    EXPECT_EQ(f.partyTable[1].member, -1);
    EXPECT_EQ(f.partyTable[2].member, 3);
    EXPECT_EQ(f.partyTable[2].script, 7);
    EXPECT_EQ(f.partyTable[3].member, -1);
    EXPECT_FALSE(game.battleFormations.Exist()) << "the file is released after the read";
}

// Only formation 1 is passed in, so the writer itself has to fill the table entry of formation 0
// as one without a record.
TEST_F(FormationTest, TheWriterLaysOutTheSameBytes) {
    EXPECT_EQ(content::BuildFormationFile({{1, FormationOne()}}), kFormationFile);
}

TEST_F(FormationTest, MissingShortOrAbsentRecordsLeaveTheListEmptyAndTheValuesAsTheyWere) {
    // The missing byte belongs to the ignored row 5, yet the whole record is refused: the length
    // is checked for rows that are not used, too.
    const std::vector<uint8_t> cut(kFormationFile.begin(), kFormationFile.end() - 1);
    std::vector<uint8_t> farTable = kFormationFile;
    // Moves the table position from 8 to 200, past the end of the 45-byte file.
    farTable[4] = 200;
    const struct {
        const char* what;
        bool stored;
        std::vector<uint8_t> bytes;
        int formation;
    } cases[] = {
        {"no file", false, {}, 1},
        {"a record cut short", true, cut, 1},
        {"an empty file", true, {}, 1},
        {"a table beyond the file", true, farTable, 1},
        {"formation without record", true, kFormationFile, 0},
        {"formation beyond the table", true, kFormationFile, 9},
        {"a negative formation", true, kFormationFile, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.stored) {
            Store("form.bin", c.bytes);
        } else {
            // Keeps a file stored by an earlier case from being read when the case wants none.
            Remove("form.bin");
        }
        // Plants an enemy, a script, an escape value and the auto-battle switch. A failed load
        // must empty the list but leave the other three alone.
        battle.AddAppearEnemy(5, 1, 2, 0);
        battle.formation.formationScript = 99;
        battle.formation.escapeValue = 12;
        battle.flow.battleFlags = {};
        battle.systemButtons.autoBattle = 1;

        battle.LoadFormation(c.formation);

        // The requested number is recorded even when the load fails, -3 included.
        EXPECT_EQ(battle.formation.formationNo, c.formation);
        EXPECT_EQ(battle.formation.appearCount, 0);
        EXPECT_EQ(battle.formation.appear[0].enemyId, -1);
        EXPECT_EQ(battle.formation.formationScript, 99);
        EXPECT_EQ(battle.formation.escapeValue, 12);
        EXPECT_EQ(battle.flow.battleFlags, BattleFlags{});
        EXPECT_EQ(battle.systemButtons.autoBattle, 1);
        EXPECT_FALSE(game.battleFormations.Exist());
        // Each failing path has to give the file back, or the use count would stay above 0.
        EXPECT_EQ(game.battleFormations.useCount, 0);
    }
}

TEST_F(FormationTest, UsesTheFirstEightEnemiesAndNoPartyTableWithoutPlacedMembers) {
    content::Formation crowd;
    // Numbers and positions follow the index, so the last enemy kept, index 7, must be 107 with y
    // = 14; 108 and 109 are dropped.
    for (int i = 0; i < 10; ++i) crowd.enemies.push_back({.enemy = 100 + i, .x = i, .y = 2 * i});
    // Formations 1 to 3 have no record here, so formation 4 is found by its number and not by its
    // place among the records.
    Store("form.bin", content::BuildFormationFile({{0, FormationOne()}, {4, crowd}}));

    battle.LoadFormation(4);

    ASSERT_EQ(battle.formation.appearCount, kAppearMax);
    EXPECT_EQ(battle.formation.appear[7].enemyId, 107);
    EXPECT_EQ(battle.formation.appear[7].y, 14);
    EXPECT_EQ(battle.formation.hasPartyTable, 0);
    EXPECT_EQ(battle.formation.formationScript, 0);
}

TEST_F(FormationTest, PlacedMembersOnlyInRowsOutsideThePartyPlaceNobody) {
    content::Formation stray = FormationOne();
    // Row 200 also guards against a row number being used as an index before its range is checked.
    stray.members = {{.row = 5, .member = 1, .script = 9}, {.row = 200, .member = 2, .script = 3}};
    Store("form.bin", content::BuildFormationFile({{2, stray}}));
    battle.formation.hasPartyTable = 1;  // left by an earlier battle

    battle.LoadFormation(2);

    EXPECT_EQ(battle.formation.hasPartyTable, 0) << "the whole party fights";
    for (const FormationPartyRow& row : battle.formation.partyTable) EXPECT_EQ(row.member, -1);
}

}  // namespace
