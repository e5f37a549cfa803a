/*
 * Runs the game in a desktop window by turning SDL events into calls to the library's exported
 * functions. Open prepares the save folder, the window with its context and the host environment,
 * in that order; Run then handles events, renders a frame and waits, until something asks to quit.
 * Keys, buttons and sticks are gathered in pad_ and sent as changes, while mouse and fingers share
 * the pointer numbers in pointers_. Calls into the library go through host_, so event handling and
 * frames need a successful Open first.
 */
#include "host/player/Player.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "host/player/Exports.h"
#include "host/player/Keys.h"

namespace player {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTitle = "vyn-player";
constexpr int kFramesPerSecond = 60;
// The mouse takes a place in the same pointer table as the fingers under this id. It has to differ
// from the ids SDL gives to fingers, or both would move one pointer.
constexpr int64_t kMouseFinger = std::numeric_limits<int64_t>::min();

// Touch actions of the activity's touch method.
constexpr int kTouchDown = 0;
constexpr int kTouchMove = 1;
constexpr int kTouchUp = 2;

void Fail(const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", kTitle, line.c_str());
}

// Window size and fullscreen are left out because only the window uses them; the real size reaches
// the library through SendSize.
host::ActivityConfig ConfigOf(const PlayerOptions& options) {
    host::ActivityConfig config;
    config.saveDirectory = options.saveDirectory;
    config.storageDirectory = options.dataDirectory;
    config.packName = options.packName;
    config.packCode = options.packCode;
    config.language = options.language;
    config.tvDevice = options.tvDevice;
    return config;
}

// Drops the last UTF-8 character.
void DropLastCharacter(std::string& text) {
    // Continuation bytes have the form 10xxxxxx, so bytes are removed until one that is not of
    // that form has gone. For "aé", bytes 61 C3 A9, A9 is dropped and the loop goes on, C3 is
    // dropped and ends it, leaving "a". An empty text stays empty.
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) break;
    }
}

}  // namespace

Player::Player(PlayerOptions options) : options_(std::move(options)) {}

// Things go in the reverse order of their making: the context before its window, and both before
// SDL itself. The tests let a player whose Open stopped halfway be destroyed too. host_ is a
// member and so is destroyed after this body, when SDL has already shut down.
Player::~Player() {
    for (const auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

bool Player::Open() {
    // The folder is tried first, so a failure there never opens a window. The window comes before
    // the library's init, which therefore runs with a current GL context.
    if (!PrepareSaveDirectory() || !OpenWindow()) return false;
    host_ = std::make_unique<host::HostEnv>(ConfigOf(options_));
    Activity("init", Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_init);
    PadInput("Initialize", Java_net_dravo_util_PadInput_Initialize);
    // sentWidth_ starts at -1, so this first call goes out whatever the surface size is, and the
    // game knows its size before the first frame.
    SendSize();
    gameStarted_ = true;
    return true;
}

// The folder must take a new file, as save.bin will be created there.
bool Player::PrepareSaveDirectory() {
    const fs::path folder = options_.saveDirectory;
    std::error_code error;
    // A folder that already exists is no error here. The next line handles a path that exists but
    // is something else.
    fs::create_directories(folder, error);
    if (!error && !fs::is_directory(folder, error)) error = std::make_error_code(std::errc::not_a_directory);
    if (!error) {
        const fs::path probe = folder / ".vyn-write-check";
        std::ofstream file(probe, std::ios::binary | std::ios::trunc);
        // The flush pushes the byte out of the stream's buffer; without it a full disk could go
        // unnoticed until the first save.
        const bool written = file && (file << 'v') && file.flush();
        file.close();
        fs::remove(probe, error);
        // When the probe could not be opened, remove finds nothing to delete and reports no error,
        // so one is set by hand to make the function fail.
        if (!written && !error) error = std::make_error_code(std::errc::permission_denied);
    }
    if (error) Fail("cannot write to the save folder " + folder.string() + ": " + error.message());
    return !error;
}

bool Player::OpenWindow() {
    // Fingers arrive as fingers only, and the mouse as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const bool driverNamed = std::getenv("SDL_VIDEODRIVER") != nullptr;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!driverNamed && x11 == nullptr && wayland == nullptr) {
        Fail("no display: set DISPLAY or WAYLAND_DISPLAY");
        return false;
    }
    // This text is used only in messages. It is empty only when a driver was named and neither
    // display variable is set.
    const std::string display = x11 != nullptr ? x11 : wayland != nullptr ? wayland : "";
    // Only the display that was named: a dead X display must not lead on to other drivers, which print lines of
    // their own or take over the console.
    if (!driverNamed && (x11 == nullptr) != (wayland == nullptr)) {
        // The hint has to be set before SDL_Init, which picks the driver. With both variables set
        // there is no hint and SDL chooses between them.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 != nullptr ? "x11" : "wayland");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Fail(driverNamed ? std::string("no display: ") + SDL_GetError()
                         : "no display: cannot open " + display + " (" + SDL_GetError() + ")");
        return false;
    }
    sdlStarted_ = true;
    // Without a display SDL falls back to drivers that show nothing; they count only when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !driverNamed) {
        Fail("no display: cannot open " + display);
        return false;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // playing goes on without controllers

    // The attributes must be set before the window is made, because SDL chooses the window's pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width, options_.height,
                               flags);
    // If the window failed, the context stays null, so the one test below covers both failures and
    // SDL_GetError gives the reason.
    if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        Fail(std::string("no OpenGL ES 1.1 context: ") + SDL_GetError());
        return false;
    }
    // A driver may hand out another version than the one asked for, so the text is checked.
    // "OpenGL ES-CM 1.1" skips the M and reads 1 and 1, which passes; "OpenGL ES 3.2" stops
    // matching at the hyphen, converts nothing and is refused.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    int minor = 0;
    int depthBits = 0;
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits);
    // The version reads "OpenGL ES-CM 1.1 ..." for the common profile.
    const bool es1 = version != nullptr && std::sscanf(version, "OpenGL ES-C%*c %d.%d", &major, &minor) == 2 &&
                     major == 1 && minor >= 1;
    if (!es1 || depthBits <= 0) {
        Fail(std::string("no OpenGL ES 1.1 context with a depth buffer (got ") +
             (version != nullptr ? version : "no version") + ", " + std::to_string(depthBits) + " depth bits)");
        return false;
    }
    // The result is not checked, since WaitForNextFrame holds the pace even when the driver
    // refuses to wait for the screen.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // only while the game asks for text
    return true;
}

