#pragma once

#include <cstdint>

#include "qelFramework/io/ByteView.h"

// An owned byte buffer as file loading returns it: a _MALLOC block of the memory list current when it was made.
// A failed load leaves all three fields 0. The owner calls free(); copies share the block (ByteArray.cpp).
struct bytearray {
    uint8_t* data;
    int32_t length;
    // Set to 1 by new_byte.
    uint8_t allocated;

    // data = a zero-filled block of n bytes (length 0 when it failed), allocated = 1.
    void new_byte(int n);
    void free();
    ByteView View() const { return ByteView(data, length); }
    bool empty() const { return data == nullptr || length <= 0; }
};
