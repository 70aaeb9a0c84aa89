#include "storage/DataTransfer.h"

// Interim: replaced by the real reader and writer.
namespace vantrel::DataTransfer {

Result exportJson(Database&, const QString&)
{
    return {false, QStringLiteral("Export is not available in this build")};
}

Result exportCsv(Database&, const QString&)
{
    return {false, QStringLiteral("Export is not available in this build")};
}

Result importJson(Database&, const QString&)
{
    return {false, QStringLiteral("Import is not available in this build")};
}

} // namespace vantrel::DataTransfer
