/*
 * Makes a uniquely named temporary folder, writes each added file there plainly while keeping its
 * bytes, then packs the kept bytes in the order added and points the library's global working
 * directory at the folder. Files added after Write() reach the pack only through another Write().
 */
#include "bench/BenchFiles.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "content/PackWriter.h"
#include "qelFramework/host/HostBridge.h"

namespace vyn::bench {

BenchFiles::BenchFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vyn-bench-files-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
}

BenchFiles::~BenchFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void BenchFiles::Add(const std::string& name, std::vector<uint8_t> bytes) {
    std::ofstream(PlainPath(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Moved only after the write above, which still reads the bytes.
    files_.emplace_back(name, std::move(bytes));
}

void BenchFiles::Write() {
    content::PackWriter pack(kScramble);
    for (auto& [name, bytes] : files_) pack.Add(name, bytes);
    char first[64];
    // Number 0 in the pattern gives "bench0.pak".
    std::snprintf(first, sizeof first, kPackPattern, 0);
    pack.Write(std::filesystem::path(folder_) / first);
    // The library opens the files of its working directory; the folder stands in for the storage directory.
    if (folder_.size() + 1 >= sizeof g_WorkingDirectory) std::abort();
    std::strcpy(g_WorkingDirectory, folder_.c_str());
}

}  // namespace vyn::bench
