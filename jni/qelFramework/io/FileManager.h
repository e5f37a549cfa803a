#pragma once

#include <cstdint>

#include "qelFramework/io/BinaryReader.h"
#include "qelFramework/memory/ByteArray.h"

// The pack file: one scrambled file of the storage directory with a part-offset list and a name-sorted file table.
// Names missing from the table are read as plain, unscrambled files. Held by value in the game object; game thread,
// and the sound thread through readers it opens (FileManager.cpp).

// One 24-byte table entry as stored (little-endian; read with memcpy, entries are not aligned).
struct QelFileEntry {
    int32_t nameOffset;  // the name begins one byte behind names area + nameOffset
    int32_t reserved1;
    int32_t size;
    int32_t part;
    int32_t offset;  // from the start of the part
    int32_t reserved2;
};
static_assert(sizeof(QelFileEntry) == 24);

inline constexpr int kPackNameSize = 256;
// Sound files are loaded whole at open up to this size.
inline constexpr int kSoundLoadWholeLimit = 4194304;

class QelFileManager {
public:
    enum Mode : int32_t { kNoPack = 0, kOnePack = 1, kSeveralPacks = 2 };

    void Initialize();
    void Release();
    // The pattern must hold at most one integer conversion (and %% escapes); anything else fails the open.
    int SetFileInfo_ModeOnePack(const char* pattern, bool leadingWord, int scramble);
    int SetFileInfo(const char* pattern, bool leadingWord, int scramble);
    int CreateFileTable_ModeOnePack();
    int CreateFileTable();

    // Look-up by binary search; the entry, copied out of the table, or false.
    bool SearchFileInfo(const char* name, QelFileEntry& entry) const;
    bool IsFileExist(const char* name) const;
    // A file of the pack, descrambled, or a plain file; empty when neither exists or the entry lies outside the pack.
    // Allocated in the memory list the caller selected.
    bytearray LoadFile(const char* name);
    // A new reader on the file's window that the caller deletes, or null.
    QelFileReader* OpenFileForResource(const char* name, bool loadWhole, int maxLoad);
    void SetEncryption(uint8_t* bytes, int count) const;

    Mode mode;
    // _STRDUP copy in the long-lived list.
    char* namePattern;
    bool valid;
    int32_t partCount;
    // partCount + 1 offsets, long-lived list.
    int32_t* partOffsets;
    // Part 0 of the pack, descrambled.
    bytearray tableBlob;
    int32_t entryCount;
    // Offsets in tableBlob of the first entry and of the names area.
    int32_t entriesOffset;
    int32_t namesOffset;
    bool leadingWord;
    bool scrambleEnabled;
    uint8_t scrambleValue;

private:
    // The pack file's name for a part number; false when it does not fit.
    bool FormatPackName(char (&out)[kPackNameSize], int number) const;
    int OpenTable(const char* pattern, bool leadingWord, int scramble, int (QelFileManager::*build)(), Mode opened);
    const char* EntryName(int index) const;
    bool ReadTableHead();
    bool Locate(const QelFileEntry& entry, char (&packName)[kPackNameSize], int& start) const;
};

// Defined by the game core: its pack file.
QelFileManager* GetFileManager();
