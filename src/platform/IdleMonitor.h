#pragma once

namespace vantrel {

// How long the user has not touched the keyboard or pointer.
class IdleMonitor {
public:
    virtual ~IdleMonitor() = default;
    virtual double secondsSinceLastInput() = 0;
};

} // namespace vantrel
