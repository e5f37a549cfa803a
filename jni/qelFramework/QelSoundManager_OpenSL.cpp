/*
 * Plays sound through OpenSL ES: one engine and output mix for the process, a player with a buffer
 * queue per channel, and a polled refill. SetBufferList builds a channel's player from a list of
 * buffers and queues the leading whole ones; UpdateSource then adds at most one whole buffer or
 * streamed chunk per pass, following the source's queued position through the list and back to the
 * loop start. Streamed data passes through the source's ring, whose areas must stay untouched
 * while queued. Each source has a recursive lock that its methods take again when they call each
 * other. Players must be destroyed before the buffers, the output mix and the engine they depend
 * on.
 */
#include "qelFramework/QelSoundManager_OpenSL.h"

#include <android/log.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <new>

#include "qelFramework/QelSoundManage.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/sound/SoundBuffer.h"

// Shared by all sources: CreateEngine sets these three and DestroyEngine clears them.
// SetBufferList takes a null engine interface as a sign that no player can be made.
SLObjectItf g_SLEngineObject = nullptr;
SLEngineItf g_SLEngine = nullptr;
SLObjectItf g_SLOutputMix = nullptr;

namespace {

constexpr char kLogTag[] = "VYN";
constexpr char kOpenSLFile[] = "jni/qelFramework/QelSoundManager_OpenSL";
constexpr char kManageFile[] = "jni/qelFramework/QelSoundManage";
// Front left and front right, for mono sound too.
constexpr SLuint32 kChannelMask = SL_SPEAKER_FRONT_LEFT | SL_SPEAKER_FRONT_RIGHT;
constexpr SLuint32 kContainerBits = 16;
constexpr float kQuietestVolume = 0.01f;
constexpr SLmillibel kLowestLevel = -32767;
constexpr SLmillibel kHighestLevel = 32766;

void SoundLog(const char* form, const char* file, int line, const char* function, const char* format, va_list args) {
    // Longer messages are cut at 1023 characters; vsnprintf still ends them with a zero.
    char message[1024];
    std::vsnprintf(message, sizeof message, format, args);
    __android_log_print(ANDROID_LOG_ERROR, kLogTag, "tid=%d: %s: %s(%d): %s(): %s", static_cast<int>(gettid()), form,
                        file, line, function, message);
}

}  // namespace

void SoundLogOpenSL(int line, const char* function, const char* format, ...) {
    va_list args;
    va_start(args, format);
    SoundLog("OpenSL", kOpenSLFile, line, function, format, args);
    va_end(args);
}

void SoundLogManage(int line, const char* function, const char* format, ...) {
    va_list args;
    va_start(args, format);
    SoundLog("QelSoundManage", kManageFile, line, function, format, args);
    va_end(args);
}

// Gives 1 for failure and 0 for success, the reverse of Play, Stop and Initialize, so callers use
// it directly as an error condition.
int CheckALErrorCore(const char* file, int line, const char* function, SLresult result) {
    if (result == SL_RESULT_SUCCESS) return 0;
    __android_log_print(ANDROID_LOG_ERROR, kLogTag, "tid=%d: OpenSL: %s(%d): %s(): OpenSL Error : Code=%d",
                        static_cast<int>(gettid()), file, line, function, static_cast<int>(result));
    return 1;
}

// The queue needs no work on OpenSL's own thread, since UpdateSource finds out by polling how many
// buffers are left.
void BufferQueueCallback(SLBufferQueueItf, void*) {}

// ---- Sources ------------------------------------------------------------------------------------------------------

QelSoundSource::QelSoundSource() {
    Initialize();
}

QelSoundSource::~QelSoundSource() {
    Release();
}

// Only sets the fields and frees nothing, so it must not be called on a source that still has a
// player, a list or a ring; Release is for that.
void QelSoundSource::Initialize() {
    std::lock_guard guard(lock);
    volume = 1.0f;
    bufferList = nullptr;
    bufferCount = 0;
    ringSlot = 0;
    queuedPosition = 0;
    ring = nullptr;
    player = nullptr;
    playItf = nullptr;
    queueItf = nullptr;
    volumeItf = nullptr;
    playing = false;
    loop = false;
    suspended = false;
    lastRefillMs = 0;
}

