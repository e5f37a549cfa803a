/*
 * Turns a file name into a stream of PCM frames whose ends can be hidden. Open gets the file,
 * steps past an optional header, chooses a decoder by the leading bytes and copies its format;
 * reads and seeks then translate between trimmed and decoder positions. Initialize must run before
 * the first Open, which tests pcm and file, and closing returns to that same state.
 */
#include "qelFramework/sound/SoundDataReader.h"

#include <algorithm>
#include <cstring>

#include "qelFramework/io/BinaryReader.h"
#include "qelFramework/io/FileManager.h"
#include "qelFramework/sound/PcmReader.h"

namespace {

// The caller owns the reader on both paths; Close deletes it.
QelFileReader* OpenSoundFile(const char* name, QelFileManager* files) {
    if (files != nullptr) return files->OpenFileForResource(name, true, kSoundLoadWholeLimit);
    auto* reader = new QelFileReader();
    if (reader->OpenResourceFile(name, 0, -1, false, -1, 0)) return reader;
    delete reader;
    return nullptr;
}

// The first four bytes as a terminated string; empty after a short read.
void ReadMagic(QelFileReader& reader, char (&magic)[5]) {
    std::memset(magic, 0, sizeof magic);
    if (reader.Read(magic, 4) != 4) magic[0] = '\0';
}

QelLinearPCMReader* ReaderForMagic(const char (&magic)[5]) {
    if (std::strcmp(magic, "RIFF") == 0) return new QelWavFileReader();
    if (std::strcmp(magic, "OggS") == 0) return new QelOggFileReader();
    return nullptr;
}

}  // namespace

void QelSoundDataReader::Initialize() {
    frames = 0;
    dataSize = 0;
    sampleRate = 0;
    bytesPerSample = 0;
    channels = 0;
    frameSize = 0;
    loopStart = 0;
    endFrame = 0;
    opened = false;
    leadingTrim = 0;
    trailingTrim = 0;
    pcm = nullptr;
    file = nullptr;
}

void QelSoundDataReader::Release() {
    Close();
    Initialize();
}

int QelSoundDataReader::Open(const char* name, int unused, QelFileManager* files, bool) {
    if (pcm != nullptr || file != nullptr) Close();
    if (name == nullptr) return 0;
    file = OpenSoundFile(name, files);
    if (file == nullptr) return 0;

    char magic[5];
    ReadMagic(*file, magic);
    if (std::strcmp(magic, kSoundHeaderMagic) == 0) {
        // This integer is skipped; with the magic and the two integers after it, it makes up the
        // 16 header bytes.
        file->ReadIntLittle();
        loopStart = file->ReadIntLittle();
        endFrame = file->ReadIntLittle();
        // The rest of the file reads as a window of its own, starting at 0.
        file->SetAdjustPosition(kSoundHeaderSize, 0);
        ReadMagic(*file, magic);
    }
    // Detection consumed the magic, which the decoder has to read again itself.
    file->Seek(0, QelBinaryReader::kSeekStart);

    pcm = ReaderForMagic(magic);
    if (pcm == nullptr || !pcm->Open(file, unused)) {
        Close();
        return 0;
    }
    frames = pcm->frames;
    dataSize = pcm->dataSize;
    sampleRate = pcm->sampleRate;
    bytesPerSample = pcm->bytesPerSample;
    channels = pcm->channels;
    frameSize = pcm->frameSize;
    opened = true;
    return 1;
}

int QelSoundDataReader::Read(char* dst, int byteOffset, int count) {
    if (pcm == nullptr) return 0;
    // The decoder does not know of the trailing trim, so the end is enforced here: 80000 frames,
    // no leading trim and position 79000 cut a request for 44100 to 1000.
    count = std::min(count, frames + leadingTrim - pcm->GetFramePosition());
    if (count <= 0) return 0;
    return std::min(pcm->Read(dst, byteOffset, count), count);
}

void QelSoundDataReader::Seek(int frame) {
    if (pcm != nullptr) pcm->Seek(frame + leadingTrim);
}

int QelSoundDataReader::GetFramePosition() const {
    return pcm != nullptr ? pcm->GetFramePosition() - leadingTrim : 0;
}

void QelSoundDataReader::SetAdjustCount(int lead, int trail) {
    if (pcm == nullptr) return;
    leadingTrim = std::max(0, lead);
    trailingTrim = std::max(0, trail);
    const auto hidden = static_cast<int32_t>(std::min<int64_t>(frames, int64_t{leadingTrim} + trailingTrim));
    frames -= hidden;
    dataSize -= hidden * frameSize;
    // Seek adds the trim back, so the decoder lands at the larger of its old position and
    // leadingTrim.
    Seek(std::max(0, pcm->GetFramePosition() - leadingTrim));
}

void QelSoundDataReader::Close() {
    if (pcm != nullptr) {
        // The decoder goes first because tearing it down can still call into the file, as the Ogg
        // reader's close callback does.
        pcm->Release();
        delete pcm;
    }
    if (file != nullptr) {
        file->Close();
        delete file;
    }
    Initialize();
}
