// An audio player fed from a buffer queue of 16-bit PCM, and its share of the mix.
#ifndef VYN_PLATFORM_AUDIOPLAYER_H
#define VYN_PLATFORM_AUDIOPLAYER_H

#include <SLES/OpenSLES.h>
#include <SLES/OpenSLES_Android.h>

namespace vyn::audio {

// The engine's CreateAudioPlayer.
SLresult CreateAudioPlayer(SLObjectItf* player, const SLDataSource* source, const SLDataSink* sink,
                           SLuint32 interfaceCount, const SLInterfaceID* ids, const SLboolean* required);

}  // namespace vyn::audio

#endif
