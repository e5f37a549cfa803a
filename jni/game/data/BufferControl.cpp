// A named data file of the pack shared by a use count.

#include "game/data/BufferControl.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/memory/MemoryList.h"

// Set records a name, the first Load reads the bytes, further Loads only raise the count, and the
// Release that brings it to zero frees the bytes but keeps the name for a later Load.
void BufferControl::Init() {
    data.free();
    data = bytearray{};
    _FREE(name);
    name = nullptr;
    useCount = 0;
}

void BufferControl::Set(const char* newName) {
    Init();
    if (newName == nullptr) return;
    ScopedMemoryList list(kMemoryLongLived);
    name = _STRDUP(newName);
}

void BufferControl::Set(const char* newName, int load) {
    Set(newName);
    if (load > 0) Load();
}

int BufferControl::Load() {
    if (useCount <= 0) {
        if (name == nullptr) return 0;
        bytearray loaded{};
        {
            ScopedMemoryList list(kMemoryLongLived);
            loaded = Game().CreateDataBuffer(name);
        }
        // A failed read leaves the count and the old data as they were.
        if (loaded.data == nullptr) return 0;
        data.free();
        data = loaded;
        useCount = 0;
    }
    ++useCount;
    return 1;
}

void BufferControl::Release() {
    --useCount;
    // After two Loads, the first Release (2 to 1) keeps the bytes.
    if (useCount <= 0) {
        data.free();
        data = bytearray{};
    }
}
