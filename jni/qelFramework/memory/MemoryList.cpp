/*
 * Wraps calloc and free with optional accounting. While accounting is on, a block carries a
 * MemoryCtrl record in front of its payload and is linked into the list chosen by g_MemoryType, so
 * a whole list can be released in one call. The current list is switched with a small stack of
 * earlier choices. A block must be freed with accounting in the same state as when it was
 * allocated, because only that flag tells whether a record precedes it. The globals are used
 * without locking.
 */
#include "qelFramework/memory/MemoryList.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Each entry is a list head that owns no block; its next points to the newest record.
MemoryCtrl g_MemoryList[kMemoryListCount];
int32_t g_MemoryType = 0;
int32_t g_BeforeMemoryTypeStack[kMemoryTypeStackDepth];
int32_t g_MemoryTypeStackCount = 0;
// A running number stamped on records, not lowered by a free; g_MemoryMallocCount is the number of
// live blocks.
int32_t g_MemoryCount = 0;
int32_t g_MemoryMallocCount = 0;
int32_t g_UseMemorySize = 0;
bool g_IsMemoryCtrlUse = false;
// Tells that the lists have been set up, whereas g_IsMemoryCtrlUse switches the accounting itself.
bool g_MemoryCtrlEnable = false;

namespace {

bool IsListNumber(int list) {
    return list >= 0 && list < kMemoryListCount;
}

// The payload of an accounted block: the asked size, at least 1, rounded up to 8. Computed wide so that a size near
// the int range cannot wrap.
int64_t PayloadSize(int64_t size) {
    // 13 becomes 16, and 0 becomes 8.
    return (std::max<int64_t>(size, 1) + 7) / 8 * 8;
}

// The counters wrap rather than overflow; they are statistics.
void AddToUseSize(int64_t bytes) {
    // A negative amount wraps in unsigned arithmetic and so subtracts.
    g_UseMemorySize = static_cast<int32_t>(static_cast<uint32_t>(g_UseMemorySize) + static_cast<uint32_t>(bytes));
}

void EnsureListsSetUp() {
    if (g_MemoryCtrlEnable) return;
    initMemoryList();
    g_MemoryCtrlEnable = true;
}

MemoryCtrl* RecordOf(void* block) {
    return reinterpret_cast<MemoryCtrl*>(static_cast<uint8_t*>(block) - kMemoryCtrlSize);
}

void UnlinkAndRelease(MemoryCtrl* record) {
    // Recomputes from the asked size exactly what _MALLOC_CTRL charged; the two sums must stay
    // alike or the total drifts.
    AddToUseSize(-(PayloadSize(record->size) + kMemoryCtrlSize));
    // The first record's prev is the list head, so removing it moves the head on without a special
    // case.
    if (record->prev != nullptr) record->prev->next = record->next;
    if (record->next != nullptr) record->next->prev = record->prev;
    record->next = nullptr;
    record->prev = nullptr;
    FREE(record);
    --g_MemoryMallocCount;
}

}  // namespace

void* MALLOC(int size) {
    if (size < 0) return nullptr;
    return std::calloc(static_cast<size_t>(size), 1);
}

void FREE(void* block) {
    std::free(block);
}

void* _MALLOC_NON_CTRL(int size) {
    // Refuses 0, while _MALLOC raises it to 1.
    if (size <= 0) return nullptr;
    const int64_t rounded = (static_cast<int64_t>(size) + 7) / 8 * 8;
    if (rounded > INT32_MAX) return nullptr;
    return MALLOC(static_cast<int>(rounded));
}

void _FREE_NON_CTRL(void* block) {
    FREE(block);
}

void* _MALLOC_CTRL(int size) {
    if (!g_IsMemoryCtrlUse) return MALLOC(size);
    const int64_t payload = PayloadSize(size);
    // Must run before the head is picked, since first-time setup resets g_MemoryType and clears
    // the heads.
    EnsureListsSetUp();
    if (payload + kMemoryCtrlSize > INT32_MAX) return nullptr;
    auto* record = static_cast<MemoryCtrl*>(MALLOC(static_cast<int>(payload + kMemoryCtrlSize)));
    if (record == nullptr) return nullptr;
    MemoryCtrl& head = g_MemoryList[g_MemoryType];
    record->size = size;
    record->mem = reinterpret_cast<uint8_t*>(record) + kMemoryCtrlSize;
    // The new record goes in right behind the head, so a list runs from newest to oldest. The old
    // first record must be relinked before head.next is overwritten.
    record->next = head.next;
    if (head.next != nullptr) head.next->prev = record;
    record->prev = &head;
    head.next = record;
    record->type = g_MemoryType;
    record->count = g_MemoryCount;
    g_MemoryCount = static_cast<int32_t>(static_cast<uint32_t>(g_MemoryCount) + 1);
    ++g_MemoryMallocCount;
    AddToUseSize(payload + kMemoryCtrlSize);
    return record->mem;
}

