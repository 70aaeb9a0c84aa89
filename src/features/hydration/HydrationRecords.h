#pragma once

#include <QString>

#include <optional>

namespace SQLite {
class Statement;
}

namespace vantrel::hydration {

// One drink, as the panel, the command line, other programs and an import
// may log it: a whole number of millilitres from 1 to 5 L. More at once is
// a typing mistake, and keeps every sum far from overflowing.
constexpr int maxDrinkML = 5000;

// Why `ml` cannot be one drink, as a sentence; nothing when it can.
std::optional<QString> amountProblem(qint64 ml);

// A stored row of "hydrationLog", for an import to check.
std::optional<QString> logRowProblem(SQLite::Statement& row);

} // namespace vantrel::hydration
