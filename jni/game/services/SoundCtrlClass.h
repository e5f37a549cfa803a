#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "qelFramework/host/QelThread.h"

class QelSoundManager;
class QelSoundDataManager;
class QelFileManager;
class SoundCtrlClass;

// The sound thread's body: runs SoundCtrlClass::Update 30 times per second.
class SoundUpdateObject : public QelThreadObject {
public:
    explicit SoundUpdateObject(SoundCtrlClass* owner) : owner_(owner) {}
    void Run(void* controller) override;

private:
    SoundCtrlClass* owner_;
};

inline constexpr int kSoundTracks = 4;
enum class SoundTrack : int32_t { Music = 0, Effect = 1, SecondEffect = 2, Fourth = 3 };
enum class SoundKind : int32_t { None = -1, Music = 0, Jingle = 1, Effect = 2 };
inline constexpr const char* kSoundFilePattern = "snd%d_%d.dat";  // kind, id
inline constexpr const char* kMusicLoopFile = "bgm_loop.dat";
inline constexpr const char* kEffectLoopFile = "se_setting.dat";
inline constexpr int kSoundThreadRate = 30;
inline constexpr int kSoundDataBuffers = 8;
inline constexpr int kSoundBuffers = 12;
inline constexpr int kPlayRetries = 3;  // a request whose play keeps failing is dropped after these handovers

enum class MusicFade : int32_t { None = -1, Out = 0, In = 1 };

// Effects the game core itself requests.
enum class SoundEffect : int32_t {
    Silence = 0,
    Select = 1,   // select and confirm
    Success = 2,  // also a field heal
    Refuse = 3,
    StatusChangeCue = 43,
    StatusChange = 45,
    Revive = 47,
};

// The game's sound controller, held by value in the game object (Sound.cpp, SoundThread.cpp). The game thread writes
// requests, one slot per track; SyncUpdate hands them to the sound thread once per update. The handover flag is the
// only thing the two threads synchronise on for the handed block; the fields that both threads touch otherwise
// (fade, volumes, loop tables, retries and the game-side block, which the sound thread writes on a failed play or a
// finished fade) are guarded by `shared`, which is never held while a file is read. The effect cache is guarded by
// `effectCache`, which the sound thread holds while it loads and starts an effect.
class SoundCtrlClass {
public:
    // Game thread.
    void Init();
    int ReadResourceSound();
    void release();
    void ReserveBGM(int id, bool force);
    void ReserveJINGLE(int id);
    void ReserveSE(int id);
    void ReserveSE2(int id);
    void Stop(int track, bool resetNow);
    void BGMFadeInit();
    void BGMFadeSet(int type, int time);
    void SetVolume(int volume, int track);
    void SetBGMVolume(int volume);
    void SetSEVolume(int volume);
    void SetVolume(int volume);
    void ResetBGMVolume();
    void SyncUpdate();
    bool IsPlayTrack(int track);
    bool IsPlayBGM();
    bool IsReserveTrack(int track) const;
    int GetReserveSoundID(int track) const;
    // Loads effect `id` into the effect cache ahead of its first request (the battle does so at its start).
    int PreloadSE(int id);
    void StartUpdateThread();
    void EndUpdateThread();
    void Suspend();
    void Resume();

    // Sound thread.
    void Update();
    bool UpdateChannel(int track, bool handed);
    bool Play(int track, int kind, int id, bool unused);
    void BGMFadeFunc();
    bool MusicRequestWaiting() const;

    // Requests on the game side, and the copy handed to the sound thread.
    uint8_t reserve[kSoundTracks];
    int32_t reserveType[kSoundTracks];
    int32_t reserveID[kSoundTracks];
    uint8_t syncReserve[kSoundTracks];
    int32_t syncType[kSoundTracks];
    int32_t syncID[kSoundTracks];
    int32_t retries[kSoundTracks];  // failed plays of the track's request; kPlayRetries: given up
    std::atomic<uint8_t> playBusy[kSoundTracks];
    int32_t volume[kSoundTracks];  // 0 .. 100
    std::atomic<int32_t> nowBGM;   // 0 when none, or a jingle plays
    int32_t fadeType;              // MusicFade
    int32_t fadeCount;
    int32_t fadeTime;
    std::atomic<uint8_t> syncFlag;  // set (release) after the copy, cleared (release) after the pass
    int32_t seLoopCount;
    uint8_t* seLoop;  // memory list 1
    int32_t bgmLoopCount;
    uint8_t* bgmLoop;
    std::atomic<bool> useLoopTable;  // the sound test clears it while it runs
    bool threadRun;
    SoundUpdateObject* updateObject;
    QelThread* updateThread;
    bool suspended;
    mutable std::mutex shared;
    std::mutex effectCache;
};
