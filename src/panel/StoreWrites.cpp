#include "panel/StoreWrites.h"

#include "platform/system/PrivateFiles.h"
#include "platform/SystemLog.h"
#include "shared/DateTimeText.h"
#include "storage/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSaveFile>

#include <stdexcept>

#include <sqlite3.h>

namespace vantrel {

namespace {

// Failures that pass once the disk has room, the folder is writable again
// or another program lets go of the file. Anything else (a constraint, a
// record that no longer fits) would fail the same way for ever.
bool passesWithTime(const std::exception& error)
{
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&error);
    if (!sqlite)
        return false;
    switch (sqlite->getErrorCode() & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_PERM:
    case SQLITE_PROTOCOL:
        return true;
    default:
        return false;
    }
}

QString text(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

// What was not saved, as the person reads it; the log keeps the English.
QString shown(const QString& what)
{
    return QCoreApplication::translate("StoreWrites", what.toUtf8().constData());
}

QString couldNot(const QString& what, const QString& reason)
{
    //: %1 is what was not done, from the context StoreWrites ("save the note"): translate both so
    //: they make one sentence (German: "%1 fehlgeschlagen" with "Speichern der Notiz"; French:
    //: "Impossible de %1" with "enregistrer la note"); %2 is the reason ("the data file is read-only")
    return StoreWrites::tr("Couldn't %1 — %2.").arg(shown(what), reason);
}

} // namespace

QString recordTime(const QDateTime& instant)
{
    return DateTimeText::format(instant);
}

QDateTime recordTime(const QJsonValue& value)
{
    const auto instant = DateTimeText::parse(value.toString());
    if (!instant)
        throw std::runtime_error("a kept record has no valid time");
    return *instant;
}

StoreWrites::StoreWrites(Database& db, Clock& clock, QString owner, QStringList setAsideFolders, QObject* parent)
    : QObject(parent), db_(db), clock_(clock), owner_(std::move(owner)), setAsideFolders_(std::move(setAsideFolders))
{
}

StoreWrites::~StoreWrites() = default;

void StoreWrites::addKind(const QString& kind, const QString& what, Apply apply)
{
    kinds_[kind] = Kind{what, std::move(apply)};
}

QString StoreWrites::whatOf(const QString& kind) const
{
    const auto it = kinds_.find(kind);
    return it == kinds_.end() ? kind : it->second.what;
}

bool StoreWrites::attempt(const QString& what, const std::function<void(SQLite::Database&)>& write)
{
    try {
        db_.write(write);
    } catch (const std::exception& error) {
        failed(what, error);
        return false;
    }
    succeeded();
    return true;
}

void StoreWrites::failed(const QString& what, const std::exception& error)
{
    lastReason_ = db_.failureReason(error);
    // A write that fails again the same way (a refresh writing its
    // snapshot) has nothing new to say.
    const QString line = owner_ + QStringLiteral(": couldn't ") + what + QStringLiteral(": ") + text(error);
    if (std::exchange(lastLogged_, line) != line)
        SystemLog::write(line);
    setProblem(couldNot(what, lastReason_));
}

void StoreWrites::succeeded()
{
    lastLogged_.clear();
    if (pending_.empty())
        setProblem({});
}

bool StoreWrites::record(const QString& kind, QJsonObject values)
{
    pending_.push_back({kind, std::move(values)});
    // A full disk or a read-only file answers at once, so the cause may be
    // gone by now; another program's lock costs the whole busy wait again,
    // so records behind one wait for the retry, which tries them in order.
    if (pending_.size() == 1 || !waitingForLock_)
        return drain(true) == Outcome::Written;
    SystemLog::write(owner_ + QStringLiteral(": couldn't ") + whatOf(kind)
                     + QStringLiteral(" yet; kept it behind the others (%1 waiting)").arg(pending_.size()));
    showPending();
    return false;
}

StoreWrites::Outcome StoreWrites::writeFirst()
{
    const Record& r = pending_.front();
    const auto kind = kinds_.find(r.kind);
    try {
        if (kind == kinds_.end())
            throw std::runtime_error("unknown kind of record “" + r.kind.toStdString() + "”");
        db_.write([&](SQLite::Database& c) { kind->second.apply(c, r.values); });
        return Outcome::Written;
    } catch (const std::exception& error) {
        lastReason_ = db_.failureReason(error);
        if (passesWithTime(error)) {
            keptError_ = text(error);
            const int code = static_cast<const SQLite::Exception&>(error).getErrorCode() & 0xff;
            waitingForLock_ = code == SQLITE_BUSY || code == SQLITE_LOCKED;
            return Outcome::Kept;
        }
        SystemLog::write(owner_ + QStringLiteral(": couldn't ") + whatOf(r.kind) + QStringLiteral("; dropped ")
                         + QString::fromUtf8(QJsonDocument(r.values).toJson(QJsonDocument::Compact))
                         + QStringLiteral(": ") + text(error));
        setProblem(couldNot(whatOf(r.kind), lastReason_));
        return Outcome::Dropped;
    }
}

// Writes the kept records in order until one cannot be written. `fresh`:
// the last one was recorded just now. The outcome is the last record's.
StoreWrites::Outcome StoreWrites::drain(bool fresh)
{
    int landed = 0; // of those kept before
    Outcome outcome = Outcome::Written;
    while (!pending_.empty()) {
        const QString before = keptError_;
        const bool isFresh = fresh && pending_.size() == 1;
        outcome = writeFirst();
        if (outcome == Outcome::Kept) {
            if (fresh)
                SystemLog::write(owner_ + QStringLiteral(": couldn't ") + whatOf(pending_.back().kind)
                                 + QStringLiteral("; kept it to try again (%1 waiting): ").arg(pending_.size())
                                 + keptError_);
            else if (keptError_ != before)
                SystemLog::write(owner_ + QStringLiteral(": still couldn't save %1 kept records: ").arg(pending_.size())
                                 + keptError_);
            showPending();
            scheduleRetry();
            if (landed > 0) {
                if (onDisk_)
                    setAside();
                Q_EMIT recordsLanded();
            }
            return outcome;
        }
        if (outcome == Outcome::Written && !isFresh)
            ++landed;
        pending_.pop_front();
    }
    retry_.reset();
    retryDelay_ = firstRetryDelay;
    keptError_.clear();
    if (onDisk_)
        removeSetAside();
    if (landed > 0) {
        SystemLog::write(owner_ + QStringLiteral(": saved %1 kept records").arg(landed));
        Q_EMIT recordsLanded();
    }
    if (problemIsPending_)
        setProblem({});
    return outcome;
}

void StoreWrites::scheduleRetry()
{
    if (retry_)
        return;
    QPointer<StoreWrites> self(this);
    retry_ = clock_.after(retryDelay_, [self] {
        if (!self)
            return;
        self->retry_.release();
        self->retryDelay_ = std::min(self->retryDelay_ * 2, maxRetryDelay);
        self->drain(false);
    });
}

void StoreWrites::showPending()
{
    if (pending_.size() == 1)
        //: %1 is what was not done, from the context StoreWrites ("save the note"), as in the
        //: sentence before; %2 is the reason ("the data file is read-only")
        setProblem(tr("Couldn't %1 yet — %2. It is kept and tried again.")
                       .arg(shown(whatOf(pending_.front().kind)), lastReason_),
                   true);
    else
        //: %1 is the reason ("the data file is read-only")
        setProblem(tr("Couldn't save %n entries yet — %1. They are kept and tried again.", nullptr,
                      int(pending_.size()))
                       .arg(lastReason_),
                   true);
}

void StoreWrites::discardPending()
{
    if (pending_.empty())
        return;
    SystemLog::write(owner_ + QStringLiteral(": dropped %1 kept records, as asked").arg(pending_.size()));
    pending_.clear();
    retry_.reset();
    retryDelay_ = firstRetryDelay;
    if (onDisk_)
        removeSetAside();
    if (problemIsPending_)
        setProblem({});
}

void StoreWrites::dismiss()
{
    setProblem({});
}

void StoreWrites::setProblem(const QString& problem, bool aboutPending)
{
    problemIsPending_ = aboutPending && !problem.isEmpty();
    if (std::exchange(problem_, problem) != problem)
        Q_EMIT problemChanged();
}

// --- set aside at quit --------------------------------------------------------

void StoreWrites::flush()
{
    if (pending_.empty() || drain(false) != Outcome::Kept)
        return;
    if (setAside())
        return;
    QJsonArray lost;
    for (const Record& r : pending_)
        lost.append(QJsonObject{{QStringLiteral("kind"), r.kind}, {QStringLiteral("values"), r.values}});
    SystemLog::write(owner_ + QStringLiteral(": %1 records could not be saved or kept in a file: ").arg(pending_.size())
                     + QString::fromUtf8(QJsonDocument(lost).toJson(QJsonDocument::Compact)));
}

QStringList StoreWrites::setAsideFiles() const
{
    QStringList files;
    for (const QString& folder : setAsideFolders_)
        files << QDir(folder).filePath(owner_.toLower().replace(u' ', u'-') + QLatin1String(setAsideSuffix));
    return files;
}

bool StoreWrites::setAside()
{
    QJsonArray records;
    for (const Record& r : pending_)
        records.append(QJsonObject{{QStringLiteral("kind"), r.kind}, {QStringLiteral("values"), r.values}});
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("records"), records}}).toJson();
    for (const QString& path : setAsideFiles()) {
        if (!PrivateFiles::makeFolder(QFileInfo(path).absolutePath()))
            continue;
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            && file.write(bytes) == bytes.size() && file.commit()) {
            // Only this copy may come back at the next start.
            for (const QString& other : setAsideFiles())
                if (other != path)
                    QFile::remove(other);
            if (!onDisk_)
                SystemLog::write(owner_ + QStringLiteral(": %1 records could not be saved; kept them in ")
                                              .arg(pending_.size())
                                 + path);
            onDisk_ = true;
            return true;
        }
    }
    return false;
}

