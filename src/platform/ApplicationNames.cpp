/*
 * Resolves a running application, given either a stated desktop id or an X11 instance and class,
 * to a stable identifier and a display name, and finds its icon. Lookups go through desktop
 * entries read from the data folders and cached. A lookup that misses asks for the entries to be
 * reread, which happens only when the cache is at least a minute old. When nothing matches, the
 * stated id or the window class stands in for both identifier and name.
 */
#include "platform/ApplicationNames.h"

#include <QFileInfo>
#include <QIcon>
#include <QLocale>

namespace vantrel {

namespace {

// A newly installed application is found at most this long after its
// first window shows up unnamed.
constexpr qint64 entriesRereadMs = 60'000;

} // namespace

ApplicationNames::ApplicationNames(QStringList dataFolders)
    : dataFolders_(std::move(dataFolders))
{
}

// A stated id of " /usr/share/applications/foo.desktop " becomes "foo": it is trimmed, only the
// last path component is kept, the ".desktop" suffix is chopped, and any NUL characters are
// removed.
QString ApplicationNames::bareId(QString stated)
{
    stated = QFileInfo(stated.trimmed()).fileName();
    if (stated.endsWith(QLatin1String(".desktop")))
        stated.chop(8);
    stated.remove(QChar(0));
    return stated;
}

// Tries an exact id in the cached entries, then an exact id after a possible reread, then the id
// as both instance and window class; an empty id returns an empty application.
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

// The first call always reads. Later calls reread only when stale is true and the last read is
// entriesRereadMs or older, so many misses within one minute cost a single scan.
const DesktopEntries& ApplicationNames::entries(bool stale)
{
    if (!entries_ || (stale && entriesRead_.elapsed() >= entriesRereadMs)) {
        entries_ = DesktopEntries::read(dataFolders_, QLocale().name());
        entriesRead_.start();
    }
    return *entries_;
}

// An entry's icon may be an absolute path, used only when that file exists, or a theme name.
// Without an entry, the identifier is tried lower-cased as a theme name, and then the generic
// executable icon is tried.
QImage ApplicationNames::icon(const QString& identifier, int size)
{
    QIcon icon;
    const DesktopEntry* entry = entries().byId(identifier);
    const QString name = entry ? entry->icon : identifier.toLower();
    if (QFileInfo(name).isAbsolute())
        icon = QFileInfo::exists(name) ? QIcon(name) : QIcon();
    else if (!name.isEmpty())
        icon = QIcon::fromTheme(name);
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("application-x-executable"));
    return icon.isNull() ? QImage() : icon.pixmap(size, size).toImage();
}

} // namespace vantrel
