#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>

class QelBinaryReader;
class QelFileReader;

// Sources of interleaved 16-bit little-endian PCM frames that can be read from any frame position. A frame holds one
// sample per channel. Read returns the frames really delivered. Sound thread and game thread, one at a time.

class QelLinearPCMReader {
public:
    virtual ~QelLinearPCMReader() = default;
    virtual void Initialize();
    virtual void Release();
    // The int is not used.
    virtual int Open(QelBinaryReader* reader, int unused) = 0;
    virtual int Open(const char* path, int unused) = 0;
    // Frames delivered to dst + byteOffset.
    virtual int Read(char* dst, int byteOffset, int frames) = 0;
    virtual void Close() = 0;
    virtual void Seek(int frame);
    virtual int GetFramePosition() const;
    virtual void SetAdjustCount(int lead, int trail);

    int32_t frames = 0;
    int32_t dataSize = 0;
    int32_t sampleRate = 0;
    int32_t bytesPerSample = 1;
    int32_t channels = 1;
    int32_t frameSize = 1;
    // The next frame to read, leading trim included.
    int32_t framePosition = 0;
    int32_t leadingTrim = 0;
    int32_t trailingTrim = 0;
    // Not owned.
    QelBinaryReader* source = nullptr;
};

// RIFF/WAVE with 16-bit PCM; a header with a zero channel count, block align or rate, or a negative data size, fails
// the open (WavFileReader.cpp).
class QelWavFileReader : public QelLinearPCMReader {
public:
    // The "smpl" chunk, stored and not used.
    struct SampleLoop {
        int32_t cuePointId, type, start, end, fraction, playCount;
    };

    QelWavFileReader() = default;
    ~QelWavFileReader() override;
    int Open(QelBinaryReader* reader, int unused) override;
    int Open(const char* path, int unused) override;
    int Read(char* dst, int byteOffset, int frames) override;
    void Close() override;

    bool hasFmt = false;
    int32_t fmtPosition = 0, fmtSize = 0;
    int16_t formatTag = 0;
    int16_t storedChannels = 0;
    int32_t storedSampleRate = 0;
    int32_t byteRate = 0;
    int16_t blockAlign = 0;
    int16_t bitsPerSample = 0;
    int16_t extraFormatSize = 0;
    uint8_t* extraFormat = nullptr;
    bool hasData = false;
    int32_t dataPosition = 0, dataChunkSize = 0;
    bool hasSmpl = false;
    int32_t manufacturer = 0, product = 0, samplePeriod = 0, midiUnityNote = 0, midiPitchFraction = 0, smpteFormat = 0,
            smpteOffset = 0, sampleLoopCount = 0, samplerDataSize = 0;
    SampleLoop* sampleLoops = nullptr;
    // Owned when opened by path.
    QelFileReader* ownedFile = nullptr;
};

// Ogg Vorbis through libvorbisfile, reading through a QelBinaryReader (OggFileReader.cpp).
class QelOggFileReader : public QelLinearPCMReader {
public:
    QelOggFileReader() = default;
    ~QelOggFileReader() override;
    int Open(QelBinaryReader* reader, int unused) override;
    int Open(const char* path, int unused) override;
    int Read(char* dst, int byteOffset, int frames) override;
    void Close() override;

    // libvorbisfile callbacks; the data source is the QelBinaryReader.
    static size_t ReadCallback(void* buffer, size_t size, size_t count, void* source);
    static int SeekCallback(void* source, ogg_int64_t offset, int whence);
    static int CloseCallback(void* source);
    static long TellCallback(void* source);

    OggVorbis_File state{};
    ov_callbacks callbacks{};
    QelFileReader* ownedFile = nullptr;
    bool opened = false;
};
