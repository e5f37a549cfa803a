/*
 * Follows an encounter from the map to the battle: which areas cover a cell, which ID is drawn
 * from their groups, how the meter becomes a ratio, how walking fills it, and how the script
 * command and the pause modes hand over to the battle. The fixture points the field at its own
 * arrays, so a test steers the code by changing those arrays or the field's values. Steps within a
 * test share that state, which is why some values are set back to 0 before the next check.
 */
#include <vector>

#include "tests/game/state/RulesFixture.h"

namespace {

// A field over the rules fixture's game with the player in slot 0 and a table of encounter groups.
class EncounterTest : public RulesFixture {
protected:
    EncounterTest() : constants_(301) {
        // A test below changes a byte of constants_ in place and expects the field to see it, so
        // the vector must keep its storage after this call.
        field.constants.Set(ByteView(constants_), ByteView());
        FieldCharaData& player = field.charas[kPlayerSlot];
        player.eventId = kPlayerEventId;
        player.cellX = 5;
        player.cellY = 6;
        field.player.player = &player;
        game.master.encounterGroups = groups_;
        game.master.encounterGroupCount = 3;
        // A group is an entry count followed by {ID, weight} pairs. The weights add up to 3 in
        // group 0 and 4 in group 1.
        groups_[0] = {2, {{101, 3}, {102, 0}}};
        groups_[1] = {3, {{201, 0}, {202, 4}, {203, 0}}};
        groups_[2] = {0, {}};
    }

    // The field gets a bare pointer, so the list is kept in areas_ to outlive the call. A second
    // call replaces the first list.
    void Areas(std::vector<EncountArea> areas) {
        areas_ = std::move(areas);
        field.encounter.areas = areas_.data();
        field.encounter.areaCount = static_cast<int>(areas_.size());
    }

