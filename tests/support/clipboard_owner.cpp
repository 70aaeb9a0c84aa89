// Takes the clipboard like another application would, then waits to be killed.
//   clipboard_owner FORMAT VALUE [FORMAT VALUE ...]
// Prints "ready" once it owns the clipboard.

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    auto* data = new QMimeData;
    for (int i = 1; i + 1 < argc; i += 2)
        data->setData(QString::fromLocal8Bit(argv[i]), QByteArray(argv[i + 1]));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    std::puts("ready");
    std::fflush(stdout);
    return QGuiApplication::exec();
}
