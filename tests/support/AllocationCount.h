#pragma once

#include <cstdint>

namespace vyn::test {

// Every allocation through the global operator new of the test program, counted from its start: the difference
// over a stretch of play is the number of allocations made in it.
uint64_t AllocationCount();

}  // namespace vyn::test
