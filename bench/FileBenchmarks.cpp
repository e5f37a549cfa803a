// A 4 MiB entry loaded from the pack and descrambled, against the same bytes read plainly into a new buffer.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/Benchmarks.h"
#include "qelFramework/io/FileManager.h"
#include "qelFramework/memory/ByteArray.h"

namespace vyn::bench {
namespace {

constexpr int kEntryBytes = 4 * 1024 * 1024;
constexpr const char* kEntry = "entry.bin";

std::vector<uint8_t> EntryBytes() {
    std::vector<uint8_t> bytes(kEntryBytes);
    // The fixed seed gives the same bytes on every run, so figures from different runs are for the
    // same data.
    std::mt19937 random(12);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
    return bytes;
}

// Built before the timed loop, so making and writing the 4 MiB is not in the figures.
struct PackFixture {
    BenchFiles files;
    QelFileManager manager{};
    bool opened = false;

    PackFixture() {
        files.Add(kEntry, EntryBytes());
        files.Write();
        manager.Initialize();
        // Needs files.Write() first: that puts the pack on disk and sets the folder the library
        // looks in.
        opened = manager.SetFileInfo_ModeOnePack(BenchFiles::kPackPattern, true, BenchFiles::kScramble) != 0;
    }
    // The body runs before the members are destroyed, so the manager lets go of the pack while its
    // folder still exists.
    ~PackFixture() { manager.Release(); }
};

void PackRead(benchmark::State& state) {
    PackFixture fixture;
    if (!fixture.opened) {
        state.SkipWithError("the benchmark's pack did not open");
        return;
    }
    for (auto _ : state) {
        bytearray entry = fixture.manager.LoadFile(kEntry);
        if (entry.length != kEntryBytes) {
            state.SkipWithError("the entry did not load whole");
            break;
        }
        benchmark::DoNotOptimize(entry.data);
        benchmark::ClobberMemory();
        // Freed inside the loop, so each iteration pays for its own buffer, as PlainRead does.
        entry.free();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kEntryBytes);
}

void PlainRead(benchmark::State& state) {
    PackFixture fixture;
    const std::string path = fixture.files.PlainPath(kEntry);
    for (auto _ : state) {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // Plain new[] leaves the bytes unset, so no zero filling is timed.
        std::unique_ptr<uint8_t[]> buffer(new uint8_t[kEntryBytes]);
        // A failed open becomes -1, so the one comparison below catches it as well as a failed or
        // short read.
        const ssize_t got = file >= 0 ? pread(file, buffer.get(), kEntryBytes, 0) : -1;
        if (file >= 0) close(file);
        if (got != kEntryBytes) {
            state.SkipWithError("the plain file did not read whole");
            break;
        }
        benchmark::DoNotOptimize(buffer.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kEntryBytes);
}

}  // namespace

void RegisterFileBenchmarks() {
    // The summary in bench/Main.cpp looks results up by these exact names and leaves out the ratio
    // when either is missing.
    benchmark::RegisterBenchmark("PackRead", PackRead)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PlainRead", PlainRead)->Unit(benchmark::kMillisecond);
}

}  // namespace vyn::bench
