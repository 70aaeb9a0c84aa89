// Takes the clipboard like another application would, then waits to be killed.
//
//   clipboard_owner [options] [FORMAT VALUE ...]
//
//   --silent        answer no request at all, not even for the formats
//   --formats-only  answer the list of formats, never the data
//   --retake-ms N   take the clipboard again every N milliseconds
//   --files N       offer N files (/tmp/many/file-1.txt ...) as text/uri-list
//                   and their paths as text
//   --text-mb N     offer N MiB of text
//
// Prints "ready" once it owns the clipboard. Ordinary owners are Qt
// applications; the silent and formats-only ones speak to the X server
// directly, since Qt always answers.

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <vector>

namespace {

struct Options {
    bool silent = false;
    bool formatsOnly = false;
    int retakeMs = 0;
    int files = 0;
    int textMiB = 0;
    std::vector<std::pair<std::string, std::string>> formats;
};

void ready()
{
    std::puts("ready");
    std::fflush(stdout);
}

xcb_atom_t atom(xcb_connection_t* c, const std::string& name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// An owner that never sends the data: with `formatsOnly` it still names
// its formats, otherwise it ignores every request.
int unhelpfulOwner(const Options& o)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      screen->root_visual, 0, nullptr);
    const xcb_atom_t clipboard = atom(c, "CLIPBOARD");
    const xcb_atom_t targets = atom(c, "TARGETS");
    std::vector<xcb_atom_t> offered{targets};
    for (const auto& [format, value] : o.formats)
        offered.push_back(atom(c, format));

    auto take = [&] {
        xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
        std::free(owner);
    };
    take();
    ready();

    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        const int n = poll(&fd, 1, o.retakeMs > 0 ? o.retakeMs : -1);
        if (n == 0) {
            take();
            continue;
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST && o.formatsOnly) {
                auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
                if (request->target == targets) {
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, request->property,
                                        XCB_ATOM_ATOM, 32, static_cast<uint32_t>(offered.size()), offered.data());
                    xcb_selection_notify_event_t notify{};
                    notify.response_type = XCB_SELECTION_NOTIFY;
                    notify.time = request->time;
                    notify.requestor = request->requestor;
                    notify.selection = request->selection;
                    notify.target = request->target;
                    notify.property = request->property;
                    xcb_send_event(c, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                                   reinterpret_cast<const char*>(&notify));
                    xcb_flush(c);
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(c))
            return 1;
    }
}

QMimeData* contents(const Options& o)
{
    auto* data = new QMimeData;
    for (const auto& [format, value] : o.formats)
        data->setData(QString::fromStdString(format), QByteArray::fromStdString(value));
    if (o.files > 0) {
        QList<QUrl> urls;
        QStringList paths;
        for (int i = 1; i <= o.files; ++i) {
            paths << QStringLiteral("/tmp/many/file-%1.txt").arg(i);
            urls << QUrl::fromLocalFile(paths.back());
        }
        data->setUrls(urls);
        data->setText(paths.join(u'\n'));
    }
    if (o.textMiB > 0) {
        const QByteArray line = "All work and no play makes a long clipboard.\n";
        QByteArray text;
        text.reserve(qsizetype(o.textMiB) << 20);
        while (text.size() + line.size() <= (qsizetype(o.textMiB) << 20))
            text += line;
        text += QByteArray((qsizetype(o.textMiB) << 20) - text.size(), 'x');
        data->setText(QString::fromLatin1(text));
    }
    return data;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto number = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (arg == "--silent")
            o.silent = true;
        else if (arg == "--formats-only")
            o.formatsOnly = true;
        else if (arg == "--retake-ms")
            o.retakeMs = number();
        else if (arg == "--files")
            o.files = number();
        else if (arg == "--text-mb")
            o.textMiB = number();
        else if (i + 1 < argc)
            o.formats.emplace_back(arg, argv[++i]);
    }
    if (o.silent || o.formatsOnly)
        return unhelpfulOwner(o);

    QGuiApplication app(argc, argv);
    QGuiApplication::clipboard()->setMimeData(contents(o), QClipboard::Clipboard);
    QTimer retake;
    if (o.retakeMs > 0) {
        QObject::connect(&retake, &QTimer::timeout,
                         [&] { QGuiApplication::clipboard()->setMimeData(contents(o), QClipboard::Clipboard); });
        retake.start(o.retakeMs);
    }
    ready();
    return QGuiApplication::exec();
}
