#pragma once

#include <cstdint>

class QelFileManager;
class QelFileReader;
class QelLinearPCMReader;

// Opens a sound file by name, reads the optional "qels" header (loop start, end frame), picks the WAV or Ogg reader
// by the magic and hides frames at both ends (SoundDataReader.cpp).

inline constexpr char kSoundHeaderMagic[5] = "qels";
inline constexpr int kSoundHeaderSize = 16;

class QelSoundDataReader {
public:
    void Initialize();
    void Release();
    // The int and bool are not used; non-zero on success.
    int Open(const char* name, int unused, QelFileManager* files, bool unusedFlag);
    int Read(char* dst, int byteOffset, int frames);
    void Seek(int frame);
    void SetAdjustCount(int lead, int trail);
    void Close();
    int GetFramePosition() const;

    int32_t frames;
    int32_t dataSize;
    int32_t sampleRate;
    int32_t bytesPerSample;
    int32_t channels;
    int32_t frameSize;
    int32_t loopStart;
    // Above 0: the sound ends at this frame.
    int32_t endFrame;
    bool opened;
    int32_t leadingTrim;
    int32_t trailingTrim;
    // Owned (new).
    QelLinearPCMReader* pcm;
    QelFileReader* file;
};
