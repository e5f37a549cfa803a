/*
 * Runs allocations through the accounted allocator and compares what it leaves behind in three
 * places: the record in front of a block, the chain of its list, and the global byte and block
 * counters. The fixture switches accounting on for one test at a time and puts the global state
 * back afterwards, because the selected list, the selection stack and the counters are shared by
 * the whole program. One plain test runs without the fixture and covers the allocator with
 * accounting off. The last test reaches the same allocator through bytearray.
 */
#include "qelFramework/memory/MemoryList.h"

#include <gtest/gtest.h>

#include <vector>

#include "qelFramework/memory/ByteArray.h"

namespace {

// Accounting on, with fresh lists; everything released and accounting off again afterwards.
class MemoryListTest : public ::testing::Test {
protected:
    void SetUp() override {
        startMemoryCtrlUse();
        initMemoryList();
        // With the flag already set, the first _MALLOC does not set the lists up itself, which
        // would drop the list a test has just selected.
        g_MemoryCtrlEnable = true;
    }
    void TearDown() override {
        releaseMemoryListALL();
        // The stack is emptied before the reset, so that the reset finds nothing to return to and
        // selects the scratch list, whatever a test left behind.
        resetMemoryTypeStackCount();
        resetMemoryListType();
        endMemoryCtrlUse();
    }

    static std::vector<void*> Blocks(int list) {
        std::vector<void*> blocks;
        // The array entry is only the head of the chain and owns no block, so the walk starts
        // behind it and yields the newest block first.
        for (const MemoryCtrl* record = g_MemoryList[list].next; record != nullptr; record = record->next) {
            blocks.push_back(record->mem);
        }
        return blocks;
    }
};

bool IsZeroFilled(const void* block, int size) {
    const auto* bytes = static_cast<const uint8_t*>(block);
    for (int i = 0; i < size; ++i) {
        if (bytes[i] != 0) return false;
    }
    return true;
}

TEST_F(MemoryListTest, AccountsRoundedSizesAndRestoresThemOnFree) {
    // The record keeps the size asked for, while the block is rounded up to a multiple of 8: 17 is
    // stored as 17 but takes 24 bytes. Zero and negative sizes count as 1 and so take 8.
    const struct {
        int asked;
        int storedSize;
        int payload;
    } cases[] = {{10, 10, 16}, {0, 1, 8}, {-5, 1, 8}, {8, 8, 8}, {17, 17, 24}};
    for (const auto& c : cases) {
        const int sizeBefore = getCtrlMemorySize();
        const int countBefore = getMemoryCount();
        // Read before the allocation, since the record takes the counter's value from before it
        // moves on.
        const int serial = g_MemoryCount;
        void* block = _MALLOC(c.asked);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 8, 0u);
        EXPECT_TRUE(IsZeroFilled(block, c.payload));
        const MemoryCtrl* record = GetMemoryCtrlPoint(block);
        EXPECT_EQ(record->mem, block);
        EXPECT_EQ(record->size, c.storedSize) << c.asked;
        EXPECT_EQ(record->count, serial);
        EXPECT_EQ(record->type, g_MemoryType);
        // The byte counter includes the record, so asking for 10 bytes adds 16 + kMemoryCtrlSize.
        EXPECT_EQ(getCtrlMemorySize(), sizeBefore + c.payload + kMemoryCtrlSize) << c.asked;
        EXPECT_EQ(getMemoryCount(), countBefore + 1);
        _FREE(block);
        EXPECT_EQ(getCtrlMemorySize(), sizeBefore);
        EXPECT_EQ(getMemoryCount(), countBefore);
    }
    _FREE(nullptr);
    EXPECT_EQ(getMemoryCount(), 0);
}

TEST_F(MemoryListTest, ReleasesOneListWholeNewestFirstAndLeavesTheOthers) {
    ScopedMemoryList other(kMemoryLongLived);
    void* kept = _MALLOC(4);
    {
        ScopedMemoryList mapData(kMemoryMapData);
        void* first = _MALLOC(1);
        void* second = _MALLOC(2);
        void* third = _MALLOC(3);
        EXPECT_EQ(Blocks(kMemoryMapData), (std::vector<void*>{third, second, first}));
        // The newest record points back to the list head and not to null.
        EXPECT_EQ(GetMemoryCtrlPoint(third)->prev, &g_MemoryList[kMemoryMapData]);
        EXPECT_EQ(GetMemoryCtrlPoint(first)->prev, GetMemoryCtrlPoint(second));
        // Unlinking from the middle keeps both neighbours joined.
        _FREE(second);
        EXPECT_EQ(Blocks(kMemoryMapData), (std::vector<void*>{third, first}));
        EXPECT_EQ(GetMemoryCtrlPoint(first)->prev, GetMemoryCtrlPoint(third));
    }
    releaseMemoryList(kMemoryMapData);
    EXPECT_TRUE(Blocks(kMemoryMapData).empty());
    EXPECT_EQ(Blocks(kMemoryLongLived), std::vector<void*>{kept});
    EXPECT_EQ(getMemoryCount(), 1);
    // Only the 4-byte block is left, rounded up to 8, plus its record.
    EXPECT_EQ(getCtrlMemorySize(), 8 + kMemoryCtrlSize);
}

