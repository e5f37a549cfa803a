/*
 * Allocates and releases the buffer through the memory lists, under their rule on matching
 * accounting state.
 */
#include "qelFramework/memory/ByteArray.h"

#include "qelFramework/memory/MemoryList.h"

void bytearray::new_byte(int n) {
    data = static_cast<uint8_t*>(_MALLOC(n));
    length = data != nullptr && n > 0 ? n : 0;
    allocated = 1;
}

void bytearray::free() {
    if (data != nullptr) _FREE(data);
    data = nullptr;
    length = 0;
}