// Makes nothing; it tells whether a player exists. Players are made in SetBufferList, where the
// sound's format is known.
bool QelSoundSource::Create() const {
    return player != nullptr;
}

void QelSoundSource::ReCreate(bool) {}

// Can be called again at once, since all pointers are null afterwards. Volume and loop setting are
// not touched.
void QelSoundSource::Release() {
    std::lock_guard guard(lock);
    // The player goes first: its queue points into the buffers and the ring.
    if (player != nullptr) (*player)->Destroy(player);
    player = nullptr;
    playItf = nullptr;
    queueItf = nullptr;
    volumeItf = nullptr;
    // A buffer may have been given to another source since, and that source's link must stay, so
    // only links back to this one are cleared.
    for (int i = 0; i < bufferCount; ++i) {
        if (bufferList[i] != nullptr && bufferList[i]->source == this) bufferList[i]->source = nullptr;
    }
    delete[] bufferList;
    bufferList = nullptr;
    delete[] ring;
    ring = nullptr;
    bufferCount = 0;
    playing = false;
}

void QelSoundSource::SetBuffer(QelSoundBuffer* buffer, bool unused) {
    if (buffer == nullptr) {
        SetBufferList(nullptr, 0, unused, 0);
        return;
    }
    QelSoundBuffer* const list[] = {buffer};
    SetBufferList(list, 1, unused, 0);
}

namespace {

// Logs why a source without a play interface or a buffer list cannot act; true when it can.
bool IsReady(const QelSoundSource& source, int line, const char* function) {
    if (source.playItf == nullptr) {
        SoundLogOpenSL(line, function, "failed: m_PlayerPlay == NULL");
        return false;
    }
    if (source.bufferList == nullptr) {
        SoundLogOpenSL(line, function, "failed: m_BufferList == NULL");
        return false;
    }
    return true;
}

// Whether the player reports the playing state; false when the state cannot be read.
bool PlayerIsPlaying(const QelSoundSource& source) {
    SLuint32 state = 0;
    if (source.playItf == nullptr || (*source.playItf)->GetPlayState(source.playItf, &state) != SL_RESULT_SUCCESS) {
        return false;
    }
    return state == SL_PLAYSTATE_PLAYING;
}

// Realizes a new player and fetches its play, volume and queue interfaces, registering the (empty) queue callback;
// false, with the failed step logged, when one of them fails.
bool RealizePlayer(QelSoundSource& source) {
    // OpenSL hands out interfaces only from a realized object, so this step comes before the
    // others.
    if (CheckALError("SetBufferList", (*source.player)->Realize(source.player, SL_BOOLEAN_FALSE))) {
        SoundLogOpenSL(__LINE__, "SetBufferList", "failed: Realize(): Player=%p",
                       static_cast<const void*>(source.player));
        return false;
    }
    if (CheckALError("SetBufferList", (*source.player)->GetInterface(source.player, SL_IID_PLAY, &source.playItf))) {
        SoundLogOpenSL(__LINE__, "SetBufferList", "failed: SL_IID_PLAY: Player=%p",
                       static_cast<const void*>(source.player));
        return false;
    }
    if (CheckALError("SetBufferList",
                     (*source.player)->GetInterface(source.player, SL_IID_VOLUME, &source.volumeItf))) {
        SoundLogOpenSL(__LINE__, "SetBufferList", "failed: SL_IID_VOLUME: Player=%p",
                       static_cast<const void*>(source.player));
        return false;
    }
    if (CheckALError("SetBufferList",
                     (*source.player)->GetInterface(source.player, SL_IID_BUFFERQUEUE, &source.queueItf))) {
        SoundLogOpenSL(__LINE__, "SetBufferList", "failed: SL_IID_BUFFERQUEUE: Player=%p",
                       static_cast<const void*>(source.player));
        return false;
    }
    if (CheckALError("SetBufferList",
                     (*source.queueItf)->RegisterCallback(source.queueItf, BufferQueueCallback, &source))) {
        SoundLogOpenSL(__LINE__, "SetBufferList", "failed: RegisterCallback: Player=%p, BufferQueue=%p",
                       static_cast<const void*>(source.player), static_cast<const void*>(source.queueItf));
        return false;
    }
    return true;
}

}  // namespace

