/*
 * Checks VANTREL_SKIP_UNLESS by running small functions under a fake gtest result reporter, with
 * VANTREL_REQUIRE_DESKTOP unset, "0" or "1". It verifies that a missing need skips, or fails only
 * under "1", and that the streamed reason appears in the message. It also verifies that a need
 * that is present lets the function go on.
 */
#include "Availability.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QtGlobal>

namespace {

void needsWhatIsMissing()
{
    // The macro returns from the function, so ADD_FAILURE runs only if it did not.
    VANTREL_SKIP_UNLESS(false) << "needs a sound server";
    ADD_FAILURE() << "ran on past what it needs";
}

void needsWhatIsThere()
{
    VANTREL_SKIP_UNLESS(true) << "needs a sound server";
    SUCCEED();
}

// What the helper reported into `results`, with VANTREL_REQUIRE_DESKTOP as given.
void report(const char* required, void (*test)(), testing::TestPartResultArray& results)
{
    // The variable's prior state is saved so it can be restored and not leak into other tests.
    const QByteArray before = qgetenv("VANTREL_REQUIRE_DESKTOP");
    const bool wasSet = qEnvironmentVariableIsSet("VANTREL_REQUIRE_DESKTOP");
    if (required)
        qputenv("VANTREL_REQUIRE_DESKTOP", required);
    else
        qunsetenv("VANTREL_REQUIRE_DESKTOP");
    {
        // The capture ends with this block, before the variable is restored.
        testing::ScopedFakeTestPartResultReporter capture(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        test();
    }
    if (wasSet)
        qputenv("VANTREL_REQUIRE_DESKTOP", before);
    else
        qunsetenv("VANTREL_REQUIRE_DESKTOP");
}

TEST(AvailabilityTest, WhatIsMissingSkipsOnADevelopersRunAndFailsWhereEveryTestMustRun)
{
    struct Case {
        const char* required;
        testing::TestPartResult::Type expected;
    };
    // Only "1" turns the skip into a fatal failure; both unset and "0" skip.
    for (const Case& c : {Case{nullptr, testing::TestPartResult::kSkip}, Case{"0", testing::TestPartResult::kSkip},
                          Case{"1", testing::TestPartResult::kFatalFailure}}) {
        testing::TestPartResultArray results;
        report(c.required, needsWhatIsMissing, results);
        // Exactly one result also proves that the ADD_FAILURE after the macro never ran.
        ASSERT_EQ(results.size(), 1) << "VANTREL_REQUIRE_DESKTOP=" << (c.required ? c.required : "(unset)");
        EXPECT_EQ(results.GetTestPartResult(0).type(), c.expected);
        EXPECT_THAT(results.GetTestPartResult(0).message(), testing::HasSubstr("needs a sound server"));
    }
}

TEST(AvailabilityTest, WhatIsThereLetsTheTestRun)
{
    testing::TestPartResultArray results;
    report("1", needsWhatIsThere, results);
    // The single result is SUCCEED's success, so nothing skipped or failed.
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.GetTestPartResult(0).type(), testing::TestPartResult::kSuccess);
}

} // namespace
