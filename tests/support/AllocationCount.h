#pragma once

#include <cstdint>

namespace vyn::test {

// Every allocation through the global operator new of the test program, counted from its start: the difference
// over a stretch of play is the number of allocations made in it.
uint64_t AllocationCount();

// Blocks from the global operator new that are not yet given back: what the test program holds through new now.
int64_t LiveAllocationCount();

}  // namespace vyn::test
