#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

namespace vantrel::test {

// A small HTTP server on 127.0.0.1 inside the test process. It serves fixed
// bodies by path and can misbehave on purpose: promise one length and send
// another, or send part of a body and then go quiet.
class LoopbackHttpServer : public QObject {
    Q_OBJECT

public:
    struct Route {
        QByteArray body = {};
        int status = 200;
        // Only this many bytes of the body are sent, then nothing more while
        // the connection stays open (-1: all of it).
        qint64 stallAfter = -1;
    };

    explicit LoopbackHttpServer(QObject* parent = nullptr);

    void serve(const QString& path, Route route) { routes_[path] = std::move(route); }
    void serve(const QString& path, const QByteArray& body) { routes_[path] = Route{body}; }
    QUrl url(const QString& path) const;
    // How often each path was asked for.
    int requests(const QString& path) const { return requests_.value(path); }

private:
    void answer(class QTcpSocket* socket);

    QTcpServer server_;
    QMap<QString, Route> routes_;
    QMap<QString, int> requests_;
};

} // namespace vantrel::test