// Replaces whatever the source had with a new list and a player for it. The format is taken from
// the first buffer. There is no result: callers see success by the player not being null.
void QelSoundSource::SetBufferList(QelSoundBuffer* const* list, int count, bool, int playSampleOffset) {
    std::lock_guard guard(lock);
    Release();
    if (count <= 0) {
        SoundLogOpenSL(__LINE__, "SetBufferList", "failed: count(%d) <= 0)", count);
        return;
    }
    // The whole list is checked before any of it is stored, because the code below and the refill
    // use its entries without testing them.
    if (list == nullptr || std::find(list, list + count, nullptr) != list + count) {
        SoundLogOpenSL(__LINE__, "SetBufferList", "failed: bufferList == NULL");
        return;
    }
    // The pointers are copied, so the caller's array may be a local one, as it is in Play. The
    // buffers themselves are not copied and must outlive the player.
    bufferList = new QelSoundBuffer*[count];
    std::copy(list, list + count, bufferList);
    bufferCount = count;
    for (int i = 0; i < count; ++i) list[i]->source = this;

    const QelSoundBuffer& first = *list[0];
    const bool streams =
        std::any_of(list, list + count, [](const QelSoundBuffer* b) { return b->kind == QelSoundBuffer::kStreamed; });
    // Computed in 64 bits so that the limit test below sees the true size. A chunk of 4096 frames
    // of 4 bytes takes 16384 bytes of the ring.
    const int64_t ringBytes = int64_t{kRingChunks} * first.chunkFrames * first.frameSize;
    // OpenSL wants the rate in thousandths of a hertz: 44100 becomes 44100000. The wide type lets
    // a rate too large for OpenSL's 32-bit field be noticed instead of wrapping round.
    const uint64_t milliHertz = uint64_t{static_cast<uint32_t>(first.sampleRate)} * 1000;
    if (streams) ring = ringBytes > 0 && ringBytes <= INT32_MAX ? new (std::nothrow) char[ringBytes] : nullptr;
    // Every chunk is read into a ring area sized by the first buffer's frames: a list whose frames differ in size
    // cannot be played.
    const bool sameFrames =
        std::all_of(list, list + count, [&](const QelSoundBuffer* b) { return b->frameSize == first.frameSize; });
    // Leaving here keeps the list but no player. Play, Stop and UpdateSource test for the player
    // and do nothing then.
    if ((streams && ring == nullptr) || !sameFrames || first.sampleRate <= 0 || milliHertz > UINT32_MAX ||
        g_SLEngine == nullptr) {
        SoundLogOpenSL(__LINE__, "SetBufferList", "failed: CreateAudioPlayer()");
        return;
    }

    // The queue's capacity is fixed here, and UpdateSource keeps its depth within the same number.
    SLDataLocator_AndroidSimpleBufferQueue locator = {SL_DATALOCATOR_ANDROIDSIMPLEBUFFERQUEUE, kQueueBuffers};
    SLDataFormat_PCM format = {SL_DATAFORMAT_PCM,
                               static_cast<SLuint32>(first.channels),
                               static_cast<SLuint32>(milliHertz),
                               static_cast<SLuint32>(first.bytesPerSample * 8),
                               kContainerBits,
                               kChannelMask,
                               SL_BYTEORDER_LITTLEENDIAN};
    SLDataSource dataSource = {&locator, &format};
    SLDataLocator_OutputMix output = {SL_DATALOCATOR_OUTPUTMIX, g_SLOutputMix};
    SLDataSink sink = {&output, nullptr};
    const SLInterfaceID ids[] = {SL_IID_ANDROIDSIMPLEBUFFERQUEUE, SL_IID_PLAY, SL_IID_VOLUME};
    const SLboolean required[] = {SL_BOOLEAN_TRUE, SL_BOOLEAN_TRUE, SL_BOOLEAN_TRUE};
    if (CheckALError("SetBufferList",
                     (*g_SLEngine)->CreateAudioPlayer(g_SLEngine, &player, &dataSource, &sink, 3, ids, required))) {
        player = nullptr;
        SoundLogOpenSL(__LINE__, "SetBufferList", "failed: CreateAudioPlayer()");
        return;
    }
    // A player that is only half set up is of no use, so the list and the ring go with it.
    if (!RealizePlayer(*this)) {
        Release();
        return;
    }

    ringSlot = 0;
    queuedPosition = 0;
    if (playSampleOffset > 0 && first.bytesPerSample > 0) queuedPosition = playSampleOffset / first.bytesPerSample;
    // Whole buffers at the head of the list are queued at once and the first streamed one ends the
    // loop. With a whole intro of 1000 frames before a streamed buffer, and no offset, the
    // position ends at 1000, where the refill goes on.
    for (int i = 0; i < count && list[i]->kind == QelSoundBuffer::kWhole; ++i) {
        if (list[i]->pcmData != nullptr && list[i]->dataSize > 0) {
            CheckALError("SetBufferList",
                         (*queueItf)->Enqueue(queueItf, list[i]->pcmData, static_cast<SLuint32>(list[i]->dataSize)));
        }
        queuedPosition += list[i]->FrameCount();
    }
}

