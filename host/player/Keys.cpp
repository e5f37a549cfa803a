#include "host/player/Keys.h"

#include <cstdlib>
#include <string_view>

namespace player {
namespace {

struct KeyBinding {
    SDL_Scancode key;
    uint32_t bits;
};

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
    const char* what;  // at most 15 characters
};

constexpr PadRole kRoles[] = {
    {kPadRight, "right"},
    {kPadLeft, "left"},
    {kPadUp, "up"},
    {kPadDown, "down"},
    {kPadConfirm, "confirm"},
    {kPadCancel, "cancel"},
    {kPadPause, "pause"},
    {kPadPauseTap, "pause (a tap)"},
    {kPadPreviousTab, "previous tab"},
    {kPadNextTab, "next tab"},
    {kPadGridFirst, "first grid key"},
    {kPadGridSecond, "second grid key"},
    {kPadExtra, "extra key"},
    {kPadQuit, "quit key"},
};

}  // namespace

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
    if (std::abs(x) > kStickThreshold) bits |= x > 0 ? kPadRight : kPadLeft;
    if (std::abs(y) > kStickThreshold) bits |= y > 0 ? kPadDown : kPadUp;
    return bits;
}

std::string KeyHelp() {
    std::string help = "Keys (keyboard; game controller):\n";
    for (const PadRole& role : kRoles) {
        std::string keys;
        for (const KeyBinding& binding : kKeyboard) {
            if (binding.bits != role.bits) continue;
            if (!keys.empty()) keys += ", ";
            keys += SDL_GetScancodeName(binding.key);
        }
        for (const ButtonBinding& binding : kController) {
            if (binding.bits != role.bits) continue;
            keys += "; ";
            keys += SDL_GameControllerGetStringForButton(binding.button);
        }
        help += "  " + std::string(role.what) + std::string(16 - std::string_view(role.what).size(), ' ') + keys + "\n";
    }
    help +=
        "  back            Escape, when the game takes it\n"
        "  touch           mouse, fingers\n"
        "The left stick moves too. While the game asks for text, what is typed shows in the window title;\n"
        "Backspace takes a character back and Return ends the entry.\n";
    return help;
}

}  // namespace player
