/*
 * Reads the X server's idle time through the screen-saver extension on Qt's own xcb connection.
 * With no X11 connection, or without the extension, it answers 0 s and logs that only once.
 */
#include "platform/X11IdleMonitor.h"

#include "platform/SystemLog.h"

#include <QGuiApplication>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace vantrel {

double X11IdleMonitor::secondsSinceLastInput()
{
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        c = x11->connection();
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    }
    const xcb_query_extension_reply_t* extension = c ? xcb_get_extension_data(c, &xcb_screensaver_id) : nullptr;
    if (!extension || !extension->present) {
        // std::exchange returns the old flag and sets it in one step, so only the first miss
        // reaches the log.
        if (!std::exchange(reportedMissing_, true))
            SystemLog::write(QStringLiteral("Idle time unavailable: the X screen-saver extension is missing"));
        return 0;
    }
    xcb_screensaver_query_info_reply_t* info =
        xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, root), nullptr);
    if (!info)
        return 0;
    // The server counts milliseconds: 90500 becomes 90.5 s.
    const double seconds = info->ms_since_user_input / 1000.0;
    std::free(info);
    return seconds;
}

} // namespace vantrel
