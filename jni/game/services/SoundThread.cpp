// Sound control on the sound thread: 30 passes a second play what the game thread handed over, refill the players
// and advance the music fade. Files are named with snprintf into local buffers; nothing here allocates from the
// memory lists or formats with the game object's buffer.

#include <cstdio>
#include <mutex>

#include "game/GameClass.h"
#include "game/services/SoundCtrlClass.h"
#include "qelFramework/QelSoundManage.h"

namespace {

constexpr int kMusicTrack = static_cast<int>(SoundTrack::Music);

// Music and jingles stream from one buffer slot of the sound manager per track.
int StreamSlot(int track) {
    return track * 2 + 1;
}

float TrackLevel(int volume) {
    return static_cast<float>(volume) / 100.0f;
}

}  // namespace

void SoundUpdateObject::Run(void* controller) {
    if (controller != nullptr) static_cast<SoundCtrlClass*>(controller)->Update();
}

void SoundCtrlClass::Update() {
    // Read once: a handover that lands during the pass waits for the next one instead of being cleared unplayed.
    const bool handed = syncFlag.load(std::memory_order_acquire) != 0;
    for (int track = 0; track < kSoundTracks; ++track) UpdateChannel(track, handed);
    if (handed) syncFlag.store(0, std::memory_order_release);
    BGMFadeFunc();
}

bool SoundCtrlClass::UpdateChannel(int track, bool handed) {
    bool played = true;
    if (handed && syncReserve[track] != 0) {
        playBusy[track] = 1;
        played = Play(track, syncType[track], syncID[track], false);
        {
            std::lock_guard guard(shared);
            // A request the game thread made meanwhile stands on its own; a failed one is tried again at the next
            // handovers until it has failed kPlayRetries times.
            const bool standing = reserveType[track] == syncType[track] && reserveID[track] == syncID[track];
            if (played) {
                if (standing) retries[track] = 0;
            } else if (standing && ++retries[track] < kPlayRetries) {
                reserve[track] = 1;
            }
        }
        playBusy[track] = 0;
    }
    QelSoundManager* manager = GetSoundManager();
    if (manager != nullptr && track < manager->channelCount) manager->UpdateSource(track, true);
    return played;
}

bool SoundCtrlClass::Play(int track, int kind, int id, bool /*unused*/) {
    QelSoundManager* manager = GetSoundManager();
    if (manager == nullptr || manager->sources == nullptr || track < 0 || track >= manager->channelCount) return false;
    QelSoundSource& source = manager->sources[track];
    if (source.Stop(true) == 0) return false;
    if (id == 0) {
        if (track == kMusicTrack) nowBGM = 0;
        return true;
    }

    bool loop = false;
    float level = 1.0f;
    {
        std::lock_guard guard(shared);
        switch (static_cast<SoundKind>(kind)) {
            case SoundKind::Music:
                loop = !useLoopTable || bgmLoop == nullptr || id <= 0 || id >= bgmLoopCount || bgmLoop[id] != 0;
                break;
            case SoundKind::Jingle: loop = !useLoopTable; break;
            case SoundKind::Effect: loop = seLoop != nullptr && id >= 0 && id < seLoopCount && seLoop[id] != 0; break;
            case SoundKind::None: break;
        }
        if (track == kMusicTrack) fadeType = static_cast<int32_t>(MusicFade::None);
        level = TrackLevel(volume[track]);
    }
    source.SetVolume(level);

    char name[32];
    std::snprintf(name, sizeof name, kSoundFilePattern, kind, id);
    QelFileManager* files = GetFileManager();
    bool started = false;
    if (kind == static_cast<int>(SoundKind::Effect)) {
        QelSoundDataManager* cache = GetSoundDataManager();
        std::lock_guard guard(effectCache);
        started = cache != nullptr && cache->LoadSoundData(name, id, -1, manager, files) != 0 &&
                  manager->Play(track, cache->GetSoundData(id), loop, nullptr, 0) != 0;
    } else if (kind == static_cast<int>(SoundKind::Music) || kind == static_cast<int>(SoundKind::Jingle)) {
        const int slot = StreamSlot(track);
        started = manager->LoadSoundData(name, slot, QelSoundBuffer::kLoadStreamed, -1, files) != 0 &&
                  manager->Play(track, slot, loop, -1, 0) != 0;
    }
    if (started && track == kMusicTrack) nowBGM = kind == static_cast<int>(SoundKind::Music) ? id : 0;
    return started;
}

// A request for track 0 that the game made and that has not been played yet, raised or already handed. It replaces
// the fading music on its own, so the stop at the end of a fade out must not overwrite it. Called with `shared` held;
// the handed block may be read here because only this thread clears the flag.
bool SoundCtrlClass::MusicRequestWaiting() const {
    if (reserve[kMusicTrack] != 0) return true;
    return syncFlag.load(std::memory_order_acquire) != 0 && syncReserve[kMusicTrack] != 0;
}

void SoundCtrlClass::BGMFadeFunc() {
    std::lock_guard guard(shared);
    if (fadeType == static_cast<int32_t>(MusicFade::None)) return;
    QelSoundManager* manager = GetSoundManager();
    QelSoundSource* source =
        manager != nullptr && manager->channelCount > kMusicTrack ? &manager->sources[kMusicTrack] : nullptr;
    ++fadeCount;
    const bool fadingIn = fadeType == static_cast<int32_t>(MusicFade::In);
    if (fadeCount < fadeTime) {
        const int done = fadingIn ? fadeCount : fadeTime - fadeCount;
        const float ratio = static_cast<float>(done) / static_cast<float>(fadeTime);
        if (source != nullptr) source->SetVolume(ratio * static_cast<float>(volume[kMusicTrack]) / 100.0f);
        return;
    }
    if (fadingIn) {
        if (source != nullptr) source->SetVolume(TrackLevel(volume[kMusicTrack]));
    } else if (fadeType == static_cast<int32_t>(MusicFade::Out) && !MusicRequestWaiting()) {
        // Handed at the next handover, like a stop the game asked for.
        reserve[kMusicTrack] = 1;
        reserveType[kMusicTrack] = static_cast<int32_t>(SoundKind::None);
        reserveID[kMusicTrack] = 0;
        retries[kMusicTrack] = 0;
    }
    fadeType = static_cast<int32_t>(MusicFade::None);
}
