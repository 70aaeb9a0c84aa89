#include "platform/x11/X11SelectionReader.h"

#include <xcb/xcb.h>

#include <QHash>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace vantrel {

namespace {

using Deadline = std::chrono::steady_clock::time_point;

Deadline stepDeadline()
{
    return std::chrono::steady_clock::now() + X11SelectionReader::stepTimeout;
}

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, Free>;

// One property's value as read.
struct Value {
    xcb_atom_t type = XCB_ATOM_NONE;
    QByteArray bytes;
    // The owner offered more than was read.
    bool cut = false;
    // The size the owner gave for all of it.
    qint64 fullBytes = 0;
};

} // namespace

// The worker's own connection, with a fresh requestor window for each read so
// that a late answer meant for an abandoned read cannot be taken for a new one.
class X11SelectionReader::Connection {
public:
    explicit Connection(int wakeFd) : wakeFd_(wakeFd)
    {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) {
            xcb_disconnect(c_);
            c_ = nullptr;
            return;
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const char* names[] = {"CLIPBOARD", "TARGETS", "INCR", "VANTREL_SELECTION"};
        xcb_intern_atom_cookie_t cookies[std::size(names)];
        for (size_t i = 0; i < std::size(names); ++i)
            cookies[i] = xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
        xcb_atom_t* atoms[] = {&clipboard_, &targets_, &incr_, &property_};
        for (size_t i = 0; i < std::size(names); ++i) {
            Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c_, cookies[i], nullptr));
            *atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
    }
    ~Connection()
    {
        if (c_)
            xcb_disconnect(c_);
    }
    bool ok() const { return c_ && !xcb_connection_has_error(c_); }

    // Whether the worker is asked to stop; set by the owner of the reader.
    std::function<bool()> stopping;

    X11SelectionReader::Result read(const Job& job)
    {
        Result result;
        result.contents.changeCount = job.changeCount;
        if (!ok()) {
            result.connected = false;
            result.contents.answered = false;
            return result;
        }
        Reply<xcb_get_selection_owner_reply_t> owner(
            xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, clipboard_), nullptr));
        result.owner = owner ? owner->owner : 0;
        if (result.owner == XCB_WINDOW_NONE)
            return result;

        window_ = xcb_generate_id(c_);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        readContents(job.request, result.contents);
        xcb_destroy_window(c_, window_);
        xcb_flush(c_);
        window_ = XCB_WINDOW_NONE;
        return result;
    }

