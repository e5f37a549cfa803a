// vyn-player: plays the game in a desktop window, standing in for the Android activity (try --help).

#include "host/player/Options.h"
#include "host/player/Player.h"

int main(int argc, char** argv) {
    const player::ParsedOptions parsed = player::ParseOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    player::Player player(*parsed.options);
    if (!player.Open()) return 1;
    player.Run();
    return 0;
}
