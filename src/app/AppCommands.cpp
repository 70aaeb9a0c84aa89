#include "app/AppCommands.h"

namespace vantrel::appcommand {

FeatureCommand openPanel()
{
    FeatureCommand c;
    c.name = QStringLiteral("OpenPanel");
    c.summary = QStringLiteral("Open the panel");
    return c;
}

FeatureCommand togglePanel()
{
    FeatureCommand c;
    c.name = QStringLiteral("TogglePanel");
    c.summary = QStringLiteral("Open or close the panel, on TAB if given");
    c.words = {QStringLiteral("toggle")};
    // Empty: the panel as it was.
    c.arguments = {CommandArgument::text(QStringLiteral("tab")).orWhenLeftOut(QString())};
    return c;
}

FeatureCommand today()
{
    FeatureCommand c;
    c.name = QStringLiteral("Today");
    c.summary = QStringLiteral("Today's figures");
    c.reply = CommandReplyType::Map;
    return c;
}

FeatureCommand todayText()
{
    FeatureCommand c;
    c.name = QStringLiteral("TodayText");
    c.summary = QStringLiteral("Today's figures as lines for people");
    c.reply = CommandReplyType::TextList;
    return c;
}

FeatureCommand exportData()
{
    FeatureCommand c;
    c.name = QStringLiteral("Export");
    c.summary = QStringLiteral("Write every table to a file as JSON, or to a folder as CSV files");
    c.arguments = {CommandArgument::text(QStringLiteral("path")), CommandArgument::text(QStringLiteral("format"))};
    c.reply = CommandReplyType::Text;
    c.errors = {CommandReply::Error::Failed};
    return c;
}

FeatureCommand importData()
{
    FeatureCommand c;
    c.name = QStringLiteral("Import");
    c.summary = QStringLiteral("Read an exported file back in");
    c.arguments = {CommandArgument::text(QStringLiteral("path"))};
    c.reply = CommandReplyType::Text;
    c.errors = {CommandReply::Error::Failed};
    return c;
}

} // namespace vantrel::appcommand