// Having nothing to stop counts as success; 0 comes back only when OpenSL refuses to tell or
// change the state.
int QelSoundSource::Stop(bool) {
    std::lock_guard guard(lock);
    if (player == nullptr) return 1;
    if (!IsReady(*this, __LINE__, "Stop")) return 1;
    SLuint32 state = 0;
    if (CheckALError("Stop", (*playItf)->GetPlayState(playItf, &state))) return 0;
    // Setting the state is skipped when the player has already stopped.
    if (state != SL_PLAYSTATE_STOPPED &&
        CheckALError("Stop", (*playItf)->SetPlayState(playItf, SL_PLAYSTATE_STOPPED))) {
        return 0;
    }
    playing = false;
    return 1;
}

int QelSoundSource::Play() {
    std::lock_guard guard(lock);
    if (player == nullptr) return 0;
    if (!IsReady(*this, __LINE__, "Play")) return 0;
    for (int attempt = 0; attempt < kPlayTries; ++attempt) {
        // Set before the start, so that the first sound is already at the right level.
        SetVolume(volume);
        // A refused start is tried again at once, up to the fixed number of tries, and each
        // refusal is logged.
        if (!CheckALError("Play", (*playItf)->SetPlayState(playItf, SL_PLAYSTATE_PLAYING))) {
            playing = true;
            return 1;
        }
    }
    return 0;
}

// Turns a linear volume into OpenSL's hundredths of a decibel, as -1000 * ln 2 / ln(1 / (1 - x)).
// Volume 0.5 gives -1000, 0.75 gives -500 and 0.25 about -2409.
SLmillibel QelSoundSource::VolumeToMillibel(float value) {
    // NaN and everything below the quietest step count as the quietest; 1 and above as unity.
    const float x = value > kQuietestVolume ? std::min(value, 1.0f) : kQuietestVolume;
    // Full volume is answered here, since 1 - x would be zero in the formula.
    if (x >= 1.0f) return 0;
    // Dividing the logarithms first keeps 0.5 at exactly -1000.
    const double ratio = std::log(2.0) / std::log(1.0 / (1.0 - static_cast<double>(x)));
    const float level = -1000.0f * static_cast<float>(ratio);
    // Clamped while still a float, because the result type has only 16 bits: the quietest step,
    // 0.01, works out near -68967 and becomes -32767. Volumes below about 0.021 all end at that
    // level.
    const float clamped = std::clamp(level, static_cast<float>(kLowestLevel), static_cast<float>(kHighestLevel));
    return static_cast<SLmillibel>(std::trunc(clamped));
}

void QelSoundSource::SetVolume(float value) {
    std::lock_guard guard(lock);
    // Stored even without a player, so that the next start uses it.
    volume = value;
    if (player == nullptr) return;
    if (!IsReady(*this, __LINE__, "SetVolume")) return;
    if (volumeItf == nullptr) return;
    (*volumeItf)->SetVolumeLevel(volumeItf, VolumeToMillibel(value));
    (*volumeItf)->SetMute(volumeItf, SL_BOOLEAN_FALSE);
}

// The refill reads the flag on each pass, so a change during play counts from the next chunk on;
// what is already queued stays as it is.
void QelSoundSource::SetLoop(bool on) {
    std::lock_guard guard(lock);
    loop = on;
}

