/*
 * Maps SDL keys, controller buttons and stick positions to pad bits, and builds the help text from
 * the same tables. The lookups scan a table and return the bits of the matching entry, or 0 for an
 * unbound input. KeyHelp goes the other way: for each role it collects the keys and buttons whose
 * bits equal that role's, so a changed binding shows up in the help without further edits.
 */
#include "host/player/Keys.h"

#include <algorithm>
#include <cstdlib>

namespace player {
namespace {

struct KeyBinding {
    SDL_Scancode key;
    uint32_t bits;
};

// Several keys may share one bit, as the four confirm keys do, but a key should appear once,
// because the lookup stops at its first match.
constexpr KeyBinding kKeyboard[] = {
    {SDL_SCANCODE_RIGHT, kPadRight},      {SDL_SCANCODE_LEFT, kPadLeft},     {SDL_SCANCODE_UP, kPadUp},
    {SDL_SCANCODE_DOWN, kPadDown},        {SDL_SCANCODE_Z, kPadConfirm},     {SDL_SCANCODE_RETURN, kPadConfirm},
    {SDL_SCANCODE_KP_ENTER, kPadConfirm}, {SDL_SCANCODE_SPACE, kPadConfirm}, {SDL_SCANCODE_X, kPadCancel},
    {SDL_SCANCODE_BACKSPACE, kPadCancel}, {SDL_SCANCODE_P, kPadPause},       {SDL_SCANCODE_TAB, kPadPauseTap},
    {SDL_SCANCODE_Q, kPadPreviousTab},    {SDL_SCANCODE_E, kPadNextTab},     {SDL_SCANCODE_A, kPadGridFirst},
    {SDL_SCANCODE_S, kPadGridSecond},     {SDL_SCANCODE_D, kPadExtra},       {SDL_SCANCODE_F10, kPadQuit},
};

struct ButtonBinding {
    SDL_GameControllerButton button;
    uint32_t bits;
};

constexpr ButtonBinding kController[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kPadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kPadDown},
    {SDL_CONTROLLER_BUTTON_A, kPadConfirm},
    {SDL_CONTROLLER_BUTTON_B, kPadCancel},
    {SDL_CONTROLLER_BUTTON_START, kPadPause},
    {SDL_CONTROLLER_BUTTON_BACK, kPadPauseTap},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kPadPreviousTab},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kPadNextTab},
    {SDL_CONTROLLER_BUTTON_X, kPadGridFirst},
    {SDL_CONTROLLER_BUTTON_Y, kPadGridSecond},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, kPadExtra},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, kPadQuit},
};

// What each bit does in the game, in the order --help lists them.
struct PadRole {
    uint32_t bits;
    const char* what;
};

// KeyHelp walks this list, so a bit bound above but absent here would work in play and be missing
// from the help.
constexpr PadRole kRoles[] = {
    {kPadUp, "walk, move the cursor"},
    {kPadDown, "walk, move the cursor"},
    {kPadLeft, "walk, move the cursor"},
    {kPadRight, "walk, move the cursor"},
    {kPadConfirm, "confirm; talk, search"},
    {kPadCancel, "cancel; on a map run or walk; in battle stop auto"},
    {kPadPause, "pause"},
    {kPadPauseTap, "pause"},
    {kPadGridSecond, "on a map the menu; in menus the back button"},
    {kPadGridFirst, "on a map save (at a save point) or the world map; in battle auto"},
    {kPadPreviousTab, "previous tab; on a map leave the vehicle; held in battle flee"},
    {kPadNextTab, "next tab; on a map board; held in battle flee"},
    {kPadQuit, "on a map save and quit"},
    {kPadExtra, "unused by the sample game"},
};

// Wide enough for the longest list of keys.
constexpr std::size_t kKeyColumn = 36;

}  // namespace

// The 0 for an unbound key is also what PadState::Hold takes as holding nothing.
uint32_t KeyboardBits(SDL_Scancode key) {
    for (const KeyBinding& binding : kKeyboard) {
        if (binding.key == key) return binding.bits;
    }
    return 0;
}

uint32_t ControllerButtonBits(SDL_GameControllerButton button) {
    for (const ButtonBinding& binding : kController) {
        if (binding.button == button) return binding.bits;
    }
    return 0;
}

uint32_t StickBits(int x, int y) {
    uint32_t bits = 0;
    // Each axis is tested by itself, so a diagonal sets two bits. A value equal to the threshold
    // still counts as centred, and positive y is down, as SDL reports it.
    if (std::abs(x) > kStickThreshold) bits |= x > 0 ? kPadRight : kPadLeft;
    if (std::abs(y) > kStickThreshold) bits |= y > 0 ? kPadDown : kPadUp;
    return bits;
}

std::string KeyHelp() {
    std::string help = "Keys (keyboard; game controller):\n";
    for (const PadRole& role : kRoles) {
        std::string keys;
        for (const KeyBinding& binding : kKeyboard) {
            // Compares the whole mask, so a binding that combined two bits would be listed under
            // neither role.
            if (binding.bits != role.bits) continue;
            if (!keys.empty()) keys += ", ";
            keys += SDL_GetScancodeName(binding.key);
        }
        for (const ButtonBinding& binding : kController) {
            if (binding.bits != role.bits) continue;
            // Relies on each role having at least one keyboard key; without one, the entry would
            // begin with the semicolon.
            keys += "; ";
            keys += SDL_GameControllerGetStringForButton(binding.button);
        }
        // Pads to the column, or by one space if the list is too long for it, so that the keys do
        // not run into the description.
        keys.resize(std::max(keys.size() + 1, kKeyColumn), ' ');
        help += "  " + keys + role.what + "\n";
    }
    // Escape is not in kKeyboard, so its line is written out here. These two lines are padded by
    // hand and need changing along with kKeyColumn.
    help +=
        "  Escape                              the back key: on a map the menu, in menus back, on the title quit\n"
        "  mouse, fingers                      touch: tap, and drag to walk on a map\n"
        "The left stick walks too. While the game asks for text, what is typed shows in the window title;\n"
        "Backspace takes a character back and Return ends the entry.\n";
    return help;
}

}  // namespace player
