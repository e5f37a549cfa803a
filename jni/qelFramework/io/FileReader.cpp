/*
 * Reads a window of a file on disk, either from the open file or from a copy loaded at open. Open
 * chooses the way, and Read and Seek then share one position inside the window for both. Bytes of
 * the open file are descrambled after each read, those of the copy once at open, so Read must not
 * descramble the copy again.
 */
#include <algorithm>
#include <cstring>
#include <limits>

#include "qelFramework/host/HostBridge.h"
#include "qelFramework/io/BinaryReader.h"

QelFileReader::QelFileReader() {
    Initialize();
}

QelFileReader::~QelFileReader() {
    Close();
}

// Forgets the file and the array without releasing them, so Close calls it only after doing that.
void QelFileReader::Initialize() {
    QelBinaryReader::Initialize();
    openFile = nullptr;
    loadedBytes = nullptr;
    fileSize = 0;
    scrambleValue = 0;
    filePosition = -1;
}

namespace {

// The size of an open file, or -1 when it cannot be told or does not fit the 32-bit sizes of the formats.
int64_t SizeOf(FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(file);
    return size >= 0 && size <= std::numeric_limits<int32_t>::max() ? size : -1;
}

}  // namespace

int QelFileReader::Open(const char* path, int offset, int size, bool loadWhole, int maxLoad, uint8_t scramble) {
    Close();
    if (path == nullptr || offset < 0) return 0;
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return 0;
    const int64_t total = SizeOf(file);
    // A window of known size must lie wholly in the file; a negative size stands for everything
    // from the offset on.
    if (total < 0 || (size >= 0 && total < int64_t{offset} + size)) {
        std::fclose(file);
        return 0;
    }
    const int64_t rest = std::max<int64_t>(0, total - offset);
    // The limit is held against the whole file, not just the window: a 1 MB entry in a 100 MB pack
    // stays on the open file under a 4 MB limit.
    const bool load = loadWhole && size <= maxLoad && total <= maxLoad;
    scrambleValue = scramble;
    fileSize = static_cast<int32_t>(total);
    if (!load) {
        openFile = file;
        // SizeOf has left the file at its end, so -1 makes the first Read move it.
        filePosition = -1;
        windowStart = offset;
        position = 0;
        length = size >= 0 ? size : static_cast<int32_t>(total - offset);
        return 1;
    }
    const int64_t count = size < 0 ? rest : std::min<int64_t>(rest, size);
    loadedBytes = new uint8_t[static_cast<size_t>(std::max<int64_t>(count, 1))];
    const bool placed = std::fseek(file, offset, SEEK_SET) == 0;
    const size_t got = placed ? std::fread(loadedBytes, 1, static_cast<size_t>(count), file) : 0;
    std::fclose(file);
    // The array begins with the window's first byte, so the window starts at 0 in it.
    windowStart = 0;
    position = 0;
    if (got != static_cast<size_t>(count)) {
        // The array stays until Close, but delivers nothing.
        length = 0;
        return 0;
    }
    length = static_cast<int32_t>(count);
    XorBytes(loadedBytes, count, scrambleValue);
    return 1;
}

int QelFileReader::OpenResourceFile(const char* name, int offset, int size, bool loadWhole, int maxLoad,
                                    uint8_t scramble) {
    char path[kPathSize] = {};
    if (name == nullptr || !CreateResourceFilePath(path, name) || path[0] == '\0') {
        // A name that gives no path still closes the earlier file, just as a failed Open does.
        Close();
        return 0;
    }
    return Open(path, offset, size, loadWhole, maxLoad, scramble);
}

int QelFileReader::OpenAppFile(const char* name, int offset, int size, bool loadWhole) {
    char path[kPathSize] = {};
    if (name == nullptr || !CreateAppFilePath(path, name) || path[0] == '\0') {
        Close();
        return 0;
    }
    return Open(path, offset, size, loadWhole, -1, 0);
}

int QelFileReader::Read(void* dst, int count) {
    // The end of the window gives -1; 0 comes back only when the count is zero or negative.
    if (dst == nullptr || !IsOpen() || position >= length) return -1;
    const int want = std::clamp(length - position, 0, std::max(count, 0));
    auto* out = static_cast<uint8_t*>(dst);
    if (loadedBytes != nullptr) {
        std::memcpy(out, loadedBytes + windowStart + leadingTrim + position, static_cast<size_t>(want));
        position += want;
        return want;
    }
    if (want == 0) return 0;
    // The file is moved only when it does not already stand where the read begins.
    const int64_t at = int64_t{windowStart} + leadingTrim + position;
    if (filePosition != at) {
        // long has 32 bits on some ABIs, so a larger offset is refused before the cast.
        if (at > std::numeric_limits<long>::max() || std::fseek(openFile, static_cast<long>(at), SEEK_SET) != 0) {
            filePosition = -1;
            return -1;
        }
        filePosition = at;
    }
    const size_t got = std::fread(out, 1, static_cast<size_t>(want), openFile);
    if (got == 0) {
        // A file cut short under the reader: its end is here.
        filePosition = -1;
        return -1;
    }
    // fread may deliver less than was asked for, so both positions move by what arrived and only
    // those bytes are descrambled.
    filePosition += static_cast<int64_t>(got);
    position += static_cast<int32_t>(got);
    XorBytes(out, static_cast<int64_t>(got), scrambleValue);
    return static_cast<int>(got);
}

// The file itself is moved by the next read, and only when it stands elsewhere.
int QelFileReader::Seek(int offset, SeekPosition from) {
    if (!IsOpen()) return 0;
    const int target = CalcPosition(offset, from);
    // A refused target leaves the position as it was.
    if (target < 0) return 0;
    position = target;
    return 1;
}

// Can be called repeatedly, because Initialize clears both pointers once they are released.
void QelFileReader::Close() {
    delete[] loadedBytes;
    if (openFile != nullptr) std::fclose(openFile);
    Initialize();
}

void QelFileReader::SetEncryption(uint8_t* bytes, int count) const {
    XorBytes(bytes, count, scrambleValue);
}
