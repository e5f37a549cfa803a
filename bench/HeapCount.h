#pragma once

#include <cstdint>

namespace vyn::bench {

// Heap allocations since the program started: operator new in all its forms, wherever C++ code calls it, and malloc,
// calloc and realloc where the project's own code calls them (the program is linked with those wrapped), so the
// library's blocks and the desktop host's are counted and the GL driver's are not.
uint64_t HeapAllocations();

// The highest accounted memory (the memory lists' running total) seen at any allocation or release, or by
// SampleAccountedMemory, since the last reset. The total drops again before a block is freed, so a block allocated
// and freed with no heap call between them may be missed.
int64_t PeakAccountedMemory();
void ResetPeakAccountedMemory();
void SampleAccountedMemory();

}  // namespace vyn::bench
