#pragma once

#include <gtest/gtest.h>

#include <QTest>

// Waits, running the event loop, until a condition holds, and fails the
// test if it never does. (QTest's QTRY_ macros report to QTest, not here.)
#define EXPECT_EVENTUALLY(condition) \
    EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, 5000)) << "never true: " #condition
#define ASSERT_EVENTUALLY(condition) \
    ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, 5000)) << "never true: " #condition
