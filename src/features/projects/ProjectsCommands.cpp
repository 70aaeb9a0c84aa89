/*
 * Builds the two outside commands "project start" and "project stop". Each run forwards to the
 * store and returns its reply; each print turns the project name in a successful reply into one
 * translated line. The lambdas capture the store pointer and use it only when run is called.
 */
#include "features/projects/ProjectsCommands.h"

#include "features/projects/ProjectsStore.h"

#include <QCoreApplication>

namespace vantrel {

QList<FeatureCommand> projectsCommands(ProjectsStore* store)
{
    // One verb summary is shared by both commands under the word "project".
    const QString verbSummary = QCoreApplication::translate("ProjectsCommands", "Start tracking a project, or stop");
    // Both answer the project's name as stored.
    FeatureCommand start;
    start.name = QStringLiteral("ProjectStart");
    start.summary = QCoreApplication::translate("ProjectsCommands", "Start tracking the project of that name");
    start.words = {QStringLiteral("project"), QStringLiteral("start")};
    start.verbSummary = verbSummary;
    start.arguments = {CommandArgument::text(QStringLiteral("name")).takingTheRest()};
    start.reply = CommandReplyType::Text;
    // Start may also answer Ambiguous; stop takes no name, so its list leaves that error out.
    start.errors = {CommandReply::Error::NotFound, CommandReply::Error::Ambiguous, CommandReply::Error::Failed};
    start.run = [store](const QVariantList& args) { return store->startNamed(args.value(0).toString()); };
    start.print = [](const QVariant& name) {
        //: %1 is the project's name
        return QStringList{QCoreApplication::translate("ProjectsCommands", "Started “%1”").arg(name.toString())};
    };

    FeatureCommand stop;
    stop.name = QStringLiteral("ProjectStop");
    stop.summary = QCoreApplication::translate("ProjectsCommands", "Stop the running project");
    stop.words = {QStringLiteral("project"), QStringLiteral("stop")};
    stop.verbSummary = verbSummary;
    stop.reply = CommandReplyType::Text;
    stop.errors = {CommandReply::Error::NotFound, CommandReply::Error::Failed};
    // Stop ignores its arguments and acts on whichever entry is running.
    stop.run = [store](const QVariantList&) { return store->stopForCommand(); };
    stop.print = [](const QVariant& name) {
        //: %1 is the project's name
        return QStringList{QCoreApplication::translate("ProjectsCommands", "Stopped “%1”").arg(name.toString())};
    };
    return {start, stop};
}

} // namespace vantrel
