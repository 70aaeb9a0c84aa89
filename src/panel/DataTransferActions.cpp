#include "panel/DataTransferActions.h"

#include <QFileInfo>

namespace vantrel {

DataTransferActions::DataTransferActions(Database& db,
                                         std::function<DataTransfer::Result(const QString& path)> importer,
                                         Questions ask, QObject* parent)
    : QObject(parent), db_(db), importer_(std::move(importer)), ask_(std::move(ask))
{
}

void DataTransferActions::exportData(bool csv)
{
    const QString path = csv ? ask_.csvFolder() : ask_.exportFile();
    if (path.isEmpty())
        return;
    show(csv ? DataTransfer::exportCsv(db_, path) : DataTransfer::exportJson(db_, path));
}

void DataTransferActions::importData()
{
    const QString path = ask_.importFile();
    if (path.isEmpty())
        return;
    const QString question = QStringLiteral("Import “%1” into your Vantrel data? Rows you already have are kept.")
                                 .arg(QFileInfo(path).fileName());
    if (!ask_.confirm(question))
        return;
    show(importer_(path));
}

void DataTransferActions::show(const DataTransfer::Result& result)
{
    status_ = result.message;
    failed_ = !result.ok;
    Q_EMIT statusChanged();
}

} // namespace vantrel
