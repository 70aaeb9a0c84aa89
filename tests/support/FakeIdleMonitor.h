#pragma once

#include "platform/IdleMonitor.h"

namespace vantrel::test {

// Says whatever the test sets, and counts how often it was asked.
class FakeIdleMonitor final : public IdleMonitor {
public:
    double secondsSinceLastInput() override
    {
        ++reads;
        return seconds;
    }
    double seconds = 0;
    int reads = 0;
};

} // namespace vantrel::test
