/*
 * Checks how the field turns a reference, a type number with three arguments, into one integer
 * read from live game state. Most tests plant distinct values in members, items, map, keys or
 * events, then walk a table of arguments and expected results through GetReference, where unknown
 * targets come back as 0. The first fixture has a player but loads no events; the second loads
 * event records through EventFixture. Its last two tests leave references and check saving and
 * walking damage, both of which ask a common event that answers through a temporary variable.
 */
#include <climits>
#include <vector>

#include "content/FieldMapWriter.h"
#include "tests/field/EventFixture.h"
#include "tests/game/state/RulesFixture.h"

namespace {

// A field over the rules fixture's game: members 0-3 in positions 0-3, the player in slot 0.
class ReferencesTest : public RulesFixture {
protected:
    // All 301 constant bytes start at zero, so a test has to write the slots it depends on.
    ReferencesTest() : constants_(301) {
        field.constants.Set(ByteView(constants_), ByteView());
        FieldCharaData& player = field.charas[kPlayerSlot];
        player.eventId = kPlayerEventId;
        player.layer = 1;
        player.cellX = 12;
        player.cellY = 7;
        // The player stands off the centre of cell 12,7, which is at 400,240. The position
        // 405.75,236.5 makes rounding visible: references drop the fraction and give 405 and 236,
        // and the offsets 5.75 and -3.5 become 5 and -3, cut towards zero.
        player.posX = 12 * 32 + 16 + 5.75f;
        player.posY = 7 * 32 + 16 - 3.5f;
        player.lookDir = kFaceLeft;
        field.player.player = &player;
    }

    int Ref(ReferenceType type, int a, int b, int c) const {
        return field.GetReference(static_cast<int>(type), a, b, c);
    }

