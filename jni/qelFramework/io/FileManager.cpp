/*
 * Opens a pack of game files and serves single files out of it by name. Opening checks the name
 * pattern, loads the table blob, descrambles it in place and checks its head before look-ups are
 * allowed. A look-up searches the sorted table, Locate turns the entry into a pack name and an
 * offset, and the bytes come back as a loaded array or through a reader on that window. With one
 * pack, a list of part offsets places each part in the file; with several, the part number picks
 * the file.
 */
#include "qelFramework/io/FileManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "qelFramework/host/HostBridge.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

constexpr int kEntrySize = static_cast<int>(sizeof(QelFileEntry));

// The one conversion a pack name pattern may hold: up to five flags, a width and a precision of at most two digits
// each, and an integer conversion without length modifier. Returns the bytes it takes, or 0 when the text is no such
// conversion.
size_t ConversionLength(const char* conversion) {
    // Starts behind the percent sign. In "%03d" the flag loop takes the 0, the width loop the 3,
    // and the d completes a length of 4.
    size_t i = 1;
    // strchr also matches the terminating zero, so the end of the text is ruled out first, here
    // and for the conversion letter.
    for (int flags = 0; conversion[i] != '\0' && std::strchr("-+ 0#", conversion[i]) != nullptr; ++flags, ++i) {
        if (flags == 5) return 0;
    }
    for (int digits = 0; conversion[i] >= '0' && conversion[i] <= '9'; ++digits, ++i) {
        if (digits == 2) return 0;
    }
    if (conversion[i] == '.') {
        ++i;
        for (int digits = 0; conversion[i] >= '0' && conversion[i] <= '9'; ++digits, ++i) {
            if (digits == 2) return 0;
        }
    }
    if (conversion[i] == '\0' || std::strchr("diuxXo", conversion[i]) == nullptr) return 0;
    return i + 1;
}

// The pattern formatted with number, built piece by piece so that the host's bytes never act as a format; false for
// a pattern with anything but %% and one integer conversion, or for a name that does not fit.
bool FormatPattern(const char* pattern, int number, char* out, size_t outSize) {
    size_t used = 0;
    bool converted = false;
    auto put = [&](const char* text, size_t count) {
        // Keeps one byte free for the terminator: with 250 of 256 bytes used, at most 5 more fit.
        if (count >= outSize - used) return false;
        std::memcpy(out + used, text, count);
        used += count;
        return true;
    };
    for (const char* p = pattern; *p != '\0';) {
        if (*p != '%') {
            if (!put(p++, 1)) return false;
            continue;
        }
        if (p[1] == '%') {
            if (!put("%", 1)) return false;
            p += 2;
            continue;
        }
        // A second conversion counts as length 0 and fails the pattern, since there is one number
        // to format.
        const size_t length = converted ? 0 : ConversionLength(p);
        if (length == 0) return false;
        // The longest accepted conversion has 12 bytes: the percent sign, five flags, two width
        // digits, a point, two precision digits and the letter. The zeroed 16 bytes therefore stay
        // terminated.
        char conversion[16] = {};
        std::memcpy(conversion, p, length);
        char piece[kPackNameSize];
        const int written = std::snprintf(piece, sizeof piece, conversion, number);
        if (written < 0 || !put(piece, static_cast<size_t>(written))) return false;
        converted = true;
        p += length;
    }
    out[used] = '\0';
    return true;
}

QelFileEntry EntryAt(ByteView blob, int64_t offset) {
    QelFileEntry entry;
    entry.nameOffset = blob.S32Le(offset);
    entry.reserved1 = blob.S32Le(offset + 4);
    entry.size = blob.S32Le(offset + 8);
    entry.part = blob.S32Le(offset + 12);
    entry.offset = blob.S32Le(offset + 16);
    entry.reserved2 = blob.S32Le(offset + 20);
    return entry;
}

}  // namespace

