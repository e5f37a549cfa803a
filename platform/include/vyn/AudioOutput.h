// Where the mixed sound of every playing audio player goes, and how tests read it.
//
// The mix is 44100 Hz, two channels interleaved left first, signed 16-bit samples in native byte order. Each
// player is resampled from its own rate, a mono player is heard on both channels, and its volume level (millibels,
// 0 = unity) and mute apply. Players consume their queued buffers as the output advances:
// - Device: an SDL audio device pulls the mix in real time.
// - Clock: no device; a thread of ours advances the output by CLOCK_MONOTONIC (read through clock_gettime, so a
//   program that substitutes that function steps the sound with it). The mix is discarded.
// - Capture: nothing advances by itself; PullFrames mixes exactly the frames asked for, on the caller's thread.
// While no output runs (at start, or after None was selected), creating an engine starts Device, or Clock when no
// device opens.
#ifndef VYN_AUDIOOUTPUT_H
#define VYN_AUDIOOUTPUT_H

#include <cstddef>
#include <cstdint>
#include <vector>

#define VYN_AUDIO_API __attribute__((visibility("default")))

namespace vyn::audio {

enum class Output { None, Device, Clock, Capture };

struct OutputFormat {
    int rate;           // frames per second
    int channels;       // interleaved, left first
    int bitsPerSample;  // signed, native byte order
};

VYN_AUDIO_API OutputFormat GetOutputFormat();

// Switches to `output` and returns the one now in use (Clock when Device was asked for and no device opens).
// Selecting None stops the output: players keep their queues and consume nothing.
VYN_AUDIO_API Output SelectOutput(Output output);
VYN_AUDIO_API Output CurrentOutput();

// Capture only: mixes the next `frames` frames and advances every playing player by them; buffer-queue callbacks
// run on the calling thread before it returns. Empty when the output is not Capture.
VYN_AUDIO_API std::vector<int16_t> PullFrames(std::size_t frames);

}  // namespace vyn::audio

#endif
