// The sound-test catalogue: one record per track the sound-test screen lists, from boot-pack entry 14. The table is
// allocated with new, outside the memory lists, since the singleton outlives every game.

#include <algorithm>
#include <new>

#include "game/data/BootPack.h"
#include "game/services/SoundPlayer.h"

SoundPlayer SoundPlayer::instance_;

namespace {

constexpr int kRecordBytes = 7;

}  // namespace

void SoundPlayer::initialize() {}

int SoundPlayer::loadData(const bytearray& pack) {
    if (pack.data == nullptr) return 0;
    terminate();
    const ByteView entry = BootPackEntryView(pack.View(), BootEntry::SoundTest);
    const int n = entry.S16Be(0);
    if (!entry.Contains(0, 2) || n < 0 || !entry.Contains(2, int64_t{n} * kRecordBytes)) return 0;
    table = new (std::nothrow) SoundPlayerData[std::max(n, 1)]{};
    if (table == nullptr) return 0;
    for (int i = 0; i < n; ++i) {
        const int at = 2 + i * kRecordBytes;
        SoundPlayerData& record = table[i];
        record.titleID = entry.S16Be(at);
        record.bgmID = entry.S16Be(at + 2);
        record.jingleID = entry.S16Be(at + 4);
        record.flag = entry.U8(at + 6);
    }
    count = n;
    return 1;
}

void SoundPlayer::terminate() {
    delete[] table;
    table = nullptr;
    count = 0;
}

SoundPlayerData* SoundPlayer::getData(int n) {
    return table != nullptr && n >= 0 && n < count ? &table[n] : nullptr;
}
