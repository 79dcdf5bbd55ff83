// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up seen from outside, as a user sees it: the time from starting a
// program to its first window painted on the screen, and the program's peak
// memory a second later. Two programs are started in turn, again and again,
// on the X display of $DISPLAY (a private Xvfb with a window manager), and
// the medians are printed as rows of the figure table.
//
//   startup_probe [-n runs] <label>=<program> <label>=<program>...
//
// The first program is ours, each later one a comparison with a row of its
// own. Each runs in its own folder. "Painted" is the first damage the X server reports on a
// viewable top-level window of the started process: the moment its pixels
// reach the screen.

#include "table.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string label;
    std::string path;
    std::vector<double> milliseconds;
    std::vector<double> megabytes;
};

struct Sample {
    double milliseconds;
    double megabytes;
};

int IgnoreErrors(Display*, XErrorEvent*) { return 0; } // windows come and go under us

std::optional<long> WindowPid(Display* display, Window window) {
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) != Success || data == nullptr)
        return std::nullopt;
    std::optional<long> pid;
    if (format == 32 && count == 1) pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
    return pid;
}

bool Viewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

double PeakMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024;
    }
    return 0;
}

pid_t Start(const std::string& path) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int quiet = open("/dev/null", O_RDWR);
    dup2(quiet, 0);
    dup2(quiet, 1);
    dup2(quiet, 2);
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// Waits for the next X event until `deadline`; false when none came.
bool NextEvent(Display* display, XEvent* event, Clock::time_point deadline) {
    while (!XPending(display)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(std::min<long long>(left, 100)));
    }
    XNextEvent(display, event);
    return true;
}

std::optional<Sample> RunOnce(Display* display, int damageBase, const std::string& path) {
    const Window root = DefaultRootWindow(display);
    XSync(display, False);
    while (XPending(display)) {
        XEvent stale;
        XNextEvent(display, &stale);
    }
    const Clock::time_point started = Clock::now();
    const pid_t pid = Start(path);
    std::vector<Damage> damages;
    std::optional<Clock::time_point> painted;
    const Clock::time_point deadline = started + std::chrono::seconds(15);
    XEvent event;
    while (!painted && NextEvent(display, &event, deadline)) {
        if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
            !event.xcreatewindow.override_redirect) {
            damages.push_back(XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
            XFlush(display);
        } else if (event.type == damageBase + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (WindowPid(display, damage.drawable) == pid && Viewable(display, damage.drawable))
                painted = Clock::now();
        }
    }
    std::optional<Sample> sample;
    if (painted) {
        std::this_thread::sleep_until(*painted + std::chrono::seconds(1));
        sample = Sample{std::chrono::duration<double, std::milli>(*painted - started).count(), PeakMegabytes(pid)};
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    for (const Damage damage : damages) XDamageDestroy(display, damage);
    XSync(display, False);
    return sample;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// "93 ms (88-101)": the median with the spread of the runs.
std::string Spread(const std::vector<double>& values, int decimals, const char* unit, bool range) {
    char text[96];
    if (range) {
        std::snprintf(text, sizeof text, "%.*f %s (%.*f-%.*f)", decimals, Median(values), unit, decimals,
                      *std::min_element(values.begin(), values.end()), decimals,
                      *std::max_element(values.begin(), values.end()));
    } else {
        std::snprintf(text, sizeof text, "%.*f %s", decimals, Median(values), unit);
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 7;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-n" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (const auto equals = argument.find('='); equals != std::string::npos) {
            programs.push_back({argument.substr(0, equals), argument.substr(equals + 1), {}, {}});
        }
    }
    if (programs.size() < 2) {
        std::fprintf(stderr, "usage: startup_probe [-n runs] <label>=<program> <label>=<program>...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageBase = 0;
    int errorBase = 0;
    if (!display || !XDamageQueryExtension(display, &damageBase, &errorBase)) {
        std::fprintf(stderr, "startup_probe: no X display with the DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    // The first round warms the caches and is not counted.
    for (int round = 0; round <= runs; ++round) {
        for (Program& program : programs) {
            const std::optional<Sample> sample = RunOnce(display, damageBase, program.path);
            if (!sample) {
                std::fprintf(stderr, "startup_probe: %s showed no window\n", program.label.c_str());
                return 1;
            }
            if (round == 0) continue;
            program.milliseconds.push_back(sample->milliseconds);
            program.megabytes.push_back(sample->megabytes);
        }
    }
    XCloseDisplay(display);

    const Program& ours = programs[0];
    bench::PrintHeading("Start-up on Xvfb + openbox (median of " + std::to_string(runs) +
                        " alternating runs, min-max)");
    for (std::size_t i = 1; i < programs.size(); ++i) {
        bench::PrintRow("start to " + ours.label + " painted", Spread(ours.milliseconds, 0, "ms", true),
                        Spread(programs[i].milliseconds, 0, "ms", true) + " " + programs[i].label,
                        Median(ours.milliseconds) / Median(programs[i].milliseconds));
    }
    for (std::size_t i = 1; i < programs.size(); ++i) {
        bench::PrintRow("peak memory", Spread(ours.megabytes, 1, "MB", false),
                        Spread(programs[i].megabytes, 1, "MB", false) + " " + programs[i].label,
                        Median(ours.megabytes) / Median(programs[i].megabytes));
    }
    return 0;
}
