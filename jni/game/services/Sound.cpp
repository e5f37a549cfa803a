// Sound control on the game thread: requests, the handover to the sound thread, volumes, loop tables and the life of
// the sound thread. Nothing here waits for a file to be read or a sound to be decoded.

#include <cstdio>
#include <mutex>

#include "game/GameClass.h"
#include "game/services/SoundCtrlClass.h"
#include "game/shell/App.h"
#include "qelFramework/QelSoundManage.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

constexpr int kMusicTrack = static_cast<int>(SoundTrack::Music);
constexpr int kEffectTrack = static_cast<int>(SoundTrack::Effect);
constexpr int kSecondEffectTrack = static_cast<int>(SoundTrack::SecondEffect);
constexpr int kFullVolume = 100;

bool IsTrack(int track) {
    return track >= 0 && track < kSoundTracks;
}

QelSoundSource* Source(int track) {
    QelSoundManager* manager = GetSoundManager();
    if (manager == nullptr || manager->sources == nullptr || track < 0 || track >= manager->channelCount) {
        return nullptr;
    }
    return &manager->sources[track];
}

bool SoundStarted() {
    return g_myApplet != nullptr && g_myApplet->game != nullptr && g_myApplet->game->soundStarted;
}

// A loop table as stored: a big-endian 16-bit count n, then one byte per sound id 0 .. n - 1. Held as n flags of 0
// or 1 in the current memory list; null when the file is missing or shorter than its count.
uint8_t* ReadLoopTable(GameClass& game, const char* name, int32_t& count) {
    count = 0;
    bytearray file = game.CreateDataBuffer(name);
    const ByteView bytes = file.View();
    const int n = bytes.S16Be(0);
    uint8_t* table = nullptr;
    if (n > 0 && bytes.Contains(2, n)) table = static_cast<uint8_t*>(_MALLOC(n));
    if (table != nullptr) {
        for (int id = 0; id < n; ++id) table[id] = bytes.U8(2 + id) != 0 ? 1 : 0;
        count = n;
    }
    file.free();
    return table;
}

}  // namespace

void SoundCtrlClass::Init() {
    std::lock_guard guard(shared);
    for (int track = 0; track < kSoundTracks; ++track) {
        reserve[track] = 0;
        reserveType[track] = static_cast<int32_t>(SoundKind::None);
        reserveID[track] = -1;
        syncReserve[track] = 0;
        syncType[track] = static_cast<int32_t>(SoundKind::None);
        syncID[track] = -1;
        retries[track] = 0;
        playBusy[track] = 0;
        volume[track] = kFullVolume;
    }
    nowBGM = 0;
    fadeType = static_cast<int32_t>(MusicFade::None);
    fadeCount = 0;
    fadeTime = 0;
    syncFlag.store(0, std::memory_order_release);
    useLoopTable = true;
    threadRun = false;
    updateObject = nullptr;
    updateThread = nullptr;
    suspended = false;
}

int SoundCtrlClass::ReadResourceSound() {
    release();
    GameClass& game = Game();
    int32_t musicCount = 0;
    int32_t effectCount = 0;
    uint8_t* music = nullptr;
    uint8_t* effects = nullptr;
    {
        ScopedMemoryList list(kMemoryLongLived);
        music = ReadLoopTable(game, kMusicLoopFile, musicCount);
        effects = ReadLoopTable(game, kEffectLoopFile, effectCount);
    }
    std::lock_guard guard(shared);
    bgmLoop = music;
    bgmLoopCount = musicCount;
    seLoop = effects;
    seLoopCount = effectCount;
    return 1;
}

void SoundCtrlClass::release() {
    std::lock_guard guard(shared);
    _FREE(seLoop);
    seLoop = nullptr;
    seLoopCount = 0;
    _FREE(bgmLoop);
    bgmLoop = nullptr;
    bgmLoopCount = 0;
}

// ---- requests ----------------------------------------------------------------------------------------------------

namespace {

// One slot per track: a later request replaces an earlier one that was not handed yet.
void Request(SoundCtrlClass& sound, int track, SoundKind kind, int id, bool raise) {
    sound.reserveType[track] = static_cast<int32_t>(kind);
    sound.reserveID[track] = id;
    if (!raise) return;
    sound.reserve[track] = 1;
    sound.retries[track] = 0;
}

}  // namespace

void SoundCtrlClass::ReserveBGM(int id, bool force) {
    std::lock_guard guard(shared);
    Request(*this, kMusicTrack, SoundKind::Music, id, force || id != nowBGM.load());
}

void SoundCtrlClass::ReserveJINGLE(int id) {
    std::lock_guard guard(shared);
    Request(*this, kMusicTrack, SoundKind::Jingle, id, true);
}

void SoundCtrlClass::ReserveSE(int id) {
    std::lock_guard guard(shared);
    Request(*this, kEffectTrack, SoundKind::Effect, id, true);
}

void SoundCtrlClass::ReserveSE2(int id) {
    std::lock_guard guard(shared);
    Request(*this, kSecondEffectTrack, SoundKind::Effect, id, true);
}

void SoundCtrlClass::Stop(int track, bool resetNow) {
    if (!IsTrack(track)) return;
    std::lock_guard guard(shared);
    Request(*this, track, SoundKind::None, 0, true);
    if (resetNow && track == kMusicTrack) nowBGM = 0;
}

