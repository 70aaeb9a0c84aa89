#include "features/hydration/HydrationRecords.h"

#include "storage/SqlValue.h"

#include <SQLiteCpp/Column.h>

#include <QCoreApplication>

namespace vantrel::hydration {

std::optional<QString> amountProblem(qint64 ml)
{
    if (ml <= 0)
        //: Refusal of a drink given on the command line or found in an imported file; %1 is a number of millilitres
        return QCoreApplication::translate("HydrationRecords", "The amount must be above zero, not %1 ml").arg(ml);
    if (ml > maxDrinkML)
        //: Refusal of a drink given on the command line or found in an imported file; %1 is 5000, %2 the amount given
        return QCoreApplication::translate("HydrationRecords", "One drink is at most %1 ml (5 L), not %2 ml")
            .arg(maxDrinkML)
            .arg(ml);
    return std::nullopt;
}

std::optional<QString> logRowProblem(SQLite::Statement& statement)
{
    const SQLite::Column amount = statement.getColumn("amountML");
    if (!amount.isInteger())
        //: Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); %1 is the value found
        return QCoreApplication::translate("HydrationRecords", "the amount “%1” is not a whole number of millilitres")
            .arg(QString::fromStdString(amount.getString()));
    return amountProblem(amount.getInt64());
}

} // namespace vantrel::hydration
