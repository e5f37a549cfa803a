/*
 * Caches wholly decoded sounds in a fixed number of slots, with parallel arrays sharing one index.
 * Loading returns at once for an ID already held; otherwise it evicts the least-used slot that is
 * not playing and decodes into it. Initialize must run before Create, which reads buffers to
 * decide whether to release an earlier set.
 */
#include "qelFramework/QelSoundManage.h"
#include "qelFramework/sound/SoundBuffer.h"

void QelSoundDataManager::Initialize() {
    slotCount = 0;
    buffers = nullptr;
    soundIDs = nullptr;
    useCounts = nullptr;
}

int QelSoundDataManager::Create(int count) {
    if (count < 0) return 0;
    if (buffers != nullptr) Release();
    buffers = new QelSoundBuffer[count];
    soundIDs = new int32_t[count];
    useCounts = new int32_t[count];
    for (int i = 0; i < count; ++i) {
        soundIDs[i] = -1;
        useCounts[i] = 0;
    }
    slotCount = count;
    return 1;
}

void QelSoundDataManager::Release() {
    for (int i = 0; i < slotCount; ++i) buffers[i].Release();
    delete[] buffers;
    delete[] useCounts;
    delete[] soundIDs;
    Initialize();
}

void QelSoundDataManager::Finalize() {
    Release();
}

// ID -1 marks an empty slot, so looking up -1 finds the first empty one.
int QelSoundDataManager::CalcIndex(int id) const {
    for (int i = 0; i < slotCount; ++i) {
        if (soundIDs[i] == id) return i;
    }
    return -1;
}

QelSoundBuffer* QelSoundDataManager::GetSoundData(int id) {
    const int slot = CalcIndex(id);
    return slot >= 0 ? &buffers[slot] : nullptr;
}

int QelSoundDataManager::CalcFreeIndex() const {
    int best = -1;
    for (int i = 0; i < slotCount; ++i) {
        if (buffers[i].IsPlaying()) continue;
        // Ties keep the lower slot: counts 3, 1, 1 choose slot 1, or slot 2 while slot 1 plays.
        if (best < 0 || useCounts[i] < useCounts[best]) best = i;
    }
    return best;
}

int QelSoundDataManager::LoadSoundData(const char* name, int id, int unused, QelSoundManager* soundManager,
                                       QelFileManager* fileManager) {
    const int held = CalcIndex(id);
    if (held >= 0 && buffers[held].kind == QelSoundBuffer::kWhole) {
        ++useCounts[held];
        return 1;
    }
    const int slot = CalcFreeIndex();
    if (slot < 0) return 0;
    QelSoundBuffer& buffer = buffers[slot];
    if (soundManager != nullptr && buffer.kind == QelSoundBuffer::kWhole) {
        // A source can have the old buffer set without playing it, and must let go before the
        // frames are freed.
        for (int i = 0; i < soundManager->channelCount; ++i) {
            if (soundManager->sources[i].IsSetBuffer(&buffer)) soundManager->sources[i].SetBuffer(nullptr, false);
        }
    }
    // The evicted sound is gone whether or not the new one loads.
    soundIDs[slot] = -1;
    useCounts[slot] = 0;
    buffer.Release();
    buffer.Initialize();
    if (!buffer.LoadData(name, QelSoundBuffer::kLoadWhole, unused, fileManager)) return 0;
    soundIDs[slot] = id;
    useCounts[slot] = 1;
    // Ageing lets once-popular sounds be evicted later: 4, 2, 1 becomes 3, 1, 1. Stopping at 1
    // keeps loaded slots above empty ones at 0.
    for (int i = 0; i < slotCount; ++i) {
        if (useCounts[i] > 1) --useCounts[i];
    }
    return 1;
}
