#pragma once

#include "platform/IdleMonitor.h"

namespace vantrel::test {

// The person has not touched anything for `seconds` (0: busy right now).
class FixedIdleMonitor final : public IdleMonitor {
public:
    double secondsSinceLastInput() override { return seconds; }
    double seconds = 0;
};

} // namespace vantrel::test
