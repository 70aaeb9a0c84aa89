// Measures the real binary on the current X display: time from process
// start to the closed panel being mapped, resident memory at rest before and
// after the panel has been opened once, and how often the idle process wakes.
//
//   startup_probe /path/to/vantrel [runs]
//
// Each run uses fresh XDG folders. Needs xdotool for moving the pointer.

#include "ProbeSupport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Declared so that the spawned binary inherits the XDG folders set with setenv in each run.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using probe::sh;
using probe::statusField;
using probe::windowName;

// Counts both voluntary and involuntary context switches from the process status as wake-ups.
// Callers only use the difference between two readings.
long wakeups(pid_t pid)
{
    return statusField(pid, "voluntary_ctxt_switches") + statusField(pid, "nonvoluntary_ctxt_switches");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s /path/to/vantrel [runs]\n", argv[0]);
        return 2;
    }
    // Five runs by default. A non-numeric argument gives 0 runs.
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // Selecting substructure notification on the root window is what makes MapNotify events for
    // the program's windows reach this connection.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    for (int run = 0; run < runs; ++run) {
        // Each run gets fresh XDG data and config folders inside a new temporary directory, so no
        // state carries over between runs.
        char dir[] = "/tmp/vantrel-probe-XXXXXX";
        if (!mkdtemp(dir))
            return 1;
        const std::string home = dir;
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);

        // The clock starts before the spawn, so the mapped time covers process start-up as well.
        const auto start = Clock::now();
        pid_t pid = 0;
        char* args[] = {argv[1], nullptr};
        posix_spawn(&pid, argv[1], nullptr, nullptr, args, environ);

        double mappedMs = -1;
        // Waits until a window named "Vantrel" is mapped. Every other event is freed and skipped.
        // A null event means the connection failed; the loop then ends and mappedMs stays -1.
        while (mappedMs < 0) {
            xcb_generic_event_t* e = xcb_wait_for_event(c);
            if (!e)
                break;
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (windowName(c, map->window) == "Vantrel")
                    mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
            free(e);
        }

        // Two seconds of rest before the first resident-memory reading and the first 10 s wake-up
        // count.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const long rssClosed = statusField(pid, "VmRSS");
        const long before = wakeups(pid);
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const long idleWakeups = wakeups(pid) - before;

        // The pointer goes to the top centre and, a second later, back to 20 px above the lower
        // edge. The later readings then come after the panel has opened once.
        sh("xdotool mousemove " + std::to_string(screen->width_in_pixels / 2) + " 10");
        std::this_thread::sleep_for(std::chrono::seconds(1));
        sh("xdotool mousemove " + std::to_string(screen->width_in_pixels / 2) + " "
           + std::to_string(screen->height_in_pixels - 20));
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const long rssAfterOpen = statusField(pid, "VmRSS");
        const long before2 = wakeups(pid);
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const long idleWakeups2 = wakeups(pid) - before2;

        // The process is stopped and reaped before its folders are removed.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        std::filesystem::remove_all(home);
        std::printf("run %d: mapped after %.1f ms, RSS closed %ld KiB, after opening once %ld KiB, "
                    "idle wake-ups in 10 s: %ld before opening, %ld after\n",
                    run + 1, mappedMs, rssClosed, rssAfterOpen, idleWakeups, idleWakeups2);
        std::fflush(stdout);
    }
    xcb_disconnect(c);
    return 0;
}
