// Writes the sample game's pack: vyn-sample <text folder> <pack file>.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "content/PackWriter.h"
#include "sample/SampleGame.h"

// Collects the sample's parts in one pack, with the texts read by way of the first argument, and
// writes it to the second. The exit code is 2 for a wrong number of arguments and 1 when an
// exception is caught.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <text folder> <pack file>\n", argv[0]);
        return 2;
    }
    try {
        constexpr uint8_t kScramble = 0x5A;
        content::PackWriter pack(kScramble);
        sample::AddLogos(pack);
        sample::AddSystemArt(pack);
        sample::AddTexts(pack, argv[1]);
        sample::AddTables(pack);
        sample::AddSounds(pack);
        sample::AddEffects(pack);
        sample::AddWorld(pack);
        sample::AddCharacters(pack);
        sample::AddField(pack);
        sample::AddStoryImages(pack);
        sample::AddMenuPictures(pack);
        sample::AddMonsterPictures(pack);
        sample::AddBattle(pack);
        sample::AddCaveArt(pack);
        std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path());
        // Comes last, so an exception from a step above reaches the catch before this write
        // begins.
        pack.Write(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
