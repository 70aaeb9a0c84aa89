/*
 * Listens on a localhost port the system picks and answers each accepted socket once, from its
 * first request line. The path is looked up in the route table and counted per path. Sockets are
 * parented to the server and deleted once they disconnect.
 */
#include "LoopbackHttpServer.h"

#include <QTcpSocket>

namespace vantrel::test {

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) : QObject(parent)
{
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl LoopbackHttpServer::url(const QString& path) const
{
    // serverPort() is the port the system chose in listen(), so URLs are only built after
    // construction.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
}

void LoopbackHttpServer::answer(QTcpSocket* socket)
{
    // readyRead can fire again for header lines or a body. The "answered" property makes later
    // calls return without writing a second response.
    if (socket->property("answered").toBool() || !socket->canReadLine())
        return;
    const QList<QByteArray> request = socket->readLine().trimmed().split(' ');
    if (request.size() < 2)
        return socket->disconnectFromHost();
    socket->setProperty("answered", true);
    const QString path = QString::fromUtf8(request.at(1));
    // Counted before the route lookup, so paths with no route are counted too.
    ++requests_[path];
    const auto it = routes_.constFind(path);
    const Route route = it == routes_.constEnd() ? Route{"not found", 404} : *it;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + (route.status == 200 ? " OK" : " Not Found")
                      + "\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                      + QByteArray::number(route.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head);
    // A stalled route returns without disconnecting, so the socket stays open until the client
    // hangs up, while Content-Length still gives the full body size.
    if (route.stallAfter >= 0) {
        socket->write(route.body.left(route.stallAfter));
        return;
    }
    socket->write(route.body);
    socket->disconnectFromHost();
}

} // namespace vantrel::test
