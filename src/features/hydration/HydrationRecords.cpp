#include "features/hydration/HydrationRecords.h"

#include "storage/SqlValue.h"

#include <SQLiteCpp/Column.h>

namespace vantrel::hydration {

std::optional<QString> amountProblem(qint64 ml)
{
    if (ml <= 0)
        return QStringLiteral("The amount must be above zero, not %1 ml").arg(ml);
    if (ml > maxDrinkML)
        return QStringLiteral("One drink is at most %1 ml (5 L), not %2 ml").arg(maxDrinkML).arg(ml);
    return std::nullopt;
}

std::optional<QString> logRowProblem(SQLite::Statement& statement)
{
    const SQLite::Column amount = statement.getColumn("amountML");
    if (!amount.isInteger())
        return QStringLiteral("the amount “%1” is not a whole number of millilitres")
            .arg(QString::fromStdString(amount.getString()));
    return amountProblem(amount.getInt64());
}

} // namespace vantrel::hydration
