#pragma once

#include <SLES/OpenSLES.h>
#include <SLES/OpenSLES_Android.h>

#include <cstdint>
#include <mutex>

class QelSoundBuffer;

// The OpenSL ES side of the sound output: one engine with one output mix, and channels that each own one audio
// player fed through an Android simple buffer queue, driven through its standard buffer-queue interface. Queues are
// polled, never called back. A source's lock guards its player and fields between the game thread and the sound thread;
// it is never held while a file is read or decoded (QelSoundManager_OpenSL.cpp).

inline constexpr int kQueueBuffers = 6;
// The ring of streamed chunk areas.
inline constexpr int kRingChunks = 6;
inline constexpr int kMinQueueDepth = 3;
// A channel is refilled at most once per period.
inline constexpr int kRefillPeriodMs = 100;
inline constexpr int kPlayTries = 5;

class QelSoundSource {
public:
    QelSoundSource();
    virtual ~QelSoundSource();
    void Initialize();
    bool Create() const;
    void ReCreate(bool unused);
    // Builds a player for the list; the list's buffers share the first buffer's format.
    void SetBufferList(QelSoundBuffer* const* list, int count, bool unused, int playSampleOffset);
    // Null detaches the source's buffers and releases its player.
    void SetBuffer(QelSoundBuffer* buffer, bool unused);
    void Release();
    int Stop(bool recreate);
    int Play();
    // Always stored; applied when there is a player.
    void SetVolume(float volume);
    void SetLoop(bool on);
    bool IsPlay();
    bool IsUseEnable();
    void Suspend();
    void Resume();
    // Buffers still queued, or -1.
    int ReleaseEndBuffer(bool unused);
    bool IsSetBuffer(const QelSoundBuffer* buffer) const;
    int GetPlaySampleOffset() const { return 0; }
    int GetPlayByteOffset() const { return 0; }
    // Volume 0 .. 1 as a level in millibels: 1 gives 0, 0.5 gives -1000, 0.01 and below -32767.
    static SLmillibel VolumeToMillibel(float volume);

    float volume;
    QelSoundBuffer** bufferList;
    int32_t bufferCount;
    int32_t ringSlot;
    // Frame position, in the concatenated frames of the list, of the next frame to queue.
    int32_t queuedPosition;
    // kRingChunks areas of chunk frames x frame size bytes.
    char* ring;
    SLObjectItf player;
    SLPlayItf playItf;
    SLBufferQueueItf queueItf;
    SLVolumeItf volumeItf;
    bool playing;
    bool loop;
    bool suspended;
    int64_t lastRefillMs;
    // Recursive: the manager holds it across a whole rebuild, through the source's own locked operations.
    std::recursive_mutex lock;
};

// The process-wide engine and output mix.
extern SLObjectItf g_SLEngineObject;
extern SLEngineItf g_SLEngine;
extern SLObjectItf g_SLOutputMix;

// 0 for success; otherwise logs the OpenSL ES error code and gives 1.
int CheckALErrorCore(const char* file, int line, const char* function, SLresult result);
#define CheckALError(function, result) \
    CheckALErrorCore("jni/qelFramework/QelSoundManager_OpenSL", __LINE__, function, result)
// Registered with every player; does nothing.
void BufferQueueCallback(SLBufferQueueItf queue, void* context);
// The Android log line of the sound layer (tag "VYN", error priority) in the OpenSL or the QelSoundManage form.
void SoundLogOpenSL(int line, const char* function, const char* format, ...) __attribute__((format(printf, 3, 4)));
void SoundLogManage(int line, const char* function, const char* format, ...) __attribute__((format(printf, 3, 4)));
