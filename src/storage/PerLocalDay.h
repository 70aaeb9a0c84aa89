#pragma once

#include "storage/SqlValue.h"

#include <QDate>
#include <QMap>

#include <initializer_list>
#include <optional>

namespace vantrel {

class Database;

// One number per local day over first…last (both included), read in one
// query. `sql` selects (day key, value) rows grouped by date(x, 'localtime')
// and takes the leading arguments first, then the bounds of the range as two
// instants: local midnight of `first` and local midnight after `last`. Days
// without rows are left out. None when the read fails.
std::optional<QMap<QDate, qint64>> readPerLocalDay(Database& db, const char* sql, QDate first, QDate last,
                                                   std::initializer_list<SqlValue> leading = {});

// The same for a query that selects (day key, value) rows by arguments of
// its own (a table keyed by day).
std::optional<QMap<QDate, qint64>> readPerDay(Database& db, const char* sql, std::initializer_list<SqlValue> arguments);

} // namespace vantrel
