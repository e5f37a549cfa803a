// Scripts from a damaged pack: every code with cut or nonsense operands, and a long script whose lines run where
// they lie in the event record.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "field/scene/FieldModes.h"
#include "tests/field/CommandFixture.h"
#include "tests/field/EventFixture.h"
#include "tests/support/AllocationCount.h"

namespace {

using ScriptRobustnessTest = CommandFixture;

// Every code, each line cut at every length up to 40 bytes, filled with zeros, with 0xFF and with random bytes:
// nothing reads past its line and nothing traps. The codes that open text need the host's font and are run whole in
// the message tests; their short and zero-filled lines are refused before any text is measured.
TEST_F(ScriptRobustnessTest, EveryCodeTakesCutAndNonsenseLines) {
    std::mt19937 random(7);
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<ScriptCode>(code);
        const bool opensText = c == ScriptCode::Message || c == ScriptCode::MessageFromVariable ||
                               c == ScriptCode::Sentence || c == ScriptCode::ScriptSystemButtonSet ||
                               c == ScriptCode::YesNo || c == ScriptCode::Diverge;
        for (int fill = 0; fill < 3; ++fill) {
            if (opensText && fill != 0) continue;
            for (int length = 1; length <= 40; ++length) {
                SCOPED_TRACE(testing::Message() << "code " << code << " fill " << fill << " length " << length);
                // Each line gets its own exactly sized block, so that ASan sees a read past its end.
                std::vector<uint8_t> bytes(static_cast<std::size_t>(length));
                bytes[0] = static_cast<uint8_t>(code);
                for (int i = 1; i < length; ++i) {
                    bytes[static_cast<std::size_t>(i)] = fill == 0   ? 0
                                                         : fill == 1 ? 0xFF
                                                                     : static_cast<uint8_t>(random() & 0xFF);
                }
                Run(bytes);
                EXPECT_GE(registry.jumpKind, 0);
            }
        }
    }
    // The field is still sound: the party, the characters and the variables stand where they may.
    for (int position = 0; position < kPartySize; ++position) {
        EXPECT_GE(game.state.party[position], -1);
        EXPECT_LT(game.state.party[position], kMemberCount);
    }
    for (const FieldCharaData& chara : field.charas) {
        EXPECT_LE(chara.commandCount, kFieldCharaCommands);
    }
}

class LongScriptTest : public EventFixture {};

// A script of counting loops, tests, flags and variables runs 10,000s of lines in one update without a single
// allocation: its lines are read where the event record holds them.
TEST_F(LongScriptTest, TheInterpreterRunsItsLinesInPlaceWithoutAllocating) {
    content::EventScript script;
    const content::Reference one{ReferenceType::Constant, 0, 0, 1};
    const content::Reference counter{ReferenceType::Variable, 0, kVariableTemporary, 1};
    const content::Reference limit{ReferenceType::Constant, 0, 0, 5000};
    script.Variable(kVariableTemporary, 1, CalcOperator::Assign, {ReferenceType::Constant, 0, 0, 0})
        .Label("again")
        .Variable(kVariableTemporary, 1, CalcOperator::Add, one)
        .Variable(kVariableTemporary, 2, CalcOperator::Add, counter)
        .Flag(kFlagLocal, 3, 2)
        .Command(ScriptCode::Comment)
        .If(counter, CompareOperator::Less, limit, "done")
        .Goto("again")
        .Label("done")
        .Exit();
    content::Event event = AreaEvent(1, kBootCallOnly, 0);
    event.script = script;
    ASSERT_TRUE(Load({event}));
    field.PushEventInfo(0, static_cast<int>(FrameState::Run), 0, 0, 0);

    const int listsBefore = g_MemoryMallocCount;
    const uint64_t heapBefore = vyn::test::AllocationCount();
    field.MoveEvent(0, true);
    EXPECT_EQ(vyn::test::AllocationCount() - heapBefore, 0u);
    EXPECT_EQ(g_MemoryMallocCount, listsBefore);
    EXPECT_EQ(field.GetVariable(kVariableTemporary, 1), 5000);
    EXPECT_EQ(field.GetVariable(kVariableTemporary, 2), 5000 * 5001 / 2);
    EXPECT_EQ(field.GetEventInfoStackCount(0), 0);
}

}  // namespace