// Asks the player itself and not the playing flag, so a paused channel gives false although the
// flag is still set.
bool QelSoundSource::IsPlay() {
    std::lock_guard guard(lock);
    return player != nullptr && playItf != nullptr && bufferList != nullptr && PlayerIsPlaying(*this);
}

bool QelSoundSource::IsUseEnable() {
    std::lock_guard guard(lock);
    if (player == nullptr || bufferList == nullptr) return false;
    SLPlayItf play = nullptr;
    // The interface is fetched only to see whether the player still answers; the pointer is
    // dropped.
    return (*player)->GetInterface(player, SL_IID_PLAY, &play) == SL_RESULT_SUCCESS;
}

void QelSoundSource::Suspend() {
    std::lock_guard guard(lock);
    if (!IsReady(*this, __LINE__, "Suspend")) return;
    // Only a channel that is really playing gets the mark, so Resume does not start one that was
    // stopped before.
    if (!PlayerIsPlaying(*this)) return;
    if (!CheckALError("Suspend", (*playItf)->SetPlayState(playItf, SL_PLAYSTATE_PAUSED))) suspended = true;
}

void QelSoundSource::Resume() {
    std::lock_guard guard(lock);
    if (!IsReady(*this, __LINE__, "Resume")) return;
    if (!suspended) return;
    SLuint32 state = 0;
    // Only the success of this call matters: a player that cannot report its state is not started.
    if (CheckALError("Resume", (*playItf)->GetPlayState(playItf, &state))) return;
    if (CheckALError("Resume", (*playItf)->SetPlayState(playItf, SL_PLAYSTATE_PLAYING))) return;
    // Cleared last: if the start fails the source stays suspended, the refill keeps leaving it
    // alone, and a later Resume can try again.
    suspended = false;
}

// Releases nothing; it gives the number of buffers still in the queue, the one being played
// included, or -1 when that cannot be found out.
int QelSoundSource::ReleaseEndBuffer(bool) {
    std::lock_guard guard(lock);
    if (queueItf == nullptr) return -1;
    SLBufferQueueState state{};
    if (CheckALError("ReleaseEndBuffer", (*queueItf)->GetState(queueItf, &state))) return -1;
    return static_cast<int>(state.count);
}

bool QelSoundSource::IsSetBuffer(const QelSoundBuffer* buffer) const {
    return buffer != nullptr && bufferList != nullptr &&
           std::find(bufferList, bufferList + bufferCount, buffer) != bufferList + bufferCount;
}

// ---- Manager: engine and life -------------------------------------------------------------------------------------

QelSoundManager::QelSoundManager()
    : channelCount(0), sources(nullptr), bufferCount(0), buffers(nullptr), initialized(false), suspended(false) {}

QelSoundManager::~QelSoundManager() {
    Release();
}

namespace {

// Each step needs the one before it: engine object, realized, its interface, then the output mix.
// A failure leaves behind what was already made, and Initialize calls Release to take it down.
bool CreateEngine() {
    if (CheckALError("Initialize", slCreateEngine(&g_SLEngineObject, 0, nullptr, 0, nullptr, nullptr))) {
        g_SLEngineObject = nullptr;
        SoundLogOpenSL(__LINE__, "Initialize", "failed: CreateEngine");
        return false;
    }
    if (CheckALError("Initialize", (*g_SLEngineObject)->Realize(g_SLEngineObject, SL_BOOLEAN_FALSE))) {
        SoundLogOpenSL(__LINE__, "Initialize", "failed: RealizeEngine");
        return false;
    }
    if (CheckALError("Initialize", (*g_SLEngineObject)->GetInterface(g_SLEngineObject, SL_IID_ENGINE, &g_SLEngine))) {
        g_SLEngine = nullptr;
        SoundLogOpenSL(__LINE__, "Initialize", "failed: InterfaceEngine");
        return false;
    }
    const SLInterfaceID ids[] = {SL_IID_ENVIRONMENTALREVERB};
    // The reverb is asked for but not required, so a device without it still gets an output mix.
    const SLboolean required[] = {SL_BOOLEAN_FALSE};
    if (CheckALError("Initialize", (*g_SLEngine)->CreateOutputMix(g_SLEngine, &g_SLOutputMix, 1, ids, required))) {
        g_SLOutputMix = nullptr;
        SoundLogOpenSL(__LINE__, "Initialize", "failed: CreateOutputMix");
        return false;
    }
    if (CheckALError("Initialize", (*g_SLOutputMix)->Realize(g_SLOutputMix, SL_BOOLEAN_FALSE))) {
        SoundLogOpenSL(__LINE__, "Initialize", "failed: RealizeOutputMix");
        return false;
    }
    return true;
}

// The output mix was made by the engine and goes before it. The engine interface is part of the
// engine object, so it is only forgotten, not destroyed.
void DestroyEngine() {
    if (g_SLOutputMix != nullptr) (*g_SLOutputMix)->Destroy(g_SLOutputMix);
    g_SLOutputMix = nullptr;
    if (g_SLEngineObject != nullptr) (*g_SLEngineObject)->Destroy(g_SLEngineObject);
    g_SLEngineObject = nullptr;
    g_SLEngine = nullptr;
}

}  // namespace

