/*
 * Parses a RIFF/WAVE container and serves its sample data in whole frames. Open walks the chunk
 * list once, notes where the sample data lies without reading it, and sets the derived values
 * (frameSize, frames, source) after the last check has passed. Read then turns framePosition into
 * a byte position in the source and advances it by the frames delivered. Close drops the chunk
 * tables and the file that was opened by path.
 */
#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "qelFramework/io/BinaryReader.h"
#include "qelFramework/sound/PcmReader.h"

namespace {

// Reads exactly `count` bytes; false on a short read.
bool ReadExact(QelBinaryReader& reader, void* dst, int count) {
    return reader.Read(dst, count) == count;
}

// Little-endian whatever the host: 44 AC 00 00 gives 44100. The bytes are widened to uint32_t
// first, so shifting the top one by 24 cannot overflow a signed int. On a short read value keeps
// its old content.
bool ReadInt32(QelBinaryReader& reader, int32_t& value) {
    uint8_t bytes[4];
    if (!ReadExact(reader, bytes, 4)) return false;
    value = static_cast<int32_t>(uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
                                 uint32_t{bytes[3]} << 24);
    return true;
}

// The cast restores the sign: FE FF is 0xFFFE and becomes -2.
bool ReadInt16(QelBinaryReader& reader, int16_t& value) {
    uint8_t bytes[2];
    if (!ReadExact(reader, bytes, 2)) return false;
    value = static_cast<int16_t>(bytes[0] | bytes[1] << 8);
    return true;
}

bool ReadTag(QelBinaryReader& reader, char (&tag)[4]) {
    return ReadExact(reader, tag, 4);
}

// Tags have no terminator, so exactly four bytes are compared and a shorter name needs its
// padding, as in "fmt ".
bool IsTag(const char (&tag)[4], const char* name) {
    return std::memcmp(tag, name, 4) == 0;
}

constexpr int kSmplValueBytes = 9 * 4;
constexpr int kSampleLoopBytes = 6 * 4;

}  // namespace

QelWavFileReader::~QelWavFileReader() {
    Release();
}

// The file reader stays in ownedFile even when opening or parsing fails; Close deletes it. The
// second argument has no effect.
int QelWavFileReader::Open(const char* path, int unused) {
    ownedFile = new QelFileReader();
    if (!ownedFile->Open(path, 0, -1, false, -1, 0)) return 0;
    return Open(ownedFile, unused);
}

