#include "app/BusInterface.h"

#include "app/AppCommands.h"
#include "app/AppDelegate.h"
#include "feature/Feature.h"
#include "feature/FeatureHost.h"
#include "platform/DayClock.h"
#include "storage/BackgroundTransfer.h"
#include "storage/DataTransfer.h"

#include <QCoreApplication>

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
                     //: %1 is the tab asked for, %2 the list of tab ids, which stay as they are.
                     QCoreApplication::translate("BusInterface", "No tab named “%1”; the tabs are %2")
                         .arg(tab, tabs.join(QStringLiteral(", "))));
             app.togglePanel(tab);
             return CommandReply::done();
         },
         {}},
        {appcommand::today(),
         [&app](const QVariantList&) {
             return CommandReply::done(todayFigures(app.features().todayLines(app.dayClock().today())));
         },
         {}},
        {appcommand::todayText(),
         [&app](const QVariantList&) {
             return CommandReply::done(todayText(app.features().todayLines(app.dayClock().today())));
         },
         {}},
        {appcommand::exportData(),
         {},
         [&app, answered](const QVariantList& args, CommandBus::Answer answer) {
             const QString path = args.value(0).toString(), format = args.value(1).toString();
             if (format != QLatin1String("json") && format != QLatin1String("csv")) {
                 answer(CommandReply::refused(
                     CommandReply::Error::InvalidArgument,
                     //: %1 is the format asked for; "json" and "csv" are words of the command and stay as they are.
                     QCoreApplication::translate("BusInterface", "Unknown export format “%1”; use json or csv")
                         .arg(format)));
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

} // namespace vantrel