    FieldClass2& field = game.field;
    std::vector<uint8_t> constants_;
    ENCOUNT_GROUP_DATA groups_[3] = {};
    std::vector<EncountArea> areas_;
};

// An area is {group, category, x, y, width, height}. The first covers x 4 to 5 and y 5 to 6 and
// adds group 0's weight 3; the second has width 0, which sets no limit, and adds 4. Cell (5, 6)
// thus totals 7 and (6, 6) only 4. The last area names group 9, which does not exist, and adds
// nothing.
TEST_F(EncounterTest, AreasMatchByCategoryAndRectangle) {
    Areas({{0, 0, 4, 5, 2, 2}, {1, 0, 0, 0, 0, 9}, {1, 1, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 0}});
    struct Case {
        int category, x, y, total;
    };
    const Case cases[] = {{0, 5, 6, 7}, {0, 4, 5, 7}, {0, 6, 6, 4}, {0, 5, 7, 4},
                          {0, 3, 5, 4}, {1, 5, 6, 4}, {2, 5, 6, 0}};
    for (const Case& c : cases) EXPECT_EQ(field.CalcEncountRateMax(c.category, c.x, c.y), c.total) << c.x << "," << c.y;
    EXPECT_EQ(field.CalcEncountRateMax(), 7);  // the player's cell, category 0 where no chip is known
    // A cell without any matching area gives -1, whereas a missing player gives 0 below; callers
    // cannot treat the two alike.
    EXPECT_EQ(field.CalcEncountID(2, 5, 6), -1);
    field.player.player = nullptr;
    EXPECT_EQ(field.CalcEncountRateMax(), 0);
    EXPECT_EQ(field.CalcEncountID(), 0);
}

TEST_F(EncounterTest, WeightedPickFavoursTheFirstEntryAndSkipsOthersOfWeightZero) {
    // Both areas cover the whole map in category 0, so their groups are drawn from as one list
    // with a total weight of 7.
    Areas({{0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}});
    int counts[4] = {};  // 101, 102, 201, 202
    for (int i = 0; i < 4000; ++i) {
        const int id = field.CalcEncountID(0, 1, 1);
        if (id == 101)
            ++counts[0];
        else if (id == 102)
            ++counts[1];
        else if (id == 201)
            ++counts[2];
        else if (id == 202)
            ++counts[3];
        else
            ADD_FAILURE() << id;
    }
    // d over 0 .. 7: the first entry takes 0 .. 3 (4 of 8), the fourth 4 .. 7.
    EXPECT_EQ(counts[1], 0);
    // 203 also has weight 0 but no counter: drawing it would end in the ADD_FAILURE above.
    EXPECT_EQ(counts[2], 0);
    // The draw is random; with 4000 tries the standard deviation is about 32, so a margin of 200
    // practically never fails by chance.
    EXPECT_NEAR(counts[0], 2000, 200);
    EXPECT_NEAR(counts[3], 2000, 200);
}

// Let s be the cells minus 5. For ratio 16 the curve is 0.3 x 16 = 4.8 at s = 0, rises to 16 at s
// = 8, stays there up to s = 16, then jumps: s = 17 gives 2 x (16 + 1) = 34. Below s = 0 the slope
// simply continues, so an empty meter gives 4.8 - 7 = -2.2.
TEST_F(EncounterTest, RatioCurve) {
    Areas({{0, 0, 0, 0, 0, 0}});
    struct Case {
        int ratio;
        int cells;  // whole cells of the meter
        float value;
    };
    // Ratio 200 has no ramp: it is 200 from an empty meter up to s = 1, and 2 x (200 + 1) = 402 at
    // s = 2. A ratio of 0 or less gives 0 however full the meter is.
    const Case cases[] = {
        {16, 5, 4.8f},    {16, 13, 16.0f},  {16, 21, 16.0f},  {16, 22, 34.0f},  {16, 0, 4.8f - 0.7f * 16 * 5 / 8},
        {200, 5, 200.0f}, {200, 0, 200.0f}, {200, 6, 200.0f}, {200, 7, 402.0f}, {0, 30, 0.0f},
        {-3, 30, 0.0f},
    };
    for (const Case& c : cases) {
        field.encounter.ratio = c.ratio;
        // The meter counts pixels, 32 to a cell.
        field.encounter.meter = static_cast<float>(c.cells * 32);
        EXPECT_NEAR(field.CalcNowEncountRatio(), c.value, 1e-3) << c.ratio << " " << c.cells;
    }

    // The raising ability: 320 + 320 x 50 / 100 + 160 = 640 px, 20 cells, s = 15.
    field.encounter.ratio = 16;
    field.encounter.meter = 320.0f;
    Member(2).memberValues[party_ability::kValueRaiseRate] = 50;
    // s = 15 lies on the flat part between 8 and 16, hence the plain ratio.
    EXPECT_NEAR(field.CalcNowEncountRatio(), 16.0f, 1e-3);
    // Must be cleared, or it would also raise the meter in the lowering check.
    Member(2).memberValues[party_ability::kValueRaiseRate] = 0;
    // The lowering one: 640 - 640 x 25 / 100 - 160 = 320 px, s = 5.
    field.encounter.meter = 640.0f;
    Member(1).memberValues[party_ability::kValueLowerRate] = 25;
    EXPECT_NEAR(field.CalcNowEncountRatio(), 4.8f + 0.7f * 16 * 5 / 8, 1e-3);
    Member(1).memberValues[party_ability::kValueLowerRate] = 0;

    // Riding: only vehicle kind 4 meets encounters, and not on map 1 of scenario 1.
    field.encounter.meter = 21 * 32;
    field.player.rideKind = 2;
    // The same meter gives 16 for kind 4 below, so this 0 comes from the vehicle alone.
    EXPECT_EQ(field.CalcNowEncountRatio(), 0.0f);
    field.player.rideKind = 4;
    EXPECT_NEAR(field.CalcNowEncountRatio(), 16.0f, 1e-3);
    game.state.scenario = 1;
    field.currentMapId = 1;
    EXPECT_EQ(field.CalcNowEncountRatio(), 0.0f);
    Areas({});
    field.player.rideKind = kOnFoot;
    EXPECT_EQ(field.CalcNowEncountRatio(), 0.0f);
}

// The wait is measured from meterAtLoad, but the curve uses the whole meter: 192 px after the load
// ends the wait, and 64 + 192 = 256 px are the 8 cells of the curve.
TEST_F(EncounterTest, RatioNowWaitsSixCellsSinceTheLoadAndIsCapped) {
    Areas({{0, 0, 0, 0, 0, 0}});
    field.encounter.ratio = 16;
    field.encounter.meterAtLoad = 64.0f;
    field.encounter.meter = 64.0f + 191.0f;
    EXPECT_EQ(field.GetRandomEncountNowRatio(), 0);
    field.encounter.meter = 64.0f + 192.0f;
    EXPECT_EQ(field.GetRandomEncountNowRatio(), 9);  // 8 cells, s = 3: 4.8 + 11.2 x 3 / 8
    field.encounter.meter = 64.0f + 32 * 400;
    // 402 cells lie far beyond the flat part, where the curve would exceed 256.
    EXPECT_EQ(field.GetRandomEncountNowRatio(), 256);
    // The script's map reference 14 reads the same capped value.
    EXPECT_EQ(field.GetReference(static_cast<int>(ReferenceType::Map), 0, 0, 14), 256);
}

TEST_F(EncounterTest, WalkingFillsTheMeter) {
    // A ratio of 0 stops the meter, while the walked distance still counts.
    field.encounter.ratio = 0;
    field.AddEncountMeter(10.0f);
    EXPECT_EQ(field.encounter.meter, 0.0f);
    EXPECT_EQ(field.encounter.walked, 10.0f);

    // No encounters here: half speed, whole pixels, up to the full ratio's k cells.
    field.encounter.ratio = 64;  // k = 4 cells = 128 px
    // Half of 5 is 2.5, cut to 2.
    field.AddEncountMeter(5.0f);
    EXPECT_EQ(field.encounter.meter, 2.0f);
    field.encounter.meter = 127.0f;
    // Half of 9 is cut to 4; 127 + 4 would be 131, so the limit of 128 applies.
    field.AddEncountMeter(9.0f);
    EXPECT_EQ(field.encounter.meter, 128.0f);

    // With an area on the map the full distance is added.
    Areas({{0, 0, 0, 0, 0, 0}});
    field.encounter.meter = 0.0f;
    field.AddEncountMeter(3.0f);
    EXPECT_EQ(field.encounter.meter, 3.0f);
    field.player.rideKind = 5;
    field.AddEncountMeter(3.0f);
    EXPECT_EQ(field.encounter.meter, 3.0f);
    // All five calls count here, including those that left the meter alone.
    EXPECT_EQ(field.encounter.walked, 10.0f + 5.0f + 9.0f + 3.0f + 3.0f);
}

// The party's value is the highest among its members, not the sum: 20 and 40 give 40. Member 4's
// 90 counts only after joining.
TEST_F(EncounterTest, PartyAbilitiesCountOnlyMembersPresent) {
    Member(4).memberValues[17] = 90;
    Member(4).abilityFlags = 0x800;
    Member(1).memberValues[17] = 20;
    Member(3).memberValues[17] = 40;
    EXPECT_EQ(field.GetAbilityValue(17), 40);
    EXPECT_EQ(field.GetAbilityValue(-1), 0);
    EXPECT_EQ(field.GetAbilityValue(31), 0);
    EXPECT_FALSE(field.AbilityFlagEnable(0x800));
    game.SetPartyMemberID(2, 4);
    EXPECT_EQ(field.GetAbilityValue(17), 90);
    // One shared bit is enough: 0x800 is set, 0x100 is not needed.
    EXPECT_TRUE(field.AbilityFlagEnable(0x800 | 0x100));
}

// After its first byte the line holds seven operands of three bytes: a source kind, then a number,
// high byte first. Kind 0 takes the number itself; kind 1 reads that temporary variable, so 1, 0,
// 9 yields 434.
TEST_F(EncounterTest, EncounterCommandSetsUpTheBattle) {
    field.encounter.meter = 500.0f;
    field.encounter.meterFloor = 20.0f;
    field.SetVariable(kVariableTemporary, 9, 434);
    // formation (temporary 9), background set 2, number 5, entry 3 (back attack), music 12, field music 12, options 2
    const uint8_t bytes[] = {0xB4, 1, 0, 9, 0, 0, 2, 0, 0, 5, 0, 0, 3, 0, 0, 12, 0, 0, 12, 0, 0, 2};
    field.ScriptEncount(ScriptLine(bytes, sizeof bytes));
    const btl::EncounterRecord& record = game.battle.encounter;
    EXPECT_EQ(record.formation, 434);
    EXPECT_EQ(record.backgroundSet, 2);
    EXPECT_EQ(record.backgroundNo, 5);
    EXPECT_EQ(record.music, 12);
    EXPECT_EQ(record.encounterFlags.ToWord(), 0x2u | 0x4u);
    EXPECT_EQ(game.battle.flow.battleFlags.ToWord(), 0x10u | 0x4u);
    // Setting up a battle empties the meter and its floor, so the count starts anew afterwards.
    EXPECT_EQ(field.encounter.meter, 0.0f);
    EXPECT_EQ(field.encounter.meterFloor, 0.0f);

    // The battle reference's flag variable, options 1 (escape possible), entry 1 (preemptive).
    constants_[field_constant::kBattleVariable2] = 60;
    // The constant holds a variable number, not the flag: 60 leads to system variable 60, which
    // holds 1.
    field.SetVariable(kVariableSystem, 60, 1);
    const uint8_t second[] = {0xB4, 0, 0, 7, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 12, 0, 0, 13, 0, 0, 1};
    field.ScriptEncount(ScriptLine(second, sizeof second));
    EXPECT_EQ(record.formation, 7);
    // The first line's bits 0x2 and 0x4 are gone: each command builds the flags anew.
    EXPECT_EQ(record.encounterFlags.ToWord(), 0x8u);
    EXPECT_EQ(game.battle.flow.battleFlags.ToWord(), 0x8u | 0x1u);

    // A line cut short sets up nothing.
    field.encounter.meter = 50.0f;
    // Variable 9 still holds 434, so a formation of 7 and an untouched meter show that the line
    // was refused before any change.
    field.ScriptEncount(ScriptLine(bytes, sizeof bytes - 1));
    EXPECT_EQ(record.formation, 7);
    EXPECT_EQ(field.encounter.meter, 50.0f);
}

// Requests outside 0 to 3 fall back to effect 0. Effect 2 lasts 45 frames, the others 22.
TEST_F(EncounterTest, EntryEffectsAndTheBattlePause) {
    struct Case {
        int asked, effect, duration, flags;
    };
    const Case cases[] = {{0, 0, 22, 8}, {1, 1, 22, 15}, {2, 2, 45, 15}, {3, 3, 22, 15}, {4, 0, 22, 8}, {-1, 0, 22, 8}};
    for (const Case& c : cases) {
        field.SetEncountEffect(c.asked);
        EXPECT_EQ(field.encountEffect.effect, c.effect) << c.asked;
        EXPECT_EQ(field.encountEffect.duration, c.duration) << c.asked;
        EXPECT_EQ(field.encountEffect.flags, c.flags) << c.asked;
    }
    EXPECT_STREQ(FieldClass2::GetEncountEffectName(2), "Thunder");
    EXPECT_STREQ(FieldClass2::GetEncountEffectName(4), "empty");

    // White: init, init2, 22 frames of fade, then the battle with the field to return to.
    field.SetEncountEffect(0);
    field.currentMapId = 12;
    field.encounter.battleReturnMap = -1;
    // ModeBattlePause only names the following mode in nextMode; copying it to mode makes the next
    // call go on from there.
    const auto step = [&] {
        field.ModeBattlePause();
        field.mode = field.nextMode;
    };
    field.mode = ToCode(FieldMode::BattlePauseInit);
    step();
    EXPECT_EQ(field.mode, ToCode(FieldMode::BattlePauseInit2));
    EXPECT_TRUE(game.sceneTicked);
    step();
    EXPECT_EQ(field.mode, ToCode(FieldMode::BattlePauseFade));
    int frames = 0;
    // The limit of 100 ends the loop if the fade never finishes.
    while (field.mode == ToCode(FieldMode::BattlePauseFade) && frames < 100) {
        step();
        ++frames;
    }
    // Equals the duration of effect 0.
    EXPECT_EQ(frames, 22);
    EXPECT_EQ(field.mode, ToCode(FieldMode::BattlePauseToBattle));
    step();
    EXPECT_EQ(field.mode, ToCode(FieldMode::BattlePauseMain));
    // It was set to -1 beforehand, so 12 must come from the pause itself.
    EXPECT_EQ(field.encounter.battleReturnMap, 12);
    EXPECT_EQ(game.modes.returnMode, static_cast<int>(MainMode::Field));
    // The pause stays in its main mode while the game's current mode is Battle and ends once that
    // is Field again.
    game.modes.current = static_cast<int>(MainMode::Battle);
    step();
    EXPECT_EQ(field.mode, ToCode(FieldMode::BattlePauseMain));
    game.modes.current = static_cast<int>(MainMode::Field);
    step();
    EXPECT_EQ(field.mode, ToCode(FieldMode::BattlePauseEnd));
}

}  // namespace
