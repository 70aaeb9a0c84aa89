#pragma once

#include <QLocale>
#include <QStringView>

#include <optional>

namespace vantrel::NumberText {

// A number as a person types it: the whole text, surrounding white space
// aside, in the locale's own form ("72,5" in German), or else with "." for
// the decimal point. Group separators are refused, so "1.234" never turns
// into 1234 for a German user. None when the text is not one number.
std::optional<double> parseDecimal(QStringView text, const QLocale& locale = QLocale());

// A whole number with an optional sign and digits only ("250", "-5"); none
// for "12.5", "1e3" or anything else.
std::optional<qint64> parseWhole(QStringView text, const QLocale& locale = QLocale());

} // namespace vantrel::NumberText