    FieldClass2& field = game.field;
    std::vector<uint8_t> constants_;
};

// One row of a table: the first three fields are passed to Ref as a, b and c, and value is the
// expected result.
struct Case {
    int type, index, target, value;
};

TEST_F(ReferencesTest, PlainTypesAndUnknownTypes) {
    field.SetFlag(kFlagLocal, 40, true);
    field.SetVariable(kVariableMapLocal, 6, -12);
    // Columns are the type, its three arguments and the result. Type 2 turns any non-zero number
    // into 1, types 9 and 10 hand back the last argument, and type 16 packs layer, x and y as
    // layer << 20 | y << 8 | x, so 2, 5, 9 gives 0x200905.
    const int cases[][5] = {
        {0, 0, 0, 6, 6},
        {0, 0, 0, 10, 0},
        {1, 0, kFlagLocal, 40, 1},
        {1, 0, kFlagLocal, 41, 0},
        {2, 0, 0, -5, 1},
        {2, 0, 0, 0, 0},
        {3, 0, kVariableMapLocal, 6, -12},
        {9, 1, 2, -77, -77},
        {10, 1, 2, 88, 88},
        {12, 1, 1, 1, 0},
        {13, 1, 1, 1, 0},
        {18, 1, 1, 1, 0},
        {-1, 1, 1, 1, 0},
        {16, 2, 5, 9, 0x200905},
    };
    for (const auto& c : cases) EXPECT_EQ(field.GetReference(c[0], c[1], c[2], c[3]), c[4]) << c[0] << "/" << c[3];
    // The game core's message tags read temporaries this way.
    field.SetVariable(kVariableTemporary, 3, 41);
    EXPECT_EQ(field.GetReferenceVariable(0, kVariableTemporary, 3), 41);
}

TEST_F(ReferencesTest, MemberValues) {
    MEMBER_STATUS& member = Member(2);
    member.characterValue = 31;
    member.job = 1;
    // Job level and points are set only for job 1, the member's current job, so index 1 has to
    // look them up through job.
    member.jobLevels[1] = 4;
    member.jobPoints[1] = 250;
    member.level = 9;
    member.hp = 120;
    member.mp = 14;
    // Each total holds 100 plus its own index, so a result names the entry that was read: target 5
    // giving 106 means totals[6].
    for (int t = 0; t < kTotalCount; ++t) member.totals[t] = 100 + t;
    member.status = 0x84;
    member.caughtMonster = 96;
    member.abilitySlots[3] = 17;
    member.equipment[4] = 205;
    member.row = 1;
    // Two values are shifted by one on the way out: level 9 reads as 10 and caught monster 96 as
    // 95. Member numbers 6 and -1 lie outside the roster and give 0.
    const Case cases[] = {
        {2, 0, 0, 31},   {2, 0, 1, 0},    {2, 1, 0, 4},    {2, 1, 1, 1},     {2, 1, 2, 250},  {2, 2, 0, 10},
        {2, 2, 1, 100},  {2, 2, 2, 101},  {2, 2, 3, 120},  {2, 2, 4, 14},    {2, 2, 5, 106},  {2, 2, 6, 107},
        {2, 2, 7, 108},  {2, 2, 8, 109},  {2, 2, 9, 110},  {2, 2, 10, 111},  {2, 2, 11, 102}, {2, 2, 12, 104},
        {2, 2, 13, 105}, {2, 2, 14, 105}, {2, 2, 15, 103}, {2, 2, 16, 0x84}, {2, 2, 17, 95},  {2, 2, 18, 0},
        {2, 3, 3, 17},   {2, 3, 4, 0},    {2, 4, 4, 205},  {2, 4, 5, 0},     {2, 6, 0, 2},    {2, 6, 1, 1},
        {2, 7, 0, 0},    {6, 2, 0, 0},    {-1, 2, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ref(ReferenceType::Chara, c.type, c.index, c.target), c.value)
            << c.type << " " << c.index << " " << c.target;
    game.SetPartyMemberID(2, kNoMember);
    EXPECT_EQ(Ref(ReferenceType::Chara, 2, 6, 0), -1);  // out of the party
}

TEST_F(ReferencesTest, PartyValuesAndAbsentPositions) {
    game.state.money = 4321;
    game.state.dungeon = {17, 2, 3, 4};
    field.currentMapId = 44;
    // Emptying position 1 leaves a gap in the party: index 2 gives -1 for that position and for
    // position 4 past the end, while target 6 counts the three members that remain.
    game.SetPartyMemberID(1, kNoMember);
    const Case cases[] = {
        {9, 0, 0, 9}, {9, 0, 1, 0},    {0, 1, 0, 0x10070C}, {0, 1, 1, 12}, {0, 1, 2, 7},   {0, 1, 3, 1},
        {0, 1, 4, 2}, {0, 1, 5, 44},   {0, 1, 6, 5},        {0, 1, 7, -3}, {0, 1, 8, 405}, {0, 1, 9, 236},
        {0, 2, 0, 0}, {0, 2, 1, -1},   {0, 2, 3, 3},        {0, 2, 4, -1}, {0, 2, 5, 0},   {0, 2, 6, 3},
        {0, 2, 7, 0}, {0, 3, 5, 4321}, {0, 4, 0, 17},       {0, 4, 3, 4},  {0, 4, 4, 0},   {0, 7, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ref(ReferenceType::Party, c.type, c.index, c.target), c.value) << c.index << " " << c.target;

    // An empty party has no control position: its member is none, not a read before the party array.
    for (int position = 0; position < kPartySize; ++position) game.SetPartyMemberID(position, kNoMember);
    EXPECT_EQ(Ref(ReferenceType::Party, 0, 2, 5), -1);
    EXPECT_EQ(Ref(ReferenceType::Party, 0, 2, 6), 0);
}

TEST_F(ReferencesTest, PlayTimeIsInTrueHoursMinutesSeconds) {
    // The 999 extra milliseconds must be dropped: 12345.999 seconds reads as 3 hours, 25 minutes
    // and 45 seconds, with no rounding up to 46.
    game.state.playTimeMs = ((3 * 60 + 25) * 60 + 45) * 1000LL + 999;
    EXPECT_EQ(Ref(ReferenceType::Etc, 0, 0, 3), 3);
    EXPECT_EQ(Ref(ReferenceType::Etc, 0, 0, 4), 25);
    EXPECT_EQ(Ref(ReferenceType::Etc, 0, 0, 5), 45);
    game.state.playTimeMs = 108 * 1000;  // what the frame divisors would have called an hour
    EXPECT_EQ(Ref(ReferenceType::Etc, 0, 0, 3), 0);
    EXPECT_EQ(Ref(ReferenceType::Etc, 0, 0, 4), 1);
    EXPECT_EQ(Ref(ReferenceType::Etc, 0, 0, 5), 48);
}

TEST_F(ReferencesTest, EtcValuesKeysAndCarriedValues) {
    game.state.scenario = 3;
    // Targets 0, 1 and 2 of index 4 read held, trigger and repeat, each translated to a small bit
    // set. Up and back held give 1 | 128, numeric down gives 2, and confirm with numeric right
    // gives 8 | 16, so pad and numeric keys end in the same set.
    game.keys.held = 0x20000 | 0x400000;  // up on the pad, the back key
    game.keys.trigger = 0x100;            // down on the numeric pad
    game.keys.repeat = 0x100000 | 0x40;   // confirm and numeric right
    const Case cases[] = {
        {0, 0, 7, 0},   {0, 1, 3, 0},   {0, 2, 0, 3},       {0, 3, 0, 1},  {0, 3, 4, 0},
        {0, 3, 8, 640}, {0, 3, 9, 384}, {0, 4, 0, 1 | 128}, {0, 4, 1, 2},  {0, 4, 2, 8 | 16},
        {0, 4, 3, 1},   {0, 4, 6, 0},   {0, 4, 8, 0},       {0, 4, 10, 0}, {0, 5, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ref(ReferenceType::Etc, c.type, c.index, c.target), c.value) << c.index << " " << c.target;

    Member(3).abilityFlags = party_ability::kNoFloorDamage;
    // Target 9 finds monster 278 because member 1 is in the party. Target 8 stays 0 although
    // member 4 carries 96, since only party members are searched.
    Member(1).caughtMonster = 278;
    Member(4).caughtMonster = 96;  // not in the party
    EXPECT_EQ(Ref(ReferenceType::Etc, 0, 4, 7), 1);
    EXPECT_EQ(Ref(ReferenceType::Etc, 0, 4, 6), 0);
    EXPECT_EQ(Ref(ReferenceType::Etc, 0, 4, 9), 1);
    EXPECT_EQ(Ref(ReferenceType::Etc, 0, 4, 8), 0);
}

TEST_F(ReferencesTest, ItemValues) {
    ITEM_DATA& item = Item(12, ItemKind::FirstWeapon);
    item.price = 350;
    item.useValue = -2;
    item.raceBits = 0x41;
    for (int i = 0; i < kElementMaskCount; ++i) item.elements[i] = 10 + i;
    game.AddItem(12, 3);
    Member(1).equipment[0] = 12;  // a worn piece is not in the bag
    // Index 3 counts the bag alone, so it gives 3 despite the worn piece. Element target 4 is past
    // the last element, and IDs -1 and 100000 name no item; all of these give 0.
    const Case cases[] = {
        {12, 0, 0, 12},   {12, 0, 1, 0}, {12, 1, 0, item.kind}, {12, 2, 0, -2}, {12, 2, 1, 350},
        {12, 2, 2, 0x41}, {12, 2, 3, 0}, {12, 3, 0, 3},         {12, 4, 0, 10}, {12, 4, 3, 13},
        {12, 4, 4, 0},    {12, 5, 0, 0}, {12, 7, 0, 0},         {-1, 1, 0, 0},  {100000, 2, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ref(ReferenceType::Item, c.type, c.index, c.target), c.value) << c.index << " " << c.target;
}

TEST_F(ReferencesTest, BattleValuesComeFromNamedSystemVariables) {
    // The lookup takes two steps: a constant byte gives the number of a system variable, and that
    // variable holds the value. Byte 41 is set to 100 and variable 100 to 1, so x reads as 1.
    const int slots[] = {41, 42, 43, 44, 45, 46};
    for (int i = 0; i < 6; ++i) {
        // These bytes are written after the constructor handed them to the field, so the cases
        // pass only if the field reads the vector's own storage. Resizing constants_ here would
        // break that.
        constants_[slots[i]] = static_cast<uint8_t>(100 + i);
        field.SetVariable(kVariableSystem, 100 + i, 1 + i);  // x 1, y 2, layer 3, then 4, 5, 6
    }
    // Index 0 runs backwards through the last three variables, giving 6, 5, 4. Index 1 target 0
    // packs x 1, y 2 and layer 3 into 0x300201.
    const Case cases[] = {{0, 0, 0, 6}, {0, 0, 1, 5}, {0, 0, 2, 4}, {0, 0, 3, 0}, {0, 1, 0, 0x300201},
                          {0, 1, 1, 1}, {0, 1, 3, 3}, {0, 2, 9, 4}, {0, 4, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Ref(ReferenceType::Battle, c.type, c.index, c.target), c.value) << c.index << " " << c.target;

    struct Result {
        uint32_t flags;
        int value;
    };
    // Bit 0x400 gives 2 whatever the lower bits are. Without it, 0x100 alone gives 1, 0x100 with
    // 0x200 gives 0, and no bits at all give 2.
    const Result results[] = {{0, 2}, {0x100, 1}, {0x300, 0}, {0x700, 2}, {0x500, 2}};
    for (const Result& r : results) {
        game.battle.flow.resultFlags = btl::ResultFlags::FromWord(r.flags);
        EXPECT_EQ(Ref(ReferenceType::Battle, 0, 3, 0), r.value) << r.flags;
    }
}

TEST_F(ReferencesTest, RandomStaysInItsRangeWithoutOverflow) {
    bool seen[2] = {false, false};
    // The upper bound is excluded, so 3 to 5 yields 3 or 4. With 400 draws, missing one of the two
    // by chance is practically impossible. The assertion also keeps the index into seen within its
    // two entries.
    for (int i = 0; i < 400; ++i) {
        const int value = Ref(ReferenceType::Random, 0, 3, 5);
        ASSERT_TRUE(value == 3 || value == 4) << value;
        seen[value - 3] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
    // An empty or reversed range has nothing to draw from and gives its lower argument.
    EXPECT_EQ(Ref(ReferenceType::Random, 0, 8, 8), 8);
    EXPECT_EQ(Ref(ReferenceType::Random, 0, 9, 2), 9);
    for (int i = 0; i < 50; ++i) {
        const int wide = Ref(ReferenceType::Random, 0, INT_MIN, INT_MAX);  // a span whose x 10 leaves 32 bits
        EXPECT_GE(wide, INT_MIN);
        EXPECT_LT(wide, INT_MAX);
    }
}

TEST_F(ReferencesTest, MapValuesAndThePlayersEvent) {
    // The current values differ from the map's own, ratio 20 against 16 and music 30 against 31,
    // so a target that reads the wrong one of a pair fails. The meter loses its fraction and reads
    // as 100.
    field.encounter.ratio = 20;
    field.encounter.mapRatio = 16;
    field.encounter.areaCount = 0;
    field.encounter.battleMusic = 7;
    field.encounter.mapBattleMusic = 8;
    field.encounter.meter = 100.9f;
    field.mapValues.currentMusic = 30;
    field.mapValues.mapMusic = 31;
    field.mapValues.saveForbidden = 1;
    const Case cases[] = {{0, 0, 0, 20}, {0, 0, 1, 0},   {0, 0, 4, 30}, {0, 0, 5, 7},    {0, 0, 7, 0},   {0, 0, 8, 0},
                          {0, 0, 9, 16}, {0, 0, 10, 31}, {0, 0, 11, 8}, {0, 0, 12, 100}, {0, 0, 13, 3},  {0, 0, 14, 0},
                          {0, 1, 0, 1},  {0, 1, 2, 0},   {0, 2, 0, 0},  {0, 0, 100, 0},  {0, 1, -100, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Ref(ReferenceType::Map, c.type, c.index, c.target), c.value) << c.index << " " << c.target;

    // The player (event ID 125) has a character but no event record.
    field.charas[kPlayerSlot].flags = 0x0C40;
    const auto pos = [](int layer, int x, int y) { return FieldClass2::CompressPosition(layer, x, y); };
    // With no event record, everything here comes from the character. Targets 5, 6 and 8 are cells
    // next to 12,7, target 22 is the direction opposite to the facing, and ID 77, which belongs to
    // nobody, gives 0.
    const Case player[] = {
        {125, 0, 0, 125},
        {125, 0, 1, 0},
        {125, 0, 3, 0},
        {125, 0, 9, 0x0C40},
        {125, 0, 11, 1},
        {125, 0, 12, 0},
        {125, 1, 0, pos(1, 12, 7)},
        {125, 1, 4, kFaceLeft},
        {125, 1, 5, pos(1, 11, 7)},
        {125, 1, 6, pos(1, 12, 6)},
        {125, 1, 8, pos(1, 12, 8)},
        {125, 1, 9, pos(1, 12, 6)},
        {125, 1, 12, pos(1, 13, 7)},
        {125, 1, 14, 12},
        {125, 1, 15, 11},
        {125, 1, 18, 8},
        {125, 1, 21, 0},
        {125, 1, 22, kFaceRight},
        {125, 1, 23, 405},
        {125, 1, 25, 0},
        {125, 2, 0, 0},
        {125, 3, 0, 0},
        {77, 0, 0, 0},
        {77, 1, 1, 0},
    };
    for (const Case& c : player)
        EXPECT_EQ(Ref(ReferenceType::Event, c.type, c.index, c.target), c.value) << c.index << " " << c.target;
}

// The event reference over a table read from event records: an area event, two character events (one with its
// character, one without) and a common event.
class EventReferenceTest : public EventFixture {
protected:
    int Ref(int id, int index, int target) const {
        return field.GetReference(static_cast<int>(ReferenceType::Event), id, index, target);
    }
};

TEST_F(EventReferenceTest, ValuesComeFromTheHeaderOrTheCharacter) {
    content::Event area = AreaEvent(30, kBootSelect);
    area.header.kind = 2;
    area.header.cellX = 4;
    area.header.cellY = 6;
    area.header.width = 3;
    area.header.height = 2;
    area.header.layer = 1;
    area.header.miniMapMark = 5;
    area.header.vehicleKind = 4;
    content::Event walker = AreaEvent(31, kBootSelect);
    walker.header.kind = 0;
    walker.header.cellX = 9;
    // Copied from walker, so it keeps kind 0 and differs only in ID and cell. It gets no
    // character, which makes its header the only source for its position.
    content::Event unplaced = walker;
    unplaced.header.id = 32;
    unplaced.header.cellX = 2;
    unplaced.header.cellY = 3;
    ASSERT_TRUE(Load({area, walker, unplaced}, {AreaEvent(900, kBootCallOnly)}));
    FieldCharaData& chara = PlaceChara(7, 31, 20 * 32 + 16, 11 * 32 + 16);
    // The cell is set by hand to agree with the pixel position: 656 / 32 is 20 and 368 / 32 is 11.
    // It differs from the header's cellX of 9, so the table shows that the character wins.
    chara.cellX = 20;
    chara.cellY = 11;
    chara.lookDir = kFaceRight;
    chara.animeTop = 12;
    chara.animeId = 15;

    const auto pos = [](int layer, int x, int y) { return FieldClass2::CompressPosition(layer, x, y); };
    // An area's pixel position is the middle of its rectangle: x is 4 * 32 + 3 * 32 / 2 = 176 and
    // y is 6 * 32 + 2 * 32 / 2 = 224. Event 901 was never loaded and gives 0.
    const Case cases[] = {
        {30, 0, 0, 30},
        {30, 0, 1, 3},
        {30, 0, 2, 2},
        {30, 0, 10, kBootSelect},
        {30, 0, 11, 5},
        {30, 0, 12, 4},
        {30, 2, 0, 2},
        {30, 1, 0, pos(1, 4, 6)},
        {30, 1, 3, 1},
        {30, 1, 4, 0},
        {30, 1, 7, pos(1, 5, 6)},
        {30, 1, 18, 7},
        {30, 1, 21, 0},
        {30, 1, 23, 176},
        {30, 1, 24, 224},
        {30, 3, 0, 0},
        {30, 4, 0, 0},
        {31, 2, 0, 0},
        {31, 1, 0, pos(0, 20, 11)},
        {31, 1, 4, kFaceRight},
        {31, 1, 22, kFaceLeft},
        {31, 1, 23, 656},
        {31, 0, 9, chara.flags},
        {31, 3, 0, 12},
        {31, 3, 3, 15},
        {32, 1, 0, pos(0, 2, 3)},
        {32, 3, 0, 0},
        {900, 0, 0, 900},
        {900, 0, 1, 1},
        {901, 0, 0, 0},
        {901, 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ref(c.type, c.index, c.target), c.value) << c.type << " " << c.index << " " << c.target;
}

// The save answers run the common event at base + 15 and read temporary 0.
TEST_F(EventReferenceTest, SavingIsAskedOfTheCommonEvent) {
    // Word 12 holds the base number of the common events, so base 400 makes 415 the event that is
    // asked about saving.
    const std::vector<uint8_t> constants = content::FieldConstantWriter().Word(12, 400).Build();
    field.constants.Set(ByteView(constants), ByteView());
    const auto answering = [](int id, int answer) {
        content::Event event = AreaEvent(id, kBootCallOnly);
        event.script = content::EventScript().Variable(kVariableTemporary, fixed_slot::kTemporaryResult,
                                                       CalcOperator::Assign, {ReferenceType::Constant, 0, 0, answer});
        return event;
    };
    FieldCharaData& player = field.charas[kPlayerSlot];
    player.action = kActionWait;
    field.player.player = &player;

    ASSERT_TRUE(Load({AreaEvent(1, kBootCallOnly)}, {answering(415, 1)}));
    EXPECT_TRUE(field.IsSaveEnabled());
    EXPECT_TRUE(field.IsSaveMenuVisible());
    field.mapValues.saveForbidden = 1;
    EXPECT_TRUE(field.IsSaveMenuEnabled());  // the map forbids it only while the restriction is on
    // The map's ban needs both this restriction and saveForbidden, and it closes only the menu
    // entry: IsSaveEnabled stays true throughout.
    field.SetVariable(kVariableSpecial, kSpecialSaveRestriction, 1);
    EXPECT_FALSE(field.IsSaveMenuEnabled());
    EXPECT_TRUE(field.IsSaveEnabled());
    field.mapValues.saveForbidden = 0;
    // Walking hides the save menu but leaves it enabled, whereas riding below turns off both
    // saving and the menu.
    player.action = kActionWalk;
    EXPECT_TRUE(field.IsSaveMenuEnabled());
    EXPECT_FALSE(field.IsSaveMenuVisible());
    field.player.rideKind = 5;
    EXPECT_FALSE(field.IsSaveEnabled());
    EXPECT_FALSE(field.IsSaveMenuEnabled());

    field.player.rideKind = kOnFoot;
    // Back on foot, the only reason left to refuse is the 0 from event 415. The 1 from event 416
    // must not be taken for the answer.
    ASSERT_TRUE(Load({AreaEvent(1, kBootCallOnly)}, {answering(415, 0), answering(416, 1)}));
    EXPECT_FALSE(field.IsSaveEnabled());
}

// Poison bites on a step only when the walked distance has reached a new cell since the last bite: the move ends
// within one cell hurt once.
TEST_F(EventReferenceTest, WalkingDamageIsTakenOncePerCellWalked) {
    const std::vector<uint8_t> constants = content::FieldConstantWriter().Word(12, 400).Build();
    field.constants.Set(ByteView(constants), ByteView());
    // Event 419 is base 400 + 19, and its answer of 1 lets the damage happen.
    content::Event hurts = AreaEvent(419, kBootCallOnly);
    hurts.script = content::EventScript().Variable(kVariableTemporary, fixed_slot::kTemporaryResult,
                                                   CalcOperator::Assign, {ReferenceType::Constant, 0, 0, 1});
    FieldCharaData& player = field.charas[kPlayerSlot];
    player.action = kActionWait;
    field.player.player = &player;
    ASSERT_TRUE(Load({AreaEvent(1, kBootCallOnly)}, {hurts}));
    for (int p = 0; p < kPartySize; ++p) game.state.party[p] = kNoMember;
    game.state.party[0] = 0;
    MEMBER_STATUS& member = game.state.members[0];
    member.hp = 100;
    member.Total(MemberTotal::MaxHp) = 640;  // a bite of 640 / 64 + 1
    member.status = 0x04;                    // poisoned

    // With cells of 32, distances 40, 50 and 63 all lie in cell 1 and cost one bite of 11, from
    // 100 to 89. Reaching 64 enters cell 2 and bites again. The jump from 70 to 130 passes from
    // cell 2 to cell 4 but still costs a single bite, 78 to 67. The rows build on each other, so
    // their order matters.
    const struct {
        float walked;
        int hp;
    } steps[] = {{40.0f, 89}, {50.0f, 89}, {63.0f, 89}, {64.0f, 78}, {70.0f, 78}, {130.0f, 67}};
    for (const auto& step : steps) {
        field.encounter.walked = step.walked;
        field.MovePlayerOfTrigger();
        EXPECT_EQ(member.hp, step.hp) << "walked " << step.walked;
    }
}

}  // namespace