int QelWavFileReader::Open(QelBinaryReader* reader, int) {
    if (reader == nullptr) return 0;
    delete[] extraFormat;
    delete[] sampleLoops;
    extraFormat = nullptr;
    sampleLoops = nullptr;
    hasFmt = hasData = hasSmpl = false;

    // The container may begin anywhere in the reader, so its end is counted from here and not from
    // 0.
    const int start = reader->GetPosition();
    char tag[4];
    int32_t riffSize = 0;
    if (!ReadTag(*reader, tag) || !IsTag(tag, "RIFF") || !ReadInt32(*reader, riffSize)) return 0;
    if (!ReadTag(*reader, tag) || !IsTag(tag, "WAVE")) return 0;

    const int64_t riffEnd = int64_t{start} + riffSize;
    while (reader->GetPosition() < riffEnd) {
        if (!ReadTag(*reader, tag)) return 0;
        // This is the position of the size field, not of the payload, hence the + 4 wherever a
        // chunk position is used. With the tag at 36 it is 40, the payload starts at 44, and 1000
        // bytes of payload put the next chunk at 1044.
        const int chunkPosition = reader->GetPosition();
        int32_t chunkSize = 0;
        if (!ReadInt32(*reader, chunkSize)) return 0;
        // A negative size would send the next chunk backwards.
        if (chunkSize < 0) return 0;
        // Computed in 64 bits because a chunk size near INT_MAX would overflow an int; Seek takes
        // an int, so a larger target is refused.
        const int64_t next = int64_t{chunkPosition} + 4 + chunkSize;
        if (next > INT_MAX) return 0;

        if (IsTag(tag, "fmt ")) {
            fmtPosition = chunkPosition;
            fmtSize = chunkSize;
            if (!ReadInt16(*reader, formatTag) || !ReadInt16(*reader, storedChannels) ||
                !ReadInt32(*reader, storedSampleRate) || !ReadInt32(*reader, byteRate) ||
                !ReadInt16(*reader, blockAlign) || !ReadInt16(*reader, bitsPerSample)) {
                return 0;
            }
            // Format 1 is plain PCM and ends after the 16 bytes read above. Other formats go on
            // with a 16-bit size and that many bytes, so the allocation is at most 32767 bytes.
            if (formatTag != 1) {
                if (!ReadInt16(*reader, extraFormatSize)) return 0;
                if (extraFormatSize > 0) {
                    delete[] extraFormat;
                    extraFormat = new uint8_t[extraFormatSize];
                    if (!ReadExact(*reader, extraFormat, extraFormatSize)) return 0;
                }
            }
            hasFmt = true;
        } else if (IsTag(tag, "data")) {
            // Just the place is noted; the seek at the end of the loop skips the samples. If the
            // chunk occurs twice, the later one counts.
            dataPosition = chunkPosition;
            dataChunkSize = chunkSize;
            hasData = true;
        } else if (IsTag(tag, "smpl")) {
            int32_t values[9];
            for (int32_t& value : values) {
                if (!ReadInt32(*reader, value)) return 0;
            }
            manufacturer = values[0];
            product = values[1];
            samplePeriod = values[2];
            midiUnityNote = values[3];
            midiPitchFraction = values[4];
            smpteFormat = values[5];
            smpteOffset = values[6];
            sampleLoopCount = values[7];
            samplerDataSize = values[8];
            if (sampleLoopCount > 0) {
                // The loops must lie inside their chunk; a larger count is a lie, not a reason to allocate.
                const int64_t loopBytes = int64_t{sampleLoopCount} * kSampleLoopBytes;
                if (loopBytes > int64_t{chunkSize} - kSmplValueBytes) return 0;
                // chunkSize comes from the file too, so the loops are also held against the real
                // length before anything is allocated. Two loops take 48 bytes and need a chunk of
                // at least 84.
                if (reader->GetPosition() + loopBytes > reader->GetLength()) return 0;
                delete[] sampleLoops;
                sampleLoops = new SampleLoop[sampleLoopCount];
                for (int i = 0; i < sampleLoopCount; ++i) {
                    int32_t loop[6];
                    for (int32_t& value : loop) {
                        if (!ReadInt32(*reader, value)) return 0;
                    }
                    sampleLoops[i] = {loop[0], loop[1], loop[2], loop[3], loop[4], loop[5]};
                }
            }
            hasSmpl = true;
        }
        // No pad byte after a chunk of odd size: the next one starts right behind it.
        if (reader->GetPosition() < next && !reader->Seek(static_cast<int>(next), QelBinaryReader::kSeekStart)) {
            return 0;
        }
    }

    // The chunks may come in either order, so nothing is derived from them before the walk is
    // over.
    if (!hasFmt || !hasData) return 0;
    if (storedChannels <= 0 || blockAlign <= 0 || storedSampleRate <= 0) return 0;
    // The checks around this line keep frameSize above 0, which the divisions here and in Read
    // depend on.
    const int sampleBytes = blockAlign / storedChannels;
    if (sampleBytes <= 0) return 0;
    // The data must be there: a truncated file fails here rather than playing what lies past its end.
    if (int64_t{dataPosition} + 4 + dataChunkSize > reader->GetLength()) return 0;

    dataSize = dataChunkSize;
    sampleRate = storedSampleRate;
    bytesPerSample = sampleBytes;
    channels = storedChannels;
    frameSize = channels * bytesPerSample;
    // An incomplete frame at the end is dropped: 1002 bytes of 4-byte frames give 250.
    frames = dataSize / frameSize;
    framePosition = 0;
    // The reader is borrowed and must outlive its use by Read.
    source = reader;
    return 1;
}

// count and the result are in frames, byteOffset is in bytes; dst needs room for byteOffset +
// count * frameSize bytes. With 250 frames, no trim and framePosition 240, a request for 100 is
// cut to 10.
int QelWavFileReader::Read(char* dst, int byteOffset, int count) {
    if (source == nullptr || !hasData || dst == nullptr || count <= 0) return 0;
    if (framePosition < 0 || framePosition >= frames + leadingTrim) return 0;
    count = std::min(count, frames + leadingTrim - framePosition);
    if (count <= 0) return 0;
    const int64_t place = int64_t{dataPosition} + 4 + int64_t{frameSize} * framePosition;
    const int64_t bytes = int64_t{frameSize} * count;
    if (place > INT_MAX || bytes > INT_MAX) return 0;
    // A reader that already stands there (the usual case when streaming) is not moved.
    if (source->GetPosition() != place && !source->Seek(static_cast<int>(place), QelBinaryReader::kSeekStart)) {
        return 0;
    }
    // A short read may end inside a frame. With 4-byte frames, 38 bytes count as 9 frames, and the
    // next call seeks back to the start of the tenth.
    const int got = source->Read(dst + byteOffset, static_cast<int>(bytes));
    const int delivered = got > 0 ? got / frameSize : 0;
    framePosition += delivered;
    return delivered;
}

// May be called twice: the pointers are nulled after they are freed.
void QelWavFileReader::Close() {
    if (ownedFile != nullptr) {
        ownedFile->Close();
        delete ownedFile;
        ownedFile = nullptr;
    }
    delete[] sampleLoops;
    sampleLoops = nullptr;
    delete[] extraFormat;
    extraFormat = nullptr;
    hasFmt = hasData = hasSmpl = false;
    sampleLoopCount = 0;
    Initialize();
}