void Player::Run() {
    nextFrame_ = SDL_GetPerformanceCounter();
    while (!quitting_) {
        SDL_Event event;
        // While paused the loop sleeps for up to 100 ms at a time instead of spinning. The event
        // that ends the sleep has been taken off the queue, so it must be handled here; the next
        // line drains the rest.
        if (paused_ && SDL_WaitEventTimeout(&event, 100) != 0) Handle(event);
        while (!quitting_ && SDL_PollEvent(&event) != 0) Handle(event);
        // No frame may be drawn while paused, as glrelease has been called. An event that brought
        // the window back has already cleared paused_, and the frame follows at once.
        if (quitting_ || paused_) continue;
        Frame();
        if (host_->StopRequested()) quitting_ = true;
        WaitForNextFrame();
    }
    // Quit is sent once, on leaving the loop for whatever reason. Misuse noted during that call is
    // reported here because no further frame will do it.
    Activity("quit", Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_quit);
    ReportMisuse();
}

void Player::Frame() {
    // The size goes first so that render already works with it. Text entry is looked at after
    // render, where the game may have opened or closed it.
    SendSize();
    Activity("render", Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_render);
    SDL_GL_SwapWindow(window_);
    ReportMisuse();
    FollowTextEntry();
}

void Player::WaitForNextFrame() {
    // With a counter of 1,000,000,000 ticks a second the period is 16,666,666 ticks. The deadline
    // moves on from the previous deadline and not from now, so small errors in sleeping do not add
    // up.
    const uint64_t period = SDL_GetPerformanceFrequency() / kFramesPerSecond;
    nextFrame_ += period;
    const uint64_t now = SDL_GetPerformanceCounter();
    if (nextFrame_ > now) {
        // The sleep is rounded down to whole milliseconds: 5,700,000 ticks left at that frequency
        // give 5 ms. A delay of less than one period leaves the deadline alone, so the following
        // wait is shorter.
        SDL_Delay(static_cast<Uint32>((nextFrame_ - now) * 1000 / SDL_GetPerformanceFrequency()));
    } else if (now - nextFrame_ > period) {
        nextFrame_ = now;  // fallen behind: do not hurry to catch up
    }
}

void Player::SendSize() {
    int width = 0;
    int height = 0;
    // This is the size in pixels, which can exceed the window size on a high-density screen. The
    // values kept here also scale mouse and finger positions.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    if (width == sentWidth_ && height == sentHeight_) return;
    sentWidth_ = width;
    sentHeight_ = height;
    Activity("sizeChange", [&](JNIEnv* env, jclass cls) {
        Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_sizeChange(env, cls, width, height);
    });
}

