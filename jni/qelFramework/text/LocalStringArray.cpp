#include <cstring>
#include <new>

#include "qelFramework/host/HostBridge.h"
#include "qelFramework/io/BufferAccess.h"
#include "qelFramework/memory/MemoryList.h"
#include "qelFramework/text/LocalString.h"

namespace {

// The text of a record: a 16-bit big-endian length and the bytes. A record whose length is not positive, or whose
// bytes do not lie inside it, holds the empty text.
ByteView RecordText(ByteView record) {
    const int length = GetBuffToWord(record, 0);
    return length > 0 ? record.Slice(2, length) : ByteView();
}

// The text of a record of the other form: a length byte and the bytes.
ByteView ShortRecordText(ByteView record) {
    return record.Slice(1, record.U8(0));
}

}  // namespace

void MyLocalStringArray::init() {
    entries = nullptr;
    records = nullptr;
    packedBuffer = nullptr;
    count = 0;
}

// A fresh table. The arrays of an earlier one are forgotten, not freed: the message tables live in lists that are
// released whole before they are loaded again. An owner whose table lives in a list freed block by block calls free()
// first.
void MyLocalStringArray::new_array(int n) {
    init();
    if (n <= 0 || n > INT32_MAX / static_cast<int>(sizeof(ByteView))) return;
    entries = static_cast<char**>(_MALLOC(n * static_cast<int>(sizeof(char*))));
    records = static_cast<ByteView*>(_MALLOC(n * static_cast<int>(sizeof(ByteView))));
    if (entries == nullptr || records == nullptr) {
        free();
        return;
    }
    for (int i = 0; i < n; ++i) new (&records[i]) ByteView();
    count = n;
}

void MyLocalStringArray::set(int i, ByteView record) {
    if (i < 0 || i >= count) return;
    records[i] = record;
}

void MyLocalStringArray::free() {
    _FREE(entries);
    _FREE(records);
    _FREE(packedBuffer);
    init();
}

namespace {

// Packs the texts one behind the other, each with its terminator, and points every entry at its own; null when the
// block cannot be had.
template <typename TextOf>
char* Pack(char** entries, int count, TextOf textOf) {
    int64_t total = 0;
    for (int i = 0; i < count; ++i) total += textOf(i).size() + 1;
    if (total >= INT32_MAX) return nullptr;
    auto* packed = static_cast<char*>(_MALLOC(static_cast<int>(total)));
    if (packed == nullptr) return nullptr;
    char* next = packed;
    for (int i = 0; i < count; ++i) {
        const ByteView text = textOf(i);
        if (!text.empty()) std::memcpy(next, text.data(), static_cast<size_t>(text.size()));
        entries[i] = next;
        next += text.size() + 1;
    }
    return packed;
}

}  // namespace

void MyLocalStringArray::create() {
    if (count <= 0) return;
    _FREE(packedBuffer);
    packedBuffer = Pack(entries, count, [this](int i) { return RecordText(records[i]); });
}

void MyLocalStringArray::create_original() {
    create();
}

// The texts go through the host's conversion (a plain copy on this platform) before they are packed.
void MyLocalStringArray::create_sjis_to_utf8_1() {
    if (count <= 0) return;
    _FREE(packedBuffer);
    packedBuffer = nullptr;
    auto** converted = static_cast<char**>(_MALLOC(count * static_cast<int>(sizeof(char*))));
    if (converted == nullptr) return;
    for (int i = 0; i < count; ++i) {
        const ByteView text = ShortRecordText(records[i]);
        auto* raw = static_cast<char*>(_MALLOC(static_cast<int>(text.size() + 1)));
        if (raw == nullptr) continue;
        if (!text.empty()) std::memcpy(raw, text.data(), static_cast<size_t>(text.size()));
        converted[i] = ChangeFormatCStringToUTF8NS(raw);
        _FREE(raw);
    }
    packedBuffer = Pack(entries, count, [converted](int i) {
        return converted[i] != nullptr ? ByteView(converted[i], static_cast<int64_t>(std::strlen(converted[i])))
                                       : ByteView();
    });
    for (int i = 0; i < count; ++i) _FREE(converted[i]);
    _FREE(converted);
}
