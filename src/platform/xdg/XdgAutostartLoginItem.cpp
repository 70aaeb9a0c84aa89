/*
 * Manages one autostart desktop entry file at a given path. enable writes a launcher entry for the
 * program there, disable deletes it, and isEnabled reports whether a readable file exists that is
 * not marked Hidden=true. launcherEntry builds the text, using quoteExecArgument to put the
 * program into the Exec line as one quoted argument.
 */
#include "platform/xdg/XdgAutostartLoginItem.h"

#include "platform/system/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>

namespace vantrel {

XdgAutostartLoginItem::XdgAutostartLoginItem(QString entryPath, QString program)
    : entryPath_(std::move(entryPath)), program_(std::move(program))
{
}

QString XdgAutostartLoginItem::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/org.vantrel.Vantrel.desktop");
}

bool XdgAutostartLoginItem::isEnabled() const
{
    QString why;
    const QByteArray entry = RegularFile::read(entryPath_, 1 << 20, why);
    if (!why.isEmpty())
        return false;
    // An entry the desktop was told to hide does not start anything.
    for (const QByteArray& line : entry.split('\n')) {
        const QByteArray key = line.trimmed();
        if (key.startsWith("Hidden=") && key.mid(7).trimmed() == "true")
            return false;
    }
    return true;
}

QString XdgAutostartLoginItem::quoteExecArgument(const QString& path)
{
    // Inside double quotes, ", `, $ and \ are escaped with a backslash; the
    // backslash itself is then escaped again by the string-value rules.
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    // Each backslash is then doubled: a path a$b first becomes a\$b, then a\\$b, and is written as
    // "a\\$b".
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    // A literal percent sign is written twice.
    quoted.replace(u'%', QStringLiteral("%%"));
    return u'"' + quoted + u'"';
}

QByteArray XdgAutostartLoginItem::launcherEntry(const QString& program)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Vantrel\n"
           "Comment=Everyday tools in a panel at the top of the screen\n"
           "Exec=" + quoteExecArgument(program).toUtf8() + "\n"
           "Icon=org.vantrel.Vantrel\n"
           "Terminal=false\n";
}

void XdgAutostartLoginItem::enable()
{
    if (!QDir().mkpath(QFileInfo(entryPath_).absolutePath()))
        //: %1 is a folder's path.
        throw std::runtime_error(
            QCoreApplication::translate("XdgAutostartLoginItem", "The folder %1 could not be created.")
                .arg(QFileInfo(entryPath_).absolutePath())
                .toStdString());
    QSaveFile file(entryPath_);
    const QByteArray entry = launcherEntry(program_) + "X-GNOME-Autostart-enabled=true\n";
    // QSaveFile writes to a temporary file and replaces the entry only on commit, so a failed
    // write leaves any old entry in place; a short write counts as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(entry) != entry.size() || !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

void XdgAutostartLoginItem::disable()
{
    QFile file(entryPath_);
    // An entry that is already gone is not an error.
    if (file.exists() && !file.remove())
        throw std::runtime_error(file.errorString().toStdString());
}

} // namespace vantrel
