/*
 * Checks that a new DBusNotifier reports its authorization as NotDetermined.
 */
#include "platform/DBusNotifier.h"

#include <gtest/gtest.h>

namespace {

TEST(DBusNotifier, StartsWithoutPermission)
{
    vantrel::DBusNotifier notifier;
    EXPECT_EQ(notifier.authorizationStatus(), vantrel::Notifier::NotDetermined);
}

} // namespace