// Sets the empty state without freeing anything, so a manager that holds a pack needs Release
// instead. The class gives its pointers no initial values and Release frees what they hold, so
// this runs before the first open.
void QelFileManager::Initialize() {
    mode = kNoPack;
    namePattern = nullptr;
    valid = false;
    partCount = 0;
    partOffsets = nullptr;
    tableBlob = bytearray{};
    entryCount = 0;
    entriesOffset = 0;
    namesOffset = 0;
    leadingWord = false;
    scrambleEnabled = false;
    scrambleValue = 0;
}

void QelFileManager::Release() {
    _FREE(namePattern);
    _FREE(partOffsets);
    tableBlob.free();
    partCount = 0;
    Initialize();
}

// On failure out may hold the beginning of a name without a terminator, so it is usable only after
// true.
bool QelFileManager::FormatPackName(char (&out)[kPackNameSize], int number) const {
    out[0] = '\0';
    return namePattern != nullptr && FormatPattern(namePattern, number, out, kPackNameSize);
}

namespace {

// The manager's descrambling value from the host's int: its low 8 bits, 0 meaning none.
uint8_t ScrambleOf(int scramble) {
    // 0x1A5 gives 0xA5, while 256 gives 0 and so turns descrambling off.
    return static_cast<uint8_t>(static_cast<uint32_t>(scramble) & 0xFF);
}

}  // namespace

int QelFileManager::SetFileInfo_ModeOnePack(const char* pattern, bool leading, int scramble) {
    return OpenTable(pattern, leading, scramble, &QelFileManager::CreateFileTable_ModeOnePack, kOnePack);
}

int QelFileManager::SetFileInfo(const char* pattern, bool leading, int scramble) {
    return OpenTable(pattern, leading, scramble, &QelFileManager::CreateFileTable, kSeveralPacks);
}

// Starts over with the pattern and scramble value and builds the table; the manager is left empty when that fails.
int QelFileManager::OpenTable(const char* pattern, bool leading, int scramble, int (QelFileManager::*build)(),
                              Mode opened) {
    Release();
    char probe[kPackNameSize];
    // A trial run with number 0 rejects a bad pattern before it is stored. A longer number can
    // still fail later in FormatPackName.
    if (pattern == nullptr || !FormatPattern(pattern, 0, probe, sizeof probe)) return 0;
    {
        ScopedMemoryList longLived(kMemoryLongLived);
        namePattern = _STRDUP(pattern);
    }
    // These are set before the builder runs, because it skips the leading word and descrambles by
    // them.
    leadingWord = leading;
    scrambleValue = ScrambleOf(scramble);
    scrambleEnabled = scrambleValue != 0;
    if ((this->*build)() == 0) {
        Release();
        return 0;
    }
    // Set only once the builder has succeeded; until then SearchFileInfo finds nothing.
    valid = true;
    mode = opened;
    return 1;
}

namespace {

// Reads exactly count bytes; false when the reader delivers fewer.
bool ReadAll(QelBinaryReader& reader, uint8_t* out, int64_t count) {
    while (count > 0) {
        const int got = reader.Read(out, static_cast<int>(std::min<int64_t>(count, 1 << 20)));
        if (got <= 0) return false;
        out += got;
        count -= got;
    }
    return true;
}

}  // namespace