// Starts from a clean state, so it may be called again with other counts. Existing buffers and
// channels are lost then, even when the new engine fails to start.
int QelSoundManager::Initialize(int channels, int bufferSlots) {
    Release();
    if (!CreateEngine()) {
        Release();
        return 0;
    }
    // Negative counts become 0, which gives empty arrays and a manager whose loops do nothing.
    channelCount = std::max(0, channels);
    sources = new QelSoundSource[channelCount];
    bufferCount = std::max(0, bufferSlots);
    buffers = new QelSoundBuffer[bufferCount];
    initialized = true;
    suspended = false;
    return 1;
}

// Also works before any Initialize and after an earlier Release, because the counts are 0 and the
// pointers null.
void QelSoundManager::Release() {
    // Players first: their queues point into the buffers.
    for (int i = 0; i < channelCount; ++i) sources[i].Release();
    for (int i = 0; i < bufferCount; ++i) buffers[i].Release();
    delete[] buffers;
    buffers = nullptr;
    bufferCount = 0;
    delete[] sources;
    sources = nullptr;
    channelCount = 0;
    // Comes after the sources are gone, since no player may outlive the engine that made it.
    DestroyEngine();
    initialized = false;
    suspended = false;
}

void QelSoundManager::Suspend() {
    if (sources == nullptr || channelCount <= 0) {
        SoundLogOpenSL(__LINE__, "Suspend", "failed: not initialized");
        return;
    }
    // Each source logs on its own when it has nothing to suspend, so idle channels leave error
    // lines here and in Resume.
    for (int i = 0; i < channelCount; ++i) sources[i].Suspend();
    suspended = true;
    // The manager does not count as initialized while suspended, although its channels and buffers
    // stay; Resume sets the flag again.
    initialized = false;
}

void QelSoundManager::Resume() {
    if (sources == nullptr || channelCount <= 0) {
        SoundLogOpenSL(__LINE__, "Resume", "failed: not initialized");
        return;
    }
    for (int i = 0; i < channelCount; ++i) sources[i].Resume();
    suspended = false;
    initialized = true;
}

void QelSoundManager::StopAllSound() {
    for (int i = 0; i < channelCount; ++i) sources[i].Stop(true);
}

void QelSoundManager::Update() {
    for (int i = 0; i < channelCount; ++i) UpdateSource(i, true);
}

// Finds the list entry a frame position falls in. With buffers of 1000 and 5000 frames, 1200 gives
// 1, and 6000 gives 2, the buffer count, meaning past the end.
int QelSoundManager::CalcBufferIndex(const QelSoundSource& source, int position) const {
    int index = 0;
    while (index < source.bufferCount && position >= source.bufferList[index]->FrameCount()) {
        position -= source.bufferList[index]->FrameCount();
        ++index;
    }
    return index;
}

// ---- Manager: refill ----------------------------------------------------------------------------------------------

namespace {

// What a refill pass needs to know of a source's list; the list is changed only by the sound thread.
struct ListShape {
    QelSoundBuffer* const* list;
    int count;
    int64_t totalFrames = 0;
    int totalChunks = 0;
    // The loop region: the last buffer from its loop start (0 when that lies outside it) to its end.
    int64_t loopFirst = 0;
    int64_t loopLength = 0;