// ---- fade and volumes --------------------------------------------------------------------------------------------

void SoundCtrlClass::BGMFadeInit() {
    std::lock_guard guard(shared);
    fadeType = static_cast<int32_t>(MusicFade::None);
}

void SoundCtrlClass::BGMFadeSet(int type, int time) {
    std::lock_guard guard(shared);
    fadeType = type;
    fadeCount = 0;
    if (time != -1) fadeTime = time;
}

void SoundCtrlClass::SetVolume(int value, int track) {
    if (!IsTrack(track)) return;
    std::lock_guard guard(shared);
    if (volume[track] == value) return;
    volume[track] = value;
    if (QelSoundSource* source = Source(track)) source->SetVolume(static_cast<float>(value) / 100.0f);
}

void SoundCtrlClass::SetBGMVolume(int value) {
    SetVolume(value, kMusicTrack);
}

void SoundCtrlClass::SetSEVolume(int value) {
    SetVolume(value, kEffectTrack);
    SetVolume(value, kSecondEffectTrack);
}

void SoundCtrlClass::SetVolume(int value) {
    for (int track = 0; track < kSoundTracks; ++track) SetVolume(value, track);
}

void SoundCtrlClass::ResetBGMVolume() {}

// ---- the handover ------------------------------------------------------------------------------------------------

void SoundCtrlClass::SyncUpdate() {
    // Still set: the sound thread has not played the previous copy; the requests wait for a later update.
    if (syncFlag.load(std::memory_order_acquire) != 0) return;
    std::lock_guard guard(shared);
    for (int track = 0; track < kSoundTracks; ++track) {
        const bool music = track == kMusicTrack;
        // Music that has not taken effect is handed again, unless its plays have been given up.
        if (music && reserveType[track] == static_cast<int32_t>(SoundKind::Music) && nowBGM != reserveID[track] &&
            retries[track] < kPlayRetries) {
            reserve[track] = 1;
        }
        syncReserve[track] = reserve[track];
        syncType[track] = reserveType[track];
        syncID[track] = reserveID[track];
        reserve[track] = 0;
        // A stop of the music is handed once more while the track still sounds (a jingle the stop has not reached).
        if (music && reserveID[track] == 0) {
            QelSoundSource* source = Source(track);
            if (source != nullptr && source->IsPlay()) reserve[track] = 1;
        }
    }
    syncFlag.store(1, std::memory_order_release);
}

bool SoundCtrlClass::IsPlayTrack(int track) {
    if (!IsTrack(track)) return false;
    {
        std::lock_guard guard(shared);
        if (reserve[track] != 0) return true;
    }
    // The handed block is written only while the flag is clear, by this thread.
    if (syncFlag.load(std::memory_order_acquire) != 0 && syncReserve[track] != 0) return true;
    if (playBusy[track] != 0) return true;
    QelSoundSource* source = Source(track);
    return source != nullptr && source->IsPlay();
}

bool SoundCtrlClass::IsPlayBGM() {
    return IsPlayTrack(kMusicTrack);
}

bool SoundCtrlClass::IsReserveTrack(int track) const {
    if (!IsTrack(track)) return false;
    std::lock_guard guard(shared);
    return reserve[track] != 0;
}

int SoundCtrlClass::GetReserveSoundID(int track) const {
    if (!IsTrack(track)) return -1;
    std::lock_guard guard(shared);
    return reserveID[track];
}

int SoundCtrlClass::PreloadSE(int id) {
    QelSoundDataManager* cache = GetSoundDataManager();
    if (cache == nullptr) return 0;
    char name[32];
    std::snprintf(name, sizeof name, kSoundFilePattern, static_cast<int>(SoundKind::Effect), id);
    std::lock_guard guard(effectCache);
    return cache->LoadSoundData(name, id, -1, GetSoundManager(), GetFileManager());
}

// ---- the sound thread's life -------------------------------------------------------------------------------------

void SoundCtrlClass::StartUpdateThread() {
    if (threadRun) return;
    EndUpdateThread();
    updateObject = new SoundUpdateObject(this);
    updateThread = new QelThread();
    updateThread->Initialize();
    updateThread->Create(updateObject, this, static_cast<float>(kSoundThreadRate));
    threadRun = updateThread->Run();
    // Requests made meanwhile wait for a thread that runs.
    if (!threadRun) EndUpdateThread();
}

void SoundCtrlClass::EndUpdateThread() {
    if (updateThread != nullptr) {
        updateThread->Exit();
        updateThread->Destroy();
        delete updateThread;
        updateThread = nullptr;
    }
    delete updateObject;
    updateObject = nullptr;
    threadRun = false;
}

void SoundCtrlClass::Suspend() {
    if (!SoundStarted()) return;
    // The thread goes first: a last pass must not start a sound behind the paused players.
    EndUpdateThread();
    if (QelSoundManager* manager = GetSoundManager()) manager->Suspend();
    suspended = true;
}

void SoundCtrlClass::Resume() {
    if (!SoundStarted()) return;
    if (suspended) {
        StartUpdateThread();
        if (QelSoundManager* manager = GetSoundManager()) manager->Resume();
    }
    suspended = false;
}
