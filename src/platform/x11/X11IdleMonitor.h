#pragma once

#include "platform/IdleMonitor.h"

namespace vantrel {

// The X server's screen-saver extension. Without it (or without X) the user
// is never taken to be idle; one log line says so.
class X11IdleMonitor final : public IdleMonitor {
public:
    double secondsSinceLastInput() override;

private:
    bool reportedMissing_ = false;
};

} // namespace vantrel
