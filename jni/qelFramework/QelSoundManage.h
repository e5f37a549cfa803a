#pragma once

#include <cstdint>

#include "qelFramework/QelSoundManager_OpenSL.h"
#include "qelFramework/sound/SoundBuffer.h"

class QelFileManager;

// The sound output: the engine, a fixed number of channels and an array of buffer slots; starts a channel on a buffer
// (with an optional intro, optionally looping) and refills the channels' queues by polling. The game's sound control
// is the only user: its sound thread plays and refills, the game thread initialises, suspends, resumes and releases
// around that thread (QelSoundManage.cpp: play and load operations; QelSoundManager_OpenSL.cpp: engine, life and
// refill).
class QelSoundManager {
public:
    QelSoundManager();
    virtual ~QelSoundManager();
    int Initialize(int channelCount, int bufferCount);
    void Release();
    void Suspend();
    void Resume();
    void StopAllSound();
    void Update();
    void UpdateSource(int channel, bool restart);
    int CalcBufferIndex(const QelSoundSource& source, int position) const;

    int Play(int channel, QelSoundBuffer* buff, bool isLoop, QelSoundBuffer* introBuff, int playSampleOffset);
    int Play(int channel, int bufferID, bool isLoop, int introBufferID, int playSampleOffset);
    int PlaySource(int channel);
    void RePlay(int channel);
    int LoadSoundData(const char* name, int slot, int type, int unused, QelFileManager* files);
    int LoadSoundData(const char* name, int slot, int unused, QelFileManager* files);
    int LoadSoundDataList(const char* const* names, int first, int count, QelFileManager* files);
    void UnloadSoundData(int slot);

    int32_t channelCount;
    QelSoundSource* sources;
    int32_t bufferCount;
    QelSoundBuffer* buffers;
    bool initialized;
    bool suspended;
};
