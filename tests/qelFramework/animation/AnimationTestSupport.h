#pragma once

#include <gtest/gtest.h>

#include "qelFramework/memory/MemoryList.h"

namespace vyn::test {

// Memory accounting on with fresh lists, so that a test can count the blocks a list holds; everything is released
// and accounting is off again afterwards.
class AccountedMemory : public ::testing::Test {
protected:
    void SetUp() override {
        startMemoryCtrlUse();
        initMemoryList();
        g_MemoryCtrlEnable = true;
    }
    void TearDown() override {
        releaseMemoryListALL();
        resetMemoryTypeStackCount();
        endMemoryCtrlUse();
    }

    static int BlocksIn(int list) {
        int blocks = 0;
        for (const MemoryCtrl* record = g_MemoryList[list].next; record != nullptr; record = record->next) ++blocks;
        return blocks;
    }
};

// A pool of count elements made as the game object makes them.
template <typename Pool, typename Element>
class PoolOf {
public:
    explicit PoolOf(int count) : items_(new Element[count]) {
        pool.count = count;
        pool.items = items_;
        pool.Initialize();
    }
    ~PoolOf() {
        for (int i = 0; i < pool.count; ++i) {
            if (items_[i].isUse) items_[i].Finalize();
        }
        pool.Initialize();
        delete[] items_;
    }
    PoolOf(const PoolOf&) = delete;
    PoolOf& operator=(const PoolOf&) = delete;

    Pool pool;

private:
    Element* items_;
};

}  // namespace vyn::test
