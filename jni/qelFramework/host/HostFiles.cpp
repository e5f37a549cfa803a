/*
 * Reads and replaces files under two directories that the host supplies: g_SaveDirectory for saves
 * and g_WorkingDirectory for the rest. SetWorkingDirectory has to run first, since the paths are
 * built on those buffers. A name goes through JoinPath, reads go through ReadFile, and a changed
 * save is put together in memory and stored by ReplaceFile. A name that cannot be joined yields an
 * empty path, which ReadFile treats as no file, so several readers do not test the join.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "qelFramework/host/HostBridge.h"

char g_SaveDirectory[kPathSize];
char g_WorkingDirectory[kPathSize];
bool g_IsSetWorkDirectory = false;

namespace {

// The copy a save is written to before it replaces the file.
constexpr const char* kCopySuffix = ".tmp";

bool JoinPath(char* out, const char* directory, const char* name) {
    if (out == nullptr) return false;
    // Emptied before the other tests, so that a caller who ignores the result holds an empty path.
    out[0] = '\0';
    if (name == nullptr) return false;
    const int length = std::snprintf(out, kPathSize, "%s/%s", directory, name);
    // snprintf returns the length it wanted; a cut path could name another file, so it is dropped.
    if (length < 0 || length >= kPathSize) {
        out[0] = '\0';
        return false;
    }
    return true;
}

// A descriptor open for reading on a regular file, closed when it goes; -1 when there is none.
class ReadFile {
public:
    explicit ReadFile(const char* path) : fd_(path[0] != '\0' ? open(path, O_RDONLY | O_CLOEXEC) : -1) {
        struct stat info {};
        if (fd_ >= 0 && (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
            close(fd_);
            fd_ = -1;
            // Set after close, which may change errno. makeSaveFile reads it: any value but ENOENT
            // keeps it from writing over what is there.
            errno = EISDIR;
        }
        size_ = fd_ >= 0 ? info.st_size : 0;
    }
    ~ReadFile() {
        if (fd_ >= 0) close(fd_);
    }
    // A second owner would close the same descriptor twice.
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    off_t size() const { return size_; }

    // Bytes read at the offset, up to count; fewer at the end of the file; -1 on an error.
    long ReadAt(void* buffer, long count, off_t offset) const {
        long done = 0;
        while (done < count) {
            // pread may deliver less than asked, so the loop goes on from done.
            const ssize_t got =
                pread(fd_, static_cast<char*>(buffer) + done, static_cast<size_t>(count - done), offset + done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return -1;
            if (got == 0) break;
            done += got;
        }
        return done;
    }

private:
    int fd_;
    off_t size_;
};

bool ReadWhole(const char* path, std::vector<uint8_t>& bytes) {
    const ReadFile file(path);
    if (!file.ok()) return false;
    bytes.resize(static_cast<size_t>(file.size()));
    const long got = file.ReadAt(bytes.data(), static_cast<long>(bytes.size()), 0);
    if (got < 0) return false;
    // Cut to what was read, in case the file shrank after its size was taken.
    bytes.resize(static_cast<size_t>(got));
    return true;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        // Zero counts as a failure, as retrying it could loop for ever.
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Makes a finished rename durable.
bool SyncDirectoryOf(const char* path) {
    char directory[kPathSize];
    std::snprintf(directory, sizeof directory, "%s", path);
    // /a/b gives /a; for /b the slash itself is kept, which leaves the root.
    char* slash = std::strrchr(directory, '/');
    if (slash == nullptr) return true;
    *(slash == directory ? slash + 1 : slash) = '\0';
    const int fd = open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Some file systems cannot sync a directory; the rename is then as safe as they make it.
    const bool synced = fsync(fd) == 0 || errno == EINVAL;
    close(fd);
    return synced;
}

// Replaces the file by the bytes: they are written whole to a copy beside it and flushed to the device, and only then
// does the copy take the file's name, so a failed or interrupted save leaves the old file as it was.
bool ReplaceFile(const char* path, const uint8_t* data, size_t size) {
    char copy[kPathSize];
    // The suffix takes four characters, so a path that fits kPathSize by itself may still be
    // refused here.
    const int length = std::snprintf(copy, sizeof copy, "%s%s", path, kCopySuffix);
    if (length < 0 || length >= kPathSize) return false;
    // O_TRUNC empties a copy left behind by an interrupted save.
    const int fd = open(copy, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool stored = WriteAll(fd, data, size) && fsync(fd) == 0;
    // close stands first so that it runs even after a failed write; its own error counts as well.
    stored = close(fd) == 0 && stored;
    // Both names are in one directory, where rename swaps the file in one step.
    stored = stored && rename(copy, path) == 0;
    if (!stored) {
        unlink(copy);
        return false;
    }
    // The new file is already in place here; false then means that the rename may not be durable,
    // not that the old file is back.
    return SyncDirectoryOf(path);
}

// The caller owns the bytes and must free them. No file, a failed allocation or a read error gives
// an empty bytearray.
bytearray LoadWhole(const char* path) {
    bytearray result{};
    const ReadFile file(path);
    if (!file.ok()) return result;
    result.new_byte(static_cast<int>(file.size()));
    // The comparison with the off_t size also catches a file whose size does not fit in an int.
    if (result.data == nullptr || result.length != file.size()) {
        result.free();
        return bytearray{};
    }
    const long got = file.ReadAt(result.data, result.length, 0);
    if (got < 0) {
        result.free();
        return bytearray{};
    }
    result.length = static_cast<int32_t>(got);
    return result;
}

// Returns the bytes read, or -1 on bad arguments, no file or a read error. From a 10-byte file,
// offset 8 and size 4 give 2; an offset at or past the end gives 0.
int LoadInto(const char* path, void* buffer, int offset, int size) {
    if (buffer == nullptr || offset < 0 || size < 0) return -1;
    const ReadFile file(path);
    if (!file.ok()) return -1;
    return static_cast<int>(file.ReadAt(buffer, size, offset));
}

}  // namespace

void SetWorkingDirectory(char* /*ignored*/) {
    SetSaveDirectory();
    SetStorageDirectory();
    g_IsSetWorkDirectory = true;
}