int QelFileManager::CreateFileTable_ModeOnePack() {
    char packName[kPackNameSize];
    if (!FormatPackName(packName, 0)) return 0;
    QelFileReader reader;
    if (reader.OpenResourceFile(packName, 0, -1, false, -1, scrambleEnabled ? scrambleValue : 0) == 0) return 0;
    if (leadingWord) reader.ReadIntLittle();
    // Read only to move on to the part count; the value is not used.
    reader.ReadIntLittle();
    // The list holds one offset more than there are parts, the last one ending the last part:
    // three parts take 16 bytes. The check below counts in 64 bits, so a huge part count cannot
    // wrap past it.
    const int parts = reader.ReadIntLittle();
    const int64_t packSize = reader.GetLength();
    // The offsets must be in the file before they are allocated for.
    if (parts < 1 || (int64_t{parts} + 1) * 4 > packSize - reader.GetPosition()) return 0;
    std::vector<uint8_t> words(static_cast<size_t>(parts + 1) * 4);
    if (!ReadAll(reader, words.data(), static_cast<int64_t>(words.size()))) return 0;
    reader.Close();

    const ByteView offsets(words);
    // Offsets may repeat but not fall, and none may pass the end of the file. In 100, 500, 500,
    // 900 part 1 is empty and part 2 has 400 bytes. Locate relies on this order.
    for (int k = 0; k <= parts; ++k) {
        const int64_t start = offsets.S32Le(4 * k);
        const int64_t before = k == 0 ? 0 : offsets.S32Le(4 * (k - 1));
        if (start < before || start > packSize) return 0;
    }
    const int32_t tableStart = offsets.S32Le(0);
    const int32_t tableLength = offsets.S32Le(4) - tableStart;
    if (tableLength <= 0) return 0;

    ScopedMemoryList longLived(kMemoryLongLived);
    partOffsets = static_cast<int32_t*>(_MALLOC((parts + 1) * 4));
    // From here on a failure leaves the offsets or the blob in place, and OpenTable frees them
    // through Release.
    if (partOffsets == nullptr) return 0;
    for (int k = 0; k <= parts; ++k) partOffsets[k] = offsets.S32Le(4 * k);
    partCount = parts;
    tableBlob = loadFile(packName, tableStart, tableLength);
    if (tableBlob.empty() || tableBlob.length != tableLength) return 0;
    SetEncryption(tableBlob.data, tableBlob.length);
    return ReadTableHead() ? 1 : 0;
}

// Here the file for number 0 is the table as a whole, so no part offsets are read.
int QelFileManager::CreateFileTable() {
    char packName[kPackNameSize];
    if (!FormatPackName(packName, 0)) return 0;
    {
        ScopedMemoryList longLived(kMemoryLongLived);
        tableBlob = loadFile(packName);
    }
    if (tableBlob.empty()) return 0;
    SetEncryption(tableBlob.data, tableBlob.length);
    return ReadTableHead() ? 1 : 0;
}

// The table offset, the names offset and the entry count from the blob, checked against it.
bool QelFileManager::ReadTableHead() {
    const ByteView blob = tableBlob.View();
    const int64_t head = leadingWord ? 4 : 0;
    // An offset outside the blob reads as 0, so both values can be fetched before the check that
    // rejects them.
    const int64_t table = blob.S32Le(head);
    const int64_t names = blob.S32Le(head + 4);
    if (!blob.Contains(head, 8) || !blob.Contains(table, 4) || names < 0 || names >= blob.size()) return false;
    const int64_t entries = blob.S32Le(table);
    // The product is made in 64 bits and cannot overflow. A table at 8 with 10 entries needs a
    // blob of at least 252 bytes: 8 + 4 + 10 * 24.
    if (entries < 0 || !blob.Contains(table + 4, entries * kEntrySize)) return false;
    entryCount = static_cast<int32_t>(entries);
    entriesOffset = static_cast<int32_t>(table + 4);
    namesOffset = static_cast<int32_t>(names);
    return true;
}

// The name of an entry, or null when it does not lie, terminated, inside the blob.
const char* QelFileManager::EntryName(int index) const {
    const ByteView blob = tableBlob.View();
    // With the names area at 1000, a nameOffset of 20 leads to 1021. The 64-bit sum cannot wrap,
    // and From gives an empty view for a start outside the blob.
    const int64_t start = int64_t{namesOffset} + blob.S32Le(int64_t{entriesOffset} + int64_t{index} * kEntrySize) + 1;
    const ByteView rest = blob.From(start);
    if (rest.empty() || std::find(rest.begin(), rest.end(), 0) == rest.end()) return nullptr;
    return reinterpret_cast<const char*>(rest.data());
}

