/*
 * Loads a named sound through a QelSoundDataReader and keeps it either as one block of decoded
 * frames or as an open reader to be read in chunks. LoadData copies the format out of the reader,
 * picks the form and releases everything on failure. Release lets go of a source that still has
 * the buffer set before it frees the frames.
 */
#include "qelFramework/sound/SoundBuffer.h"

#include <cstring>
#include <new>

#include "qelFramework/QelSoundManager_OpenSL.h"

namespace {

int32_t CeilDiv(int64_t value, int64_t divisor) {
    return static_cast<int32_t>((value + divisor - 1) / divisor);
}

char* CopyName(const char* name) {
    const size_t size = std::strlen(name) + 1;
    auto* copy = new char[size];
    std::memcpy(copy, name, size);
    return copy;
}

}  // namespace

QelSoundBuffer::QelSoundBuffer() {
    Initialize();
}

QelSoundBuffer::~QelSoundBuffer() {
    Release();
}

// Overwrites the pointers without freeing them, so on a used buffer Release must come first.
void QelSoundBuffer::Initialize() {
    kind = kEmpty;
    fileName = nullptr;
    source = nullptr;
    dataSize = 0;
    sampleRate = 0;
    bytesPerSample = 0;
    channels = 0;
    frameSize = 0;
    chunkCount = 0;
    loopStart = 0;
    endFrame = 0;
    reader.Initialize();
    chunkFrames = 0;
    pcmData = nullptr;
}

int QelSoundBuffer::LoadData(const char* name, int type, int unused, QelFileManager* files) {
    Release();
    reader.Initialize();
    if (name == nullptr || !reader.Open(name, unused, files, false)) {
        SoundLogOpenSL(__LINE__, "LoadData", "failed: open filename=[%s]", name != nullptr ? name : "");
        kind = kEmpty;
        return 0;
    }
    // Must precede the copies below so that they hold the shortened size: 100000 frames with
    // endFrame 80000 hide 20000. An endFrame past the end gives a negative trail, which is clamped
    // to 0.
    if (reader.endFrame > 0) reader.SetAdjustCount(0, reader.frames - reader.endFrame);

    dataSize = reader.dataSize;
    sampleRate = reader.sampleRate;
    bytesPerSample = reader.bytesPerSample;
    channels = reader.channels;
    frameSize = reader.frameSize;
    loopStart = reader.loopStart;
    endFrame = reader.endFrame;
    chunkFrames = sampleRate;
    delete[] fileName;
    fileName = CopyName(name);

    const int64_t secondBytes = int64_t{sampleRate} * frameSize;
    int result = 0;
    if (secondBytes > 0) {
        // At 44100 Hz in 16-bit stereo a second is 176400 bytes: 529200 bytes give 3 and load
        // whole, 529204 round up to 4 and stream.
        if (type == kByLength) type = CeilDiv(dataSize, secondBytes) <= kWholeSoundSeconds ? kLoadWhole : kLoadStreamed;
        if (type == kLoadWhole) {
            result = LoadData_One(reader);
            // The frames are all in memory now, and the buffer keeps its own copies of the format
            // because closing zeroes the reader's.
            reader.Close();
        } else if (type == kLoadStreamed) {
            result = LoadData_List(reader);
        }
    }
    if (!result) {
        Release();
        kind = kEmpty;
    }
    return result;
}

int QelSoundBuffer::LoadData_One(QelSoundDataReader& data) {
    chunkCount = 1;
    delete[] pcmData;
    pcmData = new (std::nothrow) char[dataSize > 0 ? dataSize : 1];
    const int wanted = frameSize > 0 ? dataSize / frameSize : 0;
    int got = 0;
    if (pcmData != nullptr) {
        data.Seek(0);
        got = data.Read(pcmData, 0, wanted);
    }
    if (pcmData == nullptr || got != wanted) {
        SoundLogOpenSL(__LINE__, "LoadData_One", "failed: readFrame(%d) != readFrameCount(%d)", wanted, got);
        delete[] pcmData;
        pcmData = nullptr;
        return 0;
    }
    kind = kWhole;
    return 1;
}

int QelSoundBuffer::LoadData_List(QelSoundDataReader&) {
    // The last chunk may be partial: 10.5 seconds make 11 chunks.
    chunkCount = CeilDiv(dataSize, int64_t{chunkFrames} * frameSize);
    kind = kStreamed;
    return 1;
}

// Leaves kind and the format fields as they are; LoadData sets kEmpty itself when it fails.
void QelSoundBuffer::Release() {
    // A player must never outlive the frames it was given.
    if (source != nullptr && source->IsSetBuffer(this)) source->Release();
    source = nullptr;
    reader.Release();
    delete[] pcmData;
    pcmData = nullptr;
    delete[] fileName;
    fileName = nullptr;
    chunkFrames = 0;
}

bool QelSoundBuffer::IsPlaying() const {
    if (kind == kEmpty || source == nullptr) return false;
    return source->IsSetBuffer(this) && source->IsPlay();
}

float QelSoundBuffer::GetPlayTime() const {
    if (dataSize == 0 || sampleRate <= 0 || bytesPerSample <= 0 || channels <= 0) return 0.0f;
    return static_cast<float>(dataSize) / static_cast<float>(sampleRate) / static_cast<float>(bytesPerSample) /
           static_cast<float>(channels);
}
