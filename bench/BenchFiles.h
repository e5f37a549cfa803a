#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vyn::bench {

// A temporary folder for the file and sound benchmarks, with a pack of our own ("bench%d.pak", scrambled as the
// game's) beside plain copies of the same files. The library's file functions read from it while it lives.
class BenchFiles {
public:
    static constexpr const char* kPackPattern = "bench%d.pak";
    static constexpr int kScramble = 0x5A;

    BenchFiles();
    ~BenchFiles();
    BenchFiles(const BenchFiles&) = delete;
    BenchFiles& operator=(const BenchFiles&) = delete;

    // Adds a file to the pack and writes it plainly beside it; Write() then writes the pack.
    void Add(const std::string& name, std::vector<uint8_t> bytes);
    void Write();
    std::string PlainPath(const std::string& name) const { return folder_ + "/" + name; }
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files_;
};

}  // namespace vyn::bench
