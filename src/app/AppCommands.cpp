/*
 * Builds the declarations of the application's own commands. Each function returns a new
 * FeatureCommand with a fixed name, a summary translated under the "AppCommands" context and,
 * where needed, its word, arguments, reply type and errors. Nothing here runs a command.
 */
#include "app/AppCommands.h"

#include <QCoreApplication>

namespace vantrel::appcommand {

FeatureCommand openPanel()
{
    FeatureCommand c;
    // The name stays untranslated because it identifies the command. Only the summary follows the
    // language.
    c.name = QStringLiteral("OpenPanel");
    c.summary = QCoreApplication::translate("AppCommands", "Open the panel");
    return c;
}

FeatureCommand togglePanel()
{
    FeatureCommand c;
    c.name = QStringLiteral("TogglePanel");
    //: TAB is the placeholder in the command's usage ("toggle [TAB]"); keep it as it is.
    c.summary = QCoreApplication::translate("AppCommands", "Open or close the panel, on TAB if given");
    // "toggle" is the word this command answers to.
    c.words = {QStringLiteral("toggle")};
    // Empty: the panel as it was.
    c.arguments = {CommandArgument::text(QStringLiteral("tab")).orWhenLeftOut(QString())};
    return c;
}

FeatureCommand today()
{
    FeatureCommand c;
    c.name = QStringLiteral("Today");
    c.summary = QCoreApplication::translate("AppCommands", "Today's figures");
    // Today answers with a map, and TodayText answers the same figures as a list of text lines.
    c.reply = CommandReplyType::Map;
    return c;
}

FeatureCommand todayText()
{
    FeatureCommand c;
    c.name = QStringLiteral("TodayText");
    c.summary = QCoreApplication::translate("AppCommands", "Today's figures as lines for people");
    c.reply = CommandReplyType::TextList;
    return c;
}

FeatureCommand exportData()
{
    FeatureCommand c;
    c.name = QStringLiteral("Export");
    c.summary = QCoreApplication::translate("AppCommands",
                                            "Write every table to a file as JSON, or to a folder as CSV files");
    c.arguments = {CommandArgument::text(QStringLiteral("path")), CommandArgument::text(QStringLiteral("format"))};
    c.reply = CommandReplyType::Text;
    // Failed is the only error these transfer commands declare.
    c.errors = {CommandReply::Error::Failed};
    return c;
}

FeatureCommand importData()
{
    FeatureCommand c;
    c.name = QStringLiteral("Import");
    c.summary = QCoreApplication::translate("AppCommands", "Read an exported file back in");
    c.arguments = {CommandArgument::text(QStringLiteral("path"))};
    c.reply = CommandReplyType::Text;
    c.errors = {CommandReply::Error::Failed};
    return c;
}

} // namespace vantrel::appcommand
