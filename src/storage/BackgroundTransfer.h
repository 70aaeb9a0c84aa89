#pragma once

#include "storage/DataTransfer.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QThread;

namespace vantrel {

class Database;

// Export and import on a thread of their own, each with its own connection
// to the file, so the main thread goes on while a large file is written or
// read: under the write-ahead log the main thread keeps reading, and a write
// it makes during an import waits for the import's transaction and lands
// after it (Database::busyTimeoutMs does not apply to our own writer). One
// transfer at a time.
class BackgroundTransfer : public QObject {
    Q_OBJECT

public:
    enum class Kind { ExportJson, ExportCsv, ImportJson };
    using Done = std::function<void(const DataTransfer::Result&)>;

    explicit BackgroundTransfer(Database& db, QObject* parent = nullptr);
    // Stops a running transfer (an import then changes nothing, an export
    // leaves no file) and waits for its thread.
    ~BackgroundTransfer() override;

    // Starts a transfer; `done` is called on this object's thread when it
    // has ended. While another runs, `done` is called at once with a
    // refusal.
    void start(Kind kind, const QString& path, Done done);

    bool running() const { return thread_ != nullptr; }
    // How far the running transfer has come, 0 to 1.
    double progress() const { return permille_.load() / 1000.0; }

Q_SIGNALS:
    void runningChanged();
    void progressChanged();

private:
    void finish();

    Database& db_;
    QThread* thread_ = nullptr;
    DataTransfer::Result result_;
    Done done_;
    std::atomic<int> permille_ = 0;
    std::atomic<bool> stopping_ = false;
};

} // namespace vantrel
