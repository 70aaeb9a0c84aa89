#pragma once

#include "storage/DataTransfer.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vantrel {

class Database;

// The settings window's "Export Data…" and "Import Data…": asks where (and,
// for an import, whether), runs the transfer and keeps its one-line result.
class DataTransferActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings window")
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY statusChanged)

public:
    // What the person is asked. An empty path: they cancelled.
    struct Questions {
        std::function<QString()> exportFile;
        std::function<QString()> csvFolder;
        std::function<QString()> importFile;
        std::function<bool(const QString& question)> confirm;
    };
    // importer: reads a file into the database and has the stores show it.
    DataTransferActions(Database& db, std::function<DataTransfer::Result(const QString& path)> importer,
                        Questions ask, QObject* parent = nullptr);

    const QString& status() const { return status_; }
    bool failed() const { return failed_; }

    // One JSON file, or with csv one CSV file per table in a folder.
    Q_INVOKABLE void exportData(bool csv);
    Q_INVOKABLE void importData();

Q_SIGNALS:
    void statusChanged();

private:
    void show(const DataTransfer::Result& result);

    Database& db_;
    std::function<DataTransfer::Result(const QString& path)> importer_;
    Questions ask_;
    QString status_;
    bool failed_ = false;
};

} // namespace vantrel
