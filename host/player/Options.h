#pragma once

// The player's command line.

#include <cstddef>
#include <optional>
#include <string>

namespace player {

struct PlayerOptions {
    std::string dataDirectory;  // where the pack and other game files lie
    std::string saveDirectory;  // where save.bin is kept
    int language = 1;           // the host's language number, 0..11
    int width = 1280;           // window size in pixels
    int height = 720;
    bool fullscreen = false;
    bool tvDevice = false;
    std::string packName = "data%d.pak";
    int packCode = 0x5A;
};

// The options to play with, or none when help or an error has been printed and the player should end with exitCode.
struct ParsedOptions {
    std::optional<PlayerOptions> options;
    int exitCode = 0;
};

// Prints the help on standard output, an error as one line on standard error.
ParsedOptions ParseOptions(int argc, char** argv);

// The library joins a folder and a file name in 256 bytes; longer folders leave no room for the name.
inline constexpr std::size_t kMaxFolderBytes = 200;

}  // namespace player