    // Needs at least one buffer, because the last one is read for the loop. SetBufferList never
    // stores an empty list.
    ListShape(QelSoundBuffer* const* buffers, int n) : list(buffers), count(n) {
        for (int i = 0; i < n; ++i) {
            totalFrames += list[i]->FrameCount();
            totalChunks += list[i]->chunkCount;
        }
        const QelSoundBuffer& last = *list[n - 1];
        const int lastFrames = last.FrameCount();
        const int loopStart = last.loopStart >= 0 && last.loopStart < lastFrames ? last.loopStart : 0;
        // The loop start counts from the beginning of the last buffer, the region from the
        // beginning of the list. With buffers of 1000 and 5000 frames and a loop start of 2000,
        // the region starts at 6000 - 5000 + 2000 = 3000 and is 3000 long.
        loopFirst = totalFrames - lastFrames + loopStart;
        loopLength = lastFrames - loopStart;
    }

    // Gives the buffer count for a position at or past the end. A buffer without frames is stepped
    // over.
    int IndexOf(int64_t position) const {
        int index = 0;
        while (index < count && position >= list[index]->FrameCount()) position -= list[index++]->FrameCount();
        return index;
    }
    int64_t FramesBefore(int index) const {
        int64_t frames = 0;
        for (int i = 0; i < index; ++i) frames += list[i]->FrameCount();
        return frames;
    }
    // A position past the end, brought back into the loop region; unchanged when the region is empty.
    int64_t Wrap(int64_t position) const {
        if (loopLength <= 0 || position < loopFirst) return position;
        // With a region from 3000 of length 3000, position 6500 becomes 3000 + 3500 % 3000 = 3500.
        return loopFirst + (position - loopFirst) % loopLength;
    }
};

// Queues a whole buffer from its first frame, whatever its loop start; the position moves past it unless the queue
// refused it.
void QueueWhole(QelSoundSource& source, const QelSoundBuffer& buffer, int64_t position) {
    const bool hasData = buffer.pcmData != nullptr && buffer.dataSize > 0;
    // A buffer without data counts as played; otherwise the refill would stay on it for good.
    if (!hasData ||
        !CheckALError(
            "UpdateSource",
            (*source.queueItf)->Enqueue(source.queueItf, buffer.pcmData, static_cast<SLuint32>(buffer.dataSize)))) {
        source.queuedPosition = static_cast<int32_t>(position + buffer.FrameCount());
    }
}

// Reads up to one chunk of frames from `position` on into `area`, going on into the next streamed buffer of the list
// and, when looping, from the end back to the loop start. Gives the frames read; `position` ends behind them, or at
// the end of a buffer whose data gave out early (a short or damaged file), so that the sound ends there.
int ReadChunk(const ListShape& shape, int index, bool loop, char* area, int chunkFrames, int frameSize,
              int64_t& position) {
    int current = index;
    int filled = 0;
    // With 6000 frames in all, a loop region from 3000 and chunks of 4096, a looping read from
    // 5000 takes 1000 frames to the end, 3000 from the loop start and 96 more. The chunk is full
    // and the position ends at 3096.
    while (filled < chunkFrames && (loop || position < shape.totalFrames)) {
        QelSoundBuffer& streamed = *shape.list[current];
        const int64_t base = shape.FramesBefore(current);
        // Readers count from the start of their own buffer, so the frames before it are taken off.
        // Seeking on each turn also covers the jump back to the loop start.
        streamed.reader.Seek(static_cast<int>(position - base));
        // The second argument is a byte offset into the area, the third a number of frames.
        const int got = streamed.reader.Read(area, filled * frameSize, chunkFrames - filled);
        if (got <= 0) {
            position = base + streamed.FrameCount();
            break;
        }
        filled += got;
        position += got;
        int next = shape.IndexOf(position);
        // Still in the same buffer: the read was short, so the rest is asked for again.
        if (next == current) continue;
        if (next == shape.count) {
            if (!loop || shape.loopLength <= 0) break;
            position = shape.Wrap(position);
            next = shape.IndexOf(position);
        }
        // A whole buffer is queued from its own memory and not copied into the ring, so the chunk
        // ends short here and the next pass queues that buffer.
        if (shape.list[next]->kind != QelSoundBuffer::kStreamed) break;
        current = next;
    }
    return filled;
}

// Fills the next ring area from the streamed buffer at `index` and queues it. Reading and decoding happen without
// the source's lock: only the sound thread changes the list, the ring and the queued position, so the game thread's
// volume and state calls go on meanwhile.
void QueueStreamedChunk(QelSoundSource& source, std::unique_lock<std::recursive_mutex>& guard, const ListShape& shape,
                        int index, int64_t position) {
    const QelSoundBuffer& first = *shape.list[0];
    const int chunkFrames = first.chunkFrames;
    const int frameSize = first.frameSize;
    // Slot 2 with chunks of 4096 frames of 4 bytes starts at byte 32768. The slot is widened first
    // so that the product is not computed in 32 bits.
    char* area = source.ring + int64_t{source.ringSlot} * chunkFrames * frameSize;
    // Copied while the lock is held, because SetLoop may change the flag during the read.
    const bool loop = source.loop;
    const int64_t start = position;
    // Frees the lock for others only if this thread holds it once, so UpdateSource must not be
    // called with the source already locked.
    guard.unlock();
    const int filled = ReadChunk(shape, index, loop, area, chunkFrames, frameSize, position);
    guard.lock();
    if (filled > 0 &&
        CheckALError("UpdateSource",
                     (*source.queueItf)->Enqueue(source.queueItf, area, static_cast<SLuint32>(filled * frameSize)))) {
        // Not queued: read the same frames again on the next pass.
        position = start;
    } else if (filled > 0) {
        // The next area is taken only once the queue has accepted this one; a refused area is
        // simply filled again.
        source.ringSlot = (source.ringSlot + 1) % kRingChunks;
    }
    // Stored even when nothing was read, since ReadChunk has then moved the position past the
    // damaged data and the next pass must not try it again.
    source.queuedPosition = static_cast<int32_t>(position);
}

}  // namespace

