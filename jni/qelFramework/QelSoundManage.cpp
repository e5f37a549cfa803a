/*
 * Starts channels and fills or empties buffer slots for the sound manager. Playing by slot number
 * resolves to buffers, rebuilds the channel's player on them and ends in PlaySource, which marks
 * the channel for an immediate refill and starts it; from then on UpdateSource keeps its queue
 * supplied. Loading and unloading first release the channels that use the slot, because a player's
 * queue points into the buffer's memory.
 */
#include "qelFramework/QelSoundManage.h"

#include <mutex>

namespace {

bool InRange(int index, int count) {
    return index >= 0 && index < count;
}

}  // namespace

int QelSoundManager::Play(int channel, QelSoundBuffer* buff, bool isLoop, QelSoundBuffer* introBuff,
                          int playSampleOffset) {
    if (!InRange(channel, channelCount) || buff == nullptr) {
        SoundLogManage(__LINE__, "Play",
                       "failed: not play: channel=%d, buff=%p, isLoop=%d, introBuff=%p, playSampleOffset=%d", channel,
                       static_cast<void*>(buff), isLoop ? 1 : 0, static_cast<void*>(introBuff), playSampleOffset);
        return 0;
    }
    QelSoundSource& source = sources[channel];
    // One lock over the whole rebuild, so that a volume set meanwhile by the game thread is not lost.
    std::lock_guard guard(source.lock);
    const float volume = source.volume;
    // The calls from here on take the same lock again, which works because it is recursive.
    source.Stop(true);
    source.Release();
    source.Create();
    QelSoundBuffer* const withIntro[] = {introBuff, buff};
    // The intro goes first, so its sample rate and frame layout set up the player for both
    // buffers. Looping returns only into the last buffer, so the intro is heard once.
    if (introBuff != nullptr) {
        source.SetBufferList(withIntro, 2, false, playSampleOffset);
    } else {
        source.SetBufferList(&buff, 1, false, playSampleOffset);
    }
    // The player is new and knows nothing of the channel's volume until it is set again.
    source.SetVolume(volume);
    source.SetLoop(isLoop);
    return PlaySource(channel);
}

int QelSoundManager::Play(int channel, int bufferID, bool isLoop, int introBufferID, int playSampleOffset) {
    if (!InRange(channel, channelCount) || !InRange(bufferID, bufferCount)) {
        SoundLogManage(__LINE__, "Play",
                       "failed: not play: channel=%d, bufferID=%d, isLoop=%d, introBufferID=%d, playSampleOffset=%d",
                       channel, bufferID, isLoop ? 1 : 0, introBufferID, playSampleOffset);
        return 0;
    }
    // An intro number outside the slots, such as -1, means no intro and is not an error.
    QelSoundBuffer* intro = InRange(introBufferID, bufferCount) ? &buffers[introBufferID] : nullptr;
    return Play(channel, &buffers[bufferID], isLoop, intro, playSampleOffset);
}

int QelSoundManager::PlaySource(int channel) {
    if (!InRange(channel, channelCount)) {
        SoundLogManage(__LINE__, "PlaySource", "%d: failed: index range over", channel);
        return 0;
    }
    QelSoundSource& source = sources[channel];
    std::lock_guard guard(source.lock);
    // This is where a failed SetBufferList shows: it reports nothing itself but leaves the source
    // without a player.
    if (source.player == nullptr || source.bufferList == nullptr) {
        SoundLogManage(__LINE__, "PlaySource", "%d: failed: source not ready", channel);
        return 0;
    }
    // The first refill pass after the start is not held back.
    source.lastRefillMs = 0;
    const int result = source.Play();
    if (!result) SoundLogManage(__LINE__, "PlaySource", "%d: failed: cannot play", channel);
    return result;
}

void QelSoundManager::RePlay(int channel) {
    if (!InRange(channel, channelCount)) return;
    // The player and its buffer list are kept, unlike in Play, which builds both anew.
    sources[channel].Stop(false);
    PlaySource(channel);
}

namespace {

// Players that still use a buffer are destroyed before it is emptied.
void DetachSources(QelSoundManager& manager, QelSoundBuffer& buffer) {
    for (int i = 0; i < manager.channelCount; ++i) {
        if (manager.sources[i].IsSetBuffer(&buffer)) manager.sources[i].Release();
    }
}

}  // namespace

int QelSoundManager::LoadSoundData(const char* name, int slot, int type, int unused, QelFileManager* files) {
    // A bad slot is refused before anything is touched, so the sounds already loaded keep playing.
    if (!InRange(slot, bufferCount)) return 0;
    QelSoundBuffer& buffer = buffers[slot];
    DetachSources(*this, buffer);
    buffer.Release();
    buffer.Initialize();
    return buffer.LoadData(name, type, unused, files);
}

int QelSoundManager::LoadSoundData(const char* name, int slot, int unused, QelFileManager* files) {
    return LoadSoundData(name, slot, QelSoundBuffer::kByLength, unused, files);
}

int QelSoundManager::LoadSoundDataList(const char* const* names, int first, int count, QelFileManager* files) {
    for (int i = 0; i < count; ++i) {
        // A range running past the last slot loads the names that fit: with 8 slots, first 6 and
        // count 4, slots 6 and 7 are filled. The result is 1 in that case too, and also when a
        // single load fails.
        if (!InRange(first + i, bufferCount) || names == nullptr) break;
        QelSoundBuffer& buffer = buffers[first + i];
        DetachSources(*this, buffer);
        buffer.Release();
        buffer.Initialize();
        buffer.LoadData(names[i], QelSoundBuffer::kByLength, 0, files);
    }
    return 1;
}

void QelSoundManager::UnloadSoundData(int slot) {
    if (!InRange(slot, bufferCount)) return;
    DetachSources(*this, buffers[slot]);
    buffers[slot].Release();
}
