#pragma once

#include "platform/Pasteboard.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace vantrel {

// Reads the CLIPBOARD selection on a worker thread over an X connection of
// its own, so whoever asks never waits for the owner. Every step (the list
// of formats, each format, each piece of a long transfer) waits at most
// `stepTimeout` for the owner; an owner that lets it pass is given up on.
// Text and file lists are read only up to the request's size limit.
class X11SelectionReader {
public:
    struct Result {
        PasteboardContents contents;
        // The owner's window (0 when nobody owned the clipboard).
        quint32 owner = 0;
        // False when there is no X display to read from.
        bool connected = true;
    };
    // Called on the worker thread.
    using Deliver = std::function<void(Result)>;

    static constexpr std::chrono::milliseconds stepTimeout{1000};

    explicit X11SelectionReader(Deliver deliver);
    // Stops the worker, abandoning a read in progress.
    ~X11SelectionReader();
    X11SelectionReader(const X11SelectionReader&) = delete;
    X11SelectionReader& operator=(const X11SelectionReader&) = delete;

    // Reads the clipboard as it is when the worker gets to it; replaces a
    // request not yet started.
    void read(int changeCount, PasteboardRequest request);

private:
    struct Job {
        int changeCount;
        PasteboardRequest request;
    };
    class Connection;

    void run();

    Deliver deliver_;
    std::mutex mutex_;
    std::optional<Job> pending_;
    bool stopping_ = false;
    int wakeFd_ = -1;
    std::thread worker_;
};

} // namespace vantrel
