#pragma once

#include "qelFramework/memory/ObjectPool.h"

namespace vyn::test {

// Gives a pool of the game object `count` items of its own, all free; DropPool deletes them again.
template <typename T>
void MakePool(QelObjectAllocater<T>& pool, int count) {
    pool.items = new T[count];
    pool.count = count;
    pool.Initialize();
}

template <typename T>
void DropPool(QelObjectAllocater<T>& pool) {
    delete[] pool.items;
    pool.items = nullptr;
    pool.count = 0;
}

}  // namespace vyn::test
