#pragma once

#include <cstdint>

#include "qelFramework/sound/SoundDataReader.h"

class QelFileManager;
class QelSoundManager;
class QelSoundSource;

// One decoded sound for the players: whole (all frames decoded at load, queued in one piece) or streamed (the reader
// stays open and the player's source reads one-second chunks). Sound thread, and the game thread while that thread is
// stopped (SoundBuffer.cpp).

// Sounds up to this many seconds are loaded whole when the type is chosen by length.
inline constexpr int kWholeSoundSeconds = 3;

class QelSoundBuffer {
public:
    enum Kind : int32_t { kEmpty = 0, kWhole = 1, kStreamed = 2 };
    enum SoundBufferType : int32_t { kByLength = 0, kLoadWhole = 1, kLoadStreamed = 2 };

    QelSoundBuffer();
    virtual ~QelSoundBuffer();
    void Initialize();
    int LoadData(const char* name, int type, int unused, QelFileManager* files);
    int LoadData_One(QelSoundDataReader& source);
    int LoadData_List(QelSoundDataReader& source);
    void Release();
    bool IsPlaying() const;
    float GetPlayTime() const;
    int32_t FrameCount() const { return frameSize > 0 ? dataSize / frameSize : 0; }

    Kind kind;
    // Owned copy of the file name.
    char* fileName;
    // The source playing the buffer, recorded by the source when it starts.
    QelSoundSource* source;
    int32_t dataSize;
    int32_t sampleRate;
    int32_t bytesPerSample;
    int32_t channels;
    int32_t frameSize;
    int32_t chunkCount;
    int32_t loopStart;
    int32_t endFrame;
    QelSoundDataReader reader;
    // One second of frames.
    int32_t chunkFrames;
    // Decoded frames of a whole buffer (new[]).
    char* pcmData;
};

// A cache of whole buffers for sound effects keyed by sound ID, with use counts that choose the slot a new sound
// replaces. A failed load leaves its slot empty with ID -1 (SoundDataManager.cpp).
class QelSoundDataManager {
public:
    void Initialize();
    int Create(int count);
    void Release();
    void Finalize();
    int CalcIndex(int id) const;
    QelSoundBuffer* GetSoundData(int id);
    // A slot whose buffer is not playing with the smallest use count; -1 when none.
    int CalcFreeIndex() const;
    int LoadSoundData(const char* name, int id, int unused, QelSoundManager* soundManager, QelFileManager* fileManager);

    int32_t slotCount;
    QelSoundBuffer* buffers;
    int32_t* soundIDs;
    int32_t* useCounts;
};