private:
    void readContents(const PasteboardRequest& request, PasteboardContents& contents)
    {
        const auto time = serverTime();
        auto formats = time ? convert(targets_, *time, 64 * 1024) : std::nullopt;
        if (!formats) {
            contents.answered = false;
            return;
        }
        QHash<QString, xcb_atom_t> offered;
        // ATOM, or TARGETS from some older owners.
        if (formats->type == XCB_ATOM_ATOM || formats->type == targets_) {
            const auto* atoms = reinterpret_cast<const xcb_atom_t*>(formats->bytes.constData());
            const qsizetype count = formats->bytes.size() / qsizetype(sizeof(xcb_atom_t));
            for (const auto& name : names(atoms, count)) {
                if (!name.first.isEmpty() && name.second != targets_) {
                    contents.types << name.first;
                    offered.insert(name.first, name.second);
                }
            }
        }
        for (const auto& skipped : request.skipWhenOffered)
            if (offered.contains(skipped))
                return;

        if (auto it = offered.constFind(QStringLiteral("text/uri-list")); it != offered.constEnd()) {
            auto list = convert(*it, *time, request.maxBytes);
            if (!list) {
                contents.answered = false;
                return;
            }
            QList<QByteArray> lines = list->bytes.split('\n');
            if (list->cut) {
                contents.urlsComplete = false;
                lines.removeLast(); // cut off somewhere inside
            }
            for (const QByteArray& line : lines) {
                const QByteArray trimmed = line.trimmed();
                if (!trimmed.isEmpty() && !trimmed.startsWith('#'))
                    contents.urls << QUrl::fromEncoded(trimmed);
            }
        }

        // UTF-8 where offered; STRING is Latin-1.
        for (const char* name : {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING"}) {
            auto it = offered.constFind(QLatin1String(name));
            if (it == offered.constEnd())
                continue;
            auto text = convert(*it, *time, request.maxBytes);
            if (!text) {
                contents.answered = false;
                return;
            }
            if (*it == XCB_ATOM_STRING)
                contents.text = QString::fromLatin1(text->bytes);
            else
                contents.text = QString::fromUtf8(utf8Prefix(text->bytes, text->bytes.size()));
            if (text->cut)
                contents.fullTextBytes = text->fullBytes;
            break;
        }
    }

    // The server's time now, from a change to a property of our window.
    std::optional<xcb_timestamp_t> serverTime()
    {
        xcb_change_property(c_, XCB_PROP_MODE_APPEND, window_, property_, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c_);
        Reply<xcb_property_notify_event_t> event(waitForNewValue());
        if (!event)
            return std::nullopt;
        return event->time;
    }

    // The next new value of our property, or none once a step's time is up.
    xcb_property_notify_event_t* waitForNewValue()
    {
        return reinterpret_cast<xcb_property_notify_event_t*>(waitFor(
            [&](xcb_generic_event_t* e) {
                auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
                return (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && p->window == window_
                    && p->atom == property_ && p->state == XCB_PROPERTY_NEW_VALUE;
            },
            stepDeadline()));
    }

    // Asks the owner for one format and reads the answer, at most maxBytes
    // of it. Nothing when the owner does not answer in time.
    std::optional<Value> convert(xcb_atom_t target, xcb_timestamp_t time, qint64 maxBytes)
    {
        xcb_delete_property(c_, window_, property_);
        xcb_convert_selection(c_, window_, clipboard_, target, property_, time);
        xcb_flush(c_);
        auto* event = waitFor(
            [&](xcb_generic_event_t* e) {
                auto* n = reinterpret_cast<xcb_selection_notify_event_t*>(e);
                return (e->response_type & 0x7f) == XCB_SELECTION_NOTIFY && n->requestor == window_
                    && n->selection == clipboard_ && n->target == target;
            },
            stepDeadline());
        if (!event)
            return std::nullopt;
        const xcb_atom_t property = reinterpret_cast<xcb_selection_notify_event_t*>(event)->property;
        std::free(event);
        if (property == XCB_ATOM_NONE)
            return Value{}; // refused: answered, but nothing to read

        Value value = propertyValue(maxBytes, true);
        if (value.type != incr_)
            return value;

        // A long value comes in pieces: each deletion asks for the next,
        // and an empty piece ends it.
        const qint64 announced =
            value.bytes.size() >= 4 ? *reinterpret_cast<const uint32_t*>(value.bytes.constData()) : 0;
        Value whole;
        for (;;) {
            if (!Reply<xcb_property_notify_event_t>(waitForNewValue()))
                return std::nullopt;
            const qint64 room = maxBytes - whole.bytes.size();
            Value next = propertyValue(room, room > 0);
            whole.type = next.type;
            whole.bytes += next.bytes;
            whole.fullBytes += next.fullBytes;
            if (next.cut || (room <= 0 && next.fullBytes > 0)) {
                // Enough to keep. An owner that announced more than has come
                // (Qt: the whole size) is taken at its word, and gives up on
                // its own once nobody asks for more. One that announced less
                // (xclip announces nothing) still sends the rest, piece by
                // piece, which is only counted.
                whole.cut = true;
                if (announced > whole.fullBytes) {
                    whole.fullBytes = announced;
                    return whole;
                }
                xcb_delete_property(c_, window_, property_);
                xcb_flush(c_);
                whole.fullBytes += countRest();
                return whole;
            }
            if (next.fullBytes == 0)
                return whole;
        }
    }

    // The size of the pieces still to come of an incremental transfer, each
    // taken without reading it. An owner that stops answering ends the
    // count where it is.
    qint64 countRest()
    {
        qint64 counted = 0;
        for (;;) {
            if (!Reply<xcb_property_notify_event_t>(waitForNewValue()))
                return counted;
            Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
                c_, xcb_get_property(c_, 0, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr));
            xcb_delete_property(c_, window_, property_);
            xcb_flush(c_);
            const qint64 piece = reply ? qint64(reply->bytes_after) : 0;
            if (piece == 0)
                return counted;
            counted += piece;
        }
    }

    // Reads our property, up to maxBytes; deletes it when read whole (and
    // `deleteIt`), which is what asks an incremental sender for more.
    Value propertyValue(qint64 maxBytes, bool deleteIt)
    {
        Value value;
        const uint32_t longs = static_cast<uint32_t>(std::min<qint64>((std::max<qint64>(maxBytes, 0) + 3) / 4,
                                                                     std::numeric_limits<uint32_t>::max() / 4));
        Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, longs), nullptr));
        if (!reply)
            return value;
        value.type = reply->type;
        const qint64 length = qint64(xcb_get_property_value_length(reply.get()));
        value.bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                 qsizetype(std::min<qint64>(length, std::max<qint64>(maxBytes, 0))));
        value.fullBytes = length + qint64(reply->bytes_after);
        value.cut = value.bytes.size() < value.fullBytes;
        if (deleteIt && !value.cut)
            xcb_delete_property(c_, window_, property_);
        xcb_flush(c_);
        return value;
    }

    // Names of atoms, asked for together and remembered.
    std::vector<std::pair<QString, xcb_atom_t>> names(const xcb_atom_t* atoms, qsizetype count)
    {
        std::vector<std::pair<xcb_atom_t, xcb_get_atom_name_cookie_t>> asked;
        for (qsizetype i = 0; i < count; ++i)
            if (!atomNames_.contains(atoms[i]) && atoms[i] != XCB_ATOM_NONE)
                asked.emplace_back(atoms[i], xcb_get_atom_name(c_, atoms[i]));
        for (const auto& [atom, cookie] : asked) {
            Reply<xcb_get_atom_name_reply_t> reply(xcb_get_atom_name_reply(c_, cookie, nullptr));
            atomNames_.insert(atom, reply ? QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                                                                xcb_get_atom_name_name_length(reply.get()))
                                          : QString());
        }
        std::vector<std::pair<QString, xcb_atom_t>> result;
        for (qsizetype i = 0; i < count; ++i)
            result.emplace_back(atomNames_.value(atoms[i]), atoms[i]);
        return result;
    }

    // The first event `match` accepts, or none once the deadline passes or
    // the worker is asked to stop. Other events are dropped.
    template <class Match>
    xcb_generic_event_t* waitFor(Match match, Deadline deadline)
    {
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
                if (match(event))
                    return event;
                std::free(event);
            }
            if (xcb_connection_has_error(c_) || (stopping && stopping()))
                return nullptr;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return nullptr;
            pollfd fds[] = {{xcb_get_file_descriptor(c_), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
            poll(fds, 2, int(left.count()) + 1);
            // A newer request waits for this read to end; the worker looks
            // for it under the lock, so the wake-up itself can go.
            if (fds[1].revents & POLLIN) {
                uint64_t count;
                [[maybe_unused]] auto drained = ::read(wakeFd_, &count, sizeof count);
            }
        }
    }

    xcb_connection_t* c_ = nullptr;
    int wakeFd_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_atom_t clipboard_ = XCB_ATOM_NONE, targets_ = XCB_ATOM_NONE, incr_ = XCB_ATOM_NONE,
               property_ = XCB_ATOM_NONE;
    QHash<xcb_atom_t, QString> atomNames_;
};

