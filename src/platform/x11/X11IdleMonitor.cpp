/*
 * Asks the X screen-saver extension how many milliseconds have passed since user input on the root
 * window and returns that in seconds. It returns 0 when there is no connection, no extension or no
 * reply.
 */
#include "platform/x11/X11IdleMonitor.h"

#include "platform/SystemLog.h"
#include "platform/x11/X11Connection.h"

#include <xcb/screensaver.h>

#include <cstdlib>

namespace vantrel {

double X11IdleMonitor::secondsSinceLastInput()
{
    const X11Connection x11 = X11Connection::application();
    xcb_connection_t* c = x11.get();
    const xcb_window_t root = x11.root();
    const xcb_query_extension_reply_t* extension = c ? xcb_get_extension_data(c, &xcb_screensaver_id) : nullptr;
    if (!extension || !extension->present) {
        // std::exchange makes the missing-extension message appear once per monitor.
        if (!std::exchange(reportedMissing_, true))
            SystemLog::write(QStringLiteral("Idle time unavailable: the X screen-saver extension is missing"));
        return 0;
    }
    xcb_screensaver_query_info_reply_t* info =
        xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, root), nullptr);
    if (!info)
        return 0;
    // A value of 2500 ms becomes 2.5 seconds.
    const double seconds = info->ms_since_user_input / 1000.0;
    std::free(info);
    return seconds;
}

} // namespace vantrel
