// The benchmark program's allocation count: its own operator new and delete over the real malloc and free, and the
// wrapped C allocation functions.

#include "bench/HeapCount.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "qelFramework/memory/MemoryList.h"

extern "C" {
// With the linker's wrap option, calls to malloc go to __wrap_malloc and __real_malloc names the
// original; likewise for the other three.
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);
void* __real_realloc(void* block, std::size_t size);
void __real_free(void* block);
}

namespace vyn::bench {
namespace {

std::atomic<uint64_t> g_allocations{0};
std::atomic<int64_t> g_peakAccounted{0};

// Raises the peak to the current total, if that is higher, without a lock. A failed exchange
// reloads `peak`: with a peak of 100 and a total of 150, if another thread stores 180 first, the
// loop sees 180 and stops, so the peak never goes down here.
void Sample() {
    const int64_t now = g_UseMemorySize;
    int64_t peak = g_peakAccounted.load(std::memory_order_relaxed);
    while (now > peak && !g_peakAccounted.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    Sample();
    // Calling the real malloc keeps one new from being counted twice. Zero bytes become one
    // because malloc(0) may return null, which AllocateOrThrow would take for a failure.
    return __real_malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    // Rounds the size up to a multiple of the alignment, as C11 asks of aligned_alloc: 100 bytes
    // at alignment 64 become 163 / 64 * 64 = 128.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

// For the forms of new that may not return null; the nothrow forms call Allocate directly and pass
// the null on.
void* AllocateOrThrow(std::size_t size) {
    void* block = Allocate(size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void* AllocateAlignedOrThrow(std::size_t size, std::align_val_t align) {
    void* block = AllocateAligned(size, align);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

}  // namespace

uint64_t HeapAllocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

int64_t PeakAccountedMemory() {
    // Takes in the present total first, in case it rose after the last heap call.
    Sample();
    return g_peakAccounted.load(std::memory_order_relaxed);
}

void ResetPeakAccountedMemory() {
    // Restarts from the present total, not from zero, so memory still held counts towards the next
    // peak.
    g_peakAccounted.store(g_UseMemorySize, std::memory_order_relaxed);
}

void SampleAccountedMemory() {
    Sample();
}

}  // namespace vyn::bench

extern "C" {

void* __wrap_malloc(std::size_t size) {
    vyn::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    vyn::bench::Sample();
    // The size goes through unchanged, zero included, unlike in Allocate.
    return __real_malloc(size);
}

void* __wrap_calloc(std::size_t count, std::size_t size) {
    vyn::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    vyn::bench::Sample();
    return __real_calloc(count, size);
}

void* __wrap_realloc(void* block, std::size_t size) {
    // Each call counts as one allocation, whether the block moves, grows in place or shrinks.
    vyn::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    vyn::bench::Sample();
    return __real_realloc(block, size);
}

void __wrap_free(void* block) {
    // A release adds nothing to the allocation count, but it is another chance to catch a high
    // total.
    vyn::bench::Sample();
    __real_free(block);
}

}  // extern "C"

using vyn::bench::AllocateAligned;
using vyn::bench::AllocateAlignedOrThrow;
using vyn::bench::AllocateOrThrow;

// Replaces the global operators for the whole program. The new and delete forms must stay a
// matching set, since any block made here ends in __real_free.
void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAlignedOrThrow(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAlignedOrThrow(size, align);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return vyn::bench::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return vyn::bench::Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, align);
}
// free accepts blocks from both malloc and aligned_alloc, so all the delete forms below can ignore
// size and alignment and make the same call.
void operator delete(void* p) noexcept {
    __real_free(p);
}
void operator delete[](void* p) noexcept {
    __real_free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    __real_free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    __real_free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    __real_free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    __real_free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    __real_free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    __real_free(p);
}
// The nothrow deletes run when a constructor throws after a nothrow new has got its block.
void operator delete(void* p, const std::nothrow_t&) noexcept {
    __real_free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    __real_free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    __real_free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    __real_free(p);
}
