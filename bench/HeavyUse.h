#pragma once

#include <QDateTime>

namespace SQLite {
class Database;
}

// Years of heavy use, written straight into the tables (inside the caller's
// transaction) for the benchmarks.
namespace vantrel::bench {

// Eight glasses of 250 ml a day, 90 minutes apart.
void fillHydration(SQLite::Database& c, const QDateTime& start, int days);

// Five meals a day from eight names, a weigh-in and a budget snapshot a day.
constexpr int mealsPerDay = 5;
void fillCalories(SQLite::Database& c, const QDateTime& start, int days);

// Eight projects with ten 30-minute entries a day between them.
constexpr int entriesPerDay = 10;
void fillProjects(SQLite::Database& c, const QDateTime& start, int days);

// About eight and a half hours a day in pieces of 75 s over 25 applications
// (org.example.App0 ...).
constexpr int usageRowsPerDay = 410;
constexpr int usageApps = 25;
void fillScreenTime(SQLite::Database& c, const QDateTime& firstMorning, int days);

// habitCount habits made at start, most days checked off: the first 30 are
// check habits, the next 10 count habits and the rest follow water and
// pomodoros.
void fillHabits(SQLite::Database& c, const QDateTime& start, int days, int habitCount);

// One day's water and up to five pomodoros a day: what linked habits follow.
void fillWaterAndPomodoros(SQLite::Database& c, const QDateTime& start, int days);

} // namespace vantrel::bench