void _FREE_CTRL(void* block) {
    if (!g_IsMemoryCtrlUse) {
        FREE(block);
        return;
    }
    EnsureListsSetUp();
    // Steps back from the payload without checking, so the block must be non-null and carry a
    // record; _FREE filters out null.
    UnlinkAndRelease(RecordOf(block));
}

void* _MALLOC(int size) {
    return _MALLOC_CTRL(std::max(1, size));
}

void _FREE(void* block) {
    if (block != nullptr) _FREE_CTRL(block);
}

char* _STRDUP(const char* text) {
    if (text == nullptr) return nullptr;
    const size_t length = std::strlen(text);
    // Keeps length + 1, with the terminator, within an int.
    if (length >= INT32_MAX) return nullptr;
    auto* copy = static_cast<char*>(_MALLOC(static_cast<int>(length + 1)));
    if (copy != nullptr) std::memcpy(copy, text, length + 1);
    return copy;
}

char* _STRDUP_TMP(const char* text) {
    if (text == nullptr) return nullptr;
    const size_t length = std::strlen(text);
    if (length >= INT32_MAX) return nullptr;
    setMemoryListType(kMemoryScratch);
    auto* copy = static_cast<char*>(_MALLOC(static_cast<int>(length + 1)));
    // Comes before the null check so that a failed allocation also gives the caller its list back.
    resetMemoryListType();
    if (copy != nullptr) std::memcpy(copy, text, length + 1);
    return copy;
}

MemoryCtrl* GetMemoryCtrlPoint(void* block) {
    return RecordOf(block);
}

void startMemoryCtrlUse() {
    g_IsMemoryCtrlUse = true;
}

void endMemoryCtrlUse() {
    g_IsMemoryCtrlUse = false;
}

// Forgets linked blocks without freeing them, so lists still in use must be released first.
void initMemoryList() {
    g_MemoryCount = 0;
    g_MemoryMallocCount = 0;
    g_UseMemorySize = 0;
    g_MemoryTypeStackCount = 0;
    g_MemoryType = kMemoryLongLived;
    for (int32_t& entry : g_BeforeMemoryTypeStack) entry = 0;
    for (MemoryCtrl& head : g_MemoryList) {
        head.mem = nullptr;
        head.next = nullptr;
        head.prev = nullptr;
    }
}

void setMemoryListType(int list) {
    if (!IsListNumber(list) || g_MemoryTypeStackCount >= kMemoryTypeStackDepth) return;
    // Calls nest: from list 0, selecting 1 and then 2 saves 0 and 1, and two resets return to 1
    // and then 0.
    g_BeforeMemoryTypeStack[g_MemoryTypeStackCount++] = g_MemoryType;
    g_MemoryType = list;
}

void resetMemoryListType() {
    if (g_MemoryTypeStackCount > 0) {
        g_MemoryType = g_BeforeMemoryTypeStack[--g_MemoryTypeStackCount];
    } else {
        // With nothing saved, the scratch list becomes current, not the long-lived one chosen at
        // setup.
        g_MemoryType = kMemoryScratch;
    }
}

void resetMemoryTypeStackCount() {
    // Drops the saved choices but leaves the current list selected.
    g_MemoryTypeStackCount = 0;
}

// Every block on a list carries a record, so the list is walked through the records whatever the accounting state;
// freeing through _FREE with accounting off would hand the payload pointer to the platform.
void releaseMemoryList(int list) {
    if (!IsListNumber(list)) return;
    EnsureListsSetUp();
    MemoryCtrl& head = g_MemoryList[list];
    // NOLINTNEXTLINE(clang-analyzer-unix.Malloc): each first record links back to head, which unlinking rewrites.
    while (head.next != nullptr) UnlinkAndRelease(head.next);
}

void releaseMemoryListALL() {
    for (int list = 0; list < kMemoryListCount; ++list) releaseMemoryList(list);
}

int getMemoryCount() {
    return g_MemoryMallocCount;
}

int getCtrlMemorySize() {
    // Includes the records and the rounding, so it exceeds the sum of the asked sizes.
    return g_UseMemorySize;
}
