/*
 * SessionState is away while asleep or locked, and awayChanged fires only when that combined value
 * flips: once to true and once to false over these six calls.
 */
#include "platform/SessionState.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(SessionState, AwayWhileAsleepOrLockedAndToldOncePerChange)
{
    vantrel::SessionState session;
    QSignalSpy away(&session, &vantrel::SessionState::awayChanged);

    session.setLocked(true);
    session.setAsleep(true); // still away: no second change
    session.setLocked(false);
    EXPECT_TRUE(session.away());
    session.setAsleep(false);
    session.setAsleep(false);

    ASSERT_EQ(2, away.count());
    EXPECT_TRUE(away.at(0).at(0).toBool());
    EXPECT_FALSE(away.at(1).at(0).toBool());
    EXPECT_FALSE(session.away());
}
