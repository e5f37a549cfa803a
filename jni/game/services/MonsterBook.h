#pragma once

#include <cstdint>

#include "qelFramework/memory/ByteArray.h"

// The bestiary's data store, a static singleton (Bestiary.cpp): its entries and form groups come from the boot pack
// (entries 13 and 22); kill counts live in the system record. Game thread only. `terminate` frees both tables and
// zeroes the counts, so that a start after `quit` reads them afresh.
struct MonsterBookData {
    int32_t id;     // monster number: index of the monster record and of the kill counts
    int32_t flags;  // MonsterBookFlag bits
    int32_t bgID;   // battle background shown behind the monster
    int32_t extra;
    int32_t imageID;
};
enum class MonsterBookFlag : int32_t { HiddenValues = 0x1 };

inline constexpr int kFormsPerGroup = 10;  // position 0 is the base monster
struct MonsterBookPairData {
    int32_t flags;  // MonsterBookPairFlag bits
    int32_t ids[kFormsPerGroup];
    int32_t visible[kFormsPerGroup];
};
enum class MonsterBookPairFlag : int32_t { OwnKillsOnly = 0x1 };

inline constexpr int kBestiaryListMax = 512;
inline constexpr int kMaxShownKills = 9999;
extern const char* g_HatenaStr;

class MonsterBook {
public:
    static MonsterBook instance_;
    static MonsterBook* getInstance() { return &instance_; }

    void initialize();
    // 0 when the pack is empty or the entries do not hold what their counts announce.
    int loadData(const bytearray& pack);
    void terminate();
    MonsterBookData* getData(int index);
    MonsterBookPairData* getPairData(int index);
    int getExcelIndex(int id) const;
    int getKillMonsterCount() const;
    int calcKillCount(int id) const;
    int getKillMonsterTypeCount() const;
    int getKillMonsterPersent() const;
    bool isViewChangeMonster(int index) const;
    int calcNextChangeMonsterID(int index, int currentID) const;
    const char* GetValueMessage(MonsterBookData* entry, int value) const;
    bool IsStatusView(MonsterBookData* entry) const;
    const char* GetHatenaStr() const { return g_HatenaStr; }
    void debug(int step);

    int32_t count;
    MonsterBookData* table;
    int32_t pairCount;
    MonsterBookPairData* pairTable;
    int32_t debugMode;
    int32_t listCount;
    int32_t list[kBestiaryListMax];  // filled by the bestiary screens
    int32_t listKill[kBestiaryListMax];
};
