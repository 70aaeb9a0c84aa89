/*
 * Tests the duration texts. clockText shows minutes and seconds below an hour and adds an unpadded
 * hour field from 3600 seconds on; it shows 00:00 for negative input. minutesAndSecondsText always
 * shows both units, zeros included.
 */
#include "shared/DurationText.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(DurationText, ClockCountsMinutesAndSecondsThenHours)
{
    const std::vector<std::pair<qint64, QString>> cases{
        {0, "00:00"}, {7, "00:07"}, {1500, "25:00"}, {3599, "59:59"}, {5400, "1:30:00"}, {-3, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(vantrel::clockText(seconds), text) << seconds;
}

TEST(DurationText, MinutesAndSecondsKeepBoth)
{
    EXPECT_EQ(vantrel::minutesAndSecondsText(126), "2 min 6 s");
    EXPECT_EQ(vantrel::minutesAndSecondsText(0), "0 min 0 s");
}

} // namespace
