#include "features/clipboard/ClipboardCommands.h"

#include "features/clipboard/ClipboardStore.h"

namespace vantrel {

QList<FeatureCommand> clipboardCommands(ClipboardStore* store)
{
    const QString verbSummary = QStringLiteral("List the newest N clips (10), or copy clip N");
    FeatureCommand list;
    list.name = QStringLiteral("ClipList");
    list.summary = QStringLiteral("The newest clips, one line each, newest first");
    list.words = {QStringLiteral("clip"), QStringLiteral("list")};
    list.verbSummary = verbSummary;
    list.arguments = {CommandArgument::whole(QStringLiteral("count"), 1)
                          .shownAs(QStringLiteral("N"))
                          .calledInRefusals(QStringLiteral("number of clips"))
                          .orWhenLeftOut(10)};
    list.reply = CommandReplyType::TextList;
    list.run = [store](const QVariantList& args) { return store->newest(args.value(0).toInt()); };
    list.print = [](const QVariant& answer) {
        QStringList lines;
        const QStringList clips = answer.toStringList();
        for (qsizetype i = 0; i < clips.size(); ++i)
            lines << QStringLiteral("%1  %2").arg(i + 1, 3).arg(clips[i]);
        return lines;
    };

    FeatureCommand copy;
    copy.name = QStringLiteral("ClipCopy");
    copy.summary = QStringLiteral("Copy a clip of that list again (1: the newest); answers its line");
    copy.words = {QStringLiteral("clip"), QStringLiteral("copy")};
    copy.verbSummary = verbSummary;
    copy.arguments = {CommandArgument::whole(QStringLiteral("position"), 1)
                          .shownAs(QStringLiteral("N"))
                          .calledInRefusals(QStringLiteral("clip number"))};
    copy.reply = CommandReplyType::Text;
    copy.errors = {CommandReply::Error::NotFound, CommandReply::Error::Failed};
    copy.run = [store](const QVariantList& args) { return store->copyNewest(args.value(0).toInt()); };
    copy.print = [](const QVariant& line) { return QStringList{QStringLiteral("Copied: ") + line.toString()}; };
    return {list, copy};
}

} // namespace vantrel
