#pragma once

#include <gtest/gtest.h>

#include <QtGlobal>

namespace vantrel::test {

// Set by scripts/test (and so in CI): what a test needs from the machine —
// a display, a session bus, a sound server, a compositor, a desktop
// program — must be there, so a run that lacks it fails rather than
// passing with the test never run. A developer's plain ctest may skip.
inline bool desktopRequired()
{
    return qEnvironmentVariableIntValue("VANTREL_REQUIRE_DESKTOP") == 1;
}

// A skip, or under desktopRequired() a fatal failure, reported at file:line.
inline ::testing::internal::AssertHelper unavailable(const char* file, int line)
{
    using ::testing::internal::AssertHelper;
    if (desktopRequired())
        return AssertHelper(::testing::TestPartResult::kFatalFailure, file, line,
                            "VANTREL_REQUIRE_DESKTOP=1 and this run lacks what the test needs: ");
    return AssertHelper(::testing::TestPartResult::kSkip, file, line, "Skipped: ");
}

} // namespace vantrel::test

// Ends the test (or its SetUp) unless `available` holds: skipped on a
// developer's machine without it, failed where it is required. Say what is
// missing with <<, as with GTEST_SKIP.
#define VANTREL_SKIP_UNLESS(available)                                                                             \
    switch (0)                                                                                                     \
    case 0:                                                                                                        \
    default:                                                                                                       \
        if (available) {                                                                                               \
        } else                                                                                                     \
            return ::vantrel::test::unavailable(__FILE__, __LINE__) = ::testing::Message()
