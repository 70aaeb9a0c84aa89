#include "feature/FeatureCommand.h"

#include "shared/NumberText.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace vantrel {

CommandArgument CommandArgument::whole(QString name, qint64 least, qint64 most)
{
    CommandArgument a;
    a.type = Type::Whole;
    a.name = std::move(name);
    a.least = std::max<qint64>(least, INT32_MIN);
    a.most = std::min<qint64>(most, INT32_MAX);
    return a;
}

CommandArgument CommandArgument::text(QString name)
{
    CommandArgument a;
    a.name = std::move(name);
    return a;
}

CommandArgument& CommandArgument::shownAs(QString placeholderText)
{
    placeholder = std::move(placeholderText);
    return *this;
}

CommandArgument& CommandArgument::calledInRefusals(QString nounText)
{
    noun = std::move(nounText);
    return *this;
}

CommandArgument& CommandArgument::orWhenLeftOut(QVariant value)
{
    omitted = std::move(value);
    return *this;
}

CommandArgument& CommandArgument::takingTheRest()
{
    rest = true;
    return *this;
}

QString CommandArgument::usage() const
{
    const QString shown = placeholder.isEmpty() ? name.toUpper() : placeholder;
    return omitted ? u'[' + shown + u']' : shown;
}

QString CommandArgument::busType() const
{
    return type == Type::Whole ? QStringLiteral("i") : QStringLiteral("s");
}

std::variant<QVariant, CommandReply> CommandArgument::read(const QVariant& value) const
{
    if (type == Type::Text) {
        if (value.typeId() != QMetaType::QString)
            return CommandReply::refused(
                CommandReply::Error::InvalidArgument,
                //: %1 names what is asked for, such as "name" or "tab".
                QCoreApplication::translate("FeatureCommand", "The %1 must be text").arg(noun.isEmpty() ? name : noun));
        return value;
    }
    std::optional<qint64> number;
    if (value.typeId() == QMetaType::QString)
        number = NumberText::parseWhole(value.toString(), QLocale::c());
    else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        number = value.toLongLong();
    if (number && *number >= least && *number <= most)
        return QVariant(int(*number));
    // One sentence for a number out of range and for what is no number.
    const QString what = noun.isEmpty() ? name : noun;
    const QString given = value.toString();
    //: %1 names what is asked for, such as "count"; %2 and %3 are the limits, %4 what was given.
    const QString text
        = least > INT32_MIN && most < INT32_MAX
              ? QCoreApplication::translate("FeatureCommand", "The %1 must be between %2 and %3, not “%4”")
                    .arg(what)
                    .arg(least)
                    .arg(most)
                    .arg(given)
          //: %1 names what is asked for, such as "clip number"; %2 is the least, %3 what was given.
          : least > INT32_MIN ? QCoreApplication::translate("FeatureCommand", "The %1 must be %2 or more, not “%3”")
                                    .arg(what)
                                    .arg(least)
                                    .arg(given)
          //: %1 names what is asked for; %2 is the most, %3 what was given.
          : most < INT32_MAX ? QCoreApplication::translate("FeatureCommand", "The %1 must be at most %2, not “%3”")
                                   .arg(what)
                                   .arg(most)
                                   .arg(given)
                             //: %1 names what is asked for; %2 is what was given.
                             : QCoreApplication::translate("FeatureCommand", "The %1 must be a whole number, not “%2”")
                                   .arg(what, given);
    return CommandReply::refused(CommandReply::Error::InvalidArgument, text);
}

QString FeatureCommand::busSignature() const
{
    QString signature;
    for (const CommandArgument& argument : arguments)
        signature += argument.busType();
    return signature;
}

QString FeatureCommand::replySignature() const
{
    switch (reply) {
    case CommandReplyType::None: return {};
    case CommandReplyType::Text: return QStringLiteral("s");
    case CommandReplyType::TextList: return QStringLiteral("as");
    case CommandReplyType::Map: return QStringLiteral("a{sv}");
    }
    return {};
}

QMetaType FeatureCommand::replyType() const
{
    switch (reply) {
    case CommandReplyType::None: return {};
    case CommandReplyType::Text: return QMetaType::fromType<QString>();
    case CommandReplyType::TextList: return QMetaType::fromType<QStringList>();
    case CommandReplyType::Map: return QMetaType::fromType<QVariantMap>();
    }
    return {};
}