// Points at the global buffer, so it must not be freed and shows later changes.
const char* GetWorkingDirectory() {
    return g_WorkingDirectory;
}

bool CreateSaveWorkPath(char* out, const char* name) {
    return JoinPath(out, g_SaveDirectory, name);
}

bool CreateAppWorkPath(char* out, const char* name) {
    return JoinPath(out, g_WorkingDirectory, name);
}

bool CreateAppFilePath(char* out, const char* name) {
    return CreateAppWorkPath(out, name);
}

bool CreateResourceFilePath(char* out, const char* name) {
    return CreateAppWorkPath(out, name);
}

bool isSaveFileExist(const char* name) {
    char path[kPathSize];
    CreateSaveWorkPath(path, name);
    return ReadFile(path).ok();
}

// 0 stands for an empty file as well as for none.
int getSaveFileSize(const char* name) {
    char path[kPathSize];
    CreateSaveWorkPath(path, name);
    const ReadFile file(path);
    return file.ok() ? static_cast<int>(file.size()) : 0;
}

// Gives the save exactly size bytes and keeps what fits: with size 10, a file of 4 bytes gains six
// zeros and one of 16 is cut to 10. A file already of that size is not written.
int makeSaveFile(const char* name, int size) {
    char path[kPathSize];
    if (size < 0 || !CreateSaveWorkPath(path, name)) return 0;
    std::vector<uint8_t> bytes;
    if (!ReadWhole(path, bytes)) {
        // A file that is there but cannot be read is not overwritten.
        if (errno != ENOENT) return 0;
        bytes.clear();
    } else if (bytes.size() == static_cast<size_t>(size)) {
        return 1;
    }
    bytes.resize(static_cast<size_t>(size), 0);
    return ReplaceFile(path, bytes.data(), bytes.size()) ? 1 : 0;
}

bytearray loadSaveFile(const char* name) {
    char path[kPathSize];
    CreateSaveWorkPath(path, name);
    return LoadWhole(path);
}

int loadSaveFile(const char* name, void* buffer, int offset, int size) {
    char path[kPathSize];
    CreateSaveWorkPath(path, name);
    return LoadInto(path, buffer, offset, size);
}

// Takes ownership of data, which must come from new[]: it is deleted on success and on failure
// alike.
int saveFile(const char* name, char* data, int size, const char* /*dir*/) {
    char path[kPathSize];
    const bool stored = data != nullptr && size >= 0 && CreateSaveWorkPath(path, name) &&
                        ReplaceFile(path, reinterpret_cast<const uint8_t*>(data), static_cast<size_t>(size));
    delete[] data;
    return stored ? 1 : 0;
}

// Patches an existing save and returns 0 if there is none; here the caller keeps data.
int saveFile(const char* name, const char* data, int offset, int size, const char* /*dir*/) {
    char path[kPathSize];
    if (data == nullptr || offset < 0 || size < 0 || !CreateSaveWorkPath(path, name)) return 0;
    std::vector<uint8_t> bytes;
    if (!ReadWhole(path, bytes)) return 0;
    // Added as size_t, since two large ints could overflow int. In a 4-byte file, offset 6 and
    // size 3 give 9 bytes, with bytes 4 and 5 zero.
    const auto end = static_cast<size_t>(offset) + static_cast<size_t>(size);
    // Writing beyond the end extends the file with zeros up to the offset, as writing in place would.
    if (bytes.size() < end) bytes.resize(end, 0);
    std::memcpy(bytes.data() + offset, data, static_cast<size_t>(size));
    return ReplaceFile(path, bytes.data(), bytes.size()) ? 1 : 0;
}

bool isFileExist(const char* name) {
    char path[kPathSize];
    CreateAppWorkPath(path, name);
    return ReadFile(path).ok();
}

bytearray loadFile(const char* name, const char* /*dir*/) {
    char path[kPathSize];
    CreateAppWorkPath(path, name);
    return LoadWhole(path);
}

// All or nothing, unlike the overload that fills a buffer: offset 8 and size 4 in a 10-byte file
// give an empty result.
bytearray loadFile(const char* name, int offset, int size, const char* /*dir*/) {
    bytearray result{};
    char path[kPathSize];
    if (offset < 0 || size < 0 || !CreateAppWorkPath(path, name)) return result;
    const ReadFile file(path);
    if (!file.ok() || static_cast<off_t>(offset) + size > file.size()) return result;
    result.new_byte(size);
    if (result.data == nullptr || result.length != size || file.ReadAt(result.data, size, offset) != size) {
        result.free();
        return bytearray{};
    }
    return result;
}

int loadFile(const char* name, void* buffer, int offset, int size, const char* /*dir*/) {
    char path[kPathSize];
    CreateAppWorkPath(path, name);
    return LoadInto(path, buffer, offset, size);
}