// The host's editor is the window title: it opens when the game asks for text and closes on Return.
void Player::FollowTextEntry() {
    const host::TextEntry& entry = host_->Entry();
    if (entry.open != typing_) {
        typing_ = entry.open;
        if (typing_) {
            // From now on keys go to HandleTextKey, so the release of a key held at this moment
            // would never reach pad_. Letting go of everything first keeps it from sticking.
            ReleaseInput();
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    const std::string title = typing_ ? std::string(kTitle) + ": " + entry.text + "_" : std::string(kTitle);
    // This runs after each frame, so the title is handed to the window system only when its text
    // has changed.
    if (title != shownTitle_) {
        SDL_SetWindowTitle(window_, title.c_str());
        shownTitle_ = title;
    }
}

// JNI misuse by the library, each kind once, as a checking JVM would warn.
void Player::ReportMisuse() {
    for (std::string& line : host_->TakeViolations()) {
        // The set remembers each line already printed; insert reports true only for a new one, so
        // a mistake repeated in every frame prints once.
        if (reportedMisuse_.insert(line).second) Fail("JNI: " + line);
    }
}

void Player::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quitting_ = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (typing_) {
                HandleTextKey(event.key);
            } else {
                HandleKey(event.key);
            }
            break;
        case SDL_TEXTINPUT:
            // TypeText is given the whole text, not just the new part, so the event's characters
            // are joined to what is already there.
            if (typing_) host_->TypeText(host_->Entry().text + event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(event.tfinger); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: HandleController(event); break;
        default: break;
    }
}

void Player::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: ToBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: ToForeground(); break;
        // Losing the focus lets go of input but does not pause; the game keeps running in a
        // visible window.
        case SDL_WINDOWEVENT_FOCUS_LOST: ReleaseInput(); break;
        default: break;  // size changes are picked up before each frame
    }
}

// As the activity goes to the background: the game pauses and the GL surface goes away.
void Player::ToBackground() {
    // One trip to the background can bring both a minimised and a hidden event. The guard makes
    // sure pause and glrelease are sent once for it, and input is released before the game pauses.
    if (paused_) return;
    paused_ = true;
    ReleaseInput();
    Activity("pause", Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_pause);
    Activity("glrelease", Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_glrelease);
}

void Player::ToForeground() {
    if (!paused_) return;
    paused_ = false;
    Activity("resume", Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_resume);
    // The frame clock starts again from now, so the time spent in the background does not count as
    // lateness.
    nextFrame_ = SDL_GetPerformanceCounter();
}

// Nothing stays held once the window cannot see it let go.
void Player::ReleaseInput() {
    // The order matters: SendPad first tells the game about the releases, then Clear empties the
    // library's own pad state. With the pointers cleared, a later mouse-up or finger-up finds no
    // pointer and sends nothing.
    pad_.ReleaseAll();
    SendPad();
    PadInput("Clear", Java_net_dravo_util_PadInput_Clear);
    pointers_.Clear();
    Activity("resetTouch", Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_resetTouch);
}

void Player::SendPad() {
    const PadState::Change change = pad_.TakeChange();
    // Releases go before presses, so a change from left to right reaches the game as 0x20 let go
    // and then 0x10 pressed.
    if (change.released != 0) {
        PadInput("OnReleaseKey", [&](JNIEnv* env, jclass cls) {
            Java_net_dravo_util_PadInput_OnReleaseKey(env, cls, static_cast<jint>(change.released));
        });
    }
    if (change.pressed != 0) {
        PadInput("OnPressKey", [&](JNIEnv* env, jclass cls) {
            Java_net_dravo_util_PadInput_OnPressKey(env, cls, static_cast<jint>(change.pressed));
        });
    }
}

void Player::HandleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat != 0) return;
    const bool down = event.type == SDL_KEYDOWN;
    if (event.keysym.scancode == SDL_SCANCODE_ESCAPE) {
        // The activity hands the back key to the game only while the game says it takes it.
        const std::vector<int>& taken = host_->Record().backButtonValues;
        // The latest value counts: after 1 and then 0 the key is ignored, as it is when nothing
        // was recorded yet. Escape acts on the press alone and never reaches the pad.
        if (down && !taken.empty() && taken.back() != 0) host_->PressBack();
        return;
    }
    const uint32_t bits = KeyboardBits(event.keysym.scancode);
    if (bits == 0) return;
    // The scancode identifies the held key and zero bits mean it was let go, so the same call
    // serves press and release.
    pad_.Hold(InputSource::Keyboard, event.keysym.scancode, down ? bits : 0);
    SendPad();
}

void Player::HandleTextKey(const SDL_KeyboardEvent& event) {
    // Repeats are not filtered here, unlike in HandleKey, so holding Backspace keeps deleting.
    if (event.type != SDL_KEYDOWN) return;
    const SDL_Scancode key = event.keysym.scancode;
    if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) {
        // The entry is finished in the host only; FollowTextEntry notices it after the next frame
        // and stops text input.
        host_->FinishTextEntry();
    } else if (key == SDL_SCANCODE_BACKSPACE) {
        std::string text = host_->Entry().text;
        DropLastCharacter(text);
        host_->TypeText(text);
    }
}