// The table must be sorted in strcmp order, or names that are present go unfound. The range
// shrinks on every round, so the search ends even on an unsorted table. The entry is written only
// on a hit.
bool QelFileManager::SearchFileInfo(const char* name, QelFileEntry& entry) const {
    if (!valid || tableBlob.empty() || name == nullptr) return false;
    int low = 0;
    int high = entryCount;
    while (low < high) {
        // With 7 entries the search begins at index 3; a greater name leaves 4 to 6, a smaller one
        // 0 to 2.
        const int middle = static_cast<int>(static_cast<unsigned>(low + high) >> 1);
        const char* candidate = EntryName(middle);
        if (candidate == nullptr) return false;
        const int order = std::strcmp(name, candidate);
        if (order == 0) {
            entry = EntryAt(tableBlob.View(), int64_t{entriesOffset} + int64_t{middle} * kEntrySize);
            return true;
        }
        if (order > 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return false;
}

bool QelFileManager::IsFileExist(const char* name) const {
    QelFileEntry entry;
    return SearchFileInfo(name, entry);
}

// Where an entry's bytes lie: the pack file and the offset in it. False when the entry lies outside its part.
bool QelFileManager::Locate(const QelFileEntry& entry, char (&packName)[kPackNameSize], int& start) const {
    if (entry.size < 0 || entry.offset < 0) return false;
    // The offset counts from the start of the numbered file. Its end is only held within 32 bits
    // here; the file's real size comes into play on loading or opening.
    if (mode == kSeveralPacks) {
        start = entry.offset;
        return int64_t{entry.offset} + entry.size <= std::numeric_limits<int32_t>::max() &&
               FormatPackName(packName, entry.part);
    }
    if (entry.part < 0 || entry.part >= partCount || partOffsets == nullptr) return false;
    // With part offsets 100, 500, 900, an entry of part 1 at offset 40 starts at 540. With 60
    // bytes it ends at 600; with 380 it would pass 900 and is refused.
    const int64_t first = int64_t{partOffsets[entry.part]} + entry.offset;
    if (first + entry.size > partOffsets[entry.part + 1]) return false;
    start = static_cast<int>(first);
    return FormatPackName(packName, 0);
}

bytearray QelFileManager::LoadFile(const char* name) {
    QelFileEntry entry;
    // Only a name that the search does not find falls back to a plain file. An entry that is found
    // but cannot be located gives an empty array.
    if (!SearchFileInfo(name, entry)) return name != nullptr ? loadFile(name) : bytearray{};
    char packName[kPackNameSize];
    int start = 0;
    if (!Locate(entry, packName, start)) return bytearray{};
    bytearray bytes = loadFile(packName, start, entry.size);
    // A short load is freed and reported as empty, so the caller does not get a cut file.
    if (bytes.length != entry.size) {
        bytes.free();
        return bytearray{};
    }
    SetEncryption(bytes.data, bytes.length);
    return bytes;
}

QelFileReader* QelFileManager::OpenFileForResource(const char* name, bool loadWhole, int maxLoad) {
    if (name == nullptr) return nullptr;
    auto* reader = new QelFileReader();
    QelFileEntry entry;
    int opened = 0;
    if (SearchFileInfo(name, entry)) {
        char packName[kPackNameSize];
        int start = 0;
        if (Locate(entry, packName, start)) {
            opened = reader->OpenResourceFile(packName, start, entry.size, loadWhole, maxLoad,
                                              scrambleEnabled ? scrambleValue : 0);
        }
    } else {
        // loadWhole and maxLoad apply to pack entries alone; a plain file is read from disk piece
        // by piece.
        opened = reader->OpenResourceFile(name, 0, -1, false, -1, 0);
    }
    if (opened == 0) {
        delete reader;
        return nullptr;
    }
    return reader;
}

// Works in place, so each loaded block has to pass through here exactly once.
void QelFileManager::SetEncryption(uint8_t* bytes, int count) const {
    if (scrambleEnabled) XorBytes(bytes, count, scrambleValue);
}
