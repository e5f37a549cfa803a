/*
 * Makes 16-bit sample data, cuts and joins it, and encodes it as WAV or Ogg Vorbis bytes. Pcm is
 * the common form: Tone produces it, Slice and Then return new copies, and WavFile and OggFile
 * consume it. The WAV side assembles chunks with RiffWave, while the Ogg side runs libvorbis
 * inside a short-lived encoder object. WithSoundHeader works on finished file bytes, so it can go
 * in front of either format.
 */
#include "content/SoundWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace content {

// Out-of-range requests are trimmed instead of refused: of 10 frames, Slice(8, 5) gives the last
// two, and a start past the end gives none. A negative count means up to the end.
Pcm Pcm::Slice(int first, int count) const {
    const int frames = Frames();
    first = std::clamp(first, 0, frames);
    const int last = count < 0 ? frames : std::min(frames, first + count);
    Pcm part{rate, channels, {}};
    // Frame numbers are multiplied by the channel count because samples are interleaved; the cut
    // never splits a frame.
    part.samples.assign(samples.begin() + first * channels, samples.begin() + last * channels);
    return part;
}

Pcm Pcm::Then(const Pcm& other) const {
    if (other.rate != rate || other.channels != channels) throw std::invalid_argument("Pcm::Then: formats differ");
    Pcm joined = *this;
    joined.samples.insert(joined.samples.end(), other.samples.begin(), other.samples.end());
    return joined;
}

Pcm Tone(Wave wave, double frequency, double seconds, int rate, int channels, int16_t amplitude) {
    const auto frames = static_cast<int>(std::lround(seconds * rate));
    Pcm pcm{rate, channels, {}};
    pcm.samples.reserve(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        // The phase is the position within the current cycle, from 0 up to 1. A 441 Hz square at
        // 44100 frames per second has 100 frames a cycle: 50 at +amplitude, then 50 at -amplitude.
        const double phase = std::fmod(frequency * i / rate, 1.0);
        const double level = wave == Wave::Sine ? std::sin(2.0 * std::numbers::pi * phase) : (phase < 0.5 ? 1.0 : -1.0);
        const auto sample = static_cast<int16_t>(std::lround(level * amplitude));
        pcm.samples.insert(pcm.samples.end(), channels, sample);
    }
    return pcm;
}

RiffChunk FmtChunk(int channels, int rate) {
    ByteWriter body(ByteOrder::Little);
    // In order: format 1 (plain PCM), channels, frames per second, bytes per second, bytes per
    // frame, bits per sample. Stereo at 44100 gives 176400 bytes per second and 4 bytes per frame.
    body.Int16(1).Int16(channels).Int32(rate).Int32(rate * channels * 2).Int16(channels * 2).Int16(16);
    return {"fmt ", body.bytes()};
}

RiffChunk DataChunk(const Pcm& pcm) {
    ByteWriter body(ByteOrder::Little);
    for (int16_t sample : pcm.samples) body.Int16(sample);
    return {"data", body.bytes()};
}

Bytes RiffWave(const std::vector<RiffChunk>& chunks) {
    ByteWriter file(ByteOrder::Little);
    file.Text("RIFF").Int32(0).Text("WAVE");
    for (const RiffChunk& chunk : chunks) {
        if (chunk.id.size() != 4) throw std::invalid_argument("RiffWave: a chunk id has four letters");
        file.Text(chunk.id).Int32(static_cast<int64_t>(chunk.body.size())).Append(chunk.body);
    }
    // The size is known only now, so it replaces the 0 written above. It leaves out the "RIFF" id
    // and the size field itself: a 244-byte file stores 236.
    file.PatchInt32(4, static_cast<int64_t>(file.size()) - 8);
    return file.bytes();
}

Bytes WavFile(const Pcm& pcm) {
    return RiffWave({FmtChunk(pcm.channels, pcm.rate), DataChunk(pcm)});
}

namespace {

// The encoder's state for one stream, torn down on every way out.
class VorbisEncoder {
public:
    VorbisEncoder(const Pcm& pcm, float quality) : channels_(pcm.channels) {
        vorbis_info_init(&info_);
        // When this fails the constructor throws and the destructor does not run, so info_ has to
        // be cleared by hand here.
        if (vorbis_encode_init_vbr(&info_, pcm.channels, pcm.rate, quality) != 0) {
            vorbis_info_clear(&info_);
            throw std::invalid_argument("OggFile: the encoder refuses this format");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        // The stream's serial number is a constant; a random one would make the bytes differ from
        // run to run.
        ogg_stream_init(&stream_, 0x71656C73);
    }
    // Clears in the reverse order of the constructor, since the block refers to the dsp state and
    // the dsp state to info_.
    ~VorbisEncoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    // Good for one call per encoder, because it ends the stream. The three header packets go in
    // first and are flushed, so that audio begins on a page of its own as Vorbis requires.
    Bytes Encode(const Pcm& pcm) {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) AppendPage(page);

        constexpr int kBlockFrames = 1024;
        const int frames = pcm.Frames();
        for (int first = 0; first < frames; first += kBlockFrames) {
            const int count = std::min(kBlockFrames, frames - first);
            float** planes = vorbis_analysis_buffer(&dsp_, count);
            for (int i = 0; i < count; ++i) {
                for (int c = 0; c < channels_; ++c) {
                    // libvorbis wants one float array per channel, so the interleaved samples are
                    // split up; -32768 becomes -1.0 and 32767 stays just below 1.0.
                    planes[c][i] = pcm.samples[static_cast<size_t>(first + i) * channels_ + c] / 32768.0f;
                }
            }
            vorbis_analysis_wrote(&dsp_, count);
            Drain();
        }
        // A count of 0 tells the encoder that the input has ended. The Drain after it collects the
        // blocks held back until then, and the flush writes out the last, partly filled page.
        vorbis_analysis_wrote(&dsp_, 0);
        Drain();
        while (ogg_stream_flush(&stream_, &page) != 0) AppendPage(page);
        return bytes_;
    }

private:
    // Moves all blocks that are ready through analysis and bitrate management into packets, and
    // packets into pages. A page comes out only when enough data has gathered; the rest waits in
    // stream_ for a later call.
    void Drain() {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) AppendPage(page);
            }
        }
    }
    void AppendPage(const ogg_page& page) {
        bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
        bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
    }

    int channels_;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    Bytes bytes_;
};

}  // namespace

Bytes OggFile(const Pcm& pcm, float quality) {
    VorbisEncoder encoder(pcm, quality);
    return encoder.Encode(pcm);
}

Bytes WithSoundHeader(const Bytes& file, int32_t loopStart, int32_t endFrame) {
    ByteWriter out(ByteOrder::Little);
    // Four 4-byte fields make up the 16 bytes of kSoundHeaderBytes, so the two must change
    // together. The file's bytes follow unaltered.
    out.Text("qels").Int32(0).Int32(loopStart).Int32(endFrame).Append(file);
    return out.bytes();
}

}  // namespace content
