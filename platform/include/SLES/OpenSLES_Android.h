// The Android extension of the sound API that the library uses: the simple buffer queue. It has the layout of the
// standard buffer queue, and a player answers both interface IDs with the same interface.
#ifndef VYN_SLES_OPENSLES_ANDROID_H
#define VYN_SLES_OPENSLES_ANDROID_H

#include "OpenSLES.h"

#ifdef __cplusplus
extern "C" {
#endif

#define SL_DATALOCATOR_ANDROIDSIMPLEBUFFERQUEUE ((SLuint32)0x800007BD)

typedef struct SLDataLocator_AndroidSimpleBufferQueue {
    SLuint32 locatorType;
    SLuint32 numBuffers;
} SLDataLocator_AndroidSimpleBufferQueue;

extern SL_API const SLInterfaceID SL_IID_ANDROIDSIMPLEBUFFERQUEUE;

struct SLAndroidSimpleBufferQueueItf_;
typedef const struct SLAndroidSimpleBufferQueueItf_* const* SLAndroidSimpleBufferQueueItf;

typedef void(SLAPIENTRY* slAndroidSimpleBufferQueueCallback)(SLAndroidSimpleBufferQueueItf caller, void* pContext);

// count includes the buffer being played; index counts the buffers played to their end.
typedef struct SLAndroidSimpleBufferQueueState_ {
    SLuint32 count;
    SLuint32 index;
} SLAndroidSimpleBufferQueueState;

struct SLAndroidSimpleBufferQueueItf_ {
    SLresult (*Enqueue)(SLAndroidSimpleBufferQueueItf self, const void* pBuffer, SLuint32 size);
    SLresult (*Clear)(SLAndroidSimpleBufferQueueItf self);
    SLresult (*GetState)(SLAndroidSimpleBufferQueueItf self, SLAndroidSimpleBufferQueueState* pState);
    SLresult (*RegisterCallback)(SLAndroidSimpleBufferQueueItf self, slAndroidSimpleBufferQueueCallback callback,
                                 void* pContext);
};

#ifdef __cplusplus
}
#endif

#endif
