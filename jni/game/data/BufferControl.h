#pragma once

#include <cstdint>

#include "qelFramework/memory/ByteArray.h"

// A named data file of the pack, loaded on first use and shared by a use count (BufferControl.cpp): "bsc.dat",
// "form.bin" and the current map pack. The name and the data live in memory list 1.
class BufferControl {
public:
    void Init();
    void Set(const char* name);
    void Set(const char* name, int load);
    int Load();
    bool Exist() const { return data.data != nullptr; }
    bytearray Get() const { return data; }
    void Release();

    char* name;
    int32_t useCount;
    bytearray data;
};
