/*
 * Runs one DataTransfer export or import at a time on a QThread, each with a fresh connection from
 * Database::connectAgain. The worker's progress callback publishes a per-mille figure through an
 * atomic and queues progressChanged to this object's thread. The same callback throws once
 * stopping_ is set, which is how the destructor ends a transfer early. When the thread finishes,
 * finish runs here, reaps the thread and hands result_ to the stored callback.
 */
#include "storage/BackgroundTransfer.h"

#include "platform/system/SystemClock.h"
#include "storage/Database.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace vantrel {

BackgroundTransfer::BackgroundTransfer(Database& db, QObject* parent) : QObject(parent), db_(db) {}

BackgroundTransfer::~BackgroundTransfer()
{
    if (!thread_)
        return;
    // Makes the worker's next progress report throw, which ends the transfer early.
    stopping_ = true;
    thread_->wait();
    delete thread_;
}

void BackgroundTransfer::start(Kind kind, const QString& path, Done done)
{
    if (thread_) {
        done(
            {false, QCoreApplication::translate(
                        "DataTransfer", "Another export or import is still running; try again when it has finished.")});
        return;
    }
    done_ = std::move(done);
    permille_ = 0;
    stopping_ = false;
    thread_ = QThread::create([this, kind, path] {
        const DataTransfer::Progress progress = [this](qint64 at, qint64 total) {
            if (stopping_)
                throw std::runtime_error(
                    QCoreApplication::translate("DataTransfer", "Vantrel quit before the transfer had finished.")
                        .toStdString());
            // Example: 500 of 2000 gives 250. A step that leaves the figure unchanged queues no
            // signal.
            const int permille = total > 0 ? int(std::min<qint64>(at, total) * 1000 / total) : 0;
            if (permille_.exchange(permille) != permille)
                QMetaObject::invokeMethod(this, [this] { Q_EMIT progressChanged(); }, Qt::QueuedConnection);
        };
        try {
            const std::unique_ptr<Database> connection = db_.connectAgain();
            switch (kind) {
            case Kind::ExportJson: {
                SystemClock clock;
                result_ = DataTransfer::exportJson(*connection, path, clock, progress);
                break;
            }
            case Kind::ExportCsv: result_ = DataTransfer::exportCsv(*connection, path, progress); break;
            case Kind::ImportJson: result_ = DataTransfer::importJson(*connection, path, progress); break;
            }
        } catch (const std::exception& error) {
            //: %1 is the reason.
            result_ = {false,
                       QCoreApplication::translate("DataTransfer", "The data could not be opened for the transfer: %1")
                           .arg(QString::fromUtf8(error.what()))};
        }
    });
    // finished is emitted on the worker thread, so finish runs queued on this object's thread.
    connect(thread_, &QThread::finished, this, &BackgroundTransfer::finish);
    thread_->start();
    Q_EMIT runningChanged();
    Q_EMIT progressChanged();
}

void BackgroundTransfer::finish()
{
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    // thread_ is null and done_ is taken before the callback runs, so the callback may start
    // another transfer.
    const Done done = std::exchange(done_, nullptr);
    Q_EMIT runningChanged();
    if (done)
        done(result_);
}

} // namespace vantrel
