/*
 * Runs the settings window's export and import. Each asks for a path (and, for an import, a
 * confirmation) and stops quietly on an empty path or a no. It then shows a busy message and hands
 * the work to the transfer or the importer, whose callback shows the final result. busy and
 * progress are read straight from the transfer.
 */
#include "panel/DataTransferActions.h"

#include "storage/BackgroundTransfer.h"

#include <QFileInfo>
#include <QPointer>

namespace vantrel {

DataTransferActions::DataTransferActions(BackgroundTransfer& transfer,
                                         std::function<void(const QString& path, Done done)> importer,
                                         Questions ask, QObject* parent)
    : QObject(parent), transfer_(transfer), importer_(std::move(importer)), ask_(std::move(ask))
{
    // Forwarding the transfer's signals lets busy and progress notify QML without keeping a copy
    // of either.
    connect(&transfer_, &BackgroundTransfer::runningChanged, this, &DataTransferActions::busyChanged);
    connect(&transfer_, &BackgroundTransfer::progressChanged, this, &DataTransferActions::progressChanged);
}

bool DataTransferActions::busy() const
{
    return transfer_.running();
}

double DataTransferActions::progress() const
{
    return transfer_.progress();
}

void DataTransferActions::exportData(bool csv)
{
    const QString path = csv ? ask_.csvFolder() : ask_.exportFile();
    if (path.isEmpty())
        return;
    show({true, tr("Exporting…")});
    transfer_.start(csv ? BackgroundTransfer::Kind::ExportCsv : BackgroundTransfer::Kind::ExportJson, path,
                    [self = QPointer(this)](const DataTransfer::Result& result) {
                        if (self)
                            self->show(result);
                    });
}

void DataTransferActions::importData()
{
    const QString path = ask_.importFile();
    if (path.isEmpty())
        return;
    //: %1 is the name of the file to import
    const QString question = tr("Import “%1” into your Vantrel data? Rows you already have are kept.")
                                 .arg(QFileInfo(path).fileName());
    if (!ask_.confirm(question))
        return;
    show({true, tr("Importing…")});
    importer_(path, [self = QPointer(this)](const DataTransfer::Result& result) {
        if (self)
            self->show(result);
    });
}

void DataTransferActions::show(const DataTransfer::Result& result)
{
    // status and failed share statusChanged, so one emission refreshes both.
    status_ = result.message;
    failed_ = !result.ok;
    Q_EMIT statusChanged();
}

} // namespace vantrel
