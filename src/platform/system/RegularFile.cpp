#include "platform/system/RegularFile.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel::RegularFile {

QString openForReading(QFile& file, qint64 maxBytes)
{
    const QByteArray path = QFile::encodeName(file.fileName());
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct stat st {};
    QString why;
    if (::fstat(fd, &st) != 0)
        why = QString::fromLocal8Bit(std::strerror(errno));
    else if (!S_ISREG(st.st_mode))
        why = S_ISDIR(st.st_mode) ? QStringLiteral("it is a folder") : QStringLiteral("it is not a regular file");
    else if (st.st_size > maxBytes)
        why = QStringLiteral("it is larger than %1 bytes").arg(QLocale::c().toString(maxBytes));
    // Reads of a regular file never wait; clear the flag for the readers' sake.
    else if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        why = QString::fromLocal8Bit(std::strerror(errno));
    if (why.isEmpty() && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        why = file.errorString();
    if (!why.isEmpty())
        ::close(fd);
    return why;
}

QByteArray read(const QString& path, qint64 maxBytes, QString& why)
{
    QFile file(path);
    why = openForReading(file, maxBytes);
    if (!why.isEmpty())
        return {};
    // In chunks and one byte past the bound: the file may have grown since
    // it was looked at.
    QByteArray bytes;
    while (bytes.size() <= maxBytes) {
        const QByteArray chunk = file.read(std::min<qint64>(maxBytes - bytes.size(), (1 << 20) - 1) + 1);
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (bytes.size() > maxBytes) {
        why = QStringLiteral("it is larger than %1 bytes").arg(QLocale::c().toString(maxBytes));
        return {};
    }
    if (file.error() != QFileDevice::NoError) {
        why = file.errorString();
        return {};
    }
    return bytes;
}

} // namespace vantrel::RegularFile
