// The part of the OpenSL ES 1.0 sound API that the library uses: an engine, an output mix and audio players fed
// from buffer queues of PCM. Interfaces are pointers to pointers to tables of functions, called as
// (*itf)->Method(itf, ...). Names and values are those of the standard.
#ifndef VYN_SLES_OPENSLES_H
#define VYN_SLES_OPENSLES_H

#include <stdint.h>

#include "OpenSLES_Platform.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef int8_t SLint8;
typedef uint8_t SLuint8;
typedef int16_t SLint16;
typedef uint16_t SLuint16;
typedef int32_t SLint32;
typedef uint32_t SLuint32;
// Four bytes wide, so an array of C++ bool cannot stand in for an array of SLboolean.
typedef SLuint32 SLboolean;
typedef SLuint8 SLchar;
// A hundredth of a decibel: -600 means -6 dB.
typedef SLint16 SLmillibel;
typedef SLuint32 SLmillisecond;
// A thousandth of a hertz: 44100 Hz is written 44100000, and 32 bits reach to about 4.29 MHz.
typedef SLuint32 SLmilliHertz;
typedef SLint32 SLmillimeter;
typedef SLint32 SLmillidegree;
typedef SLint16 SLpermille;
typedef SLuint32 SLmicrosecond;
// Zero means success, so a result must be compared with SL_RESULT_SUCCESS and not tested as if
// true meant good.
typedef SLuint32 SLresult;

#define SL_BOOLEAN_FALSE ((SLboolean)0x00000000)
#define SL_BOOLEAN_TRUE ((SLboolean)0x00000001)

#define SL_MILLIBEL_MAX ((SLmillibel)0x7FFF)
// Computed as -32767 - 1 = -32768, because 0x8000 as a positive number does not fit the signed
// 16-bit type. As a volume level it stands for silence.
#define SL_MILLIBEL_MIN ((SLmillibel)(-SL_MILLIBEL_MAX - 1))

#define SL_RESULT_SUCCESS ((SLuint32)0x00000000)
// The call came in the wrong state, such as asking an unrealized object for an interface.
#define SL_RESULT_PRECONDITIONS_VIOLATED ((SLuint32)0x00000001)
#define SL_RESULT_PARAMETER_INVALID ((SLuint32)0x00000002)
#define SL_RESULT_MEMORY_FAILURE ((SLuint32)0x00000003)
#define SL_RESULT_RESOURCE_ERROR ((SLuint32)0x00000004)
#define SL_RESULT_RESOURCE_LOST ((SLuint32)0x00000005)
#define SL_RESULT_IO_ERROR ((SLuint32)0x00000006)
// Enqueue gives this when the queue already holds numBuffers buffers; the buffer was not taken and
// can be offered again later.
#define SL_RESULT_BUFFER_INSUFFICIENT ((SLuint32)0x00000007)
#define SL_RESULT_CONTENT_CORRUPTED ((SLuint32)0x00000008)
#define SL_RESULT_CONTENT_UNSUPPORTED ((SLuint32)0x00000009)
#define SL_RESULT_CONTENT_NOT_FOUND ((SLuint32)0x0000000A)
#define SL_RESULT_PERMISSION_DENIED ((SLuint32)0x0000000B)
#define SL_RESULT_FEATURE_UNSUPPORTED ((SLuint32)0x0000000C)
#define SL_RESULT_INTERNAL_ERROR ((SLuint32)0x0000000D)
#define SL_RESULT_UNKNOWN_ERROR ((SLuint32)0x0000000E)
#define SL_RESULT_OPERATION_ABORTED ((SLuint32)0x0000000F)
#define SL_RESULT_CONTROL_LOST ((SLuint32)0x00000010)

