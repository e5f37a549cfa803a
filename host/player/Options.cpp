/*
 * Turns the command line into the settings the player runs with. ParseOptions first fills in
 * defaults taken from the program's own place and the environment, then lets CLI11 overwrite them
 * with what was given, using the small helpers as checks. Help or a bad value ends in an empty
 * result with an exit code; otherwise the size text is split into numbers and both folders become
 * absolute. The defaults must be set before the options are registered, because the help text
 * captures them at that moment.
 */
#include "host/player/Options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "host/player/Keys.h"

namespace player {
namespace {

namespace fs = std::filesystem;

// The sample game is packed beside the player in the build.
std::string SampleDirectory() {
    std::error_code error;
    // The link names the running program whatever the current folder is: /opt/p/vyn-player gives
    // /opt/p/sample. If it cannot be read, the relative name is looked up from the current folder.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return "sample";
    return (program.parent_path() / "sample").string();
}

// The user's data folder, as the XDG base directories name it.
std::string UserDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over, as the XDG rules ask, and HOME is tried next:
    // /home/u gives /home/u/.local/share/vyn.
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return (fs::path(dataHome) / "vyn").string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return (fs::path(home) / ".local/share/vyn").string();
    return "vyn-save";
}

// "WxH" with both between 1 and 16384.
bool ReadSize(const std::string& text, int& width, int& height) {
    int w = 0;
    int h = 0;
    char x = 0;
    char rest = 0;
    // The fourth conversion catches trailing text: "800x600" converts three items and passes,
    // "800x600a" converts four and is refused. The outputs stay untouched on failure.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

std::string CheckPathLength(const std::string& path) {
    // The absolute form is measured, so a short relative name in a deep current folder can still
    // be refused. Exactly 200 bytes pass. An empty string means success to CLI11.
    if (fs::absolute(path).string().size() <= kMaxFolderBytes) return {};
    return "folder longer than " + std::to_string(kMaxFolderBytes) + " bytes: " + path;
}

}  // namespace

ParsedOptions ParseOptions(int argc, char** argv) {
    PlayerOptions options;
    options.dataDirectory = SampleDirectory();
    options.saveDirectory = UserDataDirectory();
    // The size travels as text, "1280x720" at first, so that one option can carry both numbers.
    std::string size = std::to_string(options.width) + "x" + std::to_string(options.height);

    CLI::App app("Plays the game in a window, standing in for the Android activity.", "vyn-player");
    app.add_option("--data-dir", options.dataDirectory, "Folder of the pack file and other game files")
        ->capture_default_str()
        ->check(CLI::ExistingDirectory)
        ->check(CheckPathLength);
    app.add_option("--save-dir", options.saveDirectory, "Folder of save.bin, created when missing")
        ->capture_default_str()
        ->check(CheckPathLength);
    app.add_option("--language", options.language,
                   "Language of the game's texts: 0 Japanese, 1 English, 2 French, 3 Simplified Chinese, "
                   "4 Traditional Chinese, 5 Italian, 6 German, 7 Spanish, 8 Korean, 9 Portuguese (Brazil), "
                   "10 Russian, 11 Thai")
        ->capture_default_str()
        ->check(CLI::Range(0, 11));
    app.add_option("--size", size, "Window size in pixels, WxH")
        ->capture_default_str()
        ->check([](const std::string& s) {
            int w = 0;
            int h = 0;
            return ReadSize(s, w, h) ? std::string() : "expected WxH, each 1 to 16384, not " + s;
        });
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_flag("--tv", options.tvDevice, "Tell the game it runs on a TV device");
    app.add_option("--pack-name", options.packName, "Name pattern of the pack file")->capture_default_str();
    // The default text is written out because the captured number would show as 90.
    app.add_option("--pack-code", options.packCode, "Descrambling value of the pack, 0 for none")
        ->default_str("0x5A")
        ->check(CLI::Range(0, 255));
    app.footer(KeyHelp());

    try {
        // Help is thrown as a kind of ParseError too, so its handler has to come first or help
        // would be reported as an error.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& error) {
        std::cerr << "vyn-player: " << error.what() << " (try --help)\n";
        return {std::nullopt, error.get_exit_code() != 0 ? error.get_exit_code() : 2};
    }
    // The checks above see only what was given; the sample folder is missing when the game was not built.
    if (!fs::is_directory(options.dataDirectory)) {
        std::cerr << "vyn-player: no game folder " << options.dataDirectory
                  << " (build sample-game or give --data-dir)\n";
        return {std::nullopt, 1};
    }
    // This cannot fail: the text is either the default or has passed the same function as a check.
    ReadSize(size, options.width, options.height);
    // Absolute paths keep naming the same folders if the current folder changes later.
    options.dataDirectory = fs::absolute(options.dataDirectory).string();
    options.saveDirectory = fs::absolute(options.saveDirectory).string();
    return {options, 0};
}

}  // namespace player