X11SelectionReader::X11SelectionReader(Deliver deliver)
    : deliver_(std::move(deliver)), wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    worker_ = std::thread([this] { run(); });
}

X11SelectionReader::~X11SelectionReader()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    const uint64_t one = 1;
    [[maybe_unused]] auto written = write(wakeFd_, &one, sizeof one);
    worker_.join();
    close(wakeFd_);
}

void X11SelectionReader::read(int changeCount, PasteboardRequest request)
{
    {
        std::lock_guard lock(mutex_);
        pending_ = Job{changeCount, std::move(request)};
    }
    const uint64_t one = 1;
    [[maybe_unused]] auto written = write(wakeFd_, &one, sizeof one);
}

void X11SelectionReader::run()
{
    // Connecting happens here too, so the caller never waits for the server.
    Connection connection(wakeFd_);
    connection.stopping = [this] {
        std::lock_guard lock(mutex_);
        return stopping_;
    };
    for (;;) {
        std::optional<Job> job;
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;
            job = std::exchange(pending_, std::nullopt);
        }
        if (!job) {
            pollfd fd{wakeFd_, POLLIN, 0};
            poll(&fd, 1, -1);
            uint64_t count;
            [[maybe_unused]] auto drained = ::read(wakeFd_, &count, sizeof count);
            continue;
        }
        Result result = connection.read(*job);
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;
        }
        deliver_(std::move(result));
    }
}

} // namespace vantrel
