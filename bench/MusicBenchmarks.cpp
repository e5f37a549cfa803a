// 30 seconds of Ogg Vorbis music: through the game's refill path (the pack's reader, the streamed sound buffer and a
// player's queue, refilled at the sound thread's pace while the output consumes it), against ov_read alone over the
// same bytes in memory. Only the refill passes are timed; the output's mixing is not. Both count the CPU time of the
// decoding thread, which is all the work either does: on a busy machine wall time mostly measures the other loads.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <vorbis/vorbisfile.h>
#include <vyn/AudioOutput.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/Benchmarks.h"
#include "content/SoundWriter.h"
#include "qelFramework/QelSoundManage.h"
#include "qelFramework/io/FileManager.h"
#include "tests/support/SteppedClock.h"

namespace vyn::bench {
namespace {

constexpr int kRate = 44100;
constexpr int kSeconds = 30;
constexpr const char* kMusic = "music.ogg";
// The output consumes this much between two refill passes.
constexpr int kPassMilliseconds = kRefillPeriodMs;

// CPU seconds of the calling thread. The stepped clock stands in for clock_gettime while the music plays, so this
// asks the kernel another way.
double ThreadCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// A stereo tune of a few voices: enough for the encoder to spend bits the way it does on music.
std::vector<uint8_t> Music() {
    content::Pcm pcm;
    pcm.rate = kRate;
    pcm.channels = 2;
    pcm.samples.resize(static_cast<size_t>(kRate) * kSeconds * 2);
    const double notes[] = {261.6, 329.6, 392.0, 523.3, 440.0, 349.2, 293.7, 196.0};
    for (int frame = 0; frame < kRate * kSeconds; ++frame) {
        const double t = static_cast<double>(frame) / kRate;
        const int beat = frame / (kRate / 4);
        const double lead = notes[beat % 8], bass = notes[(beat / 4) % 8] / 2;
        const double fade = 1.0 - std::fmod(t * 4, 1.0) * 0.7;
        const double left = 0.35 * std::sin(2 * M_PI * lead * t) * fade + 0.25 * std::sin(2 * M_PI * bass * t);
        const double right = 0.25 * std::sin(2 * M_PI * lead * 1.5 * t) * fade + 0.3 * std::sin(2 * M_PI * bass * t);
        pcm.samples[2 * frame] = static_cast<int16_t>(left * 20000);
        pcm.samples[2 * frame + 1] = static_cast<int16_t>(right * 20000);
    }
    return content::OggFile(pcm);
}

const std::vector<uint8_t>& MusicBytes() {
    static const std::vector<uint8_t> bytes = Music();
    return bytes;
}

void MusicStream(benchmark::State& state) {
    BenchFiles files;
    files.Add(kMusic, MusicBytes());
    files.Write();
    QelFileManager pack{};
    pack.Initialize();
    audio::SelectOutput(audio::Output::Capture);
    QelSoundManager sound;
    if (pack.SetFileInfo_ModeOnePack(BenchFiles::kPackPattern, true, BenchFiles::kScramble) == 0 ||
        sound.Initialize(1, 1) == 0 || sound.LoadSoundData(kMusic, 0, QelSoundBuffer::kLoadStreamed, 0, &pack) == 0) {
        state.SkipWithError("the music did not load");
        sound.Release();
        pack.Release();
        return;
    }
    const int64_t frames = sound.buffers[0].FrameCount();
    test::SteppedClock::Start();
    for (auto _ : state) {
        double seconds = 0;
        const auto timed = [&](auto&& step) {
            const double start = ThreadCpuSeconds();
            step();
            seconds += ThreadCpuSeconds() - start;
        };
        timed([&] { sound.Play(0, 0, false, -1, 0); });
        // Until the last frame is queued; the queue is a few chunks deep, so the output runs a few seconds behind.
        for (int pass = 0; sound.sources[0].queuedPosition < frames; ++pass) {
            if (pass > 2 * kSeconds * 1000 / kPassMilliseconds) {
                state.SkipWithError("the refill did not reach the end");
                break;
            }
            test::SteppedClock::AdvanceMilliseconds(kPassMilliseconds);
            timed([&] { sound.UpdateSource(0, true); });
            audio::PullFrames(kRate * kPassMilliseconds / 1000);
        }
        sound.sources[0].Stop(false);
        state.SetIterationTime(seconds);
    }
    test::SteppedClock::Stop();
    state.counters["frames"] = static_cast<double>(frames);
    sound.Release();
    pack.Release();
}

// Reads from a byte vector for libvorbisfile.
struct MemoryFile {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    const size_t wanted = size * count;
    const size_t left = file->bytes->size() - file->at;
    const size_t n = std::min(wanted, left);
    std::memcpy(out, file->bytes->data() + file->at, n);
    file->at += n;
    return size > 0 ? n / size : 0;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(source);
    const auto size = static_cast<ogg_int64_t>(file->bytes->size());
    ogg_int64_t to = whence == SEEK_SET   ? offset
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file->at) + offset
                                          : size + offset;
    if (to < 0 || to > size) return -1;
    file->at = static_cast<size_t>(to);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryFile*>(source)->at);
}

// Opened once, as the game opens its music before playing it; each iteration decodes from the first frame.
void BareVorbis(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = MusicBytes();
    std::vector<char> second(static_cast<size_t>(kRate) * 4);
    MemoryFile file{&bytes};
    OggVorbis_File vorbis;
    if (ov_open_callbacks(&file, &vorbis, nullptr, 0, {ReadMemory, SeekMemory, nullptr, TellMemory}) != 0) {
        state.SkipWithError("the music did not open");
        return;
    }
    int64_t frames = 0;
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        if (ov_pcm_seek(&vorbis, 0) != 0) {
            state.SkipWithError("the music did not seek");
            break;
        }
        frames = 0;
        int section = 0;
        for (;;) {
            size_t filled = 0;
            while (filled < second.size()) {
                const long got = ov_read(&vorbis, second.data() + filled, static_cast<int>(second.size() - filled), 0,
                                         2, 1, &section);
                if (got <= 0) break;
                filled += static_cast<size_t>(got);
            }
            frames += static_cast<int64_t>(filled / 4);
            benchmark::DoNotOptimize(second.data());
            if (filled < second.size()) break;
        }
        state.SetIterationTime(ThreadCpuSeconds() - start);
    }
    ov_clear(&vorbis);
    state.counters["frames"] = static_cast<double>(frames);
}

}  // namespace

void RegisterMusicBenchmarks() {
    benchmark::RegisterBenchmark("MusicStream", MusicStream)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BareVorbis", BareVorbis)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace vyn::bench
