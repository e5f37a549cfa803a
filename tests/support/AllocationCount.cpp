// The test program's global operator new and delete: plain malloc and free, with a count of the allocations and of
// the blocks given back.

#include "tests/support/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Both counters are constant-initialised, so they already work when a static constructor elsewhere
// calls new before main. Relaxed order is enough because no other data is published through them;
// the atomics just keep increments from several threads from being lost.
std::atomic<uint64_t> allocations{0};
std::atomic<uint64_t> releases{0};

// A request for 0 bytes becomes 1, because malloc(0) may return null and that would be taken for a
// failed allocation.
void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

// aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up: 100
// bytes at alignment 64 become (100 + 63) / 64 * 64 = 128, while 128 stays 128.
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

// Deleting null is allowed and gives nothing back, so it is not counted. free takes blocks from
// malloc and from aligned_alloc alike, which lets the delete operators below share this one
// function.
void Release(void* p) {
    if (p == nullptr) return;
    releases.fetch_add(1, std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

namespace vyn::test {

uint64_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

// Each total is made signed before the subtraction, so the difference can go below zero instead of
// wrapping. The two loads are separate, so the result is exact just while no other thread
// allocates or releases.
int64_t LiveAllocationCount() {
    return static_cast<int64_t>(allocations.load(std::memory_order_relaxed)) -
           static_cast<int64_t>(releases.load(std::memory_order_relaxed));
}

}  // namespace vyn::test

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
// The no-throw forms too: every allocation and release then goes through malloc and free alike.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* p = std::malloc(size == 0 ? 1 : size);
    // A failed request has already been counted as an allocation; counting a release as well keeps
    // LiveAllocationCount from including a block that nobody received.
    if (p == nullptr) releases.fetch_add(1, std::memory_order_relaxed);
    return p;
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) releases.fetch_add(1, std::memory_order_relaxed);
    return p;
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}
// The language calls the no-throw deletes by itself when a constructor throws inside new
// (std::nothrow), so they have to count the release like the ordinary ones.
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
// The size is ignored, since free finds the block's extent by itself.
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    Release(p);
}
