#include "TestDatabase.h"
#include "CalorieProfiles.h"
#include "ManualClock.h"
#include "features/calories/CaloriesStore.h"
#include "platform/DayClock.h"
#include "platform/SystemLog.h"
#include "shared/DateTimeText.h"
#include "storage/Database.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

// refresh() over ten years of five meals a day and a weigh-in every day,
// with a profile started at the beginning and a budget snapshot per day.
static void BM_RefreshTenYears(benchmark::State& state)
{
    vantrel::SystemLog::Capture quiet;
    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    auto db = vantrel::test::openDatabase(dir.path(), clock);
    const int days = 3650;
    const QDateTime start = clock.now().addDays(-days);
    const char* names[] = {"Porridge", "Coffee", "Soup", "Apple", "Pasta", "Salad", "Rice", "Yoghurt"};
    db->write([&](SQLite::Database& c) {
        SQLite::Statement meal(c, "INSERT INTO meal (name, kcal, loggedAt) VALUES (?, ?, ?)");
        SQLite::Statement weight(c, "INSERT INTO weightLog (kg, loggedAt) VALUES (?, ?)");
        SQLite::Statement budget(c, "INSERT INTO calorieBudget (day, budget) VALUES (date(?, 'localtime'), 1855)");
        for (int day = 0; day < days; ++day) {
            const QDateTime morning = start.addDays(day);
            for (int i = 0; i < 5; ++i) {
                meal.reset();
                meal.bind(1, names[(day + i) % 8]);
                meal.bind(2, 250 + (day * 7 + i * 31) % 300);
                meal.bind(3, vantrel::DateTimeText::format(morning.addSecs(i * 10800)).toStdString());
                meal.exec();
            }
            const std::string at = vantrel::DateTimeText::format(morning).toStdString();
            weight.reset();
            weight.bind(1, 90 - day * 0.005);
            weight.bind(2, at);
            weight.exec();
            budget.reset();
            budget.bind(1, at);
            budget.exec();
        }
    });
    vantrel::DayClock day(clock);
    vantrel::CaloriesStore store(*db, clock, day);
    store.saveProfile(vantrel::test::exampleProfile(80, 70, -0.5, start));
    for (auto _ : state)
        store.refresh();
    state.counters["meals"] = days * 5;
    state.counters["weighIns"] = days;
}
BENCHMARK(BM_RefreshTenYears)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
