#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/ByteWriter.h"

// Sound files as the game reads them: 16-bit WAV or Ogg Vorbis, optionally behind the 16-byte "qels" header that
// gives a loop start and an end frame. Tones are made here too, so that a test or the sample game can build a sound
// in one line.

namespace content {

// Interleaved 16-bit frames.
struct Pcm {
    int rate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    int Frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    // The frames from `first` on, `count` of them (to the end when -1).
    Pcm Slice(int first, int count = -1) const;
    // These frames followed by the other's, which must share the format.
    Pcm Then(const Pcm& other) const;
};

enum class Wave { Sine, Square };

// A tone of the given frequency and length, the same on every channel.
Pcm Tone(Wave wave, double frequency, double seconds, int rate = 44100, int channels = 1, int16_t amplitude = 12000);

// A chunk of a RIFF file: four-letter id and body.
struct RiffChunk {
    std::string id;
    Bytes body;
};

// The "fmt " chunk of 16-bit PCM.
RiffChunk FmtChunk(int channels, int rate);
RiffChunk DataChunk(const Pcm& pcm);
// "RIFF", size, "WAVE" and the chunks in the order given. A chunk of odd size is not followed by a pad byte: the
// game's reader takes the next chunk to start right after it.
Bytes RiffWave(const std::vector<RiffChunk>& chunks);
// A plain WAV file: "fmt " then "data".
Bytes WavFile(const Pcm& pcm);

// Ogg Vorbis through the variable-bit-rate encoder; quality -0.1 .. 1. The same input always gives the same bytes.
Bytes OggFile(const Pcm& pcm, float quality = 0.4f);

// "qels", a word readers skip, the loop start frame and the end frame (0: play to the last frame), then the file.
inline constexpr int kSoundHeaderBytes = 16;
Bytes WithSoundHeader(const Bytes& file, int32_t loopStart, int32_t endFrame);

}  // namespace content
