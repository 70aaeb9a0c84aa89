#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QSaveFile;

namespace vantrel {

struct UpdatePackage;

// Fetches the update feed and downloads packages over HTTP(S). One transfer
// at a time; a server that sends nothing for the transfer timeout is given
// up on.
class UpdateFetcher : public QObject {
    Q_OBJECT

public:
    struct Result {
        bool ok = false;
        QByteArray body;  // the feed
        QString file;     // the downloaded package
        QString error;    // a sentence for the user
    };
    using Done = std::function<void(const Result&)>;

    explicit UpdateFetcher(std::chrono::milliseconds transferTimeout, QObject* parent = nullptr);
    ~UpdateFetcher() override;

    void fetchFeed(const QUrl& url, Done done);
    // Into a new private file in `folder` ending in `suffix`; the file must
    // come to exactly the package's size. On success the caller owns the
    // file; on failure nothing is left behind.
    void download(const UpdatePackage& package, const QString& folder, const QString& suffix, Done done);
    bool busy() const { return reply_ != nullptr; }

private:
    QNetworkReply* start(const QUrl& url);
    void fail(const QString& error);
    void finish(Result result);
    QString networkError() const;
    // Takes what has arrived into the file; false when the download failed.
    bool consume();
    QString saveError() const;

    QNetworkAccessManager* network_;
    std::chrono::milliseconds transferTimeout_;
    QPointer<QNetworkReply> reply_;
    std::unique_ptr<QSaveFile> file_;
    qint64 expectedSize_ = 0;
    qint64 received_ = 0;
    Done done_;
};

} // namespace vantrel
