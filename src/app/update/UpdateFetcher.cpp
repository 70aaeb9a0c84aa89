/*
 * Runs one HTTP transfer at a time through a QNetworkAccessManager. It either reads the small feed
 * into memory or streams a package into a QSaveFile. start records the reply in reply_ and resets
 * the byte count. Every outcome ends in finish, which detaches and aborts the reply, drops any
 * file and calls the stored Done at most once. fail cancels the save first, so a partial package
 * is never committed, and download checks the size against the feed's figure both while data
 * arrives and at the end.
 */
#include "app/update/UpdateFetcher.h"

#include "app/update/UpdateFeed.h"
#include "platform/system/PrivateFiles.h"

#include <QDir>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

namespace vantrel {

namespace {

// A feed is a few hundred bytes; anything near this is not one.
constexpr qint64 maxFeedSize = 1 << 20;

QString sizeText(qint64 bytes)
{
    return QLocale::system().formattedDataSize(bytes);
}

} // namespace

UpdateFetcher::UpdateFetcher(std::chrono::milliseconds transferTimeout, QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)), transferTimeout_(transferTimeout)
{
}

UpdateFetcher::~UpdateFetcher()
{
    if (reply_) {
        // Disconnected before aborting, so the abort's finished signal does not reach this object
        // as it is destroyed.
        reply_->disconnect(this);
        reply_->abort();
    }
}

QNetworkReply* UpdateFetcher::start(const QUrl& url)
{
    QNetworkRequest request(url);
    // The reply ends when nothing arrives for this many milliseconds; Qt takes the count as an
    // int.
    request.setTransferTimeout(static_cast<int>(transferTimeout_.count()));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Vantrel/") + QStringLiteral(VANTREL_VERSION));
    reply_ = network_->get(request);
    received_ = 0;
    return reply_;
}

QString UpdateFetcher::networkError() const
{
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An HTTP error status is reported first, since it says more than Qt's generic network error.
    if (status >= 400)
        //: %1 is an HTTP status number, %2 the server's own words for it.
        return tr("The update server answered %1 %2.")
            .arg(status)
            .arg(reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    // The transfer timeout ends a reply as cancelled.
    if (reply_->error() == QNetworkReply::OperationCanceledError || reply_->error() == QNetworkReply::TimeoutError)
        return tr("The update server stopped answering.");
    //: %1 is the network's reason.
    return tr("The update server could not be reached: %1.").arg(reply_->errorString());
}

void UpdateFetcher::fetchFeed(const QUrl& url, Done done)
{
    // A new call replaces done_, so callers check busy() first, as UpdateController does.
    done_ = std::move(done);
    QNetworkReply* reply = start(url);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        // Checked on every progress report, so an oversized body is cut off during the transfer
        // rather than after it.
        if (received > maxFeedSize)
            fail(tr("The update feed is too large to be one."));
    });
    connect(reply, &QNetworkReply::finished, this, [this] {
        // reply_ is null once fail or finish has already ended this transfer, for example after
        // the size check above.
        if (!reply_)
            return;
        if (reply_->error() != QNetworkReply::NoError)
            return fail(networkError());
        finish({true, reply_->readAll(), {}, {}});
    });
}

void UpdateFetcher::download(const UpdatePackage& package, const QString& folder, const QString& suffix, Done done)
{
    // These early failures call done directly, leaving done_ and reply_ untouched, so busy() stays
    // false.
    if (!PrivateFiles::makeFolder(folder))
        return done({false,
                     {},
                     {},
                     //: %1 is a folder's path.
                     tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder))});
    // Written under a temporary name and given its own only when complete,
    // so a half download never looks like a whole one.
    file_ = std::make_unique<QSaveFile>(
        PrivateFiles::unusedName(QDir(folder).filePath(QStringLiteral("vantrel-update")), QString::number(package.size), suffix));
    if (!file_->open(QIODevice::WriteOnly)) {
        const QString error = file_->errorString();
        file_.reset();
        return done({false,
                     {},
                     {},
                     //: %1 is the system's reason.
                     tr("The update cannot be saved: %1.").arg(error)});
    }
    done_ = std::move(done);
    expectedSize_ = package.size;
    QNetworkReply* reply = start(package.url);
    // Data goes to the file as it arrives, so the whole package is never held in memory.
    connect(reply, &QNetworkReply::readyRead, this, [this] { consume(); });
    connect(reply, &QNetworkReply::finished, this, [this] {
        if (!reply_ || !file_)
            return;
        if (reply_->error() != QNetworkReply::NoError)
            return fail(networkError());
        // A last consume takes any bytes still unread when the reply finishes.
        if (!consume())
            return;
        // A short download fails here; an overlong one has already failed in consume.
        if (received_ != expectedSize_)
            //: %1 and %2 are sizes, such as "12.4 MB".
            return fail(tr("The download came to %1, not the %2 the update feed gives.")
                            .arg(sizeText(received_), sizeText(expectedSize_)));
        const QString path = file_->fileName();
        // commit gives the file its final name; only then is it restricted and handed to the
        // caller.
        if (!file_->commit())
            return fail(saveError());
        PrivateFiles::restrict(path);
        finish({true, {}, path, {}});
    });
}

bool UpdateFetcher::consume()
{
    if (!reply_ || !file_)
        return false;
    const QByteArray chunk = reply_->readAll();
    received_ += chunk.size();
    // The count is checked before writing, so bytes beyond the expected size are never written.
    if (received_ > expectedSize_) {
        //: %1 is a size, such as "12.4 MB".
        fail(tr("The download is larger than the %1 the update feed gives.").arg(sizeText(expectedSize_)));
        return false;
    }
    if (file_->write(chunk) != chunk.size()) {
        fail(saveError());
        return false;
    }
    return true;
}

QString UpdateFetcher::saveError() const
{
    // A ResourceError is reported as a full disk.
    if (file_->error() == QFileDevice::ResourceError)
        return tr("There is not enough disk space to download the update.");
    //: %1 is the system's reason.
    return tr("The update cannot be saved: %1.").arg(file_->errorString());
}

void UpdateFetcher::fail(const QString& error)
{
    if (file_)
        file_->cancelWriting(); // the partial file goes
    finish({false, {}, {}, error});
}

void UpdateFetcher::finish(Result result)
{
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
        reply_ = nullptr;
    }
    file_.reset();
    // std::exchange empties done_ before calling it, so a Done that starts a new transfer keeps
    // its own callback.
    if (Done done = std::exchange(done_, {}))
        done(result);
}

} // namespace vantrel
