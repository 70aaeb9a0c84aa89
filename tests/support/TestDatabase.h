#pragma once

#include "app/FeatureList.h"
#include "storage/Database.h"

namespace vantrel::test {

// A database on folder with the application's migrations, as main opens it.
inline std::unique_ptr<Database> openDatabase(const QString& folder, const Clock& clock)
{
    return Database::open(folder, clock, appMigrator());
}

} // namespace vantrel::test
