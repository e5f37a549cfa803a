#pragma once

#include <cstdint>

// Numbered memory lists: while accounting is on, every block from _MALLOC, _STRDUP and _STRDUP_TMP carries a hidden
// control record and is linked into the current list, so that a whole list can be freed in one call. Game thread only;
// the sound thread allocates with new (MemoryList.cpp).

// The lists and what they hold. Scratch, MasterData, SystemText, MapData and BattleData are released whole.
enum MemoryListType : int {
    kMemoryScratch = 0,      // per update and per draw
    kMemoryLongLived = 1,    // game object, pack tables, story messages, dialog and menu texts
    kMemoryMasterData = 2,   // master data and the map directory
    kMemorySystemText = 3,   // system message tables and help text
    kMemoryMapData = 4,      // the field's per-map data
    kMemoryBattleData = 5,   // battle data
    kMemoryNameEntry = 6,    // the name-entry screen
    kMemoryUnused = 7,       // selected by no code
    kMemoryVertices = 8,     // vertex arrays of primitives
    kMemoryEffects = 9,      // effect data
    kMemoryAnimations = 10,  // animation data
    kMemoryTextures = 11,    // texture pixel copies and decoding buffers
};

inline constexpr int kMemoryListCount = 12;
inline constexpr int kMemoryTypeStackDepth = 16;

// The record in front of an accounted block; its size is a multiple of 8 so that payloads stay 8-aligned.
struct MemoryCtrl {
    void* mem;         // the caller's block, right behind this record
    MemoryCtrl* next;  // the block made before this one, null at the end
    MemoryCtrl* prev;  // the block made after this one, or the list's head
    int32_t type;      // the list the block is in
    int32_t count;     // serial number
    int32_t size;      // bytes asked for
};

inline constexpr int kMemoryCtrlSize = (sizeof(MemoryCtrl) + 7) / 8 * 8;

extern MemoryCtrl g_MemoryList[kMemoryListCount];
extern int32_t g_MemoryType;
extern int32_t g_BeforeMemoryTypeStack[kMemoryTypeStackDepth];
extern int32_t g_MemoryTypeStackCount;
extern int32_t g_MemoryCount;
extern int32_t g_MemoryMallocCount;
extern int32_t g_UseMemorySize;
extern bool g_IsMemoryCtrlUse;
extern bool g_MemoryCtrlEnable;

// Allocation. _MALLOC blocks are zero-filled and at least one byte; null when the platform refuses.
void* _MALLOC(int size);
char* _STRDUP(const char* text);
// A copy in the scratch list whatever list is current.
char* _STRDUP_TMP(const char* text);
// Accepts null.
void _FREE(void* block);
void* _MALLOC_CTRL(int size);
void _FREE_CTRL(void* block);
// Plain zero-filled allocation of exactly size bytes, never accounted.
void* MALLOC(int size);
void FREE(void* block);
void* _MALLOC_NON_CTRL(int size);
void _FREE_NON_CTRL(void* block);
MemoryCtrl* GetMemoryCtrlPoint(void* block);

// Accounting and lists. A selection outside 0 .. 11, or beyond 16 nested ones, is refused and changes nothing.
void startMemoryCtrlUse();
void endMemoryCtrlUse();
void initMemoryList();
void setMemoryListType(int list);
void resetMemoryListType();
void resetMemoryTypeStackCount();
void releaseMemoryList(int list);
void releaseMemoryListALL();
int getMemoryCount();
int getCtrlMemorySize();

// Selects a list for the lifetime of the object.
class ScopedMemoryList {
public:
    explicit ScopedMemoryList(int list) { setMemoryListType(list); }
    ~ScopedMemoryList() { resetMemoryListType(); }
    ScopedMemoryList(const ScopedMemoryList&) = delete;
    ScopedMemoryList& operator=(const ScopedMemoryList&) = delete;
};