// One refill pass for a channel: bring the position back into the loop, end a sound that has run
// out, or queue one more piece if the queue is short. Called regularly, it keeps a little sound
// ahead of the player without filling the whole queue at once.
void QelSoundManager::UpdateSource(int channel, bool restart) {
    if (sources == nullptr || channelCount <= 0) {
        SoundLogOpenSL(__LINE__, "UpdateSource", "failed: not initialized");
        return;
    }
    if (channel < 0 || channel >= channelCount) return;
    QelSoundSource& source = sources[channel];
    std::unique_lock guard(source.lock);
    if (source.player == nullptr || !source.playing || source.bufferList == nullptr || source.suspended) return;
    const int64_t now = GetCurrentTimeMillis();
    // Compares whole periods and not the time passed: if the period were 20 ms, 39 and 41 would
    // lie in different ones, 21 and 39 in the same. PlaySource sets the last time to 0 to get past
    // this test.
    if (now / kRefillPeriodMs == source.lastRefillMs / kRefillPeriodMs) return;

    const ListShape shape(source.bufferList, source.bufferCount);
    int64_t position = source.queuedPosition;
    if (source.loop && shape.IndexOf(position) == shape.count) position = shape.Wrap(position);
    source.queuedPosition = static_cast<int32_t>(position);

    const int queued = source.ReleaseEndBuffer(false);
    // The position reaches the end as soon as the last piece is queued, so the empty queue is
    // needed too; stopping earlier would cut off sound not yet heard.
    if (queued < 1 && !source.loop && position >= shape.totalFrames && PlayerIsPlaying(source)) {
        source.Stop(false);
        return;
    }
    // Short sounds still get the minimum depth, and long ones stop at the capacity the queue was
    // created with.
    const int depth = std::min(std::max(shape.totalChunks, kMinQueueDepth), kQueueBuffers);
    if (queued >= depth || (position >= shape.totalFrames && !source.loop)) return;

    const int index = shape.IndexOf(position);
    if (index < shape.count) {
        if (shape.list[index]->kind == QelSoundBuffer::kWhole) {
            QueueWhole(source, *shape.list[index], position);
        } else {
            QueueStreamedChunk(source, guard, shape, index, position);
        }
        // The clock is read again because reading and decoding a chunk may have taken a while.
        source.lastRefillMs = GetCurrentTimeMillis();
    }
    // The suspended flag is tested a second time because the lock was open while a chunk was read,
    // and the game thread may have suspended the channel meanwhile.
    if (restart && !source.suspended && !PlayerIsPlaying(source)) source.Play();
}
