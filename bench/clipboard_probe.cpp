// Measures the real binary against other applications' clipboards, on the
// current X display:
//  - how long the panel takes to open after an application that never
//    answers has taken the clipboard;
//  - resident memory at rest with a history of 500 entries of 1 MB each.
//
//   clipboard_probe /path/to/vantrel /path/to/clipboard_owner [runs]
//
// Each run uses fresh XDG folders. Needs xdotool for moving the pointer.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include "ProbeSupport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Declared here so that posix_spawn hands each child the current environment, which includes the
// XDG_DATA_HOME and XDG_CONFIG_HOME values that freshFolders sets just before each launch.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using probe::sh;

// Runs args[0] as a path, with no PATH search, and passes every element as argv. The char pointers
// point into the by-value vector, which stays alive until posix_spawn returns.
pid_t spawn(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    return pid;
}

// Sends SIGTERM and then blocks in waitpid, so the child is reaped before its folders are removed
// and before the next launch.
void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Holds the X connection, the first screen and the binary path for every step of a run. launch
// only sees MapNotify events because main selects substructure notification on the root window
// first.
struct Probe {
    xcb_connection_t* c;
    xcb_screen_t* screen;
    std::string vantrel;

    // Starts the program on fresh or given folders; returns its panel window.
    std::pair<pid_t, xcb_window_t> launch()
    {
        // Each call starts a new process. It then reads events until a window named "Vantrel" is
        // mapped, skipping maps of any other window, such as the clipboard owner's. If
        // xcb_wait_for_event returns null, the connection has failed and the window returned is 0.
        const pid_t pid = spawn({vantrel});
        for (;;) {
            xcb_generic_event_t* e = xcb_wait_for_event(c);
            if (!e)
                return {pid, 0};
            // Masking with 0x7f clears the bit that marks events sent through SendEvent, so those
            // events match the MapNotify code as well.
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
                const xcb_window_t w = map->window;
                // The window id is copied out before the event is freed, because the name lookup
                // still needs it.
                free(e);
                if (probe::windowName(c, w) == "Vantrel")
                    return {pid, w};
                continue;
            }
            free(e);
        }
    }
    int width(xcb_window_t w)
    {
        // A failed geometry reply, for example when the window is gone, gives width 0, and the
        // open-wait loop simply polls again.
        auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
        const int result = g ? g->width : 0;
        free(g);
        return result;
    }
    // Moves the pointer to the horizontal centre of the screen. A y of 10 is near the top edge,
    // and bottom is 20 px above the lower edge.
    void pointerAt(int y) { sh("xdotool mousemove " + std::to_string(screen->width_in_pixels / 2) + " " + std::to_string(y)); }
};

std::string freshFolders()
{
    // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array. If the
    // folder cannot be made, the probe exits with status 1.
    char dir[] = "/tmp/vantrel-clipboard-probe-XXXXXX";
    if (!mkdtemp(dir))
        std::exit(1);
    // The folder is returned so the caller can remove it with remove_all once the run step is
    // done.
    const std::string home = dir;
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    return home;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s /path/to/vantrel /path/to/clipboard_owner [runs]\n", argv[0]);
        return 2;
    }
    // Three runs by default. A non-numeric argument parses as 0 with atoi, which means no runs.
    const int runs = argc > 3 ? std::atoi(argv[3]) : 3;
    Probe probe{xcb_connect(nullptr, nullptr), nullptr, argv[1]};
    if (xcb_connection_has_error(probe.c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    // screen was left null in the initialiser until the connection check passed. The first root
    // screen is the one used.
    probe.screen = xcb_setup_roots_iterator(xcb_get_setup(probe.c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(probe.c, probe.screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(probe.c);
    const int bottom = probe.screen->height_in_pixels - 20;

    for (int run = 1; run <= runs; ++run) {
        // The panel opening while an owner that never answers holds the clipboard.
        std::string home = freshFolders();
        // The pointer is parked away from the top before launch. The only move towards the top
        // comes after the owner has taken the clipboard.
        probe.pointerAt(bottom);
        auto [pid, panel] = probe.launch();
        std::this_thread::sleep_for(1s);
        // Starts the owner program given on the command line in its silent mode, with a target
        // name and a text. The half second that follows gives it time to take the clipboard.
        const pid_t owner = spawn({argv[2], "--silent", "UTF8_STRING", "x"});
        std::this_thread::sleep_for(500ms);
        const auto start = Clock::now();
        probe.pointerAt(10);
        double openMs = -1;
        // Polls every 5 ms, for up to 60 s, until the panel is 840 px wide, which the probe treats
        // as open. If it never gets there, openMs stays -1 and is printed as "-1 ms".
        while (Clock::now() - start < 60s) {
            if (probe.width(panel) == 840) {
                openMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
            std::this_thread::sleep_for(5ms);
        }
        probe.pointerAt(bottom);
        stop(owner);
        stop(pid);
        std::filesystem::remove_all(home);

        // Memory at rest over a history of 500 entries of 1 MB.
        home = freshFolders();
        // A first launch lets the program create its database and tables under the new folders.
        // The open below uses OPEN_READWRITE without CREATE, and the inserts need the
        // clipboardItem table. The program is stopped before any rows are written.
        std::tie(pid, panel) = probe.launch();
        stop(pid);
        {
            SQLite::Database db(home + "/data/Vantrel/vantrel.sqlite", SQLite::OPEN_READWRITE);
            // All 500 inserts go into one transaction, committed at the end of the block.
            SQLite::Transaction transaction(db);
            SQLite::Statement insert(db, "INSERT INTO clipboardItem (kind, content, createdAt) VALUES ('text', ?, ?)");
            for (int i = 0; i < 500; ++i) {
                std::string text = "entry " + std::to_string(i) + " ";
                // Pads each entry to 1,000,000 bytes with a letter that cycles with i. For
                // example, entry 27 is padded with 'b'.
                text.resize(1'000'000, static_cast<char>('a' + i % 26));
                char when[32];
                // The times are distinct and ascending. For example, i = 499 gives 00:08:19, since
                // 499/3600 = 0, 499/60 % 60 = 8 and 499 % 60 = 19.
                std::snprintf(when, sizeof when, "2025-03-07 %02d:%02d:%02d.000", i / 3600, i / 60 % 60, i % 60);
                // The reset lets the one prepared statement be bound and run again for each row.
                insert.reset();
                insert.bind(1, text);
                insert.bind(2, when);
                insert.exec();
            }
            transaction.commit();
        }
        const auto launched = Clock::now();
        std::tie(pid, panel) = probe.launch();
        // The time runs from just before the process is spawned, so it includes spawning and
        // reading the 500 entries up to the map.
        const double mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
        std::this_thread::sleep_for(3s);
        // Resident memory is read once, 3 s after the panel window was mapped.
        const long rest = probe::statusField(pid, "VmRSS");
        stop(pid);
        std::filesystem::remove_all(home);

        std::printf("run %d: panel open %.0f ms after a silent owner took the clipboard; "
                    "with 500 entries of 1 MB: mapped after %.0f ms, RSS at rest %ld KiB\n",
                    run, openMs, mappedMs, rest);
        std::fflush(stdout);
    }
    xcb_disconnect(probe.c);
    return 0;
}