// An interface is named by a UUID; the library compares the pointers exported below.
struct SLInterfaceID_ {
    // The fields add up to 4 + 2 + 2 + 2 + 6 = 16 bytes, with no padding between them.
    SLuint32 time_low;
    SLuint16 time_mid;
    SLuint16 time_hi_and_version;
    SLuint16 clock_seq;
    SLuint8 node[6];
};
// The ID type is itself a pointer. Since addresses are compared, pass the exported constants: a
// copy of the struct with equal contents would not match.
typedef const struct SLInterfaceID_* SLInterfaceID;

extern SL_API const SLInterfaceID SL_IID_NULL;
extern SL_API const SLInterfaceID SL_IID_OBJECT;
extern SL_API const SLInterfaceID SL_IID_ENGINE;
extern SL_API const SLInterfaceID SL_IID_PLAY;
extern SL_API const SLInterfaceID SL_IID_VOLUME;
extern SL_API const SLInterfaceID SL_IID_BUFFERQUEUE;
extern SL_API const SLInterfaceID SL_IID_OUTPUTMIX;
extern SL_API const SLInterfaceID SL_IID_ENVIRONMENTALREVERB;

// Objects

#define SL_OBJECT_STATE_UNREALIZED ((SLuint32)0x00000001)
// Creation leaves an object unrealized; Realize must succeed before its interfaces can be used.
#define SL_OBJECT_STATE_REALIZED ((SLuint32)0x00000002)
#define SL_OBJECT_STATE_SUSPENDED ((SLuint32)0x00000003)

// Declared ahead because the handle type and the table refer to each other.
struct SLObjectItf_;
typedef const struct SLObjectItf_* const* SLObjectItf;

typedef void(SLAPIENTRY* slObjectCallback)(SLObjectItf caller, const void* pContext, SLuint32 event, SLresult result,
                                           SLuint32 param, void* pInterface);

// Methods are found by their position in the table, Realize first and Destroy last, so callers and
// implementation must be built with the same order.
struct SLObjectItf_ {
    // With async false the call returns when the work is done; with true the outcome arrives
    // through the registered callback.
    SLresult (*Realize)(SLObjectItf self, SLboolean async);
    SLresult (*Resume)(SLObjectItf self, SLboolean async);
    SLresult (*GetState)(SLObjectItf self, SLuint32* pState);
    // pInterface is the address of an interface variable, such as that of an SLPlayItf. Being
    // void*, it gets no type check, so iid and variable must be matched by hand.
    SLresult (*GetInterface)(SLObjectItf self, const SLInterfaceID iid, void* pInterface);
    SLresult (*RegisterCallback)(SLObjectItf self, slObjectCallback callback, void* pContext);
    void (*AbortAsyncOperation)(SLObjectItf self);
    // Interfaces obtained from the object are invalid afterwards. Destroy players before the
    // output mix they feed, and the engine last.
    void (*Destroy)(SLObjectItf self);
};

// Data sources and sinks

#define SL_DATALOCATOR_URI ((SLuint32)0x00000001)
#define SL_DATALOCATOR_ADDRESS ((SLuint32)0x00000002)
#define SL_DATALOCATOR_IODEVICE ((SLuint32)0x00000003)
#define SL_DATALOCATOR_OUTPUTMIX ((SLuint32)0x00000004)
#define SL_DATALOCATOR_RESERVED5 ((SLuint32)0x00000005)
#define SL_DATALOCATOR_BUFFERQUEUE ((SLuint32)0x00000006)
#define SL_DATALOCATOR_MIDIBUFFERQUEUE ((SLuint32)0x00000007)

#define SL_DATAFORMAT_MIME ((SLuint32)0x00000001)
#define SL_DATAFORMAT_PCM ((SLuint32)0x00000002)
#define SL_DATAFORMAT_RESERVED3 ((SLuint32)0x00000003)

