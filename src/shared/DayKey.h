#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace vantrel {

// A local calendar day as "yyyy-MM-dd"; the same text SQLite's
// date(x, 'localtime') gives for a stored instant on that day.
QString dayKey(const QDate& day);
// The local day on which an instant falls.
QString dayKey(const QDateTime& instant);

} // namespace vantrel
