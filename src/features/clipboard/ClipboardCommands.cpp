/*
 * Builds the two command-line commands for the clipboard history: one lists the newest clips and
 * one copies a clip again by its position. Each declares its words, a single whole-number argument
 * and how its answer is printed, and both run through the store passed in and share one verb
 * summary.
 */
#include "features/clipboard/ClipboardCommands.h"

#include "features/clipboard/ClipboardStore.h"

#include <QCoreApplication>

namespace vantrel {

QList<FeatureCommand> clipboardCommands(ClipboardStore* store)
{
    //: Help of the command line; N stands for a number, as in the command
    const QString verbSummary = QCoreApplication::translate("ClipboardCommands", "List the newest N clips (10), or copy clip N");
    FeatureCommand list;
    list.name = QStringLiteral("ClipList");
    list.summary = QCoreApplication::translate("ClipboardCommands", "The newest clips, one line each, newest first");
    list.words = {QStringLiteral("clip"), QStringLiteral("list")};
    list.verbSummary = verbSummary;
    list.arguments = {CommandArgument::whole(QStringLiteral("count"), 1)
                          .shownAs(QStringLiteral("N"))
                          .calledInRefusals(QCoreApplication::translate("ClipboardCommands", "number of clips"))
                          .orWhenLeftOut(10)};
    list.reply = CommandReplyType::TextList;
    // The count reaches the store as given, and the store itself refuses a count below 1.
    list.run = [store](const QVariantList& args) { return store->newest(args.value(0).toInt()); };
    list.print = [](const QVariant& answer) {
        QStringList lines;
        const QStringList clips = answer.toStringList();
        // Lines are numbered from 1 and right-aligned in three columns, so they match the
        // positions ClipCopy takes: clips "a" and "b" print as "  1  a" and "  2  b".
        for (qsizetype i = 0; i < clips.size(); ++i)
            lines << QStringLiteral("%1  %2").arg(i + 1, 3).arg(clips[i]);
        return lines;
    };

    FeatureCommand copy;
    copy.name = QStringLiteral("ClipCopy");
    copy.summary =
        QCoreApplication::translate("ClipboardCommands", "Copy a clip of that list again (1: the newest); answers its line");
    copy.words = {QStringLiteral("clip"), QStringLiteral("copy")};
    copy.verbSummary = verbSummary;
    copy.arguments = {CommandArgument::whole(QStringLiteral("position"), 1)
                          .shownAs(QStringLiteral("N"))
                          .calledInRefusals(QCoreApplication::translate("ClipboardCommands", "clip number"))};
    copy.reply = CommandReplyType::Text;
    // These are the two refusals copyNewest can give: NotFound for a position outside the list,
    // and Failed when the copied row could not be read.
    copy.errors = {CommandReply::Error::NotFound, CommandReply::Error::Failed};
    copy.run = [store](const QVariantList& args) { return store->copyNewest(args.value(0).toInt()); };
    copy.print = [](const QVariant& line) {
        //: The command line's answer: %1 is the clip copied
        return QStringList{QCoreApplication::translate("ClipboardCommands", "Copied: %1").arg(line.toString())};
    };
    return {list, copy};
}

} // namespace vantrel