// The rates are in milliHertz, the unit samplesPerSec takes: 8000 Hz times 1000 is 8000000.
#define SL_SAMPLINGRATE_8 ((SLuint32)8000000)
#define SL_SAMPLINGRATE_11_025 ((SLuint32)11025000)
#define SL_SAMPLINGRATE_12 ((SLuint32)12000000)
#define SL_SAMPLINGRATE_16 ((SLuint32)16000000)
#define SL_SAMPLINGRATE_22_05 ((SLuint32)22050000)
#define SL_SAMPLINGRATE_24 ((SLuint32)24000000)
#define SL_SAMPLINGRATE_32 ((SLuint32)32000000)
#define SL_SAMPLINGRATE_44_1 ((SLuint32)44100000)
#define SL_SAMPLINGRATE_48 ((SLuint32)48000000)
#define SL_SAMPLINGRATE_64 ((SLuint32)64000000)
#define SL_SAMPLINGRATE_88_2 ((SLuint32)88200000)
#define SL_SAMPLINGRATE_96 ((SLuint32)96000000)
#define SL_SAMPLINGRATE_192 ((SLuint32)192000000)

// Each value is the number of bits itself: 0x10 is 16 and 0x14 is 20.
#define SL_PCMSAMPLEFORMAT_FIXED_8 ((SLuint16)0x0008)
#define SL_PCMSAMPLEFORMAT_FIXED_16 ((SLuint16)0x0010)
#define SL_PCMSAMPLEFORMAT_FIXED_20 ((SLuint16)0x0014)
#define SL_PCMSAMPLEFORMAT_FIXED_24 ((SLuint16)0x0018)
#define SL_PCMSAMPLEFORMAT_FIXED_28 ((SLuint16)0x001C)
#define SL_PCMSAMPLEFORMAT_FIXED_32 ((SLuint16)0x0020)

// One bit per speaker, to be combined with or: left and right give 3.
#define SL_SPEAKER_FRONT_LEFT ((SLuint32)0x00000001)
#define SL_SPEAKER_FRONT_RIGHT ((SLuint32)0x00000002)
#define SL_SPEAKER_FRONT_CENTER ((SLuint32)0x00000004)

#define SL_BYTEORDER_BIGENDIAN ((SLuint32)0x00000001)
#define SL_BYTEORDER_LITTLEENDIAN ((SLuint32)0x00000002)

typedef struct SLDataSource_ {
    // Points to one of the locator structs. Their common first field, locatorType, tells which one
    // it is, so it must be filled in to match.
    void* pLocator;
    void* pFormat;
} SLDataSource;

typedef struct SLDataSink_ {
    void* pLocator;
    // Has no effect when the locator is an output mix, and may then be null.
    void* pFormat;
} SLDataSink;

typedef struct SLDataLocator_OutputMix {
    SLuint32 locatorType;
    // The mix must be realized before a player is created on it.
    SLObjectItf outputMix;
} SLDataLocator_OutputMix;

typedef struct SLDataLocator_BufferQueue {
    SLuint32 locatorType;
    // The most buffers that can be queued at once, the playing one included.
    SLuint32 numBuffers;
} SLDataLocator_BufferQueue;

// samplesPerSec is in milliHertz despite its name.
typedef struct SLDataFormat_PCM_ {
    SLuint32 formatType;
    SLuint32 numChannels;
    SLuint32 samplesPerSec;
    SLuint32 bitsPerSample;
    // Bits that each sample takes up in memory, which may exceed bitsPerSample; for packed 16-bit
    // sound both are 16.
    SLuint32 containerSize;
    // Should have as many bits set as there are channels: 3 for stereo.
    SLuint32 channelMask;
    SLuint32 endianness;
} SLDataFormat_PCM;

// Engine

#define SL_ENGINEOPTION_THREADSAFE ((SLuint32)0x00000001)
#define SL_ENGINEOPTION_LOSSOFCONTROL ((SLuint32)0x00000002)

// A key and its value: feature names the option and data holds its setting, for example
// SL_ENGINEOPTION_THREADSAFE with SL_BOOLEAN_TRUE.
typedef struct SLEngineOption_ {
    SLuint32 feature;
    SLuint32 data;
} SLEngineOption;

struct SLEngineItf_;
typedef const struct SLEngineItf_* const* SLEngineItf;

