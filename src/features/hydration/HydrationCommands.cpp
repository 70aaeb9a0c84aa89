#include "features/hydration/HydrationCommands.h"

#include "features/hydration/HydrationRecords.h"
#include "features/hydration/HydrationStore.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace vantrel {

QList<FeatureCommand> hydrationCommands(HydrationStore* store)
{
    // Both answer loggedMl, todayMl and goalMl, and logged, today and goal
    // as text in the unit the person chose.
    FeatureCommand glass;
    glass.name = QStringLiteral("LogWater");
    glass.summary = QStringLiteral("Log water in millilitres (0: one glass of the person's size)");
    glass.arguments = {CommandArgument::whole(QStringLiteral("ml"), 0, hydration::maxDrinkML)
                          .calledInRefusals(QStringLiteral("amount in millilitres"))};
    glass.reply = CommandReplyType::Map;
    glass.errors = {CommandReply::Error::Failed};
    glass.run = [store](const QVariantList& args) { return store->logForCommand(args.value(0).toInt()); };

    FeatureCommand typed;
    typed.name = QStringLiteral("LogWaterAmount");
    //: Help of "vantrel water [AMOUNT]"; the units after the numbers are read as typed and stay as they are
    typed.summary = QCoreApplication::translate("HydrationCommands",
                                                "Log water: 250ml, 0.5l or 8oz (a bare number is in the tab's unit), or one glass");
    typed.words = {QStringLiteral("water")};
    // Read by the running Vantrel, as the tab's field reads it.
    typed.arguments = {CommandArgument::text(QStringLiteral("amount")).orWhenLeftOut(QString())};
    typed.reply = CommandReplyType::Map;
    typed.errors = {CommandReply::Error::Failed};
    typed.run = [store](const QVariantList& args) { return store->logTypedForCommand(args.value(0).toString()); };
    typed.print = [](const QVariant& answer) {
        const QVariantMap m = answer.toMap();
        //: Printed by "vantrel water"; %1 is the amount logged, %2 today's total, %3 the goal ("250 ml", "1.2 L", "2.5 L")
        return QStringList{QCoreApplication::translate("HydrationCommands", "Logged %1 · %2 of %3 today")
                               .arg(m.value(QStringLiteral("logged")).toString(),
                                    m.value(QStringLiteral("today")).toString(),
                                    m.value(QStringLiteral("goal")).toString())};
    };
    return {glass, typed};
}

} // namespace vantrel