void StoreWrites::removeSetAside()
{
    for (const QString& path : setAsideFiles())
        QFile::remove(path);
    onDisk_ = false;
}

void StoreWrites::restore()
{
    const QString newest = PrivateFiles::newestFile(setAsideFiles());
    if (newest.isEmpty())
        return;
    QFile file(newest);
    if (!file.open(QIODevice::ReadOnly)) {
        SystemLog::write(owner_ + QStringLiteral(": kept records could not be read from ") + newest + QStringLiteral(": ")
                         + file.errorString());
        return;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        SystemLog::write(owner_ + QStringLiteral(": kept records in ") + newest
                         + QStringLiteral(" could not be read: ") + parseError.errorString());
        return;
    }
    std::deque<Record> restored;
    for (const QJsonValue& value : document.object().value(QStringLiteral("records")).toArray()) {
        const QJsonObject o = value.toObject();
        const QString kind = o.value(QStringLiteral("kind")).toString();
        if (!kinds_.count(kind)) {
            SystemLog::write(owner_ + QStringLiteral(": skipped a kept record of unknown kind “") + kind
                             + QStringLiteral("” from ") + newest);
            continue;
        }
        restored.push_back({kind, o.value(QStringLiteral("values")).toObject()});
    }
    SystemLog::write(owner_ + QStringLiteral(": brought back %1 records kept at the last quit from ").arg(restored.size())
                     + newest);
    // Ahead of anything recorded since, which is nothing at a start.
    pending_.insert(pending_.begin(), restored.begin(), restored.end());
    onDisk_ = true;
    if (pending_.empty())
        removeSetAside();
    else
        drain(false);
}

} // namespace vantrel
