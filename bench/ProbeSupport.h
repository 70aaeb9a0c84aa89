/*
 * Small POSIX and X helpers: reading a window's title through xcb, reading a numeric field from
 * /proc/<pid>/status, and running a shell command whose failure is printed.
 */
#pragma once

// Small helpers shared by the probes that drive the real binary.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/types.h>
#include <vector>

namespace probe {

inline std::string windowName(xcb_connection_t* c, xcb_window_t w)
{
    // Asks for at most 64 four-byte units (256 bytes) of WM_NAME, of any type. When there is no
    // reply, the name stays empty.
    auto reply = xcb_get_property_reply(c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64), nullptr);
    std::string name;
    if (reply) {
        name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    static_cast<size_t>(xcb_get_property_value_length(reply)));
        free(reply);
    }
    return name;
}

// A field of /proc/<pid>/status; context switches are summed over threads.
inline long statusField(pid_t pid, const char* field)
{
    long total = 0;
    // Fields whose name contains "ctxt" are read from each thread's status file under task/ and
    // summed. Other fields come from the process's own file.
    const bool perThread = std::strstr(field, "ctxt") != nullptr;
    const std::string base = "/proc/" + std::to_string(pid);
    std::vector<std::string> files;
    if (perThread) {
        for (auto& t : std::filesystem::directory_iterator(base + "/task"))
            files.push_back(t.path().string() + "/status");
    } else {
        files.push_back(base + "/status");
    }
    for (auto& f : files) {
        std::ifstream in(f);
        std::string line;
        // Give the field without its colon, because the value is parsed one character past the
        // name: "voluntary_ctxt_switches:\t42" gives 42.
        while (std::getline(in, line))
            if (line.rfind(field, 0) == 0)
                total += std::strtol(line.c_str() + std::strlen(field) + 1, nullptr, 10);
    }
    return total;
}

inline void sh(const std::string& command)
{
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "failed: %s\n", command.c_str());
}

} // namespace probe
