#include "platform/xdg/ApplicationNames.h"

#include "platform/system/RegularFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QLocale>

namespace vantrel {

namespace {

// A newly installed application is found at most this long after its
// first window shows up unnamed.
constexpr qint64 entriesRereadMs = 60'000;

// An icon file named by a desktop entry, read only when it is a regular file
// of a sensible size: the entry may name anything, a FIFO included.
constexpr qint64 maxIconBytes = 8 << 20;

QImage iconFile(const QString& path, int size)
{
    QString why;
    QByteArray bytes = RegularFile::read(path, maxIconBytes, why);
    if (!why.isEmpty())
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // At the size asked for, keeping its shape: drawn so where the format
    // can (SVG), scaled after reading where not.
    QSize scaled = reader.size();
    if (scaled.isValid())
        scaled.scale(size, size, Qt::KeepAspectRatio);
    reader.setScaledSize(scaled.isValid() ? scaled : QSize(size, size));
    return reader.read();
}

} // namespace

ApplicationNames::ApplicationNames(QStringList dataFolders)
    : dataFolders_(std::move(dataFolders))
{
}

QString ApplicationNames::bareId(QString stated)
{
    stated = QFileInfo(stated.trimmed()).fileName();
    if (stated.endsWith(QLatin1String(".desktop")))
        stated.chop(8);
    stated.remove(QChar(0));
    return stated;
}

RunningApplication ApplicationNames::fromStatedId(QString stated, const QString& fallbackName)
{
    stated = bareId(std::move(stated));
    RunningApplication app;
    if (stated.isEmpty())
        return app;
    const DesktopEntry* entry = entries().byId(stated);
    if (!entry)
        entry = entries(true).byId(stated);
    if (!entry)
        entry = entries().forWindowClass(stated, stated);
    app.identifier = entry ? entry->id : stated;
    app.name = entry ? entry->name : (fallbackName.isEmpty() ? stated : fallbackName);
    return app;
}

RunningApplication ApplicationNames::fromWindowClass(const QString& instance, const QString& windowClass)
{
    RunningApplication app;
    if (instance.isEmpty() && windowClass.isEmpty())
        return app; // nothing to time it by
    const DesktopEntry* entry = entries().forWindowClass(instance, windowClass);
    if (!entry)
        entry = entries(true).forWindowClass(instance, windowClass);
    app.identifier = entry ? entry->id : (windowClass.isEmpty() ? instance : windowClass);
    app.name = entry ? entry->name : app.identifier;
    return app;
}

const DesktopEntries& ApplicationNames::entries(bool stale)
{
    if (!entries_ || (stale && entriesRead_.elapsed() >= entriesRereadMs)) {
        entries_ = DesktopEntries::read(dataFolders_, QLocale().name());
        entriesRead_.start();
    }
    return *entries_;
}

QImage ApplicationNames::icon(const QString& identifier, int size)
{
    QIcon icon;
    const DesktopEntry* entry = entries().byId(identifier);
    const QString name = entry ? entry->icon : identifier.toLower();
    if (QFileInfo(name).isAbsolute()) {
        if (QImage image = iconFile(name, size); !image.isNull())
            return image;
    } else if (!name.isEmpty()) {
        icon = QIcon::fromTheme(name);
    }
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("application-x-executable"));
    return icon.isNull() ? QImage() : icon.pixmap(size, size).toImage();
}

} // namespace vantrel
