#include "features/habits/HabitsCommands.h"

#include "features/habits/HabitsStore.h"

namespace vantrel {

QList<FeatureCommand> habitsCommands(HabitsStore* store)
{
    FeatureCommand done;
    done.name = QStringLiteral("HabitDone");
    done.summary = QStringLiteral("Mark a habit done for today");
    done.words = {QStringLiteral("habit"), QStringLiteral("done")};
    done.arguments = {CommandArgument::text(QStringLiteral("name")).takingTheRest()};
    // The habit's name as stored.
    done.reply = CommandReplyType::Text;
    done.errors = {CommandReply::Error::NotFound, CommandReply::Error::Ambiguous, CommandReply::Error::Failed};
    done.run = [store](const QVariantList& args) { return store->completeNamed(args.value(0).toString()); };
    done.print = [](const QVariant& name) {
        return QStringList{QStringLiteral("“%1” is done for today").arg(name.toString())};
    };
    return {done};
}

} // namespace vantrel
