/*
 * Decodes Ogg Vorbis into 16-bit PCM, with libvorbisfile pulling its bytes from a QelBinaryReader
 * through static callbacks. Opening fills in the format fields that later reads compute with, and
 * reading seeks the decoder only when it stands elsewhere. The opened flag tells whether state
 * holds a live decoder that ov_clear must tear down, which also closes the reader.
 */
#include <algorithm>
#include <climits>

#include "qelFramework/io/BinaryReader.h"
#include "qelFramework/sound/PcmReader.h"

namespace {

constexpr int kLittleEndian = 0;
constexpr int kSampleBytes = 2;
constexpr int kSigned = 1;

QelBinaryReader* ReaderOf(void* source) {
    return static_cast<QelBinaryReader*>(source);
}

}  // namespace

QelOggFileReader::~QelOggFileReader() {
    Close();
    Release();
}

size_t QelOggFileReader::ReadCallback(void* buffer, size_t size, size_t count, void* source) {
    QelBinaryReader* reader = ReaderOf(source);
    if (reader == nullptr || buffer == nullptr || size == 0) return 0;
    // Dividing first keeps size * count from overflowing, and the result fits the int that Read
    // takes.
    const size_t wanted = std::min<size_t>(size * std::min<size_t>(count, INT_MAX / size), INT_MAX);
    const int got = reader->Read(buffer, static_cast<int>(wanted));
    // The reader gives -1 at the end; the decoder counts bytes.
    return got > 0 ? static_cast<size_t>(got) : 0;
}

int QelOggFileReader::SeekCallback(void* source, ogg_int64_t offset, int whence) {
    QelBinaryReader* reader = ReaderOf(source);
    if (reader == nullptr) return 0;
    if (!reader->Seek(static_cast<int>(offset), QelBinaryReader::GetSeekPosition(whence))) return -1;
    // libvorbisfile treats only -1 as a failed seek, so a returned position counts as success.
    return reader->GetPosition();
}

int QelOggFileReader::CloseCallback(void* source) {
    QelBinaryReader* reader = ReaderOf(source);
    if (reader == nullptr) return 0;
    reader->Close();
    return 1;
}

long QelOggFileReader::TellCallback(void* source) {
    QelBinaryReader* reader = ReaderOf(source);
    return reader != nullptr ? reader->GetPosition() : 0;
}

int QelOggFileReader::Open(const char* path, int unused) {
    ownedFile = new QelFileReader();
    if (!ownedFile->Open(path, 0, -1, false, -1, 0)) return 0;
    return Open(ownedFile, unused);
}

int QelOggFileReader::Open(QelBinaryReader* reader, int) {
    if (reader == nullptr) return 0;
    if (opened) {
        ov_clear(&state);
        opened = false;
    }
    callbacks = {ReadCallback, SeekCallback, CloseCallback, TellCallback};
    // On failure the decoder clears its state itself, without closing the reader.
    if (ov_open_callbacks(reader, &state, nullptr, 0, callbacks) != 0) {
        state = {};
        return 0;
    }
    opened = true;
    const vorbis_info* info = ov_info(&state, -1);
    // The total is 64-bit, so the size below is computed in 64 bits. Stereo takes 4 bytes a frame:
    // 536870911 frames pass and one more is refused.
    const ogg_int64_t total = ov_pcm_total(&state, -1);
    // The decoded size must fit the 32-bit sizes of the buffers.
    if (info == nullptr || info->channels <= 0 || info->rate <= 0 || total < 0 ||
        total * kSampleBytes * info->channels > INT_MAX) {
        ov_clear(&state);
        state = {};
        opened = false;
        return 0;
    }
    channels = info->channels;
    sampleRate = static_cast<int32_t>(info->rate);
    frames = static_cast<int32_t>(total);
    bytesPerSample = kSampleBytes;
    frameSize = kSampleBytes * channels;
    dataSize = frameSize * frames;
    framePosition = 0;
    source = reader;
    return 1;
}

int QelOggFileReader::Read(char* dst, int byteOffset, int count) {
    if (!opened || source == nullptr || dst == nullptr || count <= 0) return 0;
    if (framePosition < 0 || framePosition >= frames + leadingTrim) return 0;
    // With 70 frames, a leading trim of 10 and framePosition 75, a request for 20 is cut to 5.
    count = std::min(count, frames + leadingTrim - framePosition);
    if (count <= 0) return 0;
    // Seeking re-reads and re-decodes pages, so a decoder that already stands at the frame is left there.
    if (ov_pcm_tell(&state) != framePosition && ov_pcm_seek(&state, framePosition) != 0) return 0;
    const int wanted = count * frameSize;
    int got = 0;
    // One ov_read may return far less than asked, so it repeats until the request is filled. 0 is
    // the end and a negative result an error; either keeps what was already decoded.
    while (got < wanted) {
        const long result =
            ov_read(&state, dst + byteOffset + got, wanted - got, kLittleEndian, kSampleBytes, kSigned, nullptr);
        if (result < 1) break;
        got += static_cast<int>(std::min<long>(result, wanted - got));
    }
    const int delivered = got / frameSize;
    framePosition += delivered;
    return delivered;
}

void QelOggFileReader::Close() {
    // ov_clear calls CloseCallback on the reader, so it must run before ownedFile is deleted. A
    // second Close finds nothing left to free, which the destructor relies on because Release
    // closes again.
    if (opened) ov_clear(&state);
    state = {};
    opened = false;
    if (ownedFile != nullptr) {
        ownedFile->Close();
        delete ownedFile;
        ownedFile = nullptr;
    }
    Initialize();
}
