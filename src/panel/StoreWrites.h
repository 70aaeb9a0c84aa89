#pragma once

#include "platform/Clock.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>
#include <map>

namespace SQLite {
class Database;
}

namespace vantrel {

class Database;

// A moment in a kept record, as the database stores it; reading one that
// does not parse throws.
QString recordTime(const QDateTime& instant);
QDateTime recordTime(const QJsonValue& value);

// What a store does when a write fails, the same for every tool: the log
// has the operation and SQLite's reason, the tab shows a short line saying
// what was not saved and why (`problem`), and the caller learns it so the
// view does not pretend. The person's records (a glass of water, a meal, a
// habit's day, ...) are not lost: one that cannot be written is kept, in
// order behind any other still waiting, retried with a growing wait until
// it lands, set aside in a file at quit and brought back at the next start.
class StoreWrites : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a tool's store")
    // One line for the tab, empty while every write went through.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)

public:
    // Writes one kept record; throws when it cannot.
    using Apply = std::function<void(SQLite::Database&, const QJsonObject& values)>;

    struct Record {
        QString kind;
        QJsonObject values;
        bool operator==(const Record&) const = default;
    };

    static constexpr Clock::Duration firstRetryDelay{5000};
    static constexpr Clock::Duration maxRetryDelay{60000};

    // `owner` names the tool in the log ("Screen time") and, lower-cased with
    // dashes for spaces, the file records are set aside in; `setAsideFolders` are tried in order.
    StoreWrites(Database& db, Clock& clock, QString owner, QStringList setAsideFolders, QObject* parent = nullptr);
    ~StoreWrites() override;

    // A kind of record and how it is written; `what` completes "Couldn't …"
    // ("save the water"). It is logged as it is and shown translated in the
    // context "StoreWrites": mark it with QT_TRANSLATE_NOOP("StoreWrites", …).
    void addKind(const QString& kind, const QString& what, Apply apply);
    // Records set aside at the last quit come back ahead of any new one and
    // are written (or kept). Call once every kind is added.
    void restore();

    // A change that is not a record: tried once. On failure it is logged
    // and shown, and false comes back. `what` completes "Couldn't …", as
    // for addKind.
    bool attempt(const QString& what, const std::function<void(SQLite::Database&)>& write);
    // A record, written after any still waiting. True when it is in the
    // database now; otherwise it is kept and retried.
    bool record(const QString& kind, QJsonObject values);
    const std::deque<Record>& pending() const { return pending_; }
    bool hasPending() const { return !pending_.empty(); }
    // Forgets the kept records (the person deleted what they belong to).
    void discardPending();
    // At quit: one last try, then what is still kept goes into a file.
    void flush();

    const QString& problem() const { return problem_; }
    // Why the last write failed, as the person should read it.
    const QString& lastReason() const { return lastReason_; }
    // Reports a failure of a write the store makes itself.
    void failed(const QString& what, const std::exception& error);
    // Reports that a write the store makes itself went through.
    void succeeded();
    Q_INVOKABLE void dismiss();

    static constexpr const char* setAsideSuffix = "-unsaved.json";

Q_SIGNALS:
    void problemChanged();
    // Kept records reached the database: what the store shows may change.
    void recordsLanded();

private:
    enum class Outcome { Written, Kept, Dropped };
    Outcome writeFirst();
    Outcome drain(bool fresh);
    void scheduleRetry();
    void setProblem(const QString& problem, bool aboutPending = false);
    void showPending();
    QStringList setAsideFiles() const;
    bool setAside();
    void removeSetAside();
    QString whatOf(const QString& kind) const;

    struct Kind {
        QString what;
        Apply apply;
    };

    Database& db_;
    Clock& clock_;
    QString owner_;
    QStringList setAsideFolders_;
    std::map<QString, Kind> kinds_;
    std::deque<Record> pending_;
    TimerHandle retry_;
    Clock::Duration retryDelay_ = firstRetryDelay;
    QString problem_;
    QString lastReason_;
    QString lastLogged_;
    QString keptError_;
    bool problemIsPending_ = false;
    bool waitingForLock_ = false;
    // Records came from a file that must follow what lands.
    bool onDisk_ = false;
};

} // namespace vantrel
