#pragma once

#include <cstdint>
#include <cstdio>

#include "qelFramework/io/ByteView.h"

// Byte readers on which the pack file and the sound readers are built. A reader reads a window of a file or buffer;
// trims hide bytes at both ends of the window. Results: Read -1, Seek and Open 0, typed reads 0 on failure.
// Used by one thread at a time (the sound thread for streamed music).

// XORs count bytes with value at memory speed; nothing for null bytes or a value of 0 (BinaryReader.cpp).
void XorBytes(uint8_t* bytes, int64_t count, uint8_t value);

class QelBinaryReader {
public:
    // Where a seek counts from.
    enum SeekPosition : int { kSeekCurrent = 0, kSeekStart = 1, kSeekEnd = 2 };

    virtual ~QelBinaryReader() = default;
    // Bytes delivered, or -1 at the end, for a null destination or a closed reader.
    virtual int Read(void* dst, int count) = 0;
    // 1, or 0 for a negative position or a closed reader; a seek past the end is allowed.
    virtual int Seek(int offset, SeekPosition from) = 0;
    virtual void Close() = 0;

    // Typed reads and positions (BinaryReader.cpp).
    void Initialize();
    int ReadByte();
    int ReadShortBig();
    int ReadShortLittle();
    int ReadIntBig();
    int ReadIntLittle();
    // A 16-bit length n, n bytes and one terminator byte; a _MALLOC string of the current list that the caller frees.
    char* ReadStringBig2();
    char* ReadStringLittle2();
    int Skip(int n);
    // The position a seek would reach; -1 for an unknown origin.
    int CalcPosition(int offset, int from) const;
    // A libc whence value as SeekPosition.
    static SeekPosition GetSeekPosition(int whence);
    // Hides lead bytes at the start and trail bytes at the end of the window.
    void SetAdjustPosition(int lead, int trail);
    int GetPosition() const { return position; }
    int GetLength() const { return length; }

protected:
    int32_t windowStart = 0;
    // Counted from the window's start, after the leading trim.
    int32_t position = 0;
    // Readable bytes, after both trims.
    int32_t length = 0;
    int32_t leadingTrim = 0;
    int32_t trailingTrim = 0;
};

// A window of a file of the storage directory, streamed through the open file or loaded whole at open, every
// delivered byte XORed with the scramble value (FileReader.cpp).
class QelFileReader : public QelBinaryReader {
public:
    QelFileReader();
    ~QelFileReader() override;

    // size -1 reads to the end of the file. The window is loaded at open when loadWhole is set and both size and the
    // file size are at most maxLoad; otherwise the reader streams.
    int Open(const char* path, int offset, int size, bool loadWhole, int maxLoad, uint8_t scramble);
    int OpenResourceFile(const char* name, int offset, int size, bool loadWhole, int maxLoad, uint8_t scramble);
    int OpenAppFile(const char* name, int offset, int size, bool loadWhole);
    int Read(void* dst, int count) override;
    int Seek(int offset, SeekPosition from) override;
    void Close() override;
    void SetEncryption(uint8_t* bytes, int count) const;
    void Initialize();
    bool IsOpen() const { return openFile != nullptr || loadedBytes != nullptr; }

private:
    // Set while streaming.
    FILE* openFile = nullptr;
    // The window when loaded at open (new[]).
    uint8_t* loadedBytes = nullptr;
    int32_t fileSize = 0;
    // 0 means no descrambling.
    uint8_t scrambleValue = 0;
    // Where the open file stands, so that a read at that place does not seek.
    int64_t filePosition = -1;
};

// A window of a memory buffer, borrowed or copied (MemoryReader.cpp).
class QelMemoryReader : public QelBinaryReader {
public:
    QelMemoryReader() = default;
    ~QelMemoryReader() override;

    // With copy, the bytes are copied into a block of the long-lived list that Close frees.
    int SetBuffer(ByteView source, int offset, int length, bool copy);
    int Read(void* dst, int count) override;
    int Seek(int offset, SeekPosition from) override;
    void Close() override;

private:
    ByteView buffer;
    bool owned = false;
};
