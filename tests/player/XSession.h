#pragma once

// What the player test needs of a desktop: its own X server, programs started on it with bounded waits, and the
// pictures and window-manager messages of one window.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vyn::test {

using namespace std::chrono_literals;

// A program started in the background, killed when it goes if it has not ended.
class ChildProcess {
public:
    // Starts argv[0] (searched in PATH) with `environment` ("NAME=value", or "NAME" to remove it) changing ours.
    // Its standard output and error go to the files named, or to nothing. Pid() is -1 when it could not start.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 const std::string& outputFile = {}, const std::string& errorFile = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    bool Running();
    // The exit code once it has ended within the wait, or none (a death by signal reads as 128 + the signal).
    std::optional<int> WaitForExit(std::chrono::milliseconds wait);

private:
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

// Runs a program to its end, at most `wait` long; its exit code, or -1 when it did not end or start.
int RunToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
             std::chrono::milliseconds wait = 10s);

// A picture of a window, 0xRRGGBB, rows from the top.
struct Capture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool operator==(const Capture&) const = default;
};

// Xvfb on a display number it picks itself, with a white root window, and one connection to it.
class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Empty when the server runs; otherwise why it could not start.
    const std::string& Failure() const { return failure_; }
    // ":N", for DISPLAY.
    const std::string& Display() const { return display_; }

    // The viewable top-level window of that process, waiting at most `wait` for it; 0 when there is none.
    unsigned long FindWindow(pid_t pid, std::chrono::milliseconds wait);
    // Where the window's top left corner lies on the screen.
    std::pair<int, int> Origin(unsigned long window);
    // What the screen shows in that rectangle (cut to the screen).
    Capture GrabScreen(int x, int y, int width, int height);
    // Asks the window to close, as a window manager does when its close button is pressed.
    void RequestClose(unsigned long window);

private:
    std::string failure_;
    std::string display_;
    std::unique_ptr<ChildProcess> server_;
    void* connection_ = nullptr;  // Display*
};

// Writes the capture to <name>.png in the folder named by VYN_SCREENSHOT_DIR, when that is set.
void SaveCapture(const Capture& capture, const std::string& name);

}  // namespace vyn::test