TEST_F(MemoryListTest, SelectionNestsAndRefusesWhatItCannotHold) {
    // Selecting a list saves the one before it. These three calls save long-lived, scratch and
    // battle data, which the resets below bring back in reverse order.
    setMemoryListType(kMemoryScratch);
    setMemoryListType(kMemoryBattleData);
    setMemoryListType(kMemoryEffects);
    EXPECT_EQ(g_MemoryType, kMemoryEffects);
    resetMemoryListType();
    EXPECT_EQ(g_MemoryType, kMemoryBattleData);
    resetMemoryListType();
    EXPECT_EQ(g_MemoryType, kMemoryScratch);
    resetMemoryListType();
    EXPECT_EQ(g_MemoryType, kMemoryLongLived);
    // An empty stack selects the scratch list.
    resetMemoryListType();
    EXPECT_EQ(g_MemoryType, kMemoryScratch);

    // One past the last list and one below the first: both are ignored, and nothing is pushed.
    setMemoryListType(kMemoryListCount);
    setMemoryListType(-1);
    EXPECT_EQ(g_MemoryTypeStackCount, 0);
    EXPECT_EQ(g_MemoryType, kMemoryScratch);
    for (int i = 0; i < kMemoryTypeStackDepth; ++i) setMemoryListType(kMemoryTextures);
    // The stack is full here, so the call changes neither its depth nor the selection.
    setMemoryListType(kMemoryVertices);
    EXPECT_EQ(g_MemoryTypeStackCount, kMemoryTypeStackDepth);
    EXPECT_EQ(g_MemoryType, kMemoryTextures);
    // Drops the saved selections but keeps the current one; only the next reset, on the empty
    // stack, falls back to scratch.
    resetMemoryTypeStackCount();
    EXPECT_EQ(g_MemoryType, kMemoryTextures);
    resetMemoryListType();
    EXPECT_EQ(g_MemoryType, kMemoryScratch);
}

TEST_F(MemoryListTest, TemporaryCopiesGoToTheScratchList) {
    ScopedMemoryList longLived(kMemoryLongLived);
    char* kept = _STRDUP("kept");
    char* scratch = _STRDUP_TMP("scratch");
    EXPECT_STREQ(kept, "kept");
    EXPECT_STREQ(scratch, "scratch");
    EXPECT_EQ(g_MemoryType, kMemoryLongLived);
    EXPECT_EQ(GetMemoryCtrlPoint(kept)->type, kMemoryLongLived);
    EXPECT_EQ(Blocks(kMemoryScratch), std::vector<void*>{scratch});
    EXPECT_EQ(_STRDUP(nullptr), nullptr);
}

TEST_F(MemoryListTest, FirstAccountedAllocationSetsTheListsUpInTheLongLivedList) {
    // Puts the allocator back to its state before the first accounted allocation. The set-up then
    // discards the battle data selection along with the stack.
    g_MemoryCtrlEnable = false;
    setMemoryListType(kMemoryBattleData);
    void* block = _MALLOC(1);
    EXPECT_TRUE(g_MemoryCtrlEnable);
    EXPECT_EQ(GetMemoryCtrlPoint(block)->type, kMemoryLongLived);
    EXPECT_EQ(g_MemoryTypeStackCount, 0);
}

TEST(MemoryListPlain, WithoutAccountingBlocksAreExactAndUncounted) {
    // Relies on the fixture having switched accounting off again after its tests.
    ASSERT_FALSE(g_IsMemoryCtrlUse);
    const int countBefore = getMemoryCount();
    const int sizeBefore = getCtrlMemorySize();
    auto* block = static_cast<uint8_t*>(_MALLOC(10));
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(IsZeroFilled(block, 10));
    block[9] = 1;
    EXPECT_EQ(getMemoryCount(), countBefore);
    EXPECT_EQ(getCtrlMemorySize(), sizeBefore);
    _FREE(block);
    EXPECT_EQ(_MALLOC_NON_CTRL(0), nullptr);
    void* rounded = _MALLOC_NON_CTRL(5);
    // Five bytes are rounded up to eight, so index 7 is still inside the block.
    static_cast<uint8_t*>(rounded)[7] = 1;
    _FREE_NON_CTRL(rounded);
}

TEST_F(MemoryListTest, ByteArrayOwnsAZeroFilledBlock) {
    bytearray bytes{};
    bytes.new_byte(12);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.length, 12);
    EXPECT_EQ(bytes.allocated, 1);
    EXPECT_TRUE(IsZeroFilled(bytes.data, 12));
    EXPECT_EQ(bytes.View().size(), 12);
    bytes.free();
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(bytes.length, 0);
    EXPECT_EQ(getMemoryCount(), 0);
}

}  // namespace
