// One update and one draw of each scene: Logic with the GL calls going to empty functions, Frame on the driver up to
// glFinish. Each reports its draw calls and heap allocations per frame and the peak accounted memory of the whole
// run, from boot through the set-up to the last measured frame.

#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/Benchmarks.h"
#include "bench/HeadlessGame.h"
#include "bench/HeapCount.h"
#include "bench/Scenes.h"
#include "bench/SwitchedGl.h"

namespace vyn::bench {
namespace {

// The game of the benchmark that ran last, kept while the next one measures the same scene in the same GL mode:
// Google Benchmark calls a benchmark several times while it settles on an iteration count.
struct Played {
    std::unique_ptr<HeadlessGame> game;
    Scene scene{};
    GlMode mode{};
    std::string failed;
};

Played& Current() {
    static Played played;
    return played;
}

Played& PlayedScene(Scene scene, GlMode mode) {
    Played& played = Current();
    if (played.game != nullptr && played.scene == scene && played.mode == mode) return played;
    played.game.reset();
    SetGlMode(mode);
    ResetPeakAccountedMemory();
    const std::string pack = std::filesystem::path(VYN_SAMPLE_PACK).parent_path().string();
    played.game = std::make_unique<HeadlessGame>(pack, kSceneWidth, kSceneHeight);
    played.scene = scene;
    played.mode = mode;
    played.failed = PlayToScene(*played.game, scene);
    if (played.failed.empty() && mode == GlMode::Real) {
        if (std::string problems = played.game->TakeProblems(); !problems.empty()) played.failed = problems;
    }
    return played;
}

void MeasureScene(benchmark::State& state, Scene scene, GlMode mode) {
    Played& played = PlayedScene(scene, mode);
    if (!played.failed.empty()) {
        state.SkipWithError(played.failed.c_str());
        return;
    }
    SetGlMode(mode);
    HeadlessGame& game = *played.game;
    uint64_t drawCalls = 0, allocations = 0;
    const SpellCount spellsBefore = BattleSpells();
    for (auto _ : state) {
        game.AdvanceOneUpdate();
        const uint64_t drawsBefore = DrawCalls();
        const uint64_t allocationsBefore = HeapAllocations();
        const auto start = std::chrono::steady_clock::now();
        game.Render();
        if (mode == GlMode::Real) glFinish();
        const auto end = std::chrono::steady_clock::now();
        drawCalls += DrawCalls() - drawsBefore;
        allocations += HeapAllocations() - allocationsBefore;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (std::string ended = KeepScene(game, scene); !ended.empty()) {
            state.SkipWithError(ended.c_str());
            break;
        }
    }
    if (mode == GlMode::Real) {
        if (std::string problems = game.TakeProblems(); !problems.empty()) state.SkipWithError(problems.c_str());
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["draws"] = frames > 0 ? static_cast<double>(drawCalls) / frames : 0.0;
    state.counters["allocs"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
    if (scene == Scene::Battle) {
        state.counters["casts"] = static_cast<double>(BattleSpells().casts - spellsBefore.casts);
        state.counters["hurt"] = static_cast<double>(BattleSpells().enemiesHurt - spellsBefore.enemiesHurt);
    }
    state.counters["peakMiB"] = static_cast<double>(PeakAccountedMemory()) / (1024.0 * 1024.0);
}

void Register(const char* kind, Scene scene, GlMode mode) {
    const std::string name = std::string(kind) + "/" + SceneName(scene);
    benchmark::RegisterBenchmark(name.c_str(),
                                 [scene, mode](benchmark::State& state) { MeasureScene(state, scene, mode); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

// Logic first, then Frame, each scene set up once per GL mode.
void RegisterSceneBenchmarks() {
    for (const Scene scene : {Scene::Town, Scene::World, Scene::Battle, Scene::Items}) {
        Register("Logic", scene, GlMode::Null);
    }
    for (const Scene scene : {Scene::Town, Scene::World, Scene::Battle, Scene::Items}) {
        Register("Frame", scene, GlMode::Real);
    }
}

void ReleaseSceneBenchmarks() {
    Current().game.reset();
}

}  // namespace vyn::bench