void Player::SendTouch(int action, int pointer, float x, float y) {
    Activity("touch", [&](JNIEnv* env, jclass cls) {
        Java_com_korvath_android_1googleplay_VYN_1GP_MainActivity_touch(env, cls, action, pointer, x, y);
    });
}

// The left button is a finger; positions go from window points to surface pixels.
void Player::HandleMouse(const SDL_Event& event) {
    const Uint32 mouse = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
    // Mouse events that SDL makes out of touches are dropped, since HandleFinger already delivers
    // the same touch.
    if (mouse == SDL_TOUCH_MOUSEID) return;
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // A window 1280 points wide with a surface of 2560 pixels gives a scale of 2, so x 100 becomes
    // 200. The max avoids dividing by zero.
    const float scaleX = static_cast<float>(sentWidth_) / static_cast<float>(std::max(windowWidth, 1));
    const float scaleY = static_cast<float>(sentHeight_) / static_cast<float>(std::max(windowHeight, 1));
    if (event.type == SDL_MOUSEMOTION) {
        // The mouse has a pointer only while the left button is held, so plain movement sends
        // nothing.
        const int pointer = pointers_.Find(kMouseFinger);
        if (pointer >= 0) {
            SendTouch(kTouchMove, pointer, static_cast<float>(event.motion.x) * scaleX,
                      static_cast<float>(event.motion.y) * scaleY);
        }
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const float x = static_cast<float>(event.button.x) * scaleX;
    const float y = static_cast<float>(event.button.y) * scaleY;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A second press without a release in between gives -1 and is ignored, so the game does
        // not see two downs for one pointer.
        const int pointer = pointers_.Find(kMouseFinger) >= 0 ? -1 : pointers_.Acquire(kMouseFinger);
        if (pointer >= 0) SendTouch(kTouchDown, pointer, x, y);
    } else {
        // The number must be read before the entry is freed, as it is still needed for the up
        // action.
        const int pointer = pointers_.Find(kMouseFinger);
        pointers_.Free(kMouseFinger);
        if (pointer >= 0) SendTouch(kTouchUp, pointer, x, y);
    }
}

void Player::HandleFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives finger positions as fractions of the window: 0.5 on a surface 1280 pixels wide
    // becomes 640.
    const float x = event.x * static_cast<float>(sentWidth_);
    const float y = event.y * static_cast<float>(sentHeight_);
    if (event.type == SDL_FINGERDOWN) {
        const int pointer = pointers_.Acquire(event.fingerId);
        // A negative number means no pointer was to be had. That finger is ignored, and its later
        // moves and release are dropped because Find does not know it.
        if (pointer >= 0) SendTouch(kTouchDown, pointer, x, y);
        return;
    }
    const int pointer = pointers_.Find(event.fingerId);
    if (pointer < 0) return;
    if (event.type == SDL_FINGERUP) {
        pointers_.Free(event.fingerId);
        SendTouch(kTouchUp, pointer, x, y);
    } else {
        SendTouch(kTouchMove, pointer, x, y);
    }
}

void Player::HandleController(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                // The added event carries a device index, while the other controller events carry
                // an instance id. The map is keyed by instance id so that those events can find
                // the controller.
                controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const auto found = controllers_.find(event.cdevice.which); found != controllers_.end()) {
                SDL_GameControllerClose(found->second);
                controllers_.erase(found);
            }
            // Whatever the lost controller still held is let go, and the break leads on to SendPad
            // so that the game hears of it.
            pad_.ReleaseController(static_cast<uint32_t>(event.cdevice.which));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
            const uint32_t bits = ControllerButtonBits(button);
            if (bits == 0) return;
            const uint32_t code = PadState::ControllerCode(static_cast<uint32_t>(event.cbutton.which), button);
            pad_.Hold(InputSource::ControllerButton, code, event.type == SDL_CONTROLLERBUTTONDOWN ? bits : 0);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto found = controllers_.find(event.caxis.which);
            if (found == controllers_.end()) return;
            // An axis event tells of one axis only, but a direction needs both, so both are read
            // afresh. A y of -20000 is past the threshold of 16000 and means up, since y grows
            // downwards.
            const int x = SDL_GameControllerGetAxis(found->second, SDL_CONTROLLER_AXIS_LEFTX);
            const int y = SDL_GameControllerGetAxis(found->second, SDL_CONTROLLER_AXIS_LEFTY);
            const uint32_t code = PadState::ControllerCode(static_cast<uint32_t>(event.caxis.which), 0);
            pad_.Hold(InputSource::ControllerStick, code, StickBits(x, y));
            break;
        }
        default: return;
    }
    // During text entry pad_ still follows the controllers, but their changes are not sent to the
    // game from here.
    if (!typing_) SendPad();
}

}  // namespace player
