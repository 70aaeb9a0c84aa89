#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace vantrel {

// "2 minutes ago", "in 3 days": how far an instant is from now, in the
// largest whole unit, with full unit names in the given locale's language.
QString relativeAge(const QDateTime& instant, const QDateTime& now, const QLocale& locale = QLocale());

} // namespace vantrel
