/*
 * fillEveryTable runs one multi-statement script on a database that must already have the
 * application's schema. It rewrites the note row with id 1 and inserts fixed rows into each other
 * table. If the note row is missing, the UPDATE changes nothing and raises no error. Projects and
 * habits are inserted with explicit ids before the time entries, habit logs and habit states that
 * name those ids, so the statements must stay in this order.
 */
#pragma once

#include <SQLiteCpp/Database.h>

namespace vantrel::test {

// A few rows in every table the tools write, with text that needs care in
// JSON and CSV (quotes, commas, line breaks, a tab, non-Latin letters) and
// the NULLs a column allows. A table added to the schema has no rows here
// until it is added below; the transfer tests notice.
inline void fillEveryTable(SQLite::Database& c)
{
    // The note body holds a real line break and a tab inside the literal. The backslash is stored
    // as written, since SQL string literals have no backslash escapes. char(10) builds the line
    // break in the clipboard text. The open time entry has endedAt NULL and 0 seconds.
    c.exec(R"SQL(
UPDATE scratchpad SET body = 'Call “Ana”, then
buy milk	(2 L) \ done', updatedAt = '2025-03-07 14:00:00.000' WHERE id = 1;

INSERT INTO clipboardItem (kind, content, createdAt, contentHash, fullSize) VALUES
  ('text', 'a,"b"' || char(10) || 'c', '2025-03-07 13:00:00.000', 'h1', NULL),
  ('text', 'Grüße 👋', '2025-03-07 13:05:00.000', 'h2', 120000);

INSERT INTO timerSession (mode, startedAt, endedAt, seconds, label) VALUES
  ('focus', '2025-03-07 09:00:00.000', '2025-03-07 09:25:00.000', 1500, 'Report'),
  ('break', '2025-03-07 09:25:00.000', '2025-03-07 09:30:00.000', 300, '');

INSERT INTO appUsage (bundleID, appName, startedAt, endedAt, seconds) VALUES
  ('org.kde.kate', 'Kate', '2025-03-07 10:00:00.000', '2025-03-07 10:30:00.000', 1800),
  ('firefox', 'Firefox', '2025-03-07 10:30:00.000', '2025-03-07 10:31:00.000', 60);

INSERT INTO hydrationLog (amountML, loggedAt) VALUES
  (250, '2025-03-07 08:00:00.000'), (500, '2025-03-07 12:00:00.000');

INSERT INTO project (id, name, color, createdAt, archived) VALUES
  (1, 'Work', '#3366ff', '2025-01-01 09:00:00.000', 0),
  (2, 'Side', '#ff6633', '2025-02-01 09:00:00.000', 1);
INSERT INTO timeEntry (projectId, startedAt, endedAt, seconds, note) VALUES
  (1, '2025-03-07 09:00:00.000', '2025-03-07 10:00:00.000', 3600, 'planning'),
  (2, '2025-03-07 11:00:00.000', NULL, 0, ''),
  (1, '2025-03-06 09:00:00.000', '2025-03-06 09:30:00.000', 1800, '');

INSERT INTO breatheSession (pattern, seconds, breaths, startedAt) VALUES
  ('box', 240, 15, '2025-03-07 07:00:00.000');

INSERT INTO habit (id, name, icon, color, schedule, kind, target, source, sourceCategoryId,
                   reminderMinutes, sortOrder, archived, createdAt) VALUES
  (1, 'Read', 'book', '#22aa55', '1111111', 'check', 1, 'none', NULL, 1260, 0, 0, '2025-01-01 08:00:00.000'),
  (2, 'Water', 'drop', '#2288ff', '1111100', 'linked', 2000, 'hydration', NULL, NULL, 1, 0, '2025-01-01 08:00:00.000');
INSERT INTO habitLog (habitId, day, count, skipped, completedAt) VALUES
  (1, '2025-03-06', 1, 0, '2025-03-06 21:00:00.000'),
  (1, '2025-03-07', 0, 1, NULL),
  (2, '2025-03-07', 5, 0, NULL);
INSERT INTO habitState (habitId, evaluatedThrough, remindedOn) VALUES
  (1, NULL, '2025-03-07'), (2, '2025-03-06', NULL);

INSERT INTO calorieProfile (id, sex, age, heightCm, weightKg, goalKg, activity, paceKgPerWeek,
                            useImperial, startedAt) VALUES
  (1, 'female', 34, 168.5, 70.25, 65.0, 1.375, 0.5, 0, '2025-01-01 08:00:00.000');
INSERT INTO meal (name, kcal, loggedAt) VALUES
  ('Porridge', 350, '2025-03-07 07:30:00.000'), ('Soup, bread', 620, '2025-03-07 12:30:00.000');
INSERT INTO weightLog (kg, loggedAt) VALUES (70.25, '2025-03-01 07:00:00.000'), (69.9, '2025-03-07 07:00:00.000');
INSERT INTO calorieBudget (day, budget) VALUES ('2025-03-06', 1855), ('2025-03-07', 1800);
)SQL");
}

} // namespace vantrel::test
