/*
 * Runs programs as child processes and drives a private Xvfb server through Xlib, so that tests
 * can find windows, read the screen and ask a window to close. XSession starts the server as a
 * ChildProcess, learns its display number through a pipe and then connects; every step that fails
 * leaves a text in failure_ and ends the constructor. The other methods use the connection
 * unchecked, so a caller has to look for a failure first. Waiting is done by polling against a
 * steady clock deadline.
 */
#include "tests/player/XSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "content/ImageWriter.h"

extern char** environ;

namespace vyn::test {
namespace {

// Starts from this process's own variables and applies the changes by name. "DISPLAY=:5" replaces
// an inherited DISPLAY, while a bare "DISPLAY" has no value to add back and so removes it.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> merged;
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string current = *entry;
        bool changed = false;
        for (const std::string& change : changes) changed = changed || nameOf(change) == nameOf(current);
        if (!changed) merged.push_back(current);
    }
    for (const std::string& change : changes) {
        if (change.find('=') != std::string::npos) merged.push_back(change);
    }
    return merged;
}

// The pointers lead into the given strings, which must stay alive and unchanged while the array is
// in use. The closing null marks the end of the list for the spawn call.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Follows the shell convention, so a child ended by SIGKILL, signal 9, yields 137 and cannot
    // be mistaken for a normal exit with 0.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// X errors (a window that went or is not mapped) are answered by empty results, not by ending the test.
int IgnoreXError(::Display*, XErrorEvent*) {
    return 0;
}

::Display* Connection(void* connection) {
    return static_cast<::Display*>(connection);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                           const std::string& outputFile, const std::string& errorFile) {
    std::vector<std::string> arguments = argv;
    std::vector<std::string> variables = MergedEnvironment(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Truncating means a file reused by several children holds only the output of the latest one.
    const int flags = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.empty() ? "/dev/null" : outputFile.c_str(), flags, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.empty() ? "/dev/null" : errorFile.c_str(), flags, 0644);
    // The temporary pointer arrays live until the end of this full expression, which covers the
    // whole call. The program is looked up on PATH, and a failed start is kept as pid -1, which
    // the other methods test for.
    if (posix_spawnp(&pid_, arguments[0].c_str(), &actions, nullptr, Pointers(arguments).data(),
                     Pointers(variables).data()) != 0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    // Running also collects a child that has already ended, so no signal goes to a pid that may
    // since belong to another process.
    if (!Running()) return;
    kill(pid_, SIGTERM);
    // SIGTERM gives the child three seconds to end in order; SIGKILL follows only if it does not.
    if (!WaitForExit(3s)) {
        kill(pid_, SIGKILL);
        WaitForExit(3s);
    }
}

bool ChildProcess::Running() {
    // A wait of zero makes one check and stores the exit code if the child has just ended. The
    // optional itself is tested, so an exit code of 0 counts as ended too.
    return pid_ > 0 && !exitCode_ && !WaitForExit(0ms);
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds wait) {
    // A child can be collected only once, so later calls answer from the stored code. For a child
    // that never started the answer is empty.
    if (pid_ <= 0 || exitCode_) return exitCode_;
    const auto end = std::chrono::steady_clock::now() + wait;
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(pid_, &status, WNOHANG);
        if (ended == pid_) {
            exitCode_ = ExitCodeOf(status);
            return exitCode_;
        }
        // The deadline is tested after waitpid, so even a zero wait looks once. An empty result
        // means still running or a failed waitpid.
        if (ended < 0 || std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(10ms);
    }
}

int RunToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
             std::chrono::milliseconds wait) {
    ChildProcess child(argv, environment);
    if (child.Pid() < 0) return -1;
    // A failed start and a timeout both give -1; after a timeout the destructor of child ends the
    // process.
    return child.WaitForExit(wait).value_or(-1);
}

XSession::XSession() {
    int pipeEnds[2];
    // Only the server may inherit the end it writes its display number to.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0 || fcntl(pipeEnds[1], F_SETFD, 0) != 0) {
        failure_ = "no pipe";
        return;
    }
    // With -displayfd the server picks a free display number itself and writes it to the pipe. The
    // white root from -wr is the background the screen comparisons rely on, and -noreset keeps the
    // server's state when its last client disconnects.
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0", "1280x1024x24",
                                 "-wr", "-nolisten", "tcp", "-noreset"},
        std::vector<std::string>{});
    // With this copy closed, the server holds the only write end, so its early death shows up as
    // end of file below instead of using up the full 15 seconds.
    close(pipeEnds[1]);
    if (server_->Pid() < 0) {
        close(pipeEnds[0]);
        failure_ = "Xvfb is not installed";
        return;
    }
    // The server writes its display number once it accepts connections.
    std::string number;
    pollfd readable{pipeEnds[0], POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + 15s;
    // The number may arrive in pieces, and only the newline proves it complete: "7\n" becomes
    // display ":7". Polling in slices of 100 ms lets the deadline be checked even when nothing
    // arrives.
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
        if (poll(&readable, 1, 100) <= 0) continue;
        char text[16];
        const ssize_t got = read(pipeEnds[0], text, sizeof text);
        if (got <= 0) break;
        number.append(text, static_cast<size_t>(got));
    }
    close(pipeEnds[0]);
    if (number.find('\n') == std::string::npos) {
        failure_ = "Xvfb did not report a display";
        return;
    }
    display_ = ":" + number.substr(0, number.find('\n'));
    connection_ = XOpenDisplay(display_.c_str());
    if (connection_ == nullptr) {
        failure_ = "cannot connect to Xvfb on " + display_;
        return;
    }
    // Xlib keeps one error handler for the whole process, and its default one exits the program.
    XSetErrorHandler(IgnoreXError);
}

