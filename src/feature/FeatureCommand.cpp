#include "feature/FeatureCommand.h"

namespace vantrel {

void FeatureCommands::add(const FeatureCommand& command)
{
    commands_[command.name] = command;
}

bool FeatureCommands::has(const QString& name) const
{
    const auto it = commands_.find(name);
    return it != commands_.end() && it->second.run;
}

CommandReply FeatureCommands::run(const QString& name, const QVariantList& args) const
{
    if (!has(name))
        return CommandReply::refused(CommandReply::Error::Failed,
                                     QStringLiteral("This build of Vantrel cannot do “%1”").arg(name));
    return commands_.at(name).run(args);
}

bool sameName(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

NameMatch matchName(const QStringList& names, const QString& wanted, const QString& kind,
                    const std::function<QString(qsizetype)>& describe)
{
    const QString name = wanted.trimmed();
    if (name.isEmpty())
        return {-1, CommandReply::refused(CommandReply::Error::InvalidArgument,
                                          QStringLiteral("Which %1? The name is missing").arg(kind))};
    QList<qsizetype> found;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (sameName(names[i], name))
            found << i;
    if (found.size() == 1)
        return {found.constFirst(), {}};
    if (found.isEmpty())
        return {-1, CommandReply::refused(CommandReply::Error::NotFound,
                                          QStringLiteral("No %1 named “%2”").arg(kind, name))};
    static const QStringList counts{QString(), QString(), QStringLiteral("Two"), QStringLiteral("Three")};
    const QString count = found.size() < counts.size() ? counts[found.size()] : QString::number(found.size());
    QString message = QStringLiteral("%1 %2s are named “%3”").arg(count, kind, name);
    if (describe) {
        QStringList each;
        for (qsizetype i : found)
            each << describe(i);
        message += QStringLiteral(": ") + each.join(QStringLiteral("; "));
    }
    return {-1, CommandReply::refused(CommandReply::Error::Ambiguous,
                                      message + QStringLiteral(". Rename one in the panel first"))};
}

} // namespace vantrel