struct SLEngineItf_ {
    // The two arrays run in parallel and hold numInterfaces entries each. An unavailable interface
    // marked as required makes the creation fail; one not required is left out, and GetInterface
    // fails for it later.
    SLresult (*CreateAudioPlayer)(SLEngineItf self, SLObjectItf* pPlayer, SLDataSource* pAudioSrc,
                                  SLDataSink* pAudioSnk, SLuint32 numInterfaces, const SLInterfaceID* pInterfaceIds,
                                  const SLboolean* pInterfaceRequired);
    SLresult (*CreateOutputMix)(SLEngineItf self, SLObjectItf* pMix, SLuint32 numInterfaces,
                                const SLInterfaceID* pInterfaceIds, const SLboolean* pInterfaceRequired);
};

// The starting point: the other objects are created through the engine interface of the object
// returned here, once that is realized.
SL_API SLresult SLAPIENTRY slCreateEngine(SLObjectItf* pEngine, SLuint32 numOptions,
                                          const SLEngineOption* pEngineOptions, SLuint32 numInterfaces,
                                          const SLInterfaceID* pInterfaceIds, const SLboolean* pInterfaceRequired);

// Play

#define SL_PLAYSTATE_STOPPED ((SLuint32)0x00000001)
#define SL_PLAYSTATE_PAUSED ((SLuint32)0x00000002)
#define SL_PLAYSTATE_PLAYING ((SLuint32)0x00000003)

struct SLPlayItf_;
typedef const struct SLPlayItf_* const* SLPlayItf;

struct SLPlayItf_ {
    // Playing with an empty queue is allowed; sound starts when a buffer is enqueued.
    SLresult (*SetPlayState)(SLPlayItf self, SLuint32 state);
    SLresult (*GetPlayState)(SLPlayItf self, SLuint32* pState);
};

// Volume

struct SLVolumeItf_;
typedef const struct SLVolumeItf_* const* SLVolumeItf;

struct SLVolumeItf_ {
    // A linear gain converts as 2000 * log10(gain): 0.5 gives about -602. Gain 0 has no logarithm
    // and needs SL_MILLIBEL_MIN instead.
    SLresult (*SetVolumeLevel)(SLVolumeItf self, SLmillibel level);
    SLresult (*GetVolumeLevel)(SLVolumeItf self, SLmillibel* pLevel);
    SLresult (*GetMaxVolumeLevel)(SLVolumeItf self, SLmillibel* pMaxLevel);
    // Kept apart from the level, which is back in force once the mute is lifted.
    SLresult (*SetMute)(SLVolumeItf self, SLboolean mute);
    SLresult (*GetMute)(SLVolumeItf self, SLboolean* pMute);
};

// Buffer queue: buffers are played in turn straight from the caller's memory, which must stay valid until played.

struct SLBufferQueueItf_;
typedef const struct SLBufferQueueItf_* const* SLBufferQueueItf;

// Called when a buffer has finished, usually to enqueue the next. It may run on a thread of the
// sound library, so data reached through pContext must be guarded.
typedef void(SLAPIENTRY* slBufferQueueCallback)(SLBufferQueueItf caller, void* pContext);

// count includes the buffer being played; playIndex counts the buffers played to their end.
typedef struct SLBufferQueueState_ {
    // With three buffers enqueued and the first one finished, count is 2 and playIndex is 1.
    SLuint32 count;
    SLuint32 playIndex;
} SLBufferQueueState;

struct SLBufferQueueItf_ {
    // size is in bytes: 1024 frames of 16-bit stereo are 4096.
    SLresult (*Enqueue)(SLBufferQueueItf self, const void* pBuffer, SLuint32 size);
    SLresult (*Clear)(SLBufferQueueItf self);
    SLresult (*GetState)(SLBufferQueueItf self, SLBufferQueueState* pState);
    // To be called while the player is stopped, so before playback starts.
    SLresult (*RegisterCallback)(SLBufferQueueItf self, slBufferQueueCallback callback, void* pContext);
};

#ifdef __cplusplus
}
#endif

#endif
