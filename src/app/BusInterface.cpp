#include "app/BusInterface.h"

#include "app/AppCommands.h"
#include "app/AppDelegate.h"
#include "feature/DailyValues.h"
#include "platform/DayClock.h"
#include "storage/BackgroundTransfer.h"
#include "storage/DataTransfer.h"

namespace vantrel {

namespace {

QList<CommandBus::AppMethod> appMethods(AppDelegate& app)
{
    // An export or import answers once the transfer thread is done.
    const auto answered = [](CommandBus::Answer answer) {
        return [answer = std::move(answer)](const DataTransfer::Result& result) {
            answer(result.ok ? CommandReply::done(result.message)
                             : CommandReply::refused(CommandReply::Error::Failed, result.message));
        };
    };
    return {
        {appcommand::openPanel(),
         [&app](const QVariantList&) {
             app.openPanelOnRequest();
             return CommandReply::done();
         },
         {}},
        {appcommand::togglePanel(),
         [&app](const QVariantList& args) {
             const QString tab = args.value(0).toString();
             const QStringList tabs = app.tabIds();
             if (!tab.isEmpty() && !tabs.contains(tab))
                 return CommandReply::refused(
                     CommandReply::Error::InvalidArgument,
                     QStringLiteral("No tab named “%1”; the tabs are %2").arg(tab, tabs.join(QStringLiteral(", "))));
             app.togglePanel(tab);
             return CommandReply::done();
         },
         {}},
        {appcommand::today(),
         [&app](const QVariantList&) {
             return CommandReply::done(BusInterface::todayFigures(app.dailyValues(), app.dayClock().today()));
         },
         {}},
        {appcommand::exportData(),
         {},
         [&app, answered](const QVariantList& args, CommandBus::Answer answer) {
             const QString path = args.value(0).toString(), format = args.value(1).toString();
             if (format != QLatin1String("json") && format != QLatin1String("csv")) {
                 answer(CommandReply::refused(CommandReply::Error::InvalidArgument,
                                              QStringLiteral("Unknown export format “%1”; use json or csv").arg(format)));
                 return;
             }
             // Text still waiting to be saved belongs in the file.
             app.flushAll();
             app.transfers().start(format == QLatin1String("csv") ? BackgroundTransfer::Kind::ExportCsv
                                                                  : BackgroundTransfer::Kind::ExportJson,
                                   path, answered(std::move(answer)));
         }},
        {appcommand::importData(),
         {},
         [&app, answered](const QVariantList& args, CommandBus::Answer answer) {
             // Saves what is typed first and has every store read its rows again.
             app.importData(args.value(0).toString(), answered(std::move(answer)));
         }},
    };
}

} // namespace

BusInterface::BusInterface(AppDelegate& app, QObject* parent, BusCallGate::Limits limits)
    : CommandBus(app.commands(), appMethods(app), parent, limits)
{
}

QVariantMap BusInterface::todayFigures(const DailyValues& values, QDate today)
{
    QVariantMap figures;
    auto put = [&](const char* key, std::optional<qint64> value) {
        if (value)
            figures.insert(QLatin1String(key), value.value());
    };
    const auto water = values.on(dailyvalue::waterMillilitres, today);
    const auto waterGoal = values.goal(dailyvalue::waterMillilitres);
    put("waterMl", water);
    put("waterGoalMl", waterGoal);
    // The same in the unit the person chose, for people to read.
    if (const auto text = water ? values.shown(dailyvalue::waterMillilitres, *water) : std::nullopt)
        figures.insert(QStringLiteral("water"), *text);
    if (const auto text = waterGoal ? values.shown(dailyvalue::waterMillilitres, *waterGoal) : std::nullopt)
        figures.insert(QStringLiteral("waterGoal"), *text);
    if (values.has(dailyvalue::projectMinutes)) {
        // Every project that ever ran, archived ones too: the time was spent.
        std::optional<qint64> total = 0;
        for (const DailySubject& project : values.subjects(dailyvalue::projectMinutes)) {
            const auto minutes = values.on(dailyvalue::projectMinutes, today, project.id);
            total = total && minutes ? std::optional(*total + *minutes) : std::nullopt;
        }
        put("projectMinutes", total);
    }
    put("screenTimeMinutes", values.on(dailyvalue::screenTimeMinutes, today));
    if (const auto budget = values.goal(dailyvalue::caloriesEaten); budget && *budget > 0)
        if (const auto eaten = values.on(dailyvalue::caloriesEaten, today))
            put("caloriesLeft", *budget - *eaten);
    // Whole minutes as well, for readers of the figures from before seconds.
    if (const auto breathing = values.on(dailyvalue::breathingSeconds, today)) {
        put("breathingSeconds", breathing);
        put("breathingMinutes", *breathing / 60);
    }
    put("pomodoros", values.on(dailyvalue::pomodoros, today));
    if (const auto done = values.on(dailyvalue::habitsDone, today)) {
        put("habitsDone", done);
        put("habitsDue", values.goal(dailyvalue::habitsDone));
    }
    return figures;
}

} // namespace vantrel
