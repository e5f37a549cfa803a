#pragma once

#include <cstdint>

#include "qelFramework/memory/ByteArray.h"

// The sound-test catalogue, a static singleton (SoundTest.cpp), read from boot-pack entry 14. `terminate` frees the
// table and zeroes the count.
struct SoundPlayerData {
    int32_t titleID;  // row of the sound-test title table
    int32_t bgmID;    // music id; below 1 for a jingle
    int32_t jingleID;
    int32_t flag;
};

class SoundPlayer {
public:
    static SoundPlayer instance_;
    static SoundPlayer* getInstance() { return &instance_; }

    void initialize();
    // 0 when the pack is empty or the entries do not hold what their counts announce.
    int loadData(const bytearray& pack);
    void terminate();
    SoundPlayerData* getData(int n);
    int getDataMax() const { return count; }
    void setClear(bool value) { clear = value; }
    bool isClear() const { return clear; }

    SoundPlayerData* table = nullptr;
    int32_t count = 0;
    bool clear = true;
};
