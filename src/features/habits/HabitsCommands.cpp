#include "features/habits/HabitsCommands.h"

#include "features/habits/HabitsStore.h"

#include <QCoreApplication>

namespace vantrel {

QList<FeatureCommand> habitsCommands(HabitsStore* store)
{
    FeatureCommand done;
    done.name = QStringLiteral("HabitDone");
    //: `vantrel habit done NAME` in the command line's help.
    done.summary = QCoreApplication::translate("HabitsCommands", "Mark a habit done for today");
    done.words = {QStringLiteral("habit"), QStringLiteral("done")};
    done.arguments = {CommandArgument::text(QStringLiteral("name")).takingTheRest()};
    // The habit's name as stored.
    done.reply = CommandReplyType::Text;
    done.errors = {CommandReply::Error::NotFound, CommandReply::Error::Ambiguous, CommandReply::Error::Failed};
    done.run = [store](const QVariantList& args) { return store->completeNamed(args.value(0).toString()); };
    done.print = [](const QVariant& name) {
        //: The command line's answer: %1 the habit's name.
        return QStringList{QCoreApplication::translate("HabitsCommands", "“%1” is done for today").arg(name.toString())};
    };
    return {done};
}

} // namespace vantrel
