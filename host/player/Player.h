#pragma once

// The desktop activity: a window with an OpenGL ES 1.1 context, the host environment the library calls back into,
// and the translation of window, keyboard, mouse, finger and controller events into the library's exports. One per
// process, on the main thread, which is also the thread that renders.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "host/HostEnv.h"
#include "host/player/Input.h"
#include "host/player/Options.h"

namespace player {

class Player {
public:
    explicit Player(PlayerOptions options);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Makes the save folder, the window and its context, and starts the game; false after one line on standard
    // error when one of them cannot be had.
    bool Open();
    // Plays until the window is closed or the game asks to stop, then quits the game.
    void Run();

private:
    bool PrepareSaveDirectory();
    bool OpenWindow();

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleTextKey(const SDL_KeyboardEvent& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleController(const SDL_Event& event);

    void ToBackground();
    void ToForeground();
    void ReleaseInput();
    void SendPad();
    void SendTouch(int action, int pointer, float x, float y);
    void SendSize();
    void Frame();
    void FollowTextEntry();
    void ReportMisuse();
    void WaitForNextFrame();

    // One call into the library as the JVM makes it, with the class the native method belongs to.
    template <typename Call>
    void Activity(const char* name, Call&& call) {
        host_->CallNative(name, [&](JNIEnv* env) { call(env, host_->ActivityClass()); });
    }
    template <typename Call>
    void PadInput(const char* name, Call&& call) {
        host_->CallNative(name, [&](JNIEnv* env) { call(env, host_->PadInputClass()); });
    }

    PlayerOptions options_;
    std::unique_ptr<host::HostEnv> host_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool sdlStarted_ = false;
    bool gameStarted_ = false;

    bool quitting_ = false;
    bool paused_ = false;
    bool typing_ = false;
    int sentWidth_ = -1;
    int sentHeight_ = -1;
    std::string shownTitle_;
    uint64_t nextFrame_ = 0;  // performance-counter ticks

    PadState pad_;
    TouchPointers pointers_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    std::set<std::string> reportedMisuse_;
};

}  // namespace player
