#pragma once

#include <cstdint>

// The map directory of a scenario, "mpkh%d.dat" (MapPacks.cpp): per map pack the maps it holds, their sizes and
// offsets. Built in memory list 2 and replaced with the scenario's story data.
struct MAP_DATA_INFO {
    int32_t pack;
    int32_t mapId;
    int32_t size;
    int32_t offset;  // from the start of the pack
};

struct MAP_PACK_INFO {
    int32_t count;
    MAP_DATA_INFO* entries;
};

struct MapDirectory {
    int32_t countFieldSize;  // 1, 2 or 4 bytes
    int32_t mapIdFieldSize;
    int32_t sizeFieldSize;
    int32_t packCount;
    MAP_PACK_INFO* packs;
};

// The story state: which scenario's directory and story messages are loaded.
struct StoryState {
    int32_t loadedScenario;
    int32_t scenarioCount;
    const char** scenarioNames;  // memory list 2, texts from the message tables
};

// The special battle animations, "btlanm_sp.dat": little-endian words, sub-pack count then their offsets; a sub-pack
// begins with its animation count and one offset per animation.
inline constexpr int kSpecialAnimationOfDeath = 9;  // the animation a special model uses
