/*
 * Pins down how the field stores script flags and variables, resets them and calculates with them.
 * FlagsVariablesTest works on the field inside the game object, so a value set through the field
 * can also be checked in game.state. Many of the tests walk a table of cases, and where rows share
 * one field, a later row sees what earlier rows left behind. ScenarioMoveTest adds stored map
 * files, because a change of scenario reaches game.state through a map load.
 */
#include <climits>

#include "content/FieldMapWriter.h"
#include "content/MapPackWriter.h"
#include "tests/field/MapBytes.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/state/RulesFixture.h"

namespace {

class FlagsVariablesTest : public RulesFixture {
protected:
    FieldClass2& field = game.field;
};

TEST_F(FlagsVariablesTest, FlagsAreBitsOfTheirKindsWords) {
    // Flag n lives in word n / 32 at bit n % 32, so 33 is bit 1 of word 1 and 63 is its top bit.
    // The patterned start value exposes a write that disturbs neighbouring bits.
    field.SetFlagValue(kFlagLocal, 1, 0xF0F0F0F0u);
    field.SetFlag(kFlagLocal, 33, true);
    EXPECT_EQ(field.GetFlagValue(kFlagLocal, 1), 0xF0F0F0F2u);  // bit 1 of word 1, the rest unchanged
    EXPECT_TRUE(field.IsFlagEnabled(kFlagLocal, 33));
    field.SetFlag(kFlagLocal, 63, true);
    EXPECT_EQ(field.GetFlagValue(kFlagLocal, 1), 0xF0F0F0F2u | 1u << 31);
    field.SetFlag(kFlagLocal, 33, false);
    EXPECT_FALSE(field.IsFlagEnabled(kFlagLocal, 33));

    // Kind 5 is the game's one word: the word index is ignored, and the game keeps its low 16 bits.
    field.SetFlag(kFlagGame, 32, true);
    EXPECT_TRUE(field.IsFlagEnabled(kFlagGame, 0));
    EXPECT_EQ(game.state.fieldFlagWord, 1);
    // Bit 20 lies above the 16 bits that are kept, so the set is lost and the flag reads false.
    field.SetFlag(kFlagGame, 20, true);
    EXPECT_FALSE(field.IsFlagEnabled(kFlagGame, 20));
    EXPECT_EQ(field.GetFlagName(kFlagGame), std::string("empty"));
    EXPECT_EQ(field.GetFlagName(kFlagTreasure), std::string("treasure"));
}

TEST_F(FlagsVariablesTest, NumbersOutsideAKindChangeNothingAndReadFalse) {
    struct Case {
        int kind, number;
    };
    const Case cases[] = {{kFlagSystem, 128}, {kFlagMapLocal, -1}, {kFlagGlobal, 128}, {6, 0}, {-1, 3}};
    for (const Case& c : cases) {
        field.SetFlag(c.kind, c.number, true);
        EXPECT_FALSE(field.IsFlagEnabled(c.kind, c.number)) << c.kind << " " << c.number;
    }
    // IsFlagEnabled refuses these numbers by itself, so its false does not prove that nothing was
    // written. Flag 128 would be word 4, still inside a 32-word row, and only this scan of the raw
    // words would show it.
    for (int kind = 0; kind < 5; ++kind)
        for (int word = 0; word < 32; ++word) EXPECT_EQ(field.flagsVariables.flags[kind][word], 0u);
    field.SetVariable(kVariableTemporary, 64, 5);
    field.SetVariable(kVariableGlobal, -1, 5);
    field.SetVariable(6, 0, 5);
    EXPECT_EQ(field.GetVariable(kVariableTemporary, 64), 0);
    EXPECT_EQ(field.GetVariable(6, 0), 0);
    EXPECT_EQ(field.flagsVariables.variables[3][0], 0);  // the slot after temporary 63 is untouched
}

TEST_F(FlagsVariablesTest, SpecialVariablesAreViewsOfOtherValues) {
    game.state.scenario = 2;
    game.state.highestScenario = 3;
    game.language = 7;
    struct Case {
        // `stored` is passed to SetVariable, `read` is what GetVariable must then return. They
        // differ where the write is ignored (highest scenario, language), where the index holds
        // nothing (kSpecialNone, 7), or where the value is reduced to 0 or 1 (save restriction 7
        // reads 1).
        int index, stored, read;
    };
    const Case cases[] = {
        {kSpecialScenario, 4, 4},        {kSpecialHighestScenario, 9, 3}, {kSpecialNone, 9, 0},
        {kSpecialNextScenario, 5, 5},    {kSpecialLanguage, 1, 7},        {kSpecialPlayerLock, -3, -3},
        {kSpecialSaveRestriction, 7, 1}, {kSpecialSaveRestriction, 0, 0}, {7, 9, 0},
    };
    for (const Case& c : cases) {
        field.SetVariable(kVariableSpecial, c.index, c.stored);
        EXPECT_EQ(field.GetVariable(kVariableSpecial, c.index), c.read) << c.index;
    }
    EXPECT_EQ(game.state.scenario, 4);
    // Still 3 although the scenario went to 4: writing the scenario does not raise the highest
    // one, and the direct write of 9 was dropped.
    EXPECT_EQ(game.state.highestScenario, 3);
}

TEST_F(FlagsVariablesTest, EachEntryClearsItsKinds) {
    struct Case {
        void (FieldClass2::*reset)();
        // Both arrays are indexed by kind, and flags and variables are cleared independently: the
        // Select row clears flag kind 2 but variable kinds 2 and 3.
        bool flagsCleared[5];
        bool variablesCleared[5];
    };
    const Case cases[] = {
        {&FieldClass2::InitFlagAndVariableOfStart, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
        {&FieldClass2::InitFlagAndVariableOfSelect, {0, 0, 1, 0, 0}, {0, 0, 1, 1, 0}},
        {&FieldClass2::InitFlagAndVariableOfLoad, {1, 0, 0, 0, 0}, {1, 0, 1, 0, 0}},
        {&FieldClass2::InitFlagAndVariableOfContinue, {1, 0, 0, 0, 0}, {1, 0, 1, 0, 0}},
        {&FieldClass2::InitFlagAndVariableOfReload, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        // Refilled for each row, since the previous reset has cleared some kinds. The first and
        // last slots are marked, with different values for variables, so a reset that stops short
        // or starts late is caught.
        for (int kind = 0; kind < 5; ++kind) {
            const int lastFlag = FieldClass2::s_FlagMaxies[kind] - 1;
            const int lastVariable = FieldClass2::s_VariableSizes[kind] - 1;
            field.SetFlag(kind, 0, true);
            field.SetFlag(kind, lastFlag, true);
            field.SetVariable(kind, 0, 11);
            field.SetVariable(kind, lastVariable, 12);
        }
        game.state.fieldFlagWord = 1;
        (field.*c.reset)();
        for (int kind = 0; kind < 5; ++kind) {
            const int lastFlag = FieldClass2::s_FlagMaxies[kind] - 1;
            const int lastVariable = FieldClass2::s_VariableSizes[kind] - 1;
            EXPECT_EQ(field.IsFlagEnabled(kind, 0), !c.flagsCleared[kind]) << kind;
            EXPECT_EQ(field.IsFlagEnabled(kind, lastFlag), !c.flagsCleared[kind]) << kind;
            EXPECT_EQ(field.GetVariable(kind, 0), c.variablesCleared[kind] ? 0 : 11) << kind;
            EXPECT_EQ(field.GetVariable(kind, lastVariable), c.variablesCleared[kind] ? 0 : 12) << kind;
        }
        EXPECT_EQ(game.state.fieldFlagWord, 1);  // the game core resets its own word
    }
}

TEST_F(FlagsVariablesTest, CalculationsWrapAndRefuseWhatHasNoResult) {
    struct Case {
        int left, op, right, result;
    };
    // Results wrap to 32 bits: 0x10000 * 0x10000 is 2^32, which leaves 0. Signed overflow is
    // undefined in C++, and so is INT_MIN / -1, so plain int arithmetic cannot give these results
    // dependably. Division truncates toward zero (-7 / 2 is -3, remainder -1). A zero divisor and
    // the operator codes 9, 11 and -1 give 0.
    const Case cases[] = {
        {7, 0, 3, 3},
        {INT_MAX, 1, 1, INT_MIN},
        {INT_MIN, 2, 1, INT_MAX},
        {0x10000, 3, 0x10000, 0},
        {-7, 3, 3, -21},
        {-7, 4, 2, -3},
        {7, 4, 0, 0},
        {INT_MIN, 4, -1, INT_MIN},
        {-7, 5, 2, -1},
        {7, 5, 0, 0},
        {INT_MIN, 5, -1, 0},
        {12, 6, 10, 8},
        {12, 7, 3, 15},
        {12, 8, 10, 6},
        {5, 9, 1, 0},
        {5, 11, 1, 0},
        {5, -1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldClass2::CalculateVariable(c.left, c.op, c.right), c.result) << c.left << " op " << c.op;
}

TEST_F(FlagsVariablesTest, ComparisonsAreSignedAndKnowNineOperators) {
    struct Case {
        int left, op, right;
        bool result;
    };
    // -1 against 0 under operators 2 and 3 separates signed from unsigned comparison. Operators 6
    // to 8 combine bits and ask whether the result is nonzero: 6 & 1 is 0, so false, while 6 & 2
    // is 2, so true.
    const Case cases[] = {
        {3, 0, 3, true},  {3, 1, 3, false}, {-1, 2, 0, false}, {-1, 3, 0, true}, {4, 4, 4, true},
        {5, 5, 4, false}, {6, 6, 1, false}, {6, 6, 2, true},   {0, 7, 0, false}, {0, 7, 4, true},
        {3, 8, 3, false}, {3, 8, 4, true},  {3, 9, 4, false},  {3, 9, 3, false}, {3, -1, 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldClass2::CheckCondition(c.left, c.op, c.right), c.result) << c.left << " op " << c.op;
    // Having a name does not make a code a working condition: 9 is named here, yet CheckCondition
    // is false for it with equal and unequal operands alike.
    EXPECT_EQ(FieldClass2::GetOperatorName(9), std::string("!="));
    EXPECT_EQ(FieldClass2::GetCalcOperatorName(10), std::string("<<"));
    EXPECT_EQ(FieldClass2::GetCalcOperatorName(12), std::string("empty"));
}

TEST_F(FlagsVariablesTest, ScriptFlagControlsAndReferencedCalculations) {
    // The steps build on each other: 1 sets the flag, 2 inverts it, 0 clears it. Control 3 arrives
    // with the flag already clear and must not set it.
    const int controls[] = {1, 1, 2, 2, 0, 3};
    const bool after[] = {true, true, false, true, false, false};
    for (int i = 0; i < 6; ++i) {
        field.SetReferenceFlag(kFlagGlobal, 70, controls[i]);
        EXPECT_EQ(field.IsFlagEnabled(kFlagGlobal, 70), after[i]) << i;
    }

    field.SetVariable(kVariableTemporary, 4, 9);
    // With true, the number names a temporary variable whose content is the index; with false, it
    // is the index itself.
    EXPECT_EQ(field.GetReferenceIndex(true, 4), 9);
    EXPECT_EQ(field.GetReferenceIndex(false, 4), 4);
    field.SetVariable(kVariableLocal, 2, 10);
    // local 2 += temporary 4, through the variable reference
    field.SetReferenceVariable(kVariableLocal, 2, 1, static_cast<int>(ReferenceType::Variable), 0, kVariableTemporary,
                               4);
    EXPECT_EQ(field.GetVariable(kVariableLocal, 2), 19);
    // Operator 4 divides by the constant 0. The refused result is still stored, so 19 becomes 0
    // instead of being kept.
    field.SetReferenceVariable(kVariableLocal, 2, 4, static_cast<int>(ReferenceType::Constant), 0, 0, 0);
    EXPECT_EQ(field.GetVariable(kVariableLocal, 2), 0);
}

// Map 5 in the packs of scenarios 0 and 1.
class ScenarioMoveTest : public DataFixture {
protected:
    ScenarioMoveTest() {
        for (int story = 0; story < 2; ++story) {
            content::MapPackWriter maps;
            maps.Add(0, kMap, map_bytes::TwoLayerEntry());
            Store("mpkh" + std::to_string(story) + ".dat", maps.BuildDirectory());
            Store("mpk" + std::to_string(story) + "_0.dat", maps.BuildPack(0));
        }
        // The map's chip set 0 uses image 4, so five entries, 0 to 4, are the fewest that include
        // it.
        Store("capk2.dat", content::BuildChipAttributeFile(std::vector<content::ChipSetAttributes>(5)));
        // The files must be stored before this call. It is an EXPECT because the ASSERT macros
        // return from the function, which a constructor does not allow.
        EXPECT_EQ(game.LoadMapHeader(), 1);
        constants_ = content::FieldConstantWriter().Word(136, 0).Word(138, 10).Build();
        field.constants.Set(ByteView(constants_), ByteView());
        field.InitMapInfo();
    }

    static constexpr int kMap = 5;
    FieldClass2& field = game.field;
    // A member, not a constructor local, so the bytes behind the ByteView given to field.constants
    // stay alive while the test body runs.
    std::vector<uint8_t> constants_;
};

TEST_F(ScenarioMoveTest, TheNextScenarioIsTheOneTheMapLoadMovesTo) {
    field.scenario = 0;
    EXPECT_EQ(field.GetVariable(kVariableSpecial, kSpecialNextScenario), 0);
    // This special variable is a view of field.scenario, the destination. The current scenario in
    // game.state is checked after LoadMap, which carries the move out; both scenarios need a pack
    // holding map 5 for that.
    field.SetVariable(kVariableSpecial, kSpecialNextScenario, 1);
    EXPECT_EQ(field.scenario, 1);
    ASSERT_EQ(field.LoadMap(FieldMapChangeInfo{kMap, -1, 0, 0, 0, false, false, 0.0f, 0.0f}), 1);
    EXPECT_EQ(field.GetVariable(kVariableSpecial, kSpecialScenario), 1);
    EXPECT_EQ(game.state.scenario, 1);
}

}  // namespace
