/*
 * Serves reads from a window of memory, which SetBuffer either borrows, so that the source must
 * outlive the reader, or copies into a block that Close frees.
 */
#include <algorithm>
#include <cstring>

#include "qelFramework/io/BinaryReader.h"
#include "qelFramework/memory/MemoryList.h"

QelMemoryReader::~QelMemoryReader() {
    Close();
}

// The window must lie inside the source; a window that does not fails.
int QelMemoryReader::SetBuffer(ByteView source, int offset, int windowLength, bool copy) {
    Close();
    const ByteView window = source.Slice(offset, windowLength);
    // The pointer tells two cases apart that the size cannot: a window outside the source has
    // null, while an empty one inside it is accepted.
    if (window.data() == nullptr) return 0;
    if (copy) {
        ScopedMemoryList longLived(kMemoryLongLived);
        auto* bytes = static_cast<uint8_t*>(_MALLOC(windowLength));
        if (bytes == nullptr) return 0;
        if (windowLength > 0) std::memcpy(bytes, window.data(), static_cast<size_t>(windowLength));
        buffer = ByteView(bytes, windowLength);
        owned = true;
    } else {
        buffer = window;
    }
    position = 0;
    length = windowLength;
    return 1;
}

int QelMemoryReader::Read(void* dst, int count) {
    if (buffer.data() == nullptr || dst == nullptr || position >= length) return -1;
    const int want = std::clamp(length - position, 0, std::max(count, 0));
    // A slice that leaves the buffer comes back empty, so its size no longer matches and nothing
    // is copied.
    const ByteView bytes = buffer.Slice(int64_t{windowStart} + leadingTrim + position, want);
    if (bytes.size() != want) return -1;
    if (want > 0) std::memcpy(dst, bytes.data(), static_cast<size_t>(want));
    position += want;
    return want;
}

int QelMemoryReader::Seek(int offset, SeekPosition from) {
    if (buffer.data() == nullptr) return 0;
    const int target = CalcPosition(offset, from);
    if (target < 0) return 0;
    position = target;
    return 1;
}

void QelMemoryReader::Close() {
    // The const_cast only touches a block that SetBuffer allocated itself.
    if (owned) _FREE(const_cast<uint8_t*>(buffer.data()));
    buffer = ByteView();
    owned = false;
    Initialize();
}