std::optional<CommandReply> FeatureCommand::refusal(const QVariantList& args) const
{
    if (args.size() != arguments.size())
        return CommandReply::refused(CommandReply::Error::InvalidArgument,
                                     //: %1 is a D-Bus method name, %n how many arguments it takes, %2 how many it got.
                                     QCoreApplication::translate("FeatureCommand", "%1 takes %n argument(s), not %2",
                                                                 nullptr, int(arguments.size()))
                                         .arg(name)
                                         .arg(args.size()));
    for (qsizetype i = 0; i < args.size(); ++i) {
        const CommandArgument& argument = arguments[i];
        // Exactly the bus's types here: text is never read as a number.
        const bool typed = argument.type == CommandArgument::Type::Whole ? args[i].typeId() == QMetaType::Int
                                                                         : args[i].typeId() == QMetaType::QString;
        if (!typed)
            return CommandReply::refused(
                CommandReply::Error::InvalidArgument,
                //: %1 is a D-Bus method name, %2 its D-Bus argument types, such as "si".
                QCoreApplication::translate("FeatureCommand", "%1 takes (%2)").arg(name, busSignature()));
        const auto read = argument.read(args[i]);
        if (const auto* refused = std::get_if<CommandReply>(&read))
            return *refused;
    }
    return std::nullopt;
}

QString FeatureCommand::usage() const
{
    QStringList parts = words;
    for (const CommandArgument& argument : arguments)
        parts << argument.usage();
    return parts.join(u' ');
}

void FeatureCommands::add(const QString& feature, const FeatureCommand& command)
{
    commands_ << Bound{feature, command};
}

const FeatureCommands::Bound* FeatureCommands::find(const QString& name) const
{
    for (const Bound& bound : commands_)
        if (bound.command.name == name)
            return &bound;
    return nullptr;
}

CommandReply FeatureCommands::run(const QString& name, const QVariantList& args) const
{
    const Bound* bound = find(name);
    if (!bound || !bound->command.run)
        return CommandReply::refused(
            CommandReply::Error::Failed,
            //: %1 is a D-Bus method name.
            QCoreApplication::translate("FeatureCommand", "This build of Vantrel cannot do “%1”").arg(name));
    if (auto refused = bound->command.refusal(args))
        return *std::move(refused);
    return bound->command.run(args);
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
        return {-1, CommandReply::refused(
                        CommandReply::Error::InvalidArgument,
                        //: %1 is the kind of thing named, such as "project" or "habit".
                        QCoreApplication::translate("FeatureCommand", "Which %1? The name is missing").arg(kind))};
    QList<qsizetype> found;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (sameName(names[i], name))
            found << i;
    if (found.size() == 1)
        return {found.constFirst(), {}};
    if (found.isEmpty())
        return {-1, CommandReply::refused(
                        CommandReply::Error::NotFound,
                        //: %1 is the kind of thing named, such as "project" or "habit"; %2 the name given.
                        QCoreApplication::translate("FeatureCommand", "No %1 named “%2”").arg(kind, name))};
    //: %1 is the kind of thing named, such as "project" or "habit" (add your own plural around it); %2 the name.
    QString message
        = found.size() == 2 ? QCoreApplication::translate("FeatureCommand", "Two %1s are named “%2”").arg(kind, name)
          //: %1 is the kind of thing named, such as "project" or "habit"; %2 the name.
          : found.size() == 3
              ? QCoreApplication::translate("FeatureCommand", "Three %1s are named “%2”").arg(kind, name)
              //: %n is how many, at least four; %1 the kind of thing named, such as "project"; %2 the name.
              : QCoreApplication::translate("FeatureCommand", "%n %1s are named “%2”", nullptr, int(found.size()))
                    .arg(kind, name);
    if (describe) {
        QStringList each;
        for (qsizetype i : found)
            each << describe(i);
        //: %1 says that more than one has the name, %2 lists them, separated by "; ".
        message = QCoreApplication::translate("FeatureCommand", "%1: %2").arg(message, each.join(QStringLiteral("; ")));
    }
    //: %1 says that more than one has the name (and which).
    return {-1, CommandReply::refused(
                    CommandReply::Error::Ambiguous,
                    QCoreApplication::translate("FeatureCommand", "%1. Rename one in the panel first").arg(message))};
}

} // namespace vantrel
