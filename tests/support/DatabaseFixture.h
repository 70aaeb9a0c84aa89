#pragma once

#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "TestDatabase.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

namespace vantrel::test {

// What a store is tested on: a real database file in a folder of the
// test's own, opened with the application's migrations, a clock that moves
// only when told to, preferences in memory, and the log captured.
class DatabaseFixture : public testing::Test {
protected:
    DatabaseFixture() : db(openDatabase(dir.path(), clock)) {}

    QTemporaryDir dir;
    ManualClock clock;
    MemoryDefaults defaults;
    SystemLog::Capture log;
    std::unique_ptr<Database> db;
};

} // namespace vantrel::test
