#pragma once

#include <cstdint>

namespace vyn::bench {

// Heap allocations made by the project's own code since the program started: operator new in all its forms, and
// malloc, calloc and realloc as the library, the host and the benchmarks call them (the program is linked with those
// three wrapped). Libraries outside the project are not counted.
uint64_t HeapAllocations();

// The highest accounted memory (the memory lists' running total) seen at any allocation or release, or by
// SampleAccountedMemory, since the last reset. The total drops again before a block is freed, so a block allocated
// and freed with no heap call between them may be missed.
int64_t PeakAccountedMemory();
void ResetPeakAccountedMemory();
void SampleAccountedMemory();

}  // namespace vyn::bench
