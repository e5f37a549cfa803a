#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "qelFramework/memory/MemoryList.h"
#include "tests/battle/ScriptFixture.h"
#include "tests/support/AllocationCount.h"

using namespace btl;
using content::BattleScript;

namespace {

constexpr int kAction = static_cast<int>(ScriptGroup::Action);

// Damaged "bsc.dat" files run under the interpreter. Each file is its own exactly sized block, so that the sanitizers
// see any read past its end.
class DamagedScriptTest : public ScriptTest {
protected:
    void Hold(const std::vector<uint8_t>& file) {
        BufferControl& buffer = game.battleScripts;
        battle.FreeBattleScript();
        buffer.Init();
        buffer.data.data = static_cast<uint8_t*>(_MALLOC(static_cast<int>(file.size())));
        if (!file.empty()) std::memcpy(buffer.data.data, file.data(), file.size());
        buffer.data.length = static_cast<int32_t>(file.size());
        buffer.useCount = 1;  // held: loading takes these bytes
        ASSERT_EQ(battle.InitBattleScript(), 1);
    }

    // A few steps of whatever started, with the run order settled between them as the schedule does; then the
    // actors are put back so that the next file meets the same battle.
    void Steps(int steps) {
        for (int i = 0; i < steps && battle.CheckBattleScriptState(); ++i) {
            battle.CheckActionWait();
            battle.BattleScriptExec();
        }
        battle.script.scriptDepth = -1;
        battle.actions.actionSerial = 0;
        for (BTLACT* actor : {&hero, &ally, &enemy}) {
            actor->actDepth = -1;
            actor->inUse = 1;
            actor->status = {};
            actor->statusEx = {};
            actor->resultBits = {};
            actor->actionFlags = {};
        }
        for (int slot = 2; slot < kActorCount; ++slot) {
            if (slot != enemy.slot) battle.act[slot].inUse = 0;
        }
        battle.targets.targetBuf.count = 0;
        battle.targets.atkTargetBuf.count = 0;
    }
};

// Every code, its operands cut at every length up to 20 bytes and filled with zeros, with 0xff and with random bytes,
// as the last script of the file: nothing reads outside the file, and every step returns.
TEST_F(DamagedScriptTest, EveryCodeTakesCutAndNonsenseOperands) {
    std::mt19937 random(11);
    for (int code = 0; code < 256; ++code) {
        for (int fill = 0; fill < 3; ++fill) {
            for (int length = 1; length <= 20; ++length) {
                SCOPED_TRACE(testing::Message() << "code " << code << " fill " << fill << " length " << length);
                std::vector<int> bytes(static_cast<std::size_t>(length));
                bytes[0] = code;
                for (int i = 1; i < length; ++i) {
                    bytes[static_cast<std::size_t>(i)] = fill == 0   ? 0
                                                         : fill == 1 ? 0xff
                                                                     : static_cast<int>(random() & 0xff);
                }
                BattleScript s;
                for (const int b : bytes) s.Raw({b});
                Hold(content::BuildBattleScriptFile({}, {{0, s.Build()}}));
                if (battle.StartBattleScript(kAction, enemy, static_cast<int>(ScriptTrigger::Turn), 0) == 1) Steps(3);
            }
        }
    }
}

// Whole files of random bytes, and a good file cut at every length: tables, handler slots and code may point
// anywhere.
TEST_F(DamagedScriptTest, RandomAndTruncatedFilesNeitherCrashNorHang) {
    int started = 0;
    const auto tryAll = [&] {
        for (int group = 0; group < 2; ++group) {
            for (int number = 0; number < 3; ++number) {
                for (const int trigger : {0, 1, 2, 3, 4, 100}) {
                    battle.IsBattleScriptEnable(group, trigger, number);
                    if (battle.StartBattleScript(group, enemy, trigger, number) == 1) {
                        ++started;
                        Steps(2);
                    }
                }
            }
        }
    };
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        std::vector<uint8_t> file(static_cast<std::size_t>(random() % 80));
        for (uint8_t& b : file) b = static_cast<uint8_t>(random());
        // Every other file points its tables into itself, so that the code is reached.
        if (round % 2 == 0 && file.size() >= 12) {
            file[4] = 12;
            file[8] = 12;
            file[5] = file[6] = file[7] = file[9] = file[10] = file[11] = 0;
        }
        Hold(file);
        tryAll();
    }

    BattleScript turn;
    turn.On(ScriptTrigger::Start, "start").On(ScriptTrigger::Death, "death");
    turn.IfValue(2, BscParam::Hp, BscCompare::Less, 0, 50, "strong").Weighted({{4, 2, 1, 40}, {0, 3, 0, 1}}).End();
    turn.Label("strong").Target(1).Action(1, 41).Wait(4).End();
    turn.Label("start").Flag(2, 3, 0).Op(BscOp::TopMessage, {content::Word(2), content::Byte(0)}).End();
    turn.Label("death").Op(BscOp::Special, {content::SignedByte(5), content::Word(0)}).End();
    const std::vector<uint8_t> whole = content::BuildBattleScriptFile({{0, turn.Build()}, {2, turn.Build()}}, {});
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        Hold(std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        tryAll();
    }
    EXPECT_GT(started, 100) << "the files must reach some code";
}

// A long run of flags, values, conditions, targets and jumps makes no allocation of either kind.
TEST_F(DamagedScriptTest, ALongScriptAllocatesNothing) {
    BattleScript s;
    s.Label("loop")
        .Calc(3, 1, BscCalcOp::Add, 0, 1)
        .Flag(2, 4, 2)
        .Calc(3, 2, BscCalcOp::Add, 3, 1)
        .IfFlag(2, 4, 0, 0, "odd")
        .Target(1)
        .Label("odd")
        .Target(4)
        .IfStatus(0, 0x1, 1, 0, "next")
        .Label("next")
        .Character(0, 0)
        .Calc(2, BscParam::Counter, BscCalcOp::Add, 0, 1)
        .IfValue(3, 1, BscCompare::Less, 0, 5000, "done")
        .Jump("loop")
        .Label("done")
        .Wait(1)
        .End();
    Load({{0, s.Build()}});
    ASSERT_EQ(battle.StartBattleScript(0, enemy, static_cast<int>(ScriptTrigger::Turn), 0), 1);

    const int32_t listBlocksBefore = g_MemoryMallocCount;
    const uint64_t heapBefore = vyn::test::AllocationCount();
    EXPECT_EQ(battle.BattleScriptExec(), 1);  // the wait at the end
    EXPECT_EQ(vyn::test::AllocationCount() - heapBefore, 0u);
    EXPECT_EQ(g_MemoryMallocCount, listBlocksBefore);
    EXPECT_EQ(battle.script.btlLocalValue[1], 5000);
    EXPECT_EQ(battle.script.btlLocalValue[2], 5000 * 5001 / 2);
    EXPECT_EQ(enemy.scriptCounter, 5000);
    EXPECT_GT(battle.script.instructionsThisStep, 5000 * 10);
}

}  // namespace
