#pragma once

namespace vyn::bench {

// Each adds its benchmarks to Google Benchmark's list, in the order the program runs them.
void RegisterFileBenchmarks();
void RegisterMusicBenchmarks();
void RegisterSceneBenchmarks();
// Quits the game that the scene benchmarks left running.
void ReleaseSceneBenchmarks();

}  // namespace vyn::bench