XSession::~XSession() {
    // The connection closes here, before the members are destroyed and the server is stopped with
    // them.
    if (connection_ != nullptr) XCloseDisplay(Connection(connection_));
}

// Polls the direct children of the root until one carries the pid and is visible, or returns 0
// after the wait. A window nested deeper, such as inside a window manager's frame, is not found.
unsigned long XSession::FindWindow(pid_t pid, std::chrono::milliseconds wait) {
    ::Display* display = Connection(connection_);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const auto end = std::chrono::steady_clock::now() + wait;
    do {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
            for (unsigned i = 0; i < count && found == 0; ++i) {
                Atom type = 0;
                int format = 0;
                unsigned long items = 0;
                unsigned long left = 0;
                unsigned char* data = nullptr;
                if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                                       &left, &data) == Success &&
                    data != nullptr) {
                    XWindowAttributes attributes{};
                    // Xlib hands out 32-bit property items as unsigned long, even where that type
                    // has 64 bits, hence the cast. The item count is checked before the value is
                    // read, and a window that has its pid but is not yet viewable is left for a
                    // later round.
                    if (items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid &&
                        XGetWindowAttributes(display, children[i], &attributes) != 0 &&
                        attributes.map_state == IsViewable) {
                        found = children[i];
                    }
                }
                if (data != nullptr) XFree(data);
            }
            if (children != nullptr) XFree(children);
        }
        if (found != 0) return found;
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < end);
    return 0;
}

std::pair<int, int> XSession::Origin(unsigned long window) {
    ::Display* display = Connection(connection_);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y};
}

Capture XSession::GrabScreen(int x, int y, int width, int height) {
    ::Display* display = Connection(connection_);
    // Waits until the server has handled the requests sent so far on this connection.
    XSync(display, False);
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    // The rectangle is cut at the right and bottom screen edges, so the result can be smaller than
    // asked: on a 1280 wide screen, x 700 with width 800 leaves 580. A negative origin is not cut
    // but gives an empty capture.
    width = std::min(width, screenWidth - x);
    height = std::min(height, screenHeight - y);
    if (x < 0 || y < 0 || width <= 0 || height <= 0) return {};
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    auto channel = [](unsigned long pixel, unsigned long mask) {
        if (mask == 0) return 0u;
        const int shift = __builtin_ctzl(mask);
        // Moves the channel down to bit 0 and stretches it to 0..255. With mask 0xF800 the shift
        // is 11 and the maximum 31, so a raw 16 becomes 16 * 255 / 31 = 131; an 8-bit channel
        // keeps its value.
        return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / (mask >> shift));
    };
    Capture capture{width, height, {}};
    capture.pixels.reserve(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            capture.pixels.push_back(channel(pixel, image->red_mask) << 16 | channel(pixel, image->green_mask) << 8 |
                                     channel(pixel, image->blue_mask));
        }
    }
    XDestroyImage(image);
    return capture;
}

void XSession::RequestClose(unsigned long window) {
    ::Display* display = Connection(connection_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // This is the message a window manager sends for its close button: it asks the program to
    // close, and the program decides how to end.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // XSendEvent only puts the request in a buffer, so without the flush it could stay there while
    // the caller waits for the exit.
    XFlush(display);
}

void SaveCapture(const Capture& capture, const std::string& name) {
    const char* folder = std::getenv("VYN_SCREENSHOT_DIR");
    // Pictures are written only when the variable names a folder; otherwise, and for an empty
    // capture, the call does nothing.
    if (folder == nullptr || *folder == '\0' || capture.pixels.empty()) return;
    content::RgbaImage image{capture.width, capture.height, {}};
    // Makes room for an opaque alpha in the low byte: 0x102030 becomes 0x102030FF.
    for (const uint32_t rgb : capture.pixels) image.pixels.push_back(rgb << 8 | 0xFF);
    const content::Bytes png = content::WritePng(image);
    std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace vyn::test
