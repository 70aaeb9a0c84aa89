#pragma once

#include "platform/IdleMonitor.h"

namespace vantrel::test {

// Says whatever the test sets.
class FakeIdleMonitor final : public IdleMonitor {
public:
    double secondsSinceLastInput() override { return seconds; }
    double seconds = 0;
};

} // namespace vantrel::test
