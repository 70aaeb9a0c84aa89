#pragma once

#include "storage/DataTransfer.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vantrel {

class BackgroundTransfer;

// The settings window's "Export Data…" and "Import Data…": asks where (and,
// for an import, whether), runs the transfer on its thread, shows how far it
// has come and keeps its one-line result.
class DataTransferActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings window")
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY statusChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // 0 to 1 while busy.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    // What the person is asked. An empty path: they cancelled.
    struct Questions {
        std::function<QString()> exportFile;
        std::function<QString()> csvFolder;
        std::function<QString()> importFile;
        std::function<bool(const QString& question)> confirm;
    };
    using Done = std::function<void(const DataTransfer::Result&)>;
    // importer: starts reading a file into the database through `transfer`
    // and calls back once the stores show it.
    DataTransferActions(BackgroundTransfer& transfer, std::function<void(const QString& path, Done done)> importer,
                        Questions ask, QObject* parent = nullptr);

    const QString& status() const { return status_; }
    bool failed() const { return failed_; }
    bool busy() const;
    double progress() const;

    // One JSON file, or with csv one CSV file per table in a folder.
    Q_INVOKABLE void exportData(bool csv);
    Q_INVOKABLE void importData();

Q_SIGNALS:
    void statusChanged();
    void busyChanged();
    void progressChanged();

private:
    void show(const DataTransfer::Result& result);

    BackgroundTransfer& transfer_;
    std::function<void(const QString& path, Done done)> importer_;
    Questions ask_;
    QString status_;
    bool failed_ = false;
};

} // namespace vantrel
