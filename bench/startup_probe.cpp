// SPDX-License-Identifier: GPL-3.0-or-later
// Times one run of a windowed program on the X display in DISPLAY:
//
//   map     start of the process -> its window (found by title) is mapped
//   paint   start of the process -> the window's first painted frame
//   close   the close request (WM_DELETE_WINDOW, as a window manager sends it) -> the process
//           has ended
//   total   start of the process -> the process has ended
//   cpu     the processor time the process had used when its first frame was seen (the
//           scheduler's count in /proc/<pid>/schedstat, in nanoseconds)
//   memory  the most memory the process ever held resident (its peak resident set, from wait4)
//
// The first painted frame is the moment most of the window's pixels differ from what the screen
// showed there before the program started: a window is mapped before anything is drawn in it.
// Run it on a display of its own (xvfb-run), where no other window moves.
//
//   startup_probe <window title> <program> [arguments...]
//
// Prints one line: map_ms paint_ms close_ms total_ms exit_status cpu_ms peak_rss_kb

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = std::chrono::seconds(20);

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageDeleter>;

Image Grab(Display* display, Window window, int x, int y, int width, int height) {
    return Image(XGetImage(display, window, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap));
}

bool HasTitle(Display* display, Window window, const std::string& title) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name) return false;
    const bool match = title == name;
    XFree(name);
    return match;
}

// Whether most pixels of three rows across the window differ from the screen before the start.
bool Painted(Display* display, Window root, const XImage& before, const XWindowAttributes& window) {
    int sampled = 0, changed = 0;
    for (int row : {window.height / 4, window.height / 2, 3 * window.height / 4}) {
        const int y = window.y + row;
        const int x0 = std::max(0, window.x), x1 = std::min(before.width, window.x + window.width);
        if (y < 0 || y >= before.height || x1 <= x0) continue;
        Image now = Grab(display, root, x0, y, x1 - x0, 1);
        if (!now) return false;
        for (int x = x0; x < x1; ++x) {
            ++sampled;
            if (XGetPixel(now.get(), x - x0, 0) != XGetPixel(const_cast<XImage*>(&before), x, y)) ++changed;
        }
    }
    return sampled > 0 && changed * 2 > sampled;
}

bool WaitForEvent(Display* display, Clock::time_point deadline) {
    while (!XPending(display)) {
        if (Clock::now() > deadline) return false;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(display), &fds);
        timeval tick{0, 10000};
        select(ConnectionNumber(display) + 1, &fds, nullptr, nullptr, &tick);
    }
    return true;
}

// Processor time the process has run so far, in milliseconds; -1 when it cannot be read.
double CpuMs(pid_t process) {
    const std::string path = "/proc/" + std::to_string(process) + "/schedstat";
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return -1;
    unsigned long long ns = 0;
    const bool read = std::fscanf(file, "%llu", &ns) == 1;
    std::fclose(file);
    return read ? double(ns) / 1e6 : -1;
}

int Fail(const char* what, pid_t child) {
    std::fprintf(stderr, "startup_probe: %s\n", what);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_probe <window title> <program> [arguments...]\n");
        return 2;
    }
    const std::string title = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (!display) return Fail("no X display", 0);
    const Window root = DefaultRootWindow(display);
    XWindowAttributes rootAttributes;
    XGetWindowAttributes(display, root, &rootAttributes);
    const Image before = Grab(display, root, 0, 0, rootAttributes.width, rootAttributes.height);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    // The program's own output is dropped: only its window is watched.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[2], &quiet, nullptr, argv + 2, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return Fail("cannot start the program", 0);
    const Clock::time_point deadline = start + kTimeout;

    Window window = 0;
    while (!window) {
        if (!WaitForEvent(display, deadline)) return Fail("no window appeared", child);
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && HasTitle(display, event.xmap.window, title)) window = event.xmap.window;
    }
    const Clock::time_point mapped = Clock::now();

    XWindowAttributes attributes;
    for (;;) {
        if (Clock::now() > deadline) return Fail("the window was never painted", child);
        XGetWindowAttributes(display, window, &attributes);
        if (Painted(display, root, *before, attributes)) break;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const Clock::time_point painted = Clock::now();
    const double cpu = CpuMs(child);
    if (cpu < 0) return Fail("cannot read the program's processor time", child);

    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    const Clock::time_point closing = Clock::now();
    XSendEvent(display, window, False, NoEventMask, &close);
    XFlush(display);

    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child) break;
        if (Clock::now() > deadline) return Fail("the program did not end when asked to close", child);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const Clock::time_point ended = Clock::now();
    XCloseDisplay(display);

    std::printf("%.1f %.1f %.1f %.1f %d %.1f %ld\n", Ms(start, mapped), Ms(start, painted), Ms(closing, ended),
                Ms(start, ended), WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), cpu,
                usage.ru_maxrss);
    return 0;
}
