#pragma once

namespace vantrel::QuitSignals {

// SIGTERM, SIGINT and SIGHUP end the event loop normally, so everything
// that runs at quit still runs. Call once, after the application object
// exists.
void install();

} // namespace vantrel::QuitSignals
